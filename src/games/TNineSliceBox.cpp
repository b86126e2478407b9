#include "games/TNineSliceBox.h"

#include "engine/engDrawHelpers.h"

#include <cstdint>

void TNineSliceBox::Render()
{
    if (!sprite || texture)
        return;
    const uint32_t color = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    DrawSpriteTinted(sprite, x, y, 0.0f, scale, 0.0f, color);
}
