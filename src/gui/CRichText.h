// The multi-line text control on the edit field: word-wraps its displayed text to the width
// of its text area, breaks lines at "@", keeps the colour spans of the text across the
// wrapped lines, shows as many lines as fit the area from a first line that the mouse wheel
// scrolls, and can show a named sprite instead of the text. Lines are drawn one by one with
// the text control's line drawing. Laid-out lines are cached per text, width and font, in a
// cache of bounded size. Game thread only.
#pragma once

#include "gui/CEditField.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class CSprite;

// One laid-out line: its text and its spans, glyphs counted from the line's first character.
using TRichTextLine = TTextLine;

class CRichText : public CEditField
{
public:
    // Texts shorter than this are laid out anew every time, not cached.
    static constexpr size_t kCacheMinLength = 5;
    // Most layouts kept; the least recently used one goes first.
    static constexpr size_t kCacheCapacity = 64;

    CRichText() = default;
    ~CRichText() override = default;
    CRichText(const CRichText& other) = default;
    CRichText& operator=(const CRichText& other) = default;

    // The edit field's Init, then the displayed text laid out again (its colours kept);
    // track 0 is selected.
    void Init() override;
    // Lays out (normally from the cache), draws the frames, then the sprite or the visible
    // lines; nothing of the text without any font.
    void Render() override;
    // The edit field's pass, then one line scrolled per wheel step.
    void UpdateInput(float dt) override;
    CBaseGui* CreateCopy() const override { return new CRichText(*this); }
    // A copy with the lines, first line, sprite and cache, under the new name.
    void CloneControl(const std::string& newName, CBaseGui*& out) override;
    void OnCharTyped(int character) override { CEditField::OnCharTyped(character); }
    void OnKeyPressed(int key) override { CEditField::OnKeyPressed(key); }
    // The text control's flag, then layout and the appearance effect with the lines.
    void SetVisible(bool value) override;
    // ApplyText of the text.
    void SetText(const std::wstring& value) override;
    using CBaseGui::SetText;
    // The sprite of that name among the current location's sprites; false (and no sprite)
    // when there is none.
    bool SetSpriteByName(const std::string& spriteName) override;
    // The text control's parse, then layout from the first line on and the appearance
    // effect typing the lines.
    void ApplyText(const wchar_t* value) override;

    // Rebuilds the lines from the displayed text (from the cache when it holds them).
    void LayoutLines();
    // min(lines, lines that fit the text area) with the engine font in use; 0 without one.
    int32_t GetVisibleLineCount() const;
    // Engine font scale x height x lines; 0 without an engine font.
    float GetTextHeight() const;
    // Lays out, then the widest visible line and the height of the visible lines with the
    // engine font in use; (0, 0) without one.
    void MeasureVisibleText(float* outWidth, float* outHeight);
    // Moves the first visible line by delta when the result is not below 0 and the last
    // line would not pass the bottom of the area; nothing without an engine font.
    void ScrollLines(int32_t delta);

    const std::vector<TRichTextLine>& GetLines() const { return lines; }
    int32_t GetFirstLine() const { return firstLine; }
    CSprite* GetSprite() const { return sprite; }
    size_t GetCacheSize() const { return cache.size(); }

private:
    // What a layout depends on: the displayed text and its spans (colour, first, last in
    // turn), the area width and the measuring font.
    struct TLayoutKey
    {
        std::wstring text;
        std::vector<int64_t> spans;
        float width = 0.0f;
        const void* font = nullptr;
        float fontScale = 1.0f;

        bool operator<(const TLayoutKey& other) const
        {
            return std::tie(text, spans, width, font, fontScale) <
                   std::tie(other.text, other.spans, other.width, other.font, other.fontScale);
        }
    };
    struct TCacheEntry
    {
        std::vector<TRichTextLine> lines;
        uint64_t lastUse = 0;
    };

    // The engine font chosen by the use-main-font flag (the override not consulted).
    CEngineFont* SelectedEngineFont() const;
    // Stores the lines, dropping the least recently used entry when the cache is full.
    void StoreInCache(const TLayoutKey& key);

    std::vector<TRichTextLine> lines;
    int32_t firstLine = 0;
    CSprite* sprite = nullptr; // the location's, not owned
    // True when the lines are the layout of `laidOut` (a draw then lays out nothing).
    bool IsLaidOut(const void* font, float fontScale, float width) const;

    std::map<TLayoutKey, TCacheEntry> cache;
    uint64_t cacheClock = 0; // counts cache uses
    TLayoutKey laidOut;      // what the lines were laid out from
    bool laidOutValid = false;
};
