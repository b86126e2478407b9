/*
 * Plays two wheels turning in opposite directions, whose riders are matched in pairs and moved
 * over by a button. A wheel has a shown angle and a target in spareAngle: Press shifts the
 * targets, Step feeds fixed updates to TurnOnce until both wheels arrive, and UpdateRiders derives
 * the riders' angles. Transfer tests those angles against the meeting point and swaps the pair's
 * visibility, which is the record of progress CheckWin counts. Presses are taken in the idle state
 * alone, so a turn or pause runs on undisturbed.
 */
#include "games/mini/rotation/CRotationAroud_10.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/framework/WheelTurnStep.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
// The window reaches 1.8 degrees either side of 180, which leaves room for rounding in the summed
// float angles.
constexpr float kMeetLow = 0.99f * kPi;
constexpr float kMeetHigh = 1.01f * kPi;
constexpr int kNormal = 1;
constexpr int kPressed = 3;

// Numbered elements take the press, picked with their turn undone and lit by look; input opens
// 700 ms after each load; the hint button is set on open frames only.
constexpr TMiniGameRow kRotationAroud10Row = {
    .name = "CRotationAroud_10",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
};

float FirstAngle(const TSpriteStates& e)
{
    return static_cast<float>(e.first_angle) * kPi / 180.0f;
}
} // namespace

CRotationAroud_10::CRotationAroud_10() : CTemplateMiniGame(kRotationAroud10Row) {}

// Wrapping first lets a rider with more than a full turn qualify: 540 degrees counts as 180.
bool CRotationAroud_10::IsAtMeetingPoint(float angle)
{
    const float wrapped = WrapToTwoPi(angle);
    return wrapped >= kMeetLow && wrapped <= kMeetHigh;
}

bool CRotationAroud_10::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const int a = check.RequireId(kWheelA, "wheel A (id 1000)");
    const int b = check.RequireId(kWheelB, "wheel B (id 2000)");
    // Press uses both wheel pointers untested; this flag, which Step checks first, is its guard.
    m_Playable = a >= 0 && b >= 0;
    check.RequireId(kButton, "the transfer button (id 200)");
    check.RequireRole(kPlace, kPlace, "places (mutex 150)", kPlacesToWin);
    // Updates to a half turn: 0 turns at once; a negative count would never arrive.
    m_StepA = HalfTurnStep(*this, check, loaded, ElementAt(a), "need_delta_first_angle of wheel A");
    // A count of 30 gives a step of about 0.105 radians, so a quarter turn takes about 15 updates.
    m_StepB = HalfTurnStep(*this, check, loaded, ElementAt(b), "need_delta_first_angle of wheel B");
    ResetPlay();
    return loaded;
}

void CRotationAroud_10::ResetPlay()
{
    m_WheelA = -1;
    m_WheelB = -1;
    if (const TSpriteStates* a = GetElementById(kWheelA))
        m_WheelA = IndexOf(a);
    if (const TSpriteStates* b = GetElementById(kWheelB))
        m_WheelB = IndexOf(b);
    // Angle and target start equal, which is how TurnOnce knows a resting wheel; a difference left
    // here would be added to the next turn.
    for (int index : {m_WheelA, m_WheelB})
        if (TSpriteStates* wheel = ElementAt(index))
            wheel->angle = wheel->spareAngle = FirstAngle(*wheel);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kPlace)
            e.visible = false;
        else if (e.mutex == kItem)
            e.visible = true;
    }
    m_ArrivedA = m_ArrivedB = false;
    m_PauseTimer = 0.0f;
    m_TurnSteps.Reset();
    UpdateRiders();
    m_State = kIdle;
}

// Computed afresh from first_angle, so the riders gather no rounding of their own. The sum is not
// wrapped: 270 degrees on a wheel at 270 gives 540, and readers must wrap it.
void CRotationAroud_10::UpdateRiders()
{
    const TSpriteStates* a = ElementAt(m_WheelA);
    const TSpriteStates* b = ElementAt(m_WheelB);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kItem && b)
            e.angle = FirstAngle(e) + b->angle;
        else if (e.mutex == kPlace && a)
            e.angle = FirstAngle(e) + a->angle;
    }
}

// A true answer also sets the state; a false one leaves it as it was.
bool CRotationAroud_10::CheckWin()
{
    if (Elements().empty())
        return false;
    int shown = 0;
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kPlace && e.visible)
            ++shown;
    if (shown != kPlacesToWin)
        return false;
    m_State = kWon;
    return true;
}

// Saves hold places alone, so hidden items are worked out from them: a shown place 310 hides item
// 300. The id limit keeps the subtraction from overflowing.
void CRotationAroud_10::HideTransferredItems()
{
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kPlace && e.visible && e.id > std::numeric_limits<int>::min() + 10)
            if (TSpriteStates* item = GetElementById(e.id - 10))
                item->visible = false;
}

void CRotationAroud_10::TurnOnce()
{
    TSpriteStates* a = ElementAt(m_WheelA);
    TSpriteStates* b = ElementAt(m_WheelB);
    if (!a || !b)
    {
        m_State = kIdle;
        return;
    }
    // A target within one step is taken exactly, so the wheel does not overshoot: from 0 to 1.57
    // by 0.5 it goes 0.5, 1.0, 1.5, then 1.57.
    if (b->spareAngle <= b->angle + m_StepB)
    {
        // Angle and target are wrapped together; wrapping one alone could leave a whole turn
        // between them.
        b->angle = WrapToTwoPi(b->spareAngle);
        b->spareAngle = b->angle;
        // The wheel that arrives first passes this test again on later updates and stays put while
        // the other catches up.
        m_ArrivedB = true;
    }
    else
        b->angle += m_StepB;
    UpdateRiders();
    // Mirrors B with a falling angle: a quarter back from 0 aims at -pi/2 and ends wrapped at
    // 3pi/2.
    if (a->spareAngle >= a->angle - m_StepA)
    {
        a->angle = WrapToTwoPi(a->spareAngle);
        a->spareAngle = a->angle;
        m_ArrivedA = true;
    }
    else
        a->angle -= m_StepA;
    UpdateRiders();
    // The flags outlast an update; one left set would end the next turn as soon as the other wheel
    // arrived.
    if (m_ArrivedA && m_ArrivedB)
    {
        m_State = kIdle;
        m_ArrivedA = m_ArrivedB = false;
    }
}

void CRotationAroud_10::Press(int index, TSpriteStates& pressed)
{
    TSpriteStates* a = ElementAt(m_WheelA);
    TSpriteStates* b = ElementAt(m_WheelB);
    if (index == m_WheelB)
    {
        b->spareAngle += kPi / 2.0f;
        a->spareAngle -= kPi / 2.0f;
    }
    else if (index == m_WheelA)
    {
        // Here the wheels part by three quarters of a turn, against a half for a click on B; B
        // alone would give just two relative positions.
        a->spareAngle -= kPi / 2.0f;
        b->spareAngle += kPi;
    }
    else
    {
        if (pressed.id == kButton)
            Transfer(pressed);
        return;
    }
    m_State = kTurning;
    // Drops time left over from an earlier turn.
    m_TurnSteps.Reset();
    PlayNamedSound(pressed.press_sound);
}

// With several riders at the meeting point, the last item and the last place in element order are
// used.
void CRotationAroud_10::Transfer(TSpriteStates& button)
{
    m_PauseTimer = 0.0f;
    int item = 0;
    int place = 0;
    bool haveItem = false;
    bool havePlace = false;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex == kItem && IsAtMeetingPoint(e.angle))
        {
            item = e.id;
            haveItem = true;
        }
        else if (e.mutex == kPlace && IsAtMeetingPoint(e.angle))
        {
            place = e.id;
            havePlace = true;
        }
    }
    // Widened before the addition so that a large id cannot overflow; item 300 pairs with place
    // 310.
    if (haveItem && havePlace && static_cast<long long>(place) == static_cast<long long>(item) + 10)
    {
        if (TSpriteStates* from = GetElementById(item))
            from->visible = false;
        if (TSpriteStates* to = GetElementById(place))
            to->visible = true;
        SetElementState(&button, kPressed);
        m_State = kPause;
        PlayNamedSound(button.move_sound);
        return;
    }
    PlayNamedSound(button.press_sound);
}

// Idle is set before CheckWin, which may replace it with kWon; the other way round the win would
// be lost.
void CRotationAroud_10::EndPause()
{
    if (TSpriteStates* button = GetElementById(kButton))
        SetElementState(button, kNormal);
    m_State = kIdle;
    CheckWin();
}

void CRotationAroud_10::Step(const TMiniInput& input, float dt)
{
    if (!m_Playable)
        return;
    switch (m_State)
    {
    case kIdle:
        if (input.under && input.click)
            Press(input.underIndex, *input.under);
        break;
    case kTurning:
        if (input.finishing)
        {
            // Both wheels at their targets now.
            for (int index : {m_WheelA, m_WheelB})
                if (TSpriteStates* wheel = ElementAt(index))
                    wheel->spareAngle = wheel->angle = WrapToTwoPi(wheel->spareAngle);
            UpdateRiders();
            m_ArrivedA = m_ArrivedB = false;
            m_State = kIdle;
            break;
        }
        // One update of the turn each 1/60 s of play.
        m_TurnSteps.Advance(dt, [&](float) {
            // Advance can run several updates in one call; those after the turn's end do nothing.
            if (m_State == kTurning)
                TurnOnce();
        });
        break;
    case kPause:
    {
        // Infinity exceeds any finite speed, so finishing ends the pause within this call.
        m_PauseTimer += input.finishing ? std::numeric_limits<float>::infinity() : dt;
        const TSpriteStates* button = GetElementById(kButton);
        if (!button || m_PauseTimer > button->speed)
            EndPause();
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotationAroud_10::KeepState(TStateKeeper& keep)
{
    // The first lambda picks the ids to write, the second applies those read back.
    keep.ElementIds([](const TSpriteStates& e) { return e.mutex == kPlace && e.visible; },
                    [&](TSpriteStates& e) {
                        if (e.mutex == kPlace)
                            e.visible = true;
                        else
                            keep.Log("the saved place id %d is no place (mutex %d): passed over", e.id, e.mutex);
                    });
    if (keep.Reading())
    {
        HideTransferredItems();
        // Four places shown: the last transfer won.
        if (m_Playable)
            CheckWin();
    }
}

void CRotationAroud_10::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The index is held by reference so that its present value is read; pass a member, since a
    // temporary would not outlive the returned lambda.
    const auto wheel = [this](const int& index) {
        return [this, &index] {
            const TSpriteStates* w = ElementAt(index);
            if (!w)
                return std::string("-");
            const engVector at = m_Puzzle.field_data.position + w->position;
            return std::to_string(index) + "," + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) +
                   "," + std::to_string(SaturateCast<long>(std::round(WrapToTwoPi(w->angle) * 1000.0f)));
        };
    };
    const auto button = [this] {
        const TSpriteStates* b = GetElementById(kButton);
        if (!b)
            return std::string("-1,-1");
        const engVector at = m_Puzzle.field_data.position + b->position;
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    };
    const auto shown = [](int, const TSpriteStates& e) { return std::string(e.visible ? "1" : "0"); };
    // Rider angles can pass a full turn, so they are wrapped first; half a turn reads 3142.
    const auto wrapped = [](int, const TSpriteStates& e) { return std::to_string(SaturateCast<long>(std::round(WrapToTwoPi(e.angle) * 1000.0f))); };
    sheet.Answer("twowheels")
        .Kind("twowheels")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Flag("playable", m_Playable)
        .Text("a", wheel(m_WheelA))
        .Text("b", wheel(m_WheelB))
        .Text("button", button)
        .Rows("i", [](const TSpriteStates& e) { return e.mutex == kItem; }, {Id(), Of(wrapped), Of(shown)}, "items")
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPlace; }, {Id(), Of(wrapped), Of(shown)}, "places");
}

DEFINE_GAME_CREATOR(CRotationAroud_10)
