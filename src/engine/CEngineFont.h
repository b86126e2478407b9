// CEngineFont: the engine's bitmap font, one glyph texture described by an "[ENGFONT]" text
// file (the texture name, then per character its rectangle and the spacing around it). Draws
// and measures wide (UTF-16) texts; one CSprite per glyph. The font owns the glyph sprites
// and releases its texture when destroyed. A file that cannot be used leaves the font empty.
#pragma once

#include "engine/CSprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CEngineFont
{
public:
    // Reads the description file through Resource_ReadFile; see the class comment for failures.
    CEngineFont(const char* fileName, bool mipmap);
    CEngineFont(const CEngineFont&) = delete;
    CEngineFont& operator=(const CEngineFont&) = delete;
    ~CEngineFont();

    // Alignment bits 0-1: 0 left, 1 right, 2 centred on x. Drawing stops after the highlighted
    // character; with outX and outY it reports the pen position after it. A highlight alpha of
    // -1 keeps the highlighted character in the font colour.
    void DrawText(float x, float y, int alignment, std::wstring_view text, int highlightIndex = -1,
                  int highlightAlpha = -1, float* outX = nullptr, float* outY = nullptr);
    // Pixels of the first line, or of the widest line with allLines.
    float MeasureWidth(std::wstring_view text, bool allLines = false) const;
    // Bytes are signed character codes: only bytes below 128 can match a glyph.
    float MeasureWidthA(std::string_view text, bool allLines = false) const;

    void SetTextColor(uint32_t color);
    void SetScale(float value) { scale = value; }
    void SetProportion(float value) { proportion = value; }
    void SetRotation(float radians) { rotation = radians; }
    void SetTracking(float pixels) { tracking = pixels; }
    void SetSpacing(float factor) { lineSpacing = factor; }
    // Accepted and ignored: glyphs keep depth 0.5 and blend mode 2.
    void SetDepth(float) {}
    void SetBlending(uint32_t) {}

    CSprite* GetGlyph(int code) const;
    CSprite* GetGlyphW(int character) const { return GetGlyph(character & 0xFFFF); }
    float GetPreSpacing(int character) const;
    float GetPostSpacing(int character) const;

    float GetHeight() const { return height; }
    float GetScale() const { return scale; }
    float GetProportion() const { return proportion; }
    float GetRotation() const { return rotation; }
    float GetTracking() const { return tracking; }
    float GetSpacing() const { return lineSpacing; }
    uint32_t GetColor() const { return color; }
    TEngineTexture* GetTexture() const { return texture; }
    std::size_t GetGlyphCount() const { return glyphs.size(); }

private:
    struct TGlyph
    {
        int code = 0;
        std::unique_ptr<CSprite> sprite;
        float preSpacing = 0.0f;
        float postSpacing = 0.0f;
    };
    // Looks a character up without allocating: a table for codes below 256, a binary
    // search above. Null when the font has no glyph for it.
    const TGlyph* FindGlyph(int code) const;

    template <typename Text>
    float MeasureLines(const Text& text, bool allLines) const;
    float AlignOffset(int alignment, std::wstring_view line) const;
    void Parse(std::u16string_view text, const char* fileName, bool mipmap);

    static Engine* s_Engine;

    TEngineTexture* texture = nullptr;
    std::vector<TGlyph> glyphs;           // sorted by code, one per code
    std::array<uint32_t, 256> lowGlyphs{}; // index + 1 into glyphs; 0 for none
    float height = 0.0f;
    float scale = 1.0f;
    float proportion = 1.0f;
    float rotation = 0.0f;
    float tracking = 0.0f;
    float lineSpacing = 1.0f;
    uint32_t color = 0xFFFFFFFFu; // glyphs keep depth 0.5 and blend mode 2 whatever is set
};
