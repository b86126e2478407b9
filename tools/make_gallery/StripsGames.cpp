// The gallery's boards of strips, switches and lamp tiles, written into OUT/Data/Maps/Gallery/,
// in the mini window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"),
// resource script and picture of looks.
// - film_strips_gallery: four strips of five film frames; the button under a strip moves its
//   frames down one frame, the lowest coming back at the top. Each strip has one coloured frame
//   that must stand in the gold window across the middle row; the start is 2, 4, 1 and 3 presses
//   away from it.
// - combinations_gallery: five lever switches and three numbered plates, each showing which
//   levers must be up; plate by plate, the levers set as the plate shows light it and slide one
//   of three bolts into the lock.
// - switch_picture_gallery: a grid of three by three tiles, each red, green or blue; a press
//   turns a tile and its four neighbours to the next colour. All tiles one colour light that
//   colour's lamp, which frees pieces of the picture beside: held and dragged round, they turn,
//   and snap when nearly upright. The red lamp frees the top two, the green the bottom left, the
//   blue the bottom right; a crystal sparkles as the board opens again.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// The film strips.
constexpr int kStripCount = 4;
constexpr int kFramesPerStrip = 5;
constexpr int kFrameW = 56;
constexpr int kFrameH = 48;
constexpr int kButton = 40;
constexpr float kStripTop = 40.0f;
constexpr float kStripX0 = 96.0f;
constexpr float kStripGap = 88.0f;
constexpr float kButtonY = 300.0f;
// The gold window's row.
constexpr int kTargetRow = 2;
const std::uint32_t kFilmColours[kStripCount] = {0xd04a3a, 0x48a850, 0x4a78d0, 0xe0b030};

// A film frame: a dark cell with sprocket holes, a disc of `colour` (a dim grey for the frames
// not tested); `over` a lighter edge.
void FrameLook(Canvas& c, float x0, float y0, std::uint32_t colour, bool tested, bool over)
{
    Box(c, x0, y0, x0 + kFrameW, y0 + kFrameH, 3, over ? Hex(0x8a8478) : Hex(0x2a2620));
    Box(c, x0 + 2, y0 + 2, x0 + kFrameW - 2, y0 + kFrameH - 2, 2, Hex(0x1a1814));
    for (int h = 0; h < 3; ++h) {
        const float y = y0 + 8.0f + static_cast<float>(h) * 14.0f;
        Box(c, x0 + 4, y, x0 + 9, y + 6, 1.5f, Hex(0xd8d0c0));
        Box(c, x0 + kFrameW - 9, y, x0 + kFrameW - 4, y + 6, 1.5f, Hex(0xd8d0c0));
    }
    Box(c, x0 + 12, y0 + 5, x0 + kFrameW - 12, y0 + kFrameH - 5, 3, Hex(0x3c3830));
    const float cx = x0 + kFrameW / 2.0f, cy = y0 + kFrameH / 2.0f;
    if (tested) {
        Disc(c, cx, cy, 15.0f, Hex(0xf8f0d8));
        Disc(c, cx, cy, 12.0f, Hex(colour));
        Disc(c, cx - 4.0f, cy - 4.0f, 4.0f, Hex(0xffffff, 0.6f));
    } else {
        Disc(c, cx, cy, 9.0f, Hex(0x5a564c));
    }
}

// A button with a down arrow; `over` lit.
void FilmButtonLook(Canvas& c, float x0, float y0, bool over)
{
    const float r = kButton / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0x1a1410));
    Disc(c, x0 + r, y0 + r, r - 4.0f, over ? Hex(0xe8b040) : Hex(0xb08838));
    FillPolygon(c, {{x0 + r, y0 + r + 10.0f}, {x0 + r - 10.0f, y0 + r - 6.0f}, {x0 + r + 10.0f, y0 + r - 6.0f}}, Hex(0x201810));
}

bool WriteFilmStrips(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_film_strips";
    const std::string game = "film_strips_gallery";
    const int atlasY = kHeight;
    Canvas picture(kWidth, kHeight + 2 * kFrameH + kButton);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x262a30));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x343a44));
    for (int k = 0; k < kStripCount; ++k) {
        const float x = kStripX0 + static_cast<float>(k) * kStripGap;
        Box(picture, x - 6, kStripTop - 6, x + kFrameW + 6, kStripTop + kFramesPerStrip * kFrameH + 6, 6, Hex(0x14161a));
    }
    // The gold window across the target row.
    const float wy = kStripTop + kTargetRow * kFrameH;
    Box(picture, kStripX0 - 16, wy - 5, kStripX0 + 3 * kStripGap + kFrameW + 16, wy + kFrameH + 5, 6, Hex(0xe0c070));
    Box(picture, kStripX0 - 12, wy - 1, kStripX0 + 3 * kStripGap + kFrameW + 12, wy + kFrameH + 1, 4, Hex(0x14161a));
    std::string res = Sprite(game, "spt_film_back", 0, 0, kWidth, kHeight, 0, 0);
    // Row 1: the coloured frames, normal and lit, then the dim frame; row 2 the buttons.
    const auto frameName = [](int k, bool over) {
        return "spt_film_frame_" + (k < 0 ? std::string("dim") : std::to_string(k)) + (over ? "_over" : "");
    };
    for (int k = -1; k < kStripCount; ++k)
        for (const bool over : {false, true}) {
            const int look = (k + 1) * 2 + (over ? 1 : 0);
            const int x = look % 8 * kFrameW;
            const int y = atlasY + look / 8 * kFrameH;
            FrameLook(picture, static_cast<float>(x), static_cast<float>(y), k < 0 ? 0 : kFilmColours[k], k >= 0, over);
            res += Sprite(game, frameName(k, over), x, y, kFrameW, kFrameH, 0, 0);
        }
    for (const bool over : {false, true}) {
        const int x = over ? kButton : 0;
        const int y = atlasY + 2 * kFrameH;
        FilmButtonLook(picture, static_cast<float>(x), static_cast<float>(y), over);
        res += Sprite(game, over ? "spt_film_button_over" : "spt_film_button", x, y, kButton, kButton, 0, 0);
    }

    const int presses[kStripCount] = {2, 4, 1, 3};
    std::string elements = Element(90, 0, States({"spt_film_back"}), 0, 0, "");
    int id = 0;
    const float limit = kStripTop + (kFramesPerStrip - 1) * kFrameH;
    for (int k = 0; k < kStripCount; ++k) {
        const float x = kStripX0 + static_cast<float>(k) * kStripGap;
        // The coloured frame stands `presses` rows above the window (round the loop).
        const int start = ((kTargetRow - presses[k]) % kFramesPerStrip + kFramesPerStrip) % kFramesPerStrip;
        for (int j = 0; j < kFramesPerStrip; ++j) {
            const int row = (start + j) % kFramesPerStrip;
            const float y = kStripTop + static_cast<float>(row * kFrameH);
            const bool tested = j == 0;
            const std::string look = frameName(tested ? k : -1, false);
            elements += Element(++id, 100 + k, States({look, look, frameName(tested ? k : -1, true)}), x, y,
                                Tag("first_state", tested ? 1 : 0) + Tag("max_height", wy) + Tag("min_length", y));
        }
        elements += Element(55 + k, 1, States({"spt_film_button", "spt_film_button", "spt_film_button_over"}),
                            x + (kFrameW - kButton) / 2.0f, kButtonY,
                            Tag("min_height", static_cast<float>(kFrameH)) + Point("icon_position", kStripTop, limit) +
                                "<cursor>spt_cursor_hand</cursor>");
    }
    const std::string desc = Description(tool,
                                         "The gallery's film strips: frames of strip k (mutex 100 + k), the tested "
                                         "one (first_state 1) wanted at max_height; button 55 + k moves strip k by "
                                         "min_height, wrapping past icon_position y to icon_position x",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's film strips: the strips, frames and buttons", res, desc);
}

// The combinations.
constexpr int kSwitchCount = 5;
constexpr int kSwitchW = 56;
constexpr int kSwitchH = 80;
constexpr int kPlateW = 104;
constexpr int kPlateH = 56;
constexpr int kBoltW = 120;
constexpr int kBoltH = 18;
constexpr float kSwitchY = 276.0f;
constexpr float kPlateY = 30.0f;
const std::vector<std::vector<int>> kPlateSets = {{1, 3}, {2, 3, 5}, {1, 4, 5}};

float SwitchX(int i)
{
    return 60.0f + static_cast<float>(i) * 84.0f;
}

float PlateX(int p)
{
    return 60.0f + static_cast<float>(p) * 140.0f;
}

// A lever switch: a plate with a slot and the lever up (on, green knob) or down (off).
void SwitchLook(Canvas& c, float x0, float y0, bool on, bool over)
{
    Box(c, x0 + 2, y0 + 2, x0 + kSwitchW - 2, y0 + kSwitchH - 2, 8, over ? Hex(0x8a92a0) : Hex(0x5a6270));
    Box(c, x0 + 6, y0 + 6, x0 + kSwitchW - 6, y0 + kSwitchH - 6, 6, Hex(0x2a3038));
    const float cx = x0 + kSwitchW / 2.0f;
    Box(c, cx - 4, y0 + 14, cx + 4, y0 + kSwitchH - 14, 3, Hex(0x101214));
    const float ky = on ? y0 + 20.0f : y0 + kSwitchH - 20.0f;
    Line(c, cx, y0 + kSwitchH / 2.0f, cx, ky, 3.0f, Hex(0xb0b8c0));
    Disc(c, cx, ky, 10.0f, on ? Hex(0x58c060) : Hex(0xa04038));
}

// A plate: five dots, those of its set lit gold; `look` 1 idle, 2 under the pointer, 3 done.
void PlateLook(Canvas& c, float x0, float y0, const std::vector<int>& set, int look)
{
    const Rgba rim = look == 3 ? Hex(0x60e070) : look == 2 ? Hex(0xe8d8a8) : Hex(0x9a8a68);
    Box(c, x0 + 1, y0 + 1, x0 + kPlateW - 1, y0 + kPlateH - 1, 8, rim);
    Box(c, x0 + 5, y0 + 5, x0 + kPlateW - 5, y0 + kPlateH - 5, 6, look == 3 ? Hex(0x2a4a30) : Hex(0x3a3228));
    for (int i = 0; i < kSwitchCount; ++i) {
        const float cx = x0 + 16.0f + static_cast<float>(i) * 18.0f;
        bool lit = false;
        for (int id : set)
            lit = lit || id == i + 1;
        Disc(c, cx, y0 + kPlateH / 2.0f, 6.0f, lit ? Hex(0xf0c040) : Hex(0x181410));
    }
}

void BoltLook(Canvas& c, float x0, float y0)
{
    Box(c, x0, y0, x0 + kBoltW, y0 + kBoltH, 5, Hex(0xc8ccd0));
    Box(c, x0 + 3, y0 + 3, x0 + kBoltW - 3, y0 + kBoltH - 3, 4, Hex(0x8a9098));
    Disc(c, x0 + kBoltW - 12.0f, y0 + kBoltH / 2.0f, 5.0f, Hex(0x4a5058));
}

bool WriteCombinations(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_combinations";
    const std::string game = "combinations_gallery";
    const int atlasY = kHeight;
    Canvas picture(kWidth, kHeight + kSwitchH + 3 * kPlateH + kBoltH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2824));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3630));
    // The lock: a housing for three bolts and the catch they slide into on its left.
    Box(picture, 110, 110, 420, 250, 10, Hex(0x1e1c1a));
    Box(picture, 116, 116, 170, 244, 6, Hex(0x6a5a40));
    for (int b = 0; b < 3; ++b) {
        const float y = 128.0f + static_cast<float>(b) * 40.0f;
        Box(picture, 122, y - 3, 410, y + kBoltH + 3, 5, Hex(0x121110));
    }
    // Each plate's step under it.
    for (int p = 0; p < 3; ++p)
        Digit(picture, PlateX(p) + kPlateW / 2.0f - 4.0f, kPlateY + kPlateH + 4.0f, 14.0f, p + 1, Hex(0xd8c8a0), 2.0f);
    std::string res = Sprite(game, "spt_combo_back", 0, 0, kWidth, kHeight, 0, 0);
    // Row 1: the switches off, off lit, on, on lit; rows 2 to 4 the plates' three looks; then the bolt.
    const auto switchName = [](bool on, bool over) {
        return std::string("spt_combo_switch_") + (on ? "on" : "off") + (over ? "_over" : "");
    };
    for (int k = 0; k < 4; ++k) {
        const bool on = k >= 2, over = k % 2 == 1;
        SwitchLook(picture, static_cast<float>(k * kSwitchW), static_cast<float>(atlasY), on, over);
        res += Sprite(game, switchName(on, over), k * kSwitchW, atlasY, kSwitchW, kSwitchH, 0, 0);
    }
    const auto plateName = [](int p, int look) { return "spt_combo_plate_" + std::to_string(p + 1) + "_" + std::to_string(look); };
    for (int p = 0; p < 3; ++p)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kPlateW;
            const int y = atlasY + kSwitchH + p * kPlateH;
            PlateLook(picture, static_cast<float>(x), static_cast<float>(y), kPlateSets[static_cast<size_t>(p)], look);
            res += Sprite(game, plateName(p, look), x, y, kPlateW, kPlateH, 0, 0);
        }
    const int boltY = atlasY + kSwitchH + 3 * kPlateH;
    BoltLook(picture, 0, static_cast<float>(boltY));
    res += Sprite(game, "spt_combo_bolt", 0, boltY, kBoltW, kBoltH, 0, 0);

    std::string elements = Element(90, 0, States({"spt_combo_back"}), 0, 0, "");
    for (int b = 0; b < 3; ++b) {
        const float y = 128.0f + static_cast<float>(b) * 40.0f;
        elements += Element(201 + b, 0, States({"spt_combo_bolt"}), 284, y, Point("need_position", 124, y));
    }
    for (int p = 0; p < 3; ++p) {
        std::string ids;
        for (int id : kPlateSets[static_cast<size_t>(p)])
            ids += "<param>" + std::to_string(id) + "</param>";
        elements += Element(11 + p, 10,
                            States({plateName(p, 1), plateName(p, 1), plateName(p, 2), plateName(p, 3)}), PlateX(p), kPlateY,
                            Tag("paint", p + 1) + "<vector_int size=\"" + std::to_string(kPlateSets[static_cast<size_t>(p)].size()) +
                                "\">" + ids + "</vector_int>" + Text("press_sound", "snd_game_start") +
                                Text("user_sound1", "snd_hover"));
    }
    for (int i = 0; i < kSwitchCount; ++i)
        elements += Element(i + 1, 100,
                            States({switchName(false, false), switchName(false, false), switchName(false, true),
                                    switchName(true, false), switchName(true, true)}),
                            SwitchX(i), kSwitchY,
                            Tag("brush", 1) + Tag("sequence", 2) + Text("press_sound", "snd_click") +
                                "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <steam_time>12</steam_time>\n";
    const std::string desc = Description(tool,
                                         "The gallery's switch combinations: switches 1 to 5 (mutex 100, brush 1 off, "
                                         "2 on, sequence 2), plates 11 to 13 (mutex 10, paint their step, vector_int "
                                         "the switches on); bolt 200 + s slides to need_position when plate s is done",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's switch combinations: switches, plates and bolts", res, desc);
}

// The lamp tiles and the picture.
constexpr int kTile = 56;
constexpr int kTileGap = 60;
constexpr float kTileX = 30.0f;
constexpr float kTileY = 60.0f;
constexpr int kLampSize = 32;
constexpr int kPieceSize = 96;
constexpr float kPictureX = 282.0f;
constexpr float kPictureY = 62.0f;
constexpr int kCrystal = 32;
const std::uint32_t kTileColours[3] = {0xd04a3a, 0x48a850, 0x4a78d0};

void TileLookOf(Canvas& c, float x0, float y0, int colour, bool over)
{
    Box(c, x0 + 1, y0 + 1, x0 + kTile - 1, y0 + kTile - 1, 8, over ? Hex(0xf4f0e0) : Hex(0x181614));
    Box(c, x0 + 5, y0 + 5, x0 + kTile - 5, y0 + kTile - 5, 6, Hex(kTileColours[colour]));
    Disc(c, x0 + 18.0f, y0 + 18.0f, 6.0f, Hex(0xffffff, 0.35f));
}

void LampLook(Canvas& c, float x0, float y0, int colour, bool on)
{
    const float r = kLampSize / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0x141210));
    Disc(c, x0 + r, y0 + r, r - 5.0f, on ? Hex(kTileColours[colour]) : Hex(kTileColours[colour], 0.25f));
    if (on)
        Disc(c, x0 + r - 4.0f, y0 + r - 4.0f, 4.0f, Hex(0xffffff, 0.7f));
}

// The whole picture, 2 x 2 pieces: a sky, the sun top left, hills, a house with a red roof
// right; `over` a light edge round each piece.
void PictureLook(Canvas& c, float x0, float y0, bool over)
{
    const float s = 2.0f * kPieceSize;
    // A disc cut to the picture.
    const auto hill = [&](float cx, float cy, float r, Rgba col) {
        c.FillColor(x0, y0, x0 + s, y0 + s,
                    [=](float x, float y) { return std::max(SdCircle(x, y, cx, cy, r), SdRoundBox(x, y, x0, y0, x0 + s, y0 + s, 0)); },
                    col);
    };
    Box(c, x0, y0, x0 + s, y0 + s, 0, Hex(0x8ac8f0));
    Disc(c, x0 + 48.0f, y0 + 46.0f, 26.0f, Hex(0xf8d040));
    hill(x0 + 60.0f, y0 + 190.0f, 100.0f, Hex(0x58a048));
    hill(x0 + 176.0f, y0 + 230.0f, 110.0f, Hex(0x3c8038));
    // A tree on the left hill, a house with a red roof and its path on the right.
    Box(c, x0 + 40.0f, y0 + 128.0f, x0 + 50.0f, y0 + 170.0f, 2, Hex(0x6a4428));
    Disc(c, x0 + 45.0f, y0 + 118.0f, 22.0f, Hex(0x2a6a2a));
    Box(c, x0 + 118.0f, y0 + 92.0f, x0 + 168.0f, y0 + 140.0f, 0, Hex(0xe8dcc0));
    FillPolygon(c, {{x0 + 110.0f, y0 + 94.0f}, {x0 + 143.0f, y0 + 60.0f}, {x0 + 176.0f, y0 + 94.0f}}, Hex(0xc03a30));
    Box(c, x0 + 136.0f, y0 + 112.0f, x0 + 150.0f, y0 + 140.0f, 0, Hex(0x6a4428));
    FillPolygon(c, {{x0 + 136.0f, y0 + 140.0f}, {x0 + 150.0f, y0 + 140.0f}, {x0 + 176.0f, y0 + s}, {x0 + 130.0f, y0 + s}},
                Hex(0xe0c890));
    for (int f = 0; f < 4; ++f)
        Disc(c, x0 + 112.0f + static_cast<float>(f) * 6.0f, y0 + 160.0f + static_cast<float>(f % 2) * 14.0f, 4.0f, Hex(0xf070a0));
    for (int q = 0; q < 4; ++q) {
        const float px = x0 + static_cast<float>(q % 2 * kPieceSize), py = y0 + static_cast<float>(q / 2 * kPieceSize);
        const Rgba edge = over ? Hex(0xfff8d0) : Hex(0x202020);
        const float w = over ? 2.5f : 1.0f;
        Line(c, px + 1, py + 1, px + kPieceSize - 1, py + 1, w, edge);
        Line(c, px + 1, py + kPieceSize - 1, px + kPieceSize - 1, py + kPieceSize - 1, w, edge);
        Line(c, px + 1, py + 1, px + 1, py + kPieceSize - 1, w, edge);
        Line(c, px + kPieceSize - 1, py + 1, px + kPieceSize - 1, py + kPieceSize - 1, w, edge);
    }
}

void CrystalLook(Canvas& c, float x0, float y0, bool over)
{
    const float m = kCrystal / 2.0f;
    FillPolygon(c, {{x0 + m, y0 + 1}, {x0 + kCrystal - 4, y0 + m}, {x0 + m, y0 + kCrystal - 1}, {x0 + 4, y0 + m}},
                over ? Hex(0xe0f8ff) : Hex(0x80d0f0));
    FillPolygon(c, {{x0 + m, y0 + 6}, {x0 + kCrystal - 9, y0 + m}, {x0 + m, y0 + m}}, Hex(0xffffff, 0.7f));
}

bool WriteSwitchPicture(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_switch_picture";
    const std::string game = "switch_picture_gallery";
    const int atlasY = kHeight;
    const int pictureY = atlasY + 2 * kTile;
    Canvas picture(kWidth, pictureY + 2 * kPieceSize + kLampSize);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x28262c));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x38343e));
    Box(picture, kTileX - 8, kTileY - 8, kTileX + 3 * kTileGap + 4, kTileY + 3 * kTileGap + 4, 8, Hex(0x16141a));
    Box(picture, kPictureX - 6, kPictureY - 6, kPictureX + 2 * kPieceSize + 6, kPictureY + 2 * kPieceSize + 6, 6, Hex(0xb09060));
    Box(picture, kPictureX - 2, kPictureY - 2, kPictureX + 2 * kPieceSize + 2, kPictureY + 2 * kPieceSize + 2, 4, Hex(0x16141a));
    std::string res = Sprite(game, "spt_picture_back", 0, 0, kWidth, kHeight, 0, 0);
    // Rows 1 and 2: each colour's tile, normal and lit, then the lamps off and on and the crystal.
    const auto tileName = [](int colour, bool over) { return "spt_picture_tile_" + std::to_string(colour + 1) + (over ? "_over" : ""); };
    const auto lampName = [](int colour, bool on) { return "spt_picture_lamp_" + std::to_string(colour + 1) + (on ? "_on" : "_off"); };
    for (int colour = 0; colour < 3; ++colour)
        for (const bool over : {false, true}) {
            const int x = (colour * 2 + (over ? 1 : 0)) * kTile;
            TileLookOf(picture, static_cast<float>(x), static_cast<float>(atlasY), colour, over);
            res += Sprite(game, tileName(colour, over), x, atlasY, kTile, kTile, 0, 0);
        }
    for (int colour = 0; colour < 3; ++colour)
        for (const bool on : {false, true}) {
            const int x = (colour * 2 + (on ? 1 : 0)) * kLampSize;
            LampLook(picture, static_cast<float>(x), static_cast<float>(atlasY + kTile), colour, on);
            res += Sprite(game, lampName(colour, on), x, atlasY + kTile, kLampSize, kLampSize, 0, 0);
        }
    for (const bool over : {false, true}) {
        const int x = 6 * kLampSize + (over ? kCrystal : 0);
        CrystalLook(picture, static_cast<float>(x), static_cast<float>(atlasY + kTile), over);
        res += Sprite(game, over ? "spt_picture_crystal_over" : "spt_picture_crystal", x, atlasY + kTile, kCrystal, kCrystal, 0, 0);
    }
    // The picture twice, plain and lit, each cut into its four pieces about their middles.
    const auto pieceName = [](int q, bool over) { return "spt_picture_piece_" + std::to_string(q + 1) + (over ? "_over" : ""); };
    for (const bool over : {false, true}) {
        const int x0 = over ? 2 * kPieceSize : 0;
        PictureLook(picture, static_cast<float>(x0), static_cast<float>(pictureY), over);
        for (int q = 0; q < 4; ++q)
            res += Sprite(game, pieceName(q, over), x0 + q % 2 * kPieceSize, pictureY + q / 2 * kPieceSize, kPieceSize, kPieceSize,
                          kPieceSize / 2, kPieceSize / 2);
    }

    // The start: every tile red, then tiles 1, 5 and 9 pressed once and tile 3 twice.
    std::array<int, 9> colours{};
    colours.fill(1);
    const auto press = [&](int t) {
        const int x = t % 3, y = t / 3;
        const int cells[5][2] = {{x, y}, {x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
        for (const auto& cell : cells)
            if (cell[0] >= 0 && cell[0] < 3 && cell[1] >= 0 && cell[1] < 3) {
                int& b = colours[static_cast<size_t>(cell[1] * 3 + cell[0])];
                b = b >= 3 ? 1 : b + 1;
            }
    };
    for (int t : {0, 4, 8, 2, 2})
        press(t);

    std::string elements = Element(90, 0, States({"spt_picture_back"}), 0, 0, "");
    std::vector<std::string> tileLooks = {tileName(0, false)};
    for (int colour = 0; colour < 3; ++colour) {
        tileLooks.push_back(tileName(colour, false));
        tileLooks.push_back(tileName(colour, true));
        tileLooks.push_back(tileName(colour, false));
    }
    std::vector<std::string> rows;
    for (int y = 0; y < 3; ++y) {
        std::string row;
        for (int x = 0; x < 3; ++x) {
            const int id = y * 3 + x + 1;
            if (x)
                row += '|';
            row += std::to_string(id);
            elements += Element(id, 10, States(tileLooks), kTileX + static_cast<float>(x * kTileGap),
                                kTileY + static_cast<float>(y * kTileGap),
                                Tag("brush", colours[static_cast<size_t>(id - 1)]) + Tag("sequence", 3) +
                                    Text("press_sound", "snd_click") + "<cursor>spt_cursor_hand</cursor>");
        }
        rows.push_back(row);
    }
    for (int colour = 0; colour < 3; ++colour)
        elements += Element(21 + colour, 20, States({lampName(colour, false), lampName(colour, false), lampName(colour, true)}),
                            kTileX + 12.0f + static_cast<float>(colour * kTileGap), kTileY + 3 * kTileGap + 22.0f,
                            Tag("brush", 1) + Tag("paint", colour + 1) + Tag("sequence", 1) + Text("press_sound", "snd_game_start"));
    // Pieces 31 and 32 freed by the red lamp, 33 by the green, 34 by the blue.
    const int keys[4] = {21, 21, 22, 23};
    const int turns[4] = {90, 180, 270, 90};
    for (int q = 0; q < 4; ++q)
        elements += Element(31 + q, 30, States({pieceName(q, false), pieceName(q, false), pieceName(q, true)}),
                            kPictureX + static_cast<float>(q % 2 * kPieceSize + kPieceSize / 2),
                            kPictureY + static_cast<float>(q / 2 * kPieceSize + kPieceSize / 2),
                            Point("need_position", static_cast<float>(keys[q]), 2) + Tag("first_angle", turns[q]) +
                                Tag("need_angle", 0) + Text("press_sound", "snd_hover") + "<cursor>spt_cursor_hand</cursor>");
    const float crystalX = kPictureX + kPieceSize - kCrystal / 2.0f;
    const float crystalY = kPictureY + 2 * kPieceSize + 14.0f;
    elements += Element(40, 40, States({"spt_picture_crystal", "spt_picture_crystal", "spt_picture_crystal_over"}), crystalX,
                        crystalY,
                        Text("particle_fx", "dialog_sparkle") +
                            Point("particle_fx_delta", 256.0f + crystalX + kCrystal / 2.0f, 160.0f + crystalY + kCrystal / 2.0f));
    std::string head = "    <random_objects size=\"3\">";
    for (const std::string& row : rows)
        head += "<action>" + row + "</action>";
    head += "</random_objects>\n";
    const std::string desc = Description(tool,
                                         "The gallery's lamp tiles and picture: tiles 1 to 9 (mutex 10, brush their "
                                         "colour, sequence 3) by the table random_objects; lamps 21 to 23 (mutex 20, "
                                         "paint their colour); pieces 31 to 34 (mutex 30) turnable while the lamp "
                                         "need_position x is lit (brush need_position y); the crystal (mutex 40) "
                                         "sparkles as the tiles open again",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's lamp tiles and picture: tiles, lamps and pieces", res, desc);
}

} // namespace

bool WriteStripsGames(const std::filesystem::path& folder)
{
    return WriteFilmStrips(folder) && WriteCombinations(folder) && WriteSwitchPicture(folder);
}
