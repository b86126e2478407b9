/*
 * Runs a lock worked by two tools as a small state machine. While playing, Step grabs a tool, Hold
 * drags it as long as the button stays down, and the release snaps it to its nearest listed value.
 * On the next update Judge turns that value into a number and compares it with the sequence entry
 * at m_Progress, which leads to a pin slide, a reset or no change. MovePins then ends in the open
 * phase or back in play. m_Held and m_Over are element indices, -1 for none, and KeepState packs
 * positions and progress into one point list.
 */
#include "games/mini/locks/CLockpick.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/hidden/hints/HintText.h"
#include "games/mini/locks/LockReport.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>

namespace
{
// Tools are held and let go (both edges read), more than 700 ms after the load; the pointer is
// turned back about each turned element. The hint runs under the gates too.
constexpr TMiniGameRow kLockpickRow = {
    .name = "CLockpick",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true},
    .kept = EKeptContainer::Points,
};
} // namespace

CLockpick::CLockpick() : CTemplateMiniGame(kLockpickRow) {}

// The base loader runs first because the links, the first angles and the checks below work on the
// elements and words it fills.
bool CLockpick::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    m_Phase = kPlaying;
    m_Over = m_Held = -1;
    m_Progress = 0;
    TLoadCheck check(*this, loaded);
    check.RequireLength(m_Words.ints.size(), 1, "the sequence (ints)");
    for (int role : {kSliderMutex, kPickMutex})
    {
        const char* field = role == kSliderMutex ? "the slider's stops (floats)" : "the pick's angles (floats)";
        // A tool that exists must list at least one value; a missing one is reported by its role
        // instead.
        if (const TSpriteStates* tool = FindElementByMutex(role))
            check.RequireLength(tool->floats.size(), 1, field);
        else
            check.RequireRole(role, role, role == kSliderMutex ? "the slider (mutex 1000)" : "the pick (mutex 2000)");
    }
    return loaded;
}

void CLockpick::ResetPlay()
{
    // The flag is carried across the restore, so replaying a won lock leaves it won whatever the
    // restore does to it.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kPlaying;
    m_Over = m_Held = -1;
    m_Progress = 0;
}

float CLockpick::NearestValue(const std::vector<float>& values, float x)
{
    float best = -1.0f;
    float distance = 0.0f;
    // The first value is taken unconditionally, so distance needs no large starting number. The
    // strict comparison keeps the earlier value on a tie: for 10 and 20, x = 15 gives 10.
    for (size_t i = 0; i < values.size(); ++i)
        if (i == 0 || std::fabs(values[i] - x) < distance)
        {
            best = values[i];
            distance = std::fabs(values[i] - x);
        }
    return best;
}

int CLockpick::SliderStops()
{
    const TSpriteStates* slider = FindElementByMutex(kSliderMutex);
    return slider ? static_cast<int>(slider->floats.size()) : 0;
}

// Finds the value by exact equality, which works because the release in Step has just copied a
// list value into the tool. With 3 slider stops the slider gives 0, 1 or 2, while pick angles 0, 1
// and 2 give 0, 3 and 4, so the tools share no number but 0.
int CLockpick::NumberOf(const TSpriteStates& tool)
{
    const std::vector<float>& values = tool.floats;
    const float at = tool.mutex == kSliderMutex ? tool.position.x : tool.angle;
    const int index = static_cast<int>(std::find(values.begin(), values.end(), at) - values.begin());
    if (tool.mutex == kSliderMutex || index == 0)
        return index;
    return index + SliderStops() - 1;
}

void CLockpick::LightIndicator(int id)
{
    if (TSpriteStates* indicator = GetElementById(id))
        SetElementState(indicator, kLit);
}

// Runs on each playing update with the button down and a tool held. The shown indicators are put
// out first, so moving from one stop to the next does not leave two of them lit.
void CLockpick::Hold(TSpriteStates& tool, const engVector& mouse)
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kIndicatorMutex && e.visible)
            SetElementState(&e, kIdle);
    const std::vector<float>& values = tool.floats;
    if (values.empty())
        return;
    const auto indexOf = [&](float v) { return static_cast<int>(std::find(values.begin(), values.end(), v) - values.begin()); };
    if (tool.mutex == kSliderMutex)
    {
        // Dragging is relative to the grab, so the slider does not jump to the pointer: taken at
        // mouse x 300 while standing at 120, it is at 160 when the mouse reaches 340. The first
        // and last stops are the limits, so the list has to be in ascending order.
        tool.position.x = ClampFloat(mouse.x - m_GrabMouseX + m_GrabStartX, values.front(), values.back());
        SetElementState(&tool, kUnderPointer);
        const int k = indexOf(NearestValue(values, tool.position.x));
        // Stop 0 has no indicator; stop 1 lights id 101.
        if (k >= 1)
            LightIndicator(kFirstSliderIndicator + k);
        return;
    }
    const engVector moved = mouse - m_LastPointer;
    m_LastPointer = mouse;
    // The pick turns only when the pointer has moved since the last update, so a press without
    // movement leaves its angle as it was.
    if (!(moved == engVector(0.0f, 0.0f)))
    {
        // The pivot in design units, as the pointer is.
        engVector pivot;
        tool.GetAbsolutePosition(pivot);
        // Measured at the pivot, with the field's offset added because the mouse position includes
        // it.
        const float a =
            kTwoPi - GetAngleBetween(engVector(0.0f, -1.0f), mouse - (m_Puzzle.field_data.position + pivot));
        // With angles from 0.5 to 2.0, a = 3.0 stops at 2.0, but a = 5.0 is above the limit of
        // about 4.71 and goes back to 0.5. Without the limit, a pointer just left of straight up
        // would throw the pick to its far end.
        if (values.front() > a || a > kPickLimit)
            tool.angle = values.front();
        else
            tool.angle = a > values.back() ? values.back() : a;
    }
    SetElementState(&tool, kUnderPointer);
    const int k = indexOf(NearestValue(values, tool.angle));
    // This is 100 plus the number NumberOf would give: with 3 stops, angle 1 lights id 103, right
    // after the slider's 101 and 102.
    if (k >= 1)
        LightIndicator(SliderStops() + k + 99);
}

void CLockpick::ShowWrongFirstHint()
{
    ShowHintText(m_Words.wall_spt);
}

void CLockpick::Judge()
{
    TSpriteStates* tool = ElementAt(m_Held);
    // Set before the comparison, so a wrong number, a 0 or a lost tool returns to play; a right
    // number replaces it below.
    m_Phase = kPlaying;
    if (!tool)
        return;
    const int n = NumberOf(*tool);
    const size_t entries = m_Words.ints.size();
    // Past the end of the sequence no number is right.
    if (static_cast<size_t>(m_Progress) < entries && n == m_Words.ints[static_cast<size_t>(m_Progress)])
    {
        ++m_Progress;
        // The progress is raised first because pin ids start at 1: the first right number moves
        // pin 1. A nonzero brush marks a pin as sliding. If no pin has that id, the next MovePins
        // reports the slide as finished at once.
        for (TSpriteStates& pin : Elements())
            if (pin.mutex == kPinMutex && pin.id == m_Progress)
                pin.brush = 1;
        m_Phase = kPinSlides;
        PlayNamedSound(m_Words.user_sound1);
    }
    else if (n != 0)
    {
        if (m_Progress == 0 && n < 4)
            ShowWrongFirstHint();
        PlayNamedSound(tool->user_sound1);
        Reset();
    }
    // Looked up again instead of using tool, because ResetPlay sets m_Held to -1.
    if (TSpriteStates* still = ElementAt(m_Held))
        SetElementState(still, kIdle);
    m_Held = -1;
}

// Moves the marked pins on and clears the mark of one that has arrived. The result is true when
// none is still on its way, including when none was marked.
bool CLockpick::MovePins(float dt)
{
    bool sliding = false;
    for (TSpriteStates& pin : Elements())
        if (pin.mutex == kPinMutex && pin.brush != 0)
        {
            if (!MovePointToward(pin.position, pin.need_position, m_Words.coeff_swap, dt))
                pin.brush = 0;
            else
                sliding = true;
        }
    return !sliding;
}

void CLockpick::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* found = input.under;
    SetElementCursor(found);
    const bool toolOrNothing = !found || IsTool(*found);
    if (found && IsTool(*found) && found->currentState < kUnderPointer)
        SetElementState(found, kUnderPointer);
    TSpriteStates* before = ElementAt(m_Over);
    // The old element goes back to idle when the pointer is now over a tool or over nothing. Look
    // 3 is spared, so a lit indicator is not put out by the pointer leaving it.
    if (before && before != found && toolOrNothing && before->currentState < kLit)
        SetElementState(before, kIdle);
    m_Over = input.underIndex;

    switch (m_Phase)
    {
    case kPlaying:
    {
        // The click input stays true while the button is down, so the test for a free hand keeps
        // the grab from being repeated and from passing to another tool under the pointer.
        if (input.click && m_Held < 0 && found && IsTool(*found))
        {
            m_Held = input.underIndex;
            m_GrabMouseX = input.mouse.x;
            m_GrabStartX = found->position.x;
            PlayNamedSound(found->press_sound);
        }
        TSpriteStates* tool = ElementAt(m_Held);
        if (tool && input.click)
            Hold(*tool, input.mouse);
        if (tool && input.release)
        {
            // Snapping here gives NumberOf an exact list value to find. Judging waits for the next
            // update, and no tool can be taken until play resumes.
            if (!tool->floats.empty())
            {
                if (tool->mutex == kSliderMutex)
                    tool->position.x = NearestValue(tool->floats, tool->position.x);
                else
                    tool->angle = NearestValue(tool->floats, tool->angle);
            }
            PlayNamedSound(tool->move_sound);
            m_Phase = kLetGo;
        }
        break;
    }
    case kLetGo:
        Judge();
        break;
    case kPinSlides:
        // The open phase needs the whole sequence: with 4 numbers, progress 3 returns to play and
        // progress 4 opens the lock.
        if (MovePins(dt))
            m_Phase = static_cast<size_t>(m_Progress) == m_Words.ints.size() ? kOpen : kPlaying;
        break;
    case kOpen:
        m_Solved = true;
        break;
    default:
        break;
    }
    // Stored after the switch, since Hold compares the new pointer with the one from the previous
    // update.
    m_LastPointer = input.mouse;
}

void CLockpick::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> points;
    if (!keep.Reading())
    {
        // A pin on its way is written where it arrives.
        if (m_Phase == kPinSlides)
        {
            // Saving really ends the slide in the running game too, choosing the phase as Step
            // would. The sliding mark is not part of the list, so a half-way position could not be
            // resumed.
            for (TSpriteStates& pin : Elements())
                if (pin.mutex == kPinMutex && pin.brush != 0)
                {
                    pin.position = pin.need_position;
                    pin.brush = 0;
                }
            m_Phase = static_cast<size_t>(m_Progress) == m_Words.ints.size() ? kOpen : kPlaying;
        }
        points.emplace_back(m_Phase == kOpen ? 1.0f : 0.0f, 0.0f);
        for (const TSpriteStates& e : Elements())
            points.push_back(e.position);
        points.emplace_back(static_cast<float>(m_Progress), 0.0f);
    }
    keep.List<engVector>(points, [](engVector& at, TKeptItem& item) { return item.Float(at.x, "x") && item.Float(at.y, "y"); });
    if (!keep.Reading() || points.empty())
        return;
    std::vector<TSpriteStates>& elements = Elements();
    // With 5 elements a full list has 7 points: the won mark at 0, positions at 1 to 5 and the
    // progress at 6. A shorter list places what it can and leaves m_Progress alone.
    const size_t placed = std::min(points.size() - 1, elements.size());
    const bool hasProgress = points.size() > elements.size() + 1;
    const float progress = hasProgress ? points[elements.size() + 1].x : 0.0f;
    // Tested before anything is changed, so a refused list leaves the game as it was. The negated
    // form also catches a value that is not a number.
    if (hasProgress && !(progress >= 0.0f && progress <= static_cast<float>(m_Words.ints.size())))
    {
        keep.Log("the saved progress %g lies outside the sequence of %zu numbers; the game keeps its own",
                 static_cast<double>(progress), m_Words.ints.size());
        keep.Refuse();
        return;
    }
    if (points.front().x == 1.0f)
        m_Phase = kOpen;
    for (size_t i = 0; i < placed; ++i)
        elements[i].position = points[i + 1];
    if (hasProgress)
        m_Progress = static_cast<int>(progress);
    for (const TSpriteStates& e : elements)
    {
        if (e.position.x < 10000.0f)
            continue;
        TSpriteStates* advanced = FindElementByMutex(e.need_state);
        // Looks climb one step per matching element: two that name the same target take it from 1
        // to 2 and then to 3, where it stays.
        if (advanced && advanced->currentState <= 2)
            SetElementState(advanced, advanced->currentState < 2 ? 2 : 3);
    }
}

void CLockpick::DeclareReport(TReportSheet& sheet)
{
    const auto values = [this](int role) {
        const TSpriteStates* tool = FindElementByMutex(role);
        std::string out;
        // A missing tool gives an empty list here, and so a dash in the report.
        for (float v : tool ? tool->floats : std::vector<float>())
        {
            if (!out.empty())
                out += '+';
            out += ReportNumber(v);
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Pieces("lockpick", [this] { return !IsStartDelayOver() || m_Phase != kPlaying; },
                 [](const TSpriteStates& e) { return e.mutex == kPinMutex && e.position == e.need_position; })
        .Ints("ints", m_Words.ints)
        .Int("progress", m_Progress)
        .Int("phase", m_Phase)
        .Text("stops", [values] { return values(kSliderMutex); })
        .Text("angles", [values] { return values(kPickMutex); })
        .Number("sliderx",
                [this] {
                    const TSpriteStates* slider = FindElementByMutex(kSliderMutex);
                    return slider ? slider->position.x : 0.0f;
                })
        .Text("pivot", [this] {
            const TSpriteStates* pick = FindElementByMutex(kPickMutex);
            engVector pivot;
            if (pick)
                pick->GetAbsolutePosition(pivot);
            pivot = m_Puzzle.field_data.position + pivot;
            return ReportNumber(pivot.x) + ":" + ReportNumber(pivot.y);
        });
}

DEFINE_GAME_CREATOR(CLockpick)
