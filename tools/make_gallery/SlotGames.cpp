// The gallery's slot games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): each a description (root "TWordsDesc"), resource script and pictures; what the
// game tests by its pixels (a bead's looks, a niche's drop area) is a texture of its own.
// - color_web_gallery: three posts of a web, two sockets on each, ringed in the colour of the
//   bead that belongs there (the last socket grey: any bead may rest there). Five beads sit in
//   the wrong sockets; a press picks one up, the next puts it into the free socket under it.
// - door_garden_gallery: a garden door with five planting niches, four marked with a flower's
//   outline and one with thorns; four seed bags lie under it. Dragged over a niche a bag shows
//   what grows there; let go, the niche flowers. The door opens with the four flowers and no
//   thistle.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// A picture in a texture of its own, its hot spot in its middle: its file, texture and sprite.
bool MiddledPicture(const std::filesystem::path& folder, const std::string& file, const Canvas& c, std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + kFolder + file + ".png\" }\nSprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " +
           std::to_string(c.Height()) + " hotspot = " + std::to_string(c.Width() / 2) + ", " +
           std::to_string(c.Height() / 2) + " }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

// --- The web.

constexpr int kBead = 52;
constexpr int kPostW = 72;
constexpr int kPostH = 300;
constexpr float kPostX[3] = {110.0f, 256.0f, 402.0f};
constexpr float kPostY = 185.0f;
constexpr float kSocketY[2] = {110.0f, 260.0f};
constexpr uint32_t kBeadColours[5] = {0xd83a30, 0xf0c830, 0x40b050, 0x3a70d8, 0x9a48c8};
constexpr uint32_t kSpareColour = 0x8a8a8a;
// The colour of each socket, post by post, top first (-1 the spare), and where each bead starts.
constexpr int kSocketIds[3][2] = {{0, 1}, {2, 3}, {4, -1}};
constexpr int kBeadStarts[5][2] = {{0, 1}, {0, 0}, {2, 0}, {1, 0}, {1, 1}};

void PaintWebBack(Canvas& c)
{
    Box(c, 6, 6, kWidth - 6, kHeight - 6, 14, Hex(0x1a2028));
    Box(c, 14, 14, kWidth - 14, kHeight - 14, 10, Hex(0x243040));
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
    constexpr float kPi = 3.14159265f;
    for (int spoke = 0; spoke < 12; ++spoke) {
        const float a = static_cast<float>(spoke) * kPi / 6.0f;
        Line(c, cx, cy, cx + 240.0f * std::cos(a), cy + 170.0f * std::sin(a), 1.2f, Hex(0xc8d4e0, 0.45f));
    }
    for (float r = 30.0f; r < 240.0f; r += 34.0f)
        c.FillColor(cx - r - 2, cy - r * 0.71f - 2, cx + r + 2, cy + r * 0.71f + 2,
                    [=](float x, float y) {
                        const float dx = (x - cx) / r, dy = (y - cy) / (r * 0.71f);
                        return std::fabs(std::sqrt(dx * dx + dy * dy) - 1.0f) * r - 0.8f;
                    },
                    Hex(0xc8d4e0, 0.35f));
}

void PostLook(Canvas& c, float x0, float y0, int post, bool lit)
{
    if (lit)
        Box(c, x0, y0, x0 + kPostW, y0 + kPostH, 20, Hex(0xf0e0a0, 0.85f));
    Box(c, x0 + 6, y0 + 6, x0 + kPostW - 6, y0 + kPostH - 6, 16, Hex(0x5a4432));
    Box(c, x0 + 12, y0 + 12, x0 + kPostW - 12, y0 + kPostH - 12, 12, Hex(0x7a5c40));
    for (int s = 0; s < 2; ++s) {
        const float sx = x0 + kPostW / 2.0f, sy = y0 + kSocketY[s] - (kPostY - kPostH / 2.0f);
        const int id = kSocketIds[post][s];
        Disc(c, sx, sy, 30.0f, Hex(0x241a12));
        Ring(c, sx, sy, 28.0f, 3.5f, Hex(id < 0 ? kSpareColour : kBeadColours[id]));
    }
}

Canvas BeadLook(int colour, int look)
{
    Canvas c(kBead, kBead);
    const float m = kBead / 2.0f;
    if (look == 3)
        Disc(c, m + 2.0f, m + 3.0f, 24.0f, Hex(0x000000, 0.45f));
    if (look == 2)
        Disc(c, m, m, 25.0f, Hex(0xffffff));
    Disc(c, m, m, look == 3 ? 23.0f : 22.0f, Hex(kBeadColours[colour]));
    Disc(c, m - 7.0f, m - 8.0f, 6.0f, Hex(0xffffff, 0.7f));
    return c;
}

bool WriteColorWeb(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_color_web";
    const std::string game = "color_web_gallery";
    Canvas picture(kWidth, kHeight + 2 * kPostH);
    PaintWebBack(picture);
    std::string res = Sprite(game, "spt_color_web_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int post = 0; post < 3; ++post)
        for (const bool lit : {false, true}) {
            const int x = post * kPostW, y = kHeight + (lit ? kPostH : 0);
            PostLook(picture, static_cast<float>(x), static_cast<float>(y), post, lit);
            res += Sprite(game, "spt_color_web_post" + std::to_string(post + 1) + (lit ? "_lit" : ""), x, y, kPostW, kPostH,
                          kPostW / 2, kPostH / 2);
        }
    bool ok = true;
    std::string elements;
    for (int post = 0; post < 3; ++post) {
        const std::string name = "spt_color_web_post" + std::to_string(post + 1);
        std::string slots = "<Animations>";
        for (int s = 0; s < 2; ++s) {
            const int id = kSocketIds[post][s];
            slots += "<param>" + (id < 0 ? std::string() : "id=" + std::to_string(id) + "|") +
                     "x=" + std::to_string(static_cast<int>(kPostX[post])) + "|y=" + std::to_string(static_cast<int>(kSocketY[s])) +
                     "</param>";
        }
        elements += Element(10 + post, 10, States({name, name, name + "_lit"}), kPostX[post], kPostY, slots + "</Animations>");
    }
    const char* names[5] = {"red", "yellow", "green", "blue", "violet"};
    for (int b = 0; b < 5; ++b) {
        std::vector<std::string> looks;
        for (int look = 1; look <= 3; ++look) {
            const std::string file = "color_web_" + std::string(names[b]) + std::to_string(look);
            ok = MiddledPicture(folder, file, BeadLook(b, look), res) && ok;
            looks.push_back("spt_" + file);
        }
        elements += Element(1 + b, b, States({looks[0], looks[0], looks[1], looks[2]}), kPostX[kBeadStarts[b][0]],
                            kSocketY[kBeadStarts[b][1]],
                            Text("user_sound1", "snd_click") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <accept_particle>Get_Hint</accept_particle>\n    " + Point("arroy_pos", 512, 352) +
                             "\n    <cursor>snd_hover</cursor>\n";
    const std::string desc = Description(tool,
                                         "The gallery's web: three posts (mutex 10) whose Animations declare two sockets "
                                         "each (id= the colour, x= and y= from the field), five beads (mutex 0 to 4, their "
                                         "colour) seated in the wrong ones",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's web: the back and the posts, plain and lit", res, desc) && ok;
}

// --- The garden door.

constexpr int kNiche = 80;
constexpr int kBag = 64;
constexpr int kNiches = 5;
constexpr float kNicheX[kNiches] = {136.0f, 256.0f, 376.0f, 186.0f, 326.0f};
constexpr float kNicheY[kNiches] = {104.0f, 80.0f, 104.0f, 208.0f, 208.0f};
constexpr float kBagX[4] = {112.0f, 208.0f, 304.0f, 400.0f};
constexpr float kBagY = 322.0f;
constexpr uint32_t kPetals[4] = {0xe84a6a, 0xf0c030, 0x6a8ae8, 0xf08a30};

void PaintGardenBack(Canvas& c)
{
    Box(c, 0, 0, kWidth, kHeight, 10, Hex(0x6a5a4a));
    for (int row = 0; row < 12; ++row)
        for (int col = -1; col < 9; ++col) {
            const float x0 = static_cast<float>(col * 64 + (row % 2) * 32), y0 = static_cast<float>(row * 32);
            Box(c, x0 + 2, y0 + 2, x0 + 62, y0 + 30, 3, Hex(0x8a7058));
        }
    // The door: an arch of planks, its niches dark with the outline of what should grow there.
    c.FillColor(60, 20, 452, 276,
                [](float x, float y) {
                    const float box = SdRoundBox(x, y, 60, 90, 452, 276, 6);
                    const float arch = SdCircle(x, y, 256, 110, 196);
                    return y < 110 ? arch : box;
                },
                Hex(0x4a3020));
    for (float x = 80; x < 440; x += 40)
        Line(c, x, 40, x, 270, 1.5f, Hex(0x2a1a10));
    for (int n = 0; n < kNiches; ++n) {
        const float x = kNicheX[n], y = kNicheY[n];
        Disc(c, x, y, 36.0f, Hex(0x1e140c));
        Ring(c, x, y, 36.0f, 2.5f, Hex(0xa08060));
        if (n < 4) {
            for (int p = 0; p < 5; ++p) {
                const float a = static_cast<float>(p) * 1.2566f;
                Ring(c, x + 13.0f * std::cos(a), y + 13.0f * std::sin(a), 9.0f, 1.2f, Hex(kPetals[n], 0.55f));
            }
        } else {
            for (int t = 0; t < 4; ++t) {
                const float a = static_cast<float>(t) * 1.5708f + 0.785f;
                Line(c, x, y, x + 22.0f * std::cos(a), y + 22.0f * std::sin(a), 2.0f, Hex(0x8ac050, 0.6f));
            }
        }
    }
    // The ledge the seed bags lie on.
    Box(c, 40, 290, 472, 356, 8, Hex(0x3a4a2a));
}

void FlowerLook(Canvas& c, float x0, float y0, uint32_t petal)
{
    const float m = kNiche / 2.0f;
    for (int p = 0; p < 5; ++p) {
        const float a = static_cast<float>(p) * 1.2566f;
        Disc(c, x0 + m + 14.0f * std::cos(a), y0 + m + 14.0f * std::sin(a), 12.0f, Hex(petal));
    }
    Disc(c, x0 + m, y0 + m, 9.0f, Hex(0xf8e070));
    Disc(c, x0 + m - 3.0f, y0 + m - 3.0f, 3.0f, Hex(0xffffff, 0.8f));
}

void ThistleLook(Canvas& c, float x0, float y0)
{
    const float m = kNiche / 2.0f;
    for (int t = 0; t < 8; ++t) {
        const float a = static_cast<float>(t) * 0.785f;
        Line(c, x0 + m, y0 + m, x0 + m + 30.0f * std::cos(a), y0 + m + 30.0f * std::sin(a), 2.5f, Hex(0x5a9030));
    }
    Disc(c, x0 + m, y0 + m, 14.0f, Hex(0x7a3a8a));
    Disc(c, x0 + m, y0 + m, 8.0f, Hex(0xb060c0));
}

void BagLook(Canvas& c, float x0, float y0)
{
    Box(c, x0 + 10, y0 + 14, x0 + kBag - 10, y0 + kBag - 4, 10, Hex(0xc8a870));
    Box(c, x0 + 18, y0 + 6, x0 + kBag - 18, y0 + 18, 4, Hex(0xa88850));
    Line(c, x0 + 18, y0 + 18, x0 + kBag - 18, y0 + 18, 2.0f, Hex(0x6a4a2a));
    for (int s = 0; s < 3; ++s)
        Disc(c, x0 + 24.0f + 8.0f * static_cast<float>(s), y0 + 40.0f + 4.0f * static_cast<float>(s % 2), 3.0f, Hex(0x4a3018));
}

bool WriteDoorGarden(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_door_garden";
    const std::string game = "door_garden_gallery";
    Canvas picture(kWidth, kHeight + kNiche);
    PaintGardenBack(picture);
    std::string res = Sprite(game, "spt_door_garden_back", 0, 0, kWidth, kHeight, 0, 0);
    const float y = static_cast<float>(kHeight);
    for (int n = 0; n < 4; ++n) {
        FlowerLook(picture, static_cast<float>(n * kNiche), y, kPetals[n]);
        res += Sprite(game, "spt_door_garden_flower" + std::to_string(n + 1), n * kNiche, kHeight, kNiche, kNiche, kNiche / 2,
                      kNiche / 2);
    }
    ThistleLook(picture, 4.0f * kNiche, y);
    res += Sprite(game, "spt_door_garden_thistle", 4 * kNiche, kHeight, kNiche, kNiche, kNiche / 2, kNiche / 2);
    BagLook(picture, 5.0f * kNiche, y);
    res += Sprite(game, "spt_door_garden_bag", 5 * kNiche, kHeight, kBag, kBag, kBag / 2, kBag / 2);
    // The drop area of every niche: a disc of real alpha in a texture of its own.
    Canvas area(kNiche, kNiche);
    Disc(area, kNiche / 2.0f, kNiche / 2.0f, 36.0f, Hex(0xffffff));
    const bool ok = MiddledPicture(folder, "door_garden_niche", area, res);

    // The niches first (never drawn), then a bag, the five pictures numbered 1 to 5 (so that the
    // table of numbers runs 0 to 5), the other bags.
    std::string elements;
    for (int n = 0; n < kNiches; ++n)
        elements += Element(101 + n, 101 + n, States({"spt_door_garden_niche"}), kNicheX[n], kNicheY[n], "");
    const std::string bag = Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand");
    elements += Element(1, 0, States({"spt_door_garden_bag"}), kBagX[0], kBagY, bag);
    for (int n = 0; n < kNiches; ++n) {
        const std::string look = n < 4 ? "spt_door_garden_flower" + std::to_string(n + 1) : "spt_door_garden_thistle";
        elements += Element(11 + n, 1 + n, States({look}), kNicheX[n], kNicheY[n], bag);
    }
    for (int b = 1; b < 4; ++b)
        elements += Element(1 + b, 0, States({"spt_door_garden_bag"}), kBagX[b], kBagY, bag);
    const std::string head = "    <coeff_swap>6</coeff_swap>\n    <max_count>6</max_count>\n    <points>" +
                             Point("point", 0, 0) + Point("point", 0, 1) + Point("point", 0, 1) + Point("point", 0, 1) +
                             Point("point", 0, 1) + Point("point", 0, 0) + "</points>\n";
    const std::string desc = Description(tool,
                                         "The gallery's garden door: five niches (mutex 101 to 105, their drop areas), "
                                         "four seed bags (mutex 0), the pictures that grow in the niches (mutex 1 to 5); "
                                         "points asks for no bag, one of each flower and no thistle",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's garden door: the wall and door, flowers, thistle, bag", res,
                     desc) &&
           ok;
}

} // namespace

bool WriteSlotGames(const std::filesystem::path& folder)
{
    const bool web = WriteColorWeb(folder);
    return WriteDoorGarden(folder) && web;
}
