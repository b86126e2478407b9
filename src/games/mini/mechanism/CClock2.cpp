/*
 * Runs a puzzle in which a hand moves between stations and the gears of its current station turn
 * by fixed steps until the goal angles are met. Loading resolves the hand to an element index and
 * copies its stations' positions; later lookups rely on both, so they are built before the start
 * phase is chosen. Step is a state machine: a click in the idle phase starts a glide, a
 * station-by-station trip or a turn, and other clicks are ignored until that ends. A turn sets
 * target angles in "spareAngle" and eases "angle" toward them, and the goals are judged when it
 * has finished.
 */
#include "games/mini/mechanism/CClock2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CSoundManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The pointer look, 2, has no constant here because no code in this file picks it by number.
constexpr int kClockStateIdle = 1;
constexpr int kClockStateListed = 3;
constexpr int kClockStateMet = 4;

// A click is the button going down, once 700 ms of game time have passed; the pointer picks
// shown numbered elements, which hover by role (gears never); nothing runs, the hint button
// included, while a dialog is open or the delay lasts; an empty list is written, never read.
constexpr TMiniGameRow kClock2Row = {
    .name = "CClock2",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CClock2::CClock2() : CTemplateMiniGame(kClock2Row) {}

// Zeroing the channel makes a second call do nothing, so load, reset and save can call this
// whether or not a sound was started.
void CClock2::StopChannel(int* channel)
{
    if (*channel > 0)
        g_SoundManager.Stop(static_cast<uint32_t>(*channel));
    *channel = 0;
}

// Null is accepted because callers pass GetElementById results straight in. The hand has to be
// told apart because its looks lie in blocks; a plain state number would ignore the block.
void CClock2::SetElementStateFor(TSpriteStates* element, int state)
{
    if (!element)
        return;
    if (element == Hand())
        SetBlockState(*this, *element, state);
    else
        SetElementState(element, static_cast<unsigned>(state));
}

// The order matters: the hand's index comes first because Hand() reads it, then the stations, then
// the idle looks, and last the highlights, which would be wiped if they were set before the idle
// loop.
bool CClock2::LoadDescription(const char* path)
{
    // These entries are element indexes into the list that is about to be replaced.
    m_Turning.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Stations.clear();
    m_Hand = IndexOf(GetElementById(kHandId));
    if (TSpriteStates* hand = Hand())
    {
        hand->paint = 0;
        // Ids with no element are skipped, so a station number counts found stations only: for ids
        // 5, 6, 7 with 6 missing, 7 is station 1. "paint", m_TravelFrom and m_TravelTo all use
        // this numbering.
        for (int id : hand->vector_int)
            if (const TSpriteStates* station = GetElementById(id))
                m_Stations.push_back(station->position);
        if (!m_Stations.empty())
            hand->position = m_Stations.front();
        // "brush" is both the block of the hand's looks and the factor on a gear's step, so 1
        // means one plain step for each press.
        hand->brush = 1;
    }
    for (TSpriteStates& e : Elements())
    {
        // Logged before the value is replaced below, so that the message shows what the
        // description gave. The negated comparison also catches NaN.
        if (loaded && (e.mutex == kGearMutex || &e == Hand()) && !(e.rotate > 0.0f))
            GameLog("element %d turns in %g steps; it turns in 1", e.id, static_cast<double>(e.rotate));
        // Equal angles mean that no turn is due. A "first_angle" of 90 starts both at about 1.571.
        e.angle = e.spareAngle = static_cast<float>(e.first_angle) * kPi / 180.0f;
        // "rotate" divides in both the step size and the turning speed, so it must be above zero
        // from here on.
        if (!(e.rotate > 0.0f))
            e.rotate = 1.0f;
        SetElementStateFor(&e, kClockStateIdle);
    }
    m_HandMoving = false;
    StopChannel(&m_TurnChannel);
    StopChannel(&m_TravelChannel);
    m_Phase = StartPhase();
    RefreshHighlights();
    if (loaded)
        ReportLayout();
    return loaded;
}

// Only writes to the log and changes nothing, so a faulty description still loads. StartPhase and
// IsClockSet settle what such a game does.
void CClock2::ReportLayout()
{
    const TSpriteStates* hand = Hand();
    if (!hand)
        GameLog("the description has no hand (id %d); the game counts as solved", kHandId);
    else if (m_Stations.empty())
        GameLog("the hand names no station; the game counts as solved");
    if (hand)
        for (int id : hand->vector_int)
        {
            const TSpriteStates* station = GetElementById(id);
            if (!station || station->mutex != kStationMutex)
                GameLog("the hand's station %d is no station (mutex %d)", id, kStationMutex);
        }
    if (!GetElementById(kGoalListId))
        GameLog("the description has no goal list (id %d); the clock is never set", kGoalListId);
    const bool gears = std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex == kGearMutex; });
    const float speed = m_Words.states_interpolation_speed;
    // With a speed of zero the step is zero, no angle gets nearer to its target and the turning
    // phase is never left.
    if (gears && !(std::isfinite(speed) && speed > 0.0f))
        GameLog("states_interpolation_speed %g turns no gear; a turn never ends", static_cast<double>(speed));
    for (int id : {kNextId, kPreviousId, kForwardId, kBackwardId})
        if (!GetElementById(id))
            GameLog("there is no button %d", id);
    for (int id : {kHandId, kGoalListId, kNextId, kPreviousId, kForwardId, kBackwardId})
        if (CountElementsWithId(*this, id) > 1)
            GameLog("id %d is given twice; the later one is used", id);
}

int CClock2::StartPhase()
{
    // A game that cannot be played lets the player through; a description that was not read
    // is no such game.
    return (Hand() && !m_Stations.empty()) || !IsDescriptionLoaded() ? kIdle : kDone;
}

// The hand's index and the station points are kept from the load, since the element list is not
// read again here. Both sounds must be stopped by hand because the phases that would stop them are
// abandoned.
void CClock2::ResetPlay()
{
    RestoreStartLayout();
    m_Turning.clear();
    m_HandMoving = false;
    StopChannel(&m_TurnChannel);
    StopChannel(&m_TravelChannel);
    m_Phase = StartPhase();
}

// Gives the station number of a point, or -1 while the hand is between stations. If two stations
// share a point, the lower number is returned.
int CClock2::GetStationIndex(const engVector& point) const
{
    for (size_t i = 0; i < m_Stations.size(); ++i)
        if (m_Stations[i] == point)
            return static_cast<int>(i);
    return -1;
}

// Searches every element with the station mutex, not only those the hand lists, and returns the
// first match in list order. Null means that the hand is not standing on a station.
TSpriteStates* CClock2::FindStationAt(const engVector& point)
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kStationMutex)
            continue;
        engVector at;
        if (e.GetAbsolutePosition(at) == point)
            return &e;
    }
    return nullptr;
}

void CClock2::RefreshHighlights()
{
    // Clearing comes first so that the marks of the station just left go out. It also removes the
    // met look that IsClockSet gave to goals with ids below 100.
    for (TSpriteStates& e : Elements())
        if (e.id < kHighlightIdBelow)
            SetElementStateFor(&e, kClockStateIdle);
    const TSpriteStates* hand = Hand();
    const TSpriteStates* station = hand ? FindStationAt(hand->position) : nullptr;
    if (station)
        for (int id : station->vector_int)
            SetElementStateFor(GetElementById(id), kClockStateListed);
}

void CClock2::HandArrived()
{
    RefreshHighlights();
}

// Besides answering, this repaints each goal as met or idle. The loop therefore goes on after a
// miss; leaving early would keep stale looks on the goals behind it. Ids with no element are
// passed over, and a list with nothing to check gives true.
bool CClock2::IsClockSet()
{
    TSpriteStates* goals = GetElementById(kGoalListId);
    if (!goals)
        return false;
    bool set = true;
    for (int id : goals->vector_int)
    {
        TSpriteStates* element = GetElementById(id);
        if (!element)
            continue;
        // Turns add up without limit, so whole turns are taken off first: 7.854 becomes about
        // 1.571. Against a need of 90 degrees (1.571), an angle of 1.9 is 0.33 off and met, while
        // 2.0 is 0.43 off and not.
        const float angle = WrapToTwoPi(element->angle);
        const float goal = static_cast<float>(element->need_angle) * kPi / 180.0f;
        const bool met = std::fabs(angle - goal) < kGoalTolerance;
        SetElementStateFor(element, met ? kClockStateMet : kClockStateIdle);
        set = set && met;
    }
    return set;
}

// The angle grows when the way and the gear's flag agree: way +1 with the flag set, or -1 without
// it. For "rotate" 12 and "brush" 1 the step is about 0.524, so a gear at 0 goes to 0.524, or to
// -0.524 when they disagree.
float CClock2::GetGearTargetAngle(int direction, const TSpriteStates& gear) const
{
    const TSpriteStates* hand = ElementAt(m_Hand);
    const float brush = hand ? static_cast<float>(hand->brush) : 1.0f;
    const float step = brush * kTwoPi / gear.rotate;
    const bool forward = (direction > 0 && gear.accept_good_state) || (direction <= 0 && !gear.accept_good_state);
    return forward ? gear.angle + step : gear.angle - step;
}

// Needs a hand, which Step checks before calling. It only records which gears turn and which way;
// their targets are worked out in the next step.
void CClock2::AskTurn(int buttonWay)
{
    m_Turning.clear();
    TSpriteStates& hand = *Hand();
    if (const TSpriteStates* station = FindStationAt(hand.position))
        for (int id : station->vector_int)
            if (const int gear = IndexOf(GetElementById(id)); gear >= 0)
                m_Turning.emplace_back(gear, station->accept_good_state ? buttonWay : -buttonWay);
    // The hand is given one whole turn in the button's direction, whatever way its gears go.
    hand.spareAngle = hand.angle + static_cast<float>(buttonWay) * kTwoPi;
    m_Phase = kTurnAsked;
}

void CClock2::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    const bool click = input.click;
    TSpriteStates* hand = Hand();
    switch (m_Phase)
    {
    case kIdle:
        if (!under || !click || !hand)
            break;
        // The press sound belongs to the click, so it is heard even when the click then changes
        // nothing.
        PlayNamedSound(under->press_sound);
        if (under->id == kForwardId)
            AskTurn(+1);
        else if (under->id == kBackwardId)
            AskTurn(-1);
        else if (under->mutex == kStationMutex)
        {
            // A trip needs both ends among the hand's own stations. A station it does not list
            // gives -1 and is refused, as is the one it already stands on.
            m_TravelFrom = GetStationIndex(hand->position);
            m_TravelTo = GetStationIndex(under->position);
            if (m_TravelFrom >= 0 && m_TravelTo >= 0 && m_TravelFrom != m_TravelTo)
            {
                m_HandMoving = true;
                // Set to the destination at once, so that the next and previous buttons count from
                // there after the trip.
                hand->paint = m_TravelTo;
                m_Phase = kTravelling;
            }
        }
        else if (under->id == kNextId || under->id == kPreviousId)
        {
            // The row of stations does not wrap: with five of them, next at station 4 gives 5 and
            // is refused, and so is previous at 0.
            const int next = hand->paint + (under->id == kNextId ? 1 : -1);
            if (next >= 0 && next < static_cast<int>(m_Stations.size()))
            {
                hand->paint = next;
                m_HandTarget = m_Stations[static_cast<size_t>(next)];
                m_HandMoving = true;
                m_Phase = kStepping;
            }
            RefreshHighlights();
        }
        break;
    case kTurnAsked:
        // Targets start from "angle", which does not move in this loop, so a gear listed twice
        // still gets a single step. Listed elements that are not gears are left out.
        for (const auto& [index, way] : m_Turning)
            if (TSpriteStates* gear = ElementAt(index); gear && gear->mutex == kGearMutex)
                gear->spareAngle = GetGearTargetAngle(way, *gear);
        m_Phase = kTurning;
        break;
    case kTurning:
    {
        // Started again whenever it has run out, which keeps the sound going for as long as the
        // turn lasts.
        if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
            m_TurnChannel = PlayNamedSound(m_Words.user_sound1);
        const float speed = m_Words.states_interpolation_speed;
        bool arrived = true;
        for (TSpriteStates& e : Elements())
        {
            // Goes by mutex, so stations (200) never turn here, while the hand can turn along with
            // the gears if its own mutex is below 100.
            if (e.mutex >= kHighlightIdBelow || e.angle == e.spareAngle)
                continue;
            const float left = e.spareAngle - e.angle;
            // Snapping makes the two angles exactly equal, which is what the test above relies on
            // to leave the element alone from then on.
            if (std::fabs(left) < kSnap)
            {
                e.angle = e.spareAngle;
                continue;
            }
            arrived = false;
            // A step never carries the angle past its target.
            const float step = dt * speed / e.rotate;
            e.angle += left > 0.0f ? std::min(step, left) : std::max(-step, left);
        }
        if (arrived)
        {
            StopChannel(&m_TurnChannel);
            m_Phase = IsClockSet() ? kDone : kIdle;
        }
        break;
    }
    case kStepping:
        if (m_HandMoving && hand && !MovePointToward(hand->position, m_HandTarget, kHandSpeed, dt))
        {
            m_HandMoving = false;
            m_Phase = kIdle;
            HandArrived();
        }
        break;
    case kTravelling:
        // Reached when the last leg has set m_TravelFrom to the goal, or to -1 because the hand's
        // point matched no station. Either way the trip ends and the highlights are renewed.
        if (m_TravelFrom < 0 || m_TravelFrom == m_TravelTo)
        {
            m_Phase = kIdle;
            m_HandMoving = false;
            StopChannel(&m_TravelChannel);
            HandArrived();
            break;
        }
        if (!m_Words.user_sound2.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound2))
            m_TravelChannel = PlayNamedSound(m_Words.user_sound2);
        {
            // Each leg goes to the neighbour on the goal's side, so a trip from 1 to 4 passes 2
            // and 3. The index stays between the two ends and so within m_Stations.
            const int next = m_TravelFrom > m_TravelTo ? m_TravelFrom - 1 : m_TravelFrom + 1;
            if (hand && !MovePointToward(hand->position, m_Stations[static_cast<size_t>(next)], kHandSpeed, dt))
                m_TravelFrom = GetStationIndex(hand->position);
        }
        break;
    case kDone:
        // The flag is set one step after the phase changes. Only a load or a reset leaves this
        // phase.
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CClock2::KeepState(TStateKeeper& keep)
{
    // Reading leaves the game as the load set it up. Writing stops the sounds but keeps the phase.
    if (keep.Reading())
        return;
    StopChannel(&m_TurnChannel);
    StopChannel(&m_TravelChannel);
}

std::string CClock2::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    // The hand's station and stations, each station's acceptance and gears, each gear's turn
    // (angle in milliradians, need in degrees) and the goal list.
    std::string out = std::string(" ready=") + (IsStartDelayOver() ? "1" : "0") + " phase=" + std::to_string(m_Phase) +
                      " at=" + std::to_string(Hand() ? GetStationIndex(Hand()->position) : -1) +
                      " stations=" + ReportJoin(Hand() ? Hand()->vector_int : std::vector<int>());
    int count = 0;
    for (const TSpriteStates& e : Elements()) {
        if (e.mutex == kStationMutex)
            out += " s" + std::to_string(e.id) + "=" + (e.accept_good_state ? "1," : "0,") + ReportJoin(e.vector_int);
        if (e.mutex == kGearMutex) {
            char entry[128];
            std::snprintf(entry, sizeof entry, " g%d=%d,%ld,%d,%ld,%d", count++, e.id, SaturateCast<long>(std::round(e.rotate)),
                          e.accept_good_state ? 1 : 0, SaturateCast<long>(std::round(e.angle * 1000.0f)), e.need_angle);
            out += entry;
        }
    }
    const TSpriteStates* goals = GetElementById(kGoalListId);
    out += " gears=" + std::to_string(count) + " goal=" + ReportJoin(goals ? goals->vector_int : std::vector<int>());
    return "kind=gears" + out;
}

DEFINE_GAME_CREATOR(CClock2)
