// A text laid out once with a bitmap font (one line, glyph by glyph) so that it can be drawn
// every frame with per-glyph colours. Wrapping and alignment belong to the controls that use
// it. A text is attached to at most one font and is detached when that font is released.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>
#include <vector>

class CBitmapFont;
struct TBitmapGlyph;

struct TGlyphPlacement
{
    float x = 0.0f;
    float y = 0.0f;
    const TBitmapGlyph* glyph = nullptr;
};

class CFontText
{
public:
    CFontText(CBitmapFont* font, const std::wstring& text);
    ~CFontText();
    CFontText(const CFontText&) = delete;
    CFontText& operator=(const CFontText&) = delete;

    void SetText(const std::wstring& text);
    void SetFont(CBitmapFont* font);
    // Glyphs in the old default colour take the new one, which becomes the default.
    void SetColor(uint32_t color);
    // Colours placements first up to (not including) last, cut to the placements.
    void SetGlyphColors(unsigned first, unsigned last, uint32_t color);
    // Draws at a scene position; `alphaCap` limits each glyph's alpha, `spacing` scales the
    // offsets between glyphs (both may be null).
    void Render(const engVector& pos, float angle, float scale, const int* alphaCap, const float* spacing);

    CBitmapFont* Font() const { return m_font; }
    const std::wstring& Text() const { return m_text; }
    const std::vector<TGlyphPlacement>& Placements() const { return m_placements; }
    const std::vector<uint32_t>& GlyphColors() const { return m_glyphColors; }
    uint32_t DefaultColor() const { return m_defaultColor; }

    // Size of the laid-out text at scale 1 (read by the text controls).
    float width = 0.0f;
    float height = 0.0f;

private:
    void Layout();

    CBitmapFont* m_font = nullptr;
    std::wstring m_text;
    std::vector<TGlyphPlacement> m_placements;
    uint32_t m_defaultColor = 0xFFFFFFFFu;
    std::vector<uint32_t> m_glyphColors;
};
