/*
 * Turns one string into positioned lines of glyphs and draws them, with a sprite drawn in their
 * place when one is set. Setters that affect wrapping end in Layout, which scans the text, has
 * MakeLine build each line and finishes with PlaceLines; Render then only scales and offsets the
 * stored positions. Line positions are kept relative to the control and unscaled but already
 * rotated, so a changed rotation is the one thing Render has to place again for. Update runs the
 * clock that Render turns into the progress of the text effect. An adapter class offers the same
 * box to static texts through a factory pointer that is set during static initialisation.
 */
#include "gui/CTextBox.h"

#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/CLocalizationTable.h"
#include "data/StaticText.h"
#include "data/TGameParams.h"
#include "gui/IGuiGameLink.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
constexpr uint32_t kMultiLine = 1u; // style bit "TS_MULTILINE"

// Both strings are passed on every call, so a format needs two %s. Without an engine the message
// is dropped.
void LogTextBox(const char* format, const char* a, const char* b)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b);
}

// A static text's control: a text box the static text owns and places every frame.
class CStaticTextBox final : public IStaticTextControl
{
public:
    // SetText comes last because it does the layout: by then font, style flags and width must be
    // in place. The earlier SetFont finds an empty text and produces no lines.
    CStaticTextBox(const std::string& font, const std::string& align, const engVector& size, const std::wstring& text)
    {
        m_Box.SetFont(font);
        m_Box.ParseStyleFlags(align);
        m_Box.SetSize(SaturateCast<int>(size.x), SaturateCast<int>(size.y));
        m_Box.Init();
        m_Box.SetText(text);
    }
    // Cheap enough for every frame: Render applies position, alpha and scale as it draws, and
    // places the lines again only when it notices a different rotation.
    void Place(const engVector& pos, int alpha, float rotation, float scale) override
    {
        m_Box.SetPos(pos);
        m_Box.SetAlpha(alpha);
        m_Box.SetRotation(rotation);
        m_Box.SetScale(scale);
    }
    void Render() override { m_Box.Render(); }

private:
    CTextBox m_Box;
};

// The caller owns the returned object. Its address is stored during static initialisation, so
// static initialisers of other source files cannot count on the factory being set yet.
IStaticTextControl* MakeStaticTextBox(const std::string& font, const std::string& align, const engVector& size,
                                      const std::wstring& text)
{
    return new CStaticTextBox(font, align, size, text);
}

// Installed with the control classes, which every program with a GUI links.
const bool kStaticTextBoxInstalled = (g_StaticTextControlFactory = &MakeStaticTextBox, true);

bool IsBlank(wchar_t c)
{
    return c == L' ';
}

// Cuts blanks at both ends; a text of blanks only gives an empty string. The optional leading
// count lets the caller move glyph indices that were counted before the cut: "  ab" gives "ab" and
// 2.
std::wstring Trimmed(const std::wstring& text, size_t* leading)
{
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    if (leading)
        *leading = first;
    return text.substr(first, last - first);
}
} // namespace

CTextBox::~CTextBox() = default;

// The lines hold unique pointers and cannot be copied, so Layout builds new ones from the copied
// settings. It must run after CopySettingsFrom, since it needs the font and colour.
CTextBox::CTextBox(const CTextBox& other) : CBaseGui(other)
{
    CopySettingsFrom(other);
    Layout();
}

CTextBox& CTextBox::operator=(const CTextBox& other)
{
    if (this == &other)
        return *this;
    CBaseGui::operator=(other);
    CopySettingsFrom(other);
    Layout();
    return *this;
}

// The effect's running state and elapsed time are taken along, so a copy made halfway through an
// effect continues from there. Lines are left to the Layout call that follows.
void CTextBox::CopySettingsFrom(const CTextBox& other)
{
    font = other.font;
    sprite = other.sprite;
    textOffset = other.textOffset;
    textEffect = other.textEffect;
    effectTime = other.effectTime;
    effectRunning = other.effectRunning;
    effectElapsed = other.effectElapsed;
    color = other.color;
    lineHeight = other.lineHeight;
}

// The default text is applied last: its layout uses the font, colour and line height read before
// it, and SetText starts the effect according to the text_effect value.
void CTextBox::Init()
{
    CBaseGui::Init();
    const std::string fontParam = GetParam("font");
    if (!fontParam.empty())
        SetFont(fontParam);
    // Assigned whether or not the keys are given, unlike the parameters below, which keep their
    // current value when empty.
    textOffset.x = engParseFloat(GetParam("text_dx")).value;
    textOffset.y = engParseFloat(GetParam("text_dy")).value;
    const std::string time = GetParam("time_effect");
    if (!time.empty())
        effectTime = engParseFloat(time).value;
    const std::string effect = GetParam("text_effect");
    if (!effect.empty())
    {
        const int32_t value = engParseInt<int32_t>(effect.c_str());
        if (value == 0 || value == 1)
            textEffect = value;
        else
            LogTextBox("Text box %s: text_effect %s is neither 0 nor 1", name.c_str(), effect.c_str());
    }
    SetAnimation(0);
    SetColorText(GetParam("color"));
    const std::string height = GetParam("line_height");
    if (!height.empty())
        lineHeight = engParseFloat(height).value;
    // Only a given key: an absent one must not wipe a text the layout set.
    const std::string defaultText = GetParam("default_text");
    if (!defaultText.empty())
        SetText(g_LocalizationTable.GetText(defaultText.c_str()));
}

void CTextBox::SetText(const std::wstring& value)
{
    // Setting an unchanged text repeatedly neither costs a layout nor restarts the effect. A text
    // that left no lines, for instance because there was no font, is tried again.
    if (value == text && !lines.empty())
        return;
    text = value;
    Layout();
    effectElapsed = 0.0f;
    // The 0 or 1 of the setting doubles as the running flag, so setting 0 also stops an effect
    // still running from the previous text.
    effectRunning = textEffect;
}

void CTextBox::ClearText()
{
    text.clear();
    Layout();
}

void CTextBox::SetFont(const std::string& value)
{
    if (value == GetFontName())
        return;
    CBaseGui::SetFont(value);
    font = FindFont(value);
    if (!font && !value.empty())
        LogTextBox("Text box %s: no font %s", name.c_str(), value.c_str());
    Layout();
}

void CTextBox::SetColorText(const std::string& value)
{
    if (value.empty())
        return;
    // The upper bound is a long long because the largest ARGB value, 0xFFFFFFFF, does not fit a
    // signed 32-bit integer.
    SetColor(static_cast<uint32_t>(engParseInteger(value, 16, 0, 0xFFFFFFFFll).value));
}

void CTextBox::SetColor(uint32_t argb)
{
    color = argb;
    for (TTextBoxLine& line : lines)
        line.text->SetColor(argb);
}

void CTextBox::ParseAlignFlags(const std::string& value)
{
    ParseStyleFlags(value);
}

bool CTextBox::SetSpriteByName(const std::string& spriteName)
{
    sprite = GuiGameLink().FindLocationSprite(spriteName);
    return sprite != nullptr;
}

float CTextBox::GetLineHeight() const
{
    if (lineHeight > 1.0f)
        return lineHeight;
    return font ? font->GetHeight(1.0f, false) : 0.0f;
}

// Adds up the heights of the laid-out texts, not the line step used for placement, so a custom
// line height does not change the result. Without lines both results are 0. Either pointer may be
// null.
void CTextBox::MeasureText(float* outWidth, float* outHeight) const
{
    float widest = 0.0f;
    float total = 0.0f;
    for (const TTextBoxLine& line : lines)
    {
        widest = std::max(widest, line.text->width);
        total += line.text->height;
    }
    if (outWidth)
        *outWidth = widest;
    if (outHeight)
        *outHeight = total;
}

void CTextBox::MakeLine(const std::wstring& lineText, std::vector<TSpan>& spans, TSpan* openSpan)
{
    size_t leading = 0;
    auto laidOut = std::make_unique<CFontText>(font, Trimmed(lineText, &leading));
    laidOut->SetColor(color);
    if (openSpan)
    {
        // The part of the open span on this line is closed at the line's end, on a copy; the
        // caller's span stays open with its colour for the next line.
        TSpan piece = *openSpan;
        piece.last = static_cast<int32_t>(lineText.size());
        spans.push_back(piece);
        openSpan->first = -1; // goes on from the next line's first glyph
    }
    // Spans count the line before trimming; the trimmed leading blanks shift them.
    const int32_t shift = static_cast<int32_t>(leading);
    for (const TSpan& span : spans)
    {
        // A first of -1 means the span got no glyph on this line, as when a colour code stands
        // right before a break.
        if (span.first < 0)
            continue;
        // With one leading blank trimmed, a span 2 to 4 becomes 1 to 3. One that ends up empty is
        // skipped below.
        const int32_t first = std::max(0, span.first - shift);
        const int32_t last = span.last - shift;
        if (last > first)
            laidOut->SetGlyphColors(static_cast<unsigned>(first), static_cast<unsigned>(last), span.color);
    }
    spans.clear();
    TTextBoxLine line;
    line.text = std::move(laidOut);
    lines.push_back(std::move(line));
}

// Scans the text once, collecting the line in current and breaking it at "@", at a space once the
// line is too wide, or at a glyph when wrapping by symbol. Without a font or text it leaves no
// lines.
void CTextBox::Layout()
{
    lines.clear();
    if (!font || text.empty())
        return;
    const float boxWidth = static_cast<float>(width);
    const bool multiLine = (styleFlags & kMultiLine) != 0;
    const bool bySymbol = g_GameParams.textbox_wrap_strings_by_symbol;
    // Measured at scale 1, so the control's own scale never changes where lines break.
    auto widthOf = [this](const std::wstring& s) { return font->GetTextWidth(s, 1.0f); };

    std::wstring current;
    // The line as it was at its last space, with the span state of that moment.
    std::wstring backup;
    bool hasBackup = false;
    size_t afterSpace = 0;
    std::vector<TSpan> spans;
    TSpan open;
    bool spanOpen = false;
    std::vector<TSpan> backupSpans;
    TSpan backupOpen;
    bool backupSpanOpen = false;

    auto forgetBackup = [&]() {
        backup.clear();
        hasBackup = false;
    };

    const size_t n = text.size();
    size_t i = 0;
    bool stopped = false;
    while (i < n && !stopped)
    {
        const wchar_t c = text[i];
        if (c == L' ')
        {
            // Spaces ahead of a line's first glyph are dropped, so a wrapped line does not start
            // indented.
            if (current.empty())
            {
                ++i;
                continue;
            }
            // Width is tested when a word ends, so the word just read may be the one that
            // overflows. With glyphs and spaces 10 wide and a box of 100, "aaaa bbbb cccc "
            // measures 140 at its third space; the line becomes "aaaa bbbb" and reading resumes at
            // "cccc".
            if (widthOf(current) >= boxWidth)
            {
                if (hasBackup)
                {
                    // Reading goes back to the word's start and meets its colour codes a second
                    // time, so the span state has to go back too; otherwise spans would be
                    // recorded twice or with indices of the abandoned line.
                    spans = backupSpans;
                    open = backupOpen;
                    spanOpen = backupSpanOpen;
                    MakeLine(backup, spans, spanOpen ? &open : nullptr);
                    i = afterSpace; // the last word is taken again on the next line
                }
                else
                {
                    // No earlier space to return to: a single word wider than the box gets a line
                    // of its own and sticks out. This also guarantees progress, since the space is
                    // consumed.
                    MakeLine(current, spans, spanOpen ? &open : nullptr);
                    ++i;
                }
                current.clear();
                forgetBackup();
                // A single-line box ends with its first break; the rest of the text is not read.
                stopped = !multiLine;
                continue;
            }
            current.push_back(L' ');
            backup = current;
            hasBackup = true;
            backupSpans = spans;
            backupOpen = open;
            backupSpanOpen = spanOpen;
            afterSpace = i + 1;
            ++i;
            continue;
        }
        // A code is exactly ten characters: "#", eight digits and "*". A "#" that does not fit
        // this pattern falls through and is drawn as an ordinary glyph.
        if (c == L'#' && n - i >= 10 && text[i + 9] == L'*')
        {
            uint32_t value = 0;
            for (size_t k = i + 1; k < i + 9; ++k)
            {
                const wchar_t d = text[k];
                const int digit = (d >= L'0' && d <= L'9')   ? d - L'0'
                                  : (d >= L'a' && d <= L'f') ? d - L'a' + 10
                                  : (d >= L'A' && d <= L'F') ? d - L'A' + 10
                                                             : -1;
                if (digit < 0)
                    break;
                value = (value << 4) | static_cast<uint32_t>(digit);
            }
            // The start stays -1 until a glyph is appended, so spaces between the code and the
            // first glyph are not part of the span.
            open = TSpan{value, -1, 0};
            spanOpen = true;
            i += 10;
            continue;
        }
        if (c == L'@')
        {
            // Made even when current is empty, so "a@@b" in a multi-line box gives three lines
            // with a blank one in the middle. The backup belongs to the finished line and must be
            // forgotten.
            MakeLine(current, spans, spanOpen ? &open : nullptr);
            current.clear();
            forgetBackup();
            ++i;
            stopped = !multiLine;
            continue;
        }
        if (c == L'*' && spanOpen)
        {
            // The end is exclusive. In "ab#FF00FF00*cd*e" the span opens at 2 and closes at 4,
            // colouring c and d. A span closed without a glyph gets equal ends and colours
            // nothing. Without an open span the "*" is drawn as text.
            open.last = static_cast<int32_t>(current.size());
            if (open.first < 0)
                open.first = open.last;
            spans.push_back(open);
            spanOpen = false;
            ++i;
            continue;
        }
        // The test for an empty line matters: a glyph wider than the box is still accepted as the
        // first of its line, otherwise the same character would be retried forever.
        if (bySymbol && !current.empty() && widthOf(current + c) >= boxWidth)
        {
            MakeLine(current, spans, spanOpen ? &open : nullptr);
            current.clear();
            forgetBackup();
            stopped = !multiLine;
            continue; // the same character again, on the next line
        }
        if (spanOpen && open.first < 0)
            open.first = static_cast<int32_t>(current.size());
        current.push_back(c);
        ++i;
    }

    // When a single-line box has stopped, its line is already made and the remainder must not add
    // another.
    if (!stopped)
    {
        size_t leading = 0;
        std::wstring rest = Trimmed(current, &leading);
        if (leading > 0)
            for (TSpan& span : spans)
            {
                span.first = span.first < 0 ? span.first : std::max(0, span.first - static_cast<int32_t>(leading));
                span.last -= static_cast<int32_t>(leading);
            }
        if (spanOpen && open.first >= 0)
            open.first = std::max(0, open.first - static_cast<int32_t>(leading));
        if (!rest.empty())
        {
            // The last word had no space after it and so was never measured. One split is enough,
            // because everything before the last space passed the width test when that space was
            // read.
            const size_t lastSpace = rest.rfind(L' ');
            if (widthOf(rest) > boxWidth && lastSpace != std::wstring::npos)
            {
                // Split once at the last space; the part after it keeps the spans moved.
                const int32_t cut = static_cast<int32_t>(lastSpace) + 1;
                std::vector<TSpan> after;
                // Spans reaching past the cut are carried over in the second line's indices: with
                // the cut at 10, a span 5 to 14 becomes 0 to 4. This has to happen before MakeLine
                // empties the list.
                for (const TSpan& span : spans)
                    if (span.last > cut)
                        after.push_back(TSpan{span.color, std::max(0, span.first - cut), span.last - cut});
                TSpan openAfter = open;
                if (spanOpen && openAfter.first >= 0)
                    openAfter.first = std::max(0, openAfter.first - cut);
                const std::wstring head = rest.substr(0, lastSpace);
                rest = rest.substr(lastSpace + 1);
                // The open span (if any) covers the head from its first glyph to its end.
                TSpan openHead = open;
                MakeLine(head, spans, spanOpen && open.first >= 0 && open.first < cut ? &openHead : nullptr);
                spans = std::move(after);
                open = openAfter;
                // A single-line box shows its first line only, here as after any other break.
                if (!multiLine)
                    rest.clear();
            }
            // Nothing is added for an empty remainder, so a text ending in "@" gets no extra blank
            // line and one made of spaces gets no line at all.
            if (!rest.empty())
                MakeLine(rest, spans, spanOpen ? &open : nullptr);
        }
    }
    PlaceLines();
}

void CTextBox::PlaceLines()
{
    // Recorded before the early return, so that a box without lines does not make Render call this
    // again every frame.
    placedRotation = GetRotation();
    if (lines.empty() || !font)
        return;
    const float boxWidth = static_cast<float>(width);
    const float boxHeight = static_cast<float>(height);
    const float step = GetLineHeight();
    const float total = step * static_cast<float>(lines.size());
    float offset = 0.0f;
    // A block taller than the box stays at the top whatever the alignment. Three lines with a step
    // of 20 in a box 100 high start at 20 when centred and at 40 when aligned to the bottom.
    if (boxHeight >= total && vAlign == 1)
        offset = std::floor((boxHeight - total) * 0.5f);
    else if (boxHeight >= total && vAlign == 2)
        offset = boxHeight - total;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        TTextBoxLine& line = lines[i];
        // Takes the font's scale back out of the width, as positions are stored unscaled; the
        // small addend avoids a division by zero. A line wider than the box gets a negative x when
        // centred or right-aligned.
        const float w = line.text->width / (font->GetScale() + 0.001f);
        float x = 0.0f;
        if (hAlign == 1)
            x = std::floor((boxWidth - w) * 0.5f);
        else if (hAlign == 2)
            x = boxWidth - w;
        engVector at(x, offset + step * static_cast<float>(i));
        // Turns the line's start around the control's position; the glyphs themselves get the
        // rotation when Render draws the line.
        engVector::RotateBy(at, placedRotation);
        line.x = at.x;
        line.y = at.y;
    }
}

void CTextBox::Render()
{
    (void)kStaticTextBoxInstalled;
    CBaseGui::Render();
    if (sprite)
    {
        // Centred horizontally with its top at the control's position: a box 200 wide, with frameX
        // 0 and a region 50 wide, puts it 75 to the right. The tint is white with the control's
        // alpha in the top byte. Returning here skips the lines and the debug overlay.
        DrawSpriteTinted(sprite,
                         pos.x + (static_cast<float>(width) - static_cast<float>(frameX)) * 0.5f -
                             sprite->GetRegionWidth() * 0.5f + textOffset.x,
                         pos.y + textOffset.y, 0.0f, 1.0f, 1.0f,
                         0x00FFFFFFu | (static_cast<uint32_t>(alpha & 0xFF) << 24));
        return;
    }
    // Owners such as static texts turn the box after it was laid out.
    if (placedRotation != GetRotation())
        PlaceLines();
    const float s = scale;
    const int alphaCap = alpha;
    const float rotationNow = GetRotation();
    for (TTextBoxLine& line : lines)
    {
        if (!effectRunning)
        {
            line.text->Render(engVector(s * line.x + pos.x, s * line.y + pos.y), rotationNow, s, &alphaCap, nullptr);
            continue;
        }
        // Stays below 1 while the effect runs, because Update ends it by the same quotient. The
        // addend keeps an effect time of 0 from dividing by zero.
        const float progress = effectElapsed / (effectTime + 0.00001f);
        // Each line begins at its centre and slides to its left end: with a width of 80 and
        // progress 0.25 it is still 30 to the right of its place.
        line.text->Render(engVector(s * line.x + pos.x + (line.text->width * 0.5f) * (1.0f - progress),
                                    s * line.y + pos.y),
                          rotationNow, s, &alphaCap, &progress);
    }
    if (const uint64_t debugFlags = GuiGameLink().TextBoxDebugFlags())
        RenderDebugInfo(debugFlags);
}

// The outline uses the plain position and size, so it does not follow the control's scale or
// rotation.
void CTextBox::RenderDebugInfo(uint64_t flags)
{
    const float left = pos.x;
    const float top = pos.y;
    const float right = pos.x + static_cast<float>(width);
    const float bottom = pos.y + static_cast<float>(height);
    if (flags & 4u)
    {
        EngineRef engine;
        if (engine)
        {
            constexpr uint32_t kGreen = 0xFF00FF00u;
            engine->Gfx_DrawLine(left, top, right, top, kGreen, 0.5f);
            engine->Gfx_DrawLine(right, top, right, bottom, kGreen, 0.5f);
            engine->Gfx_DrawLine(right, bottom, left, bottom, kGreen, 0.5f);
            engine->Gfx_DrawLine(left, bottom, left, top, kGreen, 0.5f);
        }
    }
    if (flags & 2u)
    {
        if (CBitmapFont* debugFont = GuiGameLink().DebugFont())
        {
            // Widens the name byte by byte, which is right for ASCII names only.
            const std::wstring label(name.begin(), name.end());
            debugFont->RenderText(label, engVector(left, top - debugFont->GetHeight(debugFont->GetScale(), false)),
                                  0.0f, nullptr, nullptr);
        }
    }
}

void CTextBox::Update(float dt)
{
    CBaseGui::Update(dt);
    if (effectRunning == 0)
        return;
    // With an effect time of 1 and steps of 0.25 the fourth update ends the effect, or the fifth,
    // because of the addend; from then on Render draws the lines at their final places.
    effectElapsed += dt;
    if (effectElapsed * 100.0f / (effectTime + 0.00001f) >= 100.0f)
        effectRunning = 0;
}
