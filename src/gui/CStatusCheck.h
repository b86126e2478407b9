// The slider and progress bar: a value in percent shown by cropping the control's own frames
// (the fill) at the place of a knob, a button of the child screen that the player drags or
// that jumps to a press on the bar. Horizontal or vertical, optionally reversed. Player
// changes are announced as control events 17 (drag started), 18 (value changed) and 19 (drag
// ended). Game thread only.
#pragma once

#include "gui/CBaseGui.h"
#include "engine/engRect.h"

class CSprite;

enum : int
{
    GUI_EVENT_STATUS_DRAG_STARTED = 17,
    GUI_EVENT_STATUS_VALUE_CHANGED = 18,
    GUI_EVENT_STATUS_DRAG_ENDED = 19,
};

class CStatusCheck : public CBaseGui
{
public:
    CStatusCheck() = default;
    ~CStatusCheck() override = default;

    // The base's Init, then "cur_pos_per", "act_but_id", "width_edge", "status_check_type",
    // "status_check_reverse" (each when given), SetPercent with the fill, the knob buttons
    // held while dragged, and "back_spt" from the control's resources.
    void Init() override;
    void UpdateInput(float dt) override;
    void Render() override;
    CBaseGui* CreateCopy() const override { return new CStatusCheck(*this); }
    void CloneControl(const std::string& newName, CBaseGui*& out) override;
    // "control": " percent=N" (GetPercent, whole).
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    // Percent, 0 to 100; a value outside is clamped (with a log line). Reversed bars store
    // 100 - value. Moves the knob to the fill when there is one.
    void SetPercent(float value);
    // The fill, or 100 - fill when reversed.
    float GetPercent() const;
    // The control rectangle with its width (horizontal) or height (vertical) at value percent.
    engRect GetFillRect(float value) const;
    // The knob's button state (0 normal ... 4 disabled); 0 without a knob button.
    int GetKnobState();
    // The child of the knob id; null when there is none.
    CBaseGui* GetKnob();

    int orientation = 0; // 0 horizontal, 1 vertical
    bool reversed = false;
    float fill = 0.0f; // percent, as stored (not reversed)
    int knobId = 0;
    int dragState = 0; // 0 idle, 1 dragging
    engVector lastCursor;
    bool knobWasPressed = false;
    bool buttonWasHeld = false;
    int edge = 0;
    CSprite* backSprite = nullptr; // the resources'

private:
    // The knob moved to `offset` along the bar (x or y by the orientation).
    void MoveKnob(CBaseGui* knob, float offset);
    float Length() const;
};
