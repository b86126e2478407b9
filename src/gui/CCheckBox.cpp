/*
 * Runs the toggle as a small state machine: the input step turns mouse position and button release
 * into one state change, and the change updates the checked flag, clears the radio group and
 * reports the click. The state holds the look and the flag holds the value, so code that changes
 * one must change the other as well. Listeners may destroy the box during an event, so the input
 * step returns at once when an event call yields false.
 */
#include "gui/CCheckBox.h"

#include "shell/CSoundManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engParse.h"
#include "data/ObjectEventKinds.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

void CCheckBox::Init()
{
    // The base must run first: the shape and stay-pressed values below replace what it set, and
    // the state test relies on the state it leaves.
    CButton::Init();
    hitShape = 0;
    stayPressed = 1;
    mutex = engLeadingInt(GetParam("mutex"));
    disableCheckOff = engLeadingInt(GetParam("disable_check_off")) != 0;
    if (state == Press || state == PressOver)
    {
        SetState(Press);
        checked = true;
        UncheckGroup(true);
    }
}

void CCheckBox::SetChecked(bool value)
{
    SetState(value ? Press : Normal);
    checked = value;
    UncheckGroup(value);
}

bool CCheckBox::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "control")
        return CButton::ReportForTests(question, argument, report);
    report.words += IsChecked() ? " checked=1" : " checked=0";
    return true;
}

void CCheckBox::UncheckGroup(bool checking)
{
    // Unchecking never affects the others, so a group may end up with no box checked.
    if (mutex == 0 || !checking)
        return;
    CInterface* screen = nullptr;
    if (parent)
        screen = parent->GetChildInterface();
    else
    {
        CGuiManager& gui = Manager();
        if (gui.currentScreen >= 0 && gui.currentScreen < GUI_SCREEN_COUNT)
            screen = gui.screens[gui.currentScreen];
    }
    if (!screen)
        return;
    for (CBaseGui* control : screen->controls)
    {
        // Group values are not compared, only tested for nonzero: checking a box with mutex 1 also
        // clears one with mutex 2. Disabled controls keep their state.
        if (!control || control == this || control->GetMutexGroup() == 0 || !control->IsEnabled())
            continue;
        if (auto* button = dynamic_cast<CButton*>(control))
            button->SetState(Normal);
        if (auto* box = dynamic_cast<CCheckBox*>(control))
            box->checked = false;
    }
}

bool CCheckBox::ReportToggle()
{
    if (!pressSound.empty())
        g_SoundManager.Play(pressSound, false);
    GuiGameLink().SendObjectEvent(OBJECT_EVENT_CLICK_BUTTON, name);
    GuiGameLink().NotifyTutorialButtonClick(this);
    // Sent last because a listener may destroy the box; no member is touched afterwards.
    return SendEventAlive(GUI_EVENT_CLICKED);
}

void CCheckBox::UpdateInput(float dt)
{
    if (!inputActive || !enabled)
        return;
    CBaseGui::UpdateInput(dt);
    EngineRef engine;
    if (!engine)
        return;
    bool over = IsMouseOverRect();
    bool released = engine->Input_WasKeyReleased(VK_LBUTTON);
    if (clickRequested)
    {
        clickRequested = false;
        over = true;
        released = true;
        // Set directly so that the switch below lands in the release branch: a checked box goes
        // PressOver to Normal, an unchecked one Hover to Press. If the control is not allowed, the
        // not-over branches settle it back to Press or Normal.
        state = checked ? PressOver : Hover;
    }
    if (!GuiGameLink().IsControlAllowed(this))
        over = released = false;

    // One transition per step: a release in the same step that the mouse arrives only gives Hover,
    // without toggling.
    switch (state)
    {
    case Normal:
        if (over)
        {
            if (!SendEventAlive(GUI_EVENT_HOVERED))
                return;
            SetState(Hover);
            if (!overSound.empty())
                g_SoundManager.Play(overSound, false);
        }
        break;
    case Hover:
        if (!over)
        {
            SetState(Normal);
        }
        else if (released)
        {
            SetState(Press);
            checked = true;
            UncheckGroup(true);
            SetState(Press);
            if (!ReportToggle())
                return;
            // Only checking opens the dialog; unchecking does not.
            if (!openDialogName.empty())
                if (auto* dialog =
                        dynamic_cast<CXDialog*>(Manager().FindControl(Manager().currentScreen, openDialogName.c_str())))
                    dialog->OpenDialog();
        }
        break;
    case Press:
        if (over)
        {
            if (!SendEventAlive(GUI_EVENT_HOVERED))
                return;
            SetState(PressOver);
            if (!overSound.empty())
                g_SoundManager.Play(overSound, false);
        }
        break;
    case PressOver:
        if (!over)
        {
            SetState(Press);
        }
        else if (released)
        {
            // Boxes that must stay checked report the click but keep their state.
            if (!disableCheckOff)
            {
                SetState(Normal);
                checked = false;
                SetState(Normal);
            }
            if (!ReportToggle())
                return;
        }
        break;
    default:
        break;
    }
    if (over && !tooltip.empty())
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowTooltip(tooltip);
    if (over)
        g_ButtonHovered = true;
    polledThisFrame = over;
}
