// The new-profile dialog ("new_profile_dialog"): a name field ("edit_profile"), an OK
// button ("button_ok"), an optional cancel button ("button_cancel") and an optional line for
// refusals ("text_error"). It opens with the default player name in the placeholder look
// (the field's second font); the first key replaces that name (a character) or empties it
// (Backspace). OK is enabled while the name has text besides trailing blanks; Enter closes as
// OK, Escape keeps editing. OK makes a profile of the typed name with the first rank of the
// rank table and makes it current; a name that a profile already has (ignoring the case of A
// to Z) or that the profiles layer's name check refuses keeps the dialog open. The start-up
// placeholders: when the profiles were lost (g_NewProfileNeeded) the placeholder is replaced
// by the new profile, which keeps its full-screen flag; on the first start
// (g_FirstProfileNeeded) the default name keeps the placeholder and any other name replaces
// it. Cancel closes only while a profile is current. Game thread only.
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

    // The field's Enter and Escape, then the click of "button_ok".
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CNewProfileDialog(*this); }
    void OpenDialog() override;
    // OK runs AcceptName; cancel closes only while a profile is current.
    void CloseNow(int result) override;
    // "button_ok" follows HasValidName; a key the full name field refused puts the length
    // limit on "text_error" until the name is edited.
    void UpdateInput(float dt) override;
    // "profile_name_limit" with the field's limit for its "%d".
    static std::wstring LimitText(int count);

    // The default player name of the game parameters into the field, editing started.
    void ResetNameField();
    // True: the field's second font (the placeholder look) and the first-edit handlers;
    // false: the main font.
    void SetNameFieldActive(bool active);
    // The field's text has more than trailing blanks.
    bool HasValidName();
    // The OK path; false (nothing made, the reason in m_Refusal and "text_error", editing
    // restarted) when the dialog is not open or the name is refused.
    bool AcceptName();

    // The field's text without its caret; empty without a field.
    std::wstring GetEnteredName();
    CEditField* GetNameField();

    // Event handlers (also reached by tests).
    void OnEnter();
    void OnEscape();
    // kind 0 a character typed, 1 Backspace, 2 another edit.
    void OnFirstEdit(int kind);

    std::wstring m_Refusal; // why the last OK was refused; empty after a success

private:
    void DropFirstEditHandlers();
    bool m_Placeholder = false; // the second font is selected
    bool m_LimitShown = false;  // "text_error" shows the length limit
};
