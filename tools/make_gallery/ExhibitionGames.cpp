// The staged exhibition, written into OUT/Data/Maps/Gallery/ in the mini window of 512 x 384 at
// (256, 160): its description (root "TWordsDesc"), its resource script and its picture. A room
// with five exhibits on a shelf (each in four looks: 1 idle, 2 lit, 3 carried, 4 on a stand;
// slot 0 repeating the idle look) and plinths (1 idle, 2 lit, 3 free while an exhibit is
// carried), each plinth captioned with the name of the exhibit that belongs on it (rich text,
// "fnt_main", the names in the gallery's texts). Stage 1: the vase, the bust and the lamp onto
// three plinths, which then glide with them to the top shelf; stage 2: the clock and the globe
// onto two plinths that wait at the right and glide in. The shelf is the return area: an exhibit
// let go there glides to its own place on it. A staged element's places are the field origin
// plus its "Points".
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Point;
using template_text::Sprite;
using template_text::States;
using template_text::Tag;

constexpr int kExhibitSide = 60;
constexpr int kPlinthW = 90;
constexpr int kPlinthH = 60;
constexpr float kOriginX = 256.0f;
constexpr float kOriginY = 160.0f;

struct TExhibitLook {
    const char* name;
    std::uint32_t colour;
};

const TExhibitLook kExhibits[5] = {{"vase", 0x3a6ab8}, {"bust", 0xd8d0c0}, {"lamp", 0xd0a030}, {"clock", 0x8a5a34}, {"globe", 0x3a9a6a}};

// An exhibit's shape in its colour, standing on the bottom edge of its cell.
void PaintExhibit(Canvas& c, float x0, int kind, int look)
{
    Rgba body = Hex(kExhibits[kind].colour);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        Disc(c, x0 + 30, 32, 28, Hex(0xfff0a0, 0.35f));
    const Rgba dark = Shade(body, 0.55f);
    switch (kind) {
    case 0: // a vase
        Disc(c, x0 + 30, 36, 16, body);
        Box(c, x0 + 22, 10, x0 + 38, 26, 3, body);
        Box(c, x0 + 20, 54, x0 + 40, 60, 2, dark);
        break;
    case 1: // a bust
        Disc(c, x0 + 30, 18, 11, body);
        Box(c, x0 + 14, 30, x0 + 46, 52, 10, body);
        Box(c, x0 + 18, 52, x0 + 42, 60, 2, dark);
        break;
    case 2: // a lamp
        Box(c, x0 + 16, 8, x0 + 44, 26, 6, body);
        Line(c, x0 + 30, 26, x0 + 30, 54, 3, dark);
        Box(c, x0 + 18, 54, x0 + 42, 60, 2, dark);
        break;
    case 3: // a clock
        Box(c, x0 + 14, 8, x0 + 46, 60, 6, body);
        Disc(c, x0 + 30, 26, 11, Hex(0xf0ead8));
        Line(c, x0 + 30, 26, x0 + 30, 18, 1.2f, Hex(0x202020));
        Line(c, x0 + 30, 26, x0 + 36, 26, 1.2f, Hex(0x202020));
        break;
    default: // a globe
        Disc(c, x0 + 30, 26, 18, body);
        Ring(c, x0 + 30, 26, 18, 1.5f, dark);
        Line(c, x0 + 30, 44, x0 + 30, 54, 2.5f, dark);
        Box(c, x0 + 20, 54, x0 + 40, 60, 2, dark);
        break;
    }
}

void PaintPlinth(Canvas& c, float x0, float y0, int look)
{
    const Rgba stone = look == 2 ? Hex(0xd8ccb8) : Hex(0xb8ac98);
    if (look == 3)
        Box(c, x0, y0, x0 + kPlinthW, y0 + kPlinthH, 6, Hex(0xf0d070, 0.6f));
    Box(c, x0 + 4, y0 + 2, x0 + kPlinthW - 4, y0 + 12, 3, Shade(stone, 1.1f));
    Box(c, x0 + 12, y0 + 12, x0 + kPlinthW - 12, y0 + kPlinthH - 10, 2, stone);
    Box(c, x0 + 6, y0 + kPlinthH - 10, x0 + kPlinthW - 6, y0 + kPlinthH - 2, 3, Shade(stone, 0.8f));
}

// A staged element's place for the description: the point less the field origin.
std::string Places(const std::vector<std::pair<float, float>>& at)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : at)
        out += Point("param", x - kOriginX, y - kOriginY);
    return out + "</Points>";
}

std::string Caption(const std::string& token)
{
    return "<dialog>x = 0; y = 64; width = 120; height = 24; delta_h = 2; align = 2; font = fnt_main; localized_token = " +
           token + "</dialog>";
}

} // namespace

bool WriteExhibitionGames(const std::filesystem::path& folder)
{
    const std::string game = "exhibition_gallery";
    const std::string prefix = "spt_" + game + "_";
    Canvas picture(512 + 4 * kExhibitSide, 384 + kPlinthH);
    Box(picture, 8, 8, 504, 376, 14, Hex(0x4a3828));
    Box(picture, 16, 16, 496, 368, 10, Hex(0x6a5440));
    Box(picture, 16, 140, 496, 146, 0, Hex(0x3a2818)); // the top shelf
    Box(picture, 16, 310, 496, 368, 6, Hex(0x5a4230)); // the bottom shelf
    std::string res = Sprite(game, prefix + "room", 0, 0, 512, 384, 0, 0);
    for (int kind = 0; kind < 5; ++kind)
        for (int look = 1; look <= 4; ++look) {
            const int x = 512 + (look - 1) * kExhibitSide;
            const int y = kind * kExhibitSide;
            Canvas cell(kExhibitSide, kExhibitSide);
            PaintExhibit(cell, 0, kind, look);
            for (int py = 0; py < kExhibitSide; ++py)
                for (int px = 0; px < kExhibitSide; ++px)
                    picture.At(x + px, y + py) = cell.At(px, py);
            res += Sprite(game, prefix + kExhibits[kind].name + "_" + std::to_string(look), x, y, kExhibitSide, kExhibitSide,
                          kExhibitSide / 2, kExhibitSide);
        }
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * kPlinthW;
        PaintPlinth(picture, static_cast<float>(x), 384.0f, look);
        res += Sprite(game, prefix + "plinth_" + std::to_string(look), x, 384, kPlinthW, kPlinthH, kPlinthW / 2, 0);
    }
    const std::string plinthLooks =
        States({prefix + "plinth_1", prefix + "plinth_1", prefix + "plinth_2", prefix + "plinth_3"});
    std::vector<std::string> elements = {template_text::Element(90, 0, States({prefix + "room"}), 0.0f, 0.0f, "")};
    // Plinths: stage 1 at y 200 (then up to the top shelf), stage 2 waiting on the top shelf
    // between them (each caption clear of the others), then coming down in their place.
    const float stage1X[3] = {90.0f, 210.0f, 330.0f};
    const float stage2X[2] = {150.0f, 300.0f};
    const float reach = 40.0f;
    for (int i = 0; i < 3; ++i)
        elements.push_back(template_text::Element(
            11 + i, 100, plinthLooks, 0.0f, 0.0f,
            Tag("sequence", 1) + Tag("min_length", static_cast<int>(reach)) +
                Places({{stage1X[i], 200.0f}, {stage1X[i], 200.0f}, {stage1X[i], 80.0f}}) +
                Caption(std::string(game) + "_" + kExhibits[i].name)));
    for (int i = 0; i < 2; ++i)
        elements.push_back(template_text::Element(
            14 + i, 100, plinthLooks, 0.0f, 0.0f,
            Tag("sequence", 2) + Tag("min_length", static_cast<int>(reach)) +
                Places({{stage2X[i], 80.0f}, {stage2X[i], 200.0f}}) + Caption(std::string(game) + "_" + kExhibits[3 + i].name)));
    // Exhibits on the bottom shelf, stage 1 on the left, stage 2 on the right; each belongs on
    // its plinth's active place.
    for (int i = 0; i < 5; ++i) {
        const bool first = i < 3;
        const float homeX = first ? 60.0f + 70.0f * static_cast<float>(i) : 340.0f + 80.0f * static_cast<float>(i - 3);
        const float needX = first ? stage1X[i] : stage2X[i - 3];
        const std::string look = prefix + kExhibits[i].name;
        std::string members = Tag("sequence", first ? 1 : 2) + Point("need_position", needX, 200.0f) +
                              "<user_sound1>snd_click</user_sound1><user_sound2>snd_hover</user_sound2>"
                              "<user_sound3>snd_click</user_sound3><cursor>spt_cursor_hand</cursor>";
        if (first)
            members += Places({{needX, 200.0f}, {needX, 200.0f}, {needX, 80.0f}});
        elements.push_back(template_text::Element(1 + i, 1, States({look + "_1", look + "_1", look + "_2", look + "_3", look + "_4"}),
                                                  homeX, 360.0f, members));
    }
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string head = "    <points>" + Point("param", kOriginX + 16.0f, kOriginY + 310.0f) +
                             Point("param", kOriginX + 496.0f, kOriginY + 368.0f) + "</points>\n" +
                             "    <user_sound1>snd_game_start</user_sound1>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's exhibition: stage 1 sets the vase, bust and lamp (mutex 1, sequence 1) on three plinths (mutex 100), "
        "stage 2 the clock and the globe on two plinths that glide down from the top shelf; each plinth captioned with its exhibit's name",
        game, head, sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's exhibition: the room, five exhibits in four looks and a plinth in three", res,
                                    desc);
}
