/*
 * Plays a board of dials that one click can turn together. Click works out the targets in
 * spareAngle and lists the affected dials in m_Turning; Step moves their angles there and takes
 * the arrived ones off the list; once it is empty, EndTurn compares the angles with the goals.
 * m_Reversed and m_Steps follow Elements() by index and are sized in LoadDescription. Degrees from
 * the description are turned into radians before they are compared or added.
 */
#include "games/mini/rotation/CRotationAround5.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace limited_dials
{
constexpr int kNormal = 1;
constexpr int kClicked = 3;
constexpr float kGoalTolerance = 0.1f;

// The numbered elements are picked with their turn undone and lit by look, the cursor
// following; the press is the click; input opens past 500 ms after each load; the hint button
// is set also under a dialog.
constexpr TMiniGameRow kRotationAround5Row = {
    .name = "CRotationAround5",
    .delay = kOpenPastHalfSecond,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

// Toward the target by speed x dt; the last radian at once. True once it has arrived.
bool Arrive(float& value, float target, float speed, float dt)
{
    const float d = target - value;
    const float distance = std::fabs(d);
    // This also keeps the division below away from a distance of 0. An infinite speed, which the
    // load gives a dial whose speed is 0, ends here at once.
    if (distance < 1.0f || !std::isfinite(speed))
    {
        value = target;
        return true;
    }
    // d / distance is 1 or -1, so the move is speed x dt: from 0 to 3 at speed 2 and dt 0.5 the
    // value goes 1, 2, 3, and the call after that reports the arrival.
    value += d * (speed * dt / distance);
    if (d * (target - value) < 0.0f)
    {
        value = target;
        return true;
    }
    return false;
}

std::string Exact(float value)
{
    // Nine significant digits are enough to read the same float back.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
} // namespace limited_dials

CRotationAround5::CRotationAround5() : CTemplateMiniGame(limited_dials::kRotationAround5Row) {}

bool CRotationAround5::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const size_t count = Elements().size();
    m_Reversed.assign(count, 0);
    m_Steps.assign(count, 0.0f);
    check.RequireRole(1, std::numeric_limits<int>::max(), "dials (mutex 1 and up)");
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (!IsDial(e))
            continue;
        e.angle = e.spareAngle = limited_dials::Radians(static_cast<float>(e.first_angle));
        m_Steps[i] = limited_dials::Radians(static_cast<float>(e.angles));
        // A dial that never moves would hold the turn for ever: 0 arrives at once, a negative
        // speed goes by its size.
        const std::string field = "speed of dial " + std::to_string(e.id);
        if (e.speed < 0.0f)
            e.speed = check.PositiveOr(e.speed, -e.speed, field.c_str());
        else if (!(e.speed > 0.0f))
            e.speed = check.PositiveOr(e.speed, std::numeric_limits<float>::infinity(), field.c_str());
        for (const engVector& link : e.Points)
        {
            const int mutex = SaturateCast<int>(std::trunc(link.x));
            if (loaded && (mutex == 0 || !FindElementByMutex(mutex)))
                GameLog("a Points entry (%g, %g) of dial %d names no dial: passed over", static_cast<double>(link.x),
                        static_cast<double>(link.y), e.id);
        }
    }
    m_Turning.clear();
    m_Clicked = -1;
    m_Phase = kIdle;
    return loaded;
}

void CRotationAround5::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, limited_dials::kNormal);
        if (IsDial(e))
            e.angle = e.spareAngle = limited_dials::Radians(static_cast<float>(e.first_angle));
    }
    // A turn cut short by the Reset does not go on at the next click.
    m_Turning.clear();
    m_Clicked = -1;
    m_Phase = kIdle;
}

bool CRotationAround5::IsReversed(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Reversed.size() && m_Reversed[static_cast<size_t>(index)] != 0;
}

bool CRotationAround5::IsTargetInRange(int dial)
{
    const TSpriteStates* e = ElementAt(dial);
    if (!e || static_cast<size_t>(dial) >= m_Reversed.size())
        return false;
    const float low = limited_dials::Radians(e->min_height);
    const float high = limited_dials::Radians(e->max_height);
    if (low <= e->spareAngle && e->spareAngle <= high)
        return true;
    // A miss changes the dial's direction as well as the answer, so this is to be called once for
    // each target: with a range of 0 to 90 degrees, a target of 120 flips the flag and returns
    // false, and a second call would flip it back.
    m_Reversed[static_cast<size_t>(dial)] = IsReversed(dial) ? 0 : 1;
    return false;
}

bool CRotationAround5::CheckAngles() const
{
    // A dial at 360 degrees with a goal of 0 is a full turn away, not on it. A NaN angle fails
    // through the negated test.
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsDial(e) && !(std::fabs(e.angle - limited_dials::Radians(static_cast<float>(e.need_angle))) <=
                           limited_dials::kGoalTolerance))
            return false;
    return true;
}

// Counts from angle, not from spareAngle, so a second try replaces the first target and does not
// add to it. The index must be a valid one, since the element is used without a test.
float CRotationAround5::Turned(int dial, bool forward) const
{
    const TSpriteStates& e = *ElementAt(dial);
    const float step = m_Steps[static_cast<size_t>(dial)];
    return forward ? e.angle + step : e.angle - step;
}

void CRotationAround5::Click(int dial)
{
    TSpriteStates& e = *ElementAt(dial);
    SetElementState(&e, limited_dials::kClicked);
    PlayNamedSound(e.press_sound);
    m_Clicked = dial;
    m_Phase = kTurning;
    e.spareAngle = Turned(dial, !IsReversed(dial));
    // IsTargetInRange reads the spareAngle just set and flips the direction on a miss, so the
    // second call of Turned goes the other way: at 90 degrees with a step of 30 and a range of 0
    // to 90, 120 is out and the target becomes 60. That second target is not checked.
    if (!IsTargetInRange(dial))
        e.spareAngle = Turned(dial, !IsReversed(dial));
    m_Turning.push_back(dial);
    for (const engVector& link : e.Points)
    {
        const int mutex = SaturateCast<int>(std::trunc(link.x));
        TSpriteStates* other = mutex != 0 ? FindElementByMutex(mutex) : nullptr;
        if (!other)
            continue;
        const int index = IndexOf(other);
        // A linked dial first goes the way the link says, whatever its own direction flag. Only
        // after a miss does the flag, flipped by then, decide.
        other->spareAngle = Turned(index, link.y >= 0.0f);
        if (!IsTargetInRange(index))
            other->spareAngle = Turned(index, !IsReversed(index));
        m_Turning.push_back(index);
    }
}

void CRotationAround5::EndTurn()
{
    if (TSpriteStates* clicked = ElementAt(m_Clicked))
        SetElementState(clicked, limited_dials::kNormal);
    m_Clicked = -1;
    m_Turning.clear();
    m_Phase = CheckAngles() ? kWon : kIdle;
}

void CRotationAround5::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        if (input.open && input.click && input.under && IsDial(*input.under))
            Click(input.underIndex);
        break;
    case kTurning:
        // There is no increment in the loop head: an erase moves the next entry into place k, and
        // that entry has to be visited before going on.
        for (size_t k = 0; k < m_Turning.size();)
        {
            TSpriteStates* e = ElementAt(m_Turning[k]);
            if (!e)
            {
                m_Turning.erase(m_Turning.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            if (!input.finishing)
                PlayNamedSoundUnlessPlaying(e->move_sound);
            // For a save, the comma expression puts the dial on its target and counts it as
            // arrived, so the list empties in this one call and EndTurn follows.
            const bool arrived = input.finishing ? (e->angle = e->spareAngle, true)
                                                 : limited_dials::Arrive(e->angle, e->spareAngle, e->speed, dt);
            if (arrived)
                m_Turning.erase(m_Turning.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
        if (m_Turning.empty())
            EndTurn();
        break;
    case kWon:
        // This phase repeats in every step, so m_Solved is what keeps the sound to a single start.
        if (!m_Solved)
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        break;
    }
}

void CRotationAround5::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Point(e.position, "position");
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
    if (!keep.Reading())
        return;
    // Targets are not saved; they are set to the restored angles so that none from the replaced
    // board remains.
    for (TSpriteStates& e : Elements())
        e.spareAngle = e.angle;
    m_Turning.clear();
    m_Clicked = -1;
    // Restored on its goals (saved with the last turn, before the win was told): won.
    m_Phase = CheckAngles() ? kWon : kIdle;
}

void CRotationAround5::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Links are cut to whole numbers as in Click: the points (5, 0) and (7, -1) give 5:1+7:-1. A
    // dial with none gives a dash, so the last field is never blank.
    const auto dial = [this](int index, const TSpriteStates& e) {
        std::string links;
        for (const engVector& link : e.Points)
        {
            if (!links.empty())
                links += '+';
            links += std::to_string(SaturateCast<int>(std::trunc(link.x))) + ":" + (link.y >= 0.0f ? "1" : "-1");
        }
        return limited_dials::Exact(e.angle) + "," + std::to_string(e.angles) + "," + limited_dials::Exact(e.min_height) +
               "," + limited_dials::Exact(e.max_height) + "," + std::to_string(e.need_angle) + "," +
               (IsReversed(index) ? "1" : "0") + "," + (links.empty() ? "-" : links);
    };
    sheet.Answer("limiteddials")
        .Kind("limiteddials")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Rows("d", IsDial, {Index(), Mutex(), TurnedClick(), Of(dial)}, "dials");
}

DEFINE_GAME_CREATOR(CRotationAround5)
