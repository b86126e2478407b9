// The gallery's ring shift, place-and-turn swap and chain exchange, written into
// OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at (256, 160): its description
// (root "TWordsDesc"), resource script and one picture of its looks.
// - ring_shift_gallery: six numbered beads on the six spots of a ring, each spot marked with its
//   number and the steps a bead walks when it lands there ("paint", which stays with the spot). A press on a
//   bead walks it backwards round the ring; won when bead n stands on spot n.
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

// The board takes the top 512 x 384 of each picture, and the cells with the looks of the pieces
// are stacked below it from y = kHeight. A canvas must therefore be kHeight plus rows times cell
// size high, and a row of looks must fit in 512 pixels; the widest here is four cells of 88, or
// 352.
constexpr int kWidth = 512;
constexpr int kHeight = 384;

// The ring shift.
constexpr int kBead = 64;
constexpr float kRingX = 256.0f;
constexpr float kRingY = 192.0f;
// On a ring of six spots, neighbours stand exactly one radius apart. With 104, sockets of radius
// 36 keep a gap of 32, and the numbers drawn 48 further out reach y = 40 at the top, still inside
// the panel that starts at 18.
constexpr float kRingRadius = 104.0f;
// The steps of each spot, clockwise from the top, and the bead on each spot at the start (bead
// n belongs on spot n - 1).
const int kSpotSteps[6] = {1, 2, 1, 3, 2, 1};
// Must hold each of 1 to 6 once: the value serves as the element's id and, less one, as the index
// of its home spot. Bead 1 already starts at home; the other five do not.
const int kRingStart[6] = {1, 3, 5, 6, 2, 4};

// The factor is 60 degrees in radians. Sine for x and minus cosine for y put spot 0 at the top
// and, as y grows downwards, run the spots clockwise: spot 1 is at about (346, 140), spot 2 at
// about (346, 244).
float SpotX(int s)
{
    return kRingX + kRingRadius * std::sin(static_cast<float>(s) * 1.0471976f);
}

float SpotY(int s)
{
    return kRingY - kRingRadius * std::cos(static_cast<float>(s) * 1.0471976f);
}

// A bead of number `n` in look `look` (1 idle, 2 under the pointer, 3 on its spot).
void BeadLook(Canvas& c, float x0, float y0, int n, int look)
{
    const float cx = x0 + kBead / 2.0f;
    const float cy = y0 + kBead / 2.0f;
    // Drawn before the dark rim of radius 28, so only a green band 3 pixels wide shows round it.
    // Its radius of 31 stays within the half cell of 32; a larger one would run into the
    // neighbouring looks in the picture.
    if (look == 3)
        Disc(c, cx, cy, 31.0f, Hex(0x70d070));
    Disc(c, cx, cy, 28.0f, Hex(0x141a20));
    Disc(c, cx, cy, 25.0f, look == 2 ? Hex(0x8cb8e8) : Hex(0x5a88c0));
    Digit(c, cx - 9.0f, cy - 17.0f, 34.0f, n, Hex(0xf4f0e0));
}

// Both the resource script and the element's states take their names from here, so a sprite and
// the references to it cannot drift apart.
std::string BeadName(int n, int look)
{
    return "spt_ring_bead_" + std::to_string(n) + "_" + std::to_string(look);
}

// The four writers share one course: paint the board, paint the looks below it while adding a
// sprite entry for each cell, build the elements that refer to those sprites by name, then hand
// picture, resources and description to WriteGame, whose result is returned.
bool WriteRingShift(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_ring_shift";
    const std::string game = "ring_shift_gallery";
    Canvas picture(kWidth, kHeight + 6 * kBead);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x262430));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x36344a));
    Ring(picture, kRingX, kRingY, kRingRadius, 8.0f, Hex(0x6a6480));
    // Each spot: a socket, its number outside the ring and its steps as dots inside it.
    for (int s = 0; s < 6; ++s) {
        const float x = SpotX(s);
        const float y = SpotY(s);
        Disc(picture, x, y, 36.0f, Hex(0x6a6480));
        Disc(picture, x, y, 32.0f, Hex(0x1c1a26));
        // Scaling the spot's offset from the centre moves it along its own radius: the number
        // lands 152 from the centre and the steps, computed the same way below, 56 from it. For
        // spot 0 that gives y = 40 and y = 136.
        const float ox = kRingX + (kRingRadius + 48.0f) * (x - kRingX) / kRingRadius;
        const float oy = kRingY + (kRingRadius + 48.0f) * (y - kRingY) / kRingRadius;
        Digit(picture, ox - 6.0f, oy - 10.0f, 20.0f, s + 1, Hex(0xf0d070));
        const float ix = kRingX + (kRingRadius - 48.0f) * (x - kRingX) / kRingRadius;
        const float iy = kRingY + (kRingRadius - 48.0f) * (y - kRingY) / kRingRadius;
        // Subtracting half of (count - 1) centres the row on ix: two dots lie at -5 and +5, three
        // at -10, 0 and +10. The division must stay in floating point, or an even count would sit
        // off centre.
        for (int d = 0; d < kSpotSteps[s]; ++d)
            Disc(picture, ix + 10.0f * (static_cast<float>(d) - (kSpotSteps[s] - 1) / 2.0f), iy, 4.0f, Hex(0xe07050));
    }
    std::string res = Sprite(game, "spt_ring_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 6; ++n)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kBead;
            // One row for each bead and one column for each look: bead 4 in look 3 has its corner
            // at (128, 576). The last row ends at 768, the height of the canvas.
            const int y = kHeight + (n - 1) * kBead;
            BeadLook(picture, static_cast<float>(x), static_cast<float>(y), n, look);
            res += Sprite(game, BeadName(n, look), x, y, kBead, kBead, kBead / 2, kBead / 2);
        }
    std::string elements = Element(90, 0, States({"spt_ring_back"}), 0, 0, "");
    // Walks the spots and not the bead numbers, because the order of the elements is what tells
    // the order round the ring. Sorting them by id would scramble the start position.
    for (int s = 0; s < 6; ++s) {
        const int n = kRingStart[s];
        // The idle look is listed twice, so states 0 and 1 look alike and the looks keep their own
        // numbers as state indices. Position and paint come from the spot s, need_position from
        // the bead n: spot 1 holds bead 3, which gets paint 2 and wants spot 2.
        elements += Element(n, 100, States({BeadName(n, 1), BeadName(n, 1), BeadName(n, 2), BeadName(n, 3)}), SpotX(s),
                            SpotY(s),
                            Point("need_position", SpotX(n - 1), SpotY(n - 1)) + Tag("paint", kSpotSteps[s]) +
                                Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                                Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <pause_time>0.25</pause_time>\n";
    const std::string desc = Description(tool,
                                         "The gallery's ring shift: six beads (mutex 100) in ring order by element "
                                         "order, each with the steps of its spot as paint; need_position the spot of "
                                         "its number",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's ring shift: the ring and the beads", res, desc);
}

// The place-and-turn swap.
constexpr int kTurnPiece = 88;
const float kTurnColumns[3] = {136.0f, 256.0f, 376.0f};
// Rows 132 apart leave room for the pips under the upper slots: these are centred at y = 180,
// while the lower sockets begin at 210.
const float kTurnRows[2] = {124.0f, 256.0f};
// Each slot's angle in degrees, row by row, and the piece (its pips) on each slot at the start.
const int kSlotAngles[6] = {0, 90, 180, 270, 180, 90};
// Each row of three must hold 1, 2 and 3 once. A repeat would give two pieces the same id and the
// same goal, and leave another slot without a piece that wants it. As set, no piece starts on its
// goal.
const int kTurnStart[6] = {2, 3, 1, 3, 1, 2};

// A piece of kind `kind` (1 round, 2 square) with `pips` pips and an arrow up, in look `look`
// (1 idle, 2 under the pointer, 3 selected, 4 placed).
void TurnPieceLook(Canvas& c, float x0, float y0, int kind, int pips, int look)
{
    const float cx = x0 + kTurnPiece / 2.0f;
    const float cy = y0 + kTurnPiece / 2.0f;
    // Selected and placed show in the rim, the pointer in the face, so the two signals stay
    // distinct. The rim is the 6 pixels left uncovered when the face is painted over it, which is
    // why it is drawn first.
    const Rgba rim = look == 3 ? Hex(0xffe060) : look == 4 ? Hex(0x70d070) : Hex(0x141414);
    const Rgba face = look == 2 ? Hex(0xe8c890) : kind == 1 ? Hex(0xc89858) : Hex(0x9aa8b8);
    if (kind == 1) {
        Disc(c, cx, cy, 40.0f, rim);
        Disc(c, cx, cy, 34.0f, face);
    } else {
        Box(c, cx - 40, cy - 40, cx + 40, cy + 40, 8, rim);
        Box(c, cx - 34, cy - 34, cx + 34, cy + 34, 6, face);
    }
    // The arrow at the top edge shows the way the piece is turned.
    for (int k = 0; k < 8; ++k)
        Box(c, cx - 2.0f - static_cast<float>(k), cy - 30.0f + 2.0f * static_cast<float>(k), cx + 2.0f + static_cast<float>(k),
            cy - 28.0f + 2.0f * static_cast<float>(k), 0, Hex(0x3a2010));
    // The pips sit below the middle, with their tops at cy, clear of the arrow that ends at cy -
    // 14. Three of them are spread at -16, 0 and +16.
    for (int d = 0; d < pips; ++d)
        Disc(c, cx + 16.0f * (static_cast<float>(d) - (pips - 1) / 2.0f), cy + 6.0f, 6.0f, Hex(0x201810));
}

std::string TurnPieceName(int kind, int pips, int look)
{
    return "spt_turn_piece_" + std::to_string(kind) + "_" + std::to_string(pips) + "_" + std::to_string(look);
}

bool WriteTurnSwap(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_turn_swap";
    const std::string game = "turn_swap_gallery";
    Canvas picture(kWidth, kHeight + 6 * kTurnPiece);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2622));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3c3630));
    // Each slot: a socket, its pips below it.
    for (int s = 0; s < 6; ++s) {
        const float x = kTurnColumns[s % 3];
        const float y = kTurnRows[s / 3];
        Box(picture, x - 46, y - 46, x + 46, y + 46, 10, Hex(0x1c1814));
        // Slot s shows s % 3 + 1 pips, the count of the piece that belongs there, so s % 3 is
        // already the count less one that the centring needs.
        for (int d = 0; d <= s % 3; ++d)
            Disc(picture, x + 14.0f * (static_cast<float>(d) - (s % 3) / 2.0f), y + 56.0f, 4.0f, Hex(0xf0d070));
    }
    std::string res = Sprite(game, "spt_turn_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int kind = 1; kind <= 2; ++kind)
        for (int pips = 1; pips <= 3; ++pips)
            for (int look = 1; look <= 4; ++look) {
                const int x = (look - 1) * kTurnPiece;
                // Kind and pips fold into one row number from 0 to 5: the square piece with 3 pips
                // is row 5, at y = 384 + 440 = 824. The canvas has 6 rows for this; another kind
                // or pip count needs more.
                const int y = kHeight + ((kind - 1) * 3 + pips - 1) * kTurnPiece;
                TurnPieceLook(picture, static_cast<float>(x), static_cast<float>(y), kind, pips, look);
                res += Sprite(game, TurnPieceName(kind, pips, look), x, y, kTurnPiece, kTurnPiece, kTurnPiece / 2,
                              kTurnPiece / 2);
            }
    std::string elements = Element(90, 0, States({"spt_turn_back"}), 0, 0, "");
    for (int s = 0; s < 6; ++s) {
        // The upper row holds the round pieces and the lower row the square ones, both at the
        // start and as goals, so exchanges within a kind are enough to solve the board.
        const int kind = s / 3 + 1;
        const int pips = kTurnStart[s];
        // Index of the slot wanted, in the same row-by-row order as kSlotAngles. Slot 0 starts
        // with round piece 2, so its goal is slot 1 at (256, 124), with first_angle 0 and
        // need_angle 90.
        const int goal = (kind - 1) * 3 + pips - 1;
        std::string looks[5];
        // Look 0 has no sprite of its own and borrows the idle one, which gives five states from
        // four painted looks.
        for (int look = 0; look <= 4; ++look)
            looks[look] = TurnPieceName(kind, pips, look == 0 ? 1 : look);
        // Ids are kind and pips as two digits, 11 to 13 and 21 to 23, clear of the backdrop's 90.
        // Since need_angle is the goal slot's own first_angle, a piece that takes over both place
        // and angle by exchanges arrives there correctly turned.
        elements += Element(kind * 10 + pips, 100,
                            States({looks[0], looks[1], looks[2], looks[3], looks[4]}), kTurnColumns[s % 3],
                            kTurnRows[s / 3],
                            Point("need_position", kTurnColumns[goal % 3], kTurnRows[goal / 3]) +
                                Tag("sequence", kind) + Tag("first_angle", kSlotAngles[s]) +
                                Tag("need_angle", kSlotAngles[goal]) + Text("press_sound", "snd_click") +
                                Text("user_sound_place", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <type_no_demo>0</type_no_demo>\n";
    const std::string desc = Description(tool,
                                         "The gallery's place-and-turn swap: six pieces (mutex 100) of two kinds "
                                         "(sequence); two of a kind pressed exchange place and angle; each wants its "
                                         "need_position at its need_angle, the slot's first_angle",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's place-and-turn swap: the board and the pieces", res,
                     desc);
}

// The chain exchange.
constexpr int kLink = 64;
constexpr float kChainY = 236.0f;
constexpr float kWindowY = 100.0f;
const float kChainX[5] = {96.0f, 176.0f, 256.0f, 336.0f, 416.0f};
// The gems: their window's x and the chain spot each wants.
const float kGemX[2] = {176.0f, 336.0f};
// Indices into kChainX. The windows stand above links 1 and 3 (counted from 0), while the goals
// are the two ends, so neither gem's goal lies straight below its window: the first wants x = 96,
// the second x = 416.
const int kGemGoal[2] = {0, 4};
constexpr float kButtonY = 330.0f;
const float kButtonX[2] = {206.0f, 306.0f};

// A chain link (kind 0), a gem (kind 1 or 2) or a shift button (kind 3 left, 4 right) in look
// `look` (1 idle, 2 under the pointer).
void ChainLook(Canvas& c, float x0, float y0, int kind, int look)
{
    const float cx = x0 + kLink / 2.0f;
    const float cy = y0 + kLink / 2.0f;
    const bool over = look == 2;
    if (kind == 0) {
        Ring(c, cx, cy, 22.0f, 8.0f, over ? Hex(0xc0c0c8) : Hex(0x8c8c98));
    } else if (kind <= 2) {
        Disc(c, cx, cy, 27.0f, Hex(0x101014));
        Disc(c, cx, cy, 24.0f, kind == 1 ? (over ? Hex(0xff7080) : Hex(0xd83850)) : (over ? Hex(0x70b0ff) : Hex(0x3070d8)));
        Disc(c, cx - 8.0f, cy - 8.0f, 6.0f, Hex(0xf8f0f0));
    } else {
        Box(c, cx - 28, cy - 22, cx + 28, cy + 22, 8, Hex(0x141414));
        Box(c, cx - 25, cy - 19, cx + 25, cy + 19, 6, over ? Hex(0xd8c070) : Hex(0xa89040));
        // The arrow head is built from columns that grow from no height at the tip, 12 pixels out,
        // to 11 either way beside the centre. The columns are 2 wide but step by 1, so they
        // overlap and leave no gaps; the sign of dir mirrors the shape.
        const float dir = kind == 3 ? -1.0f : 1.0f;
        for (int k = 0; k < 12; ++k)
            Box(c, cx + dir * (12.0f - static_cast<float>(k)) - 1.0f, cy - static_cast<float>(k), cx + dir * (12.0f - static_cast<float>(k)) + 1.0f,
                cy + static_cast<float>(k), 0, Hex(0x201808));
    }
}

std::string ChainLookName(int kind, int look)
{
    return "spt_chain_" + std::to_string(kind) + "_" + std::to_string(look);
}

bool WriteChainSwap(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_chain_swap";
    const std::string game = "chain_swap_gallery";
    Canvas picture(kWidth, kHeight + 5 * kLink);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x20262a));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x30383e));
    // The rail, the two windows above it, and each gem's mark on its spot.
    Box(picture, 40, kChainY - 4, kWidth - 40, kChainY + 4, 2, Hex(0x5a6068));
    for (const float x : kGemX)
        Box(picture, x - 38, kWindowY - 38, x + 38, kWindowY + 38, 10, Hex(0x181c20));
    // The marks use the idle colours of the gems, red for the first and blue for the second. They
    // repeat the values in ChainLook, so a change of colour has to be made in both places.
    for (int g = 0; g < 2; ++g)
        Disc(picture, kChainX[kGemGoal[g]], kChainY + 46.0f, 8.0f, g == 0 ? Hex(0xd83850) : Hex(0x3070d8));
    std::string res = Sprite(game, "spt_chain_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int kind = 0; kind <= 4; ++kind)
        for (int look = 1; look <= 2; ++look) {
            const int x = (look - 1) * kLink;
            // The kind is the row: link, two gems, then the left and right buttons. Kind 4 starts
            // at y = 640 and ends at 704, the full height of the canvas.
            const int y = kHeight + kind * kLink;
            ChainLook(picture, static_cast<float>(x), static_cast<float>(y), kind, look);
            res += Sprite(game, ChainLookName(kind, look), x, y, kLink, kLink, kLink / 2, kLink / 2);
        }
    const auto looks = [](int kind) {
        return States({ChainLookName(kind, 1), ChainLookName(kind, 1), ChainLookName(kind, 2)});
    };
    const std::string sparkle = Text("particle_fx", "dialog_sparkle") + Text("press_sound", "snd_click");
    std::string elements = Element(90, 0, States({"spt_chain_back"}), 0, 0, "");
    // The size is written out as 5 and must agree with the loop below, which adds one entry for
    // each link it creates. Ids are l + 1, so the list reads 1 to 5 from left to right.
    std::string chain = "<vector_int size=\"5\">";
    for (int l = 0; l < 5; ++l) {
        elements += Element(l + 1, 50, looks(0), kChainX[l], kChainY, "");
        chain += "<param>" + std::to_string(l + 1) + "</param>";
    }
    for (int g = 0; g < 2; ++g)
        elements += Element(11 + g, 100, looks(g + 1), kGemX[g], kWindowY,
                            Point("need_position", kChainX[kGemGoal[g]], kChainY) + sparkle +
                                Text("cursor", "spt_cursor_hand"));
    // The sprite kinds 3 and 4 pair with ids 201 and 202 through b, so the arrow pointing left
    // belongs to 201, the button for shifting back.
    for (int b = 0; b < 2; ++b)
        elements += Element(201 + b, 200, looks(3 + b), kButtonX[b], kButtonY,
                            sparkle + Text("cursor", "spt_cursor_hand"));
    // This element has no looks and no position of its own; it only carries the list of link ids.
    // The closing tag is added here, after the loop has filled the list.
    elements += Element(500, 0, "", 0, 0, chain + "</vector_int>");
    const std::string desc = Description(tool,
                                         "The gallery's chain exchange: five links (mutex 50) in the chain that the "
                                         "element of id 500 lists, two gems (mutex 100) each wanting a chain spot, "
                                         "the shift buttons 201 (back) and 202 (on)",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's chain exchange: the rail, the links and the gems", res,
                     desc);
}

// The matching pairs dragged group by group.
constexpr int kCard = 96;
constexpr float kTargetY = 118.0f;
constexpr float kCardsY = 282.0f;
const float kCardsX[3] = {136.0f, 256.0f, 376.0f};
// Each group's number and the dots of its three cards, left to right.
const int kGroupNumber[3] = {2, 3, 1};
// Each row must contain its group's number exactly once, or the group would have no match or
// several. The matches are the middle card of the first group and the right card of the other two.
const int kGroupDots[3][3] = {{3, 2, 1}, {1, 2, 3}, {2, 3, 1}};

// A number card (`dots` false) or a card of dots showing `n`, in look `look` (1 idle, 2 under
// the pointer, 3 carried).
void CardLook(Canvas& c, float x0, float y0, int n, bool dots, int look)
{
    const float cx = x0 + kCard / 2.0f;
    const float cy = y0 + kCard / 2.0f;
    Box(c, cx - 44, cy - 44, cx + 44, cy + 44, 10, look == 3 ? Hex(0xffe060) : Hex(0x141414));
    Box(c, cx - 40, cy - 40, cx + 40, cy + 40, 8, look == 2 ? Hex(0xf8f0dc) : Hex(0xe0d4b8));
    // Both sorts of card share the frame and face above, so they differ only in what is printed on
    // them. A number card is finished after its digit.
    if (!dots) {
        Digit(c, cx - 13.0f, cy - 26.0f, 52.0f, n, Hex(0x402818));
        return;
    }
    for (int d = 0; d < n; ++d)
        Disc(c, cx + 20.0f * (static_cast<float>(d) - (n - 1) / 2.0f), cy, 8.0f, Hex(0x2860a0));
}

std::string CardName(int n, bool dots, int look)
{
    return std::string("spt_synonym_") + (dots ? "dots_" : "number_") + std::to_string(n) + "_" + std::to_string(look);
}

bool WriteSynonyms(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_synonyms";
    const std::string game = "synonyms_gallery";
    Canvas picture(kWidth, kHeight + 6 * kCard);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x28242c));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3440));
    // A frame round the place of the number card, and a shelf under the cards of dots.
    Box(picture, 256 - 54, kTargetY - 54, 256 + 54, kTargetY + 54, 12, Hex(0x6a6070));
    Box(picture, 256 - 50, kTargetY - 50, 256 + 50, kTargetY + 50, 10, Hex(0x3a3440));
    Box(picture, 70, kCardsY + 52, kWidth - 70, kCardsY + 60, 3, Hex(0x6a6070));
    std::string res = Sprite(game, "spt_synonym_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 3; ++n)
        for (int kind = 0; kind < 2; ++kind)
            for (int look = 1; look <= 3; ++look) {
                const int x = (look - 1) * kCard;
                // Each number takes two rows, its number card and then its card of dots: the dots
                // for 2 are row 3, at y = 384 + 288 = 672.
                const int y = kHeight + ((n - 1) * 2 + kind) * kCard;
                CardLook(picture, static_cast<float>(x), static_cast<float>(y), n, kind == 1, look);
                res += Sprite(game, CardName(n, kind == 1, look), x, y, kCard, kCard, kCard / 2, kCard / 2);
            }
    const auto looks = [](int n, bool dots) {
        return States({CardName(n, dots, 1), CardName(n, dots, 1), CardName(n, dots, 2), CardName(n, dots, 3)});
    };
    std::string elements = Element(90, 0, States({"spt_synonym_back"}), 0, 0, "");
    for (int g = 0; g < 3; ++g) {
        // The groups all use the same places on the board and are told apart by mutex, g + 1. Ids
        // go in tens: the first group has number card 10 and cards 11 to 13, with 12 as its match.
        // A ninth group would collide with the backdrop's 90.
        elements += Element(10 * (g + 1), g + 1, looks(kGroupNumber[g], false), 256.0f, kTargetY,
                            Tag("sequence", kGroupNumber[g]));
        for (int k = 0; k < 3; ++k) {
            const int n = kGroupDots[g][k];
            // The card's sequence is the count of its dots, not its place in the row, so the cards
            // can be reordered in kGroupDots without touching the matching.
            elements += Element(10 * (g + 1) + k + 1, g + 1, looks(n, true), kCardsX[k], kCardsY,
                                Tag("sequence", n) + Tag("accept_good_state", 1) + Text("press_sound", "snd_click") +
                                    Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                    Text("particle_fx", "dialog_sparkle") + Text("cursor", "spt_cursor_hand"));
        }
    }
    const std::string head = "    <step>3</step>\n    <pause_time>0.6</pause_time>\n";
    const std::string desc = Description(tool,
                                         "The gallery's matching pairs dragged group by group: three groups (mutex 1 "
                                         "to 3), each a number card and three movable cards of dots "
                                         "(accept_good_state); the card whose sequence is the number's matches",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's matching pairs: the cards", res, desc);
}

} // namespace

// True only when all four games were written; false does not tell which one failed, and the others
// may still have been written.
bool WriteSwapbGames(const std::filesystem::path& folder)
{
    bool ok = WriteRingShift(folder);
    // The call stands before ok on purpose: with the operands the other way round, an earlier
    // failure would cut the expression short and the remaining games would not be attempted.
    ok = WriteTurnSwap(folder) && ok;
    ok = WriteChainSwap(folder) && ok;
    ok = WriteSynonyms(folder) && ok;
    return ok;
}
