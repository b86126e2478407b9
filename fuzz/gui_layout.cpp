// Interface layout files: any bytes given to the layout loader as a top-level screen and
// as an override file must be refused or loaded without a fault, and released cleanly.
// The input is served as "layout.xml" in a folder of its own that is the working folder,
// so that an ext_path naming "layout.xml" includes the input itself.
#include "engine/Engine.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace
{
const char* const kInputName = "layout.xml";

void EnterOwnFolder()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gui_layout_fuzz_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine* engine = AcquireEngine(ENGINE_VERSION);
    static const bool entered = (EnterOwnFolder(), true);
    (void)engine;
    (void)entered;
    if (std::FILE* file = std::fopen(kInputName, "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CGuiManager manager;
    if (manager.LoadInterfaceFile(1, kInputName))
    {
        manager.currentScreen = 1;
        manager.ApplyControlOverrides(kInputName);
        manager.Update(0.01f);
        manager.ReleaseCurrentScreen();
    }
    return 0;
}
