/*
 * Parses, places and draws text in either an engine font or a bitmap font, optionally typing it
 * glyph by glyph with a particle emitter following. ApplyText strips the colour codes into spans
 * and, for the plain text control, restarts the typing effect. DrawLine picks the font, asks
 * GetLineOrigin for the anchor point and draws the whole line or its typed part. The typing state
 * lives in effectLines and advances while drawing, through AdvanceEffect, whereas UpdateEffect
 * runs down the start delay and updates the emitter. Fonts are shared between controls, while each
 * control owns its emitter.
 */
#include "gui/CText.h"

#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "media/CParticleManager.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"

#include <cmath>
#include <cwchar>
#include <string_view>

namespace
{
constexpr int kTextControlType = 5; // layout type "Text"
// Marks a particle position that is not yet placed. AdvanceEffect tests for x at or below -900, so
// this value must stay under that limit.
constexpr float kParked = -1000.0f;

void LogText(const char* format, const char* a, const char* b)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b);
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Up to `count` hexadecimal digits, stopping at the first other character; false when
// it stopped early.
bool ReadHex(const wchar_t* text, int count, uint32_t* out)
{
    // The digits read before a stop are still handed out: "12G" gives 0x12 and false. The
    // terminating zero is no digit either, so reading never runs past the end of the string.
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
    {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
        {
            *out = value;
            return false;
        }
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    *out = value;
    return true;
}

// The width of the first line of a text in an engine font, for its alignment.
float LineStartOffset(const CEngineFont* font, int32_t lineAlign, std::wstring_view text)
{
    // The result is subtracted from the anchor x: the full width for right alignment, half of it
    // for centre. Truncating keeps a whole anchor x whole, so a width of 101 gives 50.
    if (lineAlign == CText::kAlignRight)
        return font->MeasureWidth(text);
    if (lineAlign == CText::kAlignCenter)
        return std::trunc(font->MeasureWidth(text) * 0.5f);
    return 0.0f;
}
} // namespace

CText::~CText()
{
    g_ParticleManager.DestroyEmitter(&effectEmitter);
}

CText::CText(const CText& other) : CBaseGui(other)
{
    CopyTextFrom(other);
}

CText& CText::operator=(const CText& other)
{
    // Without this test a self-assignment would destroy the control's own emitter and create a new
    // one.
    if (this == &other)
        return *this;
    CBaseGui::operator=(other);
    // Must come before CopyTextFrom, which overwrites the handle with -1; the old emitter could
    // then no longer be destroyed.
    g_ParticleManager.DestroyEmitter(&effectEmitter);
    CopyTextFrom(other);
    return *this;
}

// Both the copy constructor and the assignment rely on this list, so a new member of the class has
// to be added here or copies will lack it. Font pointers are copied as they are, and the copies
// share the fonts.
void CText::CopyTextFrom(const CText& other)
{
    engineFontOverride = other.engineFontOverride;
    mainEngineFont = other.mainEngineFont;
    secondEngineFont = other.secondEngineFont;
    bitmapFontOverride = other.bitmapFontOverride;
    mainBitmapFont = other.mainBitmapFont;
    secondBitmapFont = other.secondBitmapFont;
    align = other.align;
    alignY = other.alignY;
    color = other.color;
    useMainFont = other.useMainFont;
    extraOffset = other.extraOffset;
    textOffset = other.textOffset;
    shiftLeft = other.shiftLeft;
    shiftTop = other.shiftTop;
    shiftRight = other.shiftRight;
    shiftBottom = other.shiftBottom;
    lineSpacing = other.lineSpacing;
    effectEnabled = other.effectEnabled;
    effectSpeed = other.effectSpeed;
    particleSpeedFactor = other.particleSpeedFactor;
    particleOffset = other.particleOffset;
    startDelay = other.startDelay;
    lineRotation = other.lineRotation;
    useGlyphRotation = other.useGlyphRotation;
    glyphRotation = other.glyphRotation;
    displayText = other.displayText;
    colorSpans = other.colorSpans;
    narrowText = other.narrowText;
    effectRunning = other.effectRunning;
    particlePos = other.particlePos;
    dragOnNextMove = other.dragOnNextMove;
    delayLeft = other.delayLeft;
    effectLines = other.effectLines;
    // The copy's emitter is its own: destroying either control leaves the other's alone.
    effectEmitterKind = other.effectEmitterKind;
    effectEmitter = -1;
    if (!effectEmitterKind.empty())
    {
        // effectLines and delayLeft were copied too, so a copy taken in mid-typing goes on from
        // the same glyph with a running emitter of its own.
        effectEmitter = g_ParticleManager.CreateEmitter(effectEmitterKind.c_str());
        if (effectRunning)
            g_ParticleManager.StartEmitter(effectEmitter);
    }
}

void CText::Init()
{
    CBaseGui::Init();
    auto number = [this](const char* key) { return engParseFloat(GetParam(key)).value; };
    auto integer = [this](const char* key) { return engParseInt<int32_t>(GetParam(key).c_str()); };
    auto loadFonts = [this](const char* key, CBitmapFont*& bitmap, CEngineFont*& engineFont) {
        const std::string fontKey = GetParam(key);
        if (fontKey.empty())
            return;
        // The bitmap registry is asked first and the main resources only when it has no such font,
        // so a name known to both gives the bitmap font.
        bitmap = FindFont(fontKey);
        if (!bitmap && g_MainResources)
            engineFont = g_MainResources->ObtainFont(fontKey.c_str());
        if (!bitmap && !engineFont)
            LogText("Text control %s: no font %s", name.c_str(), fontKey.c_str());
    };
    loadFonts("font_name", mainBitmapFont, mainEngineFont);
    loadFonts("second_font_name", secondBitmapFont, secondEngineFont);

    const std::string defaultText = GetParam("default_text");
    if (!defaultText.empty())
        SetText(g_LocalizationTable.GetText(defaultText.c_str()));
    // align and align_y keep their present values when the key is missing. The numbers further
    // down have no such test, so a missing key there overwrites the member with whatever an empty
    // string parses to.
    if (!GetParam("align").empty())
        align = integer("align");
    if (!GetParam("align_y").empty())
        alignY = integer("align_y");
    textOffset.x = number("text_dx");
    textOffset.y = number("text_dy");
    effectEnabled = integer("effect_on") == 1;
    shiftLeft = integer("shift_left");
    shiftTop = integer("shift_top");
    shiftRight = integer("shift_right");
    shiftBottom = integer("shift_bottom");
    lineSpacing = integer("delta_h");
    effectSpeed = number("coeff_fx");

    // Init may run on a control that already has an emitter; it is destroyed before its handle is
    // replaced.
    g_ParticleManager.DestroyEmitter(&effectEmitter);
    effectEmitterKind = GetParam("fx_particle");
    if (!effectEmitterKind.empty())
        effectEmitter = g_ParticleManager.CreateEmitter(effectEmitterKind.c_str());

    particleSpeedFactor = number("fx_coeff_particle");
    particleOffset.x = number("particle_dx");
    particleOffset.y = number("particle_dy");
    startDelay = number("start_fx_time");
    // The rotations stay the control's: writing them into a shared engine font would turn
    // every other text drawn with it.
    lineRotation = number("angle_rotation");
    useGlyphRotation = integer("use_angle_glyph_rotation") == 1;
    glyphRotation = number("angle_glyph_rotation");
}

// Changes the main engine font alone, and an unknown name leaves it as it was. A bitmap font in
// use still takes precedence when drawing.
void CText::SetFont(const std::string& value)
{
    if (!g_MainResources || value.empty())
        return;
    if (CEngineFont* font = g_MainResources->ObtainFont(value.c_str()))
        mainEngineFont = font;
}

void CText::SetTextOption(int option)
{
    align = option;
}

void CText::ParseAlignFlags(const std::string& value)
{
    align = engParseInt<int32_t>(value.c_str());
}

void CText::SetText(const std::wstring& value)
{
    ApplyText(value.c_str());
}

void CText::ApplyText(const wchar_t* value)
{
    // The spans are replaced together with the text, as their indices fit no other string. Other
    // control types are expected to start the effect themselves, since a derived control may type
    // several lines.
    displayText = ParseColorCodes(value);
    if (type == kTextControlType)
        RestartWithDisplayedText();
}

void CText::SetNarrowText(const char* value)
{
    narrowText = value ? value : "";
    if (type == kTextControlType)
        StartAppearEffectNarrow({narrowText});
}

void CText::SetVisible(bool value)
{
    // Only a change restarts the effect: controls bound to a game type are set every frame.
    const bool changed = value != visible;
    CBaseGui::SetVisible(value);
    if (changed)
        RestartWithDisplayedText();
}

void CText::RestartWithDisplayedText()
{
    // The empty span list loses nothing: the effect's records keep the text alone, and DrawLine
    // receives the spans from its caller on every draw.
    StartAppearEffect({TTextLine{displayText, {}}});
}

void CText::BeginEffect()
{
    // Everything from an earlier run is dropped here, so the two callers can fill effectLines from
    // empty. The raised dragOnNextMove flag goes with the first emitter move of this run.
    particlePos = engVector(kParked, kParked);
    effectLines.clear();
    delayLeft = startDelay;
    dragOnNextMove = true;
    if (effectEnabled)
    {
        effectRunning = true;
        g_ParticleManager.StartEmitter(effectEmitter);
    }
}

void CText::StartAppearEffect(const std::vector<TTextLine>& lines)
{
    BeginEffect();
    effectLines.reserve(lines.size());
    for (const TTextLine& line : lines)
    {
        TTextEffectLine record;
        // True for the first record alone, as the list was just cleared. The other lines stay
        // hidden until AdvanceEffect activates them one after another.
        record.active = effectLines.empty();
        record.text = line.text;
        effectLines.push_back(std::move(record));
    }
}

// Same as StartAppearEffect for byte strings, keeping both the bytes and a widened text. Widening
// goes through unsigned char because plain char may be signed: byte 0xE9 has to become character
// 0xE9 and not a sign-extended value.
void CText::StartAppearEffectNarrow(const std::vector<std::string>& lines)
{
    BeginEffect();
    effectLines.reserve(lines.size());
    for (const std::string& line : lines)
    {
        TTextEffectLine record;
        record.active = effectLines.empty();
        record.narrow = true;
        record.narrowText = line;
        // Each byte as a character, for drawing.
        for (const char c : line)
            record.text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        effectLines.push_back(std::move(record));
    }
}

// "#" with eight hexadecimal digits sets the colour, and "*" opens and closes a span in it;
// neither is copied. From "#FF00FF00ab*cd*e" comes "abcde" with one span of colour 0xFF00FF00 over
// glyphs 2 to 3. Null gives an empty text without spans.
std::wstring CText::ParseColorCodes(const wchar_t* value)
{
    colorSpans.clear();
    std::wstring out;
    if (!value)
        return out;
    const size_t length = std::wcslen(value);
    out.reserve(length);
    uint32_t current = 0xFFFFFFFFu;
    bool colorSeen = false;
    bool open = false;
    TTextColorSpan span;
    int32_t breaks = 0; // "@" copied so far: they are no glyphs
    // Span indices skip the "@" breaks, so they count across wrapped lines: in "ab@*cd*", after a
    // colour code, the span still starts at glyph 2, although "c" is at index 3 of the returned
    // text.
    auto glyphCount = [&]() { return static_cast<int32_t>(out.size()) - breaks; };
    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = value[i];
        if (c == L'#')
        {
            // At least one character must follow the eight digits, so a code at the very end of
            // the text also lands here. A span still open is closed after the loop.
            if (i + 9 >= length)
            {
                LogText("Text control %s: colour code cut short, the text ends there%s", name.c_str(), "");
                break;
            }
            // A bad digit does not reject the code: the digits before it become the colour, and
            // all eight characters are skipped just the same.
            if (!ReadHex(value + i + 1, 8, &current))
                LogText("Text control %s: colour code with a character that is no hexadecimal digit%s",
                        name.c_str(), "");
            colorSeen = true;
            i += 8; // with the loop's step, the "#" and its eight digits
            continue;
        }
        // Before the first colour code a "*" is ordinary text and is copied.
        if (c == L'*' && colorSeen)
        {
            if (!open)
            {
                // The colour is fixed at the opening "*"; a code inside an open span takes effect
                // from the next span on.
                span = TTextColorSpan{current, glyphCount(), -1};
                open = true;
            }
            else
            {
                // For an empty pair "**" last ends up one below first, so the span matches no
                // glyph.
                span.last = glyphCount() - 1;
                colorSpans.push_back(span);
                open = false;
            }
            continue;
        }
        out.push_back(c);
        if (c == L'@')
            ++breaks;
    }
    if (open)
    {
        span.last = glyphCount() - 1;
        colorSpans.push_back(span);
    }
    return out;
}

// A missing second font falls back to the main one. The result may be null, which callers have to
// check.
CEngineFont* CText::GetActiveEngineFont() const
{
    if (engineFontOverride)
        return engineFontOverride;
    if (!useMainFont && secondEngineFont)
        return secondEngineFont;
    return mainEngineFont;
}

// GetLineOrigin and DrawLine both let this font win over the engine font, so returning null here
// is what allows engine text to be drawn.
CBitmapFont* CText::GetActiveBitmapFont() const
{
    if (bitmapFontOverride)
        return bitmapFontOverride;
    if (!useMainFont && secondBitmapFont)
        return secondBitmapFont;
    // A second font of the other kind (an engine font beside a bitmap main font) is drawn in
    // place of the main one: the bitmap font would otherwise win, as it is asked for first.
    if (!useMainFont && secondEngineFont && !engineFontOverride)
        return nullptr;
    return mainBitmapFont;
}

TTextRect CText::GetTextRect() const
{
    // Each shift moves its own edge: with width 200, shift_left 10 and shift_right -10 the area
    // starts 10 further right and is 180 wide. Neither pos nor scale is applied.
    return TTextRect{static_cast<float>(frameX + shiftLeft), static_cast<float>(frameY + shiftTop),
                     static_cast<float>(width + shiftRight - shiftLeft),
                     static_cast<float>(height + shiftBottom - shiftTop)};
}

// The returned x is an anchor, namely the left edge, centre or right edge of the area according to
// align. The drawing methods subtract the text width themselves, so it must not be taken off here.
engVector CText::GetLineOrigin(int32_t lineIndex, int32_t lineCount) const
{
    // The width that right and centre alignments use is the scaled one.
    const float areaWidthBase = (align == kAlignRight || align == kAlignCenter)
                                    ? static_cast<float>(static_cast<int>(static_cast<float>(width) * scale))
                                    : static_cast<float>(width);
    float x = pos.x + static_cast<float>(frameX + shiftLeft);
    const float y0 = pos.y + static_cast<float>(frameY + shiftTop);
    const float areaWidth = areaWidthBase + static_cast<float>(shiftRight - shiftLeft);
    const float areaHeight = static_cast<float>(height + shiftBottom - shiftTop);
    if (align == kAlignRight)
        x += areaWidth;
    else if (align == kAlignCenter)
        x += areaWidth * 0.5f;

    float lineHeight = 0.0f;
    if (const CBitmapFont* bitmap = GetActiveBitmapFont())
        lineHeight = bitmap->GetHeight(1.0f, false);
    else if (const CEngineFont* engineFont = GetActiveEngineFont())
        lineHeight = engineFont->GetHeight() * scale;

    const float spacing = static_cast<float>(lineSpacing);
    float y = 0.0f;
    if (lineCount > 0 && alignY == 2)
    {
        // Centres the block of lines vertically. At scale 1 with no offsets, three lines of height
        // 20 in an area of 100 start at 20, 40 and 60. A lineCount of 0, as Render passes it,
        // selects the top-aligned formula instead.
        const float step = lineHeight + spacing * scale;
        y = y0 + ((areaHeight - static_cast<float>(frameY) - static_cast<float>(shiftTop)) * scale) * 0.5f -
            (static_cast<float>(lineCount) * step) * 0.5f + static_cast<float>(lineIndex) * step;
    }
    else
    {
        y = y0 + (spacing + lineHeight) * static_cast<float>(lineIndex) * scale;
    }
    return engVector(x + extraOffset.x + textOffset.x, y + extraOffset.y + textOffset.y);
}

void CText::DrawLine(const wchar_t* line, int32_t lineIndex, int32_t lineCount,
                     const std::vector<TTextColorSpan>* spans)
{
    if (!line)
        return;
    CEngineFont* engineFont = GetActiveEngineFont();
    CBitmapFont* bitmap = GetActiveBitmapFont();
    if (!engineFont && !bitmap)
        return;

    // The control's alpha replaces the top byte and the colour bits stay: alpha 128 turns
    // 0xFFFFCC00 into 0x80FFCC00.
    color = (static_cast<uint32_t>(alpha & 0xFF) << 24) | (color & 0x00FFFFFFu);
    // The fonts are shared: the scale of this text is put back when the line is drawn, since
    // text boxes measure their lines with the font's scale.
    struct ScaleRestore
    {
        CEngineFont* engineFont;
        CBitmapFont* bitmap;
        float saved;
        ~ScaleRestore()
        {
            if (bitmap)
                bitmap->SetScale(saved);
            else
                engineFont->SetScale(saved);
        }
    } restore{engineFont, bitmap, bitmap ? bitmap->GetScale() : engineFont->GetScale()};
    // The scale to restore was read just above, so the guard must stay ahead of these calls. The
    // colour is not put back, which is why each draw sets it anew.
    if (bitmap)
    {
        bitmap->SetColor(color);
        bitmap->SetScale(scale);
    }
    else
    {
        engineFont->SetTextColor(color);
        engineFont->SetScale(scale);
    }
    const engVector at = GetLineOrigin(lineIndex, lineCount);

    if (!effectRunning)
    {
        if (bitmap)
            DrawBitmapText(bitmap, at.x, at.y, align, line);
        else
            DrawEngineText(engineFont, at.x, at.y, align, line, -1, 0, nullptr, spans);
    }
    else if (delayLeft <= 0.0f && lineIndex >= 0 && static_cast<size_t>(lineIndex) < effectLines.size())
    {
        TTextEffectLine& record = effectLines[static_cast<size_t>(lineIndex)];
        // Lines not yet reached draw nothing, and during the start delay no line does.
        if (record.active)
        {
            engVector glyphPos = at;
            if (!bitmap)
            {
                // Draws up to and including the glyph being typed, then stops and reports where
                // the pen stands. Once the index has passed the last glyph nothing is highlighted,
                // so the full line appears and glyphPos keeps its starting value.
                DrawEngineText(engineFont, at.x, at.y, align, record.text, record.glyphIndex,
                               static_cast<int32_t>(record.glyphAlpha), &glyphPos, spans);
            }
            else
            {
                // Nothing is drawn in a bitmap font while typing; the particle follows the
                // typed part of the line as the font measures it.
                const size_t typed = std::min(record.text.size(), static_cast<size_t>(record.glyphIndex) + 1);
                const float typedWidth = bitmap->GetTextWidth(record.text.substr(0, typed), bitmap->GetScale());
                const float lineWidth = bitmap->GetTextWidth(record.text, bitmap->GetScale());
                float startX = at.x;
                if (align == kAlignRight)
                    startX -= lineWidth;
                else if (align == kAlignCenter)
                    startX -= std::trunc(lineWidth * 0.5f);
                glyphPos = engVector(startX + typedWidth, at.y);
            }
            // Typing moves on here, one step per draw of an active line, so a control that is not
            // drawn does not type.
            AdvanceEffect(record, static_cast<size_t>(lineIndex), glyphPos);
        }
    }
    // Does not depend on effectRunning, so the emitter is still rendered after the typing has
    // ended.
    if (delayLeft < 0.0f)
        g_ParticleManager.RenderEmitter(effectEmitter, nullptr, false);
}

void CText::AdvanceEffect(TTextEffectLine& record, size_t recordIndex, const engVector& glyphPos)
{
    if (static_cast<size_t>(record.glyphIndex) < record.Length())
    {
        // As long as this returns true the same glyph keeps gaining alpha; on false the next glyph
        // begins at alpha 0.
        if (!MoveValueToward(record.glyphAlpha, 255.0f, effectSpeed * 10.0f))
        {
            ++record.glyphIndex;
            record.glyphAlpha = 0.0f;
        }
        // A parked particle jumps straight to the glyph, as gliding in from the parking place
        // would cross the screen. After that it follows the pen gradually.
        if (particlePos.x <= -900.0f)
            particlePos = glyphPos;
        else
            MovePointToward(particlePos, glyphPos, effectSpeed / 586.2f);
        g_ParticleManager.SetEmitterPosition(
            effectEmitter, engVector(particlePos.x + particleOffset.x, particlePos.y + particleOffset.y),
            dragOnNextMove);
        dragOnNextMove = false;
        return;
    }
    if (recordIndex + 1 < effectLines.size())
    {
        TTextEffectLine& next = effectLines[recordIndex + 1];
        // A finished line comes through here on every later draw while the effect runs, so the
        // particle is parked only at the moment the next line is activated.
        if (!next.active)
            particlePos = engVector(kParked, kParked);
        next.active = true;
        return;
    }
    // Reached when the last line is fully typed; from the next draw on, DrawLine draws whole
    // lines.
    g_ParticleManager.StopEmitter(effectEmitter, false);
    g_ParticleManager.SetEmitterPosition(effectEmitter, engVector(kParked, kParked), true);
    effectRunning = false;
}

void CText::DrawEngineText(CEngineFont* font, float x, float y, int32_t lineAlign, const std::wstring& line,
                           int32_t highlight, int32_t highlightAlpha, engVector* outPos,
                           const std::vector<TTextColorSpan>* spans) const
{
    if (!font)
        return;
    const std::wstring_view text(line);
    const float fontScale = font->GetScale();
    const float proportion = font->GetProportion();
    const float tracking = font->GetTracking();
    const uint32_t fontColor = font->GetColor();
    const float cosLine = std::cos(lineRotation);
    const float sinLine = std::sin(lineRotation);
    const float drawnGlyphRotation = useGlyphRotation ? glyphRotation : lineRotation;

    // The pen runs along the unrotated line, and each glyph is then turned about the anchor x by
    // its distance d. At a quarter turn a glyph 30 along the line is drawn at (x, baseY + 30).
    float pen = x - LineStartOffset(font, lineAlign, text);
    float baseY = y;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int code = static_cast<int>(text[i]);
        const bool highlighted = highlight >= 0 && static_cast<size_t>(highlight) == i;
        if (code == 10)
        {
            baseY += std::trunc(font->GetSpacing() * font->GetHeight() * fontScale);
            // The rest of the text is measured again, because each line within the string is
            // aligned on its own.
            pen = x - LineStartOffset(font, lineAlign, text.substr(i + 1));
        }
        else if (CSprite* glyph = font->GetGlyphW(code))
        {
            // A character without a glyph is skipped and does not move the pen. Otherwise the
            // first span containing the index sets the colour, including its alpha.
            uint32_t glyphColor = fontColor;
            if (spans)
                for (const TTextColorSpan& span : *spans)
                    if (span.first <= static_cast<int32_t>(i) && static_cast<int32_t>(i) <= span.last)
                    {
                        glyphColor = span.color;
                        break;
                    }
            // Overrides any span: the glyph being typed fades in white and takes its own colour
            // once the typing has moved past it.
            if (highlighted)
                glyphColor = 0x00FFFFFFu | (static_cast<uint32_t>(highlightAlpha & 0xFF) << 24);
            const float pre = font->GetPreSpacing(code) * fontScale * proportion;
            const float d = (pen + pre) - x;
            glyph->SetVertexColor(glyphColor, -1);
            glyph->DrawTransformed(x + cosLine * d, baseY + sinLine * d, drawnGlyphRotation, fontScale * proportion,
                                   fontScale);
            // The glyph sprite belongs to the shared font, so the font's colour is put back after
            // each draw.
            glyph->SetVertexColor(fontColor, -1);
            // With pre-spacing 1, post-spacing 2, region width 10, no tracking, scale 1.5 and
            // proportion 1 the pen moves 1.5 + 12 * 1.5 = 19.5.
            pen += pre + (font->GetPostSpacing(code) + glyph->GetRegionWidth() + tracking) * fontScale * proportion;
        }
        // Tested outside the glyph branch so that typing also stops at a line feed or a character
        // without a glyph.
        if (highlighted)
        {
            if (outPos)
                *outPos = engVector(pen, baseY);
            return;
        }
    }
}

void CText::DrawBitmapText(CBitmapFont* font, float x, float y, int32_t lineAlign, const std::wstring& line) const
{
    if (!font)
        return;
    const float textWidth = font->GetTextWidth(line, font->GetScale());
    float startX = x;
    if (lineAlign == kAlignRight)
        startX = x - textWidth;
    else if (lineAlign == kAlignCenter)
        startX = x - std::trunc(textWidth * 0.5f);
    // Takes the alpha from the colour DrawLine has just set on the font, so the text fades with
    // the control.
    const int fontAlpha = static_cast<int>((font->GetColor() >> 24) & 0xFFu);
    const float noGlyphRotation = 0.0f;
    font->RenderText(line, engVector(startX, y), lineRotation, &fontAlpha,
                     useGlyphRotation ? &glyphRotation : &noGlyphRotation);
}

void CText::Render()
{
    // The frames come first, so the text lies on top of them.
    CBaseGui::Render();
    DrawLine(displayText.c_str(), 0, 0, &colorSpans);
}

void CText::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    UpdateEffect(dt);
}

void CText::UpdateEffect(float dt)
{
    g_ParticleManager.UpdateEmitter(dt, effectEmitter);
    // Keeps falling below zero: a delay of 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1, and typing
    // starts at the third. DrawLine types from zero down but renders the emitter only below zero.
    delayLeft -= dt;
}
