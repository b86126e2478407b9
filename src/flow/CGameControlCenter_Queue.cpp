#include "flow/CGameControlCenter.h"

#include "games/CBaseGame.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "map/CLocationList.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "data/FlowNames.h"
#include "data/TGlobalRoomDesc.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"
#include "flow/FlowStates.h"
#include "scenes/SceneIds.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace
{
// The name after `current` in the location list; empty when it is the last or not listed.
std::string NextLocationName(const std::string& current)
{
    return current.empty() ? std::string() : g_LocationList.GetNextLocationName(current);
}
} // namespace

void CGameControlCenter::ClearSceneBackground()
{
    // Nothing may keep drawing sprites of a game or resource manager that goes away.
    const std::vector<CSprite*> none;
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    g_SceneDrawQueue.background.overlaySprite = nullptr;
}


bool CGameControlCenter::OpenLocation(const std::string& name)
{
    // The descriptions of a running game live in the location record being replaced.
    if (g_MainGame)
        StoreRunningGame(false);
    ClearSceneBackground();
    DestroyGames();
    // The preloaded games' sprites go back while their descriptions exist.
    m_GameQueue.ForgetLocation();
    // Nothing may point into the location record being replaced.
    m_PlaySettings.StopBackSounds();
    g_CurrentSubLocation = nullptr;
    g_ActiveGameDesc = nullptr;
    g_CurrentGameDesc = nullptr;
    // The inventory's icons are sprites of the location's objects, which the load replaces; the
    // row is a view of the saved list and is built again from it below.
    CMultiElement* inventory = CToolbarPanel::FindInventory();
    if (inventory)
        inventory->Clear();
    ReleaseLocationResources();
    g_MusicTrackList.clear();
    const bool loaded = LoadLocation(3, name, "-1", 0, &g_CurrentLocation);
    if (inventory)
        inventory->RefreshState();
    if (!loaded)
        return false;
    // The location's music serves its games from now on.
    g_MusicTrackList = g_CurrentLocation.MusicArray;
    for (const std::string& entry : g_MusicTrackList)
    {
        const std::string track = MusicEntryTrack(entry);
        if (!g_SoundManager.HasSound(track))
            EngineLog("CGameControlCenter::OpenLocation: %s names the unknown music track \"%s\"", name.c_str(), track.c_str());
    }
    // The location's changes of the hidden-object screen, loaded before the controller (a file
    // that cannot be applied is logged by the loader).
    if (!g_CurrentLocation.AlternativeGui.empty())
        g_GuiManager.ApplyControlOverrides(g_CurrentLocation.AlternativeGui);
    m_LocationResources = new CResourceManager(g_CurrentLocation.Resources.empty() ? nullptr : g_CurrentLocation.Resources.c_str());
    for (int player = 0; player < 2; ++player)
    {
        TPlayerBlockDesc* block = FindPlayerBlock(player);
        if (block && !block->global_map.empty())
        {
            block->room = TGlobalRoomDesc();
            if (!block->room.LoadFromFile(block->global_map.c_str()))
                EngineLog("CGameControlCenter::OpenLocation: cannot read the room of player %d (%s)", player,
                          block->global_map.c_str());
        }
    }
    return true;
}

void CGameControlCenter::StoreRunningGame(bool returnState)
{
    CProfile* profile = CurrentProfile();
    if (!profile || !g_CurrentSubLocation || !g_CurrentGameDesc)
        return;
    if (g_MainGame)
    {
        g_CurrentGameDesc->game_time = static_cast<int>(g_MainGame->m_ElapsedTime);
        if (TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer))
            block->game_time = static_cast<int>(g_MainGame->GetSecondsLeft());
    }
    g_CurrentGameDesc->runtimeTime = g_HintCharge;
    g_CurrentGameDesc->runtimeGame = g_MainGame;
    profile->StoreGameState(&g_CurrentLocation, g_CurrentSubLocation, g_CurrentGameDesc, returnState);
}

void CGameControlCenter::DestroyGames()
{
    // The objects finish their actions while their game still exists.
    g_WorldObjectRegistry.ReleaseAllFields();
    if (g_ActiveGameDesc)
    {
        for (TGame* window : g_ActiveGameDesc->runtimeWindowDescs)
        {
            if (!window)
                continue;
            auto* game = static_cast<CBaseGame*>(window->runtimeGame);
            window->runtimeGame = nullptr;
            if (game == g_MainGame)
                continue;
            // The main game's end below still asks the window's game for its dragged object.
            if (game == g_AddlyGame)
                g_AddlyGame = nullptr;
            m_MiniWindows.ForgetGame(game);
            delete game;
        }
        g_ActiveGameDesc->runtimeWindowDescs.clear();
        g_ActiveGameDesc->runtimeGame = nullptr;
    }
    // A game still fading out after a switch goes with the others.
    if (g_PreviousSceneGame != g_MainGame)
        delete g_PreviousSceneGame;
    g_PreviousSceneGame = nullptr;
    delete g_MainGame;
    g_MainGame = nullptr;
    g_AddlyGame = nullptr;
    m_MiniWindows.ForgetTopGame();
    g_ActiveGameDesc = nullptr;
    // "right_menu" belongs to the screen, not to a game: opening a location destroys the games
    // before the HUD is bound, and the HUD must still find it. Release lets it go.
    g_CurrentGameDesc = nullptr;
    g_MiniWindowOpen = false;
    m_MovieObject = nullptr;
}

std::string CGameControlCenter::GetGameKey() const
{
    const TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer);
    if (!block)
        return std::string();
    char numbers[32];
    std::snprintf(numbers, sizeof(numbers), "%d%d", g_CurrentSubLocationNumber, g_CurrentGameNumber);
    return block->Name + numbers;
}

void CGameControlCenter::GiveItemsAfterGame(TGame* desc, bool)
{
    CProfile* profile = CurrentProfile();
    if (!desc || g_SavingDisabled || !profile || desc->add_inventory_after_game.list.empty())
        return;
    TSaveLocation& save = profile->m_SaveLocation;
    if (g_CurrentGameDesc && g_CurrentGameDesc->sub_game && g_ActiveGameDesc)
    {
        // After a sub-game the items are given once per record of the sub-location.
        const TSaveSubLocation* record = save.FindSubLocation(g_CurrentSubLocationNumber);
        if (record && record->m_NumberSet.count(g_ActiveGameDesc->n) != 0)
            return;
    }
    g_SoundManager.Play("get_inventory_obj_after_hiden", false);
    CMultiElement* panel = CToolbarPanel::FindInventory();
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    if (panel && toolbar)
    {
        toolbar->hoverOpenAllowed = true;
        if (!panel->IsVisible())
        {
            toolbar->SetPanelVisible(CToolbarPanel::PanelInventory, true, true);
            toolbar->SetPanelVisible(CToolbarPanel::PanelFindList, false, true);
            if (toolbar->inventoryButton)
                toolbar->inventoryButton->SetChecked(true);
        }
        toolbar->ClosePanel(CToolbarPanel::PanelInventory, false);
    }
    TInventoryList& items = save.GetInventory(g_CurrentPlayer).m_Items;
    for (const std::string& name : desc->add_inventory_after_game.list)
        items.AddItem(name, -1, -1, 0, -1);
    if (panel)
        panel->RefreshState();
}

void CGameControlCenter::ApplyGameObjectLists(CBaseGame* game)
{
    if (!game || !game->m_Desc)
        return;
    TGame& desc = *game->m_Desc;
    for (const TActivateObj& entry : desc.activated_objects)
        AddActivatedObjectForGame(entry.game_n, entry.type);
    for (const TActivateObj& entry : desc.iterated_objects)
        AddIteratedObjectForGame(entry.game_n, entry.type, entry.special_iter);
    for (const TActivateObj& entry : desc.accepted_objects)
        AddAcceptedObjectForGame(entry.game_n, entry.type);
    // They act once per run of the program.
    desc.activated_objects.clear();
    desc.iterated_objects.clear();
    desc.accepted_objects.clear();
}

void CGameControlCenter::StoreBlockedGameNames(TGame* desc)
{
    CProfile* profile = CurrentProfile();
    if (!desc || !profile)
        return;
    for (int number : desc->runtimeNoEnterGames)
    {
        const TGame* blocked = FindGame(number);
        if (!blocked)
            return;
        profile->m_SaveLocation.m_NameSetF.insert(blocked->unique_name);
    }
}

void CGameControlCenter::MergeNameCounters(const std::map<std::string, int32_t>& counters)
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    std::map<std::string, int32_t>& known = profile->m_SaveLocation.m_CountsByNameA;
    for (const auto& [name, count] : counters)
    {
        const auto it = known.find(name);
        if (it == known.end())
            known.emplace(name, count);
        else if (it->second < INT32_MAX)
            ++it->second;
    }
}

void CGameControlCenter::RecordLocationDone()
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    char player[16];
    std::snprintf(player, sizeof(player), "%d", g_CurrentPlayer);
    profile->m_SaveLocation.m_PlayerLocationKeys.insert(g_CurrentLocation.TechName + player);
    profile->SaveGame();
}

void CGameControlCenter::RemoveValuelessItems()
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    std::vector<TInventoryItem>& items = profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items.items;
    items.erase(std::remove_if(items.begin(), items.end(), [](const TInventoryItem& item) { return item.value == 0; }),
                items.end());
}

void CGameControlCenter::AddStartInventory()
{
    CProfile* profile = CurrentProfile();
    if (!profile || !g_ActiveGameDesc)
        return;
    TInventoryList& items = profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items;
    for (const std::string& name : g_ActiveGameDesc->inventory_start)
        items.AddItem(name, -1, -1, 0, -1);
}

void CGameControlCenter::BeginNextLocation(bool immediate)
{
    g_ControlCenterState = LEAVE_NEXT_LOCATION;
    m_FlowState = FLOW_STATE_NEXT_LOCATION;
    CProfile* profile = CurrentProfile();
    m_NextLocationName = profile ? ::NextLocationName(profile->m_SaveLocation.m_LocationName) : std::string();
    if (m_NextLocationName.empty() || immediate)
    {
        alpha = 255.0f;
        FrameBlackoutLevel = 255;
    }
}


