// The pack index over arbitrary bytes: the bytes become a ZIP file on disk, which is
// indexed and every indexed entry read back.
#include "shell/CPackIndex.h"
#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace
{
const std::string& ArchivePath()
{
    static const std::string path = [] {
        std::random_device rd;
        return (std::filesystem::temp_directory_path() / ("fuzz-zip-index-" + std::to_string(rd()) + ".zip"))
            .string();
    }();
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One engine for the whole run takes the index's log lines.
    static Engine* engine = AcquireEngine(ENGINE_VERSION);
    (void)engine;
    const std::string& path = ArchivePath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CPackIndex index;
    if (index.IndexArchive(path))
    {
        for (uint32_t key : index.EntryKeys())
        {
            uint32_t entrySize = 0;
            char* buffer = index.Read(key, &entrySize);
            if (buffer && buffer[entrySize] != 0)
                __builtin_trap();
            delete[] buffer;
        }
    }
    index.Clear();
    std::remove(path.c_str());
    return 0;
}
