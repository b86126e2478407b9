// The gallery's barn gate and locker, written into OUT/Data/Maps/Gallery/, each in the mini window
// of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and one picture of its looks (lock_paint's atlas, each look at full size).
// - barngate_gallery: six boards ("mutex" 0) in a barn's frame (scenery, "mutex" 1), each marked
//   with 1 to 6 pips; the combination ("points") takes boards 2, 3 and 5, as the note (scenery,
//   "mutex" 2) over the gate shows in their pips.
// - locker_gallery: six buttons ("mutex" 1, ids 11 to 16, 1 to 6 pips) on the locker's panel
//   (scenery), three presses ("max_count"), the movie "timing_hit" at each press, the counter on
//   fnt_main at the panel's top right; the one solution ("step" 1) hides buttons 1, 4 and 5, as
//   the note on the panel shows; the reset button ("mutex" 2) brings every button back.
#include "GalleryGames.h"
#include "GalleryPaint.h"
#include "LockPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using template_text::Text;

const char* const kTool = "make_gallery_gates";
const char* const kHand = "<cursor>spt_cursor_hand</cursor>";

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
    elements += template_text::Element(2, 2, template_text::States({note, note}), 256.0f, 40.0f, "");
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

constexpr int kLockerButton = 64;
const int kPressed[] = {1, 4, 5};

// A button's place on the panel (field units): two rows of three.
float ButtonX(int n)
{
    return 171.0f + static_cast<float>((n - 1) % 3) * 90.0f;
}
float ButtonY(int n)
{
    return 150.0f + static_cast<float>((n - 1) / 3) * 100.0f;
}

bool WriteLocker(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "locker");
    // The panel, with a dark socket under each button that a hidden button leaves.
    const std::string panel = atlas.Add("panel", 470, 330, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 469, y + 329, 14, Hex(0x4a5058));
        Box(c, x + 10, y + 10, x + 460, y + 320, 10, Hex(0x70787e));
        for (int n = 1; n <= 6; ++n)
            Disc(c, x + ButtonX(n) - 21.0f, y + ButtonY(n) - 27.0f, 26, Hex(0x202428));
        // The counter's plate.
        Box(c, x + 385, y + 20, x + 450, y + 62, 8, Hex(0x202428));
    });
    const std::string note = atlas.Add("note", 150, 50, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 149, y + 49, 6, Hex(0x8a7a5a));
        Box(c, x + 4, y + 4, x + 146, y + 46, 4, Hex(0xf2e8cc));
        for (int i = 0; i < 3; ++i) {
            const float cx = x + 30 + 45 * static_cast<float>(i);
            Disc(c, cx, y + 25, 17, Hex(0x707880));
            Pips(c, cx, y + 25, kPressed[i], 3.0f, Hex(0xfaf6ea));
        }
    });
    std::string elements = template_text::Element(1, 0, template_text::States({panel, panel}), 256.0f, 192.0f, "");
    elements += template_text::Element(2, 0, template_text::States({note, note}), 141.0f, 68.0f, "");
    for (int n = 1; n <= 6; ++n) {
        std::vector<std::string> looks;
        for (int look = 1; look <= 2; ++look)
            looks.push_back(atlas.Add("button" + std::to_string(n) + "_" + std::to_string(look), kLockerButton, kLockerButton,
                                      [n, look](Canvas& c, float x, float y) {
                                          Disc(c, x + 32, y + 32, 30, look == 2 ? Hex(0xfff0b0) : Hex(0x30343a));
                                          Disc(c, x + 32, y + 32, 25, look == 2 ? Hex(0x8a98a8) : Hex(0x707880));
                                          Pips(c, x + 32, y + 32, n, 4.0f, Hex(0xfaf6ea));
                                      }));
        const bool pressed = n == kPressed[0] || n == kPressed[1] || n == kPressed[2];
        elements += template_text::Element(10 + n, 1, template_text::States({looks[0], looks[0], looks[1]}), ButtonX(n),
                                           ButtonY(n),
                                           Text("Animations", Text("action", pressed ? "0" : "1")) +
                                               "<user_sound1>snd_click</user_sound1>" + kHand);
    }
    std::vector<std::string> reset;
    for (int look = 1; look <= 3; ++look)
        reset.push_back(atlas.Add("reset_" + std::to_string(look), kLockerButton, kLockerButton, [look](Canvas& c, float x, float y) {
            Disc(c, x + 32, y + 32, 30, look == 2 ? Hex(0xfff0b0) : Hex(0x30343a));
            Disc(c, x + 32, y + 32 + (look == 3 ? 2.0f : 0.0f), 25, look == 3 ? Hex(0x7a2a20) : Hex(0xc84a3a));
            Ring(c, x + 32, y + 32 + (look == 3 ? 2.0f : 0.0f), 12, 2.5f, Hex(0xfaf6ea));
            FillPolygon(c, {{x + 40, y + 14}, {x + 50, y + 20}, {x + 40, y + 27}}, Hex(0xfaf6ea));
        }));
    elements += template_text::Element(20, 2, template_text::States({reset[0], reset[0], reset[1], reset[2]}), 441.0f, 311.0f,
                                       "<user_sound1>snd_game_start</user_sound1>" + std::string(kHand));
    const std::string head = "    <max_count>3</max_count>\n    <step>1</step>\n    <fire_anim>timing_hit</fire_anim>\n"
                             "    <steam_def_anim>fnt_main</steam_def_anim>\n    " +
                             Point("steam_position", 256.0f + 438.0f, 160.0f + 56.0f) + "\n";
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's locker: six buttons (mutex 1) hide when pressed, three presses (max_count) counted on "
        "steam_def_anim at steam_position; a press plays fire_anim at the pointer; the last press opens when the hidden "
        "buttons are those whose Animations entry is 0 (buttons 1, 4 and 5, as the note shows); the reset button "
        "(mutex 2) brings them back",
        "locker_gallery", head, elements);
    return atlas.Write(folder, "The gallery's locker: the panel, the note, six buttons plain and lit, the reset button in "
                               "three looks", desc);
}

} // namespace

bool WriteGateGames(const std::filesystem::path& folder)
{
    const bool ok = WriteBarnGate(folder);
    return WriteLocker(folder) && ok;
}
