// The gallery's locks opened by a code of presses, written into OUT/Data/Maps/Gallery/, each in
// the mini window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its
// resource script and one picture of its looks, drawn at full size on lock_paint's atlas. Each
// shows its code on a note (an element of "mutex" 0) in the pips its buttons wear.
// - combination_gallery: four push buttons ("mutex" 1 to 4), each fading to its pressed look
//   and back, the code 312 ("words") found anywhere in the numbers entered.
// - sliding_lock_gallery: four buttons ("mutex" 1 to 4) sliding in when pressed, in the order
//   3|1|4|2 ("words"), each right press lighting the lamp over it ("mutex" 1001 to 1004, named
//   by its "sequence"); a wrong one slides them all back out and the lamps go out.
// - key_order_gallery: four keys ("mutex" 1 to 4) pressed 2, 4, 1, 3 (the x of "points"), each
//   press filling the next of four display slots ("mutex" 101 to 104); a wrong entry shows the
//   error sign ("mutex" 1000) for a second, then the slots empty again.
#include "GalleryGames.h"
#include "GalleryPaint.h"
#include "LockPaint.h"

#include "../common/TemplateGameText.h"

#include <string>
#include <vector>

namespace {

const char* const kTool = "make_gallery_codes";
const char* const kClick = "<cursor>spt_cursor_hand</cursor>";
constexpr int kButton = 64;
constexpr int kLamp = 28;

using template_text::Element;
using template_text::States;

// A button's look (1 idle, 2 lit, 3 pressed) with `pips` pips in the colour of its number.
std::string ButtonLook(lock_paint::Atlas& atlas, const std::string& name, int pips, int look)
{
    return atlas.Add(name + "_" + std::to_string(look), kButton, kButton, [=](Canvas& c, float x, float y) {
        lock_paint::Button(c, x, y, kButton, look, lock_paint::kPipColours[(pips - 1) % 4], pips);
    });
}

float ButtonX(int n)
{
    return 256.0f + (static_cast<float>(n) - 2.5f) * 100.0f;
}

bool WriteCombination(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "combination");
    const std::string note = atlas.Add("note", 200, 60, [](Canvas& c, float x, float y) { lock_paint::PipNote(c, x, y, 200, 60, {3, 1, 2}); });
    std::string elements = Element(50, 0, States({note}), 256.0f, 80.0f, "");
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "button" + std::to_string(n);
        const std::string idle = ButtonLook(atlas, name, n, 1);
        const std::string pressed = ButtonLook(atlas, name, n, 3);
        const float x = ButtonX(n);
        elements += Element(n, n, States({idle, pressed}), x, 240.0f,
                            template_text::Point("need_position", x, 240.0f) + "<user_sound1>snd_click</user_sound1>" + kClick);
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's push-button combination lock: buttons mutex 1 to 4, a press fading each to its pressed look and "
        "back (step, pause_time), the lock open once the code of words, 312 (on the note), occurs in the numbers entered",
        "combination_gallery", "    <words>312</words>\n    <step>60</step>\n    <pause_time>0.2</pause_time>\n", elements);
    return atlas.Write(folder, "The gallery's push-button combination lock: the note, four buttons idle and pressed", desc);
}

bool WriteSlidingLock(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "sliding_lock");
    const std::string note = atlas.Add("note", 260, 60, [](Canvas& c, float x, float y) { lock_paint::PipNote(c, x, y, 260, 60, {3, 1, 4, 2}); });
    const std::string off = atlas.Add("lamp_off", kLamp, kLamp, [](Canvas& c, float x, float y) { lock_paint::Lamp(c, x, y, kLamp, false); });
    const std::string on = atlas.Add("lamp_on", kLamp, kLamp, [](Canvas& c, float x, float y) { lock_paint::Lamp(c, x, y, kLamp, true); });
    // A slot under each button, drawn first, which the button slides into.
    const std::string slot = atlas.Add("slot", kButton + 8, kButton + 20, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + kButton + 7, y + kButton + 19, 12, Hex(0x2a2018));
        Box(c, x + 5, y + 5, x + kButton + 3, y + kButton + 15, 10, Hex(0x14100c));
    });
    std::string elements = Element(50, 0, States({note}), 256.0f, 70.0f, "");
    for (int n = 1; n <= 4; ++n)
        elements += Element(60 + n, 0, States({slot}), ButtonX(n), 256.0f, "");
    for (int n = 1; n <= 4; ++n) {
        const float x = ButtonX(n);
        elements += Element(10 + n, 1000 + n, States({off, off, off, on}), x, 160.0f, "");
        const std::string name = "button" + std::to_string(n);
        const std::string idle = ButtonLook(atlas, name, n, 1);
        const std::string lit = ButtonLook(atlas, name, n, 2);
        elements += Element(n, n, States({idle, idle, lit}), x, 250.0f,
                            template_text::Point("need_position", x, 262.0f) + template_text::Tag("sequence", 1000 + n) +
                                "<user_sound1>snd_click</user_sound1><user_sound2>snd_hover</user_sound2>" + kClick);
    }
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's sequence lock of sliding buttons: buttons mutex 1 to 4 slide in when pressed, in the order of "
        "words 3|1|4|2 (on the note), each right press lighting the lamp its sequence names (mutex 1001 to 1004); a "
        "wrong press slides them all back out and the lamps go out",
        "sliding_lock_gallery",
        "    <words>3|1|4|2</words>\n    <step>30</step>\n    <user_sound1>snd_hover</user_sound1>\n"
        "    <sound_win>snd_game_start</sound_win>\n",
        elements);
    return atlas.Write(folder, "The gallery's sequence lock of sliding buttons: the note, the slots, four buttons idle and "
                               "lit, a lamp dark and lit", desc);
}

bool WriteKeyOrder(const std::filesystem::path& folder)
{
    lock_paint::Atlas atlas(kTool, "key_order");
    const std::vector<int> code = {2, 4, 1, 3};
    const std::string note = atlas.Add("note", 260, 60, [&](Canvas& c, float x, float y) { lock_paint::PipNote(c, x, y, 260, 60, code); });
    const std::string empty = atlas.Add("slot_empty", 48, 48, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 47, y + 47, 8, Hex(0x2a2018));
        Box(c, x + 5, y + 5, x + 43, y + 43, 6, Hex(0x3a4a58));
    });
    const std::string filled = atlas.Add("slot_filled", 48, 48, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 47, y + 47, 8, Hex(0x2a2018));
        Box(c, x + 5, y + 5, x + 43, y + 43, 6, Hex(0x3a4a58));
        Disc(c, x + 24, y + 24, 12, Hex(0xf0d060));
        Disc(c, x + 20, y + 20, 4, Hex(0xfff8e0));
    });
    const std::string sign = atlas.Add("error", 160, 40, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 1, x + 159, y + 39, 10, Hex(0x601818));
        Box(c, x + 4, y + 4, x + 156, y + 36, 8, Hex(0xc03030));
        Line(c, x + 68, y + 10, x + 92, y + 30, 3.5f, Hex(0xfff0e0));
        Line(c, x + 92, y + 10, x + 68, y + 30, 3.5f, Hex(0xfff0e0));
    });
    std::string elements = Element(50, 0, States({note}), 256.0f, 56.0f, "");
    for (int n = 1; n <= 4; ++n)
        elements += Element(100 + n, 100 + n, States({empty, filled}), 256.0f + (static_cast<float>(n) - 2.5f) * 64.0f, 140.0f, "");
    elements += Element(1000, 1000, States({sign}), 256.0f, 210.0f, "");
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "key" + std::to_string(n);
        const std::string idle = ButtonLook(atlas, name, n, 1);
        const std::string lit = ButtonLook(atlas, name, n, 2);
        elements += Element(n, n, States({idle, idle, lit}), ButtonX(n), 300.0f, "<user_sound1>snd_click</user_sound1>" + std::string(kClick));
    }
    std::string points = "    <points>\n";
    for (int n : code)
        points += "        " + template_text::Point("point", static_cast<float>(n), 0.0f) + "\n";
    points += "    </points>\n";
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's key sequence lock: keys mutex 1 to 4 pressed in the order of the points' x, 2, 4, 1, 3 (on the "
        "note), each press filling the next display slot (mutex 101 to 104); a wrong entry shows the error sign (mutex "
        "1000) for a second, then the slots empty again",
        "key_order_gallery", points, elements);
    return atlas.Write(folder, "The gallery's key sequence lock: the note, a display slot empty and filled, the error sign, "
                               "four keys idle and lit", desc);
}

} // namespace

bool WriteCodeLockGames(const std::filesystem::path& folder)
{
    bool ok = WriteCombination(folder);
    ok = WriteSlidingLock(folder) && ok;
    return WriteKeyOrder(folder) && ok;
}
