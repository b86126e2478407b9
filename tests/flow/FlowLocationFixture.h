// A small location described in code for the controller's lookups and bookkeeping: sub-location
// 0 with games 0 (the start), 1 and 2 (sub-games), 3 (a free-play game with a top view) and 4
// (with an inside view); sub-location 1 with games 0 and 1 (a sub-game). A profile "Ann" is
// current, its folder in a scratch folder; the engine's log goes to "engine.log" there.
#pragma once

#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "engine/Engine.h"

#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

// A game with no play of its own that counts the live instances.
class CountedGame : public CBaseGame
{
public:
    CountedGame() { ++alive; }
    ~CountedGame() override { --alive; }
    bool CanSkip() override { return skippable; }
    static inline int alive = 0;
    bool skippable = false;
};

class FlowLocationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("Demo"));

        g_CurrentLocation = TLocation();
        g_CurrentLocation.TechName = "Harbour";
        TPlayerBlockDesc block;
        block.Name = "main";
        g_CurrentLocation.Players_Desc_Blocks.push_back(block);
        TSubLocation first;
        first.n = 0;
        first.Games.resize(5);
        for (int i = 0; i < 5; ++i)
            first.Games[static_cast<size_t>(i)].n = i;
        first.Games[1].sub_game = first.Games[2].sub_game = true;
        first.Games[3].free_play_game = true;
        first.Games[3].path_top = "top.xml";
        first.Games[4].path_inside = "inside.xml";
        first.Games[0].game_type = 7;
        first.Games[2].game_type = 2;
        TSubGameDesc door;
        door.clk_object = "door";
        door.game = 4;
        door.state = 1;
        first.Games[0].subgames.push_back(door);
        TSubLocation second;
        second.n = 1;
        second.Games.resize(2);
        second.Games[0].n = 0;
        second.Games[1].n = 1;
        second.Games[1].sub_game = true;
        g_CurrentLocation.Location = {first, second};
        g_CurrentSubLocationNumber = 0;
        g_CurrentGameNumber = 0;
        CountedGame::alive = 0;
    }

    void TearDown() override
    {
        controller.DestroyGames();
        g_CurrentLocation = TLocation();
        g_CurrentSubLocation = nullptr;
        g_CurrentSubLocationNumber = -1;
        g_CurrentGameNumber = -1;
        g_CurrentPlayer = 0;
        g_SavingDisabled = false;
        g_ControlCenterState = 0;
        sandbox.Leave();
    }

    TSubLocation& Sub(int position) { return g_CurrentLocation.Location.at(static_cast<size_t>(position)); }
    TGame& Game(int sub, int game) { return Sub(sub).Games.at(static_cast<size_t>(game)); }
    // The profile's record of sub-location 0 (made on first use).
    TSaveSubLocation& Record(int sub = 0) { return ann->m_SaveLocation.m_SubLocations[sub]; }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }
    // The profiles move aside (ann stays valid) until TearDown.
    void NoProfile() { stash.swap(g_ProfileManager.m_Profiles); }

    ProfileSandbox sandbox;
    ScratchFolder& folder = sandbox.folder;
    Engine*& engine = sandbox.engine;
    CProfile*& ann = sandbox.ann;
    std::map<std::wstring, CProfile> stash;
    CGameControlCenter controller;
};
