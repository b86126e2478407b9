// Interface layout files: any bytes given to the layout loader as a top-level screen and
// as an override file must be refused or loaded without a fault, and released cleanly.
#include "engine/Engine.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine* engine = AcquireEngine(ENGINE_VERSION);
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("gui_layout_fuzz_" + std::to_string(std::random_device{}()) + ".xml"))
            .string();
    (void)engine;
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CGuiManager manager;
    if (manager.LoadInterfaceFile(1, path.c_str()))
    {
        manager.currentScreen = 1;
        manager.ApplyControlOverrides(path);
        manager.Update(0.01f);
        manager.ReleaseCurrentScreen();
    }
    return 0;
}
