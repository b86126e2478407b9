// The gallery's paired-sum swap, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture
// of its looks.
// - sum_swap_gallery: eight numbered stones on eight spots, the spots joined in four upright
//   pairs, a 9 on each joint. Two stones clicked trade spots; won when each pair of spots holds
//   two numbers adding up to 9 ("max_count").
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kStone = 76;
constexpr int kSum = 9;
const float kColumns[4] = {98, 202, 310, 414};
constexpr float kTop = 104;
constexpr float kBottom = 280;

// A stone of number `n` in look `look` (1 idle, 2 under the pointer, 3 picked).
void StoneLook(Canvas& c, float x0, float y0, int n, int look)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 37.0f, Hex(0xffe060));
    Disc(c, cx, cy, 33.0f, Hex(0x1a1614));
    Disc(c, cx, cy, 30.0f, look == 2 ? Hex(0xe8dcc4) : Hex(0xcfc2a8));
    Digit(c, cx - 10.0f, cy - 20.0f, 40.0f, n, Hex(0x3a2a1c));
}

std::string StoneName(int n, int look)
{
    return "spt_sums_stone_" + std::to_string(n) + "_" + std::to_string(look);
}

} // namespace

bool WriteSumSwapGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_sum_swap";
    const std::string game = "sum_swap_gallery";
    Canvas picture(kWidth, kHeight + 8 * kStone);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x242a2e));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x33393e));
    // The pairs: a joint with the sum on it, and the two spots.
    for (const float x : kColumns) {
        Box(picture, x - 9, kTop, x + 9, kBottom, 6, Hex(0x6a5a40));
        Disc(picture, x, (kTop + kBottom) / 2.0f, 22.0f, Hex(0x6a5a40));
        Digit(picture, x - 8.0f, (kTop + kBottom) / 2.0f - 16.0f, 32.0f, kSum, Hex(0xf0d070));
        for (const float y : {kTop, kBottom}) {
            Disc(picture, x, y, 40.0f, Hex(0x6a5a40));
            Disc(picture, x, y, 35.0f, Hex(0x1a1e22));
        }
    }
    std::string res = Sprite(game, "spt_sums_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 8; ++n)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kStone;
            const int y = kHeight + (n - 1) * kStone;
            StoneLook(picture, static_cast<float>(x), static_cast<float>(y), n, look);
            res += Sprite(game, StoneName(n, look), x, y, kStone, kStone, kStone / 2, kStone / 2);
        }
    std::vector<std::pair<float, float>> spots;
    for (const float x : kColumns) {
        spots.emplace_back(x, kTop);
        spots.emplace_back(x, kBottom);
    }
    std::string elements = Element(90, 0, States({"spt_sums_back"}), 0, 0, "");
    // 1 to 4 on the top spots, 5 to 8 on the bottom ones.
    for (int n = 1; n <= 8; ++n) {
        const float x = kColumns[(n - 1) % 4];
        const float y = n <= 4 ? kTop : kBottom;
        elements += Element(n, 100, States({StoneName(n, 1), StoneName(n, 1), StoneName(n, 2), StoneName(n, 3)}), x, y,
                            Tag("sequence", n) + Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                                Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    std::string points = "    <points size=\"" + std::to_string(spots.size()) + "\">";
    for (const auto& [x, y] : spots)
        points += Point("point", x, y);
    points += "</points>\n";
    const std::string head = points + "    <max_count>" + std::to_string(kSum) + "</max_count>\n    <step>2</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's paired-sum swap: eight numbered stones (mutex 100, their "
                                         "sequence the number) on eight spots, the points joined in upright pairs "
                                         "that must add up to max_count",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's paired-sum swap: the board and the stones", res, desc);
}
