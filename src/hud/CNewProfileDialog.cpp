/*
 * Asks for a player name and turns it into the current profile. Init connects the OK button to
 * AcceptName, which checks the name, creates or keeps a profile, and either shows a refusal or
 * closes the dialog. m_Refusal carries the outcome between those steps: empty means success.
 */
#include "hud/CNewProfileDialog.h"

#include "data/TGameParams.h"
#include "gui/CEditField.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextConversion.h"

namespace
{
constexpr int kClickEvent = 1;

void OnOkButton(uintptr_t, void* listener)
{
    // The listener was subscribed as a CBaseGui pointer, so it is cast back to that type first; a
    // void pointer does not remember which base it came from.
    static_cast<CNewProfileDialog*>(static_cast<CBaseGui*>(listener))->AcceptName();
}

// The localised text of the token, or the token itself when the table has none.
std::wstring TextOf(const char* token)
{
    std::wstring text = g_LocalizationTable.GetText(token);
    if (text.empty())
        Utf8ToWide(token, &text);
    return text;
}
} // namespace

void CNewProfileDialog::Init()
{
    CXDialog::Init();
    if (CBaseGui* ok = FindChild("button_ok"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClickEvent, reinterpret_cast<uintptr_t>(ok),
                                    static_cast<CBaseGui*>(this), OnOkButton, false);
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

void CNewProfileDialog::ResetNameField()
{
    CEditField* field = GetNameField();
    if (!field)
        return;
    std::wstring name;
    Utf8ToWide(g_GameParams.default_player_name, &name);
    field->SetText(name);
    field->BeginEdit();
}

void CNewProfileDialog::SetNameFieldActive(bool active)
{
    CEditField* field = GetNameField();
    if (!field)
        return;
    // An empty font parameter leaves the field's present font; editing still starts or stops.
    const std::string font = GetParam(active ? "font_active" : "font_inactive");
    if (!font.empty())
        field->SetFont(font);
    if (active)
        field->BeginEdit();
    else
        field->EndEdit();
}

bool CNewProfileDialog::AcceptName()
{
    // A second OK while the first one closes the dialog makes nothing.
    if (!IsVisible() || state == kClosing || state == kClosed)
        return false;
    const std::wstring name = GetEnteredName();
    // Cleared before the checks, so a reason from an earlier attempt cannot make this one fail. An
    // empty text then also wipes the "text_error" line.
    m_Refusal.clear();
    const CProfile* existing = name.empty() ? nullptr : g_ProfileManager.FindProfile(name);
    // The profile made at the first start under the default name is the player's to keep.
    const bool keepsStartProfile = existing && (g_NewProfileNeeded || g_FirstProfileNeeded) &&
                                   existing == g_ProfileManager.GetCurrentProfile();
    if (name.empty())
        m_Refusal = TextOf("profile_name_empty");
    else if (keepsStartProfile)
    {
    }
    else if (existing)
        m_Refusal = TextOf("profile_name_taken");
    else
    {
        std::wstring message;
        // The manager's own message is preferred. When it gives none, a general text is used,
        // because an empty m_Refusal would be read as success below.
        if (!g_ProfileManager.CreateProfile(name.c_str(), g_ProfileManager.FirstRankName().c_str(), &message))
            m_Refusal = message.empty() ? TextOf("profile_name_refused") : message;
    }
    if (CBaseGui* line = FindChild("text_error"))
        line->SetText(m_Refusal);
    if (!m_Refusal.empty())
    {
        if (CEditField* field = GetNameField())
            field->BeginEdit();
        return false;
    }
    // A kept profile is selected by its stored name, as the typed one may differ in case: typing
    // "PLAYER" still selects "Player".
    g_ProfileManager.SetCurrentProfile(keepsStartProfile ? existing->m_Name : name);
    g_NewProfileNeeded = false;
    g_FirstProfileNeeded = false;
    // The profile is current and both flags are down before the dialog closes, so code run by the
    // close sees the finished state.
    CloseNow(1);
    return true;
}
