// The games' link to the game-flow controller of the hidden-object scene (its window games'
// stages through IGameLookup) and to the map: the controller makes and installs it in Create and
// removes it in Release. Game thread only.
#pragma once

#include "games/IGameFlowLink.h"

class CGameControlCenter;
class IGameLookup;

class CGameFlowLink final : public IGameFlowLink
{
public:
    CGameFlowLink(CGameControlCenter& controller, IGameLookup& games) : m_Controller(controller), m_Games(games) {}

    bool PlayAddlyGame(int game, TSubGameDesc* entry, bool byItem) override;
    void StartNextLocation(bool immediate) override;
    void StartCloseMiniWindow(bool force) override;
    void CloseMiniWindow() override;
    bool TestExitMask(CBaseGame* game, bool showText) override;
    int FlowState() override;
    bool IsMiniWindowWaitRunning() override;
    bool IsMiniWindowGame(const CBaseGame* game) override;
    bool IsPlayerSwitched() override;
    bool IsHudHidden() override;
    bool IsPauseDialogShown() override;
    void RequestZoom(const engVector& target, const engVector& scaleDelta, bool scaleTranslate,
                     const engVector& originShift) override;
    void RaiseInstantStart() override;
    void SetPendingGame(int game) override;
    // The sub-location rules of the map over the current location.
    bool IsSubLocationEnabled(int subLocation) override;
    // The text of the game's first element on "map_levels_dialog" for the current location.
    std::wstring LevelName(int game) override;
    int GameState(int game) override;
    void AdvanceGameState(int game) override;
    bool IsShowingMiniGameView(CBaseGame* game) override;
    bool IsSkipRequested() override;
    void ClearSkipRequest() override;
    bool IsMiniWindowClosing() override;
    void PlaySkipReadyEffect() override;

private:
    CGameControlCenter& m_Controller;
    IGameLookup& m_Games;
};
