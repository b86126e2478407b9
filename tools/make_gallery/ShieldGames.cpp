// The gallery's sliding shield, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): a description (root "TWordsDesc"), resource script and pictures.
// - shield_gallery: a crest behind a window of 320 x 240, cut across into three strips of 640 x 80
//   that slide sideways behind it (only the window shows them). The top strip is slid by the
//   arrow buttons beside its row, the middle one by dragging it, which slides the bottom strip
//   the other way; the bottom one by dragging or by its arrows. Let go near its place, a strip
//   snaps onto it with a gold rim and a sparkle; the crest whole wins. The strips and the arrows
//   are hit by masks of their own.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The window, in field units, and the strips behind it.
constexpr float kWinX = 96.0f;
constexpr float kWinY = 40.0f;
constexpr float kWinW = 320.0f;
constexpr float kWinH = 240.0f;
constexpr int kStripW = 640;
constexpr int kStripH = 80;
constexpr int kButton = 56;
// Where each strip must stand (its left end), and where it starts.
constexpr float kNeedX = kWinX - (kStripW - kWinW) / 2.0f;
constexpr float kStartX[3] = {-200.0f, 40.0f, -210.0f};

// The crest picture the strips are cut from, kStripW x 3 strips: upright bands of colour that
// change across the whole width, and a shield with a chevron and three stars in the middle.
Canvas Crest()
{
    const int h = 3 * kStripH;
    Canvas c(kStripW, h);
    const Rgba bands[8] = {Hex(0x2a4a7a), Hex(0x3a6a4a), Hex(0x7a3a3a), Hex(0x6a5a2a),
                           Hex(0x4a3a6a), Hex(0x2a6a6a), Hex(0x7a4a2a), Hex(0x3a3a5a)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < kStripW; ++x) {
            const Rgba band = bands[(x / 80) % 8];
            const float shade = 0.8f + 0.2f * std::sin(static_cast<float>(x) * 0.05f + static_cast<float>(y) * 0.02f);
            c.At(x, y) = Shade(band, shade);
        }
    const float cx = kStripW / 2.0f;
    // Diagonal rays across the bands, so that a strip out of place breaks them.
    for (int k = -6; k <= 6; ++k) {
        const float x0 = cx + static_cast<float>(k) * 70.0f;
        Line(c, x0 - 120.0f, 0.0f, x0 + 120.0f, static_cast<float>(h), 3.0f, Hex(0xe8d8a8, 0.6f));
    }
    const std::vector<Pt> shield = {{cx - 90, 14}, {cx + 90, 14}, {cx + 90, 120}, {cx, 228}, {cx - 90, 120}};
    FillPolygon(c, shield, Hex(0xf0e0b0));
    const std::vector<Pt> inner = {{cx - 80, 24}, {cx + 80, 24}, {cx + 80, 118}, {cx, 214}, {cx - 80, 118}};
    FillPolygon(c, inner, Hex(0xa02a2a));
    FillPolygon(c, {{cx - 80, 150}, {cx, 84}, {cx + 80, 150}, {cx + 80, 118}, {cx, 52}, {cx - 80, 118}}, Hex(0xf0c040));
    const float stars[3][2] = {{cx - 48, 48}, {cx + 48, 48}, {cx, 160}};
    for (const auto& s : stars) {
        std::vector<Pt> star;
        for (int p = 0; p < 10; ++p) {
            const float a = static_cast<float>(p) * 3.1415927f / 5.0f - 3.1415927f / 2.0f;
            const float r = p % 2 == 0 ? 16.0f : 7.0f;
            star.push_back({s[0] + r * std::cos(a), s[1] + r * std::sin(a)});
        }
        FillPolygon(c, star, Hex(0xfff4d8));
    }
    return c;
}

// Strip k of the crest as look `look` (0 idle, 1 lit, 2 at its place) into the picture at (x0, y0).
void StripLook(Canvas& picture, const Canvas& crest, int k, int look, int x0, int y0)
{
    for (int y = 0; y < kStripH; ++y)
        for (int x = 0; x < kStripW; ++x) {
            Rgba c = crest.At(x, k * kStripH + y);
            if (look == 1)
                c = Mix(c, Hex(0xffffff), 0.22f);
            picture.At(x0 + x, y0 + y) = c;
        }
    const Rgba rim = look == 2 ? Hex(0xf0c040) : look == 1 ? Hex(0xfff8e0) : Hex(0x1a1410);
    const float w = look == 0 ? 1.0f : 2.0f;
    const float top = static_cast<float>(y0) + w;
    const float bottom = static_cast<float>(y0 + kStripH) - w;
    Line(picture, static_cast<float>(x0), top, static_cast<float>(x0 + kStripW - 1), top, w, rim);
    Line(picture, static_cast<float>(x0), bottom, static_cast<float>(x0 + kStripW - 1), bottom, w, rim);
}

// An arrow button pointing left or right, as look `look` (0 idle, 1 lit, 2 pressed).
void ArrowLook(Canvas& c, float x0, float y0, bool right, int look)
{
    const float r = kButton / 2.0f;
    const float cx = x0 + r, cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, Hex(0x1a1410));
    Disc(c, cx, cy, r - 4.0f, look == 2 ? Hex(0x8a6a30) : look == 1 ? Hex(0xd8b060) : Hex(0xa8844a));
    const float s = right ? 1.0f : -1.0f;
    FillPolygon(c, {{cx + s * 13.0f, cy}, {cx - s * 9.0f, cy - 14.0f}, {cx - s * 9.0f, cy + 14.0f}},
                look == 2 ? Hex(0xfff0c0) : Hex(0x2a1e10));
}

bool OwnMask(const std::filesystem::path& folder, const std::string& file, const Canvas& c, std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + kFolder + file + ".png\" }\n" + "Sprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " +
           std::to_string(c.Height()) + " hotspot = 0, 0 }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

bool WriteShield(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_shield";
    const std::string game = "shield_gallery";
    // Column 0: the strips' looks (three rows each), then the arrows; column 1: the panel behind
    // the window and the bezel over it.
    const int stripsH = 9 * kStripH;
    Canvas picture(kStripW + kWidth, std::max(stripsH + kButton, 2 * kHeight));
    const Canvas crest = Crest();
    std::string res;
    std::string strips;
    const char* lookNames[3] = {"", "_lit", "_home"};
    for (int k = 0; k < 3; ++k)
        for (int look = 0; look < 3; ++look) {
            const int y = (k * 3 + look) * kStripH;
            StripLook(picture, crest, k, look, 0, y);
            res += Sprite(game, "spt_shield_strip" + std::to_string(k + 1) + lookNames[look], 0, y, kStripW, kStripH, 0, 0);
        }
    for (int right = 0; right < 2; ++right)
        for (int look = 0; look < 3; ++look) {
            const int x = (right * 3 + look) * kButton;
            ArrowLook(picture, static_cast<float>(x), static_cast<float>(stripsH), right == 1, look);
            res += Sprite(game, std::string("spt_shield_arrow_") + (right ? "right" : "left") + lookNames[look], x, stripsH,
                          kButton, kButton, 0, 0);
        }
    // The panel: a carved board, the window's recess dark (only the strips show there).
    const float px = static_cast<float>(kStripW);
    Box(picture, px + 2, 2, px + kWidth - 2, kHeight - 2, 14, Hex(0x4a3420));
    Box(picture, px + 10, 10, px + kWidth - 10, kHeight - 10, 10, Hex(0x6a4a2c));
    Box(picture, px + kWinX - 6, kWinY - 6, px + kWinX + kWinW + 6, kWinY + kWinH + 6, 6, Hex(0x140e08));
    res += Sprite(game, "spt_shield_panel", kStripW, 0, kWidth, kHeight, 0, 0);
    // The bezel: a brass rim round the window, open inside, drawn over the strips.
    const float by = static_cast<float>(kHeight);
    picture.FillColor(px + kWinX - 10, by + kWinY - 10, px + kWinX + kWinW + 10, by + kWinY + kWinH + 10,
                      [=](float x, float y) {
                          return std::max(SdRoundBox(x, y, px + kWinX - 10, by + kWinY - 10, px + kWinX + kWinW + 10,
                                                     by + kWinY + kWinH + 10, 8),
                                          -SdRoundBox(x, y, px + kWinX, by + kWinY, px + kWinX + kWinW, by + kWinY + kWinH, 2));
                      },
                      Hex(0xc8a060));
    res += Sprite(game, "spt_shield_bezel", kStripW, kHeight, kWidth, kHeight, 0, 0);

    Canvas stripMask(kStripW, kStripH, Hex(0xffffff));
    bool ok = OwnMask(folder, "shield_strip_mask", stripMask, res);
    Canvas arrowMask(kButton, kButton);
    Disc(arrowMask, kButton / 2.0f, kButton / 2.0f, kButton / 2.0f - 1.0f, Hex(0xffffff));
    ok = OwnMask(folder, "shield_arrow_mask", arrowMask, res) && ok;

    std::string elements;
    elements += Element(90, 0, States({"spt_shield_panel"}), 0, 0, "");
    elements += Element(91, 1000, "", kWinX, kWinY, Point("need_position", kWinW, kWinH));
    for (int k = 0; k < 3; ++k) {
        const std::string name = "spt_shield_strip" + std::to_string(k + 1);
        std::string members = Point("need_position", kNeedX, kWinY + static_cast<float>(k * kStripH)) +
                              Tag("min_length", 8) + Text("mask_spt", "spt_shield_strip_mask") +
                              Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") +
                              Text("particle_fx", "dialog_sparkle") +
                              Point("particle_fx_delta", kWinX + kWinW / 2.0f, kWinY + static_cast<float>(k * kStripH + kStripH / 2)) +
                              Text("cursor", "spt_cursor_hand");
        // The middle strip pulls the bottom one the other way.
        if (k == 1)
            members += Text("neighbors", "3") + Text("accept_good_state", "1");
        elements += Element(k + 1, k + 1, States({name, name, name + "_lit", name + "_home"}), kStartX[k],
                            kWinY + static_cast<float>(k * kStripH), members);
    }
    elements += Element(92, 2000, "", 0, 0, "");
    elements += Element(93, 0, States({"spt_shield_bezel"}), 0, 0, "");
    // The arrows beside the top and the bottom rows.
    int id = 10;
    for (const int strip : {1, 3})
        for (const bool right : {false, true}) {
            const std::string name = std::string("spt_shield_arrow_") + (right ? "right" : "left");
            const float x = right ? kWinX + kWinW + 20.0f : kWinX - 20.0f - kButton;
            const float y = kWinY + static_cast<float>((strip - 1) * kStripH + (kStripH - kButton) / 2);
            elements += Element(++id, right ? 200 : 100, States({name, name, name + "_lit", name + "_home"}), x, y,
                                Tag("sequence", strip) + Text("mask_spt", "spt_shield_arrow_mask") +
                                    Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
        }
    const std::string head = "    <points size=\"2\">" + Point("point", kWinX, kWinX + kWinW) +
                             Point("point", kWinY, kWinY + kWinH) + "</points>\n" +
                             "    " + Text("sound_win", "snd_game_start") + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's sliding shield: three strips (ids 1 to 3, mutex 1 to 3) behind "
                                         "the clip window (id 91, mutex 1000, closed by id 92, mutex 2000), each to "
                                         "stand exactly on its need_position; strip 2 pulls strip 3 the other way; "
                                         "arrows (mutex 100 left, 200 right) slide the strip their sequence names; "
                                         "points: the limits and the active area",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's sliding shield: the strips, arrows, panel and bezel",
                     res, desc) && ok;
}

} // namespace

bool WriteShieldGames(const std::filesystem::path& folder)
{
    return WriteShield(folder);
}
