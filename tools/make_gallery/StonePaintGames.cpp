// The gallery's stones on lines and the painted picture, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"),
// resource script and pictures.
// - stone_lines_gallery: a slate with nine grooves; six fan out from two studs at the top
//   corners (P13 and P10) and cross in three points below, where a short groove (lines 0, 3
//   and 6) crosses each pair. Three stones (mutex 1) lie at the ends of those short grooves;
//   slid onto the three crossings they light all nine (mutex 0, one highlight each). The dark
//   first stone keeps the others a stone's width off. The stones and the first one's mask are
//   pictures of their own textures.
// - paint_brush_gallery: a sketch of a sun, a house and a tree (mutex 101 to 103, wanting
//   yellow, red and green), three pots below (mutex 1 red, 2 yellow, 3 green) and a brush
//   (mutex -1) whose "mask2_spt" is its tip. The areas, pots and the tip are pictures of their
//   own textures; everything has its hot spot at its top left, as the touch test places it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery";
constexpr int kWindowW = 512;
constexpr int kWindowH = 384;

struct TPt {
    float x;
    float y;
};

// A picture in a texture of its own, its hot spot given.
bool OwnTexture(const std::filesystem::path& folder, const std::string& file, const Canvas& c, int hx, int hy, std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + kFolder + file + ".png\" }\n" + "Sprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " + std::to_string(c.Height()) +
           " hotspot = " + std::to_string(hx) + ", " + std::to_string(hy) + " }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

TPt Along(TPt from, TPt through, float k)
{
    return {from.x + k * (through.x - from.x), from.y + k * (through.y - from.y)};
}

// --- The stones on lines.

constexpr int kStoneSide = 36;
constexpr int kStoneMaskSide = 40;

bool WriteStoneLines(const std::filesystem::path& folder)
{
    const std::string game = "stone_lines_gallery";
    const TPt top13{60, 50}, top10{452, 50};
    const TPt cross[3] = {{150, 240}, {256, 300}, {362, 240}};
    std::array<TPt, 14> p{};
    p[13] = top13;
    p[10] = top10;
    p[6] = Along(top13, cross[0], 1.35f); // line 1 through the left crossing
    p[0] = Along(top13, cross[1], 1.2f);  // line 2 through the middle one
    p[2] = Along(top13, cross[2], 1.2f);  // line 7 through the right one
    p[7] = Along(top10, cross[0], 1.2f);  // line 4
    p[5] = Along(top10, cross[1], 1.2f);  // line 5
    p[3] = Along(top10, cross[2], 1.35f); // line 8
    p[8] = {150, 160};                    // line 0: the short groove of the left crossing
    p[9] = {150, 330};
    p[1] = {186, 300}; // line 3, the middle one
    p[12] = {326, 300};
    p[4] = {362, 160}; // line 6, the right one
    p[11] = {362, 330};
    const int pairs[9][2] = {{8, 9}, {6, 13}, {0, 13}, {1, 12}, {7, 10}, {5, 10}, {4, 11}, {2, 13}, {3, 10}};

    // The atlas: the slate, then one highlight per line in its box, shelf by shelf.
    constexpr int kGlow = 6;
    struct TBox {
        int x, y, w, h;
        float ox, oy; // the box's corner in game coordinates
    };
    std::vector<TBox> boxes;
    int shelfX = 0, shelfY = kWindowH, shelfH = 0;
    constexpr int kAtlasW = 1024;
    for (const auto& pair : pairs) {
        const TPt a = p[static_cast<size_t>(pair[0])], b = p[static_cast<size_t>(pair[1])];
        const float x0 = std::floor(std::min(a.x, b.x)) - kGlow, y0 = std::floor(std::min(a.y, b.y)) - kGlow;
        const int w = static_cast<int>(std::ceil(std::max(a.x, b.x)) - x0) + kGlow;
        const int h = static_cast<int>(std::ceil(std::max(a.y, b.y)) - y0) + kGlow;
        if (shelfX + w > kAtlasW) {
            shelfX = 0;
            shelfY += shelfH;
            shelfH = 0;
        }
        boxes.push_back({shelfX, shelfY, w, h, x0, y0});
        shelfX += w;
        shelfH = std::max(shelfH, h);
    }
    Canvas atlas(kAtlasW, shelfY + shelfH);
    // The slate.
    Box(atlas, 0, 0, kWindowW, kWindowH, 14, Hex(0x2c3440));
    Box(atlas, 8, 8, kWindowW - 8, kWindowH - 8, 10, Hex(0x3e4958));
    for (int i = 0; i < 40; ++i) {
        const float x = 20.0f + static_cast<float>((i * 97) % 470), y = 20.0f + static_cast<float>((i * 53) % 340);
        Disc(atlas, x, y, 1.5f, Hex(0x4a5668));
    }
    for (const auto& pair : pairs) {
        const TPt a = p[static_cast<size_t>(pair[0])], b = p[static_cast<size_t>(pair[1])];
        Line(atlas, a.x, a.y, b.x, b.y, 4.0f, Hex(0x1c222a));
        Line(atlas, a.x, a.y + 1.0f, b.x, b.y + 1.0f, 1.5f, Hex(0x56647a));
    }
    for (const TPt& q : p) {
        Disc(atlas, q.x, q.y, 6.0f, Hex(0x1c222a));
        Disc(atlas, q.x, q.y, 3.5f, Hex(0x8a96a8));
    }
    for (const TPt& c : cross)
        Ring(atlas, c.x, c.y, 22.0f, 1.5f, Hex(0x6a7890, 0.8f));
    std::string res = Sprite(game, "spt_stone_lines_slate", 0, 0, kWindowW, kWindowH, 0, 0);
    std::string elements = Element(1, 5, States({"spt_stone_lines_slate"}), 0.0f, 0.0f, "");
    for (int k = 0; k < 9; ++k) {
        const TBox& box = boxes[static_cast<size_t>(k)];
        const TPt a = p[static_cast<size_t>(pairs[k][0])], b = p[static_cast<size_t>(pairs[k][1])];
        const float dx = static_cast<float>(box.x) - box.ox, dy = static_cast<float>(box.y) - box.oy;
        Line(atlas, a.x + dx, a.y + dy, b.x + dx, b.y + dy, 5.0f, Hex(0xffd860, 0.45f));
        Line(atlas, a.x + dx, a.y + dy, b.x + dx, b.y + dy, 2.5f, Hex(0xfff4c0));
        const std::string name = "spt_stone_lines_glow_" + std::to_string(k);
        res += Sprite(game, name, box.x, box.y, box.w, box.h, 0, 0);
        elements += Element(10 + k, 0, States({name}), box.ox, box.oy, "<visible>0</visible>");
    }

    bool ok = true;
    const std::uint32_t colours[3] = {0x202428, 0xc8a068, 0x58a878};
    const TPt starts[3] = {{150, 322}, {194, 300}, {362, 322}};
    for (int k = 0; k < 3; ++k) {
        Canvas stone(kStoneSide, kStoneSide);
        const float r = kStoneSide / 2.0f;
        Disc(stone, r, r, r - 1.0f, Shade(Hex(colours[k]), 0.6f));
        Disc(stone, r - 1.5f, r - 1.5f, r - 4.0f, Hex(colours[k]));
        Disc(stone, r - 6.0f, r - 7.0f, 4.0f, Hex(0xffffff, 0.35f));
        if (k == 0)
            Ring(stone, r, r, r - 9.0f, 1.5f, Hex(0xd0a040));
        const std::string file = game + "_stone" + std::to_string(k);
        ok = OwnTexture(folder, file, stone, kStoneSide / 2, kStoneSide / 2, res) && ok;
        std::string members = "<user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>";
        if (k == 0) {
            Canvas mask(kStoneMaskSide, kStoneMaskSide);
            Disc(mask, kStoneMaskSide / 2.0f, kStoneMaskSide / 2.0f, kStoneMaskSide / 2.0f, Hex(0x000000));
            ok = OwnTexture(folder, game + "_keep_off", mask, kStoneMaskSide / 2, kStoneMaskSide / 2, res) && ok;
            members += "<mask_spt>spt_" + game + "_keep_off</mask_spt>";
        }
        elements += Element(20 + k, 1, States({"spt_" + file}), starts[k].x, starts[k].y, members);
    }
    std::string head = "    <sound_win>snd_game_start</sound_win>\n    <points>";
    for (const TPt& q : p)
        head += Point("point", q.x, q.y);
    head += "</points>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's stones on lines: nine grooves of fourteen points, three stones "
                                         "(mutex 1) slid onto the three crossings light all nine (mutex 0)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, atlas, "The gallery's stones on lines: the slate and the nine lit grooves", res, desc) &&
           ok;
}

// --- The painted picture.

constexpr int kColours = 3;
const std::uint32_t kPaint[kColours + 1] = {0xf4f0e6, 0xd84838, 0xf0c830, 0x4aa04a};
constexpr int kBrushSide = 90;
constexpr int kTipSide = 24;
constexpr int kPotSide = 64;

bool WritePaintBrush(const std::filesystem::path& folder)
{
    const std::string game = "paint_brush_gallery";
    Canvas back(kWindowW, kWindowH);
    Box(back, 0, 0, kWindowW, kWindowH, 14, Hex(0x7a5a3a));
    Box(back, 10, 10, kWindowW - 10, kWindowH - 10, 8, Hex(0xfaf6ec));
    Line(back, 24, 236, 488, 236, 2.0f, Hex(0x8a8270));
    Box(back, 268, 180, 292, 236, 3, Hex(0x8a6a48));
    Box(back, 20, 276, 492, 372, 8, Hex(0xd8ccb4));
    std::string res = Sprite(game, "spt_paint_brush_paper", 0, 0, kWindowW, kWindowH, 0, 0);
    std::string elements = Element(1, 0, States({"spt_paint_brush_paper"}), 0.0f, 0.0f, "");

    bool ok = true;
    // The areas: a sun, a house, a tree crown; look k painted in colour k.
    struct TArea {
        const char* name;
        int w, h;
        float x, y;
        int need;
    };
    const TArea areas[3] = {{"sun", 96, 96, 380, 30, 2}, {"house", 140, 130, 60, 104, 1}, {"tree", 110, 100, 225, 86, 3}};
    for (int a = 0; a < 3; ++a) {
        const TArea& area = areas[a];
        std::vector<std::string> looks;
        for (int colour = 0; colour <= kColours; ++colour) {
            Canvas c(area.w, area.h);
            const Rgba fill = Hex(kPaint[colour]);
            const Rgba ink = Hex(0x4a4038);
            const float w = static_cast<float>(area.w), h = static_cast<float>(area.h);
            if (a == 0) {
                Disc(c, w / 2, h / 2, w / 2 - 2, ink);
                Disc(c, w / 2, h / 2, w / 2 - 5, fill);
            } else if (a == 1) {
                const std::vector<Pt> house = {{4, 50}, {w / 2, 4}, {w - 4, 50}, {w - 14, 50}, {w - 14, h - 4}, {14, h - 4}, {14, 50}};
                FillPolygon(c, house, ink);
                const std::vector<Pt> inner = {{12, 47}, {w / 2, 10}, {w - 12, 47}, {w - 18, 47}, {w - 18, h - 8}, {18, h - 8}, {18, 47}};
                FillPolygon(c, inner, fill);
                Box(c, w / 2 - 12, h - 44, w / 2 + 12, h - 8, 2, ink);
            } else {
                Disc(c, w / 2, h / 2, h / 2 - 2, ink);
                Disc(c, w / 2, h / 2, h / 2 - 5, fill);
                Disc(c, w / 2 - 24, h / 2 + 8, 22, ink);
                Disc(c, w / 2 - 24, h / 2 + 8, 19, fill);
                Disc(c, w / 2 + 24, h / 2 + 8, 22, ink);
                Disc(c, w / 2 + 24, h / 2 + 8, 19, fill);
            }
            const std::string file = game + "_" + area.name + std::to_string(colour);
            ok = OwnTexture(folder, file, c, 0, 0, res) && ok;
            looks.push_back("spt_" + file);
        }
        elements += Element(101 + a, 101 + a, States(looks), area.x, area.y,
                            Tag("need_state", area.need) + "<press_sound>snd_click</press_sound>");
    }
    // The pots.
    for (int colour = 1; colour <= kColours; ++colour) {
        Canvas c(kPotSide, kPotSide);
        Box(c, 6, 14, kPotSide - 6, kPotSide - 2, 10, Hex(0x5a4a3a));
        Box(c, 10, 18, kPotSide - 10, kPotSide - 6, 8, Hex(0x9a8670));
        Box(c, 4, 8, kPotSide - 4, 20, 5, Hex(0x5a4a3a));
        Box(c, 8, 10, kPotSide - 8, 18, 4, Hex(kPaint[colour]));
        Disc(c, kPotSide / 2.0f, 38, 9, Hex(kPaint[colour]));
        const std::string file = game + "_pot" + std::to_string(colour);
        ok = OwnTexture(folder, file, c, 0, 0, res) && ok;
        elements += Element(colour, colour, States({"spt_" + file}), 60.0f + 96.0f * static_cast<float>(colour - 1), 292.0f,
                            "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    // The brush: its tip at the top left, the handle running down to the right; look k carries
    // colour k on the tip.
    std::vector<std::string> brushLooks;
    for (int colour = 0; colour <= kColours; ++colour) {
        Canvas c(kBrushSide, kBrushSide);
        Line(c, 26, 26, 84, 84, 6.0f, Hex(0x6a3a20));
        Line(c, 26, 26, 80, 80, 3.5f, Hex(0xa86a3a));
        Line(c, 18, 18, 30, 30, 7.0f, Hex(0xb0b0b8));
        Disc(c, 12, 12, 10, Hex(0x5a4030));
        Disc(c, 12, 12, 8, colour == 0 ? Hex(0xd8c8a8) : Hex(kPaint[colour]));
        const std::string file = game + "_brush" + std::to_string(colour);
        ok = OwnTexture(folder, file, c, 0, 0, res) && ok;
        brushLooks.push_back("spt_" + file);
    }
    Canvas tip(kTipSide, kTipSide);
    Disc(tip, kTipSide / 2.0f, kTipSide / 2.0f, kTipSide / 2.0f - 1.0f, Hex(0x000000));
    ok = OwnTexture(folder, game + "_tip", tip, 0, 0, res) && ok;
    constexpr float kBrushX = 380.0f, kBrushY = 270.0f;
    elements += Element(200, -1, States(brushLooks), kBrushX, kBrushY,
                        Point("need_position", kBrushX, kBrushY) + "<mask2_spt>spt_" + game +
                            "_tip</mask2_spt><press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    const std::string desc = Description(kTool,
                                         "The gallery's painted picture: a brush (mutex -1) dipped into three pots (mutex 1 "
                                         "to 3) paints a sun, a house and a tree (mutex 101 to 103) their colours",
                                         game, "    <sound_win>snd_game_start</sound_win>\n", elements);
    return WriteGame(kTool, folder, game, back, "The gallery's painted picture: the paper", res, desc) && ok;
}

} // namespace

bool WriteStonePaintGames(const std::filesystem::path& folder)
{
    const bool stones = WriteStoneLines(folder);
    return WritePaintBrush(folder) && stones;
}
