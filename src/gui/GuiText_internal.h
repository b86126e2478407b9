// Text drawing shared by the GUI's text-bearing controls: a wide text in a registry font,
// placed in a box by the alignment flags.
#pragma once

#include <cstdint>
#include <string>

// Draws nothing for an empty text or a font the registry does not know.
void DrawGuiText(const std::wstring& text, const std::string& font, uint32_t color, uint32_t alignFlags, float x,
                 float y, float width, float height, int alpha);
