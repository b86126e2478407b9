// The text box: the base control's text laid out once per change into lines of one bitmap
// font of the registry, wrapped at spaces to the control's width with TS_MULTILINE ("@"
// forces a break), the block aligned by the TS_ALIGN flags and turned with the control's
// rotation, "#AARRGGBB*...*" spans coloured, and each new text optionally spread out from
// the line centres over "time_effect" seconds. A named sprite can stand in for the text.
// It owns its laid-out lines; the font and sprite belong to their owners. Also the text
// control behind every static text drawn without an engine font. Game thread only.
#pragma once

#include "shell/CFontText.h"
#include "gui/CBaseGui.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBitmapFont;
class CSprite;

// One laid-out line: its place relative to the control (already rotated) and its glyphs.
struct TTextBoxLine
{
    float x = 0.0f;
    float y = 0.0f;
    std::unique_ptr<CFontText> text;
};

class CTextBox : public CBaseGui
{
public:
    CTextBox() = default;
    ~CTextBox() override;
    // A copy takes the settings and lays its text out anew: it shares no line.
    CTextBox(const CTextBox& other);
    CTextBox& operator=(const CTextBox& other);

    // The base's drawing, then the sprite or the lines.
    void Render() override;
    // The base's Init, then "font", "text_dx", "text_dy", "time_effect", "text_effect",
    // "color", "line_height", "default_text".
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CTextBox(*this); }
    // The same text again with lines laid out changes nothing; a new text is laid out and
    // starts the text effect when "text_effect" is 1.
    void SetText(const std::wstring& value) override;
    using CBaseGui::SetText;
    // Hexadecimal ARGB; an empty text is ignored.
    void SetColorText(const std::string& value) override;
    // The colour of new and existing lines; coloured spans keep their colour.
    void SetColor(uint32_t argb) override;
    // A new name: the font becomes the registry's font of it (null when not found) and the
    // text is laid out again.
    void SetFont(const std::string& value) override;
    // Style flags, then the alignment flags of the same text.
    void ParseAlignFlags(const std::string& value) override;
    // The named sprite of the current location (through the game link); a name that is
    // not found clears the sprite and answers false.
    bool SetSpriteByName(const std::string& spriteName) override;
    // The base's update; a running text effect advances and ends after "time_effect".
    void Update(float dt) override;

    // Empties the text; no line remains.
    void ClearText();
    // Widest line and the sum of the line heights, at scale 1.
    void MeasureText(float* outWidth, float* outHeight) const;
    uint32_t GetColor() const { return color; }
    CBitmapFont* GetBitmapFont() const { return font; }
    CSprite* GetSprite() const { return sprite; }
    const std::vector<TTextBoxLine>& GetLines() const { return lines; }
    bool IsEffectRunning() const { return effectRunning != 0; }
    float GetEffectElapsed() const { return effectElapsed; }
    // The line height of the layout: "line_height" above 1, else the font's height.
    float GetLineHeight() const;

    TFloatPair textOffset;      // "text_dx", "text_dy": offset of the sprite only
    int32_t textEffect = 0;     // "text_effect": 0 none, 1 spread from the line centres
    float effectTime = 1.0f;    // "time_effect", seconds
    float lineHeight = 0.0f;    // "line_height"; 1 or less means the font's height

private:
    struct TSpan
    {
        uint32_t color = 0xFFFFFFFFu;
        int32_t first = -1; // -1 until the span's first glyph is appended
        int32_t last = 0;   // exclusive
    };

    void CopySettingsFrom(const CTextBox& other);
    void Layout();
    // Trims the text, lays it out in the box colour and colours the spans (which are
    // emptied); an open span is cut at the line's end and goes on from 0.
    void MakeLine(const std::wstring& lineText, std::vector<TSpan>& spans, TSpan* openSpan);
    // Places the lines by the alignment and turns them by the rotation.
    void PlaceLines();
    // The debug overlay's outline (flag 4) and name (flag 2) of the box.
    void RenderDebugInfo(uint64_t flags);

    CBitmapFont* font = nullptr; // not owned
    CSprite* sprite = nullptr;   // not owned
    std::vector<TTextBoxLine> lines;
    int32_t effectRunning = 0;
    float effectElapsed = 0.0f;
    uint32_t color = 0xFFFFFFFFu;
    float placedRotation = 0.0f; // the rotation the lines were placed with
};
