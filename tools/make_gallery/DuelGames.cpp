// The gallery's ball-chain duel, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and picture.
// - zumma_gallery: a groove runs round the window from the top left, along the top, down the
//   right side and back along the bottom to a dark hole on the left; chains of red, green and
//   blue balls roll along it. The turret in the middle turns toward the pointer and fires the
//   ball it holds on a press; three of a colour together vanish. The player's gold bar on the
//   left and the computer's violet bar on the right fill with the points; the first run of
//   three (30) wins for the player, the computer's opens the loss dialog, whose OK starts over.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kBall = 28;
constexpr int kTurret = 72;
constexpr int kBarW = 22;
constexpr int kBarH = 150;
constexpr float kTurretX = 256.0f;
constexpr float kTurretY = 196.0f;

// The path's control points (field units); the first and the last only shape the ends.
const std::vector<std::pair<float, float>> kPath = {
    {-60.0f, 40.0f}, {20.0f, 42.0f},   {256.0f, 36.0f},  {460.0f, 46.0f}, {474.0f, 196.0f},
    {452.0f, 338.0f}, {256.0f, 350.0f}, {96.0f, 336.0f}, {58.0f, 262.0f}, {58.0f, 200.0f},
};

struct TColour
{
    const char* name;
    std::uint32_t rgb;
};
const TColour kColours[] = {{"red", 0xd8403a}, {"green", 0x4cb050}, {"blue", 0x3a78d8}};

std::pair<float, float> CatmullRom(size_t segment, float t)
{
    const auto& a = kPath[segment];
    const auto& b = kPath[segment + 1];
    const auto& c = kPath[segment + 2];
    const auto& d = kPath[segment + 3];
    const float t2 = t * t, t3 = t2 * t;
    const auto blend = [&](float p0, float p1, float p2, float p3) {
        return 0.5f * (2.0f * p1 + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
    };
    return {blend(a.first, b.first, c.first, d.first), blend(a.second, b.second, c.second, d.second)};
}

std::string PathText()
{
    std::string text;
    for (const auto& [x, y] : kPath)
        text += (text.empty() ? "" : " | ") + Num(x) + ", " + Num(y);
    return text;
}

void BallLook(Canvas& c, float x, float y, std::uint32_t rgb)
{
    const float r = kBall / 2.0f;
    Disc(c, x + r, y + r, r - 0.5f, Shade(Hex(rgb), 0.55f));
    Disc(c, x + r, y + r, r - 2.5f, Hex(rgb));
    Disc(c, x + r - 4.0f, y + r - 4.0f, 4.5f, Mix(Hex(rgb), Hex(0xffffff), 0.6f));
}

} // namespace

bool WriteDuelGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_zumma";
    const std::string game = "zumma_gallery";
    // The back, then a row of the pieces: three balls, the turret, the muzzle ring, two bars.
    const int row = kHeight;
    Canvas picture(kWidth, kHeight + kBarH);
    Box(picture, 6, 6, kWidth - 6, kHeight - 6, 16, Hex(0x1c2024));
    Box(picture, 14, 14, kWidth - 14, kHeight - 14, 12, Hex(0x2a3036));
    // The groove along the path, the hole at its end.
    for (const auto& [width, rgb] : {std::pair{17.0f, 0x14181cu}, std::pair{14.0f, 0x3c444cu}})
        for (size_t s = 0; s + 3 < kPath.size(); ++s)
            for (int k = 0; k < 40; ++k)
            {
                const auto [ax, ay] = CatmullRom(s, static_cast<float>(k) / 40.0f);
                const auto [bx, by] = CatmullRom(s, static_cast<float>(k + 1) / 40.0f);
                Line(picture, ax, ay, bx, by, width, Hex(rgb));
            }
    const auto [endX, endY] = CatmullRom(kPath.size() - 4, 1.0f);
    Disc(picture, endX, endY, 20.0f, Hex(0x0a0c0e));
    Ring(picture, endX, endY, 20.0f, 2.0f, Hex(0x6a5030));
    // The turret's plinth.
    Disc(picture, kTurretX, kTurretY, 50.0f, Hex(0x22272c));
    Ring(picture, kTurretX, kTurretY, 50.0f, 2.0f, Hex(0x4a525a));

    std::string res = Sprite(game, "spt_zumma_back", 0, 0, kWidth, kHeight, 0, 0);
    int x = 0;
    for (const TColour& colour : kColours)
    {
        BallLook(picture, static_cast<float>(x), static_cast<float>(row), colour.rgb);
        res += Sprite(game, std::string("spt_zumma_ball_") + colour.name, x, row, kBall, kBall, kBall / 2, kBall / 2);
        x += kBall + 4;
    }
    // The turret, its barrel pointing up; the muzzle ring.
    const float tx = static_cast<float>(x) + kTurret / 2.0f, ty = static_cast<float>(row) + kTurret / 2.0f;
    Box(picture, tx - 9, ty - 34, tx + 9, ty, 4, Hex(0x8a929a));
    Disc(picture, tx, ty, 24.0f, Hex(0x6a727a));
    Disc(picture, tx, ty, 18.0f, Hex(0x9aa2aa));
    Disc(picture, tx, ty, 6.0f, Hex(0x40464c));
    res += Sprite(game, "spt_zumma_turret", x, row, kTurret, kTurret, kTurret / 2, kTurret / 2);
    x += kTurret + 4;
    Ring(picture, static_cast<float>(x) + 20.0f, static_cast<float>(row) + 20.0f, 17.0f, 2.5f, Hex(0xe0c060));
    res += Sprite(game, "spt_zumma_muzzle", x, row, 40, 40, 20, 20);
    x += 44;
    // The bars, full; the frames they fill within stand in the back.
    const std::uint32_t barColours[2] = {0xe0b040, 0x9a60d0};
    const float barX[2] = {86.0f, 404.0f};
    const float barY = 110.0f;
    for (int b = 0; b < 2; ++b)
    {
        Box(picture, static_cast<float>(x), static_cast<float>(row), static_cast<float>(x + kBarW),
            static_cast<float>(row + kBarH), 6, Hex(barColours[b]));
        res += Sprite(game, b == 0 ? "spt_zumma_bar_player" : "spt_zumma_bar_computer", x, row, kBarW, kBarH, 0, 0);
        x += kBarW + 4;
        Box(picture, barX[b] - 4, barY - 4, barX[b] + kBarW + 4, barY + kBarH + 4, 8, Hex(0x101316));
        Box(picture, barX[b] - 1, barY - 1, barX[b] + kBarW + 1, barY + kBarH + 1, 6, Shade(Hex(barColours[b]), 0.3f));
        // A marker under each bar: a disc for the player, a square for the computer.
        if (b == 0)
            Disc(picture, barX[b] + kBarW / 2.0f, barY + kBarH + 18.0f, 8.0f, Hex(barColours[b]));
        else
            Box(picture, barX[b] + 3, barY + kBarH + 10, barX[b] + kBarW - 3, barY + kBarH + 26, 2, Hex(barColours[b]));
    }

    std::string elements = Element(90, 0, States({"spt_zumma_back"}), 0, 0, "");
    elements += Element(100, 100, States({"spt_zumma_bar_player"}), barX[0], barY, "");
    elements += Element(101, 101, States({"spt_zumma_bar_computer"}), barX[1], barY, "");
    int id = 10;
    int paint = 1;
    for (const TColour& colour : kColours)
        elements += Element(++id, 10, States({std::string("spt_zumma_ball_") + colour.name}), 0, 0,
                            Tag("paint", paint++) + Tag("brush", 10) + "<min_length>13</min_length>");
    elements += Element(2, 2, States({"spt_zumma_muzzle"}), kTurretX, kTurretY, "");
    elements += Element(1, 1, States({"spt_zumma_turret"}), kTurretX, kTurretY,
                        Point("icon_position", 0, -44) + "<min_length>700</min_length>" +
                            Text("user_sound2", "snd_click"));
    const std::string head = "    <strings><action>" + PathText() +
                             "</action></strings>\n    <coeff_swap>45</coeff_swap>\n    <max_count>30</max_count>\n"
                             "    <fire_anim>LoseDialog</fire_anim>\n    <back_translate_3>snd_game_start</back_translate_3>\n"
                             "    <back_translate_4>snd_hover</back_translate_4>\n";
    const std::string desc = Description(tool,
                                         "The gallery's ball-chain duel: the turret (id 1, mutex 1) at the middle "
                                         "fires the ball it holds from icon_position at min_length pixels a second; "
                                         "the muzzle ring (mutex 2); three ball colours (mutex 10, paint 1 to 3, brush "
                                         "10 points, min_length the radius aimed past); the player's bar (mutex 100) "
                                         "and the computer's (mutex 101); one path in strings at coeff_swap 45; "
                                         "max_count 30 wins; the computer's win opens LoseDialog (fire_anim)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's ball-chain duel: the groove, balls, turret and bars",
                     res, desc);
}
