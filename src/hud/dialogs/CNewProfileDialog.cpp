/*
 * Asks for a player name and turns an accepted one into the current profile. Opening puts the
 * default name into the field, selected and in the second font, and subscribes three handlers that
 * end this placeholder state at the first edit. The OK click and the Enter key both reach
 * CloseNow, which hands a non-zero result to AcceptName; that method closes the dialog through the
 * base class or leaves it open with a reason in m_Refusal. UpdateInput shares the refusal line
 * with AcceptName, so m_Refusal and m_LimitShown decide whose text stands there.
 */
#include "hud/dialogs/CNewProfileDialog.h"

#include "data/TGameParams.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileNames.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextConversion.h"

namespace
{
// The listener was stored as a CBaseGui*, so it must come back from void* as that same type before
// the downcast; casting straight to the dialog would be wrong if the base part lay at another
// address.
CNewProfileDialog* AsNewProfileDialog(void* listener)
{
    return static_cast<CNewProfileDialog*>(static_cast<CBaseGui*>(listener));
}

void OnOkButton(uintptr_t, void* listener)
{
    AsNewProfileDialog(listener)->CloseNow(1);
}

void OnEnterKey(uintptr_t, void* listener)
{
    AsNewProfileDialog(listener)->OnEnter();
}

void OnEscapeKey(uintptr_t, void* listener)
{
    AsNewProfileDialog(listener)->OnEscape();
}

// The kind is baked in as a template argument, so three events get three separate function
// pointers that all lead to one method.
template <int Kind>
void OnEdit(uintptr_t, void* listener)
{
    AsNewProfileDialog(listener)->OnFirstEdit(Kind);
}

// Paired by index with kFirstEditHandlers: entry i must be the event that OnFirstEdit expects as
// kind i. Subscribing and unsubscribing both walk the two arrays together.
const int kFirstEditEvents[3] = {GUI_EVENT_EDIT_INSERTED, GUI_EVENT_EDIT_DELETED, GUI_EVENT_EDIT_CARET_MOVED};
const EventCallback kFirstEditHandlers[3] = {OnEdit<0>, OnEdit<1>, OnEdit<2>};

// The localised text of the token, or the token itself when the table has none.
std::wstring TextOf(const char* token)
{
    std::wstring text = g_LocalizationTable.GetText(token);
    if (text.empty())
        Utf8ToWide(token, &text);
    return text;
}

std::wstring DefaultName()
{
    std::wstring name;
    Utf8ToWide(g_GameParams.default_player_name, &name);
    return name;
}
} // namespace

void CNewProfileDialog::Init()
{
    CXDialog::Init();
    void* self = static_cast<CBaseGui*>(this);
    if (CBaseGui* ok = FindChild("button_ok"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(ok), self, OnOkButton,
                                    false);
    if (CEditField* field = GetNameField())
    {
        field->SetEndOnClickOutside(false);
        // The event source is the control's address as a CBaseGui*. The cast comes before the
        // conversion to a number because a CEditField* could hold a different address, which would
        // not match.
        const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(field));
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_FINISHED, source, self, OnEnterKey, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_CANCELLED, source, self, OnEscapeKey, false);
    }
}

CEditField* CNewProfileDialog::GetNameField()
{
    return dynamic_cast<CEditField*>(FindChild("edit_profile"));
}

std::wstring CNewProfileDialog::GetEnteredName()
{
    CEditField* field = GetNameField();
    return field ? field->GetTextWithoutCaret() : std::wstring();
}

bool CNewProfileDialog::HasValidName()
{
    return HasNameText(GetEnteredName());
}

void CNewProfileDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CEditField* field = GetNameField())
    {
        field->SetText(std::wstring());
        field->BeginEdit();
    }
    // Cancelling needs a profile to go back to, so the button is off while there is none or while
    // a start-up placeholder still waits to be settled.
    if (CBaseGui* cancel = FindChild("button_cancel"))
        cancel->SetEnabled(g_ProfileManager.CountProfiles() > 0 && !g_NewProfileNeeded && !g_FirstProfileNeeded);
    m_Refusal.clear();
    m_LimitShown = false;
    if (CBaseGui* line = FindChild("text_error"))
        line->SetText(std::wstring());
    ResetNameField();
    SetNameFieldActive(true);
}

void CNewProfileDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    if (CBaseGui* ok = FindChild("button_ok"))
        ok->SetEnabled(HasValidName());
    // A key refused by the full field says why on the refusal line, until the name is edited
    // again; a refused name keeps its own words there.
    CEditField* field = GetNameField();
    const bool limit = m_Refusal.empty() && field && field->RefusedAtFull();
    // The line is written only on a change; writing it on each update would blank the refusal that
    // AcceptName put there.
    if (limit == m_LimitShown)
        return;
    m_LimitShown = limit;
    if (CBaseGui* line = FindChild("text_error"))
        line->SetText(limit ? LimitText(field->maxCount) : std::wstring());
}

std::wstring CNewProfileDialog::LimitText(int count)
{
    std::wstring text = TextOf("profile_name_limit");
    const size_t at = text.find(L"%d");
    // Only the first "%d" is replaced, and a text without one is returned as it is: "Up to %d
    // letters" with 12 gives "Up to 12 letters".
    if (at != std::wstring::npos)
        text.replace(at, 2, std::to_wstring(count));
    return text;
}

void CNewProfileDialog::ResetNameField()
{
    CEditField* field = GetNameField();
    if (!field)
        return;
    field->SetText(DefaultName());
    field->BeginEdit();
    // The offered name is selected: what the player types replaces it.
    field->SelectAll();
}

void CNewProfileDialog::SetNameFieldActive(bool active)
{
    CEditField* field = GetNameField();
    if (!field)
        return;
    field->SelectMainFont(!active);
    m_Placeholder = active;
    // Cancel closes without dropping the handlers, so a reopened dialog removes the old ones
    // before it subscribes again.
    DropFirstEditHandlers();
    if (!active)
        return;
    const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(field));
    for (int i = 0; i < 3; ++i)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kFirstEditEvents[i], source, static_cast<CBaseGui*>(this),
                                    kFirstEditHandlers[i], false);
}

void CNewProfileDialog::DropFirstEditHandlers()
{
    CEditField* field = GetNameField();
    if (!field)
        return;
    const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(field));
    for (int i = 0; i < 3; ++i)
        g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, kFirstEditEvents[i], source, static_cast<CBaseGui*>(this),
                                      kFirstEditHandlers[i]);
}

void CNewProfileDialog::OnFirstEdit(int kind)
{
    // Dropped before the field is changed below, so that events raised by those changes cannot
    // come back here; the handlers serve one edit per opening.
    DropFirstEditHandlers();
    CEditField* field = GetNameField();
    if (!field || !m_Placeholder)
        return;
    m_Placeholder = false;
    if (kind == 0)
    {
        // The typed character is the last one before the caret.
        const std::wstring text = field->GetTextWithoutCaret();
        const int caret = field->GetCaretIndex();
        // With the caret at 4 in "PlaXyer", substr(3, 1) gives "X". A caret outside the text falls
        // back to the last character, and an empty text stays empty.
        const std::wstring typed = caret > 0 && caret <= static_cast<int>(text.size())
                                       ? text.substr(static_cast<size_t>(caret - 1), 1)
                                       : (text.empty() ? std::wstring() : text.substr(text.size() - 1));
        field->SetText(typed);
    }
    else if (kind == 1)
        field->SetText(std::wstring());
    field->SelectMainFont(true);
    if (kind != 2)
        field->BeginEdit();
}

void CNewProfileDialog::OnEnter()
{
    if (HasValidName())
    {
        DropFirstEditHandlers();
        CloseNow(1);
    }
    else if (CEditField* field = GetNameField())
        field->BeginEdit();
}

void CNewProfileDialog::OnEscape()
{
    if (CEditField* field = GetNameField())
        field->BeginEdit();
}

void CNewProfileDialog::CloseNow(int result)
{
    if (result == 0)
    {
        if (g_ProfileManager.GetCurrentProfile())
            CXDialog::CloseNow(0);
        return;
    }
    AcceptName();
}

bool CNewProfileDialog::AcceptName()
{
    // A second OK while the first one closes the dialog makes nothing.
    if (!IsVisible() || state == kClosing || state == kClosed)
        return false;
    const std::wstring name = GetEnteredName();
    m_Refusal.clear();
    std::wstring message;
    if (!CheckProfileName(name, &message))
        m_Refusal = message.empty() ? TextOf("profile_name_refused") : message;
    else if (g_NewProfileNeeded)
    {
        // The profiles were lost: the placeholder gives way to the new profile.
        CProfile* placeholder = g_ProfileManager.GetCurrentProfile();
        // Both facts are read before DeleteProfile, since the placeholder pointer must not be used
        // afterwards.
        const bool hadProfile = placeholder != nullptr;
        const bool fullScreen = hadProfile && placeholder->m_Settings.full_screen;
        if (placeholder)
            g_ProfileManager.DeleteProfile(placeholder->m_Name);
        if (!g_ProfileManager.CreateProfile(name.c_str(), g_ProfileManager.FirstRankName().c_str(), &message))
            m_Refusal = message.empty() ? TextOf("profile_name_refused") : message;
        else
        {
            g_ProfileManager.SetCurrentProfile(name);
            if (CProfile* made = g_ProfileManager.GetCurrentProfile(); made && hadProfile)
            {
                made->m_Settings.full_screen = fullScreen;
                made->WriteProfileFile();
            }
            // Cleared only after a success, so a failed creation brings the next OK into this
            // branch again.
            g_NewProfileNeeded = false;
        }
    }
    else if (CProfile* existing = g_ProfileManager.FindProfile(name))
    {
        if (g_FirstProfileNeeded)
        {
            // The first start's placeholder carries the default name: it stays the player's.
            g_FirstProfileNeeded = false;
            // The stored spelling is used: the lookup ignores letter case, so the typed name can
            // differ from it.
            g_ProfileManager.SetCurrentProfile(existing->m_Name);
        }
        else
        {
            m_Refusal = TextOf("profile_name_taken");
            if (auto* taken = dynamic_cast<CXDialog*>(
                    g_GuiManager.FindControl(g_GuiManager.currentScreen, "profile_already_exist_dialog")))
                taken->OpenDialog();
        }
    }
    else
    {
        if (g_FirstProfileNeeded)
        {
            if (CProfile* placeholder = g_ProfileManager.FindProfile(DefaultName()))
                g_ProfileManager.DeleteProfile(placeholder->m_Name);
            g_FirstProfileNeeded = false;
        }
        if (!g_ProfileManager.CreateProfile(name.c_str(), g_ProfileManager.FirstRankName().c_str(), &message))
            m_Refusal = message.empty() ? TextOf("profile_name_refused") : message;
        else
            g_ProfileManager.SetCurrentProfile(name);
    }
    if (CBaseGui* line = FindChild("text_error"))
        line->SetText(m_Refusal);
    // Tells UpdateInput that the limit text is gone. Left true, the next update would see limit
    // false against shown true and blank the refusal just written.
    m_LimitShown = false;
    if (!m_Refusal.empty())
    {
        if (CEditField* field = GetNameField())
            field->BeginEdit();
        return false;
    }
    DropFirstEditHandlers();
    // The base method is called directly, because this class's CloseNow(1) would lead back into
    // AcceptName.
    CXDialog::CloseNow(1);
    return true;
}
