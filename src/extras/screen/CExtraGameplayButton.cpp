/*
 * Runs a button that leads into the bonus chapter without opening the extras screen. Init finds
 * two optional dialogs named by the button's parameters and subscribes to the closing of the
 * restart one. A click then opens one of them or starts the chapter, depending on whether the
 * profile has an extra companion and whether the chapter is finished. A confirmed restart comes
 * back through the event dispatcher, which resets the chapter's profile and starts it again.
 */
#include "extras/screen/CExtraGameplayButton.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"

namespace
{
CXDialog* FindDialog(const std::string& name)
{
    if (name.empty())
        return nullptr;
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, name.c_str()));
}
}

CExtraGameplayButton::CExtraGameplayButton(const CExtraGameplayButton& other)
    : CButton(other), m_ClosedDialog(other.m_ClosedDialog), m_RestartDialog(other.m_RestartDialog)
{
}

CBaseGui* CExtraGameplayButton::CreateCopy() const
{
    return new CExtraGameplayButton(*this);
}

void CExtraGameplayButton::Init()
{
    CButton::Init();
    if (!m_ClosedDialog)
        m_ClosedDialog = FindDialog(GetParam("extraGameplay_closed_dialog"));
    if (!m_RestartDialog)
    {
        m_RestartDialog = FindDialog(GetParam("extraGameplay_restart_dialog"));
        // Subscribed only when the dialog is found by this call, so a repeated Init does not
        // subscribe twice. The event is tied to the dialog's CBaseGui address.
        if (m_RestartDialog)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT,
                                        reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(m_RestartDialog)), this,
                                        &OnRestartConfirmed, true);
    }
}

void CExtraGameplayButton::Click()
{
    CButton::Click();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    if (g_ProfileManager.FindExtraProfile(profile->m_Name))
    {
        // Without a restart dialog a finished chapter goes straight to the start.
        if (IsBonusChapterFinished() && m_RestartDialog)
            m_RestartDialog->OpenDialog();
        else
            StartBonusChapter();
    }
    else if (m_ClosedDialog)
        m_ClosedDialog->OpenDialog();
}

void CExtraGameplayButton::StartBonusChapter()
{
    const TExtraGroup* group = g_ExtrasManager.GetGroup(ET_EXTRA_GAMEPLAY, false);
    const TExtraElement* first = group ? group->GetElementAt(0) : nullptr;
    if (first)
        StartExtraBonusChapter(*first);
}

void CExtraGameplayButton::RestartBonusChapter()
{
    if (!g_ProfileManager.GetCurrentProfile())
        return;
    // The reset comes first, so the chapter is started from the restarted profile.
    RestartBonusChapterProfile();
    StartBonusChapter();
}

void CExtraGameplayButton::OnRestartConfirmed(uintptr_t, void* listener)
{
    // The listener is the button that Init passed as this, so it must still exist when the dialog
    // closes.
    static_cast<CExtraGameplayButton*>(listener)->RestartBonusChapter();
}
