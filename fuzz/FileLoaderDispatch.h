// Shared by the fuzz targets that feed one input to one of several file loaders: the
// first byte picks the loader, the rest is written to that loader's path inside a working
// folder of the target's own, the loader reads it, and the file is removed again.
#pragma once

#include "engine/Engine.h"
#include "shell/CVfs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <span>
#include <string>

struct TLoader
{
    const char* path;
    void (*load)(const char* path);
};

// Once per run: an engine kept for the whole run, the file system, and a fresh working
// folder named after the target.
inline void EnterOwnFuzzFolder(const char* targetName)
{
    AcquireEngine(ENGINE_VERSION);
    g_Vfs = CreateVfs();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (std::string(targetName) + "_fuzz_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}

// Runs the loader the input's first byte picks on the rest of the input.
inline void RunPickedLoader(std::span<const TLoader> loaders, const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const TLoader& loader = loaders[data[0] % loaders.size()];
    const std::filesystem::path path(loader.path);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    if (std::FILE* file = std::fopen(loader.path, "wb"))
    {
        std::fwrite(data + 1, 1, size - 1, file);
        std::fclose(file);
    }
    loader.load(loader.path);
    std::filesystem::remove(path);
}
