/*
 * Lets the player drag sliders along a straight range or a Bezier curve while linked sliders move
 * the opposite way. A press leads from waiting through a one-frame starting state to a drag in y
 * or x, and the release checks every slider and either wins or waits again. Step runs Hover first,
 * then the state, and stores the mouse last, so that Drag can measure the move since the frame
 * before. A curve slider's place follows from its parameter in m_T, which runs parallel to the
 * element list and must be brought up to date whenever a position is set from outside.
 */
#include "games/mini/turning/CHeightControl2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/TObjectMove.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>

namespace
{
// Start value of the nearest-point search; a sample at this distance or farther is never taken.
constexpr float kFarAway = 1000000.0f;

// A press takes the engine's down edge more than 700 ms of play after the load; the release
// ends the drag. The game lights sliders itself (linked ones too); the cursor follows the
// slider under the pointer. The hint button is set on every frame, gated or not.
constexpr TMiniGameRow kHeightControlRow = {
    .name = "CHeightControl2",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// Returns a reference, so Drag can write the one coordinate that moves without caring which it is.
float& Moving(engVector& v, bool vertical)
{
    return vertical ? v.y : v.x;
}
float Moving(const engVector& v, bool vertical)
{
    return vertical ? v.y : v.x;
}
} // namespace

CHeightControl2::CHeightControl2() : CTemplateMiniGame(kHeightControlRow) {}

engVector CHeightControl2::BezierPoint(float t, const TSpriteStates& e)
{
    return CubicBezierPoint(t, e.Points[0], e.Points[1], e.Points[2], e.Points[3]);
}

// The limit itself is outside: with min_length 5, a distance of 4.9 is in place and 5 is not. A
// min_length of 0 can never be met.
bool CHeightControl2::IsInPlace(const TSpriteStates& e)
{
    const engVector d = e.position - e.need_position;
    return d.Length() < e.min_length;
}

// Tries the curve at steps of kCurveStep and keeps the nearest sample, the earlier one on a tie.
// The element must have four points and m_T must already cover the index. If no sample is near
// enough, t is 0 and the position stays.
void CHeightControl2::PutOnCurve(int index, bool snap)
{
    TSpriteStates& e = *ElementAt(index);
    float best = kFarAway;
    float bestT = 0.0f;
    engVector bestPoint = e.position;
    for (float t = 0.0f; t <= 1.0f; t += kCurveStep)
    {
        const engVector p = BezierPoint(t, e);
        const float d = (p - e.position).Length();
        if (d < best)
        {
            best = d;
            bestT = t;
            bestPoint = p;
        }
    }
    m_T[static_cast<size_t>(index)] = bestT;
    if (snap)
        e.position = bestPoint;
}

bool CHeightControl2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const size_t count = Elements().size();
    // Sized before the loop, since PutOnCurve writes into m_T by index.
    m_T.assign(count, 0.0f);
    m_Lit.assign(count, 0);
    const bool vertical = !m_Words.type_no_demo;
    for (int i = 0; i < static_cast<int>(count); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (!IsSlider(e) || !IsCurve(e))
            continue;
        PutOnCurve(i, true);
        // The exact compare matches the span test in Drag, where a difference of zero would be a
        // division by zero.
        if (loaded && Moving(e.Points[3], vertical) == Moving(e.Points[0], vertical))
            GameLog("the slider %d has a curve whose first and last points share their %s; dragging it does nothing", e.id,
                    vertical ? "y" : "x");
    }
    m_State = kWaiting;
    m_Dragged = m_LastUnder = -1;
    m_GrabOffset = engVector{};
    return loaded;
}

void CHeightControl2::ResetPlay()
{
    RestoreStartLayout();
    std::vector<TSpriteStates>& elements = Elements();
    m_T.resize(elements.size(), 0.0f);
    m_Lit.assign(elements.size(), 0);
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        // Idle: look 1, which the load does not set.
        SetElementState(&e, kIdle);
        // The parameter of the place the load put it on.
        if (IsSlider(e) && IsCurve(e))
            PutOnCurve(i, false);
    }
    m_State = kWaiting;
    m_Dragged = m_LastUnder = -1;
    m_GrabOffset = engVector{};
}

// Turns the listed mutex values into element indices. A value that no element has is dropped, and
// one listed twice gives its index twice, so that slider moves twice per step.
std::vector<int> CHeightControl2::LinkedOf(const TSpriteStates& slider)
{
    std::vector<int> linked;
    for (int value : slider.vector_int)
        if (const int index = IndexOf(FindElementByMutex(value)); index >= 0)
            linked.push_back(index);
    return linked;
}

bool CHeightControl2::CheckSliders()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsSlider(e))
            continue;
        const bool in = IsInPlace(e);
        SetElementState(&e, in ? kInPlace : kIdle);
        // There is no early return, because each slider must get its look even after one is found
        // out of place. Without sliders the result is true.
        all = all && in;
    }
    return all;
}

// In place wins over dragged, and dragged over lit or idle. The linked sliders pass false and fall
// back on m_Lit, so they stay lit while the hovered slider moves them.
void CHeightControl2::SetMovedLook(int index, bool dragged)
{
    TSpriteStates& e = *ElementAt(index);
    if (IsInPlace(e))
        SetElementState(&e, kInPlace);
    else if (dragged)
        SetElementState(&e, kDragged);
    else
        SetElementState(&e, m_Lit[static_cast<size_t>(index)] ? kLit : kIdle);
}

void CHeightControl2::Hover(int under)
{
    TSpriteStates* h = ElementAt(under);
    if (m_State != kStarting && h && IsSlider(*h))
    {
        // Only an idle slider is raised to lit, so the dragged and in-place looks survive
        // hovering.
        if (h->currentState < kLit)
            SetElementState(h, kLit);
        // A hovered slider that is already in place does not light its linked ones.
        if (h->currentState <= kDragged && h->accept_good_state)
            for (int index : LinkedOf(*h))
            {
                m_Lit[static_cast<size_t>(index)] = 1;
                SetElementState(ElementAt(index), kLit);
            }
    }
    TSpriteStates* previous = ElementAt(m_LastUnder);
    // Runs only in the frame the pointer leaves, and takes back the lighting that slider gave. Its
    // own look returns to idle only from idle or lit, so a slider keeps its dragged look when the
    // pointer runs ahead of it.
    if (previous && m_LastUnder != under)
    {
        if (previous->currentState < kDragged)
            SetElementState(previous, kIdle);
        if (previous->accept_good_state)
            for (int index : LinkedOf(*previous))
            {
                m_Lit[static_cast<size_t>(index)] = 0;
                SetElementState(ElementAt(index), kIdle);
            }
    }
    m_LastUnder = under;
}

void CHeightControl2::Drag(const TMiniInput& input, bool vertical)
{
    TSpriteStates* slider = ElementAt(m_Dragged);
    if (!slider)
    {
        m_State = kWaiting;
        return;
    }
    const engVector mouse = input.mouse;
    if (!IsCurve(*slider))
    {
        if (mouse != m_PreviousMouse)
        {
            float& c = Moving(slider->position, vertical);
            // The grab offset keeps the slider under the point where it was taken. Grabbed at y
            // 207 while standing at 200, the offset is 7, so the mouse at 220 asks for 213.
            const float wanted = Moving(static_cast<const engVector&>(mouse), vertical) - Moving(m_GrabOffset, vertical);
            const float delta = Moving(static_cast<const engVector&>(mouse), vertical) - Moving(m_PreviousMouse, vertical);
            c = ClampFloat(wanted, slider->min_height, slider->max_height);
            SetMovedLook(m_Dragged, true);
            // A slider stopped by its range holds its linked sliders in that frame too.
            if (c == wanted)
                for (int index : LinkedOf(*slider))
                {
                    TSpriteStates& linked = *ElementAt(index);
                    float& lc = Moving(linked.position, vertical);
                    // Linked sliders move by the mouse's step since the last frame, reversed, each
                    // held within its own range.
                    lc = ClampFloat(lc - delta, linked.min_height, linked.max_height);
                    SetMovedLook(index, false);
                }
        }
    }
    else if (mouse != m_CurveMouse)
    {
        const float d = Moving(static_cast<const engVector&>(mouse), vertical) - Moving(m_CurveMouse, vertical);
        const float span = Moving(slider->Points[3], vertical) - Moving(slider->Points[0], vertical);
        // A flat curve (logged at load) gives no step size.
        if (span != 0.0f)
        {
            // The step is the mouse's share of the curve's extent and keeps the sign of span. With
            // end points at y 100 and 300, a move of 10 gives 0.05, so t goes from 0.4 to 0.45.
            // With the ends reversed f is -0.05 and t falls to 0.35, so the slider follows the
            // mouse either way.
            const float f = std::fabs(d) * 100.0f / span / 100.0f;
            float& t = m_T[static_cast<size_t>(m_Dragged)];
            t = ClampFloat(d > 0.0f ? t + f : t - f, 0.0f, 1.0f);
            slider->position = BezierPoint(t, *slider);
            SetMovedLook(m_Dragged, true);
            for (int index : LinkedOf(*slider))
            {
                TSpriteStates& linked = *ElementAt(index);
                if (!IsCurve(linked))
                    continue;
                float& lt = m_T[static_cast<size_t>(index)];
                // Linked curves take the same step of t in reverse, whatever their own length;
                // straight ones are passed over.
                lt = ClampFloat(d > 0.0f ? lt - f : lt + f, 0.0f, 1.0f);
                linked.position = BezierPoint(lt, linked);
                SetMovedLook(index, false);
            }
        }
        m_CurveMouse = mouse;
    }
    // Checked after the move, so the last movement counts towards the win.
    if (input.release)
    {
        PlayNamedSound(slider->user_sound1);
        m_State = CheckSliders() ? kWon : kWaiting;
        m_Dragged = -1;
        m_GrabOffset = engVector{};
    }
}

void CHeightControl2::Step(const TMiniInput& input, float)
{
    Hover(input.underIndex);
    TSpriteStates* h = input.under;
    switch (m_State)
    {
    case kWaiting:
        if (h && IsSlider(*h) && input.click)
        {
            SetElementState(h, kDragged);
            PlayNamedSound(h->press_sound);
            m_State = kStarting;
            m_Dragged = input.underIndex;
            // Both references are taken at the press: the offset serves straight sliders, the
            // mouse position serves curves.
            m_GrabOffset = input.mouse - h->position;
            m_CurveMouse = input.mouse;
        }
        break;
    case kStarting:
        m_State = m_Words.type_no_demo ? kDraggingSideways : kDraggingUpDown;
        break;
    case kDraggingUpDown:
    case kDraggingSideways:
        Drag(input, m_State == kDraggingUpDown);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
    // Must stay last; set any earlier, Drag would see no movement and a straight slider would not
    // move.
    m_PreviousMouse = input.mouse;
}

bool CHeightControl2::DrawOrder(std::vector<int>& order)
{
    // The dragged slider once more on top.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        order.push_back(i);
    if (m_Dragged >= 0)
        order.push_back(m_Dragged);
    return true;
}

void CHeightControl2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        const bool x = item.Float(e.position.x, "position");
        const bool y = item.Float(e.position.y, "position");
        // The parameter of the restored place, the place itself kept.
        if (keep.Reading() && (x || y) && IsSlider(e) && IsCurve(e))
            PutOnCurve(index, false);
    });
    // Restoring drops any drag in progress. Even a layout with every slider in place goes to
    // waiting, and a win then needs the release of another drag.
    if (keep.Reading())
    {
        m_State = kWaiting;
        m_Dragged = -1;
    }
}

void CHeightControl2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto curve = [](int, const TSpriteStates& e) { return std::string(IsCurve(e) ? "1" : "0"); };
    const auto t = [this](int i, const TSpriteStates&) {
        // An index that m_T does not cover is reported as 0.
        return ReportNumber(static_cast<size_t>(i) < m_T.size() ? m_T[static_cast<size_t>(i)] : 0.0f);
    };
    const auto links = [this](int, const TSpriteStates& e) { return ReportJoin(LinkedOf(e)); };
    sheet.Answer("sliders")
        .Kind("sliders")
        .Open()
        .Int("state", m_State)
        .Flag("sideways", m_Words.type_no_demo)
        .Rows("e", IsSlider,
              {Index(), Click(), Place(), NeedPlace(), Field(&TSpriteStates::min_length), Look(), Of(curve), Of(t), Of(links)});
}

DEFINE_GAME_CREATOR(CHeightControl2)
