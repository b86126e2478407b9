// The level-mode bonus: the table by level index (fixed first rows, then the formula, clamped
// where 32 bits would wrap) and what a finished level adds to the current profile's score.
#include "map/levelmode/CLevelBonus.h"
#include "map/CLevelList.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace level_bonus_test {

namespace
{
// Checks the bonus table and the scoring built on it, using the global profile and level lists.
// SetUp leaves no profile, three levels and no replayed level, and a test that needs a score
// creates the current profile through MakeProfile. A level's bonus comes from its position in
// g_Levels, so the tests pass pointers into that list, or a record of their own that has no
// position.
class LevelBonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_Levels.GetLevels().resize(3);
        g_ReplayedLevel = -1;
        bonus.Reset();
    }
    void TearDown() override
    {
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_Levels.Clear();
        g_ReplayedLevel = -1;
    }
    CProfile& MakeProfile(int32_t score)
    {
        CProfile& profile = g_ProfileManager.m_Profiles[L"Ann"];
        profile.m_Score = score;
        g_ProfileManager.m_CurrentName = L"Ann";
        return profile;
    }

    CLevelBonus bonus;
};

TEST_F(LevelBonusTest, BonusByLevelIndex)
{
    // Index 4 is still a fixed row: 2500, where the formula would give 9 x 5 x 100 = 4500. Index 6
    // follows the formula with 11 x 7 x 100 = 7700. Negative indexes give -1.
    const struct
    {
        int32_t index;
        int32_t expected;
    } cases[] = {
        {INT32_MIN, -1}, {-1, -1}, {0, 100}, {1, 400}, {2, 1000}, {3, 1600}, {4, 2500}, {5, 6000},
        {6, 7700}, {7, 9600}, {100, 1060500},
        // (i + 5)(i + 1) x 100 passes INT32_MAX from index 4632 on, where 32 bits would wrap.
        {4631, 2147395200}, {4632, INT32_MAX}, {100000, INT32_MAX}, {INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLevelBonus::GetBonus(c.index), c.expected) << "index " << c.index;
}

TEST_F(LevelBonusTest, FinishedLevelAddsItsBonusToTheScoreClamped)
{
    // The third level gives 1000 + 5 = 1005. For a record outside the list the -1 that means no
    // bonus must not be added, so the score stays 10 and does not become 9.
    const struct
    {
        const char* what;
        int32_t score;
        int32_t extra;
        int level;        // index into g_Levels, -1 a record not in the list
        int32_t replayed; // g_ReplayedLevel
        int32_t expected;
    } cases[] = {
        {"first level", 10, 0, 0, -1, 110},
        {"third level with extra points", 0, 5, 2, -1, 1005},
        {"record not in the list", 10, 0, -1, -1, 10},
        {"single replay adds nothing", 10, 0, 1, 1, 10},
        {"sum above INT32_MAX stops there", INT32_MAX - 50, 0, 2, -1, INT32_MAX},
        {"negative extra below INT32_MIN stops there", INT32_MIN + 10, INT32_MIN, 0, -1, INT32_MIN},
    };
    TLevelDesc stranger;
    for (const auto& c : cases)
    {
        CProfile& profile = MakeProfile(c.score);
        bonus.m_ExtraPoints = c.extra;
        g_ReplayedLevel = c.replayed;
        bonus.AddToScore(c.level < 0 ? &stranger : &g_Levels.GetLevels()[c.level]);
        EXPECT_EQ(profile.m_Score, c.expected) << c.what;
        // The callers reset the extra points, not AddToScore.
        EXPECT_EQ(bonus.m_ExtraPoints, c.extra) << c.what;
    }
}

TEST_F(LevelBonusTest, NoProfileOrNoLevelChangesNothing)
{
    // There is a level but no profile here. The empty map afterwards also shows that looking for
    // the current profile does not create one.
    bonus.AddToScore(&g_Levels.GetLevels()[0]);
    bonus.AddToScore(nullptr);
    EXPECT_TRUE(g_ProfileManager.m_Profiles.empty());
    CProfile& profile = MakeProfile(7);
    bonus.AddToScore(nullptr);
    EXPECT_EQ(profile.m_Score, 7);
}

TEST_F(LevelBonusTest, LevelBonusAndExtraPointsOfARecord)
{
    TLevelDesc stranger;
    EXPECT_EQ(bonus.GetLevelBonus(&g_Levels.GetLevels()[1]), 400);
    EXPECT_EQ(bonus.GetLevelBonus(&stranger), -1);
    EXPECT_EQ(bonus.GetLevelBonus(nullptr), -1);
    // GetExtraPoints answers 0 for this level although 9 points are set, so AddToScore's extra
    // points cannot be read back through it here.
    bonus.m_ExtraPoints = 9;
    EXPECT_EQ(bonus.GetExtraPoints(&g_Levels.GetLevels()[1]), 0);
    EXPECT_EQ(bonus.GetExtraPoints(nullptr), 0);
    bonus.Reset();
    EXPECT_EQ(bonus.m_ExtraPoints, 0);
}
} // namespace

} // namespace level_bonus_test
