// The gathering games' exhibits, written into OUT/Data/Maps/Gallery/, each in the mini window
// of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and its picture. Looks go by state index, slot 0 repeating the idle look.
// - covers_gallery: six objects (mutex 10) of three groups ("sequence" 1 stars, 2 moons, 3
//   gems, two each) scattered over the window, their places in a row on a shelf (mutex 0)
//   below; two lids (mutex 1) lie over a moon and a gem ("vector_int" their "paint"), a click
//   opens them. A group picked whole flies to the shelf with a "collect_trail".
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Sprite;
using template_text::States;

constexpr int kThing = 48;
constexpr int kLid = 64;
constexpr int kShelfW = 480;
constexpr int kShelfH = 96;

// A thing of a group in a look: 1 free, 2 picked (a ring round it), 3 flying (brighter), 4 on
// its place (dimmer).
void PaintThing(Canvas& c, float x0, int group, int look)
{
    const std::uint32_t colours[3] = {0xe8c040, 0x9ab0d8, 0xd04a5a};
    Rgba body = Hex(colours[group - 1]);
    if (look == 3)
        body = Mix(body, Hex(0xffffff), 0.35f);
    if (look == 4)
        body = Mix(body, Hex(0x303030), 0.25f);
    const float m = kThing / 2.0f;
    if (look == 2)
        Ring(c, x0 + m, m, m - 3, 2.5f, Hex(0xfff4b0));
    if (group == 1) {
        for (int k = 0; k < 5; ++k) {
            const float a = -1.5708f + 1.2566f * static_cast<float>(k);
            Line(c, x0 + m, m, x0 + m + 16.0f * std::cos(a), m + 16.0f * std::sin(a), 5.0f, body);
        }
        Disc(c, x0 + m, m, 8, body);
    } else if (group == 2) {
        Disc(c, x0 + m, m, 17, body);
        Disc(c, x0 + m + 8, m - 5, 14, Hex(0x000000, 0.0f));
    } else {
        Box(c, x0 + m - 13, m - 13, x0 + m + 13, m + 13, 4, Hex(0x3a1a22));
        Box(c, x0 + m - 10, m - 10, x0 + m + 10, m + 10, 3, body);
    }
}

bool WriteCovers(const std::filesystem::path& folder)
{
    const std::string game = "covers_gallery";
    Canvas picture(12 * kThing, kThing + kLid + kShelfH);
    std::string res;
    for (int group = 1; group <= 3; ++group)
        for (int look = 1; look <= 4; ++look) {
            const int x = ((group - 1) * 4 + look - 1) * kThing;
            PaintThing(picture, static_cast<float>(x), group, look);
            res += Sprite(game, "spt_covers_thing" + std::to_string(group) + "_" + std::to_string(look), x, 0, kThing, kThing, 0, 0);
        }
    // A lid: closed (wood), open (its rim only, the thing beneath showing).
    Box(picture, 1, kThing + 1, kLid - 1, kThing + kLid - 1, 10, Hex(0x4a3020));
    Box(picture, 6, kThing + 6, kLid - 6, kThing + kLid - 6, 8, Hex(0x9a6a40));
    Disc(picture, kLid / 2.0f, kThing + kLid / 2.0f, 5, Hex(0x4a3020));
    res += Sprite(game, "spt_covers_lid_closed", 0, kThing, kLid, kLid, 0, 0);
    Box(picture, kLid + 1, kThing + 1, 2 * kLid - 1, kThing + 6, 3, Hex(0x9a6a40));
    res += Sprite(game, "spt_covers_lid_open", kLid, kThing, kLid, kLid, 0, 0);
    const int shelfY = kThing + kLid;
    Box(picture, 0, static_cast<float>(shelfY) + 60, kShelfW, static_cast<float>(shelfY + kShelfH), 6, Hex(0x6a4a2a));
    Box(picture, 0, static_cast<float>(shelfY), kShelfW, static_cast<float>(shelfY) + 64, 8, Hex(0x2a2430, 0.6f));
    res += Sprite(game, "spt_covers_shelf", 0, shelfY, kShelfW, kShelfH, 0, 0);

    std::vector<std::string> elements = {template_text::Element(900, 0, States({"spt_covers_shelf"}), 16.0f, 276.0f, "")};
    struct TThing
    {
        int group;
        float x, y;
    };
    const TThing things[6] = {{1, 40, 40}, {1, 300, 150}, {2, 150, 60}, {2, 400, 40}, {3, 230, 170}, {3, 80, 160}};
    for (int k = 0; k < 6; ++k) {
        const std::string look = "spt_covers_thing" + std::to_string(things[k].group);
        elements.push_back(template_text::Element(
            11 + k, 10, States({look + "_1", look + "_1", look + "_2", look + "_3", look + "_4"}), things[k].x, things[k].y,
            template_text::Tag("sequence", things[k].group) + template_text::Tag("paint", k + 1) +
                Point("need_position", 40.0f + 72.0f * static_cast<float>(k), 290.0f) + "<speed>2</speed>" +
                "<particle_fx>collect_trail</particle_fx>" + Point("particle_fx_delta", 24, 24) +
                Point("particle_fx_highlight_delta", 0, 0) +
                "<press_sound>snd_click</press_sound><move_sound>snd_hover</move_sound><user_sound1>snd_click</user_sound1>"
                "<cursor>spt_cursor_hand</cursor>"));
    }
    // The lids over the second moon (paint 4) and the first gem (paint 5).
    const std::vector<std::string> lid = {"spt_covers_lid_closed", "spt_covers_lid_closed", "spt_covers_lid_closed",
                                          "spt_covers_lid_open"};
    elements.push_back(template_text::Element(21, 1, States(lid), 392.0f, 32.0f,
                                              "<vector_int><param>4</param></vector_int><press_sound>snd_click</press_sound>"
                                              "<cursor>spt_cursor_hand</cursor>"));
    elements.push_back(template_text::Element(22, 1, States(lid), 222.0f, 162.0f,
                                              "<vector_int><param>5</param></vector_int><press_sound>snd_click</press_sound>"
                                              "<cursor>spt_cursor_hand</cursor>"));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's groups under covers: six things (mutex 10) of three groups picked a group at a time fly to the "
        "shelf; two lids (mutex 1) hide a moon and a gem until clicked",
        game, "", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's groups under covers: three things in four looks, a lid closed and open, "
                                    "the shelf",
                                    res, desc);
}

} // namespace

bool WriteGatherGames(const std::filesystem::path& folder)
{
    return WriteCovers(folder);
}
