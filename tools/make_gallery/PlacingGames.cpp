// The games where pieces are placed on points, written into OUT/Data/Maps/Gallery/, each in the
// mini window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its
// resource script and its picture. Looks go by state index, slot 0 repeating the idle look.
// - switch_gallery: a gem (mutex 1) moved by clicks between four pedestals (mutex 100) under a
//   lamp (mutex 150, three pictures per group: dark, red, green after the live block). The
//   pedestals' rules light the lamp red, dark or green, the fourth (where the gem starts) has
//   none; the lamp wants green. The green pedestal ("speed" 0) shows the gem above everything.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Sprite;
using template_text::States;

constexpr int kPedestal = 80;
constexpr int kGem = 56;
constexpr int kLamp = 90;

// A pedestal in a look: 1 plain, 2 under the pointer, 3 a target, 4 the target under the pointer.
void PaintPedestal(Canvas& c, float x0, int look)
{
    const Rgba rim = look >= 3 ? Hex(0xf0d070) : Hex(0x4a3a2a);
    const Rgba top = look == 2 || look == 4 ? Hex(0xb0a090) : Hex(0x8a7a6a);
    Disc(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 2.0f - 2, rim);
    Disc(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 2.0f - 8, top);
    Ring(c, x0 + kPedestal / 2.0f, kPedestal / 2.0f, kPedestal / 4.0f, 2, Hex(0x3a2a1a, 0.6f));
}

// The gem in a look: 1 resting, 2 under the pointer, 3 taken up.
void PaintGem(Canvas& c, float x0, float y0, int look)
{
    Rgba body = Hex(0x5a6ad0);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        body = Mix(body, Hex(0xfff0a0), 0.5f);
    const float m = kGem / 2.0f;
    FillPolygon(c, {{x0 + m, y0 + 2}, {x0 + kGem - 4, y0 + m}, {x0 + m, y0 + kGem - 2}, {x0 + 4, y0 + m}}, Hex(0x1a1a3a));
    FillPolygon(c, {{x0 + m, y0 + 8}, {x0 + kGem - 10, y0 + m}, {x0 + m, y0 + kGem - 8}, {x0 + 10, y0 + m}}, body);
    Disc(c, x0 + m - 6, y0 + m - 6, 4, Hex(0xffffff, 0.7f));
}

// The lamp in a colour, plain or under the pointer.
void PaintLamp(Canvas& c, float x0, float y0, Rgba glass, bool lit)
{
    const float m = kLamp / 2.0f;
    Disc(c, x0 + m, y0 + m, m - 2, lit ? Hex(0xf0d070) : Hex(0x2a2018));
    Disc(c, x0 + m, y0 + m, m - 8, glass);
    Disc(c, x0 + m - 12, y0 + m - 12, 8, Hex(0xffffff, 0.4f));
}

bool WriteSwitchPoints(const std::filesystem::path& folder)
{
    const std::string game = "switch_gallery";
    Canvas picture(4 * kPedestal + 3 * kGem, kPedestal + 2 * kLamp);
    std::string res;
    for (int look = 1; look <= 4; ++look) {
        const int x = (look - 1) * kPedestal;
        PaintPedestal(picture, static_cast<float>(x), look);
        res += Sprite(game, "spt_switch_pedestal_" + std::to_string(look), x, 0, kPedestal, kPedestal, kPedestal / 2, kPedestal / 2);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = 4 * kPedestal + (look - 1) * kGem;
        PaintGem(picture, static_cast<float>(x), 0.0f, look);
        res += Sprite(game, "spt_switch_gem_" + std::to_string(look), x, 0, kGem, kGem, kGem / 2, kGem / 2);
    }
    const char* const colours[3] = {"dark", "red", "green"};
    const std::uint32_t glass[3] = {0x303840, 0xd03a2a, 0x3ac050};
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = k * kLamp;
            const int y = kPedestal + lit * kLamp;
            PaintLamp(picture, static_cast<float>(x), static_cast<float>(y), Hex(glass[k]), lit == 1);
            res += Sprite(game, std::string("spt_switch_lamp_") + colours[k] + (lit ? "_lit" : ""), x, y, kLamp, kLamp, kLamp / 2,
                          kLamp / 2);
        }

    // The lamp's blocks of three (the display slot, plain, under the pointer): the live one
    // (dark), then the groups dark, red and green.
    std::vector<std::string> lamp = {"spt_switch_lamp_dark", "spt_switch_lamp_dark", "spt_switch_lamp_dark_lit"};
    for (const char* colour : colours) {
        const std::string name = std::string("spt_switch_lamp_") + colour;
        lamp.insert(lamp.end(), {name, name, name + "_lit"});
    }
    const std::vector<std::string> pedestal = {"spt_switch_pedestal_1", "spt_switch_pedestal_1", "spt_switch_pedestal_2",
                                               "spt_switch_pedestal_3", "spt_switch_pedestal_4"};
    // Per pedestal: its place and its rule ("" for none); the green one shows the gem on top.
    struct TPedestal {
        float x;
        const char* rule;
    };
    const TPedestal pedestals[4] = {{100.0f, "1 | 150 | 1"}, {200.0f, "1|150|0"}, {300.0f, "1 | 150 | 2"}, {400.0f, ""}};
    std::vector<std::string> elements = {template_text::Element(
        50, 150, States(lamp), 256.0f, 90.0f,
        template_text::Tag("sequence", 3) + template_text::Tag("need_state", 2))};
    for (int p = 0; p < 4; ++p) {
        const TPedestal& at = pedestals[p];
        std::string more = Point("need_position", at.x, 260.0f) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";
        if (*at.rule)
            more += std::string("<Animations><action>") + at.rule + "</action></Animations>";
        if (p == 2)
            more += "<speed>0</speed>";
        elements.push_back(template_text::Element(11 + p, 100, States(pedestal), at.x, 260.0f, more));
    }
    elements.push_back(template_text::Element(
        1, 1, States({"spt_switch_gem_1", "spt_switch_gem_1", "spt_switch_gem_2", "spt_switch_gem_3"}), 400.0f, 260.0f,
        "<user_sound1>snd_hover</user_sound1><user_sound2>snd_click</user_sound2><cursor>spt_cursor_hand</cursor>"));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's switch points: a gem (mutex 1) moved by clicks between four pedestals (mutex 100) whose rules "
        "light the lamp (mutex 150) red, dark or green; the lamp wants green",
        game, "", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's switch points: a pedestal in four looks, the gem in three, the lamp in "
                                    "three colours plain and lit",
                                    res, desc);
}

} // namespace

bool WritePlacingGames(const std::filesystem::path& folder)
{
    return WriteSwitchPoints(folder);
}
