/*
 * Draws the palette with the brushes and paints listed in the save, and lets the mouse take a
 * brush, dip it in a paint and set it down. ReadDocument fills desc from XML, and FetchSprites
 * lists the sprites under the addresses of desc's elements, so it has to run again whenever desc
 * is replaced. UpdateInput chooses the small or big layout each frame and steps dragState, which
 * Render reads to draw the carried brush. While PaletteSave answers null, Render draws nothing and
 * no brush or paint can be hit.
 */
#include "journal/dialogs/CXPalette.h"

#include "data/TGame.h"
#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "journal/dialogs/IJournalDialogLink.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"

#include <algorithm>

namespace
{
constexpr float kFadeDelay = 2.0f; // seconds before a fade starts rising
constexpr float kFadeStep = 4.0f;  // alpha per frame (per element for the shared fade)
// Taken off the grab point to give tip: a grab of (50, 40) gives (30, 25).
const engVector kTipOffset(20.0f, 15.0f);
constexpr float kPaintOverlapThreshold = 0.2f;
const char* const kPaletteRoot = "palette_desc";

// Null stands both for no profile and for a palette that is switched off, so callers need one
// test. The pointer leads into the current profile; fetch it anew instead of keeping it.
TSaveLocation* PaletteSave()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && profile->m_SaveLocation.m_PaletteOn ? &profile->m_SaveLocation : nullptr;
}

// Without an engine the time is 0, so a fade begun then waits and doesn't rise.
float Now()
{
    EngineRef engine;
    return engine ? engine->Timer_GetElapsed(0) : 0.0f;
}

// White with the alpha in the top byte: 128 gives 0x80FFFFFF. The clamp comes before the shift, as
// a value such as 300 would lose its upper bits and come out as 44.
uint32_t White(int alpha)
{
    return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFFu;
}

// An empty name, or no main resources yet, gives null; callers then leave the element out.
CSprite* MainSprite(const std::string& name)
{
    return name.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainSprite(name.c_str());
}
} // namespace

// The sprite list is keyed by element addresses, and the copied desc has new ones, so it is built
// anew. brush and paint are not taken over, since they would point into the other palette's desc.
CXPalette::CXPalette(const CXPalette& other) : CBackGround(other), desc(other.desc), drawDrag(other.drawDrag)
{
    FetchSprites();
}

void CXPalette::Init()
{
    CBackGround::Init();
    LoadPalette(GetParam("palette_xml"));
}

bool CXPalette::ReadDocument(const TiXmlDocument* doc, const char* sourceName)
{
    // brush, paint and the keys of m_Sprites point into desc, whose elements go with this
    // assignment; they are dropped together, before anything can follow them.
    desc = TPaletteDesc();
    brush = nullptr;
    paint = nullptr;
    dragState = kIdle;
    m_Sprites.clear();
    std::fill(std::begin(m_Backs), std::end(m_Backs), nullptr);
    // One line for a file that cannot be read, has another root or does not bind.
    const TiXmlElement* root = doc ? doc->RootElement() : nullptr;
    if (!root || !LoadValueFromElement(root, &desc))
    {
        // A failed binding may have filled part of desc, so it is emptied again.
        desc = TPaletteDesc();
        EngineRef engine;
        if (engine)
            engine->System_WriteLog("Palette: %s is not a palette file; the palette stays empty", sourceName);
        return false;
    }
    FetchSprites();
    const TSaveLocation* save = PaletteSave();
    // What the save already holds counts as seen, so a fade starts when a list changes later: with
    // 3 brushes at loading, a fourth one starts it. Without a save the counts are 0, and whatever
    // the save then brings fades in.
    brushesSeen = save ? save->m_PaletteItems.size() : 0;
    paintsSeen = save ? save->m_PaletteItemsB.size() : 0;
    return true;
}

bool CXPalette::LoadPaletteText(const char* text, size_t length, const char* sourceName)
{
    TiXmlDocument doc;
    // No message is passed here, because ReadDocument writes the one line for a failed parse and a
    // failed binding alike.
    const bool parsed = ReadXmlOrLog(&doc, TXmlSource::Text(text, length, sourceName).Root(kPaletteRoot), nullptr);
    return ReadDocument(parsed ? &doc : nullptr, sourceName);
}

bool CXPalette::LoadPalette(const std::string& path)
{
    TiXmlDocument doc;
    const bool parsed = ReadXmlOrLog(&doc, TXmlSource::File(path.c_str()).Root(kPaletteRoot), nullptr);
    return ReadDocument(parsed ? &doc : nullptr, path.empty() ? "(no palette_xml)" : path.c_str());
}

void CXPalette::FetchSprites()
{
    m_Sprites.clear();
    // The even places hold the pictures that Render draws, the odd ones the masks that HitTestRect
    // prefers to them.
    m_Backs[0] = MainSprite(desc.back_mini);
    m_Backs[1] = MainSprite(desc.back_mini_maska);
    m_Backs[2] = MainSprite(desc.back_big);
    m_Backs[3] = MainSprite(desc.back_big_maska);
    // The element must come in by reference: its address in desc is the key, and that of a copy
    // would match nothing later. Masks are fetched for brushes alone.
    auto add = [this](const TPaletteElementXML& element, bool isBrush) {
        TElementSprites sprites;
        sprites.mini = MainSprite(element.mini_sprite);
        sprites.big = MainSprite(element.big_sprite);
        if (isBrush)
        {
            sprites.mask = MainSprite(element.big_sprite_mask);
            sprites.paintMask = MainSprite(element.big_sprite_paint_mask);
        }
        m_Sprites.emplace_back(&element, sprites);
    };
    for (const TPaletteElementXML& each : desc.Brushes)
    {
        add(each, true);
        // Each painted look of a brush gets its own entry, so that SpritesOf can find what
        // PaintedLook returns.
        for (const TPaletteElementXML& look : each.paints)
            add(look, false);
    }
    for (const TPaletteElementXML& each : desc.Paints)
        add(each, false);
}

// Compares addresses and not types, since a brush, a look and a paint may share a type number. A
// null element finds nothing, and the result holds until the next FetchSprites.
const CXPalette::TElementSprites* CXPalette::SpritesOf(const TPaletteElementXML* element) const
{
    for (const auto& [owner, sprites] : m_Sprites)
        if (owner == element)
            return &sprites;
    return nullptr;
}

CSprite* CXPalette::SpriteFor(const TPaletteElementXML* element) const
{
    const TElementSprites* sprites = SpritesOf(element);
    return sprites ? (smallMode ? sprites->mini : sprites->big) : nullptr;
}

// Searches the description alone; whether the save holds the type is settled by the callers, which
// go through its list first. A saved type that the file doesn't describe gives null, and of two
// equal types the first is taken.
TPaletteElementXML* CXPalette::OwnedBrush(int type)
{
    for (TPaletteElementXML& each : desc.Brushes)
        if (each.type == type)
            return &each;
    return nullptr;
}

TPaletteElementXML* CXPalette::OwnedPaint(int type)
{
    for (TPaletteElementXML& each : desc.Paints)
        if (each.type == type)
            return &each;
    return nullptr;
}

// The look is the entry of the brush whose type equals the paint's. A brush without one for this
// paint gives null, and Render then draws no carried picture.
TPaletteElementXML* CXPalette::PaintedLook()
{
    if (!brush || !paint)
        return nullptr;
    for (TPaletteElementXML& look : brush->paints)
        if (look.type == paint->type)
            return &look;
    return nullptr;
}

// Goes in the order of the save's list, and the first brush hit is taken. grab is written for each
// brush tried, so after a miss it holds the last one's offset; a caller that still needs its old
// value must pass another variable.
TPaletteElementXML* CXPalette::HitTestBrush(const engVector& point, engVector* grab)
{
    const TSaveLocation* save = PaletteSave();
    if (!save)
        return nullptr;
    for (int type : save->m_PaletteItems)
    {
        TPaletteElementXML* each = OwnedBrush(type);
        CSprite* sprite = SpriteFor(each);
        if (!each || !sprite)
            continue;
        // The point relative to the brush's corner: with the palette at (100, 500) and the brush
        // at (40, 10) in it, the point (150, 520) gives (10, 10).
        const engVector local = point - (pos + (smallMode ? each->position_mini : each->position_big));
        if (grab)
            *grab = local;
        if (IsSpriteRegionPixelOpaque(sprite, local))
            return each;
    }
    return nullptr;
}

TPaletteElementXML* CXPalette::HitTestPaint(const engVector& point)
{
    const TSaveLocation* save = PaletteSave();
    // What is tested is the shape of the carried brush, not the mouse point, so without a brush no
    // paint is ever hit. The mask is preferred to the big picture.
    const TElementSprites* carried = SpritesOf(brush);
    CSprite* shape = carried ? (carried->mask ? carried->mask : carried->big) : nullptr;
    if (!save || !shape)
        return nullptr;
    // The corner of the carried brush, the same place where Render draws it.
    const engVector at = point - grab;
    for (int type : save->m_PaletteItemsB)
    {
        TPaletteElementXML* each = OwnedPaint(type);
        CSprite* sprite = SpriteFor(each);
        if (!each || !sprite)
            continue;
        const engVector place = pos + (smallMode ? each->position_mini : each->position_big);
        if (SpritesOverlapByAlpha(sprite, place.x, place.y, shape, at.x, at.y, 0.0f, kPaintOverlapThreshold))
            return each;
    }
    return nullptr;
}

bool CXPalette::HitTestBigBack(const engVector& point)
{
    return m_Backs[2] && IsSpriteRegionPixelOpaque(m_Backs[2], point - (pos + desc.position_big));
}

bool CXPalette::UpdateBrushCursor(const engVector& point)
{
    engVector unused;
    const engVector keptGrab = grab;
    TPaletteElementXML* under = HitTestBrush(point, &unused);
    grab = keptGrab;
    if (!under || under->cursor.empty())
        return false;
    // A negative index means the cursor could not be used; the answer is then false and
    // UpdateInput sets cursor to 0.
    const int index = JournalDialogLink().UseCursor(under->cursor);
    if (index < 0)
        return false;
    cursor = index;
    return true;
}

// Prefers the big picture in either layout, unlike SpriteFor.
CSprite* CXPalette::BrushPicture() const
{
    const TElementSprites* sprites = SpritesOf(brush);
    return !sprites ? nullptr : sprites->big ? sprites->big : sprites->mini;
}

// dragState is not asked, so a painted brush that was set down still counts. On false, out is left
// as it was.
bool CXPalette::GetSelection(int out[2]) const
{
    if (!brush || !paint)
        return false;
    out[0] = brush->type;
    out[1] = paint->type;
    return true;
}

void CXPalette::DropBrush()
{
    brush = nullptr;
    paint = nullptr;
    dragState = kIdle;
}

// Gives the centre of an item in the present layout: palette at (100, 500), item at (40, 10),
// region 60 by 30 give (170, 525). On false the point is not written.
bool CXPalette::ItemPoint(bool isPaint, int type, engVector* at)
{
    const TSaveLocation* save = PaletteSave();
    if (!save || !at)
        return false;
    const std::vector<int32_t>& owned = isPaint ? save->m_PaletteItemsB : save->m_PaletteItems;
    if (std::find(owned.begin(), owned.end(), type) == owned.end())
        return false;
    const TPaletteElementXML* element = isPaint ? OwnedPaint(type) : OwnedBrush(type);
    const CSprite* sprite = SpriteFor(element);
    // A brush that was taken is not reported at its place, just as Render in the big layout leaves
    // it out there.
    if (!element || !sprite || (!isPaint && element == brush && dragState != kIdle))
        return false;
    *at = pos + (smallMode ? element->position_mini : element->position_big) +
          engVector(sprite->GetRegionWidth() * 0.5f, sprite->GetRegionHeight() * 0.5f);
    return true;
}

bool CXPalette::HitTestRect(float x, float y)
{
    if (!PaletteSave())
        return false;
    const engVector point(x, y);
    CSprite* back = smallMode ? (m_Backs[1] ? m_Backs[1] : m_Backs[0]) : (m_Backs[3] ? m_Backs[3] : m_Backs[2]);
    if (back && IsSpriteRegionPixelOpaque(back, point - (pos + (smallMode ? desc.position_mini : desc.position_big))))
        return true;
    // A separate variable, so that asking for a hit leaves the grab point of the carried brush
    // alone.
    engVector probe;
    if (HitTestBrush(point, &probe))
        return true;
    return HitTestPaint(point) != nullptr;
}

void CXPalette::UpdateInput(float dt)
{
    // Small unless the current game, or a running game attached to it, has palette_on; it is
    // decided anew each frame, before the base update and the hit tests that depend on it.
    smallMode = true;
    if (const TGame* game = g_CurrentGameDesc)
    {
        if (game->palette_on)
            smallMode = false;
        // The descriptions open in mini windows over it, while their games run.
        for (const TGame* attached : game->runtimeWindowDescs)
            if (attached && attached->runtimeGame && attached->palette_on)
                smallMode = false;
    }
    CBackGround::UpdateInput(dt);
    const TSaveLocation* save = PaletteSave();
    // Without a paint in the save no brush can be taken either.
    if (!save || save->m_PaletteItemsB.empty())
        return;
    EngineRef engine;
    const bool heldNow = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    const bool pressed = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
    const engVector mouse = GetDesignMousePos();
    // Going small ends the drag but keeps brush and paint, so GetSelection still answers.
    if (smallMode)
        dragState = kIdle;
    else
    {
        if (!UpdateBrushCursor(mouse))
            cursor = 0;
        // True in the first frame of a press alone. The press that takes a brush is still held in
        // the next frame, so it can't count there as a press on a paint.
        const bool freshPress = heldNow && !held;
        switch (dragState)
        {
        case kIdle:
            // Looks at the held button, so moving onto a brush with the button down takes it too.
            // A miss may overwrite grab, which does no harm while nothing is carried.
            if (heldNow)
                if (TPaletteElementXML* found = HitTestBrush(mouse, &grab))
                {
                    brush = found;
                    dragState = kBrushTaken;
                }
            break;
        case kBrushTaken:
            if (freshPress)
            {
                tip = grab - kTipOffset;
                if (TPaletteElementXML* found = HitTestPaint(mouse))
                {
                    paint = found;
                    dragState = kBrushPainted;
                    JournalDialogLink().PaletteTutorialFlag(0);
                }
                else
                {
                    // A press beside every paint puts the brush back. The button is still down in
                    // the next frame, so kIdle may then take a brush lying under the mouse.
                    brush = nullptr;
                    paint = nullptr;
                    dragState = kIdle;
                }
            }
            break;
        case kBrushPainted:
            // The brush is set down by a press on the big background away from the paints. A press
            // on a paint changes neither the paint nor the state.
            if (pressed && HitTestBigBack(mouse))
            {
                tip = grab - kTipOffset;
                if (!HitTestPaint(mouse))
                    dragState = kBrushSetDown;
            }
            break;
        case kBrushSetDown:
            if (freshPress)
            {
                // HitTestBrush writes its offset on a miss too, so grab is replaced only after a
                // hit.
                engVector newGrab;
                if (TPaletteElementXML* found = HitTestBrush(mouse, &newGrab))
                {
                    grab = newGrab;
                    // The paint stays, so whichever brush is taken here goes on at once as painted
                    // with it.
                    brush = found;
                    dragState = kBrushPainted;
                }
            }
            break;
        default:
            dragState = kIdle;
            break;
        }
    }
    // Stored after the switch, which compares it with this frame's button.
    held = heldNow;
    m_LastMouse = mouse;
}

void CXPalette::DrawElement(const TPaletteElementXML* element, const engVector& at, int alpha)
{
    if (CSprite* sprite = SpriteFor(element))
        DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, White(alpha));
}

// Brushes and paints share one fade, and it steps once per call, that is once for each element
// drawn. From 0 it takes 63 steps of 4 to reach 252 and end, so four brushes need 16 frames after
// the delay. Until the delay is over the answer is the alpha reached so far, 0 for a new fade.
int CXPalette::FadeAlphaFor(size_t owned, size_t* seen, float now, bool paints)
{
    // A negative start means that no fade is running.
    if (fadeStart < 0.0f)
        fadeStart = now;
    if (now - fadeStart >= kFadeDelay)
    {
        // Tested before the first step, so the flag is raised once per fade and not at each step.
        if (fadeAlpha == 0.0f && paints)
            JournalDialogLink().PaletteTutorialFlag(1);
        fadeAlpha += kFadeStep;
    }
    // Taken before the reset below, so the last step still answers 252 and not 0. Storing the
    // count in seen is what stops the caller from asking again.
    const int alpha = static_cast<int>(std::min(fadeAlpha, 255.0f));
    if (fadeAlpha >= 251.0f)
    {
        fadeAlpha = 0.0f;
        fadeStart = -1.0f;
        *seen = owned;
    }
    return alpha;
}

void CXPalette::Render()
{
    TSaveLocation* save = PaletteSave();
    if (!save)
        return;
    const int tint = smallMode ? 255 : static_cast<int>(g_PreviousSceneAlpha);
    CBaseGui::Render();
    const float now = Now();

    // The background; the small one shows itself the first time by fading in.
    if (CSprite* back = smallMode ? m_Backs[0] : m_Backs[2])
    {
        const engVector at = pos + (smallMode ? desc.position_mini : desc.position_big);
        int alpha = tint;
        // This fade has its own start and alpha, apart from the one for the elements. After the
        // delay it adds 4 a frame and ends at 252; the flag then set in the save keeps it from
        // running again for that save.
        if (smallMode && !save->m_PaletteFlag)
        {
            if (firstShowStart < 0.0f)
                firstShowStart = now;
            if (now - firstShowStart >= kFadeDelay)
                firstShowAlpha += kFadeStep;
            alpha = static_cast<int>(std::min(firstShowAlpha, 255.0f));
            if (firstShowAlpha > 250.0f)
            {
                firstShowAlpha = 0.0f;
                save->m_PaletteFlag = true;
            }
        }
        DrawSpriteTinted(back, at.x, at.y, 0.0f, 1.0f, 1.0f, White(alpha));
    }

    // Copies: the lists may grow while the palette draws (a fade never changes them).
    const std::vector<int32_t> brushes = save->m_PaletteItems;
    const std::vector<int32_t> paints = save->m_PaletteItemsB;
    for (int type : brushes)
    {
        TPaletteElementXML* each = OwnedBrush(type);
        // In the big layout a taken brush is missing from its place; the switch at the end draws
        // it instead, at the mouse or set down.
        if (!each || (!smallMode && each == brush && dragState != kIdle))
            continue;
        int alpha = tint;
        // A changed count fades all the brushes together, not just the new one, until FadeAlphaFor
        // has stored the new count.
        if (smallMode && brushes.size() != brushesSeen)
            alpha = FadeAlphaFor(brushes.size(), &brushesSeen, now, false);
        DrawElement(each, pos + (smallMode ? each->position_mini : each->position_big), alpha);
    }
    for (int type : paints)
    {
        TPaletteElementXML* each = OwnedPaint(type);
        if (!each)
            continue;
        int alpha = tint;
        if (smallMode && paints.size() != paintsSeen)
            alpha = FadeAlphaFor(paints.size(), &paintsSeen, now, true);
        DrawElement(each, pos + (smallMode ? each->position_mini : each->position_big), alpha);
    }

    if (!brush || !drawDrag || smallMode)
        return;
    const engVector mouse = GetDesignMousePos();
    const TElementSprites* own = SpritesOf(brush);
    const TElementSprites* look = SpritesOf(PaintedLook());
    // The plain picture is drawn until the brush has paint, then the look that belongs to the
    // paint. Taking off grab keeps the point that was taken under the mouse: with a grab of (10,
    // 10) and the mouse at (300, 400) the picture starts at (290, 390).
    switch (dragState)
    {
    case kBrushTaken:
        if (own && own->big)
            DrawSpriteTinted(own->big, mouse.x - grab.x, mouse.y - grab.y, 0.0f, 1.0f, 1.0f, White(tint));
        break;
    case kBrushPainted:
        if (look && look->big)
            DrawSpriteTinted(look->big, mouse.x - grab.x, mouse.y - grab.y, 0.0f, 1.0f, 1.0f, White(tint));
        break;
    case kBrushSetDown:
        if (look && look->big)
        {
            // Set down, the brush lies at its own place again but shows its painted look.
            const engVector at = pos + brush->position_big;
            DrawSpriteTinted(look->big, at.x, at.y, 0.0f, 1.0f, 1.0f, White(tint));
        }
        break;
    default:
        break;
    }
}
