// The gallery's match-3 boards, written into OUT/Data/Maps/Gallery/:
// - match3_gallery.xml: an 8 x 8 board at (352, 192), cells of 40: two holes in the bottom
//   corners, two blocked cells (an ice block of two levels each), two counter cells of two
//   clears, a trap cell under an artefact cell; six kinds of stones; some pearls sparkle and give
//   the bomb when taken;
// - match3_limit_gallery.xml: the same board for a level played with a click limit;
// - match3_small_gallery.xml: a 6 x 6 board for the small game;
// - match3_gallery.res: the stones' animations (two layers: the stone, and a glint over it),
//   the cell backs and the trap, hint and spark animations; m3_anims/*.xml their descriptions;
// - objects/m3_*.xml: the stones, the ice block and the amulet (the artefact), with their looks
//   by the names of the chip's states; the bomb, a booster that the small board gives as its
//   reward and the 2000-point board lets the player use (its blast an animation of 120 x 120);
// - match3_gallery_extra.png: the blast, the bomb's icon and the small board's goal counters (a
//   back with a groove, and the fills of the ruby and the topaz).
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the boards' files from code: pictures are painted with shape helpers, and the scripts and
// XML are put together as strings. WriteMatch3Games first collects a list of animations and a list
// of object texts, then sizes the picture from the finished animation list, paints one row per
// entry and writes the matching script block and description in the same pass. Names tie the parts
// together: an entry "m3_hint" becomes "anim_m3_hint" in the script and m3_anims/m3_hint.xml, and
// objects and levels refer to it as plain "m3_hint". Results gather in one flag, so a failed write
// does not stop the rest.
constexpr float kPi = 3.14159265f;
// The same 40 also stands as a literal in the script's rects and hotspots, in the levels' segment
// sizes and in the painters' offsets such as x + 20, so changing this constant alone would put
// pictures and texts out of step.
constexpr int kSide = 40; // a cell, and every frame of the animations
// The picture is kFrames * kSide = 320 wide, so an animation may have at most 8 frames; m3_glint
// uses all of them.
constexpr int kFrames = 8; // frames per row of the picture
const std::string kFolder = "Data/Maps/Gallery/";

// Spaces the corners evenly on a circle of radius r, the first at angle `turn`. As y grows
// downwards here, -pi/2 puts the first corner at the top, as for the topaz's triangle; four
// corners with turn 0 stand on a point, with pi/4 on a flat side. With 0 corners the list is
// empty.
std::vector<Pt> Regular(float cx, float cy, float r, int corners, float turn)
{
    std::vector<Pt> v;
    for (int k = 0; k < corners; ++k) {
        const float a = turn + 2.0f * kPi * static_cast<float>(k) / static_cast<float>(corners);
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

// A stone's looks in one record. The name is also the stem of its five animation names, its object
// file and its type in the levels, so it has to be unique and fit for a file name and for XML.
struct TStone {
    const char* name;
    std::uint32_t colour;
    int corners; // 0 a disc
    float turn;
};

// The order matters: the goal counters take entries 0 (ruby) and 3 (topaz) by index. The length is
// fixed too; with fewer initialisers the last name would be null, and building a std::string from
// it is undefined.
const TStone kStones[6] = {
    {"m3_ruby", 0xd0303a, 0, 0.0f},          {"m3_sapphire", 0x2f5fd0, 4, 0.0f},
    {"m3_emerald", 0x2fa050, 4, kPi / 4.0f}, {"m3_topaz", 0xf0b020, 3, -kPi / 2.0f},
    {"m3_amethyst", 0x9040c0, 6, 0.0f},      {"m3_pearl", 0xe8e4dc, 8, 0.0f},
};

// One stone at the middle of a frame, of radius r, lit by `light` (0 plain .. 1 white).
void Stone(Canvas& c, float x0, float y0, const TStone& s, float r, float light, float alpha = 1.0f)
{
    // The stone is centred in a 40 x 40 frame whose corner is (x0, y0); to centre one at some
    // point, a caller passes that point less 20 in both directions.
    const float cx = x0 + kSide / 2.0f, cy = y0 + kSide / 2.0f;
    Rgba body = Mix(Hex(s.colour), Hex(0xffffff), light);
    body.a = alpha;
    // The rim is shaded from the unlit colour, so `light` whitens the body alone and a lit stone
    // keeps its outline.
    Rgba edge = Shade(Hex(s.colour), 0.55f);
    edge.a = alpha;
    // A disc needs its own branch, since Regular would return no corners for 0. Both shapes are
    // drawn twice, the smaller body over the dark rim, so r has to stay above 3; the smallest in
    // use is 3.8, in the last "accepted" frame.
    if (s.corners == 0) {
        Disc(c, cx, cy, r, edge);
        Disc(c, cx, cy, r - 2.5f, body);
    } else {
        FillPolygon(c, Regular(cx, cy, r, s.corners, s.turn), edge);
        // The inset is measured at the corners, so the rim is thinner along the sides: for the
        // topaz's triangle 3 * cos(60 degrees) = 1.5, for a square about 2.1.
        FillPolygon(c, Regular(cx, cy, r - 3.0f, s.corners, s.turn), body);
    }
    // The highlight's opacity is scaled by alpha and its place and size by r, so it shrinks and
    // fades together with the stone.
    Rgba shine = Hex(0xffffff, 0.55f * alpha);
    Disc(c, cx - r * 0.35f, cy - r * 0.35f, r * 0.22f, shine);
}

// One row of the picture. The painter gets the frame's top left corner in the shared picture, not
// a canvas of its own, so it has to keep within 40 x 40 or it would spill into the neighbouring
// frame or row. The list index of the entry decides its row.
struct TAnim {
    std::string name;
    int frames;
    int fps;
    bool loop;
    std::function<void(Canvas&, float, float, int)> paint; // frame k at (x, y)
};

// Writes a counted list, the size attribute taken from the vector so that it can't drift from the
// items. An empty list still gives the tag, with size="0". Names go in as they are, without XML
// escaping.
std::string Items(const char* tag, const std::vector<std::string>& names)
{
    std::string out = "<";
    out += tag;
    out += " size=\"" + std::to_string(names.size()) + "\">";
    for (const std::string& n : names)
        out += "<item>" + n + "</item>";
    return out + "</" + tag + ">";
}

// Joins one state of an object to its animations on the two layers; an object without a second
// layer passes {} and gets an empty states_second list.
std::string Look(const std::string& state, const std::vector<std::string>& first, const std::vector<std::string>& second)
{
    return "        <animation><name>" + state + "</name>" + Items("states", first) + Items("states_second", second) + "</animation>\n";
}

// Chips stand on layer 1: the board takes an object above that layer over a cell that is no
// longer locked for an overlay whose cell was cleared.
std::string ObjectXml(const std::string& comment, const std::string& name, const std::string& flags, const std::vector<std::string>& looks)
{
    // The comment goes inside an XML comment, so it must not hold a double hyphen. `flags` is
    // pasted in as ready lines and has to bring its own indent and line end. The name serves as
    // the type as well; the bomb's type is exchanged later, just before its file is written.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " (tools/make_gallery_match3) -->\n<Object>\n"
                      "    <name>" + name + "</name>\n    <match3_autofind_delete_object>0</match3_autofind_delete_object>\n"
                      "    <type>" + name + "</type>\n    <layer>1</layer>\n" + flags +
                      "    <animation_descs size=\"" + std::to_string(looks.size()) + "\">\n";
    for (const std::string& l : looks)
        out += l;
    return out + "    </animation_descs>\n    <states size=\"1\">\n        <states/>\n    </states>\n</Object>\n";
}

// A level: `rows` of cell types, `clears` of required clears, the kinds and the board's corner.
std::string Level(const std::string& comment, int size, float x, float y, const std::vector<std::string>& rows,
                  const std::vector<std::string>& clears, const std::string& extra)
{
    // Turns compact rows into the spaced form of the file: "11411411" becomes "1 1 4 1 1 4 1 1" on
    // a line of its own. Each character is one cell, so a value can't have more than one digit.
    auto matrix = [](const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& line : lines) {
            std::string spaced;
            // The space goes before each character except the first, so a line has no trailing
            // blank.
            for (char ch : line)
                spaced += std::string(spaced.empty() ? "" : " ") + ch;
            out += "\n        " + spaced;
        }
        return out + "\n    ";
    };
    std::string objects;
    for (const TStone& s : kStones)
        objects += "<item>" + std::string(s.name) + "</item>";
    // These two join the six stones to make the 8 that is written as a literal in random_objects
    // below; adding a stone means changing that number as well.
    objects += "<item>m3_ice</item><item>m3_amulet</item>";
    // One `size` serves as both width and height, so the boards are square. Nothing here checks
    // the matrices against it: the caller has to pass `size` rows of `size` characters in both
    // `rows` and `clears`. The hint, trap and spark names must match entries of the animation
    // list, and the spt_ names the sprites added to the script.
    return "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/make_gallery_match3) -->\n<TWordsDesc>\n"
           "    <Puzzle><field_data><position x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" /></field_data></Puzzle>\n"
           "    <width>" + std::to_string(size) + "</width>\n    <height>" + std::to_string(size) + "</height>\n"
           "    <width_segment>40</width_segment>\n    <height_segment>40</height_segment>\n"
           "    <words>" + matrix(rows) + "</words>\n    <iterations_matrix>" + matrix(clears) + "</iterations_matrix>\n"
           "    <random_objects size=\"8\">" + objects + "</random_objects>\n" + extra +
           "    <min_time_limit>3</min_time_limit>\n    <max_time_limit>9</max_time_limit>\n"
           "    <prompt_time_min_limit>1</prompt_time_min_limit>\n    <prompt_time_max_limit>2</prompt_time_max_limit>\n"
           "    <prompt_life_time>3</prompt_life_time>\n    <hint_anim>m3_hint</hint_anim>\n    <trap_anim>m3_trap</trap_anim>\n"
           "    <back_translate_1>m3_spark</back_translate_1>\n    <back_translate_2>m3_spark</back_translate_2>\n"
           "    <back_counter_spt>spt_m3_cell</back_counter_spt>\n"
           "    <back_counter_check_spt1>spt_m3_counter1</back_counter_check_spt1>\n"
           "    <back_counter_check_spt2>spt_m3_counter2</back_counter_check_spt2>\n"
           "</TWordsDesc>\n";
}

} // namespace

// The order inside is fixed by the data: the animation list has to be complete before the picture
// is made, since its height comes from the list, and the picture and script are written only after
// the last frame, cell back and sprite line are in them. Object texts can be collected at any
// point before the final loop because they refer to animations by name only.
bool WriteMatch3Games(const std::filesystem::path& folder)
{
    std::vector<TAnim> anims;
    std::vector<std::pair<std::string, std::string>> objects; // file name, text
    // The glint over every stone: a small star crossing it once.
    anims.push_back({"m3_glint", 8, 10, false, [](Canvas& c, float x, float y, int k) {
                         // The star crosses in frames 0 to 4 and the last three stay unpainted, so
                         // at 10 frames a second it shows for half a second, followed by 0.3
                         // seconds of nothing.
                         if (k >= 5)
                             return;
                         // t runs from 0 to 1 over the five painted frames, taking the star from
                         // (10, 12) to (30, 18) within its frame.
                         const float t = static_cast<float>(k) / 4.0f;
                         const float cx = x + 10.0f + 20.0f * t, cy = y + 12.0f + 6.0f * t;
                         FillPolygon(c, {{cx, cy - 5}, {cx + 1.5f, cy - 1.5f}, {cx + 5, cy}, {cx + 1.5f, cy + 1.5f}, {cx, cy + 5},
                                         {cx - 1.5f, cy + 1.5f}, {cx - 5, cy}, {cx - 1.5f, cy - 1.5f}},
                                     Hex(0xffffff, 0.9f));
                     }});
    // Each stone adds five rows: base, idle, over, selected and accepted. The suffixes given here
    // are used again in the Look calls at the end of the loop, so both have to change together.
    for (const TStone& s : kStones) {
        const std::string n = s.name;
        // The painters capture the stone by value because they run later, in the painting loop,
        // when this loop's variables are gone.
        anims.push_back({n + "_base", 1, 10, false, [s](Canvas& c, float x, float y, int) { Stone(c, x, y, s, 15.0f, 0.0f); }});
        // The radius swells by a half sine: 15 at frame 0, about 16.9 at frames 2 and 3, and 15
        // again at frame 5. It starts and ends at the base look's size, so going from one to the
        // other makes no jump.
        anims.push_back({n + "_idle", 6, 12, false, [s](Canvas& c, float x, float y, int k) {
                             Stone(c, x, y, s, 15.0f + 2.0f * std::sin(kPi * static_cast<float>(k) / 5.0f), 0.0f);
                         }});
        // Under the pointer the stone is larger (17 against 15) and 30 percent whiter; 17 still
        // leaves 3 pixels to the frame's edge.
        anims.push_back({n + "_over", 1, 10, false, [s](Canvas& c, float x, float y, int) { Stone(c, x, y, s, 17.0f, 0.3f); }});
        // The ring brightens over the four frames, its opacity going 0.5, 0.62, 0.74, 0.86, while
        // the stone stays the same.
        anims.push_back({n + "_selected", 4, 8, false, [s](Canvas& c, float x, float y, int k) {
                             // Taking the absolute distance to a circle less 1.5 turns the disc
                             // into a ring 3 wide, here from radius 16.5 to 19.5: just outside the
                             // stone of radius 16 and just inside the frame.
                             c.FillColor(x, y, x + kSide, y + kSide,
                                         [=](float px, float py) { return std::fabs(SdCircle(px, py, x + 20, y + 20, 18.0f)) - 1.5f; },
                                         Hex(0xfff0a0, 0.5f + 0.12f * static_cast<float>(k)));
                             Stone(c, x, y, s, 16.0f, 0.15f);
                         }});
        // The stone shrinks, whitens and fades at once: from frame 0 to 4 the radius goes from 15
        // to 3.8, the light from 0 to 0.8 and the opacity from 1 to 0.28. More frames at this step
        // would take the radius below the rim's width.
        anims.push_back({n + "_accepted", 5, 15, false, [s](Canvas& c, float x, float y, int k) {
                             Stone(c, x, y, s, 15.0f - 2.8f * static_cast<float>(k), 0.2f * static_cast<float>(k),
                                   1.0f - 0.18f * static_cast<float>(k));
                         }});
        // The ruby and the topaz fill the small board's goal counters.
        const std::string goal = n == "m3_ruby" || n == "m3_topaz"
                                     ? "    <left_gui_back_spt>spt_m3_goal_back</left_gui_back_spt>\n    <left_gui_norm_spt>spt_" +
                                           n.substr(3) + "_goal</left_gui_norm_spt>\n"
                                     : std::string();
        // Falling reuses the base animation. The accepted state puts the vanishing stone on the
        // second layer too, in place of the glint, so no star crosses a stone that is going.
        // `goal` is empty except for the ruby and the topaz.
        objects.emplace_back(n + ".xml", ObjectXml("A stone of the match-3 boards", n, goal,
                                                   {Look("base_default", {n + "_base"}, {"m3_glint"}),
                                                    Look("idle", {n + "_idle"}, {"m3_glint"}), Look("over", {n + "_over"}, {"m3_glint"}),
                                                    Look("fall", {n + "_base"}, {"m3_glint"}),
                                                    Look("selected", {n + "_selected"}, {"m3_glint"}),
                                                    Look("accepted", {n + "_accepted"}, {n + "_accepted"})}));
    }
    // The ice block: two levels of ice over a grey stone; breaking; free it is the grey stone.
    const TStone grey{"m3_ice", 0x8890a0, 0, 0.0f};
    // Each level is a translucent sheet set 3 pixels further in than the one before: the first
    // spans 3 to 37, the second 6 to 34. `alpha` fades the sheets alone; the grey stone under them
    // stays solid.
    auto ice = [grey](Canvas& c, float x, float y, int levels, float alpha) {
        Stone(c, x, y, grey, 14.0f, 0.0f);
        for (int l = 0; l < levels; ++l)
            c.FillColor(x, y, x + kSide, y + kSide,
                        [=](float px, float py) { return SdRoundBox(px, py, x + 3 + 3 * l, y + 3 + 3 * l, x + 37 - 3 * l, y + 37 - 3 * l, 5); },
                        Hex(0xc8e8ff, 0.35f * alpha));
    };
    anims.push_back({"m3_ice_1", 1, 10, false, [ice](Canvas& c, float x, float y, int) { ice(c, x, y, 1, 1.0f); }});
    anims.push_back({"m3_ice_2", 1, 10, false, [ice](Canvas& c, float x, float y, int) { ice(c, x, y, 2, 1.0f); }});
    // The sheet fades through 1, 0.75, 0.5 and 0.25. Frame 0 equals m3_ice_1, and the stone
    // beneath is the one of m3_ice_free, so the break joins onto both looks without a shift.
    anims.push_back({"m3_ice_break", 4, 12, false,
                     [ice](Canvas& c, float x, float y, int k) { ice(c, x, y, 1, 1.0f - 0.25f * static_cast<float>(k)); }});
    anims.push_back({"m3_ice_free", 1, 10, false, [grey](Canvas& c, float x, float y, int) { Stone(c, x, y, grey, 14.0f, 0.0f); }});
    // base_block lists the look with one sheet first and the look with two second, so the position
    // in the list follows the number of levels left. The break animation serves both for coming
    // free and for being taken.
    objects.emplace_back("m3_ice.xml", ObjectXml("The ice block of the blocked cells: two levels, then a grey stone", "m3_ice",
                                                 "    <blocked>true</blocked>\n",
                                                 {Look("base_default", {"m3_ice_free"}, {}), Look("base_block", {"m3_ice_1", "m3_ice_2"}, {}),
                                                  Look("blocked_free", {"m3_ice_break"}, {}),
                                                  Look("accepted", {"m3_ice_break"}, {})}));
    // The amulet: the artefact that the trap cell takes.
    anims.push_back({"m3_amulet", 1, 10, false, [](Canvas& c, float x, float y, int) {
                         // Two discs about the same point leave a gold rim 4 wide round the green
                         // middle. The small ring above is drawn last, so it lies over the top of
                         // the rim.
                         Disc(c, x + 20, y + 22, 12, Hex(0xc09030));
                         Disc(c, x + 20, y + 22, 8, Hex(0x40c0b0));
                         c.FillColor(x, y, x + kSide, y + kSide,
                                     [=](float px, float py) { return std::fabs(SdCircle(px, py, x + 20, y + 10, 6)) - 1.2f; }, Hex(0xc09030));
                     }});
    // m3_spark is added to the list further down; only its name is needed here, so the order of
    // the two does not matter.
    objects.emplace_back("m3_amulet.xml", ObjectXml("The amulet: an artefact that falls with the board until the trap cell takes it",
                                                    "m3_amulet", "    <artefact>true</artefact>\n",
                                                    {Look("base_default", {"m3_amulet"}, {}), Look("accepted", {"m3_spark"}, {})}));
    // The glow rises and falls evenly: k gives 0, 1, 2, 2, 1, 0, so the opacity goes 0.5, 0.7,
    // 0.9, 0.9, 0.7, 0.5. First and last frame are alike, which lets the loop run on without a
    // jump.
    anims.push_back({"m3_hint", 6, 10, true, [](Canvas& c, float x, float y, int k) {
                         const float a = 0.25f + 0.1f * static_cast<float>(k < 3 ? k : 5 - k);
                         c.FillColor(x, y, x + kSide, y + kSide,
                                     [=](float px, float py) { return std::fabs(SdRoundBox(px, py, x + 2, y + 2, x + 38, y + 38, 6)) - 1.5f; },
                                     Hex(0xffffa0, a * 2.0f));
                     }});
    anims.push_back({"m3_trap", 4, 6, true, [](Canvas& c, float x, float y, int k) {
                         for (int t = 0; t < 4; ++t) {
                             // Four strokes a quarter turn apart, all turned by another 0.2
                             // radians each frame. They reach from radius 6 to 17 and are 1.5
                             // thick to each side, so they stay inside the frame at any angle.
                             const float a = kPi / 2.0f * static_cast<float>(t) + 0.2f * static_cast<float>(k);
                             c.FillColor(x, y, x + kSide, y + kSide,
                                         [=](float px, float py) {
                                             return SdSegment(px, py, x + 20 + 6 * std::cos(a), y + 20 + 6 * std::sin(a), x + 20 + 17 * std::cos(a),
                                                              y + 20 + 17 * std::sin(a), 1.5f);
                                         },
                                         Hex(0x705040, 0.8f));
                         }
                     }});
    // A ring that grows from radius 4 to 16 while its opacity drops from 1 to 0.28; with its
    // thickness it ends at 17.2, short of the frame's edge at 20.
    anims.push_back({"m3_spark", 5, 15, false, [](Canvas& c, float x, float y, int k) {
                         const float r = 4.0f + 3.0f * static_cast<float>(k);
                         c.FillColor(x, y, x + kSide, y + kSide,
                                     [=](float px, float py) { return std::fabs(SdCircle(px, py, x + 20, y + 20, r)) - 1.2f; },
                                     Hex(0xfff8c0, 1.0f - 0.18f * static_cast<float>(k)));
                     }});

    // The bomb: a booster of radius 1 (its type is the booster's kind); on the board it is a
    // black ball with a fuse, in the inventory its icon; let go, it blasts.
    anims.push_back({"m3_bomb", 1, 10, false, [](Canvas& c, float x, float y, int) {
                         // The ball sits a little left of and below the middle, spanning 6 to 32
                         // across and 10 to 36 down, which leaves the upper right corner for the
                         // fuse and its flame.
                         Disc(c, x + 19, y + 23, 13, Hex(0x202024));
                         Disc(c, x + 15, y + 19, 4, Hex(0x6a6a78));
                         c.FillColor(x, y, x + kSide, y + kSide, [=](float px, float py) { return SdSegment(px, py, x + 26, y + 12, x + 32, y + 5, 1.6f); },
                                     Hex(0xc09050));
                         Disc(c, x + 33, y + 5, 3, Hex(0xffc040));
                     }});
    // m3_blast is not in the animation list because its frames are 120 wide and don't fit the rows
    // of 40; it is painted, declared and described separately below.
    objects.emplace_back("m3_bomb.xml", ObjectXml("The bomb: a booster of the match-3 boards; let go over a cell, it takes the 3 x 3 "
                                                  "cells around it",
                                                  "m3_bomb",
                                                  "    <name_desc>m3_bomb_name</name_desc>\n    <radius_effect>1</radius_effect>\n"
                                                  "    <sprite_icon>spt_m3_bomb_icon</sprite_icon>\n",
                                                  {Look("base_default", {"m3_bomb"}, {}), Look("accepted", {"m3_blast"}, {})}));

    // The picture: one row per animation, then a row of the cell backs.
    const int rows = static_cast<int>(anims.size()) + 1;
    // The size is settled here, so an animation has to be added above this point. With 40
    // animations and the row of backs there are 41 rows, a picture of 320 x 1640.
    Canvas picture(kFrames * kSide, rows * kSide);
    std::string res = "; The match-3 boards of the gallery (tools/make_gallery_match3): frames of 40 x 40, one animation a row.\n"
                      "Texture \"tex_match3_gallery\" { filename = \"" + kFolder + "match3_gallery.png\" }\n";
    bool ok = true;
    // The index gives both the painted row and the y of the script's rect, so inserting or moving
    // an entry can't separate the two. For example m3_ruby_idle is entry 2: its six frames start
    // at y = 80, at x = 0, 40 and so on to 200.
    for (size_t i = 0; i < anims.size(); ++i) {
        const TAnim& a = anims[i];
        const int y = static_cast<int>(i) * kSide;
        for (int k = 0; k < a.frames; ++k)
            a.paint(picture, static_cast<float>(k * kSide), static_cast<float>(y), k);
        // The rect is that of the first frame, with the number of frames beside it; the hotspot is
        // the frame's middle.
        res += "Animation \"anim_" + a.name + "\" {\n    texture = \"tex_match3_gallery\"\n    rect = 0, " + std::to_string(y) +
               ", 40, 40\n    hotspot = 20, 20\n    frames = " + std::to_string(a.frames) + "\n    fps = " + std::to_string(a.fps) +
               "\n    mode = FORWARD, NOPINGPONG, " + (a.loop ? "LOOP" : "NOLOOP") + "\n    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n";
        // The write stands to the left of && so that it is made even when an earlier one failed;
        // with `ok` first, one failure would skip all later files. The same order is kept for the
        // writes below.
        ok = content::WriteText(folder / "m3_anims" / (a.name + ".xml"),
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- A look of the match-3 boards (tools/make_gallery_match3). -->\n"
                                "<Animation>\n    <Resource path=\"" + kFolder + "match3_gallery.res\">\n        <part><name>anim_" + a.name +
                                    "</name></part>\n    </Resource>\n</Animation>\n") && ok;
    }
    // The row after the last animation, the one that the extra 1 in `rows` made room for.
    const int backs = (rows - 1) * kSide;
    // Three backs side by side: the plain cell, slightly see-through, then the two counter backs,
    // solid and mixed 35 and 70 percent towards blue. Their x of 0, 40 and 80 are repeated by hand
    // in the sprite lines that follow.
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i * kSide), y = static_cast<float>(backs);
        picture.FillColor(x, y, x + kSide, y + kSide, [=](float px, float py) { return SdRoundBox(px, py, x + 1, y + 1, x + 39, y + 39, 4); },
                          i == 0 ? Hex(0x302838, 0.85f) : Mix(Hex(0x302838), Hex(0x5090c0), 0.35f * static_cast<float>(i)));
    }
    res += "Sprite \"spt_m3_cell\" { texture = \"tex_match3_gallery\" rect = 0, " + std::to_string(backs) + ", 40, 40 }\n"
           "Sprite \"spt_m3_counter1\" { texture = \"tex_match3_gallery\" rect = 40, " + std::to_string(backs) + ", 40, 40 }\n"
           "Sprite \"spt_m3_counter2\" { texture = \"tex_match3_gallery\" rect = 80, " + std::to_string(backs) + ", 40, 40 }\n";
    // The extra picture: the blast's six frames of 120 x 120 in its top row; under them the goal
    // counters' back and the two fills (120 x 28 each) and the bomb's icon, a cell of the
    // inventory's 128 x 128 with the bomb in its middle, as the other items' icons fill theirs.
    Canvas extra(720, 248);
    // t runs from 0 to 1 over the six frames. The discs grow from radius 12 to 56 and from 6 to 36
    // while everything fades, so the sixth frame is fully transparent and the blast ends without a
    // cut.
    for (int k = 0; k < 6; ++k) {
        const float cx = 60.0f + 120.0f * static_cast<float>(k), cy = 60.0f, t = static_cast<float>(k) / 5.0f;
        Disc(extra, cx, cy, 12.0f + 44.0f * t, Hex(0xffa030, 0.75f * (1.0f - t)));
        Disc(extra, cx, cy, 6.0f + 30.0f * t, Hex(0xfff0a0, 0.9f * (1.0f - t)));
        for (int ray = 0; ray < 8; ++ray) {
            const float a = kPi / 4.0f * static_cast<float>(ray) + 0.3f * t;
            const float r0 = 10.0f + 30.0f * t, r1 = 22.0f + 36.0f * t;
            // The rectangle given to the fill is the frame's own 120 x 120, so a ray can't reach
            // into the next frame.
            extra.FillColor(cx - 60, cy - 60, cx + 60, cy + 60,
                            [=](float px, float py) {
                                return SdSegment(px, py, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a),
                                                 cy + r1 * std::sin(a), 2.5f);
                            },
                            Hex(0xffe080, 1.0f - t));
        }
    }
    // The icon's cell of 128 starts at (248, 120); the margin of 32 leaves a drawing area of 64 x
    // 64 in its middle. The cell ends at y = 248, which sets the height of this picture.
    constexpr float kIconX = 248.0f + 32.0f, kIconY = 120.0f + 32.0f;
    Disc(extra, kIconX + 30, kIconY + 34, 22, Hex(0x202024));
    Disc(extra, kIconX + 22, kIconY + 26, 7, Hex(0x6a6a78));
    extra.FillColor(kIconX, kIconY, kIconX + 64, kIconY + 64,
                    [=](float px, float py) { return SdSegment(px, py, kIconX + 42, kIconY + 16, kIconX + 52, kIconY + 6, 2.4f); },
                    Hex(0xc09050));
    Disc(extra, kIconX + 53, kIconY + 6, 5, Hex(0xffc040));
    // The groove spans x 160 to 244 and y 122 to 142, to the right of the counter's stone.
    auto groove = [](float px, float py) { return SdRoundBox(px, py, 128 + 32, 122, 128 + 116, 142, 6); };
    extra.FillColor(128, 120, 248, 148, [](float px, float py) { return SdRoundBox(px, py, 130, 121, 246, 147, 8); }, Hex(0x1c1216, 0.85f));
    extra.FillColor(128, 120, 248, 148, [](float px, float py) { return std::fabs(SdRoundBox(px, py, 130, 121, 246, 147, 8)) - 1.0f; },
                    Hex(0xc0902e));
    extra.FillColor(128, 120, 248, 148, groove, Hex(0x3a2a30));
    // Less 20 on both sides, this centres the stone at (142, 134). With radius 9 it ends at x =
    // 151, clear of the groove that begins at 160.
    Stone(extra, 128 - 6, 114, kStones[0], 9.0f, 0.0f);
    const TStone* goalStones[2] = {&kStones[0], &kStones[3]};
    for (int g = 0; g < 2; ++g) {
        // The fills' rows start at y = 148 and 176, directly under the first back, and have its
        // size of 120 x 28.
        const float y0 = 148.0f + 28.0f * static_cast<float>(g);
        const Rgba fill = Hex(goalStones[g]->colour);
        // Measured from its own row, the fill spans 33 to 115 across and 3 to 21 down, the groove
        // 32 to 116 and 2 to 22. A fill laid exactly over the back therefore leaves one pixel of
        // groove showing on every side; moving either one breaks the fit.
        extra.FillColor(128, y0, 248, y0 + 28,
                        [=](float px, float py) { return SdRoundBox(px, py, 128 + 33, y0 + 3, 128 + 115, y0 + 21, 5); }, fill);
        extra.FillColor(128, y0, 248, y0 + 28,
                        [=](float px, float py) { return SdRoundBox(px, py, 128 + 35, y0 + 4, 128 + 113, y0 + 8, 2); },
                        Hex(0xffffff, 0.35f));
    }
    // The back's stone is the counter's own: the topaz's back is the ruby's with another stone.
    extra.FillColor(128, 204, 248, 232, [](float px, float py) { return SdRoundBox(px, py, 130, 205, 246, 231, 8); }, Hex(0x1c1216, 0.85f));
    // The topaz's back repeats the ruby's with 84 added to each y (120 becomes 204, 114 becomes
    // 198), so a change to one has to be made in the other as well.
    extra.FillColor(128, 204, 248, 232, [](float px, float py) { return std::fabs(SdRoundBox(px, py, 130, 205, 246, 231, 8)) - 1.0f; },
                    Hex(0xc0902e));
    extra.FillColor(128, 204, 248, 232, [](float px, float py) { return SdRoundBox(px, py, 128 + 32, 206, 128 + 116, 226, 6); },
                    Hex(0x3a2a30));
    Stone(extra, 128 - 6, 198, kStones[3], 9.0f, 0.0f);
    ok = content::WritePng(folder / "match3_gallery_extra.png", extra.Width(), extra.Height(), extra.ToBytes()) && ok;
    // These rects repeat the places painted above as plain numbers, so moving a drawing in the
    // extra picture means changing its line here. The blast's six frames at 15 a second last 0.4
    // seconds.
    res += "Texture \"tex_match3_gallery_extra\" { filename = \"" + kFolder + "match3_gallery_extra.png\" }\n"
           "Animation \"anim_m3_blast\" {\n    texture = \"tex_match3_gallery_extra\"\n    rect = 0, 0, 120, 120\n    hotspot = 60, 60\n"
           "    frames = 6\n    fps = 15\n    mode = FORWARD, NOPINGPONG, NOLOOP\n    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n"
           "Sprite \"spt_m3_bomb_icon\" { texture = \"tex_match3_gallery_extra\" rect = 248, 120, 128, 128 }\n"
           "Sprite \"spt_m3_goal_back\" { texture = \"tex_match3_gallery_extra\" rect = 128, 120, 120, 28 }\n"
           "Sprite \"spt_ruby_goal\" { texture = \"tex_match3_gallery_extra\" rect = 128, 148, 120, 28 }\n"
           "Sprite \"spt_topaz_goal\" { texture = \"tex_match3_gallery_extra\" rect = 128, 176, 120, 28 }\n"
           "Sprite \"spt_m3_goal_back_topaz\" { texture = \"tex_match3_gallery_extra\" rect = 128, 204, 120, 28 }\n";
    // The loop over the list writes no description for the blast, so it gets its own here,
    // pointing at the same script.
    ok = content::WriteText(folder / "m3_anims" / "m3_blast.xml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- A look of the match-3 boards (tools/make_gallery_match3). -->\n"
                            "<Animation>\n    <Resource path=\"" + kFolder + "match3_gallery.res\">\n        <part><name>anim_m3_blast</name></part>\n"
                            "    </Resource>\n</Animation>\n") && ok;
    ok = content::WritePng(folder / "match3_gallery.png", picture.Width(), picture.Height(), picture.ToBytes()) && ok;
    ok = content::WriteText(folder / "match3_gallery.res", res) && ok;
    // The texts are taken by reference and two are patched before they are written. Each
    // replacement relies on its search text being there: if ObjectXml or the goal lines changed
    // their wording, find would return npos and replace would throw std::out_of_range.
    for (auto& [file, text] : objects) {
        // The bomb's type is the booster's kind.
        if (file == "m3_bomb.xml")
            text.replace(text.find("<type>m3_bomb</type>"), std::string("<type>m3_bomb</type>").size(), "<type>bomb</type>");
        // The topaz's counter has a back of its own.
        if (file == "m3_topaz.xml")
            text.replace(text.find("spt_m3_goal_back"), std::string("spt_m3_goal_back").size(), "spt_m3_goal_back_topaz");
        ok = content::WriteText(folder / "objects" / file, text) && ok;
    }

    // The ice blocks stand where the level puts them (never at random); the amulet on its cell.
    const std::string placed = "    <special_counters_pos size=\"3\">"
                               "<special_counter><type_name>m3_ice</type_name><x>2</x><y>3</y><random>false</random></special_counter>"
                               "<special_counter><type_name>m3_ice</type_name><x>5</x><y>3</y><random>false</random></special_counter>"
                               "<special_counter><type_name>m3_amulet</type_name><x>4</x><y>1</y><random>false</random></special_counter>"
                               "</special_counters_pos>\n";
    // The outer index is y, the character is x: row 3 has '2' at x = 2 and 5, where the ice blocks
    // are placed, with the '4' cells right below. The '9' at (4, 1) is the amulet's cell and the
    // '8' at (4, 7) the trap in the same column; '6' marks the corner holes. Moving an ice block
    // or the amulet means changing the placement list too.
    const std::vector<std::string> board = {"11111111", "11119111", "11111111", "11211211",
                                            "11411411", "11111111", "11111111", "61118116"};
    // Laid out cell for cell like the board: two clears for the ice cells and the counter cells
    // under them, one for the trap cell.
    const std::vector<std::string> clears = {"00000000", "00000000", "00000000", "00200200",
                                             "00200200", "00000000", "00000000", "00001000"};
    ok = content::WriteText(folder / "match3_gallery.xml",
                            Level("The gallery's match-3 board: 8 x 8 cells of 40 at (352, 192); holes in the bottom corners, ice "
                                  "blocks (blocked, two levels) at (2, 3) and (5, 3), counter cells of two clears under them, the amulet "
                                  "(artefact cell) at (4, 1) over the trap cell (4, 7); the bomb can be used once, and a pearl "
                                  "that sparkles gives one when it is taken",
                                  8, 352.0f, 192.0f, board, clears,
                                  placed + "    <bonus_special_array size=\"1\"><object><type_bonus>bomb</type_bonus>"
                                           "<type_init>m3_pearl</type_init><percent>12</percent><max>1</max>"
                                           "<special_bonus_cell_fx>dialog_sparkle</special_bonus_cell_fx>"
                                           "<min_limit_start>1</min_limit_start><max_limit_start>4</max_limit_start>"
                                           "</object></bonus_special_array>\n")) && ok;
    // Cells, clears and placed objects are those of the first board; what is left out is the bonus
    // section, so the pearls' bomb is not set up here.
    ok = content::WriteText(folder / "match3_limit_gallery.xml",
                            Level("The gallery's match-3 board for a level with a click limit: the same cells as match3_gallery.xml",
                                  8, 352.0f, 192.0f, board, clears, placed)) && ok;
    // The corner keeps the smaller board on the larger one's middle: 392 + 120 and 352 + 160 are
    // both 512, 232 + 120 and 192 + 160 both 352. The two counters stand 36 apart, which leaves 8
    // pixels between backs 28 high. No objects are placed, although Level still lists the ice and
    // the amulet among the kinds.
    ok = content::WriteText(folder / "match3_small_gallery.xml",
                            Level("The gallery's small match-3 board: 6 x 6 cells of 40 at (392, 232), two counter cells; the goal "
                                  "counters of the ruby and the topaz in the window's right strip",
                                  6, 392.0f, 232.0f, {"111111", "111111", "114411", "111111", "111111", "111111"},
                                  {"000000", "000000", "001100", "000000", "000000", "000000"},
                                  "    <find_counters_interface_pos size=\"2\">"
                                  "<counter><position x=\"640\" y=\"300\"/><counter_type>m3_ruby</counter_type><index>-1</index></counter>"
                                  "<counter><position x=\"640\" y=\"336\"/><counter_type>m3_topaz</counter_type><index>-1</index></counter>"
                                  "</find_counters_interface_pos>\n")) && ok;
    // True only if every write succeeded; after a failure the files that could be written are left
    // in the folder.
    return ok;
}
