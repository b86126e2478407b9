// The program's link from the HUD's inventory and toolbar to the running game and the game-flow
// controller: game queries go to the CBaseGame given, controller queries to the hidden-object
// scene's controller. Tutorial queries answer "no step" (no tutorial block runs). Installed
// with the control classes of the layers above gui/.
#pragma once

#include "hud/inventory/IInventoryGame.h"

class CInventoryGameLink final : public IInventoryGame
{
public:
    int GetGameType(CBaseGame* game) override;
    int GetInventoryKind(CBaseGame* game) override;
    int GetGameNumber(CBaseGame* game) override;
    bool UsesBoardLayout(CBaseGame* game) override;
    bool ConsumesClick(CBaseGame* game) override;
    int GetFlightCount(CBaseGame* game) override;
    void StartSubGame(CBaseGame* game, int gameNumber) override;
    bool HasActionForGame(CBaseGame* game, int gameNumber) override;
    bool HasFindList(CBaseGame* game) override;
    std::string GetGameParam(CBaseGame* game, const std::string& name) override;
    TGame* GetDescription(CBaseGame* game) override;
    int GetRecordedGameState(CBaseGame* game) override;

    IFlowController* GetController() override;
    bool IsMiniWindowShown(IFlowController* controller) override;
    CBaseGame* GetMiniWindowGame(IFlowController* controller) override;
    bool IsPlayingObjectMovie(IFlowController* controller) override;
    bool AreMiniGameButtonsEnabled(IFlowController* controller) override;
    void EnableMiniGameButtons(IFlowController* controller, bool enable) override;
    bool IsGetObjectPanelShown(IFlowController* controller) override;
    bool IsPauseDialogShown(IFlowController* controller) override;
    int GetPlayedGameType(IFlowController* controller) override;

    bool IsGameStarted() override;
    void RequestCursor(int index) override;

    static void Install();
    static void Uninstall();
};
