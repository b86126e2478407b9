// The gallery's games of linked points and the notepad, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource
// scripts and pictures.
// - link_points_gallery: two figures of numbered dots, a house of five (blue numbers, "mutex" 1)
//   and a lightning of four (green, "mutex" 2), their dots mixed in the list; each dot names the
//   dot before it, the last of a figure also -1. A wrong dot shows a red cross for two seconds.
// - link_figure_gallery: seven numbered stars (point 1 lit at the start) and six hidden golden
//   lines: a star pressed beside a lit one shows the line between them; the diagonal from 1 to 4
//   shows once both are joined and lights star 6, whose line leads on to star 7.
// - notepad_gallery: three pages of a notepad (a map with a cross, a key, a row of signs), in
//   the list as the player reads them, and the arrows that turn them, each hidden on its last
//   page.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_links";

// --- Connect the points ---

constexpr int kDot = 48;

// A dot numbered `number` in a look: 1 unlit, 2 under the pointer, 3 lit.
void Dot(Canvas& c, float x0, float y0, int number, Rgba ink, int look)
{
    const float cx = x0 + kDot / 2.0f, cy = y0 + kDot / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 22.0f, Hex(0xfff0b0, 0.55f));
    Disc(c, cx, cy, 17.0f, look == 3 ? Hex(0xf0c040) : Hex(0x262632));
    Ring(c, cx, cy, 17.0f, 2.0f, look == 2 ? Hex(0xffe080) : Hex(0xf4f0e8));
    Digit(c, cx - 4.5f, cy - 9.0f, 18.0f, number, look == 3 ? Hex(0x302010) : ink, 2.0f);
}

bool WriteLinkPoints(const std::filesystem::path& folder)
{
    const std::string game = "link_points_gallery";
    struct TDot
    {
        int figure;
        int number;
        float x, y;
        int before; // the list index of the dot before, -1 for a figure's first
        bool last;
    };
    // The house (figure 1) and the lightning (figure 2), mixed in the list.
    const std::vector<TDot> dots = {
        {1, 1, 80, 300, -1, false},  {1, 2, 80, 170, 0, false},  {2, 1, 300, 80, -1, false},
        {1, 3, 150, 90, 1, false},   {2, 2, 430, 130, 2, false}, {1, 4, 220, 170, 3, false},
        {2, 3, 320, 210, 4, false},  {1, 5, 220, 300, 5, true},  {2, 4, 440, 310, 6, true},
    };
    const Rgba inks[2] = {Hex(0x80b0ff), Hex(0x80e090)};
    Canvas picture(3 * kDot + kDot, static_cast<int>(dots.size()) * kDot);
    std::string res;
    std::string elements;
    for (size_t i = 0; i < dots.size(); ++i) {
        const TDot& d = dots[i];
        const std::string stem = "spt_links_dot" + std::to_string(i);
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kDot, y = static_cast<int>(i) * kDot;
            Dot(picture, static_cast<float>(x), static_cast<float>(y), d.number, inks[d.figure - 1], look);
            res += Sprite(game, stem + "_" + std::to_string(look), x, y, kDot, kDot, kDot / 2, kDot / 2);
        }
        std::string links = d.before < 0 ? "" : std::to_string(d.before) + (d.last ? "|-1" : "");
        elements += Element(static_cast<int>(i) + 1, d.figure, States({stem + "_1", stem + "_1", stem + "_2", stem + "_3"}), d.x, d.y,
                            (links.empty() ? "" : Text("neighbors", links)) + Text("cursor", "spt_cursor_hand"));
    }
    // The cross of a wrong dot.
    const float cx = 3 * kDot + kDot / 2.0f, cy = kDot / 2.0f;
    Line(picture, cx - 14, cy - 14, cx + 14, cy + 14, 4.5f, Hex(0xe03828));
    Line(picture, cx - 14, cy + 14, cx + 14, cy - 14, 4.5f, Hex(0xe03828));
    res += Sprite(game, "spt_links_cross", 3 * kDot, 0, kDot, kDot, kDot / 2, kDot / 2);
    elements += Element(100, 100, States({"spt_links_cross"}), 0, 0, "<max_height>2</max_height>");
    const std::string desc = Description(kTool,
                                         "The gallery's connect-the-points game: the house (mutex 1) and the lightning "
                                         "(mutex 2), each dot naming the dot before it in neighbors (a figure's last also "
                                         "-1); the cross (mutex 100) stays max_height seconds",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's connect-the-points game: numbered dots in three looks (unlit, lit under the pointer, "
                     "linked) and the cross",
                     res, desc);
}


// --- Join the figure ---

constexpr int kStar = 44;

// A star numbered `number` in a look: 1 normal, 2 under the pointer, 3 selected, 4 error,
// 5 joined.
void Star(Canvas& c, float x0, float y0, int number, int look)
{
    const float cx = x0 + kStar / 2.0f, cy = y0 + kStar / 2.0f;
    const Rgba fills[6] = {Hex(0), Hex(0x30304a), Hex(0x40406a), Hex(0xf0d050), Hex(0xd04030), Hex(0xf0b030)};
    if (look == 2 || look == 3)
        Disc(c, cx, cy, 20.0f, Hex(0xfff0b0, look == 2 ? 0.45f : 0.7f));
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -3.14159265f / 2.0f + 3.14159265f * static_cast<float>(k) / 5.0f;
        const float r = k % 2 == 0 ? 19.0f : 9.0f;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillPolygon(c, star, fills[look]);
    Digit(c, cx - 3.5f, cy - 6.0f, 13.0f, number, look >= 3 ? Hex(0x302010) : Hex(0xf4f0e8), 13.0f / 9.0f);
}

bool WriteLinkFigure(const std::filesystem::path& folder)
{
    const std::string game = "link_figure_gallery";
    struct TStarAt
    {
        float x, y;
        bool start;
    };
    const TStarAt stars[7] = {{60, 290, true}, {60, 100, false}, {190, 40, false}, {320, 100, false},
                              {320, 290, false}, {440, 60, false}, {440, 300, false}};
    struct TLine
    {
        int a, b, opens;
    };
    // The lines by their ends' numbers; the diagonal 1-4 opens star 6.
    const TLine lines[6] = {{1, 2, -1}, {2, 3, -1}, {3, 4, -1}, {1, 4, 6}, {4, 5, -1}, {6, 7, -1}};
    // The atlas: the stars' looks in a row each, then each line's box.
    const int linesY = 7 * kStar;
    int width = 5 * kStar;
    int height = linesY;
    int lineX[6], lineY[6], lineW[6], lineH[6];
    for (int i = 0; i < 6; ++i) {
        const TStarAt& a = stars[lines[i].a - 1];
        const TStarAt& b = stars[lines[i].b - 1];
        lineW[i] = static_cast<int>(std::fabs(a.x - b.x)) + 12;
        lineH[i] = static_cast<int>(std::fabs(a.y - b.y)) + 12;
        lineX[i] = 0;
        lineY[i] = height;
        height += lineH[i] + 2;
        width = std::max(width, lineW[i]);
    }
    Canvas picture(width, height);
    std::string res;
    std::string elements;
    for (int i = 0; i < 7; ++i) {
        std::vector<std::string> looks;
        const std::string stem = "spt_figure_star" + std::to_string(i + 1);
        for (int look = 1; look <= 5; ++look) {
            const int x = (look - 1) * kStar, y = i * kStar;
            Star(picture, static_cast<float>(x), static_cast<float>(y), i + 1, look);
            res += Sprite(game, stem + "_" + std::to_string(look), x, y, kStar, kStar, kStar / 2, kStar / 2);
        }
        const std::string neighbors = "id=" + std::to_string(i + 1) + (stars[i].start ? "|start_point" : "");
        elements += Element(i + 1, 1, States({stem + "_1", stem + "_1", stem + "_2", stem + "_3", stem + "_4", stem + "_5"}),
                            stars[i].x, stars[i].y,
                            Text("neighbors", neighbors) + Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    for (int i = 0; i < 6; ++i) {
        const TStarAt& a = stars[lines[i].a - 1];
        const TStarAt& b = stars[lines[i].b - 1];
        const float left = std::min(a.x, b.x) - 6.0f, top = std::min(a.y, b.y) - 6.0f;
        const float ox = static_cast<float>(lineX[i]) - left, oy = static_cast<float>(lineY[i]) - top;
        Line(picture, a.x + ox, a.y + oy, b.x + ox, b.y + oy, 2.5f, Hex(0xf0c040));
        const std::string name = "spt_figure_line" + std::to_string(i + 1);
        res += Sprite(game, name, lineX[i], lineY[i], lineW[i], lineH[i], lineW[i] / 2, lineH[i] / 2);
        const std::string ends = std::to_string(lines[i].a) + "|" + std::to_string(lines[i].b) +
                                 (lines[i].opens < 0 ? "" : "|open_next_point=" + std::to_string(lines[i].opens));
        // Drawn at the middle of its ends, under the stars.
        elements += Element(20 + i, 42, States({name}), left + static_cast<float>(lineW[i]) / 2.0f,
                            top + static_cast<float>(lineH[i]) / 2.0f, Text("neighbors", ends));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's figure-linking game: seven stars (mutex 1, id=N in neighbors, star 1 "
                                         "a start_point) and six hidden lines (mutex 42, their two stars in neighbors; the "
                                         "diagonal 1-4 opens star 6 once both are joined)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's figure-linking game: numbered stars in five looks (normal, lit, selected, error, "
                     "joined) and the golden lines",
                     res, desc);
}


// --- The notepad ---

constexpr int kPageW = 400;
constexpr int kPageH = 290;
constexpr int kArrow = 64;

// A page of ruled paper with its sketch: 0 a map with a path to a cross, 1 a key, 2 a row of
// signs.
void Page(Canvas& c, float y0, int page)
{
    Box(c, 0, y0, kPageW, y0 + kPageH, 10, Hex(0x8a7a60));
    Box(c, 3, y0 + 3, kPageW - 3, y0 + kPageH - 3, 8, Hex(0xf4ecd8));
    for (int line = 1; line < 9; ++line)
        Line(c, 20, y0 + 30.0f * static_cast<float>(line), kPageW - 20, y0 + 30.0f * static_cast<float>(line), 0.6f,
             Hex(0xa8c0d8));
    Line(c, 50, y0 + 8, 50, y0 + kPageH - 8, 0.8f, Hex(0xe09090));
    const Rgba ink = Hex(0x2a3a6a);
    switch (page) {
    case 0: {
        const float path[6][2] = {{90, 230}, {140, 180}, {200, 200}, {250, 130}, {300, 110}, {330, 80}};
        for (int k = 0; k + 1 < 6; ++k)
            for (float t = 0.0f; t < 1.0f; t += 0.34f) {
                const float ax = path[k][0] + (path[k + 1][0] - path[k][0]) * t;
                const float ay = path[k][1] + (path[k + 1][1] - path[k][1]) * t;
                Disc(c, ax, y0 + ay, 3.0f, ink);
            }
        Line(c, 318, y0 + 68, 342, y0 + 92, 3.5f, Hex(0xc03020));
        Line(c, 318, y0 + 92, 342, y0 + 68, 3.5f, Hex(0xc03020));
        Ring(c, 110, y0 + 90, 30, 2, ink);
        break;
    }
    case 1:
        Ring(c, 140, y0 + 145, 38, 6, ink);
        Line(c, 178, y0 + 145, 330, y0 + 145, 6, ink);
        Line(c, 290, y0 + 145, 290, y0 + 185, 6, ink);
        Line(c, 320, y0 + 145, 320, y0 + 175, 6, ink);
        break;
    default:
        for (int k = 0; k < 4; ++k) {
            const float x = 90.0f + 75.0f * static_cast<float>(k);
            if (k % 2 == 0)
                Ring(c, x, y0 + 145, 22, 3, ink);
            else
                FillPolygon(c, {{x, y0 + 120}, {x + 24, y0 + 165}, {x - 24, y0 + 165}}, ink);
        }
        break;
    }
    // The page's number in dots at its foot.
    for (int k = 0; k <= page; ++k)
        Disc(c, kPageW / 2.0f - 10.0f * static_cast<float>(page) + 20.0f * static_cast<float>(k), y0 + kPageH - 16, 4, ink);
}

// An arrow pointing left (`left`) or right in a look: 0 normal, 1 lit, 2 pressed.
void Arrow(Canvas& c, float x0, float y0, bool left, int look)
{
    const float cx = x0 + kArrow / 2.0f, cy = y0 + kArrow / 2.0f;
    Disc(c, cx, cy, 28.0f, look == 1 ? Hex(0xfff0b0) : Hex(0x8a7a60));
    Disc(c, cx, cy, 24.0f, look == 2 ? Hex(0xb09060) : Hex(0xe8d8b0));
    const float d = left ? -1.0f : 1.0f;
    FillPolygon(c, {{cx + 14 * d, cy}, {cx - 8 * d, cy - 15}, {cx - 8 * d, cy + 15}}, Hex(0x4a3a28));
}

bool WriteNotePad(const std::filesystem::path& folder)
{
    const std::string game = "notepad_gallery";
    const int arrowsY = 3 * kPageH;
    Canvas picture(kPageW, arrowsY + 2 * kArrow);
    std::string res;
    std::string elements;
    for (int page = 0; page < 3; ++page) {
        Page(picture, static_cast<float>(page * kPageH), page);
        const std::string name = "spt_notepad_page" + std::to_string(page + 1);
        res += Sprite(game, name, 0, page * kPageH, kPageW, kPageH, kPageW / 2, kPageH / 2);
        elements += Element(page + 1, 0, States({name}), 256, 165, "");
    }
    static const char* const looks[3] = {"", "_over", "_press"};
    for (int arrow = 0; arrow < 2; ++arrow) {
        const std::string name = arrow == 0 ? "spt_notepad_previous" : "spt_notepad_next";
        for (int look = 0; look < 3; ++look) {
            Arrow(picture, static_cast<float>(look * kArrow), static_cast<float>(arrowsY + arrow * kArrow), arrow == 0, look);
            res += Sprite(game, name + looks[look], look * kArrow, arrowsY + arrow * kArrow, kArrow, kArrow, kArrow / 2,
                          kArrow / 2);
        }
        elements += "        <Sprite>" + States({name}) + "<States_Over><action>" + name + "_over</action></States_Over>" +
                    "<States_Press><action>" + name + "_press</action></States_Press>" + Tag("id", 10 + arrow) +
                    Tag("mutex", arrow + 1) + Point("position", arrow == 0 ? 110.0f : 402.0f, 348.0f) +
                    Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand") + "</Sprite>\n";
    }
    const std::string desc = Description(kTool,
                                         "The gallery's notepad: three pages (mutex 0, in reading order) and the arrows "
                                         "that turn them (mutex 1 back, 2 on)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's notepad: its three pages and the arrows in three looks (normal, lit, pressed)", res, desc);
}

} // namespace

bool WriteLinkGames(const std::filesystem::path& folder)
{
    const bool points = WriteLinkPoints(folder);
    const bool figure = WriteLinkFigure(folder);
    return WriteNotePad(folder) && points && figure;
}
