// The new-profile dialog: a name field ("edit_profile"), an OK button ("button_ok") and an
// optional line for refusals ("text_error"). OK makes a profile of the typed name with the
// first rank of the rank table, makes it current, lowers g_NewProfileNeeded and
// g_FirstProfileNeeded and closes the dialog with 1; an empty name or one that a profile
// already has (ignoring the case of A to Z) is refused and the dialog stays open, except the
// current profile's own name while one of those flags is up (the profile made at the first
// start is kept). Cancel
// (the layout's cancel id) closes with 0. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CEditField;

class CNewProfileDialog : public CXDialog
{
public:
    CNewProfileDialog() = default;
    CNewProfileDialog(const CNewProfileDialog& other) = default;
    CNewProfileDialog& operator=(const CNewProfileDialog&) = delete;

    // The dialog's keys, then the click of "button_ok".
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CNewProfileDialog(*this); }

    // The default player name of the game parameters into the field, editing started.
    void ResetNameField();
    // Active: the field takes "font_active" (when given) and edits; otherwise it takes
    // "font_inactive" and stops editing.
    void SetNameFieldActive(bool active);
    // The OK path; false (nothing made, the reason in m_Refusal and "text_error") when the
    // dialog is not open, the name is empty, taken or not a safe profile name.
    bool AcceptName();

    // The field's text without its caret; empty without a field.
    std::wstring GetEnteredName();
    CEditField* GetNameField();

    std::wstring m_Refusal; // why the last OK was refused; empty after a success
};
