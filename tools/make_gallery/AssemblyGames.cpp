// The gallery's five assembly games, written into
// OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at (256, 160): per game its
// description (root "TWordsDesc"), its resource script and one picture of its looks; the
// figure and the words also their movies ("Scene" files, declared in
// Data/Scripts/Objects/Ardwyn_Movie/Declared.xml). Looks go by state index (slot 0 the idle look
// again, 1 idle, 2 under the pointer, 3 picked).
// - figure_gallery: three pictures of four quarters each, one stage after the other; the board
//   slides up by 800 between them; a button plays the stage's movie; a star lights at the end.
// - sprites_gallery: a rose of four petals, each turned by the place it lies on.
// - partners_gallery: six dice in partner pairs; die 2 takes the pair of 5 and 6 along.
// - letters_gallery: the words OWL, EEL (two right places for an E), OAK and TEA; a cover lifts
//   from the picture above with each word.
// - bishops_gallery: three bishops on a board of four by four to their marked cells.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
// The path by which a movie names its picture. WriteFigure writes that picture through `folder`
// instead, so both must mean the same directory.
const std::string kFolder = "Data/Maps/Gallery/";

// A straight line as a distance shape, used for edges, letters and details of the pictures.
void Stroke(Canvas& c, float ax, float ay, float bx, float by, float w, Rgba col)
{
    // The ends are sorted because callers draw in both directions (Edge runs its bottom side from
    // right to left). The box is widened by w + 1 to leave room for the thickness and a soft rim;
    // a tighter box would cut the line.
    c.FillColor(std::min(ax, bx) - w - 1, std::min(ay, by) - w - 1, std::max(ax, bx) + w + 1, std::max(ay, by) + w + 1,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, w); }, col);
}

// One entry of the resource script, ending in a newline so that entries can simply be appended to
// one string. The rectangle is a corner and a size, not two corners, and the texture name gets the
// prefix `tex_`.
std::string Sprite(const std::string& name, const std::string& texture, int x, int y, int w, int h, int hx, int hy)
{
    return "Sprite \"" + name + "\" { texture = \"tex_" + texture + "\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) + ", " + std::to_string(hy) +
           " }\n";
}

// Puts the hot spot in the middle of the rectangle, so an element's position is its centre: 80 x
// 80 gives 40, 40. The bishops' game passes 0, 0 to the longer form instead, as it places things
// by their corner.
std::string Sprite(const std::string& name, const std::string& texture, int x, int y, int w, int h)
{
    return Sprite(name, texture, x, y, w, h, w / 2, h / 2);
}

// The state looks of an element: slot 0 and 1 the idle look, then the others.
std::string States(const std::string& prefix, int looks = 3)
{
    // Repeating look 1 in front makes slot n hold the sprite numbered n from there on. `spt_die5`
    // with two looks gives _1, _1, _2 and thus has no slot 3. Each sprite named here needs an
    // entry of the same name in the resource script.
    std::string out = "<States><action>" + prefix + "_1</action>";
    for (int look = 1; look <= looks; ++look)
        out += "<action>" + prefix + "_" + std::to_string(look) + "</action>";
    return out + "</States>";
}

// Wraps the ready XML of each element in a Sprite tag, keeping the order of the vector. Nothing is
// escaped, so the fragments must already be well formed.
std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += "        <Sprite>" + e + "</Sprite>\n";
    return template_text::Description("make_gallery_assembly", comment, game, head, sprites);
}

// Fills in this tool's name for the shared writer, which has the same name and therefore needs its
// namespace spelled out.
bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& resHead,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery_assembly", folder, game, picture, resHead, res, desc);
}

// A movie of one picture layer at the place it is drawn, swelling in and fading out.
std::string MovieScene(const std::string& comment, const std::string& picture, float seconds)
{
    // The same duration goes to the scene and its layer, so neither outlasts the other. `comment`
    // lands inside an XML comment and must not contain two hyphens in a row.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " (tools/make_gallery_assembly) -->\n<Scene>\n"
           "    <life_time>" + Num(seconds) + "</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
           "            <resource>" + picture + "</resource>\n            <hot_spot>1</hot_spot>\n"
           "            <life_time>" + Num(seconds) + "</life_time>\n            <alpha_enable_coeff>4</alpha_enable_coeff>\n"
           "            <alpha_disable_coeff>4</alpha_disable_coeff>\n            <affine_behavior size=\"1\">\n"
           "                <action><type>rotate</type><coeff>2</coeff><rotation>0.3</rotation></action>\n"
           "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n";
}

// A look of a square piece: 1 idle, 2 lit (a light edge), 3 picked (a gold edge).
void Edge(Canvas& c, float x0, float y0, float size, int look)
{
    // Look 1 stays bare. The other looks paint over what is there, so callers draw the piece first
    // and call this last.
    if (look == 1)
        return;
    const Rgba col = look == 3 ? Hex(0xf0b820) : Hex(0xfff4c0, 0.9f);
    const float w = look == 3 ? 4.0f : 3.0f;
    // The four sides run around the square 2 pixels inside its border, each starting where the one
    // before it ended, so the corners close.
    for (const auto& [ax, ay, bx, by] : {std::array<float, 4>{x0 + 2, y0 + 2, x0 + size - 2, y0 + 2},
                                         std::array<float, 4>{x0 + size - 2, y0 + 2, x0 + size - 2, y0 + size - 2},
                                         std::array<float, 4>{x0 + size - 2, y0 + size - 2, x0 + 2, y0 + size - 2},
                                         std::array<float, 4>{x0 + 2, y0 + size - 2, x0 + 2, y0 + 2}})
        Stroke(c, ax, ay, bx, by, w, col);
}

// --- The figure in three stages ---

constexpr int kQuarter = 80;

// Stage s's picture of 160 x 160 at (x0, y0): a sun, a boat, a tree.
void StagePicture(Canvas& c, float x0, float y0, int stage)
{
    // The background sets its pixels outright and has to come first; the shapes are then laid over
    // it in the order of the code. The warm tone grows downwards to 159 / 220, about 0.72, on the
    // last row, so the sky's own colour never vanishes.
    const std::uint32_t skies[3] = {0x4a78c8, 0x2a5a8a, 0x8ac070};
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            c.At(static_cast<int>(x0) + x, static_cast<int>(y0) + y) = Mix(Hex(skies[stage]), Hex(0xf0e0c0), y / 220.0f);
    switch (stage) {
    case 0:
        // Twelve rays 30 degrees apart, from radius 40 to 62. The disc has radius 32, which leaves
        // a gap between the face and the rays.
        for (int k = 0; k < 12; ++k) {
            const float a = kPi * static_cast<float>(k) / 6.0f;
            Stroke(c, x0 + 80 + 40 * std::cos(a), y0 + 80 + 40 * std::sin(a), x0 + 80 + 62 * std::cos(a),
                   y0 + 80 + 62 * std::sin(a), 4.0f, Hex(0xf8c030));
        }
        Disc(c, x0 + 80, y0 + 80, 32, Hex(0xf8d040));
        Disc(c, x0 + 68, y0 + 72, 5, Hex(0x5a3a10));
        Disc(c, x0 + 92, y0 + 72, 5, Hex(0x5a3a10));
        break;
    case 1:
        // The sea comes before the hull: it starts at 112 and the hull reaches from 104 to 126, so
        // the boat would be half covered in the other order. The mast ends at 104, on the deck.
        Box(c, x0, y0 + 112, x0 + 160, y0 + 160, 0, Hex(0x1a3a6a));
        FillPolygon(c, {{x0 + 30, y0 + 104}, {x0 + 130, y0 + 104}, {x0 + 112, y0 + 126}, {x0 + 48, y0 + 126}}, Hex(0x8a4a20));
        Stroke(c, x0 + 80, y0 + 24, x0 + 80, y0 + 104, 3, Hex(0x3a2a1a));
        FillPolygon(c, {{x0 + 84, y0 + 28}, {x0 + 134, y0 + 96}, {x0 + 84, y0 + 96}}, Hex(0xf4f0e4));
        FillPolygon(c, {{x0 + 76, y0 + 40}, {x0 + 36, y0 + 96}, {x0 + 76, y0 + 96}}, Hex(0xe05040));
        break;
    default:
        Box(c, x0, y0 + 130, x0 + 160, y0 + 160, 0, Hex(0x5a8a30));
        // The trunk starts at 80, behind the crown, whose large disc reaches down to 104 and is
        // painted afterwards. The fruit comes last to lie on the leaves.
        Box(c, x0 + 70, y0 + 80, x0 + 90, y0 + 140, 3, Hex(0x6a4020));
        Disc(c, x0 + 80, y0 + 60, 44, Hex(0x2a7a30));
        Disc(c, x0 + 56, y0 + 76, 26, Hex(0x3a8a3a));
        Disc(c, x0 + 104, y0 + 76, 26, Hex(0x3a8a3a));
        for (const auto& [ax, ay] : {std::pair<float, float>{64, 50}, {98, 44}, {84, 80}, {56, 82}})
            Disc(c, x0 + ax, y0 + ay, 6, Hex(0xe03030));
        break;
    }
}

// Paints the sheet, builds the element list from the same names, then writes the movies and the
// game. The sheet is 960 x 440: a row of twelve 80-pixel cells per stage, and below them a strip
// of 200 for the frame, the button and the star.
bool WriteFigure(const std::filesystem::path& folder)
{
    const std::string game = "figure_gallery";
    // Three stages of four quarters in three looks, the frame, the movie button and the star.
    Canvas picture(12 * kQuarter, 3 * kQuarter + 200);
    std::string res;
    for (int stage = 0; stage < 3; ++stage) {
        // A stage is painted once as a whole and then cut, so the quarters match at their seams.
        // The whole picture also goes into a file of its own, which the stage's movie shows; its
        // number counts from 1 like the movie's.
        Canvas whole(160, 160);
        StagePicture(whole, 0, 0, stage);
        content::WritePng(folder / ("figure_gallery_stage" + std::to_string(stage + 1) + ".png"), 160, 160, whole.ToBytes());
        for (int q = 0; q < 4; ++q)
            for (int look = 1; look <= 3; ++look) {
                // The three looks of a quarter lie side by side: quarter 2 in look 3 is column 8,
                // at x = 640.
                const int px = (q * 3 + look - 1) * kQuarter;
                const int py = stage * kQuarter;
                // Quarters are numbered row by row: q % 2 is the column and q / 2 the row, so
                // quarter 3 is copied from (80, 80). The spots below use the same numbering.
                for (int y = 0; y < kQuarter; ++y)
                    for (int x = 0; x < kQuarter; ++x)
                        picture.At(px + x, py + y) = whole.At((q % 2) * kQuarter + x, (q / 2) * kQuarter + y);
                Edge(picture, static_cast<float>(px), static_cast<float>(py), kQuarter, look);
                res += Sprite("spt_figure_s" + std::to_string(stage + 1) + "q" + std::to_string(q) + "_" + std::to_string(look),
                              game, px, py, kQuarter, kQuarter);
            }
    }
    // Three rows of 80 end at y = 240, where the strip begins.
    const float fy = 3 * kQuarter;
    Box(picture, 0, fy, 200, fy + 200, 14, Hex(0x4a3020));
    Box(picture, 12, fy + 12, 188, fy + 188, 8, Hex(0x1a1410));
    res += Sprite("spt_figure_frame", game, 0, static_cast<int>(fy), 200, 200);
    for (int look = 1; look <= 3; ++look) {
        // The button's looks stand right of the frame at 200, 264 and 328. They end at 392, where
        // the two stars start.
        const float bx = 200.0f + (look - 1) * 64.0f;
        Disc(picture, bx + 32, fy + 32, 28, look == 2 ? Hex(0x5a8ad8) : look == 3 ? Hex(0xf0b820) : Hex(0x3a6ab8));
        FillPolygon(picture, {{bx + 24, fy + 18}, {bx + 48, fy + 32}, {bx + 24, fy + 46}}, Hex(0xfaf6ea));
        res += Sprite("spt_figure_play_" + std::to_string(look), game, static_cast<int>(bx), static_cast<int>(fy), 64, 64);
    }
    for (int look = 0; look < 2; ++look) {
        const float sx = 392.0f + look * 64.0f;
        std::vector<Pt> star;
        // Ten corners 36 degrees apart, alternating between radius 28 and 12, make five points.
        // The start at minus 90 degrees puts the first point at the top, as y grows downwards.
        for (int k = 0; k < 10; ++k) {
            const float a = -kPi / 2.0f + kPi * static_cast<float>(k) / 5.0f;
            const float r = k % 2 == 0 ? 28.0f : 12.0f;
            star.push_back({sx + 32 + r * std::cos(a), fy + 32 + r * std::sin(a)});
        }
        FillPolygon(picture, star, look == 0 ? Hex(0x5a5048) : Hex(0xf8d040));
        res += Sprite(look == 0 ? "spt_figure_star_dim" : "spt_figure_star_lit", game, static_cast<int>(sx), static_cast<int>(fy),
                      64, 64);
    }
    // The frame's centre (256, 176) is also the middle of the four spots. They are 80 apart, so
    // the quarters touch and fill 160 of the frame's 200 pixels, leaving a border of 20.
    std::vector<std::string> elements;
    elements.push_back("<States><action>spt_figure_frame</action></States><id>1</id><mutex>500</mutex>" +
                       Point("position", 256, 176));
    // Quarter q of a stage belongs at spot q; the deals put it elsewhere.
    const float spots[4][2] = {{216, 136}, {296, 136}, {216, 216}, {296, 216}};
    // deals[stage][q] is the spot where quarter q starts. Each row must hold 0 to 3 once, since
    // the element's id is made from the spot and a repeated one would give two elements the same
    // id. No quarter starts at its own spot.
    const int deals[3][4] = {{1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 1, 0}};
    for (int stage = 0; stage < 3; ++stage)
        for (int q = 0; q < 4; ++q) {
            const int spot = deals[stage][q];
            // The id tells where the element starts, the sequence below which start is its right
            // place. In the second stage quarter 0 starts on spot 3: id 23, sequence 20. Element
            // 20 is quarter 3, which was dealt to spot 0.
            const int id = 10 * (stage + 1) + spot;
            elements.push_back(States("spt_figure_s" + std::to_string(stage + 1) + "q" + std::to_string(q)) + "<id>" +
                               std::to_string(id) + "</id><mutex>100</mutex><brush>" + std::to_string(stage + 1) +
                               "</brush><sequence>" + std::to_string(10 * (stage + 1) + q) + "</sequence>" +
                               Point("position", spots[spot][0], spots[spot][1] + 800.0f * stage) +
                               "<press_sound>click</press_sound><user_sound2>hover</user_sound2><cursor>spt_cursor_hand</cursor>");
        }
    // The holders 501 to 503 have no look of their own. Their `neighbors` text is the name of a
    // movie file written below without its extension, so the two must be renamed together.
    for (int stage = 1; stage <= 3; ++stage)
        elements.push_back("<id>" + std::to_string(500 + stage) + "</id><mutex>500</mutex>" + Point("position", 256, 176) +
                           "<neighbors>figure_stage" + std::to_string(stage) + "</neighbors>");
    elements.push_back(States("spt_figure_play") + "<id>900</id><mutex>900</mutex>" + Point("position", 440, 320) +
                       "<cursor>spt_cursor_hand</cursor>");
    // Spelled out because States would put a different look in each slot after the first: here
    // slots 0 to 2 are dim and slot 3 is lit.
    elements.push_back("<States><action>spt_figure_star_dim</action><action>spt_figure_star_dim</action>"
                       "<action>spt_figure_star_dim</action><action>spt_figure_star_lit</action></States>"
                       "<id>203</id><mutex>500</mutex>" + Point("position", 440, 60));
    bool ok = true;
    for (int stage = 1; stage <= 3; ++stage)
        ok = content::WriteText(folder / ("figure_stage" + std::to_string(stage) + ".xml"),
                                MovieScene("The figure's movie of stage " + std::to_string(stage) + ": its whole picture",
                                           kFolder + "figure_gallery_stage" + std::to_string(stage) + ".png", 1.2f)) &&
             ok;
    const std::string head = "    <user_sound1>menu_ambient_env</user_sound1>\n    <user_sound2>GameStart</user_sound2>\n";
    const std::string desc = Description("The gallery's figure in three stages: four quarters (mutex 100, brush the stage, "
                                         "sequence the element whose start is the place) swapped two at a time; the board "
                                         "slides up by 800 after each stage; button 900 plays the stage's movie held by "
                                         "element 500 + stage; star 203 lights at the end",
                                         game, head, elements);
    // The game too is written when a movie has failed; the result is then false.
    return WriteGame(folder, game, picture, "The gallery's figure in three stages", res, desc) && ok;
}

// --- The rose of four petals ---

constexpr int kPetal = 100;

// A petal in the top-left quarter, pointing from the outer corner to the rose's middle.
void Petal(Canvas& c, float x0, float y0, std::uint32_t colour, int look)
{
    // The tile comes first, then the petal, the piece of the rose's heart, the vein, and the edge
    // on top. Only the top left orientation is drawn; the other three come from turning the
    // element.
    Box(c, x0 + 1, y0 + 1, x0 + kPetal - 1, y0 + kPetal - 1, 4, Hex(0x2a2030));
    // Equal radii make this a circle around (58, 58), moved off the tile's middle towards the
    // inner corner. It reaches 98 and so stays inside the tile of 100.
    c.FillColor(x0, y0, x0 + kPetal, y0 + kPetal,
                [=](float x, float y) { return SdEllipse(x, y, x0 + 58, y0 + 58, 40, 40) ; }, Hex(colour));
    // The heart lies almost on the inner corner, so four petals turned to their places bring their
    // parts of it together in the rose's middle.
    Disc(c, x0 + 96, y0 + 96, 14, Hex(0xf8e080));
    Stroke(c, x0 + 14, y0 + 14, x0 + 70, y0 + 70, 4, Shade(Hex(colour), 0.6f));
    Edge(c, x0, y0, kPetal, look);
}

// The sheet has a row for each petal and a column for each look. Petal p belongs on place p, and
// the places lie 100 apart, the size of a petal, so the tiles meet.
bool WriteSprites(const std::filesystem::path& folder)
{
    const std::string game = "sprites_gallery";
    const std::uint32_t colours[4] = {0xd04040, 0xe0a020, 0x40a050, 0x4060c8};
    Canvas picture(3 * kPetal, 4 * kPetal);
    std::string res;
    for (int p = 0; p < 4; ++p)
        for (int look = 1; look <= 3; ++look) {
            Petal(picture, static_cast<float>((look - 1) * kPetal), static_cast<float>(p * kPetal), colours[p], look);
            res += Sprite("spt_rose_p" + std::to_string(p) + "_" + std::to_string(look), game, (look - 1) * kPetal, p * kPetal,
                          kPetal, kPetal);
        }
    // Places clockwise from the top left, each turned a quarter more.
    const float places[4][2] = {{206, 142}, {306, 142}, {306, 242}, {206, 242}};
    // deal[p] is the place where petal p starts. It has to be a permutation, or two petals would
    // lie on one place; here no petal starts at home.
    const int deal[4] = {2, 0, 3, 1};
    std::vector<std::string> elements;
    for (int p = 0; p < 4; ++p) {
        const int place = deal[p];
        // The angle follows the place, not the petal. Petal 0 starts on place 2 at (306, 242)
        // turned by 180 degrees, while its Points name place 0 at (206, 142), where the turn is 0.
        // A quarter turn more per place keeps the inner corner towards the middle.
        elements.push_back(States("spt_rose_p" + std::to_string(p)) + "<id>" + std::to_string(p + 1) +
                           "</id><mutex>100</mutex>" + Point("position", places[place][0], places[place][1]) +
                           "<first_angle>" + std::to_string(90 * place) + "</first_angle>" +
                           Points({{places[p][0], places[p][1]}}) +
                           "<press_sound>click</press_sound><user_sound2>hover</user_sound2><cursor>spt_cursor_hand</cursor>");
    }
    const std::string desc = Description("The gallery's rose: four petals (mutex 100) exchanged two at a time with the turns "
                                         "of their places; each belongs on its Points",
                                         game, "", elements);
    return WriteGame(folder, game, picture, "The gallery's rose of four petals", res, desc);
}

// --- The dice in partner pairs ---

constexpr int kDie = 70;

// Draws a die of one to six pips. The body and the pips come first so that the edge of look 2 lies
// over them.
void Die(Canvas& c, float x0, float y0, int pips, int look)
{
    Box(c, x0 + 3, y0 + 3, x0 + kDie - 3, y0 + kDie - 3, 12, look == 2 ? Hex(0xfff6d8) : Hex(0xf0e6d0));
    const float m = kDie / 2.0f;
    const float d = 18.0f;
    // Pip centres relative to the die's corner, gathered from parts: the middle for odd numbers,
    // one diagonal from 2, the other from 4, and the left and right middle for 6. So 3 is 1 + 2, 5
    // is 1 + 2 + 2 and 6 is 2 + 2 + 2.
    std::vector<std::pair<float, float>> at;
    if (pips % 2 == 1)
        at.push_back({m, m});
    const auto pair = [&at](float ax, float ay, float bx, float by) {
        at.push_back({ax, ay});
        at.push_back({bx, by});
    };
    if (pips >= 2)
        pair(m - d, m - d, m + d, m + d);
    if (pips >= 4)
        pair(m + d, m - d, m - d, m + d);
    if (pips == 6)
        pair(m - d, m, m + d, m);
    for (const auto& [x, y] : at)
        Disc(c, x0 + x, y0 + y, 6, Hex(0x2a2030));
    Edge(c, x0, y0, kDie, look);
}

// Dice have no picked look, so the sheet has two columns and States is asked for two looks below.
// A row belongs to a number of pips, not to a slot.
bool WritePartners(const std::filesystem::path& folder)
{
    const std::string game = "partners_gallery";
    Canvas picture(2 * kDie, 6 * kDie);
    std::string res;
    for (int pips = 1; pips <= 6; ++pips)
        for (int look = 1; look <= 2; ++look) {
            Die(picture, static_cast<float>((look - 1) * kDie), static_cast<float>((pips - 1) * kDie), pips, look);
            res += Sprite("spt_die" + std::to_string(pips) + "_" + std::to_string(look), game, (look - 1) * kDie,
                          (pips - 1) * kDie, kDie, kDie);
        }
    // Slot k holds die deal[k]; die n belongs in slot n - 1; partners 1-2, 3-4, 5-6.
    const int deal[6] = {2, 1, 4, 3, 6, 5};
    std::vector<std::string> elements;
    for (int slot = 0; slot < 6; ++slot) {
        const int pips = deal[slot];
        // An odd die's partner is the next one, an even die's the one before: 5 and 6 name each
        // other. Exchanges stay inside a pair, so a deal may swap partners but not mix pairs.
        const int partner = pips % 2 == 1 ? pips + 1 : pips - 1;
        // Die 2 names die 6, whose partner is 5, so a click on it turns two pairs at once. From
        // the deal 2 1 4 3 6 5 it gives 1 2 4 3 5 6, and a click on 3 or 4 finishes. Dice 5 and 6
        // don't pull the first pair along.
        const std::string along = pips == 2 ? "<vector_int size=\"1\"><param>6</param></vector_int>" : "";
        // Slots are one die's width apart, from 81 to 431, which centres the row on 256. The
        // position comes from the slot and the Points from the pips: die 6 starts in slot 4 at 361
        // and belongs at 431.
        elements.push_back(States("spt_die" + std::to_string(pips), 2) + "<id>" + std::to_string(pips) +
                           "</id><mutex>100</mutex><parent>" + std::to_string(partner) + "</parent>" + along +
                           Point("position", 81.0f + 70.0f * slot, 192) + Points({{81.0f + 70.0f * (pips - 1), 192}}) +
                           "<press_sound>click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string desc = Description("The gallery's dice in partner pairs: a click exchanges a die (mutex 100) with its "
                                         "partner (parent) and each die of its vector_int with that one's partner; each "
                                         "belongs on its Points",
                                         game, "    <user_sound1>hover</user_sound1>\n", elements);
    return WriteGame(folder, game, picture, "The gallery's dice in partner pairs", res, desc);
}

// --- The four words ---

constexpr int kLetter = 64;

// A letter drawn in strokes over a unit square (0..1), scaled into the tile.
void Letter(Canvas& c, float x0, float y0, char letter)
{
    // A letter square of 34 with 15 pixels on each side fills the tile of 64.
    const float s = 34.0f;
    const float lx = x0 + 15.0f;
    const float ly = y0 + 15.0f;
    // Takes unit coordinates with (0, 0) at the top left and y growing downwards, so a stroke from
    // (0.1, 0) to (0.1, 1) is a stem from top to bottom.
    auto line = [&](float ax, float ay, float bx, float by) {
        Stroke(c, lx + ax * s, ly + ay * s, lx + bx * s, ly + by * s, 3.5f, Hex(0x2a2030));
    };
    switch (letter) {
    case 'O':
        Ring(c, lx + 0.5f * s, ly + 0.5f * s, 0.5f * s, 3.0f, Hex(0x2a2030));
        break;
    case 'W':
        line(0, 0, 0.25f, 1);
        line(0.25f, 1, 0.5f, 0.4f);
        line(0.5f, 0.4f, 0.75f, 1);
        line(0.75f, 1, 1, 0);
        break;
    case 'L':
        line(0.1f, 0, 0.1f, 1);
        line(0.1f, 1, 0.9f, 1);
        break;
    case 'E':
        line(0.1f, 0, 0.1f, 1);
        line(0.1f, 0, 0.9f, 0);
        line(0.1f, 0.5f, 0.75f, 0.5f);
        line(0.1f, 1, 0.9f, 1);
        break;
    case 'A':
        line(0, 1, 0.5f, 0);
        line(0.5f, 0, 1, 1);
        line(0.25f, 0.6f, 0.75f, 0.6f);
        break;
    case 'K':
        line(0.1f, 0, 0.1f, 1);
        line(0.9f, 0, 0.1f, 0.55f);
        line(0.35f, 0.4f, 0.9f, 1);
        break;
    // Any letter without a case of its own comes out as a T, so a new word may need a new shape
    // here.
    default: // T
        line(0, 0, 1, 0);
        line(0.5f, 0, 0.5f, 1);
        break;
    }
}

bool WriteWords(const std::filesystem::path& folder)
{
    const std::string game = "letters_gallery";
    // Each letter is drawn once and shared by the words. Every letter of the words below must
    // occur here, or its elements would name sprites that the resource script does not hold.
    const std::string letters = "OWLEAKT";
    // 512 x 588: seven rows of letter tiles in the left 192 pixels, the picture and its cover to
    // their right, and two rows of lamps starting at y = 448, below the last letter.
    Canvas picture(3 * kLetter + 4 * 80, 7 * kLetter + 2 * 70);
    std::string res;
    for (size_t i = 0; i < letters.size(); ++i)
        for (int look = 1; look <= 3; ++look) {
            const float x0 = static_cast<float>((look - 1) * kLetter);
            const float y0 = static_cast<float>(i * kLetter);
            Box(picture, x0 + 3, y0 + 3, x0 + kLetter - 3, y0 + kLetter - 3, 10, look == 2 ? Hex(0xfff6d8) : Hex(0xf0e6d0));
            Letter(picture, x0, y0, letters[i]);
            Edge(picture, x0, y0, kLetter, look);
            res += Sprite(std::string("spt_letter_") + letters[i] + "_" + std::to_string(look), game, static_cast<int>(x0),
                          static_cast<int>(y0), kLetter, kLetter);
        }
    // The picture under the covers (320 x 70), a cover (80 x 70) and the indicator's lamps.
    const int px = 3 * kLetter;
    // The evening sky is set pixel by pixel, so the moon and the mountain have to be painted after
    // it.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 320; ++x)
            picture.At(px + x, y) = Mix(Hex(0x1a2a5a), Hex(0xe08040), y / 80.0f);
    Disc(picture, px + 250.0f, 30.0f, 18.0f, Hex(0xf8f0c0));
    FillPolygon(picture, {{px + 40.0f, 70}, {px + 90.0f, 20}, {px + 140.0f, 70}}, Hex(0x2a1a30));
    res += Sprite("spt_letters_picture", game, px, 0, 320, 70);
    // The cover lies in the sheet directly below the picture. It has the picture's height and a
    // quarter of its width, and one sprite serves four elements.
    Box(picture, px, 70, px + 80, 140, 6, Hex(0x7a5030));
    Stroke(picture, px + 10.0f, 105, px + 70.0f, 105, 2, Hex(0x5a3a20));
    res += Sprite("spt_letters_cover", game, px, 70, 80, 70);
    // Indicator looks: level L, look k (1 playing, 2 done): lamps before L lit, lamp L lit when done.
    const int iy = 7 * kLetter;
    // Counts through both loops and gives the cell: four cells of 120 to a row. Level 3 while
    // playing is number 4, the first cell of the second row.
    int look = 0;
    for (int level = 1; level <= 4; ++level)
        for (int k = 1; k <= 2; ++k, ++look) {
            const float x0 = static_cast<float>((look % 4) * 120);
            const float y0 = static_cast<float>(iy + (look / 4) * 40);
            for (int lamp = 1; lamp <= 4; ++lamp) {
                // For level 2 while playing, lamp 1 is lit, lamp 2 has the middle tone of the
                // current word and the rest are dark. Once the level is done, lamp 2 is lit as
                // well.
                const bool lit = lamp < level || (lamp == level && k == 2);
                Disc(picture, x0 + 15 + 30 * (lamp - 1), y0 + 20, 11,
                     lit ? Hex(0xf8d040) : lamp == level ? Hex(0x8a7a50) : Hex(0x4a4038));
            }
            res += Sprite("spt_letters_lamps_" + std::to_string(level) + "_" + std::to_string(k), game, static_cast<int>(x0),
                          static_cast<int>(y0), 120, 40);
        }
    std::vector<std::string> elements;
    elements.push_back("<States><action>spt_letters_picture</action></States>" + Point("position", 256, 90));
    for (int cover = 1; cover <= 4; ++cover)
        elements.push_back("<States><action>spt_letters_cover</action></States><id>" + std::to_string(600 + cover) +
                           "</id><mutex>600</mutex>" + Point("position", 96.0f + 80.0f * cover, 90) +
                           "<press_sound>click</press_sound>");
    // Built by hand because the sprite names carry two numbers. After the repeated first look,
    // level L in look k sits in slot 2 * (L - 1) + k: level 3 while playing is slot 5, level 4
    // done is slot 8. The loops must keep this order.
    std::string lamps = "<States><action>spt_letters_lamps_1_1</action>";
    for (int level = 1; level <= 4; ++level)
        for (int k = 1; k <= 2; ++k)
            lamps += "<action>spt_letters_lamps_" + std::to_string(level) + "_" + std::to_string(k) + "</action>";
    elements.push_back(lamps + "</States><id>501</id><mutex>501</mutex><sequence>2</sequence><max_height>0.6</max_height>" +
                       Point("position", 256, 330));
    // Per level: the word and the letters' order on the slots (deal[k]: the word's letter on slot k).
    const char* const kWords[4] = {"OWL", "EEL", "OAK", "TEA"};
    // Each row must hold 0 to 2 once. The first word starts as W L O and the second as E L E,
    // where one swap of the last two letters is enough.
    const int deals[4][3] = {{1, 2, 0}, {0, 2, 1}, {2, 0, 1}, {2, 0, 1}};
    const float slots[3] = {192, 256, 320};
    for (int level = 0; level < 4; ++level) {
        const std::string word = kWords[level];
        for (int slot = 0; slot < 3; ++slot) {
            const int letter = deals[level][slot];
            // The id tells level and starting slot, counted from 1: 1 to 3, 11 to 13, 21 to 23 and
            // 31 to 33. The right places below are ids of the same kind.
            const int id = 10 * level + 1 + slot;
            // Right places: the slot of the letter in the word, and a second one for a letter twice.
            int first = -1;
            // Stays 0 for a letter that occurs once; no letter has that id, so it can't be
            // mistaken for a place.
            int second = 0;
            // Letters are compared, not their indices, so both E's of the second word get places
            // 11 and 12 and may stand in either order, while its L gets 13 and 0. The letter
            // matches at least itself, so `first` is set after the loop.
            for (int k = 0; k < 3; ++k)
                if (word[k] == word[letter]) {
                    if (first < 0)
                        first = 10 * level + 1 + k;
                    else
                        second = 10 * level + 1 + k;
                }
            // `need_position` has the form of a point but carries two ids, not pixels. The four
            // words share the same three slots on the screen, so the ids are what tells the levels
            // apart.
            elements.push_back(States(std::string("spt_letter_") + word[letter]) + "<id>" + std::to_string(id) +
                               "</id><mutex>100</mutex>" + Point("position", slots[slot], 232) +
                               Point("need_position", static_cast<float>(first), static_cast<float>(second)) +
                               "<user_sound1>click</user_sound1><cursor>spt_cursor_hand</cursor>");
        }
    }
    // `letters_level` is the name of the movie file written below without its extension, so a
    // change to one needs the other.
    const std::string head = "    <fire_anim>Get_Hint_Move</fire_anim>\n    " + Point("fire_position", 512, 392) +
                             "\n    <steam_right_anim>letters_level</steam_right_anim>\n    " + Point("steam_position", 512, 250) +
                             "\n    <sound_win>GameStart</sound_win>\n";
    const std::string desc = Description("The gallery's four words (OWL, EEL, OAK, TEA): letters (mutex 100, ids by level) "
                                         "swapped two at a time onto the places their need_position names; indicator 501, "
                                         "covers 601-604",
                                         game, head, elements);
    // Written ahead of the game and remembered, so a failure here still lets the game be written
    // and then makes the result false.
    const bool movie = content::WriteText(folder / "letters_level.xml",
                                          MovieScene("The words' movie of a won level: a star", "Data/Textures/notice_star.png",
                                                     1.5f));
    return WriteGame(folder, game, picture, "The gallery's four words", res, desc) && movie;
}

// --- The bishops ---

constexpr int kCell = 64;

// The sheet is 512 x 256: the board fills the left half, and the right half has a row for each
// bishop with three looks. The sign uses the free cell at the bottom right.
bool WriteBishops(const std::filesystem::path& folder)
{
    const std::string game = "bishops_gallery";
    Canvas picture(4 * kCell + 4 * kCell, 4 * kCell);
    std::string res;
    // Integer division turns pixels into cells; an even sum of column and row is light, so the top
    // left cell is light.
    for (int y = 0; y < 4 * kCell; ++y)
        for (int x = 0; x < 4 * kCell; ++x)
            picture.At(x, y) = ((x / kCell + y / kCell) % 2 == 0) ? Hex(0xe8d8b0) : Hex(0x8a6040);
    // With the hot spot at the corner, the board's position (128, 64) is its top left, the same
    // point that the head gives as `border_local_position`. It centres 256 x 256 in the window.
    res += Sprite("spt_bishops_board", game, 0, 0, 4 * kCell, 4 * kCell, 0, 0);
    const std::uint32_t colours[3] = {0xc83a30, 0x2f62c8, 0x2f9a4a};
    for (int p = 0; p < 3; ++p)
        for (int look = 1; look <= 3; ++look) {
            const float x0 = static_cast<float>(4 * kCell + (look - 1) * kCell);
            const float y0 = static_cast<float>(p * kCell);
            // The gold disc goes under the body: radius 29 against 25 leaves a ring of 4 pixels.
            // Look 2 has a slightly larger and paler body instead.
            if (look == 3)
                Disc(picture, x0 + 32, y0 + 32, 29, Hex(0xf0b820));
            Disc(picture, x0 + 32, y0 + 32, look == 2 ? 27 : 25, Mix(Hex(colours[p]), Hex(0xffffff), look == 2 ? 0.25f : 0.0f));
            Disc(picture, x0 + 32, y0 + 20, 8, Hex(0xfaf6ea));
            res += Sprite("spt_bishop" + std::to_string(p) + "_" + std::to_string(look), game, static_cast<int>(x0),
                          static_cast<int>(y0), kCell, kCell, 0, 0);
        }
    const float sx = 7 * kCell;
    Ring(picture, sx + 32, 3 * kCell + 32, 12, 3, Hex(0x30c0f0, 0.9f));
    res += Sprite("spt_bishops_sign", game, static_cast<int>(sx), 3 * kCell, kCell, kCell, 0, 0);
    std::vector<std::string> elements;
    elements.push_back("<States><action>spt_bishops_board</action></States>" + Point("position", 128, 64));
    // Start cell and the cell to reach, per bishop.
    const int cells[3][4] = {{0, 0, 3, 3}, {3, 0, 0, 3}, {1, 0, 3, 2}};
    for (int p = 0; p < 3; ++p)
        elements.push_back(States("spt_bishop" + std::to_string(p)) + "<id>" + std::to_string(p + 1) + "</id><mutex>" +
                           std::to_string(p + 1) + "</mutex>" +
                           Point("position", static_cast<float>(cells[p][0]), static_cast<float>(cells[p][1])) +
                           Points({{static_cast<float>(cells[p][2]), static_cast<float>(cells[p][3])}}) +
                           "<speed>2</speed><press_sound>click</press_sound><user_sound1>hover</user_sound1>"
                           "<cursor>spt_cursor_hand</cursor>");
    // One sign element serves as the mark for reachable cells; its position (0, 0) is a cell too.
    elements.push_back("<States><action>spt_bishops_sign</action></States><id>9</id><mutex>1000</mutex>" +
                       Point("position", 0, 0) + "<cursor>spt_cursor_hand</cursor>");
    // The cell size and the board's width and height are typed into the text, so they don't follow
    // kCell; a change of the board has to be made in both.
    const std::string head = "    " + Point("border_local_position", 128, 64) +
                             "\n    <width>4</width>\n    <height>4</height>\n    <width_segment>64</width_segment>\n"
                             "    <height_segment>64</height_segment>\n    <sound_win>GameStart</sound_win>\n";
    const std::string desc = Description("The gallery's bishops: three pieces moving diagonally over free cells of a board of "
                                         "4 x 4 (cells of 64 at border_local_position) to the cells their Points list; the "
                                         "sign (mutex 1000) marks the reachable cells",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's bishops", res, desc);
}

} // namespace

// Each writer is called before `&& ok`, so one game's failure doesn't stop the others. The result
// is true when all five succeeded.
bool WriteAssemblyGames(const std::filesystem::path& folder)
{
    bool ok = WriteFigure(folder);
    ok = WriteSprites(folder) && ok;
    ok = WritePartners(folder) && ok;
    ok = WriteWords(folder) && ok;
    return WriteBishops(folder) && ok;
}
