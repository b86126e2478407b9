// The gallery's games of toggled looks, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture of looks each.
// - doll_gallery: a doll (scenery) wearing a hat, a shirt, a skirt and shoes, each a part
//   ("mutex" 1 to 4) whose picture a click changes; the card beside her (scenery) shows the
//   outfit she wants. Three colours, each with its own pattern (plain, stripes, dots).
// - eyes_gallery: five eyes in an arc, shut (looks 0 and 1) or open (look 2); a press opens an
//   eye, which then shuts the eyes its "drop_spt" lists and opens those of its "neighbors".
// - push_lamps_gallery: five lamps ("mutex" 1 to 5) on a ring; a click lights one and puts out
//   those its "neighbors" names. Looks 0 and 1 off, 2 off under the pointer, 3 lit.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_toggle";
constexpr float kTogglePi = 3.14159265f;

// --- The doll ---

// The three colours of the clothes; each wears its own pattern, so that they tell apart without
// their colour too.
const std::uint32_t kCloth[3] = {0xc8463a, 0x3a66c4, 0x3a9a56};

// The pattern's colour at a point: 0 plain, 1 stripes, 2 dots.
Rgba Cloth(int variant, float x, float y, float s)
{
    const Rgba base = Hex(kCloth[variant]);
    const Rgba light = Mix(base, Hex(0xffffff), 0.45f);
    if (variant == 1 && static_cast<int>(std::floor((x + y) / (9.0f * s))) % 2 == 0)
        return light;
    if (variant == 2) {
        const float step = 14.0f * s;
        const float gx = x - step * std::round(x / step);
        const float gy = y - step * std::round(y / step);
        if (std::hypot(gx, gy) < 3.5f * s)
            return light;
    }
    return base;
}

// A shape of the doll in its own units around (0, 0), drawn at (cx, cy) scaled by s.
std::vector<Pt> Placed(const std::vector<Pt>& shape, float cx, float cy, float s)
{
    std::vector<Pt> out;
    for (const Pt& p : shape)
        out.push_back({cx + p.x * s, cy + p.y * s});
    return out;
}

void ClothPolygon(Canvas& c, const std::vector<Pt>& shape, float cx, float cy, float s, int variant)
{
    const std::vector<Pt> placed = Placed(shape, cx, cy, s);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Bounds(placed, x0, y0, x1, y1);
    c.FillColor(x0 - 2, y0 - 2, x1 + 2, y1 + 2, [&](float x, float y) { return SdPolygon(x, y, placed) - 1.5f * s; },
                Hex(0x2a2026));
    c.Fill(x0, y0, x1, y1, [&](float x, float y) { return SdPolygon(x, y, placed); },
           [&](float x, float y) { return Cloth(variant, x - cx, y - cy, s); });
}

// The parts, each around its own middle: the hat (130 x 64), the shirt (150 x 92), the skirt
// (160 x 80), the shoes (120 x 28).
constexpr int kPartW[4] = {130, 150, 160, 120};
constexpr int kPartH[4] = {64, 92, 80, 28};
// Their middles below the doll's middle, and how many pictures each has.
constexpr float kPartY[4] = {-130.0f, -22.0f, 64.0f, 148.0f};
constexpr int kPartLooks[4] = {3, 3, 3, 2};

void Hat(Canvas& c, float cx, float cy, float s, int variant)
{
    ClothPolygon(c, {{-34, -30}, {34, -30}, {38, 14}, {-38, 14}}, cx, cy, s, variant);
    ClothPolygon(c, {{-62, 10}, {62, 10}, {56, 22}, {-56, 22}}, cx, cy, s, variant);
    Box(c, cx - 36 * s, cy + 2 * s, cx + 36 * s, cy + 10 * s, 2 * s, Hex(0xf4e6c8));
}

void Shirt(Canvas& c, float cx, float cy, float s, int variant)
{
    ClothPolygon(c, {{-40, -44}, {-15, -44}, {0, -32}, {15, -44}, {40, -44}, {72, -16}, {56, 0}, {38, -14}, {38, 44},
                     {-38, 44}, {-38, -14}, {-56, 0}, {-72, -16}},
                 cx, cy, s, variant);
    for (int b = 0; b < 3; ++b)
        Disc(c, cx, cy + (-14.0f + 18.0f * static_cast<float>(b)) * s, 3.5f * s, Hex(0xf4e6c8));
}

void Skirt(Canvas& c, float cx, float cy, float s, int variant)
{
    ClothPolygon(c, {{-34, -38}, {34, -38}, {74, 36}, {-74, 36}}, cx, cy, s, variant);
    Box(c, cx - 36 * s, cy - 40 * s, cx + 36 * s, cy - 30 * s, 2 * s, Shade(Hex(kCloth[variant]), 0.7f));
}

void Shoes(Canvas& c, float cx, float cy, float s, int variant)
{
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = cx + side * 8 * s;
        const float x1 = cx + side * 54 * s;
        Box(c, std::min(x0, x1) - 1.5f * s, cy - 13.5f * s, std::max(x0, x1) + 1.5f * s, cy + 13.5f * s, 10 * s,
            Hex(0x2a2026));
        c.Fill(std::min(x0, x1), cy - 12 * s, std::max(x0, x1), cy + 12 * s,
               [=](float x, float y) { return SdRoundBox(x, y, std::min(x0, x1), cy - 12 * s, std::max(x0, x1), cy + 12 * s, 9 * s); },
               [&](float x, float y) { return Cloth(variant, x - cx, y - cy, s); });
    }
}

void Part(Canvas& c, int part, float cx, float cy, float s, int variant)
{
    switch (part) {
    case 0:
        Hat(c, cx, cy, s, variant);
        break;
    case 1:
        Shirt(c, cx, cy, s, variant);
        break;
    case 2:
        Skirt(c, cx, cy, s, variant);
        break;
    default:
        Shoes(c, cx, cy, s, variant);
        break;
    }
}

// The doll herself around her middle: the head, the hair, the arms and the legs.
void Body(Canvas& c, float cx, float cy, float s)
{
    const Rgba skin = Hex(0xf0c8a0);
    const Rgba edge = Hex(0x8a5a40);
    for (float side : {-1.0f, 1.0f}) {
        Line(c, cx + side * 50 * s, cy - 50 * s, cx + side * 76 * s, cy + 6 * s, 8 * s, edge);
        Line(c, cx + side * 50 * s, cy - 50 * s, cx + side * 76 * s, cy + 6 * s, 6.5f * s, skin);
        Disc(c, cx + side * 77 * s, cy + 10 * s, 9 * s, edge);
        Disc(c, cx + side * 77 * s, cy + 10 * s, 7.5f * s, skin);
        Line(c, cx + side * 16 * s, cy + 96 * s, cx + side * 20 * s, cy + 142 * s, 8 * s, edge);
        Line(c, cx + side * 16 * s, cy + 96 * s, cx + side * 20 * s, cy + 142 * s, 6.5f * s, skin);
    }
    Box(c, cx - 9 * s, cy - 74 * s, cx + 9 * s, cy - 56 * s, 3 * s, skin);
    Disc(c, cx, cy - 96 * s, 31.5f * s, edge);
    Disc(c, cx, cy - 96 * s, 30 * s, skin);
    c.FillColor(cx - 34 * s, cy - 130 * s, cx + 34 * s, cy - 90 * s,
                [=](float x, float y) {
                    return std::max(SdCircle(x, y, cx, cy - 100 * s, 32 * s), -SdCircle(x, y, cx, cy - 80 * s, 28 * s));
                },
                Hex(0x6a3a1c));
    for (float side : {-1.0f, 1.0f}) {
        Disc(c, cx + side * 11 * s, cy - 94 * s, 4 * s, Hex(0x2a2026));
        Disc(c, cx + side * 19 * s, cy - 82 * s, 5 * s, Hex(0xf0a090, 0.7f));
    }
    c.FillColor(cx - 12 * s, cy - 86 * s, cx + 12 * s, cy - 74 * s,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy - 88 * s, 10 * s)) - 1.6f * s + (y < cy - 82 * s ? 10.0f : 0.0f); },
                Hex(0xa03a3a));
}

constexpr int kBodyW = 180;
constexpr int kBodyH = 300;
constexpr int kCardW = 150;
constexpr int kCardH = 250;
// The doll's wanted outfit and the one she starts in, by part.
constexpr int kWanted[4] = {2, 0, 1, 1};
constexpr int kFirst[4] = {0, 1, 2, 0};

bool WriteDoll(const std::filesystem::path& folder)
{
    const std::string game = "doll_gallery";
    // Row 0: the doll and the card; below it, a row per part, its pictures side by side.
    int height = kBodyH;
    for (int part = 0; part < 4; ++part)
        height += kPartH[part];
    // As wide as the doll and her card, or as the widest row of pictures (three skirts).
    Canvas picture(std::max(kBodyW + kCardW + 4, 3 * kPartW[2]), height);
    std::string res;
    Body(picture, kBodyW / 2.0f, kBodyH / 2.0f, 1.0f);
    res += Sprite(game, "spt_doll_body", 0, 0, kBodyW, kBodyH, kBodyW / 2, kBodyH / 2);
    // The card: a framed picture of the doll in her wanted outfit, at half her size.
    const float cardX = static_cast<float>(kBodyW + 4);
    Box(picture, cardX, 0, cardX + kCardW, kCardH, 12, Hex(0x7a5430));
    Box(picture, cardX + 8, 8, cardX + kCardW - 8, kCardH - 8, 8, Hex(0xf4ecd8));
    const float cardMiddleX = cardX + kCardW / 2.0f;
    const float cardMiddleY = kCardH / 2.0f + 6.0f;
    Body(picture, cardMiddleX, cardMiddleY, 0.62f);
    for (int part = 0; part < 4; ++part)
        Part(picture, part, cardMiddleX, cardMiddleY + kPartY[part] * 0.62f, 0.62f, kWanted[part]);
    res += Sprite(game, "spt_doll_card", kBodyW + 4, 0, kCardW, kCardH, kCardW / 2, kCardH / 2);

    static const char* const kNames[4] = {"hat", "shirt", "skirt", "shoes"};
    int y = kBodyH;
    std::string elements = Element(1, 0, States({"spt_doll_body"}), 170.0f, 200.0f, "");
    for (int part = 0; part < 4; ++part) {
        std::vector<std::string> looks;
        for (int v = 0; v < kPartLooks[part]; ++v) {
            const int x = v * kPartW[part];
            Part(picture, part, static_cast<float>(x) + kPartW[part] / 2.0f, static_cast<float>(y) + kPartH[part] / 2.0f,
                 1.0f, v);
            const std::string name = std::string("spt_doll_") + kNames[part] + "_" + std::to_string(v);
            res += Sprite(game, name, x, y, kPartW[part], kPartH[part], kPartW[part] / 2, kPartH[part] / 2);
            looks.push_back(name);
        }
        elements += Element(2 + part, 1 + part, States(looks), 170.0f, 200.0f + kPartY[part],
                            Tag("first_state", kFirst[part]) + Tag("need_state", kWanted[part]) +
                                Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
        y += kPartH[part];
    }
    elements += Element(9, 0, States({"spt_doll_card"}), 400.0f, 200.0f, "");
    const std::string desc = Description(kTool,
                                         "The gallery's doll: her hat, shirt, skirt and shoes (mutex 1 to 4) change their "
                                         "picture at a click; the card (scenery) shows the outfit she wants (need_state)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's doll: the doll, her card, and three hats, shirts and skirts and two pairs of shoes", res,
                     desc);
}

// --- The eyes ---

constexpr int kEyeW = 92;
constexpr int kEyeH = 60;

// An eye: 0 shut (a lid with lashes), 1 open (white, a blue iris, a glint).
void Eye(Canvas& c, float x0, float y0, bool open)
{
    const float cx = x0 + kEyeW / 2.0f;
    const float cy = y0 + kEyeH / 2.0f;
    // The almond: where two large circles meet.
    const auto almond = [=](float x, float y, float grow) {
        return std::max(SdCircle(x, y, cx, cy + 34, 52 + grow), SdCircle(x, y, cx, cy - 34, 52 + grow));
    };
    c.FillColor(x0, y0, x0 + kEyeW, y0 + kEyeH, [=](float x, float y) { return almond(x, y, 3.0f); }, Hex(0x4a2c20));
    if (open) {
        c.FillColor(x0, y0, x0 + kEyeW, y0 + kEyeH, [=](float x, float y) { return almond(x, y, 0.0f); }, Hex(0xfaf6ee));
        c.FillColor(x0, y0, x0 + kEyeW, y0 + kEyeH,
                    [=](float x, float y) { return std::max(SdCircle(x, y, cx, cy, 16), almond(x, y, 0.0f)); }, Hex(0x3a78c0));
        Disc(c, cx, cy, 7, Hex(0x141018));
        Disc(c, cx + 5, cy - 5, 3, Hex(0xffffff));
    } else {
        c.FillColor(x0, y0, x0 + kEyeW, y0 + kEyeH, [=](float x, float y) { return almond(x, y, 0.0f); }, Hex(0xe0b08c));
        Line(c, cx - 36, cy + 2, cx + 36, cy + 2, 2.2f, Hex(0x4a2c20));
        for (int k = -3; k <= 3; ++k) {
            const float x = cx + static_cast<float>(k) * 10.0f;
            Line(c, x, cy + 3, x + static_cast<float>(k) * 1.5f, cy + 13, 1.6f, Hex(0x4a2c20));
        }
    }
}

bool WriteEyes(const std::filesystem::path& folder)
{
    const std::string game = "eyes_gallery";
    Canvas picture(2 * kEyeW, kEyeH);
    Eye(picture, 0, 0, false);
    Eye(picture, kEyeW, 0, true);
    std::string res = Sprite(game, "spt_eyes_shut", 0, 0, kEyeW, kEyeH, kEyeW / 2, kEyeH / 2) +
                      Sprite(game, "spt_eyes_open", kEyeW, 0, kEyeW, kEyeH, kEyeW / 2, kEyeH / 2);
    // Eye i shuts the eyes of its first list and opens those of its second: five presses at
    // the least open all five.
    const char* const shuts[5] = {"3|4", "", "1|0", "1|4", "1"};
    const char* const opens[5] = {"1", "", "", "", ""};
    std::string elements;
    for (int i = 0; i < 5; ++i) {
        const float x = 64.0f + 96.0f * static_cast<float>(i);
        const float y = 170.0f + 16.0f * static_cast<float>((i - 2) * (i - 2));
        std::string members = Text("cursor", "spt_cursor_hand");
        if (*shuts[i])
            members += Text("drop_spt", shuts[i]);
        if (*opens[i])
            members += Text("neighbors", opens[i]);
        elements += Element(i + 1, 1, States({"spt_eyes_shut", "spt_eyes_shut", "spt_eyes_open"}), x, y, members);
    }
    const std::string desc = Description(kTool,
                                         "The gallery's eyes: five eyes (looks 0 and 1 shut, 2 open); a press opens one, "
                                         "which then shuts the eyes its drop_spt lists and opens those its neighbors lists "
                                         "(element indexes)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's eyes: an eye shut and open", res, desc);
}

// --- The switches ---

constexpr int kLamp = 88;

// A lamp: 1 off (dark glass), 2 off under the pointer (a light rim), 3 lit (a glowing bulb).
void Lamp(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kLamp / 2.0f;
    const float cy = y0 + kLamp / 2.0f;
    if (look == 3)
        for (int k = 0; k < 8; ++k)
            Disc(c, cx, cy, 43.0f - static_cast<float>(k) * 2.0f, Hex(0xffe890, 0.08f));
    Disc(c, cx, cy, 33, look == 2 ? Hex(0xf0e0b0) : Hex(0x5a4630));
    Disc(c, cx, cy, 28, look == 3 ? Hex(0xfff0a0) : Hex(0x3a3848));
    Disc(c, cx, cy, 20, look == 3 ? Hex(0xffd040) : Hex(0x4c4a5c));
    Disc(c, cx - 9, cy - 9, 6, look == 3 ? Hex(0xffffff, 0.9f) : Hex(0x8a88a0, 0.6f));
}

bool WriteSwitches(const std::filesystem::path& folder)
{
    const std::string game = "push_lamps_gallery";
    Canvas picture(3 * kLamp, kLamp);
    std::string res;
    for (int look = 1; look <= 3; ++look) {
        Lamp(picture, static_cast<float>((look - 1) * kLamp), 0, look);
        res += Sprite(game, "spt_push_lamp_" + std::to_string(look), (look - 1) * kLamp, 0, kLamp, kLamp, kLamp / 2,
                      kLamp / 2);
    }
    const auto lamp = [](int look) { return "spt_push_lamp_" + std::to_string(look); };
    const std::string looks = States({lamp(1), lamp(1), lamp(2), lamp(3)});
    // Lamp 1 puts out 2 and 3, 2 puts out 4, 3 puts out 4 and 5, 4 puts out 5; around the ring
    // they stand 3, 5, 1, 4, 2.
    const int ring[5] = {3, 5, 1, 4, 2};
    const char* const neighbours[6] = {"", "2|3", "4", "4|5", "5", ""};
    std::string elements;
    for (int place = 0; place < 5; ++place) {
        const int number = ring[place];
        const float a = -kTogglePi / 2.0f + 2.0f * kTogglePi * static_cast<float>(place) / 5.0f;
        std::string members = Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand");
        if (*neighbours[number])
            members += Text("neighbors", neighbours[number]);
        elements += Element(number, number, looks, 256.0f + 120.0f * std::cos(a), 200.0f + 120.0f * std::sin(a), members);
    }
    const std::string desc = Description(kTool,
                                         "The gallery's push lamps: five lamps (mutex 1 to 5); a click lights one and puts "
                                         "out the lamps its neighbors names",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's push lamps: a lamp off, under the pointer and lit", res,
                     desc);
}

} // namespace

bool WriteToggleGames(const std::filesystem::path& folder)
{
    bool ok = WriteDoll(folder);
    ok = WriteEyes(folder) && ok;
    return WriteSwitches(folder) && ok;
}
