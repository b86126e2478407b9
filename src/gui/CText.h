// The label control: one text, or one line of a longer text, drawn in the control's text
// area with a bitmap font of the registry or an engine font of the main resources, aligned
// left, right or centred, coloured by the colour codes of its text, and optionally typed
// out glyph by glyph after a start delay with a particle emitter following the glyph being
// typed. It owns its strings, effect records and emitter; fonts belong to their registries.
// The base of the edit field and, through it, of the rich text. Game thread only.
#pragma once

#include "gui/CBaseGui.h"

#include <cstdint>
#include <string>
#include <vector>

class CBitmapFont;
class CEngineFont;

// A coloured glyph range of a text, first and last glyph both included.
struct TTextColorSpan
{
    uint32_t color = 0xFFFFFFFFu;
    int32_t first = -1;
    int32_t last = -1;
};

// A line handed to the appearance effect: its text and its spans counted from its start.
struct TTextLine
{
    std::wstring text;
    std::vector<TTextColorSpan> spans;
};

// One line of the appearance effect: typed (or being typed) while active; the glyph at
// glyphIndex is fading in with glyphAlpha (0-255).
struct TTextEffectLine
{
    bool active = false;
    int32_t glyphIndex = 0;
    float glyphAlpha = 0.0f;
    bool narrow = false; // made from a narrow text: narrowText holds it
    std::wstring text;
    std::string narrowText;

    size_t Length() const { return narrow ? narrowText.size() : text.size(); }
};

// The text area of a control in its own coordinates.
struct TTextRect
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class CText : public CBaseGui
{
public:
    enum Align : int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

    CText() = default;
    // Destroys the effect emitter.
    ~CText() override;
    // A copy makes its own effect emitter of the same particle kind.
    CText(const CText& other);
    CText& operator=(const CText& other);

    // The base's drawing, then the whole text as line 0 with the control's spans.
    void Render() override;
    // The base's pass, then the effect emitter advances and the start delay runs down.
    void UpdateInput(float dt) override;
    // The base's Init, then the text parameters ("font_name", "default_text", "align", ...).
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CText(*this); }
    // Stores the flag and restarts the appearance effect with the displayed text.
    void SetVisible(bool value) override;
    // ApplyText of the text.
    void SetText(const std::wstring& value) override;
    using CBaseGui::SetText;
    // An engine font of that name in the main resources becomes the main engine font;
    // otherwise nothing changes.
    void SetFont(const std::string& value) override;
    // The alignment (kAlignLeft, kAlignRight, kAlignCenter).
    void SetTextOption(int option) override;
    // The alignment as a decimal number.
    void ParseAlignFlags(const std::string& value) override;

    // Parses the colour codes into the displayed text and the spans; a control of layout
    // type "Text" restarts the appearance effect with the whole text as one line. Null
    // reads as empty.
    virtual void ApplyText(const wchar_t* value);
    // Stores the narrow text (not drawn); for layout type "Text" the effect restarts with
    // it as one line. Null reads as empty.
    void SetNarrowText(const char* value);
    // Restart the appearance effect with these lines (line n is drawn as line index n).
    void StartAppearEffectNarrow(const std::vector<std::string>& lines);
    void StartAppearEffect(const std::vector<TTextLine>& lines);
    void SetLineSpacing(int32_t value) { lineSpacing = value; }
    // The text without its colour codes ("#AARRGGBB", then "*" opening and closing a
    // span); the spans are rebuilt. A "#" with fewer than nine characters after it cuts
    // the text there. Null reads as empty.
    std::wstring ParseColorCodes(const wchar_t* value);

    // True draws with the main fonts, false with the second fonts where they are set.
    void SelectMainFont(bool useMain) { useMainFont = useMain; }
    // The override, else the second font when chosen and set, else the main font.
    CEngineFont* GetActiveEngineFont() const;
    CBitmapFont* GetActiveBitmapFont() const;
    TTextRect GetTextRect() const;
    const std::wstring& GetDisplayedText() const { return displayText; }
    // What the control shows: the set text without its colour codes.
    const std::wstring& GetText() const override { return displayText; }
    const std::string& GetNarrowText() const { return narrowText; }
    const std::vector<TTextColorSpan>& GetColorSpans() const { return colorSpans; }
    const std::vector<TTextEffectLine>& GetEffectLines() const { return effectLines; }
    bool IsEffectRunning() const { return effectRunning; }
    float GetDelayLeft() const { return delayLeft; }
    int32_t GetEffectEmitter() const { return effectEmitter; }

    // Where line `lineIndex` of `lineCount` (0: not a block) is anchored: its left end,
    // or its right end or centre for those alignments. Scale-dependent, as drawn.
    engVector GetLineOrigin(int32_t lineIndex, int32_t lineCount) const;
    // Draws one line of the text (null draws nothing); with the effect running it types
    // the line out and moves the emitter.
    void DrawLine(const wchar_t* line, int32_t lineIndex, int32_t lineCount, const std::vector<TTextColorSpan>* spans);

    CEngineFont* engineFontOverride = nullptr; // not owned; replaces the main and second
    CEngineFont* mainEngineFont = nullptr;     // not owned
    CEngineFont* secondEngineFont = nullptr;   // not owned
    CBitmapFont* bitmapFontOverride = nullptr; // not owned; replaces the main and second
    CBitmapFont* mainBitmapFont = nullptr;     // not owned
    CBitmapFont* secondBitmapFont = nullptr;   // not owned
    int32_t align = kAlignLeft;
    int32_t alignY = 0; // 2 centres a block of lines vertically
    uint32_t color = 0xFFFFFFFFu; // ARGB; the alpha byte becomes the control's at each draw
    bool useMainFont = true;
    TFloatPair extraOffset; // added to the drawing position by owners such as list rows
    TFloatPair textOffset;  // "text_dx", "text_dy"
    int32_t shiftLeft = 0, shiftTop = 0, shiftRight = 0, shiftBottom = 0;
    int32_t lineSpacing = 0; // "delta_h"
    bool effectEnabled = false; // "effect_on"
    float effectSpeed = 0.0f;   // "coeff_fx"
    float particleSpeedFactor = 0.0f; // "fx_coeff_particle"; kept, not used in drawing
    TFloatPair particleOffset;  // "particle_dx", "particle_dy"
    float startDelay = 0.0f;    // "start_fx_time", seconds
    float lineRotation = 0.0f;  // "angle_rotation", radians
    bool useGlyphRotation = false; // "use_angle_glyph_rotation"
    float glyphRotation = 0.0f; // "angle_glyph_rotation", radians

protected:
    // The text as drawn and its coloured ranges; CEditField keeps its caret in it.
    std::wstring displayText;
    std::vector<TTextColorSpan> colorSpans;

    void DrawEngineText(CEngineFont* font, float x, float y, int32_t lineAlign, const std::wstring& line,
                        int32_t highlight, int32_t highlightAlpha, engVector* outPos,
                        const std::vector<TTextColorSpan>* spans) const;
    void DrawBitmapText(CBitmapFont* font, float x, float y, int32_t lineAlign, const std::wstring& line) const;
    // The text control's own part of the input pass: the effect emitter advances by dt and
    // the start delay runs down.
    void UpdateEffect(float dt);

private:
    void CopyTextFrom(const CText& other);
    // Restarts the effect with one line holding the displayed text.
    void RestartWithDisplayedText();
    void BeginEffect();
    void AdvanceEffect(TTextEffectLine& record, size_t recordIndex, const engVector& glyphPos);

    std::string narrowText;
    bool effectRunning = false;
    engVector particlePos{-1000.0f, -1000.0f}; // (-1000, -1000): parked
    int32_t effectEmitter = -1;
    std::string effectEmitterKind; // "fx_particle", so that copies make their own
    bool dragOnNextMove = true;
    float delayLeft = 0.0f;
    std::vector<TTextEffectLine> effectLines;
};
