// The points file of the level mode's global map from arbitrary bytes: whatever reads, every
// part then starts with and without animation, and its path stays within the points read.
#include "map/levelmode/CGlobalMapDialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CGlobalMapDialog map;
    map.LoadLevelPointsFromText(text.c_str());
    for (int animate = 0; animate < 2; ++animate)
        for (int part = -2; part <= 6; ++part)
        {
            map.m_Animate = animate != 0;
            const int points = map.StartPart(part);
            if (map.m_Part < 0 || map.m_Part > 4 || points < 0 ||
                map.m_PointTarget != static_cast<float>(points - 1))
                std::abort();
        }
    for (const auto& [part, list] : map.m_Points)
        for (const CGlobalMapDialog::TPoint& point : list)
            if (point.x != point.x || point.y != point.y)
                std::abort();
    return 0;
}
