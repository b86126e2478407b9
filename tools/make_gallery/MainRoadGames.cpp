// Three games of the main road, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script and
// its pictures. Looks go by state index, slot 0 repeating the idle look.
// - bolts_gallery: a lock plate with four bolts round its middle, each sliding 40 px out along
//   its turn ("first_angle" 270, 0, 90, 180); a bolt takes the next one along ("vector_int"),
//   and the lock opens with the top and the left bolt out, the others in.
// - hanoi_gallery: three pegs (mutex 501 to 503, each taking a drop anywhere over its box, its
//   mask) and three discs (mutex 1 to 3, "paint" 1 to 3 by size) on the left peg, all belonging
//   on the right one.
// - ropes_gallery: six pegs tied in a ring (each to the next by "vector_int"), standing tangled
//   on six of eight anchor points (the "Points" of the element of mutex 1000); a peg dropped
//   near a free anchor snaps onto it. The ropes are pictures of their own textures
//   ("border_spt", and "dynamic_border_spt" for a rope that crosses another), laid along each
//   rope; a burst of sparkles and the win sound once nothing crosses.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Sprite;
using template_text::States;

constexpr float kRoadPi = 3.14159265f;

std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    return template_text::Description("make_gallery", comment, game, head, sprites);
}

// Slot 0 and look 1 idle, then the other looks.
std::vector<std::string> Looks(const std::string& prefix, int count)
{
    std::vector<std::string> looks = {prefix + "_1"};
    for (int look = 1; look <= count; ++look)
        looks.push_back(prefix + "_" + std::to_string(look));
    return looks;
}

// --- The bolt lock ---

constexpr int kBoltW = 100;
constexpr int kBoltH = 26;
constexpr int kPlate = 240;

// A bolt lying along +x in a look: 1 at rest, 2 lit, 3 clicked (a brass band).
void PaintBolt(Canvas& c, float y0, int look)
{
    const Rgba steel = look == 2 ? Hex(0xd8dce4) : Hex(0xa8b0bc);
    Box(c, 2, y0 + 3, kBoltW - 2, y0 + kBoltH - 3, 8, Hex(0x40444c));
    Box(c, 5, y0 + 6, kBoltW - 5, y0 + kBoltH - 6, 6, steel);
    Line(c, 12, y0 + 10, kBoltW - 12, y0 + 10, 1.5f, Hex(0xffffff, 0.5f));
    if (look == 3)
        Box(c, kBoltW - 30, y0 + 5, kBoltW - 20, y0 + kBoltH - 5, 2, Hex(0xd0a040));
    Disc(c, 14, y0 + kBoltH / 2.0f, 6, Hex(0x50545c));
}

bool WriteBoltLock(const std::filesystem::path& folder)
{
    const std::string game = "bolts_gallery";
    Canvas picture(kPlate, kPlate + 3 * kBoltH);
    Disc(picture, kPlate / 2.0f, kPlate / 2.0f, kPlate / 2.0f - 4, Hex(0x3a3028));
    Disc(picture, kPlate / 2.0f, kPlate / 2.0f, kPlate / 2.0f - 12, Hex(0x8a7050));
    Ring(picture, kPlate / 2.0f, kPlate / 2.0f, 40, 6, Hex(0x3a3028));
    Disc(picture, kPlate / 2.0f, kPlate / 2.0f, 14, Hex(0x2a2018));
    std::string res = Sprite(game, "spt_bolts_plate", 0, 0, kPlate, kPlate, kPlate / 2, kPlate / 2);
    for (int look = 1; look <= 3; ++look) {
        const int y = kPlate + (look - 1) * kBoltH;
        PaintBolt(picture, static_cast<float>(y), look);
        res += Sprite(game, "spt_bolts_bolt_" + std::to_string(look), 0, y, kBoltW, kBoltH, kBoltW / 2, kBoltH / 2);
    }
    std::vector<std::string> elements = {
        template_text::Element(10, 0, States({"spt_bolts_plate"}), 256.0f, 192.0f, "")};
    // (x, y, degrees, out): top, right, bottom, left; each takes the next along.
    const float bolts[4][4] = {{256, 112, 270, 1}, {336, 192, 0, 0}, {256, 272, 90, 0}, {176, 192, 180, 1}};
    for (int i = 0; i < 4; ++i) {
        const std::string links = i < 3 ? "<vector_int><param>" + std::to_string(i + 2) + "</param></vector_int>" : "";
        elements.push_back(template_text::Element(
            i + 1, i + 1, States(Looks("spt_bolts_bolt", 3)), bolts[i][0], bolts[i][1],
            template_text::Tag("first_angle", static_cast<int>(bolts[i][2])) + "<max_height>40</max_height><min_height>" +
                (bolts[i][3] > 0.0f ? "40" : "0") + "</min_height><speed>0.5</speed>" + links +
                "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    }
    const std::string desc =
        Description("The gallery's bolt lock: four bolts (mutex 1 to 4) round a plate, each sliding max_height along its "
                    "first_angle and taking the next along; open with the top and the left bolt out",
                    game, "    <sound_win>snd_game_start</sound_win>\n", elements);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's bolt lock: the plate and a bolt in three looks (rest, lit, clicked)", res,
                                    desc);
}

// --- The tower of Hanoi ---

constexpr int kPegW = 130;
constexpr int kPegH = 190;
constexpr int kDiscH = 26;
const int kDiscWidths[3] = {62, 86, 110};

// A peg in a look: 1 idle, 2 lit, 3 the drop target (gold), 4 right (green foot).
void PaintPeg(Canvas& c, float x0, int look)
{
    const Rgba wood = look == 2 ? Hex(0xb08058) : Hex(0x8a5a34);
    const Rgba foot = look == 3 ? Hex(0xe0b040) : look == 4 ? Hex(0x4a9a50) : Hex(0x5a3a20);
    if (look == 3)
        Box(c, x0 + 2, 2, x0 + kPegW - 2, kPegH - 2, 10, Hex(0xf0d070, 0.25f));
    Box(c, x0 + kPegW / 2.0f - 7, 10, x0 + kPegW / 2.0f + 7, kPegH - 12, 6, wood);
    Box(c, x0 + 6, kPegH - 16, x0 + kPegW - 6, kPegH - 2, 5, foot);
}

// A disc of a size in a look: 1 idle, 2 lit, 3 held.
void PaintDisc(Canvas& c, float x0, float y0, int size, int look)
{
    const std::uint32_t colours[3] = {0xd04a3a, 0xe0a030, 0x3a7ac8};
    Rgba body = Hex(colours[size]);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        body = Mix(body, Hex(0xfff0a0), 0.5f);
    const float w = static_cast<float>(kDiscWidths[size]);
    Box(c, x0 + 1, y0 + 1, x0 + w - 1, y0 + kDiscH - 1, 11, Hex(0x2a2018));
    Box(c, x0 + 3, y0 + 3, x0 + w - 3, y0 + kDiscH - 3, 9, body);
    Line(c, x0 + 10, y0 + 8, x0 + w - 10, y0 + 8, 1.5f, Hex(0xffffff, 0.45f));
}

bool WriteHanoi(const std::filesystem::path& folder)
{
    const std::string game = "hanoi_gallery";
    Canvas picture(5 * kPegW, kPegH + 3 * 3 * kDiscH);
    std::string res;
    for (int look = 1; look <= 4; ++look) {
        PaintPeg(picture, static_cast<float>((look - 1) * kPegW), look);
        res += Sprite(game, "spt_hanoi_peg_" + std::to_string(look), (look - 1) * kPegW, 0, kPegW, kPegH, kPegW / 2, 0);
    }
    // The peg's drop area, its whole box: its mask, never drawn.
    Box(picture, 4 * kPegW, 0, 5 * kPegW, kPegH, 0, Hex(0x000000));
    res += Sprite(game, "spt_hanoi_peg_area", 4 * kPegW, 0, kPegW, kPegH, kPegW / 2, 0);
    for (int size = 0; size < 3; ++size)
        for (int look = 1; look <= 3; ++look) {
            const int y = kPegH + (size * 3 + look - 1) * kDiscH;
            PaintDisc(picture, 0, static_cast<float>(y), size, look);
            res += Sprite(game, "spt_hanoi_disc" + std::to_string(size + 1) + "_" + std::to_string(look), 0, y,
                          kDiscWidths[size], kDiscH, 0, 0);
        }
    std::vector<std::string> elements;
    for (int k = 0; k < 3; ++k)
        elements.push_back(template_text::Element(
            501 + k, 501 + k, States(Looks("spt_hanoi_peg", 4)), 116.0f + 140.0f * static_cast<float>(k), 120.0f,
            "<min_height>310</min_height><mask_spt>spt_hanoi_peg_area</mask_spt>" +
                std::string(k == 0 ? "<vector_int><param>3</param><param>2</param><param>1</param></vector_int>" : "")));
    for (int size = 1; size <= 3; ++size)
        elements.push_back(template_text::Element(size, size, States(Looks("spt_hanoi_disc" + std::to_string(size), 3)), 0.0f,
                                                  0.0f,
                                                  template_text::Tag("paint", size) + "<need_state>503</need_state>"
                                                  "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1>"
                                                  "<cursor>spt_cursor_hand</cursor>"));
    const std::string desc = Description("The gallery's tower of Hanoi: three discs (mutex 1 to 3, paint by size) on the "
                                         "left peg (mutex 501), all belonging on the right one (need_state 503)",
                                         game, "", elements);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's tower of Hanoi: a peg in four looks, three discs in three looks", res, desc);
}

// --- The rope board ---

constexpr int kPegSide = 40;
constexpr int kRopeW = 32;
constexpr int kRopeH = 12;
constexpr int kAnchors = 8;

// The anchor points, on a ring round the board's middle.
Pt Anchor(int k)
{
    const float a = 2.0f * kRoadPi * static_cast<float>(k) / kAnchors - kRoadPi / 2.0f;
    return {std::round(256.0f + 140.0f * std::cos(a)), std::round(200.0f + 130.0f * std::sin(a))};
}

// One twist of a rope, repeated along it: strands of two shades.
Canvas PaintRope(std::uint32_t colour)
{
    Canvas c(kRopeW, kRopeH);
    const Rgba body = Hex(colour);
    for (int y = 0; y < kRopeH; ++y)
        for (int x = 0; x < kRopeW; ++x) {
            const float edge = std::fabs(static_cast<float>(y) + 0.5f - kRopeH / 2.0f) / (kRopeH / 2.0f);
            const float twist = 0.5f + 0.5f * std::sin(2.0f * kRoadPi * (static_cast<float>(x + y) / 16.0f));
            if (edge < 1.0f)
                c.At(x, y) = Shade(body, 0.6f + 0.5f * twist * (1.0f - 0.6f * edge));
        }
    return c;
}

// A peg in a look: 1 idle, 2 lit, 3 held.
void PaintKnob(Canvas& c, float x0, int look)
{
    const float m = kPegSide / 2.0f;
    Disc(c, x0 + m, m, m - 1, Hex(0x3a2818));
    Disc(c, x0 + m, m, m - 5, look == 3 ? Hex(0xf0d070) : look == 2 ? Hex(0xe0b860) : Hex(0xb08838));
    Disc(c, x0 + m - 4, m - 4, 5, Hex(0xffffff, 0.4f));
}

bool WriteRopes(const std::filesystem::path& folder)
{
    const std::string game = "ropes_gallery";
    Canvas picture(512 + 3 * kPegSide, 384);
    Box(picture, 20, 40, 492, 364, 14, Hex(0x5a4030));
    Box(picture, 28, 48, 484, 356, 10, Hex(0x7a5a3a));
    for (int k = 0; k < kAnchors; ++k) {
        const Pt at = Anchor(k);
        Ring(picture, at.x, at.y, 16, 2.5f, Hex(0x3a2818, 0.8f));
    }
    std::string res = Sprite(game, "spt_ropes_board", 0, 0, 512, 384, 0, 0);
    for (int look = 1; look <= 3; ++look) {
        PaintKnob(picture, static_cast<float>(512 + (look - 1) * kPegSide), look);
        res += Sprite(game, "spt_ropes_peg_" + std::to_string(look), 512 + (look - 1) * kPegSide, 0, kPegSide, kPegSide,
                      kPegSide / 2, kPegSide / 2);
    }
    // Each rope picture in a texture of its own, so that it repeats along a rope.
    bool ok = true;
    for (const auto& [name, colour] : {std::pair{"rope", 0xc8a060u}, std::pair{"rope_cross", 0xd04830u}}) {
        const Canvas rope = PaintRope(colour);
        const std::string file = game + "_" + name;
        ok = content::WritePng(folder / (file + ".png"), rope.Width(), rope.Height(), rope.ToBytes()) && ok;
        res += "Texture \"tex_" + file + "\" { filename = \"" + template_text::kFolder + file + ".png\" }\n" +
               "Sprite \"spt_" + file + "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(kRopeW) + ", " +
               std::to_string(kRopeH) + " hotspot = 0, " + std::to_string(kRopeH / 2) + " }\n";
    }
    std::string anchors = "<Points>";
    for (int k = 0; k < kAnchors; ++k)
        anchors += Point("param", Anchor(k).x, Anchor(k).y);
    anchors += "</Points>";
    std::vector<std::string> elements = {template_text::Element(90, 0, States({"spt_ropes_board"}), 0.0f, 0.0f, ""),
                                         template_text::Element(91, 1000, "", 0.0f, 0.0f, "<min_length>40</min_length>" + anchors)};
    // Peg i + 1 stands on anchor kDeal[i] and is tied to the next peg round the ring.
    const int kDeal[6] = {0, 3, 6, 1, 4, 7};
    for (int i = 0; i < 6; ++i) {
        const Pt at = Anchor(kDeal[i]);
        elements.push_back(template_text::Element(
            i + 1, i + 1, States(Looks("spt_ropes_peg", 3)), at.x, at.y,
            "<vector_int><param>" + std::to_string(i % 6 + 2 > 6 ? 1 : i + 2) + "</param></vector_int>"
            "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>"));
    }
    const std::string head = "    " + Point("gun_delta_pos", 20.0f, 40.0f) + "\n    " + Point("arroy_pos", 472.0f, 324.0f) +
                             "\n    <type_no_demo>0</type_no_demo>\n    <border_spt>spt_ropes_gallery_rope</border_spt>\n"
                             "    <dynamic_border_spt>spt_ropes_gallery_rope_cross</dynamic_border_spt>\n"
                             "    <fire_anim>Get_Hint</fire_anim>\n    " + Point("fire_position", 512.0f, 360.0f) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description("The gallery's rope board: six pegs (mutex 1 to 6) tied in a ring, tangled on six "
                                         "of eight anchors (the Points of mutex 1000); untangled when no two ropes cross",
                                         game, head, elements);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's rope board: the board, a peg in three looks and the two ropes", res, desc) &&
           ok;
}

} // namespace

bool WriteMainRoadGames(const std::filesystem::path& folder)
{
    bool ok = WriteBoltLock(folder);
    ok = WriteHanoi(folder) && ok;
    return WriteRopes(folder) && ok;
}
