/*
 * Runs a walk from point to point as two phases: a click while waiting stores a target, the
 * walking phase glides towards it, and Arrive judges the step and returns to waiting. The order of
 * places lives in the points themselves: RelightPoints copies the required next place from the
 * point under the traveller into the traveller's icon_position, and the next Arrive compares with
 * that copy. Loading, arriving and restoring a save end with RelightPoints, so the lit points and
 * the copy follow the traveller's position.
 */
#include "games/mini/paths/CLabirint.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <cmath>

namespace
{
constexpr int kLabyrinthPlain = 1;
constexpr int kLabyrinthWalking = 3;
constexpr int kLabyrinthInReach = 3;
constexpr uint32_t kLabyrinthDelayMs = 100;

// Clicks count as the button goes up; the game's own search takes any numbered element under
// the pointer, shown or not; points light under it, any element left goes idle; every element
// is drawn, hidden or not.
constexpr TMiniGameRow kLabirintRow = {
    .name = "CLabirint",
    .delay = {EStartDelay::MoreThan, kLabyrinthDelayMs},
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CLabirint::CLabirint() : CTemplateMiniGame(kLabirintRow) {}

int CLabirint::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point);
}

bool CLabirint::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPoint, kPoint, "crossing points (mutex 100)");
    check.RequireRole(kTraveller, kTraveller, "the traveller (mutex 200)");
    // A step of 0 becomes 1 without going through the check; other values are checked, with 1 as
    // the fallback.
    m_Speed = m_Words.step == 0.0f ? 1.0f : check.PositiveOr(m_Words.step, 1.0f, "step");
    // The check's result is dropped here, so max_count keeps its value: at 0 only a point exactly
    // under the traveller is in reach, and below 0 none is.
    if (loaded && m_Words.max_count <= 0)
        check.PositiveOr(static_cast<float>(m_Words.max_count), 0.0f, "max_count");
    m_Phase = kWaiting;
    m_Walker = -1;
    RelightPoints();
    return loaded;
}

void CLabirint::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kWaiting;
    m_Walker = -1;
}

// Straight-line distance, with the limit itself included: a point 30 across and 40 down is 50
// away, in reach for a max_count of 50 but not for 49.
bool CLabirint::IsWithinReach(const TSpriteStates& point, const TSpriteStates& traveller) const
{
    const engVector d = point.position - traveller.position;
    return std::hypot(d.x, d.y) <= static_cast<float>(m_Words.max_count);
}

// The first pass sets the look of the crossing points by distance; the second looks for the point
// the traveller stands on. That match is by exact position, so when the traveller is on no point
// the required place and the indicator stay as they were.
void CLabirint::RelightPoints()
{
    TSpriteStates* traveller = FindElementByMutex(kTraveller);
    if (!traveller)
        return;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPoint)
            SetElementState(&e, IsWithinReach(e, *traveller) ? kLabyrinthInReach : kLabyrinthPlain);
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex != kPoint || e.position != traveller->position)
            continue;
        // Without an indicator the required place keeps its last value.
        if (TSpriteStates* indicator = FindElementByMutex(kIndicator))
        {
            traveller->icon_position = e.need_position;
            // Clamped before the cast, because a need_state of -1 would turn into a huge unsigned
            // look number.
            SetElementState(indicator, static_cast<unsigned>(std::max(e.need_state, 0)));
            break;
        }
    }
}

bool CLabirint::IsAtGoal()
{
    const TSpriteStates* traveller = FindElementByMutex(kTraveller);
    return traveller && traveller->position == traveller->need_position;
}

// The required place compared here was set at the point just left. RelightPoints has to stay last:
// run before the comparison, it would replace icon_position with what the new point demands. After
// a wrong step the walker is already back at startPosition, so the goal test and the relighting
// work from there.
void CLabirint::Arrive(TSpriteStates& walker, bool speak)
{
    PlayNamedSound(walker.user_sound2);
    SetElementState(&walker, kLabyrinthPlain);
    if (walker.position != walker.icon_position)
    {
        walker.position = walker.startPosition;
        if (speak && !walker.dialog.empty())
        {
            m_Dialog.Bind(walker.dialog);
            m_Dialog.Open();
        }
    }
    m_Walker = -1;
    m_Solved = IsAtGoal();
    m_Phase = kWaiting;
    RelightPoints();
}

void CLabirint::Step(const TMiniInput& input, float dt)
{
    if (m_Phase == kWaiting)
    {
        if (!input.under || input.under->mutex != kPoint || !input.click)
            return;
        // Sounds for a click on any crossing point, also one too far away to walk to.
        PlayNamedSound(input.under->press_sound);
        TSpriteStates* traveller = FindElementByMutex(kTraveller);
        m_Walker = IndexOf(traveller);
        if (traveller && IsWithinReach(*input.under, *traveller))
        {
            m_Phase = kWalking;
            m_Target = input.under->position;
            SetElementState(traveller, kLabyrinthWalking);
        }
        return;
    }
    TSpriteStates* walker = ElementAt(m_Walker);
    if (!walker)
    {
        m_Phase = kWaiting;
        return;
    }
    if (input.finishing)
    {
        // A save records the step taken, never the traveller between two points; the dialog
        // of a wrong step waits for the player's own step.
        walker->position = m_Target;
        Arrive(*walker, false);
        return;
    }
    // A false return from the move is taken as having reached the target, which ends the walk in
    // this same update.
    const bool arrived = !MovePointToward(walker->position, m_Target, m_Speed, dt);
    PlayNamedSoundUnlessPlaying(walker->user_sound1);
    if (arrived)
        Arrive(*walker, true);
}

void CLabirint::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        item.Float(e.position.x, "x");
        item.Float(e.position.y, "y");
    });
    // Looks, required place and indicator are not saved; they are worked out again from the
    // restored positions.
    if (keep.Reading())
        RelightPoints();
}

void CLabirint::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // A place of the traveller's on the design screen, "-" without one.
    const auto travellers = [this](engVector TSpriteStates::*place) {
        // The inner function looks the traveller up when it is called, so the report shows its
        // place at that moment.
        return [this, place] {
            const TSpriteStates* traveller = FindElementByMutex(kTraveller);
            if (!traveller)
                return std::string("-");
            const engVector at = m_Puzzle.field_data.position + traveller->*place;
            return ReportNumber(at.x) + "," + ReportNumber(at.y);
        };
    };
    sheet.Answer("labyrinth")
        .Open()
        .Int("phase", m_Phase)
        .Int("reach", m_Words.max_count)
        .Text("traveller", travellers(&TSpriteStates::position))
        .Text("next", travellers(&TSpriteStates::icon_position))
        .Text("goal", travellers(&TSpriteStates::need_position))
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPoint; }, {Index(), Place(), Look()});
}

DEFINE_GAME_CREATOR(CLabirint)
