// make_match3_helper OUT: the match-3 helper board that stands beside the pier's scene, written
// into OUT/Data/Maps/Harbour/:
// - helper_match3.xml: its description, a board of 6 x 6 cells of 56 at (584, 168) in a panel
//   of 440 x 540 at (552, 72): five kinds of shells and stones, twelve cells under a layer of
//   sand, four lamps over the board (each fourth cleared cell finds an object of the scene), the
//   help button's place under the board;
// - helper_match3.res: the panel, the board's frame, the chips, the cell looks, the lamps and
//   the animations (selected and removed chips, the hint, a cleared cell), all in
//   helper_match3.png; helper_anims/*.xml the animations' descriptions (declared in
//   Data/Scripts/Animations/Animations.xml);
// - helper_match3_help.png: the picture of the help dialog (Data/Gui/Hiding/HelperHelp.res);
// and the same board beside the gallery's shelf into OUT/Data/Maps/Gallery/shelf_helper.xml.
#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCell = 56;
constexpr int kBoard = 6;
constexpr int kPanelX = 552;
constexpr int kPanelY = 72;
constexpr int kPanelW = 440;
constexpr int kPanelH = 540;
// The frame around the board, from the panel's corner; the board 12 pixels inside it.
constexpr int kFrameX = 20;
constexpr int kFrameY = 84;
constexpr int kFrameInset = 12;
// The side comes to 6 * 56 + 2 * 12 = 360. The same value sizes the frame's canvas, its place in
// the picture and its sprite, so a change of cell size or inset carries through all three.
constexpr int kFrameSide = kBoard * kCell + 2 * kFrameInset;
constexpr int kLamp = 48;
// The path keeps its closing slash because file names are appended to it directly. It is used both
// for the output folder under the root and for the paths written inside the resource and
// description files.
const std::string kFolder = "Data/Maps/Harbour/";

// The shapes here are given as signed distances, negative inside and zero on the edge. The four
// numbers before the function are the box around the shape.
void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}

void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

// Taking the absolute distance to the circle and subtracting w leaves a band from r - w to r + w,
// so the line is 2 * w thick. The box is widened by w for the same reason. With r = 24 and w = 2
// the band covers radii 22 to 26 and fits a cell, whose half is 28.
void Ring(Canvas& c, float cx, float cy, float r, float w, Rgba col)
{
    c.FillColor(cx - r - w, cy - r - w, cx + r + w, cy + r + w,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r)) - w; }, col);
}

// Outer and inner vertices alternate, starting with an outer one in the direction of turn. Five
// points give ten vertices 36 degrees apart. As y grows downward, a turn of -kPi / 2 sets the
// first tip upright.
std::vector<Pt> Star(float cx, float cy, float outer, float inner, int points, float turn)
{
    std::vector<Pt> v;
    for (int k = 0; k < 2 * points; ++k) {
        const float a = turn + kPi * static_cast<float>(k) / static_cast<float>(points);
        const float r = k % 2 ? inner : outer;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

// The five chips, each drawn in a cell of kCell at (x, y) with the scale s about its middle.
struct TChip {
    const char* name;
    void (*paint)(Canvas&, float, float, float);
};

void Scallop(Canvas& c, float cx, float cy, float s)
{
    const float r = 20.0f * s;
    c.Fill(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) {
        return SdPolygon(x, y, {{cx, cy + r}, {cx - r, cy - 0.1f * r}, {cx - 0.55f * r, cy - r}, {cx + 0.55f * r, cy - r}, {cx + r, cy - 0.1f * r}});
    }, [=](float x, float y) {
        // The angle is measured from the shell's lowest point (cx, cy + r), with zero straight up,
        // so the ribs fan out from there. The factor 12 repeats a rib every 30 degrees, and ray
        // runs from 0 to 1, which gives shades from 0.78 to 1.08.
        const float ray = 0.5f + 0.5f * std::cos(std::atan2(x - cx, cy + r - y) * 12.0f);
        return Shade(Hex(0xf29a7a), 0.78f + 0.3f * ray);
    });
}

void Starfish(Canvas& c, float cx, float cy, float s)
{
    // The darker star is 4 units longer at the tips and 2 at the notches than the one painted over
    // it, which leaves a rim. The order of the two fills matters.
    FillPolygon(c, Star(cx, cy, 21.0f * s, 9.0f * s, 5, -kPi / 2.0f), Hex(0xb8481c));
    FillPolygon(c, Star(cx, cy, 17.0f * s, 7.0f * s, 5, -kPi / 2.0f), Hex(0xf07a30));
    Disc(c, cx, cy, 3.0f * s, Hex(0xffc890));
}

void Pearl(Canvas& c, float cx, float cy, float s)
{
    Disc(c, cx, cy, 18.0f * s, Hex(0x9aa8b8));
    Disc(c, cx, cy, 16.0f * s, Hex(0xf0f0f4));
    Disc(c, cx - 6.0f * s, cy - 6.0f * s, 5.0f * s, Hex(0xffffff));
}

void Emerald(Canvas& c, float cx, float cy, float s)
{
    const float r = 19.0f * s;
    FillPolygon(c, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, Hex(0x1e7a44));
    FillPolygon(c, {{cx, cy - 0.7f * r}, {cx + 0.7f * r, cy}, {cx, cy + 0.7f * r}, {cx - 0.7f * r, cy}}, Hex(0x3cc070));
    FillPolygon(c, {{cx - 0.35f * r, cy - 0.35f * r}, {cx, cy - 0.7f * r}, {cx, cy - 0.2f * r}}, Hex(0xb8f0c8));
}

void Drop(Canvas& c, float cx, float cy, float s)
{
    const float r = 15.0f * s;
    c.FillColor(cx - r - 2, cy - 2.2f * r, cx + r + 2, cy + r + 2, [=](float x, float y) {
        // The smaller of the two distances joins the shapes: a round body and a triangle whose tip
        // stands 1.5 * r above the middle.
        return std::min(SdCircle(x, y, cx, cy + 0.3f * r, r), SdPolygon(x, y, {{cx, cy - 1.5f * r}, {cx + 0.9f * r, cy}, {cx - 0.9f * r, cy}}));
    }, Hex(0x2a6ad0));
    Disc(c, cx - 0.35f * r, cy + 0.05f * r, 0.3f * r, Hex(0xa8d0ff));
}

// The order is shared by several places: an index here picks the chip's column in the picture,
// becomes its element id less one, and is what the help picture's table of kinds holds. Reordering
// the chips therefore changes the ids and the help picture.
const TChip kChips[] = {{"shell", Scallop}, {"star", Starfish}, {"pearl", Pearl}, {"emerald", Emerald}, {"drop", Drop}};
constexpr int kChipCount = sizeof kChips / sizeof kChips[0];

// Here x and y are the cell's upper left corner. The index goes into the table unchecked, so kind
// must lie from 0 to kChipCount - 1.
void Chip(Canvas& c, float x, float y, int kind, float s)
{
    kChips[kind].paint(c, x + kCell / 2.0f, y + kCell / 2.0f, s);
}

// A cell: 0 the bare cell, 1 under sand.
void CellLook(Canvas& c, float x, float y, int layers)
{
    // The bare look is partly transparent, so what lies behind the cell shows through it. Both
    // looks stop 2 pixels short of the cell's edge, which leaves a gap of 4 between neighbours.
    if (layers == 0) {
        Box(c, x + 2, y + 2, x + kCell - 2, y + kCell - 2, 6, Hex(0x1c3a52, 0.55f));
        return;
    }
    // The noise is taken at canvas coordinates, not cell coordinates, so the grain depends on
    // where the cell is painted. The colour function captures nothing for that reason, while the
    // shape function needs x and y.
    c.Fill(x + 2, y + 2, x + kCell - 2, y + kCell - 2, [=](float px, float py) { return SdRoundBox(px, py, x + 2, y + 2, x + kCell - 2, y + kCell - 2, 6); },
           [](float px, float py) { return Shade(Hex(0xd8b878), 0.82f + 0.3f * Fbm(px * 0.15f, py * 0.15f, 7u, 3)); });
}

// The glow goes first and the lamp's body covers its middle. The glow's radius of 23 stays a pixel
// inside the 48 pixel square, so two lamps side by side in the picture do not run into each other.
void Lamp(Canvas& c, float x, float y, bool lit)
{
    const float cx = x + kLamp / 2.0f, cy = y + kLamp / 2.0f;
    if (lit) {
        c.Fill(x, y, x + kLamp, y + kLamp, [=](float px, float py) { return SdCircle(px, py, cx, cy, 23); }, [=](float px, float py) {
            // The glow falls off linearly from the middle to nothing at radius 23. At the body's
            // edge, radius 14, k is about 0.39 and the opacity about 0.31.
            const float k = 1.0f - std::clamp(std::hypot(px - cx, py - cy) / 23.0f, 0.0f, 1.0f);
            return Hex(0xffe080, 0.8f * k);
        });
    }
    Disc(c, cx, cy, 14, Hex(0x3a3028));
    Disc(c, cx, cy, 11, lit ? Hex(0xfff0a0) : Hex(0x605848));
    if (lit)
        Disc(c, cx - 3, cy - 3, 4, Hex(0xffffff));
}

// The panel behind the board: weathered planks with a brass edge.
Canvas PaintPanel()
{
    Canvas c(kPanelW, kPanelH);
    c.Fill(0, 0, kPanelW, kPanelH, [](float x, float y) { return SdRoundBox(x, y, 1, 1, kPanelW - 1, kPanelH - 1, 14); },
           [](float, float y) {
               // One shade a plank (the picture stays small), dark seams between them.
               const int plank = static_cast<int>(y / 36.0f);
               // The value exceeds 16.5 only within 1.5 pixels of a plank's end, so two
               // neighbouring planks share a dark seam about 3 pixels wide.
               const float seam = std::fabs(std::fmod(y, 36.0f) - 18.0f) > 16.5f ? 0.6f : 1.0f;
               return Shade(Hex(0x6a4a30), (0.85f + 0.2f * Hash2(plank, 0, 3u)) * seam);
           });
    // The line is 5 pixels wide, centred on a rounded box 4 pixels inside the panel.
    c.FillColor(0, 0, kPanelW, kPanelH, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, kPanelW - 4, kPanelH - 4, 12)) - 2.5f; },
                Hex(0xc8a040));
    // The lamps' bar.
    Box(c, 48, 14, kPanelW - 48, 14 + kLamp + 12, 10, Hex(0x2a2018, 0.8f));
    return c;
}

Canvas PaintFrame()
{
    Canvas c(kFrameSide, kFrameSide);
    const float s = static_cast<float>(kFrameSide);
    // The band is 10 pixels wide and runs inward from the canvas edge, so 2 of the 12 pixels of
    // inset stay free before the cells begin. Nothing is painted inside the band, where the board
    // shows.
    c.FillColor(0, 0, s, s, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 5, 5, s - 5, s - 5, 10)) - 5.0f; }, Hex(0xc8a040));
    c.FillColor(0, 0, s, s, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 5, 5, s - 5, s - 5, 10)) - 1.5f; }, Hex(0xf0d890));
    return c;
}

// The help dialog's picture: a small board with a line of three and two lamps lit.
Canvas PaintHelpPicture()
{
    Canvas c(192, 144);
    Box(c, 0, 0, 192, 144, 10, Hex(0x1c3a52));
    // The numbers are indices into kChips. The middle row holds three drops (index 4), and the
    // glow below is placed by hand around them: cells of 28 from (16, 48) put that line at x 16 to
    // 100 and y 76 to 104. Moving the line or the grid means moving the glow as well.
    const int kinds[3][4] = {{0, 1, 2, 3}, {4, 4, 4, 0}, {1, 2, 0, 1}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // Each cell is painted at full size on a canvas of its own and every second pixel is
            // taken, which halves it to 28 without averaging. As each is painted at (0, 0), the
            // sandy cells all show the same grain.
            Canvas cell(kCell, kCell);
            CellLook(cell, 0, 0, row == 1 ? 1 : 0);
            Chip(cell, 0, 0, kinds[row][col], row == 1 && col < 3 ? 0.8f : 0.7f);
            for (int y = 0; y < kCell; y += 2)
                for (int x = 0; x < kCell; x += 2)
                    c.Blend(16 + col * 28 + x / 2, 48 + row * 28 + y / 2, cell.At(x, y), 1.0f);
        }
    // The line found: a glow around the three drops.
    c.FillColor(12, 72, 104, 110, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 14, 76, 102, 104, 8)) - 2.0f; }, Hex(0xffe080));
    // The lamps are halved in the same way, to 24 pixels, and stand 30 apart from x = 40.
    for (int i = 0; i < 4; ++i) {
        Canvas lamp(kLamp, kLamp);
        Lamp(lamp, 0, 0, i < 2);
        for (int y = 0; y < kLamp; y += 2)
            for (int x = 0; x < kLamp; x += 2)
                c.Blend(40 + i * 30 + x / 2, 10 + y / 2, lamp.At(x, y), 1.0f);
    }
    // An arrow toward the scene.
    FillPolygon(c, {{132, 92}, {160, 92}, {160, 80}, {184, 100}, {160, 120}, {160, 108}, {132, 108}}, Hex(0xffe080));
    return c;
}

// An animation fills one row of the picture, a cell to a frame. The picture's width is reckoned
// for at most 8 frames.
struct TAnim {
    std::string name;
    int frames;
    int fps;
    bool loop;
    // The function is given the frame's upper left corner in the shared picture, so it must keep
    // its drawing within one cell or it would show in the neighbouring frames. A std::function is
    // needed because the chips' painters capture their index.
    std::function<void(Canvas&, float, float, int)> paint; // frame k at (x, y)
};

// The states are written in the order given. The extra text goes in as it is, without escaping, so
// it must already be well-formed markup.
std::string Element(int id, int mutex, const std::vector<std::string>& states, const std::string& extra)
{
    std::string out = "        <Sprite><States>";
    for (const std::string& s : states)
        out += "<action>" + s + "</action>";
    return out + "</States><id>" + std::to_string(id) + "</id><mutex>" + std::to_string(mutex) + "</mutex>" + extra + "</Sprite>\n";
}

// Each character becomes a value followed by a comma, the last one too, and rows follow one
// another without a break: "011110" gives 0,1,1,1,1,0, and six such rows give 36 values.
std::string Matrix(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& row : rows)
        for (char ch : row)
            out += std::string(1, ch) + ",";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto folder = root / kFolder;

    std::vector<TAnim> anims;
    for (int k = 0; k < kChipCount; ++k) {
        // Selected: the chip a little larger under a turning ring of light.
        anims.push_back({std::string("m3h_") + kChips[k].name + "_selected", 6, 10, true, [k](Canvas& c, float x, float y, int f) {
                             const float cx = x + kCell / 2.0f, cy = y + kCell / 2.0f;
                             Ring(c, cx, cy, 24.0f, 2.0f, Hex(0xfff0a0, 0.9f));
                             // Six frames step the light by 60 degrees. A seventh would equal the
                             // first, so the loop closes without a doubled frame. At radius 24
                             // with a size of 3.5 the light reaches 27.5, just inside the half
                             // cell of 28.
                             const float a = 2.0f * kPi * static_cast<float>(f) / 6.0f;
                             Disc(c, cx + 24.0f * std::cos(a), cy + 24.0f * std::sin(a), 3.5f, Hex(0xffffff));
                             Chip(c, x, y, k, 1.08f);
                         }});
        // Removed: the chip shrinks and fades in a burst.
        anims.push_back({std::string("m3h_") + kChips[k].name + "_pop", 6, 20, false, [k](Canvas& c, float x, float y, int f) {
                             // Dividing by 5 and not by 6 lets t reach 1 on the last frame. There
                             // the chip has 0.3 of its size and 0.2 of its opacity, and the ring
                             // has grown from radius 8 to 24 and vanished.
                             const float t = static_cast<float>(f) / 5.0f;
                             // The chip's painters take no opacity, so it is painted apart and its
                             // pixels are faded one by one before they are blended into the
                             // picture.
                             Canvas chip(kCell, kCell);
                             Chip(chip, 0, 0, k, 1.0f - 0.7f * t);
                             for (int py = 0; py < kCell; ++py)
                                 for (int px = 0; px < kCell; ++px) {
                                     Rgba p = chip.At(px, py);
                                     p.a *= 1.0f - 0.8f * t;
                                     c.Blend(static_cast<int>(x) + px, static_cast<int>(y) + py, p, 1.0f);
                                 }
                             Ring(c, x + kCell / 2.0f, y + kCell / 2.0f, 8.0f + 16.0f * t, 1.5f, Hex(0xfff8d0, 1.0f - t));
                         }});
    }
    anims.push_back({"m3h_hint", 8, 10, false, [](Canvas& c, float x, float y, int f) {
                         // Half a sine wave over frames 0 to 7 starts and ends at 0.35 and comes
                         // close to 1 in the middle, so the hint swells and fades once.
                         const float a = 0.35f + 0.65f * std::sin(kPi * static_cast<float>(f) / 7.0f);
                         c.FillColor(x, y, x + kCell, y + kCell,
                                     [=](float px, float py) { return std::fabs(SdRoundBox(px, py, x + 3, y + 3, x + kCell - 3, y + kCell - 3, 8)) - 2.0f; },
                                     Hex(0xffffa0, a));
                     }});
    anims.push_back({"m3h_sand_clear", 6, 15, false, [](Canvas& c, float x, float y, int f) {
                         const float t = static_cast<float>(f) / 5.0f;
                         // Eight grains, 45 degrees apart, move from radius 6 to 26 while
                         // shrinking from 3 to 1.5. The farthest reach is again 27.5, inside the
                         // cell.
                         for (int g = 0; g < 8; ++g) {
                             const float a = kPi / 4.0f * static_cast<float>(g);
                             Disc(c, x + kCell / 2.0f + (6.0f + 20.0f * t) * std::cos(a), y + kCell / 2.0f + (6.0f + 20.0f * t) * std::sin(a),
                                  3.0f - 1.5f * t, Hex(0xe8c888, 1.0f - 0.8f * t));
                         }
                     }});

    // The picture: a row of frames per animation, then the chips and cell looks, the lamps, the
    // frame and the panel.
    const int animRows = static_cast<int>(anims.size());
    const int looksY = animRows * kCell;
    const int lampsY = looksY + kCell;
    const int frameY = lampsY + kLamp;
    const int panelY = frameY + kFrameSide;
    // The widest of 448, 360 and 440 wins. The row of looks needs kChipCount + 2 cells, now 7 of
    // the 8, so there is room for one more chip before this must grow.
    const int width = std::max({8 * kCell, kFrameSide, kPanelW});
    Canvas picture(width, panelY + kPanelH);
    std::string res = "; The match-3 helper board beside the pier (tools/make_match3_helper): animation frames of 56 x 56, one\n"
                      "; animation a row; the chips and cell looks, the lamps, the board's frame and the panel.\n"
                      "Texture \"tex_helper_match3\" { filename = \"" + kFolder + "helper_match3.png\" }\n";
    // Each write stands to the left of && ok, so it is tried even after an earlier one has failed,
    // and a single failure still reaches the exit code.
    bool ok = true;
    for (size_t i = 0; i < anims.size(); ++i) {
        const TAnim& a = anims[i];
        const int y = static_cast<int>(i) * kCell;
        for (int f = 0; f < a.frames; ++f)
            a.paint(picture, static_cast<float>(f * kCell), static_cast<float>(y), f);
        // The rect is that of frame 0; the others lie to its right at the same size, as painted
        // just above.
        res += "Animation \"anim_" + a.name + "\" {\n    texture = \"tex_helper_match3\"\n    rect = 0, " + std::to_string(y) + ", " +
               std::to_string(kCell) + ", " + std::to_string(kCell) + "\n    frames = " + std::to_string(a.frames) + "\n    fps = " +
               std::to_string(a.fps) + "\n    mode = FORWARD, NOPINGPONG, " + (a.loop ? "LOOP" : "NOLOOP") +
               "\n    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n";
        // The file is named after the animation without a prefix, while the part inside it carries
        // the anim_ prefix used in the resource. The elements below use the bare name, so all
        // three must change together.
        ok = content::WriteText(folder / "helper_anims" / (a.name + ".xml"),
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- A look of the match-3 helper board (tools/make_match3_helper). -->\n"
                                "<Animation>\n    <Resource path=\"" + kFolder + "helper_match3.res\">\n        <part><name>anim_" + a.name +
                                    "</name></part>\n    </Resource>\n</Animation>\n") && ok;
    }
    // This appends to res by reference, so every call has to come before the resource file is
    // written.
    const auto sprite = [&res](const std::string& name, int x, int y, int w, int h) {
        res += "Sprite \"" + name + "\" { texture = \"tex_helper_match3\" rect = " + std::to_string(x) + ", " + std::to_string(y) + ", " +
               std::to_string(w) + ", " + std::to_string(h) + " }\n";
    };
    for (int k = 0; k < kChipCount; ++k) {
        Chip(picture, static_cast<float>(k * kCell), static_cast<float>(looksY), k, 1.0f);
        sprite(std::string("spt_m3h_") + kChips[k].name, k * kCell, looksY, kCell, kCell);
    }
    for (int layers = 0; layers < 2; ++layers) {
        // The two cell looks follow the chips in the same row, at x = 280 and 336.
        const int x = (kChipCount + layers) * kCell;
        CellLook(picture, static_cast<float>(x), static_cast<float>(looksY), layers);
        sprite("spt_m3h_cell" + std::to_string(layers), x, looksY, kCell, kCell);
    }
    for (int lit = 0; lit < 2; ++lit) {
        Lamp(picture, static_cast<float>(lit * kLamp), static_cast<float>(lampsY), lit == 1);
        sprite(lit ? "spt_m3h_lamp_on" : "spt_m3h_lamp_off", lit * kLamp, lampsY, kLamp, kLamp);
    }
    // Both are painted from (0, 0) on canvases of their own, since their shapes are reckoned from
    // the corner, and then moved to their places.
    const Canvas frame = PaintFrame();
    const Canvas panel = PaintPanel();
    // Pixels are assigned, not blended, so the frame's colours and opacity arrive unchanged.
    for (int y = 0; y < kFrameSide; ++y)
        for (int x = 0; x < kFrameSide; ++x)
            picture.At(x, frameY + y) = frame.At(x, y);
    for (int y = 0; y < kPanelH; ++y)
        for (int x = 0; x < kPanelW; ++x)
            picture.At(x, panelY + y) = panel.At(x, y);
    sprite("spt_m3h_frame", 0, frameY, kFrameSide, kFrameSide);
    sprite("spt_m3h_panel", 0, panelY, kPanelW, kPanelH);
    ok = content::WritePng(folder / "helper_match3.png", picture.Width(), picture.Height(), picture.ToBytes()) && ok;
    ok = content::WriteText(folder / "helper_match3.res", res) && ok;
    const Canvas help = PaintHelpPicture();
    ok = content::WritePng(folder / "helper_match3_help.png", help.Width(), help.Height(), help.ToBytes()) && ok;

    // The description: every cell of group 1; sand on the twelve cells of rows 2 to 4, columns 1
    // to 4 (three objects of the scene, four cleared cells each).
    std::string elements;
    // Ids run from 1 to 5 in the order of kChips. The empty actions keep the pop animation second
    // and the selected one fourth in the list.
    for (int k = 0; k < kChipCount; ++k) {
        const std::string n = kChips[k].name;
        elements += Element(k + 1, 1, {"spt_m3h_" + n},
                            "<Animations><action></action><action>m3h_" + n + "_pop</action><action></action><action>m3h_" + n +
                                "_selected</action></Animations><press_sound>snd_click</press_sound>");
    }
    elements += Element(20, 200, {"spt_m3h_cell0", "spt_m3h_cell1"}, "<dialog>m3h_sand_clear</dialog><user_sound1>snd_hover</user_sound1>");
    // The lamps get ids 30 to 33 and stand at x = 68, 152, 236 and 320. Counted from the panel's
    // corner these lie on the bar painted by PaintPanel, which spans x 48 to 392 and y 14 to 74,
    // so the two must move together.
    for (int i = 0; i < 4; ++i)
        elements += Element(30 + i, 300, {"spt_m3h_lamp_off", "spt_m3h_lamp_off", "spt_m3h_lamp_off", "spt_m3h_lamp_on"},
                            "<position x=\"" + std::to_string(68 + i * 84) + "\" y=\"20\" />");
    // Rows and columns are counted from 0. The words "twelve cells" and "four lamps" in the
    // description's comment are fixed text and do not follow a change here.
    const std::string fill = Matrix({"000000", "000000", "011110", "011110", "011110", "000000"});
    // The sums give 552 + 20 + 12 = 584 and 72 + 84 + 12 = 168. They appear only in the
    // description's comment; the data itself carries the panel's place and the two offsets
    // separately.
    const int originX = kPanelX + kFrameX + kFrameInset;
    const int originY = kPanelY + kFrameY + kFrameInset;
    // Both arguments go only into the XML comment, so the two boards have the same data and share
    // one resource file. The text must not contain a double hyphen, which XML forbids inside a
    // comment.
    const auto description = [&](const std::string& beside, const std::string& reward) {
    // The single point comes to (572, 552), which is 36 pixels below the frame's lower edge at 72
    // + 84 + 360 = 516 and still on the panel, which ends at 612.
    return
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- The match-3 helper board beside " + beside + " (tools/make_match3_helper): 6 x 6 cells of " + std::to_string(kCell) + " at (" +
        std::to_string(originX) + ", " + std::to_string(originY) + ") in its panel of " + std::to_string(kPanelW) + " x " + std::to_string(kPanelH) +
        " at (" + std::to_string(kPanelX) + ", " + std::to_string(kPanelY) +
        "); twelve cells under sand, four lamps; every four cleared cells " + reward + ". -->\n"
        "<TWordsDesc>\n"
        "    <Resource>" + kFolder + "helper_match3.res</Resource>\n"
        "    <Puzzle>\n        <field_data>\n            <position x=\"" + std::to_string(kPanelX) + "\" y=\"" + std::to_string(kPanelY) +
        "\" />\n        </field_data>\n    </Puzzle>\n"
        "    <border_local_position x=\"" + std::to_string(kFrameInset) + "\" y=\"" + std::to_string(kFrameInset) + "\" />\n"
        "    <dynamic_border_local_position x=\"" + std::to_string(kFrameX) + "\" y=\"" + std::to_string(kFrameY) + "\" />\n"
        "    <dynamic_border_spt>spt_m3h_frame</dynamic_border_spt>\n"
        "    <width>6</width>\n    <height>6</height>\n"
        "    <width_segment>" + std::to_string(kCell) + "</width_segment>\n    <height_segment>" + std::to_string(kCell) + "</height_segment>\n"
        "    <step>2</step>\n"
        "    <words>" + Matrix({"111111", "111111", "111111", "111111", "111111", "111111"}) + "</words>\n"
        "    <matrix_fill>" + fill + "</matrix_fill>\n"
        "    <min_time_limit>4</min_time_limit>\n    <max_time_limit>3</max_time_limit>\n"
        "    <hint_anim>m3h_hint</hint_anim>\n"
        "    <max_count>4</max_count>\n"
        "    <points size=\"1\"><eng_vector x=\"" + std::to_string(kPanelX + 20) + "\" y=\"" + std::to_string(kPanelY + kPanelH - 60) + "\" /></points>\n"
        "    <Sprites_Desc_States>\n" + elements + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
    };
    ok = content::WriteText(folder / "helper_match3.xml", description("the pier", "find an object of the scene")) && ok;
    // The same board beside the gallery's shelf, an item-placing game: there every four cleared
    // cells put a held thing on its place.
    ok = content::WriteText(root / "Data/Maps/Gallery/shelf_helper.xml",
                            description("the gallery's shelf", "put a held thing on its place")) && ok;
    // Any failed write gives exit code 1, though files written before or after it stay in place.
    return ok ? 0 : 1;
}
