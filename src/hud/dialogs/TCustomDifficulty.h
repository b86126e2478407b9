// The custom difficulty the menu scene and the game-flow controller hand to the custom
// difficulty dialog and take back from it: five 32-bit words of fixed-width fields, copied by
// plain assignment (no pointers, no padding).
#pragma once

#include <cstdint>

struct TCustomDifficulty
{
    static constexpr int32_t kShortestTime = 15; // seconds, slider at 0 %
    static constexpr int32_t kLongestTime = 90;  // seconds, slider at 100 %

    uint8_t tutorial = 1;
    uint8_t taskIndication = 1;
    uint8_t sparklesOnActiveAreas = 1;
    uint8_t sparklesOnHiddenObjects = 1;
    int32_t hintEnabled = 1;
    int32_t hintRechargeTime = kLongestTime;
    int32_t skipEnabled = 1;
    int32_t skipRechargeTime = kLongestTime;

    bool operator==(const TCustomDifficulty&) const = default;
};

static_assert(sizeof(TCustomDifficulty) == 5 * sizeof(int32_t), "five 32-bit words");
