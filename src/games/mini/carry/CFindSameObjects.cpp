/*
 * Turns clicks into picks, sends a group off once it is picked whole, lands its objects and fades
 * covers open. Loading records the element indices of covers and objects, and later methods walk
 * those lists. Step drives play: a click reaches Pick, a whole group passes through LaunchGroup
 * into m_Flying, StepFlights lands it, and the last landing sets the phase on which a later open
 * step marks the game solved. An element's current state is shared by picking, hints, saving and
 * the report, so m_Picked and m_Flying have to change together with it.
 */
#include "games/mini/carry/CFindSameObjects.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/framework/TwoPointHint.h"

#include <algorithm>

namespace
{
constexpr int kFree = 1;
constexpr int kPicked = 2;
constexpr int kFlying = 3;
constexpr int kPlaced = 4;
// Covers and objects share one state field, so 1 is closed for a cover but free for an object;
// check the role before reading the state.
constexpr int kClosed = 1;
constexpr int kOpen = 3;
// Alpha a second of a cover's cross-fade.
constexpr float kCoverFadeSpeed = 1200.0f;

// Objects and covers take the button's release; the game's own search picks; the cursor
// follows the element under the pointer, but no element lights; the step runs on frozen frames
// too (the effects and fades go on), and the hint button is never touched, nor at the end.
constexpr TMiniGameRow kFindSameObjectsRow = {
    .name = "CFindSameObjects",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::None, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = false,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CFindSameObjects::CFindSameObjects() : CTemplateMiniGame(kFindSameObjectsRow) {}

bool CFindSameObjects::LoadDescription(const char* path)
{
    m_Trails.clear();
    m_Covers.clear();
    m_Objects.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // One slot per element rather than per object, so an element index works here directly; slots
    // of other elements just stay unused.
    m_Trails.resize(Elements().size());
    TLoadCheck check(*this, loaded);
    check.RequireRole(kObjectRole, kObjectRole, "object");
    m_Phase = kPlaying;
    m_Picked.clear();
    m_Flying.clear();
    if (!loaded)
        return loaded;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (!IsCover(e) && !IsObject(e))
            continue;
        // kFree and kClosed are both 1, so this one call frees objects and closes covers.
        SetElementState(&e, kFree);
        // 255 is the resting value of a cover's fade; any other value makes the cover count as
        // fading in the effects, drawing and report.
        e.alpha = 255.0f;
        if (IsCover(e))
            m_Covers.push_back(static_cast<int>(i));
        else
        {
            // A speed of 0 or below would leave its flight unfinished.
            e.speed = check.PositiveOr(e.speed, 1.0f, "speed");
            m_Objects.push_back(static_cast<int>(i));
        }
    }
    return loaded;
}

void CFindSameObjects::ResetPlay()
{
    for (TOwnedEmitter& trail : m_Trails)
        trail.Free();
    // m_Covers and m_Objects are not rebuilt here, so the element order has to stay the one they
    // were filled from.
    RestoreStartLayout();
    m_Phase = kPlaying;
    m_Picked.clear();
    m_Flying.clear();
}

int CFindSameObjects::PickByGame(const engVector& point)
{
    // Flying or placed objects are returned too, and so take the click from whatever lies beneath
    // them; Step then ignores it.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates* e = ElementAt(i);
        if (e->mutex != 0 && !(IsCover(*e) && e->currentState != kClosed) && HitTestElement(point, e))
            return i;
    }
    return -1;
}

int CFindSameObjects::FindCover(int object) const
{
    const TSpriteStates* o = ElementAt(object);
    if (!o)
        return -1;
    for (const int c : m_Covers)
    {
        const TSpriteStates& cover = *ElementAt(c);
        // A closed cover listing 3 and 5 hides every object whose paint is 3 or 5. Once it opens
        // the search goes on, so an object under two covers stays hidden until both are open.
        if (cover.currentState == kClosed && std::find(cover.vector_int.begin(), cover.vector_int.end(), o->paint) != cover.vector_int.end())
            return c;
    }
    return -1;
}

bool CFindSameObjects::IsFree(int object) const
{
    const TSpriteStates* o = ElementAt(object);
    // A picked object still counts as free, which lets the hint pair it with an unpicked one of
    // its group.
    return o && (o->currentState == kFree || o->currentState == kPicked) && FindCover(object) < 0;
}

bool CFindSameObjects::AllOnTheirPlaces() const
{
    // The comparison is exact, with no tolerance, and an empty object list gives true, so callers
    // must know that there are objects.
    return std::all_of(m_Objects.begin(), m_Objects.end(), [&](int i) {
        const TSpriteStates& o = *ElementAt(i);
        return o.position.x == o.need_position.x && o.position.y == o.need_position.y;
    });
}

bool CFindSameObjects::IsMidMove()
{
    // The state is tested rather than the list being empty, because a finishing step marks flights
    // placed while they are still listed.
    return std::any_of(m_Flying.begin(), m_Flying.end(), [&](int i) { return ElementAt(i)->currentState != kPlaced; });
}

void CFindSameObjects::Pick(int object)
{
    TSpriteStates& o = *ElementAt(object);
    const TSpriteStates* first = m_Picked.empty() ? nullptr : ElementAt(m_Picked.front());
    if (!first || first->sequence == o.sequence)
    {
        SetElementState(&o, kPicked);
        PlayNamedSound(o.press_sound);
        m_Picked.push_back(object);
    }
    else
    {
        // The clicked object of the other group is not picked either; it takes another click to
        // begin that group.
        for (const int i : m_Picked)
            SetElementState(ElementAt(i), kFree);
        m_Picked.clear();
    }
    // With three objects of one sequence, the third pick makes 3 equal 3 and launches. After a
    // dropped choice the count is at least 1 against 0 picked, so nothing launches. A group of one
    // flies on its first click.
    const auto group = std::count_if(m_Objects.begin(), m_Objects.end(), [&](int i) { return ElementAt(i)->sequence == o.sequence; });
    if (static_cast<size_t>(group) == m_Picked.size())
        LaunchGroup();
}

void CFindSameObjects::LaunchGroup()
{
    for (const int i : m_Picked)
    {
        TSpriteStates& o = *ElementAt(i);
        SetElementState(&o, kFlying);
        PlayNamedSound(o.move_sound);
        if (TOwnedEmitter& trail = m_Trails[static_cast<size_t>(i)]; trail.Make(o.particle_fx))
            trail.StartAt(o.position + m_Puzzle.field_data.position + o.particle_fx_delta);
        // Appended, not assigned, since an earlier group may still be on its way when this one
        // starts.
        m_Flying.push_back(i);
    }
    m_Picked.clear();
}

void CFindSameObjects::StepFlights(float dt)
{
    bool landed = false;
    for (size_t k = 0; k < m_Flying.size();)
    {
        TSpriteStates& o = *ElementAt(m_Flying[k]);
        // True means still under way, so the index advances; after a landing it stays, because the
        // erase moves the next flight into the same slot.
        if (MovePointToward(o.position, o.need_position, o.speed, dt))
        {
            ++k;
            continue;
        }
        SetElementState(&o, kPlaced);
        PlayNamedSound(o.user_sound1);
        m_Trails[static_cast<size_t>(m_Flying[k])].Stop();
        m_Flying.erase(m_Flying.begin() + static_cast<std::ptrdiff_t>(k));
        landed = true;
    }
    // Testing for a landing in this step keeps an empty flight list from ending the game by
    // itself.
    if (landed && m_Flying.empty() && AllOnTheirPlaces())
        m_Phase = kAllPlaced;
}

void CFindSameObjects::StepEffects(float dt)
{
    for (const int i : m_Objects)
    {
        const TSpriteStates& o = *ElementAt(i);
        TOwnedEmitter& trail = m_Trails[static_cast<size_t>(i)];
        trail.Advance(dt);
        // Trails of landed objects are advanced and placed as well, so their remaining particles
        // can fade out.
        trail.Place(o.position + m_Puzzle.field_data.position + o.particle_fx_delta, false);
    }
    for (const int i : m_Covers)
    {
        TSpriteStates& cover = *ElementAt(i);
        // From 0 to 255 at 1200 a second, the fade takes about 0.21 seconds.
        if (cover.alpha != 255.0f)
            MoveValueTowardWithStep(cover.alpha, 255.0f, kCoverFadeSpeed, dt);
    }
}

void CFindSameObjects::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds every flight landed; each leaves its list on the next frame.
        for (const int i : m_Flying)
        {
            ElementAt(i)->position = ElementAt(i)->need_position;
            SetElementState(ElementAt(i), kPlaced);
        }
        return;
    }
    // The phase was set by an earlier step's landing or by a restored save, so solving waits for a
    // step in which the game is open.
    if (input.open && m_Phase == kAllPlaced)
        m_Solved = true;
    else if (input.open && m_Phase == kPlaying)
    {
        bool covered = false;
        TSpriteStates* under = input.under;
        if (under && input.click && IsCover(*under) && under->currentState == kClosed)
        {
            under->alpha = 0.0f;
            SetElementState(under, kOpen);
            PlayNamedSound(under->press_sound);
        }
        else if (under && input.click && IsObject(*under) && under->currentState == kFree)
        {
            covered = FindCover(input.underIndex) >= 0;
            if (!covered)
                Pick(input.underIndex);
        }
        // Runs after Pick, so a group launched by this click starts moving in the same step. A
        // click on a covered object holds all flights for that one step.
        if (!covered)
            StepFlights(dt);
    }
    StepEffects(dt);
}

void CFindSameObjects::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        // Read into a copy, so a run that breaks off after its first point leaves the element's
        // position and look as they were.
        engVector at = e.position;
        const bool placed = run.Float(at.x, "x") && run.Float(at.y, "y");
        if (!run.HasMore())
            return;
        run.Look(index, "state");
        run.Constant(0.0);
        if (placed && keep.Reading())
            e.position = at;
    });
    if (!keep.Reading())
        return;
    // The lists are not saved; they are rebuilt from the restored looks, and nothing is in flight
    // after a load because a finishing step lands every flight.
    m_Picked.clear();
    m_Flying.clear();
    // The objects saved picked are the group's choice again (in element order).
    for (const int i : m_Objects)
        if (ElementAt(i)->currentState == kPicked)
            m_Picked.push_back(i);
    // A restored arrangement with every object on its place has no landing left to solve it.
    if (!m_Objects.empty() && AllOnTheirPlaces())
        m_Phase = kAllPlaced;
}

void CFindSameObjects::UseHint()
{
    if (!GameFlowLink().IsShowingMiniGameView(this))
    {
        CFindObject::UseHint();
        return;
    }
    StartTwoPointHint(*this);
    const auto at = [&](int i) { return TwoPointHintTarget(*this, *ElementAt(i)) + ElementAt(i)->particle_fx_highlight_delta; };
    // First choice: two uncovered objects of one group, the first such pair in element order.
    for (const int r : m_Objects)
        for (const int h : m_Objects)
            if (h != r && IsFree(r) && IsFree(h) && ElementAt(h)->sequence == ElementAt(r)->sequence)
            {
                ShowTwoPointHint(*this, {at(r), at(h)});
                return;
            }
    // Some object is free but has no free partner, so uncovering another may complete a pair; the
    // first unplaced object under a closed cover decides which one is shown.
    if (std::any_of(m_Objects.begin(), m_Objects.end(), [&](int i) { return IsFree(i); }))
        for (const int o : m_Objects)
        {
            const int state = ElementAt(o)->currentState;
            const int cover = FindCover(o);
            if (cover >= 0 && (state == kFree || state == kPicked))
            {
                ShowTwoPointHint(*this, {at(cover)});
                return;
            }
        }
    for (const int c : m_Covers)
        if (ElementAt(c)->currentState == kClosed)
        {
            ShowTwoPointHint(*this, {at(c)});
            return;
        }
}

bool CFindSameObjects::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    look.alpha = ElementAt(index)->alpha;
    return true;
}

void CFindSameObjects::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
    const TSpriteStates* e = ElementAt(index);
    if (!e || !IsCover(*e) || !e->visible || e->alpha == 255.0f || e->statesSprites.size() < 2 || !e->statesSprites[1])
        return;
    // At full game alpha, a cover at 55 has its closed sprite drawn over it at 200, and at 255 the
    // extra drawing ends.
    const float a = std::min(m_Alpha, e->alpha);
    const engVector at = e->position + m_Puzzle.field_data.position;
    DrawSpriteTinted(e->statesSprites[1], at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(255.0f - a));
}

void CFindSameObjects::DrawExtras()
{
    for (const int i : m_Objects)
        m_Trails[static_cast<size_t>(i)].Draw(m_Alpha);
}

void CFindSameObjects::DeclareReport(TReportSheet& sheet)
{
    // Unlike IsMidMove this looks at the list itself, so it stays busy after a finishing step
    // until the next flight step empties the list.
    const auto busy = [this] {
        return !m_Flying.empty() ||
               std::any_of(m_Covers.begin(), m_Covers.end(), [&](int i) { return ElementAt(i)->alpha != 255.0f; });
    };
    sheet.Pieces("groups", busy, [](const TSpriteStates& e) {
             return (IsObject(e) && e.currentState == kPlaced) || (IsCover(e) && e.currentState != kClosed);
         }).Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CFindSameObjects)
