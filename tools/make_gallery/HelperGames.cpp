// Writes the jigsaw helper beside the study's scene into OUT/Data/Maps/Gallery/: its
// description (helper_gallery.xml), its resource script (helper_gallery.res) and its pictures:
// the panel of its window (440 x 540 at (552, 72), its field origin), the board of 4 x 4 places
// of 56 pixels at (24, 96) in a frame, sixteen pieces of a painted study (each a texture of its
// own, its corner its hotspot) and their lifted looks, the lamps of a batch over their plaque,
// and the picture of the help dialog (helper_gallery_help.png, 192 x 144,
// Data/Gui/Hiding/HelperHelp.res). Its tray (points) stands right of the board: two columns of
// cells of 72, the second half a cell lower, three rows of each shown; the scene's arrows above
// and under it scroll it, the help button sits under the board.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFolder = "Data/Maps/Gallery/";
constexpr int kPanelW = 440;
constexpr int kPanelH = 540;
constexpr float kPanelX = 552.0f;
constexpr float kPanelY = 72.0f;
constexpr int kSide = 4;
constexpr int kPiece = 56;
constexpr float kBoardX = 24.0f;
constexpr float kBoardY = 96.0f;
constexpr int kPicture = kSide * kPiece;
constexpr int kLamp = 32;

// The study: a window onto a night sky, a shelf of books, a desk with a lamp and a globe.
Canvas PaintStudy(int size)
{
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            c.At(x, y) = Shade(Hex(0x7a5a3a), 0.85f + 0.25f * Fbm(x * 0.04f, y * 0.3f, 17u, 3));
    // The window and its sky, with the moon.
    Box(c, s * 0.08f, s * 0.08f, s * 0.46f, s * 0.5f, 3, Hex(0x3a2a1a));
    Box(c, s * 0.1f, s * 0.1f, s * 0.44f, s * 0.48f, 2, Hex(0x1a2a5a));
    Disc(c, s * 0.34f, s * 0.2f, s * 0.05f, Hex(0xf4f0c8));
    Line(c, s * 0.27f, s * 0.1f, s * 0.27f, s * 0.48f, 1.5f, Hex(0x3a2a1a));
    Line(c, s * 0.1f, s * 0.29f, s * 0.44f, s * 0.29f, 1.5f, Hex(0x3a2a1a));
    // The shelf and its books.
    Box(c, s * 0.54f, s * 0.3f, s * 0.94f, s * 0.33f, 1, Hex(0x4a3018));
    const unsigned books[] = {0xb83a30, 0x3a6ab8, 0xd8a030, 0x3a8a50, 0x8a3ab0, 0xc86a30};
    for (int i = 0; i < 6; ++i) {
        const float x0 = s * (0.56f + 0.06f * i);
        const float top = s * (0.16f + 0.02f * (i % 3));
        Box(c, x0, top, x0 + s * 0.05f, s * 0.3f, 1, Hex(books[i]));
    }
    // The desk, the lamp and its light, the globe.
    Box(c, 0, s * 0.66f, s, s * 0.72f, 2, Hex(0x5a3818));
    Box(c, s * 0.06f, s * 0.72f, s * 0.12f, s, 1, Hex(0x4a2c12));
    Box(c, s * 0.88f, s * 0.72f, s * 0.94f, s, 1, Hex(0x4a2c12));
    Disc(c, s * 0.24f, s * 0.5f, s * 0.16f, Mix(Hex(0x7a5a3a), Hex(0xffe8a0), 0.35f));
    Box(c, s * 0.22f, s * 0.5f, s * 0.26f, s * 0.66f, 1, Hex(0x2a2a2a));
    FillPolygon(c, {{s * 0.14f, s * 0.52f}, {s * 0.2f, s * 0.42f}, {s * 0.28f, s * 0.42f}, {s * 0.34f, s * 0.52f}}, Hex(0x2a7a4a));
    Disc(c, s * 0.7f, s * 0.56f, s * 0.09f, Hex(0x3a7ac8));
    Disc(c, s * 0.67f, s * 0.53f, s * 0.04f, Hex(0x5aa850));
    Box(c, s * 0.69f, s * 0.64f, s * 0.71f, s * 0.66f, 1, Hex(0x2a2a2a));
    // A rug under the desk.
    Box(c, s * 0.2f, s * 0.84f, s * 0.8f, s * 0.96f, 6, Hex(0x9a2a3a));
    Box(c, s * 0.24f, s * 0.86f, s * 0.76f, s * 0.94f, 4, Hex(0xc8a040));
    return c;
}

Canvas Cut(const Canvas& picture, int x0, int y0, int w, int h, bool lifted)
{
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = picture.At(x0 + x, y0 + y);
            const int e = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            if (lifted)
                p = e < 3 ? Hex(0xffd040) : Mix(p, Hex(0xffffff), 0.15f);
            else if (e < 1)
                p = Shade(p, 0.6f);
            c.At(x, y) = p;
        }
    return c;
}

// The window's panel: dark wood with a lighter inlay, the tray's bed right of the board.
Canvas PaintPanel()
{
    Canvas c(kPanelW, kPanelH);
    for (int y = 0; y < kPanelH; ++y)
        for (int x = 0; x < kPanelW; ++x)
            c.At(x, y) = Shade(Hex(0x4a2e1a), 0.8f + 0.3f * Fbm(x * 0.02f, y * 0.15f, 23u, 3));
    Box(c, 6, 6, kPanelW - 6.0f, kPanelH - 6.0f, 10, Hex(0x6a4428));
    Box(c, 12, 12, kPanelW - 12.0f, kPanelH - 12.0f, 8, Hex(0x3a2414));
    // The tray's bed.
    Box(c, 264, 92, 420, 352, 6, Hex(0x24160c));
    return c;
}

// The board: the picture faint, each place outlined.
Canvas PaintBoard(const Canvas& picture)
{
    Canvas c(kPicture, kPicture);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            Rgba p = Mix(picture.At(x, y), Hex(0x2a1a10), 0.72f);
            if (x % kPiece == 0 || y % kPiece == 0)
                p = Hex(0x8a6a4a);
            c.At(x, y) = p;
        }
    return c;
}

Canvas PaintFrame()
{
    const int side = kPicture + 16;
    Canvas c(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool frame = x < 8 || y < 8 || x >= side - 8 || y >= side - 8;
            c.At(x, y) = frame ? Shade(Hex(0xb08040), 0.8f + 0.3f * Fbm(x * 0.1f, y * 0.02f, 5u, 3)) : Rgba{0, 0, 0, 0};
        }
    return c;
}

Canvas PaintHub()
{
    Canvas c(kPicture, 44);
    Box(c, 0, 0, kPicture, 44, 10, Hex(0x2a1a0e));
    Box(c, 3, 3, kPicture - 3.0f, 41, 8, Hex(0x5a3a20));
    for (int k = 0; k < 4; ++k)
        Disc(c, 34.0f + 52.0f * k, 22.0f, 15.0f, Hex(0x2a1a0e));
    return c;
}

Canvas PaintLamp()
{
    Canvas c(kLamp, kLamp);
    Disc(c, 16, 16, 14, Hex(0xc89020));
    Disc(c, 16, 16, 11, Hex(0xffe070));
    Disc(c, 12, 12, 4, Hex(0xfffbe0));
    return c;
}

// The help dialog's picture: the study small, a piece on its way to its place.
Canvas PaintHelp(const Canvas& picture)
{
    Canvas c(192, 144);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 192; ++x)
            c.At(x, y) = Hex(0x3a2414);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int sx = x * kPicture / 128;
            const int sy = y * kPicture / 128;
            const bool hole = sx >= kPiece && sx < 2 * kPiece && sy >= kPiece && sy < 2 * kPiece;
            c.At(8 + x, 8 + y) = hole ? Hex(0x1a0e06) : picture.At(sx, sy);
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            c.At(150 + x, 40 + y) = picture.At(kPiece + x * kPiece / 32, kPiece + y * kPiece / 32);
    FillPolygon(c, {{146, 60}, {118, 56}, {118, 64}}, Hex(0xffd040));
    return c;
}

struct TFiles {
    std::filesystem::path folder;
    std::string res;
    bool ok = true;
    void Texture(const std::string& name, const Canvas& c)
    {
        ok = content::WritePng(folder / (name + ".png"), c.Width(), c.Height(), c.ToBytes()) && ok;
        res += "Texture \"tex_" + name + "\" { filename = \"" + kFolder + name + ".png\" }\n";
    }
    void Sprite(const std::string& name, const std::string& texture, int x, int y, int w, int h)
    {
        res += "Sprite \"" + name + "\" { texture = \"tex_" + texture + "\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
               ", " + std::to_string(w) + ", " + std::to_string(h) + " }\n";
    }
};

std::string Actions(const char* tag, const std::string& name)
{
    return std::string("<") + tag + "><action>" + name + "</action></" + tag + ">";
}

} // namespace

bool WriteHelperGames(const std::filesystem::path& folder)
{
    TFiles files;
    files.folder = folder;
    const Canvas picture = PaintStudy(kPicture);
    files.Texture("helper_gallery_panel", PaintPanel());
    files.Sprite("spt_helper_gallery_panel", "helper_gallery_panel", 0, 0, kPanelW, kPanelH);
    files.Texture("helper_gallery_board", PaintBoard(picture));
    files.Sprite("spt_helper_gallery_board", "helper_gallery_board", 0, 0, kPicture, kPicture);
    files.Texture("helper_gallery_frame", PaintFrame());
    files.Sprite("spt_helper_gallery_frame", "helper_gallery_frame", 0, 0, kPicture + 16, kPicture + 16);
    files.Texture("helper_gallery_hub", PaintHub());
    files.Sprite("spt_helper_gallery_hub", "helper_gallery_hub", 0, 0, kPicture, 44);
    files.Texture("helper_gallery_lamp", PaintLamp());
    files.Sprite("spt_helper_gallery_lamp", "helper_gallery_lamp", 0, 0, kLamp, kLamp);
    Canvas lifted(kPicture, kPicture);
    std::vector<std::string> elements;
    // The batch's plaque and its lamps.
    elements.push_back(Actions("States", "spt_helper_gallery_hub") + "<id>101</id><mutex>42</mutex>" +
                       Point("position", kBoardX, 40.0f) + Point("need_position", kBoardX, 40.0f));
    for (int k = 1; k <= 4; ++k)
        elements.push_back(Actions("States", "spt_helper_gallery_lamp") + "<id>" + std::to_string(101 + k) + "</id><mutex>" +
                           std::to_string(k) + "</mutex>" + Point("position", kBoardX + 18.0f + 52.0f * (k - 1), 46.0f) +
                           Point("need_position", kBoardX + 18.0f + 52.0f * (k - 1), 46.0f));
    for (int k = 0; k < kSide * kSide; ++k) {
        const int col = k % kSide;
        const int row = k / kSide;
        const std::string name = "helper_gallery_piece" + std::to_string(k);
        files.Texture(name, Cut(picture, col * kPiece, row * kPiece, kPiece, kPiece, false));
        const std::string piece = "spt_helper_piece" + std::to_string(k);
        files.Sprite(piece, name, 0, 0, kPiece, kPiece);
        const Canvas up = Cut(picture, col * kPiece, row * kPiece, kPiece, kPiece, true);
        for (int y = 0; y < kPiece; ++y)
            for (int x = 0; x < kPiece; ++x)
                lifted.At(col * kPiece + x, row * kPiece + y) = up.At(x, y);
        const std::string raised = piece + "_lit";
        // In the tray at the start; the tray deals them at every opening.
        elements.push_back(Actions("States", piece) + Actions("States_Over", raised) + Actions("States_Finished", piece) +
                           "<id>" + std::to_string(k + 1) + "</id>" + Point("position", 280.0f, 100.0f) +
                           Point("need_position", kBoardX + kPiece * col, kBoardY + kPiece * row) +
                           "<min_length>20</min_length><user_sound1>snd_game_start</user_sound1><user_sound2>snd_hover</user_sound2>"
                           "<user_sound3>snd_click</user_sound3><cursor>spt_cursor_hand</cursor>");
    }
    files.Texture("helper_gallery_lifted", lifted);
    for (int k = 0; k < kSide * kSide; ++k)
        files.Sprite("spt_helper_piece" + std::to_string(k) + "_lit", "helper_gallery_lifted", (k % kSide) * kPiece,
                     (k / kSide) * kPiece, kPiece, kPiece);
    files.ok = content::WritePng(folder / "helper_gallery_help.png", 192, 144, PaintHelp(picture).ToBytes()) && files.ok;

    std::string desc = "<?xml version=\"1.0\" ?>\n<!-- The jigsaw helper beside the study (tools/make_gallery): sixteen pieces of "
                       "the study in a tray of two columns right of the board; every four placed find an object of the study; "
                       "the help button under the board. -->\n<TWordsDesc>\n    <Resource>" + kFolder +
                       "helper_gallery.res</Resource>\n    <Puzzle>\n        <field_data>" + Point("position", kPanelX, kPanelY) +
                       "</field_data>\n        <back_image>spt_helper_gallery_board</back_image>\n        " +
                       Point("back_position", kBoardX, kBoardY) + "\n    </Puzzle>\n    <max_count>4</max_count>\n    <step>0.9</step>\n"
                       "    <border_spt>spt_helper_gallery_frame</border_spt>\n    " +
                       Point("border_local_position", kBoardX - 8.0f, kBoardY - 8.0f) + "\n    <points>\n";
    // The tray (x, y, width, height), column A's first cell and cell size, column B's, the help
    // button's place on the screen.
    const float points[][2] = {{268, 96}, {148, 252}, {272, 96}, {72, 72}, {344, 132}, {72, 72}, {572, 552}};
    for (const auto& p : points)
        desc += "        " + Point("point", p[0], p[1]) + "\n";
    desc += "    </points>\n    <Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        desc += "        <Sprite>" + e + "</Sprite>\n";
    desc += "    </Sprites_Desc_States>\n</TWordsDesc>\n";
    files.ok = content::WriteText(folder / "helper_gallery.xml", desc) && files.ok;
    files.ok = content::WriteText(folder / "helper_gallery.res",
                                  "; The jigsaw helper beside the study (tools/make_gallery): its window's panel, the board, "
                                  "the frame, the lamps, each piece a texture of its own, the lifted looks in one atlas.\n" +
                                      files.res) &&
               files.ok;
    return files.ok;
}
