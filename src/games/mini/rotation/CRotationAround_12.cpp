/*
 * Runs a crank puzzle as a small state machine driven by Step. LoadDescription takes the two
 * movies and then calls ResetPlay, which finds the wheels and chooses between play and the
 * inactive state. In play, holding the crank changes the wheels' angles without wrapping them, and
 * a press on the check button hands over to Check, which measures wrapped copies against the
 * goals. Check starts the success or failure movie by changing m_State; Step then plays it out, to
 * the win or back to play, while DrawExtras paints it.
 */
#include "games/mini/rotation/CRotationAround_12.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace crank_wheels
{
constexpr unsigned kNormal = 1;
constexpr unsigned kTurned = 3;
// Past this many turns the wrap is taken in one step.
constexpr float kMostTurns = 1000.0f;

// Shown numbered elements are picked and lit by look, the cursor following; the press is the
// engine's down edge; input opens 700 ms after each load; the hint button is set on open
// frames only. An empty list is saved and nothing read back.
constexpr TMiniGameRow kRow = {
    .name = "CRotationAround_12",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

float Radians(int degrees)
{
    return static_cast<float>(degrees) * kPi / 180.0f;
}

long Milli(float value)
{
    return SaturateCast<long>(std::round(value * 1000.0f));
}
} // namespace crank_wheels

CRotationAround_12::CRotationAround_12() : CTemplateMiniGame(crank_wheels::kRow) {}

float CRotationAround_12::WrapByTurns(float angle)
{
    // Infinity less a turn is still infinity, so the loops below would never end on it.
    if (!std::isfinite(angle))
        return angle;
    if (std::fabs(angle) > crank_wheels::kMostTurns * kTwoPi)
        return WrapToTwoPi(angle);
    // The loops must stand in this order: a tiny negative angle such as -1e-9 plus a turn rounds
    // in float to a whole turn, which the second loop then brings to 0, keeping the result below
    // 2pi.
    while (angle < 0.0f)
        angle += kTwoPi;
    while (angle >= kTwoPi)
        angle -= kTwoPi;
    return angle;
}

bool CRotationAround_12::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireId(kWheelA, "wheel A (id 201)");
    check.RequireId(kWheelB, "wheel B (id 202)");
    check.RequireId(kCrank, "the crank (id 101)");
    check.RequireId(kCheck, "the check button (id 100)");
    check.RequireRole(kTested, kTested, "the tested pieces (mutex 200)");
    // A movie already held is kept on a later load. The 0.1 puts it at the same starting point
    // that ResetPlay returns it to.
    if (!m_Success.Holds() && m_Success.Take(m_Words.steam_right_anim))
        m_Success.Advance(0.1f);
    if (!m_Failure.Holds() && m_Failure.Take(m_Words.steam_wrong_anim))
        m_Failure.Advance(0.0f);
    ResetPlay();
    return loaded;
}

void CRotationAround_12::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Written after the base reset so that these angles stand last.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kTested)
            e.angle = crank_wheels::Radians(e.first_angle);
    m_WheelA = IndexOf(GetElementById(kWheelA));
    m_WheelB = IndexOf(GetElementById(kWheelB));
    // Step uses both wheel pointers unchecked in kPlay, so that state may be entered only when
    // both were found.
    m_State = m_WheelA >= 0 && m_WheelB >= 0 ? kPlay : kInactive;
    // A success shown before is put away, its movie back at its start.
    if (m_SuccessShown && m_Success.Holds())
    {
        m_Success.Start();
        m_Success.Advance(0.1f);
    }
    m_SuccessShown = false;
}

bool CRotationAround_12::CheckAngles()
{
    const float tolerance = m_Words.divide_min_lim * kHalfDegree;
    // The negated <= makes a NaN angle fail. With "divide_min_lim" 12 the tolerance is 12 x pi/360
    // = 0.105 radians, about 6 degrees: a goal of 90 takes 84 to 96, while a goal of 0 takes 0 to
    // 6 but not 357, which counts as 357 away.
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kTested && !(std::fabs(WrapByTurns(e.angle) - crank_wheels::Radians(e.need_angle)) <= tolerance))
            return false;
    return true;
}

void CRotationAround_12::Check(TSpriteStates& button)
{
    TSpriteStates* hidden = GetElementById(kHidden);
    if (CheckAngles())
    {
        // Leaves before anything has been hidden, so play goes on untouched.
        if (!m_Success.Holds())
            return;
        for (TSpriteStates& e : Elements())
            if (e.mutex == kTested)
                e.visible = false;
        if (hidden)
            hidden->visible = false;
        // This flag outlives kSuccess: DrawExtras goes on painting the movie after the win, and
        // ResetPlay uses it to know that the movie must be rewound.
        m_SuccessShown = true;
        m_State = kSuccess;
        return;
    }
    if (!m_Failure.Holds())
        return;
    SetElementState(&button, crank_wheels::kTurned);
    if (hidden)
        hidden->visible = false;
    m_Failure.Start();
    m_Failure.Advance(0.0f);
    m_State = kFailure;
}

void CRotationAround_12::Step(const TMiniInput& input, float dt)
{
    switch (m_State)
    {
    case kPlay:
    {
        TSpriteStates* crank = GetElementById(kCrank);
        TSpriteStates* under = input.under;
        if (under && input.held && under->id == kCrank)
        {
            SetElementState(under, crank_wheels::kTurned);
            LoopSound().StartUnlessHeld(under->press_sound);
            TSpriteStates* a = ElementAt(m_WheelA);
            TSpriteStates* b = ElementAt(m_WheelB);
            // A speed of 36 gives 36 x pi/360 x 10 = pi radians a second, a half turn; at a dt of
            // 0.02 that is 0.063. The sums may grow past a turn because CheckAngles wraps its own
            // copy.
            a->angle += dt * a->speed * kHalfDegree * 10.0f;
            b->angle -= dt * b->speed * kHalfDegree * 10.0f;
        }
        else
            LoopSound().Stop();
        // The crank lets go wherever the button comes up.
        if (!input.held && crank && crank->currentState == static_cast<int>(crank_wheels::kTurned))
            SetElementState(crank, crank_wheels::kNormal);
        // Stands after the sound branch: a press here is not on the crank, so the loop has already
        // been stopped when Check leaves kPlay, the one state in which Step stops it.
        if (under && input.click && under->id == kCheck)
            Check(*under);
        break;
    }
    case kSuccess:
        m_Success.Advance(dt);
        if (m_Success.Finished())
        {
            m_State = kWon;
            m_Solved = true;
        }
        break;
    case kWon:
        m_Solved = true;
        break;
    case kFailure:
        m_Failure.Advance(dt);
        if (m_Failure.Finished())
        {
            if (TSpriteStates* hidden = GetElementById(kHidden))
                hidden->visible = true;
            m_State = kPlay;
            if (TSpriteStates* button = GetElementById(kCheck))
                SetElementState(button, crank_wheels::kNormal);
        }
        break;
    default:
        break;
    }
}

void CRotationAround_12::DrawExtras()
{
    if (m_SuccessShown && m_Success.Holds())
        m_Success.Draw(m_Words.steam_position, m_Alpha);
    if (m_State == kFailure && m_Failure.Holds() && !m_Failure.Finished())
        m_Failure.Draw(m_Words.steam_position, m_Alpha);
}

void CRotationAround_12::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Gives back a function that looks the element up by id when it is called, so the report
    // follows the current elements.
    const auto place = [this](int id) {
        return [this, id] {
            const TSpriteStates* e = GetElementById(id);
            if (!e)
                return std::string("-1,-1");
            const engVector at = m_Puzzle.field_data.position + e->position;
            return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
        };
    };
    // Wheel B's rate is negated to match Step, which subtracts its turn: a speed of 36 reports
    // 3142 for wheel A and -3142 for wheel B. Other tested pieces report 0.
    const auto tested = [](int, const TSpriteStates& e) {
        float rate = 0.0f;
        if (e.id == kWheelA)
            rate = e.speed * kHalfDegree * 10.0f;
        else if (e.id == kWheelB)
            rate = -e.speed * kHalfDegree * 10.0f;
        return std::to_string(crank_wheels::Milli(WrapByTurns(e.angle))) + "," +
               std::to_string(crank_wheels::Milli(crank_wheels::Radians(e.need_angle))) + "," +
               std::to_string(crank_wheels::Milli(rate));
    };
    sheet.Answer("crank")
        .Kind("crank")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Text("crank", place(kCrank))
        .Text("check", place(kCheck))
        .Int("tolerance", [this] { return crank_wheels::Milli(m_Words.divide_min_lim * kHalfDegree); })
        .Rows("t", [](const TSpriteStates& e) { return e.mutex == kTested; }, {Id(), Of(tested)}, "tested");
}

DEFINE_GAME_CREATOR(CRotationAround_12)
