// The gallery's beam games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): each a description (root "TWordsDesc"), resource script and pictures, the board
// painted on the window's back; every element a texture of its own.
// - beam_grid_gallery: a board of 6 x 4 cells; the laser on the left fires to the right at the
//   red button's press. A mirror and a splitter wait in the tray below (a spare mirror beside
//   them): the mirror set on the board and turned sends the beam down, the splitter under it
//   sends a second beam aside, and both green targets must light in one shot. A stone blocks
//   the straight way; the red fault above ends a shot the mirror sends up.
// - mirror_beam_gallery: a beam of sparks leaves the lamp at the top left diagonally; three
//   mirrors turn by an eighth at each click; two of them, set level, send the beam up and down
//   again onto the gold target at the right.
// - energy_flow_gallery: copper conduits on a grid of 5 x 3 cells between the battery on the
//   left and the lamp on the right; a click turns a conduit by a quarter. Energy runs through
//   conduits whose arms meet on a joint, and the joints it passes glow; it must reach the lamp.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// The middle of a cell of `cell` pixels of a grid whose corner is (x0, y0).
Pt GridCentre(float x0, float y0, float cell, int column, int row)
{
    return {x0 + cell * (static_cast<float>(column) + 0.5f), y0 + cell * (static_cast<float>(row) + 0.5f)};
}

// The window's back: a dark rim round a panel.
void WindowPanel(Canvas& c, Rgba rim, Rgba panel)
{
    Box(c, 4, 4, kWidth - 4, kHeight - 4, 14, rim);
    Box(c, 10, 10, kWidth - 10, kHeight - 10, 10, panel);
}

// --- The beam grid.

constexpr float kCell = 64.0f;
constexpr float kBoardX = 64.0f;
constexpr float kBoardY = 48.0f;
constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kPiece = 52;
constexpr float kTrayY = 344.0f;

Pt CellCentre(int column, int row)
{
    return GridCentre(kBoardX, kBoardY, kCell, column, row);
}

void GridBack(Canvas& c)
{
    WindowPanel(c, Hex(0x1a1c24), Hex(0x2a2e3a));
    const float x1 = kBoardX + kCell * kColumns;
    const float y1 = kBoardY + kCell * kRows;
    Box(c, kBoardX - 4, kBoardY - 4, x1 + 4, y1 + 4, 6, Hex(0x0e1016));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Pt m = CellCentre(column, row);
            Box(c, m.x - kCell / 2 + 2, m.y - kCell / 2 + 2, m.x + kCell / 2 - 2, m.y + kCell / 2 - 2, 4,
                (row + column) % 2 == 0 ? Hex(0x3a4052) : Hex(0x343a4a));
        }
    // The tray the pieces wait in.
    Box(c, 250, kTrayY - 34, 490, kTrayY + 34, 10, Hex(0x4a3a2a));
    Box(c, 256, kTrayY - 28, 484, kTrayY + 28, 8, Hex(0x2e2418));
}

Canvas LaserLook()
{
    Canvas c(kPiece, kPiece);
    Box(c, 4, 12, 40, 40, 6, Hex(0x50586a));
    Box(c, 8, 16, 36, 36, 4, Hex(0x8890a8));
    Box(c, 36, 21, 50, 31, 2, Hex(0x30343e));
    Disc(c, 46, 26, 4, Hex(0xff4040));
    return c;
}

Canvas ButtonLook(bool pressed)
{
    Canvas c(48, 48);
    Disc(c, 24, 24, 22, Hex(0x20161a));
    Disc(c, 24, 24, 18, pressed ? Hex(0xff7060) : Hex(0xc02820));
    Disc(c, 18, 18, 5, Hex(0xffffff, pressed ? 0.7f : 0.4f));
    return c;
}

// A mirror at angle 0 faces right: its silver face on the right, its dark back on the left.
Canvas MirrorLook(Rgba face)
{
    Canvas c(kPiece, kPiece);
    Disc(c, 26, 26, 25, Hex(0x000000, 0.25f));
    Box(c, 18, 4, 26, 48, 3, Hex(0x3a2a1a));
    Box(c, 25, 4, 33, 48, 3, face);
    FillPolygon(c, {{36, 20}, {44, 26}, {36, 32}}, face);
    return c;
}

Canvas SplitterLook(Rgba glass)
{
    Canvas c(kPiece, kPiece);
    Disc(c, 26, 26, 25, Hex(0x000000, 0.25f));
    FillPolygon(c, {{26, 3}, {49, 26}, {26, 49}, {3, 26}}, Hex(0x204060));
    FillPolygon(c, {{26, 9}, {43, 26}, {26, 43}, {9, 26}}, glass);
    Line(c, 14, 26, 38, 26, 1.5f, Hex(0xffffff, 0.8f));
    return c;
}

Canvas TargetLook(bool lit)
{
    Canvas c(48, 48);
    Disc(c, 24, 24, 22, Hex(0x102010));
    Ring(c, 24, 24, 17, 4, lit ? Hex(0x90ff90) : Hex(0x3a7a3a));
    Disc(c, 24, 24, 8, lit ? Hex(0xe0ffe0) : Hex(0x2a5a2a));
    return c;
}

Canvas StoneLook()
{
    Canvas c(kPiece, kPiece);
    Box(c, 4, 4, 48, 48, 8, Hex(0x5a5048));
    Box(c, 9, 9, 43, 43, 6, Hex(0x7a7068));
    Line(c, 14, 20, 30, 16, 1.5f, Hex(0x4a4038));
    return c;
}

Canvas FaultLook(bool lit)
{
    Canvas c(48, 48);
    Disc(c, 24, 24, 22, Hex(0x200808));
    Disc(c, 24, 24, 18, lit ? Hex(0xff3030) : Hex(0x802020));
    Line(c, 15, 15, 33, 33, 3, Hex(0xffd0d0));
    Line(c, 33, 15, 15, 33, 3, Hex(0xffd0d0));
    return c;
}

// The four looks of an element: place 0, then 1 normal, 2 under the pointer, 3 lit.
std::string Looks(const std::string& normal, const std::string& over, const std::string& lit)
{
    return States({normal, normal, over, lit});
}

bool WriteBeamGrid(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_beam_grid";
    const std::string game = "beam_grid_gallery";
    Canvas picture(kWidth, kHeight);
    GridBack(picture);
    std::string res = Sprite(game, "spt_beam_grid_back", 0, 0, kWidth, kHeight, 0, 0);
    const int half = kPiece / 2;
    bool ok = OwnPicture(folder, "beam_grid_laser", LaserLook(), half, half, res);
    ok = OwnPicture(folder, "beam_grid_button", ButtonLook(false), 24, 24, res) && ok;
    ok = OwnPicture(folder, "beam_grid_button_down", ButtonLook(true), 24, 24, res) && ok;
    ok = OwnPicture(folder, "beam_grid_mirror", MirrorLook(Hex(0xb8c8d8)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_mirror_over", MirrorLook(Hex(0xe8f4ff)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_mirror_lit", MirrorLook(Hex(0xfff080)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_splitter", SplitterLook(Hex(0x60a0d0, 0.9f)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_splitter_over", SplitterLook(Hex(0x90d0ff, 0.9f)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_splitter_lit", SplitterLook(Hex(0xfff080, 0.9f)), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_target", TargetLook(false), 24, 24, res) && ok;
    ok = OwnPicture(folder, "beam_grid_target_lit", TargetLook(true), 24, 24, res) && ok;
    ok = OwnPicture(folder, "beam_grid_stone", StoneLook(), half, half, res) && ok;
    ok = OwnPicture(folder, "beam_grid_fault", FaultLook(false), 24, 24, res) && ok;
    ok = OwnPicture(folder, "beam_grid_fault_lit", FaultLook(true), 24, 24, res) && ok;

    const std::string hand = Text("cursor", "spt_cursor_hand");
    const std::string pieceSounds = Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover");
    const Pt source = CellCentre(0, 1);
    std::string elements = Element(1, 50, Looks("spt_beam_grid_laser", "spt_beam_grid_laser", "spt_beam_grid_laser"),
                                   source.x, source.y, Text("particle_fx", "collect_trail") + Tag("angles", 0));
    elements += Element(2, 40, Looks("spt_beam_grid_button", "spt_beam_grid_button", "spt_beam_grid_button_down"), 48,
                        kTrayY, Text("press_sound", "snd_click") + hand);
    const Pt stone = CellCentre(3, 1);
    elements += Element(10, 10, Looks("spt_beam_grid_stone", "spt_beam_grid_stone", "spt_beam_grid_stone"), stone.x,
                        stone.y, "");
    const Pt fault = CellCentre(2, 0);
    elements += Element(11, 30, Looks("spt_beam_grid_fault", "spt_beam_grid_fault", "spt_beam_grid_fault_lit"), fault.x,
                        fault.y, "");
    for (const auto& [id, column, row] : {std::tuple{20, 2, 3}, std::tuple{21, 1, 3}}) {
        const Pt t = CellCentre(column, row);
        elements += Element(id, 20, Looks("spt_beam_grid_target", "spt_beam_grid_target", "spt_beam_grid_target_lit"),
                            t.x, t.y, Text("user_sound2", "snd_game_start"));
    }
    // The pieces in the tray; "need_position" and "need_angle" (eighths) are a player's plan,
    // which the game does not read: the mirror on cell (2, 1) facing down and left, the
    // splitter under it, the spare mirror left where it is.
    const std::string mirror = Looks("spt_beam_grid_mirror", "spt_beam_grid_mirror_over", "spt_beam_grid_mirror_lit");
    const std::string splitter =
        Looks("spt_beam_grid_splitter", "spt_beam_grid_splitter_over", "spt_beam_grid_splitter_lit");
    const Pt mirrorCell = CellCentre(2, 1);
    const Pt splitterCell = CellCentre(2, 2);
    elements += Element(30, 70, mirror, 300, kTrayY,
                        Tag("first_angle", 1) + Point("need_position", mirrorCell.x, mirrorCell.y) + Tag("need_angle", 3) +
                            pieceSounds + hand);
    elements += Element(31, 60, splitter, 370, kTrayY,
                        Tag("first_angle", 0) + Point("need_position", splitterCell.x, splitterCell.y) +
                            Tag("need_angle", 0) + pieceSounds + hand);
    elements += Element(32, 70, mirror, 440, kTrayY,
                        Tag("first_angle", 2) + Point("need_position", 440, kTrayY) + Tag("need_angle", 2) + pieceSounds +
                            hand);
    const std::string head =
        "    <points size=\"2\">" + Point("point", kBoardX, kBoardY) +
        Point("point", kBoardX + kCell * kColumns, kBoardY + kCell * kRows) + "</points>\n" + "    " +
        Point("border_local_position", kBoardX, kBoardY) + "\n    " + Tag("width_segment", static_cast<int>(kCell)) +
        Tag("height_segment", static_cast<int>(kCell)) + "\n    <step>360</step>\n    <pause_time>1</pause_time>\n"
        "    <steam_def_anim>WrongDialog</steam_def_anim>\n";
    const std::string desc = Description(tool,
                                         "The gallery's beam grid: the laser source (id 1, mutex 50) firing right, the "
                                         "fire button (id 2, mutex 40), a stone blocker (id 10, mutex 10), a fault "
                                         "(id 11, mutex 30), two targets (ids 20-21, mutex 20), two mirrors (ids 30 and "
                                         "32, mutex 70) and a splitter (id 31, mutex 60) dragged onto the 64 px cells of "
                                         "the board between the two points and turned by eighths",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's beam grid: the board and the tray", res, desc) && ok;
}

// --- The mirror beam.

constexpr int kMirror = 56;
constexpr Pt kLamp = {60, 60};
constexpr Pt kGoal = {440, 240};

void MirrorFieldBack(Canvas& c)
{
    WindowPanel(c, Hex(0x141a20), Hex(0x22303a));
    // Faint diagonals: the ways a beam can go.
    for (float k = -384.0f; k < 512.0f; k += 70.0f) {
        Line(c, k, 0, k + 384.0f, 384.0f, 0.6f, Hex(0x30424e));
        Line(c, k + 384.0f, 0, k, 384.0f, 0.6f, Hex(0x30424e));
    }
}

// A mirror at turn 0 lies level: a silver bar with dark ends.
Canvas LevelMirrorLook(Rgba face)
{
    Canvas c(kMirror, kMirror);
    Disc(c, 28, 28, 27, Hex(0x000000, 0.3f));
    Box(c, 3, 23, 53, 33, 4, Hex(0x2a2016));
    Box(c, 7, 25, 49, 31, 2, face);
    Disc(c, 28, 28, 3, Hex(0x2a2016));
    return c;
}

Canvas GoalLook()
{
    Canvas c(kMirror, kMirror);
    Disc(c, 28, 28, 26, Hex(0x3a2a08));
    Ring(c, 28, 28, 20, 4, Hex(0xf0c040));
    Disc(c, 28, 28, 9, Hex(0xffe890));
    return c;
}

Canvas LampLook()
{
    Canvas c(48, 48);
    Disc(c, 24, 24, 22, Hex(0x2a2016));
    Disc(c, 24, 24, 16, Hex(0xffd060));
    Disc(c, 24, 24, 8, Hex(0xffffff, 0.9f));
    return c;
}

bool WriteMirrorBeam(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_mirror_beam";
    const std::string game = "mirror_beam_gallery";
    Canvas picture(kWidth, kHeight);
    MirrorFieldBack(picture);
    std::string res = Sprite(game, "spt_mirror_beam_back", 0, 0, kWidth, kHeight, 0, 0);
    const int half = kMirror / 2;
    bool ok = OwnPicture(folder, "mirror_beam_mirror", LevelMirrorLook(Hex(0xb8c8d8)), half, half, res);
    ok = OwnPicture(folder, "mirror_beam_mirror_over", LevelMirrorLook(Hex(0xf0f8ff)), half, half, res) && ok;
    ok = OwnPicture(folder, "mirror_beam_goal", GoalLook(), half, half, res) && ok;
    ok = OwnPicture(folder, "mirror_beam_lamp", LampLook(), 24, 24, res) && ok;

    // The lamp is scenery; the source (no picture) stands on it and is the beam's head. Each
    // mirror's "need_state" is the class a player's plan sets it to, which the game does not
    // read: the first two level, the third left as it is.
    std::string elements = Element(1, 0, States({"spt_mirror_beam_lamp"}), kLamp.x, kLamp.y, "");
    const std::string mirror = States({"spt_mirror_beam_mirror", "spt_mirror_beam_mirror", "spt_mirror_beam_mirror_over"});
    const std::string click = Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand");
    elements += Element(10, 1, mirror, 200, 200, Tag("first_state", 1) + Tag("need_state", 0) + click);
    elements += Element(11, 1, mirror, 300, 100, Tag("first_state", 3) + Tag("need_state", 0) + click);
    elements += Element(12, 1, mirror, 100, 300, Tag("first_state", 2) + Tag("need_state", 2) + click);
    elements += Element(20, 2, States({"spt_mirror_beam_goal"}), kGoal.x, kGoal.y, "");
    elements += Element(30, 3, "", kLamp.x, kLamp.y, Tag("first_state", 0) + Text("particle_fx", "collect_trail"));
    const std::string head = "    <points size=\"2\">" + Point("point", 8, 8) + Point("point", kWidth - 8, kHeight - 8) +
                             "</points>\n    <step>160</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's mirror beam: the lamp (id 1, mutex 0), three mirrors (ids 10-12, "
                                         "mutex 1) turned by an eighth at each click, the target (id 20, mutex 2) and the "
                                         "beam source (id 30, mutex 3) whose sparks travel diagonally from the lamp",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's mirror beam: the field", res, desc) && ok;
}

// --- The energy flow.

constexpr float kFlowCell = 80.0f;
constexpr float kFlowX = 56.0f;
constexpr float kFlowY = 72.0f;
constexpr int kConduit = 92;
// An arm reaches the picture's edge, past its cell's: two arms meeting on a joint overlap.
constexpr float kArm = 46.0f;

Pt FlowCentre(int column, int row)
{
    return GridCentre(kFlowX, kFlowY, kFlowCell, column, row);
}

void FlowBack(Canvas& c)
{
    WindowPanel(c, Hex(0x1e1a16), Hex(0x38302a));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            const Pt m = FlowCentre(column, row);
            Box(c, m.x - 38, m.y - 38, m.x + 38, m.y + 38, 6, Hex(0x2a241e));
        }
}

// Arms by side: 0 up, 1 right, 2 down, 3 left.
Canvas ConduitLook(const std::vector<int>& arms, Rgba metal)
{
    Canvas c(kConduit, kConduit);
    const float m = kConduit / 2.0f;
    const float dx[4] = {0, 1, 0, -1};
    const float dy[4] = {-1, 0, 1, 0};
    for (int side : arms)
        Line(c, m, m, m + dx[side] * (kArm - 3.0f), m + dy[side] * (kArm - 3.0f), 7.0f, metal);
    Disc(c, m, m, 16, Hex(0x4a3020));
    Disc(c, m, m, 11, metal);
    return c;
}

Canvas BatteryLook()
{
    Canvas c(kConduit, kConduit);
    const float m = kConduit / 2.0f;
    Line(c, m, m, m + kArm - 3.0f, m, 7.0f, Hex(0xd08848));
    Box(c, 16, 20, 62, 72, 6, Hex(0x203040));
    Box(c, 20, 24, 58, 68, 4, Hex(0x4080c0));
    Box(c, 30, 14, 48, 20, 2, Hex(0x203040));
    Line(c, 39, 34, 39, 58, 2.0f, Hex(0xf0f0f0));
    Line(c, 27, 46, 51, 46, 2.0f, Hex(0xf0f0f0));
    return c;
}

Canvas LampLookOfFlow()
{
    Canvas c(kConduit, kConduit);
    const float m = kConduit / 2.0f;
    Line(c, m, m, 3.0f, m, 7.0f, Hex(0xd08848));
    Disc(c, m + 6, m, 26, Hex(0x403010));
    Disc(c, m + 6, m, 20, Hex(0xf0d070));
    Disc(c, m + 1, m - 6, 6, Hex(0xffffff, 0.7f));
    return c;
}

Canvas JointLook(bool lit)
{
    Canvas c(24, 24);
    Disc(c, 12, 12, 10, lit ? Hex(0xfff0a0) : Hex(0x5a4a3a));
    Disc(c, 12, 12, 5, lit ? Hex(0xffffff) : Hex(0x2a2018));
    return c;
}

bool WriteEnergyFlow(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_energy_flow";
    const std::string game = "energy_flow_gallery";
    Canvas picture(kWidth, kHeight);
    FlowBack(picture);
    std::string res = Sprite(game, "spt_energy_flow_back", 0, 0, kWidth, kHeight, 0, 0);
    const int half = kConduit / 2;
    const Rgba copper = Hex(0xd08848);
    // Frame k of a conduit is its first look turned k quarters clockwise.
    bool ok = true;
    std::vector<std::string> straight, corner;
    for (int k = 0; k < 4; ++k) {
        const std::string s = "energy_flow_straight_" + std::to_string(k);
        const std::string l = "energy_flow_corner_" + std::to_string(k);
        ok = OwnPicture(folder, s, ConduitLook({(1 + k) % 4, (3 + k) % 4}, copper), half, half, res) && ok;
        ok = OwnPicture(folder, l, ConduitLook({k % 4, (1 + k) % 4}, copper), half, half, res) && ok;
        straight.push_back("spt_" + s);
        corner.push_back("spt_" + l);
    }
    ok = OwnPicture(folder, "energy_flow_battery", BatteryLook(), half, half, res) && ok;
    ok = OwnPicture(folder, "energy_flow_lamp", LampLookOfFlow(), half, half, res) && ok;
    ok = OwnPicture(folder, "energy_flow_joint", JointLook(false), 12, 12, res) && ok;
    ok = OwnPicture(folder, "energy_flow_joint_lit", JointLook(true), 12, 12, res) && ok;

    const Pt battery = FlowCentre(0, 1);
    const Pt lamp = FlowCentre(4, 1);
    std::string elements = Element(1, 1, States({"spt_energy_flow_battery"}), battery.x, battery.y, "");
    elements += Element(2, 2, States({"spt_energy_flow_lamp"}), lamp.x, lamp.y, "");
    // The conduits: kind, cell, first frame and "need_state", the frame a player's plan turns
    // it to, which the game does not read (the three lower ones are left as they are).
    struct TConduit
    {
        bool bent;
        int column, row, first, need;
    };
    const TConduit conduits[] = {{false, 1, 1, 1, 0}, {true, 2, 1, 0, 3}, {true, 2, 0, 3, 1}, {true, 3, 0, 0, 2},
                                 {true, 3, 1, 2, 0},  {true, 1, 2, 1, 1}, {false, 2, 2, 1, 1}, {true, 3, 2, 3, 3}};
    const std::string sounds = Text("user_sound1", "snd_click") + Text("user_sound2", "snd_click") +
                               Text("cursor", "spt_cursor_hand");
    int conduit = 100;
    for (const TConduit& c : conduits) {
        const Pt at = FlowCentre(c.column, c.row);
        elements += Element(++conduit, 0, States(c.bent ? corner : straight), at.x, at.y,
                            Tag("first_state", c.first) + Tag("need_state", c.need) + sounds);
    }
    // The joints last, over the arms they join (a click on a conduit's hub still finds the
    // conduit): one on each edge between two used cells.
    const std::vector<std::pair<int, int>> used = {{0, 1}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1},
                                                   {4, 1}, {1, 2}, {2, 2}, {3, 2}};
    const auto isUsed = [&](int column, int row) {
        for (const auto& [c, r] : used)
            if (c == column && r == row)
                return true;
        return false;
    };
    int id = 200;
    for (const auto& [column, row] : used)
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}})
            if (isUsed(column + dc, row + dr)) {
                const Pt a = FlowCentre(column, row);
                const Pt b = FlowCentre(column + dc, row + dr);
                elements += Element(++id, 3, States({"spt_energy_flow_joint", "spt_energy_flow_joint_lit"}),
                                    (a.x + b.x) / 2, (a.y + b.y) / 2, "");
            }
    const std::string desc = Description(tool,
                                         "The gallery's energy flow: the battery (id 1, mutex 1), the lamp (id 2, "
                                         "mutex 2), eight conduits (ids 101-108, mutex 0) stepped a quarter turn a click "
                                         "and twelve joints (ids 201-212, mutex 3) between the cells; energy passes "
                                         "where two pictures and a joint overlap",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's energy flow: the grid", res, desc) && ok;
}

} // namespace

bool WriteBeamGames(const std::filesystem::path& folder)
{
    return WriteBeamGrid(folder) && WriteMirrorBeam(folder) && WriteEnergyFlow(folder);
}
