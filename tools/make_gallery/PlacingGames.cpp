// The games where pieces are placed on points, written into OUT/Data/Maps/Gallery/, each in the
// mini window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its
// resource script and its picture. Looks go by state index, slot 0 repeating the idle look.
// - switch_gallery: a gem (mutex 1) moved by clicks between four pedestals (mutex 100) under a
//   lamp (mutex 150, three pictures per group: dark, red, green after the live block). The
//   pedestals' rules light the lamp red, dark or green, the fourth (where the gem starts) has
//   none; the lamp wants green. The green pedestal ("speed" 0) shows the gem above everything.
// - drag_gallery: a circle, a square and a triangle (mutex 1 to 3) dragged from a tray onto
//   their outlines (mutex 100, "need_state" the shape), a frieze of tiles (mutex 0, "sequence"
//   1) that two arrows (mutex 200, ids 201 and 202) scroll, wrapped within 60 px, a sparkling
//   lantern ("particle_fx") and the glow movie over the board (mutex 300). Pictures hang from
//   their corners (hotspot 0, 0), as the drag places them.
// - river_gallery: the river crossing. Two ferrymen (mutex 100, "sequence" 1 and 2) and their
//   dogs (mutex 200, the same "sequence") on the left bank, a boat of two seats (mutex 1000,
//   "Points" above its deck) that only a ferryman rows; a ferryman may not stay on a bank without
//   his dog. Each passenger has five pictures (the last two facing left, as on the far bank) and
//   two error pictures; the boat one.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Sprite;
using template_text::States;

constexpr int kPedestal = 80;
constexpr int kGem = 56;
constexpr int kLamp = 90;

// A pedestal in a look: 1 plain, 2 under the pointer, 3 a target, 4 the target under the pointer.
void PaintPedestal(Canvas& c, float x0, int look)
{
    const Rgba rim = look >= 3 ? Hex(0xf0d070) : Hex(0x4a3a2a);
    const Rgba top = look == 2 || look == 4 ? Hex(0xb0a090) : Hex(0x8a7a6a);
    Disc(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 2.0f - 2, rim);
    Disc(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 2.0f - 8, top);
    Ring(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 4.0f, 2, Hex(0x3a2a1a, 0.6f));
}

// The gem in a look: 1 resting, 2 under the pointer, 3 taken up.
void PaintGem(Canvas& c, float x0, float y0, int look)
{
    Rgba body = Hex(0x5a6ad0);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        body = Mix(body, Hex(0xfff0a0), 0.5f);
    const float m = kGem / 2.0f;
    FillPolygon(c, {{x0 + m, y0 + 2}, {x0 + kGem - 4, y0 + m}, {x0 + m, y0 + kGem - 2}, {x0 + 4, y0 + m}}, Hex(0x1a1a3a));
    FillPolygon(c, {{x0 + m, y0 + 8}, {x0 + kGem - 10, y0 + m}, {x0 + m, y0 + kGem - 8}, {x0 + 10, y0 + m}}, body);
    Disc(c, x0 + m - 6, y0 + m - 6, 4, Hex(0xffffff, 0.7f));
}

// The lamp in a colour, plain or under the pointer.
void PaintLamp(Canvas& c, float x0, float y0, Rgba glass, bool lit)
{
    const float m = kLamp / 2.0f;
    Disc(c, x0 + m, y0 + m, m - 2, lit ? Hex(0xf0d070) : Hex(0x2a2018));
    Disc(c, x0 + m, y0 + m, m - 8, glass);
    Disc(c, x0 + m - 12, y0 + m - 12, 8, Hex(0xffffff, 0.4f));
}

bool WriteSwitchPoints(const std::filesystem::path& folder)
{
    const std::string game = "switch_gallery";
    Canvas picture(4 * kPedestal + 3 * kGem, kPedestal + 2 * kLamp);
    std::string res;
    for (int look = 1; look <= 4; ++look) {
        const int x = (look - 1) * kPedestal;
        PaintPedestal(picture, static_cast<float>(x), look);
        res += Sprite(game, "spt_switch_pedestal_" + std::to_string(look), x, 0, kPedestal, kPedestal, kPedestal / 2, kPedestal / 2);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = 4 * kPedestal + (look - 1) * kGem;
        PaintGem(picture, static_cast<float>(x), 0.0f, look);
        res += Sprite(game, "spt_switch_gem_" + std::to_string(look), x, 0, kGem, kGem, kGem / 2, kGem / 2);
    }
    const char* const colours[3] = {"dark", "red", "green"};
    const std::uint32_t glass[3] = {0x303840, 0xd03a2a, 0x3ac050};
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = k * kLamp;
            const int y = kPedestal + lit * kLamp;
            PaintLamp(picture, static_cast<float>(x), static_cast<float>(y), Hex(glass[k]), lit == 1);
            res += Sprite(game, std::string("spt_switch_lamp_") + colours[k] + (lit ? "_lit" : ""), x, y, kLamp, kLamp, kLamp / 2,
                          kLamp / 2);
        }

    // The lamp's blocks of three (the display slot, plain, under the pointer): the live one
    // (dark), then the groups dark, red and green.
    std::vector<std::string> lamp = {"spt_switch_lamp_dark", "spt_switch_lamp_dark", "spt_switch_lamp_dark_lit"};
    for (const char* colour : colours) {
        const std::string name = std::string("spt_switch_lamp_") + colour;
        lamp.insert(lamp.end(), {name, name, name + "_lit"});
    }
    const std::vector<std::string> pedestal = {"spt_switch_pedestal_1", "spt_switch_pedestal_1", "spt_switch_pedestal_2",
                                               "spt_switch_pedestal_3", "spt_switch_pedestal_4"};
    // Per pedestal: its place and its rule ("" for none); the green one shows the gem on top.
    struct TPedestal {
        float x;
        const char* rule;
    };
    const TPedestal pedestals[4] = {{100.0f, "1 | 150 | 1"}, {200.0f, "1|150|0"}, {300.0f, "1 | 150 | 2"}, {400.0f, ""}};
    std::vector<std::string> elements = {template_text::Element(
        50, 150, States(lamp), 256.0f, 90.0f,
        template_text::Tag("sequence", 3) + template_text::Tag("need_state", 2))};
    for (int p = 0; p < 4; ++p) {
        const TPedestal& at = pedestals[p];
        std::string more = Point("need_position", at.x, 260.0f) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";
        if (*at.rule)
            more += std::string("<Animations><action>") + at.rule + "</action></Animations>";
        if (p == 2)
            more += "<speed>0</speed>";
        elements.push_back(template_text::Element(11 + p, 100, States(pedestal), at.x, 260.0f, more));
    }
    elements.push_back(template_text::Element(
        1, 1, States({"spt_switch_gem_1", "spt_switch_gem_1", "spt_switch_gem_2", "spt_switch_gem_3"}), 400.0f, 260.0f,
        "<user_sound1>snd_hover</user_sound1><user_sound2>snd_click</user_sound2><cursor>spt_cursor_hand</cursor>"));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's switch points: a gem (mutex 1) moved by clicks between four pedestals (mutex 100) whose rules "
        "light the lamp (mutex 150) red, dark or green; the lamp wants green",
        game, "", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's switch points: a pedestal in four looks, the gem in three, the lamp in "
                                    "three colours plain and lit",
                                    res, desc);
}

constexpr int kShape = 64;
constexpr int kTile = 40;
constexpr int kArrow = 30;

// A shape (0 circle, 1 square, 2 triangle) filled, in a look: 1 resting, 2 under the pointer, 3
// taken or placed; or (outline) its dashed place in a look: 1 plain, 2 under the pointer, 3 the
// target.
void PaintShape(Canvas& c, float x0, float y0, int shape, int look, bool outline)
{
    const std::uint32_t colours[3] = {0xd04a3a, 0x3a9a50, 0x3a7ac8};
    Rgba body = outline ? Hex(0x2a2018, 0.6f) : Hex(colours[shape]);
    if (!outline && look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (!outline && look == 3)
        body = Mix(body, Hex(0xfff0a0), 0.4f);
    const Rgba edge = outline ? (look == 3 ? Hex(0xf0d070) : look == 2 ? Hex(0xd0c0a0) : Hex(0x8a7a6a)) : Hex(0x1a1a22);
    const float m = kShape / 2.0f;
    if (shape == 0) {
        Disc(c, x0 + m, y0 + m, m - 2, edge);
        Disc(c, x0 + m, y0 + m, m - 6, body);
    } else if (shape == 1) {
        Box(c, x0 + 4, y0 + 4, x0 + kShape - 4, y0 + kShape - 4, 4, edge);
        Box(c, x0 + 8, y0 + 8, x0 + kShape - 8, y0 + kShape - 8, 3, body);
    } else {
        FillPolygon(c, {{x0 + m, y0 + 2}, {x0 + kShape - 2, y0 + kShape - 4}, {x0 + 2, y0 + kShape - 4}}, edge);
        FillPolygon(c, {{x0 + m, y0 + 12}, {x0 + kShape - 12, y0 + kShape - 9}, {x0 + 12, y0 + kShape - 9}}, body);
    }
}

bool WriteDragPoints(const std::filesystem::path& folder)
{
    const std::string game = "drag_gallery";
    Canvas picture(6 * kShape, 3 * kShape + kTile + kArrow);
    std::string res;
    const char* const names[3] = {"circle", "square", "triangle"};
    for (int shape = 0; shape < 3; ++shape)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kShape;
            const int y = shape * kShape;
            PaintShape(picture, static_cast<float>(x), static_cast<float>(y), shape, look, false);
            res += Sprite(game, std::string("spt_drag_") + names[shape] + "_" + std::to_string(look), x, y, kShape, kShape, 0, 0);
            PaintShape(picture, static_cast<float>(x + 3 * kShape), static_cast<float>(y), shape, look, true);
            res += Sprite(game, std::string("spt_drag_place_") + names[shape] + "_" + std::to_string(look), x + 3 * kShape, y,
                          kShape, kShape, 0, 0);
        }
    // The frieze's tiles in two colours, the arrows in two looks, the lantern.
    int x = 0;
    for (int k = 0; k < 2; ++k, x += kTile) {
        Box(picture, static_cast<float>(x) + 2, 3 * kShape + 2, static_cast<float>(x + kTile) - 2, 3 * kShape + kTile - 2, 5,
            k == 0 ? Hex(0xc8a850) : Hex(0x8a5a30));
        res += Sprite(game, "spt_drag_tile_" + std::to_string(k + 1), x, 3 * kShape, kTile, kTile, 0, 0);
    }
    for (int dir = 0; dir < 2; ++dir)
        for (int look = 1; look <= 2; ++look, x += kArrow) {
            const float y0 = 3 * kShape;
            const Rgba col = look == 2 ? Hex(0xf0d070) : Hex(0xb09060);
            if (dir == 0)
                FillPolygon(picture, {{static_cast<float>(x) + 4, y0 + 3}, {static_cast<float>(x) + kArrow - 3, y0 + kArrow / 2.0f},
                                      {static_cast<float>(x) + 4, y0 + kArrow - 3}}, col);
            else
                FillPolygon(picture, {{static_cast<float>(x) + kArrow - 4, y0 + 3}, {static_cast<float>(x) + 3, y0 + kArrow / 2.0f},
                                      {static_cast<float>(x) + kArrow - 4, y0 + kArrow - 3}}, col);
            res += Sprite(game, std::string("spt_drag_arrow_") + (dir == 0 ? "right_" : "left_") + std::to_string(look), x,
                          3 * kShape, kArrow, kArrow, 0, 0);
        }
    Disc(picture, static_cast<float>(x) + 15, 3 * kShape + 15, 12, Hex(0xf0c040));
    Disc(picture, static_cast<float>(x) + 15, 3 * kShape + 15, 6, Hex(0xfff8d0));
    res += Sprite(game, "spt_drag_lantern", x, 3 * kShape, 30, 30, 0, 0);
    // The places' mask: a texture of its own, opaque over the whole place.
    res += "Texture \"tex_" + game + "_mask\" { filename = \"" + template_text::kFolder + game + "_mask.png\" }\n" +
           "Sprite \"spt_drag_mask\" { texture = \"tex_" + game + "_mask\" rect = 0, 0, " + std::to_string(kShape) + ", " +
           std::to_string(kShape) + " hotspot = 0, 0 }\n";
    Canvas mask(kShape, kShape);
    Box(mask, 0, 0, kShape, kShape, 0, Hex(0x000000));
    bool ok = content::WritePng(folder / (game + "_mask.png"), mask.Width(), mask.Height(), mask.ToBytes());

    const auto looks = [](const std::string& prefix, int count) {
        std::vector<std::string> out = {prefix + "_1"};
        for (int look = 1; look <= count; ++look)
            out.push_back(prefix + "_" + std::to_string(look));
        return out;
    };
    std::vector<std::string> elements;
    for (int k = 0; k < 6; ++k)
        elements.push_back(template_text::Element(80 + k, 0, States({"spt_drag_tile_" + std::to_string(k % 2 + 1)}),
                                                  76.0f + 60.0f * static_cast<float>(k), 14.0f, template_text::Tag("sequence", 1)));
    elements.push_back(template_text::Element(201, 200, States(looks("spt_drag_arrow_right", 2)), 470.0f, 20.0f,
                                              "<press_sound>snd_hover</press_sound>"));
    elements.push_back(template_text::Element(202, 200, States(looks("spt_drag_arrow_left", 2)), 12.0f, 20.0f,
                                              "<press_sound>snd_hover</press_sound>"));
    elements.push_back(template_text::Element(70, 0, States({"spt_drag_lantern"}), 466.0f, 330.0f,
                                              "<particle_fx>dialog_sparkle</particle_fx>" + Point("particle_fx_delta", 271.0f, 175.0f)));
    const float placeX[3] = {96.0f, 224.0f, 352.0f};
    for (int shape = 0; shape < 3; ++shape)
        elements.push_back(template_text::Element(
            11 + shape, 100, States(looks(std::string("spt_drag_place_") + names[shape], 3)), placeX[shape], 90.0f,
            Point("need_position", placeX[shape], 90.0f) + template_text::Tag("need_state", shape + 1) +
                "<mask_spt>spt_drag_mask</mask_spt>"));
    // The tray: square, triangle, circle.
    const float trayX[3] = {352.0f, 96.0f, 224.0f};
    for (int shape = 0; shape < 3; ++shape)
        elements.push_back(template_text::Element(shape + 1, shape + 1, States(looks(std::string("spt_drag_") + names[shape], 3)),
                                                  trayX[shape], 250.0f,
                                                  "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    // The glow's layer stands in the window's middle by itself: the game draws the movie from
    // its holder's place, which adds nothing.
    elements.push_back(template_text::Element(300, 300, "", 0.0f, 0.0f, "<movie>timing_glow</movie>"));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string head = template_text::Tag("step", 80) + Point("gun_delta_pos", 0.0f, 0.0f) +
                             Point("gun_delta_pos_kernel", -60.0f, 60.0f) + template_text::Tag("arroy_rotation", 120) +
                             "<sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's shapes: a circle, a square and a triangle (mutex 1 to 3) dragged onto their outlines (mutex 100, "
        "need_state the shape) under a frieze that the arrows (mutex 200) scroll",
        game, head, sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's shapes: each shape and its outline in three looks, the frieze's tiles, the "
                                    "arrows in two looks, the lantern",
                                    res, desc) &&
           ok;
}

constexpr int kRiverW = 512;
constexpr int kRiverH = 300;
constexpr int kFolk = 44;
constexpr int kBoatW = 110;
constexpr int kBoatH = 50;
// The banks stay inside the window's frame: the scene's picture in window units, drawn from
// kRiverInset on.
constexpr int kRiverInset = 10;

// A ferryman (dog false) or a dog in its team colour, facing right or left, plain, lit or in
// error.
void PaintFolk(Canvas& c, float x0, float y0, bool dog, std::uint32_t colour, bool left, int look)
{
    const float m = kFolk / 2.0f;
    Rgba body = dog ? Hex(0x8a6a4a) : Hex(0xe0b890);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        body = Mix(body, Hex(0xe03020), 0.6f);
    const float face = left ? -1.0f : 1.0f;
    if (dog) {
        Box(c, x0 + 6, y0 + 18, x0 + kFolk - 6, y0 + kFolk - 8, 8, body);
        Disc(c, x0 + m + face * 11, y0 + 16, 8, body);
        Box(c, x0 + m + face * 11 - 7, y0 + 22, x0 + m + face * 11 + 7, y0 + 26, 2, Hex(colour));
    } else {
        Box(c, x0 + 10, y0 + 20, x0 + kFolk - 10, y0 + kFolk - 2, 6, Hex(colour));
        Disc(c, x0 + m, y0 + 13, 10, body);
        Disc(c, x0 + m + face * 5, y0 + 11, 2, Hex(0x1a1a1a));
        Box(c, x0 + m - 12, y0 + 2, x0 + m + 12, y0 + 7, 2, Hex(colour));
    }
}

void PaintBoat(Canvas& c, float x0, float y0, bool error)
{
    const Rgba wood = error ? Mix(Hex(0x7a5030), Hex(0xe03020), 0.6f) : Hex(0x7a5030);
    FillPolygon(c, {{x0 + 2, y0 + 18}, {x0 + kBoatW - 2, y0 + 18}, {x0 + kBoatW - 18, y0 + kBoatH - 2}, {x0 + 18, y0 + kBoatH - 2}},
                Hex(0x3a2418));
    FillPolygon(c, {{x0 + 8, y0 + 22}, {x0 + kBoatW - 8, y0 + 22}, {x0 + kBoatW - 22, y0 + kBoatH - 6}, {x0 + 22, y0 + kBoatH - 6}},
                wood);
}

bool WriteRiver(const std::filesystem::path& folder)
{
    const std::string game = "river_gallery";
    Canvas picture(kRiverW, kRiverH + 4 * kFolk + 2 * kBoatH);
    // The banks and the water between them.
    for (int y = 0; y < kRiverH; ++y)
        for (int x = kRiverInset; x < kRiverW - kRiverInset; ++x) {
            const bool water = x >= 140 && x < 372;
            const Rgba base = water ? Mix(Hex(0x2a5a8a), Hex(0x3a7aa0), 0.5f + 0.5f * std::sin(x * 0.05f + y * 0.2f))
                                    : Hex(0x5a8a3a);
            picture.At(x, y) = Shade(base, 0.9f + 0.2f * Fbm(x * 0.03f, y * 0.03f, 23u, 3));
        }
    std::string res = Sprite(game, "spt_river_scene", kRiverInset, 0, kRiverW - 2 * kRiverInset, kRiverH, 0, 0);
    const std::uint32_t teams[2] = {0xc83a2a, 0x3a6ac8};
    const char* const kinds[2] = {"man", "dog"};
    // A row per ferryman and dog: facing right, then left; plain, lit, in error.
    const char* const lookNames[3] = {"", "_lit", "_error"};
    for (int team = 0; team < 2; ++team)
        for (int kind = 0; kind < 2; ++kind)
            for (int left = 0; left < 2; ++left)
                for (int look = 1; look <= 3; ++look) {
                    const int px = (3 * left + look - 1) * kFolk;
                    const int py = kRiverH + (2 * team + kind) * kFolk;
                    PaintFolk(picture, static_cast<float>(px), static_cast<float>(py), kind == 1, teams[team], left == 1, look);
                    res += Sprite(game,
                                  std::string("spt_river_") + kinds[kind] + std::to_string(team + 1) + (left ? "_left" : "") +
                                      lookNames[look - 1],
                                  px, py, kFolk, kFolk, kFolk / 2, kFolk / 2);
                }
    const int boatY = kRiverH + 4 * kFolk;
    PaintBoat(picture, 0, static_cast<float>(boatY), false);
    PaintBoat(picture, 0, static_cast<float>(boatY + kBoatH), true);
    res += Sprite(game, "spt_river_boat", 0, boatY, kBoatW, kBoatH, kBoatW / 2, kBoatH / 2) +
           Sprite(game, "spt_river_boat_error", 0, boatY + kBoatH, kBoatW, kBoatH, kBoatW / 2, kBoatH / 2);

    std::vector<std::string> elements = {template_text::Element(900, 0, States({"spt_river_scene"}), kRiverInset, 40.0f, "")};
    std::string seats = "<Points>" + Point("param", -25.0f, -12.0f) + Point("param", 25.0f, -12.0f) + "</Points>";
    elements.push_back(template_text::Element(
        50, 1000, States({"spt_river_boat", "spt_river_boat", "spt_river_boat"}), 205.0f, 200.0f,
        Point("need_position", 307.0f, 200.0f) + "<speed>0.6</speed>" + seats + "<vector_int><param>0</param><param>0</param></vector_int>" +
            "<States_Error><action>spt_river_boat_error</action></States_Error><press_sound>snd_click</press_sound>"
            "<cursor>spt_cursor_hand</cursor>"));
    for (int team = 0; team < 2; ++team)
        for (int kind = 0; kind < 2; ++kind) {
            const std::string name = std::string("spt_river_") + kinds[kind] + std::to_string(team + 1);
            const float px = 40.0f + 55.0f * static_cast<float>(kind);
            const float py = 130.0f + 100.0f * static_cast<float>(team);
            elements.push_back(template_text::Element(
                1 + 2 * team + kind, kind == 0 ? 100 : 200,
                States({name, name, name + "_lit", name + "_left", name + "_left_lit"}), px, py,
                template_text::Tag("sequence", team + 1) + Point("need_position", px + 380.0f, py) +
                    "<States_Error><action>" + name + "_error</action><action>" + name + "_left_error</action></States_Error>"
                    "<press_sound>snd_hover</press_sound><cursor>spt_cursor_hand</cursor>"));
        }
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's river: two ferrymen (mutex 100) and their dogs (mutex 200, paired by sequence) to be taken across "
        "in a boat of two seats (mutex 1000) that only a ferryman rows; no ferryman stays on a bank without his dog",
        game, "    <pause_time>1</pause_time>\n    <sound_win>snd_click</sound_win>\n", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's river: the banks and the water, the ferrymen and their dogs facing either "
                                    "way, lit and in error, the boat and its error picture",
                                    res, desc);
}

} // namespace

bool WritePlacingGames(const std::filesystem::path& folder)
{
    const bool switches = WriteSwitchPoints(folder);
    const bool drags = WriteDragPoints(folder);
    return WriteRiver(folder) && switches && drags;
}
