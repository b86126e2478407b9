// The gallery's link chain, turning board, two-sided mirrors and pots, written into
// OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at (256, 160): their descriptions
// (root "TWordsDesc"), resource scripts and one picture of looks each.
// - energy_gallery: a source at the left, two turning pieces and a sink at the right in a row.
//   Each connector's end is painted in the colour of its code (1 red, 2 orange, 3 green, 4 blue);
//   neighbouring codes fit. The first piece wants three turns, the second one.
// - board_gallery: a round board about (256, 192) with two plates, a post and three cups, and
//   two balls that fall from its top: the small blue one rests on the upper plate, a quarter
//   turn to the right rolls it into the blue cup, and the large orange one then rests on the
//   post until a quarter turn back drops it into the orange cup below the middle. A turn to the
//   left first sends the small ball into the orange cup, which opens the play screen's
//   "WrongDialog" and starts the board again. Pieces are anchored at their top-left corners,
//   where the board's fall and meeting rectangles measure them.
// - mirrors_gallery: a lamp's beam drawn faintly past four two-sided mirrors to a crystal; the
//   three on its way want their silver face, the one beside it its wooden back. The upper
//   left mirror turns the middle one with it, and the middle one the lower right one. Turning
//   plays mirror_flip_to_face or mirror_flip_to_back (mirror_flip_*.xml here, declared in
//   Data/Scripts/Objects/Ardwyn_Movie/Declared.xml).
// - pots_gallery: three glass pots over three plates, each plate ringed in the colour of the
//   pot that belongs on it; the pots stand one place round. Two pots picked swap places; the
//   tap fills all, each at its plate's speed, and wins when every pot stands on its colour
//   (a sparkle over each); else pot_wrong_place pulses over the wrong ones for a moment.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_chain_board";
constexpr float kChainPi = 3.14159265f;

constexpr int kChainTile = 80;

// A place on the field.
struct TBoardPlace
{
    float x;
    float y;
};

// A connector: its direction (degrees, clockwise from the right) and code.
using TConnector = std::pair<int, int>;

std::uint32_t CodeColour(int code)
{
    static const std::uint32_t colours[] = {0x808080, 0xd83030, 0xe89030, 0x40b040, 0x3870e0};
    return code >= 0 && code <= 4 ? colours[code] : colours[0];
}

// A tile with a bar to each connector: 1 normal, 2 under the pointer, 3 turning, 4 connected.
void ChainTileLook(Canvas& c, float x0, float y0, const std::vector<TConnector>& connectors, int look)
{
    const float cx = x0 + kChainTile / 2.0f;
    const float cy = y0 + kChainTile / 2.0f;
    if (look == 3)
        Box(c, x0, y0, x0 + kChainTile, y0 + kChainTile, 12.0f, Hex(0xffd860));
    Box(c, x0 + 4, y0 + 4, x0 + kChainTile - 4, y0 + kChainTile - 4, 10.0f, look == 2 ? Hex(0x5a6a84) : Hex(0x3a4458));
    const Rgba bar = look == 4 ? Hex(0x90f0ff) : Hex(0xa08060);
    for (const auto& [direction, code] : connectors)
    {
        const float a = static_cast<float>(direction) * kChainPi / 180.0f;
        const float ex = cx + 32.0f * std::cos(a);
        const float ey = cy + 32.0f * std::sin(a);
        Line(c, cx, cy, ex, ey, 6.0f, bar);
        Disc(c, ex, ey, 7.0f, Hex(CodeColour(code)));
    }
    Disc(c, cx, cy, 10.0f, look == 4 ? Hex(0xe0ffff) : Hex(0x706050));
}

std::string Connectors(const std::vector<TConnector>& connectors)
{
    std::string out = "<Points>";
    for (const auto& [direction, code] : connectors)
        out += Point("eng_vector", static_cast<float>(direction), static_cast<float>(code));
    return out + "</Points>";
}

bool WriteChain(const std::filesystem::path& folder)
{
    const std::string game = "energy_gallery";
    struct TPart
    {
        const char* name;
        int id;
        int mutex;
        std::vector<TConnector> connectors;
        const char* link;
        int firstAngle;
    };
    const TPart parts[] = {
        {"source", 1000, 0, {{0, 1}}, "0|11", 0},
        {"first", 11, 100, {{0, 3}, {180, 2}}, "0|12", 90},
        {"second", 12, 100, {{0, 3}, {180, 4}}, "0|2000", 270},
        {"sink", 2000, 0, {{180, 4}}, "", 0},
    };
    Canvas picture(4 * kChainTile, 4 * kChainTile);
    std::string res;
    std::string elements;
    for (int p = 0; p < 4; ++p)
    {
        const TPart& part = parts[p];
        std::vector<std::string> looks;
        for (int look = 1; look <= 4; ++look)
        {
            ChainTileLook(picture, static_cast<float>((look - 1) * kChainTile), static_cast<float>(p * kChainTile),
                          part.connectors, look);
            const std::string name = "spt_energy_" + std::string(part.name) + "_" + std::to_string(look);
            res += Sprite(game, name, (look - 1) * kChainTile, p * kChainTile, kChainTile, kChainTile, kChainTile / 2,
                          kChainTile / 2);
            looks.push_back(name);
        }
        looks.insert(looks.begin(), looks.front());
        std::string members = Connectors(part.connectors) + Tag("first_angle", part.firstAngle);
        if (*part.link)
            members += "<Animations><action>" + std::string(part.link) + "</action></Animations>";
        if (part.mutex == 100)
            members += "<rotate>90</rotate><speed>4</speed>" + Text("press_sound", "snd_click") +
                       Text("cursor", "spt_cursor_hand");
        elements += Element(part.id, part.mutex, States(looks), 112.0f + 96.0f * static_cast<float>(p), 192.0f, members);
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's link chain: the source (id 1000), two pieces (mutex 100) turning "
                                         "by 90 degrees and the sink (id 2000); links in Animations, connectors in Points",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's link chain: each part at rest, under the pointer, turning and connected", res, desc);
}

constexpr int kBoardDisc = 350;
constexpr int kBoardX = kBoardDisc + 4;
constexpr float kBoardPivotX = 256.0f;
constexpr float kBoardPivotY = 192.0f;
// The lowest probe of a fall, below which a ball is lost: above the disc's lower edge.
constexpr float kBoardLowest = kBoardPivotY + 170.0f;

// A turn button: an arrow round a disc, pointing right (+1) or left (-1); 1 normal, 2 under the
// pointer, 3 pressed.
void BoardButtonLook(Canvas& c, float x0, float y0, int way, int look)
{
    const float cx = x0 + 24.0f;
    const float cy = y0 + 24.0f;
    Disc(c, cx, cy, 22.0f, look == 3 ? Hex(0xffd860) : look == 2 ? Hex(0x6a7a94) : Hex(0x4a5468));
    Ring(c, cx, cy, 12.0f, 3.0f, Hex(0xf0f0f0));
    const float tip = cx + static_cast<float>(way) * 4.0f;
    FillPolygon(c, {{tip - 7.0f, cy - 18.0f}, {tip + static_cast<float>(way) * 9.0f, cy - 12.0f}, {tip - 7.0f, cy - 4.0f}},
                Hex(0xf0f0f0));
}

bool WriteBoard(const std::filesystem::path& folder)
{
    const std::string game = "board_gallery";
    Canvas picture(kBoardX + 4 * 40, kBoardDisc);
    Disc(picture, kBoardDisc / 2.0f, kBoardDisc / 2.0f, kBoardDisc / 2.0f - 2.0f, Hex(0x6a5034));
    Ring(picture, kBoardDisc / 2.0f, kBoardDisc / 2.0f, kBoardDisc / 2.0f - 8.0f, 4.0f, Hex(0x3a2a18));
    std::string res = Sprite(game, "spt_board_disc", 0, 0, kBoardDisc, kBoardDisc, kBoardDisc / 2, kBoardDisc / 2);
    // Row 0 of the side column: the balls and the lamps; row 1 the plates and the post; row 2
    // the cups; rows 3 and 4 the buttons.
    Disc(picture, kBoardX + 12.0f, 12.0f, 11.0f, Hex(0x3c78e0));
    Disc(picture, kBoardX + 42.0f, 18.0f, 17.0f, Hex(0xe88c30));
    res += Sprite(game, "spt_board_ball_small", kBoardX, 0, 24, 24, 0, 0) +
           Sprite(game, "spt_board_ball_large", kBoardX + 24, 0, 36, 36, 0, 0);
    const std::uint32_t lampColours[2] = {0x3c78e0, 0xe88c30};
    for (int l = 0; l < 2; ++l)
        for (int on = 0; on < 2; ++on)
        {
            const float x = kBoardX + 64.0f + 20.0f * static_cast<float>(2 * l + on);
            Disc(picture, x + 10.0f, 10.0f, 9.0f, on ? Hex(lampColours[l]) : Hex(0x202020));
            Ring(picture, x + 10.0f, 10.0f, 8.0f, 1.5f, Hex(0xd0d0d0));
            res += Sprite(game, "spt_board_lamp" + std::to_string(l + 1) + (on ? "_on" : "_off"),
                          static_cast<int>(x), 0, 20, 20, 0, 0);
        }
    for (int look = 1; look <= 2; ++look)
    {
        const Rgba wood = look == 2 ? Hex(0xd8b080) : Hex(0xb08850);
        const float y = 40.0f;
        const float x = kBoardX + static_cast<float>(look - 1) * 70.0f;
        Box(picture, x, y, x + 60.0f, y + 10.0f, 3.0f, wood);
        Box(picture, x + 62.0f, y, x + 72.0f - 2.0f, y + 60.0f, 3.0f, wood);
        res += Sprite(game, "spt_board_plate_" + std::to_string(look), static_cast<int>(x), 40, 60, 10, 0, 0) +
               Sprite(game, "spt_board_post_" + std::to_string(look), static_cast<int>(x) + 62, 40, 8, 60, 0, 0);
    }
    for (int paint = 1; paint <= 2; ++paint)
        for (int look = 1; look <= 2; ++look)
        {
            const float x = kBoardX + 40.0f * static_cast<float>(2 * (paint - 1) + look - 1);
            const float y = 104.0f;
            Box(picture, x, y, x + 40.0f, y + 40.0f, 8.0f, look == 2 ? Hex(0x8a8a9a) : Hex(0x5a5a6a));
            Disc(picture, x + 20.0f, y + 20.0f, paint == 1 ? 12.0f : 18.0f, Hex(lampColours[paint - 1], 0.8f));
            Disc(picture, x + 20.0f, y + 20.0f, paint == 1 ? 8.0f : 13.0f, Hex(0x181818));
            res += Sprite(game, "spt_board_cup" + std::to_string(paint) + "_" + std::to_string(look), static_cast<int>(x), 104,
                          40, 40, 0, 0);
        }
    for (int way = 0; way < 2; ++way)
        for (int look = 1; look <= 3; ++look)
        {
            const float x = kBoardX + 48.0f * static_cast<float>(look - 1);
            const float y = 150.0f + 48.0f * static_cast<float>(way);
            BoardButtonLook(picture, x, y, way == 0 ? 1 : -1, look);
            res += Sprite(game, std::string("spt_board_") + (way == 0 ? "right_" : "left_") + std::to_string(look),
                          static_cast<int>(x), static_cast<int>(y), 48, 48, 0, 0);
        }
    // Places on the board relative to the pivot, at the board's first angle: every corner of a
    // piece within 182 of the pivot, so that no turn of the board takes it past the window's
    // frame (10 in from the window's edges).
    const auto at = [](float x, float y) { return TBoardPlace{kBoardPivotX + x, kBoardPivotY + y}; };
    std::string elements = Element(1, 0, States({"spt_board_disc", "spt_board_disc"}), kBoardPivotX, kBoardPivotY, "");
    const auto piece = [&](int id, int mutex, const std::string& look, float x, float y, const std::string& members) {
        const TBoardPlace p = at(x, y);
        elements += Element(id, mutex, States({look + "_1", look + "_1", look + "_2"}), p.x, p.y, members);
    };
    piece(20, 200, "spt_board_plate", -30, -88, "");
    piece(21, 200, "spt_board_post", 56, -165, "");
    piece(30, 300, "spt_board_cup1", 86, -122, Tag("paint", 1));
    piece(31, 300, "spt_board_cup2", -126, -122, Tag("paint", 2));
    piece(32, 300, "spt_board_cup2", 22, 40, Tag("paint", 2));
    for (int l = 0; l < 2; ++l)
    {
        const TBoardPlace p = at(-24.0f + 28.0f * static_cast<float>(l), -10.0f);
        const std::string off = "spt_board_lamp" + std::to_string(l + 1) + "_off";
        const std::string on = "spt_board_lamp" + std::to_string(l + 1) + "_on";
        elements += Element(40 + l, 501 + l, States({off, off, off, on}), p.x, p.y, "");
    }
    const TBoardPlace small = at(-12, -150);
    const TBoardPlace large = at(-18, -160);
    const std::string sounds = Text("user_sound1", "snd_game_start") + Text("user_sound2", "snd_hover") +
                               Text("user_sound3", "snd_click");
    elements += Element(10, 100, States({"spt_board_ball_small", "spt_board_ball_small", "spt_board_ball_small"}), small.x,
                        small.y, Tag("paint", 1) + Tag("sequence", 501) + Text("min_length", "12") + sounds);
    elements += Element(11, 100, States({"spt_board_ball_large", "spt_board_ball_large", "spt_board_ball_large"}), large.x,
                        large.y, Tag("paint", 2) + Tag("sequence", 502) + Text("min_length", "18") + sounds);
    for (int way = 0; way < 2; ++way)
    {
        const std::string look = std::string("spt_board_") + (way == 0 ? "right_" : "left_");
        elements += Element(50 + way, 1000, States({look + "1", look + "1", look + "2", look + "3"}),
                            way == 0 ? 448.0f : 16.0f, 320.0f,
                            Tag("angles", way == 0 ? 90 : -90) + Text("user_sound1", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    " + Point("border_local_position", kBoardPivotX, kBoardPivotY) +
                             "\n    <coeff_swap>3</coeff_swap>\n    <step>3</step>\n    " +
                             Tag("divide_max_lim", static_cast<int>(kBoardLowest)) +
                             "\n    <steam_def_anim>WrongDialog</steam_def_anim>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's turning board: balls (mutex 100) fall onto plates and a post (200) "
                                         "and into cups (300) of their size class; buttons (1000) turn the board a quarter",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's turning board: its disc, balls, lamps, plates, post, cups and turn buttons", res, desc);
}

constexpr int kMirror = 64;

// A mirror on its face (silver, with a slant) or its back (wood); `over` under the pointer.
void MirrorLook(Canvas& c, float x0, float y0, bool face, bool over)
{
    const float cx = x0 + kMirror / 2.0f;
    const float cy = y0 + kMirror / 2.0f;
    Disc(c, cx, cy, 30.0f, over ? Hex(0xffe8a0) : Hex(0x2a2a30));
    Disc(c, cx, cy, 26.0f, face ? Hex(0xc8d8e8) : Hex(0x7a5a38));
    if (face)
        Line(c, cx - 14.0f, cy + 14.0f, cx + 14.0f, cy - 14.0f, 3.0f, Hex(0xffffff));
    else
        for (int k = -1; k <= 1; ++k)
            Line(c, cx - 18.0f, cy + 8.0f * static_cast<float>(k), cx + 18.0f, cy + 8.0f * static_cast<float>(k), 1.5f,
                 Hex(0x5a4028));
}

// A movie of one picture of this folder at its place, spinning by `turn` radians in `seconds`.
std::string SpinMovie(const std::string& comment, const std::string& picture, float seconds, float turn)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " (tools/" + kTool + ") -->\n<Scene>\n"
           "    <life_time>" + Num(seconds) + "</life_time>\n    <Layers size=\"1\">\n        <Layer>\n"
           "            <resource>" + kFolder + picture + "</resource>\n            <hot_spot>1</hot_spot>\n"
           "            <life_time>" + Num(seconds) + "</life_time>\n            <alpha_enable_coeff>8</alpha_enable_coeff>\n"
           "            <alpha_disable_coeff>8</alpha_disable_coeff>\n            <affine_behavior size=\"1\">\n"
           "                <action><type>rotate</type><coeff>2</coeff><rotation>" + Num(turn) + "</rotation></action>\n"
           "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n";
}

bool WriteMirrors(const std::filesystem::path& folder)
{
    const std::string game = "mirrors_gallery";
    constexpr int kW = 512;
    constexpr int kH = 384;
    // The mirrors' places (middles) on the field, the lamp's and the crystal's.
    struct TMirror
    {
        float x, y;
        int firstSide, need, partner;
    };
    const TMirror mirrors[4] = {{160, 100, 0, 1, 23}, {160, 270, 1, 1, 0}, {256, 185, 0, 0, 24}, {352, 270, 0, 1, 0}};
    const float lampX = 48.0f;
    const float crystalY = 72.0f;
    // The picture: the beam's way (the whole field), then a row of looks.
    Canvas picture(kW, kH + kMirror);
    const Rgba beam = Hex(0xfff0a0, 0.35f);
    Line(picture, lampX, 100, 160, 100, 3.0f, beam);
    Line(picture, 160, 100, 160, 270, 3.0f, beam);
    Line(picture, 160, 270, 352, 270, 3.0f, beam);
    Line(picture, 352, 270, 352, crystalY, 3.0f, beam);
    Disc(picture, lampX, 100, 16.0f, Hex(0xffd860));
    Disc(picture, lampX, 100, 9.0f, Hex(0xfffff0));
    FillPolygon(picture, {{352, crystalY - 22}, {366, crystalY}, {352, crystalY + 22}, {338, crystalY}}, Hex(0x90e0ff));
    std::string res = Sprite(game, "spt_mirrors_way", 0, 0, kW, kH, 0, 0);
    const char* names[4] = {"back_1", "back_2", "face_1", "face_2"};
    for (int look = 0; look < 4; ++look)
    {
        MirrorLook(picture, static_cast<float>(look * kMirror), kH, look >= 2, look % 2 == 1);
        res += Sprite(game, std::string("spt_mirror_") + names[look], look * kMirror, kH, kMirror, kMirror, kMirror / 2,
                      kMirror / 2);
    }
    Canvas flash(kMirror, kMirror);
    Disc(flash, kMirror / 2.0f, kMirror / 2.0f, 28.0f, Hex(0xfff8e0, 0.6f));
    Line(flash, 8, kMirror / 2.0f, kMirror - 8.0f, kMirror / 2.0f, 4.0f, Hex(0xffffff));
    bool ok = content::WritePng(folder / "mirror_flip.png", kMirror, kMirror, flash.ToBytes(1));
    ok = content::WriteText(folder / "mirror_flip_to_face.xml",
                            SpinMovie("A gallery mirror turning to its face", "mirror_flip.png", 0.5f, 6.28f)) && ok;
    ok = content::WriteText(folder / "mirror_flip_to_back.xml",
                            SpinMovie("A gallery mirror turning to its back", "mirror_flip.png", 0.5f, -6.28f)) && ok;
    std::string elements = Element(1, 0, States({"spt_mirrors_way", "spt_mirrors_way"}), 0, 0, "");
    const std::string looks = States({"spt_mirror_back_1", "spt_mirror_back_1", "spt_mirror_back_2", "spt_mirror_face_1",
                                      "spt_mirror_face_2"});
    for (int m = 0; m < 4; ++m)
        elements += Element(10 + m, 21 + m, looks, mirrors[m].x, mirrors[m].y,
                            Tag("first_state", mirrors[m].firstSide) + Tag("need_state", mirrors[m].need) +
                                Tag("sequence", mirrors[m].partner) + Text("dialog", "mirror_flip_to_face") +
                                Text("need_states", "mirror_flip_to_back") + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's two-sided mirrors: four mirrors (mutex 21 to 24) want the sides in "
                                         "need_state; sequence names the partner that turns along",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's mirrors: the beam's way, and a mirror's back and face at rest and under the pointer", res,
                     desc) &&
           ok;
}

// The pots' movie: a red ring pulsing over a full pot at a wrong place for a second.
bool WritePotMovie(const std::filesystem::path& folder)
{
    Canvas ring(72, 72);
    Ring(ring, 36.0f, 36.0f, 28.0f, 4.0f, Hex(0xff4030, 0.8f));
    return content::WritePng(folder / "pot_wrong_place.png", 72, 72, ring.ToBytes(1)) &&
           content::WriteText(folder / "pot_wrong_place.xml",
                              SpinMovie("A gallery pot full at a wrong place", "pot_wrong_place.png", 1.0f, 0.6f));
}

constexpr int kPotW = 72;
constexpr int kPotH = 96;
constexpr int kPlateW = 96;
constexpr int kPlateH = 24;
constexpr int kPotLiquidW = 48;
constexpr int kPotLiquidH = 64;

// A glass pot of the colour: 1 at rest, 2 under the pointer, 3 chosen.
void PotLook(Canvas& c, float x0, float y0, std::uint32_t colour, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kPotW, y0 + kPotH, 14.0f, Hex(0xffd860));
    Box(c, x0 + 4, y0 + 4, x0 + kPotW - 4, y0 + kPotH - 4, 12.0f, Hex(colour, look == 2 ? 0.75f : 0.55f));
    Box(c, x0 + 10, y0 + 14, x0 + kPotW - 10, y0 + kPotH - 10, 9.0f, Hex(0xe8f0f8, 0.5f));
}

bool WritePots(const std::filesystem::path& folder)
{
    const std::string game = "pots_gallery";
    const std::uint32_t colours[3] = {0xd84040, 0x40a050, 0x3c70d8};
    const char* names[3] = {"red", "green", "blue"};
    Canvas picture(3 * kPotW + kPotLiquidW * 3, kPotH * 3 + kPlateH * 2 + 48);
    std::string res;
    for (int p = 0; p < 3; ++p)
    {
        for (int look = 1; look <= 3; ++look)
        {
            PotLook(picture, static_cast<float>((look - 1) * kPotW), static_cast<float>(p * kPotH), colours[p], look);
            res += Sprite(game, "spt_pot_" + std::string(names[p]) + "_" + std::to_string(look), (look - 1) * kPotW, p * kPotH,
                          kPotW, kPotH, kPotW / 2, kPotH / 2);
        }
        const float lx = static_cast<float>(3 * kPotW + p * kPotLiquidW);
        Box(picture, lx + 2, 0, lx + kPotLiquidW - 2, kPotLiquidH, 6.0f, Hex(colours[p], 0.9f));
        res += Sprite(game, "spt_pot_liquid_" + std::string(names[p]), static_cast<int>(lx), 0, kPotLiquidW, kPotLiquidH, 0, 0);
    }
    const int plateY = 3 * kPotH;
    for (int p = 0; p < 3; ++p)
        for (int look = 0; look < 2; ++look)
        {
            // Look 1 (and the pour's 3) plain, 4 lit under a right full pot.
            const float x = static_cast<float>(p * kPlateW);
            const float y = static_cast<float>(plateY + look * kPlateH);
            Box(picture, x + 2, y + 2, x + kPlateW - 2, y + kPlateH - 2, 6.0f, look ? Hex(0xfff0a0) : Hex(0x8a7a6a));
            Box(picture, x + 8, y + 8, x + kPlateW - 8, y + kPlateH - 8, 3.0f, Hex(colours[p]));
            res += Sprite(game, "spt_plate_" + std::string(names[p]) + (look ? "_lit" : ""), p * kPlateW, plateY + look * kPlateH,
                          kPlateW, kPlateH, kPlateW / 2, kPlateH / 2);
        }
    const int tapY = plateY + 2 * kPlateH;
    for (int look = 1; look <= 3; ++look)
    {
        const float x = static_cast<float>((look - 1) * 48);
        Disc(picture, x + 24, static_cast<float>(tapY) + 24, 22.0f,
             look == 3 ? Hex(0xffd860) : look == 2 ? Hex(0x8aa0c0) : Hex(0x5a6a84));
        FillPolygon(picture, {{x + 14, tapY + 14.0f}, {x + 34, tapY + 14.0f}, {x + 24, tapY + 36.0f}}, Hex(0x90d0ff));
        res += Sprite(game, "spt_pot_tap_" + std::to_string(look), (look - 1) * 48, tapY, 48, 48, 24, 24);
    }
    // Plates at x 128, 256, 384 (red, green, blue, filling at different speeds); the pots one
    // place round: blue on red's, red on green's, green on blue's.
    const float plateX[3] = {128.0f, 256.0f, 384.0f};
    const float speeds[3] = {2400.0f, 3600.0f, 4800.0f};
    const int standsOn[3] = {1, 2, 0};
    std::string elements;
    for (int p = 0; p < 3; ++p)
    {
        const std::string plate = "spt_plate_" + std::string(names[p]);
        elements += Element(10 + p, 100, States({plate, plate, plate, plate, plate + "_lit"}), plateX[p], 300,
                            Text("min_length", Num(speeds[p])));
    }
    for (int p = 0; p < 3; ++p)
    {
        const std::string pot = "spt_pot_" + std::string(names[p]);
        elements += Element(20 + p, 200, States({pot + "_1", pot + "_1", pot + "_2", pot + "_3"}), plateX[standsOn[p]], 228,
                            Point("need_position", plateX[p], 228) + "<States_Press><action>spt_pot_liquid_" +
                                names[p] + "</action></States_Press>" + Point("icon_position", -24, -36) +
                                Text("movie", "pot_wrong_place") + Text("press_sound", "snd_click") +
                                Text("user_sound2", "snd_hover") + Text("particle_fx", "dialog_sparkle") +
                                Point("particle_fx_delta", 0, -40) + Text("particle_fx_highlight", "Get_Hint") +
                                Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(30, 1000, States({"spt_pot_tap_1", "spt_pot_tap_1", "spt_pot_tap_2", "spt_pot_tap_3"}), 256, 64,
                        Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <coeff_swap>60</coeff_swap>\n    <pause_time>1.5</pause_time>\n"
                             "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's pots: three pots (mutex 200) over plates (100) of fill speeds in "
                                         "min_length, their own places in need_position; the tap (1000) pours",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's pots: each pot at rest, under the pointer and chosen, its liquid, the plates and the tap",
                     res, desc);
}

} // namespace

bool WriteChainBoardGames(const std::filesystem::path& folder)
{
    return WriteChain(folder) && WriteBoard(folder) && WriteMirrors(folder) && WritePotMovie(folder) && WritePots(folder);
}
