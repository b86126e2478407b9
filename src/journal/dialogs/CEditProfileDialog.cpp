/*
 * Lets the player type a new name for one profile and renames it when the dialog closes with
 * result 1. OpenWithText picks the profile and opens the dialog; finishing the edit leads to
 * CloseNow(1), where all checks and the rename happen before the base dialog closes. A refused
 * name stores a message, puts the field back into editing and leaves the dialog open. The profile
 * is remembered by name and looked up again whenever it is needed.
 */
#include "journal/dialogs/CEditProfileDialog.h"

#include "engine/EngineRef.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"

#include <cwctype>

namespace
{
const char* const kTakenDialog = "profile_already_exist_dialog";
const wchar_t kCompanionEnding[] = L".extra";

void Log(const char* text)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("%s", text);
}
} // namespace

CEditProfileDialog::CEditProfileDialog(const CEditProfileDialog& other) : CXDialog(other) {}

CEditField* CEditProfileDialog::Field() const
{
    // Looked up by id on each call; null when there is no such child or it is not an edit field,
    // so callers have to check.
    return m_FieldId >= 0 ? dynamic_cast<CEditField*>(const_cast<CEditProfileDialog*>(this)->GetChildById(m_FieldId))
                          : nullptr;
}

void CEditProfileDialog::Init()
{
    CXDialog::Init();
    m_OkId = FindChildId("button_ok");
    m_FieldId = FindChildId("edit_profile");
    CEditField* field = Field();
    if (!field)
    {
        // With -1 Field() gives null from here on: the typed name is empty, OK stays disabled and
        // result 1 is turned down, while closing with another result still works.
        m_FieldId = -1;
        Log("Rename dialog: no edit field \"edit_profile\"; renaming is off");
        return;
    }
    field->SetEndOnClickOutside(false);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_FINISHED, reinterpret_cast<uintptr_t>(field),
                                static_cast<CBaseGui*>(this), &CEditProfileDialog::OnEditConfirmed, false);
}

void CEditProfileDialog::OnEditConfirmed(uintptr_t, void* listener)
{
    // The subscription passed a CBaseGui pointer, so the void pointer goes back through that type
    // before the step down to this class.
    auto* self = static_cast<CEditProfileDialog*>(static_cast<CBaseGui*>(listener));
    if (self->HasValidName())
        self->CloseNow(1);
    else if (CEditField* field = self->Field())
        field->BeginEdit();
}

void CEditProfileDialog::SetProfile(CProfile* profile)
{
    // A separate flag, so that no profile differs from a profile with an empty name.
    m_HasProfile = profile != nullptr;
    m_ProfileName = profile ? profile->m_Name : std::wstring();
}

CProfile* CEditProfileDialog::GetProfile() const
{
    // Gives null as well when the profile has been renamed or removed since SetProfile.
    if (!m_HasProfile)
        return nullptr;
    // Exactly that profile: another one differing only in case must not stand in for it.
    auto it = g_ProfileManager.m_Profiles.find(m_ProfileName);
    return it != g_ProfileManager.m_Profiles.end() ? &it->second : nullptr;
}

std::wstring CEditProfileDialog::TypedName() const
{
    const CEditField* field = Field();
    return field ? field->GetTextWithoutCaret() : std::wstring();
}

bool CEditProfileDialog::HasValidName() const { return HasNameText(TypedName()); }

bool CEditProfileDialog::IsCompanionName(const std::wstring& name)
{
    const std::wstring trimmed = WithoutTrailingBlanks(name);
    // The array holds 7 characters with its terminating zero, so the ending is 6 long. "Hero.EXTRA
    // " is trimmed to 10 characters and those from index 4 on are compared in lower case, which
    // gives true; ".extra" alone counts too.
    const size_t ending = sizeof(kCompanionEnding) / sizeof(wchar_t) - 1;
    if (trimmed.size() < ending)
        return false;
    for (size_t i = 0; i < ending; ++i)
        if (static_cast<wchar_t>(std::towlower(static_cast<wint_t>(trimmed[trimmed.size() - ending + i]))) != kCompanionEnding[i])
            return false;
    return true;
}

void CEditProfileDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    m_Refusal.clear();
    // Lets this opening rename again; without the reset, CloseNow would pass straight to the base
    // dialog.
    m_Accepted = false;
    CEditField* field = Field();
    if (!field)
        return;
    // Without a profile the field keeps whatever text it had.
    if (CProfile* profile = GetProfile())
        field->SetText(profile->m_Name);
    field->BeginEdit();
}

bool CEditProfileDialog::OpenWithText(const std::string& text)
{
    std::wstring name;
    Utf8ToWide(text, &name);
    // The search ignores case, but SetProfile stores the name as the found profile spells it,
    // which the exact lookup in GetProfile needs. An unknown name still opens the dialog, with
    // nothing to rename.
    SetProfile(name.empty() ? nullptr : g_ProfileManager.FindProfile(name));
    OpenDialog();
    return true;
}

void CEditProfileDialog::UpdateInput(float dt)
{
    // Done before the base class handles input, so a click in this frame meets a button that
    // matches the text.
    if (CBaseGui* ok = m_OkId >= 0 ? GetChildById(m_OkId) : nullptr)
        ok->SetEnabled(HasValidName());
    CXDialog::UpdateInput(dt);
}

void CEditProfileDialog::CloseNow(int result)
{
    // Closed already, or a close held back by a pause that comes again: no second rename.
    if ((!IsVisible() && !IsEnabled()) || m_Accepted)
    {
        CXDialog::CloseNow(result);
        return;
    }
    // Only result 1 goes through the checks; any other result drops the typed name and closes.
    if (result == 1)
    {
        if (!HasValidName())
            return;
        const std::wstring name = TypedName();
        CProfile* profile = GetProfile();
        CProfile* other = g_ProfileManager.FindProfile(name);
        std::wstring message;
        // FindProfile ignores case, so changing "Max" to "MAX" finds the profile itself, and that
        // is allowed. Only a different profile blocks the name.
        if (other && other != profile)
        {
            m_Refusal = L"A profile of that name exists already.";
            if (CEditField* field = Field())
                field->BeginEdit();
            if (auto* taken = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, kTakenDialog)))
                taken->OpenDialog();
            return;
        }
        if (IsCompanionName(name))
        {
            m_Refusal = L"The name may not end in \".extra\".";
            Log("Rename dialog: a name ending in \".extra\" is refused");
            if (CEditField* field = Field())
                field->BeginEdit();
            return;
        }
        if (!CheckProfileName(name, &message))
        {
            m_Refusal = message;
            if (CEditField* field = Field())
                field->BeginEdit();
            return;
        }
        // An unchanged name, or no profile to rename, skips this block and the dialog just closes.
        if (profile && profile->m_Name != name)
        {
            // Copied because the rename destroys the record that profile points to; the pointer
            // must not be used after RenameProfile succeeds. Whether it was the current profile
            // also has to be asked while the old name still holds.
            const std::wstring oldName = profile->m_Name;
            const bool wasCurrent = g_ProfileManager.m_CurrentName == oldName;
            if (!g_ProfileManager.RenameProfile(oldName, name, &message))
            {
                m_Refusal = message.empty() ? L"The profile could not be renamed." : message;
                Log("Rename dialog: the profile could not be renamed; it keeps its name");
                if (CEditField* field = Field())
                    field->BeginEdit();
                return;
            }
            // The renamed profile stays the current one (the manager keeps only the old name).
            if (wasCurrent)
                g_ProfileManager.SetCurrentProfile(name);
        }
    }
    m_Refusal.clear();
    // Set before EndEdit and the base close: should either lead back into CloseNow, the check at
    // the top keeps the rename from running twice.
    m_Accepted = true;
    if (CEditField* field = Field())
        field->EndEdit();
    CXDialog::CloseNow(result);
    // Comes last, as the work above needs the profile; the next opening has to name one again.
    SetProfile(nullptr);
}
