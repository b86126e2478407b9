// The gallery's games of turned tiles, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts, one
// picture of looks each and their movies ("Scene" files, declared in
// Data/Scripts/Objects/Ardwyn_Movie/Declared.xml).
// - relief2_gallery: four carved tiles (mutex 1 to 4), each an arrow and one to four dots, and a
//   bronze gong beside them (scenery, mutex 0). A click turns a tile a quarter (step 90) with the
//   tile its "neighbors" names: the first takes the second along, the second the third, the third
//   (turning down) the fourth; every tile belongs upright (angles 0) and shows a gold edge there.
//   A slow glint plays over the gong (movie relief2_glint); a click on it rings it (movie2
//   relief2_ring), drawn in its place while it plays.
// - box_rotate_gallery: sixteen boxes on a 4 x 4 grid (mutex 1), each a painted quarter of a
//   compass rose; a click swells the box and its neighbours toward the nearer outer edges, turns
//   them a quarter together and shrinks them back. Each box is right at its quarter count
//   (need_state), where it shows a green edge.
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

const std::string kTool = "make_gallery_turned_tiles";

// A movie of one picture layer drawn at the element's place, fading in and out over `seconds`,
// turning `turn` radians a second.
std::string OnePictureMovie(const std::string& comment, const std::string& picture, float seconds, float turn)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " (tools/" + kTool + ") -->\n<Scene>\n"
           "    <life_time>" + Num(seconds) + "</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
           "            <resource>" + kFolder + picture + "</resource>\n            <hot_spot>1</hot_spot>\n"
           "            <life_time>" + Num(seconds) + "</life_time>\n            <alpha_enable_coeff>4</alpha_enable_coeff>\n"
           "            <alpha_disable_coeff>2</alpha_disable_coeff>\n            <affine_behavior size=\"1\">\n"
           "                <action><type>rotate</type><coeff>1</coeff><rotation>" + Num(turn) + "</rotation></action>\n"
           "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n";
}

// --- The relief of linked tiles ---

constexpr int kReliefTile = 96;

// Tile `t` (0..3) in look `look` (0 idle, 1 lit, 2 matched) at (x0, y0): sandstone, a carved
// arrow pointing up and t + 1 dots under it, so that a turned tile shows which way it stands.
void PaintReliefTile(Canvas& c, float x0, float y0, int t, int look)
{
    const float s = static_cast<float>(kReliefTile);
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + s - 2.0f, y0 + s - 2.0f, 6.0f, Hex(0x6c5034));
    Box(c, x0 + 5.0f, y0 + 5.0f, x0 + s - 5.0f, y0 + s - 5.0f, 5.0f, Hex(look == 1 ? 0xdcc8a4 : 0xc8b090));
    const float mx = x0 + s / 2.0f;
    // The arrow: a shaft and a head, carved (dark with a light lip).
    Line(c, mx, y0 + 62.0f, mx, y0 + 24.0f, 4.0f, Hex(0x7a5a38));
    FillPolygon(c, {{mx, y0 + 12.0f}, {mx - 16.0f, y0 + 32.0f}, {mx + 16.0f, y0 + 32.0f}}, Hex(0x7a5a38));
    Line(c, mx - 2.0f, y0 + 60.0f, mx - 2.0f, y0 + 26.0f, 1.2f, Hex(0xeedcb8));
    for (int d = 0; d <= t; ++d) {
        const float dx = (static_cast<float>(d) - static_cast<float>(t) / 2.0f) * 14.0f;
        Disc(c, mx + dx, y0 + 78.0f, 4.5f, Hex(0x7a5a38));
    }
    if (look == 1)
        for (float w : {3.0f})
            c.FillColor(x0, y0, x0 + s, y0 + s,
                        [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 4, y0 + 4, x0 + s - 4, y0 + s - 4, 5)) - w / 2; },
                        Hex(0xfff4c0, 0.9f));
    if (look == 2)
        c.FillColor(x0, y0, x0 + s, y0 + s,
                    [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 4, y0 + 4, x0 + s - 4, y0 + s - 4, 5)) - 2.5f; },
                    Hex(0xf0b820));
}

// The gong (80 x 80 at (x0, y0)): a bronze disc on its ring.
void PaintGong(Canvas& c, float x0, float y0)
{
    Disc(c, x0 + 40.0f, y0 + 40.0f, 38.0f, Hex(0x5a3a18));
    Disc(c, x0 + 40.0f, y0 + 40.0f, 34.0f, Hex(0xb88a3c));
    Ring(c, x0 + 40.0f, y0 + 40.0f, 22.0f, 2.0f, Hex(0x8a6428));
    Disc(c, x0 + 40.0f, y0 + 40.0f, 9.0f, Hex(0xe0b860));
    Disc(c, x0 + 32.0f, y0 + 30.0f, 5.0f, Hex(0xf4dca0, 0.8f));
}

// The ring of the struck gong: the gong bright, with sound waves round it (120 x 120).
void PaintRing(Canvas& c)
{
    for (int w = 0; w < 3; ++w)
        Ring(c, 60.0f, 60.0f, 44.0f + 5.0f * static_cast<float>(w), 1.5f, Hex(0xfff0b0, 0.8f - 0.2f * static_cast<float>(w)));
    Disc(c, 60.0f, 60.0f, 38.0f, Hex(0x5a3a18));
    Disc(c, 60.0f, 60.0f, 34.0f, Hex(0xf0c860));
    Ring(c, 60.0f, 60.0f, 22.0f, 2.0f, Hex(0xb88a3c));
    Disc(c, 60.0f, 60.0f, 9.0f, Hex(0xfff0c0));
}

// The glint over the gong: a soft four-pointed star (48 x 48).
void PaintGlint(Canvas& c)
{
    Line(c, 24.0f, 4.0f, 24.0f, 44.0f, 1.5f, Hex(0xfff8e0, 0.8f));
    Line(c, 4.0f, 24.0f, 44.0f, 24.0f, 1.5f, Hex(0xfff8e0, 0.8f));
    Disc(c, 24.0f, 24.0f, 4.0f, Hex(0xffffff, 0.9f));
}

bool WriteRelief2(const std::filesystem::path& folder)
{
    const std::string game = "relief2_gallery";
    Canvas picture(4 * kReliefTile, 3 * kReliefTile + 80);
    std::string res;
    for (int t = 0; t < 4; ++t)
        for (int look = 0; look < 3; ++look) {
            PaintReliefTile(picture, static_cast<float>(t * kReliefTile), static_cast<float>(look * kReliefTile), t, look);
            res += Sprite(game, "spt_relief2_tile" + std::to_string(t + 1) + "_" + std::to_string(look), t * kReliefTile,
                          look * kReliefTile, kReliefTile, kReliefTile, kReliefTile / 2, kReliefTile / 2);
        }
    PaintGong(picture, 0.0f, static_cast<float>(3 * kReliefTile));
    res += Sprite(game, "spt_relief2_gong", 0, 3 * kReliefTile, 80, 80, 40, 40);
    // Where each tile stands and turns: the first three take the next along; the third turns
    // down. From these first angles four clicks, one on each tile, bring all four upright.
    struct TTile {
        float x, y;
        int first;
        const char* neighbors;
        bool down;
    };
    const TTile tiles[4] = {{160, 136, 270, "2", false}, {272, 136, 180, "3", false}, {160, 248, 180, "4", true},
                            {272, 248, 180, "", false}};
    std::string elements;
    for (int t = 0; t < 4; ++t) {
        const std::string base = "spt_relief2_tile" + std::to_string(t + 1) + "_";
        // Looks by state: 1 idle, 2 lit, 3 idle, 4 upright (gold).
        const std::string states = States({base + "0", base + "0", base + "1", base + "0", base + "2"});
        elements += Element(t + 1, t + 1, states, tiles[t].x, tiles[t].y,
                            Tag("first_angle", tiles[t].first) + Tag("angles", 0) + Text("neighbors", tiles[t].neighbors) +
                                Text("accept_good_state", tiles[t].down ? "1" : "0") + Text("user_sound1", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(5, 0, States({"spt_relief2_gong"}), 416, 192,
                        Text("movie", "relief2_glint") + Text("movie2", "relief2_ring") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <step>90</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc =
        Description(kTool,
                    "The gallery's linked relief: tiles 1 to 4 (mutex 1 to 4) turn a quarter a click (step 90) with the tile "
                    "their neighbors name (1 takes 2, 2 takes 3, 3 turning down takes 4), each upright at angles 0 (look 4); "
                    "the gong (id 5, mutex 0) shows the movie relief2_glint and rings with its movie2 relief2_ring",
                    game, head, elements);
    Canvas ring(120, 120);
    PaintRing(ring);
    Canvas glint(48, 48);
    PaintGlint(glint);
    bool ok = content::WritePng(folder / "relief2_ring.png", ring.Width(), ring.Height(), ring.ToBytes(1));
    ok = content::WritePng(folder / "relief2_glint.png", glint.Width(), glint.Height(), glint.ToBytes(1)) && ok;
    ok = content::WriteText(folder / "relief2_ring.xml",
                            OnePictureMovie("The gallery's gong rung: its bright picture with waves, 0.8 seconds",
                                            "relief2_ring.png", 0.8f, 0.0f)) && ok;
    ok = content::WriteText(folder / "relief2_glint.xml",
                            OnePictureMovie("A glint turning slowly over the gallery's gong, ten minutes", "relief2_glint.png",
                                            600.0f, 0.6f)) && ok;
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's linked relief: four tiles in three looks (idle, lit, upright) and the gong", res, desc) &&
           ok;
}


// --- The rotating boxes ---

constexpr int kBox = 72;

// The compass rose over the whole 4 x 4 grid (288 x 288 at (x0, y0)) in a box look (0 idle,
// 1 lit, 2 pressed, 3 right), then each box's frame: a turned box breaks the rose.
void PaintRose(Canvas& c, float x0, float y0, int look)
{
    const float side = 4.0f * kBox, mid = side / 2.0f;
    const std::uint32_t grounds[4] = {0xe8dcc0, 0xf4ecd4, 0xe0cca0, 0xe8dcc0};
    Box(c, x0, y0, x0 + side, y0 + side, 2.0f, Hex(grounds[look]));
    Ring(c, x0 + mid, y0 + mid, 120.0f, 2.0f, Hex(0x5a4a30));
    Ring(c, x0 + mid, y0 + mid, 90.0f, 1.5f, Hex(0x5a4a30));
    for (int p = 0; p < 8; ++p) {
        const float a = static_cast<float>(p) * 3.14159265f / 4.0f - 3.14159265f / 2.0f;
        const float len = p % 2 == 0 ? 132.0f : 80.0f, wide = p % 2 == 0 ? 18.0f : 12.0f;
        const float tx = x0 + mid + len * std::cos(a), ty = y0 + mid + len * std::sin(a);
        const float lx = x0 + mid + wide * std::cos(a - 1.5708f), ly = y0 + mid + wide * std::sin(a - 1.5708f);
        const float rx = x0 + mid + wide * std::cos(a + 1.5708f), ry = y0 + mid + wide * std::sin(a + 1.5708f);
        const Rgba col = p == 0 ? Hex(0xb02820) : (p % 2 == 0 ? Hex(0x2a4a78) : Hex(0x6a8ab0));
        FillPolygon(c, {{tx, ty}, {lx, ly}, {x0 + mid, y0 + mid}}, col);
        FillPolygon(c, {{tx, ty}, {x0 + mid, y0 + mid}, {rx, ry}}, Mix(col, Hex(0xffffff), 0.35f));
    }
    Disc(c, x0 + mid, y0 + mid, 10.0f, Hex(0xd0a040));
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) {
            const float bx = x0 + static_cast<float>(col * kBox), by = y0 + static_cast<float>(r * kBox);
            const Rgba edge = look == 3 ? Hex(0x38a048) : (look == 2 ? Hex(0xf0b820) : (look == 1 ? Hex(0xfff4c0) : Hex(0x7a6040)));
            const float w = look == 0 ? 1.5f : 3.0f;
            c.FillColor(bx, by, bx + kBox, by + kBox,
                        [=](float x, float y) { return std::fabs(SdRoundBox(x, y, bx + 2, by + 2, bx + kBox - 2, by + kBox - 2, 4)) - w; },
                        edge);
        }
}

bool WriteBoxRotate(const std::filesystem::path& folder)
{
    const std::string game = "box_rotate_gallery";
    const int side = 4 * kBox;
    Canvas picture(2 * side, 2 * side);
    std::string res;
    for (int look = 0; look < 4; ++look)
        PaintRose(picture, static_cast<float>((look % 2) * side), static_cast<float>((look / 2) * side), look);
    // Each box starts three quarters on where a press of (1, 1), (2, 2), (0, 3) or (3, 1) reaches
    // (those four presses bring the rose back), the others right.
    const int first[16] = {0, 3, 0, 3, 3, 3, 0, 0, 0, 0, 3, 3, 3, 3, 3, 0};
    std::string elements;
    for (int i = 0; i < 16; ++i) {
        const int r = i / 4, col = i % 4;
        std::vector<std::string> looks;
        for (int look = 0; look < 4; ++look) {
            const std::string name = "spt_box_rotate_" + std::to_string(i + 1) + "_" + std::to_string(look);
            res += Sprite(game, name, (look % 2) * side + col * kBox, (look / 2) * side + r * kBox, kBox, kBox, kBox / 2, kBox / 2);
            looks.push_back(name);
        }
        // Looks by state: 1 idle, 2 lit, 3 pressed, 4 right.
        const std::string states = States({looks[0], looks[0], looks[1], looks[2], looks[3]});
        elements += Element(i + 1, 1, states, 148.0f + static_cast<float>(col * kBox), 84.0f + static_cast<float>(r * kBox),
                            Tag("first_state", first[i]) + Tag("need_state", 0) + Text("press_sound", "snd_click") +
                                Text("user_sound_rotate", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <step>50</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc =
        Description(kTool,
                    "The gallery's rotating boxes: 16 boxes (ids 1 to 16, mutex 1) of a compass rose on a 4 x 4 grid, row by "
                    "row; a press turns a box with its neighbours toward the nearer outer edges a quarter; each is right at "
                    "need_state 0 (look 4)",
                    game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's rotating boxes: the compass rose cut into 4 x 4 boxes in four looks (idle, lit, pressed, "
                     "right)",
                     res, desc);
}

} // namespace

bool WriteTurnedTileGames(const std::filesystem::path& folder)
{
    const bool relief = WriteRelief2(folder);
    return WriteBoxRotate(folder) && relief;
}
