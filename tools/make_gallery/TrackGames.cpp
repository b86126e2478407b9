// The gallery's track games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): a description (root "TWordsDesc"), a resource script, one picture of the
// board and the looks, and the pieces' mask, a texture of its own (its pixels are what a press
// hits).
// - tracks_gallery: a walnut board with four grooves, across the top, up the left, on a slant
//   and up the right; on each runs a numbered disc, and a ring of its colour and number on the
//   groove marks where it belongs. Held, a disc slides along its groove after the pointer and,
//   let go near its ring, drops into it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_tracks";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kPiece = 56;
constexpr float kRadius = 26.0f;

struct TGroove
{
    float ax, ay, bx, by; // the track's two ends
    float sx, sy;         // where the disc starts
    float nx, ny;         // its ring
    std::uint32_t colour;
};

constexpr TGroove kGrooves[4] = {
    {64, 64, 448, 64, 104, 64, 352, 64, 0xd04838},
    {96, 130, 96, 330, 96, 300, 96, 170, 0x3a78d0},
    {170, 130, 350, 310, 320, 280, 200, 160, 0x48a848},
    {440, 130, 440, 330, 440, 150, 440, 290, 0xe0a020},
};

// Look 0 idle, 1 under the pointer, 2 held, 3 placed.
void PieceLook(Canvas& c, float x0, float y0, int number, std::uint32_t colour, int look)
{
    const float cx = x0 + kPiece / 2.0f, cy = y0 + kPiece / 2.0f;
    const Rgba rims[4] = {Hex(0x201810), Hex(0xfff4d8), Hex(0xf0c040), Hex(0x60e060)};
    const Rgba face = look == 1 || look == 2 ? Shade(Hex(colour), 1.25f) : Hex(colour);
    Disc(c, cx, cy, kRadius, rims[look]);
    Disc(c, cx, cy, kRadius - 4.0f, face);
    Disc(c, cx - 8.0f, cy - 9.0f, 6.0f, Hex(0xffffff, 0.35f));
    Digit(c, cx - 7.0f, cy - 14.0f, 28.0f, number, Hex(0xffffff), 3.5f);
}

void PaintBoard(Canvas& c)
{
    Box(c, 6, 6, kWidth - 6, kHeight - 6, 18, Hex(0x3a2416));
    Box(c, 14, 14, kWidth - 14, kHeight - 14, 14, Hex(0x6a4428));
    for (int streak = 0; streak < 14; ++streak) {
        const float y = 26.0f + 24.0f * static_cast<float>(streak);
        Line(c, 24, y, kWidth - 24, y + 6.0f, 1.2f, Hex(0x5a3820, 0.6f));
    }
    int number = 0;
    for (const TGroove& g : kGrooves) {
        Line(c, g.ax, g.ay, g.bx, g.by, 12.0f, Hex(0x24160c));
        Line(c, g.ax, g.ay, g.bx, g.by, 8.0f, Hex(0x3e2814));
        Disc(c, g.ax, g.ay, 7.0f, Hex(0xb09060));
        Disc(c, g.bx, g.by, 7.0f, Hex(0xb09060));
        // The disc's ring: its colour round the groove, its number beside it.
        Ring(c, g.nx, g.ny, kRadius + 3.0f, 3.0f, Hex(g.colour));
        Ring(c, g.nx, g.ny, kRadius - 3.0f, 1.5f, Hex(g.colour, 0.6f));
        const bool across = g.ay == g.by;
        const float dx = across ? -5.0f : kRadius + 12.0f;
        const float dy = across ? kRadius + 10.0f : -9.0f;
        Digit(c, g.nx + dx, g.ny + dy, 18.0f, ++number, Hex(g.colour), 3.0f);
    }
}

bool WriteTracks(const std::filesystem::path& folder)
{
    const std::string game = "tracks_gallery";
    Canvas picture(kWidth, kHeight + 4 * kPiece);
    PaintBoard(picture);
    std::string res = Sprite(game, "spt_tracks_back", 0, 0, kWidth, kHeight, 0, 0);
    const char* looks[4] = {"idle", "over", "held", "placed"};
    for (int p = 0; p < 4; ++p)
        for (int look = 0; look < 4; ++look) {
            const int x = look * kPiece, y = kHeight + p * kPiece;
            PieceLook(picture, static_cast<float>(x), static_cast<float>(y), p + 1, kGrooves[p].colour, look);
            res += Sprite(game, "spt_tracks_piece" + std::to_string(p + 1) + "_" + looks[look], x, y, kPiece, kPiece,
                          kPiece / 2, kPiece / 2);
        }
    Canvas mask(kPiece, kPiece);
    Disc(mask, kPiece / 2.0f, kPiece / 2.0f, kRadius, Hex(0xffffff));
    const std::string maskFile = "tracks_piece_mask";
    res += "Texture \"tex_" + maskFile + "\" { filename = \"" + kFolder + maskFile + ".png\" }\n" + "Sprite \"spt_" + maskFile +
           "\" { texture = \"tex_" + maskFile + "\" rect = 0, 0, " + std::to_string(kPiece) + ", " + std::to_string(kPiece) +
           " hotspot = " + std::to_string(kPiece / 2) + ", " + std::to_string(kPiece / 2) + " }\n";
    bool ok = content::WritePng(folder / (maskFile + ".png"), kPiece, kPiece, mask.ToBytes());

    std::string elements = Element(1, 0, States({"spt_tracks_back"}), 0, 0, "");
    for (int p = 0; p < 4; ++p) {
        const TGroove& g = kGrooves[p];
        const std::string look = "spt_tracks_piece" + std::to_string(p + 1) + "_";
        elements += Element(10 + p, p + 1,
                            States({look + "idle", look + "idle", look + "over", look + "held", look + "placed"}), g.sx, g.sy,
                            Point("need_position", g.nx, g.ny) + Point("particle_fx_delta", g.ax, g.ay) +
                                Point("particle_fx_highlight_delta", g.bx, g.by) + Tag("min_length", 24) +
                                Text("mask_spt", "spt_" + maskFile) + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's tracks: four discs (mutex 1 to 4), each sliding on the groove "
                                         "from its particle_fx_delta to its particle_fx_highlight_delta, dropping onto its "
                                         "ring (need_position) when let go within min_length of it",
                                         game, "", elements);
    ok = WriteGame(kTool, folder, game, picture, "The gallery's tracks: the board and grooves, four discs in four looks",
                   res, desc) &&
         ok;
    return ok;
}

} // namespace

bool WriteTrackGames(const std::filesystem::path& folder)
{
    return WriteTracks(folder);
}
