// The gallery's games of linked points and the notepad, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource
// scripts and pictures.
// - link_points_gallery: two figures of numbered dots, a house of five (blue numbers, "mutex" 1)
//   and a lightning of four (green, "mutex" 2), their dots mixed in the list; each dot names the
//   dot before it, the last of a figure also -1. A wrong dot shows a red cross for two seconds.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_links";

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// A digit of seven segments, `h` high, its top left at (x, y).
void Digit(Canvas& c, float x, float y, float h, int d, Rgba col)
{
    static const int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = h / 2.0f, m = y + h / 2.0f, t = h / 9.0f;
    const float ends[7][4] = {{x, y, x + w, y},         {x + w, y, x + w, m}, {x + w, m, x + w, y + h},
                              {x, y + h, x + w, y + h}, {x, m, x, y + h},     {x, y, x, m},
                              {x, m, x + w, m}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[d % 10] & (1 << s))
            Line(c, ends[s][0], ends[s][1], ends[s][2], ends[s][3], t, col);
}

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
    Digit(c, cx - 4.5f, cy - 9.0f, 18.0f, number, look == 3 ? Hex(0x302010) : ink);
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

} // namespace

bool WriteLinkGames(const std::filesystem::path& folder)
{
    return WriteLinkPoints(folder);
}
