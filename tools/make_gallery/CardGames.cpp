// The gallery's three card games, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160). They share one picture of card looks (cards_gallery.png, its sprites in
// cards_gallery.res): per side a back, a lit back, and per kind (shell, leaf, drop, bell) a face
// and a found face with a gold edge; the second side's backs are green and its faces framed in
// green. Each game has its own description:
// - double_gallery (172): eight cards of four kinds on two rows; they flip with a cross-fade,
//   pairs stay found, others turn back after the pause;
// - carousel_gallery (236): eight cards on a ring of eight places round the window's middle;
//   after each try every card travels in, turns an eighth round the middle and moves on to the
//   next place, showing its other side; sparkles run behind them and the hint's glow ends the
//   game;
// - memory_pairs_gallery (146): eight cards on two rows; found pairs vanish with a glow, a ring
//   of sparks plays at the pointer at each turn; a star above the cards sparkles throughout.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Tag;

constexpr float kPi = 3.14159265f;
constexpr const char* kTool = "make_gallery/CardGames.cpp";
constexpr int kCardW = 72;
constexpr int kCardH = 96;
constexpr int kKinds = 4;
const char* const kKindNames[kKinds] = {"shell", "leaf", "drop", "bell"};
// The picture: per side a row of back, lit back, then a face and a found face per kind.
constexpr int kColumns = 2 + 2 * kKinds;

std::string SpriteName(int side, const std::string& look)
{
    return "spt_cards_s" + std::to_string(side) + "_" + look;
}

std::string Face(int side, int kind, bool found)
{
    return SpriteName(side, std::string(found ? "found_" : "face_") + kKindNames[kind]);
}

// A card's back: a rounded card with a lattice; lit, a pale glow round it.
void Back(Canvas& c, float x0, float y0, int side, bool lit)
{
    const Rgba body = side == 1 ? Hex(0x2c4a8a) : Hex(0x2c7a4a);
    if (lit)
        Box(c, x0, y0, x0 + kCardW, y0 + kCardH, 12, Hex(0xfff4c0, 0.85f));
    Box(c, x0 + 4, y0 + 4, x0 + kCardW - 4, y0 + kCardH - 4, 9, Hex(0xe8e0cc));
    Box(c, x0 + 8, y0 + 8, x0 + kCardW - 8, y0 + kCardH - 8, 6, lit ? Mix(body, Hex(0xffffff), 0.2f) : body);
    for (int k = -4; k <= 4; ++k) {
        const float d = 14.0f * static_cast<float>(k);
        Line(c, x0 + 10 + d, y0 + 10, x0 + 10 + d + 52, y0 + 86, 1.2f, Hex(0xe8e0cc, 0.45f));
        Line(c, x0 + 62 + d, y0 + 10, x0 + 10 + d, y0 + 86, 1.2f, Hex(0xe8e0cc, 0.45f));
    }
    Box(c, x0 + 4, y0 + 4, x0 + 10, y0 + kCardH - 4, 3, Hex(0xe8e0cc));
    Box(c, x0 + kCardW - 10, y0 + 4, x0 + kCardW - 4, y0 + kCardH - 4, 3, Hex(0xe8e0cc));
}

// A card's face: its kind's emblem on cream; found, a gold edge; the second side framed green.
void FacePicture(Canvas& c, float x0, float y0, int side, int kind, bool found)
{
    Box(c, x0 + 2, y0 + 2, x0 + kCardW - 2, y0 + kCardH - 2, 10, found ? Hex(0xe0b030) : side == 1 ? Hex(0x6a5a4a) : Hex(0x3a8a5a));
    Box(c, x0 + 7, y0 + 7, x0 + kCardW - 7, y0 + kCardH - 7, 7, Hex(0xf6efdc));
    const float cx = x0 + kCardW / 2.0f;
    const float cy = y0 + kCardH / 2.0f;
    switch (kind) {
    case 0: // shell: a fan of ribs
        for (int k = 0; k < 7; ++k) {
            const float a = kPi * (0.15f + 0.7f * static_cast<float>(k) / 6.0f);
            Line(c, cx, cy + 18, cx - 24 * std::cos(a), cy + 18 - 30 * std::sin(a), 3.0f, Hex(0xd07a5a));
        }
        Disc(c, cx, cy + 18, 5.0f, Hex(0xb05a40));
        break;
    case 1: // leaf: an ellipse with its vein
        c.FillColor(cx - 14, cy - 26, cx + 14, cy + 26, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 14, 26); },
                    Hex(0x4a9a3a));
        Line(c, cx, cy - 24, cx, cy + 30, 1.8f, Hex(0x2a5a20));
        break;
    case 2: { // drop
        c.FillColor(cx - 20, cy - 30, cx + 20, cy + 26,
                    [=](float x, float y) { return std::min(SdCircle(x, y, cx, cy + 8, 16), SdPolygon(x, y, {{cx, cy - 28}, {cx + 14, cy + 2}, {cx - 14, cy + 2}})); },
                    Hex(0x3a7ad0));
        Disc(c, cx - 5, cy + 6, 4.0f, Hex(0xbfe0ff));
        break;
    }
    default: // bell
        FillPolygon(c, {{cx - 6, cy - 24}, {cx + 6, cy - 24}, {cx + 20, cy + 14}, {cx - 20, cy + 14}}, Hex(0xc89a30));
        Box(c, cx - 24, cy + 12, cx + 24, cy + 20, 3, Hex(0xa07a20));
        Disc(c, cx, cy + 24, 5.0f, Hex(0x8a6a18));
        break;
    }
}

// The star above the memory cards.
void Star(Canvas& c, float cx, float cy)
{
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -kPi / 2.0f + kPi * static_cast<float>(k) / 5.0f;
        const float r = k % 2 == 0 ? 22.0f : 9.0f;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillPolygon(c, star, Hex(0xf8e080));
}

// The shared picture and its sprites.
bool WritePicture(const std::filesystem::path& folder)
{
    Canvas picture(kColumns * kCardW, 2 * kCardH + 48);
    std::string res;
    const auto sprite = [&](const std::string& name, int column, int row) {
        res += template_text::Sprite("cards_gallery", name, column * kCardW, row * kCardH, kCardW, kCardH, kCardW / 2, kCardH / 2);
    };
    for (int side = 1; side <= 2; ++side) {
        const int row = side - 1;
        const float y0 = static_cast<float>(row * kCardH);
        Back(picture, 0.0f, y0, side, false);
        Back(picture, static_cast<float>(kCardW), y0, side, true);
        sprite(SpriteName(side, "back"), 0, row);
        sprite(SpriteName(side, "back_lit"), 1, row);
        for (int kind = 0; kind < kKinds; ++kind)
            for (int found = 0; found < 2; ++found) {
                const int column = 2 + 2 * kind + found;
                FacePicture(picture, static_cast<float>(column * kCardW), y0, side, kind, found == 1);
                sprite(Face(side, kind, found == 1), column, row);
            }
    }
    Star(picture, 24.0f, static_cast<float>(2 * kCardH + 24));
    res += template_text::Sprite("cards_gallery", "spt_cards_star", 0, 2 * kCardH, 48, 48, 24, 24);
    bool ok = content::WritePng(folder / "cards_gallery.png", picture.Width(), picture.Height(), picture.ToBytes());
    return content::WriteText(folder / "cards_gallery.res",
                              "; The gallery's card games: two sides of backs and faces of four kinds, and a star (tools/" +
                                  std::string(kTool) + ")\nTexture \"tex_cards_gallery\" { filename = \"" + template_text::kFolder +
                                  "cards_gallery.png\" }\n" + res) &&
           ok;
}

bool WriteDescription(const std::filesystem::path& folder, const std::string& game, const std::string& comment,
                      const std::string& head, const std::string& elements)
{
    std::string desc = template_text::Description(kTool, comment, game, head, elements);
    // The three games share the picture's resources.
    const std::string own = template_text::kFolder + game + ".res";
    desc.replace(desc.find(own), own.size(), template_text::kFolder + "cards_gallery.res");
    return content::WriteText(folder / (game + ".xml"), desc);
}

// The kinds of the eight cards, dealt mixed.
constexpr int kDeal[8] = {0, 2, 1, 3, 2, 0, 3, 1};

// Two rows of four in the window, card i's middle.
float GridX(int i)
{
    return 106.0f + 100.0f * static_cast<float>(i % 4);
}

float GridY(int i)
{
    return 130.0f + 140.0f * static_cast<float>(i / 4);
}

std::string CardLooks(int kind, bool withFound)
{
    std::vector<std::string> looks = {SpriteName(1, "back"), SpriteName(1, "back"), SpriteName(1, "back_lit"), Face(1, kind, false)};
    if (withFound)
        looks.push_back(Face(1, kind, true));
    return template_text::States(looks);
}

bool WriteDouble(const std::filesystem::path& folder)
{
    std::string elements;
    for (int i = 0; i < 8; ++i)
        elements += template_text::Element(i + 1, 100, CardLooks(kDeal[i], true), GridX(i), GridY(i),
                                           Tag("sequence", kDeal[i] + 1) +
                                               "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <pause_time>0.8</pause_time>\n    <step>1500</step>\n    <user_sound2>snd_click</user_sound2>\n"
                             "    <sound_lose>snd_hover</sound_lose>\n    <sound_win>snd_game_start</sound_win>\n";
    return WriteDescription(folder, "double_gallery",
                            "The gallery's flipping pairs: eight cards (mutex 100) of four kinds by sequence on two rows; a "
                            "card flips at step alpha a second, two of a kind stay found after pause_time, others turn back",
                            head, elements);
}

bool WriteCarousel(const std::filesystem::path& folder)
{
    // Eight places round the middle (256, 192), clockwise on the screen from the left; each
    // place's first point halfway in.
    constexpr int kPlaces = 8;
    std::string places;
    std::string inner;
    std::vector<std::pair<float, float>> at;
    for (int k = 0; k < kPlaces; ++k) {
        const float a = kPi + 2.0f * kPi * static_cast<float>(k) / kPlaces;
        const float x = std::round(256.0f + 150.0f * std::cos(a));
        const float y = std::round(192.0f + 128.0f * std::sin(a));
        at.emplace_back(x, y);
        places += "        " + template_text::Point("point", x, y) + "\n";
        inner += "        " + template_text::Point("point", std::round(256.0f + 80.0f * std::cos(a)),
                                                    std::round(192.0f + 64.0f * std::sin(a))) +
                 "\n";
    }
    std::string elements;
    for (int i = 0; i < kPlaces; ++i) {
        const int kind = kDeal[i];
        const std::vector<std::string> looks = {SpriteName(1, "back"),    SpriteName(1, "back"),  SpriteName(1, "back_lit"),
                                                Face(1, kind, false),     Face(1, kind, true),    SpriteName(2, "back"),
                                                SpriteName(2, "back_lit"), Face(2, kind, false), Face(2, kind, true)};
        elements += template_text::Element(i + 1, 100, template_text::States(looks), at[static_cast<size_t>(i)].first,
                                           at[static_cast<size_t>(i)].second,
                                           Tag("sequence", kind + 1) + Tag("brush", 1) + Tag("need_state", 4) +
                                               "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <pause_time>0.7</pause_time>\n    <step>1500</step>\n    <points>\n" + places +
                             "    </points>\n    <final_cells>\n" + inner + "    </final_cells>\n    " +
                             template_text::Point("fire_position", 256.0f, 192.0f) + "\n    <fire_anim>45</fire_anim>\n"
                             "    <back_fx>dialog_sparkle</back_fx>\n    " + template_text::Point("back_fx_pos", 512.0f, 352.0f) +
                             "\n    <user_particle1>Get_Hint</user_particle1>\n    " +
                             template_text::Point("user_particle_fx_delta", 512.0f, 352.0f) +
                             "\n    <user_sound1>snd_hover</user_sound1>\n    <user_sound2>snd_click</user_sound2>\n"
                             "    <sound_lose>snd_hover</sound_lose>\n    <sound_win>snd_game_start</sound_win>\n";
    return WriteDescription(folder, "carousel_gallery",
                            "The gallery's card carousel: eight cards (mutex 100) of four kinds by sequence on the eight "
                            "places of points; after each try every card moves in to its final_cells point, turns fire_anim "
                            "degrees round fire_position, moves on to the next place and shows its other side (brush)",
                            head, elements);
}

bool WriteMemoryPairs(const std::filesystem::path& folder)
{
    std::string elements = template_text::Element(1, 0, template_text::States({"spt_cards_star", "spt_cards_star"}), 256.0f,
                                                   36.0f, "<particle_fx>dialog_sparkle</particle_fx>");
    for (int i = 0; i < 8; ++i)
        elements += template_text::Element(i + 2, 1, CardLooks(kDeal[i], false), GridX(i), GridY(i) + 20.0f,
                                           Tag("sequence", kDeal[i] + 1) +
                                               "<press_sound>snd_click</press_sound><user_sound1>snd_game_start</user_sound1>"
                                               "<user_sound2>snd_hover</user_sound2><particle_fx>Get_Hint</particle_fx>"
                                               "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <pause_time>0.6</pause_time>\n    <coeff_swap>900</coeff_swap>\n"
                             "    <fire_anim>bubble_pop_blue</fire_anim>\n";
    return WriteDescription(folder, "memory_pairs_gallery",
                            "The gallery's memory pairs: eight cards (mutex 1) of four kinds by sequence on two rows; two of a "
                            "kind vanish with their particle_fx, others turn back; the movie fire_anim plays at each turn; the "
                            "star (mutex 0) sparkles throughout",
                            head, elements);
}

} // namespace

bool WriteCardGames(const std::filesystem::path& folder)
{
    bool ok = WritePicture(folder);
    ok = WriteDouble(folder) && ok;
    ok = WriteCarousel(folder) && ok;
    return WriteMemoryPairs(folder) && ok;
}
