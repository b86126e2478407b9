// The gallery's relief and lever games, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture of looks each.
// - relief_gallery: a carved sandstone square of 2 x 2 tiles round a sun, each tile turned off
//   its place. The top left tile turns alone; the top right and bottom left share a group (the
//   first turning down, the other up); the bottom right takes the top left along. Each belongs
//   upright (reading 0).
// - levers_gallery: a vault door with three bolts and a lamp, and three levers under it. The
//   left lever draws the top and bottom bolts a step back, the middle one the middle bolt, the
//   right one lights the lamp; each lever swings (the animation gallery_lever_pull, declared
//   in Data/Scripts/Animations/Animations.xml, described by lever_pull.xml) as it works.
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

const std::string kTool = "make_gallery_relief";
constexpr float kReliefPi = 3.14159265f;
constexpr int kTile = 96;

// The relief: sandstone with a groove round each tile, a sun in the middle over all four, and
// a curl in each outer corner, so that a turned tile shows.
void PaintRelief(Canvas& c)
{
    const float side = 2.0f * kTile;
    Box(c, 0.0f, 0.0f, side, side, 3.0f, Hex(0xc8b090));
    const float mid = side / 2.0f;
    for (int ray = 0; ray < 12; ++ray) {
        const float a = static_cast<float>(ray) * kReliefPi / 6.0f + 0.26f;
        Line(c, mid + 46.0f * std::cos(a), mid + 46.0f * std::sin(a), mid + 80.0f * std::cos(a),
             mid + 80.0f * std::sin(a), 4.5f, Hex(0x94744e));
        Line(c, mid + 46.0f * std::cos(a) - 1.5f, mid + 46.0f * std::sin(a) - 1.5f, mid + 78.0f * std::cos(a) - 1.5f,
             mid + 78.0f * std::sin(a) - 1.5f, 2.0f, Hex(0xe8d4b0));
    }
    Disc(c, mid, mid, 42.0f, Hex(0x94744e));
    Disc(c, mid - 2.0f, mid - 2.0f, 36.0f, Hex(0xdcc4a0));
    Disc(c, mid - 14.0f, mid - 8.0f, 5.0f, Hex(0x94744e));
    Disc(c, mid + 12.0f, mid - 8.0f, 5.0f, Hex(0x94744e));
    c.FillColor(mid - 20.0f, mid, mid + 20.0f, mid + 24.0f,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, mid, mid - 2.0f, 18.0f)) - 2.5f + (y < mid + 8.0f ? 40.0f : 0.0f); },
                Hex(0x94744e));
    const float corners[4][2] = {{20.0f, 20.0f}, {side - 20.0f, 20.0f}, {20.0f, side - 20.0f}, {side - 20.0f, side - 20.0f}};
    for (const auto& corner : corners) {
        Ring(c, corner[0], corner[1], 10.0f, 2.5f, Hex(0x94744e));
        Disc(c, corner[0], corner[1], 4.0f, Hex(0x94744e));
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const float x0 = static_cast<float>(col * kTile), y0 = static_cast<float>(row * kTile);
            c.FillColor(x0, y0, x0 + kTile, y0 + kTile,
                        [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 2.0f, y0 + 2.0f, x0 + kTile - 2.0f, y0 + kTile - 2.0f, 3.0f)) - 1.5f; },
                        Hex(0x6c5034));
        }
}

bool WriteRelief(const std::filesystem::path& folder)
{
    const std::string game = "relief_gallery";
    Canvas picture(2 * kTile, 2 * kTile);
    PaintRelief(picture);
    std::string res;
    struct TTile {
        int mutex;
        int link;
        bool down;
        int first;
    };
    // Two presses of the bottom right tile turn it and the top left a quarter; two more of the
    // top left bring that one home; two of the shared group bring the top right (down) and the
    // bottom left (up) home.
    const TTile tiles[4] = {{1, 0, false, 180}, {2, 0, true, 90}, {2, 0, false, 270}, {3, 1, false, 270}};
    std::string elements;
    for (int i = 0; i < 4; ++i) {
        const int col = i % 2, row = i / 2;
        const std::string sprite = "spt_relief_tile_" + std::to_string(i + 1);
        res += Sprite(game, sprite, col * kTile, row * kTile, kTile, kTile, kTile / 2, kTile / 2);
        const TTile& t = tiles[i];
        elements += Element(i + 1, t.mutex, States({sprite, sprite}), 208.0f + static_cast<float>(col * kTile),
                            144.0f + static_cast<float>(row * kTile),
                            Tag("need_state", t.link) + Text("rotate", t.down ? "1" : "0") + Tag("first_angle", t.first) +
                                Tag("angles", 0) + Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's relief: four tiles of a carved sun (mutex 1 to 3, the fourth "
                                         "linking the first by need_state), each upright at reading 0",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's relief: a sandstone sun cut into 2 x 2 tiles", res, desc);
}

constexpr int kLeverW = 64;
constexpr int kLeverH = 96;
constexpr int kPullFrames = 8;
constexpr int kBoltW = 240;
constexpr int kBoltH = 32;
constexpr int kLamp = 48;
constexpr int kDoorW = 320;
constexpr int kDoorH = 200;

// A lever in a cell of 64 x 96: a tall slotted plate up the middle with the pivot low on it,
// the handle leaning `lean` radians right of upright, a red knob; lit, a light rim round the
// plate and knob. The plate covers the cell's middle, where a click reaches the lever.
void LeverLook(Canvas& c, float x0, float y0, float lean, bool lit)
{
    const float px = x0 + kLeverW / 2.0f, py = y0 + 78.0f;
    if (lit)
        Box(c, x0 + 14.0f, y0 + 34.0f, x0 + 50.0f, y0 + 94.0f, 7.0f, Hex(0xf0e0b0));
    Box(c, x0 + 16.0f, y0 + 36.0f, x0 + 48.0f, y0 + 92.0f, 6.0f, Hex(0x4a4a52));
    Box(c, x0 + 28.0f, y0 + 42.0f, x0 + 36.0f, y0 + 88.0f, 3.0f, Hex(0x22222a));
    const float tx = px + 52.0f * std::sin(lean), ty = py - 52.0f * std::cos(lean);
    Line(c, px, py, tx, ty, 3.5f, Hex(0xb8b8c0));
    if (lit)
        Disc(c, tx, ty, 9.0f, Hex(0xf0e0b0));
    Disc(c, tx, ty, 7.0f, Hex(lit ? 0xe04838 : 0xb02820));
    Disc(c, tx - 2.0f, ty - 2.0f, 2.5f, Hex(0xffb0a0));
    Disc(c, px, py, 5.0f, Hex(0x8a8a94));
}

// A bolt in its track of 240 x 32, drawn `shown` of its length out; home (the last step) a
// green mark shows at the track's end.
void BoltLook(Canvas& c, float x0, float y0, float shown, bool home)
{
    Box(c, x0, y0 + 4.0f, x0 + kBoltW, y0 + 28.0f, 6.0f, Hex(0x2e2620));
    if (home)
        Disc(c, x0 + kBoltW - 18.0f, y0 + 16.0f, 6.0f, Hex(0x50c060));
    else
        Disc(c, x0 + kBoltW - 18.0f, y0 + 16.0f, 6.0f, Hex(0x802820));
    const float end = x0 + 10.0f + shown * (kBoltW - 20.0f);
    Box(c, x0 + 10.0f, y0 + 9.0f, end, y0 + 23.0f, 4.0f, Hex(0xc8a050));
    Box(c, x0 + 12.0f, y0 + 10.0f, end - 2.0f, y0 + 13.0f, 1.5f, Hex(0xf0d890));
}

void LampLook(Canvas& c, float x0, float y0, bool on)
{
    const float cx = x0 + kLamp / 2.0f, cy = y0 + kLamp / 2.0f;
    Disc(c, cx, cy, 22.0f, Hex(0x3a3a40));
    Disc(c, cx, cy, 16.0f, on ? Hex(0xffe070) : Hex(0x5a5448));
    if (on)
        Disc(c, cx - 4.0f, cy - 4.0f, 6.0f, Hex(0xfff8d0));
}

void DoorLook(Canvas& c, float x0, float y0)
{
    Box(c, x0, y0, x0 + kDoorW, y0 + kDoorH, 10.0f, Hex(0x4a3a2c));
    Box(c, x0 + 8.0f, y0 + 8.0f, x0 + kDoorW - 8.0f, y0 + kDoorH - 8.0f, 6.0f, Hex(0x6e5642));
    for (float rx : {x0 + 20.0f, x0 + kDoorW - 20.0f})
        for (float ry : {y0 + 20.0f, y0 + kDoorH - 20.0f})
            Disc(c, rx, ry, 5.0f, Hex(0xa08870));
}

bool WriteLevers(const std::filesystem::path& folder)
{
    const std::string game = "levers_gallery";
    // Rows: the pull's frames; the levers and lamps; the bolts' three steps; the door.
    const int boltsY = kLeverH * 2, doorY = boltsY + 3 * kBoltH;
    Canvas picture(kPullFrames * kLeverW, doorY + kDoorH);
    std::string res;
    for (int k = 0; k < kPullFrames; ++k)
        LeverLook(picture, static_cast<float>(k * kLeverW), 0.0f,
                  -0.45f + 0.9f * std::sin(kReliefPi * static_cast<float>(k) / (kPullFrames - 1)), false);
    res += "Animation \"anim_lever_pull\" {\n    texture = \"tex_" + game + "\"\n    rect = 0, 0, " + std::to_string(kLeverW) +
           ", " + std::to_string(kLeverH) + "\n    hotspot = " + std::to_string(kLeverW / 2) + ", " + std::to_string(kLeverH / 2) +
           "\n    frames = " + std::to_string(kPullFrames) +
           "\n    fps = 16\n    mode = FORWARD, NOPINGPONG, NOLOOP\n    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n";
    LeverLook(picture, 0.0f, static_cast<float>(kLeverH), -0.45f, false);
    LeverLook(picture, static_cast<float>(kLeverW), static_cast<float>(kLeverH), -0.45f, true);
    res += Sprite(game, "spt_lever", 0, kLeverH, kLeverW, kLeverH, kLeverW / 2, kLeverH / 2);
    res += Sprite(game, "spt_lever_lit", kLeverW, kLeverH, kLeverW, kLeverH, kLeverW / 2, kLeverH / 2);
    LampLook(picture, 2.0f * kLeverW, static_cast<float>(kLeverH), false);
    LampLook(picture, 2.0f * kLeverW + kLamp, static_cast<float>(kLeverH), true);
    res += Sprite(game, "spt_lever_lamp_off", 2 * kLeverW, kLeverH, kLamp, kLamp, kLamp / 2, kLamp / 2);
    res += Sprite(game, "spt_lever_lamp_on", 2 * kLeverW + kLamp, kLeverH, kLamp, kLamp, kLamp / 2, kLamp / 2);
    for (int step = 0; step < 3; ++step) {
        BoltLook(picture, 0.0f, static_cast<float>(boltsY + step * kBoltH), 1.0f - 0.4f * static_cast<float>(step), step == 2);
        res += Sprite(game, "spt_lever_bolt_" + std::to_string(step), 0, boltsY + step * kBoltH, kBoltW, kBoltH, kBoltW / 2,
                      kBoltH / 2);
    }
    DoorLook(picture, 0.0f, static_cast<float>(doorY));
    res += Sprite(game, "spt_lever_door", 0, doorY, kDoorW, kDoorH, kDoorW / 2, kDoorH / 2);

    // The door (only drawn), the bolts and the lamp (pieces: "sequence" their lever), the
    // levers (mutex 1 to 3). The top and bottom bolts need two pulls of the left lever, the
    // middle one (a step drawn already) one of the middle lever, the lamp one of the right.
    std::string elements = Element(1, 0, States({"spt_lever_door"}), 256.0f, 120.0f, "");
    const std::string bolt = States({"spt_lever_bolt_0", "spt_lever_bolt_1", "spt_lever_bolt_2"});
    const float boltY[3] = {65.0f, 110.0f, 155.0f};
    const int boltLever[3] = {1, 2, 1};
    const int boltFirst[3] = {0, 1, 0};
    for (int i = 0; i < 3; ++i)
        elements += Element(2 + i, 0, bolt, 256.0f, boltY[i], Tag("sequence", boltLever[i]) + Tag("first_state", boltFirst[i]));
    elements += Element(5, 0, States({"spt_lever_lamp_off", "spt_lever_lamp_on"}), 256.0f, 196.0f, Tag("sequence", 3));
    const float leverX[3] = {150.0f, 256.0f, 362.0f};
    constexpr float kLeverY = 300.0f;
    for (int i = 0; i < 3; ++i)
        elements += Element(11 + i, 1 + i, States({"spt_lever", "spt_lever", "spt_lever_lit"}), leverX[i], kLeverY,
                            Text("dialog", "gallery_lever_pull") + Point("need_position", 256.0f + leverX[i], 160.0f + kLeverY) +
                                Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's levers: three levers (mutex 1 to 3) swing (gallery_lever_pull) and "
                                         "step their pieces (sequence the lever) on: three bolts and a lamp on a door",
                                         game, head, elements);
    bool ok = content::WriteText(folder / "lever_pull.xml",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The gallery's lever swinging and back "
                                 "(tools/" + kTool + "): one part. -->\n<Animation>\n    <Resource path=\"" + kFolder + game +
                                     ".res\">\n        <part><name>anim_lever_pull</name></part>\n    </Resource>\n</Animation>\n");
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's levers: the lever's swing, a lever (normal, lit), the lamp (off, on), a bolt's three "
                     "steps and the door",
                     res, desc) && ok;
}

} // namespace

bool WriteReliefGames(const std::filesystem::path& folder)
{
    const bool relief = WriteRelief(folder);
    return WriteLevers(folder) && relief;
}
