// The tint the kit's drawing gives the elements' looks.
#pragma once

#include <cstdint>

// White with the alpha (clamped to 0..255) as an ARGB colour.
uint32_t WhiteWithAlpha(float alpha);
