/*
 * Gives element-based mini-games their common ground: loading, reset and restore, hit tests,
 * drawing by mode, particle effects and cursors. LoadDescription fills m_Words, and
 * ResolveElements turns the sprite names of its elements into pointers and builds the id map. A
 * copy of that layout is kept, and Reset goes back to it. The elements are the shared state: they
 * carry position, frame, mode and their emitter handles, with -1 for no emitter. m_RowEffects
 * lists elements by index and m_RunningEffects lists handles, so both must be emptied whenever the
 * emitters are destroyed.
 */
#include "games/framework/CTemplateMiniGame.h"

#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintText.h"
#include "media/CParticleManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace
{
// A name without a sprite is left out and leaves no gap, so the later ones move up: of three names
// with the second unknown, frame 1 is the third.
void ResolveList(CFindWords& game, const std::vector<std::string>& names, std::vector<CSprite*>* sprites)
{
    sprites->clear();
    for (const std::string& name : names)
        if (CSprite* sprite = game.GetSprite(name))
            sprites->push_back(sprite);
}

// An index outside the list gives null, which lets callers pass a frame they have not checked.
CSprite* SpriteAt(const std::vector<CSprite*>& list, int frame)
{
    return frame >= 0 && frame < static_cast<int>(list.size()) ? list[static_cast<size_t>(frame)] : nullptr;
}
} // namespace

CTemplateMiniGame::~CTemplateMiniGame()
{
    DestroyGameEmitters();
    StopElementEffects();
    m_LoopSound.Stop();
    m_IdMap.clear();
}

void CTemplateMiniGame::DestroyGameEmitters()
{
    g_ParticleManager.DestroyEmitter(&m_Words.userParticle1);
    g_ParticleManager.DestroyEmitter(&m_Words.userParticle2);
    g_ParticleManager.DestroyEmitter(&m_Words.particleEffectEmitter);
    // Cleared so that a second call, or a test for a handle of 0 or more, finds nothing left to
    // act on.
    m_Words.userParticle1 = m_Words.userParticle2 = m_Words.particleEffectEmitter = -1;
}

// Destroys both emitters of each element, whichever method started them. The two lists go with
// them, since their entries would otherwise lead to destroyed emitters.
void CTemplateMiniGame::StopElementEffects()
{
    for (TSpriteStates& element : m_Words.Sprites_Desc_States)
    {
        if (element.particleFx >= 0)
            g_ParticleManager.DestroyEmitter(&element.particleFx);
        if (element.particleFxHighlight >= 0)
            g_ParticleManager.DestroyEmitter(&element.particleFxHighlight);
        element.particleFx = element.particleFxHighlight = -1;
    }
    m_RunningEffects.clear();
    m_RowEffects.clear();
}

void CTemplateMiniGame::StartRowEffects()
{
    m_RowEffects.clear();
    // Under OnEvent nothing starts by itself; the game's rule calls StartRowEffect for one element
    // at a time.
    if (m_Row->effects == EElementEffects::None || m_Row->effects == EElementEffects::OnEvent)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    for (int i = 0; i < static_cast<int>(m_Words.Sprites_Desc_States.size()); ++i)
    {
        TSpriteStates& element = m_Words.Sprites_Desc_States[static_cast<size_t>(i)];
        if (element.particle_fx.empty())
            continue;
        // An emitter the element already has is started again rather than replaced, so its handle
        // is not lost.
        if (element.particleFx < 0)
            element.particleFx = g_ParticleManager.CreateEmitter(element.particle_fx.c_str());
        if (element.particleFx < 0)
            continue;
        engVector at = element.position;
        // For an element with a parent, its absolute position takes the place of its own before
        // the field's origin is added.
        if (element.parentElement)
            element.GetAbsolutePosition(at);
        g_ParticleManager.SetEmitterPosition(element.particleFx, origin + at + element.particle_fx_delta, true);
        g_ParticleManager.StartEmitter(element.particleFx);
        m_RowEffects.push_back(i);
    }
}

void CTemplateMiniGame::AdvanceRowEffects(float dt)
{
    // Highlight emitters are advanced here only under OnEvent, where StartRowEffect may have
    // started them. Those of StartElementHighlight are in m_RunningEffects and get their time from
    // AdvanceRunningEffects.
    const bool both = m_Row->effects == EElementEffects::OnEvent;
    for (const int i : m_RowEffects)
        if (const TSpriteStates* element = ElementAt(i))
        {
            if (element->particleFx >= 0)
                g_ParticleManager.UpdateEmitter(dt, element->particleFx);
            if (both && element->particleFxHighlight >= 0)
                g_ParticleManager.UpdateEmitter(dt, element->particleFxHighlight);
        }
}

// Starts one of the element's two effects under the OnEvent rule and tells whether it did. The
// emitter is created at its first use and kept in the element, so later events only move and
// restart it.
bool CTemplateMiniGame::StartRowEffect(int index, bool highlight)
{
    TSpriteStates* element = ElementAt(index);
    if (!element || m_Row->effects != EElementEffects::OnEvent)
        return false;
    int& handle = highlight ? element->particleFxHighlight : element->particleFx;
    const std::string& kind = highlight ? element->particle_fx_highlight : element->particle_fx;
    if (handle < 0 && !kind.empty())
        handle = g_ParticleManager.CreateEmitter(kind.c_str());
    if (handle < 0)
        return false;
    engVector at = element->position;
    if (element->parentElement)
        element->GetAbsolutePosition(at);
    g_ParticleManager.SetEmitterPosition(handle, m_Puzzle.field_data.position + at + (highlight ? element->particle_fx_highlight_delta : element->particle_fx_delta), true);
    g_ParticleManager.StartEmitter(handle);
    // One entry serves both emitters of an element. If its normal effect and then its highlight
    // start, the index must still be listed once, or AdvanceRowEffects would give both of them
    // double time.
    if (std::find(m_RowEffects.begin(), m_RowEffects.end(), index) == m_RowEffects.end())
        m_RowEffects.push_back(index);
    return true;
}

// Stops the emitters but keeps the handles and the list, so the effects can still be advanced,
// drawn and asked about by AnyRowEffectActive, and started again without being created anew.
void CTemplateMiniGame::StopRowEffects()
{
    for (const int i : m_RowEffects)
        if (const TSpriteStates* element = ElementAt(i))
            for (const int handle : {element->particleFx, element->particleFxHighlight})
                if (handle >= 0)
                    g_ParticleManager.StopEmitter(handle, true);
}

bool CTemplateMiniGame::AnyRowEffectActive() const
{
    for (const int i : m_RowEffects)
        if (const TSpriteStates* element = ElementAt(i))
            for (const int handle : {element->particleFx, element->particleFxHighlight})
                if (handle >= 0 && g_ParticleManager.IsEmitterActive(handle))
                    return true;
    return false;
}

// A given place is the element's full position with the field's origin already in it; without one
// the position is worked out from the element.
void CTemplateMiniGame::DrawRowEffect(int index, const engVector* place) const
{
    const TSpriteStates* element = ElementAt(index);
    if (!element)
        return;
    if (m_Row->effects == EElementEffects::OnEvent)
    {
        // Started by the game's rule: drawn on the element, shown or not.
        engVector at = element->position;
        if (element->parentElement)
            element->GetAbsolutePosition(at);
        at = place ? *place : m_Puzzle.field_data.position + at;
        // The comparison also turns an alpha that is not a number into 0; clamp alone would let it
        // through to the integer conversion.
        const int cap = static_cast<int>(std::clamp(m_Alpha >= 0.0f ? m_Alpha : 0.0f, 0.0f, 255.0f));
        if (element->particleFx >= 0)
        {
            g_ParticleManager.SetEmitterPosition(element->particleFx, at + element->particle_fx_delta, true);
            g_ParticleManager.RenderEmitter(element->particleFx, &cap, false);
        }
        if (element->particleFxHighlight >= 0)
        {
            g_ParticleManager.SetEmitterPosition(element->particleFxHighlight, at + element->particle_fx_highlight_delta, true);
            g_ParticleManager.RenderEmitter(element->particleFxHighlight, &cap, false);
        }
        return;
    }
    // Outside OnEvent the effect shares the element's visibility, unless the row asks for hidden
    // ones to be drawn.
    if (element->particleFx < 0 || !(element->visible || m_Row->drawHidden))
        return;
    // The emitter is moved just before it is drawn, so it keeps up with an element that changed
    // place in this frame. Under the remaining rules it stays where StartRowEffects put it, and a
    // given place has no effect.
    if (m_Row->effects == EElementEffects::FollowElement)
    {
        engVector at = element->position;
        if (element->parentElement)
            element->GetAbsolutePosition(at);
        g_ParticleManager.SetEmitterPosition(element->particleFx,
                                             (place ? *place : m_Puzzle.field_data.position + at) + element->particle_fx_delta, false);
    }
    const int cap = static_cast<int>(std::clamp(m_Alpha >= 0.0f ? m_Alpha : 0.0f, 0.0f, 255.0f));
    g_ParticleManager.RenderEmitter(element->particleFx, &cap, false);
}

// The map points into the element vector, so it must be built again after anything that replaces
// or resizes the vector. When two elements share an id, the later one wins.
void CTemplateMiniGame::RebuildIdMap()
{
    m_IdMap.clear();
    for (TSpriteStates& element : m_Words.Sprites_Desc_States)
        m_IdMap[element.id] = &element;
}

void CTemplateMiniGame::ResolveElements()
{
    m_IdMap.clear();
    for (TSpriteStates& element : m_Words.Sprites_Desc_States)
    {
        // The play values start from the described ones: the angle from rotate, and the start and
        // drawn positions from position. An equal drawn position means that the element is not
        // gliding.
        element.angle = element.rotate;
        element.startPosition = element.position;
        element.drawPosition = element.position;
        ResolveList(*this, element.States, &element.statesSprites);
        ResolveList(*this, element.States_Over, &element.statesOverSprites);
        ResolveList(*this, element.States_Press, &element.statesPressSprites);
        ResolveList(*this, element.States_Finished, &element.statesFinishedSprites);
        ResolveList(*this, element.States_Error, &element.statesErrorSprites);
        element.iconSprite = GetSprite(element.icon_spt);
        element.dropSprite = GetSprite(element.drop_spt);
        element.maskSprite = GetSprite(element.mask_spt);
        element.mask2Sprite = GetSprite(element.mask2_spt);
        m_IdMap[element.id] = &element;
    }
    m_MaskBoilerSprite = GetSprite(m_Words.mask_boiler);
    // A second load must not leave the first load's emitters behind.
    g_ParticleManager.DestroyEmitter(&m_Words.userParticle1);
    g_ParticleManager.DestroyEmitter(&m_Words.userParticle2);
    m_Words.userParticle1 =
        m_Words.user_particle1.empty() ? -1 : g_ParticleManager.CreateEmitter(m_Words.user_particle1.c_str());
    m_Words.userParticle2 =
        m_Words.user_particle2.empty() ? -1 : g_ParticleManager.CreateEmitter(m_Words.user_particle2.c_str());
}

bool CTemplateMiniGame::LoadDescription(const char* path)
{
    // Must come before the load: the elements hold the only handles to their emitters, and new
    // elements would lose them.
    StopElementEffects();
    const bool loaded = CFindWords::LoadDescription(path);
    m_DescriptionLoaded = loaded;
    m_HookSome = false;
    m_HookedElements.clear();
    ResolveElements();
    m_OverBackSprite = GetSprite(m_Words.Puzzle.over_back_image);
    m_Hovered = -1;
    m_FixedStep.Reset();
    // Kept after ResolveElements, so the copy already holds the resolved sprites, angles and start
    // positions, and a reset need not look them up again. After a failed load the former copy is
    // left alone.
    if (loaded)
        m_StartLayout.Keep(m_Words);
    StartRowEffects();
    return loaded;
}

void CTemplateMiniGame::Reset()
{
    m_Hovered = -1;
    CFindWords::Reset();
    if (m_Row->loopStopsAtReset)
        m_LoopSound.Stop();
    // The effects are stopped before ResetPlay and started after it, because restoring the layout
    // clears the element handles and puts the elements back where the effects must appear.
    const bool effects = m_Row->effects != EElementEffects::None;
    if (effects)
        StopElementEffects();
    ResetPlay();
    if (effects)
        StartRowEffects();
}

void CTemplateMiniGame::ResetPlay()
{
    RestoreStartLayout();
}

void CTemplateMiniGame::RestoreStartLayout()
{
    if (!m_StartLayout.HasCopy())
        return;
    // Must run while the present elements still hold their handles; the restore overwrites them.
    StopElementEffects();
    // The game's own emitters live on through a reset. Their handles are carried across the
    // restore, since the copy holds the values of the moment it was made.
    const int particle1 = m_Words.userParticle1;
    const int particle2 = m_Words.userParticle2;
    const int effect = m_Words.particleEffectEmitter;
    m_StartLayout.Restore(&m_Words);
    m_Words.userParticle1 = particle1;
    m_Words.userParticle2 = particle2;
    m_Words.particleEffectEmitter = effect;
    // The copy may have been taken while row effects were running, as DescriptionLoaded does after
    // LoadDescription has started them. Its handles then name emitters destroyed above and must
    // not be used again.
    for (TSpriteStates& element : m_Words.Sprites_Desc_States)
        element.particleFx = element.particleFxHighlight = -1;
    // The puzzle part exists twice, and the field's position is read from m_Puzzle, so it has to
    // follow the restored description.
    m_Puzzle = m_Words.Puzzle;
    RebuildIdMap();
    m_Solved = false;
}

void CTemplateMiniGame::DescriptionLoaded()
{
    // Keeps the layout a second time, now with whatever a derived LoadDescription changed after
    // this class's part had made its copy.
    if (m_DescriptionLoaded)
        m_StartLayout.Keep(m_Words);
}

void CTemplateMiniGame::SaveState(TSaveSubLocation& record)
{
    // Calls the puzzle's version by name, so the word search's own step is passed over.
    CPuzzleGame::SaveState(record);
}

bool CTemplateMiniGame::RestoreFromSave(TSaveSubLocation& record, bool)
{
    const std::string& path = record.DescriptionPath(m_Desc);
    if (!LoadDescription(path.c_str()))
        return false;
    DescriptionLoaded();
    const std::string& text = record.StateText();
    // Cleared before Deserialize, which may set it; a mark left from earlier play would otherwise
    // pass for the saved one.
    m_Solved = false;
    const bool read = !text.empty() && Deserialize(text.c_str());
    // The text's solved mark (Deserialize) or the layout's own win.
    m_Solved = (read && m_Solved) || IsSolvedPlayable();
    // Tells only whether the text was read. With an empty text and a layout that is already
    // solved, the result is false while m_Solved is true.
    return read;
}

bool CTemplateMiniGame::HasPlayableLoad() const
{
    return m_DescriptionLoaded && !m_Words.Sprites_Desc_States.empty();
}

// The load is tested first, so a failed or empty description never counts as solved, whatever
// IsSolved would say of no elements.
bool CTemplateMiniGame::IsSolvedPlayable()
{
    return HasPlayableLoad() && IsSolved();
}

void CTemplateMiniGame::AdvanceGameEmitters(float dt)
{
    if (m_Words.userParticle1 >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_Words.userParticle1);
    if (m_Words.userParticle2 >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_Words.userParticle2);
}

// A mask, when there is one, decides the clickable shape in place of the current frame's picture.
// Null is possible, and the region tests below answer false to it.
CSprite* CTemplateMiniGame::HitSprite(const TSpriteStates& element) const
{
    if (element.maskSprite)
        return element.maskSprite;
    return SpriteAt(element.statesSprites, element.frame);
}

namespace
{
// The point lies in the region of the sprite placed at `place` (its anchor subtracted); `local`
// its place in that region.
inline bool InRegion(CSprite* sprite, const engVector& place, const engVector& point, engVector& local)
{
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // With the place at (100, 50) and an anchor of (20, 10), the picture begins at (80, 40), and
    // the point (85, 45) is (5, 5) in it. The left and top edges belong to the region, the right
    // and bottom ones do not.
    local = point - (place - engVector(ax, ay));
    return !(local.x < 0.0f || local.y < 0.0f || local.x >= sprite->GetRegionWidth() || local.y >= sprite->GetRegionHeight());
}

// A point `offset` from a sprite's place lies off its picture however the picture turns about
// that place: farther than the region's farthest corner from the anchor (with a margin for
// rounding).
inline bool IsBeyondTurnedPicture(CSprite* sprite, const engVector& offset)
{
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // The longer side from the anchor counts on each axis. A 100 x 60 region anchored at its
    // centre gives 50 and 30, so the limit is 3400 * 1.01 + 1 = 3435: an offset of (60, 0),
    // squared 3600, is beyond it, while (58, 0), squared 3364, still needs the full test.
    const float rx = std::max(std::fabs(ax), std::fabs(sprite->GetRegionWidth() - ax));
    const float ry = std::max(std::fabs(ay), std::fabs(sprite->GetRegionHeight() - ay));
    return offset.x * offset.x + offset.y * offset.y > (rx * rx + ry * ry) * 1.01f + 1.0f;
}

// Sprites of one picture sheet share a texture: the point is tested at its region's place in
// the texture.
inline bool OpaqueInRegion(CSprite* sprite, const engVector& local)
{
    return IsSpritePixelOpaque(sprite, local + engVector(sprite->regionX, sprite->regionY), 0.1f);
}
} // namespace

bool CTemplateMiniGame::IsOpaqueAt(CSprite* sprite, const engVector& place, const engVector& point)
{
    engVector local;
    return InRegion(sprite, place, point, local) && OpaqueInRegion(sprite, local);
}

bool CTemplateMiniGame::IsLoose(const TSpriteStates& element)
{
    // An element exactly min_length away from its needed position is still loose: with min_length
    // 5, a distance of 4.9 is settled and 5 is not.
    return (element.position - element.need_position).Length() >= element.min_length;
}

// Starts the element's effect at a point given with the field's origin included, and lists it so
// that AdvanceRunningEffects moves it on and DrawModeLooks draws it. False means that the element
// has no effect or its emitter could not be created.
bool CTemplateMiniGame::StartElementEffect(const engVector& point, TSpriteStates* element)
{
    if (!element)
        return false;
    if (element->particleFx == -1 && !element->particle_fx.empty())
        element->particleFx = g_ParticleManager.CreateEmitter(element->particle_fx.c_str());
    if (element->particleFx == -1)
        return false;
    g_ParticleManager.StartEmitter(element->particleFx);
    g_ParticleManager.SetEmitterPosition(element->particleFx, point + element->particle_fx_delta, false);
    m_RunningEffects.emplace_back(element->particleFx, m_Words.particle_effect_time);
    m_EffectDuration = m_Words.particle_effect_time;
    return true;
}

// Works as StartElementEffect does but on the highlight's own handle, so both effects of an
// element can run at the same time.
bool CTemplateMiniGame::StartElementHighlight(const engVector& point, TSpriteStates* element)
{
    if (!element)
        return false;
    if (element->particleFxHighlight == -1 && !element->particle_fx_highlight.empty())
        element->particleFxHighlight = g_ParticleManager.CreateEmitter(element->particle_fx_highlight.c_str());
    if (element->particleFxHighlight == -1)
        return false;
    g_ParticleManager.StartEmitter(element->particleFxHighlight);
    g_ParticleManager.SetEmitterPosition(element->particleFxHighlight, point + element->particle_fx_highlight_delta, false);
    m_RunningEffects.emplace_back(element->particleFxHighlight, m_Words.particle_effect_time);
    m_EffectDuration = m_Words.particle_effect_time;
    return true;
}

void CTemplateMiniGame::AdvanceRunningEffects(float dt)
{
    for (auto it = m_RunningEffects.begin(); it != m_RunningEffects.end();)
    {
        g_ParticleManager.UpdateEmitter(dt, it->first);
        // An entry goes when its emitter is no longer active, not when the time stored beside it
        // has passed. The emitter itself is not destroyed; its handle stays in the element for the
        // next start.
        it = g_ParticleManager.IsEmitterActive(it->first) ? std::next(it) : m_RunningEffects.erase(it);
    }
}

CSprite* CTemplateMiniGame::SpriteOfMode(const TSpriteStates& e, int mode) const
{
    const std::vector<CSprite*>* list = nullptr;
    switch (mode)
    {
    case kElementNormal:
        list = &e.statesSprites;
        break;
    case kElementOver:
        list = &e.statesOverSprites;
        break;
    case kElementPressed:
    case kElementLatched:
        list = &e.statesPressSprites;
        break;
    case kElementFinished:
        list = &e.statesFinishedSprites;
        break;
    case kElementError:
        list = &e.statesErrorSprites;
        break;
    default:
        return nullptr;
    }
    // A mode without a picture for this frame falls back to the normal one: with three States, one
    // States_Over and frame 2, the over mode shows the third normal picture.
    if (e.frame < 0 || e.frame >= static_cast<int>(list->size()))
        list = &e.statesSprites;
    return SpriteAt(*list, e.frame);
}

// Draws the settled elements in the first pass and the loose ones over them in the second.
// HitTestEveryElement searches in the opposite order, so the two must be changed together for a
// click to reach the element seen on top.
void CTemplateMiniGame::DrawModeLooks()
{
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        {
            TSpriteStates& e = elements[static_cast<size_t>(i)];
            const bool loose = IsLoose(e);
            if (loose != (pass == 1) || !IsElementDrawn(i) || e.statesSprites.empty())
                continue;
            if (pass == 1 && !e.visible)
                continue;
            // Put right before SpriteOfMode is asked, which would return null for a frame outside
            // the normal list.
            if (e.frame < 0 || e.frame >= static_cast<int>(e.statesSprites.size()))
                e.frame = 0;
            CSprite* w = SpriteOfMode(e, e.mode);
            CSprite* v = SpriteOfMode(e, e.prevMode);
            if (!w)
                continue;
            // A gliding element (the glide swaps') is drawn where it glides.
            engVector at = e.position;
            if ((e.drawPosition - e.position).Length() > 0.001f)
                at = e.drawPosition;
            // The present mode's picture fades in as the former one fades out, both held under the
            // game's alpha. With an element alpha of 200 they get 200 and 55; if the game itself
            // is at 100, they get 100 and 55.
            const uint32_t colour = WhiteWithAlpha(std::min(static_cast<float>(SaturateCast<int>(e.alpha)), gameAlpha));
            const uint32_t fading = WhiteWithAlpha(std::min(255.0f - e.alpha, gameAlpha));
            // A loose element whose picture did not change has nothing to fade, so it takes the
            // game's alpha alone and its own is ignored.
            if (pass == 1 && v == w)
            {
                DrawSpriteTinted(w, origin.x + at.x, origin.y + at.y, e.angle, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
                continue;
            }
            DrawSpriteTinted(w, origin.x + at.x, origin.y + at.y, e.angle, 1.0f, 1.0f, colour);
            if (v && v != w)
                DrawSpriteTinted(v, origin.x + at.x, origin.y + at.y, e.angle, 1.0f, 1.0f, fading);
        }
    }
    if (m_OverlaySprite)
        DrawSpriteTinted(m_OverlaySprite, origin.x + m_Words.mask_position.x, origin.y + m_Words.mask_position.y, 0.0f,
                         1.0f, 1.0f, WhiteWithAlpha(std::min(m_OverlayAlpha, gameAlpha)));
    const int cap = static_cast<int>(gameAlpha);
    for (const auto& [emitter, left] : m_RunningEffects)
        g_ParticleManager.RenderEmitter(emitter, &cap, false);
    if (m_OverBackSprite)
        DrawSpriteTinted(m_OverBackSprite, origin.x + m_Puzzle.over_back_position.x,
                         origin.y + m_Puzzle.over_back_position.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
}

// A negative look leaves the element as it is.
void CTemplateMiniGame::SetLook(TSpriteStates& element, int look)
{
    if (look >= 0)
        SetElementState(&element, static_cast<unsigned>(look));
}

// The pointer holds only until the elements are next loaded or restored.
TSpriteStates* CTemplateMiniGame::GetElementById(int id)
{
    const auto it = m_IdMap.find(id);
    return it == m_IdMap.end() ? nullptr : it->second;
}

TSpriteStates* CTemplateMiniGame::FindElementByMutex(int value)
{
    for (TSpriteStates& element : m_Words.Sprites_Desc_States)
        if (element.mutex == value)
            return &element;
    return nullptr;
}

// Returns the index of the topmost fitting element, or -1. The search runs backwards because later
// elements are drawn over earlier ones. The cheap tests come first: the filter, the distance, the
// region, the role, and the texture last.
int CTemplateMiniGame::FindElementAt(const engVector& point, const TElementFilter& filter, bool turned)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex < filter.lowMutex || e.mutex > filter.highMutex || (e.mutex == 0 && !filter.scenery) ||
            (filter.shownOnly && !e.visible))
            continue;
        engVector absolute = e.position;
        if (e.parentElement)
            e.GetAbsolutePosition(absolute);
        const engVector place = origin + absolute;
        CSprite* sprite = HitSprite(e);
        if (turned && IsBeyondTurnedPicture(sprite, point - place))
            continue;
        // The picture stays upright and the point is turned back about the element's place
        // instead, so the same region and texture tests serve turned elements.
        const engVector at = turned ? RotatePointAround(place, point, e.angle) : point;
        // The game's role test only of an element whose picture's region holds the point.
        engVector local;
        if (InRegion(sprite, place, at, local) && (!filter.pickableOnly || IsPickable(e)) && OpaqueInRegion(sprite, local))
            return i;
    }
    return -1;
}

// Without an element it searches them all. With one, it returns that element or null, and the
// element's angle is not taken into account.
TSpriteStates* CTemplateMiniGame::HitTestElement(const engVector& point, TSpriteStates* element)
{
    if (!element)
        return HitTestEveryElement(point);
    // The picks test one element at a time, most of them far from the point: the region first,
    // the texture only under it.
    engVector absolute = element->position;
    if (element->parentElement)
        element->GetAbsolutePosition(absolute);
    CSprite* sprite = HitSprite(*element);
    engVector local;
    return InRegion(sprite, m_Puzzle.field_data.position + absolute, point, local) && OpaqueInRegion(sprite, local) ? element
                                                                                                                    : nullptr;
}

bool CTemplateMiniGame::IsBeyondTurnedHit(const TSpriteStates& element, const engVector& offset) const
{
    return IsBeyondTurnedPicture(HitSprite(element), offset);
}

TSpriteStates* CTemplateMiniGame::HitTestEveryElement(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (int group = 0; group < 2; ++group)
    {
        for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
        {
            TSpriteStates& e = elements[static_cast<size_t>(i)];
            // Group 0 takes the loose elements, which are drawn last, and group 1 the settled
            // ones.
            if (IsLoose(e) != (group == 0) || e.statesSprites.empty())
                continue;
            if (e.frame < 0 || e.frame >= static_cast<int>(e.statesSprites.size()))
                e.frame = 0;
            CSprite* sprite = e.maskSprite ? e.maskSprite : SpriteAt(e.statesSprites, e.frame);
            // A finished element is hit by its first finished picture, whatever its frame, unless
            // it has a mask.
            if (!e.maskSprite && e.mode == kElementFinished && !e.statesFinishedSprites.empty())
                sprite = e.statesFinishedSprites.front();
            if (IsOpaqueAt(sprite, origin + e.position, point))
                return &e;
        }
    }
    return nullptr;
}

// Makes a state's picture the one shown at frame 0. A state outside the list changes nothing, and
// the element is still returned; null comes back only for null.
TSpriteStates* CTemplateMiniGame::SetElementState(TSpriteStates* element, unsigned state)
{
    if (!element)
        return nullptr;
    if (state < element->statesSprites.size())
    {
        // Entry 0 is overwritten: pictures A, B, C with state 2 become C, B, C, and currentState 2
        // still finds C.
        element->statesSprites[0] = element->statesSprites[state];
        element->currentState = static_cast<int>(state);
    }
    return element;
}

CSprite* CTemplateMiniGame::GetCurrentSprite(TSpriteStates* element)
{
    if (!element)
        return nullptr;
    return SpriteAt(element->statesSprites, element->currentState);
}

void CTemplateMiniGame::SetElementCursor(TSpriteStates* element)
{
    if (element)
        SetCursorByName(element->cursor);
}

void CTemplateMiniGame::SetCursorByName(const std::string& name)
{
    if (name.empty())
        return;
    const int cursor = GameServices().FindCursor(name);
    // An unknown name leaves the present cursor in place.
    if (cursor >= 0)
        SetCursorIndex(cursor);
}

void CTemplateMiniGame::SetCursorIndex(int cursor)
{
    // When this game runs over another scene, that scene's index is set too, so both hold the same
    // cursor. A main game that is not a CFindObject is passed over.
    if (g_MainGame && g_MainGame != this)
        if (auto* scene = dynamic_cast<CFindObject*>(g_MainGame))
            scene->m_CursorIndex = cursor;
    m_CursorIndex = cursor;
    GameServices().SetCurrentCursor(cursor);
}

void CTemplateMiniGame::ShowElementDialog(TSpriteStates* element)
{
    if (element && !element->dialog.empty())
        ShowHintText(element->dialog);
}

engVector CTemplateMiniGame::RotatePointAround(const engVector& centre, const engVector& point, float angle)
{
    if (angle == 0.0f)
        return point;
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Turns the point by the negative angle. About the centre (0, 0), a quarter turn takes (0, 10)
    // to (10, 0), the spot of the unturned picture that the element's own turn had moved to (0,
    // 10).
    return engVector(centre.x + c * dx + s * dy, centre.y + c * dy - s * dx);
}

float CTemplateMiniGame::GetVectorAngle(const engVector& v)
{
    float angle = std::atan2(v.y, v.x);
    // atan2 gives negative angles for vectors with a negative y: (0, -1) gives minus a quarter
    // turn, which becomes three quarters. A tiny negative angle can round up to the full turn
    // itself, which is left to the wrap below.
    if (angle < 0.0f)
        angle += kTwoPi;
    return WrapToTwoPi(angle);
}

// The point may be null here when only the picture is wanted; the sprite may not. The point is
// filled in even when the picture is not found and the result is false.
bool CTemplateMiniGame::GetBackImage(CSprite** sprite, engVector* point)
{
    if (!sprite)
        return false;
    *sprite = GetSprite(m_Words.Puzzle.back_image);
    if (point)
        *point = m_Puzzle.field_data.position + m_Words.Puzzle.back_position;
    return *sprite != nullptr;
}
