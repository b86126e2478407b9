// The files read at start-up from arbitrary bytes: the font registry, the render-target
// list, the sound settings, the drawing parameters, the save points, the location list, the
// level list and a level file. The first byte picks the loader ('0'..'7', seeds are named
// after it); the rest is served
// as "input.xml" in a folder of the target's own (the working folder stays, so that corpus
// paths given relative to it still resolve). The engine runs on the null window backend,
// so that render targets are made on the null device.
#include "data/XmlDocuments.h"
#include "engine/Engine.h"
#include "map/CLevelList.h"
#include "map/CLocationList.h"
#include "platform/PlatformWindow.h"
#include "profiles/SavePoints.h"
#include "shell/CFontRegistry.h"
#include "shell/CRenderTargetList.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace
{
std::string g_input;

Engine* StartEngine()
{
    setenv("GAME_NO_DIALOGS", "1", 1);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz_startup_files_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    g_input = (folder / "input.xml").string();
    PlatformUseNullBackend(true);
    Engine* engine = AcquireEngine(ENGINE_VERSION); // kept for the whole run
    engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    engine->System_SetFlag(ENGINE_USE_SOUND, false);
    engine->System_SetFlag(ENGINE_WINDOWED, true);
    if (!engine->System_Initiate())
        std::abort();
    g_Vfs = CreateVfs();
    return engine;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine* engine = StartEngine();
    (void)engine;
    if (size == 0)
        return 0;
    const char* const input = g_input.c_str();
    if (std::FILE* file = std::fopen(input, "wb"))
    {
        std::fwrite(data + 1, 1, size - 1, file);
        std::fclose(file);
    }
    switch (data[0] % 8)
    {
    case 0:
    {
        CFontRegistry fonts;
        if (fonts.LoadFile(input))
            (void)fonts.Entries().size();
        break;
    }
    case 1:
    {
        CRenderTargetList targets;
        if (targets.LoadFile(input) && targets.Count() > 0)
            targets.Restore();
        break;
    }
    case 2:
    {
        CSoundManager sounds;
        (void)sounds.LoadSettings(input);
        break;
    }
    case 3:
    {
        TWindowSettings settings;
        (void)LoadDrawingParams(input, &settings);
        break;
    }
    case 4:
        (void)LoadSavePoints(input);
        (void)SelectNextSavePoint();
        (void)SelectPreviousSavePoint();
        g_SavePoints.clear();
        break;
    case 5:
        (void)g_LocationList.LoadLocationList(input);
        if (const TLocationListEntry* first = g_LocationList.GetFirstLocation())
        {
            (void)g_LocationList.GetNextLocationName(first->name);
            (void)g_LocationList.GetPreviousLocationName(first->name);
        }
        g_LocationList.Clear();
        break;
    case 6:
    {
        // A level list whose entries may name the input itself as their level file.
        (void)g_Levels.LoadLevelList(input);
        std::vector<TLevelDesc*> miniGames;
        g_Levels.CollectMiniGameLevels(&miniGames);
        for (TLevelDesc* level = g_Levels.GetFirstLevel(); level; level = g_Levels.FindNextLevel(level, -1))
            (void)g_Levels.GetLevelIndex(level, true);
        g_Levels.Clear();
        break;
    }
    case 7:
    {
        TLevelDesc level;
        (void)level.LoadLevelDesc(input);
        break;
    }
    }
    return 0;
}
