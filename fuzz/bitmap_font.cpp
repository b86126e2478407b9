// BMFont XML fonts from arbitrary bytes: read through the file system, measured and laid out.
#include "shell/CBitmapFont.h"
#include "shell/CFontText.h"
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
        return (std::filesystem::temp_directory_path() / ("fuzz_bitmap_font_" + std::to_string(rd()) + ".xml")).string();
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
    CBitmapFont font(path);
    (void)font.GetTextWidth(L"Hello, world! \u00e9\u0416", 1.5f);
    (void)font.GetHeight(2.0f, true);
    CFontText text(&font, L"Layout \u00e9 test 0123456789");
    text.SetGlyphColors(1, 5, 0x80FFFFFFu);
    text.SetColor(0xFF000000u);
    font.Reload();
    std::filesystem::remove(path);
    return 0;
}
