// The gallery's rolling-ball maze, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script, its picture of
// looks and the maze's wall mask, a texture of its own (the game reads the walls' pixels).
// - rolling_maze_gallery: a stone disc (mutex 0) of three carved rings, each with one gap, turns
//   about its middle; a brass ball (mutex 1) starts in the middle and drops whenever a gap comes
//   round under it. The left button (mutex 3) turns the disc one way while held, the right one
//   (mutex 5) the other, and the disc can be dragged round too (points 1, 1); the lever at the top
//   right (mutex 6) puts disc and ball back. The ball is out on the tray below the disc (its
//   exit line, divide_min_lim).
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

const std::string kTool = "make_gallery_rolling_maze";
constexpr float kMazePi = 3.14159265f;
// 256 across, so that the disc turned any way stays within the window (its corners within 181).
constexpr int kDisc = 256;
constexpr float kRadius = 124.0f;
// The rings: inner radius of each wall, its width, and the middle of its gap (radians on the
// disc as loaded, clockwise from the +x axis), the gap 30 units wide.
struct TRing {
    float inner;
    float gapAt;
};
constexpr TRing kRings[3] = {{34.0f, 1.5707964f - 1.0f}, {66.0f, 1.5707964f - 2.6f}, {98.0f, 1.5707964f - 4.0f}};
constexpr float kWall = 8.0f;
constexpr float kGap = 30.0f;

// Whether (x, y), relative to the disc's middle, is a ring wall.
bool IsWall(float x, float y)
{
    const float r = std::sqrt(x * x + y * y);
    const float a = std::atan2(y, x);
    for (const TRing& ring : kRings) {
        if (r < ring.inner || r >= ring.inner + kWall)
            continue;
        // The gap: along the ring, within half its width of the gap's middle.
        float d = std::fabs(a - ring.gapAt);
        d = std::fmod(d, 2.0f * kMazePi);
        d = std::min(d, 2.0f * kMazePi - d);
        return d * r > kGap / 2.0f;
    }
    return false;
}

void PaintDisc(Canvas& c)
{
    const float mid = kDisc / 2.0f;
    Disc(c, mid, mid, kRadius, Hex(0x4a4238));
    Disc(c, mid, mid, kRadius - 4.0f, Hex(0x8a8070));
    Disc(c, mid - 10.0f, mid - 12.0f, 30.0f, Hex(0x9a9080, 0.5f));
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x)
            if (IsWall(static_cast<float>(x) + 0.5f - mid, static_cast<float>(y) + 0.5f - mid))
                c.At(x, y) = Hex(0x3a2c1c);
    // A mark at the top, so that the turn shows.
    Disc(c, mid, mid - kRadius + 10.0f, 5.0f, Hex(0xd0a040));
}

void PaintWalls(Canvas& c)
{
    const float mid = kDisc / 2.0f;
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x)
            if (IsWall(static_cast<float>(x) + 0.5f - mid, static_cast<float>(y) + 0.5f - mid))
                c.At(x, y) = Hex(0x000000);
}

// A round push button (64 x 64 at (x0, y0)) with a curved arrow: look 0 up, 1 lit, 2 pushed in.
void PaintButton(Canvas& c, float x0, float y0, bool clockwise, int look)
{
    const float cx = x0 + 32.0f, cy = y0 + 32.0f;
    Disc(c, cx, cy, 30.0f, Hex(0x3a2818));
    Disc(c, cx, cy + (look == 2 ? 2.0f : 0.0f), 26.0f, Hex(look == 1 ? 0xe0b050 : (look == 2 ? 0x9a7028 : 0xc09038)));
    const float dy = look == 2 ? 2.0f : 0.0f;
    for (int s = 0; s < 14; ++s) {
        const float a0 = -2.4f + static_cast<float>(s) * 0.25f, a1 = a0 + 0.25f;
        Line(c, cx + 14.0f * std::cos(a0), cy + dy + 14.0f * std::sin(a0), cx + 14.0f * std::cos(a1), cy + dy + 14.0f * std::sin(a1),
             2.5f, Hex(0x3a2818));
    }
    const float end = clockwise ? 1.1f : -2.4f;
    const float ex = cx + 14.0f * std::cos(end), ey = cy + dy + 14.0f * std::sin(end);
    const float tx = clockwise ? -std::sin(end) : std::sin(end), ty = clockwise ? std::cos(end) : -std::cos(end);
    FillPolygon(c, {{ex + 7.0f * tx, ey + 7.0f * ty}, {ex - 6.0f * std::cos(end), ey - 6.0f * std::sin(end)},
                    {ex + 6.0f * std::cos(end), ey + 6.0f * std::sin(end)}},
                Hex(0x3a2818));
}

bool WriteRollingMaze(const std::filesystem::path& folder)
{
    const std::string game = "rolling_maze_gallery";
    // The looks: the disc (256 x 256), then a row of 64: the ball, the lever, the tray, and the
    // two buttons in their three looks.
    Canvas picture(kDisc + 6 * 64, kDisc);
    PaintDisc(picture);
    const float row = static_cast<float>(kDisc);
    Disc(picture, row + 32.0f, 32.0f, 9.5f, Hex(0x5a4010));
    Disc(picture, row + 32.0f, 32.0f, 8.0f, Hex(0xd8a838));
    Disc(picture, row + 29.5f, 29.0f, 3.0f, Hex(0xfff0c0));
    // The lever: a handle on a round base, pulled back to start again.
    Disc(picture, row + 96.0f, 44.0f, 14.0f, Hex(0x4a3a2a));
    Line(picture, row + 96.0f, 44.0f, row + 112.0f, 14.0f, 4.0f, Hex(0x6a5a4a));
    Disc(picture, row + 112.0f, 14.0f, 7.0f, Hex(0xb02820));
    // The tray.
    Box(picture, row + 130.0f, 20.0f, row + 190.0f, 44.0f, 6.0f, Hex(0x4a3220));
    Box(picture, row + 134.0f, 22.0f, row + 186.0f, 38.0f, 5.0f, Hex(0x7a5a38));
    for (int b = 0; b < 2; ++b)
        for (int look = 0; look < 3; ++look)
            PaintButton(picture, row + static_cast<float>(b * 64), static_cast<float>(64 + look * 64), b == 1, look);
    std::string res = Sprite(game, "spt_rolling_maze_disc", 0, 0, kDisc, kDisc, kDisc / 2, kDisc / 2);
    res += Sprite(game, "spt_rolling_maze_ball", kDisc, 0, 64, 64, 32, 32);
    res += Sprite(game, "spt_rolling_maze_lever", kDisc + 64, 0, 64, 64, 32, 32);
    res += Sprite(game, "spt_rolling_maze_tray", kDisc + 128, 0, 64, 64, 32, 32);
    for (int b = 0; b < 2; ++b)
        for (int look = 0; look < 3; ++look)
            res += Sprite(game, "spt_rolling_maze_turn" + std::to_string(b) + "_" + std::to_string(look), kDisc + b * 64,
                          64 + look * 64, 64, 64, 32, 32);
    // The wall mask: a texture of its own, the walls opaque and nothing else.
    Canvas walls(kDisc, kDisc);
    PaintWalls(walls);
    bool ok = content::WritePng(folder / "rolling_maze_walls.png", walls.Width(), walls.Height(), walls.ToBytes(1));
    res += "Texture \"tex_rolling_maze_walls\" { filename = \"" + kFolder + "rolling_maze_walls.png\" }\n"
           "Sprite \"spt_rolling_maze_walls\" { texture = \"tex_rolling_maze_walls\" rect = 0, 0, " +
           std::to_string(kDisc) + ", " + std::to_string(kDisc) + " hotspot = " + std::to_string(kDisc / 2) + ", " +
           std::to_string(kDisc / 2) + " }\n";
    const float mx = 256.0f, my = 184.0f;
    std::string elements;
    // The buttons' pushed looks lie under them, shown while a held button is hidden.
    elements += Element(1, 8, States({"spt_rolling_maze_turn0_2"}), 64, 300, "");
    elements += Element(2, 8, States({"spt_rolling_maze_turn1_2"}), 448, 300, "");
    elements += Element(3, 7, States({"spt_rolling_maze_tray"}), mx, my + kRadius + 32.0f, "");
    elements += Element(10, 0, States({"spt_rolling_maze_disc"}), mx, my,
                        Text("mask2_spt", "spt_rolling_maze_walls") + Text("user_sound1", "snd_hover") +
                            Text("cursor", "spt_cursor_hand"));
    elements += Element(11, 1, States({"spt_rolling_maze_ball"}), mx, my,
                        "<min_height>9</min_height><max_height>7</max_height>" + Text("press_sound", "snd_click"));
    for (int b = 0; b < 2; ++b) {
        const std::string base = "spt_rolling_maze_turn" + std::to_string(b) + "_";
        elements += Element(12 + b, b == 0 ? 3 : 5, States({base + "0", base + "0", base + "1"}), b == 0 ? 64.0f : 448.0f, 300,
                            Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(14, 6, States({"spt_rolling_maze_lever"}), 448, 48, Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <points size=\"1\">" + Point("eng_vector", 1, 1) + "</points>\n    <divide_min_lim>" +
                             Num(my + kRadius + 24.0f) + "</divide_min_lim>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc =
        Description(kTool,
                    "The gallery's rolling-ball maze: the disc (id 10, mutex 0, its walls the mask2_spt "
                    "spt_rolling_maze_walls) turns about its middle; the ball (id 11, mutex 1) drops through the rings' gaps; "
                    "button 12 (mutex 3) and button 13 (mutex 5) turn the disc while held, the disc drags round too "
                    "(points 1, 1); the lever (id 14, mutex 6) starts again; ids 1 to 3 are scenery (the pushed buttons, the "
                    "tray); the ball is out at divide_min_lim",
                    game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's rolling-ball maze: the disc, the ball, the lever, the tray and the two buttons in three "
                     "looks; the wall mask apart",
                     res, desc) &&
           ok;
}

} // namespace

bool WriteRollingMazeGames(const std::filesystem::path& folder)
{
    return WriteRollingMaze(folder);
}
