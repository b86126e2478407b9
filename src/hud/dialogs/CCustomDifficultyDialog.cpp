/*
 * Edits a set of difficulty values through six check boxes and two sliders, and converts it from
 * and to profile settings. SetValues fills the record, OpenDialog puts it on the controls, and
 * from then on the control events write changes back into the same record, which GetValues
 * returns. Init must have run before, since it finds the controls and subscribes to them. Box and
 * slider indexes tie the name tables, the handlers and the switch together.
 */
#include "hud/dialogs/CCustomDifficultyDialog.h"

#include "gui/CCheckBox.h"
#include "gui/CStatusCheck.h"
#include "gui/GuiIds.h"
#include "profiles/CProfile.h"
#include "shell/CEventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The position is the box index: kBoxHandlers, the switch in OnBoxClicked and the `fields` array
// in OpenDialog follow the same order and have to be changed together.
const char* const kBoxNames[6] = {"button_tutorial",
                                  "button_active_task_indication",
                                  "button_sparkles_on_active_areas",
                                  "button_sparkles_on_hidden_objects",
                                  "button_hint",
                                  "button_skip_puzzle"};
// Index 0 is the hint, 1 the skip, here and in kTimeTextNames, which pairs each slider with its
// text.
const char* const kSliderNames[2] = {"hint_recharge_status_check", "skip_recharge_status_check"};
const char* const kTimeTextNames[2] = {"hint_recharge_value_text", "skip_puzzle_recharge_value_text"};

// An event callback is a plain function without room for an index, so the index is a template
// argument and each control gets its own instance.
template <int Index>
void OnBox(uintptr_t, void* listener)
{
    // Init subscribes with a CBaseGui*, so the void* has to become a CBaseGui* again before the
    // cast down to the dialog.
    static_cast<CCustomDifficultyDialog*>(static_cast<CBaseGui*>(listener))->OnBoxClicked(Index);
}

template <int Index>
void OnSlider(uintptr_t, void* listener)
{
    static_cast<CCustomDifficultyDialog*>(static_cast<CBaseGui*>(listener))->OnTimeChanged(Index);
}

const EventCallback kBoxHandlers[6] = {OnBox<0>, OnBox<1>, OnBox<2>, OnBox<3>, OnBox<4>, OnBox<5>};
const EventCallback kSliderHandlers[2] = {OnSlider<0>, OnSlider<1>};

int32_t ClampTime(int32_t seconds)
{
    return std::clamp(seconds, TCustomDifficulty::kShortestTime, TCustomDifficulty::kLongestTime);
}
} // namespace

// Only the values are copied. The control pointers stay null until the copy's Init, because the
// other dialog's pointers lead to its own children.
CCustomDifficultyDialog::CCustomDifficultyDialog(const CCustomDifficultyDialog& other)
    : CXDialog(other), m_Values(other.m_Values)
{
}

int32_t CCustomDifficultyDialog::TimeOfPercent(float percent)
{
    // Adding 0.5 before floor rounds to the nearest second: 50 % gives 37.5 + 15 + 0.5 = 53. It
    // also takes up small float errors on the way back: 53 s is about 50.67 %, which gives 53
    // again.
    return static_cast<int32_t>(std::floor(percent * 75.0f / 100.0f + 15.0f + 0.5f));
}

float CCustomDifficultyDialog::PercentOfTime(int32_t seconds)
{
    return static_cast<float>(seconds - TCustomDifficulty::kShortestTime) * 100.0f / 75.0f;
}

TCustomDifficulty CCustomDifficultyDialog::FromSettings(const TProfileSettings& s)
{
    TCustomDifficulty values;
    values.tutorial = s.tutorial_on;
    values.taskIndication = s.task_indication;
    values.sparklesOnActiveAreas = s.sparkles_on_active_areas;
    values.sparklesOnHiddenObjects = s.sparkles_on_hidden_objects;
    values.hintEnabled = s.hints_on ? 1 : 0;
    // The cast drops the fraction, so 29.9 becomes 29. Nothing is clamped here; SetValues does
    // that.
    values.hintRechargeTime = static_cast<int32_t>(s.hint_recharge_time);
    values.skipEnabled = s.skip_puzzle ? 1 : 0;
    values.skipRechargeTime = static_cast<int32_t>(s.skip_recharge_time);
    return values;
}

void CCustomDifficultyDialog::StoreInto(const TCustomDifficulty& values, TProfileSettings* s)
{
    if (!s)
        return;
    s->tutorial_on = values.tutorial != 0;
    // One box drives both flags, while FromSettings reads task_indication alone. Storing therefore
    // also overwrites a map_hint that differed.
    s->task_indication = s->map_hint = values.taskIndication != 0;
    s->sparkles_on_active_areas = values.sparklesOnActiveAreas != 0;
    s->sparkles_on_hidden_objects = values.sparklesOnHiddenObjects != 0;
    s->hints_on = values.hintEnabled != 0;
    s->hint_recharge_time = static_cast<float>(values.hintRechargeTime);
    s->skip_puzzle = values.skipEnabled != 0;
    s->skip_recharge_time = static_cast<float>(values.skipRechargeTime);
}

// Changes the record only; the controls show it at the next OpenDialog.
void CCustomDifficultyDialog::SetValues(const TCustomDifficulty& values)
{
    m_Values = values;
    m_Values.hintRechargeTime = ClampTime(m_Values.hintRechargeTime);
    m_Values.skipRechargeTime = ClampTime(m_Values.skipRechargeTime);
}

void CCustomDifficultyDialog::Init()
{
    CXDialog::Init();
    for (int i = 0; i < 6; ++i)
    {
        m_Boxes[i] = dynamic_cast<CCheckBox*>(FindChild(kBoxNames[i]));
        // A missing box, or a control of another type under that name, stays null and gets no
        // event; the handlers test for this.
        if (m_Boxes[i])
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(m_Boxes[i]),
                                        static_cast<CBaseGui*>(this), kBoxHandlers[i], false);
    }
    for (int i = 0; i < 2; ++i)
    {
        m_Sliders[i] = dynamic_cast<CStatusCheck*>(FindChild(kSliderNames[i]));
        m_TimeTexts[i] = FindChild(kTimeTextNames[i]);
        if (m_Sliders[i])
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_STATUS_VALUE_CHANGED,
                                        reinterpret_cast<uintptr_t>(m_Sliders[i]), static_cast<CBaseGui*>(this),
                                        kSliderHandlers[i], false);
    }
}

void CCustomDifficultyDialog::OnBoxClicked(int index)
{
    if (index < 0 || index >= 6 || !m_Boxes[index])
        return;
    const bool on = m_Boxes[index]->IsChecked();
    switch (index)
    {
    case 0: m_Values.tutorial = on; break;
    case 1: m_Values.taskIndication = on; break;
    case 2: m_Values.sparklesOnActiveAreas = on; break;
    case 3: m_Values.sparklesOnHiddenObjects = on; break;
    case 4: m_Values.hintEnabled = on ? 1 : 0; break;
    // The guard above has limited the index to 0..5, so this case is box 5, the skip box.
    default: m_Values.skipEnabled = on ? 1 : 0; break;
    }
}

void CCustomDifficultyDialog::OnTimeChanged(int slider)
{
    // The text is needed as well: a slider without its text leaves the stored time unchanged.
    if (slider < 0 || slider >= 2 || !m_Sliders[slider] || !m_TimeTexts[slider])
        return;
    // At 20 % this is floor(15 + 15 + 0.5) = 30 seconds. The clamp catches a percentage outside
    // 0..100.
    const int32_t seconds = ClampTime(TimeOfPercent(m_Sliders[slider]->GetPercent()));
    (slider == 0 ? m_Values.hintRechargeTime : m_Values.skipRechargeTime) = seconds;
    m_TimeTexts[slider]->SetText(std::to_wstring(seconds));
}

void CCustomDifficultyDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    const bool fields[6] = {m_Values.tutorial != 0,          m_Values.taskIndication != 0,
                            m_Values.sparklesOnActiveAreas != 0, m_Values.sparklesOnHiddenObjects != 0,
                            m_Values.hintEnabled != 0,       m_Values.skipEnabled != 0};
    for (int i = 0; i < 6; ++i)
        if (m_Boxes[i] && fields[i])
            m_Boxes[i]->SetChecked(true);
    const int32_t times[2] = {m_Values.hintRechargeTime, m_Values.skipRechargeTime};
    for (int i = 0; i < 2; ++i)
        if (m_Sliders[i])
        {
            m_Sliders[i]->SetPercent(PercentOfTime(times[i]));
            // Called directly, so the text is filled without relying on SetPercent to raise the
            // event. The stored time survives the trip: 30 s is set as 20 % and read back as 30.
            OnTimeChanged(i);
        }
}
