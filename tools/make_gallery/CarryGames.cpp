// The carried-piece games' exhibits, written into OUT/Data/Maps/Gallery/, each in the mini
// window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource
// script and its pictures. Looks go by state index, slot 0 repeating the idle look.
// - key_gallery: a key blank (mutex 700; its red failure picture, 800) with three slots along
//   its blade (mutex 600, ids 601 to 603), three pieces below it (mutex 500, "paint" 1 to 3),
//   three depth selectors over each slot (mutex 300, "brush" the slot, "paint" the depth 0 to
//   2) and a test button (400). Slot 601 wants depth 2 and piece 2, 602 depth 0 and piece 3,
//   603 depth 1 and piece 1. Each piece and each slot's drop area is a picture in a texture of
//   its own (the drop is judged by their alpha over the whole textures); an outline grid of
//   points (200) and its dot (210) wait hidden for the tracing stage.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Point;
using template_text::Sprite;
using template_text::States;

constexpr int kKeyW = 400;
constexpr int kKeyH = 170;
constexpr int kSlotSide = 60;
constexpr int kPieceSide = 50;
constexpr int kSelectorSide = 18;
constexpr int kButtonW = 90;
constexpr int kButtonH = 40;
constexpr float kSlotY = 110.0f;
constexpr float kSlotX[3] = {150.0f, 230.0f, 310.0f};
// Per slot: the depth and the piece it wants.
constexpr int kWants[3][2] = {{2, 2}, {0, 3}, {1, 1}};
constexpr std::uint32_t kPieceColours[3] = {0xd04a3a, 0x3a9a50, 0x3a7ac8};

std::vector<std::string> Looks(const std::string& prefix, int count)
{
    std::vector<std::string> looks = {prefix + "_1"};
    for (int look = 1; look <= count; ++look)
        looks.push_back(prefix + "_" + std::to_string(look));
    return looks;
}

// A picture in a texture of its own: its file, texture and sprite lines.
bool OwnTexture(const std::filesystem::path& folder, const std::string& file, const Canvas& c, std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + template_text::kFolder + file + ".png\" }\n" + "Sprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " + std::to_string(c.Height()) +
           " hotspot = 0, 0 }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

void PaintKey(Canvas& c, float y0, Rgba metal)
{
    Disc(c, 70, y0 + 85, 62, Hex(0x3a3028));
    Disc(c, 70, y0 + 85, 54, metal);
    Disc(c, 70, y0 + 85, 22, Hex(0x3a3028));
    Box(c, 120, y0 + 60, kKeyW - 8, y0 + 110, 8, Hex(0x3a3028));
    Box(c, 124, y0 + 64, kKeyW - 12, y0 + 106, 6, metal);
}

bool WriteKey(const std::filesystem::path& folder)
{
    const std::string game = "key_gallery";
    Canvas picture(kKeyW, 2 * kKeyH + 3 * kSlotSide + 3 * kSelectorSide + 3 * kButtonH + 12);
    PaintKey(picture, 0, Hex(0xc8a850));
    PaintKey(picture, kKeyH, Mix(Hex(0xc8a850), Hex(0xe03020), 0.6f));
    std::string res = Sprite(game, "spt_key_blank", 0, 0, kKeyW, kKeyH, 0, 0) +
                      Sprite(game, "spt_key_failed", 0, kKeyH, kKeyW, kKeyH, 0, 0);
    int y = 2 * kKeyH;
    // A slot: 1 plain, 2 targeted (gold), 3 as plain.
    for (int look = 1; look <= 3; ++look, y += kSlotSide) {
        Box(picture, 1, static_cast<float>(y) + 1, kSlotSide - 1, static_cast<float>(y + kSlotSide) - 1, 6,
            look == 2 ? Hex(0xf0d070) : Hex(0x5a4a30));
        Box(picture, 6, static_cast<float>(y) + 6, kSlotSide - 6, static_cast<float>(y + kSlotSide) - 6, 4, Hex(0x2a2018));
        res += Sprite(game, "spt_key_slot_" + std::to_string(look), 0, y, kSlotSide, kSlotSide, 0, 0);
    }
    // A selector: 1 plain, 2 lit, 3 chosen.
    for (int look = 1; look <= 3; ++look, y += kSelectorSide) {
        const Rgba body = look == 3 ? Hex(0xf0c040) : look == 2 ? Hex(0xa0a8b8) : Hex(0x687080);
        Disc(picture, kSelectorSide / 2.0f, static_cast<float>(y) + kSelectorSide / 2.0f, kSelectorSide / 2.0f - 1, body);
        res += Sprite(game, "spt_key_selector_" + std::to_string(look), 0, y, kSelectorSide, kSelectorSide, 0, 0);
    }
    // The test button: 1 plain, 2 lit, 3 pressed.
    for (int look = 1; look <= 3; ++look, y += kButtonH) {
        Box(picture, 1, static_cast<float>(y) + 1, kButtonW - 1, static_cast<float>(y + kButtonH) - 1, 8, Hex(0x2a2018));
        Box(picture, 4, static_cast<float>(y) + 4, kButtonW - 4, static_cast<float>(y + kButtonH) - 4, 6,
            look == 2 ? Hex(0x60b070) : look == 3 ? Hex(0x307040) : Hex(0x4a9058));
        res += Sprite(game, "spt_key_test_" + std::to_string(look), 0, y, kButtonW, kButtonH, 0, 0);
    }
    Disc(picture, 6, static_cast<float>(y) + 6, 5, Hex(0xffffff));
    res += Sprite(game, "spt_key_dot", 0, y, 12, 12, 6, 6);
    // Nowhere opaque: the pictures' mask, so that a click goes through them to the pieces.
    res += Sprite(game, "spt_key_nohit", 20, y, 8, 8, 0, 0);

    bool ok = true;
    Canvas area(kSlotSide, kSlotSide);
    Box(area, 0, 0, kSlotSide, kSlotSide, 0, Hex(0x000000));
    ok = OwnTexture(folder, game + "_slot_area", area, res) && ok;
    for (int k = 0; k < 3; ++k) {
        Canvas piece(kPieceSide, kPieceSide);
        Box(piece, 1, 1, kPieceSide - 1, kPieceSide - 1, 8, Hex(0x2a2018));
        Box(piece, 4, 4, kPieceSide - 4, kPieceSide - 4, 6, Hex(kPieceColours[k]));
        for (int notch = 0; notch <= k; ++notch)
            Disc(piece, 14.0f + 11.0f * static_cast<float>(notch), kPieceSide / 2.0f, 4, Hex(0xffffff, 0.7f));
        ok = OwnTexture(folder, game + "_piece" + std::to_string(k + 1), piece, res) && ok;
    }

    std::vector<std::string> elements = {
        template_text::Element(700, 700, States({"spt_key_blank", "spt_key_blank"}), 60.0f, 40.0f, "<mask_spt>spt_key_nohit</mask_spt>"),
        template_text::Element(800, 800, States({"spt_key_failed", "spt_key_failed"}), 60.0f, 40.0f, "<mask_spt>spt_key_nohit</mask_spt>"),
        template_text::Element(200, 200, "", 60.0f, 40.0f,
                               "<strings><param>60x60|100x60|140x60</param><param>60x100|100x100|140x100</param></strings>"
                               "<need_states>60x60|100x60|100x100</need_states><drop_spt>60x60</drop_spt>"
                               "<icon_spt>spt_cursor_hand</icon_spt>"),
        template_text::Element(210, 210, States({"spt_key_dot"}), 0.0f, 0.0f, "")};
    for (int s = 0; s < 3; ++s) {
        std::string points = "<Points>";
        for (int depth = 0; depth < 3; ++depth)
            points += Point("param", kSlotX[s], kSlotY + 12.0f * static_cast<float>(depth));
        points += "</Points>";
        elements.push_back(template_text::Element(
            601 + s, 600, States(Looks("spt_key_slot", 3)), kSlotX[s], kSlotY,
            "<mask_spt>spt_key_gallery_slot_area</mask_spt>" + Point("icon_position", static_cast<float>(kWants[s][0]),
                                                                          static_cast<float>(kWants[s][1])) +
                points));
        for (int depth = 0; depth < 3; ++depth)
            elements.push_back(template_text::Element(
                311 + 10 * s + depth, 300, States(Looks("spt_key_selector", 3)),
                kSlotX[s] + 2.0f + 20.0f * static_cast<float>(depth), kSlotY - 90.0f,
                template_text::Tag("brush", 601 + s) + template_text::Tag("paint", depth) +
                    "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    }
    for (int k = 0; k < 3; ++k) {
        const std::string look = "spt_key_gallery_piece" + std::to_string(k + 1);
        elements.push_back(template_text::Element(501 + k, 500, States({look, look, look, look}), 120.0f + 90.0f * static_cast<float>(k),
                                                  280.0f,
                                                  template_text::Tag("paint", k + 1) +
                                                      "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1>"
                                                      "<cursor>spt_cursor_hand</cursor>"));
    }
    elements.push_back(template_text::Element(400, 400, States(Looks("spt_key_test", 3)), 400.0f, 290.0f,
                                              "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's key: three pieces (mutex 500, paint 1 to 3) carried into three slots (mutex 600) whose depths "
        "the selectors (mutex 300) set; the test button (400) slides them to their Points",
        game, "    <sound_lose>snd_hover</sound_lose>\n", sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's key: the blank and its failure picture, a slot, a selector and the test "
                                    "button in three looks, the tracing dot",
                                    res, desc) &&
           ok;
}

} // namespace

bool WriteCarryGames(const std::filesystem::path& folder)
{
    return WriteKey(folder);
}
