// The HUD buttons that lead the flow and the dialogs they open: the notepad, the strategy guide,
// the level map, the in-game menu, the hint button, the two players and the parallel game; and
// the forwards to the HUD's own operations (CGameHud).
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"

#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "games/hidden/hints/HintText.h"
#include "hud/notices/CNotificationQueue.h"
#include "hud/CTiegel.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "journal/story/CDialogsDialog.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CAnimObject.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "data/FlowNames.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TInventoryFinish.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "data/XmlDocuments.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "shell/TextConversion.h"
#include "engine/CSprite.h"
#include "engine/engParse.h"
#include "flow/FlowStates.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
// The event source of these subscriptions is the control's own address, the number Subscribe below
// registers, so casting it back yields the control that fired.
CBaseGui* Source(uintptr_t source)
{
    return reinterpret_cast<CBaseGui*>(source);
}

// Null comes back both for a missing control and for one that is not a dialog, since dynamic_cast
// passes null through; callers need a single test.
CXDialog* Dialog(CBaseGui* control)
{
    return dynamic_cast<CXDialog*>(control);
}

CXDialog* FindGameDialog(const char* name)
{
    return Dialog(CGameHud::FindGameGui(name));
}

// A layout without the dialog is accepted silently. Whether the dialog is open is not checked
// here, so callers that care test IsShown first.
void CloseNow(const char* name, int result)
{
    if (CXDialog* dialog = FindGameDialog(name))
        dialog->CloseNow(result);
}

// A check box holds a real check mark, while a plain button shows the same thing by staying
// pressed. Null and other control types are left alone. IsChecked reads the state back by the same
// two rules.
void SetChecked(CBaseGui* control, bool checked)
{
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        box->SetChecked(checked);
    else if (auto* button = dynamic_cast<CButton*>(control))
        button->SetState(checked ? CButton::Press : CButton::Normal);
}

bool IsChecked(CBaseGui* control)
{
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        return box->IsChecked();
    auto* button = dynamic_cast<CButton*>(control);
    return button && button->IsPressed();
}

// Layouts may lack a control, so null is skipped rather than subscribed. The address is the source
// filter: the callback hears this one control, and the listener comes back as its second argument.
void Subscribe(CBaseGui* control, int eventId, CGameControlCenter* listener, EventCallback callback)
{
    if (control)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, eventId, reinterpret_cast<uintptr_t>(control), listener, callback,
                                    false);
}

// Looks inside the named parent because child names repeat: "button_menu" exists in both
// "menu_dialog" and "global_map_dialog_locations", and a search by the child's name alone could
// not tell them apart.
CBaseGui* ChildOf(const char* parent, const char* child)
{
    CBaseGui* owner = CGameHud::FindGameGui(parent);
    return owner ? owner->FindChild(child) : nullptr;
}

// Both lists of the players hold the union, each keeping its own order first.
void MergeNotebooks(std::vector<int32_t>& a, std::vector<int32_t>& b)
{
    const std::vector<int32_t> firstA = a;
    for (int32_t entry : firstA)
    {
        if (std::find(b.begin(), b.end(), entry) == b.end())
            b.push_back(entry);
    }
    // By now b also holds what it lacked from a, and those entries are found in a and skipped.
    // With a = {1, 2} and b = {2, 3}, b becomes {2, 3, 1} and a becomes {1, 2, 3}.
    for (int32_t entry : b)
    {
        if (std::find(a.begin(), a.end(), entry) == a.end())
            a.push_back(entry);
    }
}

} // namespace

// Connects the HUD's controls to this controller. Each control is looked up once, at the time of
// the call, and subscribed by address, so the GUI must be loaded before this runs; a control
// absent then stays without a handler.
void CGameControlCenter::BindHudControls()
{
    struct Binding
    {
        const char* parent; // null: the control itself is looked up
        const char* name;
        int eventId;
        EventCallback callback;
    };
    // The callbacks capture nothing and reach the controller through the listener argument, which
    // lets one static table serve whatever instance is binding. To add a button, add a row; a
    // dialog may have several rows, one per event.
    static const Binding kBindings[] = {
        {"setting_dialog", "button_play_mode", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->PlaySettings().OpenDifficultyChoice(); }},
        {nullptr, "CustomDifficlutyDialog", GUI_EVENT_CLOSED_WITH_RESULT, [](uintptr_t, void* l) { Controller(l)->PlaySettings().OnCustomDifficultyClosed(); }},
        {nullptr, "exit_dialog", GUI_EVENT_DIALOG_OPENED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogOpened(Source(s)); }},
        {nullptr, "menu_dialog", GUI_EVENT_DIALOG_OPENED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogOpened(Source(s)); }},
        {nullptr, "setting_dialog", GUI_EVENT_DIALOG_OPENED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogOpened(Source(s)); }},
        {nullptr, "offer_dialog", GUI_EVENT_DIALOG_OPENED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogOpened(Source(s)); }},
        {nullptr, "exit_dialog", GUI_EVENT_CLOSED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogClosed(Source(s)); }},
        {nullptr, "menu_dialog", GUI_EVENT_CLOSED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogClosed(Source(s)); }},
        {nullptr, "setting_dialog", GUI_EVENT_CLOSED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogClosed(Source(s)); }},
        {nullptr, "offer_dialog", GUI_EVENT_CLOSED, [](uintptr_t s, void*) { CPlaySettings::OnPauseDialogClosed(Source(s)); }},
        // shop: the shop button opens the shop over the scene.
        {"shop_corner", "Button_Shop", GUI_EVENT_CLICKED, [](uintptr_t, void*) {
             if (CXDialog* shop = Dialog(CGameHud::FindGameGui("GameShopDialog")))
             {
                 shop->SetRenderOverScene(true);
                 shop->OpenDialog();
             }
         }},
        // pets: the pets button opens the pets dialog over the scene.
        {"pets_corner", "Button_Pets", GUI_EVENT_CLICKED, [](uintptr_t, void*) {
             if (CXDialog* pets = Dialog(CGameHud::FindGameGui("PetsDialog")))
             {
                 pets->SetRenderOverScene(true);
                 pets->OpenDialog();
             }
         }},
        {nullptr, "ButtonMap", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OpenLaboratory(); }},
        {nullptr, "ButtonMenu", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnMenuButton(); }},
        {nullptr, "ButtonPlayer1", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->SwitchPlayer(0); }},
        {nullptr, "ButtonPlayer2", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->SwitchPlayer(1); }},
        {nullptr, "NotepadBtn", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnNotepadButton(); }},
        {nullptr, "NotepadBtnReading", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnNotepadButton(); }},
        {nullptr, "StrategyGuide", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnStrategyGuideButton(); }},
        {nullptr, "MapLevelsBtn", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnMapLevelsButton(); }},
        {nullptr, "MiniGameInfo", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { CGameHud::ShowGameInfoDialog(Controller(l)->LocationResources()); }},
        {nullptr, "ParallelGame", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->OnParallelGameButton(Source(s)); }},
        {nullptr, "ButtonPause", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnPauseButton(); }},
        {nullptr, "MiniGameReset", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnMiniGameReset(); }},
        {nullptr, "Get_Object_After_Level", GUI_EVENT_CLOSED_WITH_RESULT, [](uintptr_t, void* l) { CGameHud::OnAfterLevelDialogClosed(Controller(l)->LocationResources()); }},
        {nullptr, "skip_minigame_confirm_dialog", GUI_EVENT_CLOSED_WITH_RESULT, [](uintptr_t, void* l) { Controller(l)->OnSkipMiniGameConfirm(); }},
        {nullptr, "global_obj_btn", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnGlobalObjectsButton(); }},
        {nullptr, "button_close_match3", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnFinishMiniGameButton(); }},
        {nullptr, "left_rotate_btn", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnRotateLeft(); }},
        {nullptr, "right_rotate_btn", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnRotateRight(); }},
        {nullptr, "ShowMoveLocation", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnShowMoveLocation(); }},
        {nullptr, "global_map_dialog", GUI_EVENT_CLOSED_WITHOUT_RESULT, [](uintptr_t, void* l) { Controller(l)->OnMenuButton(); }},
        {nullptr, "restart_splash", GUI_EVENT_CLOSED_WITHOUT_RESULT, [](uintptr_t, void* l) { Controller(l)->OnRestartSplashClosed(); }},
        {"global_map_dialog_locations", "button_menu", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnToMenuButton(); }},
        {"menu_dialog", "button_menu", GUI_EVENT_CLICKED, [](uintptr_t, void* l) { Controller(l)->OnToMenuButton(); }},
        {nullptr, "return_to_menu_confirm_dialog", GUI_EVENT_CLOSED_WITH_RESULT, [](uintptr_t, void* l) { Controller(l)->ReturnToMenu(); }},
        {"offer_dialog", "button_easy", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->PlaySettings().OnOfferEasy(Source(s)); }},
        {"offer_dialog", "button_norm", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->PlaySettings().OnOfferNormal(Source(s)); }},
        {"offer_dialog", "button_hard", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->PlaySettings().OnOfferHard(Source(s)); }},
        {"offer_dialog", "button_ok", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->PlaySettings().OnOfferOk(Source(s)); }},
        {"offer_dialog", "button_custom_difficulty", GUI_EVENT_CLICKED, [](uintptr_t s, void* l) { Controller(l)->PlaySettings().OnCustomDifficultyButton(Source(s)); }},
    };
    for (const Binding& binding : kBindings)
    {
        CBaseGui* control = binding.parent ? ChildOf(binding.parent, binding.name) : CGameHud::FindGameGui(binding.name);
        Subscribe(control, binding.eventId, this, binding.callback);
    }
    // These buttons share one callback that passes on the control's name, and OnMenuDialogButton
    // chooses by that text. A name changed here must change there too. The menu's "button_menu" is
    // bound in the table above instead.
    static const char* const kMenuButtons[] = {"button_settings", "button_resume", "button_level", "button_exit",
                                               "button_scenes", "button_active", "button_next_location",
                                               "button_finish_hidden", "button_finish_minigame"};
    for (const char* name : kMenuButtons)
        Subscribe(ChildOf("menu_dialog", name), GUI_EVENT_CLICKED, this,
                  [](uintptr_t s, void* l) { Controller(l)->OnMenuDialogButton(Source(s)->name); });
    // The HUD's own hint button wins; the lookup by name serves when the HUD holds none.
    CBaseGui* hint = m_Hud.HintButton() ? m_Hud.HintButton() : CGameHud::FindGameGui("ButtonHint");
    Subscribe(hint, GUI_EVENT_CLICKED, this, [](uintptr_t, void* l) { Controller(l)->OnHintButton(); });
    // The picture listens to one of two click events, by the game parameter: either the mask click
    // or the sprite click. Subscribing to just one keeps a click from being handled twice.
    if (CBaseGui* image = ChildOf("Get_Object_After_Level", "MainImage"))
        Subscribe(image, g_GameParams.object_pickup_dialog_mask_test ? GUI_EVENT_MASK_CLICKED : GUI_EVENT_SPRITE_CLICKED, this,
                  [](uintptr_t, void*) { CGameHud::OnAfterLevelImageClicked(); });
}

// The notepad button and the dialogs the HUD buttons open.

void CGameControlCenter::OnNotepadButton()
{
    // The lookup comes before the HUD is told, so OnNotepadOpened is not called for a notepad that
    // cannot open. OnNotepadClosed is the counterpart.
    CXDialog* dialog = FindGameDialog("notepad_dialog");
    if (!dialog)
        return;
    m_Hud.OnNotepadOpened();
    dialog->OpenDialog();
}

void CGameControlCenter::OnStrategyGuideButton()
{
    CXDialog* dialog = FindGameDialog("strategy_guide");
    if (!dialog)
        return;
    // The guide opens over a clear screen: a hint popup left open would cover it.
    CloseHintText(1);
    dialog->OpenDialog();
}

void CGameControlCenter::OnMapLevelsButton()
{
    // SwitchPlayer raises this flag after it has requested another game. The map stays shut while
    // it is set, because the game on screen is due to be replaced.
    if (g_PlayerChangePending)
        return;
    // The level map opens over a clear screen: no hint popup, no notification.
    CloseHintText(1);
    g_NotificationQueue.HideAll();
    if (CXDialog* dialog = FindGameDialog("map_levels_dialog"))
        dialog->OpenDialog();
}

void CGameControlCenter::CloseMapLevelsDialog()
{
    // Closes the map if it is on screen and otherwise does nothing, so it can be called without
    // knowing the map's state.
    CXDialog* dialog = FindGameDialog("map_levels_dialog");
    if (IsShown(dialog))
        dialog->CloseNow(1);
}

void CGameControlCenter::OpenLaboratory()
{
    if (CXDialog* dialog = FindGameDialog("laboratory_dialog"))
        dialog->OpenDialog();
}

void CGameControlCenter::OpenGlobalHelp()
{
    if (CXDialog* dialog = FindGameDialog("help_global"))
    {
        dialog->SetRenderOverScene(true);
        dialog->OpenDialog();
    }
}

void CGameControlCenter::OnGlobalObjectsButton()
{
    // "glob_obj_dlg" is a conversation, started without a new path.
    if (auto* conversation = dynamic_cast<CDialogsDialog*>(FindGameDialog("glob_obj_dlg")))
        conversation->StartDialog(false);
}

// The in-game menu.

void CGameControlCenter::OnMenuButton()
{
    // Reached from the menu button and also when "global_map_dialog" closes without a result. A
    // visible conversation, certain leave codes or a playing movie make it return without effect;
    // after those tests it opens the menu dialog.
    CBaseGui* conversation = g_GuiManager.FindControl(g_GuiManager.currentScreen, "dialog_dialogs");
    if (conversation && conversation->IsVisible(true))
        return;
    // g_ControlCenterState carries leave codes, such as the LEAVE_NEXT_LOCATION set in
    // OnMenuDialogButton. With 1, 5 or 6 in it the menu does not open.
    const int leave = g_ControlCenterState;
    if (leave == 1 || leave == 5 || leave == 6)
        return;
    // A movie blocks the menu just while the scene manager has a game controller; without one this
    // test is passed over.
    if (g_SceneManager.GetGameControlCenter() && (TopMovie || IsMoviePlaying()))
        return;
    if (CXDialog* menu = FindGameDialog("menu_dialog"))
    {
        menu->SetRenderPriority(100);
        menu->OpenDialog();
        return;
    }
    // With no menu dialog in the layout, the button itself plays the click and goes straight to
    // the main menu scene.
    g_SoundManager.Play("menu_btn_press", false);
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
}

// The first four names handle the menu dialog in their own way and return early. Names that get
// past them share the close further down, so a new button that must keep the menu open belongs
// above that point.
void CGameControlCenter::OnMenuDialogButton(const std::string& button)
{
    if (button == "button_menu")
    {
        OnToMenuButton();
        return;
    }
    if (button == "button_settings")
    {
        // The new dialog opens before the menu closes. Both are bound as pause dialogs in
        // BindHudControls, so this order avoids a gap with neither of them up.
        if (CXDialog* settings = FindGameDialog("setting_dialog"))
            settings->OpenDialog();
        CloseNow("menu_dialog", 1);
        return;
    }
    if (button == "button_level")
    {
        // The menu is not closed here; the difficulty choice opens while it is still up.
        m_PlaySettings.OpenDifficultyChoice();
        return;
    }
    if (button == "button_exit")
    {
        // The dialog is sought on the current screen. One that is already enabled is not opened a
        // second time, but the menu closes either way.
        CXDialog* exitDialog = Dialog(g_GuiManager.FindControl(g_GuiManager.currentScreen, "exit_dialog"));
        if (exitDialog && !exitDialog->IsEnabled())
            exitDialog->OpenDialog();
        CloseNow("menu_dialog", 1);
        return;
    }
    // From here on the menu is closed before the button's action. "button_resume" has no branch
    // below, as closing the menu is all it has to do.
    CloseNow("menu_dialog", 1);
    if (button == "button_scenes")
        g_DevFreezeFindGame = !g_DevFreezeFindGame;
    else if (button == "button_active")
        g_DevShowActiveObjects = !g_DevShowActiveObjects;
    else if (button == "button_next_location")
    {
        // The location is not changed on the spot. The leave code and the flow state are set
        // together as a request, for the flow to carry out.
        g_ControlCenterState = LEAVE_NEXT_LOCATION;
        m_FlowState = FLOW_STATE_NEXT_LOCATION;
    }
    else if (button == "button_finish_minigame")
        OnFinishMiniGameButton();
}

void CGameControlCenter::OnFinishMiniGameButton()
{
    // Serves both the menu's finish button and "button_close_match3". The window must have a
    // description, be at stage 1 and allow skipping. GetGameState also gives 1 for free-play games
    // and while saving is disabled, so those pass the stage test. The order matters: m_Desc is
    // tested before its number is read. Success just raises a request flag.
    CBaseGame* window = g_AddlyGame;
    if (window && window->m_Desc && GetGameState(window->m_Desc->n) == 1 && window->CanSkip())
        g_FinishMiniGameRequest = true;
}

void CGameControlCenter::OnToMenuButton()
{
    // The question is asked if ios_test is set and the layout has the dialog; otherwise the return
    // starts at once. After the question, ReturnToMenu runs from the dialog's closed-with-result
    // event, bound in BindHudControls.
    CXDialog* confirm = FindGameDialog("return_to_menu_confirm_dialog");
    if (g_GameParams.ios_test && confirm)
    {
        // A repeated click while the question is on screen does nothing.
        if (!confirm->IsVisible(false))
            confirm->OpenDialog();
        return;
    }
    ReturnToMenu();
}

void CGameControlCenter::ReturnToMenu()
{
    // Closes whatever could have led here before leaving: the in-game menu and the locations map
    // each have a "button_menu" that ends in this method.
    CloseNow("menu_dialog", 1);
    CXDialog* locations = FindGameDialog("global_map_dialog_locations");
    if (IsShown(locations))
        locations->CloseNow(1);
    // Listeners hear that a hidden-object game was left before LeaveToMenu is called, while
    // g_MainGame is still the game being left. Games without a find list send nothing.
    if (g_MainGame && g_MainGame->HasFindList())
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_LEFT, EVENT_ANY_SOURCE);
    LeaveToMenu();
    RequestSaveThumbnail();
}

// The hint button.

void CGameControlCenter::OnHintButton()
{
    // The click is dropped during a movie object or while the hint splash is up. This stands
    // before the charge is zeroed, so a dropped click costs the player nothing.
    if (m_MovieObject || IsShown(CGameHud::FindGameGui("hint_splash")))
        return;
    g_HintCharge = 0.0f;
    m_Hud.StartHintRecharge();

    // The hint goes to the top mini window, which is the last entry of runtimeWindowDescs. If
    // there is none, or its runtime game is not a CBaseGame, window stays null and the main game
    // takes the hint.
    CBaseGame* window = nullptr;
    TGame* windowDesc = nullptr;
    if (g_ActiveGameDesc && !g_ActiveGameDesc->runtimeWindowDescs.empty())
    {
        windowDesc = g_ActiveGameDesc->runtimeWindowDescs.back();
        window = windowDesc ? dynamic_cast<CBaseGame*>(windowDesc->runtimeGame) : nullptr;
    }
    if (window)
    {
        const int type = windowDesc->game_type;
        // Windows of these types give their hint through UseHint even in the mini-game view.
        // Others show the text of hint_dialog there: a window of another type with a path_inside
        // shows the text at stage 1, but at stage 2 IsShowingMiniGameView is false and UseHint
        // runs.
        const bool ownHint = type == 19 || type == 29 || type == 145 || type == 146 || type == 153;
        if (!ownHint && IsShowingMiniGameView(window))
            ShowHintText(windowDesc->hint_dialog);
        else
            window->UseHint();
    }
    else if (g_MainGame)
        g_MainGame->UseHint();

    // The hint animation plays once: looping is switched off and it is restarted, so a second hint
    // does not resume a half-played run. The done flag is cleared to match.
    if (g_HintSpent)
    {
        g_AnimationManager.SetLooping(g_HintAnimation, false);
        g_AnimationManager.Restart(g_HintAnimation);
        g_AnimationManager.Play(g_HintAnimation, true, false, false);
        g_HintAnimationDone = false;
    }
    g_SoundManager.Play("get_hint", false);
}

// Two players and the parallel game.

void CGameControlCenter::SwitchPlayer(int player)
{
    // Makes the given player current and asks the flow to enter that player's game. The scene is
    // not swapped here. Without a main game or a profile, or when the player is already current,
    // nothing is changed.
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!g_MainGame || !profile)
        return;
    TSaveLocation& save = profile->m_SaveLocation;
    if (player == save.m_CurrentPlayer)
        return;
    save.m_CurrentPlayer = player;
    save.m_LastPlayer = player;
    int game = -1;
    if (player == 0)
    {
        // The player's value has priority over the stored game and is used once, since it is reset
        // to -1. With m_PlayerValue0 = 12 and m_PlayerGame0 = 7, this switch enters 12 and the
        // next one enters 7, unless either field is set again in between.
        game = save.m_PlayerValue0 != -1 ? save.m_PlayerValue0 : save.m_PlayerGame0;
        save.m_PlayerValue0 = -1;
    }
    else if (player == 1)
    {
        game = save.m_PlayerValue1 != -1 ? save.m_PlayerValue1 : save.m_PlayerGame1;
        save.m_PlayerValue1 = -1;
    }
    // What is still running in the old game is ended first: movies, an enabled "Get_Object" dialog
    // and the inventory process of both the main game and the mini window. This has to come before
    // the flow is told to move on.
    g_MovieManager.StopAllPlaying();
    if (CXDialog* getObject = FindGameDialog("Get_Object"); getObject && getObject->IsEnabled())
        getObject->CloseNow(1);
    g_MainGame->FinishProcessToInventory();
    if (g_AddlyGame)
        g_AddlyGame->FinishProcessToInventory();
    // The request to the flow: which game to enter, and the state that enters it. The camera
    // offsets are kept alongside, as they were in the scene being left.
    m_NextGame = game;
    m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
    g_PreviousSceneOffsetX = g_SceneCamera.offsetX;
    g_PreviousSceneOffsetY = g_SceneCamera.offsetY;
    g_CurrentPlayer = player;
    m_PlayerSwitched = true;
    // The count is taken before the merge below, so entries the merge adds are not part of it.
    m_Hud.RememberNotebookCount(static_cast<int>(save.GetNotebookEntries().size()));
    // Merging needs a list for both players; the size test guards the access to index 1.
    if (g_GameParams.common_notebook && save.m_NotebookEntries.size() >= 2)
        MergeNotebooks(save.m_NotebookEntries[0], save.m_NotebookEntries[1]);
    g_PlayerChangePending = true;
}

void CGameControlCenter::OnParallelGameButton(CBaseGui* clicked)
{
    // A parallel game must exist, differ from the main game's m_NextGame and not be blocked by a
    // movie object. StartParallelGame applies the same conditions.
    const int parallel = g_ActiveGameDesc ? g_ActiveGameDesc->parallel_game : -1;
    if (g_ActiveGameDesc && parallel != -1 && g_MainGame && parallel != g_MainGame->m_NextGame && !m_MovieObject)
    {
        if (!clicked)
            return;
        const bool checked = IsChecked(clicked);
        // The game is stored before SwitchPlayer, which reads it from the same field. With
        // parallel_game 8 and the button checked, m_PlayerGame1 becomes 8 and player 1 enters 8,
        // unless m_PlayerValue1 holds another game. Without a record of the current sub-location
        // nothing is stored and the switch uses what is already there.
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile();
            profile && profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber))
        {
            if (checked)
                profile->m_SaveLocation.m_PlayerGame1 = parallel;
            else
                profile->m_SaveLocation.m_PlayerGame0 = parallel;
        }
        SwitchPlayer(checked ? 1 : 0);
        return;
    }
    // The switch was refused, so the button's state is flipped back and keeps matching the player
    // who is still current.
    if (clicked)
        SetChecked(clicked, !IsChecked(clicked));
}

void CGameControlCenter::StartParallelGame()
{
    // Does the parallel button's work without a button: the target is the player who is not
    // current, taken from the save instead of a check mark. A current player other than 0 or 1
    // leads to no switch.
    const int parallel = g_ActiveGameDesc ? g_ActiveGameDesc->parallel_game : -1;
    if (!g_ActiveGameDesc || parallel == -1 || !g_MainGame || parallel == g_MainGame->m_NextGame || m_MovieObject)
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    TSaveLocation& save = profile->m_SaveLocation;
    if (save.m_CurrentPlayer == 0)
    {
        save.m_PlayerGame1 = parallel;
        SwitchPlayer(1);
    }
    else if (save.m_CurrentPlayer == 1)
    {
        save.m_PlayerGame0 = parallel;
        SwitchPlayer(0);
    }
}

// The HUD's own operations.

void CGameControlCenter::DrawHintCharge()
{
    // The HUD does not look up the screen itself; it is told whether the global map is showing.
    m_Hud.DrawHintCharge(m_Screens.IsShowing(FLOW_STEP_GLOBAL_MAP));
}

void CGameControlCenter::OnNotepadClosed()
{
    m_Hud.OnNotepadClosed();
}

void CGameControlCenter::SetHudLocked(bool locked)
{
    CGameHud::SetHudLocked(locked, reinterpret_cast<uintptr_t>(this));
}
