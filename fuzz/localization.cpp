// Localisation files from arbitrary bytes: loaded for play and for editing, looked up, edited
// and read as a word table.
#include "shell/CLocalizationTable.h"
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"
#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace
{
const std::string& InputPath()
{
    static const std::string path = [] {
        AcquireEngine(ENGINE_VERSION); // kept for the whole run
        g_Vfs = CreateVfs();
        std::random_device rd;
        return (std::filesystem::temp_directory_path() / ("fuzz_localization_" + std::to_string(rd()) + ".xml")).string();
    }();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = InputPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CLocalizationTable table;
    table.Load(path.c_str());
    for (const char* token : {"one", "three", "GameTitle", "", "a&b"})
        (void)table.GetText(token);
    table.LoadForEditing(path.c_str());
    table.SetText("one", "edited \xC3\xA9");
    (void)table.GetText("one");
    CTranslateTable words;
    words.LoadFile(path.c_str());
    (void)words.GetText("GameTitle");
    std::filesystem::remove(path);
    return 0;
}
