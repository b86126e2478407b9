// The program's link from the HUD's inventory and toolbar to the running game and the game-flow
// controller: game queries go to the CBaseGame given, controller queries to the hidden-object
// scene's controller, tutorial queries to the global tutorial manager's current step. Installed
// with the control classes of the layers above gui/.
#pragma once

#include "hud/inventory/IInventoryGame.h"

class CInventoryGameLink final : public IInventoryGame
{
public:
    int GetGameType(IRunningGame* game) override;
    int GetInventoryKind(IRunningGame* game) override;
    int GetGameNumber(IRunningGame* game) override;
    bool UsesBoardLayout(IRunningGame* game) override;
    bool ConsumesClick(IRunningGame* game) override;
    int GetFlightCount(IRunningGame* game) override;
    void StartSubGame(IRunningGame* game, int gameNumber) override;
    bool HasActionForGame(IRunningGame* game, int gameNumber) override;
    bool HasFindList(IRunningGame* game) override;
    std::string GetGameParam(IRunningGame* game, const std::string& name) override;
    TGame* GetDescription(IRunningGame* game) override;
    int GetRecordedGameState(IRunningGame* game) override;

    IFlowController* GetController() override;
    bool IsMiniWindowShown(IFlowController* controller) override;
    IRunningGame* GetMiniWindowGame(IFlowController* controller) override;
    bool IsPlayingObjectMovie(IFlowController* controller) override;
    bool AreMiniGameButtonsEnabled(IFlowController* controller) override;
    void EnableMiniGameButtons(IFlowController* controller, bool enable) override;
    bool IsGetObjectPanelShown(IFlowController* controller) override;
    bool IsPauseDialogShown(IFlowController* controller) override;
    int GetPlayedGameType(IFlowController* controller) override;

    std::string GetActiveTutorialCloseType() override;
    std::string GetCurrentTutorialCloseType() override;
    bool IsTutorialGating() override;
    std::string GetTutorialStepParam(int index) override;
    std::string GetInventoryCastObject(const std::string& objectName) override;
    bool TutorialTargetAcceptsInventory() override;
    bool IsBlockingMovieRunning() override;

    bool IsGameStarted() override;
    void RequestCursor(int index) override;

    static void Install();
    static void Uninstall();
};
