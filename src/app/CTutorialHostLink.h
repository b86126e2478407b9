// The program's answers to the tutorial manager: saved steps and game states go to the
// game-flow controller's records of the current sub-location. The end-of-game state and the
// play-start flag keep the empty answers (false). With GAME_REPORT_TUTORIAL set (end-to-end
// tests), each step window that shows or closes writes "tutorial_report step=NAME shown=0|1"
// on standard error. Installed with the control classes of the layers above gui/.
#pragma once

#include "games/hidden/tutorial/ITutorialHost.h"

class CTutorialHostLink final : public ITutorialHost
{
public:
    void SaveTutorialStep(int step, int game) override;
    int GetGameState(int game) override;
    void OnStepShown(const std::string& stepName, bool shown) override;

    static void Install();
    static void Uninstall();

    bool reportSteps = false;
};
