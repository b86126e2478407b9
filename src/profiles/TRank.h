// One entry of the rank table of "Data/Scripts/Game/RankProfiles.xml".
#pragma once

#include <cstdint>
#include <string>

struct TRank
{
    std::string name;      // shown to the player (UTF-8, the system code page here)
    int32_t MinScores = 0; // lowest score at which the rank is reached
};
