// The gallery's two picture searches, written into OUT/Data/Maps/Gallery/, each in the mini
// window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource
// script and one picture of its looks; the flashlight also its two movies (declared by hand in
// Data/Scripts/Objects/Ardwyn_Movie/Declared.xml).
// - details_gallery: a tree in a meadow; three leaves hang on its trunk (by "parent"), turned by
//   their start angles, a bird sits turned in the sky and a fallen leaf lies upside down in the
//   grass: five details (looks slot 0 and 1 idle, 2 lit, 3 found with a gold ring).
// - flashlight_gallery: a dark attic behind the night clip (flashlight_night: the demo clip over
//   a dim room); the light's soft edge and the shade around it; stage 1 hides a key and a coin,
//   stage 2 (a painting fades in) a ring; each found item glows (flashlight_glow) and shows on the
//   shelf at the bottom (looks 2 and 5 of its place).
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kTool = "make_gallery_scene";
using template_text::kFolder;
using template_text::Sprite;
using template_text::States;
using template_text::Tag;

std::string Element(int id, int mutex, const std::string& states, float x, float y, const std::string& members)
{
    return template_text::Element(id, mutex, states, x, y, members);
}

// --- Find the details ---

constexpr int kLeafW = 44;
constexpr int kLeafH = 24;
constexpr int kBirdW = 60;
constexpr int kBirdH = 34;
// The meadow stays inside the window's frame.
constexpr int kInset = 10;

// A leaf in a look: 1 idle, 2 lit, 3 found (gold ring about it).
void Leaf(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kLeafW / 2.0f;
    const float cy = y0 + kLeafH / 2.0f;
    if (look == 3)
        c.FillColor(x0, y0, x0 + kLeafW, y0 + kLeafH,
                    [=](float x, float y) { return std::fabs(SdEllipse(x, y, cx, cy, 20.0f, 10.5f)) - 1.5f; }, Hex(0xf0c030));
    const Rgba body = look == 2 ? Hex(0x9ad84a) : look == 3 ? Hex(0xc8b040) : Hex(0x4f9a3a);
    c.FillColor(x0, y0, x0 + kLeafW, y0 + kLeafH, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 17.0f, 8.0f); }, body);
    Line(c, cx - 15, cy, cx + 15, cy, 0.8f, Hex(0x2e5a22));
}

// A bird in a look: a round body, a head and a beak.
void Bird(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kBirdW / 2.0f;
    const float cy = y0 + kBirdH / 2.0f;
    if (look == 3)
        c.FillColor(x0, y0, x0 + kBirdW, y0 + kBirdH,
                    [=](float x, float y) { return std::fabs(SdEllipse(x, y, cx, cy, 27.0f, 15.0f)) - 1.5f; }, Hex(0xf0c030));
    const Rgba body = look == 2 ? Hex(0x5a86e0) : Hex(0x34508a);
    c.FillColor(x0, y0, x0 + kBirdW, y0 + kBirdH, [=](float x, float y) { return SdEllipse(x, y, cx - 4, cy + 2, 16.0f, 9.0f); }, body);
    Disc(c, cx + 12, cy - 4, 7.0f, body);
    FillPolygon(c, {{cx + 18, cy - 6}, {cx + 26, cy - 3}, {cx + 18, cy - 1}}, Hex(0xf0a030));
    Disc(c, cx + 13, cy - 6, 1.5f, Hex(0xffffff));
}

bool WriteDetails(const std::filesystem::path& folder)
{
    const std::string game = "details_gallery";
    // The meadow inside the window's frame (its picture in window units), the trunk (70 x 220)
    // beside it, the looks below.
    Canvas picture(600, 384 + 2 * kBirdH);
    Box(picture, kInset, kInset, 512 - kInset, 384 - kInset, 0, Hex(0x9cc8e8));
    Box(picture, kInset, 260, 512 - kInset, 384 - kInset, 0, Hex(0x6aa84a));
    Disc(picture, 430, 60, 28, Hex(0xfff2b0));
    Box(picture, 522, 10, 578, 230, 14, Hex(0x7a5232));
    Box(picture, 538, 30, 546, 200, 4, Hex(0x5e3e24));
    std::string res = Sprite(game, "spt_details_meadow", kInset, kInset, 512 - 2 * kInset, 384 - 2 * kInset,
                             256 - kInset, 192 - kInset) +
                      Sprite(game, "spt_details_trunk", 512, 0, 80, 240, 40, 120);
    for (int look = 1; look <= 3; ++look) {
        const int lx = (look - 1) * kLeafW;
        Leaf(picture, static_cast<float>(lx), 384, look);
        res += Sprite(game, "spt_details_leaf_" + std::to_string(look), lx, 384, kLeafW, kLeafH, kLeafW / 2, kLeafH / 2);
        const int bx = 3 * kLeafW + (look - 1) * kBirdW;
        Bird(picture, static_cast<float>(bx), 384, look);
        res += Sprite(game, "spt_details_bird_" + std::to_string(look), bx, 384, kBirdW, kBirdH, kBirdW / 2, kBirdH / 2);
    }
    const auto looks = [](const std::string& prefix) {
        return States({prefix + "_1", prefix + "_1", prefix + "_2", prefix + "_3"});
    };
    const std::string found = "<press_sound>snd_click</press_sound><cursor>spt_cursor_lupa</cursor>";
    std::string elements = Element(1, 0, States({"spt_details_meadow"}), 256, 192, "") +
                           Element(2, 1000, States({"spt_details_trunk", "spt_details_trunk", "spt_details_trunk"}), 256, 250, "");
    // The leaves hang on the trunk (its "mutex" 1000): places from the trunk's.
    const float leaves[3][3] = {{-52, -92, 30}, {50, -70, -60}, {4, -122, 90}};
    for (int k = 0; k < 3; ++k)
        elements += Element(3 + k, 1 + k, looks("spt_details_leaf"), leaves[k][0], leaves[k][1],
                            "<parent>1000</parent>" + Tag("first_angle", static_cast<int>(leaves[k][2])) + found);
    elements += Element(6, 4, looks("spt_details_bird"), 380, 96, Tag("first_angle", 15) + found);
    elements += Element(7, 5, looks("spt_details_leaf"), 120, 330, Tag("first_angle", 180) + found);
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's find-the-details picture: a meadow (mutex 0), a trunk (mutex 1000) with three leaves hung on it by "
        "parent and turned by first_angle, a turned bird and a fallen leaf; the five details (mutex 1 to 5) found by a "
        "release each, the picture solved once all are found",
        game, "    <sound_win>snd_game_start</sound_win>\n", elements);
    return template_text::WriteGame(kTool, folder, game, picture,
                                    "The gallery's find-the-details picture: the meadow, the trunk, a leaf and a bird in three "
                                    "looks (idle, lit, found)",
                                    res, desc);
}

// --- The flashlight ---

constexpr int kLight = 220;
constexpr int kItem = 48;
constexpr int kPlace = 56;

// The light: clear in its middle, darkening to the shade's alpha at its edge (the shade's own
// alpha, 230 of 255, drawn around it).
void LightEdge(Canvas& c)
{
    for (int y = 0; y < kLight; ++y)
        for (int x = 0; x < kLight; ++x) {
            const float r = std::hypot(static_cast<float>(x) + 0.5f - kLight / 2.0f, static_cast<float>(y) + 0.5f - kLight / 2.0f);
            const float t = std::clamp((r - 60.0f) / 48.0f, 0.0f, 1.0f);
            c.At(x, y) = {0.0f, 0.0f, 0.0f, 0.9f * t * t * (3.0f - 2.0f * t)};
        }
}

// The three items: 0 a key, 1 a coin, 2 a ring; each in a cell of kItem.
void Item(Canvas& c, float x0, float y0, int kind)
{
    const float cx = x0 + kItem / 2.0f;
    const float cy = y0 + kItem / 2.0f;
    switch (kind) {
    case 0:
        Ring(c, cx - 10, cy, 8, 3, Hex(0xe0b040));
        Line(c, cx - 2, cy, cx + 18, cy, 2.5f, Hex(0xe0b040));
        Line(c, cx + 12, cy, cx + 12, cy + 7, 2.0f, Hex(0xe0b040));
        Line(c, cx + 17, cy, cx + 17, cy + 6, 2.0f, Hex(0xe0b040));
        break;
    case 1:
        Disc(c, cx, cy, 14, Hex(0xd8a830));
        Ring(c, cx, cy, 10, 1.2f, Hex(0xf4d070));
        break;
    default:
        Ring(c, cx, cy + 4, 11, 3, Hex(0xd0d8e0));
        FillPolygon(c, {{cx, cy - 16}, {cx + 6, cy - 8}, {cx, cy - 3}, {cx - 6, cy - 8}}, Hex(0xc04060));
        break;
    }
}

bool WriteFlashlight(const std::filesystem::path& folder)
{
    const std::string game = "flashlight_gallery";
    // The attic (512 x 384), the light (kLight square), the painting, the three items, the
    // shelf's place empty and holding each item, the glow.
    Canvas picture(512 + kLight, 384 + 2 * kPlace);
    Box(picture, 0, 0, 512, 384, 0, Hex(0x3a2e26));
    for (int k = 0; k < 6; ++k)
        Box(picture, static_cast<float>(k) * 86.0f, 0, static_cast<float>(k) * 86.0f + 6, 320, 0, Hex(0x2a201a));
    Box(picture, 0, 320, 512, 384, 0, Hex(0x4a3a2c));
    // The attic's window lets the night clip behind it show.
    Box(picture, 296, 36, 464, 164, 4, Hex(0x1a1410));
    for (int y = 44; y < 156; ++y)
        for (int x = 304; x < 456; ++x)
            picture.At(x, y) = {0.0f, 0.0f, 0.0f, 0.0f};
    std::string res = Sprite(game, "spt_flashlight_attic", 0, 0, 512, 384, 0, 0);
    Canvas light(kLight, kLight);
    LightEdge(light);
    for (int y = 0; y < kLight; ++y)
        for (int x = 0; x < kLight; ++x)
            picture.At(512 + x, y) = light.At(x, y);
    // A cell left clear: the look of the movies' elements, drawn under their movies.
    res += Sprite(game, "spt_flashlight_none", 512 + kLight - 8, 384 + 2 * kPlace - 8, 8, 8, 4, 4);
    res += Sprite(game, "spt_flashlight_light", 512, 0, kLight, kLight, kLight / 2, kLight / 2);
    // The painting of stage 2 (120 x 90) under the light's copy.
    Box(picture, 512, static_cast<float>(kLight), 632, static_cast<float>(kLight) + 90, 6, Hex(0x8a6a3a));
    Box(picture, 520, static_cast<float>(kLight) + 8, 624, static_cast<float>(kLight) + 82, 2, Hex(0x5a7aa8));
    Disc(picture, 590, static_cast<float>(kLight) + 30, 10, Hex(0xf0e0a0));
    res += Sprite(game, "spt_flashlight_painting", 512, kLight, 120, 90, 60, 45);
    const char* const items[3] = {"key", "coin", "ring"};
    for (int k = 0; k < 3; ++k) {
        const int ix = k * kItem;
        Item(picture, static_cast<float>(ix), 384, k);
        res += Sprite(game, std::string("spt_flashlight_") + items[k], ix, 384, kItem, kItem, kItem / 2, kItem / 2);
        // The shelf's place: empty (looks 1, 3, 4), holding the item (2) and glowing with it (5).
        const int px = 3 * kItem + k * 2 * kPlace;
        Box(picture, static_cast<float>(px) + 2, 386, static_cast<float>(px + kPlace) - 2, 384 + kPlace - 2, 8, Hex(0x6a5440));
        Box(picture, static_cast<float>(px + kPlace) + 2, 386, static_cast<float>(px + 2 * kPlace) - 2, 384 + kPlace - 2, 8,
            Hex(0x8a7050));
        Item(picture, static_cast<float>(px + kPlace) + 4, 388, k);
        res += Sprite(game, std::string("spt_flashlight_place_") + items[k], px, 384, kPlace, kPlace, kPlace / 2, kPlace / 2);
        res += Sprite(game, std::string("spt_flashlight_placed_") + items[k], px + kPlace, 384, kPlace, kPlace, kPlace / 2,
                      kPlace / 2);
    }
    // The glow of a found item (its movie's picture).
    Canvas glow(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const float r = std::hypot(static_cast<float>(x) - 48.0f, static_cast<float>(y) - 48.0f) / 48.0f;
            glow.At(x, y) = {1.0f, 0.92f, 0.6f, std::clamp(1.0f - r, 0.0f, 1.0f) * 0.8f};
        }
    bool ok = content::WritePng(folder / "flashlight_glow.png", glow.Width(), glow.Height(), glow.ToBytes());
    ok = content::WriteText(folder / "flashlight_glow.xml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The glow over a found item of the gallery's "
                            "flashlight, one second (tools/" + std::string(kTool) + ") -->\n<Scene>\n"
                            "    <life_time>1</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
                            "            <resource>" + kFolder + "flashlight_glow.png</resource>\n"
                            "            <hot_spot>1</hot_spot>\n            <life_time>1</life_time>\n"
                            "            <max_alpha>230</max_alpha>\n            <alpha_enable_coeff>8</alpha_enable_coeff>\n"
                            "            <alpha_disable_coeff>4</alpha_disable_coeff>\n            <affine_behavior size=\"1\">\n"
                            "                <action><type>scale</type><coeff>1</coeff><scale>1.6</scale></action>\n"
                            "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n") && ok;
    // The night clip behind the attic: the demo video, dim, for as long as the game runs.
    ok = content::WriteText(folder / "flashlight_night.xml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The night behind the gallery's flashlight: the "
                            "demo clip, dim and looping, over the attic's window (tools/" + std::string(kTool) + ") -->\n"
                            "<Scene>\n    <life_time>100000</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
                            "            <movie_avi>Data/Video/demo.avi</movie_avi>\n"
                            "            <create_anim_position x=\"0\" y=\"0\"/>\n            <life_time>100000</life_time>\n"
                            "            <loop>1</loop>\n            <max_alpha>90</max_alpha>\n"
                            "            <alpha_enable_coeff>2</alpha_enable_coeff>\n        </Layer>\n    </Layers>\n</Scene>\n") &&
         ok;

    const std::string item = "<min_length>160</min_length>";
    std::string elements =
        Element(1, 100, States({"spt_flashlight_none"}), 0, 0, "<movie>flashlight_night</movie>") +
        Element(2, 0, States({"spt_flashlight_attic", "spt_flashlight_attic"}), 0, 0, "") +
        Element(3, 0, States({"spt_flashlight_painting", "spt_flashlight_painting"}), 360, 130, Tag("sequence", 2)) +
        Element(4, 10, States({"spt_flashlight_light", "spt_flashlight_light"}), 256, 192, "");
    // Items 11 to 13 (stage 1, 1, 2), their glows 21 to 23 and their shelf places 31 to 33.
    const float at[3][2] = {{96, 120}, {420, 250}, {200, 260}};
    const int stage[3] = {1, 1, 2};
    for (int k = 0; k < 3; ++k) {
        const std::string name = items[k];
        elements += Element(11 + k, 30, States({"spt_flashlight_" + name, "spt_flashlight_" + name}), at[k][0], at[k][1],
                            Tag("sequence", stage[k]) + Tag("brush", 31 + k) + item);
    }
    for (int k = 0; k < 3; ++k)
        elements += Element(21 + k, 60, States({"spt_flashlight_none", "spt_flashlight_none"}), at[k][0], at[k][1],
                            Tag("brush", 11 + k) + "<movie>flashlight_glow</movie>");
    for (int k = 0; k < 3; ++k) {
        const std::string empty = "spt_flashlight_place_" + std::string(items[k]);
        const std::string full = "spt_flashlight_placed_" + std::string(items[k]);
        elements += Element(31 + k, 70, States({empty, empty, full, empty, empty, full}), 176 + 80.0f * static_cast<float>(k), 350,
                            Tag("brush", 11 + k));
    }
    const std::string head = "    <time_spawn_period>0.6</time_spawn_period>\n    <time_gun_spawn>0.8</time_gun_spawn>\n"
                             "    <wait_demo_step>400</wait_demo_step>\n    <step>230</step>\n"
                             "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's flashlight: the night clip (mutex 100), the attic, the painting of stage 2, the light (mutex 10); "
        "items (mutex 30) a key and a coin in stage 1 and a ring in stage 2, found by a release, each with its glow (mutex "
        "60) and its place on the shelf (mutex 70)",
        game, head, elements);
    return template_text::WriteGame(kTool, folder, game, picture,
                                    "The gallery's flashlight: the attic, the light, the painting, three items and their shelf "
                                    "places",
                                    res, desc) &&
           ok;
}

} // namespace

bool WriteSceneGames(const std::filesystem::path& folder)
{
    const bool ok = WriteDetails(folder);
    return WriteFlashlight(folder) && ok;
}
