/*
 * Runs a board of rotors that shift the pieces around them. In the idle phase Press collects the
 * pieces near the clicked rotor and hands them to m_Shift; Step advances that shift until it ends,
 * and EndTurn lets CheckGoals decide between kWon and another idle phase. m_TurningRotor names the
 * rotor of the shift under way, and m_Hovered remembers the element last under the pointer so that
 * its light can be put out.
 */
#include "games/mini/rotation/CRotationAround6.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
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
constexpr unsigned kRotorsNormal = 1;
constexpr unsigned kRotorsLit = 2;
constexpr unsigned kRotorsTurning = 3;
// Less than this far from a point is on it.
constexpr float kRotorsPlaceReach = 2.0f;

// The game picks the topmost element of any role and lights rotors itself; input opens at
// 700 ms after each load; the hint button is set under a dialog too, not in the delay.
constexpr TMiniGameRow kRotationAround6Row = {
    .name = "CRotationAround6",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CRotationAround6::CRotationAround6() : CTemplateMiniGame(kRotationAround6Row) {}

bool CRotationAround6::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (TSpriteStates& e : Elements())
        if (e.mutex == kRotor && e.sequence == 0)
            e.sequence = 4;
    // Zero and non-finite values fall back to 60; CapturedBy uses the result as its reach around a
    // rotor's centre.
    m_Radius = m_Words.arroy_rotation != 0.0f && std::isfinite(m_Words.arroy_rotation) ? m_Words.arroy_rotation : 60.0f;
    // 0 is 1; a negative speed would never end a turn.
    float& step = m_Words.step;
    // step is a reference into m_Words, so the value corrected here is the speed that Press later
    // hands to the shift: 0 becomes 1 and -2.5 becomes 2.5.
    if (step == 0.0f)
        step = 1.0f;
    else
        step = check.PositiveOr(step, std::isfinite(step) ? std::fabs(step) : 1.0f, "step");
    check.RequireRole(kRotor, kRotor, "rotors (mutex 5)");
    if (loaded)
        for (const TSpriteStates& e : Elements())
        {
            if (e.mutex == kGoalPiece && e.Points.empty())
                GameLog("the goal piece id %d lists no Points: it is never on a place", e.id);
            if (e.mutex == kRotor && e.sequence < 0)
                GameLog("the rotor id %d has a sequence of %d: it never turns", e.id, e.sequence);
        }
    m_Phase = kIdle;
    m_TurningRotor = -1;
    m_Hovered = -1;
    m_Shift.Clear();
    return loaded;
}

void CRotationAround6::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kRotorsNormal);
    m_Phase = kIdle;
    m_TurningRotor = -1;
    m_Hovered = -1;
    m_Shift.Clear();
}

int CRotationAround6::PickByGame(const engVector& point)
{
    // The hit test is not limited to rotors, so a piece lying over a rotor takes the press and
    // Step ignores it.
    return IndexOf(HitTestElement(point, nullptr));
}

bool CRotationAround6::IsOnPlace(const TSpriteStates* element)
{
    if (!element || element->mutex != kGoalPiece)
        return false;
    // One place out of the list is enough, and the reach is exclusive: off by 1 and 1 gives about
    // 1.41 and counts, off by 2 and 0 gives 2 and does not. With an empty list the answer is
    // false.
    for (const engVector& p : element->Points)
    {
        const float dx = element->position.x - p.x;
        const float dy = element->position.y - p.y;
        if (std::sqrt(dx * dx + dy * dy) < kRotorsPlaceReach)
            return true;
    }
    return false;
}

std::vector<int> CRotationAround6::CapturedBy(int index)
{
    const TSpriteStates* rotor = ElementAt(index);
    if (!rotor)
        return {};
    return CapturePiecesAroundDisc(Elements(), {.centre = rotor->position, .radius = m_Radius, .lowMutex = kPiece, .highMutex = INT_MAX, .disc = index});
}

bool CRotationAround6::CheckGoals()
{
    bool all = true;
    // The loop does not stop at the first miss, because the placed pieces after it still have to
    // be lit and sounded. With no goal piece at all the answer is true.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kGoalPiece)
            continue;
        if (!IsOnPlace(&e))
        {
            all = false;
            continue;
        }
        // A piece with fewer than 3 entries in statesSprites still counts as placed, but it gets
        // neither the lit look nor the sound.
        if (e.statesSprites.size() >= 3)
        {
            SetElementState(&e, kRotorsLit);
            PlayNamedSound(e.user_sound1);
        }
    }
    return all;
}

void CRotationAround6::Hover(TSpriteStates* under, int underIndex)
{
    // The limit below 2 leaves a turning rotor, look 3, alone. A rotor that EndTurn has set to
    // normal under a resting pointer is lit again by the next step.
    if (under && under->mutex == kRotor && under->currentState < 2)
        SetElementState(under, kRotorsLit);
    TSpriteStates* last = ElementAt(m_Hovered);
    if (last && last->mutex == kRotor && last != under && last->currentState < 3)
        SetElementState(last, kRotorsNormal);
    m_Hovered = underIndex;
}

void CRotationAround6::Press(int index, TSpriteStates& rotor)
{
    PlayNamedSound(rotor.press_sound);
    const std::vector<int> held = CapturedBy(index);
    for (int piece : held)
    {
        // The held pieces are about to leave, so those on a place lose their lit look; CheckGoals
        // lights the ones that are on a place after the turn.
        TSpriteStates* e = ElementAt(piece);
        if (IsOnPlace(e) && e->statesSprites.size() >= 2)
            SetElementState(e, kRotorsNormal);
    }
    const TRingShiftRule rule = {.slide = m_Words.CheckButtonNeed, .towardLarger = m_Words.type_no_demo, .speed = m_Words.step};
    if (!m_Shift.Start(Elements(), held, rotor.position, rotor.sequence, rule))
        return;
    m_TurningRotor = index;
    m_Phase = kTurning;
    SetElementState(&rotor, kRotorsTurning);
}

void CRotationAround6::EndTurn()
{
    if (TSpriteStates* rotor = ElementAt(m_TurningRotor))
        SetElementState(rotor, kRotorsNormal);
    m_Phase = CheckGoals() ? kWon : kIdle;
    m_TurningRotor = -1;
}

void CRotationAround6::Step(const TMiniInput& input, float dt)
{
    if (!input.finishing)
        Hover(input.under, input.underIndex);
    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under && input.under->mutex == kRotor)
            Press(input.underIndex, *input.under);
        break;
    case kTurning:
        if (input.finishing)
        {
            // Finish has to come before EndTurn, since the goal check reads the positions the
            // pieces end on.
            m_Shift.Finish(Elements());
            EndTurn();
            break;
        }
        if (const TSpriteStates* rotor = ElementAt(m_TurningRotor))
            PlayNamedSoundUnlessPlaying(rotor->user_sound_rotate);
        if (!m_Shift.Advance(Elements(), dt))
            EndTurn();
        break;
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CRotationAround6::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (keep.Reading())
    {
        // Only positions are kept, so a restored board must not inherit a running shift, its rotor
        // or its phase from the board before.
        m_Shift.Clear();
        m_TurningRotor = -1;
        m_Phase = kIdle;
    }
}

void CRotationAround6::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Lists the pieces a press would take right now, as element indices joined by plus signs: 4+9,
    // or a dash when there are none.
    const auto held = [this](int index, const TSpriteStates&) {
        std::string out;
        for (int piece : CapturedBy(index))
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(piece);
        }
        return out.empty() ? std::string("-") : out;
    };
    // Tells apart a piece that is no goal piece (none), a goal piece without places (a dash) and
    // one with rounded places, such as 120:80/200:80.
    const auto places = [](int, const TSpriteStates& e) {
        if (e.mutex != kGoalPiece)
            return std::string("none");
        std::string out;
        for (const engVector& p : e.Points)
        {
            if (!out.empty())
                out += '/';
            out += std::to_string(SaturateCast<long>(std::round(p.x)));
            out += ':';
            out += std::to_string(SaturateCast<long>(std::round(p.y)));
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("rotors")
        .Kind("rotors")
        .Int("state", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Flag("larger", m_Words.type_no_demo)
        .Rows("r", [](const TSpriteStates& e) { return e.mutex == kRotor; }, {Index(), Place(), Look(), RoundedPosition(), Field(&TSpriteStates::sequence), Of(held)}, "rotors")
        .Rows("p", [](const TSpriteStates& e) { return e.mutex >= kPiece; }, {Index(), RoundedPosition(), Of(places)}, "pieces");
}

DEFINE_GAME_CREATOR(CRotationAround6)
