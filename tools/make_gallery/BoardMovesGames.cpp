// The gallery's boards of moved pieces, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// pictures, the board painted on the mini window's back, each look a texture of its own.
// - knight_moves_gallery: a 3 x 3 board of 96 px cells; two ivory knights (mutex 100) in the
//   top corners and two ebony knights (mutex 200) in the bottom corners change sides, moving
//   as chess knights; the corners a knight must reach are framed in its colour. A selected
//   knight's moves show as green discs (mutex 300) or blue discs (mutex 400).
// - linked_cells_gallery: a ring of eight cells run clockwise, its top and bottom cells also
//   linked to a middle cell and back; three arrows (red, green, blue) on the first three cells
//   of the ring are to stand in the opposite order, each on the cell ringed in its colour. A
//   pressed arrow glides on to the first free cell its cell links to, the ring's next before
//   the middle.
// - linked_places_gallery: six sockets in two rows of three, each linked to those beside it,
//   each with the direction painted that a piece on it is to point; three arrow pieces, the
//   purple one turning the other two a quarter turn whenever it is moved. A taken piece shows
//   the free sockets it can reach through free sockets and walks there socket by socket; the
//   board is done with every piece on a socket, pointing its way.
// - falling_pieces_gallery: a queue of five red and gold blocks at the top; the round button
//   drops the front one straight down. Below, a green tray and a blue tray slide sideways on a
//   grid of 48 px; the pips on a tray show the colour each of its cells wants, the lower pips the
//   bottom row, the upper ones the row above. A block on the wrong cell, or one that misses both
//   trays, starts the board again.
#include <cmath>
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// Slot 0 and look 1 the first name, then the others: the element's looks 1, 2, 3.
std::string Looks(const std::vector<std::string>& names)
{
    std::vector<std::string> looks = {names.front()};
    looks.insert(looks.end(), names.begin(), names.end());
    return States(looks);
}

// --- The knights' swap.

constexpr int kKnightCell = 96;
constexpr float kKnightGridX = (kWidth - 3 * kKnightCell) / 2.0f;
constexpr float kKnightGridY = (kHeight - 3 * kKnightCell) / 2.0f;
const Rgba kIvory = Hex(0xf2e6c8);
const Rgba kEbony = Hex(0x2a2228);

void KnightBoardBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x2c2018));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x4a3422));
    const float x0 = kKnightGridX;
    const float y0 = kKnightGridY;
    Box(c, x0 - 10, y0 - 10, x0 + 3 * kKnightCell + 10, y0 + 3 * kKnightCell + 10, 8, Hex(0x1a120c));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = x0 + static_cast<float>(col * kKnightCell);
            const float y = y0 + static_cast<float>(row * kKnightCell);
            const bool light = (row + col) % 2 == 0;
            Box(c, x + 1, y + 1, x + kKnightCell - 1, y + kKnightCell - 1, 3, light ? Hex(0xc8a878) : Hex(0x8a6440));
            // The corners a knight goes to: the top ones the ebony knights', the bottom ones the ivory.
            if (col != 1 && row != 1) {
                const Rgba goal = row == 0 ? kEbony : kIvory;
                Ring(c, x + kKnightCell / 2.0f, y + kKnightCell / 2.0f, 42.0f, 3.0f, goal);
            }
        }
    // The middle cell no knight ever reaches.
    const float m = x0 + 1.5f * kKnightCell;
    const float n = y0 + 1.5f * kKnightCell;
    Box(c, m - 40, n - 40, m + 40, n + 40, 6, Hex(0x3a2a1c, 0.7f));
}

// A knight in a look: 1 resting, 2 under the pointer, 3 selected.
Canvas KnightLook(Rgba body, Rgba line, int look)
{
    Canvas c(kKnightCell, kKnightCell);
    const float m = kKnightCell / 2.0f;
    if (look == 3)
        Disc(c, m, m, 40.0f, Hex(0xf0c040));
    else if (look == 2)
        Disc(c, m, m, 40.0f, Hex(0xfff4d0, 0.8f));
    Disc(c, m, m, 36.0f, line);
    Disc(c, m, m, 33.0f, body);
    // A horse's head: neck, brow and muzzle.
    Line(c, m - 10, m + 22, m - 4, m - 18, 5.0f, line);
    Line(c, m - 4, m - 18, m + 16, m - 2, 5.0f, line);
    Line(c, m + 16, m - 2, m + 8, m + 6, 4.0f, line);
    Line(c, m - 14, m + 22, m + 14, m + 22, 4.0f, line);
    Disc(c, m + 2, m - 8, 2.5f, line);
    return c;
}

Canvas MoveMark(Rgba col)
{
    Canvas c(kKnightCell, kKnightCell);
    const float m = kKnightCell / 2.0f;
    Disc(c, m, m, 16.0f, Hex(0x101010, 0.5f));
    Disc(c, m, m, 13.0f, col);
    return c;
}

bool WriteKnightMoves(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_knight_moves";
    const std::string game = "knight_moves_gallery";
    Canvas picture(kWidth, kHeight);
    KnightBoardBack(picture);
    std::string res = Sprite(game, "spt_knight_moves_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    const char* kinds[2] = {"ivory", "ebony"};
    for (int k = 0; k < 2; ++k)
        for (int look = 1; look <= 3; ++look)
            ok = OwnPicture(folder, "knight_moves_" + std::string(kinds[k]) + "_" + std::to_string(look),
                            KnightLook(k == 0 ? kIvory : kEbony, k == 0 ? Hex(0x5a4630) : Hex(0xd8c8a8), look), 0, 0, res) &&
                 ok;
    ok = OwnPicture(folder, "knight_moves_mark_ivory", MoveMark(Hex(0x50d070)), 0, 0, res) && ok;
    ok = OwnPicture(folder, "knight_moves_mark_ebony", MoveMark(Hex(0x5090e0)), 0, 0, res) && ok;

    std::string elements;
    const auto knight = [&](int id, int kind, float col, float row, const std::vector<std::pair<float, float>>& goals) {
        const std::string name = "spt_knight_moves_" + std::string(kinds[kind == 100 ? 0 : 1]);
        elements += Element(id, kind, Looks({name + "_1", name + "_2", name + "_3"}), col, row,
                            Points(goals) + Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    };
    knight(1, 100, 0, 0, {{0, 2}, {2, 2}});
    knight(2, 100, 2, 0, {{0, 2}, {2, 2}});
    knight(3, 200, 0, 2, {{0, 0}, {2, 0}});
    knight(4, 200, 2, 2, {{0, 0}, {2, 0}});
    // The move marks stand off the board, so that they hold no cell.
    elements += Element(5, 300, States({"spt_knight_moves_mark_ivory"}), -9, -9, "");
    elements += Element(6, 400, States({"spt_knight_moves_mark_ebony"}), -9, -9, "");
    const std::string head = Point("border_local_position", kKnightGridX, kKnightGridY) + Tag("width", 3) +
                             Tag("height", 3) + Tag("width_segment", kKnightCell) + Tag("height_segment", kKnightCell) +
                             "\n";
    const std::string desc = Description(tool,
                                         "The gallery's knights' swap: a 3 x 3 grid of 96 px cells, ivory knights (ids "
                                         "1-2, mutex 100) and ebony knights (ids 3-4, mutex 200) whose Points are the "
                                         "opposite corners, the moves' marks (id 5, mutex 300; id 6, mutex 400)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's knights' swap: the board", res, desc) && ok;
}

// --- The linked cells.

constexpr int kArrow = 60;
constexpr float kRingX = 256.0f;
constexpr float kRingY = 192.0f;
constexpr float kRingRadius = 136.0f;
const Rgba kArrowColours[3] = {Hex(0xd04030), Hex(0x40a050), Hex(0x3860d0)};

// Cell k (1 to 8) of the ring, clockwise from the top; cell 9 the middle.
std::pair<float, float> RingCell(int k)
{
    if (k == 9)
        return {kRingX, kRingY};
    const float a = static_cast<float>(k - 1) * 3.1415927f / 4.0f;
    return {std::round(kRingX + kRingRadius * std::sin(a)), std::round(kRingY - kRingRadius * std::cos(a))};
}

void LinkedCellsBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x1e2430));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x34405a));
    Ring(c, kRingX, kRingY, kRingRadius, 10.0f, Hex(0x222836));
    for (const int k : {1, 5}) {
        const auto [x, y] = RingCell(k);
        Line(c, x, y, kRingX, kRingY, 8.0f, Hex(0x222836));
    }
    // The ring's way: small chevrons between its cells, clockwise.
    for (int k = 1; k <= 8; ++k) {
        const float a = (static_cast<float>(k) - 0.5f) * 3.1415927f / 4.0f;
        const float x = kRingX + kRingRadius * std::sin(a);
        const float y = kRingY - kRingRadius * std::cos(a);
        const float tx = std::cos(a), ty = std::sin(a);
        const float nx = -ty, ny = tx;
        FillPolygon(c, {{x + 7 * tx, y + 7 * ty}, {x - 5 * tx + 6 * nx, y - 5 * ty + 6 * ny}, {x - 5 * tx - 6 * nx, y - 5 * ty - 6 * ny}},
                    Hex(0x8a98b8));
    }
    // Targets: red on cell 3, green on 2, blue on 1.
    const int targets[3] = {3, 2, 1};
    for (int k = 1; k <= 9; ++k) {
        const auto [x, y] = RingCell(k);
        Disc(c, x, y, 34.0f, Hex(0x141820));
        Disc(c, x, y, 30.0f, Hex(0x4a5672));
        for (int p = 0; p < 3; ++p)
            if (targets[p] == k)
                Ring(c, x, y, 35.0f, 4.0f, kArrowColours[p]);
    }
}

// An arrow pointing right (angle 0) in a look: 1 plain, 2 under the pointer, 3 taken.
Canvas ArrowLook(Rgba body, int look)
{
    Canvas c(kArrow, kArrow);
    const float m = kArrow / 2.0f;
    if (look == 2)
        Disc(c, m, m, 29.0f, Hex(0xffffff, 0.7f));
    if (look == 3)
        Disc(c, m, m, 29.0f, Hex(0xf0c040));
    Disc(c, m, m, 26.0f, Hex(0x101010));
    Disc(c, m, m, 23.0f, body);
    FillPolygon(c, {{m + 16, m}, {m - 4, m - 14}, {m - 4, m - 6}, {m - 14, m - 6}, {m - 14, m + 6}, {m - 4, m + 6},
                    {m - 4, m + 14}},
                Hex(0xf8f8f0));
    return c;
}

bool WriteLinkedCells(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_linked_cells";
    const std::string game = "linked_cells_gallery";
    Canvas picture(kWidth, kHeight);
    LinkedCellsBack(picture);
    std::string res = Sprite(game, "spt_linked_cells_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    const char* names[3] = {"red", "green", "blue"};
    for (int p = 0; p < 3; ++p)
        for (int look = 1; look <= 3; ++look)
            ok = OwnPicture(folder, "linked_cells_" + std::string(names[p]) + "_" + std::to_string(look),
                            ArrowLook(kArrowColours[p], look), kArrow / 2, kArrow / 2, res) &&
                 ok;
    std::string elements;
    // The cells first, in the order a glide's target is searched: the ring's, then the middle.
    for (int k = 1; k <= 9; ++k) {
        std::string links = k == 9 ? "1|5" : std::to_string(k % 8 + 1) + (k == 1 || k == 5 ? "|9" : "");
        const auto [x, y] = RingCell(k);
        elements += Element(k, 0, "", x, y,
                            Tag("first_state", k) + Text("neighbors", links) + Tag("first_angle", k == 9 ? 90 : (k - 1) * 45));
    }
    const int targets[3] = {3, 2, 1};
    for (int p = 0; p < 3; ++p) {
        const std::string name = "spt_linked_cells_" + std::string(names[p]);
        const auto [x, y] = RingCell(p + 1);
        elements += Element(20 + p, p + 1, Looks({name + "_1", name + "_2", name + "_3"}), x, y,
                            Tag("need_state", targets[p]) + Text("speed", "0.6") + Text("user_sound1", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = Text("sound_win", "snd_game_start") + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's linked cells: nine cells (ids 1-9, mutex 0, first_state their "
                                         "number, neighbors their links, first_angle an arrow's angle on them) and three "
                                         "arrows (ids 20-22, mutex 1-3) whose need_state is the cell they are to reach",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's linked cells: the ring and its middle", res, desc) && ok;
}

// --- The linked places.

constexpr int kSocket = 84;
const int kPlaceDegrees[6] = {0, 180, 90, 90, 90, 90};

std::pair<float, float> PlaceAt(int k)
{
    return {126.0f + 130.0f * static_cast<float>((k - 1) % 3), 122.0f + 140.0f * static_cast<float>((k - 1) / 3)};
}

// An arrow along the angle (degrees, clockwise from the right) about a middle.
void ArrowAt(Canvas& c, float mx, float my, float len, float degrees, Rgba col)
{
    const float a = degrees * 3.1415927f / 180.0f;
    const float dx = std::cos(a), dy = std::sin(a);
    const float nx = -dy, ny = dx;
    Line(c, mx - dx * len * 0.6f, my - dy * len * 0.6f, mx + dx * len * 0.3f, my + dy * len * 0.3f, len * 0.16f, col);
    FillPolygon(c, {{mx + dx * len * 0.75f, my + dy * len * 0.75f}, {mx + dx * len * 0.15f + nx * len * 0.4f, my + dy * len * 0.15f + ny * len * 0.4f},
                    {mx + dx * len * 0.15f - nx * len * 0.4f, my + dy * len * 0.15f - ny * len * 0.4f}},
                col);
}

void LinkedPlacesBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x262018));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x4c4030));
    for (int k = 1; k <= 6; ++k) {
        const auto [x, y] = PlaceAt(k);
        if (k % 3 != 0) {
            const auto [nx, ny] = PlaceAt(k + 1);
            Line(c, x, y, nx, ny, 7.0f, Hex(0x2a2218));
        }
        if (k <= 3) {
            const auto [nx, ny] = PlaceAt(k + 3);
            Line(c, x, y, nx, ny, 7.0f, Hex(0x2a2218));
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const auto [x, y] = PlaceAt(k);
        Disc(c, x, y, 40.0f, Hex(0x1a140e));
        Disc(c, x, y, 36.0f, Hex(0x8a7656));
        ArrowAt(c, x, y, 34.0f, static_cast<float>(kPlaceDegrees[k - 1]), Hex(0xe8dcc0, 0.55f));
    }
}

// The glow a socket wears while it is offered.
Canvas SocketLook()
{
    Canvas c(kSocket, kSocket);
    const float m = kSocket / 2.0f;
    Ring(c, m, m, 38.0f, 4.0f, Hex(0x70f080));
    Disc(c, m, m, 35.0f, Hex(0x70f080, 0.25f));
    return c;
}

// A piece pointing right in a look: 1 plain, 2 under the pointer or taken.
Canvas PieceLook(Rgba body, bool turner, int look)
{
    Canvas c(kSocket, kSocket);
    const float m = kSocket / 2.0f;
    if (look == 2)
        Disc(c, m, m, 33.0f, Hex(0xfff0b0));
    Disc(c, m, m, 30.0f, Hex(0x141010));
    Disc(c, m, m, 27.0f, body);
    if (turner)
        Ring(c, m, m, 21.0f, 2.5f, Hex(0xf8f0ff, 0.8f));
    ArrowAt(c, m, m, 24.0f, 0.0f, Hex(0xfaf6ea));
    return c;
}

bool WriteLinkedPlaces(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_linked_places";
    const std::string game = "linked_places_gallery";
    Canvas picture(kWidth, kHeight);
    LinkedPlacesBack(picture);
    std::string res = Sprite(game, "spt_linked_places_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = OwnPicture(folder, "linked_places_socket", SocketLook(), kSocket / 2, kSocket / 2, res);
    const char* names[3] = {"turner", "amber", "teal"};
    const Rgba bodies[3] = {Hex(0x7040a0), Hex(0xd08020), Hex(0x208888)};
    for (int p = 0; p < 3; ++p)
        for (int look = 1; look <= 2; ++look)
            ok = OwnPicture(folder, "linked_places_" + std::string(names[p]) + "_" + std::to_string(look),
                            PieceLook(bodies[p], p == 0, look), kSocket / 2, kSocket / 2, res) &&
                 ok;
    std::string elements;
    for (int k = 1; k <= 6; ++k) {
        std::string links;
        const auto add = [&](int n) { links += (links.empty() ? "" : "|") + std::to_string(n); };
        if (k % 3 != 1)
            add(k - 1);
        if (k % 3 != 0)
            add(k + 1);
        add(k <= 3 ? k + 3 : k - 3);
        const auto [x, y] = PlaceAt(k);
        elements += Element(k, k, States({"spt_linked_places_socket", "spt_linked_places_socket", "spt_linked_places_socket"}),
                            x, y, Text("neighbors", links) + Tag("angles", kPlaceDegrees[k - 1]) +
                                      Text("cursor", "spt_cursor_hand"));
    }
    // The turner on socket 1, amber on socket 2 and teal on socket 6.
    const int starts[3] = {1, 2, 6};
    const int degrees[3] = {0, 0, 90};
    for (int p = 0; p < 3; ++p) {
        const std::string name = "spt_linked_places_" + std::string(names[p]);
        const auto [x, y] = PlaceAt(starts[p]);
        elements += Element(20 + p, 1000, Looks({name + "_1", name + "_2"}), x, y,
                            Tag("first_angle", degrees[p]) + Tag("rotate", p == 0 ? 1 : 0) + Tag("parent", 1) +
                                Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = Text("blink_mg_objects_particle", "1") + Text("steam_time", "0.8") +
                             Text("wait_press_demo", "0.3") + Text("user_particle1", "dialog_sparkle") +
                             Tag("step", 2) + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's linked places: six places (ids and mutex 1-6, neighbors their "
                                         "links, angles the direction a piece on them is to point) and three pieces (ids "
                                         "20-22, mutex 1000; rotate 1 on id 20 turns the others), walked place by place "
                                         "at steam_time; won with every piece on a place at its angle",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's linked places: the sockets and their links", res, desc) &&
           ok;
}

// --- The falling pieces.

constexpr int kBlock = 48;
constexpr int kTrayWidth = 2 * kBlock;
constexpr int kTrayHeight = 20;
constexpr float kTrayY = 320.0f;
constexpr float kDropX = 232.0f;
constexpr float kDropY = 40.0f;
const Rgba kBlockColours[2] = {Hex(0xc83828), Hex(0xe0b030)};
const Rgba kTrayColours[2] = {Hex(0x38a050), Hex(0x3870c8)};

void FallingBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x1a1c22));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x2e323e));
    // The drop's shaft and the grid the trays settle on.
    Box(c, kDropX - 4, kDropY + kBlock + 6, kDropX + kBlock + 4, kTrayY - 4, 6, Hex(0x3a4050));
    Box(c, 36, kTrayY + kTrayHeight + 4, 476, kTrayY + kTrayHeight + 10, 3, Hex(0x141518));
    for (float x = 40.0f; x <= 472.0f; x += kBlock)
        Box(c, x - 1, kTrayY + kTrayHeight + 2, x + 1, kTrayY + kTrayHeight + 12, 1, Hex(0x5a6070));
}

// A block of a kind in a look: 1 plain, 2 framed green (on the green tray), 3 framed blue.
Canvas BlockLook(int kind, int look)
{
    Canvas c(kBlock, kBlock);
    const Rgba frame = look == 2 ? kTrayColours[0] : look == 3 ? kTrayColours[1] : Hex(0x101010);
    Box(c, 1, 1, kBlock - 1, kBlock - 1, 6, frame);
    Box(c, 5, 5, kBlock - 5, kBlock - 5, 4, kBlockColours[kind]);
    Box(c, 10, 9, kBlock - 18, 14, 2, Hex(0xffffff, 0.35f));
    return c;
}

// A tray with its pattern's pips (`rows`: kinds by row, 0 for none, row 0 the bottom).
Canvas TrayLook(int tray, const std::vector<std::vector<int>>& rows, bool lit)
{
    Canvas c(kTrayWidth, kTrayHeight);
    Box(c, 0, 0, kTrayWidth, kTrayHeight, 4, Hex(0x101010));
    Box(c, 2, 2, kTrayWidth - 2, kTrayHeight - 2, 3, lit ? Mix(kTrayColours[tray], Hex(0xffffff), 0.35f) : kTrayColours[tray]);
    for (size_t row = 0; row < rows.size() && row < 2; ++row)
        for (size_t col = 0; col < rows[row].size(); ++col)
            if (rows[row][col] >= 100) {
                const float x = static_cast<float>(col * kBlock) + kBlock / 2.0f;
                const float y = row == 0 ? 13.0f : 7.0f;
                const float dx = row == 0 ? -7.0f : 7.0f;
                Box(c, x + dx - 5, y - 4, x + dx + 5, y + 4, 2, Hex(0x101010));
                Box(c, x + dx - 4, y - 3, x + dx + 4, y + 3, 1, kBlockColours[rows[row][col] - 100]);
            }
    return c;
}

Canvas DropButtonLook(bool lit)
{
    Canvas c(64, 44);
    Box(c, 1, 1, 63, 43, 10, Hex(0x101010));
    Box(c, 4, 4, 60, 40, 8, lit ? Hex(0xf0e0a0) : Hex(0xc0a860));
    FillPolygon(c, {{22, 12}, {42, 12}, {42, 22}, {50, 22}, {32, 36}, {14, 22}, {22, 22}}, Hex(0x302810));
    return c;
}

bool WriteFallingPieces(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_falling_pieces";
    const std::string game = "falling_pieces_gallery";
    Canvas picture(kWidth, kHeight);
    FallingBack(picture);
    std::string res = Sprite(game, "spt_falling_pieces_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = OwnPicture(folder, "falling_pieces_button", DropButtonLook(false), 0, 0, res);
    ok = OwnPicture(folder, "falling_pieces_button_lit", DropButtonLook(true), 0, 0, res) && ok;
    const char* kinds[2] = {"red", "gold"};
    for (int k = 0; k < 2; ++k)
        for (int look = 1; look <= 3; ++look)
            ok = OwnPicture(folder, "falling_pieces_" + std::string(kinds[k]) + "_" + std::to_string(look), BlockLook(k, look), 0,
                            0, res) &&
                 ok;
    const std::vector<std::vector<int>> patterns[2] = {{{100, 101}, {0, 100}}, {{101, 100}}};
    const char* trays[2] = {"green", "blue"};
    for (int t = 0; t < 2; ++t) {
        ok = OwnPicture(folder, "falling_pieces_" + std::string(trays[t]), TrayLook(t, patterns[t], false), 0, 0, res) && ok;
        ok = OwnPicture(folder, "falling_pieces_" + std::string(trays[t]) + "_lit", TrayLook(t, patterns[t], true), 0, 0, res) &&
             ok;
    }
    std::string elements = Element(1, 50, Looks({"spt_falling_pieces_button", "spt_falling_pieces_button_lit"}), 140, 36,
                                   Point("need_position", kDropX, kDropY) + Text("user_sound1", "snd_click") +
                                       Text("cursor", "spt_cursor_hand"));
    const float starts[2] = {88.0f, 328.0f};
    const float ends[2] = {136.0f, 280.0f};
    for (int t = 0; t < 2; ++t) {
        std::string rows;
        for (const std::vector<int>& row : patterns[t]) {
            std::string line;
            for (const int v : row)
                line += (line.empty() ? "" : "|") + std::to_string(v);
            rows += "<action>" + line + "</action>";
        }
        const std::string name = "spt_falling_pieces_" + std::string(trays[t]);
        elements += Element(2 + t, 2 + t, Looks({name, name + "_lit"}), starts[t], kTrayY,
                            Text("Animations", rows) + Text("min_height", "40") + Text("max_height", "376") +
                                Text("min_length", Num(kBlock)) + Point("need_position", ends[t], kTrayY - 20.0f) +
                                Text("user_sound1", "snd_hover") + Text("user_sound3", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const int queue[5] = {100, 101, 101, 100, 100};
    for (int q = 0; q < 5; ++q) {
        const std::string name = "spt_falling_pieces_" + std::string(kinds[queue[q] - 100]);
        elements += Element(10 + q, queue[q], Looks({name + "_1", name + "_2", name + "_3"}),
                            kDropX + 52.0f * static_cast<float>(q), kDropY,
                            Text("min_length", "300") + Text("user_sound1", "snd_click"));
    }
    const std::string head = Text("step", "240") + Text("coeff_swap", "30") + Text("words", "WrongDialog") + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's falling pieces: the drop button (id 1, mutex 50, need_position the "
                                         "drop point), two trays (ids 2-3, mutex 2 and 3; Animations their patterns by "
                                         "row, min_height and max_height their range, min_length the cell) and five "
                                         "blocks (ids 10-14, mutex 100 red, 101 gold) queued in list order",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's falling pieces: the shaft and the grid", res, desc) && ok;
}

} // namespace

bool WriteBoardMovesGames(const std::filesystem::path& folder)
{
    return WriteKnightMoves(folder) && WriteLinkedCells(folder) && WriteLinkedPlaces(folder) && WriteFallingPieces(folder);
}
