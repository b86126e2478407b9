// Bitmap fonts described in the BMFont XML format: page images holding the glyphs and an
// XML file giving each glyph's place, drawing offsets and advance. The font draws wide
// text glyph by glyph in scene coordinates and keeps the set of CFontText layouts that use
// it, so that releasing it detaches them. A missing or malformed file gives a font without
// glyphs: it draws nothing and measures 0, and LoadProblem() says why.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CFontText;
class CSprite;
class Engine;
struct TEngineTexture;

struct TBitmapGlyph
{
    TEngineTexture* page = nullptr; // null when the glyph has no valid page
    int code = 0;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float leftOffset = 0.0f; // -"xoffset"
    float topOffset = 0.0f;  // -"yoffset"
    float advance = 0.0f;
    CSprite* sprite = nullptr; // owned; null without a valid page
};

class CBitmapFont
{
public:
    explicit CBitmapFont(const std::string& path);
    ~CBitmapFont();
    CBitmapFont(const CBitmapFont&) = delete;
    CBitmapFont& operator=(const CBitmapFont&) = delete;

    // Reads a BMFont XML file through the virtual file system; false when it cannot be
    // read or has no "font" element (nothing changes then). Page images are looked up
    // beside the file first, then by their name from the working folder.
    bool Load(const std::string& path);
    // Why the last Load left glyphs undrawable ("cannot be read", "holds no font
    // description", "its page ... cannot be read"); empty after a whole load.
    const std::string& LoadProblem() const { return m_problem; }
    // Frees glyphs and page textures and detaches every text; the font is then empty.
    void Release();
    bool Reload();

    // Sum of the advances of the characters that have a glyph, times `scale` (the font's
    // own scale is not applied).
    float GetTextWidth(const std::wstring& text, float scale) const;
    // `scale` times the base or the line height.
    float GetHeight(float scale, bool useBase) const;

    float GetScale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }
    uint32_t GetColor() const { return m_color; }
    void SetColor(uint32_t color) { m_color = color; }

    // Draws at a scene position, the pen moving along `angle`. `alpha` (0-255, null for
    // opaque) replaces the alpha of the font colour; `glyphAngle` turns each glyph on its
    // own (null: `angle`).
    void RenderText(const std::wstring& text, const engVector& pos, float angle, const int* alpha,
                    const float* glyphAngle);

    void RegisterText(CFontText* text);
    void UnregisterText(CFontText* text);

    // The glyph of a character, or null.
    const TBitmapGlyph* FindGlyph(wchar_t c) const;
    float LineHeight() const { return m_lineHeight; }
    float Base() const { return m_base; }
    const std::string& Path() const { return m_path; }
    size_t PageCount() const { return m_pages.size(); }
    size_t GlyphCount() const { return m_glyphs.size(); }

private:
    float m_lineHeight = 0.0f;
    float m_base = 0.0f;
    float m_scale = 1.0f;
    std::vector<TEngineTexture*> m_pages;
    std::map<uint16_t, TBitmapGlyph*> m_glyphs;
    std::string m_path;
    std::string m_problem;
    std::set<CFontText*> m_texts;
    uint32_t m_color = 0xFFFFFFFFu;
    Engine* m_engine;
};
