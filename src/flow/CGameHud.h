// The HUD of the hidden-object scene as the game-flow controller keeps it: the controls it
// caches (the hint button and its charge sprites, the counters' texts, the toolbar panel), the
// particle emitters of its buttons, the notepad button's animator, the per-game control states,
// the global-object finds with their counts, the skip-charge bar's sprites, and the operations
// on those controls alone (the HUD lock, the mini-game buttons, the reward dialog after a level).
// It owns the finds, the emitters' numbers and the animator's instances; the GUI manager owns the
// controls and the location's resource manager the sprites it is handed. The handlers that lead
// the flow stay with the controller. Game thread only.
#pragma once

#include "data/CVisibleGameGui.h"
#include "flow/TNotebookAnimator.h"

#include <cstdint>
#include <string>
#include <vector>

class CBaseGame;
class CBaseGui;
class CButton;
class CProfile;
class CResourceManager;
class CSprite;
class CToolbarPanel;
struct engVector;
class IFlowController;
struct TGame;
struct TGlobalObjectFind;
struct TSubGameBlock;

class CGameHud
{
public:
    CGameHud() = default;
    CGameHud(const CGameHud&) = delete;
    CGameHud& operator=(const CGameHud&) = delete;

    // Binds the HUD of a loaded play screen: the toolbar panel (linked to `controller`, its
    // inventory opened), the counters' texts, the hint charge sprites of the main resources, the
    // current player's button, the buttons' emitters and the notepad animator's entries 1 to 6
    // from "animation_notebook". Release undoes it with DestroyEmitters and ForgetControls.
    void BindControls(IFlowController* controller);
    void DestroyEmitters();
    void ForgetControls();
    // The notepad button's animator takes "NotepadBtn", drawn over after it by `afterRender`
    // (which is to call RenderNotebookAnimation); the hint button is `button` (null none), drawn
    // over by `afterRender` when there is one.
    void InitNotebookAnimator(void (*afterRender)(CBaseGui*));
    void RenderNotebookAnimation();
    void TakeHintButton(CButton* button, void (*afterRender)(CBaseGui*));
    // The hint button taken; null when none.
    CBaseGui* HintButton() const;
    // The per-game control states that ApplyGameGuiStates applies (the records of
    // "path_game_gui").
    void KeepGameGuiStates(std::vector<CVisibleGameGui> states);
    // The toolbar panel of the play screen taken again (null when none); its panels 1 and 0
    // opened; its set-up for the game entered. Nothing without the panel.
    void FindToolbarPanel();
    void OpenToolbarPanels();
    void SetUpToolbarForGame(CBaseGame* game);
    // The toolbar goes back to the scene's view after the window game `closed`.
    void RestoreToolbarView(TGame* closed);
    // The emotions, money and time-left texts from the profile and the running game.
    void UpdateCounters(CProfile& profile);
    // The number of the player's notebook entries when the turn passed to them.
    void RememberNotebookCount(int count) { m_NotebookCount = count; }

    // The HUD control of that name (children of "right_menu", of the inventory, toolbar and
    // description panels, then screen 2), cached with misses until ClearGameGuiCache or until
    // the GUI manager registers or releases a control (a screen loaded, reloaded or released);
    // null for the empty name (not cached).
    static CBaseGui* FindGameGui(const std::string& name);
    static void ClearGameGuiCache();

    // The hint button's after-render drawing of the recharge state; nothing on the global map.
    void DrawHintCharge(bool onGlobalMap);
    // The buttons' emitters over the HUD (the notebook's and notepad's unless the HUD is locked;
    // the hint's charging or ready one, by the hint button's state); the skip-ready emitter while
    // it runs and the HUD is not locked; the hint spent (the ready emitter stops, the charging
    // one starts).
    void RenderButtonEmitters();
    void RenderSkipReadyEmitter();
    void StartHintRecharge();
    // The skip-ready emitter restarts at that point; nothing without it.
    bool HasSkipReadyEmitter() const { return m_SkipReadyEmitter >= 0; }
    void RestartSkipReadyEmitter(const engVector& at);
    // g_ScaleEmitter's time has run out (it may be drawn over the scene).
    bool IsScaleEmitterTimeUp() const { return m_ScaleEmitterTime <= 0.0f; }
    // The notepad button's animator and emitter: a notebook or dossier entry added, the notepad
    // opened and closed.
    void OnNotebookEntryAdded();
    void OnDossierEntryAdded();
    void StartNotebookEmitter();
    void OnNotepadOpened();
    void OnNotepadClosed();

    // The first record of m_GameGuiStates for the profile's location and the game; controls
    // with a state saved under "save_gui_objects" keep it.
    void ApplyGameGuiStates(int game);
    // The looks of the window's close and skip buttons from the block's sprites of `resources`;
    // nothing without the resources.
    static void SetupMiniWindowButtons(const TSubGameBlock& block, CResourceManager* resources);
    // The skip-charge bar over "SkipMiniWindowBtn" with the sprites its parameters name in
    // `resources`; advances g_SkipChargeRate and g_SkipCharge.
    void RenderSkipChargeBar(CResourceManager* resources);
    // The location's resources go: the skip bar's sprites are forgotten.
    void ForgetLocationSprites();

    // Locks or unlocks the HUD (cut-scenes); sends control events 26 and 27 from `source`.
    static void SetHudLocked(bool locked, uintptr_t source);
    static void ShowPlayerButton(int player);
    static void OnAfterLevelImageClicked();
    // Puts the active description's "inventory_finish" list into the inventory, flying from
    // the picture of "Get_Object_After_Level" (taken from `resources`).
    static void OnAfterLevelDialogClosed(CResourceManager* resources);
    static void SetMatch3TypeButtonsAlpha(int alpha);
    static void ShowMatch3TypeButtons(bool show);
    // Draws the shown controls of a match-3 board (rule-set boxes, rotate buttons, clicks texts).
    static void RenderBoardControls();
    static void EnableMiniGameButtons(bool enable);
    static bool AreMiniGameButtonsEnabled();
    // "GameInfoDialog" with the top window game's text and picture (from `resources`).
    static void ShowGameInfoDialog(CResourceManager* resources);
    static bool IsGetObjectPanelShown();
    // "ShowMoveLocation" is enabled while the arrow of an openable sub-game object lies in the
    // scroll window (IsInScrollWindow: the point's x in the current game's visible width, ends
    // included; false without a game).
    static void UpdateShowMoveLocation();
    static bool IsInScrollWindow(const engVector& point);
    static void UpdateSearchListButton();

    // Reads the global-object finds and their counts (the save's m_TextC); false for a null or
    // unreadable path, a missing root "Global_Objects" or any incomplete object (the complete
    // ones are kept).
    bool LoadGlobalObjectFinds(const char* path);
    void CountGlobalObjectFind(const std::string& name);
    // The counts into the save's m_TextC ("2|0|5|"); always true.
    bool StoreGlobalObjectCounts();
    void RenderGlobalObjectCounts();
    // What Release frees of the HUD: the finds, the animator, g_HintAnimation, the cache.
    void ReleaseHud();
    // The finds read by LoadGlobalObjectFinds, in their order.
    const std::vector<TGlobalObjectFind*>& GlobalObjectFinds() const { return m_GlobalObjectFinds; }

private:

    TNotebookAnimator m_NotebookAnimator;
    // Notebook entries of the player before a player switch.
    int m_NotebookCount = 1;
    // Seconds for which g_ScaleEmitter still runs.
    float m_ScaleEmitterTime = 0.0f;
    // Particle emitters (-1 none).
    int m_NotepadEmitter = -1;
    int m_HintReadyEmitter = -1;
    int m_HintChargingEmitter = -1;
    int m_SkipReadyEmitter = -1;
    int m_NotebookEmitter = -1;
    CToolbarPanel* m_ToolbarPanel = nullptr;
    CButton* m_HintButton = nullptr;
    CSprite* m_HintSpriteGray = nullptr;
    CSprite* m_HintSpriteGreen = nullptr;
    CSprite* m_HintSpriteText = nullptr;
    CBaseGui* m_TextScores = nullptr;
    CBaseGui* m_TextScores2 = nullptr;
    CBaseGui* m_TextTimeLeft = nullptr;
    CBaseGui* m_TextEmotions = nullptr;
    CBaseGui* m_TextMoney = nullptr;
    // Entries of "Data/Scripts/Global_Object/GlobalObjectFind.xml"; the record type is declared
    // with its loader.
    std::vector<TGlobalObjectFind*> m_GlobalObjectFinds;
    std::vector<CVisibleGameGui> m_GameGuiStates;
    // The skip-charge bar's sprites, the last ones found in the location's resources.
    CSprite* m_SkipBarBack = nullptr;
    CSprite* m_SkipBarLine = nullptr;
};
