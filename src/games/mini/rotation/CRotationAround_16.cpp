/*
 * Runs a bead puzzle in which pressing a button moves a ring of beads one place round its centre,
 * until each bead stands on one of its goal points. Step updates the hover looks, then acts on
 * m_State: a press in kIdle gathers the ring and hands it to m_Shift, kShifting advances it, and
 * EndShift tests the beads and chooses kWon or kIdle. kWon raises m_Solved one update later.
 * m_ShiftingCentre and m_Hovered are indices into the element list, so load and reset set both
 * back to -1.
 */
#include "games/mini/rotation/CRotationAround_16.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <string>

namespace
{
// Buttons, centres and beads share these look numbers. Look 2 marks a hovered button or centre as
// well as a shifting or placed bead.
constexpr unsigned kBeadsNormal = 1;
constexpr unsigned kBeadsLit = 2;
constexpr unsigned kBeadsTurning = 3;

// The game picks the topmost element of any role and lights by its own rule; input opens at
// 700 ms after each load; the hint button is set under a dialog too, not in the delay.
constexpr TMiniGameRow kRotationAround16Row = {
    .name = "CRotationAround_16",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// The goal pairs of a "vector_int": a -1 where an x stands is passed over.
std::vector<engVector> BeadGoalPoints(const std::vector<int>& values)
{
    // With {10, 20, -1, 30, 40} the result is (10, 20) and (30, 40). Only an x is tested for -1,
    // so {10, -1} gives the point (10, -1). A lone last value forms no pair and is dropped.
    std::vector<engVector> out;
    for (size_t i = 0; i < values.size();)
    {
        if (values[i] == -1)
        {
            ++i;
            continue;
        }
        if (i + 1 >= values.size())
            break;
        out.emplace_back(static_cast<float>(values[i]), static_cast<float>(values[i + 1]));
        i += 2;
    }
    return out;
}

// The goal element of a bead's "paint", without the sum passing the int range.
int BeadGoalId(const TSpriteStates& bead)
{
    // A paint of 3 gives the goal id 103. The comparison comes before the addition because signed
    // overflow is undefined.
    return bead.paint > INT_MAX - CRotationAround_16::kGoalIdBase ? INT_MIN : bead.paint + CRotationAround_16::kGoalIdBase;
}
} // namespace

CRotationAround_16::CRotationAround_16() : CTemplateMiniGame(kRotationAround16Row) {}

bool CRotationAround_16::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (TSpriteStates& e : Elements())
        if (e.mutex == kCentre && e.sequence == 0)
            e.sequence = 4;
    // Zero would leave every ring empty, NaN would fail every distance test and infinity would
    // remove the limit, so all three fall back to 60.
    m_RadiusLimit = m_Words.arroy_rotation != 0.0f && std::isfinite(m_Words.arroy_rotation) ? m_Words.arroy_rotation : 60.0f;
    // 0 is 1; a negative speed would never end a shift.
    float& step = m_Words.step;
    if (step == 0.0f)
        step = 1.0f;
    else
        step = check.PositiveOr(step, std::isfinite(step) ? std::fabs(step) : 1.0f, "step");
    check.RequireRole(kBead, kBead, "beads (mutex 15)");
    if (loaded)
        for (const TSpriteStates& e : Elements())
        {
            if (e.mutex == kButton && !GetElementById(e.parent))
                GameLog("the button id %d names no centre (parent %d): it does nothing", e.id, e.parent);
            if (e.mutex == kBead)
            {
                const TSpriteStates* goal = GetElementById(BeadGoalId(e));
                if (!goal)
                    GameLog("the bead id %d has no goal element (paint %d + 100): it is never in place", e.id, e.paint);
                else if (BeadGoalPoints(goal->vector_int).empty())
                    GameLog("the goal element id %d lists no whole (x, y) pair in its vector_int", goal->id);
            }
        }
    // Lights the beads that already start on a goal. The result is dropped: kWon is entered from
    // EndShift alone, so a win follows a shift and not a loaded layout.
    CheckAll();
    m_State = kIdle;
    m_ShiftingCentre = -1;
    m_Hovered = -1;
    m_ButtonSoundPlayed = false;
    m_Shift.Clear();
    return loaded;
}

void CRotationAround_16::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Every look goes back to normal first, because CheckAll lights placed beads but does not put
    // out the others.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kBeadsNormal);
    CheckAll();
    m_State = kIdle;
    m_ShiftingCentre = -1;
    m_Hovered = -1;
    m_ButtonSoundPlayed = false;
    m_Shift.Clear();
}

int CRotationAround_16::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

TSpriteStates* CRotationAround_16::CentreOf(const TSpriteStates& button)
{
    return GetElementById(button.parent);
}

std::vector<int> CRotationAround_16::CollectRing(const TSpriteStates& centre)
{
    std::vector<int> ring;
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.mutex != kBead || &e == &centre)
            continue;
        const float dx = e.position.x - centre.position.x;
        const float dy = e.position.y - centre.position.y;
        // Both tests must hold. The distance is strictly below the limit: with 60, a bead offset
        // by (36, 48) is exactly 60 away and stays out. Positions are relative to the field, so
        // origin is added for the hit test, which works in the pointer's coordinates.
        if (std::sqrt(dx * dx + dy * dy) < m_RadiusLimit && HitTestElement(e.position + origin, const_cast<TSpriteStates*>(&centre)))
            ring.push_back(static_cast<int>(i));
    }
    return ring;
}

bool CRotationAround_16::IsBeadInPlace(const TSpriteStates& bead)
{
    const TSpriteStates* goal = GetElementById(BeadGoalId(bead));
    if (!goal)
        return false;
    // One match among several goals is enough. No tolerance is added here, so a shift has to leave
    // the bead on the goal's own coordinates.
    for (const engVector& p : BeadGoalPoints(goal->vector_int))
        if (bead.position == p)
            return true;
    return false;
}

bool CRotationAround_16::CheckAll()
{
    // The loop goes on after a misplaced bead so that later placed ones are still lit. A bead with
    // fewer than three looks counts toward the result but gets neither light nor sound.
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kBead)
            continue;
        if (!IsBeadInPlace(e))
        {
            all = false;
            continue;
        }
        if (e.statesSprites.size() >= 3)
        {
            SetElementState(&e, kBeadsLit);
            PlayNamedSoundUnlessPlaying(e.user_sound1);
        }
    }
    return all;
}

void CRotationAround_16::Hover(TSpriteStates* under, int underIndex)
{
    if (under && under->mutex == kButton && under->currentState < 3)
    {
        // The flag limits the sound to once per visit. On a move straight from one button to
        // another it is still set here, is cleared below as the old button goes dark, and the new
        // button sounds on the next step.
        if (!m_ButtonSoundPlayed)
        {
            PlayNamedSoundUnlessPlaying(under->user_sound1);
            m_ButtonSoundPlayed = true;
        }
        SetElementState(under, kBeadsLit);
        if (TSpriteStates* centre = CentreOf(*under))
            SetElementState(centre, kBeadsLit);
    }
    // m_Hovered still holds the previous step's element here, which is how the button just left is
    // found; it may be overwritten only after this block.
    TSpriteStates* last = ElementAt(m_Hovered);
    if (last && last->mutex == kButton && last != under && last->currentState < 3)
    {
        SetElementState(last, kBeadsNormal);
        m_ButtonSoundPlayed = false;
        if (TSpriteStates* centre = CentreOf(*last))
            SetElementState(centre, kBeadsNormal);
    }
    m_Hovered = underIndex;
}

void CRotationAround_16::Press(TSpriteStates& button)
{
    TSpriteStates* centre = CentreOf(button);
    if (!centre)
        return;
    // Collected afresh at each press, since membership depends on where the beads stand now and
    // earlier shifts have moved them.
    const std::vector<int> ring = CollectRing(*centre);
    const TRingShiftRule rule = {.slide = m_Words.CheckButtonNeed, .towardLarger = button.brush == 0, .speed = m_Words.step};
    // If the shift does not start, the game stays idle; looks, sound and state change only after
    // this point.
    if (!m_Shift.Start(Elements(), ring, centre->position, centre->sequence, rule))
        return;
    for (int index : m_Shift.Pieces())
        SetElementState(ElementAt(index), kBeadsLit);
    PlayNamedSoundUnlessPlaying(centre->press_sound);
    m_ShiftingCentre = IndexOf(centre);
    m_State = kShifting;
    SetElementState(centre, kBeadsTurning);
}

void CRotationAround_16::EndShift(const TMiniInput& input)
{
    // The centre's look depends on m_ShiftingCentre, so the index is cleared last. CheckAll needs
    // the beads on their final places, so callers finish or advance the shift before coming here.
    if (TSpriteStates* centre = ElementAt(m_ShiftingCentre))
        SetElementState(centre, input.underIndex == m_ShiftingCentre ? kBeadsLit : kBeadsNormal);
    m_State = CheckAll() ? kWon : kIdle;
    m_ShiftingCentre = -1;
}

void CRotationAround_16::Step(const TMiniInput& input, float dt)
{
    if (!input.finishing)
        Hover(input.under, input.underIndex);
    switch (m_State)
    {
    case kIdle:
        if (input.click && input.under && input.under->mutex == kButton)
            Press(*input.under);
        break;
    case kShifting:
    {
        if (input.finishing)
        {
            // Completes the shift within this update. If that wins, IsMidMove stays true until a
            // further update in kWon has set m_Solved.
            m_Shift.Finish(Elements());
            EndShift(input);
            break;
        }
        // Must come before Advance: EndShift may light placed beads in this same update, and a
        // reset to normal after it would put them out again.
        if (input.underIndex != m_ShiftingCentre)
            for (int index : m_Shift.Pieces())
                SetElementState(ElementAt(index), kBeadsNormal);
        if (const TSpriteStates* centre = ElementAt(m_ShiftingCentre))
            PlayNamedSoundUnlessPlaying(centre->user_sound_rotate);
        if (!m_Shift.Advance(Elements(), dt))
            EndShift(input);
        break;
    }
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CRotationAround_16::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (keep.Reading())
    {
        // A shift begun before the read belongs to the replaced positions, so it is dropped
        // instead of moving the restored beads. Writing leaves it untouched.
        m_Shift.Clear();
        m_ShiftingCentre = -1;
        m_State = kIdle;
    }
}

void CRotationAround_16::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto centreIndex = [this](int, const TSpriteStates& e) { return std::to_string(IndexOf(CentreOf(e))); };
    const auto ring = [this](int, const TSpriteStates& e) {
        // A ring of the elements 4, 7 and 9 is reported as 4+7+9.
        std::string out;
        for (int index : CollectRing(e))
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(index);
        }
        return out.empty() ? std::string("-") : out;
    };
    const auto goals = [this](int, const TSpriteStates& e) {
        std::string out;
        if (const TSpriteStates* goal = GetElementById(BeadGoalId(e)))
            for (const engVector& p : BeadGoalPoints(goal->vector_int))
            {
            if (!out.empty())
                out += '/';
            out += std::to_string(SaturateCast<long>(std::round(p.x)));
            out += ':';
            out += std::to_string(SaturateCast<long>(std::round(p.y)));
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("rings")
        .Kind("rings")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Number("limit", m_RadiusLimit)
        .Rows("b", [](const TSpriteStates& e) { return e.mutex == kButton; }, {Index(), Click(), Of(centreIndex), Field(&TSpriteStates::brush)}, "buttons")
        .Rows("c", [](const TSpriteStates& e) { return e.mutex == kCentre; }, {Index(), RoundedPosition(), Field(&TSpriteStates::sequence), Of(ring)}, "centres")
        .Rows("d", [](const TSpriteStates& e) { return e.mutex == kBead; }, {Index(), RoundedPosition(), Of(goals)}, "beads");
}

DEFINE_GAME_CREATOR(CRotationAround_16)
