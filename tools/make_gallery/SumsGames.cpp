// The gallery's number rings, sum discs, lock gate and clock, written into OUT/Data/Maps/Gallery/,
// in the mini window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"),
// resource scripts, window backs and pictures; every look a hit test reads is a texture of its
// own.
// - number_rings_gallery: two rings of six numbers round one centre; three arrows on the panel
//   point at the rings from 0, 120 and 240 degrees, each with the sum the two numbers under it
//   must make; three lamps count the sums that hold.
// - sum_discs_gallery: three discs of four numbers round one centre (the outer turns the inner
//   the opposite way); four plaques around them, counter-clockwise from the right, show the sum
//   each position wants and light green when it holds.
// - lock_gate_gallery: an iron gate with two locks; each lock's disc shows a cross, the gate's
//   marks round it the way the cross must stand (an eighth of a turn a press).
// - clock_hands_gallery: a clock face whose hands stand at ten past ten and must show three
//   o'clock.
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

const std::string kTool = "make_gallery_sums";
constexpr float kPi = 3.14159265f;
constexpr int kWidth = 512;
constexpr int kHeight = 384;

// A number of one or two digits, its middle at (x, y), `h` high.
void Number(Canvas& c, float x, float y, float h, int n, Rgba col)
{
    const float w = h / 2.0f, gap = h / 4.0f;
    if (n >= 10) {
        Digit(c, x - w - gap / 2.0f, y - h / 2.0f, h, n / 10, col);
        Digit(c, x + gap / 2.0f, y - h / 2.0f, h, n % 10, col);
    } else
        Digit(c, x - w / 2.0f, y - h / 2.0f, h, n, col);
}

// A wooden panel with a brass rim, the window's back.
void Panel(Canvas& c)
{
    Box(c, 0, 0, kWidth, kHeight, 18, Hex(0x5a3a22));
    c.FillColor(0, 0, kWidth, kHeight,
                [](float x, float y) {
                    return std::max(SdRoundBox(x, y, 4, 4, kWidth - 4, kHeight - 4, 16),
                                    -SdRoundBox(x, y, 10, 10, kWidth - 10, kHeight - 10, 12));
                },
                Hex(0xc8a050));
}

// An arrow head at (x, y) pointing along `a` (radians), `s` long.
void Arrow(Canvas& c, float x, float y, float a, float s, Rgba col)
{
    const float bx = x - s * std::cos(a), by = y - s * std::sin(a);
    const float nx = -std::sin(a) * s * 0.5f, ny = std::cos(a) * s * 0.5f;
    FillPolygon(c, {{x, y}, {bx + nx, by + ny}, {bx - nx, by - ny}}, col);
}

// An annulus of `n` numbered sectors (sector i's middle at i x 2pi / n, clockwise when `clockwise`,
// else counter-clockwise), from radius r0 to r1, in a square picture of side 2 x (r1 + 4).
Canvas NumberedRing(int n, const std::vector<int>& numbers, float r0, float r1, bool clockwise, Rgba face, Rgba rim)
{
    const int side = static_cast<int>(2.0f * (r1 + 4.0f));
    const float m = static_cast<float>(side) / 2.0f;
    Canvas c(side, side);
    c.FillColor(0, 0, static_cast<float>(side), static_cast<float>(side),
                [=](float x, float y) {
                    const float d = std::hypot(x - m, y - m);
                    return std::max(d - r1, r0 - d);
                },
                face);
    Ring(c, m, m, r1 - 1.5f, 1.5f, rim);
    if (r0 > 0.0f)
        Ring(c, m, m, r0 + 1.5f, 1.5f, rim);
    const float s = 2.0f * kPi / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float edge = (static_cast<float>(i) + 0.5f) * s * (clockwise ? 1.0f : -1.0f);
        Line(c, m + std::max(r0, 6.0f) * std::cos(edge), m + std::max(r0, 6.0f) * std::sin(edge), m + r1 * std::cos(edge),
             m + r1 * std::sin(edge), 1.5f, rim);
        const float mid = static_cast<float>(i) * s * (clockwise ? 1.0f : -1.0f);
        const float rr = r0 > 0.0f ? (r0 + r1) / 2.0f : r1 * 0.6f;
        const float h = std::min(26.0f, (r1 - r0) * 0.55f);
        Number(c, m + rr * std::cos(mid), m + rr * std::sin(mid), h, numbers[static_cast<size_t>(i)], Hex(0x2a1a0a));
    }
    // A notch at sector 0, so that the turn shows.
    Disc(c, m + (r1 - 5.0f), m, 3.0f, rim);
    return c;
}

Canvas Lamp(bool lit)
{
    Canvas c(44, 44);
    Disc(c, 22, 22, 20, Hex(0x8a7040));
    Disc(c, 22, 22, 15, lit ? Hex(0xffd84a) : Hex(0x40301c));
    if (lit)
        Disc(c, 17, 17, 5, Hex(0xfff4c0));
    return c;
}

// --- The number rings.

bool WriteNumberRings(const std::filesystem::path& folder)
{
    const std::string game = "number_rings_gallery";
    const float cx = 190.0f, cy = 192.0f;
    const std::vector<int> outer = {2, 7, 1, 8, 2, 8};
    const std::vector<int> inner = {3, 1, 4, 1, 5, 9};
    // The arrows at 0, 120 and 240 degrees read sectors 0, 2 and 4 of both rings at rest.
    const int sums[3] = {outer[0] + inner[0], outer[2] + inner[2], outer[4] + inner[4]};
    Canvas back(kWidth, kHeight);
    Panel(back);
    Disc(back, cx, cy, 150, Hex(0x3a2414));
    Ring(back, cx, cy, 148, 3, Hex(0xc8a050));
    for (int j = 0; j < 3; ++j) {
        const float a = static_cast<float>(j) * 2.0f * kPi / 3.0f;
        Arrow(back, cx + 138.0f * std::cos(a), cy + 138.0f * std::sin(a), a + kPi, 16.0f, Hex(0xf0d070));
        Disc(back, cx + 170.0f * std::cos(a), cy + 170.0f * std::sin(a), 19.0f, Hex(0xe8d8b0));
        Number(back, cx + 170.0f * std::cos(a), cy + 170.0f * std::sin(a), 20.0f, sums[j], Hex(0x2a1a0a));
    }
    Box(back, 400, 70, 470, 314, 10, Hex(0x3a2414));
    std::string res = Sprite(game, "spt_number_rings_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    std::string elements;
    struct TRing {
        int mutex;
        const std::vector<int>* numbers;
        float r0, r1;
        int first; // the drawn start; the game scrambles it
    };
    // Each picture turned stays inside the window: half its diagonal below 190.
    const TRing rings[2] = {{1, &outer, 84.0f, 128.0f, 0}, {2, &inner, 34.0f, 80.0f, 0}};
    for (const TRing& r : rings) {
        std::vector<std::string> looks;
        const char* kinds[3] = {"normal", "over", "held"};
        const Rgba faces[3] = {Hex(0xd8c090), Hex(0xf0dcb0), Hex(0xffe890)};
        const Rgba rims[3] = {Hex(0x6a4a20), Hex(0x8a6a30), Hex(0xb07010)};
        for (int k = 0; k < 3; ++k) {
            const std::string file = "number_rings_ring" + std::to_string(r.mutex) + "_" + kinds[k];
            const Canvas c = NumberedRing(6, *r.numbers, r.r0, r.r1, true, faces[k], rims[k]);
            ok = OwnPicture(folder, file, c, c.Width() / 2, c.Height() / 2, res) && ok;
            looks.push_back("spt_" + file);
        }
        std::string neighbors;
        for (int v : *r.numbers) {
            if (!neighbors.empty())
                neighbors += '|';
            neighbors += std::to_string(v);
        }
        elements += Element(r.mutex, r.mutex, States({looks[0], looks[0], looks[1], looks[2]}), cx, cy,
                            Text("neighbors", neighbors) + Text("user_sound1", "snd_hover") +
                                Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    std::vector<std::string> lamps;
    for (const bool lit : {false, true}) {
        const std::string file = std::string("number_rings_lamp_") + (lit ? "on" : "off");
        ok = OwnPicture(folder, file, Lamp(lit), 22, 22, res) && ok;
        lamps.push_back("spt_" + file);
    }
    for (int j = 0; j < 3; ++j)
        elements += Element(6 + j, 6 + j, States({lamps[0], lamps[0], lamps[1]}), 435.0f, 112.0f + 80.0f * static_cast<float>(j), "");
    std::string head = "    <coeff_swap>30</coeff_swap>\n    <wait_demo_step>0.5</wait_demo_step>\n"
                       "    <user_sound1>snd_click</user_sound1>\n    <user_sound2>snd_game_start</user_sound2>\n"
                       "    <random_objects>";
    for (int j = 0; j < 3; ++j)
        head += "<action>1|" + std::to_string(120 * j) + "|2|" + std::to_string(120 * j) + "|" + std::to_string(sums[j]) +
                "</action>";
    head += "</random_objects>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's number rings: two rings (mutex 1 and 2, their numbers in "
                                         "neighbors) round one centre, three sums in random_objects read at 0, 120 and "
                                         "240 degrees (the arrows of spt_number_rings_back), three lamps (mutex 6 to 8) "
                                         "counting the sums that hold",
                                         game, head, elements);
    bool written = content::WritePng(folder / (game + ".png"), kWidth, kHeight, back.ToBytes());
    written = content::WriteText(folder / (game + ".res"), "; The gallery's number rings: the panel, the rings and "
                                                          "the lamps (tools/" + kTool + ")\nTexture \"tex_" + game +
                                                          "\" { filename = \"" + kFolder + game + ".png\" }\n" + res) && written;
    return content::WriteText(folder / (game + ".xml"), desc) && written && ok;
}

// --- The sum discs.

bool WriteSumDiscs(const std::filesystem::path& folder)
{
    const std::string game = "sum_discs_gallery";
    const float cx = 200.0f, cy = 192.0f;
    struct TDisc {
        int mutex;
        std::vector<int> numbers;
        float r0, r1;
        int solution; // the steps it must stand at
        int first;
        int link;
        bool same;
    };
    // Each picture turned stays inside the window: half its diagonal below 192.
    const TDisc discs[3] = {{1, {1, 2, 3, 4}, 96.0f, 128.0f, 1, 3, 3, false},
                            {2, {2, 0, 1, 3}, 58.0f, 92.0f, 2, 0, 0, true},
                            {3, {1, 1, 2, 0}, 0.0f, 54.0f, 3, 2, 0, true}};
    // Sector i of a disc at step b counts at position i - b (wrapped), which stands at -j x 90
    // degrees: the sectors are drawn counter-clockwise.
    int sums[4] = {0, 0, 0, 0};
    for (const TDisc& d : discs)
        for (int i = 0; i < 4; ++i)
            sums[((i - d.solution) % 4 + 4) % 4] += d.numbers[static_cast<size_t>(i)];
    Canvas back(kWidth, kHeight);
    Panel(back);
    Disc(back, cx, cy, 136, Hex(0x3a2414));
    Ring(back, cx, cy, 134, 3, Hex(0xc8a050));
    std::string res = Sprite(game, "spt_sum_discs_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    std::string elements;
    const char* kinds[3] = {"normal", "over", "held"};
    const Rgba faces[3][3] = {{Hex(0xd8c090), Hex(0xeedcb0), Hex(0xffe890)},
                              {Hex(0xb8d0e0), Hex(0xd0e4f0), Hex(0xe0f0ff)},
                              {Hex(0xe0b8b0), Hex(0xf0d0c8), Hex(0xffe0d8)}};
    for (size_t n = 0; n < 3; ++n) {
        const TDisc& d = discs[n];
        std::vector<std::string> looks;
        for (int k = 0; k < 3; ++k) {
            const std::string file = "sum_discs_disc" + std::to_string(d.mutex) + "_" + kinds[k];
            const Canvas c = NumberedRing(4, d.numbers, d.r0, d.r1, false, faces[n][k], Hex(0x5a3a18));
            ok = OwnPicture(folder, file, c, c.Width() / 2, c.Height() / 2, res) && ok;
            looks.push_back("spt_" + file);
        }
        std::string numbers;
        for (int v : d.numbers)
            numbers += "<action>" + std::to_string(v) + "</action>";
        elements += Element(d.mutex, d.mutex, States({looks[0], looks[0], looks[1], looks[2]}), cx, cy,
                            Tag("angles", 4) + Tag("first_angle", d.first) + Tag("sequence", d.link) +
                                Text("accept_good_state", d.same ? "1" : "0") + "<Animations>" + numbers +
                                "</Animations>" + Text("user_sound1", "snd_click") + Text("press_sound", "snd_hover") +
                                Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    std::string keys;
    for (int j = 0; j < 4; ++j) {
        const float a = -static_cast<float>(j) * kPi / 2.0f;
        const float px = cx + 164.0f * std::cos(a), py = cy + 164.0f * std::sin(a);
        std::vector<std::string> looks;
        for (const bool right : {false, true}) {
            const std::string file = "sum_discs_plaque" + std::to_string(j) + (right ? "_right" : "");
            Canvas c(56, 40);
            Box(c, 1, 1, 55, 39, 8, right ? Hex(0x60c060) : Hex(0xe8d8b0));
            Number(c, 28, 20, 22, sums[j], Hex(0x2a1a0a));
            ok = OwnPicture(folder, file, c, 28, 20, res) && ok;
            looks.push_back("spt_" + file);
        }
        // Looks 1 and 2 plain, 3 the sum right.
        elements += Element(2001 + j, 2001 + j, States({looks[0], looks[0], looks[0], looks[1]}), px,
                            std::clamp(py, 24.0f, static_cast<float>(kHeight) - 24.0f), Tag("sequence", sums[j]));
        keys += "<action>" + std::to_string(2001 + j) + "</action>";
        Arrow(back, cx + 134.0f * std::cos(a), cy + 134.0f * std::sin(a), a + kPi, 12.0f, Hex(0xf0d070));
    }
    elements += Element(1000, 1000, "", 0, 0, Tag("angles", 4) + "<Animations>" + keys + "</Animations>");
    const std::string head = "    <coeff_swap>4</coeff_swap>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's sum discs: three discs (mutex 1 to 3, four numbers each in "
                                         "Animations; the outer turns the inner the opposite way by sequence) round one "
                                         "centre, the total (mutex 1000) naming the plaques (mutex 2001 to 2004, their "
                                         "sums in sequence) of its four positions",
                                         game, head, elements);
    bool written = content::WritePng(folder / (game + ".png"), kWidth, kHeight, back.ToBytes());
    written = content::WriteText(folder / (game + ".res"), "; The gallery's sum discs: the panel, the discs and the "
                                                          "plaques (tools/" + kTool + ")\nTexture \"tex_" + game +
                                                          "\" { filename = \"" + kFolder + game + ".png\" }\n" + res) && written;
    return content::WriteText(folder / (game + ".xml"), desc) && written && ok;
}

// --- The lock gate.

Canvas LockDisc()
{
    Canvas c(128, 128);
    Disc(c, 64, 64, 60, Hex(0x707880));
    Ring(c, 64, 64, 57, 2, Hex(0xa8b0b8));
    // A cross: it reads the same every quarter turn.
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * kPi / 2.0f;
        Line(c, 64, 64, 64 + 48.0f * std::cos(a), 64 + 48.0f * std::sin(a), 7.0f, Hex(0xd8b040));
    }
    Disc(c, 64, 64, 12, Hex(0x30343a));
    return c;
}

bool WriteLockGate(const std::filesystem::path& folder)
{
    const std::string game = "lock_gate_gallery";
    Canvas back(kWidth, kHeight);
    Box(back, 0, 0, kWidth, kHeight, 12, Hex(0x2a3038));
    for (int bar = 0; bar < 9; ++bar)
        Box(back, 28.0f + 56.0f * static_cast<float>(bar), 20, 40.0f + 56.0f * static_cast<float>(bar), kHeight - 20, 4,
            Hex(0x50585f));
    Box(back, 16, 120, kWidth - 16, 264, 10, Hex(0x3a4048));
    // Each lock's socket, and the way its cross must stand: disc 1 at 45 degrees, disc 2 at 0.
    const float xs[2] = {176.0f, 336.0f};
    const float targets[2] = {45.0f, 0.0f};
    for (int d = 0; d < 2; ++d) {
        Disc(back, xs[d], 192, 68, Hex(0x1a1e22));
        for (int k = 0; k < 4; ++k) {
            const float a = (targets[d] + 90.0f * static_cast<float>(k)) * kPi / 180.0f;
            Arrow(back, xs[d] + 64.0f * std::cos(a), 192 + 64.0f * std::sin(a), a + kPi, 10.0f, Hex(0xf0d070));
        }
    }
    std::string res = Sprite(game, "spt_lock_gate_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    std::string elements;
    const float starts[2] = {0.0f, 0.785f};
    for (int d = 0; d < 2; ++d) {
        const std::string file = "lock_gate_disc" + std::to_string(d + 1);
        ok = OwnPicture(folder, file, LockDisc(), 64, 64, res) && ok;
        elements += Element(d + 1, d + 1, States({"spt_" + file, "spt_" + file}), xs[d], 192,
                            Text("rotate", Num(starts[d])) + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <points size=\"1\">" + Point("eng_vector", 45, 0) + "</points>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's lock gate: two discs (mutex 1 and 2) turned an eighth a press; "
                                         "the first of points holds their targets in degrees modulo 90 (45 and 0)",
                                         game, head, elements);
    bool written = content::WritePng(folder / (game + ".png"), kWidth, kHeight, back.ToBytes());
    written = content::WriteText(folder / (game + ".res"), "; The gallery's lock gate: the gate and its two discs (tools/" +
                                                          kTool + ")\nTexture \"tex_" + game + "\" { filename = \"" +
                                                          kFolder + game + ".png\" }\n" + res) && written;
    return content::WriteText(folder / (game + ".xml"), desc) && written && ok;
}

// --- The clock.

Canvas Hand(int position, bool minute)
{
    Canvas c(240, 240);
    const float a = static_cast<float>(position - 3) * kPi / 6.0f;
    const float from = 14.0f, to = minute ? 104.0f : 64.0f, w = minute ? 4.0f : 7.0f;
    Line(c, 120 + from * std::cos(a), 120 + from * std::sin(a), 120 + to * std::cos(a), 120 + to * std::sin(a), w,
         minute ? Hex(0x202020) : Hex(0x402010));
    Disc(c, 120 + to * std::cos(a), 120 + to * std::sin(a), w + 1.0f, minute ? Hex(0x202020) : Hex(0x402010));
    return c;
}

bool WriteClockHands(const std::filesystem::path& folder)
{
    const std::string game = "clock_hands_gallery";
    const float cx = 256.0f, cy = 192.0f;
    Canvas back(kWidth, kHeight);
    Panel(back);
    Disc(back, cx, cy, 168, Hex(0x8a6a3a));
    Disc(back, cx, cy, 158, Hex(0xf4ecd8));
    for (int p = 1; p <= 12; ++p) {
        const float a = static_cast<float>(p - 3) * kPi / 6.0f;
        Line(back, cx + 140.0f * std::cos(a), cy + 140.0f * std::sin(a), cx + 152.0f * std::cos(a),
             cy + 152.0f * std::sin(a), p % 3 == 0 ? 3.0f : 1.5f, Hex(0x402010));
        Number(back, cx + 122.0f * std::cos(a), cy + 122.0f * std::sin(a), 18.0f, p, Hex(0x402010));
    }
    Disc(back, cx, cy, 10, Hex(0x402010));
    std::string res = Sprite(game, "spt_clock_hands_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    std::string elements;
    int id = 0;
    for (const bool minute : {false, true})
        for (int p = 1; p <= 12; ++p) {
            const std::string file = std::string("clock_hands_") + (minute ? "minute" : "hour") + std::to_string(p);
            ok = OwnPicture(folder, file, Hand(p, minute), 120, 120, res) && ok;
            elements += Element(++id, minute ? 1 : 0, States({"spt_" + file}), cx, cy, Text("cursor", "spt_cursor_hand"));
        }
    // Ten past ten the start, three o'clock the time to set.
    const std::string head = "    <points size=\"2\">" + Point("eng_vector", 10, 2) + Point("eng_vector", 3, 12) + "</points>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's clock: twelve hour hands (mutex 0) and twelve minute hands "
                                         "(mutex 1), the j-th of each at position j; points: the start (10, 2) and the "
                                         "time to set (3, 12)",
                                         game, head, elements);
    bool written = content::WritePng(folder / (game + ".png"), kWidth, kHeight, back.ToBytes());
    written = content::WriteText(folder / (game + ".res"), "; The gallery's clock: the face and the hands (tools/" + kTool +
                                                          ")\nTexture \"tex_" + game + "\" { filename = \"" + kFolder +
                                                          game + ".png\" }\n" + res) && written;
    return content::WriteText(folder / (game + ".xml"), desc) && written && ok;
}

} // namespace

bool WriteSumsGames(const std::filesystem::path& folder)
{
    bool ok = WriteNumberRings(folder);
    ok = WriteSumDiscs(folder) && ok;
    ok = WriteLockGate(folder) && ok;
    return WriteClockHands(folder) && ok;
}
