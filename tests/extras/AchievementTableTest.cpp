// The achievement table: whether a grant is new (held, repeatable, a duplicate name, no
// profile, counts left by another profile), granting everything, and table files that are
// broken, missing or partly filled in.
#include "extras/CAchievementTable.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace achievement_table_test {

namespace
{
// Swaps the global table's entries for five small ones and puts the old ones back afterwards. An
// entry is repeatable here when its text holds "%d", so "rep" is and "held" is not. The two
// "twice" entries differ in just that, which lets a test tell which of them was used.
class AchievementTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("extras_table");
        saved = std::move(g_AchievementTable.m_Entries);
        // A moved-from vector may still hold anything, so it is cleared before the entries are
        // added.
        g_AchievementTable.m_Entries.clear();
        Add("held");
        Add("rep", L"%d times");
        Add("twice");
        Add("twice", L"%d");
        // An entry with an empty name, so that the tests can show it is refused even though the
        // table holds it.
        Add("");
    }
    void TearDown() override
    {
        g_AchievementTable.m_Entries = std::move(saved);
        sandbox.Leave();
    }
    void Add(const char* name, const wchar_t* textParts = L"")
    {
        TAchievementEntry entry;
        entry.name = name;
        entry.textParts = textParts;
        g_AchievementTable.m_Entries.push_back(entry);
    }
    // The stored counts of "Ann", whichever profile is current. It can't be called once
    // sandbox.ann is null.
    std::map<std::string, int32_t>& Held() { return sandbox.ann->m_SaveLocation.m_Achievements; }

    ProfileSandbox sandbox;
    std::vector<TAchievementEntry> saved;
};

TEST_F(AchievementTableTest, AGrantIsNewOnceUnlessRepeatableAndOnlyTheFirstEntryOfANameCounts)
{
    CAchievementTable& table = g_AchievementTable;
    Held()["held"] = 1;
    // Held: not new; the table counts on until the next sync.
    EXPECT_FALSE(table.RegisterAchievement("held"));
    EXPECT_EQ(table.GetAchievementCount("held"), 2);
    // The refused grant raised only the table's count, from 1 to 2. The profile still holds 1, and
    // the sync brings the table back to it.
    table.SyncCountsFromProfile();
    EXPECT_EQ(table.GetAchievementCount("held"), 1);

    // Repeatable: new every time, counting from the profile's count.
    for (int expected = 1; expected <= 3; ++expected)
    {
        ASSERT_TRUE(table.RegisterAchievement("rep"));
        EXPECT_EQ(table.GetAchievementCount("rep"), expected);
        // Stores the count after an accepted grant, as AchievementTestHost::GiveAchievement does.
        // Pass 2 thus starts from a profile that holds 1, and pass 3 from one that holds 2.
        Held()["rep"] = table.GetAchievementCount("rep");
    }

    // A duplicate name: the first entry (not repeatable) decides and counts.
    EXPECT_TRUE(table.RegisterAchievement("twice"));
    Held()["twice"] = 1;
    // If the second "twice" entry with its "%d" decided, this grant would be new again.
    EXPECT_FALSE(table.RegisterAchievement("twice"));
    EXPECT_EQ(table.GetAchievementCount("twice"), 2);

    // The empty name has an entry and "unknown" has none; both are refused.
    EXPECT_FALSE(table.RegisterAchievement(""));
    EXPECT_FALSE(table.RegisterAchievement("unknown"));
}

TEST_F(AchievementTableTest, AProfilesFirstGrantCountsFromZeroAndWithoutAProfileNothingIsNew)
{
    CAchievementTable& table = g_AchievementTable;
    // Another profile got "rep" five times.
    Held()["rep"] = 5;
    // The table now holds 5 for "rep", taken from Ann's profile.
    table.SyncCountsFromProfile();
    CProfile* bob = g_ProfileManager.AddProfile(L"Bob");
    ASSERT_NE(bob, nullptr);
    g_ProfileManager.SetCurrentProfile(L"Bob");
    ASSERT_TRUE(table.RegisterAchievement("rep"));
    // Bob holds no "rep", so his first grant counts 0 + 1 = 1. Counting on from the table's
    // leftover 5 would give 6.
    EXPECT_EQ(table.GetAchievementCount("rep"), 1);

    // Leaves the manager without any profile. The sandbox's pointer to Ann is dropped too, as the
    // manager no longer lists her.
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    sandbox.ann = nullptr;
    // Neither Ann nor Bob was given "held", so it would be new for a profile; the missing profile
    // is what refuses it.
    EXPECT_FALSE(table.RegisterAchievement("held"));
}

TEST_F(AchievementTableTest, GrantAllStoresEveryNameOnceWithItsCount)
{
    Held()["held"] = 1;
    Held()["rep"] = 2;
    // Starting from "held" 1 and "rep" 2, only the repeatable "rep" rises, to 3. "twice" is stored
    // as 1 although two entries carry the name.
    g_AchievementTable.GrantAll();
    EXPECT_EQ(Held()["held"], 1);
    EXPECT_EQ(Held()["rep"], 3);
    EXPECT_EQ(Held()["twice"], 1);
    // Uses count() because operator[] would itself insert the empty name.
    EXPECT_EQ(Held().count(""), 0u);
    g_AchievementTable.GrantAll();
    EXPECT_EQ(Held()["rep"], 4);
    EXPECT_EQ(Held()["twice"], 1);
}

TEST_F(AchievementTableTest, TableFilesReadWhatTheyHoldAndLogWhatTheyLack)
{
    struct Case
    {
        const char* what;
        const char* text;
        bool read;
        size_t entries;
        // Text expected among the new log lines; null when the log isn't checked.
        const char* logged;
    };
    // In the last row the named and the nameless "achievement" both become entries, while "other"
    // adds none, hence 2.
    const Case cases[] = {
        {"broken XML", "<Achievements><Resources>x.res</Resources><achievement>", false, 0, "cannot be read"},
        {"another root", "<Table><Resources>x.res</Resources><achievement/></Table>", false, 0, "no root"},
        {"no script", "<Achievements><achievement><name>a</name></achievement></Achievements>", false, 0,
         "\"Resources\""},
        {"an empty script", "<Achievements><Resources/><achievement/></Achievements>", false, 0, "\"Resources\""},
        {"entries with and without names",
         "<Achievements><Resources>x.res</Resources><achievement><name>a</name></achievement><achievement/>"
         "<other><name>b</name></other></Achievements>",
         true, 2, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The log keeps growing over the cases. Its length here limits the search below to this
        // case's lines; otherwise an earlier "Resources" line could satisfy a later row.
        const std::string before = sandbox.Log();
        CAchievementTable table;
        // Three stale entries, to show that a load replaces what was there: a failed one must
        // leave 0, and the good one 2 rather than 5.
        table.m_Entries.resize(3);
        const std::string path = sandbox.folder.Write("table.xml", c.text);
        EXPECT_EQ(table.Load(path.c_str()), c.read);
        EXPECT_EQ(table.m_Entries.size(), c.entries);
        if (c.logged)
        {
            EXPECT_NE(sandbox.Log().substr(before.size()).find(c.logged), std::string::npos) << sandbox.Log();
        }
    }
    CAchievementTable missing;
    EXPECT_FALSE(missing.Load(sandbox.folder.File("none.xml").c_str()));
    EXPECT_TRUE(missing.m_Entries.empty());

    // Values are texts of child elements; a point needs both of its coordinates.
    const std::string path = sandbox.folder.Write(
        "table.xml", "<Achievements><Resources>x.res</Resources><achievement><name>a</name><group>3</group>"
                     "<degree>x</degree><position><x>12.5</x><y>7</y></position><icon_offset><x>4</x></icon_offset>"
                     "<position_offset x=\"1\" y=\"2\"/><hide_ctrl>lamp</hide_ctrl><delta_h>-6</delta_h>"
                     "<show_in_scene_type>2</show_in_scene_type><desc_text_locked_font>small</desc_text_locked_font>"
                     "</achievement></Achievements>");
    CAchievementTable table;
    ASSERT_TRUE(table.Load(path.c_str()));
    const TAchievementEntry* entry = table.FindAchievement("a");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(table.m_ResourceScript, "x.res");
    EXPECT_EQ(entry->group, 3);
    // The text "x" holds no number and reads as 0.
    EXPECT_EQ(entry->degree, 0);
    EXPECT_FLOAT_EQ(entry->position.x, 12.5f);
    EXPECT_FLOAT_EQ(entry->position.y, 7.0f);
    // The file gives x as 4 but no y, so the whole point stays at zero.
    EXPECT_FLOAT_EQ(entry->iconOffset.x, 0.0f);
    // The 2 in the file is an attribute, not a child element, and isn't read.
    EXPECT_FLOAT_EQ(entry->positionOffset.y, 0.0f);
    EXPECT_EQ(entry->hideCtrl, "lamp");
    EXPECT_EQ(entry->deltaH, -6);
    EXPECT_EQ(entry->showInSceneType, 2);
    EXPECT_EQ(entry->descLockedFont, "small");
}
} // namespace

} // namespace achievement_table_test
