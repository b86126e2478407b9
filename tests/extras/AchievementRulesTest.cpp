// The achievement rules against scripted play: each kind of rule by a table of plays and
// whether its achievement is granted, the records the profile keeps, a run without saving,
// finds of the helper game, the get-all rule and repeatable grants that must happen once, and
// rules files with bad input (a log line each, the rest read).
#include "AchievementTestHost.h"

#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "gui/CBaseGui.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace achievement_rules_test {

namespace
{
// Fixture that drives a manager by direct calls, or through the dispatcher after Init, and then
// reads the results from two places: the scripted host (popups and grants) and the sandbox profile
// (saved achievements and records). It swaps a table of four entries into the global one for the
// length of a test. The members are public because the play functions of the case table reach them
// through an AchievementRulesTest reference, which protected access would refuse.
class AchievementRulesTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        sandbox.Enter("extras_rules");
        // The table is a global shared by the whole process, so its entries are set aside here and
        // put back in TearDown. Tests that run later then see the table they expect.
        savedEntries = std::move(g_AchievementTable.m_Entries);
        // Move assignment leaves the source vector valid but with unspecified contents, so it is
        // emptied before the test's own entries go in.
        g_AchievementTable.m_Entries.clear();
        for (const char* name : {"a", "b", "rep", "all"})
        {
            TAchievementEntry entry;
            entry.name = name;
            // A text with a count is what makes an entry repeatable. "rep" can therefore be
            // granted several times, while "a", "b" and "all" are granted at most once per
            // profile.
            if (std::string(name) == "rep")
                entry.textParts = L"%d times";
            g_AchievementTable.m_Entries.push_back(entry);
        }
        host.manager = &manager;
        // These are the three hidden-object scenes that the plays use. Mini-games are added by the
        // tests that need them, under other numbers.
        host.AddHiddenGame(1);
        host.AddHiddenGame(2);
        host.AddHiddenGame(3);
        reset->name = "MiniGameReset";
        // The host gets a plain pointer; the control stays owned by the fixture's unique_ptr.
        host.controls["MiniGameReset"] = reset.get();
        // The flag is global too. It is set on both ends of a test so that neither an earlier test
        // nor an early exit of this one can leave saving switched off.
        g_SavingDisabled = false;
    }
    // GoogleTest calls this even after a failed ASSERT has ended the test body early, so the
    // globals must be restored here and not at the end of a test.
    void TearDown() override
    {
        g_SavingDisabled = false;
        g_AchievementTable.m_Entries = std::move(savedEntries);
        sandbox.Leave();
    }

    // Wraps the rules in the root element, writes them to a file and loads that file, which
    // replaces the rules loaded before. ASSERT_TRUE needs a void function and returns from this
    // helper alone, so after a failed load the calling test still runs on.
    void Rules(const std::string& body)
    {
        const std::string path = sandbox.folder.Write("rules.xml", "<achievements_desc>" + body + "</achievements_desc>");
        ASSERT_TRUE(manager.LoadDescriptions(path.c_str()));
    }
    // Gives a reference to the live profile, so a test can both inspect it and overwrite it as a
    // whole.
    TSaveLocation& Save() { return sandbox.ann->m_SaveLocation; }

    // A hidden-object scene of the game: started, its finds at those seconds, completed.
    void PlayScene(int game, const std::vector<float>& finds, bool hint = false)
    {
        // OnHiddenStarted takes no game number, so the host has to name the running game before
        // the call.
        host.running = game;
        manager.OnHiddenStarted();
        float now = 0.0f;
        for (float at : finds)
        {
            // The finds are given as seconds since the start, but Update takes the time passed
            // since the last call. {0, 4, 9, 30} becomes steps of 0, 4, 5 and 21. The list must
            // ascend, or a step would be negative, and the time must advance before the find is
            // reported.
            manager.Update(at - now);
            now = at;
            manager.OnObjectFound();
        }
        // Set between start and finish, because the flag belongs to one scene: after a scene with
        // a hint, the next one played without it counts as clean again.
        if (hint)
            manager.hint_used = true;
        manager.OnHiddenFinished();
    }
    // A mini-game of the mini window over the running game: opened, played 5 s, finished, closed.
    void PlayMiniGame(int game, bool skipped)
    {
        // 10 is none of the scenes 1 to 3, and no hidden scene is started here, so the mini-game
        // counts as a mini-game and not as a scene's helper.
        host.running = 10;
        host.mini = game;
        manager.OnMiniGameStarted();
        manager.Update(5.0f);
        // Written on every play, also when false, so that a skip of the previous mini-game cannot
        // carry over into this one.
        manager.skip_pressed = skipped;
        manager.OnMiniGameFinished();
        manager.OnMiniGameClosed();
        host.mini = -1;
    }
    int Granted(const std::string& name) const
    {
        // Shown: granted through the running game or the award path.
        int count = 0;
        // A match adds 1, so repeated grants show up in the result: popups of "a", "rep" and "rep"
        // give 2 for "rep".
        for (const std::string& shown : host.shown)
            count += shown == name;
        return count;
    }

    ProfileSandbox sandbox;
    // Holds the real table entries while a test runs with its own.
    std::vector<TAchievementEntry> savedEntries;
    AchievementTestHost host;
    CAchievementManager manager;
    std::unique_ptr<CBaseGui> reset = std::make_unique<CBaseGui>();
};

// Shared by name because its case loads it twice: once as the rule of the case, and again inside
// the play after Init has replaced the rules.
constexpr const char* kSpentRule =
    R"(<achievement name="a" type="SPEND_FIRST_RESOURCE_WITH_TYPE"><param>gold</param></achievement>)";

TEST_F(AchievementRulesTest, EachKindOfRuleIsGrantedExactlyWhenItsPlayMeetsIt)
{
    // One row of the table. The play is a plain function pointer, so its lambda can capture
    // nothing and must work on the fixture it is given.
    struct Case
    {
        const char* what;
        const char* rule;
        // The play, on the fixture.
        void (*play)(AchievementRulesTest&);
        // True asks for exactly one grant, false for none.
        bool granted;
    };
    // Several rows repeat the same play with another parameter or a sibling type, so that the two
    // sides of a limit, or the difference between "in a row" and "in total", stand next to each
    // other.
    const Case cases[] = {
        // Finds at 0, 4, 9 and 30 s: intervals 0, 4, 5, 21; three finds within 9 s from the first.
        {"three finds within 10 s", R"(<achievement name="a" type="HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME"><param>3</param><param>10</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0, 4, 9, 30}); }, true},
        {"three finds within 8 s", R"(<achievement name="a" type="HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME"><param>3</param><param>8</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0, 4, 9, 30}); }, false},
        {"one find of none", R"(<achievement name="a" type="HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME"><param>1</param><param>1</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {}); }, false},
        {"five finds of four", R"(<achievement name="a" type="HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME"><param>5</param><param>100</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0, 4, 9, 30}); }, false},
        // Clean, clean, skipped, clean, clean, clean: runs of 2 and 3.
        {"a run of three clean mini-games", R"(<achievement name="a" type="MULTI_MINIGAME_FINISHED_WITHOUT_SKIP"><param>3</param></achievement>)",
         [](AchievementRulesTest& t) {
             for (int game = 21; game <= 26; ++game)
             {
                 // Each mini-game gets a number of its own because the profile keeps its records
                 // by game.
                 t.host.AddMiniGame(game);
                 t.PlayMiniGame(game, game == 23);
             }
         },
         true},
        {"a run of four clean mini-games", R"(<achievement name="a" type="MULTI_MINIGAME_FINISHED_WITHOUT_SKIP"><param>4</param></achievement>)",
         [](AchievementRulesTest& t) {
             // The same play as above: the longest clean run is games 24 to 26, which is 3 and
             // short of 4.
             for (int game = 21; game <= 26; ++game)
             {
                 t.host.AddMiniGame(game);
                 t.PlayMiniGame(game, game == 23);
             }
         },
         false},
        {"five clean mini-games", R"(<achievement name="a" type="MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO"><param>5</param></achievement>)",
         [](AchievementRulesTest& t) {
             // This type counts clean games in total and ignores the break at 23: six played less
             // one skipped gives the 5 required.
             for (int game = 21; game <= 26; ++game)
             {
                 t.host.AddMiniGame(game);
                 t.PlayMiniGame(game, game == 23);
             }
         },
         true},
        {"a type name in lower case", R"(<achievement name="a" type="milti_hidden_finished_without_hints"><param>1</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0, 2}); }, true},
        {"a scene with a hint", R"(<achievement name="a" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>1</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0, 2}, true); }, false},
        {"two scenes without hints", R"(<achievement name="a" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>2</param></achievement>)",
         [](AchievementRulesTest& t) {
             // Scenes 1 and 3 are clean, which makes two although the scene between them used a
             // hint.
             t.PlayScene(1, {0});
             t.PlayScene(2, {0}, true);
             t.PlayScene(3, {0});
         },
         true},
        {"two scenes in a row within 10 s", R"(<achievement name="a" type="MULTI_HIDDEN_FINISHED_WITH_TIME"><param>2</param><param>10</param></achievement>)",
         [](AchievementRulesTest& t) {
             // The scenes take 8, 30 and 9 s. Two of them are within 10 s, but the slow one lies
             // between them, so the longest run is 1.
             t.PlayScene(1, {0, 8});
             t.PlayScene(2, {0, 30});
             t.PlayScene(3, {0, 9});
         },
         false},
        {"two scenes within 10 s", R"(<achievement name="a" type="MULTI_HIDDEN_FINISHED_WITH_TIME_EACH"><param>2</param><param>10</param></achievement>)",
         [](AchievementRulesTest& t) {
             // The same times of 8, 30 and 9 s, counted without regard to order: two scenes are
             // within the limit, which is enough.
             t.PlayScene(1, {0, 8});
             t.PlayScene(2, {0, 30});
             t.PlayScene(3, {0, 9});
         },
         true},
        {"three finds over the scenes", R"(<achievement name="a" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>3</param></achievement>)",
         [](AchievementRulesTest& t) {
             // Finds add up over scenes: 2 in the first and 1 in the second reach 3.
             t.PlayScene(1, {0, 1});
             t.PlayScene(2, {0});
         },
         true},
        {"at most one miss-click", R"(<achievement name="a" type="EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT"><param>1</param></achievement>)",
         [](AchievementRulesTest& t) {
             // Played by hand because PlayScene reports no miss-clicks. Two of them exceed the
             // limit of 1.
             t.host.running = 1;
             t.manager.OnHiddenStarted();
             t.manager.OnMissClick();
             t.manager.OnMissClick();
             t.manager.OnObjectFound();
             t.manager.OnHiddenFinished();
         },
         false},
        {"an unknown type", R"(<achievement name="a" type="FOUND_EVERYTHING"><param>1</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0}); }, false},
        {"too few parameters", R"(<achievement name="a" type="HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME"><param>1</param></achievement>)",
         [](AchievementRulesTest& t) { t.PlayScene(1, {0}); }, false},
        {"a spent resource", kSpentRule,
         [](AchievementRulesTest& t) {
             // No manager method is called for the spending, so the rule depends on the
             // subscriptions Init makes. No game is running either, which sends the grant down the
             // award path.
             t.Save().AddResources("gold:2");
             t.manager.Init(); // the game's rules and the subscriptions; then the test's rules again
             t.Rules(kSpentRule);
             t.Save().SpendResource("silver", 1);
             t.Save().SpendResource("gold", 1);
             // Ends the subscriptions, so that the next case again reaches the manager through
             // direct calls.
             t.manager.Shutdown();
         },
         true},
        {"a received resource with its total", R"(<achievement name="a" type="EAT_GET_RESOURCE"><param>star</param><param>2</param></achievement>)",
         [](AchievementRulesTest& t) {
             t.host.running = 1;
             // The star is in the profile before the hand-over is reported. The total is 1 at the
             // first report, too few, and 2 at the second. The first report also carries a second
             // item and stray spaces.
             t.Save().AddResources("star:1");
             t.manager.OnItemsHandedOver(" shell : 1 | star:1");
             t.Save().AddResources("star:1");
             t.manager.OnItemsHandedOver("star:1");
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so whatever the previous one left must be cleared by hand.
        // Without a fresh profile "a" would count as already granted after the first case that
        // earns it, and could not be earned again.
        Save() = TSaveLocation();
        host.given.clear();
        host.shown.clear();
        host.running = -1;
        manager.groups.clear();
        manager.in_hidden_scene = false;
        manager.helper_running = false;
        // Loaded after the reset and before the play; the rule of the previous case is gone with
        // this call.
        Rules(c.rule);
        c.play(*this);
        // Counts popups and not host.given, because a case without a running game is granted
        // through the award path.
        EXPECT_EQ(Granted("a"), c.granted ? 1 : 0);
        // This count tells whether the profile has the key, so it is 0 or 1 however often the
        // entry was granted.
        EXPECT_EQ(Save().m_Achievements.count("a"), c.granted ? 1u : 0u);
    }
}

TEST_F(AchievementRulesTest, ScenesKeepOneHintAndTimeRecordEachAndMissClicksCountInTheirGame)
{
    // Nine scenes are more than this test plays, so nothing is granted and the records alone are
    // under test.
    Rules(R"(<achievement name="a" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>9</param></achievement>
             <achievement name="b" type="MULTI_HIDDEN_FINISHED_WITH_TIME_EACH"><param>9</param><param>1</param></achievement>)");
    PlayScene(1, {0, 6}, true);
    // A second completion of the same scene, without a hint and in 2 s. It is better than the
    // first on both points, so a record that was overwritten would show.
    host.running = 1;
    manager.OnHiddenStarted();
    manager.OnMissClick();
    manager.Update(2.0f);
    manager.OnObjectFound();
    manager.OnHiddenFinished();

    ASSERT_EQ(Save().m_AchievementGameFlags.size(), 1u);
    EXPECT_EQ(Save().m_AchievementGameFlags[0].m_Flag, 1) << "the first completion's hint stays";
    ASSERT_EQ(Save().m_AchievementGameValues.size(), 1u);
    // Still the 6 s of the first completion, not the 2 s of the second.
    EXPECT_FLOAT_EQ(Save().m_AchievementGameValues[0].m_Value, 6.0f);
    ASSERT_EQ(Save().m_AchievementGameCounts.size(), 1u);
    const TAchievementGameCount& counts = Save().m_AchievementGameCounts[0];
    // Unlike the hint and the time, the counters add up over both plays: one miss-click, and 2 + 1
    // finds.
    EXPECT_EQ(counts.m_Values[0], 1);
    EXPECT_EQ(counts.m_Values[1], 3);

    // A game without a find list keeps no counter record.
    TGame container;
    container.n = 7;
    container.Location = true;
    host.games[7] = container;
    host.running = 7;
    manager.OnHiddenStarted();
    manager.OnObjectFound();
    manager.OnMissClick();
    // The one record is that of game 1; a record for game 7 would make it two.
    EXPECT_EQ(Save().m_AchievementGameCounts.size(), 1u);
}

TEST_F(AchievementRulesTest, WithoutSavingNoRuleIsTestedAndNoSceneRecordChanges)
{
    Rules(R"(<achievement name="a" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>1</param></achievement>
             <achievement name="b" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>1</param></achievement>
             <achievement name="rep" type="MULTI_HIDDEN_FINISHED_WITH_TIME_EACH"><param>1</param><param>100</param></achievement>)");
    g_SavingDisabled = true;
    // This play would meet all three rules: three finds, no hint, 2 s against a limit of 100.
    PlayScene(1, {0, 1, 2});
    EXPECT_TRUE(host.given.empty());
    EXPECT_TRUE(Save().m_AchievementGameFlags.empty());
    EXPECT_TRUE(Save().m_AchievementGameValues.empty());
    EXPECT_TRUE(Save().m_AchievementGameCounts.empty());
    // Asking for a check directly must be refused as well, not just the checks that play sets off.
    manager.CheckRules(MILTI_HIDDEN_FINISHED_WITHOUT_HINTS);
    EXPECT_TRUE(host.given.empty());

    g_SavingDisabled = false;
    PlayScene(1, {0});
    // The order follows the play: "b" is met at the find, "a" and "rep" when the scene is
    // completed.
    EXPECT_EQ(host.given, (std::vector<std::string>{"b", "a", "rep"}));
}

TEST_F(AchievementRulesTest, FindsOfTheHelperGameCountForItAndTheSceneThenChecksOnlyTheHelperRule)
{
    Rules(R"(<achievement name="a" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>1</param></achievement>
             <achievement name="b" type="EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME"></achievement>
             <achievement name="rep" type="MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO"><param>1</param></achievement>)");
    host.running = 1;
    // Called step by step, since PlayMiniGame would change the running game and the helper must
    // open while scene 1 is under way.
    manager.OnHiddenStarted();
    manager.OnMiniGameStarted(); // the helper over the scene
    EXPECT_TRUE(manager.helper_running);
    manager.OnObjectFound();
    manager.OnObjectFound();
    manager.OnMiniGameClosed();
    EXPECT_FALSE(manager.helper_running);
    manager.OnHiddenFinished();

    ASSERT_EQ(Save().m_AchievementGameCounts.size(), 1u);
    // Finds made in the helper go to the third counter and leave the scene's own find counter at
    // 0.
    EXPECT_EQ(Save().m_AchievementGameCounts[0].m_Values[1], 0);
    EXPECT_EQ(Save().m_AchievementGameCounts[0].m_Values[2], 2);
    // "a" would be met too, as no hint was used, but a scene solved by the helper alone does not
    // get that check or a hint record.
    EXPECT_EQ(host.given, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(Save().m_AchievementGameFlags.empty());

    // The scene is over: a mini-game played next counts as one, not as the helper.
    host.AddMiniGame(30);
    PlayMiniGame(30, false);
    EXPECT_EQ(Granted("rep"), 1);
    // The helper left no mini-game record of its own, so game 30 is the first.
    ASSERT_EQ(Save().m_AchievementGameRecords.size(), 1u);
    EXPECT_EQ(Save().m_AchievementGameRecords[0].m_Game, 30);
}

TEST_F(AchievementRulesTest, MiniGameRecordsKeepSkipsTimeHelpsAndTheirGroup)
{
    // The limit of 12 s fits the whole group, 5 + 5 = 10 s. Counting the time at both finish and
    // close would give 20 s and lose the grant.
    Rules(R"(<achievement name="a" type="MULTI_MINIGAME_FINISHED_WITH_TIME_EACH"><param>1</param><param>12</param></achievement>
             <minigame_groups>
               <minigame_group><group_id>500</group_id><minigame_n>41</minigame_n><minigame_n>42</minigame_n></minigame_group>
               <minigame_group><group_id>0</group_id><minigame_n>43</minigame_n></minigame_group>
               <minigame_group><minigame_n>44</minigame_n></minigame_group>
             </minigame_groups>)");
    // The group with id 0 and the one without an id are dropped.
    ASSERT_EQ(manager.groups.size(), 1u);
    host.AddMiniGame(41);
    host.AddMiniGame(42);
    host.AddMiniGame(18, 18); // a type that keeps no record
    host.canSkip = true;
    host.state = 1;

    PlayMiniGame(41, false);
    EXPECT_TRUE(host.given.empty()) << "the group is not complete";
    PlayMiniGame(18, false);
    PlayMiniGame(42, false);
    // Games 41 and 42 share one record under the group's id, and game 18 adds none.
    ASSERT_EQ(Save().m_AchievementGameRecords.size(), 1u);
    // A reference into the profile's vector: it must not be used after further play, since a new
    // record may move the elements.
    const TAchievementGameRecord& group = Save().m_AchievementGameRecords[0];
    EXPECT_EQ(group.m_Game, 500);
    EXPECT_TRUE(group.m_Flag);
    EXPECT_EQ(group.m_List, (std::vector<int32_t>{41, 42}));
    // Finished and then closed: each game's 5 s are counted once.
    EXPECT_FLOAT_EQ(group.m_FloatValue, 10.0f);
    EXPECT_EQ(host.given, (std::vector<std::string>{"a"}));

    // A hidden reset button: the finish is not counted.
    host.canSkip = false;
    reset->visible = false;
    host.AddMiniGame(50);
    PlayMiniGame(50, true);
    reset->visible = true;
    EXPECT_EQ(Save().m_AchievementGameRecords.size(), 1u);
}

TEST_F(AchievementRulesTest, TheGetAllRuleGrantsOnceAndItsOwnPopupDoesNotCheckItAgain)
{
    // "rep" is repeatable: without the guard each of its popups would grant it again.
    Rules(R"(<achievement name="rep" type="GET_ALL_ACHIEVEMENTS"/>
             <achievement name="all" type="GET_ALL_ACHIEVEMENTS"/>
             <achievement name="a" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>1</param></achievement>)");
    // With "b" and "all" already held, granting "a" leaves just "rep" open. The rule does not wait
    // for its own entry, or it could never be met.
    Save().m_Achievements["b"] = 1;
    Save().m_Achievements["all"] = 1;
    host.running = 1;
    manager.OnHiddenStarted();
    manager.OnObjectFound(); // grants "a", whose popup checks the get-all rule
    // "all" has a get-all rule as well, but it is held and not repeatable, so it is not granted a
    // second time.
    EXPECT_EQ(host.given, (std::vector<std::string>{"a", "rep"}));
    EXPECT_EQ(Save().m_Achievements["rep"], 1);

    // Without a running game the rule grants through the award path.
    host.running = -1;
    manager.OnAchievementPosted();
    EXPECT_EQ(Save().m_Achievements["rep"], 2);
    // The popups are "a", "rep" from the running game and "rep" from the award path.
    EXPECT_EQ(host.shown.size(), 3u);
}

TEST_F(AchievementRulesTest, ARepeatableEntryIsGrantedOnceACheckAndOnceACompletion)
{
    // Both find rules name "rep" and both hold at the first find, yet one check may grant an entry
    // once. The time rule of another type grants it again at the completion.
    Rules(R"(<achievement name="rep" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>1</param></achievement>
             <achievement name="rep" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>0</param></achievement>
             <achievement name="b" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>1</param></achievement>
             <achievement name="rep" type="MULTI_HIDDEN_FINISHED_WITH_TIME_EACH"><param>1</param><param>100</param></achievement>)");
    host.running = 1;
    manager.OnHiddenStarted();
    manager.OnObjectFound();
    EXPECT_EQ(Granted("rep"), 1);
    // The game and the flow both report the completion.
    manager.OnHiddenFinished();
    manager.OnHiddenFinished();
    // One grant from the find and one from the first completion; the second report of the same
    // completion adds nothing.
    EXPECT_EQ(Granted("rep"), 2);
    EXPECT_EQ(Granted("b"), 1);
    EXPECT_EQ(Save().m_Achievements["rep"], 2);
}

TEST_F(AchievementRulesTest, TheEventsOfPlayReachTheRulesThroughTheDispatcher)
{
    Rules(R"(<achievement name="a" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>2</param></achievement>
             <achievement name="b" type="MILTI_HIDDEN_FINISHED_WITHOUT_HINTS"><param>1</param></achievement>)");
    // Init loads the game's own rules over those just written, so the path is kept to load the
    // test's file again afterwards.
    const std::string path = sandbox.folder.File("rules.xml");
    manager.Init(); // the game's rules file, then the subscriptions
    ASSERT_TRUE(manager.LoadDescriptions(path.c_str()));
    host.running = 2;
    for (int event : {10, 13, 13, 11})
        g_EventDispatcher.Send(EVENT_KIND_GAME, event, EVENT_ANY_SOURCE);
    manager.Shutdown();
    // Sent after Shutdown, this must go unheard: the two earlier sends of 13 make the find count
    // 2, and a third would make it 3.
    g_EventDispatcher.Send(EVENT_KIND_GAME, 13, EVENT_ANY_SOURCE);
    EXPECT_EQ(host.given, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(Save().m_AchievementGameCounts.size(), 1u);
    EXPECT_EQ(Save().m_AchievementGameCounts[0].m_Values[1], 2);
}

TEST_F(AchievementRulesTest, BadRulesFilesAreLoggedAndTheRestIsRead)
{
    // Each row gives the number of rules that remain after loading and a piece of the log text
    // that the bad input must produce.
    struct Case
    {
        const char* what;
        const char* text;
        size_t rules;
        const char* logged;
    };
    // A missing name or an unknown type drops the rule. A bad number or a missing parameter is
    // logged but the rule stays in the list, hence the count of 1 in those rows.
    const Case cases[] = {
        {"broken XML", "<achievements_desc><achievement name=", 0, "cannot be read"},
        {"another root", "<rules><achievement name=\"a\" type=\"GET_ALL_ACHIEVEMENTS\"/></rules>", 0, "no root"},
        {"no name", "<achievements_desc><achievement type=\"GET_ALL_ACHIEVEMENTS\"/></achievements_desc>", 0, "has no name"},
        {"unknown kind",
         "<achievements_desc><achievement name=\"a\" type=\"NOPE\"/><achievement name=\"b\" "
         "type=\"GET_ALL_ACHIEVEMENTS\"/></achievements_desc>",
         1, "unknown type \"NOPE\""},
        {"no kind", "<achievements_desc><achievement name=\"a\"/></achievements_desc>", 0, "unknown type"},
        {"a bad number",
         "<achievements_desc><achievement name=\"a\" type=\"EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN\"><param>x9</param>"
         "</achievement></achievements_desc>",
         1, "\"x9\" of the rule \"a\" is not a number"},
        {"too few parameters",
         "<achievements_desc><achievement name=\"a\" type=\"MULTI_HIDDEN_FINISHED_WITH_TIME\"><param>2</param>"
         "</achievement></achievements_desc>",
         1, "1 of its 2 parameters"},
        {"a group without id",
         "<achievements_desc><minigame_groups><minigame_group><minigame_n>1</minigame_n></minigame_group>"
         "</minigame_groups></achievements_desc>",
         0, "no group_id"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Remembers how long the log was, so that the search below covers just what this load
        // added. Two rows expect "unknown type", and an earlier message could otherwise satisfy
        // the later one.
        const std::string before = sandbox.Log();
        const std::string path = sandbox.folder.Write("bad.xml", c.text);
        manager.LoadDescriptions(path.c_str());
        // Also shows that rules do not pile up from load to load: the row after "unknown kind"
        // expects 0 again.
        EXPECT_EQ(manager.rules.size(), c.rules);
        EXPECT_NE(sandbox.Log().substr(before.size()).find(c.logged), std::string::npos) << sandbox.Log();
    }
    const std::string before = sandbox.Log();
    EXPECT_FALSE(manager.LoadDescriptions(sandbox.folder.File("missing.xml").c_str()));
    EXPECT_TRUE(manager.rules.empty());
    EXPECT_NE(sandbox.Log().substr(before.size()).find("cannot be read"), std::string::npos);

    // A parameter that is not a number counts as 0: at least 0 finds holds at the first find.
    Rules(R"(<achievement name="a" type="EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN"><param>many</param></achievement>)");
    PlayScene(1, {0});
    EXPECT_EQ(Granted("a"), 1);
}

TEST_F(AchievementRulesTest, TheDemoRulesLoadWithoutComplaintAndNameEntriesOfTheDemoTable)
{
    const std::string before = sandbox.Log();
    ASSERT_TRUE(manager.LoadDescriptions("Data/Scripts/Game/Achievements/achievements_desc.xml"));
    // A table of its own, because the global one holds the four test entries at this point.
    CAchievementTable table;
    ASSERT_TRUE(table.LoadDefault());
    // Compared after both loads, so one new log line from either the rules or the table fails the
    // test.
    EXPECT_EQ(sandbox.Log(), before);
    std::vector<int> types;
    for (const TAchievementRule& rule : manager.rules)
    {
        types.push_back(rule.type);
        // A rule that names an entry missing from the table could not be granted, so each name is
        // looked up.
        EXPECT_NE(table.FindAchievement(rule.name), nullptr) << rule.name;
    }
    // The exact types in file order: a rule added to or moved in the demo file has to be followed
    // here.
    EXPECT_EQ(types, (std::vector<int>{1, 12, 15}));
    int repeatable = 0;
    for (const TAchievementEntry& entry : table.m_Entries)
        repeatable += !entry.textParts.empty();
    EXPECT_GE(table.m_Entries.size(), 4u);
    // Exactly one demo entry may have a counted text, while the number of entries may grow beyond
    // four.
    EXPECT_EQ(repeatable, 1);
}
} // namespace

} // namespace achievement_rules_test
