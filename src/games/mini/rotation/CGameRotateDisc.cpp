/*
 * Lets the player drag a disc round its centre, carries a linked disc along, and on release turns
 * the disc to its nearest position before checking for the solution. Step moves m_Phase from kIdle
 * through kDragging and kTurning to EndTurn, which snaps the angles and goes on to kDone or back
 * to kIdle. m_Dragged names the disc throughout, and its spareAngle holds the goal chosen at the
 * release. The mouse place of the previous step is stored in m_LastMouse, from which each drag
 * step measures its turn.
 */
#include "games/mini/rotation/CGameRotateDisc.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>

namespace
{
constexpr ENotchRounding kRotateDiscRounding = ENotchRounding::FirstDecimal;
constexpr int kRotateDiscIdle = 1;
constexpr int kRotateDiscOver = 2;
constexpr int kRotateDiscHeld = 3;
// Home: within this of 0; the common angle: within this of the first disc's.
constexpr float kRotateDiscHome = 0.05f;
constexpr float kRotateDiscCommon = 0.1f;

// A press grabs, a release lets go; the game's own pick (every element, its turn undone) and
// hover; the cursor follows the pick. Input opens more than 700 ms after the first load; each
// element's effect follows it.
constexpr TMiniGameRow kRotateDiscRow = {
    .name = "CGameRotateDisc",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .effects = EElementEffects::FollowElement,
    .kept = EKeptContainer::Floats,
};

// The start angle of an element: its "first_angle" positions of 2pi / "angles".
float RotateDiscStart(const TSpriteStates& e)
{
    // With angles 8 and first_angle 3 this is 0.7854 x 3 = 2.3562. The callers test angles >= 1
    // first, as 0 would divide by zero.
    return kTwoPi / static_cast<float>(e.angles) * static_cast<float>(e.first_angle);
}
} // namespace

CGameRotateDisc::CGameRotateDisc() : CTemplateMiniGame(kRotateDiscRow) {}

bool CGameRotateDisc::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (TSpriteStates& e : Elements())
    {
        if (e.angles >= 1)
            e.angle = RotateDiscStart(e);
        else if (loaded)
            GameLog("element %d: its \"angles\" %d gives no positions; it stays at its \"rotate\" and does not turn", e.id,
                    e.angles);
    }
    for (const TSpriteStates& e : Elements())
        if (loaded && e.mutex != 0 && e.sequence != 0 && !LinkOf(e))
            GameLog("disc %d: its \"sequence\" %d names no disc that turns; it turns alone", e.id, e.sequence);
    // 0 stands for the default of 1 radian a second and is not checked; other values are.
    m_SnapSpeed = m_Words.coeff_swap == 0.0f ? 1.0f : check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    m_Phase = kIdle;
    m_Dragged = m_Hovered = -1;
    m_LastMouse = engVector();
    return loaded;
}

void CGameRotateDisc::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
    {
        // Elements with fewer than two looks keep the one they have.
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kRotateDiscIdle);
        if (e.angles >= 1)
            e.angle = RotateDiscStart(e);
    }
    // Going back to kIdle also leaves kDone, so the discs can be grabbed again even though the
    // solved flag keeps its value.
    m_Phase = kIdle;
    m_Dragged = m_Hovered = -1;
    m_Solved = solved;
}

int CGameRotateDisc::PickByGame(const engVector& point)
{
    TElementFilter every;
    // Scenery takes part in the pick and so covers a disc below it; the IsTurnable test in Step
    // then refuses the grab.
    every.scenery = true;
    return FindElementAtRotated(point, every);
}

// May return the disc itself, when its sequence equals its own mutex and it is the first with that
// mutex. Callers that must not turn it twice compare the result with the disc.
TSpriteStates* CGameRotateDisc::LinkOf(const TSpriteStates& disc)
{
    // "sequence" 0 would name the scenery, which never turns.
    TSpriteStates* link = disc.sequence != 0 ? FindElementByMutex(disc.sequence) : nullptr;
    return link && IsTurnable(*link) ? link : nullptr;
}

void CGameRotateDisc::TurnLinked(const TSpriteStates& disc, float by)
{
    // Goes one link deep: the linked disc's own sequence is not followed, so a ring of links
    // cannot loop. The angle is not wrapped here; EndTurn does that.
    if (TSpriteStates* link = LinkOf(disc))
        link->angle += disc.accept_good_state ? by : -by;
}

void CGameRotateDisc::SetHover(int under)
{
    // The old element goes back to idle only if the pointer really left it, and the new one is lit
    // afterwards. An under of -1 just clears the hover.
    if (TSpriteStates* left = ElementAt(m_Hovered); left && m_Hovered != under)
        SetElementState(left, kRotateDiscIdle);
    m_Hovered = under;
    if (TSpriteStates* now = ElementAt(under))
        SetElementState(now, kRotateDiscOver);
}

// Each test is written as a negated <=, so an angle that is not a number fails instead of passing.
// With no discs at all the result is true, which is why EndTurn also asks for a playable load.
bool CGameRotateDisc::CheckDiscs()
{
    const TSpriteStates* first = nullptr;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        if (!m_Words.type_no_demo)
        {
            if (!(e.angle <= kRotateDiscHome))
                return false;
            continue;
        }
        if (!first)
            first = &e;
        else if (!(std::fabs(e.angle - first->angle) <= kRotateDiscCommon))
            return false;
    }
    return true;
}

void CGameRotateDisc::EndTurn(TSpriteStates* disc)
{
    // All elements with positions are snapped, not just the dragged one, because a linked disc can
    // stop between its own. A disc of 4 positions turned by 90 degrees takes a linked one of 3
    // from 0 to 90, which is 0.75 of a position, and it snaps to 120.
    for (TSpriteStates& e : Elements())
        if (e.angles >= 1)
            e.angle = WrapAngle(SnapAngle(e.angle, e.angles, kRotateDiscRounding), true);
    if (disc)
        PlayNamedSound(disc->user_sound1);
    // The phase is idle by default and becomes kDone only if the snapped angles pass, so the check
    // has to follow the snapping.
    m_Phase = kIdle;
    m_Dragged = -1;
    if (HasPlayableLoad() && CheckDiscs())
        m_Phase = kDone;
}

void CGameRotateDisc::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save's finish step: the turn to the position ends at once.
        if (m_Phase == kTurning)
        {
            TSpriteStates* disc = ElementAt(m_Dragged);
            if (disc)
            {
                // The link gets the rest of the way first: at 1.0 with a goal of 1.5708 that is
                // 0.5708. Once the angle is set to the goal, the difference would be 0.
                if (LinkOf(*disc) != disc)
                    TurnLinked(*disc, disc->spareAngle - disc->angle);
                disc->angle = disc->spareAngle;
            }
            EndTurn(disc);
        }
        return;
    }
    const engVector mouse = input.mouse;
    // The hover rests during a drag, so the held disc keeps its look even when the pointer slides
    // off it.
    if (m_Phase != kDragging)
        SetHover(input.underIndex);
    TSpriteStates* disc = ElementAt(m_Dragged);
    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under && IsTurnable(*input.under))
        {
            m_Dragged = input.underIndex;
            SetElementState(input.under, kRotateDiscHeld);
            m_Phase = kDragging;
            PlayNamedSound(input.under->press_sound);
        }
        break;
    case kDragging:
        if (!disc)
        {
            m_Phase = kIdle;
            break;
        }
        if (mouse.x != m_LastMouse.x || mouse.y != m_LastMouse.y)
        {
            // The centre is the field's position plus the disc's, to match the mouse coordinates.
            // The turn is the angle swept since the last step, so the disc does not jump to the
            // pointer when grabbed.
            const float turn = SweepAngle(m_Puzzle.field_data.position + disc->position, mouse, m_LastMouse);
            disc->angle += turn;
            TurnLinked(*disc, turn);
        }
        if (input.release)
        {
            // Wrapped before snapping, so that angle and goal lie in the same turn. With 4
            // positions, a release at 2.5 is 1.59 positions, which rounds to 2 and gives a goal of
            // about 3.1416.
            disc->angle = WrapAngle(disc->angle, true);
            disc->spareAngle = SnapAngle(disc->angle, disc->angles, kRotateDiscRounding);
            SetElementState(disc, kRotateDiscOver);
            m_Phase = kTurning;
        }
        break;
    case kTurning:
    {
        float applied = 0.0f;
        // StepAngleToward returns false when the disc has arrived, and otherwise reports in
        // applied how far it moved, which is what the linked disc must follow.
        if (!disc || !StepAngleToward(disc->angle, disc->spareAngle, m_SnapSpeed * dt, &applied))
            EndTurn(disc);
        else if (LinkOf(*disc) != disc)
            // A disc linked to itself turns along in the drag only: the other way round it would
            // undo each of its own steps and never arrive.
            TurnLinked(*disc, applied);
        break;
    }
    case kDone:
        // The flag is raised in the step after EndTurn. The phase stays here, so no disc can be
        // grabbed until a load or a reset.
        m_Solved = true;
        break;
    default:
        break;
    }
    // Stored on each step that is not a finishing one, in all phases, so the first drag step
    // measures from where the press was made.
    m_LastMouse = mouse;
}

void CGameRotateDisc::KeepState(TStateKeeper& keep)
{
    // A restored angle is brought into one turn: a far one would never come to its position.
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        if (item.Float(e.angle, "angle") && keep.Reading())
            e.angle = WrapToTwoPi(e.angle);
    });
}

void CGameRotateDisc::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto link = [this](int, const TSpriteStates& e) {
        // LinkOf is not const, hence the cast; the pointer is only read here. A disc linked to
        // itself reports its own index.
        const TSpriteStates* linked = const_cast<CGameRotateDisc*>(this)->LinkOf(e);
        return std::to_string(linked ? IndexOf(linked) : -1);
    };
    sheet.Answer("rotate_discs")
        .Kind("rotate_discs")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Flag("common", m_Words.type_no_demo)
        .Rows("e", nullptr,
              {Index(), Mutex(), Angle(), Field(&TSpriteStates::angles), Of(link), Field(&TSpriteStates::accept_good_state),
               Place(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CGameRotateDisc)
