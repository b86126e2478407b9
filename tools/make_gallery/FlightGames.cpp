// The gallery's steered flight, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture of its
// looks.
// - fly_gallery: a paper bird rises from the floor of a walled court and flies on by itself; a
//   pillar stands above its start and a star hangs in the upper left corner. The knob on the
//   track at the bottom steers: dragged right the bird turns right, left it turns left. The
//   bird and star have their hot spot at their top left, where the mask test places them; the
//   walls are tested by their mask, a cell of the whole field that the test lays at its corner.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_flight";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kBird = 24;
constexpr int kStar = 40;
constexpr int kKnob = 28;
// The court stays inside the window's frame.
constexpr int kInset = 10;
// The floor band from which the walls hold the knob's track.
constexpr float kFloor = 336.0f;

// The court's walls: a frame of stone, the floor band with the knob's track, and a pillar.
void WallsLook(Canvas& c)
{
    const Rgba stone = Hex(0x6a5a48);
    const Rgba edge = Hex(0x3a3026);
    Box(c, kInset, kInset, kWidth - kInset, kInset + 12, 0, stone);
    Box(c, kInset, kInset, kInset + 12, kHeight - kInset, 0, stone);
    Box(c, kWidth - kInset - 12, kInset, kWidth - kInset, kHeight - kInset, 0, stone);
    Box(c, kInset, kFloor, kWidth - kInset, kHeight - kInset, 0, stone);
    Box(c, 200, 120, 330, 150, 4, stone);
    Line(c, 200, 120, 330, 120, 1.5f, edge);
    Line(c, kInset + 12, kFloor, kWidth - kInset - 12, kFloor, 1.5f, edge);
    Box(c, 172, 350, 340, 362, 6, Hex(0x2a221a));
}

// The bird: a paper dart pointing up; look 2 lighter.
void BirdLook(Canvas& c, float x0, float y0, bool over)
{
    const float cx = x0 + kBird / 2.0f;
    FillPolygon(c, {{cx, y0 + 1}, {x0 + kBird - 2, y0 + kBird - 3}, {cx, y0 + kBird - 8}, {x0 + 2, y0 + kBird - 3}},
                over ? Hex(0xfff8e0) : Hex(0xe8e0c8));
    Line(c, cx, y0 + 3, cx, y0 + kBird - 8, 1.0f, Hex(0x806040));
}

// The star of the goal; look 2 brighter.
void StarLook(Canvas& c, float x0, float y0, bool over)
{
    const float cx = x0 + kStar / 2.0f;
    const float cy = y0 + kStar / 2.0f;
    std::vector<Pt> points;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5707964f + static_cast<float>(k) * 0.62831855f;
        const float r = k % 2 == 0 ? 19.0f : 8.0f;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillPolygon(c, points, over ? Hex(0xfff080) : Hex(0xf0c030));
}

// The knob: a round grip; look 2 lighter.
void KnobLook(Canvas& c, float x0, float y0, bool over)
{
    const float cx = x0 + kKnob / 2.0f;
    const float cy = y0 + kKnob / 2.0f;
    Disc(c, cx, cy, 13, Hex(0x302418));
    Disc(c, cx, cy, 10, over ? Hex(0xe0c890) : Hex(0xb09060));
}

} // namespace

bool WriteFlightGames(const std::filesystem::path& folder)
{
    const std::string game = "fly_gallery";
    Canvas picture(kWidth, kHeight + kStar);
    WallsLook(picture);
    // The walls are drawn from their picture inside the frame; the game tests the flyer against
    // the wall sprite's whole cell laid on the field, which their mask is (its hot spot puts the
    // hover's test at the field's corner as well).
    std::string res = Sprite(game, "spt_fly_walls", kInset, kInset, kWidth - 2 * kInset, kHeight - 2 * kInset, 0, 0) +
                      Sprite(game, "spt_fly_walls_mask", 0, 0, kWidth, kHeight, kInset, kInset);
    for (int over = 0; over < 2; ++over) {
        BirdLook(picture, static_cast<float>(over * kBird), kHeight, over == 1);
        res += Sprite(game, over ? "spt_fly_bird_over" : "spt_fly_bird", over * kBird, kHeight, kBird, kBird, 0, 0);
        StarLook(picture, static_cast<float>(2 * kBird + over * kStar), kHeight, over == 1);
        res += Sprite(game, over ? "spt_fly_star_over" : "spt_fly_star", 2 * kBird + over * kStar, kHeight, kStar, kStar, 0, 0);
        KnobLook(picture, static_cast<float>(2 * kBird + 2 * kStar + over * kKnob), kHeight, over == 1);
        res += Sprite(game, over ? "spt_fly_knob_over" : "spt_fly_knob", 2 * kBird + 2 * kStar + over * kKnob, kHeight, kKnob,
                      kKnob, kKnob / 2, kKnob / 2);
    }
    std::string elements;
    elements += Element(4, 400, States({"spt_fly_walls", "spt_fly_walls", "spt_fly_walls"}), kInset, kInset,
                        Text("mask_spt", "spt_fly_walls_mask"));
    elements += Element(3, 300, States({"spt_fly_star", "spt_fly_star", "spt_fly_star_over"}), 44, 34, "");
    elements += Element(1, 100, States({"spt_fly_bird", "spt_fly_bird", "spt_fly_bird_over"}), 244, 300,
                        Text("min_height", "40") + Text("speed", "80"));
    elements += Element(2, 200, States({"spt_fly_knob", "spt_fly_knob", "spt_fly_knob_over"}), 256, 356,
                        Text("min_height", "176") + Text("max_height", "336") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <arroy_rotation>200</arroy_rotation>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's flight: the bird (mutex 100) rises 40 px, then flies on; the knob "
                                         "(mutex 200) steers it between x 176 and 336; the walls (mutex 400) bounce it; "
                                         "the star (mutex 300) wins",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's flight: walls, bird, star and knob", res, desc);
}
