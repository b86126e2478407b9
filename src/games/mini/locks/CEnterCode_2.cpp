/*
 * Turns wheels through the values 1 to 4 and opens once enough of them show their needed value. A
 * wheel's value lives in its brush, which Step raises, KeepState saves and IsCodeRight compares
 * with need_state. SetLook turns value and look into a picture, so each change of brush has to be
 * followed by it. Step sets m_Solved one update after the code came right.
 */
#include "games/mini/locks/CEnterCode_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>

namespace
{
constexpr int kWheelIdle = 1;
constexpr int kWheelOver = 2;

// Wheels take the press once 700 ms have passed; the hint button waits with the delay but not
// under a dialog.
constexpr TMiniGameRow kEnterCode2Row = {
    .name = "CEnterCode_2",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightNumbered,
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::Ints,
};

// A saved wheel value; one refused keeps the wheel's own.
struct TSavedWheelValue
{
    // Lies below the accepted range, so KeepState can tell a refused value from a saved 0.
    int value = -1;
};
} // namespace

CEnterCode_2::CEnterCode_2() : CTemplateMiniGame(kEnterCode2Row) {}

bool CEnterCode_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    ShowAllWheels();
    m_Phase = kTakingClicks;
    if (!loaded)
        return loaded;
    int wheels = 0;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        ++wheels;
        if (e.brush < kFirstValue || e.brush > kLastValue)
            GameLog("wheel %d starts at %d (brush or first_state), outside 1 to 4; it never comes round", e.id,
                    e.brush);
        if (e.sequence < 1)
            GameLog("wheel %d has %d looks a value (sequence); it shows one picture", e.id, e.sequence);
    }
    if (wheels < kRightWheels)
        GameLog("the description has %d wheels (mutex 100), fewer than 4; it cannot be solved", wheels);
    return loaded;
}

void CEnterCode_2::SetLook(TSpriteStates& e, int look)
{
    // A wheel's sprites lie in groups of "sequence" pictures, one group per value. With 3 to a
    // group, value 2 in look 1 takes sprite 4, and value 4 in look 2 takes sprite 11.
    const long number = IsWheel(e) ? (static_cast<long>(e.brush) - 1) * e.sequence + look : look;
    // Also covers an element without sprites, for which slot 0 below would not exist. Picture and
    // state then both stay as they were.
    if (number < 0 || number >= static_cast<long>(e.statesSprites.size()))
        return;
    e.statesSprites[0] = e.statesSprites[static_cast<size_t>(number)];
    e.currentState = look;
}

void CEnterCode_2::ShowAllWheels()
{
    for (TSpriteStates& e : Elements())
        if (IsWheel(e))
        {
            // A brush of 0 means no value yet; any other value, such as a restored one, is left
            // alone.
            if (e.brush == 0)
                e.brush = e.first_state;
            SetLook(e, kWheelIdle);
        }
}

void CEnterCode_2::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kTakingClicks;
}

bool CEnterCode_2::IsCodeRight()
{
    // The number of right wheels has to equal kRightWheels exactly.
    return std::count_if(Elements().begin(), Elements().end(),
                         [](const TSpriteStates& e) { return IsWheel(e) && e.brush == e.need_state; }) == kRightWheels;
}

void CEnterCode_2::Step(const TMiniInput& input, float)
{
    if (m_Phase == kCodeRight)
    {
        m_Solved = true;
        return;
    }
    TSpriteStates* wheel = input.under;
    if (!wheel || !input.click || !IsWheel(*wheel))
        return;
    PlayNamedSound(wheel->press_sound);
    // A value a description put outside 1 to 4 comes round to 1.
    wheel->brush = wheel->brush >= kLastValue || wheel->brush < kFirstValue ? kFirstValue : wheel->brush + 1;
    // The pointer is on the wheel, so the new value appears in its hover look. From 3, two presses
    // show 4 and then 1.
    SetLook(*wheel, kWheelOver);
    if (IsCodeRight())
        m_Phase = kCodeRight;
}

void CEnterCode_2::KeepState(TStateKeeper& keep)
{
    // The saved list carries no ids: its entries belong to the wheels by their order among the
    // elements, and this index list ties the two together.
    std::vector<int> wheels;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (IsWheel(*ElementAt(i)))
            wheels.push_back(i);
    std::vector<TSavedWheelValue> values;
    for (int index : wheels)
        values.push_back({ElementAt(index)->brush});
    // A value outside 1 to 4 would never come round again; 0 is the wheel's "first_state".
    keep.List<TSavedWheelValue>(values, [](TSavedWheelValue& saved, TKeptItem& item) {
        item.Int(saved.value, 0, kLastValue, "value");
        return true;
    });
    if (!keep.Reading())
        return;
    // Bounded by both lists, as a save may hold more or fewer values than there are wheels. A
    // wheel without an accepted value keeps its own.
    for (size_t i = 0; i < values.size() && i < wheels.size(); ++i)
        if (values[i].value >= 0)
            ElementAt(wheels[i])->brush = values[i].value;
    // Has to come before the code is checked, because it turns a saved 0 into first_state. A wheel
    // saved as 0 with first_state 3 and need_state 3 counts as right only after this.
    ShowAllWheels();
    // Saved with the code right (the flag one update away, or set): the lock opens without a
    // press.
    m_Phase = IsCodeRight() ? kCodeRight : kTakingClicks;
}

void CEnterCode_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Never busy, since a press changes a wheel at once and nothing has to travel.
    sheet.Pieces("codewheels", [] { return false; },
                 [](const TSpriteStates& e) { return IsWheel(e) && e.brush == e.need_state; });
    sheet.Answer("steps")
        .Kind("codewheels")
        .Ready()
        .Int("phase", m_Phase)
        .Joined("wheels", IsWheel, {Index(), Field(&TSpriteStates::brush), Field(&TSpriteStates::need_state)});
}

DEFINE_GAME_CREATOR(CEnterCode_2)
