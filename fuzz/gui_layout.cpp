// Interface layout files: any bytes given to the layout loader as a top-level screen and
// as an override file must be refused or loaded without a fault, run a few frames with
// state switches and hit tests, and be released cleanly.
// The input is served as "layout.xml" in a folder of its own that is the working folder,
// so that an ext_path naming "layout.xml" includes the input itself.
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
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
        CInterface* screen = manager.screens[1];
        // Frames around two state switches, with the passes the frame callback makes.
        for (int frame = 0; frame < 3; ++frame)
        {
            if (frame == 1)
                screen->SetState(1);
            if (frame == 2)
                screen->SetState(0);
            manager.OnCharTyped('a');
            manager.OnKeyPressed(13);
            manager.Update(frame == 0 ? 0.0f : 0.01f);
            manager.Render();
            manager.RenderDialogs(false);
            manager.RenderDialogs(true);
            CBaseGui* found = nullptr;
            manager.HitTestControls(10.0f, 10.0f, 1, &found);
        }
        manager.ReleaseCurrentScreen();
    }
    return 0;
}
