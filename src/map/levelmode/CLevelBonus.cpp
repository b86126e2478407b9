/*
 * Computes the points for a finished level and adds them to the current profile. AddToScore turns
 * the level into its list index, takes GetBonus for that index, adds m_ExtraPoints and clamps the
 * sum before storing it.
 */
#include "map/levelmode/CLevelBonus.h"

#include "map/CLevelList.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

#include <algorithm>
#include <limits>

CLevelBonus g_LevelBonus;

namespace
{
int32_t ClampToInt32(int64_t value)
{
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, low, high));
}
} // namespace

void CLevelBonus::Reset()
{
    m_ExtraPoints = 0;
}

int32_t CLevelBonus::GetBonus(int32_t levelIndex)
{
    static constexpr int32_t kFirstLevels[] = {100, 400, 1000, 1600, 2500};
    if (levelIndex < 0)
        return -1;
    if (levelIndex < 5)
        return kFirstLevels[levelIndex];
    // (i + 5)(i + 1) stays within 64 bits for every int32 index; the factor 100 may not.
    const int64_t i = levelIndex;
    // Index 5 gives 10 x 6 x 100 = 6000. Index 4631 still fits with 2147395200, while 4632 is
    // caught by the comparison below and gives INT32_MAX.
    const int64_t product = (i + 5) * (i + 1);
    if (product > std::numeric_limits<int32_t>::max() / 100)
        return std::numeric_limits<int32_t>::max();
    return ClampToInt32(product * 100);
}

int32_t CLevelBonus::GetLevelIndex(const TLevelDesc* level)
{
    return g_Levels.GetLevelIndex(level, false);
}

void CLevelBonus::AddToScore(const TLevelDesc* level)
{
    // A negative index has to stop here, or GetBonus would put its -1 into the score. Nothing
    // remembers that a level was counted: each call adds the points again.
    const int32_t index = GetLevelIndex(level);
    if (index < 0)
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || g_ReplayedLevel != -1)
        return;
    const int64_t score = static_cast<int64_t>(profile->m_Score) + GetBonus(index) + m_ExtraPoints;
    profile->m_Score = ClampToInt32(score);
}

int32_t CLevelBonus::GetLevelBonus(const TLevelDesc* level) const
{
    const int32_t index = GetLevelIndex(level);
    return index < 0 ? -1 : GetBonus(index);
}

int32_t CLevelBonus::GetExtraPoints(const TLevelDesc*) const
{
    return 0;
}
