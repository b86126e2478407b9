// The gallery's fitted pictures, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): a description (root "TWordsDesc"), resource script and picture.
// - fit_gallery: three picture cards (a house, a sailboat, a fir tree) in a tray below the
//   working area, whose ghosts show each card's place, turn and stretch inside it; a card
//   dropped in the area is selected (a gold frame) and the four sliders on the right set its
//   zoom, turn, width and height (a magnifier, a turning arrow, a level and an upright double
//   arrow above them). Within the tolerances a release snaps the card onto its ghost and locks
//   it with a sparkle.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kCard = 72;         // a card's tile; the card itself 64 x 64 about its middle
constexpr float kHalfCard = 32.0f;
constexpr int kKnobW = 30;
constexpr int kKnobH = 18;
constexpr float kAreaX1 = 20.0f;
constexpr float kAreaY1 = 20.0f;
constexpr float kAreaX2 = 340.0f;
constexpr float kAreaY2 = 262.0f;
constexpr float kTrackTop = 70.0f;
constexpr float kTrackBottom = 330.0f;
constexpr float kTrackX[4] = {374.0f, 410.0f, 446.0f, 482.0f};
constexpr float kPi = 3.14159265f;

// One filled shape of a card's drawing, about the card's middle.
struct TShape
{
    std::vector<Pt> points;
    std::uint32_t colour;
};

std::vector<Pt> Rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Pt> Circle(float cx, float cy, float r)
{
    std::vector<Pt> out;
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

struct TCard
{
    const char* name;
    std::uint32_t paper;
    std::vector<TShape> drawing;
    float startX, startY;
    float targetX, targetY, turn, scaleX, scaleY;
};

std::vector<TCard> Cards()
{
    return {
        {"house", 0xcfe4f0,
         {{Rect(-28, 18, 28, 28), 0x6a9a48},
          {Rect(-18, -4, 18, 20), 0xd8a060},
          {{{-24, -4}, {0, -24}, {24, -4}}, 0xb03a30},
          {Rect(-5, 6, 5, 20), 0x5a3a20},
          {Rect(8, 2, 15, 9), 0xf0e070}},
         70, 318, 95, 112, 20, 1.3f, 1.0f},
        {"boat", 0xd8ecf8,
         {{Rect(-28, 16, 28, 28), 0x3a70b0},
          {{{-26, 8}, {26, 8}, {18, 20}, {-18, 20}}, 0x6a4a30},
          {Rect(-1.5f, -24, 1.5f, 8), 0x3a2a1a},
          {{{3, -22}, {3, 4}, {22, 4}}, 0xf4f0e4},
          {{{-3, -16}, {-3, 4}, {-17, 4}}, 0xe8e0c8},
          {{{-1, -28}, {10, -25}, {-1, -22}}, 0xd03030}},
         170, 318, 200, 178, 350, 1.0f, 1.35f},
        {"tree", 0xf0ead0,
         {{Rect(-28, 20, 28, 28), 0x8a6a40},
          {Rect(-4, 10, 4, 22), 0x6a4020},
          {{{0, -27}, {14, -8}, {-14, -8}}, 0x2f7a38},
          {{{0, -16}, {18, 4}, {-18, 4}}, 0x2a6a30},
          {{{0, -4}, {22, 14}, {-22, 14}}, 0x245c2a},
          {Circle(0, -27, 3), 0xf0d040}},
         270, 318, 285, 92, -30, 0.8f, 1.2f},
    };
}

// The points turned by `degrees` after a stretch of (sx, sy), about (cx, cy), as the game draws
// a card.
std::vector<Pt> Placed(const std::vector<Pt>& points, float cx, float cy, float degrees, float sx, float sy)
{
    const float a = degrees * kPi / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    std::vector<Pt> out;
    for (const Pt& p : points) {
        const float x = p.x * sx, y = p.y * sy;
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    return out;
}

// A card in look `look` (1 normal, 2 under the pointer, 3 selected, 4 on its ghost) with its
// middle at (cx, cy).
void CardLook(Canvas& c, const TCard& card, float cx, float cy, int look)
{
    const Rgba frame = look == 4 ? Hex(0x40c050) : look == 3 ? Hex(0xf0c030) : look == 2 ? Hex(0xfff0b0) : Hex(0x4a3a2a);
    const float w = look >= 3 ? 4.0f : 3.0f;
    Box(c, cx - kHalfCard - w, cy - kHalfCard - w, cx + kHalfCard + w, cy + kHalfCard + w, 6, frame);
    Box(c, cx - kHalfCard, cy - kHalfCard, cx + kHalfCard, cy + kHalfCard, 4, Hex(card.paper));
    for (const TShape& shape : card.drawing)
        FillPolygon(c, Placed(shape.points, cx, cy, 0, 1, 1), Hex(shape.colour));
}

// The card's ghost on the board: its paper and drawing, dimmed, where it must go.
void Ghost(Canvas& c, const TCard& card)
{
    const auto at = [&](const std::vector<Pt>& points) {
        return Placed(points, card.targetX, card.targetY, card.turn, card.scaleX, card.scaleY);
    };
    const std::vector<Pt> paper = at(Rect(-kHalfCard, -kHalfCard, kHalfCard, kHalfCard));
    FillPolygon(c, paper, Hex(0x1c242c));
    for (const TShape& shape : card.drawing)
        FillPolygon(c, at(shape.points), Mix(Hex(shape.colour), Hex(0x1c242c), 0.72f));
    StrokePolygon(c, paper, 1.5f, Hex(0x8aa0b4));
}

// The slider knob in look `look` (1 normal, 2 under the pointer or dragged), its top left at (x, y).
void KnobLook(Canvas& c, float x, float y, int look)
{
    Box(c, x, y, x + kKnobW, y + kKnobH, 6, Hex(0x181818));
    Box(c, x + 2, y + 2, x + kKnobW - 2, y + kKnobH - 2, 5, look == 2 ? Hex(0xf0c040) : Hex(0xa8b0b8));
    Line(c, x + 8, y + kKnobH / 2.0f, x + kKnobW - 8, y + kKnobH / 2.0f, 1.2f, Hex(0x303030));
}

// The sign above slider `k`: a magnifier, a turning arrow, a level double arrow, an upright one.
void SliderSign(Canvas& c, int k, float cx, float cy)
{
    const Rgba ink = Hex(0xe8e0c8);
    if (k == 0) {
        Ring(c, cx - 3, cy - 3, 7, 1.8f, ink);
        Line(c, cx + 2, cy + 2, cx + 9, cy + 9, 2.2f, ink);
    } else if (k == 1) {
        for (int i = 0; i < 14; ++i) {
            const float a0 = (-60.0f + 20.0f * static_cast<float>(i)) * kPi / 180.0f;
            const float a1 = (-40.0f + 20.0f * static_cast<float>(i)) * kPi / 180.0f;
            Line(c, cx + 9 * std::cos(a0), cy + 9 * std::sin(a0), cx + 9 * std::cos(a1), cy + 9 * std::sin(a1), 1.6f, ink);
        }
        const float a = -60.0f * kPi / 180.0f;
        const float tx = cx + 9 * std::cos(a), ty = cy + 9 * std::sin(a);
        FillPolygon(c, {{tx - 5, ty - 3}, {tx + 3, ty - 5}, {tx + 1, ty + 4}}, ink);
    } else if (k == 2) {
        Line(c, cx - 9, cy, cx + 9, cy, 1.6f, ink);
        FillPolygon(c, {{cx - 11, cy}, {cx - 5, cy - 5}, {cx - 5, cy + 5}}, ink);
        FillPolygon(c, {{cx + 11, cy}, {cx + 5, cy - 5}, {cx + 5, cy + 5}}, ink);
    } else {
        Line(c, cx, cy - 9, cx, cy + 9, 1.6f, ink);
        FillPolygon(c, {{cx, cy - 11}, {cx - 5, cy - 5}, {cx + 5, cy - 5}}, ink);
        FillPolygon(c, {{cx, cy + 11}, {cx - 5, cy + 5}, {cx + 5, cy + 5}}, ink);
    }
}

std::string CardName(const TCard& card, int look)
{
    return std::string("spt_fit_") + card.name + "_" + std::to_string(look);
}

} // namespace

bool WriteFitGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_fit";
    const std::string game = "fit_gallery";
    const std::vector<TCard> cards = Cards();
    Canvas picture(kWidth, kHeight + 3 * kCard + kKnobH);
    // The frame, the working area with the ghosts, the tray and the four slider tracks.
    Box(picture, 4, 4, kWidth - 4, kHeight - 4, 16, Hex(0x2a2622));
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 12, Hex(0x3a342c));
    Box(picture, kAreaX1 - 4, kAreaY1 - 4, kAreaX2 + 4, kAreaY2 + 4, 8, Hex(0xb09060));
    Box(picture, kAreaX1, kAreaY1, kAreaX2, kAreaY2, 6, Hex(0x28323c));
    for (const TCard& card : cards)
        Ghost(picture, card);
    Box(picture, kAreaX1, 276, kAreaX2, 362, 8, Hex(0x2a241e));
    for (const TCard& card : cards)
        Box(picture, card.startX - 38, card.startY - 38, card.startX + 38, card.startY + 38, 6, Hex(0x221c16));
    Box(picture, 356, kAreaY1 - 4, kWidth - 16, 362, 8, Hex(0x2a241e));
    for (int k = 0; k < 4; ++k) {
        const float x = kTrackX[k];
        SliderSign(picture, k, x, 42);
        Box(picture, x - 3, kTrackTop - 2, x + 3, kTrackBottom + 2, 3, Hex(0x121212));
        Line(picture, x - 8, kTrackTop, x + 8, kTrackTop, 1.2f, Hex(0x807060));
        Line(picture, x - 8, kTrackBottom, x + 8, kTrackBottom, 1.2f, Hex(0x807060));
        Line(picture, x - 5, (kTrackTop + kTrackBottom) / 2.0f, x + 5, (kTrackTop + kTrackBottom) / 2.0f, 1.0f, Hex(0x807060));
        // Less at the top, more at the bottom.
        Line(picture, x - 4, kTrackTop - 12, x + 4, kTrackTop - 12, 1.2f, Hex(0xc0b090));
        Line(picture, x - 4, kTrackBottom + 12, x + 4, kTrackBottom + 12, 1.2f, Hex(0xc0b090));
        Line(picture, x, kTrackBottom + 8, x, kTrackBottom + 16, 1.2f, Hex(0xc0b090));
    }
    std::string res = Sprite(game, "spt_fit_back", 0, 0, kWidth, kHeight, 0, 0);
    for (size_t i = 0; i < cards.size(); ++i)
        for (int look = 1; look <= 4; ++look) {
            const int x = (look - 1) * kCard;
            const int y = kHeight + static_cast<int>(i) * kCard;
            CardLook(picture, cards[i], static_cast<float>(x) + kCard / 2.0f, static_cast<float>(y) + kCard / 2.0f, look);
            res += Sprite(game, CardName(cards[i], look), x, y, kCard, kCard, kCard / 2, kCard / 2);
        }
    for (int look = 1; look <= 2; ++look) {
        const int x = 4 * kCard + (look - 1) * kKnobW;
        const int y = kHeight;
        KnobLook(picture, static_cast<float>(x), static_cast<float>(y), look);
        res += Sprite(game, "spt_fit_knob_" + std::to_string(look), x, y, kKnobW, kKnobH, kKnobW / 2, kKnobH / 2);
    }

    std::string elements = Element(90, 0, States({"spt_fit_back"}), 0, 0, "");
    for (size_t i = 0; i < cards.size(); ++i) {
        const TCard& c = cards[i];
        const std::vector<std::pair<float, float>> points = {
            {0.5f, 1.5f}, {-180.0f, 180.0f}, {0.5f, 1.5f}, {0.5f, 1.5f}, {c.targetX, c.targetY},
            {0.0f, c.turn}, {c.scaleX, c.scaleY}, {6.0f, 6.0f}, {0.0f, 5.0f}, {0.05f, 0.05f},
        };
        elements += Element(static_cast<int>(i) + 1, 1,
                            States({CardName(c, 1), CardName(c, 1), CardName(c, 2), CardName(c, 3), CardName(c, 4)}),
                            c.startX, c.startY,
                            Points(points) + Text("press_sound", "snd_click") + Text("user_sound1", "snd_game_start") +
                                Text("particle_fx", "dialog_sparkle") + "<cursor>spt_cursor_hand</cursor>");
    }
    const std::vector<std::string> knobLooks = {"spt_fit_knob_1", "spt_fit_knob_1", "spt_fit_knob_2"};
    for (int k = 0; k < 4; ++k)
        elements += Element(212 + k, 12 + k, States(knobLooks), kTrackX[k], (kTrackTop + kTrackBottom) / 2.0f,
                            Tag("min_height", static_cast<int>(kTrackTop)) + Tag("max_height", static_cast<int>(kTrackBottom)) +
                                Text("press_sound", "snd_click") + Text("user_sound2", "snd_hover") +
                                "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <points size=\"2\">" + Point("point", kAreaX1, kAreaY1) + Point("point", kAreaX2, kAreaY2) +
                             "</points>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's fitted pictures: three cards (mutex 1, Points their slider "
                                         "ranges, targets and tolerances) dragged into the working area (points) and "
                                         "fitted by the zoom, turn, width and height knobs (mutex 12 to 15, ids 212 "
                                         "to 215, min_height and max_height their track)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's fitted pictures: the board, the cards and the knobs", res,
                     desc);
}
