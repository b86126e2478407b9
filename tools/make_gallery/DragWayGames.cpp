// The gallery's drags, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at
// (256, 160): each a description (root "TWordsDesc"), resource script and pictures; what is hit
// by its pixels (a knob's, a piece's or a slot's mask, the way, the track) is a texture of its
// own.
// - track_sliders_gallery: four knobs on grooves, three across and one up and down; a gold notch on
//   each groove marks where its knob must stand (within 4 % of the groove). The knobs are drawn
//   first, within the panel's window, so the grooves are painted on the mini window's back
//   (spt_sliders_back) and a bezel round the window is drawn over them.
// - way_pieces_gallery: a garden path of a walk and four branches, a slot at the end of each,
//   ringed in the colour of the stone it wants (the last grey: wanted by none); three stones
//   stand on the wrong slots. Held, a stone follows the pointer along the path and settles in
//   the first free slot it comes to.
// - track_pieces_gallery: a yard of one line and four sidings; three numbered wagons stand in
//   the wrong sidings, the buffer of each siding marked with the number it wants (the last
//   none). Held, a wagon runs toward the pointer along the rails, never through another, and
//   snaps onto its buffer when let go near it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

Canvas DiscMask(int size, float r)
{
    Canvas c(size, size);
    Disc(c, size / 2.0f, size / 2.0f, r, Hex(0xffffff));
    return c;
}

// --- The sliders.

constexpr int kKnob = 40;
struct TTrack
{
    float sx, sy, ex, ey;
    int first, need;
};
constexpr TTrack kTracks[4] = {
    {70, 110, 370, 110, 10, 70},
    {70, 190, 370, 190, 85, 30},
    {70, 270, 370, 270, 5, 50},
    {435, 80, 435, 320, 90, 25},
};

void KnobLook(Canvas& c, float x0, float y0, bool over)
{
    const float cx = x0 + kKnob / 2.0f, cy = y0 + kKnob / 2.0f;
    Disc(c, cx, cy, 19.0f, Hex(0x101418));
    Disc(c, cx, cy, 16.0f, over ? Hex(0xd8e4f0) : Hex(0x9aa8b8));
    Disc(c, cx, cy, 7.0f, over ? Hex(0x5a86c8) : Hex(0x4a5868));
    Disc(c, cx - 5.0f, cy - 6.0f, 4.0f, Hex(0xffffff, 0.6f));
}

bool WriteSliders(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_track_sliders";
    const std::string game = "track_sliders_gallery";
    // The back (the mini window's, behind the game: the knobs are drawn first, everything else
    // over them), the bezel over the knobs' window, then the knob's two looks.
    Canvas picture(kWidth, 2 * kHeight + kKnob);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2420));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x4a3e32));
    Box(picture, 42, 42, kWidth - 42, kHeight - 42, 8, Hex(0x3a3028));
    for (const TTrack& t : kTracks) {
        Line(picture, t.sx, t.sy, t.ex, t.ey, 7.0f, Hex(0x141010));
        Line(picture, t.sx, t.sy, t.ex, t.ey, 4.0f, Hex(0x26201a));
        const float mx = t.sx + (t.ex - t.sx) * t.need / 100.0f;
        const float my = t.sy + (t.ey - t.sy) * t.need / 100.0f;
        // The notch: two gold wedges pointing at the knob's place.
        if (t.sy == t.ey) {
            FillPolygon(picture, {{mx - 8, my - 30}, {mx + 8, my - 30}, {mx, my - 21}}, Hex(0xf0c040));
            FillPolygon(picture, {{mx - 8, my + 30}, {mx + 8, my + 30}, {mx, my + 21}}, Hex(0xf0c040));
        } else {
            FillPolygon(picture, {{mx - 30, my - 8}, {mx - 30, my + 8}, {mx - 21, my}}, Hex(0xf0c040));
            FillPolygon(picture, {{mx + 30, my - 8}, {mx + 30, my + 8}, {mx + 21, my}}, Hex(0xf0c040));
        }
    }
    // The bezel: a rim round the knobs' window, open inside.
    const float by = static_cast<float>(kHeight);
    picture.FillColor(34, by + 34, kWidth - 34, by + kHeight - 34,
                      [=](float x, float y) {
                          return std::max(SdRoundBox(x, y, 34, by + 34, kWidth - 34, by + kHeight - 34, 12),
                                          -SdRoundBox(x, y, 42, by + 42, kWidth - 42, by + kHeight - 42, 8));
                      },
                      Hex(0x8a7050));
    picture.FillColor(36, by + 36, kWidth - 36, by + kHeight - 36,
                      [=](float x, float y) {
                          return std::max(SdRoundBox(x, y, 37, by + 37, kWidth - 37, by + kHeight - 37, 11),
                                          -SdRoundBox(x, y, 40, by + 40, kWidth - 40, by + kHeight - 40, 9));
                      },
                      Hex(0xc8a870));
    std::string res = Sprite(game, "spt_sliders_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_sliders_bezel", 0, kHeight, kWidth, kHeight, 0, 0);
    for (const bool over : {false, true}) {
        const int x = over ? kKnob : 0;
        KnobLook(picture, static_cast<float>(x), static_cast<float>(2 * kHeight), over);
        res += Sprite(game, over ? "spt_sliders_knob_over" : "spt_sliders_knob", x, 2 * kHeight, kKnob, kKnob, kKnob / 2,
                      kKnob / 2);
    }
    bool ok = OwnPicture(folder, "track_sliders_knob_mask", DiscMask(kKnob, 18.0f), kKnob / 2, kKnob / 2, res);

    std::string elements;
    int id = 0;
    for (const TTrack& t : kTracks)
        elements += Element(++id, 100, States({"spt_sliders_knob", "spt_sliders_knob", "spt_sliders_knob_over"}), t.sx,
                            t.sy,
                            Point("need_position", t.ex, t.ey) + Tag("first_state", t.first) + Tag("need_state", t.need) +
                                Text("mask_spt", "spt_track_sliders_knob_mask") + Text("press_sound", "snd_click") +
                                "<cursor>spt_cursor_hand</cursor>");
    elements += Element(90, 0, States({"spt_sliders_bezel"}), 0, 0, "");
    const std::string head = "    <divide_min_lim>4</divide_min_lim>\n    " + Point("border_local_position", 256 + 42, 160 + 42) +
                             "\n    " + Point("dynamic_border_local_position", kWidth - 84, kHeight - 84) + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's sliders: four knobs (mutex 100) from position to "
                                         "need_position, at first_state percent; each must stand within "
                                         "divide_min_lim percent of its need_state, the notch painted on the window's "
                                         "back (spt_sliders_back); the bezel (id 90) drawn over the knobs",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's sliders: the panel, its grooves, bezel and knobs", res,
                     desc) && ok;
}

// --- The garden path.

constexpr int kStone = 44;
constexpr int kSlot = 64;
constexpr float kWalkY = 90.0f;
constexpr float kSlotY = 290.0f;
constexpr float kBranchX[4] = {100.0f, 204.0f, 308.0f, 412.0f};
const std::uint32_t kKinds[4] = {0x8a8a8a, 0xd04a3a, 0x3aa050, 0x3a72d0};

void StoneLook(Canvas& c, float x0, float y0, int kind, int look)
{
    const float cx = x0 + kStone / 2.0f, cy = y0 + kStone / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 21.5f, Hex(0xfaf6e0));
    Disc(c, cx, cy, look == 3 ? 18.5f : 20.0f, Hex(0x1a1612));
    Disc(c, cx, cy, look == 3 ? 16.0f : 17.5f, Hex(kKinds[kind]));
    Disc(c, cx - 6.0f, cy - 6.0f, look == 2 ? 7.0f : 5.0f, Hex(0xffffff, look == 2 ? 0.7f : 0.45f));
}

void SlotLook(Canvas& c, float x0, float y0, int kind)
{
    const float cx = x0 + kSlot / 2.0f, cy = y0 + kSlot / 2.0f;
    Disc(c, cx, cy, 30.0f, Hex(0x1c1a16));
    Ring(c, cx, cy, 25.0f, 3.5f, Hex(kKinds[kind]));
    Disc(c, cx, cy, 20.0f, Hex(0x6a5a44));
}

std::string StoneName(int kind, int look)
{
    return "spt_way_stone_" + std::to_string(kind) + "_" + std::to_string(look);
}

bool WriteWayPieces(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_way_pieces";
    const std::string game = "way_pieces_gallery";
    Canvas picture(kWidth, kHeight + kStone + kSlot);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x24341e));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a5a2c));
    for (int i = 0; i < 40; ++i) {
        const float x = 30.0f + static_cast<float>((i * 97) % 452);
        const float y = 30.0f + static_cast<float>((i * 61) % 324);
        Disc(picture, x, y, 3.0f + static_cast<float>(i % 3), Hex(0x4c7038));
    }
    std::string res = Sprite(game, "spt_way_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int kind = 1; kind <= 3; ++kind)
        for (int look = 1; look <= 3; ++look) {
            const int x = ((kind - 1) * 3 + look - 1) * kStone;
            StoneLook(picture, static_cast<float>(x), static_cast<float>(kHeight), kind, look);
            res += Sprite(game, StoneName(kind, look), x, kHeight, kStone, kStone, kStone / 2, kStone / 2);
        }
    for (int kind = 0; kind < 4; ++kind) {
        const int x = kind * kSlot;
        SlotLook(picture, static_cast<float>(x), static_cast<float>(kHeight + kStone), kind);
        res += Sprite(game, "spt_way_slot_" + std::to_string(kind), x, kHeight + kStone, kSlot, kSlot, kSlot / 2, kSlot / 2);
    }
    // The way: the walk and its branches, down to the slots.
    Canvas way(kWidth, kHeight);
    const auto path = [&](float width, Rgba col) {
        Line(way, kBranchX[0], kWalkY, kBranchX[3], kWalkY, width, col);
        for (const float x : kBranchX)
            Line(way, x, kWalkY, x, kSlotY + 16.0f, width, col);
    };
    path(22.0f, Hex(0x8a7452));
    path(18.0f, Hex(0xc8ae7a));
    bool ok = OwnPicture(folder, "way_pieces_way", way, 0, 0, res);
    ok = OwnPicture(folder, "way_pieces_stone_mask", DiscMask(kStone, 20.0f), kStone / 2, kStone / 2, res) && ok;
    ok = OwnPicture(folder, "way_pieces_slot_mask", DiscMask(kSlot, 28.0f), kSlot / 2, kSlot / 2, res) && ok;

    // Slot i wants kind i + 1 (the last none); the stones stand one slot off, the last slot free.
    const int standsOn[3] = {1, 2, 0};
    std::string elements = Element(90, 0, States({"spt_way_back"}), 0, 0, "");
    // The way's "Points", which the game does not read, tell the players' scripts each branch:
    // where it leaves the walk and where its slot is.
    std::vector<std::pair<float, float>> branches;
    for (const float x : kBranchX) {
        branches.push_back({x, kWalkY});
        branches.push_back({x, kSlotY});
    }
    elements += Element(11, 0, States({"spt_way_pieces_way"}), 0, 0, Points(branches));
    for (int i = 0; i < 4; ++i) {
        const int kind = i < 3 ? i + 1 : 0;
        const std::string look = "spt_way_slot_" + std::to_string(kind);
        elements += Element(201 + i, 200, States({look, look}), kBranchX[i], kSlotY,
                            Tag("paint", kind) + Tag("accept_good_state", i == 3 ? 1 : 0) +
                                Text("mask_spt", "spt_way_pieces_slot_mask"));
    }
    for (int kind = 1; kind <= 3; ++kind)
        elements += Element(100 + kind, 100,
                            States({StoneName(kind, 1), StoneName(kind, 1), StoneName(kind, 2), StoneName(kind, 3)}),
                            kBranchX[standsOn[kind - 1]], kSlotY,
                            Tag("paint", kind) + Text("mask_spt", "spt_way_pieces_stone_mask") +
                                "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <type_no_demo>1</type_no_demo>\n    <divide_min_lim>240</divide_min_lim>\n"
                             "    <divide_max_lim>3</divide_max_lim>\n    <fire_anim>Get_Hint</fire_anim>\n    " +
                             Point("fire_position", 512, 352) + "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's garden path: the way (id 11) of a walk and four branches, "
                                         "slots (mutex 200, paint the stone they want, accept_good_state while "
                                         "free) at their ends, three stones (mutex 100, paint their colour) one "
                                         "slot off; type_no_demo judges the slots by kind",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's garden path: the garden, stones and slots", res,
                     desc) && ok;
}

// --- The yard.

constexpr int kWagon = 44;
constexpr float kLineY = 300.0f;
constexpr float kBufferY = 100.0f;
constexpr float kSidingX[4] = {110.0f, 200.0f, 290.0f, 380.0f};

void WagonLook(Canvas& c, float x0, float y0, int n, int look)
{
    const Rgba body = look == 4 ? Hex(0x4a9a58) : look == 3 ? Hex(0xd89a3a) : look == 2 ? Hex(0xc07a4a) : Hex(0x9a5a3a);
    Box(c, x0 + 1, y0 + 1, x0 + kWagon - 1, y0 + kWagon - 1, 8, Hex(0x141210));
    Box(c, x0 + 4, y0 + 4, x0 + kWagon - 4, y0 + kWagon - 4, 6, body);
    Digit(c, x0 + kWagon / 2.0f - 7.0f, y0 + 9.0f, 26.0f, n, Hex(0xfaf4e4), 4.0f);
}

std::string WagonName(int n, int look)
{
    return "spt_yard_wagon_" + std::to_string(n) + "_" + std::to_string(look);
}

bool WriteTrackPieces(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_track_pieces";
    const std::string game = "track_pieces_gallery";
    // The back, then a row of the wagons' looks (four each), wider than the back.
    Canvas picture(12 * kWagon, kHeight + kWagon);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2a2e));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x5a5248));
    // The buffers, each with the number of the wagon it wants.
    for (int i = 0; i < 4; ++i) {
        const float x = kSidingX[i];
        Box(picture, x - 24, kBufferY - 52, x + 24, kBufferY - 30, 4, Hex(0xb03a2a));
        if (i < 3) {
            Box(picture, x - 14, 22, x + 14, kBufferY - 56, 4, Hex(0x1a1814));
            Digit(picture, x - 5.0f, 27.0f, 14.0f, i + 1, Hex(0xf0d070), 2.5f);
        }
    }
    std::string res = Sprite(game, "spt_yard_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 3; ++n)
        for (int look = 1; look <= 4; ++look) {
            const int x = ((n - 1) * 4 + look - 1) * kWagon;
            WagonLook(picture, static_cast<float>(x), static_cast<float>(kHeight), n, look);
            res += Sprite(game, WagonName(n, look), x, kHeight, kWagon, kWagon, kWagon / 2, kWagon / 2);
        }
    // The rails: the line and the sidings up to their buffers.
    Canvas track(kWidth, kHeight);
    const auto rails = [&](float width, Rgba col) {
        Line(track, kSidingX[0] - 40.0f, kLineY, kSidingX[3] + 40.0f, kLineY, width, col);
        for (const float x : kSidingX)
            Line(track, x, kBufferY - 20.0f, x, kLineY, width, col);
    };
    rails(22.0f, Hex(0x6a5a48));
    rails(18.0f, Hex(0x8a7a62));
    for (const float x : kSidingX)
        for (float y = kBufferY - 16.0f; y < kLineY; y += 14.0f)
            Line(track, x - 14.0f, y, x + 14.0f, y, 2.0f, Hex(0x4a3a2a));
    for (float x = kSidingX[0] - 36.0f; x < kSidingX[3] + 40.0f; x += 14.0f)
        Line(track, x, kLineY - 14.0f, x, kLineY + 14.0f, 2.0f, Hex(0x4a3a2a));
    bool ok = OwnPicture(folder, "track_pieces_rails", track, 0, 0, res);
    ok = OwnPicture(folder, "track_pieces_mask", DiscMask(kWagon, 21.0f), kWagon / 2, kWagon / 2, res) && ok;

    // Wagon n wants siding n - 1; they stand in sidings 1, 2 and 0, siding 3 free.
    const int standsIn[3] = {1, 2, 0};
    std::string elements = Element(90, 0, States({"spt_yard_back"}), 0, 0, "");
    // The rails' "Points", which the game does not read, tell the players' scripts each siding:
    // where it leaves the line and where its buffer is.
    std::vector<std::pair<float, float>> sidings;
    for (const float x : kSidingX) {
        sidings.push_back({x, kLineY});
        sidings.push_back({x, kBufferY});
    }
    elements += Element(11, 0, States({"spt_track_pieces_rails"}), 0, 0, Points(sidings));
    for (int n = 1; n <= 3; ++n)
        elements += Element(n, 100,
                            States({WagonName(n, 1), WagonName(n, 1), WagonName(n, 2), WagonName(n, 3), WagonName(n, 4)}),
                            kSidingX[standsIn[n - 1]], kBufferY,
                            Point("need_position", kSidingX[n - 1], kBufferY) + Tag("brush", 1) +
                                Text("mask_spt", "spt_track_pieces_mask") + Text("press_sound", "snd_click") +
                                Text("move_sound", "snd_hover") + "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <coeff_swap>12</coeff_swap>\n    <divide_min_lim>240</divide_min_lim>\n"
                             "    <divide_max_lim>3</divide_max_lim>\n    <sound_win>snd_hover</sound_win>\n"
                             "    <user_sound1>snd_game_start</user_sound1>\n";
    const std::string desc = Description(tool,
                                         "The gallery's yard: the rails (id 11) of a line and four sidings, three "
                                         "wagons (mutex 100, mask_spt their body) whose need_position is the buffer "
                                         "marked with their number; they snap within coeff_swap of it",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's yard: the yard, buffers and wagons", res, desc) && ok;
}

} // namespace

bool WriteDragWayGames(const std::filesystem::path& folder)
{
    return WriteSliders(folder) && WriteWayPieces(folder) && WriteTrackPieces(folder);
}
