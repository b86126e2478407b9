// The bonus points of a finished level in the level mode: a fixed table for the first five
// levels of the level list, then (i + 5) x (i + 1) x 100 for level index i. It adds the bonus
// and its extra points to the current profile's score when a level of the regular sequence is
// finished. The arithmetic is done in 64 bits and clamped to int32, so a long level list or a
// high score never wraps. One global object, game thread only.
#pragma once

#include <cstdint>

struct TLevelDesc;

class CLevelBonus
{
public:
    // m_ExtraPoints = 0.
    void Reset();
    // -1 for an index below 0; never above INT32_MAX.
    static int32_t GetBonus(int32_t levelIndex);
    // Adds GetBonus of the level's index and m_ExtraPoints to the current profile's score,
    // clamped to int32. Nothing for a null level, a level not in the list, no profile, or while
    // a single level is replayed (g_ReplayedLevel is not -1).
    void AddToScore(const TLevelDesc* level);
    // The bonus of the level's index; -1 when the level is not in the list (or null).
    int32_t GetLevelBonus(const TLevelDesc* level) const;
    // Always 0.
    int32_t GetExtraPoints(const TLevelDesc* level) const;

    // The position of the record in g_Levels, mini-game levels counted; -1 for null or absent.
    static int32_t GetLevelIndex(const TLevelDesc* level);

    int32_t m_ExtraPoints = 0;
};

extern CLevelBonus g_LevelBonus;
