/*
 * Passes the games' calls on to the flow controller, to the controller's mini-window part or to
 * the game lookup, and answers a few questions from globals, the GUI and the current profile. It
 * holds nothing but the two references given to its constructor, so both objects must outlive it.
 * Results are not cached: each call reads the state as it is at that moment.
 */
#include "flow/CGameFlowLink.h"

#include "flow/CGameControlCenter.h"
#include "flow/CPlaySettings.h"
#include "flow/IGameLookup.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "map/SubLocationRules.h"
#include "map/levels/CMapLevels.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "data/TLocation.h"

bool CGameFlowLink::PlayAddlyGame(int game, TSubGameDesc* entry, bool byItem)
{
    return m_Controller.PlayAddlyGame(game, entry, byItem);
}

void CGameFlowLink::StartNextLocation(bool immediate)
{
    m_Controller.BeginNextLocation(immediate);
}

void CGameFlowLink::StartCloseMiniWindow(bool force)
{
    m_Controller.MiniWindows().RequestCloseMiniWindow(force);
}

void CGameFlowLink::CloseMiniWindow()
{
    m_Controller.CloseMiniWindow();
}

bool CGameFlowLink::TestExitMask(CBaseGame* game, bool showText)
{
    return m_Controller.MiniWindows().TestExitMask(game, showText);
}

int CGameFlowLink::FlowState()
{
    return m_Controller.FlowState();
}

bool CGameFlowLink::IsMiniWindowWaitRunning()
{
    // Exactly 0 already counts as finished.
    return g_MiniWindowWait > 0.0f;
}

bool CGameFlowLink::IsMiniWindowGame(const CBaseGame* game)
{
    // Without the null test, a null game would match a TopGame() that is null.
    return game && game == m_Controller.MiniWindows().TopGame();
}

bool CGameFlowLink::IsPlayerSwitched()
{
    return m_Controller.IsPlayerSwitched();
}

bool CGameFlowLink::IsPauseDialogShown()
{
    return CPlaySettings::IsPauseDialogShown();
}

bool CGameFlowLink::IsHudHidden()
{
    return g_HudLocked;
}

void CGameFlowLink::RequestZoom(const engVector& target, const engVector& scaleDelta, bool scaleTranslate,
                                const engVector& originShift)
{
    m_Controller.RequestZoom(target, scaleDelta, scaleTranslate, originShift);
}

void CGameFlowLink::RaiseInstantStart()
{
    m_Controller.RequestInstantSwitch();
}

void CGameFlowLink::SetPendingGame(int game)
{
    m_Controller.JumpToGame(game);
}

bool CGameFlowLink::IsSubLocationEnabled(int subLocation)
{
    // A negative index is answered here and never reaches the map's rules.
    if (subLocation < 0)
        return false;
    bool shown = true;
    // The leading :: picks the free function; unqualified, the name would find this one-argument
    // method. The shown flag is passed because the function takes it, and its value is dropped.
    return ::IsSubLocationEnabled(subLocation, g_CurrentLocation, &shown);
}

std::wstring CGameFlowLink::LevelName(int game)
{
    auto* map = dynamic_cast<CMapLevels*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "map_levels_dialog"));
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // A missing dialog or profile gives the same empty string as a game without text, so callers
    // cannot tell these cases apart.
    if (!map || !profile)
        return std::wstring();
    const std::wstring* text = map->GetGameText(profile->m_SaveLocation.m_LocationName, game);
    // The text is returned as a copy, so the caller holds no pointer into the map dialog.
    return text ? *text : std::wstring();
}

int CGameFlowLink::GameState(int game)
{
    return m_Games.GameStage(game);
}

void CGameFlowLink::AdvanceGameState(int game)
{
    m_Games.AdvanceStage(game);
}

bool CGameFlowLink::IsShowingMiniGameView(CBaseGame* game)
{
    return m_Games.ShowsMiniGameView(game);
}

bool CGameFlowLink::IsSkipRequested()
{
    return m_Controller.MiniWindows().IsSkipRequested();
}

void CGameFlowLink::ClearSkipRequest()
{
    m_Controller.MiniWindows().ClearSkipRequest();
}

bool CGameFlowLink::IsMiniWindowClosing()
{
    return m_Controller.MiniWindows().IsCloseRequested();
}

void CGameFlowLink::PlaySkipReadyEffect()
{
    m_Controller.StartSkipReadyParticle();
}
