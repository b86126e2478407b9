// The screens queued around a game and the bookkeeping the controller writes into the profile:
// the game key, the items after a game, the objects a game hands on, blocked games, name
// counters, the start inventory and the destruction of every game the controller holds.
#include "FlowLocationFixture.h"
#include "flow/CBetweenGameScreens.h"
#include "flow/FlowStates.h"
#include "games/CBaseGame.h"

#include "map/CLocationList.h"
#include "data/FlowNames.h"
#include "data/TSaveLocation.h"
#include "media/CBlackBlender.h"
#include "scenes/SceneIds.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace screen_queue_test {

namespace
{
using ScreenQueueTest = FlowLocationFixture;

// Turns kinds into step names so that a failed comparison prints words instead of numbers. A kind
// outside 0 to FLOW_STEP_COUNT - 1 becomes "?", which keeps the table lookup in bounds.
std::vector<std::string> Names(const std::vector<int32_t>& queue)
{
    std::vector<std::string> names;
    for (int32_t kind : queue)
        names.push_back(kind >= 0 && kind < FLOW_STEP_COUNT ? FlowStepNames[kind] : "?");
    return names;
}

// The screens of a behaviour list that names those kinds, queued as the game's entry queues them.
void QueueKinds(CBetweenGameScreens& screens, const std::vector<int32_t>& kinds)
{
    // The description lives only until this helper returns, while the tests read the queue
    // afterwards. Each kind indexes FlowStepNames without a check, so callers must pass valid
    // kinds.
    TGame desc;
    for (int32_t kind : kinds)
        desc.game_behavior.push_back(FlowStepNames[kind]);
    screens.BuildScreenQueue(&desc);
}

TEST_F(ScreenQueueTest, TheQueueFollowsTheBehaviourListByExactNames)
{
    struct Case
    {
        std::vector<std::string> behaviour;
        bool fromMap;
        std::vector<int32_t> queue;
    };
    // Arriving from the map drops just the leading global_map: 0, 3, 4, 3 becomes 0, 4, 3, and the
    // map after the game stays. In the third row "Game", "gmae" and "game " match no step name and
    // vanish without stopping the names behind them. A fresh screens object per row keeps one
    // row's arrival out of the next.
    const Case cases[] = {
        {{"dialog_before", "global_map", "game", "global_map"}, true, {0, 4, 3}},
        {{"dialog_before", "global_map", "game", "global_map"}, false, {0, 3, 4, 3}},
        {{"comics", "Game", "gmae", "game ", "comics_global", "game", "dialog_after", "dialog_after_global"}, false,
         {1, 2, 4, 5, 6}},
        {{}, false, {}},
    };
    for (const Case& c : cases)
    {
        TGame desc;
        desc.game_behavior = c.behaviour;
        CBetweenGameScreens screens(controller, controller, controller, controller.Hud());
        if (c.fromMap)
            screens.ArriveFromMap();
        screens.BuildScreenQueue(&desc);
        EXPECT_EQ(Names(screens.QueuedScreens()), Names(c.queue));
    }
    controller.Screens().BuildScreenQueue(nullptr);
    EXPECT_TRUE(controller.Screens().QueuedScreens().empty());

    // With saving disabled, four named steps shrink to the game alone, kind 4.
    g_SavingDisabled = true;
    TGame replay;
    replay.game_behavior = {"dialog_before", "comics", "game", "dialog_after"};
    controller.Screens().BuildScreenQueue(&replay);
    EXPECT_EQ(controller.Screens().QueuedScreens(), (std::vector<int32_t>{4}));
    // A null description leaves the queue as it was instead of clearing it. The null call further
    // up gave an empty queue because nothing had been queued on the controller's screens before.
    controller.Screens().BuildScreenQueue(nullptr);
    EXPECT_EQ(controller.Screens().QueuedScreens(), (std::vector<int32_t>{4}));
}

TEST_F(ScreenQueueTest, EnteringAgainSkipsTheComicsAndASeenConversationBeforeTheGame)
{
    CountedGame* game = new CountedGame();
    game->SetDescription(&Game(0, 4));
    g_MainGame = game;
    struct Case
    {
        std::vector<int32_t> queue;
        bool seen;
        std::vector<int32_t> left;
    };
    // Skipping works on the part before the game (4). Row one loses 1 and 0 but keeps 2; row two
    // keeps 0 because the conversation is unseen. In row three the leading 5 and the first 1 go,
    // while the 1 behind the game stays. Row four has no game, so everything skippable goes and
    // the queue ends empty.
    const Case cases[] = {
        {{1, 0, 2, 4, 5}, true, {2, 4, 5}},
        {{1, 0, 2, 4, 5}, false, {0, 2, 4, 5}},
        {{5, 3, 1, 6, 4, 1}, false, {3, 6, 4, 1}},
        {{0, 0, 1}, true, {}},
    };
    for (const Case& c : cases)
    {
        ann->m_SaveLocation.m_LocationGameSets.clear();
        // A conversation counts as seen when the set stored under the location name and the game
        // number contains 0.
        if (c.seen)
            ann->m_SaveLocation.m_LocationGameSets["Harbour"][4] = {0};
        // Skipping shortens the queue in place, so every row has to build its own again.
        QueueKinds(controller.Screens(), c.queue);
        ASSERT_EQ(controller.Screens().QueuedScreens(), c.queue);
        controller.Screens().SkipSeenScreens();
        EXPECT_EQ(Names(controller.Screens().QueuedScreens()), Names(c.left));
    }
    // The record of another game or location is not this game's.
    ann->m_SaveLocation.m_LocationGameSets.clear();
    ann->m_SaveLocation.m_LocationGameSets["Harbour"][3] = {0};
    ann->m_SaveLocation.m_LocationGameSets["Other"][4] = {0};
    // Right location and right game, but the set holds 1 instead of 0, so the conversation still
    // counts as unseen and 0 stays queued.
    ann->m_SaveLocation.m_LocationGameSets["Harbour"][4] = {1};
    QueueKinds(controller.Screens(), {0, 4});
    controller.Screens().SkipSeenScreens();
    EXPECT_EQ(controller.Screens().QueuedScreens(), (std::vector<int32_t>{0, 4}));
}

TEST_F(ScreenQueueTest, TheGameKeyJoinsTheBlockNameAndTheNumbers)
{
    // The parts are joined without a separator: block name "main", sub-location 3 and game 7 give
    // "main37".
    g_CurrentSubLocationNumber = 3;
    g_CurrentGameNumber = 7;
    EXPECT_EQ(controller.GetGameKey(), "main37");
    // The player number selects the block, so a number without a block gives an empty key.
    // Clearing the blocks below does the same to player 0.
    g_CurrentPlayer = 1;
    EXPECT_EQ(controller.GetGameKey(), "") << "no block of player 1";
    g_CurrentPlayer = 0;
    g_CurrentLocation.Players_Desc_Blocks.clear();
    EXPECT_EQ(controller.GetGameKey(), "");
}

TEST_F(ScreenQueueTest, ItemsAfterASubGameAreGivenOncePerRecordAfterOtherGamesEachTime)
{
    TGame window;
    window.n = 4;
    // "key" is listed twice, so one giving adds two keys and one coin. Two givings make 4 and 2,
    // stacked in two entries.
    window.add_inventory_after_game.list = {"key", "coin", "key"};
    const TInventoryList& items = ann->m_SaveLocation.GetInventory(0).m_Items;
    // FindItem needs a non-const list, hence the cast; the lookup changes nothing here. An item
    // that is not in the inventory counts as 0.
    auto count = [&](const char* name) {
        const TInventoryItem* item = const_cast<TInventoryList&>(items).FindItem(name);
        return item ? item->count : 0;
    };

    g_ActiveGameDesc = &Game(0, 0);
    g_CurrentGameDesc = &Game(0, 0);
    controller.GiveItemsAfterGame(&window, false);
    controller.GiveItemsAfterGame(&window, false);
    EXPECT_EQ(count("key"), 4) << "a normal game gives each time it is asked";
    EXPECT_EQ(count("coin"), 2);
    EXPECT_EQ(items.items.size(), 2u);

    Game(0, 0).sub_game = true;
    controller.GiveItemsAfterGame(&window, false);
    EXPECT_EQ(count("coin"), 3) << "no record lists the game yet";
    // The number recorded is 0, that of the active game, not the window's n of 4. Once it is
    // listed, the sub-game gives nothing more and the coins stay at 3.
    Record().m_NumberSet.insert(0);
    controller.GiveItemsAfterGame(&window, false);
    EXPECT_EQ(count("coin"), 3);

    // Disabled saving blocks the giving even for a normal game, which would otherwise give on
    // every call.
    g_SavingDisabled = true;
    Game(0, 0).sub_game = false;
    controller.GiveItemsAfterGame(&window, false);
    controller.GiveItemsAfterGame(nullptr, false);
    EXPECT_EQ(count("coin"), 3);
    g_ActiveGameDesc = g_CurrentGameDesc = nullptr;
}

TEST_F(ScreenQueueTest, AGameHandsItsObjectListsOnOnlyOnce)
{
    TGame& desc = Game(0, 0);
    desc.activated_objects = {TActivateObj{"lamp", 3, -1}};
    // Equal entries add up: two levers with -1 as last value become the pair {2, 0}. The wheel's 5
    // is stored as the second number and its count stays 0. The middle value, 4, is the outer key
    // of the saved map.
    desc.iterated_objects = {TActivateObj{"lever", 4, -1}, TActivateObj{"lever", 4, -1}, TActivateObj{"wheel", 4, 5}};
    desc.accepted_objects = {TActivateObj{"chest", 2, -1}};
    CountedGame game;
    game.SetDescription(&desc);
    controller.ApplyGameObjectLists(&game);
    // The first call empties the description's lists, so this one finds nothing to add; otherwise
    // the lever would stand at 4.
    controller.ApplyGameObjectLists(&game);
    controller.ApplyGameObjectLists(nullptr);

    const TSaveLocation& save = ann->m_SaveLocation;
    EXPECT_EQ(save.m_IteratedObjects.at(4).at("lever"), (std::pair<int32_t, int32_t>{2, 0}));
    EXPECT_EQ(save.m_IteratedObjects.at(4).at("wheel"), (std::pair<int32_t, int32_t>{0, 5}));
    EXPECT_TRUE(desc.activated_objects.empty());
    EXPECT_TRUE(desc.iterated_objects.empty());
    EXPECT_TRUE(desc.accepted_objects.empty());
}

TEST_F(ScreenQueueTest, BlockedNamesStopAtAMissingGameAndCountersGrowByOne)
{
    Game(0, 1).unique_name = "cellar";
    Game(0, 2).unique_name = "attic";
    Game(0, 4).unique_name = "roof";
    Game(0, 3).n = 8; // game 3 is missing
    TGame desc;
    // The numbers are handled in ascending order, not as written: 1 and 2 store their names, 3 has
    // no game and ends the walk, so 4 ("roof") is never reached.
    desc.runtimeNoEnterGames = {4, 2, 1, 3};
    controller.StoreBlockedGameNames(&desc);
    EXPECT_EQ(ann->m_SaveLocation.m_NameSetF, (std::set<std::string>{"cellar", "attic"})) << "1 and 2, then 3 stops";

    ann->m_SaveLocation.m_CountsByNameA = {{"coin", 2}, {"max", INT32_MAX}};
    // The incoming number matters only for a new name: "pearl" starts at 5, while "coin" goes from
    // 2 to 3, not to 7. A counter already at INT32_MAX stays there instead of overflowing.
    controller.MergeNameCounters({{"coin", 5}, {"pearl", 5}, {"max", 1}});
    EXPECT_EQ(ann->m_SaveLocation.m_CountsByNameA,
              (std::map<std::string, int32_t>{{"coin", 3}, {"max", INT32_MAX}, {"pearl", 5}}));
}

TEST_F(ScreenQueueTest, AFreshStartInventoryDropsItemsWithoutValueAndAddsTheStartItems)
{
    TInventoryList& items = ann->m_SaveLocation.GetInventory(0).m_Items;
    // The fourth argument decides who survives: rope and stone have 0 and are dropped, map has 2
    // and ring has 1. The survivors keep their order.
    items.AddItem("rope", -1, 1, 0, -1);
    items.AddItem("map", -1, 1, 2, 7);
    items.AddItem("stone", -1, 1, 0, -1);
    items.AddItem("ring", -1, 1, 1, -1);
    controller.RemoveValuelessItems();
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[0].name, "map");
    EXPECT_EQ(items.items[1].name, "ring");

    controller.AddStartInventory(); // no active game: nothing
    EXPECT_EQ(items.items.size(), 2u);
    // "ring" is already held, so its count rises to 2; "torch" is new and goes to the end of the
    // list.
    Game(0, 0).inventory_start = {"ring", "torch"};
    g_ActiveGameDesc = &Game(0, 0);
    controller.AddStartInventory();
    g_ActiveGameDesc = nullptr;
    ASSERT_EQ(items.items.size(), 3u);
    EXPECT_EQ(items.FindItem("ring")->count, 2);
    EXPECT_EQ(items.items[2].name, "torch");
}

TEST_F(ScreenQueueTest, TheDoneLocationIsRecordedForThePlayerAndSaved)
{
    // Player 1 makes the number visible in the key, which is the location name followed directly
    // by the player number.
    g_CurrentPlayer = 1;
    controller.RecordLocationDone();
    EXPECT_EQ(ann->m_SaveLocation.m_PlayerLocationKeys, (std::set<std::string>{"Harbour1"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ann->SaveFilePath())));
}

TEST_F(ScreenQueueTest, LeavingForTheNextLocationGoesBlackAtOnceWhenThereIsNone)
{
    // With two entries, "Harbour" has "Tower" after it and "Tower" has nothing, which covers both
    // outcomes.
    g_LocationList.SetEntries({TLocationListEntry{"Harbour", false}, TLocationListEntry{"Tower", false}});
    ann->m_SaveLocation.m_LocationName = "Harbour";
    controller.alpha = 0.0f;
    controller.BeginNextLocation(false);
    EXPECT_EQ(g_ControlCenterState, 4);
    EXPECT_EQ(controller.FlowState(), 14);
    EXPECT_EQ(controller.NextLocationName(), "Tower");
    EXPECT_EQ(controller.alpha, 0.0f);
    // Passing true goes black at once even though a next location exists; false left alpha at 0.
    controller.BeginNextLocation(true);
    EXPECT_EQ(controller.alpha, 255.0f);

    // The call before left alpha at 255, so it must go back to 0 for the check below to prove
    // anything.
    controller.alpha = 0.0f;
    ann->m_SaveLocation.m_LocationName = "Tower";
    controller.BeginNextLocation(false);
    EXPECT_EQ(controller.NextLocationName(), "");
    EXPECT_EQ(controller.alpha, 255.0f);
    EXPECT_EQ(FrameBlackoutLevel, 255);
    FrameBlackoutLevel = 0;
    g_LocationList.Clear();
}

TEST_F(ScreenQueueTest, DestroyingTheGamesTakesTheWindowGamesAndTheFadingGameToo)
{
    auto* main = new CountedGame();
    main->SetDescription(&Game(0, 0));
    g_MainGame = main;
    g_ActiveGameDesc = g_CurrentGameDesc = &Game(0, 0);
    for (int n : {3, 4})
    {
        auto* window = new CountedGame();
        window->SetDescription(&Game(0, n));
        Game(0, n).runtimeGame = window;
        Game(0, 0).runtimeWindowDescs.push_back(&Game(0, n));
        // After the loop this points to the game of window 4 alone, so game 3 can be reached only
        // through the window descriptions. Game 4 is reachable both ways and must still be deleted
        // just once.
        g_AddlyGame = window;
    }
    g_PreviousSceneGame = new CountedGame();
    g_MiniWindowOpen = true;
    // One main game, two window games and the game of the previous scene.
    ASSERT_EQ(CountedGame::alive, 4);

    controller.DestroyGames();
    EXPECT_EQ(CountedGame::alive, 0);
    EXPECT_EQ(g_MainGame, nullptr);
    EXPECT_EQ(g_AddlyGame, nullptr);
    EXPECT_EQ(g_PreviousSceneGame, nullptr);
    EXPECT_EQ(g_ActiveGameDesc, nullptr);
    EXPECT_EQ(g_CurrentGameDesc, nullptr);
    EXPECT_FALSE(g_MiniWindowOpen);
    EXPECT_TRUE(Game(0, 0).runtimeWindowDescs.empty());
    // The description outlives its game, so its pointer has to be cleared along with the deletion.
    EXPECT_EQ(Game(0, 3).runtimeGame, nullptr);
}

TEST_F(ScreenQueueTest, ScreensWithoutTheirDialogsAreSkippedToTheEndOfTheQueue)
{
    // The screens on their own, for the controller they were made for: no dialog exists, so
    // each screen closes at once and the game's screen runs the game.
    const bool delayed = g_GameParams.delay_play_persdialog;
    g_GameParams.delay_play_persdialog = false;
    TGame& desc = Game(0, 0);
    desc.dialog_before = "before.xml";
    desc.dialog_after = "after.xml";
    desc.game_behavior = {"dialog_before", "comics", "game", "dialog_after"};
    g_CurrentGameDesc = &desc;
    CBetweenGameScreens screens(controller, controller, controller, controller.Hud());
    screens.BuildScreenQueue(&desc);
    ASSERT_EQ(screens.QueuedScreens().size(), 4u);

    // One call runs through all four screens, since each one that closes at once leads on to the
    // next. The last screen still counts as showing after the queue is empty.
    screens.ShowNextScreen();
    EXPECT_TRUE(screens.QueuedScreens().empty());
    EXPECT_TRUE(screens.IsShowing(FLOW_STEP_DIALOG_AFTER));
    EXPECT_EQ(controller.FlowState(), FLOW_STATE_RUNNING) << "the game's screen set the flow running";
    EXPECT_TRUE(controller.Screens().QueuedScreens().empty()) << "the controller's own screens are untouched";
    EXPECT_EQ(controller.Screens().CurrentScreen(), -1);
    const std::string log = Log();
    const size_t before = log.find("the conversation before the game is skipped");
    const size_t comics = log.find("the comics are skipped");
    const size_t after = log.find("the conversation after the game is skipped");
    // find returns npos, the largest size_t, for a missing line. Without these checks a missing
    // last line would pass the order comparison.
    ASSERT_NE(before, std::string::npos) << log;
    ASSERT_NE(comics, std::string::npos) << log;
    ASSERT_NE(after, std::string::npos) << log;
    EXPECT_LT(before, comics);
    EXPECT_LT(comics, after);
    g_CurrentGameDesc = nullptr;
    g_GameParams.delay_play_persdialog = delayed;
}

TEST_F(ScreenQueueTest, WithoutAMapAndNothingLeftToPlayTheScreensLeaveForTheMenu)
{
    struct Case
    {
        const char* what;
        bool replay;
        bool allDone;
    };
    const Case cases[] = {
        {"a replay from the extras", true, false},
        {"every sub-location done", false, true},
    };
    for (const Case& c : cases)
    {
        // The replay row leaves the records empty, so games remain to be played and only the
        // disabled saving can lead to the menu. The other row gets there through full records with
        // saving on.
        Record(0).m_NumberSet = c.allDone ? std::set<int32_t>{0, 3, 4} : std::set<int32_t>{};
        Record(1).m_NumberSet = c.allDone ? std::set<int32_t>{0} : std::set<int32_t>{};
        // Reset for each row, so that the state reached by the first cannot satisfy the check of
        // the second.
        g_ControlCenterState = 0;
        CBetweenGameScreens screens(controller, controller, controller, controller.Hud());
        // The map asked for after the game, then the map itself (queued while saving is on).
        g_SavingDisabled = false;
        QueueKinds(screens, {FLOW_STEP_DIALOG_AFTER_GLOBAL, FLOW_STEP_GLOBAL_MAP});
        ASSERT_EQ(screens.QueuedScreens().size(), 2u);
        // The flag may change only after the queue is built: with saving disabled, building would
        // have dropped both map steps and left nothing to show.
        g_SavingDisabled = c.replay;
        screens.ShowNextScreen();
        EXPECT_EQ(g_ControlCenterState, LEAVE_TO_MENU) << c.what;
        EXPECT_FALSE(screens.IsMapRequested()) << c.what;
        EXPECT_FALSE(screens.IsMapFadePending()) << c.what;
        EXPECT_EQ(g_MainGame, nullptr) << c.what;
    }
    EXPECT_NE(Log().find("no global map and nothing left to play"), std::string::npos);
}
} // namespace

} // namespace screen_queue_test
