// CSaveGameHost: the program's answers to what saving the game state asks of the layers
// above the profiles. Today only the switch of a run without saving is known; the other
// queries keep the neutral answers of ISaveGameHost.
#pragma once

#include "profiles/ISaveGameHost.h"

class CSaveGameHost final : public ISaveGameHost
{
public:
    bool SavingDisabled() override;
};

// Installs the one host of the process (start-up).
void InstallSaveGameHost();
