// The sub-location rules: condition texts of a location's sub-locations, tested against the
// current profile's game state.
#include "map/SubLocationRules.h"

#include "data/TLocation.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sub_location_rules_test {

namespace
{
// Only the number, the rule texts and the games are filled in; the other members keep their
// defaults. Each game likewise gets nothing but its number, and the order of the list becomes the
// order in sub.Games, which decides what counts as the last game.
TSubLocation MakeSub(int n, std::vector<std::string> rules, std::vector<int> games = {})
{
    TSubLocation sub;
    sub.n = n;
    sub.enable_work_dependes = std::move(rules);
    for (int number : games)
    {
        TGame game;
        game.n = number;
        sub.Games.push_back(game);
    }
    return sub;
}

// The rule table, the profile manager, the current location and the current player are globals, so
// the fixture clears them before and after a test. Without that, the outcome would depend on which
// tests ran earlier in the process.
class SubLocationRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        // Indexing creates a default profile under this key. The current name has to match the
        // key, because Save() dereferences GetCurrentProfile() without a null check.
        g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
    }
    void TearDown() override
    {
        Reset();
    }
    static void Reset()
    {
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_SubLocationDependencies.clear();
        g_CurrentLocation = TLocation();
        g_CurrentPlayer = 0;
    }
    // Returns a reference into the current profile, so writes go straight to the state that the
    // rules read. It needs a current profile and must not be called after the profiles are
    // cleared.
    static TSaveLocation& Save() { return g_ProfileManager.GetCurrentProfile()->m_SaveLocation; }
    // The record of sub-location n, with the current player at `level`.
    static TSaveSubLocation& Record(int n, int level = -1, bool completed = false)
    {
        // Indexing creates the record on first use and reuses it afterwards. The number, one
        // player's level and the completed flag are overwritten, while other members such as
        // m_NumberSet keep what they had. Returning the reference lets a case change those members
        // in the same expression.
        TSaveSubLocation& record = Save().m_SubLocations[n];
        record.m_Number = n;
        record.m_CurrentLevel[g_CurrentPlayer] = level;
        record.m_LocFlagB = completed;
        return record;
    }
    // Sub-location 1 carries the rules; 0 and 2 exist without any.
    static TLocation LocationWith(std::vector<std::string> rules)
    {
        // Tests query sub-location 1 for the effect of a rule, and use its neighbours to show that
        // sub-locations without rules get no table entry and stay open.
        TLocation location;
        location.Location = {MakeSub(0, {}), MakeSub(1, std::move(rules)), MakeSub(2, {})};
        return location;
    }
};

TEST_F(SubLocationRulesTest, RuleTextsBecomeConditionsOfTheirKinds)
{
    using Conditions = std::vector<std::pair<int, SubLocationCondition>>;
    // One text can yield conditions of two kinds. "subloc:4|1" gives a one-part condition holding
    // the whole "4|1" and a two-part one split into "4" and "1"; "finish_window:chest" also counts
    // as a window condition. A split happens at the first "|", so "game:1|2|3" becomes "1" and
    // "2|3".
    const struct
    {
        const char* entry;
        Conditions expected; // (kind, condition) in kind order
    } cases[] = {
        {"subloc:3", {{kConditionSubLoc, {"3", ""}}}},
        {"game:3|2", {{kConditionGame, {"3", "2"}}}},
        {"game:2", {}}, // a two-part kind without "|" is dropped
        {"game:1|2|3", {{kConditionGame, {"1", "2|3"}}}},
        {"sub:door|7", {{kConditionSub, {"door", "7"}}}},
        {"sub:door", {}},
        {"subloc:4|1", {{kConditionSubLoc, {"4|1", ""}}, {kConditionSub, {"4", "1"}}}},
        {"window:chest", {{kConditionWindow, {"chest", ""}}}},
        {"finish_window:chest", {{kConditionWindow, {"chest", ""}}, {kConditionFinishWindow, {"chest", ""}}}},
        {"min_emotion:40", {{kConditionMinEmotion, {"40", ""}}}},
        {"max_emotion:90", {{kConditionMaxEmotion, {"90", ""}}}},
        {"subloc", {}},
        {"subloc:", {}},
        {"weather:rain", {}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        // Building again replaces the previous table, so the cases need no reset between them.
        BuildSubLocationDependencies(LocationWith({c.entry}));
        Conditions found;
        // find is used because indexing would add an entry for sub-location 1. A dropped text
        // passes whether it leaves no entry or an empty one, since both give an empty list here.
        const auto entry = g_SubLocationDependencies.find(1);
        if (entry != g_SubLocationDependencies.end())
        {
            for (const auto& [kind, list] : entry->second)
            {
                for (const SubLocationCondition& condition : list)
                    found.emplace_back(kind, condition);
            }
        }
        EXPECT_EQ(found, c.expected) << c.entry;
        EXPECT_EQ(g_SubLocationDependencies.count(0), 0u) << c.entry;
    }
}

TEST_F(SubLocationRulesTest, ConditionsHoldAgainstTheGameState)
{
    // The rows fix the boundaries. A game rule needs a level above its second part: for "game:2|0"
    // level 0 fails and 1 passes, while a completed record passes "game:2|5" at level 1. Emotion
    // limits are inclusive, as 60 satisfies "max_emotion:60". An untouched save passes a minimum
    // of 70 and fails 80. A window rule asks that the name be present, even with the value false;
    // finish_window also needs the value true.
    const struct
    {
        const char* entry;
        // A plain function pointer is enough because the lambdas capture nothing. Those that go
        // through Record() reach the same save by way of the profile manager and ignore the
        // parameter.
        void (*prepare)(TSaveLocation&);
        bool enabled;
        bool shown;
    } cases[] = {
        {"subloc:3", [](TSaveLocation&) {}, false, true},
        {"subloc:3", [](TSaveLocation&) { Record(3, 0, false); }, false, true},
        {"subloc:3", [](TSaveLocation&) { Record(3, 0, true); }, true, true},
        {"game:2|0", [](TSaveLocation&) {}, false, true},
        {"game:2|0", [](TSaveLocation&) { Record(2, 0); }, false, true},
        {"game:2|0", [](TSaveLocation&) { Record(2, 1); }, true, true},
        {"game:2|5", [](TSaveLocation&) { Record(2, 1, true); }, true, true},
        // another player's level does not count; a player without a level has 0
        {"game:2|0", [](TSaveLocation&) { Record(2, 0).m_CurrentLevel[1] = 4; }, false, true},
        {"game:2|-1", [](TSaveLocation&) { Record(2).m_CurrentLevel.clear(); }, true, true},
        {"sub:door|7", [](TSaveLocation&) { Record(5).m_NumberSet = {7}; }, true, true},
        {"sub:door|7", [](TSaveLocation& s) { s.m_NameSetA = {"door"}; }, true, true},
        {"sub:door|7", [](TSaveLocation& s) { s.m_NameSetA = {"gate"}; Record(5).m_NumberSet = {8}; }, false, true},
        // "subloc:4|1" is also a "sub" rule: sub-location 4 is not completed, so it fails first
        {"subloc:4|1", [](TSaveLocation&) { Record(5).m_NumberSet = {1}; }, false, true},
        {"window:chest", [](TSaveLocation& s) { s.m_FlagsByName["chest"] = false; }, true, true},
        {"window:chest", [](TSaveLocation&) {}, false, true},
        {"finish_window:chest", [](TSaveLocation& s) { s.m_FlagsByName["chest"] = false; }, false, true},
        {"finish_window:chest", [](TSaveLocation& s) { s.m_FlagsByName["chest"] = true; }, true, true},
        {"min_emotion:70", [](TSaveLocation&) {}, true, true},
        {"min_emotion:80", [](TSaveLocation&) {}, false, false},
        {"max_emotion:60", [](TSaveLocation&) {}, false, false},
        {"max_emotion:60", [](TSaveLocation& s) { s.GetInventory(0).Emotion() = 60; }, true, true},
        {"min_emotion:50", [](TSaveLocation& s) { s.GetInventory(1).Emotion() = 10; }, true, true},
    };
    for (const auto& c : cases)
    {
        // Records and flags from the previous case would otherwise satisfy later rules. Assigning
        // in place keeps the profile itself, so Save() still refers to the same object.
        Save() = TSaveLocation();
        c.prepare(Save());
        const TLocation location = LocationWith({c.entry});
        BuildSubLocationDependencies(location);
        // Starting from true makes a hidden result visible, since false can then come only from
        // the call.
        bool shown = true;
        EXPECT_EQ(IsSubLocationEnabled(1, location, &shown), c.enabled) << c.entry;
        EXPECT_EQ(shown, c.shown) << c.entry;
    }
}

TEST_F(SubLocationRulesTest, AllConditionsAreRequiredAndTheFirstFailureDecidesShown)
{
    // Conditions are tried in ascending kind order, and the first failure settles both results.
    // With "min_emotion:80" and "window:chest" both failing, the window kind is met first, so the
    // place is closed but shown. Once the chest flag is set, the emotion rule is the one that
    // fails, and the place is hidden.
    const struct
    {
        std::vector<std::string> entries;
        bool windowSet;
        bool enabled;
        bool shown;
    } cases[] = {
        // an emotion failure hides the place
        {{"min_emotion:80"}, true, false, false},
        // a lower kind failing first keeps it shown but closed, whatever the order of entries
        {{"min_emotion:80", "window:chest"}, false, false, true},
        {{"min_emotion:80", "window:chest"}, true, false, false},
        // two entries of one kind are both required
        {{"window:chest", "window:lid"}, true, false, true},
        {{"window:chest", "min_emotion:20", "max_emotion:90"}, true, true, true},
    };
    for (const auto& c : cases)
    {
        Save() = TSaveLocation();
        // The name "lid" is never set, so the row that asks for both "chest" and "lid" must stay
        // closed even with this flag present.
        if (c.windowSet)
            Save().m_FlagsByName["chest"] = true;
        const TLocation location = LocationWith(c.entries);
        BuildSubLocationDependencies(location);
        bool shown = true;
        EXPECT_EQ(IsSubLocationEnabled(1, location, &shown), c.enabled) << c.entries.front();
        EXPECT_EQ(shown, c.shown) << c.entries.front();
    }
}

TEST_F(SubLocationRulesTest, ReadingAnEmotionCreatesNoInventoryRecord)
{
    // The limit of 80 fails on an untouched save, which shows that the emotion was evaluated with
    // a default value although the save holds no inventory for the player.
    const TLocation location = LocationWith({"min_emotion:80"});
    BuildSubLocationDependencies(location);
    bool shown = true;
    EXPECT_FALSE(IsSubLocationEnabled(1, location, &shown));
    EXPECT_TRUE(Save().m_Inventories.empty());
}

TEST_F(SubLocationRulesTest, OpenClosedAndMissingSubLocations)
{
    TLocation location = LocationWith({"window:chest"});
    location.Location[0].enable_default = false; // takes no part in the decision
    BuildSubLocationDependencies(location);

    // Starting from false exposes a call that sets the flag to true without having a condition to
    // judge.
    bool shown = false;
    EXPECT_TRUE(IsSubLocationEnabled(0, location, &shown)); // no rules: open, shown untouched
    EXPECT_FALSE(shown);
    EXPECT_FALSE(IsSubLocationEnabled(9, location, &shown)); // not in the location
    EXPECT_FALSE(shown);

    // Without a profile every condition fails; a sub-location without conditions stays open.
    g_ProfileManager.m_Profiles.clear();
    // The rule table stays built, so sub-location 1 still has its window condition and now meets
    // it without a profile to read from.
    g_ProfileManager.m_CurrentName.clear();
    shown = true;
    EXPECT_FALSE(IsSubLocationEnabled(1, location, &shown));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(IsSubLocationEnabled(2, location, &shown));
    // Calls the check directly for each kind. A minimum emotion of 0 would hold for an untouched
    // save, so the failure there comes from the absent profile and not from the value.
    for (int kind = 0; kind < kConditionKindCount; ++kind)
        EXPECT_FALSE(CheckSubLocationDependency(kind, {"0", "0"}, &shown)) << kind;
}

TEST_F(SubLocationRulesTest, AnotherLocationReplacesTheRules)
{
    // The chest flag separates the two locations: sub-location 1 asks for "lid" in the first and
    // for "chest" in the second, so its answer tells which rules are in force.
    Save().m_FlagsByName["chest"] = true;
    const TLocation first = LocationWith({"window:lid"});
    TLocation second;
    second.Location = {MakeSub(1, {"window:chest"}), MakeSub(3, {"subloc:1"})};

    BuildSubLocationDependencies(first);
    // A caller that doesn't need the shown result may pass null.
    EXPECT_FALSE(IsSubLocationEnabled(1, first, nullptr));
    BuildSubLocationDependencies(second);
    EXPECT_TRUE(IsSubLocationEnabled(1, first, nullptr));
    EXPECT_FALSE(IsSubLocationEnabled(3, second, nullptr));
    // The table follows the location given last, whichever location a caller passes.
    EXPECT_TRUE(IsSubLocationEnabled(1, second, nullptr));
    // The entries are those for 1 and 3 of the second location; nothing of the first one is left
    // over or merged in.
    EXPECT_EQ(g_SubLocationDependencies.size(), 2u);
    // Progress saved a moment ago counts at once.
    Record(1, 0, true);
    // The table is not rebuilt after the record changes, so this passes only because conditions
    // are evaluated against the save at the time of the call.
    EXPECT_TRUE(IsSubLocationEnabled(3, second, nullptr));
}

TEST_F(SubLocationRulesTest, LastGameOfASubLocation)
{
    // Number 1 occurs twice, first without games. Level 8 must still be recognised as its last
    // game, so the empty entry may not end the search. The result needs the level to equal the
    // last game's number and at least one of the two flags to be set: level 6 passes with either
    // flag, level 5 with neither.
    g_CurrentLocation.Location = {MakeSub(0, {}, {4, 5, 6}), MakeSub(1, {}, {}), MakeSub(1, {}, {7, 8})};
    const struct
    {
        int n;
        int level;
        bool finished;
        bool completed;
        bool expected;
    } cases[] = {
        {0, 6, true, false, true},  {0, 6, false, true, true}, {0, 6, false, false, false},
        {0, 5, true, true, false},  {0, 9, true, true, false}, {1, 8, true, false, true},
        {1, 7, true, false, false}, {2, 6, true, true, false},
    };
    for (const auto& c : cases)
    {
        TSaveSubLocation record;
        record.m_CurrentLevel[g_CurrentPlayer] = c.level;
        record.m_LocFlagA = c.finished;
        record.m_LocFlagB = c.completed;
        EXPECT_EQ(IsAtLastGameOfSubLocation(c.n, record), c.expected) << c.n << " level " << c.level;
    }
    // A missing level entry reads as 0 and is not added.
    g_CurrentLocation.Location = {MakeSub(0, {}, {3, 0})};
    TSaveSubLocation record;
    record.m_CurrentLevel.clear();
    record.m_LocFlagA = true;
    EXPECT_TRUE(IsAtLastGameOfSubLocation(0, record));
    EXPECT_TRUE(record.m_CurrentLevel.empty());
}
} // namespace

} // namespace sub_location_rules_test
