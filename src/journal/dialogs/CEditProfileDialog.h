// The rename dialog of the profiles dialog ("edit_profile_dialog" of the main menu): the
// field "edit_profile" shows the profile's name ready to edit; OK ("button_ok") or Enter renames
// the profile and its files. A name is taken as typed (trailing blanks kept), must pass the
// profiles' name check and may not end in ".extra" (the bonus chapter's companion names); a name
// another profile has opens "profile_already_exist_dialog". The profiles dialog hands the name
// over through OpenWithText and refreshes its list when this dialog closes. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CEditField;
class CProfile;

class CEditProfileDialog : public CXDialog
{
public:
    CEditProfileDialog() = default;
    // A copy has no profile and finds its children at Init.
    CEditProfileDialog(const CEditProfileDialog& other);
    CEditProfileDialog& operator=(const CEditProfileDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CEditProfileDialog(*this); }

    void Init() override;
    void UpdateInput(float dt) override;
    void OpenDialog() override;
    // The profile named by the UTF-8 text (any case) becomes the one to rename; then OpenDialog.
    bool OpenWithText(const std::string& text) override;
    // Result 1 renames (or stays open for a refused name); 0 leaves the profile as it is.
    void CloseNow(int result) override;

    void SetProfile(CProfile* profile);
    CProfile* GetProfile() const;
    // The field's text (caret removed) with trailing blanks removed is not empty.
    bool HasValidName() const;
    // The field's text as typed, caret removed.
    std::wstring TypedName() const;
    // The last message of a refused name ("" after an accepted one or a cancel).
    const std::wstring& LastRefusal() const { return m_Refusal; }

    // The check a new name passes besides the profiles' one: no ".extra" ending (any case,
    // trailing blanks ignored), as that names a bonus chapter's companion.
    static bool IsCompanionName(const std::wstring& name);

private:
    static void OnEditConfirmed(uintptr_t source, void* listener);
    CEditField* Field() const;

    int m_FieldId = -1;
    int m_OkId = -1;
    // Kept by name: a rename elsewhere destroys the profile record.
    std::wstring m_ProfileName;
    bool m_HasProfile = false;
    std::wstring m_Refusal;
    bool m_Accepted = false; // this opening's close was taken up
};
