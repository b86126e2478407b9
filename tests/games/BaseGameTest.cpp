// The base game on its own: its parameters, Init, clocks and frame step, prompt triggers, the
// "finds" and "achievements" grammars, the find-list budget and the sub-game queries, with a
// current profile, registered object descriptions and objects placed in the game's field.
#include "ScreenField.h"
#include "extras/CAchievementTable.h"
#include "engine/CSprite.h"
#include "games/CBaseGame.h"
#include "games/TGameWindow.h"
#include "games/IGameServices.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CListBoxBaseElement.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "shell/CVfs.h"
#include "hud/notices/CNotificationQueue.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TDescRegistry.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/Engine_Impl.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace base_game_test {

namespace
{
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// Achievements the table holds, cursor names the table knows; what was asked is recorded.
class FakeServices : public IGameServices
{
public:
    bool RegisterAchievement(const std::string& name) override
    {
        if (!table.count(name) || (held.count(name) && !repeatable))
            return false;
        held.insert(name);
        ++counts[name];
        return true;
    }
    int GetAchievementCount(const std::string& name) override { return counts[name]; }
    bool HasAchievementEntry(const std::string& name) override { return table.count(name) != 0; }
    int FindCursor(const std::string& name) override { return name == "hand" ? 4 : -1; }
    void SetCurrentCursor(int index) override { cursor = index; }

    std::set<std::string> table;
    std::set<std::string> held;
    std::map<std::string, int> counts;
    bool repeatable = false;
    int cursor = -1;
};

class BaseGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        SetGameServices(&services);
        g_ProfileManager.m_Profiles.clear();
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        g_CurrentPlayer = 0;
        savedParams = g_GameParams;
        g_GameParams.random_list = false;
        g_GameParams.remove_findobject_list = true;
        desc.n = 7;
        game = std::make_unique<CBaseGame>();
        game->SetDescription(&desc);
        field = AddScreenField(game.get());
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override
    {
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_ModalDialogs.clear();
        g_NotificationQueue.m_MainQueue.clear();
        g_AchievementTable.m_Entries.clear();
        g_GameParams = savedParams;
        SetGameServices(nullptr);
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        driver.reset();
    }

    THidingObjectDesc& AddDesc(const std::string& type, size_t states = 1)
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = type;
        entry->m_Desc->type = type;
        entry->m_Desc->name_desc = type;
        entry->m_Desc->states.resize(states);
        for (TStateHidingObjDesc& state : entry->m_Desc->states)
            state.mode = "Click";
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(type, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(type, entry);
        return *entry->m_Desc;
    }

    BoxObject* Place(THidingObjectDesc& d, TObjectField* into = nullptr)
    {
        auto* object = new BoxObject();
        object->desc = &d;
        object->Init(&d);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(into ? into : field, object));
        object->EnterCurrentState();
        return object;
    }

    // Types with that many objects each in the game's field.
    void PlaceTypes(const std::vector<std::pair<std::string, int>>& types)
    {
        for (const auto& [type, count] : types)
        {
            THidingObjectDesc& d = AddDesc(type);
            for (int i = 0; i < count; ++i)
                Place(d);
        }
    }

    // The log written since the last call (setting the log file starts it afresh).
    std::string EngineLogText()
    {
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        std::ifstream in(folder.File("engine.log"));
        std::stringstream s;
        s << in.rdbuf();
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        return s.str();
    }

    static std::vector<std::pair<std::string, int>> Entries(const std::vector<TFindEntry>& list)
    {
        std::vector<std::pair<std::string, int>> out;
        for (const TFindEntry& entry : list)
            out.emplace_back(entry.name, entry.count);
        return out;
    }

    ScratchFolder folder;
    std::unique_ptr<GuiFrameDriver> driver;
    FakeServices services;
    CProfile* profile = nullptr;
    TGameParams savedParams;
    TGame desc;
    std::unique_ptr<CBaseGame> game;
    TObjectField* field = nullptr;
};

TEST_F(BaseGameTest, ItsWindowIsWhereTheFlowPlacedItWithItsBacksSizeElseTheWholeScreen)
{
    TGame desc;
    desc.back_width = 512.0f;
    desc.back_height = 384.0f;
    CSprite back(nullptr, 0.0f, 0.0f, 512.0f, 384.0f);
    TGame* const kept = game->m_Desc;
    struct Case
    {
        const char* what;
        bool described;
        engVector place;
        bool hasBack;
        TGameWindow window;
    };
    const Case cases[] = {
        {"placed in a window", true, {256.0f, 160.0f}, true, {256.0f, 160.0f, 512.0f, 384.0f}},
        {"a window at the screen's corner", true, {0.0f, 0.0f}, true, {0.0f, 0.0f, 512.0f, 384.0f}},
        {"placed, no back of its own", true, {256.0f, 160.0f}, false, {256.0f, 160.0f, 512.0f, 384.0f}},
        {"not placed: the whole screen", true, {0.0f, 0.0f}, false, {0.0f, 0.0f, 1024.0f, 768.0f}},
        {"no description: the whole screen", false, {256.0f, 160.0f}, true, {0.0f, 0.0f, 1024.0f, 768.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        game->m_Desc = c.described ? &desc : nullptr;
        game->m_Pos = c.place;
        game->m_BackSprite = c.hasBack ? &back : nullptr;
        const TGameWindow window = TGameWindow::Of(*game);
        EXPECT_EQ(window.x, c.window.x);
        EXPECT_EQ(window.y, c.window.y);
        EXPECT_EQ(window.width, c.window.width);
        EXPECT_EQ(window.height, c.window.height);
    }
    game->m_BackSprite = nullptr;
    game->m_Desc = kept;
}

TEST_F(BaseGameTest, ParameterLookupTakesTheFirstEntryOfThatExactName)
{
    struct Case
    {
        std::vector<std::string> params;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {{"money:5", "find_count:3"}, "find_count", "3"},
        {{"a:one:two"}, "a", "one"},     // a third piece is ignored
        {{"flag"}, "flag", ""},          // an entry without a colon never matches
        {{"x:1", "x:2"}, "x", "1"},      // the first of two entries wins
        {{"Money:5"}, "money", ""},      // names are case-sensitive
        {{"money:"}, "money", ""},
        {{}, "money", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        game->SetParams(c.params);
        EXPECT_EQ(game->GetGameParam(c.name), c.value);
    }
}

TEST_F(BaseGameTest, InitReadsItsNumbersAndLogsTheBadOnes)
{
    struct Case
    {
        std::vector<std::string> params;
        int findCount;
        int money;
        bool logged;
    };
    const Case cases[] = {
        {{}, 0, 0, false}, // absent: 0, though the constructor set 100
        {{"find_count:12", "money:40"}, 12, 40, false},
        {{"find_count:-3"}, 0, 0, true}, // a negative budget reads 0
        {{"find_count:many", "money:99999999999"}, 0, 2147483647, true},
    };
    EXPECT_EQ(game->m_FindCount, 100);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.findCount);
        EngineLogText();
        auto fresh = std::make_unique<CBaseGame>();
        fresh->SetDescription(&desc);
        fresh->SetParams(c.params);
        EXPECT_TRUE(fresh->Init());
        EXPECT_EQ(fresh->m_FindCount, c.findCount);
        EXPECT_EQ(fresh->m_Money, c.money);
        EXPECT_EQ(EngineLogText().find("game_n=7") != std::string::npos, c.logged);
    }
}

// The pointer over an object that leads on is the game's exit arrow: Init makes it of the
// demo's declared animation and starts it, since a stopped instance draws nothing.
TEST_F(BaseGameTest, InitStartsTheExitArrowOfTheDeclaredAnimation)
{
    g_Vfs = CreateVfs();
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom("Data/Scripts/Animations/Animations.xml"));
    struct
    {
        const char* name;
        bool made;
    } const cases[] = {{"translate_arrow", true}, {"no_such_animation", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TGame arrowDesc;
        arrowDesc.anim_translate_arrow = c.name;
        auto fresh = std::make_unique<CBaseGame>();
        fresh->SetDescription(&arrowDesc);
        EXPECT_TRUE(fresh->Init());
        EXPECT_EQ(fresh->m_ExitArrowAnim != -1, c.made);
        EXPECT_EQ(g_AnimationManager.IsPlaying(fresh->m_ExitArrowAnim), c.made);
    }
    g_AnimationManager.UnloadAll();
    delete g_Vfs;
    g_Vfs = nullptr;
}

TEST_F(BaseGameTest, ClocksAdvanceOnlyWithAProfileAndTheLimitNeverGoesBelowZero)
{
    game->m_TimeLimit = 30;
    EXPECT_EQ(game->Update(2.5f), -1); // no game cursor known
    EXPECT_FLOAT_EQ(game->m_ElapsedTime, 2.5f);
    EXPECT_FLOAT_EQ(game->m_GameTime, 2.5f);
    EXPECT_FLOAT_EQ(profile->m_SaveLocation.m_PlayTime, 2.5f);
    EXPECT_EQ(game->GetSecondsLeft(), 28);
    EXPECT_EQ(game->GetGameTimeSeconds(), 2);

    game->m_TimeLimitOverride = 10.9f; // the override's integer part wins while positive
    EXPECT_EQ(game->GetSecondsLeft(), 8);
    game->Update(20.0f);
    EXPECT_EQ(game->GetSecondsLeft(), 0);

    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    const float before = game->m_ElapsedTime;
    game->Update(5.0f);
    EXPECT_FLOAT_EQ(game->m_ElapsedTime, before);
}

TEST_F(BaseGameTest, FrameStepSetsTheGameCursorAndTheRemainingLabel)
{
    desc.game_cursor = "hand";
    CBaseGui label;
    game->m_RemainingLabel = &label;
    EXPECT_EQ(game->Update(0.1f), 0);
    EXPECT_EQ(services.cursor, 4);
    EXPECT_FALSE(label.visible);
    game->m_ListVariant = 4;
    game->Update(0.1f);
    EXPECT_TRUE(label.visible);
    desc.game_cursor = "no_such_cursor";
    services.cursor = -1;
    EXPECT_EQ(game->Update(0.1f), -1);
    EXPECT_EQ(services.cursor, -1);
}

TEST_F(BaseGameTest, PromptTriggersQueueOnePromptPerCallAndShowOnePerFrame)
{
    game->ParsePromptTriggers("time#5%early|time#10%late|count#3%three|count#04%never|find#lamp%lamp|"
                              "size#2%ignored|time5%no_hash|find#x|find#lamp%lamp");
    EXPECT_EQ(game->m_PromptTriggers.size(), 3u);
    EXPECT_EQ(game->m_PromptTriggers[0].size(), 2u);

    game->OnTimePrompt(7); // key "10" is above 7, "5" is not
    EXPECT_EQ(game->m_PromptQueue, (std::vector<std::string>{"early"}));
    game->OnTimePrompt(12); // keys in text order: "10" first
    game->OnCountPrompt(4); // "04" never matches
    game->OnCountPrompt(3);
    game->OnFindPrompt("lam");
    game->OnFindPrompt("lamp");
    game->OnFindPrompt("lamp"); // consumed
    EXPECT_EQ(game->m_PromptQueue, (std::vector<std::string>{"early", "late", "three", "lamp"}));

    // A modal dialog holds the queue back; then one prompt a frame, each key once per profile.
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    game->SetPromptKey("harbour", 1, 7);
    game->Update(0.1f);
    EXPECT_EQ(game->m_PromptQueue.size(), 4u);
    g_ModalDialogs.clear();
    game->Update(0.1f);
    EXPECT_EQ(game->m_PromptQueue.size(), 3u);
    EXPECT_EQ(profile->m_SaveLocation.m_NameSetF.count("harbour_1_7_early"), 1u);
    game->m_PromptQueue.push_back("early");
    game->Update(0.1f);
    game->Update(0.1f);
    game->Update(0.1f);
    game->Update(0.1f);
    EXPECT_TRUE(game->m_PromptQueue.empty());
    EXPECT_EQ(profile->m_SaveLocation.m_NameSetF.size(), 4u);
}

TEST_F(BaseGameTest, FindsGrammar)
{
    struct Case
    {
        const char* finds;
        std::vector<std::pair<std::string, int>> plain;
        std::vector<std::pair<std::string, int>> starred;
        std::vector<std::pair<std::string, std::string>> groups;
        bool logged;
    };
    const Case cases[] = {
        {"coin#2|key#1*|bare", {{"coin", 2}}, {{"key", 1}}, {{"coin", ""}, {"key", ""}}, false},
        {"lamp,red#1", {{"lamp", 1}}, {}, {{"lamp", "red"}}, false},
        {"a#3*x", {{"a", 3}}, {}, {{"a", ""}}, false},        // the count is the leading number
        {"a#1,b", {{"a", 1}}, {}, {{"a", ""}}, false},        // "," after "#" is no group
        {"||x#0||", {{"x", 0}}, {}, {{"x", ""}}, false},
        {"rope#lots", {{"rope", 0}}, {}, {{"rope", ""}}, true}, // a bad count reads 0
        {"", {}, {}, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.finds);
        EngineLogText();
        game->m_FindGroups.clear();
        game->ParseFindList(c.finds);
        EXPECT_EQ(Entries(game->m_PlainFinds), c.plain);
        EXPECT_EQ(Entries(game->m_StarredFinds), c.starred);
        EXPECT_EQ(game->m_FindGroups, c.groups);
        EXPECT_EQ(EngineLogText().find("bad count") != std::string::npos, c.logged);
    }
}

TEST_F(BaseGameTest, FindListKeepsToTheUnitBudget)
{
    PlaceTypes({{"anchor", 2}, {"bell", 2}, {"cup", 1}, {"drum", 1}});
    CBaseListBox box;
    game->m_ListBox = &box;
    struct Case
    {
        const char* finds;
        int budget;
        std::vector<std::pair<std::string, int>> list;
    };
    const Case cases[] = {
        // Present objects sum to 5 against 3: the last entry of 1 goes, then one unit of "bell".
        {"anchor#9|bell#9|cup#9", 3, {{"anchor", 2}, {"bell", 1}}},
        // Starred entries come first, in reverse parameter order.
        {"anchor#1|cup#1*|drum#1*", 10, {{"drum", 1}, {"cup", 1}, {"anchor", 2}}},
        // A type with no present object stays listed with count 0.
        {"anchor#1|ghost#1", 10, {{"anchor", 2}, {"ghost", 0}}},
        // An entry of count 0 is never asked for but lengthens the walk by one.
        {"bell#0|anchor#1|cup#1", 2, {{"anchor", 2}}},
        {"anchor#1|bell#1", 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.finds);
        game->m_FindCount = c.budget;
        game->ParseFindList(c.finds);
        EXPECT_EQ(Entries(game->m_FindList), c.list);
        int shown = 0;
        for (int i = 0; i < box.GetItemCount(); ++i)
            shown += box.GetItem(i)->value > 0 ? box.GetItem(i)->value : 0;
        EXPECT_LE(shown, c.budget);
    }

    // Found units shrink the box's lines; the box stays empty once the budget is found.
    game->m_FindCount = 3;
    game->ParseFindList("anchor#9|bell#9|cup#9");
    EXPECT_EQ(box.GetItemCount(), 2);
    EXPECT_EQ(box.GetItem(0)->style, "list_line");
    // A line of more than one reads "name (n)", not with a raw placeholder.
    const std::wstring& twice = box.GetItem(0)->value > 1 ? box.GetItem(0)->text : box.GetItem(1)->text;
    EXPECT_NE(twice.find(L" (2)"), std::wstring::npos) << "the line reads as it is drawn";
    EXPECT_EQ(twice.find(L'$'), std::wstring::npos);
    game->m_FoundCounts["anchor"] = 2;
    game->RefreshFindList();
    EXPECT_EQ(game->m_FoundSum, 2);
    EXPECT_EQ(box.GetItemCount(), 1);
    game->m_FoundCounts["bell"] = 1;
    game->RefreshFindList();
    EXPECT_EQ(box.GetItemCount(), 0);
}

TEST_F(BaseGameTest, DoneCountsAndPendingFinds)
{
    PlaceTypes({{"anchor", 2}});
    CBaseListBox box;
    game->m_ListBox = &box;
    game->m_FindCount = 10;
    game->ParseFindList("anchor#2|ghost#1");
    EXPECT_EQ(game->GetListSize(), 2);
    EXPECT_EQ(game->GetDoneCount(), 1); // "ghost" has no object: count 0
    EXPECT_TRUE(game->IsPendingFind("ghost"));
    EXPECT_FALSE(game->IsPendingFind("anchor"));
    game->m_FoundCounts["anchor"] = 2;
    EXPECT_EQ(game->GetDoneCount(), 2);
    EXPECT_TRUE(game->IsPendingFind("anchor"));
}

TEST_F(BaseGameTest, AchievementsGrammarAndTheirAwards)
{
    services.table = {"sharp", "sharper", "clean", "quick", "quicker", "all_coins", "zero"};
    g_AchievementTable.m_Entries.resize(1);
    g_AchievementTable.m_Entries[0].name = "sharp";
    game->ParseAchievementConditions("attentiveness$10#x%sharper|attentiveness$5#x%sharp|attentiveness$5#x%sharp|"
                                     "end#1%clean|speed$60#100%quick|speed$30#100%quicker|speed$90#0%zero|"
                                     "finds_all$3#coin%all_coins|false_clicks#1%fc|bogus#1%nothing|end%no_hash|"
                                     "end#no_percent");
    EXPECT_EQ(game->m_AchievementConditions.size(), 5u);
    EXPECT_EQ(game->m_AchievementConditions[2].size(), 2u); // the doubled item counts once
    EXPECT_EQ(game->m_AchievementConditions[3].size(), 1u);

    game->m_QuickFinds = 7; // thresholds 5 and 10: the 5 one
    EXPECT_TRUE(game->CheckGameAchievements(2));
    EXPECT_EQ(game->m_GivenAchievements, (std::set<std::string>{"sharp"}));
    EXPECT_EQ(profile->m_SaveLocation.m_Achievements["sharp"], 1);
    // No screen holds the notice's template: it waits in the queue.
    EXPECT_EQ(g_NotificationQueue.m_MainQueue.size(), 1u);
    EXPECT_FALSE(game->CheckGameAchievements(2)); // held already

    game->m_AssistedFinds = 1;
    EXPECT_FALSE(game->CheckGameAchievements(0));
    EXPECT_FALSE(game->CheckGameAchievements(5));
    game->m_AssistedFinds = 0;
    EXPECT_TRUE(game->CheckGameAchievements(0));

    // Speed: the smallest time not below the play time; a value of 0 or less is skipped.
    game->m_GameTime = 25.0f;
    EXPECT_TRUE(game->CheckGameAchievements(5));
    EXPECT_EQ(game->m_GivenAchievements.count("quicker"), 1u);
    game->m_GameTime = 80.0f;
    EXPECT_FALSE(game->CheckGameAchievements(5));
    EXPECT_EQ(game->m_GivenAchievements.count("zero"), 0u);

    game->m_FoundCounts["coin"] = 2;
    EXPECT_FALSE(game->CheckGameAchievements(4));
    game->m_FoundCounts["coin"] = 3;
    EXPECT_TRUE(game->CheckGameAchievements(4));
    EXPECT_FALSE(game->CheckGameAchievements(1)); // "find" is never awarded
    EXPECT_FALSE(game->GiveAchievement("", 0));
    EXPECT_FALSE(game->GiveAchievement("not_in_table", 0));
}

TEST_F(BaseGameTest, AutoPlayRunsWaitingObjectsAndStopsOnObjectsThatCannotMove)
{
    THidingObjectDesc& chain = AddDesc("chain", 3);
    chain.states[0].auto_play = true;
    chain.states[1].auto_play = true;
    chain.states[2].auto_play = true; // the last state: the object cannot move on
    THidingObjectDesc& timer = AddDesc("timer", 1);
    timer.states[0].mode = "WaitTime";
    BoxObject* link = Place(chain);
    BoxObject* wait = Place(timer);
    AutoPlayObjects(g_WorldObjectRegistry.m_Fields, game.get());
    // Played through to its last state, left once more, and then no more.
    EXPECT_EQ(link->GetCurrentStateDesc(), &chain.states[2]);
    EXPECT_EQ(link->currentState, 3);
    EXPECT_FLOAT_EQ(wait->waitTimer, -1.0f);
    // Without a game one pass only.
    link->currentState = 0;
    link->EnterCurrentState();
    AutoPlayObjects(g_WorldObjectRegistry.m_Fields, nullptr);
    EXPECT_EQ(link->currentState, 1);
}

TEST_F(BaseGameTest, SubGameLinksMatchTypeAndState)
{
    THidingObjectDesc& chest = AddDesc("chest", 3);
    BoxObject* object = Place(chest);
    object->currentState = 2;
    TSubGameDesc entry;
    entry.clk_object = "chest";
    entry.state = 1;
    entry.game = 12;
    entry.sublocation = 4;
    game->m_SubGames = {entry};
    TSubGameDesc* found = nullptr;
    EXPECT_EQ(game->FindSubGameForObject(object, nullptr, &found), -1);
    EXPECT_EQ(found, nullptr);
    object->currentState = 1;
    EXPECT_EQ(game->FindSubGameForObject(object, nullptr, &found), 12);
    EXPECT_TRUE(object->linked);
    EXPECT_EQ(game->FindSubLocationLink(object), 4);

    // Game -1 is the profile's current game of the current sub-location.
    game->m_SubGames[0].game = -1;
    g_CurrentSubLocationNumber = 3;
    profile->m_SaveLocation.m_SubLocations[3].m_CurrentGame[0] = 9;
    EXPECT_EQ(game->FindSubGameForObject(object, nullptr, nullptr), 9);
    g_CurrentSubLocationNumber = -1;
    EXPECT_EQ(game->FindSubGameForObject(nullptr, nullptr, nullptr), -1);
}

TEST_F(BaseGameTest, GameQueries)
{
    TGame scene;
    EXPECT_TRUE(DescHasFindList(&scene));
    scene.Location = true;
    EXPECT_FALSE(DescHasFindList(&scene)); // a Location container has none
    TGame puzzle;
    puzzle.game_type = 14;
    EXPECT_FALSE(DescHasFindList(&puzzle));
    puzzle.sub_game = true;
    EXPECT_TRUE(DescHasFindList(&puzzle));
    EXPECT_FALSE(DescHasFindList(nullptr));

    CXDialog first;
    CXDialog second;
    first.name = "subsublocation_dlg";
    g_ModalDialogs = {&first};
    EXPECT_EQ(FindOpenSubSubLocationDialog(), &first);
    g_ModalDialogs = {&first, &second};
    EXPECT_EQ(FindOpenSubSubLocationDialog(), nullptr);
    g_ModalDialogs.clear();

    THidingObjectDesc& shy = AddDesc("shy");
    shy.min_emotion = 80;
    BoxObject* object = Place(shy);
    EXPECT_FALSE(IsObjectInPlayerRange(object)); // the player's emotion is 70
    profile->m_SaveLocation.GetInventory(0).Emotion() = 80;
    EXPECT_TRUE(IsObjectInPlayerRange(object));
}

TEST_F(BaseGameTest, CrossGameRecordsNeverCountBelowTheirStart)
{
    AddIteratedObjectForGame(3, "gate", 0);
    AddIteratedObjectForGame(3, "gate", -5);
    EXPECT_EQ(profile->m_SaveLocation.m_IteratedObjects[3]["gate"], std::make_pair(2, 0));
    AddIteratedObjectForGame(3, "gate", 4);
    EXPECT_EQ(profile->m_SaveLocation.m_IteratedObjects[3]["gate"], std::make_pair(2, 4));
    AddActivatedObjectForGame(2, "lamp");
    AddAcceptedObjectForGame(2, "box");
    EXPECT_EQ(profile->m_SaveLocation.m_ActivatedObjects[2].count("lamp"), 1u);
    EXPECT_EQ(profile->m_SaveLocation.m_AcceptedObjects[2].count("box"), 1u);
}
} // namespace

} // namespace base_game_test
