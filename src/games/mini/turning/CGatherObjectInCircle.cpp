/*
 * Treats a token's place as derived data: its slot times m_SlotStep plus its ring's angle gives
 * the direction, its own radius the distance, and PlaceTokens turns them into angle and position.
 * Step drives the states: from kWaiting a press on a ring starts a drag, which becomes a snap on
 * release, while a second chosen token may start a swap; both moves end in kWaiting. Code that
 * changes a ring's angle or a token's ring, slot or radius must call PlaceTokens before
 * CheckGoals, which reads the derived angles. The grabbed ring and the chosen tokens are held as
 * element indexes, -1 for none.
 */
#include "games/mini/turning/CGatherObjectInCircle.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"
#include "shell/TextRoutines.h"

#include <climits>
#include <cmath>

namespace
{
constexpr ENotchRounding kRingsRounding = ENotchRounding::FirstDecimal;
constexpr int kRingsLookIdle = 1;
constexpr int kRingsLookOver = 2;
constexpr int kRingsLookPressed = 3;
constexpr int kRingsGoalMet = 3;
constexpr int kRingsGoalUnmet = 1;
// A token stands at a goal's angle within this many radians.
constexpr float kRingsGoalTolerance = 0.1f;
// A snapped ring this close above 0 stands on its first slot (its click sound).
constexpr float kRingsFirstSlotWindow = 0.05f;

// Rings are pressed on the engine's down edge and let go on the release; the pick turns the
// pointer back by each element's angle, rings and tokens light under it, and input waits more
// than 700 ms of play.
constexpr TMiniGameRow kGatherRow = {
    .name = "CGatherObjectInCircle",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// A goal's "angles" degrees, in radians.
float GoalAngle(const TSpriteStates& goal)
{
    return static_cast<float>(goal.angles) * kPi / 180.0f;
}
} // namespace

CGatherObjectInCircle::CGatherObjectInCircle() : CTemplateMiniGame(kGatherRow) {}

TSpriteStates* CGatherObjectInCircle::RingOf(const TSpriteStates& token)
{
    // The role is tested as well, because a "sequence" of 300, for example, would find a swap
    // zone.
    TSpriteStates* ring = FindElementByMutex(token.sequence);
    return ring && IsRing(*ring) ? ring : nullptr;
}

void CGatherObjectInCircle::PlaceTokens()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsToken(e))
            continue;
        const TSpriteStates* ring = RingOf(e);
        if (!ring)
            continue;
        // With 12 slots the step is 0.5236. Slot 3 on a ring turned by one slot gives 2.0944
        // radians, and at radius 100 the token stands at (-50, 86.6) from the ring's centre.
        float angle = static_cast<float>(e.angles) * m_SlotStep + ring->angle;
        NormalizeAngle(&angle);
        e.angle = angle;
        e.position = ring->position + engVector(std::cos(angle), std::sin(angle)) * e.min_height;
    }
}

bool CGatherObjectInCircle::CheckGoals()
{
    // The loop goes on after an unmet goal because each goal's look has to be refreshed, not just
    // the result.
    bool all = true;
    for (TSpriteStates& goal : Elements())
    {
        if (goal.mutex != kGoalMutex)
            continue;
        const float angle = GoalAngle(goal);
        // A goal without points counts as met, and a point whose token is not found is passed
        // over.
        bool met = true;
        for (const engVector& point : goal.Points)
        {
            const TSpriteStates* token = FindElementByMutex(SaturateCast<int>(point.x));
            // The angles are compared as they are, without wrapping round the full turn. The
            // radius must match exactly, so a goal's number has to equal the "min_height" of the
            // ring it means.
            if (token && (std::fabs(angle - token->angle) > kRingsGoalTolerance || token->min_height != point.y))
                met = false;
        }
        SetElementState(&goal, met ? kRingsGoalMet : kRingsGoalUnmet);
        all = all && met;
    }
    return all;
}

bool CGatherObjectInCircle::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Cleared first, so that a missing ring 1, or one without slots, leaves 0 and not the step of
    // an earlier load.
    m_SlotStep = 0.0f;
    const TSpriteStates* first = FindElementByMutex(kRingLow);
    if (check.RequireRole(kRingLow, kRingLow, "ring of mutex 1 (its angles give the slot step)") > 0)
    {
        // RequireRole found at least one such ring, so "first" is not null here. Twelve slots give
        // 0.5236 radians each.
        if (first->angles > 0)
            m_SlotStep = kTwoPi / static_cast<float>(first->angles);
        else
            check.PositiveOr(static_cast<float>(first->angles), 0.0f, "angles of the ring of mutex 1 (the slot step)");
    }
    for (TSpriteStates& e : Elements())
        if (IsRing(e))
        {
            // Start slot 2 at a step of 0.5236 gives 1.0472 radians. All rings need their angles
            // before PlaceTokens runs below.
            e.angle = static_cast<float>(e.first_angle) * m_SlotStep;
            if (loaded && e.angles < 1)
                GameLog("the ring %d has %d angles (slots); it is not snapped", e.id, e.angles);
        }
    for (TSpriteStates& e : Elements())
    {
        if (!IsToken(e))
            continue;
        // A swap overwrites "sequence", so the starting ring is kept apart in "paint".
        e.paint = e.sequence;
        if (const TSpriteStates* ring = RingOf(e))
        {
            // "first_angle" stays the start slot, while "angles" is the working copy that swaps
            // exchange. The radius comes from the ring, not from the token's own description.
            e.angles = e.first_angle;
            e.min_height = ring->min_height;
        }
        else if (loaded)
            GameLog("the token %d names the ring %d in its sequence, which is no ring; it stays where it stands", e.id,
                    e.sequence);
    }
    PlaceTokens();
    m_SnapSpeed = check.PositiveOr(m_Words.step, 1.0f, "step");
    m_SwapSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    m_State = kWaiting;
    m_Grabbed = m_FirstToken = m_SecondToken = -1;
    m_PreviousMouse = engVector();
    m_SwapSteps.Reset();
    return loaded;
}

void CGatherObjectInCircle::ResetPlay()
{
    RestoreStartLayout();
    // Idle: look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kRingsLookIdle);
    m_State = kWaiting;
    m_Grabbed = -1;
    m_SwapSteps.Reset();
}

void CGatherObjectInCircle::ClearChosen()
{
    // Works with two, one or no chosen tokens, since an index of -1 yields no element and is
    // skipped.
    for (int index : {m_FirstToken, m_SecondToken})
        if (TSpriteStates* token = ElementAt(index))
            SetElementState(token, kRingsLookIdle);
    m_FirstToken = m_SecondToken = -1;
}

void CGatherObjectInCircle::PressOn(int index)
{
    // Step calls this only for a ring or a token under the pointer, so the element is used without
    // a null test.
    TSpriteStates* pressed = ElementAt(index);
    SetElementState(pressed, kRingsLookPressed);
    PlayNamedSoundUnlessPlaying(pressed->press_sound);
    if (IsRing(*pressed))
    {
        // Turning a ring drops a token chosen before it. ClearChosen resets token looks only, so
        // the ring keeps its pressed look.
        m_Grabbed = index;
        m_State = kTurning;
        ClearChosen();
        return;
    }
    if (m_FirstToken < 0)
    {
        m_FirstToken = index;
        return;
    }
    m_SecondToken = index;
    TSpriteStates* a = ElementAt(m_FirstToken);
    TSpriteStates* b = ElementAt(m_SecondToken);
    bool swaps = false;
    // The first token's "min_length" alone sets the reach. Pressing the same token twice fails
    // here, which is how a choice is taken back.
    if (a && b && a != b && (a->position - b->position).Length() < a->min_length)
    {
        // Positions count from the field origin but the hit test takes screen points. Both tokens
        // must hit the same zone; one zone each is not enough.
        const engVector origin = m_Puzzle.field_data.position;
        for (TSpriteStates& zone : Elements())
            if (zone.mutex == kZoneMutex && HitTestElement(a->position + origin, &zone) &&
                HitTestElement(b->position + origin, &zone))
            {
                swaps = true;
                break;
            }
    }
    if (!swaps)
    {
        // Both choices are dropped; the second token does not become the first of a new pair.
        ClearChosen();
        return;
    }
    m_State = kSwapping;
    // Tokens at radii 100 and 140 get the targets 140 and 100. Only the radii move during the
    // glide: ring and slot stay the token's own until StepSwap ends, so each slides along its own
    // ray.
    a->max_height = b->min_height;
    b->max_height = a->min_height;
    m_SwapSteps.Reset();
}

void CGatherObjectInCircle::StepSwap(float dt, bool finishing)
{
    TSpriteStates* a = ElementAt(m_FirstToken);
    TSpriteStates* b = ElementAt(m_SecondToken);
    if (!a || !b)
    {
        m_State = kWaiting;
        PlaceTokens();
        return;
    }
    PlayNamedSoundUnlessPlaying(a->user_sound1);
    PlayNamedSoundUnlessPlaying(b->user_sound1);
    bool moving = false;
    // Finishing puts both radii on their targets and leaves "moving" false, so the whole swap
    // completes in this call.
    if (finishing)
    {
        a->min_height = a->max_height;
        b->min_height = b->max_height;
    }
    else
    {
        // The radius moves by the speed times the frame time, squared: in whole steps of
        // 1/60 s so that every frame rate swaps alike.
        moving = true;
        // A short frame may run no fixed step at all. "moving" therefore starts out true, or such
        // a frame would end the swap early. Both radii are moved before the results are joined, as
        // a joined call would skip the second.
        m_SwapSteps.Advance(dt, [&](float h) {
            const bool first = MoveValueTowardWithStep(a->min_height, a->max_height, m_SwapSpeed * h, h);
            const bool second = MoveValueTowardWithStep(b->min_height, b->max_height, m_SwapSpeed * h, h);
            moving = first || second;
        });
        // Ends the swap in the frame in which both radii arrive, not one frame later.
        moving = moving && (a->min_height != a->max_height || b->min_height != b->max_height);
    }
    if (!moving)
    {
        // Ring and slot change hands together with the radii, so each token now stands exactly
        // where the other did and follows that ring from here on.
        std::swap(a->sequence, b->sequence);
        std::swap(a->angles, b->angles);
        ClearChosen();
        m_State = kWaiting;
        // Must come before CheckGoals, which would otherwise judge the angles of the old slots.
        PlaceTokens();
        m_Solved = CheckGoals();
        return;
    }
    PlaceTokens();
}

void CGatherObjectInCircle::StepSnap(float dt, bool finishing)
{
    TSpriteStates* ring = ElementAt(m_Grabbed);
    // Stays false for a missing ring or a finishing step, and both then go straight to the closing
    // part below.
    bool turning = false;
    if (ring && finishing)
        ring->angle = ring->spareAngle;
    else if (ring)
        turning = StepAngleToward(ring->angle, ring->spareAngle, m_SnapSpeed * dt);
    if (!turning)
    {
        if (ring)
            PlayNamedSoundUnlessPlaying(ring->user_sound_rotate);
        // Rings only: a zone's or a goal's "angles" is no slot count.
        for (TSpriteStates& e : Elements())
            if (IsRing(e))
                e.angle = WrapAngle(SnapAngle(e.angle, e.angles, kRingsRounding), true);
        // The snap has just changed ring angles, so the tokens are placed again before the goals
        // are judged.
        PlaceTokens();
        m_State = kWaiting;
        m_Grabbed = -1;
        m_Solved = CheckGoals();
        return;
    }
    PlaceTokens();
}

void CGatherObjectInCircle::Step(const TMiniInput& input, float dt)
{
    const engVector mouse = input.mouse;
    TSpriteStates* under = input.under;
    // Zones and goals carry a number too and can be what the pointer picked; a press on them does
    // nothing.
    const bool clickable = under && (IsRing(*under) || IsToken(*under));
    switch (m_State)
    {
    case kWaiting:
        if (clickable && input.click)
            PressOn(input.underIndex);
        break;
    case kTurning:
        if (TSpriteStates* ring = ElementAt(m_Grabbed))
        {
            if (mouse.x != m_PreviousMouse.x || mouse.y != m_PreviousMouse.y)
            {
                // The ring turns by the angle the pointer swept round its centre since the last
                // step, so it follows the hand from wherever it was gripped, without jumping to
                // the pointer.
                ring->angle += SweepAngle(m_Puzzle.field_data.position + ring->position, mouse, m_PreviousMouse);
                // Used for the sound alone; during the drag the ring keeps its unsnapped angle.
                const float snapped = SnapAngle(ring->angle, ring->angles, kRingsRounding);
                if (snapped >= 0.0f && snapped < kRingsFirstSlotWindow)
                    PlayNamedSoundUnlessPlaying(ring->user_sound2);
                PlayNamedSoundUnlessPlaying(ring->user_sound_rotate);
                PlaceTokens();
            }
            // A finishing step counts as letting go: the drag passes into kSnapping, and StepSnap
            // settles the ring.
            if (input.release || input.finishing)
            {
                // Only the target is stored here; StepSnap turns the ring to it. With 12 slots, a
                // ring let go at 1.1 radians heads for slot 2 at 1.0472.
                ring->angle = WrapAngle(ring->angle, true);
                ring->spareAngle = SnapAngle(ring->angle, ring->angles, kRingsRounding);
                SetElementState(ring, kRingsLookOver);
                m_State = kSnapping;
            }
        }
        else
            m_State = kWaiting;
        break;
    case kSwapping:
        StepSwap(dt, input.finishing);
        break;
    case kSnapping:
        StepSnap(dt, input.finishing);
        break;
    default:
        break;
    }
    // Kept up in every state, not only while turning, so the first sweep of a drag starts from the
    // pointer at the press and not from an older place.
    if (!input.finishing)
        m_PreviousMouse = mouse;
}

void CGatherObjectInCircle::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.angle, "angle");
        // Read into a copy, because a token must not take over a ring number that names no ring.
        // Elements other than tokens accept any value.
        int sequence = e.sequence;
        if (run.Int(sequence, INT_MIN, INT_MAX, "sequence") && keep.Reading())
        {
            const TSpriteStates* ring = FindElementByMutex(sequence);
            if (IsToken(e) && !(ring && IsRing(*ring)))
                keep.Log("the saved sequence %d of the token %d names no ring; it keeps the ring %d", sequence, e.id,
                         e.sequence);
            else
                e.sequence = sequence;
        }
        // A run may end after its first point; slot and radius then keep the values they have.
        if (!run.HasMore())
            return;
        // A ring's "angles" is its slot count and must be at least 1, while for a token it is a
        // slot, which may be negative.
        run.Int(e.angles, IsRing(e) ? 1 : -1000000, 1000000, "angles");
        run.Float(e.min_height, "min_height");
    });
    if (!keep.Reading())
        return;
    // Token positions are not saved; they are worked out from the ring angles, slots and radii
    // just read.
    PlaceTokens();
    // A save of a game whose goals all stand met is a finished one.
    m_Solved = CheckGoals();
}

void CGatherObjectInCircle::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto isZone = [](const TSpriteStates& e) { return e.mutex == kZoneMutex; };
    const auto isGoal = [](const TSpriteStates& e) { return e.mutex == kGoalMutex; };
    const auto goalAngle = [](int, const TSpriteStates& e) { return ReportNumber(GoalAngle(e)); };
    // Two points (101, 80) and (102, 120) print as 101:80+102:120.
    const auto needs = [](int, const TSpriteStates& e) {
        std::string points;
        for (const engVector& p : e.Points)
        {
            if (!points.empty())
                points += '+';
            points += std::to_string(SaturateCast<int>(p.x)) + ":" + ReportNumber(p.y);
        }
        return points.empty() ? std::string("-") : points;
    };
    const TReportColumn radius = Field(&TSpriteStates::min_height);
    // One column serves two roles: for a ring it prints the slot count, for a token the slot it
    // stands on.
    const TReportColumn slots = Field(&TSpriteStates::angles);
    sheet.Answer("rings")
        .Kind("rings")
        .Int("state", m_State)
        .Open()
        .Solved()
        .Rows("e", [=](const TSpriteStates& e) { return IsRing(e) || IsToken(e) || isZone(e) || isGoal(e); },
              {ByRole({{IsRing, {Tag("r"), Index(), Mutex(), radius, Angle(), slots, Place()}},
                       {IsToken,
                        {Tag("t"), Index(), Mutex(), Field(&TSpriteStates::sequence), slots, radius, Place(), Angle(), Look()}},
                       {isZone, {Tag("z"), Index(), Place()}},
                       {isGoal, {Tag("g"), Index(), Of(goalAngle), Look(), Of(needs)}}})});
}

DEFINE_GAME_CREATOR(CGatherObjectInCircle)
