// The tutorial's files from arbitrary bytes: a tutorial script (read, then stepped a few
// frames without a profile), a hint description and the tutorial pages. The first byte picks
// the loader, the rest is its file; every loader works on a fresh instance.
#include "FileLoaderDispatch.h"
#include "games/hidden/tutorial/CHintObjectDialog.h"
#include "games/hidden/tutorial/CTutorialDialog.h"
#include "games/hidden/tutorial/CTutorialManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
const TLoader kLoaders[] = {
    {"Data/Maps/Fuzz/tutorial.xml",
     [](const char* path) {
         CTutorialManager manager;
         if (manager.LoadScript(path, std::string(), 1))
         {
             for (int frame = 0; frame < 3; ++frame)
                 manager.Update(0.5f);
             manager.GetCurrentStep();
             manager.Advance();
         }
     }},
    {"Data/Scripts/Game/Hints/fuzz_hint.xml",
     [](const char* path) {
         CHintObjectDialog dialog;
         dialog.LoadDescription(path);
     }},
    {"data/scripts/Game/tutorial.xml",
     [](const char* path) {
         CTutorialDialog dialog;
         if (dialog.Load(path))
         {
             dialog.SelectByGameType(0);
             dialog.SelectByInventoryObject("harbour_key");
         }
     }},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("tutorial_files"), true);
    (void)entered;
    RunPickedLoader(kLoaders, data, size);
    return 0;
}
