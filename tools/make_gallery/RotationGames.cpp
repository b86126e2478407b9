// The gallery's step-turning games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture of looks each.
// - rotate_gallery: three dials in a row, each an arrow on a disc, turned a quarter by a click.
//   The left dial takes the middle one along, the middle one the right one and the small wheel
//   below them (scenery, a turn the other way); the right dial turns alone. Each arrow belongs
//   pointing up; the middle dial's arrow may point down as well.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_rotation";
constexpr float kRotatePi = 3.14159265f;
constexpr int kDial = 112;
constexpr int kWheel = 64;

// A dial: a disc with an arrow pointing up. Looks 1 normal, 2 under the pointer (a light rim),
// 3 turning (a gold rim), 4 home (a green rim).
void DialLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kDial / 2.0f;
    const float cy = y0 + kDial / 2.0f;
    const Rgba rims[4] = {Hex(0x5a3c24), Hex(0xf0e0b0), Hex(0xe0a830), Hex(0x50c060)};
    Disc(c, cx, cy, kDial / 2.0f - 2.0f, rims[look - 1]);
    Disc(c, cx, cy, kDial / 2.0f - 8.0f, Hex(0x2c3a58));
    Ring(c, cx, cy, kDial / 2.0f - 20.0f, 2.0f, Hex(0x46587c));
    FillPolygon(c, {{cx, cy - 44.0f}, {cx - 16.0f, cy - 18.0f}, {cx + 16.0f, cy - 18.0f}}, Hex(0xffe8a0));
    Box(c, cx - 6.0f, cy - 20.0f, cx + 6.0f, cy + 30.0f, 2.0f, Hex(0xffe8a0));
    Disc(c, cx, cy, 7.0f, Hex(0xa8743c));
}

// The small wheel: a bronze disc with four spokes, so that its turn shows.
void WheelLook(Canvas& c, float x0, float y0)
{
    const float cx = x0 + kWheel / 2.0f;
    const float cy = y0 + kWheel / 2.0f;
    Disc(c, cx, cy, kWheel / 2.0f - 2.0f, Hex(0xa8743c));
    Disc(c, cx, cy, kWheel / 2.0f - 8.0f, Hex(0x4a2e18));
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float a = static_cast<float>(spoke) * kRotatePi / 2.0f;
        Line(c, cx, cy, cx + 22.0f * std::cos(a), cy + 22.0f * std::sin(a), 3.0f, Hex(0xd8a860));
    }
    Disc(c, cx, cy, 6.0f, Hex(0xffe8a0));
}

std::string LinkPoints(const std::vector<std::pair<int, int>>& links)
{
    std::string out = "<Points size=\"" + std::to_string(links.size()) + "\">";
    for (const auto& [mutex, degrees] : links)
        out += Point("point", static_cast<float>(mutex), static_cast<float>(degrees));
    return out + "</Points>";
}

std::string GoodAngles(const std::vector<int>& degrees)
{
    std::string out = "<vector_int size=\"" + std::to_string(degrees.size()) + "\">";
    for (int d : degrees)
        out += Tag("param", d);
    return out + "</vector_int>";
}

bool WriteRotate(const std::filesystem::path& folder)
{
    const std::string game = "rotate_gallery";
    Canvas picture(4 * kDial + kWheel, kDial);
    std::string res;
    for (int look = 1; look <= 4; ++look) {
        DialLook(picture, static_cast<float>((look - 1) * kDial), 0.0f, look);
        res += Sprite(game, "spt_rotate_dial_" + std::to_string(look), (look - 1) * kDial, 0, kDial, kDial, kDial / 2,
                      kDial / 2);
    }
    WheelLook(picture, static_cast<float>(4 * kDial), 0.0f);
    res += Sprite(game, "spt_rotate_wheel", 4 * kDial, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);

    const auto dial = [](int look) { return "spt_rotate_dial_" + std::to_string(look); };
    const std::string looks = States({dial(1), dial(1), dial(2), dial(3), dial(4)});
    const std::string sounds = Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                               Text("cursor", "spt_cursor_hand") + Text("speed", "4");
    // Dials 1 to 3 (mutex 1 to 3) start at 90, 180 and 270 degrees: three quarters on the left
    // one, then the middle one and the right one, bring them home.
    struct TDial {
        int mutex;
        float x;
        int first;
        std::vector<int> good;
        std::vector<std::pair<int, int>> links;
    };
    const TDial dials[] = {
        {1, 110.0f, 90, {0}, {{2, 90}}},
        {2, 256.0f, 180, {0, 180}, {{3, 90}, {0, -45}}},
        {3, 402.0f, 270, {0}, {}},
    };
    std::string elements;
    for (const TDial& d : dials)
        elements += Element(d.mutex, d.mutex, looks, d.x, 150.0f,
                            Tag("first_angle", d.first) + GoodAngles(d.good) + LinkPoints(d.links) + sounds);
    // The wheel below the middle dial: scenery, the first element of mutex 0, which the middle
    // dial's link names.
    elements += Element(9, 0, States({"spt_rotate_wheel"}), 256.0f, 300.0f, Text("speed", "4"));
    const std::string head = "    <step>90</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's dials: three dials (mutex 1 to 3) turned a quarter (step 90) by a "
                                         "click; their Points link the next dial and the wheel below (mutex 0, scenery)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's dials: a dial (normal, under the pointer, turning, home) and the small wheel", res,
                     desc);
}

} // namespace

bool WriteRotationGames(const std::filesystem::path& folder)
{
    return WriteRotate(folder);
}
