// The gallery's path-moving games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and one picture of its looks.
// - cycles_gallery: five coloured slots in two triangles that share the middle slot (101, 102,
//   103 turn by the left cycle, 103, 104, 105 by the right, from slots 104 and 105); five stones
//   stand dealt three turns away from their colours (left, right, left) and come home in six.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_paths";

// --- Slot cycles ---

constexpr int kSlot = 72;
constexpr int kStone = 56;
const std::uint32_t kColours[5] = {0xc83a30, 0x2f62c8, 0x2f9a4a, 0xe0b020, 0x8a40b0};

// A slot of a colour: 1 plain, 2 under the pointer.
void SlotLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kSlot / 2.0f;
    const float cy = y0 + kSlot / 2.0f;
    Disc(c, cx, cy, 33.0f, look == 2 ? Hex(0xfff0b0) : Hex(0x3a3028));
    Ring(c, cx, cy, 29.0f, 5.0f, Hex(kColours[colour]));
    Disc(c, cx, cy, 24.0f, look == 2 ? Hex(0x8a8070) : Hex(0x5a5048));
}

// A stone of a colour: 1 plain, 2 lit (under the pointer or on its cycle), 3 home (gold edge).
void StoneLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 27.0f, Hex(0xf0c030));
    Rgba body = Hex(kColours[colour]);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    Disc(c, cx, cy, look == 3 ? 23.0f : 25.0f, body);
    Disc(c, cx - 7.0f, cy - 7.0f, 6.0f, Mix(body, Hex(0xffffff), 0.5f));
}

bool WriteCycles(const std::filesystem::path& folder)
{
    const std::string game = "cycles_gallery";
    const int width = 2 * kSlot + 3 * kStone;
    Canvas picture(width, 5 * kSlot);
    std::string res;
    for (int colour = 0; colour < 5; ++colour) {
        const std::string k = std::to_string(colour);
        const int y = colour * kSlot;
        for (int look = 1; look <= 2; ++look) {
            const int x = (look - 1) * kSlot;
            SlotLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_cycles_slot" + k + "_" + std::to_string(look), x, y, kSlot, kSlot, kSlot / 2, kSlot / 2);
        }
        for (int look = 1; look <= 3; ++look) {
            const int x = 2 * kSlot + (look - 1) * kStone;
            StoneLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_cycles_stone" + k + "_" + std::to_string(look), x, y, kStone, kStone, kStone / 2,
                          kStone / 2);
        }
    }
    // The slots (mutex 101 to 105, paint 1 to 5) and their cycles.
    const float places[5][2] = {{120, 110}, {120, 274}, {256, 192}, {392, 110}, {392, 274}};
    const char* cycles[5] = {"101|102|103", "101|102|103", "101|102|103", "103|104|105", "103|104|105"};
    std::string elements;
    for (int s = 0; s < 5; ++s) {
        const std::string k = std::to_string(s);
        const std::string slot = "spt_cycles_slot" + k;
        elements += Element(101 + s, 101 + s, States({slot + "_1", slot + "_1", slot + "_2"}), places[s][0], places[s][1],
                            Tag("paint", s + 1) + "<neighbors>" + cycles[s] + "</neighbors>");
    }
    // The stones dealt by the left, right and left turns from home: slot 101 holds colour 5,
    // 102 colour 3, 103 colour 1, 104 colour 2, 105 colour 4.
    const int dealt[5] = {5, 3, 1, 2, 4};
    for (int s = 0; s < 5; ++s) {
        const std::string stone = "spt_cycles_stone" + std::to_string(dealt[s] - 1);
        elements += Element(11 + s, 10, States({stone + "_1", stone + "_1", stone + "_2", stone + "_3"}), places[s][0],
                            places[s][1],
                            Tag("sequence", 101 + s) + Tag("paint", dealt[s]) +
                                "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <coeff_swap>1.2</coeff_swap>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's slot cycles: five slots (mutex 101 to 105, colours by paint) in two "
                                         "cycles by neighbors sharing slot 103; a click on a stone (mutex 10, its slot by "
                                         "sequence) turns its slot's cycle one slot on; every stone on its colour wins",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's slot cycles: slots (plain, lit) and stones (plain, lit, home) of five colours", res, desc);
}

} // namespace

bool WritePathMoveGames(const std::filesystem::path& folder)
{
    return WriteCycles(folder);
}
