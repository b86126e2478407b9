/*
 * Answers the saving code's questions straight from globals and managers, so each answer is as
 * fresh as the moment it is asked. The only state kept here is whether the player has already been
 * told of a failed save.
 */
#include "app/CSaveGameHost.h"

#include "extras/CAchievementTable.h"
#include "extras/CExtrasManager.h"
#include "extras/CScoreCounter.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

bool CSaveGameHost::SavingDisabled() { return g_SavingDisabled; }

int32_t CSaveGameHost::CurrentPlayer() { return g_CurrentPlayer; }

bool CSaveGameHost::FinishingStore() { return g_FinishingStore; }

bool CSaveGameHost::NotLeavingFinishedGame() { return g_NotLeavingFinishedGame; }

// The leading :: picks the global variable; without it the name would mean this method itself.
bool CSaveGameHost::ReturningFromSubGame() { return ::ReturningFromSubGame; }

bool CSaveGameHost::EnteringSubGame() { return ::EnteringSubGame; }

int32_t CSaveGameHost::ReplayedLevel() { return g_ReplayedLevel; }

// Achievements and score.
int32_t CSaveGameHost::ScoreCounterScore() { return g_ScoreCounter.GetScore(); }

int32_t CSaveGameHost::AchievementCount(const std::string& name) { return g_AchievementTable.GetAchievementCount(name); }

// The bonus extras.

void CSaveGameHost::LoadExtrasProfileState(CProfile& profile) { g_ExtrasManager.ReadStateFromProfile(&profile); }

void CSaveGameHost::InitExtrasProfileState(CProfile& profile) { g_ExtrasManager.InitProfileState(&profile); }

void CSaveGameHost::SaveEnded(bool written, int32_t)
{
    if (written)
    {
        m_FailureTold = false;
        return;
    }
    // A folder found unwritable at start was named then.
    auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, "save_failed_dialog"));
    // The flag is raised only when the dialog really opens, so a failure on a screen without it
    // can still be told later.
    if (m_FailureTold || !dialog || !g_ProfileManager.m_UnwritableFolder.empty())
        return;
    m_FailureTold = true;
    dialog->OpenDialog();
}

void InstallSaveGameHost()
{
    // A static local outlives this call, so the registered pointer stays valid.
    static CSaveGameHost host;
    SetSaveGameHost(&host);
}
