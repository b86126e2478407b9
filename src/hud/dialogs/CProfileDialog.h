// The profile list dialog ("profile_dialog" of the main menu): the profiles in a list box
// ("list_profiles", each row the name with the profile as its value), New, Rename and
// Delete; OK makes the chosen profile current. New opens "new_profile_dialog" when the game
// parameter "authorize_menu_behavior" is set, else names a new row in place; Rename uses
// "edit_profile_dialog" when the screen has one, else in-place editing. Names go through the
// profiles layer's name check. At most "max_list_profiles" profiles (5 when 0), companions
// (".extra") not counted. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CBaseListBox;
class CProfile;

class CProfileDialog : public CXDialog
{
public:
    CProfileDialog() = default;
    CProfileDialog(const CProfileDialog& other);
    CProfileDialog& operator=(const CProfileDialog&) = delete;

    void Init() override;
    CBaseGui* CreateCopy() const override { return new CProfileDialog(*this); }
    void OpenDialog() override;
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;

    void RefreshList();
    void UpdateNewButton();
    void DeleteSelected();
    // The selected row shows the profile found under `profile`'s name.
    void UpdateSelectedItem(CProfile* profile);

    // The profile limit: "max_list_profiles", 5 when 0.
    static int ProfileLimit();

    // Event handlers (also reached by tests).
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnNameEdited();
    void OnItemRemoved();
    // The rename dialog closed: the list is refreshed.
    void OnRenameClosed();

    CBaseListBox* GetList();
    bool m_RenameMode = false;

private:
    int m_ListId = -1;
    std::wstring m_EditedName; // the renamed row's name before the edit
};
