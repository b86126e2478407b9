// The gallery's cups, scales and typed slots, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// pictures.
// - cups_gallery: three cups on a table, a gold ball under the middle one; the cups show open,
//   close and change places two by two along arcs (the one moving right over the top, the one
//   moving left below), four swaps a cycle; three right guesses in a row win.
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

constexpr int kCupW = 96;
constexpr int kCupH = 112;
// How far an open cup is lifted.
constexpr int kLift = 64;
constexpr float kCupY = 170.0f;
constexpr float kCupX[3] = {56.0f, 208.0f, 360.0f};

// A cup in look `look` (1 closed, 2 under the pointer), its top left at (x0, y0).
void CupLook(Canvas& c, float x0, float y0, int look)
{
    const Rgba rim = look == 2 ? Hex(0xf0c060) : Hex(0x8a4a2a);
    const Rgba body = look == 2 ? Hex(0xc87840) : Hex(0xa85a30);
    // The body narrows to the top; the rim at the bottom.
    FillPolygon(c, {{x0 + 22, y0 + 6}, {x0 + kCupW - 22, y0 + 6}, {x0 + kCupW - 6, y0 + kCupH - 14}, {x0 + 6, y0 + kCupH - 14}},
                Hex(0x2a1810));
    FillPolygon(c, {{x0 + 26, y0 + 10}, {x0 + kCupW - 26, y0 + 10}, {x0 + kCupW - 10, y0 + kCupH - 16}, {x0 + 10, y0 + kCupH - 16}},
                body);
    Box(c, x0 + 2, y0 + kCupH - 22, x0 + kCupW - 2, y0 + kCupH - 2, 8, Hex(0x2a1810));
    Box(c, x0 + 5, y0 + kCupH - 19, x0 + kCupW - 5, y0 + kCupH - 5, 6, rim);
    Box(c, x0 + 30, y0 + 2, x0 + kCupW - 30, y0 + 14, 6, Hex(0x2a1810));
    Box(c, x0 + 33, y0 + 4, x0 + kCupW - 33, y0 + 12, 4, rim);
    Line(c, x0 + 34, y0 + 24, x0 + 22, y0 + kCupH - 28, 4, Hex(0xffffff, 0.25f));
}

// The ball, at the bottom middle of a cup's rectangle.
void BallLook(Canvas& c, float x0, float y0)
{
    const float cx = x0 + kCupW / 2.0f, cy = y0 + kCupH - 26.0f;
    Disc(c, cx, cy, 20.0f, Hex(0x3a2a08));
    Disc(c, cx, cy, 17.0f, Hex(0xe8b830));
    Disc(c, cx - 6.0f, cy - 6.0f, 6.0f, Hex(0xfff0b0, 0.8f));
}

bool WriteCups(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_cups";
    const std::string game = "cups_gallery";
    Canvas picture(kWidth, kHeight + kCupH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x26301e));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x36462a));
    // The table's cloth under the cups.
    Box(picture, 34, kCupY + kCupH - 30, kWidth - 34, kCupY + kCupH + 40, 14, Hex(0x7a2428));
    Box(picture, 40, kCupY + kCupH - 24, kWidth - 40, kCupY + kCupH + 34, 10, Hex(0x9a3034));
    std::string res = Sprite(game, "spt_cups_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int look = 1; look <= 2; ++look) {
        const int x = (look - 1) * kCupW;
        CupLook(picture, static_cast<float>(x), static_cast<float>(kHeight), look);
        res += Sprite(game, "spt_cup_" + std::to_string(look), x, kHeight, kCupW, kCupH, 0, 0);
    }
    // Open: the closed cup lifted off the table.
    res += Sprite(game, "spt_cup_open", 0, kHeight, kCupW, kCupH, 0, kLift);
    BallLook(picture, static_cast<float>(2 * kCupW), static_cast<float>(kHeight));
    res += Sprite(game, "spt_cup_ball", 2 * kCupW, kHeight, kCupW, kCupH, 0, 0);

    // A curve for each way between two places: rightward over the top, leftward below.
    std::vector<std::pair<float, float>> curves;
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to) {
            if (from == to)
                continue;
            const float a = kCupX[from], b = kCupX[to];
            const float bend = to > from ? -70.0f : 50.0f;
            curves.push_back({a, kCupY});
            curves.push_back({a + (b - a) / 4.0f, kCupY + bend});
            curves.push_back({b - (b - a) / 4.0f, kCupY + bend});
            curves.push_back({b, kCupY});
        }
    std::string points = "    <points size=\"" + std::to_string(curves.size()) + "\">";
    for (const auto& [x, y] : curves)
        points += Point("point", x, y);
    points += "</points>\n";

    const std::vector<std::string> cupLooks = {"spt_cup_1", "spt_cup_1", "spt_cup_2", "spt_cup_open"};
    std::string elements = Element(90, 0, States({"spt_cups_back"}), 0, 0, "");
    // The ball rides the middle cup (mutex 2), drawn under the cups.
    elements += Element(80, 1000, States({"spt_cup_ball"}), 0, 0, Tag("parent", 2) + Tag("need_state", 3));
    for (int i = 0; i < 3; ++i)
        elements += Element(i + 1, i + 1, States(cupLooks), kCupX[i], kCupY,
                            Text("press_sound", "snd_game_start") + Text("user_sound1", "snd_hover") +
                                Text("move_sound", "snd_click") + "<cursor>spt_cursor_hand</cursor>");
    const std::string head = points + "    <step>1.6</step>\n    <max_count>3</max_count>\n"
                                      "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's cups: three cups (mutex 1 to 3) and the ball (mutex 1000, "
                                         "parent its cup, need_state the right guesses in a row that win); points "
                                         "the swaps' curves, four to a way between two places",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's cups: the table, the cups and the ball", res, desc);
}

} // namespace

bool WriteCupsGames(const std::filesystem::path& folder)
{
    return WriteCups(folder);
}
