// The gallery's track flip, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): its description (root "TWordsDesc"), resource script and one picture of its
// looks.
// - flip_swap_gallery: six numbered wagons on a track of six slots, each slot marked with the
//   number it wants. A press on a wagon takes it with the wagons before it, turns the group
//   round and puts it at the track's end.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kWagon = 68;
constexpr float kLeft = 66.0f;
constexpr float kStep = 76.0f;
constexpr float kTrack = 200.0f;
// The wagon standing on each slot at the start; wagon n belongs on slot n - 1.
const int kStart[6] = {3, 1, 5, 2, 6, 4};

// A wagon of number `n` in look `look` (1 idle, 2 under the pointer).
void WagonLook(Canvas& c, float x0, float y0, int n, int look)
{
    Box(c, x0 + 2, y0 + 6, x0 + kWagon - 2, y0 + kWagon - 14, 8, Hex(0x1a1412));
    Box(c, x0 + 5, y0 + 9, x0 + kWagon - 5, y0 + kWagon - 17, 6, look == 2 ? Hex(0xd89060) : Hex(0xb86838));
    Digit(c, x0 + kWagon / 2.0f - 9.0f, y0 + 15.0f, 30.0f, n, Hex(0xf8ecd0));
    for (const float wx : {x0 + 18.0f, x0 + kWagon - 18.0f}) {
        Disc(c, wx, y0 + kWagon - 12.0f, 9.0f, Hex(0x1a1412));
        Disc(c, wx, y0 + kWagon - 12.0f, 5.0f, Hex(0x808080));
    }
}

std::string WagonName(int n, int look)
{
    return "spt_flip_wagon_" + std::to_string(n) + "_" + std::to_string(look);
}

} // namespace

bool WriteFlipSwapGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_flip_swap";
    const std::string game = "flip_swap_gallery";
    Canvas picture(kWidth, kHeight + 6 * kWagon);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2c24));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3c30));
    // The rails under the wagons, and each slot's number under the rails.
    Box(picture, 26, kTrack + 24, kWidth - 26, kTrack + 30, 2, Hex(0x8a8070));
    for (int s = 0; s < 6; ++s) {
        const float x = kLeft + kStep * static_cast<float>(s);
        Box(picture, x - 30, kTrack + 44, x + 30, kTrack + 92, 8, Hex(0x24261e));
        Digit(picture, x - 9.0f, kTrack + 52.0f, 32.0f, s + 1, Hex(0xf0d070));
    }
    std::string res = Sprite(game, "spt_flip_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 6; ++n)
        for (int look = 1; look <= 2; ++look) {
            const int x = (look - 1) * kWagon;
            const int y = kHeight + (n - 1) * kWagon;
            WagonLook(picture, static_cast<float>(x), static_cast<float>(y), n, look);
            res += Sprite(game, WagonName(n, look), x, y, kWagon, kWagon, kWagon / 2, kWagon / 2);
        }
    std::string elements = Element(90, 0, States({"spt_flip_back"}), 0, 0, "");
    std::string row = "<vector_int size=\"6\">";
    for (int s = 0; s < 6; ++s) {
        const int n = kStart[s];
        row += "<param>" + std::to_string(n) + "</param>";
        elements += Element(n, 1, States({WagonName(n, 1), WagonName(n, 1), WagonName(n, 2)}),
                            kLeft + kStep * static_cast<float>(s), kTrack,
                            Point("need_position", kLeft + kStep * static_cast<float>(n - 1), kTrack) +
                                "<cursor>spt_cursor_hand</cursor>");
    }
    elements += Element(500, 0, "", 0, 0, row + "</vector_int>");
    const std::string head = "    <step>2</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's track flip: six wagons (mutex 1) in a row whose order the "
                                         "element of id 500 lists; each wagon's need_position is the slot of its "
                                         "number",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's track flip: the track and the wagons", res, desc);
}
