// The hint button's charge callback, the small handlers, the skip confirmation of a mini window
// and the exit mask.
#include "data/FlowNames.h"
#include "flow/CGameControlCenter.h"
#include "flow/ChoiceControls.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "data/CVisibleGameGui.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "data/TSubGameBlock.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"

#include <algorithm>
#include <map>

namespace
{

// Adapts the static handler to the dispatcher's callback form. Neither argument is used, so the
// listener given at subscription plays no part in the sound.
void OnHiddenObjectsDoneEvent(uintptr_t, void*)
{
    CGameControlCenter::OnHiddenObjectsDone();
}

void OnHiddenObjectFoundEvent(uintptr_t, void*)
{
    CGameControlCenter::OnHiddenObjectFound();
}

} // namespace

// The hint charge.

void CGameControlCenter::DrawHintChargeCallback(CBaseGui*)
{
    // A GUI callback has no controller of its own, so the current one is looked up on each draw;
    // without one nothing is drawn.
    if (CGameControlCenter* controller = CurrentGameControlCenter())
        controller->DrawHintCharge();
}

void CGameControlCenter::DrawNotebookAnimationCallback(CBaseGui*)
{
    CGameControlCenter* controller = CurrentGameControlCenter();
    if (!controller || g_HudLocked)
        return;
    controller->m_Hud.RenderNotebookAnimation();
}

// Small handlers.

void CGameControlCenter::SubscribeSoundEvents()
{
    // With all three medal times at zero neither sound is subscribed. One nonzero time is enough
    // for both: gold at 60 with silver and bronze at 0 still subscribes them.
    if (g_GameParams.finish_hidden_with_time_for_gold == 0.0f && g_GameParams.finish_hidden_with_time_for_silver == 0.0f &&
        g_GameParams.finish_hidden_with_time_for_bronze == 0.0f)
        return;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_FINISHED, EVENT_ANY_SOURCE, this, &OnHiddenObjectsDoneEvent,
                                false);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE, this, &OnHiddenObjectFoundEvent,
                                false);
}

void CGameControlCenter::OnHiddenObjectsDone()
{
    g_SoundManager.Play("system_sound_xo_finished", false);
}

void CGameControlCenter::OnHiddenObjectFound()
{
    g_SoundManager.Play("system_sound_xo_object_found", false);
}

void CGameControlCenter::OnPauseButton()
{
    // Only raises the flag; this handler neither opens a dialog nor clears the flag again.
    g_GamePaused = true;
}

void CGameControlCenter::OnShowMoveLocation()
{
    if (g_MainGame)
        g_MainGame->ShowMoveLocation();
}

// The rotate buttons and the board's restart offer act on the board the player sees: the top
// window's game while a window is open, else the main game.
void CGameControlCenter::OnRotateLeft()
{
    if (CBaseGame* board = g_AddlyGame ? g_AddlyGame : g_MainGame)
        board->RotateField(true);
}

void CGameControlCenter::OnRotateRight()
{
    if (CBaseGame* board = g_AddlyGame ? g_AddlyGame : g_MainGame)
        board->RotateField(false);
}

void CGameControlCenter::OnMiniGameReset()
{
    // Unlike the rotate and restart handlers, this one does not fall back to the main game: with
    // no window open it does nothing.
    if (g_AddlyGame)
        g_AddlyGame->Reset();
}

void CGameControlCenter::OnRestartSplashClosed()
{
    if (CBaseGame* board = g_AddlyGame ? g_AddlyGame : g_MainGame)
        board->Restart();
}

// Lets the top window's game show its solved state, then hands the skip to the mini windows. The
// request is made in every case, even with no window open or a game that shows nothing; the flag
// then stays false.
void CGameControlCenter::OnSkipMiniGameConfirm()
{
    bool showSolvedInside = false;
    // The list must not be empty, since back() on an empty vector is undefined.
    if (g_ActiveGameDesc && !g_ActiveGameDesc->runtimeWindowDescs.empty())
    {
        TGame* top = g_ActiveGameDesc->runtimeWindowDescs.back();
        auto* game = top ? dynamic_cast<CBaseGame*>(top->runtimeGame) : nullptr;
        // ShowSolved acts on the game as well as answering, so it is called once, and only for the
        // top window. If it succeeds and the description has an inside path, the flag asks for
        // that view; with no such path the window's wait time is set from the description instead,
        // and the flag stays false.
        if (game && game->ShowSolved())
        {
            if (!top->path_inside.empty())
                showSolvedInside = true;
            else
                g_MiniWindowWait = top->mini_game_wait_time;
        }
    }
    m_MiniWindows.RequestSkip(showSolvedInside);
}

// The exit mask.

// The settings applied during play.
