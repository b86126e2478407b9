// The gallery's two timed games, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script and
// one picture of its looks.
// - slalom_gallery: a downhill run down three paths; rocks and pines come down them, snow banks
//   scroll past on both sides. A press left or right of the skier moves it a path; three hits
//   and the run starts again. After 15 s the finish flags come down and the run stops: won.
// - gauges_gallery: three levers (red, green, blue) and seven tubes. Under each tube the lever
//   it listens to and its position; the lines show which tube waits for which. The start button
//   runs the machine: the tubes in play fill, each once a tube it waits for is full; when the
//   golden tube is full, every tube in play must be full or still empty.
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

// Binds the tool's name so that the callers below pass four arguments. The qualified call is
// needed: this function hides the shared one of the same name, so an unqualified call with five
// arguments would find just this one and fail to compile.
std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::string& elements)
{
    return template_text::Description("make_gallery", comment, game, head, elements);
}

// The same kind of wrapper as Description above, with the tool's name as the first argument. Its
// bool is what WriteSlalom and WriteGauges hand back to their caller.
bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& what,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery", folder, game, picture, what, res, desc);
}

// --- The slalom ---

// A pine of height h, its foot at (cx, foot).
void Pine(Canvas& c, float cx, float foot, float h)
{
    // The trunk goes down first so that the lowest tier, which ends at 0.1 h above the foot,
    // covers its upper half.
    Box(c, cx - h * 0.05f, foot - h * 0.2f, cx + h * 0.05f, foot, 1, Hex(0x5a3a20));
    for (int k = 0; k < 3; ++k) {
        // Each tier is 0.4 h high and starts 0.25 h below the one before, so neighbours overlap by
        // 0.15 h. The half widths are 0.22, 0.30 and 0.38 h; a pine of 62 is therefore about 47
        // wide at its lowest tier.
        const float top = foot - h + k * h * 0.25f;
        const float half = h * (0.22f + 0.08f * k);
        FillPolygon(c, {{cx, top}, {cx + half, top + h * 0.4f}, {cx - half, top + h * 0.4f}}, Hex(0x1f6a3a));
        // A translucent snow line near the tier's lower edge. The next tier is painted later and
        // hides the middle of it with its tip.
        Line(c, cx - half * 0.6f, top + h * 0.33f, cx + half * 0.6f, top + h * 0.33f, 1.2f, Hex(0xf4f8ff, 0.8f));
    }
}

bool WriteSlalom(const std::filesystem::path& folder)
{
    const std::string game = "slalom_gallery";
    constexpr float kHorizon = 110.0f;
    // Rows 0 to 383 hold the background, the 200 below it the loose pieces. The lowest of them,
    // the marker, ends at 384 + 160 = 544; a new piece must stay above 584.
    Canvas picture(512, 384 + 200);
    // The slope under the sky: the three paths drawn as faint grooves.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The sky's factor rises from 0.8 at the top row to about 1.1 at the horizon. The snow
            // below varies between rows by noise with a fixed seed, so a second run gives the same
            // picture.
            if (fy < kHorizon)
                picture.At(x, y) = Shade(Hex(0x86b4e8), 0.8f + 0.3f * fy / kHorizon);
            else
                picture.At(x, y) = Shade(Hex(0xe8f0fa), 0.92f + 0.08f * Fbm(fx * 0.03f, fy * 0.05f, 5u, 3));
        }
    // The two mountains stand with their bases on the horizon, so they cover sky and leave the
    // slope free.
    FillPolygon(picture, {{0, kHorizon}, {120, 70}, {220, kHorizon}}, Hex(0x9aa8c8));
    FillPolygon(picture, {{300, kHorizon}, {420, 60}, {512, kHorizon}}, Hex(0x8a98b8));
    // One row per path: x and y at the horizon, then x and y at the skier's height. The grooves
    // and the path tracks below both read this table, so they cannot drift apart. The lower ends
    // 130, 256 and 382 at 350 are typed again as the skier's Points and must be changed with them.
    const float ends[3][4] = {{236, kHorizon, 130, 350}, {256, kHorizon, 256, 350}, {276, kHorizon, 382, 350}};
    for (const auto& e : ends)
        Line(picture, e[0], e[1], e[2], e[3], 3, Hex(0xc8d6ea));
    // The numbers after the name are the cell's corner, its size and its hot spot. The
    // background's hot spot is its corner, so the element at (0, 0) fills the window.
    std::string res = Sprite(game, "spt_slalom_back", 0, 0, 512, 384, 0, 0);
    // Below the slope: rock and pine (64 x 64, foot at the bottom), the banks (40 x 48, hot spot
    // top middle), the flag (48 x 96), the skier (56 x 72), hearts (96 x 28), bar and marker.
    const int row = 384;
    Disc(picture, 32, row + 46, 22, Hex(0x707880));
    Disc(picture, 24, row + 40, 12, Hex(0x8a929a));
    Box(picture, 8, row + 48, 56, row + 62, 6, Hex(0x60686e));
    Line(picture, 14, row + 32, 40, row + 28, 3, Hex(0xf4f8ff));
    // The hot spot (32, 62) is the bottom middle of the rock, where it meets the snow. As the
    // track scales the piece from 0.25 to 1, it then grows upwards from the point that moves along
    // the path.
    res += Sprite(game, "spt_slalom_rock", 0, row, 64, 64, 32, 62);
    Pine(picture, 96, row + 63, 62);
    res += Sprite(game, "spt_slalom_pine", 64, row, 64, 64, 32, 62);
    for (int side = 0; side < 2; ++side) {
        const float x0 = 128.0f + side * 40.0f;
        const float lean = side ? -1.0f : 1.0f;
        FillPolygon(picture, {{x0 + 2, row + 0}, {x0 + 38, row + 0}, {x0 + 39, row + 47}, {x0 + 1, row + 47}}, Hex(0xdfe8f4));
        Pine(picture, x0 + 20 - 10 * lean, row + 44, 40);
        Line(picture, x0 + 20 + 14 * lean, row + 4, x0 + 20 + 15 * lean, row + 44, 1.5f, Hex(0x8aa0c0));
        res += Sprite(game, side ? "spt_slalom_bank_right" : "spt_slalom_bank_left", static_cast<int>(x0), row, 40, 48, 20, 0);
    }
    // The finish flag: a post and a checked banner.
    Box(picture, 312, row + 4, 316, row + 96, 1, Hex(0x303030));
    // Five by four squares of 6 pixels. The parity of column plus row picks black or white, which
    // gives the checks.
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 5; ++cx)
            Box(picture, 316 + cx * 6.0f, row + 6 + cy * 6.0f, 322 + cx * 6.0f, row + 12 + cy * 6.0f, 0,
                (cx + cy) % 2 ? Hex(0x101010) : Hex(0xf8f8f8));
    // The hot spot lies on the post and not in the middle of the cell: 290 + 24 = 314, halfway
    // between the post's edges 312 and 316, and close to its foot. The flag thus stands on its
    // track by the post.
    res += Sprite(game, "spt_slalom_flag", 290, row, 48, 96, 24, 95);
    // The skier from behind: legs, skis, jacket, head, poles.
    const float sx = 366, sy = row;
    Line(picture, sx + 14, sy + 68, sx + 22, sy + 40, 2, Hex(0x303030));
    Line(picture, sx + 42, sy + 68, sx + 34, sy + 40, 2, Hex(0x303030));
    Box(picture, sx + 16, sy + 62, sx + 24, sy + 71, 2, Hex(0x2050c0));
    Box(picture, sx + 32, sy + 62, sx + 40, sy + 71, 2, Hex(0x2050c0));
    Box(picture, sx + 18, sy + 40, sx + 38, sy + 64, 4, Hex(0x303848));
    Box(picture, sx + 14, sy + 20, sx + 42, sy + 44, 8, Hex(0xd03030));
    Disc(picture, sx + 28, sy + 13, 9, Hex(0xf0c020));
    Line(picture, sx + 10, sy + 36, sx + 4, sy + 66, 1.5f, Hex(0x505050));
    Line(picture, sx + 46, sy + 36, sx + 52, sy + 66, 1.5f, Hex(0x505050));
    // The hot spot (28, 70) is between the skis near their lower ends, so an element position of
    // (256, 350) puts the skis on the end of the middle path.
    res += Sprite(game, "spt_slalom_skier", static_cast<int>(sx), row, 56, 72, 28, 70);
    // Hearts: none to three of three lit.
    for (int lit = 0; lit <= 3; ++lit) {
        // Cells are 100 apart and 96 wide, which keeps 4 empty columns between neighbours. The row
        // starts 100 below the pieces' top, just under the flag's 96.
        const float x0 = static_cast<float>(lit * 100), y0 = row + 100.0f;
        Box(picture, x0, y0, x0 + 96, y0 + 28, 8, Hex(0x203048, 0.8f));
        for (int k = 0; k < 3; ++k) {
            const float cx = x0 + 20 + k * 28.0f, cy = y0 + 12;
            // The first hearts from the left are the lit ones: with lit = 2, hearts 0 and 1 are
            // red and heart 2 is grey.
            const Rgba col = k < lit ? Hex(0xe83050) : Hex(0x586078);
            Disc(picture, cx - 5, cy, 6, col);
            Disc(picture, cx + 5, cy, 6, col);
            // The point of the heart. Its upper corners at 11 to each side meet the outer edges of
            // the two discs, which are 5 off the middle with a radius of 6.
            FillPolygon(picture, {{cx - 11, cy + 2}, {cx + 11, cy + 2}, {cx, cy + 13}}, col);
        }
        res += Sprite(game, "spt_slalom_hearts" + std::to_string(lit), static_cast<int>(x0), static_cast<int>(y0), 96, 28, 48, 14);
    }
    Box(picture, 0, row + 140, 220, row + 152, 6, Hex(0x203048, 0.8f));
    Box(picture, 3, row + 143, 217, row + 149, 3, Hex(0x80c0f0));
    Disc(picture, 6, row + 146, 4, Hex(0xf8f8f8));
    // The hot spot is the middle of the bar's left end, so the bar's position plus an offset
    // inside this cell gives a place in the window. The marker's element below is placed by that
    // sum.
    res += Sprite(game, "spt_slalom_bar", 0, row + 140, 220, 12, 0, 6);
    Disc(picture, 240, row + 150, 9, Hex(0xd03030));
    Disc(picture, 240, row + 150, 4, Hex(0xf0c020));
    res += Sprite(game, "spt_slalom_marker", 230, row + 140, 20, 20, 10, 10);

    std::string elements = Element(1, 0, States({"spt_slalom_back"}), 0, 0, "");
    // Tracks are written by hand and not with Element because they have no look of their own. The
    // two points are the ends of the line along which a track carries its pieces.
    const auto track = [](int id, float x0, float y0, float x1, float y1, const std::string& more) {
        return "        <Sprite>" + Tag("id", id) + Tag("mutex", 10) + Point("need_position", x0, y0) +
               Point("need_position2", x1, y1) + more + "</Sprite>\n";
    };
    // The size limits of a piece along its track. Equal values, as on the bank tracks, keep the
    // size fixed; 0.25 to 1 makes an obstacle grow as it comes nearer.
    const auto scales = [](float from, float to) {
        return "<min_height>" + Num(from) + "</min_height><max_height>" + Num(to) + "</max_height>";
    };
    // On a path, position is no place in the window but a span of seconds: lo and hi are the
    // shortest and longest wait between two obstacles. The ids in need_states must be those of the
    // rock and the pine written further down.
    const auto path = [&](float lo, float hi) {
        return Point("position", lo, hi) + scales(0.25f, 1.0f) + Tag("brush", 10) + Tag("first_state", 2) +
               Text("need_states", "101 | 102");
    };
    // The tracks: left bank, left finish lane, path 1, right finish lane, paths 2 and 3, right bank.
    elements += track(21, 34, kHorizon, 34, 800, Point("position", 0, 0) + scales(0.9f, 0.9f) + Text("drop_spt", "201"));
    // The finish lanes 22 and 23 are mirrored around x = 256 and spread wider than the paths: at y
    // = 350 they reach 60 and 452, while the outer paths are at 130 and 382. The flags therefore
    // frame the run instead of blocking it.
    elements += track(22, 200, kHorizon, 60, 350, Point("position", 0, 0) + scales(0.3f, 1.0f));
    elements += track(1, ends[0][0], ends[0][1], ends[0][2], ends[0][3], path(2.6f, 4.6f));
    // The mirror image of track 22: 200 and 312 are both 56 from the middle, 60 and 452 both 196.
    // Move the two together.
    elements += track(23, 312, kHorizon, 452, 350, Point("position", 0, 0) + scales(0.3f, 1.0f));
    elements += track(2, ends[1][0], ends[1][1], ends[1][2], ends[1][3], path(3.0f, 5.0f));
    elements += track(3, ends[2][0], ends[2][1], ends[2][2], ends[2][3], path(2.6f, 4.6f));
    // Like track 21, this one runs straight down to y = 800, far below the window's 384, so banks
    // leave the view long before the track ends. Its drop_spt must name the id of the right bank,
    // 202.
    elements += track(24, 478, kHorizon, 478, 800, Point("position", 0, 0) + scales(0.9f, 0.9f) + Text("drop_spt", "202"));
    // The pieces the tracks carry: obstacles, finish flags, banks.
    elements += Element(101, 100, States({"spt_slalom_rock"}), 0, 0, "<speed>22</speed>");
    elements += Element(102, 100, States({"spt_slalom_pine"}), 0, 0, "<speed>26</speed>");
    // Both flags share one look but need an element each, since two lanes carry them at the same
    // time.
    elements += Element(1001, 101, States({"spt_slalom_flag"}), 0, 0, "<speed>30</speed>");
    elements += Element(1002, 101, States({"spt_slalom_flag"}), 0, 0, "<speed>30</speed>");
    elements += Element(201, 200, States({"spt_slalom_bank_left"}), 0, 0, scales(1.0f, 1.15f));
    elements += Element(202, 200, States({"spt_slalom_bank_right"}), 0, 0, scales(1.0f, 1.15f));
    // The skier starts on the middle one of its three points. The points must be the lower ends of
    // the paths, and the list of floats holds one value per point, so a fourth path would need a
    // change in both lists and in the size attribute.
    elements += Element(300, 300, States({"spt_slalom_skier"}), 256, 350,
                        Points({{130, 350}, {256, 350}, {382, 350}}) +
                            "<floats size=\"3\"><param>-0.2</param><param>0</param><param>0.2</param></floats>" +
                            Text("move_sound", "snd_hover") + Text("press_sound", "snd_click"));
    // Counting the looks from 0, entry n shows n lit hearts for n from 1 to 3, and entry 0 repeats
    // the full row. Changing the order would make the display show a wrong count.
    elements += Element(500, 500,
                        States({"spt_slalom_hearts3", "spt_slalom_hearts1", "spt_slalom_hearts2", "spt_slalom_hearts3"}), 66,
                        24, "");
    elements += Element(601, 0, States({"spt_slalom_bar"}), 272, 24, "");
    // The marker begins on the white dot of the bar: 272 + 6 = 278. A way of 208 from there ends
    // at 486, still on the bar, whose right end is at 492. A longer or shorter bar needs a new
    // max_height.
    elements += Element(600, 600, States({"spt_slalom_marker"}), 278, 24, "<max_height>208</max_height>");
    const std::string head = "    <max_time_limit>15</max_time_limit>\n    <coeff_swap>0</coeff_swap>\n"
                             "    <width>512</width>\n    <height>384</height>\n"
                             "    <user_sound1>snd_game_start</user_sound1>\n";
    // The text quotes ids, mutexes and field names from the elements above. It is typed by hand,
    // so it must be updated when one of those numbers changes.
    const std::string desc = Description("The gallery's slalom: tracks (mutex 10) from need_position to need_position2, "
                                         "ids 1-3 the skier's paths spawning rocks and pines (need_states) every position.x "
                                         "to .y seconds; banks (drop_spt) on tracks 21 and 24; the skier (mutex 300) on its "
                                         "Points; hearts (mutex 500) and the time marker (mutex 600); after max_time_limit "
                                         "the flags (ids 1001, 1002) come down tracks 22 and 23",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's slalom: the slope, obstacles, banks, flag, skier, hearts, bar",
                     res, desc);
}

// --- The gauges ---

const std::uint32_t kLeverColours[3] = {0xd04040, 0x40a050, 0x4070d0};

// One tube of the machine. For example the row of id 14 reads: takes part with the green lever (1)
// at position 2, waits for tube 11, 12 or 13, and fills at 80 + 20 = 100.
struct TGaugeRow {
    // Two digits, different for each tube. Other rows name it in needs.
    int id;
    int lever; // 0..2, or -1 for none
    // The lever position from 1 to 3 that brings the tube into play; 0 where there is no lever.
    int at;
    // An offset to the base speed of 20, so it may be negative: -10 fills at 10, half as fast as a
    // row with 0.
    float speed;
    // The ids of the tubes it waits for, separated by bars; one of them being full is enough. An
    // empty string means it starts at once. It must not be null, as it is turned into a
    // std::string.
    const char* needs;
    // Set for the golden tube alone. It gives the tube a golden frame and writes the
    // accept_good_state flag.
    bool final;
    std::uint32_t colour;
};

// The seven tubes: lever, position, speed, the tubes each waits for.
const TGaugeRow kGauges[7] = {
    {11, 0, 1, 40, "", false, 0x60c0f0},   {12, 0, 2, -10, "", false, 0x60c0f0},  {13, 0, 3, 0, "", false, 0x60c0f0},
    {14, 1, 2, 80, "11|12|13", false, 0x80e080}, {15, -1, 0, 30, "14", true, 0xf0c040},
    {16, 2, 2, 0, "", false, 0xe090e0},  {17, 2, 1, 30, "15", false, 0xe090e0},
};
// The tubes cover 84 to 204. The chains run to 220 below them and the lever marks to 241, which
// leaves them clear of the levers, whose looks begin at 300 - 44 = 256.
constexpr float kTubeTop = 84.0f;
constexpr float kTubeHeight = 120.0f;

// The middle of tube k, counted from 0 to 6. The fourth tube is at 70 + 186 = 256, the middle of
// the window, so the row is centred. The chains rely on the step of 62: half of it, 31, is the
// middle of the gap between two tubes.
float TubeX(int k)
{
    return 70.0f + static_cast<float>(k) * 62.0f;
}

bool WriteGauges(const std::filesystem::path& folder)
{
    const std::string game = "gauges_gallery";
    // The panel takes 384 rows, the fillings 124 with their margin, two rows of levers 176 and the
    // button 48. That makes 732, within the 740.
    Canvas picture(512, 740);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            // The distance is negative inside the rounded box. Pixels outside it are not written,
            // which leaves the panel's corners as the canvas began.
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 4, 4, 508, 380, 18);
            if (d < 0.0f)
                picture.At(x, y) = Shade(Hex(0x4a4f58), 0.85f + 0.25f * Fbm(x * 0.02f, y * 0.02f, 17u, 4));
        }
    // The chains: from each tube's foot to the tubes that wait for it.
    const auto foot = [](int k) { return TubeX(k); };
    for (int k = 0; k < 7; ++k) {
        // A tube counts as named when its id occurs anywhere in this text. This works because the
        // ids are of two digits and separated by bars; an id of 112 would also match tubes 11 and
        // 12.
        const std::string needs = kGauges[k].needs;
        for (int j = 0; j < 7; ++j)
            if (!needs.empty() && needs.find(std::to_string(kGauges[j].id)) != std::string::npos) {
                // The chain from tube 14 to tube 15 as an example: it leaves at (256, 210), drops
                // to 220, runs to the gap at x = 287, climbs to 64, goes over to x = 318 and comes
                // down to 76 with an arrow head. The three chains into tube 14 share the climb at
                // x = 225.
                const float ax = foot(j), ay = kTubeTop + kTubeHeight + 6, bx = TubeX(k), by = kTubeTop - 8;
                // Down from the foot, along under the tubes, up in the gap left of the waiting
                // tube and over into its top.
                const float gap = bx - 31.0f;
                Line(picture, ax, ay, ax, ay + 10, 2, Hex(0xe0d0a0));
                Line(picture, ax, ay + 10, gap, ay + 10, 2, Hex(0xe0d0a0));
                Line(picture, gap, ay + 10, gap, by - 12, 2, Hex(0xe0d0a0));
                Line(picture, gap, by - 12, bx, by - 12, 2, Hex(0xe0d0a0));
                Line(picture, bx, by - 12, bx, by, 2, Hex(0xe0d0a0));
                FillPolygon(picture, {{bx - 5, by - 5}, {bx + 5, by - 5}, {bx, by + 2}}, Hex(0xe0d0a0));
            }
    }
    // Empty tubes, and under each the lever's colour and position it listens to.
    for (int k = 0; k < 7; ++k) {
        const float x = TubeX(k);
        Box(picture, x - 18, kTubeTop - 4, x + 18, kTubeTop + kTubeHeight + 4, 8, Hex(kGauges[k].final ? 0xc8a040 : 0x202428));
        // The dark inside is 28 x 120 with its top middle at (TubeX(k), kTubeTop). The filling's
        // cell has the same size and hot spot, so a full tube covers exactly this area.
        Box(picture, x - 14, kTubeTop, x + 14, kTubeTop + kTubeHeight, 6, Hex(0x14181c));
        const TGaugeRow& g = kGauges[k];
        // The golden tube listens to no lever and gets a ring instead of a colour and a number.
        // Without this test, its -1 would read before the start of kLeverColours.
        if (g.lever >= 0) {
            Disc(picture, x - 8, kTubeTop + kTubeHeight + 30, 7, Hex(kLeverColours[g.lever]));
            Digit(picture, x + 2, kTubeTop + kTubeHeight + 22, 16, g.at, Hex(0xf0f0f0), 2.5f);
        } else
            Ring(picture, x, kTubeTop + kTubeHeight + 30, 7, 2, Hex(0xf0c040));
    }
    std::string res = Sprite(game, "spt_gauges_back", 0, 0, 512, 384, 0, 0);
    // Below the panel: the seven fillings (28 x 120, top middle), the levers, the button, the lamp.
    const int row = 384;
    for (int k = 0; k < 7; ++k) {
        const float x0 = static_cast<float>(k * 32);
        for (int y = 0; y < static_cast<int>(kTubeHeight); ++y)
            for (int x = 0; x < 28; ++x) {
                // The shape is worked out from the filling's own corner and moved to its place in
                // the atlas when the pixel is written. The sine is 0 at the left edge and 1 in the
                // middle, so the factor goes from 0.75 to 1.1 and the filling looks round.
                const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 0, 0, 28, kTubeHeight, 6);
                if (d < 0.0f)
                    picture.At(static_cast<int>(x0) + x, row + y) =
                        Shade(Hex(kGauges[k].colour), 0.75f + 0.35f * std::sin(static_cast<float>(x) / 28.0f * 3.14159f));
            }
        res += Sprite(game, "spt_gauges_fill" + std::to_string(k), static_cast<int>(x0), row, 28, static_cast<int>(kTubeHeight),
                      14, 0);
    }
    // Levers: 56 x 88, a slot with the handle at one of three heights, in two looks.
    const int leverRow = row + 124;
    for (int l = 0; l < 3; ++l)
        for (int p = 0; p < 3; ++p)
            for (int over = 0; over < 2; ++over) {
                // The 18 looks are numbered 0 to 17 and set in rows of nine, as 9 x 56 = 504. The
                // remainder gives the column, the quotient the row: lever 1, p = 1, with over set
                // is number 9, so it starts the second row at x = 0, y = 508 + 88 = 596.
                const float x0 = static_cast<float>(((l * 3 + p) * 2 + over) * 56 % 504);
                const float y0 = static_cast<float>(leverRow + (((l * 3 + p) * 2 + over) * 56 / 504) * 88);
                Box(picture, x0 + 4, y0 + 2, x0 + 52, y0 + 86, 10, over ? Hex(0x707884) : Hex(0x383c44));
                Box(picture, x0 + 24, y0 + 12, x0 + 32, y0 + 76, 3, Hex(0x101214));
                // Handle heights are 18, 44 and 70 in the cell, so position 1 is at the top and
                // position 2 on the hot spot's height. The names and digits use p + 1, since
                // positions count from 1.
                const float hy = y0 + 18 + p * 26.0f;
                Box(picture, x0 + 10, hy - 8, x0 + 46, hy + 8, 7, Hex(kLeverColours[l]));
                Digit(picture, x0 + 23, hy - 6, 12, p + 1, Hex(0xffffff), 2.0f);
                res += Sprite(game, "spt_gauges_lever" + std::to_string(l) + std::to_string(p + 1) + (over ? "_over" : ""),
                              static_cast<int>(x0), static_cast<int>(y0), 56, 88, 28, 44);
            }
    // The start button: 72 x 48, plain, under the pointer, pressed.
    const int buttonRow = leverRow + 2 * 88;
    for (int look = 0; look < 3; ++look) {
        const float x0 = static_cast<float>(look * 72);
        const float y0 = static_cast<float>(buttonRow);
        Box(picture, x0 + 2, y0 + 2, x0 + 70, y0 + 46, 12, Hex(0x182018));
        // The pressed face is darker and its top edge is 3 lower, with the triangle moved down by
        // the same 3, so that the button seems to sink.
        Box(picture, x0 + 6, y0 + (look == 2 ? 8 : 5), x0 + 66, y0 + 42, 10, look == 2 ? Hex(0x2a8030) : look ? Hex(0x60d060) : Hex(0x40b048));
        const float cy = y0 + (look == 2 ? 26 : 23);
        FillPolygon(picture, {{x0 + 28, cy - 10}, {x0 + 48, cy}, {x0 + 28, cy + 10}}, Hex(0xf8fff0));
        static const char* names[3] = {"", "_over", "_down"};
        res += Sprite(game, std::string("spt_gauges_start") + names[look], static_cast<int>(x0), buttonRow, 72, 48, 36, 24);
    }
    // The ready lamp, shown while the machine stands ready: 40 x 40.
    Disc(picture, 236, buttonRow + 24, 18, Hex(0x202020));
    Disc(picture, 236, buttonRow + 24, 14, Hex(0x60f060));
    Disc(picture, 231, buttonRow + 19, 4, Hex(0xe0ffe0));
    // The lamp's cell begins at x = 216, right after the three button looks of 72 each.
    res += Sprite(game, "spt_gauges_lamp", 216, buttonRow + 4, 40, 40, 20, 20);

    std::string elements = Element(1, 0, States({"spt_gauges_back"}), 0, 0, "");
    // The tube's position is its top, so half the height moves both effects to its middle.
    const std::string fxs = Text("particle_fx", "Get_Hint_Move") + Point("particle_fx_delta", 0, kTubeHeight / 2) +
                            Text("particle_fx_highlight", "Get_Hint") + Point("particle_fx_highlight_delta", 0, kTubeHeight / 2);
    for (int k = 0; k < 7; ++k) {
        const TGaugeRow& g = kGauges[k];
        const std::string fill = "spt_gauges_fill" + std::to_string(k);
        // In a tube, need_position is no place: x is the element id of its lever and y the
        // position wanted. Tube 14 writes (52, 2), the golden tube (0, 0). If the lever ids change
        // from 51 to 53, the 51 here must follow.
        elements += Element(g.id, 10, States({fill, fill}), TubeX(k), kTubeTop,
                            Point("need_position", g.lever >= 0 ? 51.0f + g.lever : 0.0f, static_cast<float>(g.at)) +
                                Text("neighbors", g.needs) + "<speed>" + Num(g.speed) + "</speed>" +
                                (g.final ? "<accept_good_state>1</accept_good_state>" : "") + fxs);
    }
    // The position each lever starts at, from 1 up to its entry in the next table, which holds how
    // many positions it has.
    const int loaded[3] = {3, 1, 1};
    const int positions[3] = {3, 2, 3};
    for (int l = 0; l < 3; ++l) {
        std::vector<std::string> looks;
        const std::string stem = "spt_gauges_lever" + std::to_string(l);
        // The starting look comes first, then a plain and an over look per position, so position p
        // has entries 2p - 1 and 2p counted from 0. The red lever gets seven entries, the green
        // one five. The sequence value 2 written below is this count of looks per position.
        looks.push_back(stem + std::to_string(loaded[l]));
        for (int p = 1; p <= positions[l]; ++p) {
            looks.push_back(stem + std::to_string(p));
            looks.push_back(stem + std::to_string(p) + "_over");
        }
        elements += Element(51 + l, 50, States(looks), 120.0f + l * 120.0f, 300,
                            Tag("brush", loaded[l]) + "<max_height>" + Num(static_cast<float>(positions[l])) + "</max_height>" +
                                Tag("sequence", 2) + Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(100, 100, States({"spt_gauges_start", "spt_gauges_start", "spt_gauges_start_over", "spt_gauges_start_down"}),
                        448, 316, Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    elements += Element(999, 999, States({"spt_gauges_lamp", "spt_gauges_lamp", "spt_gauges_lamp"}), 448, 264, "");
    // The lamp's place again, here with the window's corner (256, 160) added: the lamp at (448,
    // 264) gives (704, 424). Move both when the lamp moves.
    const std::string head = "    <fire_anim>collect_trail</fire_anim>\n" + std::string("    ") +
                             Point("fire_position", 256 + 448, 160 + 264) +
                             "\n    <user_sound1>snd_hover</user_sound1>\n    <user_sound2>snd_game_start</user_sound2>\n"
                             "    <sound_lose>snd_click</sound_lose>\n";
    const std::string desc = Description("The gallery's gauges: levers (mutex 50, brush the position, max_height the "
                                         "positions, sequence the looks per position); tubes (mutex 10) take part when the "
                                         "lever of id need_position.x stands at .y, fill at speed + 20 once a tube they "
                                         "name in neighbors is full; the golden tube (accept_good_state) judges the run; the "
                                         "start button (mutex 100) runs it, the lamp (mutex 999) hides meanwhile",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's gauges: the panel, fillings, levers, start button and lamp", res,
                     desc);
}

} // namespace

bool WriteTimedGames(const std::filesystem::path& folder)
{
    // The result is kept and joined last, so the gauges are written even if the slalom failed,
    // while the caller still gets false.
    const bool ok = WriteSlalom(folder);
    return WriteGauges(folder) && ok;
}
