/*
 * Keeps a list box of profile names in step with the profile manager, and turns button clicks,
 * list events and the closing of helper dialogs into creating, renaming, deleting and choosing
 * profiles. Init hands the event dispatcher plain functions that forward to members of the dialog.
 * Deleting takes two steps: DeleteSelected removes the row, and the handler of the list's removing
 * event, OnItemRemoved, deletes the profile. In-place renaming is split too: OnRename remembers
 * the old name, and OnNameEdited finds the profile by it once the row's text has changed.
 */
#include "hud/dialogs/CProfileDialog.h"

#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "gui/CBaseListBox.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/dialogs/CNewProfileDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"

namespace
{
constexpr int kDefaultProfileLimit = 5;
const char* const kNewDialog = "new_profile_dialog";
const char* const kEditDialog = "edit_profile_dialog";
const char* const kConfirmDialog = "delete_profile_confirm_dialog";
const char* const kTakenDialog = "profile_already_exist_dialog";

// The listener is registered as a CBaseGui pointer, so it must come back from void* as that same
// type before the downcast; casting void* straight to the derived class would skip any base
// offset.
CProfileDialog* AsProfileDialog(void* listener)
{
    return static_cast<CProfileDialog*>(static_cast<CBaseGui*>(listener));
}

// Makes a plain event callback out of a member function; the method is a template argument, so
// nothing but the listener has to be passed at run time.
template <void (CProfileDialog::*Method)()>
void Call(uintptr_t, void* listener)
{
    (AsProfileDialog(listener)->*Method)();
}

void OnNewProfileMade(uintptr_t, void* listener)
{
    AsProfileDialog(listener)->RefreshList();
    AsProfileDialog(listener)->UpdateNewButton();
}

// The dialogs it opens are the main menu's (screen 1), also while that screen loads.

CXDialog* ScreenDialog(const char* name)
{
    // A control of another type gives null just as a missing one does, so callers need one test
    // before they fall back to in-place handling.
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, name));
}

bool Shown(const char* name)
{
    CBaseGui* dialog = g_GuiManager.FindControl(GUI_SCREEN_MENU, name);
    return dialog && dialog->IsVisible();
}

void SetEnabledChild(CBaseGui* dialog, const char* name, bool enabled)
{
    // Layouts without the named child are accepted; the call then does nothing.
    if (CBaseGui* child = dialog->FindChild(name))
        child->SetEnabled(enabled);
}

void SetHideMouse(bool hide)
{
    EngineRef engine;
    if (engine)
        engine->System_SetFlag(ENGINE_HIDE_MOUSE, hide);
}
} // namespace

// Only the base part is copied. The list id stays -1 and the rename state stays empty, so GetList
// returns null on a copy until its Init has run.
CProfileDialog::CProfileDialog(const CProfileDialog& other) : CXDialog(other) {}

int CProfileDialog::ProfileLimit()
{
    // Zero means the parameter is not set: 8 gives a limit of 8, 0 gives 5.
    return g_GameParams.max_list_profiles != 0 ? g_GameParams.max_list_profiles : kDefaultProfileLimit;
}

CBaseListBox* CProfileDialog::GetList()
{
    // Looks the list up by id on each call instead of keeping a pointer; null before Init, or when
    // the child is not a list box, so callers have to check.
    return m_ListId >= 0 ? dynamic_cast<CBaseListBox*>(GetChildById(m_ListId)) : nullptr;
}

void CProfileDialog::Init()
{
    CXDialog::Init();
    m_ListId = FindChildId("list_profiles");
    RefreshList();
    void* self = static_cast<CBaseGui*>(this);
    // The address of the source control is the key of the subscription, so it holds for that one
    // object. Controls missing from the layout or the screen are passed over.
    auto subscribe = [self](CBaseGui* source, int event, EventCallback callback) {
        if (source)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(source), self, callback,
                                        false);
    };
    subscribe(GetList(), LISTBOX_EVENT_EDIT_CONFIRMED, Call<&CProfileDialog::OnNameEdited>);
    subscribe(GetList(), LISTBOX_EVENT_REMOVING, Call<&CProfileDialog::OnItemRemoved>);
    subscribe(FindChild("button_rename"), GUI_EVENT_CLICKED, Call<&CProfileDialog::OnRename>);
    subscribe(FindChild("button_new"), GUI_EVENT_CLICKED, Call<&CProfileDialog::OnNew>);
    subscribe(FindChild("button_delete"), GUI_EVENT_CLICKED, Call<&CProfileDialog::OnDelete>);
    // Only a close with a result is subscribed here, so dismissing the confirmation deletes
    // nothing.
    subscribe(ScreenDialog(kConfirmDialog), GUI_EVENT_CLOSED_WITH_RESULT, Call<&CProfileDialog::DeleteSelected>);
    subscribe(ScreenDialog(kNewDialog), GUI_EVENT_CLOSED_WITH_RESULT, OnNewProfileMade);
    // Both ways of closing are needed: OnRename turned the buttons off when it opened this dialog,
    // and they have to come back after a cancel as well.
    subscribe(ScreenDialog(kEditDialog), GUI_EVENT_CLOSED_WITH_RESULT, Call<&CProfileDialog::OnRenameClosed>);
    subscribe(ScreenDialog(kEditDialog), GUI_EVENT_CLOSED_WITHOUT_RESULT, Call<&CProfileDialog::OnRenameClosed>);
}

void CProfileDialog::OnRenameClosed()
{
    // The list names the profiles anew; the current profile's row is selected.
    RefreshList();
    UpdateSelectedItem(g_ProfileManager.GetCurrentProfile());
}

void CProfileDialog::RefreshList()
{
    CBaseListBox* list = GetList();
    if (!list)
        return;
    list->Clear();
    // The current profile is recognised by its address in the manager's map, not by comparing
    // names.
    CProfile* current = g_ProfileManager.GetCurrentProfile();
    int row = 0;
    for (auto& [name, profile] : g_ProfileManager.m_Profiles)
    {
        if (profile.IsExtraProfile())
            continue;
        // Nonzero values mark rows with a profile; the row's text names it.
        if (!list->AddItem(name, row + 1))
            continue;
        if (&profile == current)
            list->selected = row;
        // Counts only the rows really added, so the index stays equal to the position in the list.
        // The first row gets value 1, which leaves 0 to mean "no profile yet".
        ++row;
    }
}

void CProfileDialog::UpdateNewButton()
{
    // With a limit of 5, four profiles leave the button enabled and a fifth disables it.
    SetEnabledChild(this, "button_new", g_ProfileManager.CountProfiles() < ProfileLimit());
}

void CProfileDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    UpdateNewButton();
    RefreshList();
}

void CProfileDialog::UpdateInput(float dt)
{
    CBaseListBox* list = GetList();
    // An in-place rename cannot be confirmed with OK while the field is empty. Blanks alone still
    // count as text here; OnNameEdited trims them and asks again.
    if (m_RenameMode && list)
        SetEnabledChild(this, "button_ok", !list->GetEditText().empty());
    // Worked out anew on each update, so the list comes back by itself once the three helper
    // dialogs are hidden, and their handlers need not enable it.
    if (list)
        list->SetEnabled(!Shown(kConfirmDialog) && !Shown(kNewDialog) && !Shown(kEditDialog));
    CXDialog::UpdateInput(dt);
}

void CProfileDialog::OnNew()
{
    // The limit is checked here as well as in the button's state, because the handler can also be
    // called directly.
    if (g_ProfileManager.CountProfiles() >= ProfileLimit())
        return;
    CXDialog* dialog = ScreenDialog(kNewDialog);
    if (dialog && g_GameParams.authorize_menu_behavior)
    {
        if (CBaseListBox* list = GetList())
            list->SetEnabled(false);
        dialog->OpenDialog();
        return;
    }
    if (CBaseListBox* list = GetList())
        list->AddNewForEdit();
}

void CProfileDialog::OnRename()
{
    CBaseListBox* list = GetList();
    CListBoxBaseElement* row = list ? list->GetItem(list->selected) : nullptr;
    if (!row || row->value == 0 || !g_ProfileManager.FindProfile(row->text))
        return;
    if (CXDialog* edit = ScreenDialog(kEditDialog))
    {
        list->SetEnabled(false);
        // The rename dialog finds the profile by the name it is handed.
        std::string name;
        // The row holds wide text, while OpenWithText is given UTF-8.
        WideToUtf8(row->text, &name);
        edit->OpenWithText(name);
        // The buttons go off only if the dialog really opened; otherwise no closing event would
        // follow to turn them on again.
        if (edit->IsEnabled())
            for (const char* name : {"button_new", "button_rename", "button_delete"})
                SetEnabledChild(this, name, false);
        return;
    }
    // The edit overwrites the row's text, so the old name is kept here as the key to the profile.
    m_EditedName = row->text;
    // OnNameEdited works on the selected row, so a click must not move the selection during the
    // edit.
    list->clickSelectionEnabled = false;
    list->state = CBaseListBox::kEditRequested;
    m_RenameMode = true;
}

void CProfileDialog::OnNameEdited()
{
    CBaseListBox* list = GetList();
    if (!list)
        return;
    // Trailing blanks do not count: "Anna  " is treated as "Anna", and a name of blanks only as
    // empty.
    const std::wstring name = WithoutTrailingBlanks(list->GetEditText());
    CListBoxBaseElement* row = list->GetItem(list->selected);
    if (name.empty())
    {
        if (row)
            list->state = CBaseListBox::kEditRequested;
        return;
    }
    CProfile* named = nullptr;
    // A nonzero value means the row already has a profile and this is a rename; 0 means a newly
    // typed row, for which a profile is created.
    if (row && row->value != 0)
    {
        // The row's text is already the edited one; its profile is found by the old name.
        CProfile* own = g_ProfileManager.FindProfile(m_EditedName);
        CProfile* other = g_ProfileManager.FindProfile(name);
        // Finding the row's own profile under the new name is no clash, so confirming an unchanged
        // name is accepted.
        if (other && other != own)
        {
            // Puts the old name back and asks for another edit; returning here keeps rename mode
            // and the remembered name for the next try.
            row->text = m_EditedName;
            list->state = CBaseListBox::kEditRequested;
            if (CXDialog* taken = ScreenDialog(kTakenDialog))
                taken->OpenDialog();
            return;
        }
        std::wstring message;
        if (own && own->m_Name != name && !g_ProfileManager.RenameProfile(own->m_Name, name, &message))
        {
            row->text = m_EditedName;
            list->state = CBaseListBox::kEditRequested;
            return;
        }
        // Looked up again under the new name, so nothing depends on the earlier pointer outliving
        // the rename.
        named = g_ProfileManager.FindProfile(name);
    }
    else if (!g_ProfileManager.FindProfile(name))
    {
        std::wstring message;
        named = g_ProfileManager.CreateProfile(name.c_str(), g_ProfileManager.FirstRankName().c_str(), &message);
        // Rebuilding clears the list, so `row` must not be used after this; the new profile's row
        // is then found by its text.
        RefreshList();
        if (named)
            for (int i = 0; i < list->GetItemCount(); ++i)
                if (list->GetItem(i)->text == named->m_Name)
                    list->selected = i;
    }
    if (named)
        UpdateSelectedItem(named);
    list->clickSelectionEnabled = true;
    list->SetEnabled(true);
    m_RenameMode = false;
}

void CProfileDialog::UpdateSelectedItem(CProfile* profile)
{
    CBaseListBox* list = GetList();
    CListBoxBaseElement* row = list ? list->GetItem(list->selected) : nullptr;
    CProfile* found = profile ? g_ProfileManager.FindProfile(profile->m_Name) : nullptr;
    if (row && found)
    {
        row->text = found->m_Name;
        // The count includes this row, so the value cannot be 0: the third row of three gets 3.
        if (row->value == 0)
            row->value = list->GetItemCount();
    }
    UpdateNewButton();
    SetEnabledChild(this, "button_rename", true);
    SetEnabledChild(this, "button_delete", true);
}

void CProfileDialog::OnDelete()
{
    if (CXDialog* confirm = ScreenDialog(kConfirmDialog))
    {
        if (CBaseListBox* list = GetList())
            list->SetEnabled(false);
        confirm->OpenDialog();
        return;
    }
    DeleteSelected();
}

void CProfileDialog::DeleteSelected()
{
    CBaseListBox* list = GetList();
    if (!list || !list->GetItem(list->selected))
        return;
    // The last profile can be deleted only with "authorize_menu_behavior" set; the code below then
    // handles a count of zero.
    if (g_ProfileManager.CountProfiles() <= 1 && !g_GameParams.authorize_menu_behavior)
        return;
    // Has to come before RefreshList, which rebuilds the rows from the manager's profiles.
    list->RemoveSelected();
    RefreshList();
    if (CProfile* current = g_ProfileManager.CountProfiles() > 0 ? g_ProfileManager.GetCurrentProfile() : nullptr)
        SetHideMouse(current->m_Settings.custom_cursor);
    else
    {
        // With no profile left the cursor follows the default settings, and the player is asked
        // for a new name at once.
        SetHideMouse(g_GameParams.default_settings.custom_cursor);
        if (CXDialog* dialog = ScreenDialog(kNewDialog))
        {
            dialog->OpenDialog();
            if (auto* named = dynamic_cast<CNewProfileDialog*>(dialog))
            {
                named->ResetNameField();
                named->SetNameFieldActive(true);
            }
        }
    }
    UpdateNewButton();
}

void CProfileDialog::OnItemRemoved()
{
    CBaseListBox* list = GetList();
    CListBoxBaseElement* row = list ? list->GetItem(list->selected) : nullptr;
    if (!row || row->value == 0)
        return;
    const std::wstring name = row->text;
    if (CProfile* profile = g_ProfileManager.FindProfile(name); profile && !profile->IsExtraProfile())
    {
        // A copy, because deleting the profile destroys the string it owns, and the name is still
        // needed for the companion: "Anna", then "Anna.extra".
        const std::wstring exact = profile->m_Name;
        const bool hasCompanion = g_ProfileManager.FindExtraProfile(exact) != nullptr;
        g_ProfileManager.DeleteProfile(exact);
        if (hasCompanion)
            g_ProfileManager.DeleteProfile(exact + L".extra");
    }
    list->selected = 0;
}

void CProfileDialog::CloseNow(int result)
{
    if (CBaseListBox* list = GetList())
    {
        if (list->state == CBaseListBox::kEditing || list->state == CBaseListBox::kEditRequested)
        {
            list->state = CBaseListBox::kIdle;
            if (CEditField* edit = list->GetEditField())
                edit->EndEdit();
        }
        // The dialog may close in the middle of an edit or while the list is disabled, so both are
        // restored for the next opening.
        list->clickSelectionEnabled = true;
        list->SetEnabled(true);
        CListBoxBaseElement* row = list->GetItem(list->selected);
        if (result != 0 && row && !row->text.empty() && g_ProfileManager.FindProfile(row->text))
            g_ProfileManager.SetCurrentProfile(g_ProfileManager.FindProfile(row->text)->m_Name);
        else if (result != 0)
            g_ProfileManager.GetCurrentProfile();
    }
    // Deletions are not undone by a cancel, so the current profile is checked even when no choice
    // was made.
    if (result == 0)
        g_ProfileManager.ValidateCurrentProfile();
    m_RenameMode = false;
    for (const char* name : {"button_new", "button_rename", "button_delete"})
        SetEnabledChild(this, name, true);
    CXDialog::CloseNow(result);
}
