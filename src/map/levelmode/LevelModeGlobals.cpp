/*
 * Holds the mini-game selection and the level-list helpers, which load the list on demand and
 * divide its ordinary levels into five parts.
 */
#include "map/levelmode/LevelModeGlobals.h"

#include "map/CLevelList.h"
#include "shell/CVfs.h"

#include <filesystem>

TLevelDesc* SelectedMiniGameLevel = nullptr;

void ResetMiniGameSelection()
{
    SelectedMiniGameGroup = -1;
    SelectedMiniGameLevel = nullptr;
}

void LoadLevelListWhenEmpty()
{
    if (g_Levels.GetLevels().empty())
        g_Levels.LoadLevelList(kLevelListFile);
}

bool IsReadableFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return true;
    char* text = VfsLoadFile(path.c_str());
    if (!text)
        return false;
    g_Vfs->FreeFile(&text);
    return true;
}

int LevelPartOf(int index, int perPart)
{
    if (perPart <= 0 || index < 0)
        return 0;
    int part = 0;
    for (int n = 1; n <= 4; ++n)
        if (static_cast<long long>(n) * perPart <= index)
            part = n;
    // With 4 per part, index 9 gives part 2 (8 <= 9 < 12). Of 23 levels, indices 20 to 22 stay in
    // part 4, because n stops there.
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
