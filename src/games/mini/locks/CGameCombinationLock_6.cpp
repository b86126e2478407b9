/*
 * Runs a lock of cylinders opened in turn with a pick moved by buttons. In kWaiting, Press turns a
 * button into a target and a motion; UpdatePickMotion then carries pick and pin, each finished
 * motion choosing the next: a lowered pick pushes the pin at its column, the pin sets or falls
 * back, the pick rises. A cylinder with no unset pins slides away in CylinderLeaves, which makes
 * the next one current or opens the lock. m_Pick, m_Held and m_Pin are element indices, -1 for
 * none.
 */
#include "games/mini/locks/CGameCombinationLock_6.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/TObjectMove.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <cmath>

namespace
{
// Hover compares looks by size, so the order of these three matters: an element at kPinLockPressed
// or above keeps its look while the pointer comes and goes.
constexpr int kPinLockIdle = 1;
constexpr int kPinLockOver = 2;
constexpr int kPinLockPressed = 3;
// The most columns a side move searches: a pick or a cylinder placed far off ends its search.
constexpr int kColumnSearch = 4096;
// Back-buffer width (System_GetNumber).
constexpr int kScreenWidthNumber = 17;

// Buttons take the down edge once more than 700 ms have passed; the pick undoes each element's
// turn; a save runs the pick's and the cylinders' motions to their ends in steps of 0.01 s.
constexpr TMiniGameRow kCombinationLock6Row = {
    .name = "CGameCombinationLock_6",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Points,
    .finishStep = 0.01f,
};

float ScreenWidth()
{
    EngineRef engine;
    return engine ? static_cast<float>(engine->System_GetNumber(kScreenWidthNumber)) : 1024.0f;
}
} // namespace

CGameCombinationLock_6::CGameCombinationLock_6() : CTemplateMiniGame(kCombinationLock6Row) {}

// Pins hang on their cylinder through parentElement, so a pin's plain position is relative to it
// and must pass through here before it is compared with the pick or a slot.
engVector CGameCombinationLock_6::Absolute(const TSpriteStates& e) const
{
    engVector at;
    e.GetAbsolutePosition(at);
    return at;
}

bool CGameCombinationLock_6::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    m_Phase = kWaiting;
    m_Motion = 0;
    m_Pick = m_Held = m_Pin = m_HoverIdx = -1;
    m_Current = 0;
    if (!loaded)
        return loaded;
    TLoadCheck check(*this);
    if (check.RequireRole(kPickMutex, kPickMutex, "pick") > 0)
    {
        TSpriteStates& pick = *FindElementByMutex(kPickMutex);
        pick.speed = check.PositiveOr(pick.speed, 1.0f, "pick speed");
        check.RequireLength(pick.vector_int.size(), 1, "cylinders (vector_int)");
        for (int mutex : pick.vector_int)
            if (TSpriteStates* cylinder = FindElementByMutex(mutex); !cylinder)
                GameLog("the pick names cylinder %d (vector_int), which no element has as its mutex; it cannot be "
                        "opened",
                        mutex);
            else if (cylinder->sequence <= 0)
                GameLog("cylinder %d has pin columns %d apart (sequence); the pick does not move along it",
                        cylinder->id, cylinder->sequence);
    }
    for (int button = kLeft; button <= kRaise; ++button)
        check.RequireRole(button, button, "buttons");
    return loaded;
}

void CGameCombinationLock_6::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kWaiting;
    m_Motion = 0;
    m_Current = 0;
    m_Pick = m_Held = m_Pin = m_HoverIdx = -1;
}

// m_Current counts along the pick's vector_int, which holds mutex values: with {11, 12, 13} and
// m_Current 1 the result is the index of the element whose mutex is 12. It is -1 without a pick or
// past the end of the list.
int CGameCombinationLock_6::CurrentCylinder()
{
    const TSpriteStates* pick = FindElementByMutex(kPickMutex);
    if (!pick || m_Current >= pick->vector_int.size())
        return -1;
    return IndexOf(FindElementByMutex(pick->vector_int[m_Current]));
}

void CGameCombinationLock_6::Hover(const TMiniInput& input)
{
    // Only the buttons and the pick light under the pointer; over another element nothing
    // changes.
    const TSpriteStates* under = input.under;
    const int m = under ? under->mutex : 0;
    const bool applies = !under || (m >= kLeft && m <= kRaise) || m == kPickMutex;
    if (applies)
    {
        if (input.under && input.under->currentState < kPinLockOver)
            SetElementState(input.under, kPinLockOver);
        if (TSpriteStates* before = ElementAt(m_HoverIdx); before && m_HoverIdx != input.underIndex &&
                                                          before->currentState < kPinLockPressed)
            SetElementState(before, kPinLockIdle);
    }
    m_HoverIdx = input.underIndex;
}

void CGameCombinationLock_6::Step(const TMiniInput& input, float dt)
{
    if (input.open)
        Hover(input);
    // Motions run on while input is closed. Presses are taken in kWaiting only, so none can
    // replace a target still being reached.
    switch (m_Phase)
    {
    case kWaiting:
        if (input.open && input.click && input.under)
            Press(*input.under);
        break;
    case kMoving:
        UpdatePickMotion(dt);
        break;
    case kCylinderLeaving:
        CylinderLeaves(dt);
        break;
    case kOpened:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CGameCombinationLock_6::Press(TSpriteStates& button)
{
    // Finished moves put m_Pick back to -1, so each press finds the pick anew; SideMove and Lower
    // use it without a test.
    m_Pick = IndexOf(FindElementByMutex(kPickMutex));
    if (m_Pick < 0)
        return;
    switch (button.mutex)
    {
    case kLeft:
    case kRight:
        SetElementState(&button, kPinLockPressed);
        PlayNamedSound(button.press_sound);
        SideMove(button.mutex == kRight);
        break;
    case kLower:
        if (m_Held >= 0)
            return;
        PlayNamedSound(button.press_sound);
        Lower();
        break;
    case kRaise:
        PlayNamedSound(button.press_sound);
        RaisePick();
        break;
    default:
        break;
    }
}

// Columns stand at x0, x0 + s, x0 + 2s and so on, and a pick slightly off its column must not be
// sent back to that same one. With x0 100, s 50 and the pick at 203, the left search stops at 250,
// steps back to 200, finds it under 10 px away and goes on to 150. A target at or past the pick's
// min_height or max_height is refused, as is moving a held cylinder already at its own limit.
void CGameCombinationLock_6::SideMove(bool toTheRight)
{
    TSpriteStates* cylinder = ElementAt(CurrentCylinder());
    TSpriteStates& pick = *ElementAt(m_Pick);
    // Columns 0 or fewer pixels apart: no column to move to (the search would never end).
    if (!cylinder || cylinder->sequence <= 0)
        return;
    const float cx = Absolute(*cylinder).x;
    const float x0 = cylinder->icon_position.x + cx;
    const float s = static_cast<float>(cylinder->sequence);
    const float p = pick.position.x;
    const bool held = m_Held >= 0;
    bool allowed = true;
    float x = x0;
    if (!toTheRight)
    {
        if (cylinder->min_height >= cx && held)
            allowed = false;
        if (p > x)
            for (int step = 0; x < p && step < kColumnSearch; ++step)
                x += s;
        x -= s;
        if (std::fabs(x - p) < 10.0f)
            x -= s;
        if (x <= pick.min_height)
            allowed = false;
    }
    else
    {
        if (cylinder->max_height <= cx && held)
            allowed = false;
        if (CSprite* sprite = GetCurrentSprite(cylinder))
        {
            const float r = cx + sprite->GetRegionWidth();
            // The first step is taken even when x0 lies beyond the pick. With x0 100, s 50 and p
            // 197 the search stops at 200, which is within 10 px, so the target becomes 250.
            if (x < r)
                for (int step = 0; step == 0 || (x <= p && x < r && step < kColumnSearch); ++step)
                    x += s;
            if (std::fabs(x - p) < 10.0f)
                x += s;
        }
        if (x >= pick.max_height)
            allowed = false;
    }
    if (held && IsHeldCylinderAtEdge(toTheRight))
        return;
    if (!allowed)
        return;
    m_PickTarget = engVector(x, pick.position.y);
    m_Phase = kMoving;
    m_Motion = kPickMove;
}

// velocity_angle serves here as a vertical offset in pixels: a cylinder at y 200 with a sprite 120
// high and an offset of -15 gives a target y of 305.
void CGameCombinationLock_6::Lower()
{
    TSpriteStates* cylinder = ElementAt(CurrentCylinder());
    CSprite* sprite = GetCurrentSprite(cylinder);
    if (!cylinder || !sprite)
        return;
    const TSpriteStates& pick = *ElementAt(m_Pick);
    m_PickTarget = engVector(pick.position.x, sprite->GetRegionHeight() + Absolute(*cylinder).y + pick.velocity_angle);
    m_Phase = kMoving;
    m_Motion = kLowering;
}

// True only when at least one element with id m_Current + 1 and an absolute y above 150 exists and
// each such element would cross the edge with one more column. With columns 60 apart, x 1200 is at
// the right edge (1260 > 1250) and x 40 at the left (-20 < 0).
bool CGameCombinationLock_6::IsHeldCylinderAtEdge(bool toTheRight)
{
    const TSpriteStates* cylinder = ElementAt(CurrentCylinder());
    const float s = cylinder ? static_cast<float>(cylinder->sequence) : 0.0f;
    bool found = false;
    for (const TSpriteStates& e : Elements())
    {
        const engVector at = Absolute(e);
        if (e.id != static_cast<int>(m_Current) + 1 || at.y <= 150.0f)
            continue;
        const bool atEdge = toTheRight ? at.x + s > 1250.0f : at.x - s < 0.0f;
        if (!atEdge)
            return false;
        found = true;
    }
    return found;
}

void CGameCombinationLock_6::RaisePick()
{
    // Let go before the rise, or UpdatePickMotion would lift the cylinder together with the pick.
    m_Held = -1;
    TSpriteStates* pick = ElementAt(m_Pick);
    if (!pick)
        pick = FindElementByMutex(kPickMutex);
    if (!pick)
        return;
    m_Pick = IndexOf(pick);
    m_PickTarget = pick->position;
    if (m_Current < pick->Points.size())
        m_PickTarget.y = pick->Points[m_Current].y;
    m_Phase = kMoving;
    m_Motion = kPickMove;
}

// Each call goes one look further, 0 or 1 to 2, then 2 to 3, and after that nothing changes; two
// pins sharing a slot thus light it in two steps.
void CGameCombinationLock_6::LightSlot(TSpriteStates& slot)
{
    if (slot.currentState == 0 || slot.currentState == 1)
        slot.currentState = 2;
    else if (slot.currentState == 2)
        slot.currentState = 3;
    else
        return;
    if (static_cast<size_t>(slot.currentState) < slot.statesSprites.size())
        slot.statesSprites[0] = slot.statesSprites[static_cast<size_t>(slot.currentState)];
}

void CGameCombinationLock_6::PinArrived()
{
    TSpriteStates& pin = *ElementAt(m_Pin);
    TSpriteStates* slot = FindElementByMutex(pin.need_state);
    TSpriteStates* pick = ElementAt(m_Pick);
    // A pin that names no slot falls back like one that misses. With min_length 12, a pin 9 px
    // from its slot sets and one 15 px away falls back.
    if (!slot || (Absolute(pin) - Absolute(*slot)).Length() > pin.min_length)
    {
        m_PinTarget = pin.startPosition;
        m_Motion = kFallingBack;
        return;
    }
    LightSlot(*slot);
    // The parked x is the only mark of a set pin: the test for pins left, the report and the
    // restored slot looks all read it.
    pin.position = engVector(kSetPinX, -kSetPinX);
    m_Pin = -1;
    if (pick)
        PlayNamedSound(pick->user_sound_place);
    const TSpriteStates* held = ElementAt(m_Held);
    if (!held)
    {
        m_Phase = kWaiting;
        return;
    }
    const bool pinsLeft = std::any_of(Elements().begin(), Elements().end(), [held](const TSpriteStates& e) {
        return e.parentElement == held && e.position.x < kSetPinX;
    });
    // The pick stays down and m_Held keeps the cylinder, so a side move now carries both; the next
    // pin needs the pick raised and lowered again, as Press refuses to lower while holding.
    if (pinsLeft)
    {
        m_Phase = kWaiting;
        return;
    }
    RaisePick();
    // Must follow RaisePick, which sets kPickMove: with that motion the rise would end in kWaiting
    // and the cylinder would stay.
    m_Motion = kRiseDone;
}

void CGameCombinationLock_6::UpdatePickMotion(float dt)
{
    TSpriteStates* pick = ElementAt(m_Pick);
    if (!pick)
    {
        m_Phase = kWaiting;
        return;
    }
    if (m_Motion == kLowering || m_Motion == kPickMove || m_Motion == kRiseDone)
    {
        // The held cylinder gets the pick's actual step, so the two stay aligned: a pick going
        // from 400 to 403 moves a cylinder from 380 to 383.
        const engVector before = pick->position;
        const bool moving = MovePointToward(pick->position, m_PickTarget, pick->speed, dt);
        if (TSpriteStates* held = ElementAt(m_Held))
            held->position = held->position + (pick->position - before);
        if (moving)
            return;
        if (m_Motion == kLowering)
        {
            const int cylinder = CurrentCylinder();
            // The cylinder is held even when no pin stands at the pick's x; the pick then waits
            // lowered and can carry it sideways.
            m_Held = cylinder;
            m_Pin = -1;
            for (int i = 0; cylinder >= 0 && i < static_cast<int>(Elements().size()) && m_Pin < 0; ++i)
                if (const TSpriteStates& e = *ElementAt(i);
                    e.parentElement == ElementAt(cylinder) && IsNearlyEqual(Absolute(e).x, pick->position.x))
                    m_Pin = i;
            if (m_Pin < 0)
            {
                m_Phase = kWaiting;
                m_Motion = 0;
                m_Pick = -1;
                return;
            }
            m_Motion = kPushing;
            PlayNamedSound(pick->move_sound);
            TSpriteStates& pin = *ElementAt(m_Pin);
            // need_position is an offset from where the pin stands, not a place: (30, 80) with (0,
            // -40) gives (30, 40), both relative to the cylinder.
            m_PinTarget = pin.position + pin.need_position;
        }
        else if (m_Motion == kRiseDone)
        {
            m_Motion = 0;
            m_Phase = kCylinderLeaving;
        }
        else
        {
            m_Phase = kWaiting;
            m_Motion = 0;
            m_Pick = -1;
        }
        return;
    }
    TSpriteStates* pin = ElementAt(m_Pin);
    if (!pin)
    {
        m_Phase = kWaiting;
        return;
    }
    if (MovePointToward(pin->position, m_PinTarget, pin->speed, dt))
        return;
    if (m_Motion == kPushing)
        PinArrived();
    else if (m_Motion == kFallingBack)
    {
        PlayNamedSound(pick->user_sound_rotate);
        RaisePick();
    }
}

void CGameCombinationLock_6::CylinderLeaves(float dt)
{
    TSpriteStates* cylinder = ElementAt(CurrentCylinder());
    if (!cylinder)
        return;
    cylinder->position.x += cylinder->speed * dt;
    if (cylinder->position.x <= ScreenWidth())
        return;
    const TSpriteStates& pick = *FindElementByMutex(kPickMutex);
    if (m_Current + 1 >= pick.vector_int.size())
    {
        m_Phase = kOpened;
        return;
    }
    // The next cylinder moves to the leaving one's y, keeping its own x. m_Current goes up only
    // after it has arrived, because until then CurrentCylinder has to name the leaving cylinder.
    TSpriteStates* next = FindElementByMutex(pick.vector_int[m_Current + 1]);
    if (!next || !MovePointToward(next->position, engVector(next->position.x, cylinder->position.y), 1.0f, dt))
    {
        ++m_Current;
        m_Phase = kWaiting;
        m_Pick = -1;
    }
}

void CGameCombinationLock_6::Render()
{
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CGameCombinationLock_6::KeepState(TStateKeeper& keep)
{
    // The list is the opened flag, one position per element, then m_Current: with 20 elements,
    // point 0 is the flag, 1 to 20 the positions and 21 the cylinder.
    std::vector<engVector> points;
    points.emplace_back(m_Phase == kOpened ? 1.0f : 0.0f, 0.0f);
    for (const TSpriteStates& e : Elements())
        points.push_back(e.position);
    points.emplace_back(static_cast<float>(m_Current), 0.0f);
    keep.List<engVector>(points, [](engVector& point, TKeptItem& item) {
        return item.Float(point.x, "position x") && item.Float(point.y, "position y");
    });
    if (!keep.Reading() || points.empty())
        return;
    if (points.front().x == 1.0f)
        m_Phase = kOpened;
    const size_t elements = Elements().size();
    for (size_t i = 0; i + 1 < points.size() && i < elements; ++i)
        Elements()[i].position = points[i + 1];
    if (points.size() > elements + 1)
    {
        const float current = std::trunc(points[elements + 1].x);
        const TSpriteStates* pick = FindElementByMutex(kPickMutex);
        // A number past the pick's cylinders names none.
        if (current >= 0.0f && pick && current < static_cast<float>(pick->vector_int.size()))
            m_Current = static_cast<unsigned>(current);
        else
            keep.Log("the saved cylinder number %g names no cylinder; the first is current", static_cast<double>(current));
    }
    // Slot looks are not saved but rebuilt, one LightSlot call per set pin, so the slots must
    // still have their loaded looks here; lit ones would go a step too far.
    for (TSpriteStates& e : Elements())
        if (e.position.x >= kSetPinX)
            if (TSpriteStates* slot = FindElementByMutex(e.need_state))
                LightSlot(*slot);
}

void CGameCombinationLock_6::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto unsetPin = [this](const TSpriteStates& e) {
        const TSpriteStates* cylinder = ElementAt(CurrentCylinder());
        return cylinder && e.parentElement == cylinder && e.position.x < kSetPinX;
    };
    const auto absoluteX = [this](int, const TSpriteStates& e) { return ReportNumber(Absolute(e).x); };
    sheet.Pieces("pickandpin", [this] { return m_Phase != kWaiting; },
                 [](const TSpriteStates& e) { return e.position.x >= kSetPinX; });
    sheet.Answer("steps")
        .Kind("pickandpin")
        .Ready()
        .Int("phase", m_Phase)
        .Int("motion", m_Motion)
        .Int("current", [this] { return static_cast<long>(m_Current); })
        .Flag("held", [this] { return m_Held >= 0; })
        .Text("pick",
              [this] {
                  const TSpriteStates* pick = FindElementByMutex(kPickMutex);
                  return pick ? ReportNumber(pick->position.x) : std::string("-");
              })
        .Text("cylinder",
              [this] {
                  const int index = CurrentCylinder();
                  const TSpriteStates* cylinder = ElementAt(index);
                  if (!cylinder)
                      return std::string("-");
                  return std::to_string(index) + ':' + ReportNumber(Absolute(*cylinder).x) + ':' +
                         ReportNumber(cylinder->position.x);
              })
        .Joined("pins", unsetPin, {Index(), Of(absoluteX)})
        .Text("buttons", [this] {
            std::string buttons;
            // The inner += yields buttons itself, so the separator goes in first and each entry
            // after it; the first entry gets none.
            for (int mutex = kLeft; mutex <= kRaise; ++mutex)
                (buttons += buttons.empty() ? "" : "+") +=
                    std::to_string(mutex) + ':' + ReportClickPoint(*this, IndexOf(FindElementByMutex(mutex)));
            return buttons;
        });
}

DEFINE_GAME_CREATOR(CGameCombinationLock_6)
