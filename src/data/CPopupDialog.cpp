/*
 * Draws a text popup that grows at its anchor: a nine-part frame, the text, then the extra
 * sprites. BindSprite must come first, since it picks the font and sets the texture coordinates.
 * Render restarts the growth on a new text, measures it at full size and calls Layout, which
 * applies the fade and sets the quads' screen positions, the text position and the rectangle for
 * the extras.
 */
#include "data/CPopupDialog.h"

#include "data/TGameParams.h"
#include "data/XmlBinding.h"
#include "engine/CEngineFont.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CResourceManager.h"

#include <algorithm>

void DeclareXmlMembers(MemberTiXmlBinding<CPopupDialog>& binding)
{
    binding.Element("name", &CPopupDialog::name);
    binding.Element("sprite", &CPopupDialog::sprite);
    binding.Element("font", &CPopupDialog::font);
    binding.Element("rect_top_left", &CPopupDialog::rect_top_left);
    binding.Element("rect_bottom_right", &CPopupDialog::rect_bottom_right);
    binding.Element("delta_text", &CPopupDialog::delta_text);
    binding.Element("offset", &CPopupDialog::offset);
    binding.Element("additional_sprites", &CPopupDialog::additional_sprites);
}

// Sets the values that neither BindSprite nor Layout writes: depth, blending, and opaque white so
// that the texture keeps its colours.
CPopupDialog::CPopupDialog()
{
    for (TEngineQuad& quad : quads)
    {
        for (TEngineVertex& v : quad.v)
        {
            v.z = 0.5f;
            v.col = 0xFFFFFFFFu;
        }
        quad.blend = BLEND_ALPHABLEND;
    }
}

void CPopupDialog::BindSprite(TEngineTexture* frameTexture)
{
    texture = frameTexture;
    // Fonts are resolved before the texture tests, so a popup without a texture can still measure
    // and draw its text. At most one of the two pointers is set.
    registryFont = FindFont(font);
    resourceFont = (!registryFont && g_MainResources) ? g_MainResources->ObtainFont(font.c_str()) : nullptr;
    if (!texture)
        return;
    int w = 0, h = 0;
    {
        EngineRef engine;
        if (!engine)
            return;
        w = engine->Texture_Width(&texture, false);
        h = engine->Texture_Height(&texture, false);
    }
    if (w == 0 || h == 0)
        return;
    const engRect& tl = rect_top_left;
    const engRect& br = rect_bottom_right;
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // Four cut lines per axis as fractions of the texture; x2 and y2 are sizes here. For W 128 and
    // parts 16 wide at 0 and 48, u is 0, 0.125, 0.375 and 0.5.
    const float u[4] = {tl.x1 / W, (tl.x1 + tl.x2) / W, br.x1 / W, (br.x1 + br.x2) / W};
    const float v[4] = {tl.y1 / H, (tl.y1 + tl.y2) / H, br.y1 / H, (br.y1 + br.y2) / H};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            TEngineQuad& quad = quads[row * 3 + col];
            quad.tex = texture;
            // Top-left, top-right, bottom-right, bottom-left.
            quad.v[0].tx = u[col], quad.v[0].ty = v[row];
            quad.v[1].tx = u[col + 1], quad.v[1].ty = v[row];
            quad.v[2].tx = u[col + 1], quad.v[2].ty = v[row + 1];
            quad.v[3].tx = u[col], quad.v[3].ty = v[row + 1];
        }
}

void CPopupDialog::Layout(float w, float h, float screenWidth, float screenHeight)
{
    const float f = fade;
    const engRect& tl = rect_top_left;
    const engRect& br = rect_bottom_right;
    const float bw = 2.0f * delta_text.x + tl.x1 + w;
    const float bh = 2.0f * delta_text.y + tl.y1 + h;
    // Clamps with the full size, not the faded one, so the box does not shift while growing. With
    // bw 200 on a 1024 screen, an anchor at 1000 moves to 924. The left and top tests come last
    // and win when the box is larger than the screen.
    if (anchor.x + bw / 2.0f > screenWidth)
        anchor.x = screenWidth - bw / 2.0f;
    if (anchor.x - bw / 2.0f < 0.0f)
        anchor.x = bw / 2.0f;
    if (anchor.y + bh / 2.0f > screenHeight)
        anchor.y = screenHeight - bh / 2.0f;
    if (anchor.y - bh / 2.0f < 0.0f)
        anchor.y = bh / 2.0f;
    // Centred on the anchor horizontally; the bottom edge lies at anchor.y + f * offset and the
    // box grows upwards from there.
    corner.x = anchor.x - f * bw / 2.0f;
    corner.y = anchor.y + f * (offset - bh);
    textPos = engVector(corner.x + f * delta_text.x, corner.y + f * delta_text.y);
    // The outer parts keep their size times f and the middle takes the rest: for bw 200, tl.x1 0,
    // parts 16 wide and f 1, the lines lie 0, 16, 184 and 200 from the corner.
    const float xs[4] = {corner.x + f * tl.x1, corner.x + f * (tl.x1 + tl.x2), corner.x + f * (bw - br.x2),
                         corner.x + f * bw};
    const float ys[4] = {corner.y + f * tl.y1, corner.y + f * (tl.y1 + tl.y2), corner.y + f * (bh - br.y2),
                         corner.y + f * bh};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            TEngineQuad& quad = quads[row * 3 + col];
            quad.v[0].x = xs[col], quad.v[0].y = ys[row];
            quad.v[1].x = xs[col + 1], quad.v[1].y = ys[row];
            quad.v[2].x = xs[col + 1], quad.v[2].y = ys[row + 1];
            quad.v[3].x = xs[col], quad.v[3].y = ys[row + 1];
        }
    textRect = engRect(0.0f, 0.0f, xs[3] - xs[0], ys[3] - ys[0]);
}

void CPopupDialog::Render(const engVector& p, const std::wstring& t, float step)
{
    bool changed = false;
    // The anchor is taken only when the text changes, so a moving p does not drag a shown popup.
    // An empty text clears currentText, so the same text shown later grows anew.
    if (t != currentText)
    {
        anchor = p;
        fade = 0.0f;
        currentText.clear();
        changed = true;
    }
    if (t.empty())
        return;
    // Tested before fade is raised, so the drawing that reaches 1 still runs Layout at full size.
    // A step of 0.02 adds 0.1.
    const bool growing = fade < 1.0f;
    if (growing)
        fade = std::min(1.0f, fade + 5.0f * step);
    if ((changed || growing) && (registryFont || resourceFont))
    {
        currentText = t;
        const float lines = 1.0f + static_cast<float>(std::count_if(t.begin(), t.end(), [](wchar_t c) {
                                return c == L'\r' || c == L'\n';
                            }));
        float w = 0.0f, h = 0.0f;
        if (registryFont)
        {
            w = registryFont->GetTextWidth(t, 1.0f);
            h = lines * registryFont->LineHeight();
        }
        else
        {
            w = resourceFont->MeasureWidth(t, true);
            h = lines * resourceFont->GetHeight() * resourceFont->GetScale();
        }
        // Start-up sets the design size; before that the default screen is assumed.
        const float sw = g_GameParams.DesignWidth > 0.0f ? g_GameParams.DesignWidth : 1024.0f;
        const float sh = g_GameParams.DesignHeight > 0.0f ? g_GameParams.DesignHeight : 768.0f;
        Layout(w, h, sw, sh);
    }
    for (const TEngineQuad& quad : quads)
        DrawQuadInScene(quad);
    if (registryFont)
    {
        const float saved = registryFont->GetScale();
        registryFont->SetScale(fade);
        registryFont->RenderText(t, textPos, 0.0f, nullptr, nullptr);
        registryFont->SetScale(saved);
    }
    else if (resourceFont)
    {
        // The old scale must be put back: the next measurement multiplies the height by GetScale.
        const float saved = resourceFont->GetScale();
        resourceFont->SetScale(fade);
        resourceFont->DrawText(textPos.x, textPos.y, 0, t);
        resourceFont->SetScale(saved);
    }
    for (CAdditionalSprite& extra : additional_sprites)
        extra.Render(corner, textRect, fade);
}
