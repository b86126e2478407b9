/*
 * Swaps pieces along curved paths that belong to a hub, and lets a button turn those paths so that
 * they join other places. Step acts by phase: Press starts a turn or collects two picks, Turn
 * rotates the hub and EndTurn its paths, and Glide carries the two pieces along the path that
 * JoinPicks found. A swap that puts the counted pieces in place leads to the won phase, where the
 * next open step sets the solved flag. The hub's angle and its Points describe the same turn and
 * have to be changed or restored together.
 */
#include "games/mini/swap/CSwapObject_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/TObjectMove.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <utility>

namespace {

// Input counts once more than 300 ms of play have passed; the pointer picks the numbered
// elements below the hub, each lit under it, the cursor following; nothing moves under a
// dialog; the step sets the solved flag; every element is drawn, turned, shown or not.
constexpr TMiniGameRow kSwapObject3Row = {
    .name = "CSwapObject_3",
    .delay = {EStartDelay::MoreThan, 300},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByLook, .cursor = true},
    .solvedAfterStep = false,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

float Distance(const engVector& a, const engVector& b)
{
    return (a - b).Length();
}

} // namespace

CSwapObject_3::CSwapObject_3() : CTemplateMiniGame(kSwapObject3Row) {}

bool CSwapObject_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_HubIndex = -1;
    // The first element with the hub's "mutex" is used and any later one ignored; without one the
    // index stays -1.
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == kHub)
        {
            m_HubIndex = static_cast<int>(i);
            break;
        }
    // EndTurn rotates the hub's Points in place, so the loaded ones are kept for ResetPlay and
    // KeepState.
    m_LoadedPaths.clear();
    if (TSpriteStates* hub = ElementAt(m_HubIndex))
        m_LoadedPaths = hub->Points;
    // "step" 0 reads as 1; a negative one would never end a motion.
    const float step = m_Words.step == 0.0f ? 1.0f : std::fabs(m_Words.step);
    // A negative step is passed on as -1 so that the check still sees a bad value, with its size
    // beside it: for -2.5 the second argument is 2.5.
    m_Speed = check.PositiveOr(m_Words.step < 0.0f ? -1.0f : step, step, "step");
    if (!std::isfinite(m_Speed) || m_Speed <= 0.0f)
        m_Speed = 1.0f;
    m_Phase = kPicking;
    m_Target = 0.0f;
    m_T = 0.0f;
    ClearPicks();
    return loaded;
}

void CSwapObject_3::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kIdle);
        e.angle = 0.0f;
    }
    // The paths go back along with the angle zeroed above; otherwise the hub would look unturned
    // while its paths still joined the turned places.
    if (TSpriteStates* hub = ElementAt(m_HubIndex))
        hub->Points = m_LoadedPaths;
    m_Phase = kPicking;
    m_Target = 0.0f;
    m_T = 0.0f;
    ClearPicks();
}

void CSwapObject_3::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
}

float CSwapObject_3::HubAngle()
{
    const TSpriteStates* hub = ElementAt(m_HubIndex);
    return hub ? hub->angle : 0.0f;
}

int CSwapObject_3::PathCount() const
{
    const TSpriteStates* hub = m_HubIndex >= 0 && static_cast<size_t>(m_HubIndex) < m_Words.Sprites_Desc_States.size()
                                   ? &m_Words.Sprites_Desc_States[static_cast<size_t>(m_HubIndex)]
                                   : nullptr;
    // Each path takes four points, and a remainder is ignored: 10 points make 2 paths.
    return hub ? static_cast<int>(hub->Points.size() / 4) : 0;
}

// The caller must make sure that there is a hub and that k is below PathCount, as nothing is
// checked here. Path 1 is made of points 4 to 7, the first and last being its ends.
std::array<engVector, 4> CSwapObject_3::PathAt(int k) const
{
    const std::vector<engVector>& points = m_Words.Sprites_Desc_States[static_cast<size_t>(m_HubIndex)].Points;
    const size_t at = static_cast<size_t>(k) * 4;
    return {points[at], points[at + 1], points[at + 2], points[at + 3]};
}

engVector CSwapObject_3::BezierPoint(const std::array<engVector, 4>& p, float t)
{
    return CubicBezierPoint(t, p[0], p[1], p[2], p[3]);
}

// One counted piece at kNear or farther from its place is enough to fail; with no counted pieces
// the result is true.
bool CSwapObject_3::ArePiecesPlaced() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsCounted(e) && !(Distance(e.position, e.need_position) < kNear))
            return false;
    return true;
}

// Looks for a path whose two ends lie at the two picked pieces. A path is stored in one direction
// only, so the picks are exchanged where needed to make the first the one at the path's start; the
// order in which the player chose them does not matter. On success m_Path holds the curve for
// Glide.
bool CSwapObject_3::JoinPicks()
{
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    if (!first || !second || first == second)
        return false;
    for (int k = 0; k < PathCount(); ++k)
    {
        const std::array<engVector, 4> path = PathAt(k);
        if (Distance(first->position, path[0]) >= kNear && Distance(second->position, path[0]) >= kNear)
            continue;
        if (Distance(second->position, path[0]) < kNear)
        {
            // The indices change along with the pointers, because Glide looks the pieces up again
            // by index.
            std::swap(m_FirstPick, m_SecondPick);
            std::swap(first, second);
        }
        if (Distance(second->position, path[3]) < kNear)
        {
            // A copy, so the running swap does not depend on the hub's list.
            m_Path = path;
            return true;
        }
    }
    return false;
}

void CSwapObject_3::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || !input.click || p->mutex >= kHub)
        return;
    PlayNamedSound(p->press_sound);
    SetElementState(p, kPicked);
    if (p->mutex == kButton)
    {
        // The button leaves the picks untouched, so a piece chosen before a turn stays chosen and
        // is matched against the turned paths afterwards.
        m_Target = HubAngle() + kTurnStep;
        m_Phase = kTurning;
        return;
    }
    if (m_FirstPick < 0)
        m_FirstPick = input.underIndex;
    else if (m_SecondPick < 0)
        m_SecondPick = input.underIndex;
    if (m_FirstPick < 0 || m_SecondPick < 0)
        return;
    // A hub without paths leaves the two picks as they are.
    if (m_FirstPick != m_SecondPick && PathCount() == 0)
        return;
    // JoinPicks also fails when both picks are the same piece, so a second release on it ends
    // below and drops the choice.
    if (JoinPicks())
    {
        m_T = 0.0f;
        m_Phase = kSwapping;
        return;
    }
    SetElementState(ElementAt(m_FirstPick), kIdle);
    SetElementState(ElementAt(m_SecondPick), kIdle);
    ClearPicks();
}

void CSwapObject_3::EndTurn()
{
    m_Phase = kPicking;
    TSpriteStates* hub = ElementAt(m_HubIndex);
    if (!hub)
        return;
    // Set from the target and not from the angle reached, which a long frame can carry past it;
    // overshoot therefore does not add up over several turns.
    hub->angle = WrapToTwoPi(m_Target);
    m_Target = hub->angle;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kButton)
            SetElementState(&e, kIdle);
    // The paths turn in one go at the end of the motion, by the same step as the angle but with
    // the opposite sign. The pieces are not moved, so each path end now lies at another place.
    // Rounding builds up over repeated turns, which the distance test in JoinPicks tolerates while
    // it stays small.
    for (engVector& point : hub->Points)
        point = RotatePointAround(hub->position, point, -kTurnStep);
}

void CSwapObject_3::Turn(float dt, bool finishing)
{
    TSpriteStates* hub = ElementAt(m_HubIndex);
    if (!hub)
    {
        m_Phase = kPicking;
        return;
    }
    if (!finishing)
    {
        hub->angle += m_Speed * dt;
        PlayNamedSoundUnlessPlaying(hub->user_sound_rotate);
    }
    // The turn ends once the angle has passed the target; a finishing call skips the motion and
    // goes straight to the end.
    if (finishing || hub->angle > m_Target)
        EndTurn();
}

void CSwapObject_3::Glide(float dt, bool finishing)
{
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    if (!first || !second)
    {
        m_Phase = kPicking;
        return;
    }
    // m_T runs from 0 to 1 whatever the length of the curve: with speed 2 and dt 0.1 it grows by
    // 0.2, and the swap takes five updates. The cap makes the last step land on the path's ends.
    m_T = finishing ? 1.0f : std::min(1.0f, m_T + m_Speed * dt);
    // The same curve with its points reversed, so the second piece travels it the other way: at
    // m_T 0.25 it is where the first will be at 0.75.
    const std::array<engVector, 4> back = {m_Path[3], m_Path[2], m_Path[1], m_Path[0]};
    // Both positions come from the path alone, so a piece that stood slightly off an end is drawn
    // onto the curve, and the swap leaves both exactly on its ends.
    first->position = BezierPoint(m_Path, m_T);
    second->position = BezierPoint(back, m_T);
    if (!finishing)
    {
        PlayNamedSoundUnlessPlaying(first->move_sound);
        PlayNamedSoundUnlessPlaying(second->move_sound);
    }
    if (m_T < 1.0f)
        return;
    if (!finishing)
        PlayNamedSound(first->user_sound2);
    // Here "first" is the piece that set out from the path's start, which need not be the one the
    // player picked first.
    SetElementState(first, kIdle);
    SetElementState(second, kIdle);
    ClearPicks();
    // The won phase takes no more presses. The solved flag is not set here but by the next open
    // step.
    m_Phase = ArePiecesPlaced() ? kWon : kPicking;
}

void CSwapObject_3::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A finished turn changes the angle and paths, a finished swap the positions, so that a
        // save does not catch pieces on the way.
        if (m_Phase == kTurning)
            Turn(dt, true);
        else if (m_Phase == kSwapping)
            Glide(dt, true);
        return;
    }
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kPicking:
        Press(input);
        break;
    case kTurning:
        Turn(dt, false);
        break;
    case kSwapping:
        Glide(dt, false);
        break;
    case kWon:
        if (HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CSwapObject_3::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (!keep.Reading())
        return;
    // The hub's turn is not kept: it is as loaded again, and nothing is picked or moving.
    if (TSpriteStates* hub = ElementAt(m_HubIndex))
    {
        // Angle and paths are put back as a pair, as in ResetPlay.
        hub->angle = 0.0f;
        hub->Points = m_LoadedPaths;
    }
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            SetElementState(&e, kIdle);
    m_Phase = kPicking;
    m_Target = 0.0f;
    m_T = 0.0f;
    ClearPicks();
    // Tested after the positions have been read. A save can end the last swap without an open step
    // following it, so the win is worked out anew from the places.
    m_Solved = ArePiecesPlaced() && HasPlayableLoad();
    // The phase follows the flag, so that a restored finished board accepts no further picks.
    if (m_Solved)
        m_Phase = kWon;
}

void CSwapObject_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("hub")
        .Kind("hub")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Number("angle", [this] { return HubAngle(); })
        .Int("first", m_FirstPick)
        .Int("second", m_SecondPick)
        .Rows("e", IsPiece, {Index(), Click(), Place(), NeedPlace()})
        .Rows("b", [](const TSpriteStates& e) { return e.mutex == kButton; }, {Index(), Click()}, "buttons")
        .Table(
            "path", [this] { return PathCount(); },
            [this](int k) {
                // Read from the hub's present Points, so after a turn the rows show the turned
                // ends; the two inner points, which only shape the curve, are left out.
                const std::array<engVector, 4> path = PathAt(k);
                return FieldPoint(*this, path[0]) + "," + FieldPoint(*this, path[3]);
            },
            "paths");
}

DEFINE_GAME_CREATOR(CSwapObject_3)
