#include "app/CSaveGameHost.h"

#include "scenes/SceneGlobals.h"

bool CSaveGameHost::SavingDisabled() { return g_SavingDisabled; }

void InstallSaveGameHost()
{
    static CSaveGameHost host;
    SetSaveGameHost(&host);
}
