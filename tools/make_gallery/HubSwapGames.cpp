// The gallery's path swap round a turning hub, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and
// one picture of its looks.
// - hub_swap_gallery: eight coloured stones on eight sockets round a hub, a dot of each colour
//   on the board outside the hub marking where that stone belongs. The hub carries four curved
//   paths from its top socket to the next four round it; two stones a path joins trade places
//   along it, and the button turns the hub, with its paths, an eighth of a turn.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr float kCx = 256.0f;
constexpr float kCy = 192.0f;
// The sockets' circle, the hub's rim and the marks' circle.
// The hub's square picture, turned, stays within the window's height.
constexpr float kRadius = 100.0f;
constexpr float kHubRim = 132.0f;
constexpr float kMarks = 148.0f;
constexpr int kHubSize = 2 * 134;
constexpr int kStone = 60;
constexpr int kButton = 64;
constexpr float kPi = 3.14159265f;

const std::uint32_t kColours[8] = {0xd04040, 0xe08830, 0xe0c840, 0x50b050, 0x40b0b0, 0x4070d8, 0x8850c8, 0xd860a8};
// The stone standing on each socket at the start, by colour; stone k belongs on socket k.
const int kStart[8] = {3, 6, 0, 5, 1, 7, 2, 4};

std::pair<float, float> Socket(int k, float radius = kRadius)
{
    const float a = -kPi / 2.0f + static_cast<float>(k) * kPi / 4.0f;
    return {kCx + radius * std::cos(a), kCy + radius * std::sin(a)};
}

// A point `p` turned by `a` about the centre and drawn `k` of the way towards it.
std::pair<float, float> Toward(std::pair<float, float> p, float a, float k)
{
    const float dx = p.first - kCx;
    const float dy = p.second - kCy;
    return {kCx + k * (std::cos(a) * dx - std::sin(a) * dy), kCy + k * (std::sin(a) * dx + std::cos(a) * dy)};
}

// The path from the top socket to socket d: its four Bezier points.
std::array<std::pair<float, float>, 4> PathTo(int d)
{
    const auto start = Socket(0);
    const auto end = Socket(d);
    return {start, Toward(start, 0.45f, 0.7f), Toward(end, -0.45f, 0.7f), end};
}

std::pair<float, float> Bezier(const std::array<std::pair<float, float>, 4>& p, float t)
{
    const float u = 1.0f - t;
    const float w[4] = {u * u * u, 3.0f * t * u * u, 3.0f * t * t * u, t * t * t};
    float x = 0.0f;
    float y = 0.0f;
    for (int i = 0; i < 4; ++i) {
        x += w[i] * p[static_cast<size_t>(i)].first;
        y += w[i] * p[static_cast<size_t>(i)].second;
    }
    return {x, y};
}

// The hub at (ox, oy) of the picture: its disc, its paths and its sockets.
void HubLook(Canvas& c, float ox, float oy)
{
    const float dx = ox - (kCx - kHubSize / 2.0f);
    const float dy = oy - (kCy - kHubSize / 2.0f);
    Disc(c, kCx + dx, kCy + dy, kHubRim, Hex(0x5a4632));
    Disc(c, kCx + dx, kCy + dy, kHubRim - 8.0f, Hex(0x7a6048));
    // Each path's dark edge under every path's light core, so that the strokes join.
    for (const auto& [width, colour] : {std::pair{6.0f, 0x3a2a1cu}, std::pair{3.5f, 0xf0d090u}})
        for (int d = 1; d <= 4; ++d) {
            const auto path = PathTo(d);
            auto last = Bezier(path, 0.0f);
            for (int s = 1; s <= 40; ++s) {
                const auto next = Bezier(path, static_cast<float>(s) / 40.0f);
                Line(c, last.first + dx, last.second + dy, next.first + dx, next.second + dy, width, Hex(colour));
                last = next;
            }
        }
    for (int k = 0; k < 8; ++k) {
        const auto [x, y] = Socket(k);
        Disc(c, x + dx, y + dy, 28.0f, Hex(0x2c2018));
        Ring(c, x + dx, y + dy, 28.0f, 2.0f, Hex(0xd8b878));
    }
    Disc(c, kCx + dx, kCy + dy, 18.0f, Hex(0xd8b878));
    Disc(c, kCx + dx, kCy + dy, 12.0f, Hex(0x5a4632));
}

// A stone of colour `colour` in look `look` (1 idle, 2 under the pointer, 3 picked).
void StoneLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 29.0f, Hex(0xffe060));
    Disc(c, cx, cy, 25.0f, Hex(0x181410));
    const Rgba body = Hex(kColours[colour]);
    Disc(c, cx, cy, 23.0f, look == 2 ? Shade(body, 1.25f) : body);
    Disc(c, cx - 7.0f, cy - 8.0f, 7.0f, Hex(0xffffff, 0.35f));
}

void ButtonLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kButton / 2.0f;
    const float cy = y0 + kButton / 2.0f;
    Disc(c, cx, cy, 30.0f, Hex(0x181410));
    Disc(c, cx, cy, 27.0f, look == 3 ? Hex(0xb08840) : look == 2 ? Hex(0xf0d080) : Hex(0xd8b060));
    // A round arrow: an arc of dots and a head.
    for (int s = 0; s <= 12; ++s) {
        const float a = -kPi * 0.9f + static_cast<float>(s) * kPi * 1.4f / 12.0f;
        Disc(c, cx + 14.0f * std::cos(a), cy + 14.0f * std::sin(a), 3.5f, Hex(0x3a2a1c));
    }
    const float a = kPi * 0.5f;
    const float hx = cx + 14.0f * std::cos(a);
    const float hy = cy + 14.0f * std::sin(a);
    FillPolygon(c, {{hx - 9.0f, hy - 6.0f}, {hx + 3.0f, hy - 9.0f}, {hx - 1.0f, hy + 5.0f}}, Hex(0x3a2a1c));
}

std::string StoneName(int colour, int look)
{
    return "spt_hub_stone_" + std::to_string(colour) + "_" + std::to_string(look);
}

} // namespace

bool WriteHubSwapGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_hub_swap";
    const std::string game = "hub_swap_gallery";
    const int stonesY = kHeight;
    const int buttonY = kHeight + 8 * kStone;
    const int hubY = buttonY + kButton;
    Canvas picture(std::max(kWidth, kHubSize), hubY + kHubSize);
    // The board: its frame, and a dot of each colour where that stone belongs.
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2420));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3228));
    for (int k = 0; k < 8; ++k) {
        const auto [x, y] = Socket(k, kMarks);
        Disc(picture, x, y, 9.0f, Hex(0x181410));
        Disc(picture, x, y, 7.0f, Hex(kColours[k]));
    }
    std::string res = Sprite(game, "spt_hub_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int colour = 0; colour < 8; ++colour)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kStone;
            const int y = stonesY + colour * kStone;
            StoneLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, StoneName(colour, look), x, y, kStone, kStone, kStone / 2, kStone / 2);
        }
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * kButton;
        ButtonLook(picture, static_cast<float>(x), static_cast<float>(buttonY), look);
        res += Sprite(game, "spt_hub_button_" + std::to_string(look), x, buttonY, kButton, kButton, kButton / 2, kButton / 2);
    }
    HubLook(picture, 0.0f, static_cast<float>(hubY));
    res += Sprite(game, "spt_hub_disc", 0, hubY, kHubSize, kHubSize, kHubSize / 2, kHubSize / 2);

    std::vector<std::pair<float, float>> paths;
    for (int d = 1; d <= 4; ++d)
        for (const auto& point : PathTo(d))
            paths.push_back(point);
    std::string elements = Element(90, 0, States({"spt_hub_back"}), 0, 0, "");
    elements += Element(1000, 1000, States({"spt_hub_disc"}), kCx, kCy,
                        Points(paths) + Text("user_sound_rotate", "snd_hover"));
    for (int place = 0; place < 8; ++place) {
        const int colour = kStart[place];
        const auto [x, y] = Socket(place);
        const auto [nx, ny] = Socket(colour);
        elements += Element(colour + 1, 1, States({StoneName(colour, 1), StoneName(colour, 1), StoneName(colour, 2), StoneName(colour, 3)}),
                            x, y,
                            Point("need_position", nx, ny) + Text("press_sound", "snd_click") +
                                Text("move_sound", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(100, 100,
                        States({"spt_hub_button_1", "spt_hub_button_1", "spt_hub_button_2", "spt_hub_button_3"}), 462, 334,
                        Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <step>2</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's path swap: eight stones (mutex 1) on the sockets of a hub (mutex "
                                         "1000) whose Points hold four Bezier paths from its top socket; the button "
                                         "(mutex 100) turns it an eighth of a turn; each stone's need_position is the "
                                         "socket of its colour's mark",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's path swap: the board, the stones, the button and the hub",
                     res, desc);
}
