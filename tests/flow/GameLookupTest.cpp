// The controller's game lookups, the walk over the location's games and the stored stages of
// mini-window games, on a small location described in code.
#include "FlowLocationFixture.h"
#include "games/CBaseGame.h"

#include "scenes/CWorldObjectRegistry.h"
#include "data/THOScene.h"

#include <climits>
#include <utility>

namespace game_lookup_test {

namespace
{
using GameLookupTest = FlowLocationFixture;

// The lookups answer for whichever sub-location g_CurrentSubLocationNumber selects. Results are
// compared by address, so each hit must be the element stored in the location and not a copy of
// it.
TEST_F(GameLookupTest, LookupsFindGamesOfTheCurrentSubLocationOrNothing)
{
    EXPECT_EQ(CGameControlCenter::FindGame(4), &Game(0, 4));
    EXPECT_EQ(CGameControlCenter::FindGame(5), nullptr);
    EXPECT_EQ(CGameControlCenter::FindSubGames(0), &Game(0, 0).subgames);
    EXPECT_EQ(CGameControlCenter::FindSubGames(9), nullptr);
    // The same number gives another result after the switch: game 4 exists in sub-location 0 but
    // not in 1, so the second lookup must miss.
    g_CurrentSubLocationNumber = 1;
    EXPECT_EQ(CGameControlCenter::FindGame(1), &Game(1, 1));
    EXPECT_EQ(CGameControlCenter::FindGame(4), nullptr);
    // A number past the end of the sub-location list has to give null, not an out-of-range access.
    g_CurrentSubLocationNumber = 7;
    EXPECT_EQ(CGameControlCenter::FindGame(0), nullptr);

    struct Case
    {
        int game;
        int position;
        bool found;
    };
    // Only game 4 at position 0 matches, and it must be the entry inside game 0's own list. The
    // other rows miss on the position, on the game number, or on a negative value for either.
    const Case cases[] = {{4, 0, true}, {4, 1, false}, {-1, 0, false}, {4, -1, false}, {4, 2, false}, {3, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.game) + " at " + std::to_string(c.position));
        TSubGameDesc* entry = CGameControlCenter::FindSubGameDesc(c.game, c.position);
        EXPECT_EQ(entry, c.found ? &Game(0, 0).subgames[0] : nullptr);
    }

    EXPECT_EQ(Sub(0).FindFirstHiddenObjectGame(), &Game(0, 1)) << "type 0 and below 2 count, 7 does not";
    // With both games set to type 3 nothing qualifies any more, so the search ends in null instead
    // of falling back to the first game.
    Sub(1).Games[0].game_type = 3;
    Sub(1).Games[1].game_type = 3;
    EXPECT_EQ(Sub(1).FindFirstHiddenObjectGame(), nullptr);
}

TEST_F(GameLookupTest, StagesComeFromTheRecordExceptForFreePlayAndReplays)
{
    struct Case
    {
        const char* what;
        int game;
        int expected;
    };
    // This has to run before the next line, while nothing is stored yet.
    EXPECT_EQ(CGameControlCenter::GetGameState(4), -1) << "no record";
    // Game 3 is free play, so its stored 3 must be ignored and stage 1 reported; game 4 reports
    // its stored 2.
    Record().m_GameStages = {{3, 3}, {4, 2}};
    const Case cases[] = {
        {"stored", 4, 2},
        {"free play whatever is stored", 3, 1},
        {"no entry", 0, -1},
        {"no game of that number", 9, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGameControlCenter::GetGameState(c.game), c.expected) << c.what;

    // Game 0 has no entry and gave -1 in the table above; with this flag set it gives 1.
    g_SavingDisabled = true;
    EXPECT_EQ(CGameControlCenter::GetGameState(0), 1) << "a replay plays every game";
    // The flag is a global and would turn the -1 expected for game 4 below into 1.
    g_SavingDisabled = false;

    // Sub-location -1: free play is read in sub-location 0, the stage under -1.
    g_CurrentSubLocationNumber = -1;
    EXPECT_EQ(CGameControlCenter::GetGameState(3), 1);
    EXPECT_EQ(CGameControlCenter::GetGameState(4), -1);
    // Stages are kept per sub-location number: the 2 stored for game 4 under 0 was not seen from
    // -1, and this 5 goes into a separate record.
    Record(-1).m_GameStages[4] = 5;
    EXPECT_EQ(CGameControlCenter::GetGameState(4), 5);
    g_CurrentSubLocationNumber = 0;

    // Without a profile there is no stage to read, so game 4 is back to -1, while free play is
    // decided without any record and stays at 1.
    NoProfile();
    EXPECT_EQ(CGameControlCenter::GetGameState(4), -1);
    EXPECT_EQ(CGameControlCenter::GetGameState(3), 1);
}

TEST_F(GameLookupTest, AdvancingAStageNeverMakesAnEntry)
{
    CGameControlCenter::AdvanceGameStage(4);
    EXPECT_EQ(ann->m_SaveLocation.FindSubLocation(0), nullptr) << "no record made";
    // The entry must exist before it can advance. Two calls take it from 0 to 2; game 0 has no
    // entry, and comparing the whole map shows that none was added.
    Record().m_GameStages[4] = 0;
    CGameControlCenter::AdvanceGameStage(4);
    CGameControlCenter::AdvanceGameStage(4);
    CGameControlCenter::AdvanceGameStage(0);
    EXPECT_EQ(Record().m_GameStages, (std::map<int32_t, int32_t>{{4, 2}}));

    // The step comes first and the game number second, so this stores 6 under key 4. Unlike
    // advancing a stage, setting a tutorial step does create the entry, even for game -1.
    CGameControlCenter::SetTutorialStep(6, 4);
    CGameControlCenter::SetTutorialStep(2, -1);
    EXPECT_EQ(Record().m_TutorialSteps, (std::map<int32_t, int32_t>{{-1, 2}, {4, 6}}));
    NoProfile();
    CGameControlCenter::AdvanceGameStage(4);
    CGameControlCenter::SetTutorialStep(9, 4);
    // The values from before, 2 and 6, must still be there: neither call may write to a save once
    // no profile is current.
    EXPECT_EQ(ann->m_SaveLocation.m_SubLocations[0].m_GameStages[4], 2);
    EXPECT_EQ(ann->m_SaveLocation.m_SubLocations[0].m_TutorialSteps[4], 6);
}

TEST_F(GameLookupTest, AWindowShowsTheMiniGameOutsideItsObjectViews)
{
    EXPECT_FALSE(CGameControlCenter::IsShowingMiniGameView(nullptr));
    CountedGame top; // game 3 has a top view, but is free play: stage 1
    top.SetDescription(&Game(0, 3));
    CountedGame inside; // game 4 has an inside view
    inside.SetDescription(&Game(0, 4));
    CountedGame plain; // game 0 has neither: the game's own answer
    plain.SetDescription(&Game(0, 0));

    // As free play, game 3 would report stage 1 whatever is stored, and the stage 0 row could not
    // be tested.
    Game(0, 3).free_play_game = false;
    struct Case
    {
        CBaseGame* game;
        int stage;
        bool shown;
    };
    // A top view hides the mini-game at stage 0 and shows it from 1 on. An inside view hides it at
    // stage 2 and shows it at 0 and 3.
    const Case cases[] = {
        {&top, 0, false}, {&top, 1, true}, {&top, 2, true},
        {&inside, 0, true}, {&inside, 2, false}, {&inside, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.game->GetGameNumber()) + " in stage " + std::to_string(c.stage));
        Record().m_GameStages[c.game->GetGameNumber()] = c.stage;
        EXPECT_EQ(CGameControlCenter::IsShowingMiniGameView(c.game), c.shown);
    }
    EXPECT_FALSE(CGameControlCenter::IsShowingMiniGameView(&plain));
    // With neither view the stage plays no part, and the answer follows this field of the game.
    plain.skippable = true;
    EXPECT_TRUE(CGameControlCenter::IsShowingMiniGameView(&plain));
}

TEST_F(GameLookupTest, StepsWalkTheGamesSkippingSubGamesAndEndTheLocationAfterTheLast)
{
    struct Case
    {
        int sub, game;      // before
        int nextSub, nextGame;
    };
    const Case cases[] = {
        {0, 0, 0, 3}, // games 1 and 2 are sub-games
        {0, 3, 0, 4},
        {0, 4, 1, 0}, // the last game leads to game 0 of the next sub-location
        {1, 0, -1, 0}, // only a sub-game follows in the last sub-location
        {-1, 2, 0, 2}, // no sub-location yet: the first one, the game unchanged
        {5, 0, -1, 0}, // a number that is no place in the list ends the location
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.game));
        // Each step overwrites both globals, so every row sets them again.
        g_CurrentSubLocationNumber = c.sub;
        g_CurrentGameNumber = c.game;
        // The step reports success even when it ends the location; the end shows only in the
        // sub-location number becoming -1.
        EXPECT_TRUE(CGameQueue::StepToNextGame());
        EXPECT_EQ(g_CurrentSubLocationNumber, c.nextSub);
        EXPECT_EQ(g_CurrentGameNumber, c.nextGame);
    }
}

TEST_F(GameLookupTest, AGapInTheNumberingStopsTheStepAtTheMissingGame)
{
    // Starting from 0, the walk skips sub-games 1 and 2 and then looks for 3. It fails there and
    // leaves the current game number at 3 instead of restoring 0.
    Game(0, 3).n = 8; // game 3 is missing from sub-location 0
    g_CurrentSubLocationNumber = 0;
    g_CurrentGameNumber = 0;
    EXPECT_FALSE(CGameQueue::StepToNextGame());
    EXPECT_EQ(g_CurrentGameNumber, 3);
    EXPECT_EQ(g_CurrentSubLocationNumber, 0);
    EXPECT_NE(Log().find("Can't find game with n=3"), std::string::npos);

    // An empty location fails, whereas a number outside a filled list counts as a successful end
    // of the location.
    g_CurrentLocation.Location.clear();
    EXPECT_FALSE(CGameQueue::StepToNextGame());
}

TEST_F(GameLookupTest, OnlyTheLastGameAsksWhetherTheLocationIsDone)
{
    EXPECT_TRUE(CGameQueue::CanGoToNextGame()) << "no current game";
    g_CurrentSubLocation = &Sub(0);
    g_CurrentGameDesc = &Game(0, 3);
    EXPECT_TRUE(CGameQueue::CanGoToNextGame());
    g_CurrentGameDesc = &Game(0, 4);
    EXPECT_FALSE(CGameQueue::CanGoToNextGame()) << "the saved game has no finished sub-locations";
    // A description that is not among the sub-location's games is not its last game, so nothing
    // holds the player back.
    TGame stranger;
    stranger.n = 42;
    g_CurrentGameDesc = &stranger;
    EXPECT_TRUE(CGameQueue::CanGoToNextGame());
}

TEST_F(GameLookupTest, AnIteratedObjectTakesItsStoredStepsOrItsStoredState)
{
    struct Case
    {
        int listed;
        // The first number is the steps to add, the second the state to start from instead of the
        // listed one if it is at least 1. For listed 2 and {1, 4} that gives 4 + 1 = 5. A sum too
        // large for the type stays at INT32_MAX instead of wrapping around.
        std::pair<int32_t, int32_t> stored;
        int effective;
    };
    const Case cases[] = {
        {2, {1, 0}, 3},    // one step more
        {2, {3, 0}, 5},
        {2, {0, 4}, 4},    // set to a state
        {2, {1, 4}, 5},    // both
        {2, {2, -3}, 4},   // a count below 1 does not set the state
        {0, {INT32_MAX, INT32_MAX}, INT32_MAX},
        {INT32_MAX, {INT32_MAX, 0}, INT32_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.stored.first) + "," + std::to_string(c.stored.second));
        EXPECT_EQ(CGameControlCenter::EffectiveIteratedState(c.listed, c.stored), c.effective);
    }
}

TEST_F(GameLookupTest, ListedObjectsHaveWorkLeftInTheirEffectiveState)
{
    ScopedWorkingFolder inFolder(folder.Path());
    // "lever": state 0 waits for a click, state 1 has no action.
    folder.Write("lever.xml", "<desc><name>lever</name><type>lever</type><states>"
                              "<states><mode>Click</mode></states><states></states></states></desc>");
    g_WorldObjectRegistry.AddObjectDesc("lever", "lever", "lever.xml");
    // Objects without a description never count, so if loading failed, the checks below that
    // expect false would pass for the wrong reason.
    ASSERT_NE(g_WorldObjectRegistry.FindDescByName("lever"), nullptr);

    THOScene lists;
    lists.fields.resize(1);
    THOObject lever;
    lever.name = "lever";
    THOObject unknown;
    unknown.name = "ghost"; // no description: never counts
    // The undescribed object comes first, so the search has to go on past it to reach the lever.
    lists.fields[0].objects = {unknown, lever};
    EXPECT_TRUE(CGameControlCenter::HasPendingObjectInLists(lists, 4));

    // The profile moved the lever on by one step in game 4 (not in game 0).
    ann->m_SaveLocation.m_IteratedObjects[4]["lever"] = {1, 0};
    // Listed state 0 plus one stored step is state 1, which has no action. Game 0 has nothing
    // stored, so there the lever still waits in state 0.
    EXPECT_FALSE(CGameControlCenter::HasPendingObjectInLists(lists, 4));
    EXPECT_TRUE(CGameControlCenter::HasPendingObjectInLists(lists, 0));
    // No steps and a state below 1 change nothing, so the lever is back in its listed state 0.
    ann->m_SaveLocation.m_IteratedObjects[4]["lever"] = {0, -1};
    EXPECT_TRUE(CGameControlCenter::HasPendingObjectInLists(lists, 4));

    // Now the list itself puts the lever in state 1, so no work is left even without stored steps.
    lists.fields[0].objects[1].current_state = 1;
    EXPECT_FALSE(CGameControlCenter::HasPendingObjectInLists(lists, 0));
    // The registry is global, and the lever's description would otherwise remain for later tests.
    g_WorldObjectRegistry.ClearDescriptions();
}
} // namespace

} // namespace game_lookup_test
