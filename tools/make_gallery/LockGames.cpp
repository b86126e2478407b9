// The gallery's code-entry locks, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script and
// one picture of its looks. Looks go by state index, slot 0 the idle look again. The clips are
// movies the demo already declares ("timing_hit", "timing_miss", "timing_glow"). The locks that
// show their answer drawn do it on a note (an element of "mutex" 0) in the pips their buttons
// wear; they are drawn at full size on lock_paint's atlas, the others in a strip of 32 x 32 cells.
// - code5_gallery: four buttons ("mutex" 1 to 4) pressed 3, 1, 4, 2 ("words", on the note), a
//   lamp over each ("mutex" 1001 to 1004, named by the button's "sequence", not pressable), a glow
//   overlay fading on the hovered one.
// - keys_gallery: four keys ("mutex" 100, ids 1 to 4) and the screen (id 501) whose movie plays
//   over it after each key; the code 3142 ("gun_default_strings") is keyed 2, 4, 1, 3 (on the
//   note). Its field lies at the window's middle (512, 352), where the movie makes its burst at
//   the screen's own position.
// - clips_gallery: four buttons ("mutex" 100, ids 1 to 4) pressed 2, 4, 1, 3, each press a clip,
//   and the progress display ("mutex" 1000) counting the right ones.
// - chain_gallery: three steps (ids 1 to 3) of two or three buttons ("mutex" 1000, ids 11 to 14),
//   the first ending on a clip.
// - owl_gallery: four buttons ("mutex" 100, ids 11 to 14) pressed 13, 11, 14, 12 (the sequence
//   element's "vector_int", "mutex" 2000, showing the progress), a lever ("mutex" 3000) moving
//   the owl ("mutex" 1000) along its branch, off the note of the order under it.
// - shown_gallery: four lights ("mutex" 1 to 4) shown in two levels, three buttons ("mutex" 101
//   to 103) from the start and a fourth (104) from level 2.
// - lockpick_gallery: a slider ("mutex" 1000) of three stops, a round pick ("mutex" 2000) of three
//   angles, three pins ("mutex" 100) to push up by the numbers 2, 3, 1 ("ints", on the note) and
//   the indicators ("mutex" 500) of the stops and angles, each with its number's pips.
#include "GalleryGames.h"
#include "GalleryPaint.h"
#include "LockPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
using template_text::Text;

// Looks are painted on 64 x 64 and kept at 32 x 32, which keeps the demo tree small.
constexpr int kCell = 64;
constexpr int kKept = 32;
// The pictures' channels in steps of 16.
constexpr int kQuantStep = 16;
const char* const kTool = "make_gallery_locks";
const char* const kClick = "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";

std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out;
    for (int v : values)
        out += Text("param", std::to_string(v));
    return Text(tag, out);
}

// One game's picture: cells of 64 x 64 in a row, each a look with its sprite line.
class Strip {
public:
    Strip(std::string game, int cells) : game_(std::move(game)), canvas_(cells * kKept, kKept) {}

    std::string Add(const std::string& name, const std::function<void(Canvas&, float, float)>& paint)
    {
        Canvas look(kCell, kCell);
        paint(look, 0.0f, 0.0f);
        const int x = used_ * kKept;
        Shrink(look, x);
        res_ += template_text::Sprite(game_, name, x, 0, kKept, kKept, kKept / 2, kKept / 2);
        ++used_;
        return name;
    }
    bool Write(const std::filesystem::path& folder, const std::string& what, const std::string& comment,
               const std::string& head, const std::string& elements) const
    {
        return template_text::WriteGame(kTool, folder, game_, canvas_, what, res_,
                                        template_text::Description(kTool, comment, game_, head, elements), kQuantStep);
    }

private:
    // Each kept pixel the mean of the painted ones under it (by their colour weighted by their
    // alpha), at column `x0` of the strip.
    void Shrink(const Canvas& look, int x0)
    {
        const float step = static_cast<float>(kCell) / kKept;
        for (int ty = 0; ty < kKept; ++ty)
            for (int tx = 0; tx < kKept; ++tx) {
                float r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                for (int sy = static_cast<int>(ty * step); sy < static_cast<int>((ty + 1) * step); ++sy)
                    for (int sx = static_cast<int>(tx * step); sx < static_cast<int>((tx + 1) * step); ++sx) {
                        const Rgba& p = look.At(sx, sy);
                        r += p.r * p.a;
                        g += p.g * p.a;
                        b += p.b * p.a;
                        a += p.a;
                        ++n;
                    }
                canvas_.At(x0 + tx, ty) = a > 0.0f ? Rgba{r / a, g / a, b / a, a / static_cast<float>(n)} : Rgba{0, 0, 0, 0};
            }
    }

    std::string game_;
    Canvas canvas_;
    std::string res_;
    int used_ = 0;
};

// A round button with a mark: 1 idle, 2 lit under the pointer, 3 pressed (sunk), 4 done (green).
void Button(Canvas& c, float x, float y, int look, const std::function<void(Canvas&, float, float, Rgba)>& mark)
{
    const float cx = x + kCell / 2.0f;
    const float cy = y + kCell / 2.0f;
    const Rgba rim = look == 2 ? Hex(0xf0d890) : look == 4 ? Hex(0x60c060) : Hex(0x8a6a3a);
    Disc(c, cx, cy, 29.0f, rim);
    Disc(c, cx, cy, look == 3 ? 22.0f : 24.0f, look == 3 ? Hex(0x2a1e12) : Hex(0x3a2a18));
    mark(c, cx, cy, look == 3 ? Hex(0xa09070) : Hex(0xf0e6d0));
}

// Pips for a number of 1 to 4 (the buttons' marks).
void Number(Canvas& c, float cx, float cy, int n, Rgba col)
{
    for (int i = 0; i < n; ++i)
        Disc(c, cx + (static_cast<float>(i) - (n - 1) / 2.0f) * 10.0f, cy, 3.8f, col);
}

// The four looks 1 to 4 of a numbered button, and look 0 as the idle one.
std::vector<std::string> NumberedButton(Strip& strip, const std::string& prefix, int n, int looks = 4)
{
    std::vector<std::string> names;
    for (int look = 1; look <= looks; ++look)
        names.push_back(strip.Add(prefix + std::to_string(n) + "_" + std::to_string(look), [=](Canvas& c, float x, float y) {
            Button(c, x, y, look, [n](Canvas& k, float cx, float cy, Rgba col) { Number(k, cx, cy, n, col); });
        }));
    names.insert(names.begin(), names.front());
    return names;
}

std::string Element(int id, int mutex, const std::vector<std::string>& looks, float x, float y, const std::string& members)
{
    return template_text::Element(id, mutex, template_text::States(looks), x, y, members);
}

bool WriteClipSequence(const std::filesystem::path& folder)
{
    Strip strip("clips_gallery", 4 * 4 + 5);
    std::vector<std::string> progress;
    for (int count = 0; count <= 4; ++count)
        progress.push_back(strip.Add("spt_clips_progress" + std::to_string(count), [count](Canvas& c, float x, float y) {
            Box(c, x + 2, y + 22, x + 62, y + 42, 8, Hex(0x3a2a18));
            for (int i = 0; i < 4; ++i)
                Disc(c, x + 11 + 14 * static_cast<float>(i), y + 32, 5, i < count ? Hex(0x70e070) : Hex(0x5a5048));
        }));
    std::string elements;
    for (int n = 1; n <= 4; ++n)
        elements += Element(n, 100, NumberedButton(strip, "spt_clips_button", n), 256.0f + (static_cast<float>(n) - 2.5f) * 100.0f,
                            240.0f, "<movie>timing_hit</movie><movie2>timing_miss</movie2>" + std::string(kClick));
    elements += Element(30, 1000, {progress[0], progress[0], progress[0], progress[1], progress[2], progress[3], progress[4]},
                        256.0f, 120.0f, "");
    return strip.Write(folder, "The gallery's button sequence lock with clips: four buttons and the progress display",
                       "The gallery's button sequence lock with clips: buttons mutex 100 pressed by id in the order "
                       "of words 2|4|1|3, a right press playing its movie and counting on the display (mutex 1000), a "
                       "wrong one its movie2",
                       "    <words>2|4|1|3</words>\n    <sound_win>snd_game_start</sound_win>\n", elements);
}

bool WriteChainedSequence(const std::filesystem::path& folder)
{
    Strip strip("chain_gallery", 4 * 3);
    std::string elements;
    // The steps have no looks of their own; the first ends on a clip at its place.
    elements += Element(1, 0, {}, 180.0f, 120.0f, Ints("vector_int", {12, 14}) + "<parent>2</parent><movie>timing_glow</movie>");
    elements += Element(2, 0, {}, 256.0f, 120.0f, Ints("vector_int", {13, 11, 12}) + "<parent>3</parent>");
    elements += Element(3, 0, {}, 256.0f, 120.0f, Ints("vector_int", {11, 14, 13}));
    for (int n = 1; n <= 4; ++n)
        elements += Element(10 + n, 1000, NumberedButton(strip, "spt_chain_button", n, 3),
                            256.0f + (static_cast<float>(n) - 2.5f) * 100.0f, 240.0f, kClick);
    return strip.Write(folder, "The gallery's chained sequence lock: four buttons",
                       "The gallery's chained sequence lock: steps id 1, 2 and 3 (each parent the next), each showing "
                       "the buttons (mutex 1000) its vector_int lists in their order; the first ends on a clip",
                       "    <sound_win>snd_hover</sound_win>\n    <sound_lose>snd_click</sound_lose>\n", elements);
}

bool WriteShownSequence(const std::filesystem::path& folder)
{
    Strip strip("shown_gallery", 4 + 4 * 2);
    const std::uint32_t colours[4] = {0xe05040, 0x50b050, 0x4070e0, 0xe0c040};
    std::string elements;
    for (int n = 1; n <= 4; ++n) {
        const std::string light = strip.Add("spt_shown_light" + std::to_string(n), [=](Canvas& c, float x, float y) {
            Disc(c, x + 32, y + 32, 26, Hex(colours[n - 1]));
            Disc(c, x + 32, y + 32, 14, Mix(Hex(colours[n - 1]), Hex(0xffffff), 0.5f));
        });
        const float x = 256.0f + (static_cast<float>(n) - 2.5f) * 100.0f;
        elements += Element(n, n, {light, light}, x, 120.0f, "<user_sound2>snd_hover</user_sound2>");
        elements += Element(100 + n, 100 + n, NumberedButton(strip, "spt_shown_button", n, 2), x, 260.0f,
                            (n == 4 ? template_text::Tag("sequence", 2) : std::string()) +
                                "<user_sound2>snd_click</user_sound2><user_sound3>snd_hover</user_sound3>" + kClick);
    }
    std::string head = "    <random_objects>";
    for (const char* s : {"0|1|1|3|2", "1|1|101|103|102", "0|2|4|1|2|3", "1|2|104|101|102|103"})
        head += Text("param", s);
    head += "</random_objects>\n    <user_sound1>snd_hover</user_sound1>\n    <sound_win>snd_game_start</sound_win>\n";
    return strip.Write(folder, "The gallery's shown sequence: four lights and four buttons",
                       "The gallery's shown sequence: each level shows its lights (mutex 1 to 4) one after the other, "
                       "then its buttons (mutex 101 to 104, the fourth from level 2) are pressed in the answer's order "
                       "(random_objects: kind|level|values)",
                       head, elements);
}

// --- The locks drawn at full size (lock_paint's atlas, as the puzzle locks are) ---

constexpr int kLockButton = 64;
constexpr int kLockLamp = 28;
using lock_paint::kPipColours;
using lock_paint::PipNote;

// A button's looks 1 idle, 2 lit, 3 pressed, with `pips` pips in the colour of its number.
std::vector<std::string> PipButtonLooks(lock_paint::Atlas& atlas, const std::string& name, int pips)
{
    std::vector<std::string> looks;
    for (int look = 1; look <= 3; ++look)
        looks.push_back(atlas.Add(name + "_" + std::to_string(look), kLockButton, kLockButton, [=](Canvas& c, float x, float y) {
            lock_paint::Button(c, x, y, kLockButton, look, kPipColours[(pips - 1) % 4], pips);
        }));
    return looks;
}

bool WriteButtonCode(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "code5");
    const std::vector<int> code = {3, 1, 4, 2};
    const std::string note = atlas.Add("note", 260, 64, [&](Canvas& c, float x, float y) { PipNote(c, x, y, 260, 64, code); });
    const std::string off = atlas.Add("lamp_off", kLockLamp, kLockLamp, [](Canvas& c, float x, float y) { lock_paint::Lamp(c, x, y, kLockLamp, false); });
    const std::string on = atlas.Add("lamp_on", kLockLamp, kLockLamp, [](Canvas& c, float x, float y) { lock_paint::Lamp(c, x, y, kLockLamp, true); });
    const std::string glow = atlas.Add("glow", kLockButton, kLockButton, [](Canvas& c, float x, float y) {
        Ring(c, x + kLockButton / 2.0f, y + kLockButton / 2.0f, kLockButton / 2.0f - 4.0f, 3.0f, Hex(0xfff4c0, 0.9f));
    });
    // The overlay list keeps one sprite a state (an empty name would be left out of it): the
    // states without a glow wear a clear one.
    const std::string clear = atlas.Add("clear", 4, 4, [](Canvas&, float, float) {});
    std::string elements = template_text::Element(50, 0, template_text::States({note, note}), 256.0f, 64.0f, "");
    for (int n = 1; n <= 4; ++n) {
        const std::vector<std::string> looks = PipButtonLooks(atlas, "button" + std::to_string(n), n);
        const float x = 256.0f + (static_cast<float>(n) - 2.5f) * 100.0f;
        elements += template_text::Element(10 + n, 1000 + n, template_text::States({off, off, off, on}), x, 160.0f,
                                           "<press_sound>snd_hover</press_sound>");
        elements += template_text::Element(n, n, template_text::States({looks[0], looks[0], looks[1], looks[2]}), x, 250.0f,
                                           Text("States_Over", Text("action", clear) + Text("action", clear) + Text("action", glow) + Text("action", clear)) + template_text::Tag("sequence", 1000 + n) +
                                               "<min_length>90</min_length><speed>400</speed>" + kClick);
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's button code lock: buttons mutex 1 to 4 pressed in the order of words 3|1|4|2, which the note "
        "(mutex 0) shows in their pips, each lighting the lamp its sequence names (mutex 1001 to 1004); a wrong button "
        "releases them all",
        "code5_gallery", "    <words>3|1|4|2</words>\n    <sound_win>snd_game_start</sound_win>\n", elements);
    return atlas.Write(folder, "The gallery's button code lock: the note, four buttons in three looks, a lamp dark and lit, "
                               "the hover glow", desc);
}

bool WriteMovieKeys(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "keys");
    // The movie plays at the screen's own position, which the field's origin does not move, and
    // makes its burst at (512, 352), the window's middle: the field lies there, so that the
    // screen drawn at its position from the field's origin stands where the burst is made.
    const std::string note = atlas.Add("note", 260, 56, [](Canvas& c, float x, float y) { PipNote(c, x, y, 260, 56, {2, 4, 1, 3}); });
    const std::string screen = atlas.Add("screen", 240, 100, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 239, y + 99, 12, Hex(0x2a2018));
        Box(c, x + 8, y + 8, x + 232, y + 92, 8, Hex(0x203a50));
        Box(c, x + 16, y + 16, x + 224, y + 40, 6, Hex(0x2c5070));
    });
    std::string elements = template_text::Element(50, 0, template_text::States({note, note}), 0.0f, -144.0f, "");
    elements += template_text::Element(501, 0, template_text::States({screen, screen}), 0.0f, -32.0f,
                                       "<neighbors>timing_glow</neighbors>");
    for (int n = 1; n <= 4; ++n) {
        const std::vector<std::string> looks = PipButtonLooks(atlas, "key" + std::to_string(n), n);
        elements += template_text::Element(n, 100, template_text::States({looks[0], looks[0], looks[1]}),
                                           (static_cast<float>(n) - 2.5f) * 100.0f, 103.0f, kClick);
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's keypad with a movie per key: keys mutex 100 enter their ids; after each the screen's movie (id 501, "
        "neighbors) plays over it, then the last four keys are compared with the code 3142 read from its last digit "
        "(keyed 2, 4, 1, 3, as the note shows in the keys' pips); the field lies at the window's middle, where the movie "
        "makes its burst at the screen's own position",
        "keys_gallery", "    <gun_default_strings>3142</gun_default_strings>\n", elements, 512.0f, 352.0f);
    return atlas.Write(folder, "The gallery's keypad with a movie per key: the note, the screen, four keys in two looks", desc);
}

bool WriteOrderedPresses(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "owl");
    std::vector<std::string> progress;
    for (int count = 0; count <= 4; ++count)
        progress.push_back(atlas.Add("order" + std::to_string(count), 150, 40, [count](Canvas& c, float x, float y) {
            Box(c, x + 1, y + 1, x + 149, y + 39, 10, Hex(0x3a2a18));
            for (int i = 0; i < 4; ++i)
                Disc(c, x + 30 + 30 * static_cast<float>(i), y + 20, 9, i < count ? Hex(0xf0c040) : Hex(0x5a5048));
        }));
    const std::string branch = atlas.Add("branch", 380, 28, [](Canvas& c, float x, float y) {
        Line(c, x + 10, y + 16, x + 370, y + 12, 8, Hex(0x6a4a2a));
        Line(c, x + 120, y + 14, x + 150, y + 4, 3, Hex(0x6a4a2a));
        Line(c, x + 260, y + 12, x + 290, y + 24, 3, Hex(0x6a4a2a));
    });
    // The order hides on the branch under the owl: the lever walks the owl off it.
    const std::string note = atlas.Add("note", 104, 56, [](Canvas& c, float x, float y) { PipNote(c, x, y, 104, 56, {3, 1, 4, 2}); });
    const std::string owl = atlas.Add("owl", 136, 136, [](Canvas& c, float x, float y) {
        Disc(c, x + 68, y + 76, 60, Hex(0x8a6a4a));
        Disc(c, x + 68, y + 94, 36, Hex(0xb8946a));
        FillPolygon(c, {{x + 24, y + 36}, {x + 36, y + 6}, {x + 52, y + 28}}, Hex(0x8a6a4a));
        FillPolygon(c, {{x + 84, y + 28}, {x + 100, y + 6}, {x + 112, y + 36}}, Hex(0x8a6a4a));
        for (float ex : {46.0f, 90.0f}) {
            Disc(c, x + ex, y + 56, 17, Hex(0xf8e8b0));
            Disc(c, x + ex, y + 56, 7, Hex(0x202020));
        }
        FillPolygon(c, {{x + 61, y + 70}, {x + 75, y + 70}, {x + 68, y + 84}}, Hex(0xe0a040));
    });
    const auto lever = [](bool down, bool lit) {
        return [down, lit](Canvas& c, float x, float y) {
            // A plate behind the stick, which a press anywhere on the lever takes.
            Box(c, x + 4, y + 2, x + 60, y + 94, 10, lit ? Hex(0xfff0b0) : Hex(0x3a2a18));
            Box(c, x + 8, y + 6, x + 56, y + 90, 8, Hex(0x5a4a3a));
            Line(c, x + 14, y + 16, x + 50, y + 16, 3, Hex(0x2a2018));
            const float tipX = x + (down ? 14.0f : 50.0f);
            Line(c, x + 32, y + 78, tipX, y + 16, 5, Hex(0xb0a080));
            Disc(c, tipX, y + 16, 12, lit ? Mix(Hex(0xc84a3a), Hex(0xffffff), 0.3f) : Hex(0xc84a3a));
        };
    };
    const std::string up = atlas.Add("lever_up", 64, 96, lever(false, false));
    const std::string upLit = atlas.Add("lever_up_lit", 64, 96, lever(false, true));
    const std::string down = atlas.Add("lever_down", 64, 96, lever(true, true));
    std::string elements = template_text::Element(20, 2000, template_text::States({progress[0], progress[0], progress[1], progress[2],
                                                                                   progress[3], progress[4]}),
                                                  256.0f, 36.0f, Ints("vector_int", {13, 11, 14, 12}));
    elements += template_text::Element(41, 0, template_text::States({branch, branch}), 230.0f, 206.0f, "");
    elements += template_text::Element(42, 0, template_text::States({note, note}), 330.0f, 156.0f, "");
    elements += template_text::Element(40, 1000, template_text::States({owl, owl, owl}), 330.0f, 148.0f,
                                       "<rect><x1>100</x1><y1>148</y1><x2>330</x2><y2>148</y2></rect>");
    elements += template_text::Element(30, 3000, template_text::States({up, up, upLit, down}), 460.0f, 170.0f,
                                       Point("icon_position", -120.0f, 0.0f) + std::string(kClick));
    for (int n = 1; n <= 4; ++n) {
        const std::vector<std::string> looks = PipButtonLooks(atlas, "button" + std::to_string(n), n);
        // Done: sunk and green, its pips kept.
        const std::string done = atlas.Add("button" + std::to_string(n) + "_done", kLockButton, kLockButton, [n](Canvas& c, float x, float y) {
            lock_paint::Button(c, x, y, kLockButton, 3, 0x60d070, n);
        });
        elements += template_text::Element(10 + n, 100,
                                           template_text::States({looks[0], looks[0], looks[1], looks[2], looks[2], done}),
                                           256.0f + (static_cast<float>(n) - 2.5f) * 100.0f, 305.0f,
                                           "<user_sound1>snd_hover</user_sound1>" + std::string(kClick));
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's ordered presses: buttons mutex 100 pressed by id in the order of the sequence element's vector_int "
        "(mutex 2000, its look the progress), a wrong one sounding its user_sound1; while the lever (mutex 3000) is held "
        "the owl (mutex 1000) walks its branch inside its rect and uncovers the note of the order (mutex 0) under it",
        "owl_gallery", "    <sound_win>snd_game_start</sound_win>\n", elements);
    return atlas.Write(folder, "The gallery's ordered presses: the progress, the branch, the note, the owl, the lever in "
                               "three looks, four buttons in three looks and done", desc);
}

bool WriteLockpick(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "lockpick");
    const std::string body = atlas.Add("body", 220, 150, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 219, y + 149, 16, Hex(0x6a5030));
        Box(c, x + 8, y + 8, x + 212, y + 142, 12, Hex(0xc8a050));
        for (int k = 0; k < 3; ++k)
            Box(c, x + 40 + 60 * static_cast<float>(k), y + 14, x + 60 + 60 * static_cast<float>(k), y + 136, 5, Hex(0x3a2a18));
    });
    const std::string pin = atlas.Add("pin", 18, 72, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 17, y + 71, 5, Hex(0xe8d8a0));
        Box(c, x + 4, y + 50, x + 14, y + 68, 3, Hex(0xb8a060));
    });
    const std::string rail = atlas.Add("rail", 230, 28, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 9, x + 229, y + 19, 5, Hex(0x4a4a50));
        for (int k = 0; k < 3; ++k)
            Box(c, x + 33 + 80 * static_cast<float>(k), y + 2, x + 37 + 80 * static_cast<float>(k), y + 26, 2, Hex(0x8a8a90));
    });
    const auto slider = [](bool lit) {
        return [lit](Canvas& c, float x, float y) {
            Box(c, x + 2, y + 2, x + 50, y + 70, 10, lit ? Hex(0xf0d890) : Hex(0x8a8a90));
            Box(c, x + 8, y + 8, x + 44, y + 64, 7, lit ? Hex(0xe8e8f0) : Hex(0xc0c0c8));
            for (float ly : {26.0f, 36.0f, 46.0f})
                Line(c, x + 16, y + ly, x + 36, y + ly, 1.5f, Hex(0x6a6a70));
        };
    };
    const std::string sliderIdle = atlas.Add("slider", 52, 72, slider(false));
    const std::string sliderLit = atlas.Add("slider_lit", 52, 72, slider(true));
    // The pick turns about its middle, so that a turned pick is grabbed there; its pointer
    // shows the angle.
    const auto pick = [](bool lit) {
        return [lit](Canvas& c, float x, float y) {
            Disc(c, x + 38, y + 38, 36, lit ? Hex(0xf0d890) : Hex(0x8a8a90));
            Disc(c, x + 38, y + 38, 29, Hex(0x3a3a40));
            Line(c, x + 38, y + 38, x + 38, y + 8, 4, Hex(0xe0e0e8));
            Disc(c, x + 38, y + 38, 7, Hex(0xe0e0e8));
        };
    };
    const std::string pickIdle = atlas.Add("pick", 76, 76, pick(false));
    const std::string pickLit = atlas.Add("pick_lit", 76, 76, pick(true));
    // An indicator shows its number's pips, dark and lit.
    std::vector<std::string> dark;
    std::vector<std::string> lit;
    for (int n = 1; n <= 4; ++n)
        for (bool on : {false, true}) {
            (on ? lit : dark).push_back(atlas.Add("mark" + std::to_string(n) + (on ? "_on" : "_off"), 34, 34, [=](Canvas& c, float x, float y) {
                lock_paint::Lamp(c, x, y, 34, on, kPipColours[n - 1]);
                for (int k = 0; k < n; ++k) {
                    const float a = 2.0f * lock_paint::kPi * static_cast<float>(k) / static_cast<float>(n) - lock_paint::kPi / 2.0f;
                    const float d = n == 1 ? 0.0f : 6.0f;
                    Disc(c, x + 17 + d * std::cos(a), y + 17 + d * std::sin(a), 2.6f, on ? Hex(0xfaf6ea) : Hex(0xa09888));
                }
            }));
        }
    const std::string note = atlas.Add("note", 150, 52, [](Canvas& c, float x, float y) { PipNote(c, x, y, 150, 52, {2, 3, 1}); });

    const std::string tool = "<press_sound>snd_click</press_sound><move_sound>snd_click</move_sound>"
                             "<user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>";
    std::string elements = template_text::Element(80, 0, template_text::States({body, body}), 200.0f, 110.0f, "");
    for (int n = 1; n <= 3; ++n) {
        const float x = 140.0f + 60.0f * static_cast<float>(n - 1);
        elements += template_text::Element(n, 100, template_text::States({pin, pin}), x, 130.0f, Point("need_position", x, 64.0f));
    }
    elements += template_text::Element(90, 0, template_text::States({note, note}), 410.0f, 44.0f, "");
    elements += template_text::Element(81, 0, template_text::States({rail, rail}), 200.0f, 300.0f, "");
    elements += template_text::Element(50, 1000, template_text::States({sliderIdle, sliderIdle, sliderLit, sliderLit}), 120.0f, 300.0f,
                                       "<floats><param>120</param><param>200</param><param>280</param></floats>" + tool);
    elements += template_text::Element(60, 2000, template_text::States({pickIdle, pickIdle, pickLit, pickLit}), 420.0f, 230.0f,
                                       "<floats><param>0.6</param><param>1.6</param><param>2.6</param></floats>" + tool);
    // The stops 1 and 2 (ids 101, 102) under the rail; the angles 1 and 2 (ids 103, 104) at their
    // angles about the pick.
    for (int k = 1; k <= 4; ++k) {
        float x = 120.0f + 80.0f * static_cast<float>(k);
        float y = 348.0f;
        if (k > 2) {
            const float a = k == 3 ? 1.6f : 2.6f;
            x = 420.0f + 66.0f * std::sin(a);
            y = 230.0f - 66.0f * std::cos(a);
        }
        const size_t m = static_cast<size_t>(k - 1);
        elements += template_text::Element(100 + k, 500, template_text::States({dark[m], dark[m], dark[m], lit[m]}), x, y, "");
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's lock picking: the slider (mutex 1000, stops 0 to 2) and the pick (mutex 2000, angles standing for "
        "0, 3 and 4) let go on the numbers of ints 2, 3, 1, which the note shows as the indicators' pips (mutex 500: the "
        "stops 1 and 2 under the rail, the angles 3 and 4 about the pick), push the pins (mutex 100) up; a wrong number "
        "sounds the tool's user_sound1 and resets the lock",
        "lockpick_gallery",
        "    <ints><param>2</param><param>3</param><param>1</param></ints>\n    <coeff_swap>1</coeff_swap>\n"
        "    <user_sound1>snd_game_start</user_sound1>\n    <wall_spt>lockpick_gallery_hint</wall_spt>\n",
        elements);
    return atlas.Write(folder, "The gallery's lock picking: the lock's body, a pin, the rail, the slider and the pick plain "
                               "and lit, the indicators of the numbers 1 to 4 dark and lit, the note", desc);
}

} // namespace

bool WriteLockGames(const std::filesystem::path& folder)
{
    bool ok = WriteButtonCode(folder);
    ok = WriteMovieKeys(folder) && ok;
    ok = WriteClipSequence(folder) && ok;
    ok = WriteChainedSequence(folder) && ok;
    ok = WriteOrderedPresses(folder) && ok;
    ok = WriteShownSequence(folder) && ok;
    return WriteLockpick(folder) && ok;
}
