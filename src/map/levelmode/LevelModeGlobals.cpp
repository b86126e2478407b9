#include "map/levelmode/LevelModeGlobals.h"

#include "map/CLevelList.h"

TLevelDesc* SelectedMiniGameLevel = nullptr;

void ResetMiniGameSelection()
{
    SelectedMiniGameGroup = -1;
    SelectedMiniGameLevel = nullptr;
}

int LevelPartOf(int index, int perPart)
{
    if (perPart <= 0 || index < 0)
        return 0;
    int part = 0;
    for (int n = 1; n <= 4; ++n)
        if (static_cast<long long>(n) * perPart <= index)
            part = n;
    return part;
}

int LevelsPerPart()
{
    int ordinary = 0;
    for (const TLevelDesc& level : g_Levels.GetLevels())
        if (!level.mini_game)
            ++ordinary;
    return ordinary / 5;
}
