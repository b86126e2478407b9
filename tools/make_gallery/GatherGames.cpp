// The gathering games' exhibits, written into OUT/Data/Maps/Gallery/, each in the mini window
// of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and its picture. Looks go by state index, slot 0 repeating the idle look.
// - covers_gallery: six objects (mutex 10) of three groups ("sequence" 1 stars, 2 moons, 3
//   gems, two each) scattered over the window, their places in a row on a shelf (mutex 0)
//   below; two lids (mutex 1) lie over a moon and a gem ("vector_int" their "paint"), a click
//   opens them. A group picked whole flies to the shelf with a "collect_trail".
// - panels_gallery: a vase and a chest (mutex 10) each open a panel (mutex 100, hidden until
//   then) of three slots (mutex 300); six items (mutex 200) lie on a bar of two pages ("paint" 1
//   and 2, "steam_def_anim" "1|2") turned by two arrows (400 back, 410 on). An item clicked while
//   its slot's panel is open fills the slot with a "dialog_sparkle"; a full panel plays
//   "timing_glow" and closes, its object done.
// - sockets_gallery: three pieces (mutex 1 to 3) in a tray carried onto four sockets (mutex 100)
//   on the window's back; each piece's "need_position" is one socket, the fourth is spare. A piece on a
//   socket glows beneath ("States_Press").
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

constexpr int kObject = 64;
constexpr int kPanelW = 210;
constexpr int kPanelH = 120;
constexpr int kSlot = 48;
constexpr int kItem = 40;
constexpr std::uint32_t kItemColours[6] = {0xd04a3a, 0x3a9a50, 0x3a7ac8, 0xe0b030, 0x9a50b0, 0x40b0b0};

// An item's picture: a coloured gem of its own shape.
void PaintItem(Canvas& c, float x0, float y0, int k, bool lit)
{
    Rgba body = Hex(kItemColours[k]);
    if (lit)
        body = Mix(body, Hex(0xffffff), 0.3f);
    const float m = kItem / 2.0f;
    if (k % 3 == 0)
        Disc(c, x0 + m, y0 + m, 15, body);
    else if (k % 3 == 1)
        Box(c, x0 + 6, y0 + 6, x0 + kItem - 6, y0 + kItem - 6, 3, body);
    else {
        Line(c, x0 + m, y0 + 5, x0 + m, y0 + kItem - 5, 6.0f, body);
        Line(c, x0 + 5, y0 + m, x0 + kItem - 5, y0 + m, 6.0f, body);
    }
}

bool WritePanels(const std::filesystem::path& folder)
{
    const std::string game = "panels_gallery";
    Canvas picture(12 * kItem, kObject + kPanelH + kSlot + 2 * kItem);
    std::string res;
    // The vase and the chest: 1 idle, 2 under the pointer, 3 done.
    for (int kind = 0; kind < 2; ++kind)
        for (int look = 1; look <= 3; ++look) {
            const int x = (kind * 3 + look - 1) * kObject;
            Rgba body = kind == 0 ? Hex(0x6a8ac8) : Hex(0x8a5a30);
            if (look == 2)
                body = Mix(body, Hex(0xffffff), 0.3f);
            if (look == 3)
                body = Mix(body, Hex(0xf0d060), 0.5f);
            if (kind == 0) {
                Disc(picture, static_cast<float>(x) + 32, 38, 22, body);
                Box(picture, static_cast<float>(x) + 24, 6, static_cast<float>(x) + 40, 24, 3, body);
            } else
                Box(picture, static_cast<float>(x) + 6, 14, static_cast<float>(x) + 58, 58, 6, body);
            res += Sprite(game, "spt_panels_object" + std::to_string(kind + 1) + "_" + std::to_string(look), x, 0, kObject, kObject, 0, 0);
        }
    int y = kObject;
    Box(picture, 1, static_cast<float>(y) + 1, kPanelW - 1, static_cast<float>(y + kPanelH) - 1, 12, Hex(0x2a2018));
    Box(picture, 5, static_cast<float>(y) + 5, kPanelW - 5, static_cast<float>(y + kPanelH) - 5, 10, Hex(0xd8c8a0));
    res += Sprite(game, "spt_panels_panel", 0, y, kPanelW, kPanelH, 0, 0);
    y += kPanelH;
    // A slot: empty, or filled with its item.
    for (int k = 0; k <= 6; ++k) {
        const float x = static_cast<float>(k * kSlot);
        Box(picture, x + 2, static_cast<float>(y) + 2, x + kSlot - 2, static_cast<float>(y + kSlot) - 2, 6, Hex(0x5a4a30));
        Box(picture, x + 5, static_cast<float>(y) + 5, x + kSlot - 5, static_cast<float>(y + kSlot) - 5, 5, Hex(0x3a3028));
        if (k > 0)
            PaintItem(picture, x + 4, static_cast<float>(y) + 4, k - 1, false);
        res += Sprite(game, k == 0 ? std::string("spt_panels_slot") : "spt_panels_slot_" + std::to_string(k), k * kSlot, y, kSlot,
                      kSlot, 0, 0);
    }
    y += kSlot;
    for (int k = 0; k < 6; ++k)
        for (int look = 1; look <= 2; ++look) {
            const int x = (k * 2 + look - 1) * kItem;
            PaintItem(picture, static_cast<float>(x), static_cast<float>(y), k, look == 2);
            res += Sprite(game, "spt_panels_item" + std::to_string(k + 1) + "_" + std::to_string(look), x, y, kItem, kItem, 0, 0);
        }
    y += kItem;
    // The arrows on round buttons: back and on, 1 idle and 2 lit.
    for (int dir = 0; dir < 2; ++dir)
        for (int look = 1; look <= 2; ++look) {
            const float x = static_cast<float>((dir * 2 + look - 1) * kItem);
            const Rgba body = look == 2 ? Hex(0xf0d070) : Hex(0xb0a080);
            Disc(picture, x + kItem / 2.0f, static_cast<float>(y) + kItem / 2.0f, kItem / 2.0f - 1, Hex(0x3a3028));
            const float tip = dir == 0 ? x + 6 : x + kItem - 6;
            const float back = dir == 0 ? x + kItem - 8 : x + 8;
            Line(picture, back, static_cast<float>(y) + 6, tip, static_cast<float>(y) + kItem / 2.0f, 5.0f, body);
            Line(picture, back, static_cast<float>(y) + kItem - 6, tip, static_cast<float>(y) + kItem / 2.0f, 5.0f, body);
            res += Sprite(game, std::string("spt_panels_") + (dir == 0 ? "back_" : "on_") + std::to_string(look),
                          (dir * 2 + look - 1) * kItem, y, kItem, kItem, 0, 0);
        }

    const std::string click = "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";
    std::vector<std::string> elements;
    for (int kind = 0; kind < 2; ++kind) {
        const std::string look = "spt_panels_object" + std::to_string(kind + 1);
        elements.push_back(template_text::Element(11 + kind, 10, States({look + "_1", look + "_1", look + "_2", look + "_3"}),
                                                  40.0f + 110.0f * static_cast<float>(kind), 60.0f,
                                                  template_text::Tag("sequence", 101 + kind) + click));
    }
    for (int kind = 0; kind < 2; ++kind)
        elements.push_back(template_text::Element(
            101 + kind, 100, States({"spt_panels_panel"}), 280.0f, 30.0f,
            template_text::Tag("sequence", 11 + kind) + "<visible>0</visible><movie>timing_glow</movie>" +
                Point("need_position", 256.0f + 385.0f, 160.0f + 90.0f) + click));
    // Slots 301 to 303 in the vase's panel, 304 to 306 in the chest's; slot k shows item k.
    for (int k = 0; k < 6; ++k) {
        const float x = 296.0f + 62.0f * static_cast<float>(k % 3);
        const std::string filled = "spt_panels_slot_" + std::to_string(k + 1);
        elements.push_back(template_text::Element(
            301 + k, 300, States({"spt_panels_slot", "spt_panels_slot", "spt_panels_slot", filled}), x, 66.0f,
            template_text::Tag("parent", 101 + k / 3) + "<particle_fx>dialog_sparkle</particle_fx>" +
                Point("particle_fx_delta", 256.0f + x + kSlot / 2.0f, 160.0f + 66.0f + kSlot / 2.0f)));
    }
    // The bar: page 1 holds the items of slots 301, 304 and 302, page 2 those of 305, 303, 306.
    const int order[6] = {0, 3, 1, 4, 2, 5};
    for (int place = 0; place < 6; ++place) {
        const int k = order[place];
        const std::string look = "spt_panels_item" + std::to_string(k + 1);
        elements.push_back(template_text::Element(201 + k, 200, States({look + "_1", look + "_1", look + "_2"}),
                                                  150.0f + 80.0f * static_cast<float>(place % 3), 300.0f,
                                                  template_text::Tag("sequence", 301 + k) + template_text::Tag("paint", 1 + place / 3) +
                                                      click));
    }
    elements.push_back(template_text::Element(400, 400, States({"spt_panels_back_1", "spt_panels_back_1", "spt_panels_back_2"}),
                                              90.0f, 300.0f, click));
    elements.push_back(template_text::Element(410, 410, States({"spt_panels_on_1", "spt_panels_on_1", "spt_panels_on_2"}),
                                              390.0f, 300.0f, click));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string head = "    <steam_def_anim>1|2</steam_def_anim>\n    <sound_win>snd_click</sound_win>\n"
                             "    <sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's panels: a vase and a chest (mutex 10) open panels (mutex 100) of three slots (mutex 300) that items "
        "(mutex 200) of a bar of two pages fill; the arrows (400, 410) turn the pages",
        game, head, sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's panels: the vase and the chest in three looks, the panel, a slot empty and "
                                    "filled with each item, the items and the arrows in two looks",
                                    res, desc);
}

constexpr int kPiece = 56;
constexpr int kSocket = 64;
constexpr int kGlow = 76;

bool WriteSockets(const std::filesystem::path& folder)
{
    const std::string game = "sockets_gallery";
    Canvas picture(9 * kPiece, kPiece + kSocket + kGlow);
    std::string res;
    const std::uint32_t colours[3] = {0xd05a3a, 0x4a9a5a, 0x4a6ac8};
    // A piece in a look: 1 plain, 2 under the pointer, 3 once picked up; it shows its number of dots.
    for (int k = 0; k < 3; ++k)
        for (int look = 1; look <= 3; ++look) {
            const float x = static_cast<float>((k * 3 + look - 1) * kPiece);
            Rgba body = Hex(colours[k]);
            if (look == 2)
                body = Mix(body, Hex(0xffffff), 0.3f);
            if (look == 3)
                body = Mix(body, Hex(0xfff0a0), 0.2f);
            Disc(picture, x + kPiece / 2.0f, kPiece / 2.0f, kPiece / 2.0f - 2, Hex(0x1a1a22));
            Disc(picture, x + kPiece / 2.0f, kPiece / 2.0f, kPiece / 2.0f - 5, body);
            for (int dot = 0; dot <= k; ++dot)
                Disc(picture, x + 16.0f + 12.0f * static_cast<float>(dot), kPiece / 2.0f, 4, Hex(0xffffff, 0.8f));
            res += Sprite(game, "spt_sockets_piece" + std::to_string(k + 1) + "_" + std::to_string(look),
                          (k * 3 + look - 1) * kPiece, 0, kPiece, kPiece, kPiece / 2, kPiece / 2);
        }
    // A socket: 1 plain, 2 under the pointer.
    for (int look = 1; look <= 2; ++look) {
        const float x = static_cast<float>((look - 1) * kSocket);
        Ring(picture, x + kSocket / 2.0f, kPiece + kSocket / 2.0f, kSocket / 2.0f - 6, 4.0f,
             look == 2 ? Hex(0xf0d070) : Hex(0x8a7a5a));
        Disc(picture, x + kSocket / 2.0f, kPiece + kSocket / 2.0f, kSocket / 2.0f - 12, Hex(0x2a2420));
        res += Sprite(game, "spt_sockets_socket_" + std::to_string(look), (look - 1) * kSocket, kPiece, kSocket, kSocket, kSocket / 2,
                      kSocket / 2);
    }
    Ring(picture, kGlow / 2.0f, kPiece + kSocket + kGlow / 2.0f, kGlow / 2.0f - 6, 5.0f, Hex(0xfff0a0, 0.8f));
    res += Sprite(game, "spt_sockets_glow", 0, kPiece + kSocket, kGlow, kGlow, kGlow / 2, kGlow / 2);
    std::vector<std::string> elements;
    const float sx[4] = {240.0f, 400.0f, 240.0f, 400.0f};
    const float sy[4] = {100.0f, 100.0f, 250.0f, 250.0f};
    for (int s = 0; s < 4; ++s)
        elements.push_back(template_text::Element(101 + s, 100, States({"spt_sockets_socket_1", "spt_sockets_socket_1", "spt_sockets_socket_2"}),
                                                  sx[s], sy[s], ""));
    // Piece 1 belongs on the last socket, 2 on the first, 3 on the second; the third is spare.
    const int home[3] = {3, 0, 1};
    for (int k = 0; k < 3; ++k) {
        const std::string look = "spt_sockets_piece" + std::to_string(k + 1);
        elements.push_back(template_text::Element(
            1 + k, 1 + k, States({look + "_1", look + "_1", look + "_2", look + "_3"}), 70.0f, 80.0f + 100.0f * static_cast<float>(k),
            Point("need_position", sx[home[k]], sy[home[k]]) + "<States_Press><action>spt_sockets_glow</action></States_Press>"
            "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1><user_sound2>snd_hover</user_sound2>"
            "<user_sound3>snd_click</user_sound3><cursor>spt_cursor_hand</cursor>"));
    }
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's sockets: three pieces (mutex 1 to 3) carried onto four sockets (mutex 100), each piece home on "
        "the socket its need_position names",
        game, "    <divide_min_lim>40</divide_min_lim>\n    <step>3</step>\n", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's sockets: three pieces in three looks, a socket in two, the glow beneath "
                                    "a piece on a socket",
                                    res, desc);
}

} // namespace

bool WriteGatherGames(const std::filesystem::path& folder)
{
    const bool covers = WriteCovers(folder);
    const bool panels = WritePanels(folder);
    return WriteSockets(folder) && covers && panels;
}
