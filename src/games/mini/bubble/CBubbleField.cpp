/*
 * Runs the bubble shooter as a state machine: StepFrame does one phase's work per call, from kAim
 * through kFire to kFlight. A flight normally ends while drawing: BeginTouchTest arms the mask
 * test, and TouchTest sets kBounce or kSettle for the next StepFrame to carry out. Settle fills a
 * slot, removes groups and reloads the shot, then returns to kAim or enters kPopMovies, whose end
 * chooses kAim or kWon. FloodFrom leaves its result in the shared m_Group, valid until the next
 * flood. Element positions are relative to FieldOrigin; the pointer is not. AfterLoad must precede
 * Reset.
 */
#include "games/mini/bubble/CBubbleField.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/ShownElements.h"
#include "gui/CLayeredMovie.h"
#include "platform/SaturateCast.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Landing slots farther than this from the shot are not taken.
constexpr float kLandingReach = 1280.0f;
// A shot this far from its start has left the field.
constexpr float kLostDistance = 2048.0f;
constexpr float kFallenBelow = 64.0f;

CSprite* ShownSprite(const TSpriteStates& e)
{
    return e.statesSprites.empty() ? nullptr : e.statesSprites.front();
}

engVector HotSpot(const CSprite* sprite)
{
    engVector spot;
    if (sprite)
        sprite->GetAnchor(spot.x, spot.y);
    return spot;
}

// The unit vector, or straight up for a vector without length.
engVector UnitOr(const engVector& v, const engVector& fallback)
{
    const float length = v.Length();
    // The negated comparison is true for NaN as well, so a broken length gives the fallback
    // instead of spreading into the shot's position.
    if (!(length > 1.0e-6f) || !std::isfinite(length))
        return fallback;
    return engVector(v.x / length, v.y / length);
}
} // namespace

// Some callers ask on every frame of a phase, as the won phase does; without the IsPlaying test
// the sound would be started again each time.
void CBubbleField::PlayUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}

// The field owns the movies it created and gives them back to the manager; null entries stand for
// colours without a movie.
CBubbleField::~CBubbleField()
{
    for (CLayeredMovie* movie : m_Movies)
        if (movie)
            g_MovieManager.ReleaseMovie(movie);
}

// Null when the description has no shot, so callers test the result.
TSpriteStates* CBubbleField::Shot() const
{
    return m_Game.ElementAt(m_Shot);
}

TSpriteStates* CBubbleField::Launcher() const
{
    return m_Game.ElementAt(m_Launcher);
}

engVector CBubbleField::FieldOrigin() const
{
    return m_Game.m_Puzzle.field_data.position;
}

// At least 1, which keeps the random range 0 to count - 1 from turning upside down.
int CBubbleField::ColourCount() const
{
    return std::max(1, m_Game.m_Words.max_count);
}

bool CBubbleField::IsSlot(const TSpriteStates& e) const
{
    return e.mutex == kSlotMutex;
}

TSpriteStates* CBubbleField::SlotById(int id)
{
    TSpriteStates* e = m_Game.GetElementById(id);
    return e && IsSlot(*e) ? e : nullptr;
}

// Colours count from 1, because Descend uses 0 for "nothing to move". With four colours the draw
// is 0 to 3 and the result 1 to 4; without an engine it is 1.
int CBubbleField::RandomColour()
{
    EngineRef engine;
    const int count = ColourCount();
    const int r = engine ? engine->Random_NextInt(0, count - 1) : 0;
    return std::clamp(r, 0, count - 1) + 1;
}

// A colour is an index into the element's sprites. One that has no sprite is ignored and the
// element keeps its look: with five sprites, 0 to 4 are accepted.
void CBubbleField::SetColour(TSpriteStates& e, int colour)
{
    if (colour >= 0 && static_cast<size_t>(colour) < e.statesSprites.size())
        m_Game.SetElementState(&e, static_cast<unsigned>(colour));
}

void CBubbleField::AfterLoad()
{
    // Movies are made once in the field's life, while the element indices below are looked up
    // again at each load.
    if (!m_MoviesMade)
    {
        m_MoviesMade = true;
        for (const std::string& name : m_Game.m_Words.strings)
        {
            // Dropping an empty name moves the later movies down one colour; without this rule the
            // empty name keeps its place as a null entry.
            if (name.empty() && m_Rules.skipEmptyMovieNames)
                continue;
            CLayeredMovie* movie = name.empty() ? nullptr : g_MovieManager.CreateMovie(name.c_str());
            if (!movie)
                m_Game.GameLog("no pop movie \"%s\"; its colour pops without one", name.c_str());
            // A movie that could not be made is stored as null too, so that colour c stays at
            // index c - 1.
            m_Movies.push_back(movie);
        }
    }
    m_Shot = m_Game.IndexOf(m_Game.GetElementById(kShotId));
    m_Launcher = m_Game.IndexOf(m_Game.GetElementById(kLauncherId));
    const TSpriteStates* aim = m_Game.GetElementById(kAimId);
    m_AimSprite = aim ? ShownSprite(*aim) : nullptr;
    m_Group.clear();
    m_Pops.clear();
    m_Transfers.assign(m_Game.Elements().size(), {0, false});
    if (m_Shot < 0)
        m_Game.GameLog("no shot (element 11); nothing can be fired");
    if (m_Launcher < 0)
        m_Game.GameLog("no launcher (element 31); it does not turn");
    if (!aim)
        m_Game.GameLog("no aim line (element 101)");
    if (m_Game.m_Words.max_count < 1)
        m_Game.GameLog("\"max_count\" is %d; one colour is used", m_Game.m_Words.max_count);
    m_Phase = kAim;
}

void CBubbleField::Shuffle()
{
    EngineRef engine;
    // The whole seconds of the game clock (a seed of 0 would ask the engine for its own).
    if (engine)
        engine->Random_SetSeed(SaturateCast<uint32_t>(engine->Timer_GetElapsed(0)) % 4000000000u + 1u);
    for (TSpriteStates& e : m_Game.Elements())
    {
        if (IsSlot(e))
            SetColour(e, RandomColour());
        // The id alone decides, so an element that is no slot is hidden too if its id is above the
        // limit. Elements up to the limit keep the visibility they had.
        if (e.id > m_Game.m_Words.height_segment)
            e.visible = false;
        e.position = e.need_position;
    }
}

void CBubbleField::Reset()
{
    Shuffle();
    const int colour = RandomColour();
    TSpriteStates* shot = Shot();
    if (shot)
        SetColour(*shot, colour);
    if (TSpriteStates* launcher = Launcher())
        SetColour(*launcher, colour);
    m_Transfers.assign(m_Game.Elements().size(), {0, false});
    // Sprite and hot spot are taken once per reset. The travel limits and the touch test go on
    // measuring the shot by them, whatever colour NextBubble gives it later.
    m_ShotSprite = shot ? ShownSprite(*shot) : nullptr;
    m_ShotHotSpot = HotSpot(m_ShotSprite);
    m_Bounced = false;
    m_MissedShots = 0;
    m_Group.clear();
    m_Pops.clear();
    m_Phase = kAim;
}

// A strict box test on both axes, not a distance. With a step of 60, offsets of (30, 52) are
// neighbours and (60, 0) are not.
bool CBubbleField::AreNeighbours(const TSpriteStates& a, const TSpriteStates& b) const
{
    const float step = m_Game.m_Words.step;
    return std::fabs(a.position.x - b.position.x) < step && std::fabs(a.position.y - b.position.y) < step;
}

// Takes the nearest free slot inside the neighbour box around the shot, or null if there is none.
// On equal distances the earlier element wins.
TSpriteStates* CBubbleField::FindLandingSlot()
{
    const TSpriteStates* shot = Shot();
    if (!shot)
        return nullptr;
    const float step = m_Game.m_Words.step;
    // Ids grow by 100 per row, so the limit keeps the shot from landing far below what it touched:
    // touching 305 allows ids up to 504. The sum is made in 64 bits because a large id would
    // overflow an int.
    const long long limit = static_cast<long long>(m_TouchedId) + 199;
    TSpriteStates* best = nullptr;
    float bestDistance = kLandingReach;
    for (TSpriteStates& e : m_Game.Elements())
    {
        if (!IsSlot(e) || e.visible || e.id > limit)
            continue;
        const engVector d = e.position - shot->position;
        if (!(std::fabs(d.x) < step && std::fabs(d.y) < step))
            continue;
        const float distance = d.Length();
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = &e;
        }
    }
    return best;
}

// Collects the visible slots connected to the given one, as element indices in m_Group. The start
// slot is taken without looking at its visibility, and with sameColour the others must match its
// colour. A slot that is not among the elements leaves the group empty.
void CBubbleField::FloodFrom(TSpriteStates& slot, bool sameColour)
{
    std::vector<TSpriteStates>& elements = m_Game.Elements();
    m_Group.clear();
    if (m_Game.IndexOf(&slot) < 0)
        return;
    m_Group.push_back(m_Game.IndexOf(&slot));
    std::vector<bool> taken(elements.size(), false);
    if (slot.index >= 0 && static_cast<size_t>(slot.index) < taken.size())
        taken[static_cast<size_t>(slot.index)] = true;
    // m_Group is the queue and the result at once: the size is read again on each pass, so slots
    // added below are visited in turn until no new neighbour turns up.
    for (size_t k = 0; k < m_Group.size(); ++k)
    {
        const TSpriteStates& from = elements[static_cast<size_t>(m_Group[k])];
        for (size_t i = 0; i < elements.size(); ++i)
        {
            const TSpriteStates& e = elements[i];
            if (taken[i] || !IsSlot(e) || !e.visible || !AreNeighbours(from, e))
                continue;
            if (sameColour && e.currentState != slot.currentState)
                continue;
            taken[i] = true;
            m_Group.push_back(static_cast<int>(i));
        }
    }
}

// Place and colour are copied so that DrawOverElements can show the pop after the slot is hidden.
void CBubbleField::Remove(TSpriteStates& slot)
{
    m_Pops.push_back({slot.position, slot.currentState});
    slot.visible = false;
}

// The slot must already have its new colour. The group includes it, so two matching neighbours are
// enough to pop; a smaller group leaves the field unchanged.
bool CBubbleField::PopCluster(TSpriteStates& slot)
{
    FloodFrom(slot, true);
    if (m_Group.size() < 3)
        return false;
    PlayUnlessPlaying(m_Game.m_Words.user_sound1);
    for (int member : m_Group)
        Remove(m_Game.Elements()[static_cast<size_t>(member)]);
    return true;
}

void CBubbleField::DropFloating()
{
    // A slot already found in a hanging group gives that same group again: it is not examined twice.
    std::vector<TSpriteStates>& elements = m_Game.Elements();
    std::vector<bool> hangs(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsSlot(e) || !e.visible || hangs[i])
            continue;
        FloodFrom(e, false);
        // One member in the top row holds the whole group, whatever its colours. A group without
        // one is removed, and since its slots are then invisible the outer loop passes over them.
        const bool hung = std::any_of(m_Group.begin(), m_Group.end(),
                                      [&elements](int s) { return elements[static_cast<size_t>(s)].id < kTopRowEnd; });
        if (hung)
        {
            for (int s : m_Group)
                hangs[static_cast<size_t>(s)] = true;
            continue;
        }
        PlayUnlessPlaying(m_Game.m_Words.user_sound1);
        for (int member : m_Group)
            Remove(elements[static_cast<size_t>(member)]);
    }
}

// Moves the rows down in two passes, first noting in m_Transfers what each target slot will
// receive and then applying it. Writing directly would overwrite a lower row before it had been
// read.
void CBubbleField::Descend()
{
    m_Pops.clear();
    std::vector<TSpriteStates>& elements = m_Game.Elements();
    if (m_Transfers.size() != elements.size())
        m_Transfers.assign(elements.size(), {0, false});
    bool any = false;
    int lowest = std::numeric_limits<int>::min();
    for (const TSpriteStates& e : elements)
        if (IsSlot(e) && e.visible)
        {
            lowest = std::max(lowest, e.id);
            any = true;
        }
    if (!any)
        return;
    for (const TSpriteStates& e : elements)
    {
        // The lowest bubble moves down with its row (a descent loses no bubble).
        if (!IsSlot(e) || e.id > lowest)
            continue;
        // The test before the addition keeps id + 100 from overflowing.
        TSpriteStates* below = e.id <= std::numeric_limits<int>::max() - 100 ? SlotById(e.id + 100) : nullptr;
        // A moving slot with no slot beneath it ends the descent before any slot has changed or
        // the sound has played.
        if (!below)
            return;
        // Slot 305 hands its colour to 405. Empty slots are handed on as well, so the gaps move
        // down with the bubbles.
        m_Transfers[static_cast<size_t>(below - elements.data())] = {e.currentState, e.visible};
    }
    PlayUnlessPlaying(m_Game.m_Words.user_sound2);
    // New colours come after the old ones were noted. The second row is coloured here too, but
    // transfers from the top row then replace that, so the new colours last in the top row, whose
    // gaps stay gaps.
    for (TSpriteStates& e : elements)
        if (IsSlot(e) && e.visible && e.id < kTopRowEnd + 100)
            SetColour(e, RandomColour());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        auto& [colour, occupied] = m_Transfers[i];
        if (colour == 0)
            continue;
        SetColour(elements[i], colour);
        elements[i].visible = occupied;
        // Clearing the entry through the reference keeps it from being applied again by the next
        // descent.
        colour = 0;
    }
}

void CBubbleField::NextBubble()
{
    TSpriteStates* shot = Shot();
    if (!shot)
        return;
    // The shot goes back to its start before the empty-field return below, so it also returns
    // after the last bubble is gone.
    shot->position = shot->need_position;
    m_Colours.clear();
    for (const TSpriteStates& e : m_Game.Elements())
        if (IsSlot(e) && e.visible)
            m_Colours.insert(e.currentState);
    // Drawing from the colours still on the field never loads one that has just been cleared. With
    // none left, shot and launcher keep their colour.
    if (m_Colours.empty())
        return;
    EngineRef engine;
    const int size = static_cast<int>(m_Colours.size());
    const int pick = std::clamp(engine ? engine->Random_NextInt(0, size - 1) : 0, 0, size - 1);
    const int colour = *std::next(m_Colours.begin(), pick);
    SetColour(*shot, colour);
    if (TSpriteStates* launcher = Launcher())
        SetColour(*launcher, colour);
}

// All movies are started, not just those of the popped colours, because StepPopMovies waits for
// the first one to finish.
void CBubbleField::StartPopMovies()
{
    for (CLayeredMovie* movie : m_Movies)
    {
        if (!movie)
            continue;
        CLayeredMovie::LoadLayers(movie, true);
        CLayeredMovie::Update(movie, 0.0f);
    }
}

bool CBubbleField::NoBubbleLeft() const
{
    for (const TSpriteStates& e : m_Game.Elements())
        if (IsSlot(e) && e.visible)
            return false;
    return true;
}

// One empty slot with an id above width_segment makes this false; if no slot has such an id, the
// result is true.
bool CBubbleField::DangerRowsFull() const
{
    for (const TSpriteStates& e : m_Game.Elements())
        if (IsSlot(e) && e.id > m_Game.m_Words.width_segment && !e.visible)
            return false;
    return true;
}

TShooterFrame CBubbleField::StepFrame(const engVector& mouse, bool click, float dt, bool ownFlight)
{
    TurnLauncher(mouse);
    TShooterFrame frame;
    // The phase is noted before the work is done, so a caller sees kWon one call after EndPops has
    // set it.
    frame.phase = m_Phase;
    TSpriteStates* shot = Shot();
    switch (m_Phase)
    {
    case kAim:
        if (click && AboveFiringLine(mouse))
        {
            m_Phase = kFire;
            if (TSpriteStates* launcher = Launcher())
                PlayUnlessPlaying(launcher->press_sound);
            frame.fired = true;
        }
        break;
    case kFire:
        Fire(mouse);
        break;
    case kFlight:
        BeginFlightFrame();
        // With ownFlight the caller moves the shot itself, through Fly and Fall.
        if (!ownFlight)
            Fly(shot ? dt * shot->speed : 0.0f);
        break;
    case kBounce:
        Bounce();
        break;
    case kSettle:
        frame.settled = Settle();
        break;
    case kPopMovies:
        StepPopMovies(dt);
        break;
    case kWon:
        PlayWinSound();
        break;
    default:
        break;
    }
    return frame;
}

void CBubbleField::TurnLauncher(const engVector& mouse)
{
    const bool moved = mouse != m_LastMouse;
    m_LastMouse = mouse;
    TSpriteStates* launcher = Launcher();
    // A pointer at rest changes neither the angle nor the sound.
    if (!moved || !launcher)
        return;
    const engVector v = mouse - (FieldOrigin() + launcher->position);
    launcher->angle = kTwoPi - GetAngleBetween(engVector(0.0f, -1.0f), v);
    PlayUnlessPlaying(launcher->user_sound1);
}

// Screen y grows downward: with the origin at 0, the start at 700 and a limit of 50, the pointer
// must be above 650. Without a shot the answer is false, so kAim is never left.
bool CBubbleField::AboveFiringLine(const engVector& mouse) const
{
    const TSpriteStates* shot = Shot();
    return shot && mouse.y < FieldOrigin().y + shot->need_position.y - m_Game.m_Words.divide_min_lim;
}

// The direction points from the pointer back to the shot, and Fly subtracts it. A shot at (500,
// 700) and a pointer at (500, 300) give (0, 1), which flies up. The pointer is that of the frame
// after the click.
void CBubbleField::Fire(const engVector& mouse)
{
    if (const TSpriteStates* shot = Shot())
        m_Direction = UnitOr(FieldOrigin() + shot->position - mouse, engVector(0.0f, 1.0f));
    m_Phase = kFlight;
}

// Half the shot's width is the most it may travel in a frame, because the touch test runs once per
// drawing and a longer jump could pass through a bubble. For a width of 60 and 20 already
// travelled, 10 are left.
float CBubbleField::TravelLeft() const
{
    const float width = m_ShotSprite ? m_ShotSprite->GetRegionWidth() : 0.0f;
    const float reach = width > 2.0f ? width / 2.0f : 1.0f;
    return std::max(0.0f, reach - m_FrameTravel);
}

// A further step may begin until a third of the width has been travelled, 20 for a width of 60.
bool CBubbleField::MayStartStep() const
{
    const float width = m_ShotSprite ? m_ShotSprite->GetRegionWidth() : 0.0f;
    return m_FrameTravel < std::max(1.0f, width / 3.0f);
}

// With whole set, the distance is not cut to TravelLeft. A distance that is not finite moves
// nothing.
void CBubbleField::Fly(float distance, bool whole)
{
    if (TSpriteStates* shot = Shot(); shot && std::isfinite(distance))
    {
        const float step = whole ? distance : std::min(distance, TravelLeft());
        shot->position -= m_Direction * step;
        m_FrameTravel += std::fabs(step);
    }
    // The touch test is off from Bounce until this move, so the shot first takes a step away from
    // the wall instead of bouncing on it again.
    m_Bounced = false;
    if (ShotLost())
    {
        m_Game.GameLog("the shot left the field without touching anything");
        // So low an id puts FindLandingSlot's limit below any ordinary slot id, and Settle takes
        // its path for a shot that did not land.
        m_TouchedId = std::numeric_limits<int>::min() + 1;
        m_Phase = kSettle;
    }
}

// Positive values move the shot down. The travel is added to the same sum as in Fly, so both use
// up one frame limit; the check for a lost shot is made in Fly.
void CBubbleField::Fall(float dy)
{
    if (TSpriteStates* shot = Shot(); shot && std::isfinite(dy))
    {
        shot->position.y += dy;
        m_FrameTravel += std::fabs(dy);
    }
}

// The negated comparison also counts a NaN position as lost, which ends the flight.
bool CBubbleField::ShotLost() const
{
    const TSpriteStates* shot = Shot();
    if (!shot)
        return false;
    // Far away, or fallen back below the launcher (a shot flies up; a falling one never rises again).
    return !((shot->position - shot->need_position).Length() < kLostDistance) ||
           shot->position.y > shot->need_position.y + kFallenBelow;
}

void CBubbleField::Bounce()
{
    m_Direction = ReflectVector(m_Direction, m_WallNormal);
    m_Bounced = true;
    m_Phase = kFlight;
}

// The slot is shown and coloured before PopCluster looks at it, floating groups are dropped after
// the pop that may have cut them off, and NextBubble comes after the removals so that it sees the
// colours left. It also moves the shot, so the landing slot must be found first.
TBubbleSettle CBubbleField::Settle()
{
    TBubbleSettle result;
    m_Pops.clear();
    TSpriteStates* slot = FindLandingSlot();
    if (const TSpriteStates* shot = Shot(); slot && shot)
    {
        result.landed = true;
        PlayUnlessPlaying(shot->user_sound1);
        slot->visible = true;
        SetColour(*slot, shot->currentState);
        if (PopCluster(*slot))
        {
            DropFloating();
            StartPopMovies();
            NextBubble();
            m_Phase = kPopMovies;
            return result;
        }
        // With a limit of 5 the sixth miss brings the field down. A pop does not clear the count;
        // a descent or a reset does.
        if (++m_MissedShots > m_Game.m_Words.gun_default_strings)
        {
            Descend();
            DropFloating();
            StartPopMovies();
            NextBubble();
            m_Phase = kPopMovies;
            m_MissedShots = 0;
            return result;
        }
        m_Group.clear();
        NextBubble();
        m_Phase = kAim;
        result.idle = true;
        return result;
    }
    // Reached when no slot was found. If the rows above width_segment are full the game restarts;
    // otherwise the shot is reloaded without counting as a miss.
    if (DangerRowsFull())
        m_Game.Reset();
    m_Group.clear();
    NextBubble();
    m_Phase = kAim;
    result.idle = true;
    return result;
}

// The won test is made here, after the pops have been shown, and not in Settle.
void CBubbleField::EndPops()
{
    m_Phase = NoBubbleLeft() ? kWon : kAim;
    m_Group.clear();
}

// The first movie times the phase for all colours; the others are stepped but not waited for.
void CBubbleField::StepPopMovies(float dt)
{
    if (m_Movies.empty())
    {
        EndPops();
        return;
    }
    for (CLayeredMovie* movie : m_Movies)
        if (movie)
            CLayeredMovie::Update(movie, dt);
    // A missing first movie ends the pops at once, and the won test still runs: a field
    // cleared by that shot is won.
    if (!m_Movies.front() || m_Movies.front()->IsFinished())
        EndPops();
}

void CBubbleField::PlayWinSound()
{
    PlayUnlessPlaying(m_Game.m_Words.sound_win);
}

// Must run before the elements are drawn. It fixes the shot's corner for this drawing and clears
// m_Touched.
void CBubbleField::BeginTouchTest()
{
    const TSpriteStates* shot = Shot();
    m_Testing = m_Phase == kFlight && !m_Bounced && shot && m_ShotSprite;
    m_ShotAt = m_Testing ? shot->position - m_ShotHotSpot : engVector();
    m_Touched = false;
}

// Shot and launcher are drawn later, on top, and take no part in the touch test.
bool CBubbleField::IsDrawnInTheLoop(int index) const
{
    const TSpriteStates* e = m_Game.ElementAt(index);
    return e && e->id != kShotId && e->id != kLauncherId;
}

void CBubbleField::TouchTest(int index)
{
    const TSpriteStates* element = m_Game.ElementAt(index);
    if (!m_Testing || m_Touched || !element || !element->visible || !IsDrawnInTheLoop(index))
        return;
    const TSpriteStates& e = *element;
    CSprite* sprite = ShownSprite(e);
    const bool role =
        e.mutex == kWallMutex || e.mutex == kStopperMutex || IsSlot(e) || (m_Rules.padsStopShot && e.mutex == kPadMutex);
    if (!sprite || !role)
        return;
    // Both corners are relative to the field, so the origin cancels out and is not added.
    const engVector at = e.position - HotSpot(sprite);
    if (!SpritesOverlapByMask(m_ShotSprite, m_ShotAt.x, m_ShotAt.y, sprite, at.x, at.y))
        return;
    // The first touched element in drawing order decides; later ones are skipped until the next
    // drawing.
    m_Touched = true;
    if (e.mutex == kWallMutex)
    {
        // The normals face against m_Direction, which points opposite to the flight: a shot flying
        // left has a positive x there, so the left wall's normal is negative.
        m_WallNormal = e.id == 0 ? engVector(-1.0f, 0.0f) : engVector(1.0f, 0.0f);
        m_Phase = kBounce;
    }
    else
    {
        if (e.mutex != kPadMutex)
            m_TouchedId = e.id;
        m_Phase = kSettle;
    }
}

void CBubbleField::DrawOverElements(const engVector& mouse)
{
    const uint32_t white = WhiteWithAlpha(m_Game.m_Alpha);
    const engVector origin = FieldOrigin();
    if (m_Phase == kPopMovies)
    {
        for (const TPop& pop : m_Pops)
        {
            // Colour 1 uses the first movie; a colour beyond the list pops without one.
            if (pop.colour < 1 || static_cast<size_t>(pop.colour) > m_Movies.size())
                continue;
            CLayeredMovie* movie = m_Movies[static_cast<size_t>(pop.colour - 1)];
            if (!movie)
                continue;
            const engVector at = origin + pop.position;
            // One movie serves all pops of its colour, so they show the same moment at different
            // places.
            CLayeredMovie::Render(movie, &at, nullptr);
        }
    }
    const TSpriteStates* launcher = Launcher();
    if (m_AimSprite && launcher)
    {
        const engVector pivot = origin + launcher->position;
        const engVector v = mouse + m_Rules.aimOffset - pivot;
        const float width = m_AimSprite->GetRegionWidth();
        // Stretches the aim line from the launcher to the pointer: a distance of 500 with a sprite
        // 200 wide gives 2.5. The width test avoids dividing by zero.
        const float scale = width > 0.0f ? v.Length() / width : 0.0f;
        DrawSpriteTinted(m_AimSprite, pivot.x, pivot.y, std::atan2(v.y, v.x) + kPi, scale, 1.0f, white);
    }
    // The cast gives both list items one type, which the braced list needs. The shot comes second
    // and so lies over the launcher.
    for (const TSpriteStates* e : {launcher, static_cast<const TSpriteStates*>(Shot())})
    {
        CSprite* sprite = e && e->visible ? ShownSprite(*e) : nullptr;
        if (sprite)
            DrawSpriteTinted(sprite, origin.x + e->position.x, origin.y + e->position.y, e->angle, 1.0f, 1.0f, white);
    }
}
