// The achievements dialogs: which member of a group stands for it and the order of the pages,
// the list of list mode (earned first) and its scrolling one entry at a time, the letterbox
// mapping of the list's clip rectangle, and the count line of the tool tip, whose format from
// data takes one integer and nothing else.
#include "hud/achievements/AchievementItems.h"
#include "hud/achievements/CAchievementsDialog.h"
#include "extras/CAchievementTable.h"
#include "gui/CGuiManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/engDesignToWindow.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace achievements_dialog_test {

namespace
{
// Gives each test an empty g_AchievementTable and a sandboxed profile. The real entries wait in
// saved meanwhile, because the functions under test read the global table and the current profile,
// not arguments made here.
class AchievementsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("achpets_achievements");
        saved = std::move(g_AchievementTable.m_Entries);
        // A moved-from vector is valid but its contents are unspecified, so the clear is what
        // guarantees an empty table.
        g_AchievementTable.m_Entries.clear();
    }
    void TearDown() override
    {
        g_AchievementTable.m_Entries = std::move(saved);
        sandbox.Leave();
    }
    // Group -1, the default, makes an entry a page of its own; entries sharing a group of 0 or
    // more compete by degree. The returned reference points into the vector, so use it before the
    // next Add, which may reallocate unless capacity was reserved.
    TAchievementEntry& Add(const char* name, int group = -1, int degree = 0)
    {
        TAchievementEntry entry;
        entry.name = name;
        entry.group = group;
        entry.degree = degree;
        g_AchievementTable.m_Entries.push_back(entry);
        return g_AchievementTable.m_Entries.back();
    }
    void Earn(const char* name) { sandbox.ann->m_SaveLocation.m_Achievements[name] = 1; }
    // Splits items into names, which are returned, and earned flags, which are appended to the
    // caller's vector. Pass an empty one, since nothing clears it here.
    static std::vector<std::string> Names(const std::vector<TAchievementItem>& items, std::vector<bool>* earned)
    {
        std::vector<std::string> names;
        for (const TAchievementItem& item : items)
        {
            names.push_back(item.entry->name);
            earned->push_back(item.earned);
        }
        return names;
    }

    ProfileSandbox sandbox;
    std::vector<TAchievementEntry> saved;
};

TEST_F(AchievementsDialogTest, GroupShowsItsHighestEarnedDegreeElseItsLowestAndPagesKeepTableOrder)
{
    struct Case
    {
        std::vector<const char*> earned;
        std::vector<std::string> groups;
        std::vector<bool> groupsEarned;
        std::vector<bool> pagesEarned;
    };
    // Columns are the earned names, then the name shown for group 0 and group 1, their flags, and
    // the flags of the pages zpage and bpage. With nothing earned group 0 shows a1 (degree 1)
    // although a2 stands before it in the table; with a1 and a3 earned it shows a3 (degree 3). The
    // last row also earns a name that is in no entry, which changes nothing.
    const Case cases[] = {
        {{}, {"a1", "d2"}, {false, false}, {false, false}},
        {{"a1", "a3"}, {"a3", "d2"}, {true, false}, {false, false}},
        {{"a2"}, {"a2", "d2"}, {true, false}, {false, false}},
        // Group 1 lists its higher degree first: the lower one still shows when it is the one earned.
        {{"d2"}, {"a1", "d2"}, {false, true}, {false, false}},
        {{"d1", "d2"}, {"a1", "d1"}, {false, true}, {false, false}},
        {{"zpage", "a3", "unknown"}, {"a3", "d2"}, {true, false}, {true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.groups[0] + "/" + c.groups[1]);
        g_AchievementTable.m_Entries.clear();
        g_AchievementTable.m_Entries.reserve(16);
        Add("zpage");
        Add("a2", 0, 2);
        Add("a1", 0, 1);
        Add("d1", 1, 2);
        Add("d2", 1, 1);
        Add("a3", 0, 3);
        Add("bpage");
        Add("odd", -5, 0); // an unknown group shows nowhere
        // The profile outlives the loop pass, so achievements earned for the previous case have to
        // go first.
        sandbox.ann->m_SaveLocation.m_Achievements.clear();
        for (const char* name : c.earned)
            Earn(name);
        std::vector<TAchievementItem> groups;
        std::vector<TAchievementItem> pages;
        SelectAchievementItems(g_AchievementTable.m_Entries, CollectEarnedAchievements(), &groups, &pages);
        std::vector<bool> groupsEarned;
        std::vector<bool> pagesEarned;
        // Names fills groupsEarned as a side effect, so this check has to run before the one on
        // the flags.
        EXPECT_EQ(Names(groups, &groupsEarned), c.groups);
        EXPECT_EQ(groupsEarned, c.groupsEarned);
        EXPECT_EQ(Names(pages, &pagesEarned), (std::vector<std::string>{"zpage", "bpage"}));
        EXPECT_EQ(pagesEarned, c.pagesEarned);
    }
}

// List mode on a dialog without children: entries of 100 pixels in a list of 250 at y 50.
class AchievementsListTest : public AchievementsDialogTest
{
protected:
    // The base SetUp has to run first: it puts the real table aside, and entries added earlier
    // would be moved away with it.
    void SetUp() override
    {
        AchievementsDialogTest::SetUp();
        g_AchievementTable.m_Entries.reserve(8);
        for (const char* name : {"first", "second", "third", "fourth"})
        {
            TAchievementEntry& entry = Add(name);
            entry.sprite = &tall;
            // The offset of 4 and the sprite height of 100 make one entry take up 104 pixels, the
            // step behind the positions expected below.
            entry.positionOffset = engVector(0.0f, 4.0f);
        }
        dialog.listMode = true;
        dialog.listX = 10.0f;
        dialog.listY = 50.0f;
        dialog.listWidth = 300.0f;
        dialog.listHeight = 250.0f;
    }
    void TearDown() override
    {
        // The entries point at tall, a member of this fixture, so they are dropped while it still
        // exists.
        g_AchievementTable.m_Entries.clear();
        AchievementsDialogTest::TearDown();
    }
    // The lookup result is dereferenced unchecked, so the name must be in the table.
    float TopOf(const char* name) { return g_AchievementTable.FindAchievement(name)->position.y; }
    // Runs a started scroll to its finish, giving up after 100 steps so that a scroll that never
    // ends fails instead of hanging. The ASSERT leaves just this helper; the calling test carries
    // on after a failure.
    void ScrollToEnd()
    {
        for (int i = 0; i < 100 && dialog.scrolling; ++i)
            dialog.ScrollStep(0.013f);
        ASSERT_FALSE(dialog.scrolling);
    }

    CSprite tall{nullptr, 0.0f, 0.0f, 64.0f, 100.0f};
    CAchievementsDialog dialog;
};

TEST_F(AchievementsListTest, EarnedEntriesComeFirstEachPartInTableOrder)
{
    // Earned in the reverse of table order on purpose: the list must follow the table, not the
    // order of earning.
    Earn("third");
    Earn("second");
    dialog.OpenDialog();
    std::vector<std::string> order;
    for (const auto& [earned, entry] : dialog.listEntries)
        order.push_back(entry->name + (earned ? "+" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"second+", "third+", "first", "fourth"}));
    // Stacked from the list's top, each after its offset.
    EXPECT_FLOAT_EQ(TopOf("second"), 54.0f);
    // 50 + 104 + 4 = 158 for the second place; the fourth is at 50 + 3 * 104 + 4 = 366.
    EXPECT_FLOAT_EQ(TopOf("third"), 158.0f);
    EXPECT_FLOAT_EQ(TopOf("fourth"), 366.0f);
}

TEST_F(AchievementsListTest, ScrollsOneEntryAtATimeAndLandsExactly)
{
    dialog.OpenDialog();
    dialog.ScrollDown(); // already at the top
    EXPECT_FALSE(dialog.scrolling);
    // Up moves the entries upwards, so topIndex grows towards the end of the table; down is the
    // way back. The index changes as soon as the scroll starts, before the entries have arrived.
    dialog.ScrollUp();
    EXPECT_TRUE(dialog.scrolling);
    EXPECT_EQ(dialog.topIndex, 1);
    dialog.ScrollStep(0.013f);
    dialog.ScrollUp(); // ignored while scrolling
    EXPECT_EQ(dialog.topIndex, 1);
    ScrollToEnd();
    // The new top entry sits at the list's y plus its own offset; the rest keep their spacing.
    EXPECT_FLOAT_EQ(TopOf("second"), 54.0f);
    // One entry above the new top: 54 - 104 = -50, outside the list but still spaced like the
    // others.
    EXPECT_FLOAT_EQ(TopOf("first"), 54.0f - 104.0f);
    dialog.ScrollUp();
    ScrollToEnd();
    EXPECT_EQ(dialog.topIndex, 2);
    EXPECT_FLOAT_EQ(TopOf("third"), 54.0f);
    // The last entry's bottom (54 + 104 + 100) now lies inside the list (50 + 250): up does nothing.
    dialog.ScrollUp();
    // At topIndex 1 the fourth entry still ended at 54 + 2 * 104 + 100 = 362, below the list's
    // bottom of 300, which is why the previous scroll was allowed. Now it ends at 258.
    EXPECT_FALSE(dialog.scrolling);
    EXPECT_EQ(dialog.topIndex, 2);
    dialog.ScrollDown();
    ScrollToEnd();
    EXPECT_EQ(dialog.topIndex, 1);
    EXPECT_FLOAT_EQ(TopOf("second"), 54.0f);
}

TEST(DesignToWindowTest, LetterboxScaleAndOffsetWithAndWithoutWideScreen)
{
    struct Case
    {
        float windowW, windowH;
        bool wide;
        TWindowClip expected; // of the design rectangle (100, 50, 300, 200) on 1024 x 768
    };
    // Worked by hand: height fit 800 / 768 = 1.041667, width 1066.67, bars 106.67 each; wide:
    // 1280 / 1024 = 1.25; portrait 800 / 1024 = 0.78125 with bars of (1000 - 600) / 2; a window
    // narrower than the fitted width squeezes to 900 / 1024 = 0.878906 without bars.
    const Case cases[] = {
        {1024.0f, 768.0f, false, {100, 50, 300, 200}},
        {1024.0f, 768.0f, true, {100, 50, 300, 200}},
        {1280.0f, 800.0f, false, {104 + 106, 52, 312, 208}},
        {1280.0f, 800.0f, true, {125 + 0, 52, 375, 208}},
        {800.0f, 1000.0f, false, {78, 39 + 200, 234, 156}},
        {800.0f, 1000.0f, true, {78, 39 + 200, 234, 156}},
        {900.0f, 768.0f, false, {87, 50, 263, 200}},
        {2048.0f, 768.0f, false, {100 + 512, 50, 300, 200}},
        {2048.0f, 768.0f, true, {200, 50, 600, 200}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH) + (c.wide ? " wide" : ""));
        // Scaled values are cut, not rounded: at 900 x 768 the x of 87.89 becomes 87 and the width
        // of 263.67 becomes 263, while the vertical scale stays 1. In the portrait window the
        // width sets the scale, so the wide flag makes no difference.
        const TWindowClip clip =
            DesignRectToWindow(DesignToWindowTransform(c.windowW, c.windowH, 1024.0f, 768.0f, c.wide), 100.0f, 50.0f,
                               300.0f, 200.0f);
        EXPECT_EQ(clip.x, c.expected.x);
        EXPECT_EQ(clip.y, c.expected.y);
        EXPECT_EQ(clip.width, c.expected.width);
        EXPECT_EQ(clip.height, c.expected.height);
    }
}

TEST_F(AchievementsListTest, ClipRectangleFollowsTheWindowAndTheProfilesWideScreenOption)
{
    GuiFrameDriver driver(g_GuiManager);
    g_GameParams.DesignWidth = 1024.0f;
    g_GameParams.DesignHeight = 768.0f;
    driver.Engine().m_screenWidth = 1280;
    driver.Engine().m_screenHeight = 800;
    // Makes sure the engine reports the size just set, since the expected rectangles rest on it.
    ASSERT_EQ(driver.Engine().System_GetNumber(ENGINE_SCREEN_WIDTH), 1280);
    // Saved because the loop overwrites the flag. The checks inside the loop are non-fatal, so a
    // mismatch still reaches the restoring line at the end.
    const bool keptWindowed = driver.Engine().m_windowed;
    struct Case
    {
        bool wide;
        bool fullScreen; // only full screen stretches the design screen
        TWindowClip expected; // the list (10, 50, 300, 250) by hand, as in the table above
    };
    // The x of 116 shows that the scaled coordinate and the bar are cut separately: 10.42 gives 10
    // and 106.67 gives 106, whereas cutting their sum of 117.08 would give 117. The third case has
    // the wide option on in a window and must match the first.
    for (const Case& c : {Case{false, true, {10 + 106, 52, 312, 260}}, Case{true, true, {12, 52, 375, 260}},
                          Case{true, false, {10 + 106, 52, 312, 260}}})
    {
        SCOPED_TRACE(testing::Message() << "wide " << c.wide << ", full screen " << c.fullScreen);
        driver.Engine().m_windowed = !c.fullScreen;
        sandbox.ann->m_Settings.wide_screen = c.wide;
        // Needs just the list fields from SetUp; the dialog is never opened here.
        const TWindowClip clip = dialog.ListClipRect();
        EXPECT_EQ(clip.x, c.expected.x);
        EXPECT_EQ(clip.y, c.expected.y);
        EXPECT_EQ(clip.width, c.expected.width);
        EXPECT_EQ(clip.height, c.expected.height);
    }
    driver.Engine().m_windowed = keptWindowed;
}

TEST(AchievementCountTest, CountLineTakesOneIntegerAndNothingElse)
{
    struct Case
    {
        const wchar_t* format;
        const wchar_t* shown; // with the count 3
    };
    // An empty result means the format was refused. %s and %n would treat the integer as a
    // pointer, %ld expects a long, and %*d takes a second integer for its width. %999d does take
    // one integer but is refused for its width. A text without any conversion passes unchanged,
    // and %% counts as text because it uses no argument.
    const Case cases[] = {
        {L"", L""},
        {L"got %d times", L"got 3 times"},
        {L"%i of 5, 100%%", L"3 of 5, 100%"},
        {L"[%-3d]", L"[3  ]"},
        {L"%05.2d", L"   03"}, // a precision overrides the zero flag
        {L"no count", L"no count"},
        {L"%s", L""},
        {L"%d and %d", L""},
        {L"%n", L""},
        {L"%ld", L""},
        {L"%*d", L""},
        {L"%999d", L""},
        {L"ends in %", L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.format).size());
        EXPECT_EQ(FormatCount(c.format, 3), c.shown);
    }
}

TEST_F(AchievementsDialogTest, TableFileDropsACountLineThatTakesMoreThanOneInteger)
{
    // The first entry is well formed; the second has both a text that takes more than an integer
    // and a group that does not exist, so one load covers both complaints.
    const std::string path = sandbox.folder.Write(
        "achievements.xml", "<Achievements><Resources>none.res</Resources>"
                            "<achievement><name>ok</name><text_parts>%d found</text_parts><group>2</group>"
                            "<degree>1</degree><position><x>10</x><y>20</y></position></achievement>"
                            "<achievement><name>bad</name><text_parts>%s%s%n</text_parts><group>-7</group>"
                            "</achievement></Achievements>");
    // A local table, so loading leaves the global one alone.
    CAchievementTable table;
    ASSERT_TRUE(table.Load(path.c_str()));
    // A bad count line or group does not cost the entry its place: both are loaded, and Load still
    // succeeds.
    ASSERT_EQ(table.m_Entries.size(), 2u);
    EXPECT_EQ(table.m_ResourceScript, "none.res");
    // The text is stored as the raw format; the count is not filled in at loading.
    EXPECT_EQ(table.FindAchievement("ok")->textParts, L"%d found");
    EXPECT_EQ(table.FindAchievement("ok")->group, 2);
    EXPECT_FLOAT_EQ(table.FindAchievement("ok")->position.y, 20.0f);
    EXPECT_TRUE(table.FindAchievement("bad")->textParts.empty());
    // Read after Load, which writes the messages; the entry's quoted name has to appear so that
    // the data's author can find it.
    const std::string log = sandbox.Log();
    EXPECT_NE(log.find("\"bad\""), std::string::npos);
    EXPECT_NE(log.find("unknown group"), std::string::npos);
}
} // namespace

} // namespace achievements_dialog_test
