// The hand-over of found objects: the profile's inventory record, the flight into the inventory
// panel (the top-level "inventory" of the play screen, as a board-layout game has it), its
// landing with game event (1, 3), and the removal of items.
#include "games/CBaseGame.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "hud/inventory/CInventory.h"
#include "media/CSpriteEffectCurveFly.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TDescRegistry.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "engine/CSprite.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace base_game_hand_over_test {

namespace
{
constexpr int kPlayScreen = 2;

class BoardGame : public CBaseGame
{
public:
    bool UsesBoardLayout() override { return true; }
};

class BaseGameHandOverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        const std::string script =
            folder.Write("icons.res", "Texture \"tex_icons\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                      "Sprite \"spt_icon\" { texture = \"tex_icons\" rect = 0, 0, 64, 64 }\n");
        g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(script.c_str());
        g_GuiManager.currentScreen = kPlayScreen;
        g_ProfileManager.m_Profiles.clear();
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        g_CurrentPlayer = 0;
        g_MainGame = &game;
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 3, static_cast<uintptr_t>(-1), this, &OnLanded, false);
        AddDesc("coin");
    }

    void TearDown() override
    {
        game.ClearFlights();
        g_EventDispatcher.RemoveListener(this);
        g_MainGame = nullptr;
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_WorldObjectRegistry.m_LocationSprites.reset();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        driver.reset();
    }

    THidingObjectDesc& AddDesc(const std::string& name)
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->sprite_icon = "spt_icon";
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
        return *entry->m_Desc;
    }

    CInventory* AddPanel()
    {
        auto* panel = new CInventory();
        panel->name = "inventory";
        panel->uniqueName = "inventory";
        panel->horizontal = true;
        panel->segmentSize = engVector(40.0f, 40.0f);
        panel->maxVisible = 4;
        g_GuiManager.RegisterControl(panel);
        g_GuiManager.screens[kPlayScreen]->controls.push_back(panel);
        return panel;
    }

    TInventoryItem* Item(const std::string& name, int player = 0)
    {
        return profile->m_SaveLocation.GetInventory(player).m_Items.FindItem(name);
    }

    // Takes a coin from (300, 200) as the hidden-object game does (pending, counted).
    void TakeCoin() { CBaseGame::AddToInventory("coin", &game, &from, 0, false, &picture, nullptr, true, true, 0); }

    // Lets every flight in the air arrive and steps the game once.
    void Land()
    {
        for (CSpriteEffect* flight : game.m_Flights)
            static_cast<CSpriteEffectCurveFly*>(flight)->SetPhase(CSpriteEffectCurveFly::kPhaseFinished);
        game.UpdateAlways(0.016f);
    }

    static void OnLanded(uintptr_t, void* listener) { ++static_cast<BaseGameHandOverTest*>(listener)->landings; }

    ScratchFolder folder;
    std::unique_ptr<GuiFrameDriver> driver;
    CProfile* profile = nullptr;
    BoardGame game;
    CSprite picture{nullptr, 0.0f, 0.0f, 32.0f, 32.0f};
    engVector from{300.0f, 200.0f};
    int landings = 0;
};

TEST_F(BaseGameHandOverTest, FlightLandsInThePanelAndTheProfileHoldsTheItem)
{
    CInventory* panel = AddPanel();
    TakeCoin();
    ASSERT_EQ(game.m_Flights.size(), 1u);
    EXPECT_EQ(game.m_Flights[0]->name, "coin");
    EXPECT_TRUE(game.m_Flights[0]->addAsNewElement);
    EXPECT_EQ(panel->FindElementIndex("coin"), 0); // its reserved slot
    ASSERT_NE(Item("coin"), nullptr);
    EXPECT_EQ(Item("coin")->count, 1);

    // A second coin of the same type waits as a pending unit until its flight lands.
    TakeCoin();
    EXPECT_EQ(Item("coin")->count, 1);
    EXPECT_EQ(Item("coin")->extraCount, 1);
    EXPECT_FALSE(game.m_Flights[1]->addAsNewElement);

    Land();
    EXPECT_TRUE(game.FlightsEmpty());
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(Item("coin")->count, 2);
    EXPECT_EQ(Item("coin")->extraCount, 0);
    EXPECT_EQ(panel->FindElementIndex("coin"), 0);
}

TEST_F(BaseGameHandOverTest, WithoutAPanelTheItemIsRecordedAndNothingFlies)
{
    TakeCoin();
    EXPECT_TRUE(game.FlightsEmpty());
    ASSERT_NE(Item("coin"), nullptr);
    EXPECT_EQ(Item("coin")->count, 1);

    // A flight already in the air waits while the panel is gone.
    auto* flight = new CSpriteEffectCurveFly(&picture, from, engVector(10.0f, 10.0f), 100.0f, nullptr);
    flight->name = "coin";
    game.AddFlight(flight);
    Land();
    EXPECT_EQ(game.m_Flights.size(), 1u);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(CBaseGame::FinishProcessToInventory(&game, flight));
    // Leaving the game lands it at once all the same.
    game.FinishProcessToInventory();
    EXPECT_TRUE(game.FlightsEmpty());
}

TEST_F(BaseGameHandOverTest, BadNamesRecordNothing)
{
    AddPanel();
    CBaseGame::AddToInventory("", &game, &from, 0, false, &picture, nullptr, true, true, 0);
    CBaseGame::AddToInventory("no_such_object", &game, &from, 0, false, &picture, nullptr, true, true, 0);
    CBaseGame::AddToInventory("coin", &game, &from, 99, true, nullptr, nullptr, true, true, 0); // no states, no sprite
    EXPECT_TRUE(game.FlightsEmpty());
    EXPECT_EQ(Item("no_such_object"), nullptr);
    EXPECT_NE(Item("coin"), nullptr);
    CBaseGame::AddToInventory("coin", nullptr, nullptr, -1, false, &picture, nullptr, false, true, 0);
    EXPECT_EQ(Item("coin")->count, 2);
}

TEST_F(BaseGameHandOverTest, GlobalItemsGoToBothPlayers)
{
    AddDesc("map").global_inventory_object = true;
    CBaseGame::AddToInventory("map", &game, nullptr, 0, false, nullptr, nullptr, true, true, 0);
    CBaseGame::AddToInventory("map", &game, nullptr, 0, false, nullptr, nullptr, true, true, 0);
    ASSERT_NE(Item("map", 0), nullptr);
    ASSERT_NE(Item("map", 1), nullptr);
    EXPECT_EQ(Item("map", 0)->count, 2);
    EXPECT_EQ(Item("map", 1)->count, 2);
}

TEST_F(BaseGameHandOverTest, RemovalTakesPendingUnitsFirstAndNeverCountsBelowZero)
{
    CInventory* panel = AddPanel();
    TakeCoin();
    TakeCoin();
    Land();
    TakeCoin(); // one pending unit
    game.ClearFlights();
    game.RemoveFromInventory("coin");
    EXPECT_EQ(Item("coin")->extraCount, 0);
    EXPECT_EQ(Item("coin")->count, 2);
    game.RemoveFromInventory("coin");
    EXPECT_EQ(Item("coin"), nullptr);
    EXPECT_EQ(panel->FindElementIndex("coin"), -1);
    game.RemoveFromInventory("coin");
    EXPECT_EQ(Item("coin"), nullptr);
}
} // namespace

} // namespace base_game_hand_over_test
