// The gallery's turning game, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), its resource script and one
// picture of its looks.
// - laser_gallery: a laser box on the left sends its beam across the window; three bronze
//   mirrors (the first turns only within a quarter turn) must be turned so that the beam climbs
//   to the second, crosses to the third and falls onto the lower crystal, lighting the upper
//   crystal on its way (no turn of the first mirror reaches either crystal: its beam always
//   climbs, and the lower crystal lies below the source). Both lit at once win after two
//   seconds.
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

const std::string kTool = "make_gallery_turning";
constexpr int kMirror = 64;
constexpr int kCrystal = 48;

// A mirror on its round plate: 1 plain, 2 under the pointer; the silver surface runs down the
// picture's middle column.
void MirrorLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kMirror / 2.0f;
    const float cy = y0 + kMirror / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 31.0f, Hex(0xfff0b0, 0.9f));
    Disc(c, cx, cy, 28.0f, Hex(0x7a4a22));
    Disc(c, cx, cy, 24.0f, look == 2 ? Hex(0xc08850) : Hex(0xa06a36));
    Line(c, cx, y0 + 6.0f, cx, y0 + 58.0f, 3.0f, Hex(0xe8eef4));
    Line(c, cx - 1.0f, y0 + 8.0f, cx - 1.0f, y0 + 56.0f, 1.0f, Hex(0xffffff));
}

// A crystal: 1 dark, 2 lit.
void CrystalLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kCrystal / 2.0f;
    const float cy = y0 + kCrystal / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 23.0f, Hex(0xff6040, 0.45f));
    FillPolygon(c, {{cx, cy - 18}, {cx + 14, cy}, {cx, cy + 18}, {cx - 14, cy}}, look == 2 ? Hex(0xff8060) : Hex(0x50304a));
    FillPolygon(c, {{cx, cy - 14}, {cx + 6, cy}, {cx, cy + 4}, {cx - 6, cy}}, look == 2 ? Hex(0xffe0c0) : Hex(0x806078));
}

std::string Mirror(int id, float x, float y, int first, float low, float high)
{
    return Element(id, 10, States({"spt_laser_mirror_1", "spt_laser_mirror_1", "spt_laser_mirror_2"}), x, y,
                   Tag("first_angle", first) + Point("need_position", 32, 6) + Point("need_position2", 32, 58) +
                       Tag("angles", 0) + Text("min_height", Num(low)) + Text("max_height", Num(high)) +
                       Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                       Text("cursor", "spt_cursor_hand"));
}

std::string Crystal(int id, float x, float y)
{
    return Element(id, 20, States({"spt_laser_crystal_1", "spt_laser_crystal_1", "spt_laser_crystal_2"}), x, y,
                   Tag("paint", 18) + Point("need_position2", 0, 0) + Text("press_sound", "snd_game_start"));
}

} // namespace

bool WriteTurningGames(const std::filesystem::path& folder)
{
    const std::string game = "laser_gallery";
    Canvas picture(256, 128);
    MirrorLook(picture, 0, 0, 1);
    MirrorLook(picture, kMirror, 0, 2);
    CrystalLook(picture, 128, 0, 1);
    CrystalLook(picture, 128 + kCrystal, 0, 2);
    // The beam: a red strip whose hot spot is its right end (the source's -x axis runs along it).
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y) {
            const float edge = 1.0f - std::abs(static_cast<float>(y) - 3.5f) / 4.0f;
            picture.At(x, 64 + y) = Mix(Hex(0xff2010, edge), Hex(0xfff0e0, edge), edge * edge);
        }
    // The laser box, its nozzle at the right.
    Box(picture, 64, 68, 108, 92, 5, Hex(0x3a3a44));
    Box(picture, 68, 72, 104, 88, 3, Hex(0x5a5a68));
    Box(picture, 106, 76, 120, 84, 2, Hex(0x8a8a96));
    Disc(picture, 76, 80, 3.0f, Hex(0xff3020));

    const std::string res = Sprite(game, "spt_laser_mirror_1", 0, 0, kMirror, kMirror, 32, 32) +
                            Sprite(game, "spt_laser_mirror_2", kMirror, 0, kMirror, kMirror, 32, 32) +
                            Sprite(game, "spt_laser_crystal_1", 128, 0, kCrystal, kCrystal, 24, 24) +
                            Sprite(game, "spt_laser_crystal_2", 128 + kCrystal, 0, kCrystal, kCrystal, 24, 24) +
                            Sprite(game, "spt_laser_beam", 0, 64, 64, 8, 64, 4) +
                            Sprite(game, "spt_laser_box", 64, 64, 56, 32, 56, 16);
    // The box, drawn left of its nozzle, stands wholly in the window; the source stands on the
    // window's screen: field (60, 300) is design (316, 460).
    std::string elements = Element(1, 0, States({"spt_laser_box"}), 60, 300, "");
    elements += Element(2, 30, States({"spt_laser_beam"}), 316, 460, Tag("first_angle", 180));
    elements += Mirror(3, 200, 300, 0, 0, 90);
    elements += Mirror(4, 200, 80, 100, 0, 360);
    elements += Mirror(5, 420, 80, 20, 0, 360);
    elements += Crystal(6, 310, 80);
    elements += Crystal(7, 420, 350);
    const std::string head = "    <step>1</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's laser: the source (mutex 30) sends its beam along +x; three mirrors "
                                         "(mutex 10, the first held within 0 to 90 degrees) turn to bring it up, across and "
                                         "down onto the crystals (mutex 20, radius 18 by paint)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's laser: mirrors (plain, under the pointer), crystals (dark, lit), the beam and the box",
                     res, desc);
}
