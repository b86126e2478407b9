// The gallery's linked discs, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture of its
// looks.
// - linked_discs_gallery: six arrowed discs on a plate, a gold notch beside each where its arrow
//   must point. A press turns a disc an eighth; the first disc turns the second an eighth along,
//   the third the sixth, the fourth turns the fifth an eighth back. Exactly five arrows on their
//   notches win: the sixth starts on its notch and the third's press takes it off. The hint glint
//   plays behind the plate.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_linked_discs";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The board stays inside the window's frame.
constexpr int kInset = 10;
constexpr int kDisc = 112;
constexpr float kRadius = 50.0f;
constexpr float kDegree = 0.017453292f;

struct TDisc
{
    float x;
    float y;
    int need;
    int start;
    std::string links;
};
const TDisc kDiscs[6] = {
    {96, 120, 90, 0, "<param>2</param><param>45</param>"},
    {256, 120, 135, 0, ""},
    {416, 120, 45, 0, "<param>6</param><param>45</param>"},
    {96, 280, 0, 270, "<param>5</param><param>-45</param>"},
    {256, 280, 315, 0, ""},
    {416, 280, 0, 0, ""},
};

// The direction an arrow pointing up shows once turned clockwise by `degrees`.
Pt Towards(float cx, float cy, float degrees, float r)
{
    return {cx + r * std::sin(degrees * kDegree), cy - r * std::cos(degrees * kDegree)};
}

void PlateLook(Canvas& c)
{
    Box(c, kInset, kInset, kWidth - kInset, kHeight - kInset, 18, Hex(0x30241a));
    Box(c, kInset + 10, kInset + 10, kWidth - kInset - 10, kHeight - kInset - 10, 14, Hex(0x4a3828));
    for (const TDisc& d : kDiscs) {
        Disc(c, d.x, d.y, kRadius + 6, Hex(0x241a12));
        const Pt a = Towards(d.x, d.y, static_cast<float>(d.need) - 7.0f, kRadius + 14);
        const Pt b = Towards(d.x, d.y, static_cast<float>(d.need) + 7.0f, kRadius + 14);
        const Pt tip = Towards(d.x, d.y, static_cast<float>(d.need), kRadius + 4);
        FillPolygon(c, {a, b, tip}, Hex(0xf0c040));
    }
}

void DiscLook(Canvas& c, float x0, float y0, std::uint32_t face, bool over)
{
    const float cx = x0 + kDisc / 2.0f;
    const float cy = y0 + kDisc / 2.0f;
    Disc(c, cx, cy, kRadius, over ? Hex(0xfff0c0) : Hex(0x6a5038));
    Disc(c, cx, cy, kRadius - 5, Hex(face));
    FillPolygon(c, {{cx, cy - kRadius + 6}, {cx + 14, cy - 16}, {cx + 5, cy - 16}, {cx + 5, cy + 22}, {cx - 5, cy + 22},
                    {cx - 5, cy - 16}, {cx - 14, cy - 16}},
                Hex(0xfff8e8));
}

} // namespace

bool WriteLinkedDiscGames(const std::filesystem::path& folder)
{
    const std::string game = "linked_discs_gallery";
    Canvas picture(kWidth, kHeight + 2 * kDisc);
    PlateLook(picture);
    std::string res = Sprite(game, "spt_ldisc_plate", 0, 0, kWidth, kHeight, 0, 0);
    const std::uint32_t faces[2] = {0x3a70b0, 0xb05a3a};
    for (int f = 0; f < 2; ++f)
        for (int over = 0; over < 2; ++over) {
            const int x = (f * 2 + over) * kDisc;
            DiscLook(picture, static_cast<float>(x), kHeight, faces[f], over == 1);
            res += Sprite(game, "spt_ldisc_" + std::to_string(f + 1) + (over ? "_over" : ""), x, kHeight, kDisc, kDisc,
                          kDisc / 2, kDisc / 2);
        }
    std::string elements = Element(20, 0, States({"spt_ldisc_plate"}), 0, 0, "");
    for (int k = 0; k < 6; ++k) {
        const TDisc& d = kDiscs[k];
        // Discs that turn others wear the second face.
        const std::string look = std::string("spt_ldisc_") + (d.links.empty() ? "1" : "2");
        elements += Element(k + 1, 100, States({look, look, look + "_over"}), d.x, d.y,
                            Tag("need_angle", d.need) + Text("rotate", Num(static_cast<float>(d.start) * kDegree)) +
                                Tag("first_angle", 0) + (d.links.empty() ? std::string() : Text("vector_int", d.links)) +
                                Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <fire_anim>hud_hint_glint</fire_anim>\n    " + Point("fire_position", 512, 352) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's linked discs: six discs (mutex 100) turn an eighth a press; their "
                                         "vector_int pairs turn linked discs along; exactly five at their need_angle win",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's linked discs: the plate and the two discs' looks", res, desc);
}
