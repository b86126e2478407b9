/*
 * Draws one text inside a box, working out the top left corner from the alignment flags and the
 * measured text size.
 */
#include "gui/GuiText_internal.h"

#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "gui/CBaseGui.h"

void DrawGuiText(const std::wstring& text, const std::string& font, uint32_t color, uint32_t alignFlags, float x,
                 float y, float width, float height, int alpha)
{
    if (text.empty() || font.empty())
        return;
    CBitmapFont* bitmapFont = FindFont(font);
    if (!bitmapFont)
        return;
    float textWidth = bitmapFont->GetTextWidth(text, bitmapFont->GetScale());
    float textHeight = bitmapFont->GetHeight(bitmapFont->GetScale(), false);
    float px = x;
    float py = y;
    // Centring wins if both flags are set. With x 10, width 200 and a text 80 wide, px is 70; a
    // text wider than the box sticks out on both sides.
    if (alignFlags & TS_ALIGNHCENTER)
        px = x + (width - textWidth) * 0.5f;
    else if (alignFlags & TS_ALIGNRIGHT)
        px = x + width - textWidth;
    if (alignFlags & TS_ALIGNVCENTER)
        py = y + (height - textHeight) * 0.5f;
    else if (alignFlags & TS_ALIGNBOTTOM)
        py = y + height - textHeight;
    uint32_t saved = bitmapFont->GetColor();
    bitmapFont->SetColor(color);
    // Scales the colour's own alpha: 128 with alpha 128 gives 64.
    int a = static_cast<int>(((color >> 24) & 0xFFu) * static_cast<uint32_t>(alpha) / 255u);
    bitmapFont->RenderText(text, engVector(px, py), 0.0f, &a, nullptr);
    bitmapFont->SetColor(saved);
}
