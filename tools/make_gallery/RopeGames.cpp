// The knot games, written into OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at
// (256, 160): per game its description (root "TWordsDesc"), its resource script, its pictures
// and its two rope pictures, each in a texture of its own so that it repeats along a rope
// (each knot names its own, "drop_spt"). Looks go by state index, slot 0 repeating the idle
// look: 1 idle, 2 under the pointer.
// - knots_gallery: five knots tied in a ring, tangled on five of seven anchor points round the
//   board (the "Points" of the element of mutex 1000); a knot dropped near a free anchor inside
//   the drag area snaps onto it, and the game is won once no two ropes cross.
// - knot_places_gallery: four knots tied in a ring on six anchors in two rows, each belonging
//   on one of them (its own "Points"); two stand on each other's places.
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

using template_text::Point;
using template_text::Sprite;
using template_text::States;

constexpr float kKnotPi = 3.14159265f;
constexpr int kKnotSide = 36;
constexpr int kCordW = 24;
constexpr int kCordH = 10;

struct TAt {
    float x, y;
};

// A knot in a look: a coil of cord round a brass eye, lit under the pointer.
void PaintKnot(Canvas& c, float x0, int look, Rgba cord)
{
    const float m = kKnotSide / 2.0f;
    Disc(c, x0 + m, m, m - 1, Hex(0x2a1c10));
    Disc(c, x0 + m, m, m - 4, look == 2 ? Mix(cord, Hex(0xffffff), 0.35f) : cord);
    for (int turn = 0; turn < 3; ++turn) {
        const float a = kKnotPi * static_cast<float>(turn) / 3.0f;
        Line(c, x0 + m - 10 * std::cos(a), m - 10 * std::sin(a), x0 + m + 10 * std::cos(a), m + 10 * std::sin(a), 1.2f,
             Shade(cord, 0.6f));
    }
    Disc(c, x0 + m, m, 5, Hex(0xd8b050));
    Disc(c, x0 + m, m, 2.5f, Hex(0x2a1c10));
}

// One twist of cord, repeated along a rope.
Canvas PaintCord(std::uint32_t colour)
{
    Canvas c(kCordW, kCordH);
    const Rgba body = Hex(colour);
    for (int y = 0; y < kCordH; ++y)
        for (int x = 0; x < kCordW; ++x) {
            const float edge = std::fabs(static_cast<float>(y) + 0.5f - kCordH / 2.0f) / (kCordH / 2.0f);
            const float twist = 0.5f + 0.5f * std::sin(2.0f * kKnotPi * static_cast<float>(x + 2 * y) / 12.0f);
            if (edge < 1.0f)
                c.At(x, y) = Shade(body, 0.55f + 0.5f * twist * (1.0f - 0.5f * edge));
        }
    return c;
}

// The board, the two knots in their looks and the two cords; the resource lines.
std::string PaintKnotBoard(const std::filesystem::path& folder, const std::string& game, Canvas& picture,
                           const std::vector<TAt>& anchors, bool* ok)
{
    Box(picture, 12, 12, 500, 372, 16, Hex(0x2e3a2a));
    Box(picture, 20, 20, 492, 364, 12, Hex(0x4a5a40));
    for (const TAt& at : anchors) {
        Disc(picture, at.x, at.y, 14, Hex(0x1e2618, 0.6f));
        Ring(picture, at.x, at.y, 15, 2.0f, Hex(0xc8b070, 0.8f));
    }
    std::string res = Sprite(game, "spt_" + game + "_board", 0, 0, 512, 384, 0, 0);
    const std::pair<const char*, std::uint32_t> cords[2] = {{"hemp", 0xc8a060u}, {"red", 0xc04a38u}};
    for (int kind = 0; kind < 2; ++kind)
        for (int look = 1; look <= 2; ++look) {
            const int x = 512 + (kind * 2 + look - 1) * kKnotSide;
            PaintKnot(picture, static_cast<float>(x), look, Hex(cords[kind].second));
            res += Sprite(game, "spt_" + game + "_" + cords[kind].first + "_" + std::to_string(look), x, 0, kKnotSide, kKnotSide,
                          kKnotSide / 2, kKnotSide / 2);
        }
    for (const auto& [name, colour] : cords) {
        const Canvas cord = PaintCord(colour);
        const std::string file = game + "_cord_" + name;
        *ok = content::WritePng(folder / (file + ".png"), cord.Width(), cord.Height(), cord.ToBytes()) && *ok;
        res += "Texture \"tex_" + file + "\" { filename = \"" + template_text::kFolder + file + ".png\" }\n" + "Sprite \"spt_" +
               file + "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(kCordW) + ", " +
               std::to_string(kCordH) + " hotspot = 0, " + std::to_string(kCordH / 2) + " }\n";
    }
    return res;
}

std::string AnchorHolder(const std::vector<TAt>& anchors, int radius)
{
    std::string points = "<Points>";
    for (const TAt& at : anchors)
        points += Point("param", at.x, at.y);
    return template_text::Element(91, 1000, "", 0.0f, 0.0f, template_text::Tag("min_length", radius) + points + "</Points>");
}

// Knot `n` of a ring of `count` at `at`, tied to the next, in cord `kind` (0 hemp, 1 red).
std::string RingKnot(const std::string& game, int n, int count, const TAt& at, int kind, const std::string& more)
{
    const std::string look = "spt_" + game + (kind == 0 ? "_hemp" : "_red");
    return template_text::Element(
        n, n, States({look + "_1", look + "_1", look + "_2"}), at.x, at.y,
        "<vector_int><param>" + std::to_string(n % count + 1) + "</param></vector_int><drop_spt>spt_" + game +
            (kind == 0 ? "_cord_hemp" : "_cord_red") + "</drop_spt><press_sound>snd_click</press_sound>"
            "<user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>" + more);
}

std::string Describe(const std::string& comment, const std::string& game, const std::string& head, const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    return template_text::Description("make_gallery", comment, game, head, sprites);
}

bool WriteKnots(const std::filesystem::path& folder)
{
    const std::string game = "knots_gallery";
    std::vector<TAt> anchors;
    for (int k = 0; k < 7; ++k) {
        const float a = 2.0f * kKnotPi * static_cast<float>(k) / 7.0f - kKnotPi / 2.0f;
        anchors.push_back({std::round(256.0f + 170.0f * std::cos(a)), std::round(196.0f + 135.0f * std::sin(a))});
    }
    Canvas picture(512 + 4 * kKnotSide, 384);
    bool ok = true;
    const std::string res = PaintKnotBoard(folder, game, picture, anchors, &ok);
    std::vector<std::string> elements = {template_text::Element(90, 0, States({"spt_" + game + "_board"}), 0.0f, 0.0f, ""),
                                         AnchorHolder(anchors, 30)};
    // Knot n + 1 on anchor kDeal[n]: every other anchor round the ring, so the ropes cross.
    const int kDeal[5] = {0, 3, 6, 2, 5};
    for (int n = 0; n < 5; ++n)
        elements.push_back(RingKnot(game, n + 1, 5, anchors[static_cast<size_t>(kDeal[n])], n % 2, ""));
    const std::string head = "    " + Point("gun_delta_pos", 16.0f, 16.0f) + "\n    " + Point("arroy_pos", 480.0f, 352.0f) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Describe("The gallery's knots: five knots (mutex 1 to 5) tied in a ring, tangled on five of seven "
                                      "anchors (the Points of mutex 1000); untangled when no two ropes cross",
                                      game, head, elements);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's knots: the board and two knots in two looks; the cords in textures of their own",
                                    res, desc) &&
           ok;
}

bool WriteKnotPlaces(const std::filesystem::path& folder)
{
    const std::string game = "knot_places_gallery";
    const std::vector<TAt> anchors = {{136, 120}, {256, 120}, {376, 120}, {136, 280}, {256, 280}, {376, 280}};
    Canvas picture(512 + 4 * kKnotSide, 384);
    bool ok = true;
    std::string res = PaintKnotBoard(folder, game, picture, anchors, &ok);
    // Each knot's own place marked on the board in its cord's colour.
    const int kOwn[4] = {0, 1, 2, 5};
    const int kStart[4] = {1, 0, 5, 4};
    for (int n = 0; n < 4; ++n) {
        const TAt& at = anchors[static_cast<size_t>(kOwn[n])];
        Ring(picture, at.x, at.y, 21, 3.0f, n % 2 == 0 ? Hex(0xc8a060) : Hex(0xc04a38));
    }
    std::vector<std::string> elements = {template_text::Element(90, 0, States({"spt_" + game + "_board"}), 0.0f, 0.0f, ""),
                                         AnchorHolder(anchors, 40)};
    for (int n = 0; n < 4; ++n) {
        const TAt& own = anchors[static_cast<size_t>(kOwn[n])];
        elements.push_back(RingKnot(game, n + 1, 4, anchors[static_cast<size_t>(kStart[n])], n % 2,
                                    "<Points>" + Point("param", own.x, own.y) + "</Points>"));
    }
    const std::string desc = Describe("The gallery's knot places: four knots (mutex 1 to 4) tied in a ring on six anchors "
                                      "(the Points of mutex 1000), each belonging on the anchor its own Points name",
                                      game, "    <sound_win>snd_game_start</sound_win>\n", elements);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's knot places: the board with the places marked and two knots in two looks; "
                                    "the cords in textures of their own",
                                    res, desc) &&
           ok;
}

} // namespace

bool WriteRopeGames(const std::filesystem::path& folder)
{
    const bool ok = WriteKnots(folder);
    return WriteKnotPlaces(folder) && ok;
}
