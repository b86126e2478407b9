// The gallery's painting games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160), painted with the palette's brush: their descriptions, resource
// scripts and pictures. The big palette covers the window from x 460 on the screen, so every
// part lies in the window's left 200 pixels.
// - painted_flower_gallery: a flower on its stem, its three blossoms (the first layer) painted in
//   the order their dots count, then its two leaves (the second layer), the lower one first.
//   Each part has six looks: bare as loaded, bare, lit under the brush, painted, wrong and its
//   layer done. The parts of a layer stand 128 pixels apart, more than the brush is wide, so
//   the brush over one part touches no other.
// - palette_flower_gallery: a flower of five petals round its heart, all taking the blue paint
//   (brush 1, paint 2): the petals (the first layer) one after the other by their dots, then the
//   heart (the second). Each part has five looks: bare, lit under the pointer, pale blue (shown
//   by the demonstration, and on the heart until its layer opens), painted and wrong.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_palette";

constexpr int kBlossom = 96;
constexpr int kLeaf = 64;
constexpr int kLooks = 6;

// A look of a part: 0 and 1 bare, 2 bare and lit, 3 painted, 4 wrong, 5 painted with its layer done.
Rgba LookColour(int look, Rgba paint)
{
    switch (look) {
    case 2:
        return Hex(0xf0ecd8);
    case 3:
        return paint;
    case 4:
        return Hex(0x802020);
    case 5:
        return Mix(paint, Hex(0xffffff), 0.2f);
    default:
        return Hex(0xb8b0a0);
    }
}

// A blossom of five petals round a heart, its number of dots on the heart.
void Blossom(Canvas& c, float x0, float y0, int dots, int look)
{
    const float cx = x0 + kBlossom / 2.0f, cy = y0 + kBlossom / 2.0f;
    const Rgba petal = LookColour(look, Hex(0xd04868));
    if (look == 5)
        Disc(c, cx, cy, 47.0f, Hex(0xf0d070));
    for (int k = 0; k < 5; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 5.0f - 1.5707963f;
        const float px = cx + 24.0f * std::cos(a), py = cy + 24.0f * std::sin(a);
        Disc(c, px, py, 19.0f, Shade(petal, 0.7f));
        Disc(c, px, py, 16.0f, petal);
    }
    Disc(c, cx, cy, 14.0f, look == 4 ? Hex(0x401010) : Hex(0xe0b030));
    for (int d = 0; d < dots; ++d)
        Disc(c, cx - 6.0f * static_cast<float>(dots - 1) + 12.0f * static_cast<float>(d), cy, 3.0f, Hex(0x3a2a10));
}

// A leaf pointing right, its veins one line; `dots` dots near its root.
void Leaf(Canvas& c, float x0, float y0, int dots, int look)
{
    const float cy = y0 + kLeaf / 2.0f;
    const Rgba green = LookColour(look, Hex(0x40a048));
    if (look == 5)
        c.FillColor(x0, y0, x0 + kLeaf, y0 + kLeaf, [=](float x, float y) { return SdEllipse(x, y, x0 + 32, cy, 32, 20); },
                    Hex(0xf0d070));
    c.FillColor(x0, y0, x0 + kLeaf, y0 + kLeaf, [=](float x, float y) { return SdEllipse(x, y, x0 + 32, cy, 29, 17); },
                Shade(green, 0.7f));
    c.FillColor(x0, y0, x0 + kLeaf, y0 + kLeaf, [=](float x, float y) { return SdEllipse(x, y, x0 + 32, cy, 26, 14); }, green);
    Line(c, x0 + 8, cy, x0 + 56, cy, 1.5f, Shade(green, 0.5f));
    for (int d = 0; d < dots; ++d)
        Disc(c, x0 + 16.0f + 8.0f * static_cast<float>(d), cy - 7.0f, 2.5f, Hex(0x203010));
}

bool WritePaintedFlower(const std::filesystem::path& folder)
{
    const std::string game = "painted_flower_gallery";
    // The atlas: a row of looks per part (three blossoms, then two leaves), the stem at the right.
    const int stemX = kLooks * kBlossom;
    Canvas picture(stemX + 40, 3 * kBlossom + 2 * kLeaf);
    std::string res;
    std::string elements;
    // The stem behind the parts, from the top blossom down to the window's bottom.
    constexpr int kStemH = 330;
    Line(picture, stemX + 20, 8, stemX + 20, kStemH - 4, 4.0f, Hex(0x387038));
    res += Sprite(game, "spt_painted_flower_stem", stemX, 0, 40, kStemH, 0, 0);
    elements += Element(9, 2, States({"spt_painted_flower_stem"}), 60.0f, 40.0f, "");
    // The blossoms at x 32 (screen 288 to 384), one above the other; their order by their dots.
    for (int b = 0; b < 3; ++b) {
        std::vector<std::string> looks;
        for (int look = 0; look < kLooks; ++look) {
            const int x = look * kBlossom, y = b * kBlossom;
            Blossom(picture, static_cast<float>(x), static_cast<float>(y), b == 0 ? 2 : b == 1 ? 3 : 1, look);
            const std::string name = "spt_painted_blossom_" + std::to_string(b + 1) + "_" + std::to_string(look);
            res += Sprite(game, name, x, y, kBlossom, kBlossom, 0, 0);
            looks.push_back(name);
        }
        const int sequence = b == 0 ? 1 : b == 1 ? 2 : 0;
        elements += Element(b + 1, 0, States(looks), 32.0f, 16.0f + 128.0f * static_cast<float>(b),
                            Tag("sequence", sequence) + Text("dialog", "painted_flower_blossom_hint") +
                                Text("error_dialog", "painted_flower_wrong") + Text("cursor", "spt_cursor_hand"));
    }
    // The leaves at x 136 (screen 392 to 456), beside the stem; the lower one first.
    for (int l = 0; l < 2; ++l) {
        std::vector<std::string> looks;
        for (int look = 0; look < kLooks; ++look) {
            const int x = look * kLeaf, y = 3 * kBlossom + l * kLeaf;
            Leaf(picture, static_cast<float>(x), static_cast<float>(y), l == 0 ? 2 : 1, look);
            const std::string name = "spt_painted_leaf_" + std::to_string(l + 1) + "_" + std::to_string(look);
            res += Sprite(game, name, x, y, kLeaf, kLeaf, 0, 0);
            looks.push_back(name);
        }
        elements += Element(4 + l, 1, States(looks), 136.0f, 112.0f + 128.0f * static_cast<float>(l),
                            Tag("sequence", l == 0 ? 1 : 0) + Text("dialog", "painted_flower_leaf_hint") +
                                Text("error_dialog", "painted_flower_wrong") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    " + Text("bonus_matrix", "painted_flower_leaves") + "\n";
    const std::string desc = Description(kTool,
                                         "The gallery's painted flower: three blossoms (mutex 0, their order by sequence, "
                                         "shown by their dots), two leaves (mutex 1) and the stem (mutex 2, scenery); six "
                                         "looks a part",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's painted flower: each part's six looks in a row, the stem at the right", res, desc);
}

// A part of the blue flower in a cell of `size`: a petal with `dots` dots, or the heart (dots -1).
void FlowerPart(Canvas& c, float x0, float y0, int size, int dots, int look)
{
    const float r = static_cast<float>(size) / 2.0f;
    const float cx = x0 + r, cy = y0 + r;
    const Rgba colour = look == 1   ? Hex(0xf4f0dc)
                        : look == 2 ? Hex(0xa8bce4)
                        : look == 3 ? Hex(0x3c64c8)
                        : look == 4 ? Hex(0xb83030)
                                    : Hex(0xc8c0b0);
    Disc(c, cx, cy, r - 1.0f, Shade(colour, 0.65f));
    Disc(c, cx, cy, r - 4.0f, colour);
    if (dots < 0) {
        for (int k = 0; k < 6; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 6.0f;
            Disc(c, cx + 9.0f * std::cos(a), cy + 9.0f * std::sin(a), 2.5f, Shade(colour, 0.5f));
        }
        return;
    }
    for (int d = 0; d < dots; ++d)
        Disc(c, cx - 5.0f * static_cast<float>(dots - 1) + 10.0f * static_cast<float>(d), cy, 3.0f, Hex(0x2a2a3a));
}

bool WritePaletteFlower(const std::filesystem::path& folder)
{
    const std::string game = "palette_flower_gallery";
    constexpr int kPetal = 56;
    constexpr int kHeart = 44;
    constexpr int kPartLooks = 5;
    const char* lookTags[kPartLooks] = {"States", "States_Over", "States_Press", "States_Finished", "States_Error"};
    // The atlas: a row of looks per petal, the heart's looks below them.
    Canvas picture(kPartLooks * kPetal, 5 * kPetal + kHeart);
    std::string res;
    std::string elements;
    // The flower's middle in the window's left part (the big palette covers it from x 204 on).
    const float mx = 110.0f, my = 176.0f;
    for (int part = 0; part < 6; ++part) {
        const bool heart = part == 5;
        const int size = heart ? kHeart : kPetal;
        const int row = heart ? 5 * kPetal : part * kPetal;
        std::string looks;
        for (int look = 0; look < kPartLooks; ++look) {
            FlowerPart(picture, static_cast<float>(look * size), static_cast<float>(row), size, heart ? -1 : part + 1, look);
            const std::string name = "spt_palette_flower_" + std::string(heart ? "heart" : "petal_" + std::to_string(part + 1)) +
                                     "_" + std::to_string(look);
            res += Sprite(game, name, look * size, row, size, size, 0, 0);
            looks += std::string("<") + lookTags[look] + "><action>" + name + "</action></" + lookTags[look] + ">";
        }
        // The petals round the heart from the top, clockwise.
        const float a = 6.2831853f * static_cast<float>(part) / 5.0f - 1.5707963f;
        const float cx = heart ? mx : mx + 52.0f * std::cos(a), cy = heart ? my : my + 52.0f * std::sin(a);
        const float half = static_cast<float>(size) / 2.0f;
        elements += Element(part + 1, heart ? 1 : 0, looks, std::round(cx - half), std::round(cy - half),
                            Tag("brush", 1) + Tag("paint", 2) + Text("dialog", "palette_flower_hint") +
                                Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <pause_time>0.8</pause_time><wait_demo_step>0.5</wait_demo_step>"
                             "<wait_press_demo>0.3</wait_press_demo><type_no_demo>false</type_no_demo>"
                             "<user_particle1>Get_Hint</user_particle1><user_particle2>dialog_sparkle</user_particle2>" +
                             Point("user_particle_fx_delta", mx, my) + "\n";
    const std::string desc = Description(kTool,
                                         "The gallery's blue flower: five petals (mutex 0, painted by their dots) round "
                                         "the heart (mutex 1), all under brush 1 with paint 2; five looks a part",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's blue flower: each part's five looks in a row, the heart's below", res, desc);
}

} // namespace

bool WritePaletteGames(const std::filesystem::path& folder)
{
    return WritePaintedFlower(folder) && WritePaletteFlower(folder);
}
