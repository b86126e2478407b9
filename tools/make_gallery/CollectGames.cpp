// The gallery's four collecting games, written into
// OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at (256, 160): per game its
// description (root "TWordsDesc"), its resource script and one picture of its looks; the
// two-mode board also a picture for the two movies of its switch (declared by hand in
// Data/Scripts/Objects/Ardwyn_Movie/, "collect_modes_to_night" and "collect_modes_to_day").
// - curve_gallery: six gems of three colours run round a loop of four Bezier segments; three
//   baskets below catch the gem passing their mark, each its own colour. Each basket shows the
//   movie curve_basket_glow (its element's "movie": sparkles over the rim when the game opens
//   and when a wrong catch sets it back), written here as curve_basket_glow.xml and declared by
//   hand in Data/Scripts/Objects/Ardwyn_Movie/Declared.xml.
// - modes_gallery: two day things and two night things to put on their outlines; the lever
//   turns the sun into the moon and back while a swirl plays.
// - groups_gallery: four tiles of a sunset in two pairs; a pair's button turns its tiles a
//   quarter, the middle button swaps the left pair's tile at 90 degrees with the right pair's
//   at 0.
// - launch_gallery: four gems on a wheel; the wheel's button turns it a quarter, the target
//   turns itself, the launcher shoots the gem at the wheel's right onto the target, where it
//   stays only when its slot faces the launcher.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr float kPi = 3.14159265f;
const std::uint32_t kGems[4] = {0xd84040, 0x40b050, 0x4070e0, 0xe0b030};

// A cut gem of radius r: a rounded hexagon with a light facet.
void Gem(Canvas& c, float cx, float cy, float r, Rgba col)
{
    std::vector<Pt> v;
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 6.0f + kPi * static_cast<float>(k) / 3.0f;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillPolygon(c, v, Shade(col, 0.6f));
    std::vector<Pt> w;
    for (const Pt& p : v)
        w.push_back({cx + (p.x - cx) * 0.78f, cy + (p.y - cy) * 0.78f});
    FillPolygon(c, w, col);
    Disc(c, cx - r * 0.3f, cy - r * 0.3f, r * 0.22f, Hex(0xffffff, 0.7f));
}

std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::string& elements)
{
    return template_text::Description("make_gallery_collect", comment, game, head, elements);
}

bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& what,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery_collect", folder, game, picture, what, res, desc);
}

// The window's velvet behind a game, a 512 x 384 panel.
void Panel(Canvas& c, int x0, int y0, std::uint32_t colour)
{
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 4, 4, 508, 380, 18);
            if (d < 0.0f)
                c.At(x0 + x, y0 + y) = Shade(Hex(colour), 0.8f + 0.3f * Fbm(x * 0.02f, y * 0.02f, 7u, 4));
        }
}

// --- The curve ---

struct Curve {
    std::vector<Pt> points;
    Pt At(float t) const
    {
        const int s = std::min(static_cast<int>(t), static_cast<int>(points.size() / 3) - 1);
        const float f = t - static_cast<float>(s);
        const float g = 1.0f - f;
        const Pt& a = points[3 * s];
        const Pt& b = points[3 * s + 1];
        const Pt& c = points[3 * s + 2];
        const Pt& d = points[3 * s + 3];
        return {a.x * g * g * g + b.x * 3 * f * g * g + c.x * 3 * f * f * g + d.x * f * f * f,
                a.y * g * g * g + b.y * 3 * f * g * g + c.y * 3 * f * f * g + d.y * f * f * f};
    }
};

// An ellipse of four quarter segments, clockwise on the screen from its right end.
Curve Loop(float cx, float cy, float rx, float ry)
{
    const float k = 0.5523f;
    return {{{cx + rx, cy}, {cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry},
             {cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy}, {cx - rx, cy - k * ry},
             {cx - k * rx, cy - ry}, {cx, cy - ry}, {cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy}}};
}

// The lowest point of the curve near x (where a basket's mark stands).
Pt Below(const Curve& curve, float x)
{
    Pt best{x, -1e9f};
    for (int i = 0; i <= 4000; ++i) {
        const Pt p = curve.At(4.0f * static_cast<float>(i) / 4000.0f);
        if (std::fabs(p.x - x) < 2.0f && p.y > best.y)
            best = p;
    }
    return best;
}

bool WriteCurve(const std::filesystem::path& folder)
{
    const std::string game = "curve_gallery";
    constexpr int kGem = 36;
    constexpr int kBasketW = 96;
    constexpr int kBasketH = 64;
    const int gemsY = 384;
    const int basketsY = gemsY + kGem;
    Canvas picture(512, basketsY + 2 * kBasketH);
    Panel(picture, 0, 0, 0x283850);
    const Curve curve = Loop(256.0f, 140.0f, 190.0f, 95.0f);
    // The track: a dark groove along the curve.
    for (int i = 0; i < 2000; ++i) {
        const Pt p = curve.At(4.0f * static_cast<float>(i) / 2000.0f);
        Disc(picture, p.x, p.y, 14.0f, Hex(0x182030, 0.9f));
    }
    for (int i = 0; i < 2000; ++i) {
        const Pt p = curve.At(4.0f * static_cast<float>(i) / 2000.0f);
        Disc(picture, p.x, p.y, 9.0f, Hex(0x3a4a68));
    }
    std::string res = Sprite(game, "spt_curve_back", 0, 0, 512, 384, 0, 0);
    for (int kind = 0; kind < 3; ++kind) {
        Gem(picture, kind * kGem + kGem / 2.0f, gemsY + kGem / 2.0f, 15.0f, Hex(kGems[kind]));
        res += Sprite(game, "spt_curve_gem" + std::to_string(kind + 1), kind * kGem, gemsY, kGem, kGem, kGem / 2, kGem / 2);
    }
    // A basket per kind in two looks (under the pointer: lit rim), its mark in the kind's colour.
    for (int kind = 0; kind < 3; ++kind)
        for (int look = 0; look < 2; ++look) {
            const float x0 = static_cast<float>(kind * kBasketW);
            const float y0 = static_cast<float>(basketsY + look * kBasketH);
            Box(picture, x0 + 6, y0 + 14, x0 + kBasketW - 6, y0 + kBasketH - 4, 12, Hex(0x8a5a30));
            for (int s = 0; s < 4; ++s)
                Line(picture, x0 + 14 + s * 22, y0 + 18, x0 + 14 + s * 22, y0 + kBasketH - 8, 2.0f, Hex(0x5a3818));
            Box(picture, x0 + 2, y0 + 8, x0 + kBasketW - 2, y0 + 20, 6, look == 1 ? Hex(0xf0d890) : Hex(0xb07840));
            Disc(picture, x0 + kBasketW / 2.0f, y0 + 40, 9.0f, Hex(kGems[kind]));
            res += Sprite(game, "spt_curve_basket" + std::to_string(kind + 1) + (look ? "_over" : ""),
                          static_cast<int>(x0), static_cast<int>(y0), kBasketW, kBasketH, kBasketW / 2, kBasketH / 2);
        }

    std::string elements = Element(1, 0, States({"spt_curve_back"}), 0, 0, "");
    // Two gems of each kind, a sixth of the loop apart, the kinds mixed.
    const int kinds[6] = {1, 2, 3, 1, 2, 3};
    const int order[6] = {0, 3, 1, 4, 2, 5};
    for (int i = 0; i < 6; ++i) {
        const int kind = kinds[order[i]];
        const std::string gem = "spt_curve_gem" + std::to_string(kind);
        elements += Element(10 + i, 100, States({gem}), 0, 0,
                            Tag("paint", kind) + "<min_height>" + Num(4.0f * static_cast<float>(i) / 6.0f) +
                                "</min_height><speed>0.008</speed>");
    }
    const float basketX[3] = {110.0f, 256.0f, 402.0f};
    for (int kind = 0; kind < 3; ++kind) {
        const std::string look = "spt_curve_basket" + std::to_string(kind + 1);
        const Pt mark = Below(curve, basketX[kind]);
        const float y = 330.0f;
        elements += Element(50 + kind, 1000, States({look, look, look + "_over", look}), basketX[kind], y,
                            Tag("paint", kind + 1) + Point("need_position", 0, std::round(mark.y - y)) +
                                "<min_length>40</min_length>" + Point("icon_position", 0, -6) +
                                "<max_height>24</max_height><press_sound>snd_click</press_sound>"
                                "<cursor>spt_cursor_hand</cursor><movie>curve_basket_glow</movie>");
        // The basket's mark on the track.
        Disc(picture, mark.x, mark.y, 16.0f, Hex(kGems[kind], 0.45f));
    }
    // The baskets' movie: golden sparkles over a rim, growing a little as they fade.
    Canvas glow(96, 48);
    for (int k = 0; k < 7; ++k) {
        const float x = 12.0f + 12.0f * static_cast<float>(k);
        const float y = 24.0f + 10.0f * std::sin(static_cast<float>(k) * 1.9f);
        Disc(glow, x, y, 5.0f, Hex(0xfff0b0, 0.35f));
        Line(glow, x - 5, y, x + 5, y, 1.0f, Hex(0xfff8e0, 0.9f));
        Line(glow, x, y - 5, x, y + 5, 1.0f, Hex(0xfff8e0, 0.9f));
    }
    bool ok = content::WritePng(folder / "curve_basket_glow.png", glow.Width(), glow.Height(), glow.ToBytes());
    ok = content::WriteText(folder / "curve_basket_glow.xml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Sparkles over a basket of the gallery's curve, "
                            "1.5 seconds, shown by each basket (tools/make_gallery_collect) -->\n<Scene>\n"
                            "    <life_time>1.5</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
                            "            <resource>" + kFolder + "curve_basket_glow.png</resource>\n"
                            "            <hot_spot>1</hot_spot>\n            <life_time>1.5</life_time>\n"
                            "            <max_alpha>230</max_alpha>\n            <alpha_enable_coeff>6</alpha_enable_coeff>\n"
                            "            <alpha_disable_coeff>3</alpha_disable_coeff>\n            <affine_behavior size=\"1\">\n"
                            "                <action><type>scale</type><coeff>0.3</coeff><scale>1.3</scale></action>\n"
                            "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n") &&
         ok;
    std::string points = "    <points size=\"" + std::to_string(curve.points.size()) + "\">";
    for (const Pt& p : curve.points)
        points += Point("eng_vector", std::round(p.x), std::round(p.y));
    points += "</points>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description("The gallery's curve: six gems (mutex 100) of three kinds (paint) run a loop of four "
                                         "Bezier segments (points); a press on a basket (mutex 1000) catches the gem within "
                                         "min_length of its mark (need_position); a gem in the wrong basket sets the game back",
                                         game, points, elements);
    return WriteGame(folder, game, picture, "The gallery's curve: the loop, three gems, three baskets in two looks", res, desc) &&
           ok;
}

// --- The two modes ---

bool WriteModes(const std::filesystem::path& folder)
{
    const std::string game = "modes_gallery";
    constexpr int kPiece = 64;
    const int row = 384;
    Canvas picture(512, row + 3 * kPiece);
    Panel(picture, 0, 0, 0x384a30);
    // Four outlines: day things on the top row, night things below.
    const Pt slots[4] = {{300, 110}, {420, 110}, {300, 260}, {420, 260}};
    for (const Pt& s : slots) {
        Box(picture, s.x - 36, s.y - 36, s.x + 36, s.y + 36, 10, Hex(0x202818, 0.7f));
        Box(picture, s.x - 32, s.y - 32, s.x + 32, s.y + 32, 8, Hex(0x566a48));
    }
    std::string res = Sprite(game, "spt_modes_back", 0, 0, 512, 384, 0, 0);
    // Pieces in three looks (idle, lit, placed): a flower and a butterfly by day, an owl's eye
    // and a star by night.
    const std::uint32_t colours[4] = {0xe86080, 0xf0a030, 0x8070e0, 0xf0f0a0};
    for (int p = 0; p < 4; ++p)
        for (int look = 0; look < 3; ++look) {
            const float x0 = static_cast<float>((p * 3 + look) % 8 * kPiece);
            const float y0 = static_cast<float>(row + (p * 3 + look) / 8 * kPiece);
            const float cx = x0 + kPiece / 2.0f;
            const float cy = y0 + kPiece / 2.0f;
            Box(picture, x0 + 3, y0 + 3, x0 + kPiece - 3, y0 + kPiece - 3, 10,
                look == 2 ? Hex(0xf0d060) : look == 1 ? Hex(0xfff4d0) : Hex(0x302820));
            Box(picture, x0 + 7, y0 + 7, x0 + kPiece - 7, y0 + kPiece - 7, 8, p < 2 ? Hex(0x9ad0f0) : Hex(0x1a2040));
            const Rgba col = Hex(colours[p]);
            switch (p) {
            case 0:
                for (int k = 0; k < 5; ++k) {
                    const float a = 2.0f * kPi * static_cast<float>(k) / 5.0f;
                    Disc(picture, cx + 11 * std::cos(a), cy + 11 * std::sin(a), 8, col);
                }
                Disc(picture, cx, cy, 6, Hex(0xf8e040));
                break;
            case 1:
                picture.FillColor(cx - 24, cy - 20, cx + 24, cy + 20,
                                  [=](float x, float y) {
                                      return std::min(SdEllipse(x, y, cx - 10, cy, 11, 16), SdEllipse(x, y, cx + 10, cy, 11, 16));
                                  },
                                  col);
                Line(picture, cx, cy - 14, cx, cy + 14, 2.5f, Hex(0x402010));
                break;
            case 2:
                Disc(picture, cx, cy, 17, col);
                Disc(picture, cx, cy, 8, Hex(0x101010));
                Disc(picture, cx - 3, cy - 3, 3, Hex(0xffffff));
                break;
            default: {
                std::vector<Pt> star;
                for (int k = 0; k < 10; ++k) {
                    const float a = -kPi / 2.0f + kPi * static_cast<float>(k) / 5.0f;
                    const float r = k % 2 == 0 ? 22.0f : 9.0f;
                    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
                }
                FillPolygon(picture, star, col);
                break;
            }
            }
            res += Sprite(game, "spt_modes_piece" + std::to_string(p) + "_" + std::to_string(look + 1),
                          static_cast<int>(x0), static_cast<int>(y0), kPiece, kPiece, kPiece / 2, kPiece / 2);
        }
    // The sun and the moon (the mode element's two looks) and the lever in two looks.
    const int extras[4] = {12, 13, 14, 15};
    for (int k = 0; k < 4; ++k) {
        const float x0 = static_cast<float>(extras[k] % 8 * kPiece);
        const float y0 = static_cast<float>(row + extras[k] / 8 * kPiece);
        const float cx = x0 + kPiece / 2.0f;
        const float cy = y0 + kPiece / 2.0f;
        if (k == 0) {
            for (int r = 0; r < 8; ++r) {
                const float a = kPi * static_cast<float>(r) / 4.0f;
                Line(picture, cx + 18 * std::cos(a), cy + 18 * std::sin(a), cx + 28 * std::cos(a), cy + 28 * std::sin(a), 2.5f,
                     Hex(0xf8c030));
            }
            Disc(picture, cx, cy, 15, Hex(0xf8d040));
        } else if (k == 1) {
            picture.FillColor(cx - 26, cy - 26, cx + 26, cy + 26,
                              [=](float x, float y) { return std::max(SdCircle(x, y, cx, cy, 22), -SdCircle(x, y, cx + 11, cy - 7, 18)); },
                              Hex(0xe0e6f4));
        } else {
            const bool lit = k == 3;
            Box(picture, x0 + 10, y0 + 40, x0 + kPiece - 10, y0 + kPiece - 6, 8, lit ? Hex(0xd0b070) : Hex(0x806040));
            Line(picture, cx, cy + 12, cx + 14, cy - 20, 4.0f, Hex(0x404040));
            Disc(picture, cx + 14, cy - 20, 8, lit ? Hex(0xff7060) : Hex(0xc03020));
        }
        const char* names[4] = {"spt_modes_sun", "spt_modes_moon", "spt_modes_lever", "spt_modes_lever_over"};
        res += Sprite(game, names[k], static_cast<int>(x0), static_cast<int>(y0), kPiece, kPiece, kPiece / 2, kPiece / 2);
    }

    std::string elements = Element(1, 0, States({"spt_modes_back"}), 0, 0, "");
    const Pt starts[4] = {{70, 90}, {70, 180}, {160, 270}, {70, 300}};
    for (int p = 0; p < 4; ++p) {
        const std::string look = "spt_modes_piece" + std::to_string(p) + "_";
        elements += Element(10 + p, p + 1, States({look + "1", look + "1", look + "2", look + "3"}), starts[p].x, starts[p].y,
                            Tag("sequence", p < 2 ? 0 : 1) + Point("need_position", slots[p].x, slots[p].y) +
                                "<press_sound>snd_click</press_sound><user_sound1>snd_game_start</user_sound1>"
                                "<user_sound2>snd_hover</user_sound2><cursor>spt_cursor_hand</cursor>");
    }
    elements += Element(70, 500, States({"spt_modes_sun", "spt_modes_moon"}), 190, 60, "");
    elements += Element(80, 100, States({"spt_modes_lever", "spt_modes_lever", "spt_modes_lever_over", "spt_modes_lever"}),
                        190, 150, "<sequence>500</sequence><press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <step>2</step>\n    <divide_min_lim>30</divide_min_lim>\n"
                             "    <steam_right_anim>collect_modes_to_night</steam_right_anim>\n"
                             "    <steam_wrong_anim>collect_modes_to_day</steam_wrong_anim>\n    " +
                             Point("steam_position", 256 + 190, 160 + 60) + "\n";
    const std::string desc = Description("The gallery's board of two modes: day things (sequence 0) and night things (1) to carry "
                                         "onto their outlines (need_position) while the sun or the moon (mutex 500) shows; the "
                                         "lever (mutex 100) switches while a swirl plays",
                                         game, head, elements);
    if (!WriteGame(folder, game, picture, "The gallery's board of two modes: pieces in three looks, the sun, the moon, the lever",
                   res, desc))
        return false;
    // The switch's swirl (both movies turn it, each its own way).
    Canvas swirl(96, 96);
    for (int arm = 0; arm < 3; ++arm)
        for (int i = 0; i < 40; ++i) {
            const float t = static_cast<float>(i) / 39.0f;
            const float a = 2.0f * kPi * static_cast<float>(arm) / 3.0f + t * 3.0f;
            Disc(swirl, 48 + 40 * t * std::cos(a), 48 + 40 * t * std::sin(a), 2.0f + 5.0f * t, Hex(0xfff0c0, 0.8f - 0.5f * t));
        }
    return content::WritePng(folder / "modes_swirl.png", swirl.Width(), swirl.Height(), swirl.ToBytes());
}

// --- The turning groups ---

// The sunset the four tiles show when each stands at home.
Rgba Sunset(float x, float y)
{
    const float sky = std::clamp((y - 100.0f) / 110.0f, 0.0f, 1.0f);
    Rgba c = Mix(Hex(0x402868), Hex(0xf0a050), sky);
    const float sun = std::hypot(x - 256.0f, y - 170.0f);
    if (sun < 70.0f)
        c = Mix(c, Hex(0xfff0a0), std::clamp((70.0f - sun) / 6.0f, 0.0f, 1.0f));
    const float hill = 175.0f + 14.0f * std::sin(x * 0.03f);
    if (y > hill)
        c = Mix(Hex(0x304820), Hex(0x1a2810), std::clamp((y - hill) / 30.0f, 0.0f, 1.0f));
    return c;
}

bool WriteGroups(const std::filesystem::path& folder)
{
    const std::string game = "groups_gallery";
    constexpr int kTile = 80;
    constexpr int kButton = 64;
    const int row = 384;
    Canvas picture(512, row + kTile * 3);
    Panel(picture, 0, 0, 0x3a3040);
    // Two panels, one for each pair.
    Box(picture, 40, 100, 226, 200, 14, Hex(0x1a1420, 0.7f));
    Box(picture, 286, 100, 472, 200, 14, Hex(0x1a1420, 0.7f));
    std::string res = Sprite(game, "spt_groups_back", 0, 0, 512, 384, 0, 0);
    // Places and home angles (degrees) of the tiles, in element order.
    const Pt homes[4] = {{90, 150}, {176, 150}, {336, 150}, {422, 150}};
    const int homeAngles[4] = {0, 90, 0, 90};
    // Three looks each: plain, chosen for a swap (lit frame), home (gold frame).
    for (int t = 0; t < 4; ++t)
        for (int look = 0; look < 3; ++look) {
            const int x0 = (t * 3 + look) % 6 * kTile;
            const int y0 = row + (t * 3 + look) / 6 * kTile;
            const float a = static_cast<float>(homeAngles[t]) * kPi / 180.0f;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) {
                    // The sprite's pixel (u, v) shows, turned by the home angle, the sunset there.
                    const float u = static_cast<float>(x) + 0.5f - kTile / 2.0f;
                    const float v = static_cast<float>(y) + 0.5f - kTile / 2.0f;
                    const float sx = homes[t].x + u * std::cos(a) - v * std::sin(a);
                    const float sy = homes[t].y + u * std::sin(a) + v * std::cos(a);
                    picture.At(x0 + x, y0 + y) = Sunset(sx, sy);
                }
            const Rgba frame = look == 2 ? Hex(0xf0c040) : look == 1 ? Hex(0xf8f0e0) : Hex(0x201820);
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (x < 3 || y < 3 || x >= kTile - 3 || y >= kTile - 3)
                        picture.At(x0 + x, y0 + y) = frame;
            res += Sprite(game, "spt_groups_tile" + std::to_string(t) + "_" + std::to_string(look + 1), x0, y0, kTile, kTile,
                          kTile / 2, kTile / 2);
        }
    // The turn buttons (a curved arrow) and the swap button (two arrows), each in two looks.
    for (int b = 0; b < 2; ++b)
        for (int look = 0; look < 2; ++look) {
            const float x0 = static_cast<float>((b * 2 + look) * kButton);
            const float y0 = static_cast<float>(row + 2 * kTile);
            const float cx = x0 + kButton / 2.0f;
            const float cy = y0 + kButton / 2.0f;
            Disc(picture, cx, cy, 28, look ? Hex(0xf0e0b0) : Hex(0x706080));
            Disc(picture, cx, cy, 23, Hex(0x2a2238));
            if (b == 0) {
                for (int i = 0; i < 24; ++i) {
                    const float a = -kPi / 2.0f + 1.5f * kPi * static_cast<float>(i) / 23.0f;
                    Disc(picture, cx + 13 * std::cos(a), cy + 13 * std::sin(a), 3.0f, Hex(0xf8e8c0));
                }
                FillPolygon(picture, {{cx - 20, cy}, {cx - 6, cy}, {cx - 13, cy + 9}}, Hex(0xf8e8c0));
            } else {
                Line(picture, cx - 14, cy - 6, cx + 14, cy - 6, 2.5f, Hex(0xf8e8c0));
                FillPolygon(picture, {{cx + 16, cy - 6}, {cx + 8, cy - 12}, {cx + 8, cy}}, Hex(0xf8e8c0));
                Line(picture, cx - 14, cy + 6, cx + 14, cy + 6, 2.5f, Hex(0xf8e8c0));
                FillPolygon(picture, {{cx - 16, cy + 6}, {cx - 8, cy}, {cx - 8, cy + 12}}, Hex(0xf8e8c0));
            }
            res += Sprite(game, std::string(b == 0 ? "spt_groups_turn" : "spt_groups_swap") + (look ? "_over" : ""),
                          static_cast<int>(x0), static_cast<int>(y0), kButton, kButton, kButton / 2, kButton / 2);
        }

    std::string elements = Element(1, 0, States({"spt_groups_back"}), 0, 0, "");
    // Start: the left pair's tile at 90 degrees went right and the right pair's at 0 came left,
    // then the left pair turned once and the right pair twice.
    struct Start {
        int place;
        int group;
        int angle;
    };
    const Start starts[4] = {{0, 1, 90}, {2, 2, 180}, {1, 1, 180}, {3, 2, 270}};
    for (int t = 0; t < 4; ++t) {
        const std::string look = "spt_groups_tile" + std::to_string(t) + "_";
        const Pt& at = homes[starts[t].place];
        elements += Element(10 + t, 200, States({look + "1", look + "1", look + "2", look + "3"}), at.x, at.y,
                            Tag("paint", starts[t].group) + Tag("first_angle", starts[t].angle) +
                                Point("need_position", homes[t].x, homes[t].y) + Tag("need_angle", homeAngles[t]));
    }
    for (int g = 1; g <= 2; ++g)
        elements += Element(100 + g, 100, States({"spt_groups_turn", "spt_groups_turn", "spt_groups_turn_over", "spt_groups_turn"}),
                            g == 1 ? 133.0f : 379.0f, 270.0f,
                            "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>");
    elements += Element(300, 300, States({"spt_groups_swap", "spt_groups_swap", "spt_groups_swap_over", "spt_groups_swap"}), 256,
                        150,
                        "<vector_int size=\"2\"><param>1</param><param>2</param></vector_int>" + Tag("first_angle", 90) +
                            Tag("need_angle", 0) +
                            "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <step>45</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description("The gallery's turning groups: four tiles of a sunset (mutex 200) in two pairs (paint); "
                                         "a pair's button (mutex 100, id 100 + pair) turns its tiles a quarter, the swap button "
                                         "(mutex 300) exchanges the left pair's tile at 90 degrees with the right pair's at 0; "
                                         "solved with every tile at its place and angle",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's turning groups: four tiles in three looks, the turn and swap buttons",
                     res, desc);
}

// --- The launchers ---

bool WriteLaunch(const std::filesystem::path& folder)
{
    const std::string game = "launch_gallery";
    constexpr int kReach = 60;      // from the wheel's middle to a gem's
    constexpr int kPieceW = 80;     // a gem's picture: from the middle of the wheel out
    constexpr int kPieceH = 40;
    constexpr int kDisc = 160;
    constexpr int kButton = 64;
    const int row = 384;
    Canvas picture(512, row + kDisc + kPieceH);
    Panel(picture, 0, 0, 0x30404a);
    const Pt wheel{120, 200};
    const Pt target{400, 200};
    Disc(picture, wheel.x, wheel.y, 86, Hex(0x1a2028, 0.8f));
    Disc(picture, wheel.x, wheel.y, 80, Hex(0x5a6a70));
    Line(picture, wheel.x + 90, wheel.y, target.x - 90, target.y, 3.0f, Hex(0xd0d8e0, 0.35f));
    std::string res = Sprite(game, "spt_launch_back", 0, 0, 512, 384, 0, 0);
    // Each gem's picture starts at the wheel's middle (its hot spot) and shows the gem out at
    // kReach, so that it turns round the wheel, and on the target round the target.
    for (int g = 0; g < 4; ++g) {
        const float x0 = static_cast<float>(g * kPieceW);
        const float y0 = static_cast<float>(row + kDisc);
        Gem(picture, x0 + kReach, y0 + kPieceH / 2.0f, 17.0f, Hex(kGems[g]));
        res += Sprite(game, "spt_launch_gem" + std::to_string(g), static_cast<int>(x0), static_cast<int>(y0), kPieceW, kPieceH, 0,
                      kPieceH / 2);
    }
    // The target disc with a slot of each gem's colour at the gem's slot angle, in two looks.
    const int slots[4] = {180, 90, 0, 270};
    for (int look = 0; look < 2; ++look) {
        const float cx = static_cast<float>(look * kDisc) + kDisc / 2.0f;
        const float cy = static_cast<float>(row) + kDisc / 2.0f;
        Disc(picture, cx, cy, 78, look ? Hex(0xf0e0b0) : Hex(0x404850));
        Disc(picture, cx, cy, 72, Hex(0x707c88));
        for (int g = 0; g < 4; ++g) {
            const float a = static_cast<float>(slots[g]) * kPi / 180.0f;
            Disc(picture, cx + kReach * std::cos(a), cy + kReach * std::sin(a), 12, Hex(kGems[g], 0.55f));
        }
        Disc(picture, cx, cy, 10, Hex(0x303840));
        res += Sprite(game, std::string("spt_launch_target") + (look ? "_over" : ""), static_cast<int>(cx - kDisc / 2.0f), row, kDisc,
                      kDisc, kDisc / 2, kDisc / 2);
    }
    // The wheel's turn button and the launcher, in two looks.
    for (int b = 0; b < 2; ++b)
        for (int look = 0; look < 2; ++look) {
            const float x0 = static_cast<float>(2 * kDisc + (b * 2 + look) % 3 * kButton);
            const float y0 = static_cast<float>(row + (b * 2 + look) / 3 * kButton);
            const float cx = x0 + kButton / 2.0f;
            const float cy = y0 + kButton / 2.0f;
            Disc(picture, cx, cy, 28, look ? Hex(0xf0e0b0) : Hex(0x607080));
            Disc(picture, cx, cy, 23, Hex(0x202830));
            if (b == 0) {
                for (int i = 0; i < 24; ++i) {
                    const float a = -kPi / 2.0f + 1.5f * kPi * static_cast<float>(i) / 23.0f;
                    Disc(picture, cx + 13 * std::cos(a), cy + 13 * std::sin(a), 3.0f, Hex(0xe0f0f8));
                }
            } else {
                FillPolygon(picture, {{cx - 12, cy - 14}, {cx + 16, cy}, {cx - 12, cy + 14}}, Hex(0xf07050));
            }
            res += Sprite(game, std::string(b == 0 ? "spt_launch_turn" : "spt_launch_fire") + (look ? "_over" : ""),
                          static_cast<int>(x0), static_cast<int>(y0), kButton, kButton, kButton / 2, kButton / 2);
        }

    const std::string sounds = "<press_sound>snd_click</press_sound><user_sound_place>snd_hover</user_sound_place>"
                               "<cursor>spt_cursor_hand</cursor>";
    std::string elements = Element(1, 0, States({"spt_launch_back"}), 0, 0, "");
    // Gem g starts at 90 g degrees on the wheel; its slot on the target is slots[g].
    for (int g = 0; g < 4; ++g) {
        const std::string look = "spt_launch_gem" + std::to_string(g);
        elements += Element(10 + g, 200, States({look, look, look, look}), wheel.x, wheel.y,
                            Tag("paint", 1) + Tag("first_angle", 90 * g) + "<min_height>" +
                                Num(target.x - wheel.x - 2.0f * kReach) + "</min_height>" +
                                Point("need_position", target.x, target.y) + Tag("need_angle", slots[g]));
    }
    elements += Element(101, 100, States({"spt_launch_turn", "spt_launch_turn", "spt_launch_turn_over", "spt_launch_turn"}), 120,
                        64, Tag("need_angle", 90) + "<move_sound>snd_hover</move_sound>" + sounds);
    elements += Element(102, 100, States({"spt_launch_target", "spt_launch_target", "spt_launch_target_over", "spt_launch_target"}),
                        target.x, target.y, Tag("need_angle", 90) + "<move_sound>snd_hover</move_sound>" + sounds);
    elements += Element(300, 300, States({"spt_launch_fire", "spt_launch_fire", "spt_launch_fire_over", "spt_launch_fire"}), 120,
                        336,
                        "<vector_int size=\"2\"><param>1</param><param>0</param></vector_int>" + Tag("first_angle", 0) +
                            Tag("need_angle", 180) + sounds);
    const std::string head = "    <step>20</step>\n    <max_count>4</max_count>\n";
    const std::string desc = Description("The gallery's launchers: four gems (mutex 200) on a wheel (group 1) that its button "
                                         "(mutex 100, id 101) turns a quarter; the launcher (mutex 300) shoots the gem at 0 "
                                         "degrees toward the target (id 102, itself the turn button of the landed gems), where "
                                         "it lands when its slot (need_angle) faces the launcher; four landed win",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's launchers: the wheel, four gems, the target and the two buttons", res,
                     desc);
}

} // namespace

bool WriteCollectGames(const std::filesystem::path& folder)
{
    bool ok = WriteCurve(folder);
    ok = WriteModes(folder) && ok;
    ok = WriteGroups(folder) && ok;
    return WriteLaunch(folder) && ok;
}
