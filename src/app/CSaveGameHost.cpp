#include "app/CSaveGameHost.h"

#include "scenes/SceneGlobals.h"

bool CSaveGameHost::SavingDisabled() { return g_SavingDisabled; }

int32_t CSaveGameHost::CurrentPlayer() { return g_CurrentPlayer; }

bool CSaveGameHost::FinishingStore() { return g_FinishingStore; }

bool CSaveGameHost::NotLeavingFinishedGame() { return g_NotLeavingFinishedGame; }

bool CSaveGameHost::ReturningFromSubGame() { return ::ReturningFromSubGame; }

bool CSaveGameHost::EnteringSubGame() { return ::EnteringSubGame; }

int32_t CSaveGameHost::ReplayedLevel() { return g_ReplayedLevel; }

void InstallSaveGameHost()
{
    static CSaveGameHost host;
    SetSaveGameHost(&host);
}
