// Object lists, object descriptions and global-object lists read by the world-object registry
// from arbitrary bytes. The first byte picks the file the rest becomes: an object list (whose
// entries may name the fixed description "d.xml" or anything else), a description named by a
// fixed list entry without type (so it is parsed at once) and one with name and type (parsed on
// first use), or a global-object list. Each run works on a fresh registry.
#include "FileLoaderDispatch.h"
#include "scenes/CWorldObjectRegistry.h"

#include <cstdio>

namespace
{
void WriteFile(const char* path, const char* text)
{
    if (std::FILE* file = std::fopen(path, "wb"))
    {
        std::fputs(text, file);
        std::fclose(file);
    }
}

const TLoader kLoaders[] = {
    {"Objects.xml",
     [](const char* path) {
         CWorldObjectRegistry registry;
         registry.LoadObjectList(path);
         (void)registry.FindDescByName("a");
         (void)registry.FindDescByType("t");
     }},
    {"desc.xml",
     [](const char* path) {
         WriteFile("list.xml", "<Objects><Object>desc.xml</Object><Object name=\"a\" type=\"t\">desc.xml</Object></Objects>");
         CWorldObjectRegistry registry;
         registry.LoadObjectList("list.xml");
         (void)registry.FindDescByName("a");
         (void)registry.FindDescByType("t");
         (void)path;
     }},
    {"global_objects.xml",
     [](const char* path) {
         CWorldObjectRegistry registry;
         registry.LoadGlobalObjectList(path);
     }},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("object_lists"), WriteFile("d.xml", "<o><name>a</name></o>"), true);
    (void)entered;
    RunPickedLoader(kLoaders, data, size);
    return 0;
}
