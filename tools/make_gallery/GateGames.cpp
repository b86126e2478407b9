// The gallery's barn gate and locker, written into OUT/Data/Maps/Gallery/, each in the mini window
// of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and one picture of its looks (lock_paint's atlas, each look at full size).
// - barngate_gallery: six boards ("mutex" 0) in a barn's frame (scenery, "mutex" 1), each marked
//   with 1 to 6 pips; the combination ("points") takes boards 2, 3 and 5, as the note (scenery,
//   "mutex" 2) over the gate shows in their pips.
#include "GalleryGames.h"
#include "GalleryPaint.h"
#include "LockPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kTool = "make_gallery_gates";
const char* const kHand = "<cursor>spt_cursor_hand</cursor>";

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// Pips of a number 1 to 6 in two columns of three about (cx, cy).
void Pips(Canvas& c, float cx, float cy, int n, float r, Rgba col)
{
    static const float kAt[6][2] = {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    if (n == 1) {
        Disc(c, cx, cy, r, col);
        return;
    }
    for (int i = 0; i < n && i < 6; ++i)
        Disc(c, cx + kAt[i][0] * r * 2.2f, cy + kAt[i][1] * r * 2.4f, r, col);
}

constexpr int kBoards = 6;
constexpr int kBoardW = 60;
constexpr int kBoardH = 200;
const int kChosen[] = {2, 3, 5};

bool WriteBarnGate(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "barngate");
    const std::string frame = atlas.Add("frame", 440, 290, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 439, y + 289, 10, Hex(0x3a2414));
        Box(c, x + 14, y + 14, x + 426, y + 276, 6, Hex(0x140c08));
        // The lintel and the sill.
        Box(c, x + 4, y + 4, x + 436, y + 22, 4, Hex(0x6a4424));
        Box(c, x + 4, y + 268, x + 436, y + 286, 4, Hex(0x6a4424));
    });
    std::vector<std::string> boards;
    for (int n = 1; n <= kBoards; ++n)
        boards.push_back(atlas.Add("board" + std::to_string(n), kBoardW, kBoardH, [n](Canvas& c, float x, float y) {
            Box(c, x + 2, y + 1, x + kBoardW - 2, y + kBoardH - 1, 6, Hex(0x7a5030));
            Box(c, x + 6, y + 5, x + kBoardW - 6, y + kBoardH - 5, 4, Hex(0xa0703e));
            for (float gy : {40.0f, 90.0f, 150.0f})
                Line(c, x + 12, y + gy, x + kBoardW - 14, y + gy + 6, 1.5f, Hex(0x7a5030));
            Disc(c, x + kBoardW / 2.0f, y + 30, 3, Hex(0x3a2a1a));
            Disc(c, x + kBoardW / 2.0f, y + kBoardH - 30, 3, Hex(0x3a2a1a));
            Disc(c, x + kBoardW / 2.0f, y + 110, 22, Hex(0xf2e8cc));
            Pips(c, x + kBoardW / 2.0f, y + 110, n, 4.0f, Hex(0x3a2a1a));
        }));
    const std::string note = atlas.Add("note", 210, 56, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 209, y + 55, 6, Hex(0x8a7a5a));
        Box(c, x + 4, y + 4, x + 206, y + 52, 4, Hex(0xf2e8cc));
        for (int i = 0; i < 3; ++i) {
            const float cx = x + 40 + 65 * static_cast<float>(i);
            Disc(c, cx, y + 28, 21, Hex(0xa0703e));
            Pips(c, cx, y + 28, kChosen[i], 3.6f, Hex(0xfaf6ea));
        }
    });
    std::string elements = template_text::Element(1, 1, template_text::States({frame, frame}), 256.0f, 200.0f, "");
    elements += template_text::Element(2, 2, template_text::States({note, note}), 256.0f, 32.0f, "");
    std::string points;
    for (int n = 1; n <= kBoards; ++n) {
        const float x = 256.0f + (static_cast<float>(n) - 3.5f) * 66.0f;
        elements += template_text::Element(10 + n, 0, template_text::States({boards[n - 1], boards[n - 1]}), x, 176.0f, kHand);
        const bool chosen = n == kChosen[0] || n == kChosen[1] || n == kChosen[2];
        points += Point("point", chosen ? 1.0f : 0.0f, 0.0f);
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's barn gate: six boards (mutex 0) slide down while held, three at a time; points chooses boards 2, 3 "
        "and 5 (x not 0), as the note (mutex 2) shows; a wrong three slide back but the last pressed",
        "barngate_gallery", "    " + Text("points", points) + "\n", elements);
    return atlas.Write(folder, "The gallery's barn gate: the frame, six boards marked 1 to 6, the note", desc);
}

} // namespace

bool WriteGateGames(const std::filesystem::path& folder)
{
    return WriteBarnGate(folder);
}
