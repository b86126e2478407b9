// The program's answers to the tutorial manager: saved steps and game states go to the
// game-flow controller's records of the current sub-location. The end-of-game state and the
// play-start flag keep the empty answers (false). Installed with the control classes of the
// layers above gui/.
#pragma once

#include "games/hidden/tutorial/ITutorialHost.h"

class CTutorialHostLink final : public ITutorialHost
{
public:
    void SaveTutorialStep(int step, int game) override;
    int GetGameState(int game) override;

    static void Install();
    static void Uninstall();
};
