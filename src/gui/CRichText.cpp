/*
 * Breaks the displayed text into lines that fit the text area, cuts the colour spans to match and
 * draws the lines in view. LayoutLines is the centre: it splits the text into words, fills the
 * lines while recording the glyph index behind each character, and uses those indices to place the
 * spans. It runs after text and visibility changes and again before drawing or measuring, so it
 * first checks whether its inputs changed and then tries a cache of longer texts. Scrolling only
 * moves firstLine and leaves the lines alone.
 */
#include "gui/CRichText.h"

#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/IGuiGameLink.h"
#include "shell/CBitmapFont.h"

#include <algorithm>

namespace
{
// A word of the displayed text with the glyph index of each of its characters, and the
// glyph index of the space that ended it (-1 when no space did).
struct TWord
{
    std::wstring text;
    // Runs parallel to text: one index for each character.
    std::vector<int32_t> glyphs;
    int32_t spaceGlyph = -1;
    bool lineBreak = false;
};

// Glyphs count the characters of the displayed text without its "@" characters, as the
// text control's spans do.
std::vector<TWord> SplitWords(const std::wstring& text)
{
    // For "AB CD@E" the words are "AB" with glyphs 0 and 1 and space glyph 2, "CD" with 3 and 4, a
    // line break, and "E" with 5.
    std::vector<TWord> words;
    TWord current;
    int32_t glyph = 0;
    auto endWord = [&](int32_t spaceGlyph) {
        // In a run of spaces only the first ends a word. The others add no word, but they still
        // advance the glyph count, so later span positions stay right.
        if (current.text.empty())
            return;
        current.spaceGlyph = spaceGlyph;
        words.push_back(std::move(current));
        current = TWord();
    };
    for (wchar_t c : text)
    {
        if (c == L'@')
        {
            endWord(-1);
            TWord lineBreak;
            lineBreak.lineBreak = true;
            words.push_back(std::move(lineBreak));
            continue;
        }
        if (c == L' ')
            endWord(glyph);
        else
        {
            current.text.push_back(c);
            current.glyphs.push_back(glyph);
        }
        ++glyph;
    }
    endWord(-1);
    return words;
}

// One span cut onto the lines: the piece of each line whose characters come from glyphs
// inside the span.
void CutSpan(const TTextColorSpan& span, std::vector<TRichTextLine>& lines,
             const std::vector<std::vector<int32_t>>& lineGlyphs)
{
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::vector<int32_t>& glyphs = lineGlyphs[i];
        int32_t first = -1;
        int32_t last = -1;
        for (size_t k = 0; k < glyphs.size(); ++k)
        {
            const int32_t g = glyphs[k];
            if (g < span.first || g > span.last)
                continue;
            if (first < 0)
                first = static_cast<int32_t>(k);
            last = static_cast<int32_t>(k);
        }
        if (first < 0)
            continue;
        TTextColorSpan piece = span;
        piece.first = first;
        piece.last = last;
        lines[i].spans.push_back(piece);
    }
}
} // namespace

// Falls back to the main font when the second one is selected but not set; the result can still be
// null.
CEngineFont* CRichText::SelectedEngineFont() const
{
    if (!useMainFont && secondEngineFont)
        return secondEngineFont;
    return mainEngineFont;
}

void CRichText::Init()
{
    CEditField::Init();
    // The displayed text has lost its colour codes already: parsing it again would drop
    // the spans, so it is only laid out anew.
    LayoutLines();
    StartAppearEffect(lines);
    SetAnimation(0);
}

// A caller may pass a control it has already created; only a null out is filled with a new copy,
// which then takes the new name.
void CRichText::CloneControl(const std::string& newName, CBaseGui*& out)
{
    if (!out)
    {
        out = CreateCopy();
        out->name = newName;
    }
    if (GetChildInterface())
        CBaseGui::CloneControl(newName, out);
}

void CRichText::SetText(const std::wstring& value)
{
    ApplyText(value.c_str());
}

void CRichText::ApplyText(const wchar_t* value)
{
    CText::ApplyText(value);
    // A scrolled position of the old text could leave a shorter new one out of sight, with
    // no way to scroll back.
    firstLine = 0;
    LayoutLines();
    StartAppearEffect(lines);
}

void CRichText::SetVisible(bool value)
{
    CText::SetVisible(value);
    LayoutLines();
    StartAppearEffect(lines);
}

bool CRichText::SetSpriteByName(const std::string& spriteName)
{
    // The old sprite is replaced even when the lookup fails; with a null sprite Render draws the
    // text again.
    sprite = GuiGameLink().FindLocationSprite(spriteName);
    return sprite != nullptr;
}

void CRichText::StoreInCache(const TLayoutKey& key)
{
    // Replacing an existing key needs no room. Otherwise a full cache gives up the entry with the
    // smallest lastUse, the one unused for longest.
    if (cache.size() >= kCacheCapacity && cache.find(key) == cache.end())
    {
        auto oldest = cache.begin();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        cache.erase(oldest);
    }
    TCacheEntry& entry = cache[key];
    entry.lines = lines;
    entry.lastUse = ++cacheClock;
}

// Each colour span takes three consecutive numbers in the key: colour, first and last. The size
// test comes first, so the loop cannot read past the end of laidOut.spans.
bool CRichText::IsLaidOut(const void* font, float fontScale, float width) const
{
    if (!laidOutValid || laidOut.font != font || laidOut.fontScale != fontScale || laidOut.width != width ||
        laidOut.text != displayText || laidOut.spans.size() != colorSpans.size() * 3)
        return false;
    for (size_t i = 0; i < colorSpans.size(); ++i)
        if (laidOut.spans[3 * i] != colorSpans[i].color || laidOut.spans[3 * i + 1] != colorSpans[i].first ||
            laidOut.spans[3 * i + 2] != colorSpans[i].last)
            return false;
    return true;
}

void CRichText::LayoutLines()
{
    const std::wstring& text = displayText;
    CBitmapFont* bitmapFont = GetActiveBitmapFont();
    CEngineFont* engineFont = bitmapFont ? nullptr : GetActiveEngineFont();
    if (text.empty() || (!bitmapFont && !engineFont))
    {
        lines.clear();
        // Without this, the same text with the same font coming back later would count as laid out
        // and keep the empty lines.
        laidOutValid = false;
        return;
    }
    const float areaWidth = GetTextRect().width;
    const void* font = bitmapFont ? static_cast<const void*>(bitmapFont) : static_cast<const void*>(engineFont);
    // An engine font is measured at scale 1 below, so its own scale does not affect the breaks and
    // stays out of the key.
    const float fontScale = bitmapFont ? bitmapFont->GetScale() : 1.0f;
    // Drawn every frame: unchanged inputs keep the lines as they are.
    if (IsLaidOut(font, fontScale, areaWidth))
        return;
    TLayoutKey key;
    key.text = text;
    for (const TTextColorSpan& span : colorSpans)
        key.spans.insert(key.spans.end(), {span.color, span.first, span.last});
    key.width = areaWidth;
    key.font = font;
    key.fontScale = fontScale;
    laidOut = key;
    laidOutValid = true;
    lines.clear();
    const bool cached = text.size() >= kCacheMinLength;
    if (cached)
    {
        auto it = cache.find(key);
        if (it != cache.end())
        {
            // Cached lines already carry their cut spans. This return comes before the font's
            // scale is changed, so nothing has to be restored.
            lines = it->second.lines;
            it->second.lastUse = ++cacheClock;
            return;
        }
    }

    const float savedScale = engineFont ? engineFont->GetScale() : 1.0f;
    if (engineFont)
        engineFont->SetScale(1.0f);
    auto measure = [&](const std::wstring& part) {
        if (bitmapFont)
            return bitmapFont->GetTextWidth(part, bitmapFont->GetScale());
        return engineFont->MeasureWidth(part, true);
    };

    std::vector<std::vector<int32_t>> lineGlyphs;
    std::wstring line;
    std::vector<int32_t> glyphs;
    auto endLine = [&]() {
        TRichTextLine done;
        done.text = std::move(line);
        lines.push_back(std::move(done));
        lineGlyphs.push_back(std::move(glyphs));
        // A moved-from string or vector has no guaranteed content, so both are cleared before the
        // next line starts.
        line.clear();
        glyphs.clear();
    };
    for (const TWord& word : SplitWords(text))
    {
        if (word.lineBreak)
        {
            endLine();
            continue;
        }
        const float w = measure(word.text);
        // A word that does not fit but would fit on an empty line starts a new one (also one
        // exactly as wide as the area); a wider word stays where it started.
        if (areaWidth < measure(line) + w && w <= areaWidth)
            endLine();
        // Text and glyph list grow in step, the added space included, because CutSpan uses
        // positions in the glyph list as positions in the text. With an area of 100 and a line
        // measuring 60, a word of 40 is added here, one of 41 starts a new line, and one of 120
        // stays and runs over.
        line += word.text;
        line.push_back(L' ');
        glyphs.insert(glyphs.end(), word.glyphs.begin(), word.glyphs.end());
        glyphs.push_back(word.spaceGlyph);
    }
    if (!line.empty())
    {
        // Drops the space added after the last word, together with its glyph entry.
        line.pop_back();
        glyphs.pop_back();
    }
    endLine();
    if (engineFont)
        engineFont->SetScale(savedScale);

    for (const TTextColorSpan& span : colorSpans)
        CutSpan(span, lines, lineGlyphs);
    // Stored after the spans are cut, since a later hit copies the lines without running CutSpan.
    if (cached)
        StoreInCache(key);
}

int32_t CRichText::GetVisibleLineCount() const
{
    CEngineFont* font = SelectedEngineFont();
    if (!font)
        return 0;
    const float lineHeight = font->GetScale() * font->GetHeight();
    if (lineHeight <= 0.0f)
        return 0;
    // The cast drops a partly visible line: a height of 50 with lines of 20 shows 2.
    const int32_t fit = static_cast<int32_t>(GetTextRect().height / lineHeight);
    return std::max(0, std::min(static_cast<int32_t>(lines.size()), fit));
}

float CRichText::GetTextHeight() const
{
    CEngineFont* font = SelectedEngineFont();
    if (!font)
        return 0.0f;
    return font->GetScale() * font->GetHeight() * static_cast<float>(lines.size());
}

void CRichText::MeasureVisibleText(float* outWidth, float* outHeight)
{
    LayoutLines();
    float w = 0.0f;
    float h = 0.0f;
    if (CEngineFont* font = SelectedEngineFont())
    {
        const int32_t count = GetVisibleLineCount();
        // The end is limited to the existing lines, while the height below uses the full count and
        // so does not change with scrolling.
        const size_t end = std::min(lines.size(), static_cast<size_t>(std::max(0, firstLine + count)));
        for (size_t i = static_cast<size_t>(std::max(0, firstLine)); i < end; ++i)
            w = std::max(w, font->MeasureWidth(lines[i].text, true));
        h = font->GetScale() * font->GetHeight() * static_cast<float>(count);
    }
    if (outWidth)
        *outWidth = w;
    if (outHeight)
        *outHeight = h;
}

void CRichText::ScrollLines(int32_t delta)
{
    CEngineFont* font = SelectedEngineFont();
    if (!font)
        return;
    const int32_t next = firstLine + delta;
    if (next < 0)
        return;
    const float lineHeight = font->GetScale() * font->GetHeight();
    if (lineHeight <= 0.0f)
        return;
    const int32_t count = static_cast<int32_t>(lines.size());
    const int32_t fit = static_cast<int32_t>(GetTextRect().height / lineHeight);
    // Stops when the last line reaches the bottom: with 10 lines and room for 4, next may be 6 but
    // not 7. A step that would go too far is refused whole, not shortened.
    if (count >= std::min(count, fit) + next)
        firstLine = next;
}

void CRichText::UpdateInput(float dt)
{
    CEditField::UpdateInput(dt);
    EngineRef engine;
    if (engine)
    {
        const int wheel = engine->Input_GetWheel();
        // The sign is turned: a positive wheel value moves towards the first line.
        if (wheel != 0)
            ScrollLines(-wheel);
    }
}

void CRichText::Render()
{
    LayoutLines();
    CAnimObject::Render();
    if (!mainEngineFont && !secondEngineFont && !mainBitmapFont && !secondBitmapFont)
        return;
    // A sprite takes the place of the text. It is centred across the width left after frameX, and
    // its tint joins the control's alpha with the low 24 bits of the colour.
    if (sprite)
    {
        const float x = pos.x + static_cast<float>(width - frameX) * 0.5f - sprite->GetRegionWidth() * 0.5f + textOffset.x;
        const float y = pos.y + textOffset.y;
        const uint32_t tint = (static_cast<uint32_t>(alpha) << 24) | (color & 0xFFFFFFu);
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 1.0f, tint);
        return;
    }
    float lineHeight = 0.0f;
    if (CBitmapFont* bitmapFont = (mainBitmapFont || secondBitmapFont) ? GetActiveBitmapFont() : nullptr)
        lineHeight = bitmapFont->GetHeight(bitmapFont->GetScale(), false);
    else if (CEngineFont* engineFont = GetActiveEngineFont())
        lineHeight = engineFont->GetScale() * engineFont->GetHeight();
    if (lineHeight <= 0.0f)
        return;
    const int32_t fit = static_cast<int32_t>(GetTextRect().height / lineHeight);
    const int32_t count = std::max(0, std::min(static_cast<int32_t>(lines.size()), fit));
    // The row passed on counts from the first visible line, so a scrolled text still starts at row
    // 0.
    for (int32_t i = firstLine; i < firstLine + count && i < static_cast<int32_t>(lines.size()); ++i)
        DrawLine(lines[static_cast<size_t>(i)].text.c_str(), i - firstLine, count,
                 &lines[static_cast<size_t>(i)].spans);
}
