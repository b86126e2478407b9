/*
 * Tells controls that only select from those that apply at once, and marks the selected one; a
 * null control counts as plain and is left alone.
 */
#include "flow/ChoiceControls.h"

#include "gui/CButton.h"
#include "gui/CCheckBox.h"

bool IsCheckStyleControl(CBaseGui* control)
{
    if (dynamic_cast<CCheckBox*>(control))
        return true;
    auto* button = dynamic_cast<CButton*>(control);
    return button && button->GetParam("subsubtype") == "pressed";
}

void CheckChoiceControl(CBaseGui* control)
{
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        box->SetChecked(true);
    else if (auto* button = dynamic_cast<CButton*>(control))
        button->SetState(CButton::Press);
}
