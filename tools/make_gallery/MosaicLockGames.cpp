// The gallery's carried pieces, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// pictures; every look a press is tested on is a texture of its own.
// - mosaic_gallery: a frame of four places where a sun's four quarters belong, drawn faintly;
//   the quarters lie beside it, three of them turned. A press picks a quarter up, the next puts
//   it down; a press without moving turns it by an eighth. Two quarters glide back to where
//   they lay when put down off their places.
// - slot_lock_gallery: a padlock with three empty sockets and four gems beside it, three blue
//   and one red. A press picks a gem up, the next drops it: over a free socket it seats there,
//   elsewhere it flies back spinning; a press on a seated gem takes it out. Three blue gems
//   open the lock: its shackle rises (the animation gallery_lock_open, declared in
//   Data/Scripts/Animations/Animations.xml, described by lock_open.xml).
// - crossbars_gallery: a door with five brass pins in an X and two bars lying beside them. A
//   bar is dragged with the button held; a click that does not move it turns it by an eighth.
//   A pin lies covered while the line of a bar passes over it; with every pin covered and the
//   bars crossing, the door opens.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr float kPi = 3.14159265f;

// --- The mosaic.

constexpr int kTile = 96;
constexpr float kGridX = 150.0f;
constexpr float kGridY = 192.0f;
// Quarter q: its place (left/right, top/bottom of the frame's middle), where it lies at the
// start, its first angle, whether it turns and whether it glides back.
struct TQuarter {
    float dx, dy;
    float x, y;
    int firstAngle;
    bool turns;
    bool back;
};
constexpr TQuarter kQuarters[4] = {
    {-0.5f, -0.5f, 340.0f, 250.0f, 0, false, false},
    {0.5f, -0.5f, 436.0f, 110.0f, 90, true, false},
    {-0.5f, 0.5f, 340.0f, 110.0f, 180, true, true},
    {0.5f, 0.5f, 436.0f, 250.0f, 270, true, true},
};
constexpr uint32_t kTileColours[4] = {0x3a5a8a, 0x8a3a5a, 0x3a7a5a, 0x7a5a2a};

// The sun about (cx, cy) as far as the canvas' rectangle (x0, y0, x0 + size, y0 + size) holds.
void Sun(Canvas& c, float x0, float y0, float cx, float cy, float size, float alpha)
{
    for (int ray = 0; ray < 16; ++ray) {
        const float a = static_cast<float>(ray) * kPi / 8.0f;
        const float ax = cx + 58.0f * std::cos(a), ay = cy + 58.0f * std::sin(a);
        const float bx = cx + 86.0f * std::cos(a), by = cy + 86.0f * std::sin(a);
        c.FillColor(x0, y0, x0 + size, y0 + size, [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, 4.0f); },
                    Hex(0xf0a020, alpha));
    }
    c.FillColor(x0, y0, x0 + size, y0 + size, [=](float x, float y) { return SdCircle(x, y, cx, cy, 54.0f); },
                Hex(0xf8d040, alpha));
    c.FillColor(x0, y0, x0 + size, y0 + size, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 40.0f)) - 2.5f; },
                Hex(0xd88a20, alpha));
}

// Quarter q's look: its tile, its part of the sun, a corner mark; 1 idle, 2 under the pointer,
// 3 carried, 4 in place.
Canvas QuarterLook(int q, int look)
{
    Canvas c(kTile, kTile);
    const float s = static_cast<float>(kTile);
    const uint32_t rim = look == 2 ? 0xf8f0c0 : look == 3 ? 0xffffff : look == 4 ? 0x70e070 : 0x1a1a22;
    Box(c, 0, 0, s, s, 8, Hex(rim));
    Box(c, 3, 3, s - 3, s - 3, 6, look == 3 ? Shade(Hex(kTileColours[q]), 1.3f) : Hex(kTileColours[q]));
    const float cx = kQuarters[q].dx < 0 ? s : 0.0f, cy = kQuarters[q].dy < 0 ? s : 0.0f;
    Sun(c, 3, 3, cx, cy, s - 6, 1.0f);
    // The outer corner's mark shows which way the quarter is turned.
    Disc(c, cx > 0.0f ? 14.0f : s - 14.0f, cy > 0.0f ? 14.0f : s - 14.0f, 6.0f, Hex(0xffffff, 0.85f));
    return c;
}

void PaintMosaicBack(Canvas& c)
{
    Box(c, 0, 0, kWidth, kHeight, 12, Hex(0x2a2018));
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 10, Hex(0x4a3a2a));
    // The frame and its four places, the sun drawn faintly where it belongs.
    const float h = static_cast<float>(kTile);
    Box(c, kGridX - h - 14, kGridY - h - 14, kGridX + h + 14, kGridY + h + 14, 12, Hex(0x6a5030));
    Box(c, kGridX - h - 4, kGridY - h - 4, kGridX + h + 4, kGridY + h + 4, 6, Hex(0x1e1610));
    Sun(c, kGridX - h, kGridY - h, kGridX, kGridY, 2.0f * h, 0.25f);
    Line(c, kGridX, kGridY - h, kGridX, kGridY + h, 1.5f, Hex(0x8a7050, 0.8f));
    Line(c, kGridX - h, kGridY, kGridX + h, kGridY, 1.5f, Hex(0x8a7050, 0.8f));
    // The table the quarters lie on.
    Box(c, 290, 50, 504, 312, 10, Hex(0x3a2c1e));
}

bool WriteMosaic(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_mosaic";
    const std::string game = "mosaic_gallery";
    Canvas picture(kWidth, kHeight);
    PaintMosaicBack(picture);
    std::string res = Sprite(game, "spt_mosaic_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    std::string elements;
    for (int q = 0; q < 4; ++q) {
        std::vector<std::string> looks;
        for (int look = 1; look <= 4; ++look) {
            const std::string file = "mosaic_quarter" + std::to_string(q + 1) + "_" + std::to_string(look);
            ok = OwnPicture(folder, file, QuarterLook(q, look), kTile / 2, kTile / 2, res) && ok;
            looks.push_back("spt_" + file);
        }
        const TQuarter& t = kQuarters[q];
        const float nx = kGridX + t.dx * kTile, ny = kGridY + t.dy * kTile;
        elements += Element(11 + q, 1 + q, States({looks[0], looks[0], looks[1], looks[2], looks[3]}), t.x, t.y,
                            Point("need_position", nx, ny) + Tag("min_length", 30) + Tag("first_angle", t.firstAngle) +
                                Tag("angles", t.turns ? 8 : 0) + Tag("accept_good_state", t.back ? 1 : 0) +
                                Text("user_sound1", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                                Text("user_sound2", "snd_game_start") + Text("user_sound3", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <step>30</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's mosaic: four quarters of a sun (mutex 1 to 4) "
                                         "to carry onto their places (need_position) at angle 0, three turned at the start",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's mosaic: the frame and the table", res, desc) && ok;
}

// --- The padlock.

constexpr int kGem = 56;
constexpr float kLockX = 190.0f;
constexpr float kBodyTop = 206.0f;
constexpr float kSocketX[3] = {130.0f, 190.0f, 250.0f};
constexpr float kSocketY = 270.0f;
constexpr float kGemX[4] = {400.0f, 460.0f, 400.0f, 460.0f};
constexpr float kGemY[4] = {110.0f, 180.0f, 250.0f, 320.0f};
// Gems 1, 2 and 4 are blue (group 4), gem 3 red (group 5).
constexpr int kGemGroup[4] = {4, 4, 5, 4};
// The shackle's rise: its frames, each as wide as the shackle's box and as high.
constexpr int kRiseFrames = 8;
constexpr int kShackleW = 176;
constexpr int kShackleH = 196;
constexpr float kShackleTop = kBodyTop - kShackleH;
constexpr uint32_t kWall = 0x34404a;

void Shackle(Canvas& c, float x0, float y0, float rise)
{
    // The shackle's bow about (x0 + w / 2, bottom - 64 - rise), its legs down to the lock's top.
    const float cx = x0 + kShackleW / 2.0f, bottom = y0 + kShackleH;
    const float cy = bottom - 64.0f - rise;
    const Rgba steel = Hex(0xb8c0c8);
    c.FillColor(x0, y0, x0 + kShackleW, bottom,
                [=](float x, float y) {
                    const float bow = std::fabs(SdCircle(x, y, cx, cy, 60.0f)) - 11.0f;
                    return y < cy ? bow : std::min(std::fabs(x - (cx - 60.0f)), std::fabs(x - (cx + 60.0f))) - 11.0f;
                },
                steel);
    c.FillColor(x0, y0, x0 + kShackleW, bottom,
                [=](float x, float y) {
                    const float bow = std::fabs(SdCircle(x, y, cx, cy, 60.0f)) - 3.0f;
                    return y < cy ? bow : std::min(std::fabs(x - (cx - 60.0f)), std::fabs(x - (cx + 60.0f))) - 3.0f;
                },
                Hex(0xe8eef4, 0.7f));
}

void PaintLockBack(Canvas& c)
{
    Box(c, 0, 0, kWidth, kHeight, 12, Hex(0x20282e));
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 10, Hex(kWall));
    // The shackle closed, then the body over its legs, its three empty sockets.
    Shackle(c, kLockX - kShackleW / 2.0f, kShackleTop, 0.0f);
    Box(c, kLockX - 110, kBodyTop, kLockX + 110, kBodyTop + 150, 22, Hex(0x8a6a2a));
    Box(c, kLockX - 100, kBodyTop + 10, kLockX + 100, kBodyTop + 140, 16, Hex(0xb08a3a));
    for (const float x : kSocketX) {
        Disc(c, x, kSocketY, 27.0f, Hex(0x2a2018));
        Ring(c, x, kSocketY, 27.0f, 2.5f, Hex(0x5a86c8));
    }
    Disc(c, kLockX, kBodyTop + 118, 7.0f, Hex(0x2a2018));
    // The shelf the gems lie on.
    Box(c, 352, 60, 504, 360, 12, Hex(0x28323a));
}

Canvas GemLook(uint32_t colour, bool seated)
{
    Canvas c(kGem, kGem);
    const float m = kGem / 2.0f;
    if (seated)
        Disc(c, m, m, 27.0f, Hex(0xf8e8a0, 0.8f));
    std::vector<Pt> facets;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4.0f + kPi / 8.0f;
        facets.push_back({m + 24.0f * std::cos(a), m + 24.0f * std::sin(a)});
    }
    FillPolygon(c, facets, Hex(colour));
    Disc(c, m, m, 12.0f, Shade(Hex(colour), 1.35f));
    Disc(c, m - 7.0f, m - 8.0f, 4.5f, Hex(0xffffff, 0.8f));
    return c;
}

bool WriteSlotLock(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_slot_lock";
    const std::string game = "slot_lock_gallery";
    Canvas picture(kWidth + kRiseFrames * kShackleW, kHeight);
    PaintLockBack(picture);
    std::string res = Sprite(game, "spt_slot_lock_back", 0, 0, kWidth, kHeight, 0, 0);
    // The rise: each frame the wall behind the shackle, the shackle a step higher.
    for (int k = 0; k < kRiseFrames; ++k) {
        const float x0 = static_cast<float>(kWidth + k * kShackleW);
        picture.FillColor(x0, 0, x0 + kShackleW, kShackleH, [](float, float) { return -1.0f; }, Hex(kWall));
        Shackle(picture, x0, 0.0f, 48.0f * static_cast<float>(k) / (kRiseFrames - 1));
    }
    res += "Animation \"anim_slot_lock_open\" {\n    texture = \"tex_" + game + "\"\n    rect = " + std::to_string(kWidth) +
           ", 0, " + std::to_string(kShackleW) + ", " + std::to_string(kShackleH) + "\n    hotspot = " +
           std::to_string(kShackleW / 2) + ", " + std::to_string(kShackleH / 2) + "\n    frames = " +
           std::to_string(kRiseFrames) +
           "\n    fps = 12\n    mode = FORWARD, NOPINGPONG, NOLOOP\n    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n";
    bool ok = OwnPicture(folder, "slot_lock_seated", GemLook(0xf0c040, true), kGem / 2, kGem / 2, res);
    ok = OwnPicture(folder, "slot_lock_blue", GemLook(0x3a70d8, false), kGem / 2, kGem / 2, res) && ok;
    ok = OwnPicture(folder, "slot_lock_red", GemLook(0xd83a30, false), kGem / 2, kGem / 2, res) && ok;

    std::string elements;
    for (int s = 0; s < 3; ++s)
        elements += Element(101 + s, 10, States({"spt_slot_lock_seated"}), kSocketX[s], kSocketY, Text("cursor", "spt_cursor_hand"));
    for (int g = 0; g < 4; ++g) {
        const std::string look = kGemGroup[g] == 4 ? "spt_slot_lock_blue" : "spt_slot_lock_red";
        elements += Element(1 + g, kGemGroup[g], States({look}), kGemX[g], kGemY[g],
                            Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <fire_anim>gallery_lock_open</fire_anim>\n    " +
                             Point("fire_position", kLockX, kShackleTop + kShackleH / 2.0f) + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's padlock: three sockets (mutex 10, their seated gem the drop area), "
                                         "three blue gems (mutex 4) and a red one (mutex 5); fire_anim the shackle's rise",
                                         game, head, elements);
    ok = content::WriteText(folder / "lock_open.xml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The gallery's padlock opening (tools/" + tool +
                                "): one part. -->\n<Animation>\n    <Resource path=\"" + kFolder + game +
                                ".res\">\n        <part><name>anim_slot_lock_open</name></part>\n    </Resource>\n</Animation>\n") &&
         ok;
    return WriteGame(tool, folder, game, picture, "The gallery's padlock: the wall, lock and shelf, the shackle's rise", res,
                     desc) &&
           ok;
}

// --- The crossed bars.

constexpr int kBarW = 300;
constexpr int kBarH = 24;
constexpr int kPin = 30;
constexpr float kDoorMidX = 256.0f;
constexpr float kDoorMidY = 192.0f;
// The pins: the ends of an X about the door's middle, and the middle.
constexpr float kPinX[5] = {176.0f, 336.0f, 336.0f, 176.0f, 256.0f};
constexpr float kPinY[5] = {112.0f, 272.0f, 112.0f, 272.0f, 192.0f};

void PaintBarsBack(Canvas& c)
{
    Box(c, 0, 0, kWidth, kHeight, 12, Hex(0x1e1a16));
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 10, Hex(0x3a3028));
    // The door's planks and frame.
    Box(c, 96, 24, 416, 312, 10, Hex(0x2a2018));
    Box(c, 104, 32, 408, 304, 6, Hex(0x6a4a30));
    for (float x = 142; x < 408; x += 38)
        Line(c, x, 34, x, 302, 1.5f, Hex(0x4a3220));
    // Each pin's socket.
    for (int p = 0; p < 5; ++p)
        Ring(c, kPinX[p], kPinY[p], 17.0f, 2.0f, Hex(0x2a1a10));
}

Canvas BarLook(int look)
{
    Canvas c(kBarW, kBarH);
    const float w = static_cast<float>(kBarW), h = static_cast<float>(kBarH);
    const uint32_t rim = look == 2 ? 0xf8e8a0 : look == 3 ? 0xffffff : 0x202020;
    Box(c, 0, 0, w, h, h / 2.0f, Hex(rim));
    Box(c, 3, 3, w - 3, h - 3, h / 2.0f - 3.0f, Hex(look == 3 ? 0x9aa4ae : 0x7a848e));
    Line(c, 14, h / 2.0f - 3.0f, w - 14, h / 2.0f - 3.0f, 1.5f, Hex(0xd0d8e0, 0.8f));
    return c;
}

Canvas PinLook()
{
    Canvas c(kPin, kPin);
    const float m = kPin / 2.0f;
    Disc(c, m, m, 13.0f, Hex(0x6a4a10));
    Disc(c, m, m, 10.5f, Hex(0xd8a838));
    Disc(c, m - 3.0f, m - 3.0f, 3.5f, Hex(0xfff0c0, 0.85f));
    return c;
}

bool WriteCrossBars(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_crossbars";
    const std::string game = "crossbars_gallery";
    Canvas picture(kWidth, kHeight);
    PaintBarsBack(picture);
    std::string res = Sprite(game, "spt_crossbars_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = OwnPicture(folder, "crossbars_pin", PinLook(), kPin / 2, kPin / 2, res);
    for (int look = 1; look <= 3; ++look)
        ok = OwnPicture(folder, "crossbars_bar" + std::to_string(look), BarLook(look), kBarW / 2, kBarH / 2, res) && ok;
    std::string elements;
    for (int p = 0; p < 5; ++p)
        elements += Element(11 + p, 2, States({"spt_crossbars_pin"}), kPinX[p], kPinY[p], "");
    const std::string bar = States({"spt_crossbars_bar1", "spt_crossbars_bar1", "spt_crossbars_bar2", "spt_crossbars_bar3"});
    const std::string sounds = Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                               Text("user_sound_place", "snd_click") + Text("cursor", "spt_cursor_hand");
    elements += Element(1, 1, bar, kDoorMidX, 340.0f, sounds);
    elements += Element(2, 1, bar, 452.0f, kDoorMidY, Tag("rotate", 1.5707964f) + sounds);
    const std::string head = "    <type_no_demo>1</type_no_demo>\n    <accept_particle>Get_Hint</accept_particle>\n    " +
                             Point("arroy_pos", 256.0f + kDoorMidX, 160.0f + kDoorMidY) +
                             "\n    <steam_time>1</steam_time>\n";
    const std::string desc = Description(tool,
                                         "The gallery's door of crossed bars: five pins (mutex 2) in an X, two bars "
                                         "(mutex 1) to lie over them crossing; type_no_demo lets a click turn a bar",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's door of crossed bars: the door and its pin sockets", res,
                     desc) &&
           ok;
}

} // namespace

bool WriteMosaicLockGames(const std::filesystem::path& folder)
{
    const bool mosaic = WriteMosaic(folder);
    const bool lock = WriteSlotLock(folder);
    return WriteCrossBars(folder) && mosaic && lock;
}
