// BMFont XML fonts from arbitrary bytes: read through the file system, measured and laid out.
// The description sits in a folder of its own beside a tiny page picture, so that page
// names are resolved against real files.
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
// A 1 x 1 24-bit BMP.
const unsigned char kPage[] = {
    'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                   // file header
    40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, // info header
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    255, 255, 255, 0,                                                 // one white pixel, padded
};
static_assert(sizeof kPage == 58);

struct Scratch
{
    std::filesystem::path folder;
    std::string input;
    Scratch()
    {
        AcquireEngine(ENGINE_VERSION); // kept for the whole run
        g_Vfs = CreateVfs();
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("fuzz_bitmap_font_" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        std::ofstream page(folder / "page_0.bmp", std::ios::binary);
        page.write(reinterpret_cast<const char*>(kPage), sizeof kPage);
        input = (folder / "font.xml").string();
    }
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

const std::string& InputPath()
{
    static const Scratch scratch;
    return scratch.input;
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
