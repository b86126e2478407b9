// The gallery's seven layered picture games, written into
// OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at (256, 160): per game its
// description (root "TWordsDesc"); one resource script and one picture sheet of their looks
// shared by six of them, and for the jump-and-catch game a resource script and pictures of its
// own (its catches test the pictures' pixels, which go by whole textures). Looks go by state
// index: four per element that lights (slot 0 the idle look again, 1 idle, 2 lit, 3 picked).
// - layers_swap_gallery: two layers of coloured tiles, each on another's place; two picked
//   swap places, a layer in order gives way to the next.
// - layers_wheels_gallery: three wheels of four pictures, a button under each; each of the four
//   combinations found shows its star.
// - layers_slots_gallery: three tiles to put on the rings that take them (each turns its tile),
//   then the turned tiles swapped until every arrow points its way.
// - layers_rows_gallery: a grid whose rows, then whose columns, shift by the arrows until every
//   tile reaches its mark.
// - layers_popup_gallery: targets that rise and sway (two layers, three points each; the second
//   blinks), decoys among them, and a bar of the points.
// - layers_flying_gallery: tiles launched from the middle, growing as they fly; three caught
//   light their three lamps.
// - layers_jump_gallery: a jumper that leaps when pressed and catches the balls drifting by;
//   one ball of each colour turns its counter down.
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

// Builds every game as plain strings: small helpers wrap values in tags, Element and Looks make up
// one entry, and Description sets the entries in order into a whole description. WriteLayeredGames
// has WriteSheet paint the shared sheet and append a line to the resource text for each look it
// draws, then writes that text, the six descriptions that use it, and last the separate set made
// by JumpGame. Pictures and games meet only through sprite names, which are spelled out on both
// sides, so a renamed or dropped sprite has to be followed into the games. Success is gathered in
// a bool, and a failed file does not stop the ones after it.
constexpr float kPi = 3.14159265f;
const std::string kFolder = "Data/Maps/Gallery/";
// One name gives the PNG, the .res file, the texture and the Resource path of the six
// descriptions, so a change here moves all of them together.
const std::string kSheet = "layered_gallery";
constexpr int kCell = 64;
// Four less than a cell: a look starts 2 pixels into its cell, which leaves 4 empty pixels between
// neighbours on the sheet.
constexpr int kTile = 60;

// The index is also part of the sprite names: tiles use 0 to 5, wheels and stars 0 to 3, balls 0
// to 2, and the flyers 3 to 5. A new order recolours all of them at once.
const std::uint32_t kColours[6] = {0xc83a30, 0x2f62c8, 0x2f9a4a, 0xe0a020, 0x8a3ab8, 0x2aa8b0};

// The value goes in unescaped, so a text holding & or < would break the XML.
std::string Tag(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// A float passed here would turn into an int and lose its fraction without an error; callers
// therefore hand fractions over as text, such as "0.4" for velocity_angle.
std::string Tag(const char* tag, int value)
{
    return Tag(tag, std::to_string(value));
}

// The size attribute is taken from the vector, so it cannot disagree with the number of params; an
// empty vector gives size="0" and no params.
std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out = std::string("<") + tag + " size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += "<param>" + std::to_string(v) + "</param>";
    return out + "</" + tag + ">";
}

// The rect is the corner followed by width and height, not two corners. The hotspot counts from
// the rect's own corner: cell sprites pass 30, 30 wherever their cell lies on the sheet.
std::string SpriteLine(const std::string& name, const std::string& texture, int x, int y, int w, int h, int hx, int hy)
{
    return "Sprite \"" + name + "\" { texture = \"tex_" + texture + "\" rect = " + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) +
           ", " + std::to_string(hy) + " }\n";
}

// A sprite of the sheet's cell (column, row), its hotspot in the middle.
std::string CellSprite(const std::string& name, int column, int row)
{
    // Column 3, row 7 gives the rect 194, 450, 60, 60 with hotspot 30, 30. The 2 pixels of margin
    // must stay the same as in CellX and CellY, or the rect would cut the painted look off at one
    // side.
    return SpriteLine(name, kSheet, column * kCell + 2, row * kCell + 2, kTile, kTile, kTile / 2, kTile / 2);
}

float CellX(int column)
{
    return static_cast<float>(column * kCell + 2);
}

float CellY(int row)
{
    return static_cast<float>(row * kCell + 2);
}

// The states of an element: slot 0 repeating the idle look, then idle, lit, picked.
std::string Looks(const std::string& idle, const std::string& lit, const std::string& picked)
{
    // The idle look is written twice on purpose: with one slot less, lit and picked would each
    // slide down an index and show in the wrong state.
    return "<States><action>" + idle + "</action><action>" + idle + "</action><action>" + lit + "</action><action>" +
           picked + "</action></States>";
}

// Relies on the suffixes _1, _2 and _3 that WriteSheet gives the tiles, arrows and targets;
// sprites with a single look go through the overload with three names instead.
std::string Looks(const std::string& prefix)
{
    return Looks(prefix + "_1", prefix + "_2", prefix + "_3");
}

// Gives only the inside of an entry: the callers put the States before it or further tags after
// it, and Description adds the enclosing Sprite tag.
std::string Element(int id, float x, float y, const std::string& members)
{
    return "<id>" + std::to_string(id) + "</id>" + Point("position", x, y) + members;
}

// The field's origin is the mini window's corner unless a game says otherwise.
std::string Description(const std::string& comment, const std::string& resource, const std::string& head,
                        const std::vector<std::string>& elements, float originX = 256.0f)
{
    // The comment text lands inside an XML comment, so it must not contain two hyphens in a row.
    // The head is inserted as it stands between the Puzzle block and the elements, and so has to
    // bring its own indentation and line ends.
    std::string out = "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/make_gallery_layered) -->\n<TWordsDesc>\n"
                      "    <Resource>" + kFolder + resource + ".res</Resource>\n"
                      "    <Puzzle>\n        <field_data>" + Point("position", originX, 160) + "</field_data>\n    </Puzzle>\n" +
                      head + "    <Sprites_Desc_States>\n";
    // The entries keep the order of the vector, so the order in which a game pushes its elements
    // is the order in the file.
    for (const std::string& e : elements)
        out += "        <Sprite>" + e + "</Sprite>\n";
    return out + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

// --- The shared sheet ---

// A tile of colour k in a look (1 idle, 2 lit, 3 picked), an arrow on it pointing up.
void Tile(Canvas& c, float x0, float y0, int k, int look)
{
    Rgba colour = Hex(kColours[k]);
    // The lit look mixes in white and the picked look black, both from the same base colour, so a
    // tile stays recognisable by colour in all three looks.
    if (look == 2)
        colour = Mix(colour, Hex(0xffffff), 0.3f);
    if (look == 3)
        colour = Mix(colour, Hex(0x000000), 0.3f);
    // The outer box shows only as a rim of 4 pixels around the inner one. Gold replaces the dark
    // rim in look 3, where the face itself turns darker.
    Box(c, x0, y0, x0 + kTile, y0 + kTile, 10, look == 3 ? Hex(0xf8e060) : Hex(0x2a2420));
    Box(c, x0 + 4, y0 + 4, x0 + kTile - 4, y0 + kTile - 4, 8, colour);
    const float cx = x0 + kTile / 2.0f;
    // Symmetric about cx: a head 24 wide from y0 + 10 to y0 + 26, then a shaft 10 wide down to y0
    // + 48. The slots game asks for angles such as 90 and 180, and without the arrow a square tile
    // turned that far would look unturned.
    FillPolygon(c, {{cx, y0 + 10}, {cx + 12, y0 + 26}, {cx + 5, y0 + 26}, {cx + 5, y0 + 48}, {cx - 5, y0 + 48},
                    {cx - 5, y0 + 26}, {cx - 12, y0 + 26}},
                Hex(0xfaf6ea, 0.9f));
}

// An arrow button pointing at `angle` (0 right) in a look.
void ArrowButton(Canvas& c, float x0, float y0, float angle, int look)
{
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    Disc(c, cx, cy, 27.0f, look == 3 ? Hex(0xf8e060) : Hex(0x3a3028));
    Disc(c, cx, cy, 23.0f, look == 2 ? Hex(0xd8c8a8) : Hex(0xb8a888));
    std::vector<Pt> arrow;
    // Turns each corner about the middle by the usual rotation. As y grows downwards on the sheet,
    // a positive angle turns clockwise: the tip (16, 0) at kPi / 2 lands at (cx, cy + 16),
    // pointing down.
    for (const Pt& p : std::vector<Pt>{{16, 0}, {-8, -13}, {-8, 13}})
        arrow.push_back({cx + p.x * std::cos(angle) - p.y * std::sin(angle), cy + p.x * std::sin(angle) + p.y * std::cos(angle)});
    FillPolygon(c, arrow, Hex(0x3a3028));
}

// Each look is painted and its sprite line appended side by side, with the same column and row
// given to both; the two must be changed together. The text is appended to whatever *res already
// holds.
bool WriteSheet(const std::filesystem::path& folder, std::string* res)
{
    // 640 x 806 pixels: rows 0 to 8 of cells take the first 576, and the 230 below hold the grid
    // (184 high) and the bar's back (224 high), which do not fit a cell.
    Canvas sheet(10 * kCell, 9 * kCell + 230);
    // The column is the colour and the row is the look less one, so the third look of tile 4 sits
    // in column 4, row 2, under the name spt_lay_tile4_3.
    for (int k = 0; k < 6; ++k)
        for (int look = 1; look <= 3; ++look) {
            Tile(sheet, CellX(k), CellY(look - 1), k, look);
            *res += CellSprite("spt_lay_tile" + std::to_string(k) + "_" + std::to_string(look), k, look - 1);
        }
    // Row 3: a ring that takes a tile, the wheels' four pictures, the four stars of the
    // combinations.
    Ring(sheet, CellX(0) + 30, CellY(3) + 30, 24, 3.5f, Hex(0xe8dcc0));
    *res += CellSprite("spt_lay_ring", 0, 3);
    // Picture k and star k share a colour, which tells the player which star belongs to which
    // combination. Pictures take columns 1 to 4 and stars 5 to 8, after the ring in column 0.
    for (int k = 0; k < 4; ++k) {
        const float x0 = CellX(1 + k);
        const float y0 = CellY(3);
        Disc(sheet, x0 + 30, y0 + 30, 28, Hex(0x2a2420));
        Disc(sheet, x0 + 30, y0 + 30, 25, Hex(kColours[k]));
        // Picture k carries k + 1 dots, evenly spread on a circle of radius 12 from the top: for k
        // = 1 the angles are -90 and 90 degrees, one dot above and one below. A single dot goes to
        // the middle instead, where a circle of one would look off centre.
        for (int d = 0; d <= k; ++d) {
            const float a = 2.0f * kPi * static_cast<float>(d) / static_cast<float>(k + 1) - kPi / 2.0f;
            Disc(sheet, x0 + 30 + (k == 0 ? 0.0f : 12.0f * std::cos(a)), y0 + 30 + (k == 0 ? 0.0f : 12.0f * std::sin(a)), 5,
                 Hex(0xfaf6ea));
        }
        *res += CellSprite("spt_lay_wheel" + std::to_string(k), 1 + k, 3);
        std::vector<Pt> star;
        // Ten corners 36 degrees apart, from the top, alternating between radius 27 for the points
        // and 11 for the notches, make a star of five points.
        for (int s = 0; s < 10; ++s) {
            const float a = -kPi / 2.0f + kPi * static_cast<float>(s) / 5.0f;
            const float r = s % 2 == 0 ? 27.0f : 11.0f;
            star.push_back({CellX(5 + k) + 30 + r * std::cos(a), y0 + 30 + r * std::sin(a)});
        }
        FillPolygon(sheet, star, Hex(kColours[k]));
        *res += CellSprite("spt_lay_star" + std::to_string(k), 5 + k, 3);
    }
    // Rows 4 to 6: arrow buttons right, left, down, up in three looks.
    const char* directions[4] = {"right", "left", "down", "up"};
    // Runs parallel to the directions above, so both lists must keep the same order. Down is plus
    // kPi / 2 because y grows downwards.
    const float angles[4] = {0.0f, kPi, kPi / 2.0f, -kPi / 2.0f};
    for (int d = 0; d < 4; ++d)
        for (int look = 1; look <= 3; ++look) {
            ArrowButton(sheet, CellX(d), CellY(3 + look), angles[d], look);
            *res += CellSprite(std::string("spt_lay_arrow_") + directions[d] + "_" + std::to_string(look), d, 3 + look);
        }
    // Row 7: a target in three looks, a decoy, the blink icon, four flyers.
    for (int look = 1; look <= 3; ++look) {
        // Painted from the largest disc to the smallest, each covering the middle of the one
        // before. Only the two outer rings change: the lit target has a brighter red ring, the
        // picked one a grey rim.
        const float x0 = CellX(look - 1);
        const float y0 = CellY(7);
        Disc(sheet, x0 + 30, y0 + 30, 28, look == 3 ? Hex(0x808080) : Hex(0xfaf6ea));
        Disc(sheet, x0 + 30, y0 + 30, 20, look == 2 ? Hex(0xff5040) : Hex(0xc83a30));
        Disc(sheet, x0 + 30, y0 + 30, 12, Hex(0xfaf6ea));
        Disc(sheet, x0 + 30, y0 + 30, 5, Hex(0xc83a30));
        *res += CellSprite("spt_lay_target_" + std::to_string(look), look - 1, 7);
    }
    Box(sheet, CellX(3) + 8, CellY(7) + 8, CellX(3) + 52, CellY(7) + 52, 8, Hex(0x6a7a8a));
    Disc(sheet, CellX(3) + 30, CellY(7) + 30, 10, Hex(0x3a4a5a));
    *res += CellSprite("spt_lay_decoy", 3, 7);
    Disc(sheet, CellX(4) + 30, CellY(7) + 30, 22, Hex(0xf0d040, 0.8f));
    *res += CellSprite("spt_lay_icon", 4, 7);
    for (int k = 0; k < 4; ++k) {
        const float x0 = CellX(5 + k);
        const float y0 = CellY(7);
        // The fourth flyer is the one that may not be caught, so it is grey. The test also keeps
        // the index in range: k + 3 would be 6 there, past the last colour.
        FillPolygon(sheet, {{x0 + 30, y0 + 2}, {x0 + 58, y0 + 30}, {x0 + 30, y0 + 58}, {x0 + 2, y0 + 30}},
                    k == 3 ? Hex(0x707070) : Hex(kColours[k + 3]));
        Disc(sheet, x0 + 30, y0 + 30, 9, Hex(0xfaf6ea));
        *res += CellSprite("spt_lay_flyer" + std::to_string(k), 5 + k, 7);
    }
    // Row 8: a lamp dark and lit, a mark of a goal cell.
    for (int lit = 0; lit < 2; ++lit) {
        // The loop variable serves as the column too: the dark lamp in column 0, the lit one in
        // column 1.
        Disc(sheet, CellX(lit) + 30, CellY(8) + 30, 24, Hex(0x2a2420));
        Disc(sheet, CellX(lit) + 30, CellY(8) + 30, 19, lit ? Hex(0xffe060) : Hex(0x50483c));
        *res += CellSprite(lit ? "spt_lay_lamp_on" : "spt_lay_lamp_off", lit, 8);
    }
    Ring(sheet, CellX(2) + 30, CellY(8) + 30, 14, 3.0f, Hex(0xfaf6ea, 0.8f));
    *res += CellSprite("spt_lay_mark", 2, 8);
    // Below: a grid of 3 x 3 cells of 60 (its hotspot the middle of cell (0, 0)) and the points
    // bar with its back (hotspot at the top left, where the bar's clip starts).
    const float gy = 9.0f * kCell;
    // The 184 pixels are three steps of 60 plus the closing rim of 4. Each cell is 56 wide with 4
    // between cells; cell (0, 0) runs from 4 to 60, so its middle is 32, the hotspot given below.
    // RowsGame counts on that step of 60.
    Box(sheet, 0, gy, 184, gy + 184, 10, Hex(0x3a3028));
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            Box(sheet, 4.0f + 60.0f * col, gy + 4.0f + 60.0f * r, 60.0f + 60.0f * col, gy + 60.0f + 60.0f * r, 6, Hex(0x6a5a48));
    *res += SpriteLine("spt_lay_grid", kSheet, 0, static_cast<int>(gy), 184, 184, 32, 32);
    Box(sheet, 200, gy, 228, gy + 224, 8, Hex(0x2a2420));
    *res += SpriteLine("spt_lay_bar_back", kSheet, 200, static_cast<int>(gy), 28, 224, 0, 0);
    // The bar is 24 x 220 against a back of 28 x 224, which leaves a rim of 2 all round when
    // PopupGame sets it 2 pixels right of and below the back.
    Box(sheet, 240, gy + 2, 264, gy + 222, 6, Hex(0x40b050));
    *res += SpriteLine("spt_lay_bar", kSheet, 240, static_cast<int>(gy) + 2, 24, 220, 0, 0);
    return content::WritePng(folder / (kSheet + ".png"), sheet.Width(), sheet.Height(), sheet.ToBytes());
}

// --- The games ---

std::string TileLooks(int k)
{
    return Looks("spt_lay_tile" + std::to_string(k));
}

const std::string kPick = "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";

std::string SwapGame()
{
    std::vector<std::string> elements;
    // Layer 1: four tiles in a row, layer 2: three; each tile's goal is another tile's place.
    const float row1[4] = {106, 202, 298, 394};
    // Tile i belongs at row1[goal1[i]]: tile 0 at 298, tile 1 at 106, tile 2 at 394 and tile 3 at
    // 202. No tile starts at home, and the goals form one ring (0 to 2 to 3 to 1 to 0), so the
    // layer takes at least three swaps. Any new order must name each place once.
    const int goal1[4] = {2, 0, 3, 1};
    for (int i = 0; i < 4; ++i)
        elements.push_back(TileLooks(i) + Element(1 + i, row1[i], 120, Tag("sequence", 1) + Tag("mutex", 1) + kPick) +
                           Point("need_position", row1[goal1[i]], 120));
    const float row2[3] = {154, 256, 358};
    // Again one ring without a tile at home, solved in two swaps at the least. Goals are read from
    // the same array as the starts, so the two positions match exactly.
    const int goal2[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        elements.push_back(TileLooks(3 + i) + Element(5 + i, row2[i], 250, Tag("sequence", 2) + Tag("mutex", 1) + kPick) +
                           Point("need_position", row2[goal2[i]], 250));
    return Description("The gallery's swaps by layer: layer 1 of four tiles, layer 2 of three (sequence); each tile's "
                       "need_position is another's place; two picked swap places at the glide speed \"step\"",
                       kSheet, "    <step>1.5</step>\n", elements);
}

std::string WheelsGame()
{
    std::vector<std::string> elements;
    // Written out instead of going through Looks, because here the state index is the picture
    // itself and not idle, lit or picked.
    const std::string pictures = "<States><action>spt_lay_wheel0</action><action>spt_lay_wheel1</action><action>"
                                 "spt_lay_wheel2</action><action>spt_lay_wheel3</action></States>";
    for (int i = 0; i < 3; ++i) {
        const float x = 136.0f + 120.0f * static_cast<float>(i);
        // The wheels start on pictures 0, 1 and 2, so no combination is already found when the
        // game opens.
        elements.push_back(pictures + Element(1 + i, x, 110, Tag("mutex", 1 + i) + Tag("first_state", i)));
        // The button names its wheel by the wheel's mutex in vector_int: button 4 turns wheel 1,
        // button 5 wheel 2, button 6 wheel 3. Its own mutex, 100, is shared by all three.
        elements.push_back(Looks("spt_lay_arrow_down_1", "spt_lay_arrow_down_2", "spt_lay_arrow_down_3") +
                           Element(4 + i, x, 200, Tag("mutex", 100) + Ints("vector_int", {1 + i}) + kPick));
    }
    // Carries data only: it has no States and lies outside the field at (-100, -100). Its list
    // names the stars' mutexes in the order of the pictures, so entry k must stay 601 + k as given
    // to star k below.
    elements.push_back(Element(7, -100, -100, Tag("mutex", 500) + Ints("vector_int", {601, 602, 603, 604})));
    for (int k = 0; k < 4; ++k)
        elements.push_back("<States><action>spt_lay_star" + std::to_string(k) + "</action></States>" +
                           Element(8 + k, 106.0f + 100.0f * static_cast<float>(k), 305, Tag("mutex", 601 + k)));
    const std::string head = "    <back_fx>Get_Hint</back_fx>\n    " + Point("back_fx_pos", 256, 192) +
                             "\n    <user_sound1>snd_game_start</user_sound1>\n";
    return Description("The gallery's combination wheels: three wheels (mutex 1 to 3) of four pictures, a button (mutex "
                       "100) under each turning it on; all wheels on one picture find that combination and show its "
                       "star (the list of mutex 500); all four found, the win effect (back_fx) plays and the game is solved",
                       kSheet, head, elements);
}

std::string SlotsGame()
{
    std::vector<std::string> elements;
    const float starts[3] = {136, 256, 376};
    // Ring i takes tile i, but none lies under its own tile: tile 0 goes from 136 to the ring at
    // 376, tile 1 from 256 to 136, tile 2 from 376 to 256.
    const float rings[3] = {376, 136, 256};
    const int ringAngles[3] = {0, 90, 180};
    // The same three angles as ringAngles in another order, since swapping tiles only moves angles
    // about and brings in no new one. The first two differ from the rings' (90 and 0 against 0 and
    // 90), so the second layer does not open solved.
    const int goals[3] = {90, 0, 180};
    for (int i = 0; i < 3; ++i) {
        elements.push_back(TileLooks(i) + Element(1 + i, starts[i], 80,
                                                  Tag("sequence", 1) + Tag("mutex", 1 + i) + Tag("min_length", "70") +
                                                      Tag("speed", "3") + Tag("user_sound_place", "snd_click") + kPick));
        // The ring's vector_int holds the mutex of the tile it accepts, 1 + i, which ties the pair
        // together; the rings themselves share mutex 1000. There is just one ring picture, so it
        // fills every state.
        elements.push_back(Looks("spt_lay_ring", "spt_lay_ring", "spt_lay_ring") +
                           Element(4 + i, rings[i], 260,
                                   Tag("sequence", 1) + Tag("mutex", 1000) + Ints("vector_int", {1 + i}) +
                                       Tag("need_angle", ringAngles[i])));
    }
    // The second layer repeats mutexes 1 to 3 and the starting places, so each of its tiles is the
    // counterpart of a first-layer tile, in colours 3 to 5. All share paint 1, which makes them
    // one group for swapping.
    for (int i = 0; i < 3; ++i)
        elements.push_back(Looks("spt_lay_tile" + std::to_string(3 + i) + "_1", "spt_lay_tile" + std::to_string(3 + i) + "_2",
                                 "spt_lay_tile" + std::to_string(3 + i) + "_3") +
                           Element(7 + i, starts[i], 80,
                                   Tag("sequence", 2) + Tag("mutex", 1 + i) + Tag("paint", 1) + Tag("need_angle", goals[i]) +
                                       Tag("move_sound", "snd_click") + kPick));
    return Description("The gallery's slots then swaps: layer 1, three tiles (mutex 1 to 3) carried onto the rings "
                       "(mutex 1000) that take their code (vector_int) nearer than min_length, each turning its tile "
                       "to need_angle; layer 2, the tiles' counterparts swapped (one paint) until each shows its "
                       "need_angle",
                       kSheet, "    <sound_win>snd_game_start</sound_win>\n", elements);
}

std::string RowsGame()
{
    std::vector<std::string> elements;
    // Runs on through both layers so that no id repeats: a layer uses 13 (one grid, three marks,
    // three tiles, six arrows), giving 1 to 13 and 14 to 26.
    int id = 1;
    // gx and gy are the middle of cell (0, 0), thanks to the grid sprite's hotspot, so the middle
    // of cell (2, 1) is (316, 150).
    const float gx = 196;
    const float gy = 90;
    const std::string grid = "<rect><x1>3</x1><y1>3</y1><x2>60</x2><y2>60</y2></rect>";
    for (int layer = 1; layer <= 2; ++layer) {
        elements.push_back(Looks("spt_lay_grid", "spt_lay_grid", "spt_lay_grid") +
                           Element(id++, gx, gy, Tag("sequence", layer) + Tag("mutex", 1000) + grid));
        // Pieces: (column, row) to (goal column, goal row); marks on the goals.
        const int rows[3][4] = {{0, 0, 2, 0}, {1, 1, 2, 1}, {0, 2, 1, 2}};
        // In the first table a piece keeps its row, in the second its column, because a layer can
        // shift only that way; a goal off the line could never be reached. Each line holds one
        // piece, and none starts at home: {0, 0, 2, 0} goes from column 0 to column 2 in row 0.
        const int columns[3][4] = {{0, 0, 0, 2}, {1, 0, 1, 1}, {2, 1, 2, 2}};
        const int (*pieces)[4] = layer == 1 ? rows : columns;
        for (int p = 0; p < 3; ++p) {
            const int* v = pieces[p];
            // The mark is placed in pixels, on the middle of the goal cell.
            elements.push_back("<States><action>spt_lay_mark</action></States>" +
                               Element(id++, gx + 60.0f * static_cast<float>(v[2]), gy + 60.0f * static_cast<float>(v[3]),
                                       Tag("sequence", layer)));
            // Unlike the mark, the tile gives its position and its goal in cells, not pixels: (0,
            // 0) with the goal (2, 0) for the first. Layer 1 uses tile colours 0 to 2, layer 2
            // colours 3 to 5.
            elements.push_back(TileLooks(p + 3 * (layer - 1)) +
                               Element(id++, static_cast<float>(v[0]), static_cast<float>(v[1]),
                                       Tag("sequence", layer) + Tag("mutex", 101 + p) + Tag("speed", "0.8") +
                                           "<Points size=\"1\">" +
                                           Point("eng_vector", static_cast<float>(v[2]), static_cast<float>(v[3])) +
                                           "</Points>"));
        }
        for (int line = 0; line < 3; ++line) {
            const float along = 60.0f * static_cast<float>(line);
            if (layer == 1) {
                // need_position names the line to shift and leaves -1 on the other axis, here x.
                // The right arrows take mutexes 1 to 3 and the left ones 4 to 6, and both must
                // carry the same row for a pair to move one line.
                elements.push_back(Looks("spt_lay_arrow_right") +
                                   Element(id++, gx + 200, gy + along,
                                           Tag("sequence", 1) + Tag("mutex", 1 + line) + Point("need_position", -1, static_cast<float>(line)) +
                                               Tag("accept_good_state", "true") + kPick));
                elements.push_back(Looks("spt_lay_arrow_left") +
                                   Element(id++, gx - 80, gy + along,
                                           Tag("sequence", 1) + Tag("mutex", 4 + line) + Point("need_position", -1, static_cast<float>(line)) + kPick));
            } else {
                // The same pairing turned on its side: the column now stands in x and -1 in y,
                // with the down arrows on 1 to 3 and the up arrows on 4 to 6.
                elements.push_back(Looks("spt_lay_arrow_down") +
                                   Element(id++, gx + along, gy + 200,
                                           Tag("sequence", 2) + Tag("mutex", 1 + line) + Point("need_position", static_cast<float>(line), -1) +
                                               Tag("accept_good_state", "true") + kPick));
                elements.push_back(Looks("spt_lay_arrow_up") +
                                   Element(id++, gx + along, gy - 70,
                                           Tag("sequence", 2) + Tag("mutex", 4 + line) + Point("need_position", static_cast<float>(line), -1) + kPick));
            }
        }
    }
    return Description("The gallery's row shifts: layer 1 a grid (mutex 1000) of 3 x 3 cells whose rows shift by the "
                       "arrows (mutex 1 to 99, need_position y the row); layer 2 the same grid by columns; tiles (mutex "
                       "101 to 999) start on the cells of their position and are home on the cell of their Points",
                       kSheet, "    <sound_win>snd_game_start</sound_win>\n", elements);
}

std::string PopupGame()
{
    std::vector<std::string> elements;
    // Back and bar are placed by their top left corners: (470, 82) is 2 pixels inside (468, 80),
    // the rim left on the sheet.
    elements.push_back("<States><action>spt_lay_bar_back</action></States>" + Element(1, 468, 80, ""));
    elements.push_back("<States><action>spt_lay_bar</action></States>" + Element(2, 470, 82, Tag("mutex", 1000)));
    // Shared by targets and decoys, so the two cannot be told apart by their motion. The "max"
    // height is the low end: y grows downwards, and a riser climbs 170 pixels from 320 to 150.
    const std::string riser = Tag("max_height", "320") + Tag("min_height", "150") + Tag("speed", "60") +
                              Point("need_position", 1.5f, 12) + Tag("velocity_angle", "0.4");
    int id = 3;
    for (int layer = 1; layer <= 2; ++layer)
        for (int i = 0; i < 3; ++i) {
            const float x = 80.0f + 130.0f * static_cast<float>(i);
            std::string blink;
            // Only the second layer's targets get the pairs and the icon; the size of 3 is written
            // by hand and has to follow the number of eng_vector entries.
            if (layer == 2)
                blink = "<Points size=\"3\">" + Point("eng_vector", 0.4f, 0.8f) + Point("eng_vector", 0.3f, 0.6f) +
                        Point("eng_vector", 0.4f, 0.8f) + "</Points><icon_spt>spt_lay_icon</icon_spt>";
            // min_length comes out as 0.6, 1.0 and 1.4 across a layer, so its three targets do not
            // share one value. The ids run from 3 to 8 over both layers, after the two parts of
            // the bar.
            elements.push_back(Looks("spt_lay_target") +
                               Element(id++, x, 320,
                                       riser + Tag("sequence", layer) + Tag("mutex", 200) + Tag("paint", 1) +
                                           Tag("min_length", std::to_string(0.6f + 0.4f * static_cast<float>(i))) + blink +
                                           "<press_sound>snd_click</press_sound>"));
        }
    // A decoy in both layers, and one more in layer 2.
    elements.push_back(Looks("spt_lay_decoy", "spt_lay_decoy", "spt_lay_decoy") +
                       Element(id++, 145, 320, riser + Ints("vector_int", {1, 2}) + Tag("mutex", 100) + Tag("min_length", "1.3") +
                                                   "<press_sound>snd_hover</press_sound>"));
    // This decoy belongs to layer 2 alone and says so with sequence, where the one before lists
    // both layers in vector_int. They stand at 145 and 275, midway between the targets at 80, 210
    // and 340.
    elements.push_back(Looks("spt_lay_decoy", "spt_lay_decoy", "spt_lay_decoy") +
                       Element(id++, 275, 320, riser + Tag("sequence", 2) + Tag("mutex", 100) + Tag("min_length", "0.9")));
    // Each 3 equals a layer's three targets at one point apiece. With fewer targets or another
    // paint value these numbers have to change as well, or the layer asks for a different share of
    // its targets.
    const std::string head = "    " + Ints("ints", {0, 3, 3}) + "\n    <divide_anim_arroy>2</divide_anim_arroy>\n"
                             "    <sound_win>snd_game_start</sound_win>\n";
    return Description("The gallery's pop-up targets: two layers of three targets (mutex 200, paint 1 point each) that "
                       "rise from max_height to min_height, sway and turn; decoys (mutex 100), one in both layers by "
                       "vector_int; 3 points (ints) pass a layer; layer 2 blinks (divide_anim_arroy); the bar (mutex "
                       "1000) fills with the points",
                       kSheet, head, elements);
}

std::string FlyingGame()
{
    std::vector<std::string> elements;
    for (int k = 0; k < 4; ++k) {
        const std::string look = "spt_lay_flyer" + std::to_string(k);
        // The paint is the id of the lamp a catch lights: 11 to 13 are the three lamps below. The
        // fourth flyer has paint 14, which no lamp bears, and mutex 100, which marks it as not to
        // be caught.
        elements.push_back(Looks(look, look, look) +
                           Element(1 + k, 256, 192,
                                   Tag("sequence", 1) + Tag("mutex", k == 3 ? 100 : 200) + Tag("paint", 11 + k) +
                                       "<press_sound>snd_click</press_sound>"));
    }
    // The lit picture sits only in the last slot, so a lamp stays dark in states 0 to 2.
    // particle_fx_delta is the lamp's own place moved by the mini window's corner: (400, 352) plus
    // (256, 160) gives (656, 512), and both must move together.
    for (int k = 0; k < 3; ++k)
        elements.push_back(Looks("spt_lay_lamp_off", "spt_lay_lamp_off", "spt_lay_lamp_on") +
                           Element(11 + k, 400.0f + 40.0f * static_cast<float>(k), 352,
                                   Tag("mutex", 500) + "<particle_fx>dialog_sparkle</particle_fx>" +
                                       Point("particle_fx_delta", 656.0f + 40.0f * static_cast<float>(k), 512)));
    // back_fx_pos is likewise counted from the screen: the middle (256, 192) plus (256, 160) is
    // (512, 352), while the gun's points stay in the field. A step of 0.06 grows a tile by 0.006
    // each time, so 0.3 of size takes fifty steps.
    const std::string head = "    " + Point("gun_delta_pos", 256, 192) + "\n    " + Point("gun_delta_pos_kernel", 256, 40) +
                             "\n    <arroy_rotation>75</arroy_rotation>\n    <coeff_swap>0.12</coeff_swap>\n"
                             "    <step>0.06</step>\n    <divide_life_Time>0.4</divide_life_Time>\n"
                             "    <time_spawn_period>1</time_spawn_period>\n    <back_fx>dialog_sparkle</back_fx>\n    " +
                             Point("back_fx_pos", 512, 352) + "\n    <sound_win>snd_game_start</sound_win>\n";
    return Description("The gallery's flying targets: three catchable tiles (mutex 200) and one other (100) launched in "
                       "turn from gun_delta_pos to points on a circle, growing by step / 10 a step; a catch at a size "
                       "of 0.3 or more lights the lamp (mutex 500) its paint names; three lamps lit win",
                       kSheet, head, elements);
}

// --- Jump and catch: pictures of its own ---

bool JumpGame(const std::filesystem::path& folder)
{
    const std::string game = "layers_jump_gallery";
    bool ok = true;
    std::string res = "; The gallery's jump-and-catch game: each picture its own texture (tools/make_gallery_layered)\n";
    // Derives the file, the texture and the sprite from one name, so the three always agree.
    // WritePng stands before "&& ok" so that it still runs after an earlier failure; the other way
    // round, one failed picture would skip all later ones.
    const auto write = [&](const std::string& name, const Canvas& picture, int hx, int hy) {
        ok = content::WritePng(folder / (name + ".png"), picture.Width(), picture.Height(), picture.ToBytes()) && ok;
        res += "Texture \"tex_" + name + "\" { filename = \"" + kFolder + name + ".png\" }\n";
        res += SpriteLine("spt_" + name, name, 0, 0, picture.Width(), picture.Height(), hx, hy);
    };
    Canvas jumper(60, 60);
    Box(jumper, 12, 4, 48, 56, 14, Hex(0x3a6ab8));
    Disc(jumper, 24, 20, 5, Hex(0xfaf6ea));
    Disc(jumper, 36, 20, 5, Hex(0xfaf6ea));
    write("jump_jumper", jumper, 30, 30);
    // Same size and hotspot as the jumper, so the two lie exactly over each other. The mask
    // reaches 2 pixels further at the sides and 4 at top and bottom than the painted body, which
    // makes a catch slightly easier than it looks.
    Canvas mask(60, 60);
    Box(mask, 10, 0, 50, 60, 12, Hex(0xffffff));
    write("jump_mask", mask, 30, 30);
    for (int k = 0; k < 3; ++k) {
        Canvas ball(48, 48);
        Disc(ball, 24, 24, 21, Hex(kColours[k]));
        Disc(ball, 18, 17, 6, Hex(0xffffff, 0.6f));
        write("jump_ball" + std::to_string(k), ball, 24, 24);
        // Picture s shows s dots, the balls still to catch, so the counter's state index can be
        // read as the number left and state 0 is an empty plate.
        for (int s = 0; s < 3; ++s) {
            Canvas counter(40, 40);
            Box(counter, 0, 0, 40, 40, 8, Hex(0x2a2420));
            for (int d = 0; d < s; ++d)
                Disc(counter, 12.0f + 16.0f * static_cast<float>(d), 20, 6, Hex(kColours[k]));
            write("jump_counter" + std::to_string(k) + "_" + std::to_string(s), counter, 20, 20);
        }
    }
    std::vector<std::string> elements;
    // The field starts 100 pixels into the window: the balls leave at x = -100, its left edge.
    elements.push_back("<States><action>spt_jump_jumper</action></States><mask_spt>spt_jump_mask</mask_spt>" +
                       Element(501, 40, 330, Point("need_position", 40, 60) + Tag("speed", "6") +
                                                  "<press_sound>snd_click</press_sound>"));
    for (int k = 0; k < 3; ++k) {
        // The three sources lie at heights 100, 180 and 260, all between the jumper's rest at 330
        // and the top of its leap at 60, so each can be reached. Paint 21 + k is the id of the
        // counter this colour turns down.
        elements.push_back("<States><action>spt_jump_ball" + std::to_string(k) + "</action></States>" +
                           Element(600 + k, 380, 100.0f + 80.0f * static_cast<float>(k),
                                   Tag("mutex", 100 * (k + 1)) + Tag("speed", "3") + Tag("timer", "0.2") + Tag("paint", 21 + k)));
        const std::string c = "spt_jump_counter" + std::to_string(k) + "_";
        // Three states listed directly, without the doubled idle slot of Looks, so that the index
        // stays equal to the number of dots.
        elements.push_back("<States><action>" + c + "0</action><action>" + c + "1</action><action>" + c + "2</action></States>" +
                           Element(21 + k, 280.0f + 48.0f * static_cast<float>(k), 30, Tag("mutex", 400)));
    }
    // The origin of 356 is the usual 256 plus the 100 pixels by which this field is moved right.
    // The six ints are three pairs, as many as there are sources.
    const std::string desc = Description("The gallery's jump and catch: balls of three sources (mutex 100, 200, 300) drift "
                                         "left at intervals of ints (ms pairs); a press makes the jumper (id 501) leap to "
                                         "need_position; a ball its mask_spt touches on the way up turns the counter "
                                         "(mutex 400) its paint names down; all counters down win",
                                         game, "    " + Ints("ints", {1200, 2400, 1500, 2700, 1300, 2500}) + "\n", elements,
                                         356.0f);
    // Written only now because each call of write above has added its texture and sprite to this
    // text.
    ok = content::WriteText(folder / (game + ".res"), res) && ok;
    return content::WriteText(folder / (game + ".xml"), desc) && ok;
}

} // namespace

bool WriteLayeredGames(const std::filesystem::path& folder)
{
    // The texture is declared at the head of the text, before the sprite lines that name it.
    std::string res = "; The gallery's layered picture games: tiles, wheels, arrows, targets, lamps, the grid and the bar "
                      "(tools/make_gallery_layered)\nTexture \"tex_" + kSheet + "\" { filename = \"" + kFolder + kSheet +
                      ".png\" }\n";
    // Has to come before the .res file is written, since it is this call that fills in the sprite
    // lines.
    bool ok = WriteSheet(folder, &res);
    ok = content::WriteText(folder / (kSheet + ".res"), res) && ok;
    // Each name becomes the file name of its description.
    const std::pair<const char*, std::string> games[] = {
        {"layers_swap_gallery", SwapGame()},     {"layers_wheels_gallery", WheelsGame()},
        {"layers_slots_gallery", SlotsGame()},   {"layers_rows_gallery", RowsGame()},
        {"layers_popup_gallery", PopupGame()},   {"layers_flying_gallery", FlyingGame()},
    };
    for (const auto& [name, desc] : games)
        ok = content::WriteText(folder / (std::string(name) + ".xml"), desc) && ok;
    // JumpGame stands first in the expression so that it runs, and writes its files, even when
    // something above has failed.
    return JumpGame(folder) && ok;
}
