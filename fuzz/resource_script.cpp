// Resource scripts and string tables from arbitrary bytes: the script includes only itself
// (served from memory), its meshes and targets are made, and the same bytes are read as a
// string table.
#include "shell/CResourceManager.h"
#include "shell/CStringTable.h"
#include "shell/ResDesc.h"
#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string g_script;

void* Load(const char* name, uint32_t* size)
{
    if (!name || std::strcmp(name, "fuzz.res") != 0)
        return nullptr;
    char* buffer = new char[g_script.size() + 1];
    std::memcpy(buffer, g_script.data(), g_script.size());
    buffer[g_script.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(g_script.size());
    return buffer;
}

void Free(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

Engine* SharedEngine()
{
    static Engine* engine = [] {
        Engine* e = AcquireEngine(ENGINE_VERSION);
        e->System_SetLoadHook(ENGINE_LOAD_HOOK, &Load);
        e->System_SetFreeHook(ENGINE_FREE_HOOK, &Free);
        return e;
    }();
    return engine;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SharedEngine();
    g_script.assign(reinterpret_cast<const char*>(data), size);
    {
        CResourceManager manager("fuzz.res");
        for (int kind = 0; kind < RES_KIND_COUNT; ++kind)
        {
            CResourceManager::KindMap* map = manager.GetKindMap(kind);
            for (auto& [name, desc] : *map)
                (void)manager.LookupDesc(kind, name.c_str());
        }
        // Meshes and targets are made from their declared sizes (targets fail without a
        // graphics device, after the size checks).
        std::vector<std::string> sized;
        for (int kind : {RES_KIND_DISTORTION, RES_KIND_TARGET})
        {
            for (auto& [name, desc] : *manager.GetKindMap(kind))
                sized.push_back(name);
        }
        for (const std::string& name : sized)
        {
            (void)manager.ObtainDistortionMesh(name.c_str());
            (void)manager.ObtainTarget(name.c_str());
        }
        (void)manager.GetSpriteTextureFile("icon");
    }
    CStringTable table("fuzz.res");
    (void)table.GetString("name");
    return 0;
}
