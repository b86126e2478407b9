// Inputs that are no XML, from arbitrary bytes: the command line, the user's
// "user-dirs.dirs", an INI file read through the engine's number and text look-ups, the
// image header probe, and a texture whose opacity mask is built when it is first used.
// The first byte picks the input ('0'..'4', seeds are named after it); the rest is the
// input itself, served as a file in a folder of the target's own where a file is needed. The engine runs on the null window backend so that textures reach a device.
#include "app/GameEntry.h"
#include "engine/Engine.h"
#include "platform/ImageCodec.h"
#include "platform/PlatformWindow.h"
#include "platform/UserFolders.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace
{
struct Scratch
{
    std::filesystem::path folder;
    Engine* engine = nullptr;
    Scratch()
    {
        setenv("GAME_NO_DIALOGS", "1", 1);
        folder = std::filesystem::temp_directory_path() / ("fuzz_text_inputs_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "home");
        std::filesystem::create_directories(folder / "config");
        setenv("HOME", (folder / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        PlatformUseNullBackend(true);
        engine = AcquireEngine(ENGINE_VERSION); // kept for the whole run
        engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
        engine->System_SetFlag(ENGINE_USE_SOUND, false);
        engine->System_SetFlag(ENGINE_WINDOWED, true);
        if (!engine->System_Initiate())
            std::abort();
    }
};

std::string WriteInput(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path.string();
}

void CheckDocumentsFolder(const Scratch& s, const uint8_t* data, size_t size)
{
    WriteInput(s.folder / "config" / "user-dirs.dirs", data, size);
    const std::string documents = UserDocumentsFolder();
    if (documents.empty() || documents[0] != '/')
        std::abort();
}

void CheckIni(const Scratch& s, const uint8_t* data, size_t size)
{
    const std::string path = WriteInput(s.folder / "settings.ini", data, size);
    Engine* e = s.engine;
    e->System_SetText(ENGINE_INI_FILE, path.c_str());
    // Names taken from the input itself, so that look-ups hit real lines.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = size / 2;
    const std::string section = text.substr(0, cut % 17), key = text.substr(cut, 9);
    for (const std::string& k : {key, std::string("Volume"), std::string("Width")})
    {
        (void)e->Ini_ReadInt(section.c_str(), k.c_str(), 7);
        (void)e->Ini_ReadFloat(section.c_str(), k.c_str(), 0.5f);
        (void)e->Ini_ReadString(section.c_str(), k.c_str(), "none");
    }
    (void)e->Ini_ReadInt("Settings", "Volume", 7);
    (void)e->Ini_ReadFloat("Settings", "Gamma", 1.0f);
    e->Ini_WriteInt("Fuzz", "Count", 12);
    if (e->Ini_ReadInt("Fuzz", "Count", 0) != 12)
        std::abort();
    e->Ini_WriteFloat("Fuzz", "Scale", 0.25f);
    if (e->Ini_ReadFloat("Fuzz", "Scale", 0.0f) != 0.25f)
        std::abort();
    e->System_SetText(ENGINE_INI_FILE, nullptr);
}

void CheckProbe(const Scratch& s, const uint8_t* data, size_t size)
{
    int w = 0, h = 0;
    if (ImageProbeSize(data, size, &w, &h) && (w <= 0 || h <= 0 || w > kImageMaxSide || h > kImageMaxSide))
        std::abort();
    const std::string path = WriteInput(s.folder / "probe.img", data, size);
    int fw = 0, fh = 0;
    if (ImageProbeFile(path, &fw, &fh) && (fw <= 0 || fh <= 0 || fw > kImageMaxSide || fh > kImageMaxSide))
        std::abort();
}

// With "@@@@" in the input, the part before it is the file when the texture is opened and
// the part after it the file when it is first used, as when a file changes meanwhile.
void CheckTextureMask(const Scratch& s, const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find("@@@@");
    const std::string path = WriteInput(s.folder / "texture.png", data, cut == text.npos ? size : cut);
    Engine* e = s.engine;
    TEngineTexture* texture = e->Texture_Open(path.c_str(), 0, false);
    if (!texture)
        return;
    if (cut != text.npos)
        WriteInput(path, data + cut + 4, size - cut - 4);
    const int w = e->Texture_Width(&texture, true), h = e->Texture_Height(&texture, true);
    for (const int x : {0, w / 2, w - 1, w})
        for (const int y : {0, h / 2, h - 1, h})
            (void)e->Texture_IsPixelOpaque(texture, x, y, false, 0);
    e->Texture_Release(texture, 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Scratch scratch;
    if (size == 0)
        return 0;
    const uint8_t* rest = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 5)
    {
    case 0:
        (void)ParseCommandLine(std::string(reinterpret_cast<const char*>(rest), length));
        break;
    case 1:
        CheckDocumentsFolder(scratch, rest, length);
        break;
    case 2:
        CheckIni(scratch, rest, length);
        break;
    case 3:
        CheckProbe(scratch, rest, length);
        break;
    case 4:
        CheckTextureMask(scratch, rest, length);
        break;
    }
    return 0;
}
