/*
 * Turns a string into glyph placements at scale 1 and draws them with one colour per placement.
 * The constructor, SetText and SetFont end in Layout, which rebuilds the placements from the font;
 * Render only walks that result and looks up no glyph. The colours lie in a list parallel to the
 * placements, so both are indexed by glyph.
 */
#include "shell/CFontText.h"

#include "shell/CBitmapFont.h"
#include "engine/engDrawHelpers.h"

#include <algorithm>

CFontText::CFontText(CBitmapFont* font, const std::wstring& text) : m_font(font), m_text(text)
{
    if (m_font)
        m_font->RegisterText(this);
    Layout();
}

CFontText::~CFontText()
{
    if (m_font)
        m_font->UnregisterText(this);
}

void CFontText::SetText(const std::wstring& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Layout();
}

void CFontText::SetFont(CBitmapFont* font)
{
    if (font == m_font)
        return;
    // Must run before the pointer changes, as the old font is reached only through it. The
    // placements still point at the old font's glyphs until Layout rebuilds them.
    if (m_font)
        m_font->UnregisterText(this);
    m_font = font;
    if (m_font)
        m_font->RegisterText(this);
    Layout();
}

void CFontText::SetColor(uint32_t color)
{
    // A glyph set explicitly to the old default colour cannot be told from an untouched one, so it
    // changes too.
    for (uint32_t& c : m_glyphColors)
    {
        if (c == m_defaultColor)
            c = color;
    }
    m_defaultColor = color;
}

void CFontText::SetGlyphColors(unsigned first, unsigned last, uint32_t color)
{
    const size_t count = m_placements.size();
    if (first >= count)
        return;
    const size_t end = std::min<size_t>(last, count);
    for (size_t i = first; i < end; ++i)
        m_glyphColors[i] = color;
}

void CFontText::Layout()
{
    m_placements.clear();
    if (!m_font)
        return;
    width = m_font->GetTextWidth(m_text, 1.0f);
    height = m_font->GetHeight(1.0f, false);
    float x = 0.0f;
    for (wchar_t c : m_text)
    {
        const TBitmapGlyph* g = m_font->FindGlyph(c);
        // A character without a glyph gets no placement and no advance, so later placement indexes
        // fall behind the character indexes in the text.
        if (!g)
            continue;
        m_placements.push_back(TGlyphPlacement{x, 0.0f, g});
        x += g->advance;
    }
    // Colours stay with their index when the text changes: growing from 3 to 5 glyphs keeps
    // colours 0 to 2 and gives 3 and 4 the default.
    m_glyphColors.resize(m_placements.size(), m_defaultColor);
}

void CFontText::Render(const engVector& pos, float angle, float scale, const int* alphaCap, const float* spacing)
{
    const float k = spacing ? *spacing : 1.0f;
    for (size_t i = 0; i < m_placements.size(); ++i)
    {
        const TGlyphPlacement& p = m_placements[i];
        uint32_t color = i < m_glyphColors.size() ? m_glyphColors[i] : m_defaultColor;
        if (alphaCap)
        {
            // The cap only lowers alpha: 128 turns 0xFFFFFFFF into 0x80FFFFFF but leaves
            // 0x40FFFFFF as it is.
            const uint32_t cap = static_cast<uint32_t>(std::clamp(*alphaCap, 0, 255));
            const uint32_t a = color >> 24;
            if (cap < a)
                color = (cap << 24) | (color & 0x00FFFFFFu);
        }
        // The offset is turned about pos and each sprite by the same angle, so the line rotates as
        // one piece around its start.
        engVector offset(p.x * scale * k, p.y * scale * k);
        if (angle != 0.0f)
            engVector::RotateBy(offset, angle);
        if (p.glyph && p.glyph->sprite)
            DrawSpriteInScene(p.glyph->sprite, pos.x + offset.x, pos.y + offset.y, angle, scale, scale, color);
    }
}
