// The check box and radio button: a button that toggles between its unchecked looks
// (Normal, Hover) and its checked looks (Press, PressOver) on each release of the left
// button over it, wherever the press began. It sends the mouse-over (4) and clicked (1)
// control events, never the pressed one and never "Click" actions. Boxes with a nonzero
// "mutex" on one screen form a single radio group. Game thread only.
#pragma once

#include "gui/CButton.h"

class CCheckBox : public CButton
{
public:
    CCheckBox() = default;
    // The button's keys, then a box shape that stays pressed, "mutex" and
    // "disable_check_off"; a layout "state" of Press or PressOver starts it checked.
    void Init() override;
    void UpdateInput(float dt) override;
    CBaseGui* CreateCopy() const override { return new CCheckBox(*this); }
    // Nonzero: a member of its screen's radio group.
    int GetMutexGroup() override { return mutex; }
    // "control": " checked=0|1".
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    // The checked or unchecked look, and the group rule; no sound, no event.
    void SetChecked(bool value);
    bool IsChecked() const { return checked; }
    // While set, a click on a checked box leaves it checked (it still reports the click).
    void SetDisableCheckOff(bool value) { disableCheckOff = value; }
    bool IsDisableCheckOff() const { return disableCheckOff; }
    // With checking, every other enabled box of the group on this box's screen is
    // unchecked; nothing for mutex 0.
    void UncheckGroup(bool checking);

    int mutex = -1;
    bool checked = false;
    bool disableCheckOff = false;

private:
    // The click's reports: press sound, world-object message, tutorial, clicked event.
    // False when a listener destroyed the box.
    bool ReportToggle();
};
