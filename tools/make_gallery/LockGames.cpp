// The gallery's code-entry locks, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script and
// one picture of its looks (a strip of 32 x 32 cells). Looks go by state index, slot 0 the idle
// look again. The clips are movies the demo already declares ("timing_hit", "timing_miss",
// "timing_glow").
// - code5_gallery: four buttons ("mutex" 1 to 4) pressed 3, 1, 4, 2 ("words"), a lamp over each
//   ("mutex" 11 to 14, named by the button's "sequence"), a glow overlay fading on the hovered one.
// - keys_gallery: four keys ("mutex" 100, ids 1 to 4) and the screen (id 501) whose movie plays
//   after each key; the code 3142 ("gun_default_strings") is keyed 2, 4, 1, 3.
// - clips_gallery: four buttons ("mutex" 100, ids 1 to 4) pressed 2, 4, 1, 3, each press a clip,
//   and the progress display ("mutex" 1000) counting the right ones.
// - chain_gallery: three steps (ids 1 to 3) of two or three buttons ("mutex" 1000, ids 11 to 14),
//   the first ending on a clip.
// - owl_gallery: four buttons ("mutex" 100, ids 11 to 14) pressed 13, 11, 14, 12 (the sequence
//   element's "vector_int", "mutex" 2000, showing the progress), a lever ("mutex" 3000) moving
//   the owl ("mutex" 1000) along its branch.
// - shown_gallery: four lights ("mutex" 1 to 4) shown in two levels, three buttons ("mutex" 101
//   to 103) from the start and a fourth (104) from level 2.
// - lockpick_gallery: a slider ("mutex" 1000) of three stops, a round pick ("mutex" 2000) of three
//   angles, three pins ("mutex" 100) to push up by the numbers 2, 3, 1 ("ints") and the
//   indicators ("mutex" 500) of the stops and angles.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Looks are painted on 64 x 64 and kept at 32 x 32, which keeps the demo tree small.
constexpr int kCell = 64;
constexpr int kKept = 32;
// The pictures' channels in steps of 16.
constexpr int kQuantStep = 16;
const char* const kTool = "make_gallery_locks";
const char* const kClick = "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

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

void Lamp(Canvas& c, float x, float y, bool lit)
{
    Disc(c, x + 32, y + 32, 14, Hex(0x2a2018));
    Disc(c, x + 32, y + 32, 10, lit ? Hex(0xf8e070) : Hex(0x5a5048));
}

std::string Element(int id, int mutex, const std::vector<std::string>& looks, float x, float y, const std::string& members)
{
    return template_text::Element(id, mutex, template_text::States(looks), x, y, members);
}

bool WriteButtonCode(const std::filesystem::path& folder)
{
    Strip strip("code5_gallery", 4 * 3 + 3);
    const std::string off = strip.Add("spt_code5_lamp_off", [](Canvas& c, float x, float y) { Lamp(c, x, y, false); });
    const std::string on = strip.Add("spt_code5_lamp_on", [](Canvas& c, float x, float y) { Lamp(c, x, y, true); });
    const std::string glow = strip.Add("spt_code5_glow", [](Canvas& c, float x, float y) { Ring(c, x + 32, y + 32, 27, 3, Hex(0xfff4c0, 0.9f)); });
    std::string elements;
    for (int n = 1; n <= 4; ++n) {
        const std::vector<std::string> looks = NumberedButton(strip, "spt_code5_button", n, 3);
        const float x = 256.0f + (static_cast<float>(n) - 2.5f) * 100.0f;
        elements += Element(n, n, looks, x, 230.0f,
                            "<States_Over><action></action><action></action><action>" + glow +
                                "</action><action></action></States_Over>" + template_text::Tag("sequence", 10 + n) +
                                "<min_length>90</min_length><speed>400</speed>" + kClick);
        elements += Element(10 + n, 10 + n, {off, off, off, on}, x, 130.0f, "<press_sound>snd_hover</press_sound>");
    }
    return strip.Write(folder, "The gallery's button code lock: four buttons, their lamps and the hover glow",
                       "The gallery's button code lock: buttons mutex 1 to 4 pressed in the order of words 3|1|4|2, "
                       "each lighting the lamp its sequence names (mutex 11 to 14); a wrong button releases them all",
                       "    <words>3|1|4|2</words>\n    <sound_win>snd_game_start</sound_win>\n", elements);
}

bool WriteMovieKeys(const std::filesystem::path& folder)
{
    Strip strip("keys_gallery", 4 * 2 + 1);
    const std::string screen = strip.Add("spt_keys_screen", [](Canvas& c, float x, float y) {
        Box(c, x + 2, y + 12, x + 62, y + 52, 6, Hex(0x203040));
        Box(c, x + 6, y + 16, x + 58, y + 48, 4, Hex(0x406080));
    });
    std::string elements;
    for (int n = 1; n <= 4; ++n)
        elements += Element(n, 100, NumberedButton(strip, "spt_keys_key", n, 2),
                            256.0f + (static_cast<float>(n) - 2.5f) * 90.0f, 250.0f, kClick);
    elements += Element(501, 0, {screen, screen}, 256.0f, 120.0f, "<neighbors>timing_glow</neighbors>");
    return strip.Write(folder, "The gallery's keypad with a movie per key: four keys and the screen",
                       "The gallery's keypad with a movie per key: keys mutex 100 enter their ids; after each the "
                       "screen's movie (id 501, neighbors) plays, then the last four keys are compared with the code "
                       "3142 read from its last digit (keyed 2, 4, 1, 3)",
                       "    <gun_default_strings>3142</gun_default_strings>\n", elements);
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

bool WriteOrderedPresses(const std::filesystem::path& folder)
{
    Strip strip("owl_gallery", 5 + 1 + 2 + 4 * 4);
    std::vector<std::string> progress;
    for (int count = 0; count <= 4; ++count)
        progress.push_back(strip.Add("spt_owl_order" + std::to_string(count), [count](Canvas& c, float x, float y) {
            for (int i = 0; i < 4; ++i)
                Disc(c, x + 11 + 14 * static_cast<float>(i), y + 32, 5, i < count ? Hex(0xf0c040) : Hex(0x5a5048));
        }));
    const std::string owl = strip.Add("spt_owl_owl", [](Canvas& c, float x, float y) {
        Disc(c, x + 32, y + 36, 22, Hex(0x8a6a4a));
        Disc(c, x + 24, y + 30, 7, Hex(0xf8e8b0));
        Disc(c, x + 40, y + 30, 7, Hex(0xf8e8b0));
        Disc(c, x + 24, y + 30, 3, Hex(0x202020));
        Disc(c, x + 40, y + 30, 3, Hex(0x202020));
    });
    const auto lever = [](bool down) {
        return [down](Canvas& c, float x, float y) {
            Box(c, x + 22, y + 44, x + 42, y + 60, 4, Hex(0x5a4a3a));
            Line(c, x + 32, y + 50, x + (down ? 52.0f : 14.0f), y + 12, 4, Hex(0xb0a080));
            Disc(c, x + (down ? 52.0f : 14.0f), y + 12, 7, Hex(0xc84a3a));
        };
    };
    const std::string up = strip.Add("spt_owl_lever_up", lever(false));
    const std::string down = strip.Add("spt_owl_lever_down", lever(true));
    std::string elements;
    for (int n = 1; n <= 4; ++n) {
        std::vector<std::string> looks = NumberedButton(strip, "spt_owl_button", n);
        looks.push_back(looks[4]);
        elements += Element(10 + n, 100, looks, 256.0f + (static_cast<float>(n) - 2.5f) * 90.0f, 270.0f,
                            "<user_sound1>snd_hover</user_sound1>" + std::string(kClick));
    }
    elements += Element(20, 2000, {progress[0], progress[0], progress[1], progress[2], progress[3], progress[4]}, 256.0f, 40.0f,
                        Ints("vector_int", {13, 11, 14, 12}));
    elements += Element(30, 3000, {up, up, up, down}, 440.0f, 150.0f,
                        Point("icon_position", -60.0f, 0.0f) + std::string(kClick));
    elements += Element(40, 1000, {owl, owl}, 300.0f, 150.0f,
                        "<rect><x1>80</x1><y1>150</y1><x2>360</x2><y2>150</y2></rect>");
    return strip.Write(folder, "The gallery's ordered presses: four buttons, the order shown as pips, the lever and the owl",
                       "The gallery's ordered presses: buttons mutex 100 pressed by id in the order of the sequence "
                       "element's vector_int (mutex 2000, its look the progress); while the lever (mutex 3000) is held "
                       "the owl (mutex 1000) walks its branch inside its rect",
                       "    <sound_win>snd_game_start</sound_win>\n", elements);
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

bool WriteLockpick(const std::filesystem::path& folder)
{
    Strip strip("lockpick_gallery", 7);
    const std::string slider = strip.Add("spt_lockpick_slider", [](Canvas& c, float x, float y) {
        Box(c, x + 20, y + 4, x + 44, y + 60, 8, Hex(0x8a8a90));
        Box(c, x + 24, y + 8, x + 40, y + 56, 6, Hex(0xc0c0c8));
    });
    const std::string sliderLit = strip.Add("spt_lockpick_slider_lit", [](Canvas& c, float x, float y) {
        Box(c, x + 20, y + 4, x + 44, y + 60, 8, Hex(0xf0d890));
        Box(c, x + 24, y + 8, x + 40, y + 56, 6, Hex(0xe0e0e8));
    });
    // The pick is round about its pivot, so that a turned pick is grabbed at its middle.
    const auto pick = [](Rgba rim) {
        return [rim](Canvas& c, float x, float y) {
            Disc(c, x + 32, y + 32, 28, rim);
            Disc(c, x + 32, y + 32, 22, Hex(0x3a3a40));
            Line(c, x + 32, y + 32, x + 32, y + 8, 3, Hex(0xe0e0e8));
        };
    };
    const std::string knob = strip.Add("spt_lockpick_pick", pick(Hex(0x8a8a90)));
    const std::string knobLit = strip.Add("spt_lockpick_pick_lit", pick(Hex(0xf0d890)));
    const std::string pin = strip.Add("spt_lockpick_pin", [](Canvas& c, float x, float y) {
        Box(c, x + 24, y + 2, x + 40, y + 62, 5, Hex(0xc8a040));
    });
    const std::string off = strip.Add("spt_lockpick_dot_off", [](Canvas& c, float x, float y) { Disc(c, x + 32, y + 32, 7, Hex(0x5a5048)); });
    const std::string on = strip.Add("spt_lockpick_dot_on", [](Canvas& c, float x, float y) { Disc(c, x + 32, y + 32, 7, Hex(0x70e070)); });
    std::string elements;
    for (int n = 1; n <= 3; ++n) {
        const float x = 120.0f + 60.0f * static_cast<float>(n);
        elements += Element(n, 100, {pin, pin}, x, 110.0f, Point("need_position", x, 50.0f));
    }
    elements += Element(50, 1000, {slider, slider, sliderLit, sliderLit}, 120.0f, 300.0f,
                        "<floats><param>120</param><param>200</param><param>280</param></floats>"
                        "<press_sound>snd_click</press_sound><move_sound>snd_hover</move_sound><cursor>spt_cursor_hand</cursor>");
    elements += Element(60, 2000, {knob, knob, knobLit, knobLit}, 420.0f, 230.0f,
                        "<floats><param>0.6</param><param>1.6</param><param>2.6</param></floats>"
                        "<press_sound>snd_click</press_sound><move_sound>snd_hover</move_sound><cursor>spt_cursor_hand</cursor>");
    // The stops 1 and 2 (ids 101, 102) and the angles 1 and 2 (ids 103, 104).
    for (int k = 1; k <= 4; ++k)
        elements += Element(100 + k, 500, {off, off, off, on}, k <= 2 ? 120.0f + 80.0f * static_cast<float>(k) : 420.0f,
                            k <= 2 ? 350.0f : 230.0f - 40.0f * static_cast<float>(k - 2), "");
    return strip.Write(folder, "The gallery's lock picking: the slider, the pick, the pins and the indicators",
                       "The gallery's lock picking: the slider (mutex 1000, stops 0 to 2) and the pick (mutex 2000, angles "
                       "standing for 0, 3 and 4) let go on the numbers of ints 2, 3, 1 push the pins (mutex 100) up",
                       "    <ints><param>2</param><param>3</param><param>1</param></ints>\n    <coeff_swap>1</coeff_swap>\n"
                       "    <user_sound1>snd_hover</user_sound1>\n    <wall_spt>lockpick_gallery_hint</wall_spt>\n",
                       elements);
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
