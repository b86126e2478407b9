// Resource scripts and string tables from arbitrary bytes. The input is split at the first
// "\n--fuzz.dat--\n": the part before is the script "fuzz.res", the part after is served
// as "fuzz.dat", a file the script can name for its fonts, string tables, particles,
// textures and raw files. Both are served from memory; the script includes only itself.
// Every declared name of those kinds is made, then the script is read as a string table.
#include "shell/CResourceManager.h"
#include "shell/CStringTable.h"
#include "shell/ResDesc.h"
#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{
const std::string_view kMarker = "\n--fuzz.dat--\n";
std::string g_script;
std::string g_file;
bool g_hasFile = false;

void* Load(const char* name, uint32_t* size)
{
    const std::string* text = nullptr;
    if (name && std::strcmp(name, "fuzz.res") == 0)
        text = &g_script;
    else if (name && g_hasFile && std::strcmp(name, "fuzz.dat") == 0)
        text = &g_file;
    if (!text)
        return nullptr;
    char* buffer = new char[text->size() + 1];
    std::memcpy(buffer, text->data(), text->size());
    buffer[text->size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(text->size());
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

std::vector<std::string> Names(CResourceManager& manager, int kind)
{
    std::vector<std::string> names;
    for (auto& [name, desc] : *manager.GetKindMap(kind))
        names.push_back(name);
    return names;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SharedEngine();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find(kMarker);
    g_hasFile = split != std::string_view::npos;
    g_script.assign(input.substr(0, split));
    g_file.assign(g_hasFile ? input.substr(split + kMarker.size()) : std::string_view());
    {
        CResourceManager manager("fuzz.res");
        for (int kind = 0; kind < RES_KIND_COUNT; ++kind)
        {
            for (const std::string& name : Names(manager, kind))
                (void)manager.LookupDesc(kind, name.c_str());
        }
        // Targets fail without a graphics device, after their size checks.
        for (const std::string& name : Names(manager, RES_KIND_DISTORTION))
            (void)manager.ObtainDistortionMesh(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_TARGET))
            (void)manager.ObtainTarget(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_RAW))
            (void)manager.ObtainRawFile(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_TEXTURE))
            (void)manager.ObtainTexture(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_SPRITE))
            (void)manager.ObtainSprite(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_ANIMATION))
            (void)manager.ObtainAnimation(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_FONT))
            (void)manager.ObtainFont(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_PARTICLE))
            (void)manager.ObtainParticleSystem(name.c_str());
        for (const std::string& name : Names(manager, RES_KIND_STRINGTABLE))
        {
            if (CStringTable* table = manager.ObtainStringTable(name.c_str()))
                (void)table->GetString("name");
        }
        (void)manager.GetSpriteTextureFile("icon");
    }
    CStringTable table("fuzz.res");
    (void)table.GetString("name");
    return 0;
}
