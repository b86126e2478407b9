// Writes four games of the gallery into OUT/Data/Maps/Gallery/, each
// in the mini window of 512 x 384 at (256, 160): the jigsaw (jigsaw_gallery.*), the glide
// swaps (swaps_gallery.*), the lock (lock_gallery.*) and the ordering puzzle (order_gallery.*):
// per game its description (root "TWordsDesc"), its resource script and its pictures. A
// picture that a hit or overlap test reads is a texture of its own (the tests read whole
// textures); looks that are only drawn share an atlas.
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

// The window's corner on the screen, which PuzzleHead writes as the field's position. The other
// coordinates in these descriptions count from this corner, so moving the window means changing
// only these two values.
constexpr float kWindowX = 256.0f;
constexpr float kWindowY = 160.0f;
// The path as the written scripts and descriptions name it, while the files themselves go to the
// folder handed to each writer. The two must mean the same place, and the closing slash is needed
// because file names are appended directly.
const std::string kFolder = "Data/Maps/Gallery/";

// Fills a polygon by handing FillColor the polygon's bounding box and its distance function. The
// points are held by reference, which is enough because the caller's list outlives the call.
void Poly(Canvas& c, const std::vector<Pt>& points, Rgba col)
{
    // The box starts inside out so that the first point sets all four sides. The jigsaw's roof at
    // size 192 narrows it to x 26.88 to 88.32 and y 69.12 to 97.92. An empty list would leave it
    // inside out, so callers pass at least one point.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Pt& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    c.FillColor(x0, y0, x1, y1, [&points](float x, float y) { return SdPolygon(x, y, points); }, col);
}

// The files written and the resource script lines, per game.
struct TGameFiles {
    // Grows with each Texture and Sprite call, in call order. The writers call Texture before the
    // sprites cut from it, so a texture's line stands above the lines that name it. The script is
    // written out only after the last call.
    std::string res;
    // Goes false at the first failed write and never returns to true, so one value answers for the
    // whole game.
    bool ok = true;
    std::filesystem::path folder;

    // Writes the picture and adds its script line under the name "tex_" plus the given name. The
    // line is added even when the write fails; only ok tells of the failure.
    void Texture(const std::string& name, const Canvas& c)
    {
        const std::string file = name + ".png";
        // The write stands left of the && so that it still runs after an earlier failure. With ok
        // first, one failed picture would silently skip all those after it.
        ok = content::WritePng(folder / file, c.Width(), c.Height(), c.ToBytes()) && ok;
        res += "Texture \"tex_" + name + "\" { filename = \"" + kFolder + file + "\" }\n";
    }
    // Takes the texture's name without its "tex_" prefix, exactly as given to Texture. The
    // rectangle is x, y, width and height in the texture's pixels. A hotspot of half the size
    // makes a sprite's position its middle; 0, 0 makes it the top left corner.
    void Sprite(const std::string& name, const std::string& texture, int x, int y, int w, int h, int hx, int hy)
    {
        res += "Sprite \"" + name + "\" { texture = \"tex_" + texture + "\" rect = " + std::to_string(x) + ", " +
               std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) +
               ", " + std::to_string(hy) + " }\n";
    }
};

// Wraps each name in an action element, keeping the order of the list. The order matters for
// States, where an entry's index is the state it shows. Nothing is escaped, so names must hold no
// markup characters.
std::string Names(const char* tag, const std::vector<std::string>& names)
{
    std::string out = "<";
    out += tag;
    out += ">";
    for (const std::string& n : names)
        out += "<action>" + n + "</action>";
    out += "</";
    out += tag;
    out += ">";
    return out;
}

// Assembles the whole description. The head goes in as it stands and so must bring its own
// indentation and closing line break; each element is the inside of one Sprite tag. The comment
// lands in an XML comment, where a double hyphen is not allowed.
std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string out = "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/make_gallery_pieces) -->\n<TWordsDesc>\n"
                      "    <Resource>" + kFolder + game + ".res</Resource>\n" + head + "    <Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        out += "        <Sprite>" + e + "</Sprite>\n";
    return out + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

// With an empty back both the image and its position are left out, and bx and by are ignored; the
// swaps and the ordering puzzle use it so.
std::string PuzzleHead(const std::string& back, float bx, float by)
{
    return "    <Puzzle>\n        <field_data><position x=\"" + Num(kWindowX) + "\" y=\"" + Num(kWindowY) +
           "\" /></field_data>\n" + (back.empty() ? std::string() : "        <back_image>" + back + "</back_image>\n        " +
                                                                   Point("back_position", bx, by) + "\n") +
           "    </Puzzle>\n";
}

// --- The jigsaw: a picture of 3 x 3 pieces of 64 pixels, home on the board at the left. ---

constexpr int kJigPiece = 64;

// Shapes are placed as fractions of the size, so they scale with it, and they are painted from
// back to front: a later shape covers an earlier one, as the door does the wall.
Canvas PaintLandscape(int size, std::uint32_t seed)
{
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float t = static_cast<float>(y) / s;
            // The blend is capped at 1, so the sky reaches its horizon colour two thirds of the
            // way down, at row 128 of 192, and keeps it from there.
            const Rgba sky = Mix(Hex(0x4a7ac8), Hex(0xf4d49a), std::min(1.0f, t * 1.5f));
            // The noise is sampled by pixel and not by fraction, so its grain keeps its size in
            // pixels when the picture's size changes.
            c.At(x, y) = Shade(sky, 0.92f + 0.16f * Fbm(x * 0.05f, y * 0.05f, seed, 3));
        }
    Disc(c, s * 0.76f, s * 0.24f, s * 0.11f, Hex(0xfff2b0));
    c.FillColor(0, s * 0.5f, s, s, [s](float x, float y) { return y - (s * 0.62f + s * 0.08f * std::sin(x / s * 5.0f)); },
                Hex(0x5a9a48));
    c.FillColor(0, s * 0.7f, s, s, [s](float x, float y) { return y - (s * 0.78f + s * 0.05f * std::sin(x / s * 9.0f + 1.0f)); },
                Hex(0x3a7a38));
    // A house with a red roof and a tree.
    Box(c, s * 0.18f, s * 0.5f, s * 0.42f, s * 0.7f, 2, Hex(0xf0e6d0));
    Poly(c, {{s * 0.14f, s * 0.51f}, {s * 0.30f, s * 0.36f}, {s * 0.46f, s * 0.51f}}, Hex(0xc83a30));
    Box(c, s * 0.27f, s * 0.6f, s * 0.33f, s * 0.7f, 1, Hex(0x6a4a30));
    Box(c, s * 0.63f, s * 0.5f, s * 0.67f, s * 0.72f, 1, Hex(0x5a3a20));
    Disc(c, s * 0.65f, s * 0.46f, s * 0.1f, Hex(0x2e6a2e));
    for (int i = 0; i < 5; ++i)
        Disc(c, s * (0.1f + 0.2f * i), s * 0.9f, s * 0.025f, Hex(i % 2 ? 0xf0d040 : 0xe05070));
    return c;
}

// Copies one rectangle of the picture, whitened by lit (0 leaves the colours as they are). The
// caller keeps the rectangle inside the picture; the last jigsaw piece takes 128 to 191 of 192
// both ways.
Canvas Cut(const Canvas& picture, int x0, int y0, int w, int h, float lit, bool edge, Rgba edgeColour)
{
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = picture.At(x0 + x, y0 + y);
            p = Mix(p, Hex(0xffffff), lit);
            // Distance in pixels to the nearest side, 0 on the outermost ring. In a piece of 64,
            // column 61 gives 2 and takes the edge colour, while column 60 gives 3 and keeps the
            // picture.
            const int e = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            // This test comes first, so a piece with an edge gets three coloured pixels and no
            // dark line. Without an edge only the outermost pixel is darkened, which keeps
            // neighbouring pieces apart to the eye, and edgeColour is not used.
            if (edge && e < 3)
                p = edgeColour;
            else if (e < 1)
                p = Shade(p, 0.6f);
            c.At(x, y) = p;
        }
    return c;
}

// Paints the picture once and takes the faint board, the nine pieces and their lifted looks from
// it, so that they match pixel for pixel.
bool WriteJigsaw(const std::filesystem::path& folder)
{
    TGameFiles files;
    files.folder = folder;
    const Canvas picture = PaintLandscape(3 * kJigPiece, 41u);
    // The board: the picture faint in a wooden frame, 208 x 208.
    Canvas board(208, 208);
    for (int y = 0; y < 208; ++y)
        for (int x = 0; x < 208; ++x) {
            // The frame is 8 pixels wide and the board 8 + 192 + 8 = 208. The test also guards the
            // read below: inside the frame x - 8 and y - 8 run from 0 to 191, just the picture's
            // range.
            const bool frame = x < 8 || y < 8 || x >= 200 || y >= 200;
            board.At(x, y) = frame ? Shade(Hex(0x7a4a28), 0.85f + 0.3f * Fbm(x * 0.1f, y * 0.02f, 5u, 3))
                                   : Mix(picture.At(x - 8, y - 8), Hex(0xe8e0d0), 0.78f);
        }
    files.Texture("jigsaw_gallery_board", board);
    files.Sprite("spt_jigsaw_board", "jigsaw_gallery_board", 0, 0, 208, 208, 0, 0);
    // Filled piece by piece in the loop below, so its texture can be written only after the loop.
    Canvas lit(3 * kJigPiece, 3 * kJigPiece);
    std::vector<std::string> elements;
    // Where the pieces lie at the start (middles, field units), none on the board.
    const float startX[9] = {372, 300, 444, 444, 372, 300, 300, 444, 372};
    // Together with startX this gives each spot of a 3 x 3 grid once, 72 apart across and 80 down,
    // so pieces of 64 do not overlap. The leftmost column reaches from 268, clear of the board's
    // right side at 240, and the last ends at 476 of the window's 512.
    const float startY[9] = {280, 120, 200, 120, 200, 280, 200, 280, 120};
    for (int k = 0; k < 9; ++k) {
        const int col = k % 3;
        const int row = k / 3;
        const std::string name = "jigsaw_gallery_piece" + std::to_string(k);
        files.Texture(name, Cut(picture, col * kJigPiece, row * kJigPiece, kJigPiece, kJigPiece, 0.0f, false, Hex(0)));
        const std::string piece = "spt_jigsaw_piece" + std::to_string(k);
        files.Sprite(piece, name, 0, 0, kJigPiece, kJigPiece, kJigPiece / 2, kJigPiece / 2);
        const Canvas up = Cut(picture, col * kJigPiece, row * kJigPiece, kJigPiece, kJigPiece, 0.2f, true, Hex(0xffd040));
        for (int y = 0; y < kJigPiece; ++y)
            for (int x = 0; x < kJigPiece; ++x)
                lit.At(col * kJigPiece + x, row * kJigPiece + y) = up.At(x, y);
        const std::string raised = "spt_jigsaw_piece" + std::to_string(k) + "_lit";
        // Ids count from 1 while k counts from 0. The home is the board's corner (32, 88), plus
        // the frame of 8, plus half a piece, because the hotspot is the middle: piece 5, in column
        // 2 and row 1, belongs at (200, 192). Moving the board in PuzzleHead means changing the 40
        // and 96 here as well.
        elements.push_back(Names("States", {piece}) + Names("States_Over", {raised}) + Names("States_Press", {raised}) +
                           Names("States_Finished", {piece}) + "<id>" + std::to_string(k + 1) + "</id>" +
                           Point("position", startX[k], startY[k]) +
                           Point("need_position", 40.0f + 32.0f + 64.0f * col, 96.0f + 32.0f + 64.0f * row) +
                           "<min_length>1</min_length>");
    }
    // All nine lifted looks are in place by now. The sprites below cut them out again by the same
    // column and row as the loop above used.
    files.Texture("jigsaw_gallery_lit", lit);
    for (int k = 0; k < 9; ++k)
        files.Sprite("spt_jigsaw_piece" + std::to_string(k) + "_lit", "jigsaw_gallery_lit", (k % 3) * kJigPiece,
                     (k / 3) * kJigPiece, kJigPiece, kJigPiece, kJigPiece / 2, kJigPiece / 2);
    const std::string desc =
        Description("The gallery's jigsaw: nine pieces of a landscape lie on the right of the mini window; each goes to its "
                    "place on the board at the left, carried by press and release; a piece dropped astray flies back",
                    "jigsaw_gallery", PuzzleHead("spt_jigsaw_board", 32, 88) + "    <coeff_swap>2</coeff_swap>\n", elements);
    files.ok = content::WriteText(folder / "jigsaw_gallery.xml", desc) && files.ok;
    // Written last because files.res must be complete. Like the pictures, it is tried even when an
    // earlier write failed.
    files.ok = content::WriteText(folder / "jigsaw_gallery.res",
                                  "; The gallery's jigsaw (tools/make_gallery_pieces): the board, each piece a texture of "
                                  "its own (the snap compares them), the lifted looks in one atlas.\n" + files.res) && files.ok;
    return files.ok;
}

// --- The glide swaps: a picture of 3 x 3 tiles of 80 pixels, shuffled in place. ---

constexpr int kTile = 80;

Canvas PaintBalloon(int size)
{
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float t = static_cast<float>(y) / s;
            c.At(x, y) = Shade(Mix(Hex(0x8ac8f0), Hex(0xd8eefa), t), 0.95f + 0.1f * Fbm(x * 0.03f, y * 0.03f, 9u, 3));
        }
    for (int i = 0; i < 3; ++i)
        Disc(c, s * (0.15f + 0.35f * i), s * (0.14f + 0.05f * i), s * 0.06f, Hex(0xffffff, 0.85f));
    // The balloon's stripes.
    const Rgba stripes[4] = {Hex(0xe04040), Hex(0xf0c030), Hex(0x3070d0), Hex(0x40a050)};
    // The envelope is 0.56 of the size wide and a stripe 0.14, which gives four stripes. At size
    // 240 column 100 gives (100 - 52.8) / 33.6 = 1.4, so stripe 1. At the right rim the quotient
    // can come to 4, and the & 3 brings it back into the array.
    c.Fill(s * 0.22f, s * 0.1f, s * 0.78f, s * 0.66f,
           [s](float x, float y) { return SdEllipse(x, y, s * 0.5f, s * 0.38f, s * 0.28f, s * 0.28f); },
           [&](float x, float) { return stripes[static_cast<int>((x - s * 0.22f) / (s * 0.14f)) & 3]; });
    Poly(c, {{s * 0.36f, s * 0.6f}, {s * 0.64f, s * 0.6f}, {s * 0.56f, s * 0.72f}, {s * 0.44f, s * 0.72f}}, Hex(0xc83a3a));
    Box(c, s * 0.43f, s * 0.76f, s * 0.57f, s * 0.84f, 3, Hex(0x8a5a30));
    c.FillColor(0, s * 0.86f, s, s, [s](float, float y) { return s * 0.88f - y; }, Hex(0x4a8a3a));
    return c;
}

bool WriteSwaps(const std::filesystem::path& folder)
{
    TGameFiles files;
    files.folder = folder;
    const Canvas picture = PaintBalloon(3 * kTile);
    // Six tiles across and three down: the plain looks fill the left half and the lit ones the
    // right, both in the picture's own layout. Tile 5 has its plain look at (160, 80) and its lit
    // one at (400, 80).
    Canvas looks(6 * kTile, 3 * kTile);
    for (int k = 0; k < 9; ++k) {
        const int col = k % 3;
        const int row = k / 3;
        const Canvas plain = Cut(picture, col * kTile, row * kTile, kTile, kTile, 0.0f, false, Hex(0));
        const Canvas lit = Cut(picture, col * kTile, row * kTile, kTile, kTile, 0.25f, true, Hex(0xffd040));
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                looks.At(col * kTile + x, row * kTile + y) = plain.At(x, y);
                looks.At(3 * kTile + col * kTile + x, row * kTile + y) = lit.At(x, y);
            }
    }
    files.Texture("swaps_gallery_tiles", looks);
    Canvas mask(kTile, kTile);
    Box(mask, 0, 0, kTile, kTile, 2, Hex(0xffffff));
    files.Texture("swaps_gallery_mask", mask);
    files.Sprite("spt_swaps_mask", "swaps_gallery_mask", 0, 0, kTile, kTile, kTile / 2, kTile / 2);
    // Where each tile starts: a deal with no tile home.
    const int deal[9] = {4, 8, 6, 0, 2, 7, 1, 3, 5};
    std::vector<std::string> elements;
    for (int k = 0; k < 9; ++k) {
        const std::string tile = "spt_swaps_tile" + std::to_string(k);
        const std::string lit = tile + "_lit";
        files.Sprite(tile, "swaps_gallery_tiles", (k % 3) * kTile, (k / 3) * kTile, kTile, kTile, kTile / 2, kTile / 2);
        files.Sprite(lit, "swaps_gallery_tiles", 3 * kTile + (k % 3) * kTile, (k / 3) * kTile, kTile, kTile, kTile / 2,
                     kTile / 2);
        // The cell where tile k starts, counted row by row. The deal must name each cell once, or
        // two tiles would lie on each other. This one is a single ring through all nine tiles, so
        // at least eight exchanges solve it.
        const int at = deal[k];
        // The grid of 240 is centred in the window: its middle cell lies at (256, 192), half of
        // 512 x 384. Tile 0 starts there, as its deal is 4, and belongs at (176, 112). The 80 in
        // these positions is kTile and must change with it.
        elements.push_back(Names("States", {tile}) + Names("States_Over", {lit}) + Names("States_Press", {lit}) +
                           "<id>" + std::to_string(k + 1) + "</id><mask_spt>spt_swaps_mask</mask_spt>" +
                           Point("position", 176.0f + 80.0f * (at % 3), 112.0f + 80.0f * (at / 3)) +
                           Point("need_position", 176.0f + 80.0f * (k % 3), 112.0f + 80.0f * (k / 3)) +
                           "<min_length>1</min_length>");
    }
    const std::string desc = Description("The gallery's glide swaps: a balloon in nine tiles, shuffled; a click on one tile "
                                         "and one on another exchanges them",
                                         "swaps_gallery", PuzzleHead("", 0, 0), elements);
    files.ok = content::WriteText(folder / "swaps_gallery.xml", desc) && files.ok;
    files.ok = content::WriteText(folder / "swaps_gallery.res",
                                  "; The gallery's glide swaps (tools/make_gallery_pieces): the tiles plain and lit in one "
                                  "atlas, the hit shape of a tile a texture of its own.\n" + files.res) && files.ok;
    return files.ok;
}

// --- The lock: four dials of 96 pixels with four symbols each. ---

constexpr int kDial = 96;

// Draws both the dials' faces and the code card, so a symbol looks the same in both places. Its
// number is also the dial's state; 3 and any number beyond it give the diamond.
void Symbol(Canvas& c, int symbol, float cx, float cy, float r)
{
    switch (symbol) {
    case 0: Disc(c, cx, cy, r, Hex(0xe04a3a)); break;
    case 1: Box(c, cx - r * 0.85f, cy - r * 0.85f, cx + r * 0.85f, cy + r * 0.85f, r * 0.15f, Hex(0x3a7ae0)); break;
    case 2: Poly(c, {{cx, cy - r}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}}, Hex(0x40b050)); break;
    default: Poly(c, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, Hex(0xf0c030)); break;
    }
}

Canvas PaintDial(int symbol, bool over)
{
    Canvas c(kDial, kDial);
    const float m = kDial / 2.0f;
    // Discs of radius 47, 41 and 36 painted from the largest down, which leaves a rim of 6 pixels
    // and a dark ring of 5 round the face. In the other order the largest would cover the rest.
    Disc(c, m, m, m - 1, over ? Hex(0xffd860) : Hex(0x4a4a52));
    Disc(c, m, m, m - 7, Hex(0x2a2a30));
    Disc(c, m, m, m - 12, over ? Hex(0x5a5a66) : Hex(0x3c3c46));
    Symbol(c, symbol, m, m, 22.0f);
    return c;
}

bool WriteLock(const std::filesystem::path& folder)
{
    TGameFiles files;
    files.folder = folder;
    // One column per symbol, with the plain looks in the upper row and the hovered ones in the
    // lower; the sprite rectangles below rely on this layout.
    Canvas dials(4 * kDial, 2 * kDial);
    for (int s = 0; s < 4; ++s)
        for (int over = 0; over < 2; ++over) {
            const Canvas d = PaintDial(s, over != 0);
            for (int y = 0; y < kDial; ++y)
                for (int x = 0; x < kDial; ++x)
                    dials.At(s * kDial + x, over * kDial + y) = d.At(x, y);
        }
    files.Texture("lock_gallery_dials", dials);
    Canvas mask(kDial, kDial);
    // The same radius as the dial's outermost disc, so the hit shape ends where the painted rim
    // does and leaves out the corners of the square.
    Disc(mask, kDial / 2.0f, kDial / 2.0f, kDial / 2.0f - 1, Hex(0xffffff));
    files.Texture("lock_gallery_mask", mask);
    files.Sprite("spt_lock_mask", "lock_gallery_mask", 0, 0, kDial, kDial, kDial / 2, kDial / 2);
    std::vector<std::string> plain;
    std::vector<std::string> over;
    // Both lists are filled in symbol order, so state s shows symbol s, hovered or not. The code,
    // the first states and the needed states all count on this.
    for (int s = 0; s < 4; ++s) {
        plain.push_back("spt_lock_symbol" + std::to_string(s));
        over.push_back("spt_lock_symbol" + std::to_string(s) + "_over");
        files.Sprite(plain.back(), "lock_gallery_dials", s * kDial, 0, kDial, kDial, kDial / 2, kDial / 2);
        files.Sprite(over.back(), "lock_gallery_dials", s * kDial, kDial, kDial, kDial, kDial / 2, kDial / 2);
    }
    // The code card above the dials: one symbol that opens the lock over each dial (the second
    // dial also takes the symbol after it, which the card does not show).
    Canvas card(448, 72);
    Box(card, 0, 0, 448, 72, 10, Hex(0xe8dcc0));
    Box(card, 4, 4, 444, 68, 8, Hex(0xf6eedc));
    // Middles of the four symbols within the card, 112 apart, which leaves 16 between dials of 96.
    // The card stands at x 32, so the dials below add 32 to land under their symbols, at 96, 208,
    // 320 and 432.
    const float middles[4] = {64, 176, 288, 400};
    // Must agree with the needed states in dialsDesc, as nothing ties the two together: dials 1, 3
    // and 4 need 2, 0 and 1, and dial 2 takes 1 or 2, of which the card shows the 1.
    const int code[4] = {2, 1, 0, 1};
    for (int k = 0; k < 4; ++k)
        Symbol(card, code[k], middles[k], 36, 18);
    files.Texture("lock_gallery_card", card);
    files.Sprite("spt_lock_card", "lock_gallery_card", 0, 0, 448, 72, 0, 0);
    // Dial 1 also turns dial 2; dial 4 turns dial 3 back; dial 3 holds once right.
    struct TDial { int first; const char* need; int needState; const char* links; bool accept; };
    // The numbers in the links are dial ids, counted from 1 as written below, and not indexes into
    // this array. Dial 2 starts on a right symbol, but dial 1 starts at 0 and needs 2, and turning
    // it carries dial 2 along.
    const TDial dialsDesc[4] = {{0, "", 2, "<vector_int><param>2</param></vector_int>", false},
                                {1, " 1 | 2 ", 0, "", false},
                                {3, "", 0, "", true},
                                {0, "", 1, "<vector_int><param>3</param></vector_int>", false}};
    std::vector<std::string> elements;
    for (int k = 0; k < 4; ++k) {
        const TDial& d = dialsDesc[k];
        // Optional tags are written only where a dial has them. An empty text stands for none;
        // need is read through its first character, so it must never be null. Each dial has a
        // mutex number of its own, equal to its id.
        elements.push_back(Names("States", plain) + Names("States_Over", over) + "<id>" + std::to_string(k + 1) + "</id><mutex>" +
                           std::to_string(k + 1) + "</mutex><mask_spt>spt_lock_mask</mask_spt><cursor>spt_cursor_hand</cursor>" +
                           Point("position", middles[k] + 32.0f, 220.0f) + "<first_state>" + std::to_string(d.first) +
                           "</first_state><need_state>" + std::to_string(d.needState) + "</need_state>" +
                           (*d.need ? std::string("<need_states>") + d.need + "</need_states>" : std::string()) + d.links +
                           (d.accept ? "<accept_good_state>1</accept_good_state>" : ""));
    }
    const std::string desc =
        Description("The gallery's lock: four dials of four symbols; the card above shows the code; the first dial turns "
                    "the second with it, the last turns the third back, and the third holds once right",
                    "lock_gallery", PuzzleHead("spt_lock_card", 32, 72), elements);
    files.ok = content::WriteText(folder / "lock_gallery.xml", desc) && files.ok;
    files.ok = content::WriteText(folder / "lock_gallery.res",
                                  "; The gallery's lock (tools/make_gallery_pieces): four symbols plain and lit in one atlas "
                                  "(the dial's looks by state), the dials' hit shape, the code card.\n" + files.res) && files.ok;
    return files.ok;
}

// --- The ordering puzzle: five plates of one to five pips on a rail; neighbours exchange. ---

constexpr int kPlateW = 72;
constexpr int kPlateH = 96;

// Takes one to five pips and a look from 0 to 4, which indexes the edge colours unchecked. Looks 0
// and 1 come out the same, so that the picture's index can be the state's index.
Canvas PaintPlate(int pips, int look)
{
    // Looks: 0 and 1 idle, 2 hovered, 3 picked, 4 in place.
    const Rgba edge[5] = {Hex(0x7a6a5a), Hex(0x7a6a5a), Hex(0xd8c8a0), Hex(0xffc830), Hex(0x50c060)};
    Canvas c(kPlateW, kPlateH);
    Box(c, 0, 0, kPlateW, kPlateH, 10, edge[look]);
    Box(c, 5, 5, kPlateW - 5, kPlateH - 5, 7, look == 2 ? Hex(0xfaf4e6) : Hex(0xeee4cc));
    const float cx = kPlateW / 2.0f;
    for (int i = 0; i < pips; ++i) {
        // Spreads the pips 15 apart round the plate's middle. Five lie at 18, 33, 48, 63 and 78,
        // two at 40.5 and 55.5; dividing by 2.0f keeps the half step that an even count needs.
        // With a radius of 6 a sixth pip would come too close to the plate's edges.
        const float y = kPlateH / 2.0f + (static_cast<float>(i) - (pips - 1) / 2.0f) * 15.0f;
        Disc(c, cx, y, 6.0f, Hex(0x3a2a5a));
    }
    return c;
}

bool WriteOrder(const std::filesystem::path& folder)
{
    TGameFiles files;
    files.folder = folder;
    // One column per look and one row per number of pips, where row 0 holds the plate of one pip;
    // hence the pips - 1 in the sprite rectangles below.
    Canvas plates(5 * kPlateW, 5 * kPlateH);
    for (int p = 0; p < 5; ++p)
        for (int look = 0; look < 5; ++look) {
            const Canvas plate = PaintPlate(p + 1, look);
            for (int y = 0; y < kPlateH; ++y)
                for (int x = 0; x < kPlateW; ++x)
                    plates.At(look * kPlateW + x, p * kPlateH + y) = plate.At(x, y);
        }
    files.Texture("order_gallery_plates", plates);
    Canvas mask(kPlateW, kPlateH);
    Box(mask, 0, 0, kPlateW, kPlateH, 10, Hex(0xffffff));
    files.Texture("order_gallery_mask", mask);
    files.Sprite("spt_order_mask", "order_gallery_mask", 0, 0, kPlateW, kPlateH, kPlateW / 2, kPlateH / 2);
    Canvas rail(464, 140);
    Box(rail, 0, 0, 464, 140, 14, Hex(0x5a3a22));
    Box(rail, 8, 8, 456, 132, 10, Hex(0x8a5a34));
    for (int k = 0; k < 5; ++k)
        Box(rail, 14.0f + 88.0f * k, 14, 14.0f + 88.0f * k + 84.0f, 126, 8, Hex(0x6a4428));
    files.Texture("order_gallery_rail", rail);
    // The hotspot is the rail's middle, so at (256, 200) its left side lies at 24. The first
    // slot's middle is 14 + 42 = 56 within the rail and so 80 in the window, which is where the
    // first plate is put; both go on in steps of 88.
    files.Sprite("spt_order_rail", "order_gallery_rail", 0, 0, 464, 140, 232, 70);
    std::vector<std::string> elements;
    // The rail never moves and does not count.
    elements.push_back(Names("States", {"spt_order_rail"}) + "<id>100</id><mutex>100</mutex>" + Point("position", 256, 200));
    // Places 1 to 5 along the rail; the plate of n pips belongs at place n.
    const int deal[5] = {3, 5, 1, 4, 2};
    // Here deal[k] is the plate lying at place k + 1, the other way round from the deal in
    // WriteSwaps, which gives the place of tile k. Plate 4 starts at home; six pairs stand in the
    // wrong order, so at least six exchanges of neighbours are needed.
    for (int k = 0; k < 5; ++k) {
        const int pips = deal[k];
        std::vector<std::string> looks;
        for (int look = 0; look < 5; ++look) {
            looks.push_back("spt_order_plate" + std::to_string(pips) + "_" + std::to_string(look));
            files.Sprite(looks.back(), "order_gallery_plates", look * kPlateW, (pips - 1) * kPlateH, kPlateW, kPlateH, kPlateW / 2,
                         kPlateH / 2);
        }
        // The id and the needed state follow the plate, while the position and the sequence follow
        // the place. For k = 1 the plate of five pips gets id 5, x 168, sequence 2 and needed
        // state 5.
        elements.push_back(Names("States", looks) + "<id>" + std::to_string(pips) + "</id><mask_spt>spt_order_mask</mask_spt>" +
                           "<cursor>spt_cursor_hand</cursor>" + Point("position", 80.0f + 88.0f * k, 200.0f) + "<sequence>" +
                           std::to_string(k + 1) + "</sequence><need_state>" + std::to_string(pips) + "</need_state>");
    }
    // Lists the pairs of adjacent places, (1, 2), (2, 3), (3, 4) and (4, 5), by the numbers
    // written as sequence above. Another number of places needs this loop, the deal and the rail
    // changed together.
    std::string head = PuzzleHead("", 0, 0) + "    <points>";
    for (int k = 1; k < 5; ++k)
        head += Point("eng_vector", static_cast<float>(k), static_cast<float>(k + 1));
    head += "</points>\n    <step>2</step>\n";
    const std::string desc = Description("The gallery's ordering puzzle: five plates of one to five pips on a rail of five "
                                         "places; two neighbours picked one after the other change places; in order, the "
                                         "puzzle is solved",
                                         "order_gallery", head, elements);
    files.ok = content::WriteText(folder / "order_gallery.xml", desc) && files.ok;
    files.ok = content::WriteText(folder / "order_gallery.res",
                                  "; The gallery's ordering puzzle (tools/make_gallery_pieces): five plates in five looks by "
                                  "state index (idle, idle, hovered, picked, in place), their hit shape, the rail.\n" +
                                      files.res) && files.ok;
    return files.ok;
}

} // namespace

bool WritePiecesGames(const std::filesystem::path& folder)
{
    // Unlike the writes within one game, the games stop at the first failure: if the jigsaw fails,
    // the other three are not written. Files already written stay where they are.
    const bool ok = WriteJigsaw(folder) && WriteSwaps(folder) && WriteLock(folder) && WriteOrder(folder);
    return ok;
}
