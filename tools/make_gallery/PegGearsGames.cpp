// The gallery's gear train on pegs, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture
// of looks.
// - peg_gears_gallery: a brass plate (the board) with a driving gear on the left and a fixed
//   gear on the right that must be driven, six pegs between and four loose gears (two small,
//   two large) in a pile right of the plate. The train runs driving gear, small, small, large,
//   fixed gear, with the second large on the peg below the first; the two pegs off the train
//   take a gear that then meshes with nothing. A small gear meshes with a small 47 apart, with a
//   large 63 apart; two large ones 78 apart. Each loose gear's "need_position" is its peg in the
//   train (for the solver; the game reads none).
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_peg_gears";
constexpr float kGearsPi = 3.14159265f;

// The plate and the pictures beside it on the one texture.
constexpr int kPlateW = 336, kPlateH = 352;
constexpr int kLarge = 88, kSmall = 56, kPeg = 20;

struct TGearLook
{
    float inner; // "min_height"
    float outer; // "max_height"
    int teeth;
};
constexpr TGearLook kLargeGear = {30.0f, 42.0f, 16};
constexpr TGearLook kSmallGear = {16.0f, 26.0f, 10};

// A gear about (cx, cy): teeth from the inner radius out to the outer one, spokes and a hub, so
// that its turn shows.
void PaintGear(Canvas& c, float cx, float cy, const TGearLook& g, Rgba body, Rgba dark)
{
    const float root = g.inner + 2.0f, tip = g.outer - 0.5f;
    const auto outline = [=](float x, float y) {
        const float a = std::atan2(y - cy, x - cx);
        const float wave = std::cos(a * static_cast<float>(g.teeth));
        const float r = wave > 0.2f ? tip : (wave < -0.2f ? root : root + (tip - root) * (wave + 0.2f) / 0.4f);
        return std::hypot(x - cx, y - cy) - r;
    };
    c.FillColor(cx - g.outer, cy - g.outer, cx + g.outer, cy + g.outer, outline, dark);
    c.FillColor(cx - g.outer, cy - g.outer, cx + g.outer, cy + g.outer, [=](float x, float y) { return outline(x, y) + 1.5f; },
                body);
    Ring(c, cx, cy, g.inner - 3.0f, 1.5f, dark);
    for (int s = 0; s < 4; ++s) {
        const float a = static_cast<float>(s) * kGearsPi / 2.0f + 0.4f;
        Line(c, cx + 6.0f * std::cos(a), cy + 6.0f * std::sin(a), cx + (g.inner - 4.0f) * std::cos(a),
             cy + (g.inner - 4.0f) * std::sin(a), 2.5f, dark);
    }
    Disc(c, cx, cy, 6.5f, dark);
    Disc(c, cx, cy, 3.0f, Shade(body, 1.2f));
}

// The brass plate with rivets in its corners and a groove along its edge.
void PaintPlate(Canvas& c)
{
    Box(c, 0.0f, 0.0f, kPlateW, kPlateH, 10.0f, Hex(0x6e5426));
    Box(c, 3.0f, 3.0f, kPlateW - 3.0f, kPlateH - 3.0f, 8.0f, Hex(0xb08d4a));
    c.FillColor(8.0f, 8.0f, kPlateW - 8.0f, kPlateH - 8.0f,
                [](float x, float y) { return std::fabs(SdRoundBox(x, y, 12.0f, 12.0f, kPlateW - 12.0f, kPlateH - 12.0f, 6.0f)) - 1.0f; },
                Hex(0x8a6c34));
    const float rivets[4][2] = {{20.0f, 20.0f}, {kPlateW - 20.0f, 20.0f}, {20.0f, kPlateH - 20.0f}, {kPlateW - 20.0f, kPlateH - 20.0f}};
    for (const auto& r : rivets) {
        Disc(c, r[0], r[1], 5.0f, Hex(0x6e5426));
        Disc(c, r[0] - 1.0f, r[1] - 1.0f, 3.0f, Hex(0xd8b870));
    }
}

void PaintPeg(Canvas& c, float cx, float cy)
{
    Disc(c, cx, cy, kPeg / 2.0f, Hex(0x3c2c14));
    Disc(c, cx - 1.0f, cy - 1.0f, kPeg / 2.0f - 3.0f, Hex(0x7a6a58));
    Disc(c, cx - 2.0f, cy - 2.0f, 2.5f, Hex(0xc8c0b0));
}

std::string GearMembers(const TGearLook& g, const std::string& more)
{
    return Text("min_height", Num(g.inner)) + Text("max_height", Num(g.outer)) + more;
}

bool WritePegGears(const std::filesystem::path& folder)
{
    const std::string game = "peg_gears_gallery";
    // The plate at (0, 0); the gears' and the peg's pictures in a column beside it.
    constexpr int kColumn = kPlateW + 4;
    Canvas picture(kColumn + kLarge + 4 + kLarge, kPlateH);
    PaintPlate(picture);
    const float half = kLarge / 2.0f;
    PaintGear(picture, kColumn + half, half, kLargeGear, Hex(0xc89a48), Hex(0x5a3c14));                   // loose, large
    PaintGear(picture, kColumn + kLarge + 4 + half, half, kLargeGear, Hex(0xb84830), Hex(0x501810));      // driving
    PaintGear(picture, kColumn + half, kLarge + 4 + half, kLargeGear, Hex(0x8890a0), Hex(0x303440));      // fixed
    PaintGear(picture, kColumn + kSmall / 2.0f, 2 * (kLarge + 4) + kSmall / 2.0f, kSmallGear, Hex(0xd8b060), Hex(0x5a3c14)); // loose, small
    PaintPeg(picture, kColumn + kLarge + 4 + kPeg / 2.0f, kLarge + 4 + kPeg / 2.0f);
    std::string res;
    res += Sprite(game, "spt_gears_plate", 0, 0, kPlateW, kPlateH, 0, 0);
    res += Sprite(game, "spt_gears_large", kColumn, 0, kLarge, kLarge, kLarge / 2, kLarge / 2);
    res += Sprite(game, "spt_gears_driving", kColumn + kLarge + 4, 0, kLarge, kLarge, kLarge / 2, kLarge / 2);
    res += Sprite(game, "spt_gears_fixed", kColumn, kLarge + 4, kLarge, kLarge, kLarge / 2, kLarge / 2);
    res += Sprite(game, "spt_gears_small", kColumn, 2 * (kLarge + 4), kSmall, kSmall, kSmall / 2, kSmall / 2);
    res += Sprite(game, "spt_gears_peg", kColumn + kLarge + 4, kLarge + 4, kPeg, kPeg, kPeg / 2, kPeg / 2);

    // Field units, the field at the window's corner; the plate from (16, 16).
    const float row = 190.0f;
    struct TPeg
    {
        int id;
        float x, y;
    };
    const TPeg pegs[] = {{21, 123, row}, {22, 170, row}, {23, 233, row}, {24, 233, row + 78}, {25, 120, 300}, {26, 250, 100}};
    std::string elements = Element(1, 0, States({"spt_gears_plate"}), 16, 16, "");
    for (const TPeg& p : pegs)
        elements += Element(p.id, 100, States({"spt_gears_peg"}), p.x, p.y, "");
    elements += Element(11, 1, States({"spt_gears_driving"}), 60, row, GearMembers(kLargeGear, Tag("angles", 0)));
    elements += Element(12, 99, States({"spt_gears_fixed"}), 311, row, GearMembers(kLargeGear, ""));
    struct TLoose
    {
        int id;
        bool large;
        float x, y;
        const TPeg& peg;
    };
    const TLoose loose[] = {{31, false, 400, 60, pegs[0]}, {32, false, 468, 60, pegs[1]},
                            {33, true, 430, 165, pegs[2]}, {34, true, 430, 290, pegs[3]}};
    for (const TLoose& g : loose)
        elements += Element(g.id, 2, States({g.large ? "spt_gears_large" : "spt_gears_small"}), g.x, g.y,
                            GearMembers(g.large ? kLargeGear : kSmallGear,
                                        Point("need_position", g.peg.x, g.peg.y) + Text("user_sound1", "snd_hover") +
                                            Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand")));
    // The board: the plate, in design units.
    const std::string head = "    <points>" + Point("point", 256.0f + 16.0f, 160.0f + 16.0f) +
                             Point("point", static_cast<float>(kPlateW), static_cast<float>(kPlateH)) +
                             "</points>\n    <pause_time>1</pause_time>\n    <user_sound1>movie_wind</user_sound1>\n"
                             "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's gear train: a driving gear (mutex 1) and a fixed one (99) on a "
                                         "plate (the board, points), six pegs (100) and four loose gears (2) to set on them",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's gear train: a brass plate, gears and a peg", res, desc);
}

} // namespace

bool WritePegGearsGames(const std::filesystem::path& folder)
{
    return WritePegGears(folder);
}
