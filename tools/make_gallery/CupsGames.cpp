// The gallery's cups, scales and typed slots, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// pictures.
// - cups_gallery: three cups on a table, a gold ball under the middle one; the cups show open,
//   close and change places two by two along arcs (the one moving right over the top, the one
//   moving left below), four swaps a cycle; three right guesses in a row win.
// - scales_gallery: a balance of two pans of two places each, hung on ropes from its beam, and
//   five weights of 10 to 50 on a shelf below; each pan must carry 50 and the pans rest level.
//   The weights' and the pan's shapes are masks of textures of their own (the drop's test).
// - typed_slots_gallery: three arrow tiles at the left, turned a quarter by a click; a row of
//   sun slots and a row of moon slots, each marked with the way its tile must point; all three
//   tiles on the slots of one kind win.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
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

// A picture in a texture of its own: its file, texture and sprite lines.
bool OwnTexture(const std::filesystem::path& folder, const std::string& file, const Canvas& c, int height, std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + kFolder + file + ".png\" }\n" + "Sprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " + std::to_string(height) +
           " hotspot = 0, 0 }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

constexpr int kPanW = 140;
constexpr int kPanH = 30;
constexpr int kWeight = 56;
constexpr float kPanY = 170.0f;
constexpr float kShelfY = 300.0f;
constexpr float kPanX[2] = {66.0f, 306.0f};
constexpr float kRopeY = 40.0f;
constexpr int kRopeTexture = 400;

void PanShape(Canvas& c, float x0, float y0, Rgba col)
{
    FillPolygon(c, {{x0, y0 + 4}, {x0 + kPanW, y0 + 4}, {x0 + kPanW - 18, y0 + kPanH}, {x0 + 18, y0 + kPanH}}, col);
    Box(c, x0, y0, x0 + kPanW, y0 + 9, 4, col);
}

void PanLook(Canvas& c, float x0, float y0, bool lit)
{
    PanShape(c, x0, y0, Hex(0x2a2010));
    FillPolygon(c, {{x0 + 4, y0 + 7}, {x0 + kPanW - 4, y0 + 7}, {x0 + kPanW - 20, y0 + kPanH - 3}, {x0 + 20, y0 + kPanH - 3}},
                lit ? Hex(0xf0d070) : Hex(0xc8a048));
    Box(c, x0 + 3, y0 + 2, x0 + kPanW - 3, y0 + 7, 3, lit ? Hex(0xfff0b0) : Hex(0xe8c868));
}

void WeightShape(Canvas& c, float x0, float y0, Rgba col)
{
    FillPolygon(c, {{x0 + 14, y0 + 14}, {x0 + kWeight - 14, y0 + 14}, {x0 + kWeight - 2, y0 + kWeight}, {x0 + 2, y0 + kWeight}},
                col);
    Ring(c, x0 + kWeight / 2.0f, y0 + 9, 6, 3, col);
}

// A weight of `value` in look `look` (1 idle, 2 under the pointer, 3 carried).
void WeightLook(Canvas& c, float x0, float y0, int value, int look)
{
    WeightShape(c, x0, y0, Hex(0x141414));
    const Rgba face = look == 3 ? Hex(0x8a9ab8) : look == 2 ? Hex(0x9ab0d0) : Hex(0x6a7890);
    FillPolygon(c, {{x0 + 17, y0 + 17}, {x0 + kWeight - 17, y0 + 17}, {x0 + kWeight - 5, y0 + kWeight - 3}, {x0 + 5, y0 + kWeight - 3}},
                face);
    Digit(c, x0 + 17, y0 + 28, 16, value / 10, Hex(0xf8f8f0), 2.2f);
    Digit(c, x0 + 31, y0 + 28, 16, value % 10, Hex(0xf8f8f0), 2.2f);
}

bool WriteScales(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_scales";
    const std::string game = "scales_gallery";
    const int values[5] = {30, 10, 50, 20, 40};
    Canvas picture(kWidth, kHeight + 3 * kWeight + 2 * kPanH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2630));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3444));
    // The post, the beam and the shelf.
    Box(picture, 248, 36, 264, kShelfY - 14, 4, Hex(0x6a5030));
    Box(picture, 220, kShelfY - 28, 292, kShelfY - 12, 6, Hex(0x6a5030));
    Box(picture, kPanX[0], 28, kPanX[1] + kPanW, 40, 6, Hex(0x8a6a40));
    Disc(picture, 256, 34, 10, Hex(0xc8a048));
    Box(picture, 30, kShelfY + kWeight - 4, kWidth - 30, kShelfY + kWeight + 6, 4, Hex(0x5a4428));
    std::string res = Sprite(game, "spt_scales_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int v = 0; v < 5; ++v)
        for (int look = 1; look <= 3; ++look) {
            const int x = ((v * 3 + look - 1) % 9) * kWeight;
            const int y = kHeight + ((v * 3 + look - 1) / 9) * kWeight;
            WeightLook(picture, static_cast<float>(x), static_cast<float>(y), values[v], look);
            res += Sprite(game, "spt_weight_" + std::to_string(values[v]) + "_" + std::to_string(look), x, y, kWeight, kWeight, 0, 0);
        }
    for (int lit = 0; lit < 2; ++lit) {
        const int y = kHeight + 2 * kWeight + lit * kPanH;
        PanLook(picture, 0, static_cast<float>(y), lit != 0);
        res += Sprite(game, lit ? "spt_pan_lit" : "spt_pan", 0, y, kPanW, kPanH, 0, 0);
    }
    Canvas weightMask(kWeight, kWeight);
    WeightShape(weightMask, 0, 0, Hex(0xffffff));
    Canvas panMask(kPanW, kPanH);
    PanShape(panMask, 0, 0, Hex(0xffffff));
    // The ropes: two strings at the pan's ends, cut to reach it.
    Canvas rope(kPanW, kRopeTexture);
    Line(rope, 6, 0, 6, kRopeTexture, 1.5f, Hex(0xd8c8a0));
    Line(rope, kPanW - 6, 0, kPanW - 6, kRopeTexture, 1.5f, Hex(0xd8c8a0));
    if (!OwnTexture(folder, "scales_weight_mask", weightMask, kWeight, res) ||
        !OwnTexture(folder, "scales_pan_mask", panMask, kPanH, res) ||
        !OwnTexture(folder, "scales_rope", rope, static_cast<int>(kPanY - kRopeY), res))
        return false;

    std::string elements = Element(90, 0, States({"spt_scales_back"}), 0, 0, "");
    for (int side = 0; side < 2; ++side)
        elements += Element(300 + side, 300 + side, States({"spt_scales_rope"}), kPanX[side], kRopeY, "");
    for (int side = 0; side < 2; ++side)
        elements += Element(100 * (side + 1), 100 * (side + 1), States({"spt_pan", "spt_pan", "spt_pan_lit"}), kPanX[side], kPanY,
                            Points({{8.0f, -kWeight}, {kPanW - 8.0f - kWeight, -kWeight}}) + Tag("sequence", 300 + side) +
                                Text("mask_spt", "spt_scales_pan_mask") + "<max_height>0</max_height>" +
                                (side == 0 ? Text("user_sound1", "snd_hover") : std::string()));
    for (int v = 0; v < 5; ++v) {
        const std::string name = "spt_weight_" + std::to_string(values[v]) + "_";
        elements += Element(1000 + v, 1000 + v, States({name + "1", name + "1", name + "2", name + "3"}),
                            44.0f + 88.0f * static_cast<float>(v), kShelfY,
                            "<max_height>" + std::to_string(values[v]) + "</max_height>" +
                                Text("mask_spt", "spt_scales_weight_mask") + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_hover") + "<cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <step>10</step>\n    <max_count>50</max_count>\n";
    const std::string desc = Description(tool,
                                         "The gallery's scales: the pans (mutex 100 and 200, two places each in Points, "
                                         "their ropes 300 and 301 by sequence) and five weights (mutex 1000 on, "
                                         "max_height their weight); each pan must carry max_count",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's scales: the stand, the pans and the weights", res, desc);
}

constexpr int kTile = 64;
constexpr float kTileX = 70.0f;
constexpr float kTileY[3] = {100.0f, 192.0f, 284.0f};
constexpr float kSlotX[3] = {230.0f, 330.0f, 430.0f};
constexpr float kSunY = 110.0f;
constexpr float kMoonY = 274.0f;
constexpr int kSunDegrees[3] = {0, 90, 180};
constexpr int kMoonDegrees[3] = {270, 0, 90};
constexpr int kStartDegrees[3] = {90, 180, 270};

// The arrow's tip, pointing `degrees` clockwise from up, about (cx, cy).
std::vector<Pt> Arrow(float cx, float cy, float r, int degrees)
{
    const float a = static_cast<float>(degrees) * 3.1415927f / 180.0f;
    const float dx = std::sin(a), dy = -std::cos(a);
    const float nx = -dy, ny = dx;
    return {{cx + dx * r, cy + dy * r}, {cx - dx * r * 0.4f + nx * r * 0.7f, cy - dy * r * 0.4f + ny * r * 0.7f},
            {cx - dx * r * 0.4f - nx * r * 0.7f, cy - dy * r * 0.4f - ny * r * 0.7f}};
}

// A tile in look `look` (1 idle, 2 under the pointer, 3 held), its arrow up, top left at (x0, y0).
void TileLook(Canvas& c, float x0, float y0, int look)
{
    Box(c, x0 + 3, y0 + 3, x0 + kTile - 3, y0 + kTile - 3, 10, look == 3 ? Hex(0xf8f0d0) : Hex(0x2a1c10));
    Box(c, x0 + 6, y0 + 6, x0 + kTile - 6, y0 + kTile - 6, 8, look == 2 ? Hex(0xc89858) : Hex(0xa87840));
    FillPolygon(c, Arrow(x0 + kTile / 2.0f, y0 + kTile / 2.0f, 20, 0), Hex(0x3a2414));
    Line(c, x0 + kTile / 2.0f, y0 + kTile / 2.0f, x0 + kTile / 2.0f, y0 + kTile - 14, 4, Hex(0x3a2414));
}

void SlotMark(Canvas& c, float cx, float cy, int degrees, Rgba colour)
{
    const float h = kTile / 2.0f + 3.0f;
    Box(c, cx - h, cy - h, cx + h, cy + h, 10, colour);
    Box(c, cx - h + 4, cy - h + 4, cx + h - 4, cy + h - 4, 8, Hex(0x1e2a34));
    FillPolygon(c, Arrow(cx, cy, 18, degrees), colour);
}

void Sun(Canvas& c, float cx, float cy)
{
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.1415927f / 4.0f;
        Line(c, cx, cy, cx + 20 * std::cos(a), cy + 20 * std::sin(a), 2.5f, Hex(0xf0c040));
    }
    Disc(c, cx, cy, 12, Hex(0xf0c040));
}

void Moon(Canvas& c, float cx, float cy)
{
    Disc(c, cx, cy, 16, Hex(0xc8d0e0));
    Disc(c, cx + 8, cy - 5, 14, Hex(0x2a3848));
}

bool WriteTypedSlots(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_typed_slots";
    const std::string game = "typed_slots_gallery";
    Canvas picture(kWidth, kHeight + kTile);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x1a242e));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x2a3848));
    Box(picture, kTileX - 42, 54, kTileX + 42, 330, 12, Hex(0x1e2a34));
    Sun(picture, 160, kSunY);
    Moon(picture, 160, kMoonY);
    for (int i = 0; i < 3; ++i) {
        SlotMark(picture, kSlotX[i], kSunY, kSunDegrees[i], Hex(0xf0c040));
        SlotMark(picture, kSlotX[i], kMoonY, kMoonDegrees[i], Hex(0xc8d0e0));
    }
    std::string res = Sprite(game, "spt_slots_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * kTile;
        TileLook(picture, static_cast<float>(x), static_cast<float>(kHeight), look);
        res += Sprite(game, "spt_slots_tile_" + std::to_string(look), x, kHeight, kTile, kTile, kTile / 2, kTile / 2);
    }
    std::string slots;
    for (int i = 0; i < 3; ++i)
        slots += "<counter>" + Point("position", kSlotX[i], kSunY) + "<counter_type>sun</counter_type>" +
                 Tag("index", kSunDegrees[i]) + "</counter>";
    for (int i = 0; i < 3; ++i)
        slots += "<counter>" + Point("position", kSlotX[i], kMoonY) + "<counter_type>moon</counter_type>" +
                 Tag("index", kMoonDegrees[i]) + "</counter>";
    const std::vector<std::string> looks = {"spt_slots_tile_1", "spt_slots_tile_1", "spt_slots_tile_2", "spt_slots_tile_3",
                                            "spt_slots_tile_1"};
    std::string elements = Element(90, 0, States({"spt_slots_back"}), 0, 0, "");
    for (int i = 0; i < 3; ++i)
        elements += Element(i + 1, 1, States(looks), kTileX, kTileY[i],
                            Tag("first_angle", kStartDegrees[i]) + Tag("angles", 90) + "<min_length>30</min_length>"
                            "<speed>3</speed>" + Point("need_position", -100, -100) + Text("press_sound", "snd_click") +
                                Text("user_sound_rotate", "snd_hover") + Text("user_sound_place", "snd_click") +
                                "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <find_counters_interface_pos size=\"6\">" + slots +
                             "</find_counters_interface_pos>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's typed slots: three tiles (mutex 1, first_angle their start, "
                                         "angles their turn a click); the slots of find_counters_interface_pos, of "
                                         "type sun or moon, index the angle a tile needs there",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's typed slots: the board, its slots and the tiles", res,
                     desc);
}

} // namespace

bool WriteCupsGames(const std::filesystem::path& folder)
{
    return WriteCups(folder) && WriteScales(folder) && WriteTypedSlots(folder);
}
