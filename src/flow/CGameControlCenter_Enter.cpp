// Entering a game: Play stores and destroys the running game, builds the new one through the
// factory, restores it from the save or starts it, sets up the scene for it, stores it and shows
// its first screen. A game that cannot be built (no such game, a type the factory does not know)
// logs "Can't find game with n=%d" and sends the player back to the main menu.
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"
#include "scenes/TTutorialEvents.h"

#include "extras/CScoreCounter.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"
#include "data/THOScene.h"
#include "data/XmlDocuments.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "hud/dialogs/CTitleGame.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "hud/notices/CNotificationQueue.h"
#include "gui/CXDialog.h"
#include "data/FlowNames.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/ScreenBlack.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"
#include "flow/FlowStates.h"
#include "scenes/SceneIds.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
void FlowLog(const char* format, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    EngineLog("%s", text);
    AddActionLog(text);
}

int StartGameOf(int player)
{
    const TPlayerBlockDesc* block = CGameControlCenter::FindPlayerBlock(player);
    if (block)
        return block->start_game;
    return player == 0 ? 0 : -1;
}

int& PlayerGame(TSaveLocation& save, int player)
{
    return player == 1 ? save.m_PlayerGame1 : save.m_PlayerGame0;
}
} // namespace

int CGameControlCenter::ChooseGame(int subLocation, bool* held)
{
    const TSubLocation* sub = FindSubLocation(subLocation);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    int game = StartGameOf(0);
    if (profile)
    {
        TSaveLocation& save = profile->m_SaveLocation;
        if (TSaveSubLocation* record = save.FindSubLocation(subLocation))
        {
            if (!g_GameParams.global_map && record->m_FlagD && held)
                *held = true;
            int player = save.m_CurrentPlayer == 1 ? 1 : 0;
            if (save.GetCurrentLevel(subLocation) == -1)
            {
                record->m_CurrentLevel[player] = StartGameOf(0);
                save.m_PlayerGame0 = record->m_CurrentLevel[player];
                save.m_PlayerGame1 = StartGameOf(1);
                player = 0;
            }
            else if (sub && sub->FindGame(PlayerGame(save, player)))
            {
                // The player's game counts only where it names a game of this sub-location.
                record->m_CurrentLevel[player] = PlayerGame(save, player);
            }
            game = record->m_CurrentLevel[player];
        }
        else
        {
            save.m_PlayerGame0 = game;
            save.m_PlayerGame1 = StartGameOf(1);
        }
    }
    // A chosen game that the sub-location does not hold gives way to its first game.
    if (sub && game != -1 && !sub->FindGame(game) && !sub->Games.empty())
        game = sub->Games.front().n;
    return game;
}

void CGameControlCenter::RequestSaveThumbnail()
{
    if (!g_SavingDisabled)
        g_ThumbnailRequested = true;
}

void CGameControlCenter::Play(int subLocation, int game, const TPlayOptions& options)
{
    if (!g_ControllerActive)
        return;
    // The sub-game played before, when this is the way back from it to its game.
    const TGame* backFrom = g_ActiveGameDesc && g_ActiveGameDesc->sub_game ? g_ActiveGameDesc : nullptr;
    LeaveRunningGame(game, options);
    CProfile* profile = PrepareProfileForPlay();
    TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer);
    if (options.resume && profile && block)
        block->game_time = profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueB;
    ClearSceneBackground();

    const TPlayPosition before{g_CurrentSubLocationNumber, g_CurrentGameNumber,
                               profile ? PlayerGame(profile->m_SaveLocation, g_CurrentPlayer) : -1};
    g_CurrentSubLocationNumber = subLocation;
    if (profile)
        profile->m_SaveLocation.m_CurrentSubLocation = subLocation;
    g_CurrentGameNumber = game;
    TSubLocation* sub = FindSubLocation(subLocation);

    bool held = false;
    const bool fromSave = game == -1;
    if (fromSave)
    {
        game = ChooseGame(subLocation, &held);
        g_CurrentGameNumber = game;
        if (game == -1)
            return;
    }
    TGame* desc = sub ? sub->FindGame(game) : nullptr;
    if (!desc)
    {
        FailPlay(game);
        return;
    }
    FlowLog("CGameControlCenter::Play m_nCurrentGame=%d", game);
    if (profile)
        (g_CurrentPlayer == 1 ? profile->m_SaveLocation.m_PlayerGame1 : profile->m_SaveLocation.m_PlayerGame0) = game;
    TakeOverLinkedScene(*desc);

    std::string stateText;
    if (profile)
    {
        int key = game;
        if (g_GameParams.HACK_Grimhollow_1 && desc->return_to_game_n != -1)
            key = desc->return_to_game_n;
        profile->m_SaveLocation.GetGameState(subLocation, key, &stateText);
    }
    CBaseGame* created = MakeEnteredGame(*desc, before);
    if (!created)
        return;
    TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(subLocation) : nullptr;
    BindEnteredGame(created, desc, sub, record, block);
    const bool fresh = StartOrRestoreGame(created, desc, sub, record, block, stateText, fromSave, options);
    const bool restored = !fresh;
    if (record && game != -1)
    {
        if (m_SkipStoreGame)
            m_SkipStoreGame = false;
        else if (!g_PlayerChangePending)
            profile->m_SaveLocation.SetCurrentGame(subLocation, game);
    }
    if (!g_CurrentGameDesc)
        g_CurrentGameDesc = desc;
    SetUpGameScene(created, desc, block, subLocation, game);
    QueueGameScreens(desc, sub, restored, options);
    if (held)
        m_FlowState = FLOW_STATE_HELD;
    // A later step may have replaced the game (a screen that sends the player elsewhere).
    if (g_MainGame != created)
        return;
    // The title card shows as the game starts, not again when a sub-game of it hands back to it,
    // nor when the game picks up from its save (continued, or entered again): it was shown as the
    // game first started.
    if (!restored && !options.returning && !ReturningFromSubGame &&
        !(backFrom && backFrom->return_to_game_n == desc->n))
        ShowTitleCard(*desc);
    const bool hadState = record && record->m_GameStates.count(game);
    PlaceEnteredGame(created, *desc, sub, record, fresh, hadState, subLocation, options);
    LoadGameTutorial(desc, record, game);
    if (!hadState && desc->starting_default_game_n != -1)
    {
        // The default starting game replaces this one once; the game it names is entered
        // itself, so that descriptions naming each other cannot recurse.
        if (!m_EnteringDefaultGame)
        {
            m_EnteringDefaultGame = true;
            Play(subLocation, desc->starting_default_game_n, {.keepPrevious = true, .returning = options.returning});
            m_EnteringDefaultGame = false;
            return;
        }
        FlowLog("CGameControlCenter::Play: game %d names a default starting game again; it is played itself", game);
    }
    else if (g_PreviousSceneGame && g_PreviousSceneGame->m_Desc &&
             (g_PreviousSceneGame->m_Desc->return_to_game_n == desc->n ||
              desc->return_to_game_n == g_PreviousSceneGame->m_Desc->n))
    {
        g_PreviousSceneAlpha = 255.0f;
    }
    FinishEnteringGame(desc);
}

void CGameControlCenter::LeaveRunningGame(int game, const TPlayOptions& options)
{
    FlowLog("CGameControlCenter::Play game_n=%d", game);
    g_TutorialEvents.playedGame = game;
    g_TutorialEvents.startedGame = game;
    // The game left behind sees the start before its tutorial goes: a step that waits for this
    // game to start closes and is saved as passed (else it comes back with its scene and holds
    // every click once the start can no longer happen).
    g_TutorialManager.Update(0.0f);
    RequestSaveThumbnail();
    m_Hud.FindToolbarPanel();
    g_ControlCenterState = LEAVE_NONE;
    m_StoredOnLeave = false;
    m_GameEndHandled = false;

    if (!options.keepPrevious)
        DeletePreviousSceneGame();

    // Every mini window closes (each close makes the next window the top one).
    for (size_t open = g_ActiveGameDesc ? g_ActiveGameDesc->runtimeWindowDescs.size() : 0; open > 0; --open)
        CloseMiniWindow();

    // The running game is stored before it goes.
    if (g_MainGame)
    {
        g_WorldObjectRegistry.FinishGameActions(g_MainGame);
        g_MainGame->FinishProcessToInventory();
        StoreRunningGame(false);
    }
    DestroyMainGame();
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;
}

CProfile* CGameControlCenter::PrepareProfileForPlay()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (profile)
    {
        profile->LoadGame();
        TSaveLocation& save = profile->m_SaveLocation;
        if (!save.m_FlagE)
        {
            for (int page : g_GameParams.pages_notebook_first)
            {
                save.m_NotebookEntries[0].push_back(page);
                save.m_NotebookEntries[1].push_back(page);
            }
            save.m_FlagE = true;
        }
    }
    return profile;
}

void CGameControlCenter::TakeOverLinkedScene(const TGame& entered)
{
    const TGame* desc = &entered;
    // A faded-out game of the same scene that this one is linked with hands its scene over.
    if (CBaseGame* previous = g_PreviousSceneGame)
    {
        const TGame* old = previous->m_Desc;
        const bool linked = old && (old->n == desc->starting_default_game_n || old->n == desc->return_to_game_n ||
                                    desc->n == old->return_to_game_n);
        if (old && linked && old->playPath == desc->playPath)
        {
            g_PreviousSceneGame = nullptr;
            g_WorldObjectRegistry.ReleaseGameObjects(previous);
            if (previous->m_Desc->runtimeGame == previous)
                previous->m_Desc->runtimeGame = nullptr;
            delete previous;
            g_PreviousSceneAlpha = 255.0f;
        }
    }
}

CBaseGame* CGameControlCenter::MakeEnteredGame(TGame& desc, const TPlayPosition& before)
{
    CBaseGame* created = CreateGameByType(desc.game_type);
    if (!created)
    {
        FailPlay(desc.n);
        return nullptr;
    }
    if (!SceneOfGameLoads(created, desc))
    {
        delete created;
        RefuseBrokenGame(desc, before);
        return nullptr;
    }
    g_MainGame = created;
    g_ScoreCounter.Reset();
    created->SetDescription(&desc);
    created->m_Alpha = 0.0f;
    return created;
}

void CGameControlCenter::BindEnteredGame(CBaseGame* created, TGame* desc, TSubLocation* sub, TSaveSubLocation* record,
                                         TPlayerBlockDesc* block)
{
    if (record)
    {
        created->m_WindowSkipCharges = record->m_IntMapB;
        created->m_WindowSkipRates = record->m_IntMapC;
    }
    if (block)
        created->SetPromptDescs(block->promts);
    desc->runtimeGame = created;
    const bool hiddenObject = created->IsHiddenObjectGame();
    if ((hiddenObject || desc->sub_game) && record)
        record->m_CurrentLevel[g_CurrentPlayer] = desc->n;
    g_ActiveGameDesc = desc;
    g_CurrentSubLocation = sub;
}

bool CGameControlCenter::StartOrRestoreGame(CBaseGame* created, TGame* desc, const TSubLocation* sub,
                                            TSaveSubLocation* record, TPlayerBlockDesc* block,
                                            const std::string& stateText, bool fromSave, const TPlayOptions& options)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const bool hiddenObject = created->IsHiddenObjectGame();
    bool fresh = false;
    if (stateText.empty() && options.resume && (!hiddenObject || desc->alone_game))
    {
        created->Start(desc);
        fresh = true;
        g_CurrentGameDesc = nullptr;
        created->m_ElapsedTime = 0.0f;
        if (block)
            block->game_time = 0;
    }
    else
    {
        TSaveSubLocation r;
        if (record)
        {
            record->m_TextB = desc->path;
            if (hiddenObject && !desc->alone_game)
                record->m_SceneText1 = record->m_SceneText2;
            if (desc->sub_game)
                record->m_SceneText1 = record->m_SceneText3 = record->m_TextA;
            if (hiddenObject || desc->sub_game || fromSave)
                r = *record;
        }
        r.m_SceneText1 = r.m_SceneText2 = r.m_SceneText3 = r.m_TextA = stateText;
        r.m_TextB = desc->path;
        if (m_EnteringFromMap)
        {
            m_GameQueue.UpdatePreloadRequests(desc);
            m_GameQueue.LoadRequestedGames();
            m_EnteringFromMap = false;
        }

        const bool mayRestore = !g_SavingDisabled && !desc->free_play_game;
        if (mayRestore && created->RestoreFromSave(r, options.replay))
            TakeRestoredRecord(created, desc, sub, r, options);
        else
        {
            created->Start(desc);
            fresh = true;
            if (!options.resume)
                g_HintCharge = r.m_FloatValue;
        }
        if (block && profile)
            block->game_time = profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueB;
        created->m_ElapsedTime = static_cast<float>(r.m_GameTime);
        if (options.replay)
        {
            created->m_ObjectTable.clear();
            if (block)
                block->game_time += static_cast<int>(created->m_ElapsedTime);
            created->m_ElapsedTime = 0.0f;
        }
        if (options.resume)
            created->m_ElapsedTime = 0.0f;
    }
    return fresh;
}

void CGameControlCenter::TakeRestoredRecord(CBaseGame* created, TGame* desc, const TSubLocation* sub,
                                            const TSaveSubLocation& r, const TPlayOptions& options)
{
    const bool hiddenObject = created->IsHiddenObjectGame();
    const auto level = r.m_CurrentLevel.find(g_CurrentPlayer);
    if (level != r.m_CurrentLevel.end() && level->second != -1)
        g_CurrentGameNumber = level->second;
    desc->game_time = r.m_GameTime;
    desc->runtimeNoEnterGames = r.m_NumberSetB;
    created->m_ObjectTable.clear();
    for (const auto& [key, value] : r.m_GivenObjects)
    {
        if (key.second == g_CurrentGameNumber)
            created->m_ObjectTable[key.first] = value;
    }
    created->m_Value1 = r.m_GameValue1;
    created->m_Value2 = r.m_GameValue2;
    created->m_NameSet = r.m_NameSet;
    if (!options.resume)
        g_HintCharge = r.m_FloatValue;
    const TGame* first = nullptr;
    for (const TGame& other : sub->Games)
    {
        if (other.game_type <= 2)
        {
            first = &other;
            break;
        }
    }
    if (first && hiddenObject && !desc->alone_game && !desc->sub_game)
        desc->path = first->path;
}

void CGameControlCenter::SetUpGameScene(CBaseGame* created, TGame* desc, const TPlayerBlockDesc* block, int subLocation,
                                        int game)
{
    std::vector<CSprite*> backgrounds;
    CollectGameBackgrounds(*desc, m_LocationResources, &backgrounds);
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &backgrounds);
    g_SceneCamera.SetSceneSize(desc->back_width, desc->back_height);
    created->SetParams(desc->game_params);
    created->m_SubGames = desc->subgames;
    if (block)
        created->m_TimeLimit = block->game_time;
    created->m_PlaceText = desc->game_desc_local;
    created->m_IsSubGame = desc->sub_game;

    g_CurrentGameDesc = desc;
    created->Init();
    m_MiniWindows.ShowHelperSwitch();
    created->SetSaveKey(block ? block->Name : std::string(), subLocation, game);
}

void CGameControlCenter::QueueGameScreens(TGame* desc, TSubLocation* sub, bool restored, const TPlayOptions& options)
{
    if (m_FlowState != FLOW_STATE_HELD)
        m_FlowState = FLOW_STATE_OPENING;
    m_Screens.BuildScreenQueue(desc);
    if (!options.replay && restored &&
        (!options.resume || EnteringSubGame || ReturningFromSubGame || options.returning))
        m_Screens.SkipSeenScreens();
    m_Screens.EnsureGameScreen();
    g_CurrentGameDesc = desc;
    g_CurrentSubLocation = sub;
    if (!m_KeepFadeOnHelp)
        m_Screens.SkipHelpFade();

    PlayGameMusic();
    m_KeepFadeOnHelp = false;
    m_Screens.ShowFirstScreen();
}

void CGameControlCenter::ShowTitleCard(const TGame& entered)
{
    const TGame* desc = &entered;
    // A game with a title shows its title card as it starts.
    if (!desc->title_game.empty())
        if (auto* card = dynamic_cast<CTitleGame*>(CGameHud::FindGameGui("title_game_dialog")))
        {
            card->SetTitle(desc->title_game);
            card->SetDescription(desc->declaration_game);
            card->OpenDialog();
            // The conversation before the game keeps the input; the card waits under it.
            auto* talk = dynamic_cast<CXDialog*>(CGameHud::FindGameGui("dialog_dialogs"));
            if (talk && talk->IsVisible() &&
                std::find(g_ModalDialogs.begin(), g_ModalDialogs.end(), talk) != g_ModalDialogs.end())
            {
                g_ModalDialogs.remove(talk);
                g_ModalDialogs.push_back(talk);
            }
        }
}

void CGameControlCenter::PlaceEnteredGame(CBaseGame* created, TGame& entered, TSubLocation* sub, TSaveSubLocation* record,
                                          bool fresh, bool hadState, int subLocation, const TPlayOptions& options)
{
    TGame* desc = &entered;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (profile && profile->m_SaveLocation.m_SubLocations.empty())
    {
        for (const std::string& item : g_GameParams.inventory_per_create)
            profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items.AddItem(item, -1, -1, 0, 0);
    }
    if (fresh && g_GameParams.inventory_type == 2)
    {
        RemoveValuelessItems();
        AddStartInventory();
    }
    if (record && !created->UsesBoardLayout())
    {
        const auto point = record->m_Positions.find(desc->n);
        if (point != record->m_Positions.end())
        {
            g_SceneCamera.offsetX = point->second.x;
            g_SceneCamera.offsetY = point->second.y;
        }
    }
    if (!hadState && desc->starting_default_game_n != -1)
        created->OnPlayStarted();

    // The new game is stored at once, so that the save names the game that runs.
    if (profile)
    {
        profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueA = subLocation;
        profile->StoreGameState(&g_CurrentLocation, sub, desc, options.replay);
    }

    m_Hud.SetUpToolbarForGame(created);
}

void CGameControlCenter::LoadGameTutorial(const TGame* desc, const TSaveSubLocation* record, int game)
{
    // tutorial: the game's script, from the step saved for the game
    {
        int step = 0;
        if (record)
        {
            const auto saved = record->m_TutorialSteps.find(game);
            if (saved != record->m_TutorialSteps.end())
                step = saved->second;
        }
        g_TutorialManager.Load(desc, step);
        g_TutorialManager.BindHintSplashButtons();
    }
}

void CGameControlCenter::FinishEnteringGame(TGame* desc)
{
    g_SkipChargeRate = g_GameParams.wait_time_skip_line;
    g_SkipCharge = 0.0f;
    m_GameQueue.UpdatePreloadRequests(nullptr);
    // A switched player: the other player's notices go, and the play screen shows the look of
    // this player's state (state 1 of a screen with states is the second player's).
    if (g_PlayerChangePending)
    {
        g_PlayerChangePending = false;
        g_NotificationQueue.CloseAll();
        if (CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY])
            screen->SetState(g_CurrentPlayer);
    }
    CGameHud::ShowPlayerButton(g_CurrentPlayer);
    bool quiet = false;
    for (const std::string& param : desc->game_params)
        quiet = quiet || param.find("Disable_Back_Sound") != std::string::npos;
    if (!quiet || desc->Location)
        m_PlaySettings.PlayBackSoundsOf(g_ActiveGameDesc);
    if (desc->disable_hint)
    {
        CPlaySettings::FillHintCharge();
        g_HintAnimationDone = true;
    }
    m_Hud.ApplyGameGuiStates(desc->n);
}

bool CGameControlCenter::SceneOfGameLoads(CBaseGame* game, const TGame& desc)
{
    if (!dynamic_cast<CFindObject*>(game) || desc.path.empty())
        return true;
    // Read once here, so that the reader's line on what failed is the only one.
    THOScene scene;
    return LoadSceneFile(desc.path.c_str(), &scene, nullptr);
}

void CGameControlCenter::RefuseBrokenGame(const TGame& desc, const TPlayPosition& before)
{
    char text[160];
    std::snprintf(text, sizeof text, "Game n=%d is not entered: its scene %s cannot be read", desc.n, desc.path.c_str());
    EngineLog("%s", text);
    AddActionLog(text);
    // The player goes back to where the game was chosen; nothing of it ran, so nothing is
    // granted or stored, the save names the game played before (else the map's choice of the
    // saved game would take the broken one again), and the profile keeps the picture of the game
    // it had (the one Play asked for would show the way back).
    g_ThumbnailRequested = false;
    g_CurrentSubLocationNumber = before.subLocation;
    g_CurrentGameNumber = before.game;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        profile->m_SaveLocation.m_CurrentSubLocation = before.subLocation;
        PlayerGame(profile->m_SaveLocation, g_CurrentPlayer) = before.playerGame;
    }
    if (g_GameParams.global_map)
    {
        m_RefusedGameNotice = true;
        LeaveToMap();
    }
    else
    {
        g_MenuSaysGameRefused = true;
        LeaveToMenu();
    }
}

void CGameControlCenter::ShowRefusedGameNotice()
{
    if (!m_RefusedGameNotice)
        return;
    auto* map = dynamic_cast<CXDialog*>(FindGui(g_SavingDisabled ? "global_map_dialog_locations" : "global_map_dialog"));
    if (map && !map->IsVisible())
    {
        // The map was left: the log has said it.
        if (!m_Screens.IsShowing(FLOW_STEP_GLOBAL_MAP))
            m_RefusedGameNotice = false;
        return;
    }
    // Over the open map, or without a map over the game the player stayed in.
    if ((map && map->state != CXDialog::kOpen) || BlackAlphaDrawnThisFrame > 0)
        return;
    m_RefusedGameNotice = false;
    auto* prompt = dynamic_cast<CXDialog*>(FindGui("promt_dialog"));
    if (!prompt)
    {
        EngineLog("CGameControlCenter: no promt_dialog to say that the game is not entered");
        return;
    }
    if (CBaseGui* caption = prompt->FindDescendantByName("caption_text"))
        caption->SetText(g_LocalizationTable.GetText("game_refused_caption"));
    if (CBaseGui* text = prompt->FindDescendantByName("desc_text"))
        text->SetText(g_LocalizationTable.GetText("game_refused_text"));
    // The map draws over the scene; the box goes over it.
    prompt->SetRenderOverScene(true);
    prompt->OpenDialog();
}

void CGameControlCenter::FailPlay(int game)
{
    char text[64];
    std::snprintf(text, sizeof text, "Can't find game with n=%d", game);
    EngineLog("%s", text);
    AddActionLog(text);
    // Without a game the flow would wait for ever; the main menu is always there.
    DestroyMainGame();
    m_FlowState = FLOW_STATE_OPENING;
    m_Screens.Clear();
    LeaveToMenu();
}
