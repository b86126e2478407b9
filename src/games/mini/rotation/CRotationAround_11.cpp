/*
 * Runs a maze on a dial: dragging round turns the dial, and dragging towards or away from its
 * centre moves a peg from ring to ring. The peg is not stored but computed from the dial's ring
 * ("brush") and angle, so a move is tried by changing those, testing the peg against the stage's
 * blocker and putting them back if it hits. Touching a turning obstacle sends the dial back to
 * ring 1. Going past the last ring ends the stage, and the last stage wins. Each open step handles
 * hover, then obstacles, then the current state.
 */
#include "games/mini/rotation/CRotationAround_11.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"
#include "shell/TextRoutines.h"

#include <cmath>
#include <string>

namespace dial_maze
{
// Every frame runs the step (the loop sound starts before the gates); input opens 700 ms after
// each load; the hint button is set on open frames only; the game hovers and picks itself.
constexpr TMiniGameRow kRotationAround11Row = {
    .name = "CRotationAround_11",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
};

// Wraps first, so angles a whole turn apart report the same number; 1.5708 gives 1571.
long Milliradians(float angle)
{
    return SaturateCast<long>(std::round(WrapToTwoPi(angle) * 1000.0f));
}
} // namespace dial_maze

CRotationAround_11::CRotationAround_11() : CTemplateMiniGame(dial_maze::kRotationAround11Row) {}

bool CRotationAround_11::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Dial = check.RequireId(kDial, "the dial (id 1)");
    bool blockers = true;
    for (int stage = 0; stage < kStages; ++stage)
    {
        const std::string field = "the blocker of stage " + std::to_string(stage + 1) + " (id " +
                                  std::to_string(kFirstBlocker + stage) + ")";
        // The call stands left of && so that every stage's blocker is checked even after one was
        // found missing.
        blockers = check.RequireId(kFirstBlocker + stage, field.c_str()) >= 0 && blockers;
    }
    // Step does nothing unless this holds, which is why the drag and ring methods use the dial
    // without a null test. The length checks below do not feed into it; PegPoint guards its own
    // indexing.
    m_Playable = m_Dial >= 0 && blockers;
    if (const TSpriteStates* dial = ElementAt(m_Dial))
    {
        check.RequireLength(dial->statesSprites.size(), kHeightLook + 1, "States of the dial (id 1)");
        check.RequireLength(dial->vector_int.size(), kRings, "vector_int of the dial (id 1)");
    }
    if (!m_StageMovie.Holds())
        m_StageMovie.Take(m_Words.steam_right_anim);
    if (!m_SpringMovie.Holds())
        m_SpringMovie.Take(m_Words.fire_anim);
    m_Pointed = -1;
    ResetDial();
    ShowStageStop();
    return loaded;
}

void CRotationAround_11::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Pointed = -1;
    ResetDial();
    // Must come before ShowStageStop, which picks the indicator look and the blocker from m_Stage.
    m_Stage = 1;
    ShowStageStop();
}

engVector CRotationAround_11::DialCentre() const
{
    const TSpriteStates* dial = ElementAt(m_Dial);
    return dial ? m_Puzzle.field_data.position + dial->position : m_Puzzle.field_data.position;
}

void CRotationAround_11::SetDialState(int k)
{
    if (TSpriteStates* dial = ElementAt(m_Dial))
        SetBlockState(*this, *dial, k, kBrushBlocksExact);
}

// Leaves the state at kIdle, so a caller that wants a movie to play must set its own state after
// this call.
void CRotationAround_11::ResetDial()
{
    if (TSpriteStates* dial = ElementAt(m_Dial))
    {
        dial->brush = 1;
        dial->angle = 0.0f;
        dial->rotate = 0.0f;
    }
    SetDialState(kNormal);
    m_State = kIdle;
}

void CRotationAround_11::ShowStageStop()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kHiddenAtStage)
            e.visible = false;
    // Past the last stage the indicator and m_Blocker keep their last values, and that blocker is
    // shown again below.
    if (m_Stage >= 1 && m_Stage <= kStages)
    {
        if (TSpriteStates* indicator = GetElementById(kIndicator))
            SetElementState(indicator, static_cast<unsigned>(m_Stage));
        m_Blocker = IndexOf(GetElementById(kFirstBlocker + m_Stage - 1));
    }
    if (TSpriteStates* blocker = ElementAt(m_Blocker))
        blocker->visible = true;
}

// Falls back to the field's position when there is no dial or its ring has no entry in vector_int,
// as can happen once the ring has gone past the last one.
engVector CRotationAround_11::PegPoint() const
{
    const TSpriteStates* dial = ElementAt(m_Dial);
    if (!dial || dial->brush < 1 || static_cast<size_t>(dial->brush) > dial->vector_int.size())
        return m_Puzzle.field_data.position;
    const CSprite* tall = dial->statesSprites.size() > kHeightLook ? dial->statesSprites[kHeightLook] : nullptr;
    const float height = tall ? tall->GetRegionHeight() : 0.0f;
    // The ring's entry is a depth measured in from the edge of the look: a height of 400 and an
    // entry of 50 put the peg 150 from the centre. At angle 0 that is (x, y + 150), at a quarter
    // turn (x - 150, y).
    const float r = height / 2.0f - static_cast<float>(dial->vector_int[static_cast<size_t>(dial->brush - 1)]);
    const engVector centre = DialCentre();
    return {centre.x - std::sin(dial->angle) * r, centre.y + std::cos(dial->angle) * r};
}

bool CRotationAround_11::IsPointOnElement(const engVector& point, int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return false;
    CSprite* sprite = HitSprite(*e);
    if (!sprite)
        return false;
    const engVector place = m_Puzzle.field_data.position + e->position;
    // The point is turned about the element's place instead of the sprite, so the opacity test can
    // work on the unturned picture.
    return IsOpaqueAt(sprite, place, RotatePointAround(place, point, e->angle));
}

bool CRotationAround_11::PegOnBlocker()
{
    TSpriteStates* blocker = ElementAt(m_Blocker);
    return blocker && HitTestElement(PegPoint(), blocker) != nullptr;
}

// Turns the dial by the angle the pointer swept about the centre since m_LastDrag, and moves
// m_LastDrag on even if the caller then takes the turn back.
void CRotationAround_11::TurnDial(const engVector& mouse)
{
    TSpriteStates* dial = ElementAt(m_Dial);
    if (!dial)
        return;
    const engVector centre = DialCentre();
    const float a0 = std::atan2(centre.y - m_LastDrag.y, centre.x - m_LastDrag.x);
    const float a1 = std::atan2(centre.y - mouse.y, centre.x - mouse.x);
    m_LastDrag = mouse;
    float d = a0 - a1;
    // Brings the difference into one positive turn. With the centre at (0, 0) and the pointer
    // going from (100, 0) to (0, 100), d is three quarters of a turn, and subtracting it equals
    // adding one quarter.
    if (d < 0.0f)
        d += kTwoPi;
    dial->angle -= d;
    NormalizeAngle(&dial->angle);
    dial->rotate = dial->angle;
}

void CRotationAround_11::Hover(int under)
{
    TSpriteStates* dial = ElementAt(m_Dial);
    if (under >= 0 && under == m_Dial)
    {
        SetElementCursor(dial);
        // Only a look below kOver is raised, so hovering cannot replace the grabbed look during a
        // drag.
        if (dial->mutex != 0 && dial->currentState < kOver)
            SetDialState(kOver);
    }
    // A grabbed dial keeps its look when the pointer slips off it; StepDrag restores the normal
    // one when the drag ends.
    if (m_Pointed >= 0 && m_Pointed == m_Dial && under != m_Dial && dial->currentState < kGrabbed)
        SetDialState(kNormal);
    m_Pointed = under;
}

// Tests the peg before turning each obstacle, and runs on every open step whatever the state, so
// obstacles keep turning while a movie plays.
void CRotationAround_11::StepObstacles(float dt)
{
    const TSpriteStates* dial = ElementAt(m_Dial);
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.mutex != kObstacle)
            continue;
        // Each ring has its own obstacle: ring 1 is tested against id 210, ring 2 against id 211.
        // The sum is made in long long so that it cannot overflow.
        if (dial && static_cast<long long>(e.id) == 209LL + dial->brush && IsPointOnElement(PegPoint(), static_cast<int>(i)))
        {
            PlayNamedSound(dial->user_sound2);
            // Without a spring movie the dial simply stays idle at ring 1, as ResetDial left it.
            ResetDial();
            if (m_SpringMovie.Holds())
            {
                m_SpringMovie.Start();
                m_State = kSpringBack;
            }
        }
        // The entry for the current stage scales the speed; an obstacle without one stands still
        // in that stage.
        if (m_Stage >= 1 && e.vector_int.size() >= static_cast<size_t>(m_Stage))
        {
            const float turn = dt * e.speed * kHalfDegree * 10.0f * static_cast<float>(e.vector_int[static_cast<size_t>(m_Stage - 1)]);
            // A NaN or infinite turn is dropped, since once added it would spoil the angle for
            // good.
            if (std::isfinite(turn))
                e.angle = e.accept_good_state ? e.angle + turn : e.angle - turn;
        }
    }
}

// Takes the step first and tests afterwards, because PegOnBlocker reads the ring from the dial.
// Returns true only when the step ended the stage.
bool CRotationAround_11::RingIn()
{
    TSpriteStates* dial = ElementAt(m_Dial);
    dial->brush += 1;
    PlayNamedSound(dial->user_sound1);
    SetDialState(kGrabbed);
    // Checked before the blocker test: beyond the last ring there is no ring position left to
    // test.
    if (dial->brush > kRings)
    {
        ++m_Stage;
        ShowStageStop();
        if (m_Stage > kStages)
        {
            m_State = kWon;
            LoopSound().Stop();
        }
        else
        {
            // ResetDial sets kIdle, so kStageMovie has to be assigned after it.
            ResetDial();
            m_StageMovie.Start();
            m_State = kStageMovie;
        }
        return true;
    }
    if (PegOnBlocker())
    {
        dial->brush -= 1;
        SetDialState(kNormal);
    }
    return false;
}

// Mirrors RingIn, but ring 1 is the outer limit and no stage can end here.
void CRotationAround_11::RingOut()
{
    TSpriteStates* dial = ElementAt(m_Dial);
    if (dial->brush <= 1)
        return;
    dial->brush -= 1;
    PlayNamedSound(dial->user_sound1);
    SetDialState(kGrabbed);
    if (PegOnBlocker())
    {
        dial->brush += 1;
        SetDialState(kNormal);
    }
}

void CRotationAround_11::StepDrag(const TMiniInput& input)
{
    TSpriteStates* dial = ElementAt(m_Dial);
    const engVector peg = PegPoint();
    // Measured from the peg, not from the dial's centre: a pointer that gets further than
    // kDragReach from the peg lets go of the dial.
    const float reach = std::hypot(peg.x - input.mouse.x, peg.y - input.mouse.y);
    if (!input.held || !(reach <= kDragReach))
    {
        m_State = kIdle;
        SetDialState(kNormal);
    }
    if (input.mouse.x == m_LastDrag.x && input.mouse.y == m_LastDrag.y)
        return;
    const float before = dial->angle;
    TurnDial(input.mouse);
    // A turn into the blocker is undone whole, but m_LastDrag has already moved on, so the refused
    // movement is not made up later.
    if (PegOnBlocker())
        dial->angle = dial->rotate = before;
    const engVector centre = DialCentre();
    const float toAnchor = std::hypot(m_Anchor.x - centre.x, m_Anchor.y - centre.y);
    const float toMouse = std::hypot(input.mouse.x - centre.x, input.mouse.y - centre.y);
    // At most one ring per step. The anchor moves to the pointer even if the ring change is
    // refused, so another try needs a further move of more than kRingStep.
    if (toAnchor - toMouse > kRingStep)
    {
        m_Anchor = input.mouse;
        RingIn();
    }
    else if (toMouse - toAnchor > kRingStep)
    {
        m_Anchor = input.mouse;
        RingOut();
    }
}

void CRotationAround_11::Step(const TMiniInput& input, float dt)
{
    if (!m_Playable)
        return;
    TSpriteStates* dial = ElementAt(m_Dial);
    if (m_State != kWon && m_State != kStageMovie && !input.finishing)
        LoopSound().StartUnlessHeld(dial->move_sound);
    if (input.finishing)
    {
        // The win told now, so that the save says so.
        if (m_State == kWon)
            m_Solved = true;
        return;
    }
    if (!input.open)
        return;
    // Must precede the switch, as the idle state grabs the dial by the m_Pointed set here.
    Hover(FindElementAtRotated(input.mouse, {.scenery = true, .shownOnly = true}));
    StepObstacles(dt);
    switch (m_State)
    {
    case kIdle:
        if (m_Pointed == m_Dial && input.held)
        {
            // Both references start at the grab point, so the first drag step measures turn and
            // ring distance from there.
            m_LastDrag = m_Anchor = input.mouse;
            SetDialState(kGrabbed);
            m_State = kDragging;
        }
        break;
    case kDragging:
        StepDrag(input);
        break;
    case kSpringBack:
        if (!m_SpringMovie.Holds() || m_SpringMovie.Finished())
        {
            PlayNamedSound(dial->user_sound3);
            m_State = kIdle;
        }
        else
            m_SpringMovie.Advance(dt);
        break;
    case kWon:
        m_Solved = true;
        break;
    case kStageMovie:
        LoopSound().Stop();
        m_StageMovie.Advance(dt);
        if (!m_StageMovie.Holds() || m_StageMovie.Finished())
        {
            // The loop was stopped on each step of the movie and is started again here, before
            // play goes on.
            LoopSound().Start(dial->move_sound);
            m_State = kIdle;
        }
        break;
    default:
        break;
    }
}

void CRotationAround_11::DrawExtras()
{
    // In Step the spring movie is advanced after its end was tested, so it can be over while the
    // state still stands; nothing is drawn for it then.
    if (m_State == kStageMovie && m_StageMovie.Holds() && !m_StageMovie.Finished())
        m_StageMovie.Draw(m_Words.steam_position, m_Alpha);
    if (m_State == kSpringBack && m_SpringMovie.Holds() && !m_SpringMovie.Finished())
        m_SpringMovie.Draw(m_Words.fire_position, m_Alpha);
}

void CRotationAround_11::KeepState(TStateKeeper& keep)
{
    // kStages + 1 is a valid value, the one RingIn leaves after a win. Only the stage is kept
    // here, not the dial's ring or angle.
    if (keep.LastInt(m_Stage, 1, kStages + 1, "stage") && keep.Reading())
        ShowStageStop();
}

void CRotationAround_11::DeclareReport(TReportSheet& sheet)
{
    const auto dial = [this] {
        const TSpriteStates* d = ElementAt(m_Dial);
        if (!d)
            return std::string("-");
        const engVector c = DialCentre();
        return std::to_string(std::lround(c.x)) + "," + std::to_string(std::lround(c.y)) + "," +
               std::to_string(dial_maze::Milliradians(d->angle));
    };
    const auto peg = [this] {
        const engVector p = PegPoint();
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    };
    // The peg tried on a ring at each mark, the dial's ring and angle put back after.
    const auto free = [this](int k) {
        TSpriteStates* d = ElementAt(m_Dial);
        if (!d)
            return std::string("-");
        const int ring = d->brush;
        const float angle = d->angle;
        std::string marks;
        // PegOnBlocker reads ring and angle from the dial itself, so both are overwritten for the
        // trial and must be restored before returning. Row k stands for ring k + 1.
        d->brush = k + 1;
        for (int m = 0; m < kFreeMarks; ++m)
        {
            // Multiplying before the integer division spreads the marks over the full circle;
            // dividing first would lose the remainder at every mark.
            d->angle = DegreesToRadians(static_cast<float>(m * 360 / kFreeMarks));
            marks += PegOnBlocker() ? '0' : '1';
        }
        d->brush = ring;
        d->angle = angle;
        return marks;
    };
    const auto obstacle = [this](int k) {
        for (const TSpriteStates& e : Elements())
            if (e.mutex == kObstacle && e.id == 210 + k)
                return std::to_string(dial_maze::Milliradians(e.angle));
        return std::string("-");
    };
    sheet.Answer("dialmaze")
        .Kind("dialmaze")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Flag("playable", m_Playable)
        .Int("stage", m_Stage)
        .Int("ring", [this] {
            const TSpriteStates* d = ElementAt(m_Dial);
            return d ? long{d->brush} : 0L;
        })
        .Text("dial", dial)
        .Text("peg", peg)
        .Table("free", [] { return kRings; }, free, "rings")
        .Table("o", [] { return kRings; }, obstacle, nullptr);
}

DEFINE_GAME_CREATOR(CRotationAround_11)
