// The gallery's puzzle locks, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script and
// one picture of its looks. Looks go by state index (slot 0 the idle look again).
// - dials_gallery: three dials of three pictures and three buttons, each turning two dials and
//   lighting its lamp while they are right; solved by the first button once and the second twice.
// - codewheels_gallery: four code wheels showing one to four pips, each press turning one on;
//   the lock opens with all four on their marks (3, 1, 4, 2).
// - movinglocks_gallery: four bolts, each held by others: the top bolt is free, the
//   second waits for it, the third for the second, the long bar for the first and the third.
// - keypad_gallery: four keys of one to four pips typing 1 to 4 and a display; the code is the
//   localised text of "gallery_keypad_code" (2413); a wrong code opens the WrongDialog.
// - wheellock_gallery: three wheels of three values (three press looks a value, a trial look a
//   value; the middle wheel turns back), a lamp over each, a lever that shows the bolt's window
//   and a bolt; the wheels want 2, 3 and 1 pips.
// - pairedtiles_gallery: eight tiles in two rows, stage r's pair (ids 10 + r, 20 + r) marked
//   with r pips of one colour; a slider bar dropping a step a stage, two runner balls a stage
//   and three gems shown as rewards; sparkles over the board.
// - pickandpin_gallery: two cylinders of three pins each (the second waiting above the
//   window), three slots that light, a pick and its four buttons (left, right, lower, raise).
#include "GalleryGames.h"
#include "GalleryPaint.h"
#include "LockPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
using template_text::Text;

using lock_paint::Atlas;
using lock_paint::Button;
using lock_paint::kPi;
using lock_paint::Lamp;

// Handed to every Atlas and, through Description below, to every description written here, so the
// puzzle locks share one tool name.
constexpr const char* kTool = "make_gallery_puzzle_locks";

using template_text::Element;
using template_text::States;
using template_text::Tag;

// Wraps each number in its own "param" entry and puts the run inside `tag`, in the order given:
// Ints("vector_int", {3, 1}) holds a param of 3, then one of 1. An empty list still produces the
// tag, with nothing inside it, as the free bolt of WriteMovingLocks does.
std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out;
    for (int v : values)
        out += Tag("param", v);
    return Text(tag, out);
}

// Joins the elements in the order of the vector and passes them on with this file's tool name.
// `head` goes in untouched, so a caller brings its own indentation and line ends.
std::string Description(const Atlas& atlas, const std::string& comment, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    // The qualified name calls the shared builder rather than this function. The suffix turns the
    // atlas's short name into the game's: "dials" becomes "dials_gallery".
    return template_text::Description(kTool, comment, atlas.Game() + "_gallery", head, sprites);
}

// The looks of an element that shows the same picture at rest, under the pointer and pressed.
std::vector<std::string> Looks(const std::string& idle, const std::string& over, const std::string& pressed)
{
    // The doubled idle look shifts the rest by one, so the painters' look numbers 1, 2 and 3 are
    // also the state indices.
    return {idle, idle, over, pressed};
}

// --- Dial groups ---

constexpr int kDial = 76;
constexpr int kDialButton = 64;
// Used by both the dials and the wheel lock, so a new size changes the lamps of both.
constexpr int kLampSize = 28;

// A dial showing picture p (1..3): a pointer at 120 degrees a picture and a colour a picture.
void Dial(Canvas& c, float x0, float y0, int p)
{
    // Indexed by p - 1, so p has to stay within 1 to 3.
    const std::uint32_t colours[3] = {0xd05a40, 0x4a80d0, 0x50b060};
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, Hex(0x4a3a2a));
    Disc(c, cx, cy, r - 8.0f, Hex(0xe8dcc0));
    // All three marks appear on every picture, at -90, 30 and 150 degrees on a circle of radius
    // 22. The one for p is opaque and the other two are drawn at 0.3, which is what tells the
    // pictures apart.
    for (int k = 0; k < 3; ++k) {
        const float a = -kPi / 2.0f + 2.0f * kPi * static_cast<float>(k) / 3.0f;
        Disc(c, cx + (r - 16.0f) * std::cos(a), cy + (r - 16.0f) * std::sin(a), 6.0f, Hex(colours[k], k == p - 1 ? 1.0f : 0.3f));
    }
    // The same angle formula as the marks, with p - 1 for k: picture 3 points to 150 degrees, at
    // its own mark. Change both formulas together or the pointer leaves its mark.
    const float a = -kPi / 2.0f + 2.0f * kPi * static_cast<float>(p - 1) / 3.0f;
    Line(c, cx, cy, cx + (r - 28.0f) * std::cos(a), cy + (r - 28.0f) * std::sin(a), 5.0f, Hex(colours[p - 1]));
    // The hub comes last so that it covers the pointer's inner end.
    Disc(c, cx, cy, 9.0f, Hex(0x3a3028));
}

// Paints the looks into an atlas first, because the names that Add returns are what the elements'
// States refer to; then it builds the elements and writes picture and description together. The
// other writers below follow the same order. Returns what Atlas::Write reports.
bool WriteDials(const std::filesystem::path& folder)
{
    // One atlas per game: its name also becomes the game's name in Description.
    Atlas atlas(kTool, "dials");
    std::vector<std::string> pictures;
    for (int p = 1; p <= 3; ++p)
        pictures.push_back(atlas.Add("dial" + std::to_string(p), kDial, kDial, [p](Canvas& c, float x, float y) { Dial(c, x, y, p); }));
    std::vector<std::string> button;
    // `look` is captured by value, as are the loop variables of the other painters, so a painter
    // keeps its own number whenever the atlas runs it.
    for (int look = 1; look <= 3; ++look)
        button.push_back(atlas.Add("button" + std::to_string(look), kDialButton, kDialButton, [look](Canvas& c, float x, float y) {
            Button(c, x, y, kDialButton, look, 0xc8a040, 2);
        }));
    const std::string dark = atlas.Add("lamp_off", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, false); });
    const std::string lit = atlas.Add("lamp_on", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, true); });

    // Three dials turned by three buttons, each naming two: A 1+2, B 2+3, C 3+1. From 1, 1, 1
    // the dials want 2, 1, 3: A once and B twice.
    const int need[3] = {2, 1, 3};
    // Dial numbers as the dials' mutexes, not indices from 0. Traced from 1, 1, 1: A gives 2, 2,
    // 1; B gives 2, 3, 2; B again gives 2, 1, 3 as dial 2 goes round from 3 to 1. With these
    // groups any set of wanted pictures can be reached, and in just one way if three presses of a
    // button count as none, so `need` may be changed freely.
    const std::vector<int> groups[3] = {{1, 2}, {2, 3}, {3, 1}};
    std::vector<std::string> elements;
    // Picture 1 fills slots 0 and 1, so first_state and need_state are picture numbers from 1 to
    // 3. The dials stand at x 116, 256 and 396, even about the window's middle.
    for (int d = 0; d < 3; ++d)
        elements.push_back(Element(d + 1, d + 1, States({pictures[0], pictures[0], pictures[1], pictures[2]}),
                                   116.0f + 140.0f * static_cast<float>(d), 120.0f,
                                   Tag("first_state", 1) + Tag("need_state", need[d])));
    // Button b is tied to the rest by numbers alone: its vector_int holds dial mutexes and its
    // paint holds 2001 + b, the mutex of the lamp made in the same pass. Renumbering one side
    // means renumbering the other.
    for (int b = 0; b < 3; ++b) {
        const float x = 116.0f + 140.0f * static_cast<float>(b);
        elements.push_back(Element(11 + b, 1001 + b, States(Looks(button[0], button[1], button[2])), x, 290.0f,
                                   Ints("vector_int", groups[b]) + Tag("paint", 2001 + b) +
                                       "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
        // Slots 0 to 2 are dark and slot 3 alone is lit. The lamp sits 52 to the right of its
        // button and 30 above it.
        elements.push_back(Element(21 + b, 2001 + b, States({dark, dark, dark, lit}), x + 52.0f, 260.0f, ""));
    }
    // Counted from the screen's corner rather than the window's: with the window at (256, 160),
    // 512, 280 falls on the middle dial at 256, 120.
    const std::string head = "    <back_fx>Get_Hint</back_fx>\n    " + Point("back_fx_pos", 512.0f, 280.0f) +
                             "\n    <user_sound1>snd_game_start</user_sound1>\n";
    const std::string desc = Description(atlas,
                                         "The gallery's dial groups: dials (mutex 1-3) of three pictures, buttons (mutex "
                                         "1001-1003) turning the dials their vector_int names, lamps (mutex 2001-2003) named "
                                         "by the buttons' paint lit while a button's dials are right; back_fx plays the win",
                                         head, elements);
    return atlas.Write(folder, "The gallery's dial groups: three dial pictures, a button in three looks, a lamp dark and lit",
                       desc);
}

// --- Code wheels ---

constexpr int kWheelW = 76;
constexpr int kWheelH = 120;

// A code wheel's drum showing `value` pips, lit under the pointer when `over`.
void CodeWheel(Canvas& c, float x0, float y0, int value, bool over)
{
    // Painted from the outside in, each box over the one before: rim, drum, then the pale face
    // from 30 to 90 down the wheel. Being under the pointer changes the rim and the face but not
    // the drum.
    Box(c, x0 + 2, y0 + 2, x0 + kWheelW - 2, y0 + kWheelH - 2, 10, over ? Hex(0xfff0b0) : Hex(0x3a3028));
    Box(c, x0 + 7, y0 + 7, x0 + kWheelW - 7, y0 + kWheelH - 7, 8, Hex(0x8a6a40));
    Box(c, x0 + 10, y0 + 30, x0 + kWheelW - 10, y0 + kWheelH - 30, 6, over ? Hex(0xfaf2dc) : Hex(0xe8dcc0));
    // Pips fill two columns 12 either side of the middle. One pip is pulled to the centre by the
    // factor 0; two share the middle line; from three on, the first two go 13 up and the rest 13
    // down, so a value of 3 leaves its last pip alone at the lower left.
    for (int i = 0; i < value; ++i) {
        const float cx = x0 + kWheelW / 2.0f + (i % 2 == 0 ? -12.0f : 12.0f) * (value == 1 ? 0.0f : 1.0f);
        const float cy = y0 + kWheelH / 2.0f + (value <= 2 ? 0.0f : (i < 2 ? -13.0f : 13.0f));
        Disc(c, cx, cy, 8.0f, Hex(0x7a2a20));
    }
    // One groove in each band of drum left bare above and below the face, 18 in from the top and
    // from the bottom.
    for (float y : {y0 + 18.0f, y0 + kWheelH - 18.0f})
        Line(c, x0 + 14, y, x0 + kWheelW - 14, y, 2.0f, Hex(0x5a4028));
}

// Builds one list of looks and gives the same list to all four wheels, which differ only in id,
// place and need_state.
bool WriteCodeWheels(const std::filesystem::path& folder)
{
    Atlas atlas(kTool, "codewheels");
    // The order is part of the data: the rest look and the lit look of a value must stand side by
    // side, values rising, to match the sequence of 2 given to each wheel.
    std::vector<std::string> looks;
    for (int value = 1; value <= 4; ++value)
        for (int over = 0; over < 2; ++over)
            looks.push_back(atlas.Add("wheel" + std::to_string(value) + (over ? "_over" : ""), kWheelW, kWheelH,
                                      [value, over](Canvas& c, float x, float y) { CodeWheel(c, x, y, value, over != 0); }));
    // The first look again for slot 0, then all eight, nine slots in all. Value v at rest is slot
    // 2v - 1 and lit is slot 2v, so value 3 has slots 5 and 6.
    std::vector<std::string> states = {looks[0]};
    states.insert(states.end(), looks.begin(), looks.end());
    // Values, not slots: the first wheel wants 3, shown by slot 5. As each wheel starts on 1, the
    // second is right from the start, and the four need 2, 0, 3 and 1 presses.
    const int need[4] = {3, 1, 4, 2};
    std::vector<std::string> elements;
    // All four share mutex 100 and are told apart by id. They stand 100 apart from x 106 to 406,
    // even about 256.
    for (int w = 0; w < 4; ++w)
        elements.push_back(Element(w + 1, 100, States(states), 106.0f + 100.0f * static_cast<float>(w), 190.0f,
                                   Tag("sequence", 2) + Tag("first_state", 1) + Tag("need_state", need[w]) +
                                       "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    const std::string desc = Description(atlas,
                                         "The gallery's code wheels: four wheels (mutex 100) of four values, two looks a value "
                                         "(sequence); a press turns a wheel on, 1 to 4 and round; four wheels on their "
                                         "need_state open the lock",
                                         "", elements);
    return atlas.Write(folder, "The gallery's code wheels: four values in two looks (at rest, under the pointer)", desc);
}

// --- Locks in order ---

// A bolt of w x h in a look: 1 shut, 2 lit under the pointer, 4 open (pale).
void Bolt(Canvas& c, float x0, float y0, int w, int h, int look, std::uint32_t colour)
{
    // The far corner, so that w and h must be the size given to Atlas::Add for the painting to
    // fill its cell.
    const float x1 = x0 + static_cast<float>(w);
    const float y1 = y0 + static_cast<float>(h);
    Box(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 8, look == 2 ? Hex(0xfff0b0) : Hex(0x2a2018));
    // Any look but 4 keeps the full colour; look 4 fades the face towards a pale grey, while its
    // rim stays dark as for a shut bolt.
    Rgba face = Hex(colour);
    if (look == 4)
        face = Mix(face, Hex(0xd8d0c0), 0.6f);
    Box(c, x0 + 5, y0 + 5, x1 - 5, y1 - 5, 6, face);
    const float cy = (y0 + y1) / 2.0f;
    // Rivets every 24 along the middle line, from 18 in and stopping 12 short of the end. A width
    // of 160 gets six (18 to 138), the upright bar of 36 gets one, and a bolt 30 wide or less
    // would get none.
    for (float x = x0 + 18.0f; x < x1 - 12.0f; x += 24.0f)
        Disc(c, x, cy, 4.0f, Hex(0x2a2018, 0.6f));
}

// The puzzle is the table of bolts; the loop after it turns each row into three looks and one
// element.
bool WriteMovingLocks(const std::filesystem::path& folder)
{
    Atlas atlas(kTool, "movinglocks");
    // x and y are the shut place, toX and toY the place written as need_position. `after` lists
    // the bolts that must be open first, by element id, which is the row's index plus one.
    struct TBolt {
        int w;
        int h;
        std::uint32_t colour;
        float x;
        float y;
        float toX;
        float toY;
        std::vector<int> after;
    };
    // The waits allow one order only: 1, then 2, then 3, and the bar last, since it needs 1 and 3
    // and 3 needs 2. A circle among the `after` lists would leave its bolts waiting for each other
    // for good.
    const TBolt bolts[4] = {
        {160, 36, 0xb0b8c0, 256, 70, 420, 70, {}},
        {160, 36, 0xc8a040, 256, 140, 92, 140, {1}},
        {160, 36, 0xa06a40, 256, 210, 420, 210, {2}},
        {36, 200, 0x8090a0, 120, 190, 120, 290, {1, 3}},
    };
    std::vector<std::string> elements;
    for (int b = 0; b < 4; ++b) {
        const TBolt& bolt = bolts[b];
        std::vector<std::string> looks;
        for (int look : {1, 2, 4})
            looks.push_back(atlas.Add("bolt" + std::to_string(b) + "_" + std::to_string(look), bolt.w, bolt.h,
                                      [bolt, look](Canvas& c, float x, float y) { Bolt(c, x, y, bolt.w, bolt.h, look, bolt.colour); }));
        // Five slots from three looks: 0 and 1 shut, 2 and 3 lit, 4 open. Slot 3, the pressed one,
        // borrows the lit look, which is why the loop above has no look 3 to paint.
        elements.push_back(Element(b + 1, 100, States({looks[0], looks[0], looks[1], looks[1], looks[2]}), bolt.x, bolt.y,
                                   Point("need_position", bolt.toX, bolt.toY) + Ints("vector_int", bolt.after) +
                                       "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    }
    const std::string desc = Description(atlas,
                                         "The gallery's locks in order: four bolts (mutex 100), each opened once the bolts its "
                                         "vector_int names (by id) are open, sliding to need_position at coeff_swap",
                                         "    <coeff_swap>1.2</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n", elements);
    return atlas.Write(folder, "The gallery's locks in order: four bolts, shut, lit and open", desc);
}

// --- Keypad ---

constexpr int kKey = 48;

// The keys and the code meet only in the text: each key types its need_states, and the description
// names the words to compare with.
bool WriteKeypad(const std::filesystem::path& folder)
{
    Atlas atlas(kTool, "keypad");
    // The size is repeated as numbers in the painter: the inner box leaves a border of 6 on each
    // side of 260 x 64. Change them together.
    const std::string screen = atlas.Add("display", 260, 64, [](Canvas& c, float x, float y) {
        Box(c, x, y, x + 260, y + 64, 10, Hex(0x2a2018));
        Box(c, x + 6, y + 6, x + 254, y + 58, 6, Hex(0x203a30));
    });
    // The two "action" entries are told apart by position, the font first and the alignment
    // second, so their order must stay.
    std::vector<std::string> elements = {Element(50, 1000, States({screen, screen}), 256, 90,
                                                 Text("Animations", Text("action", "fnt_main") + Text("action", "2")))};
    // The painters take this array by reference, unlike k and look. That holds because it lives
    // until the function returns, after atlas.Write.
    const std::uint32_t colours[4] = {0xc8a040, 0x4a80d0, 0xd05a40, 0x50b060};
    // k + 1 serves as the key's id, its mutex, the pips on its face and the digit it types, so
    // what is seen and what is typed cannot drift apart.
    for (int k = 0; k < 4; ++k) {
        std::vector<std::string> looks;
        for (int look = 1; look <= 3; ++look)
            looks.push_back(atlas.Add("key" + std::to_string(k + 1) + "_" + std::to_string(look), kKey, kKey,
                                      [k, look, &colours](Canvas& c, float x, float y) {
                                          Button(c, x, y, kKey, look, colours[k], k + 1);
                                      }));
        elements.push_back(Element(k + 1, k + 1, States(Looks(looks[0], looks[1], looks[2])),
                                   106.0f + 100.0f * static_cast<float>(k), 240.0f,
                                   Text("need_states", std::to_string(k + 1)) +
                                       "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    }
    // `words` carries the key of a localised text, not the code itself. Every translation of it
    // must keep to the digits 1 to 4, as there are no other keys to type with.
    const std::string head = "    <words>gallery_keypad_code</words>\n    <steam_def_anim>WrongDialog</steam_def_anim>\n"
                             "    <sound_win>snd_game_start</sound_win>\n    <sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = Description(atlas,
                                         "The gallery's keypad: four keys (mutex 1-4) typing their need_states, a display "
                                         "(mutex 1000, its font and alignment in Animations); the code is the localised "
                                         "words, a wrong one opens the dialog named by steam_def_anim",
                                         head, elements);
    return atlas.Write(folder, "The gallery's keypad: a display and four keys in three looks", desc);
}

// --- Wheel lock ---

constexpr int kLockWheelW = 60;
constexpr int kLockWheelH = 92;

// A wheel of the lock showing `value` + 1 pips in a look: 1 at rest, 2 lit, 3 pressed, 4 tried
// (gold pips on a dark drum).
void LockWheel(Canvas& c, float x0, float y0, int value, int look)
{
    // Only look 2 changes the rim; pressed and tried looks are told by the drum and the pips.
    const Rgba rim = look == 2 ? Hex(0xfff0b0) : Hex(0x2a2018);
    Box(c, x0 + 2, y0 + 2, x0 + kLockWheelW - 2, y0 + kLockWheelH - 2, 10, rim);
    const Rgba drum = look == 4 ? Hex(0x3a3028) : look == 3 ? Hex(0xb8a070) : Hex(0xd8c8a0);
    Box(c, x0 + 8, y0 + 8, x0 + kLockWheelW - 8, y0 + kLockWheelH - 8, 8, drum);
    const Rgba pip = look == 4 ? Hex(0xf0c040) : Hex(0x3a2a20);
    // Runs up to and including `value`, as values count from 0 here: value 0 has one pip. Pips go
    // down one column from 19 below the top in steps of 18, so value 2 ends at 55; a fourth would
    // still fit on the drum, a fifth would not.
    for (int i = 0; i <= value; ++i)
        Disc(c, x0 + kLockWheelW / 2.0f, y0 + 19.0f + 18.0f * static_cast<float>(i), 6.5f, pip);
}

// Two lists of looks are kept apart because they go into different tags: `press` has three looks a
// value, `tried` one a value.
bool WriteWheelLock(const std::filesystem::path& folder)
{
    Atlas atlas(kTool, "wheellock");
    std::vector<std::string> press;
    std::vector<std::string> tried;
    // Fills `press` value by value, so the look of a value is at 3 * value + look - 1: value 2 lit
    // is entry 7. `tried` is indexed by the value itself.
    for (int value = 0; value < 3; ++value) {
        for (int look = 1; look <= 3; ++look)
            press.push_back(atlas.Add("wheel" + std::to_string(value) + "_" + std::to_string(look), kLockWheelW, kLockWheelH,
                                      [value, look](Canvas& c, float x, float y) { LockWheel(c, x, y, value, look); }));
        tried.push_back(atlas.Add("wheel" + std::to_string(value) + "_tried", kLockWheelW, kLockWheelH,
                                  [value](Canvas& c, float x, float y) { LockWheel(c, x, y, value, 4); }));
    }
    std::vector<std::string> lever;
    for (int look = 1; look <= 3; ++look)
        lever.push_back(atlas.Add("lever" + std::to_string(look), 70, 70, [look](Canvas& c, float x, float y) {
            Button(c, x, y, 70, look, 0xa04030, 1);
        }));
    // Borrows the bolt painter of the locks in order, in its shut look.
    const std::string bolt = atlas.Add("bolt", 150, 40, [](Canvas& c, float x, float y) { Bolt(c, x, y, 150, 40, 1, 0xb0b8c0); });
    const std::string window = atlas.Add("window", 190, 60, [](Canvas& c, float x, float y) {
        Box(c, x, y, x + 190, y + 60, 8, Hex(0x1a1410, 0.85f));
    });
    const std::string dark = atlas.Add("lamp_off", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, false); });
    const std::string lit = atlas.Add("lamp_on", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, true); });

    // Values from 0, one less than the pips shown: 1, 2, 0 are two, three and one pips. With
    // first_state 0 every wheel starts on one pip, so the third begins on its wanted value.
    const int need[3] = {1, 2, 0};
    // Starts hidden. The lever made further down names it by its mutex, 300, in vector_int.
    std::vector<std::string> elements = {Element(40, 300, States({window, window}), 180, 320, Tag("visible", 0))};
    for (int w = 0; w < 3; ++w) {
        const float x = 156.0f + 100.0f * static_cast<float>(w);
        // States holds the looks of value 0 only; the looks of all values go into States_Press and
        // States_Finished. `sequence` is no count here, as it is for the code wheels, but the
        // mutex of the wheel's lamp, 101 + w. accept_good_state is 1 for the middle wheel alone,
        // the one that turns back. need_position lies 20 below the wheel's place.
        elements.push_back(Element(w + 1, w + 1, States({press[0], press[0], press[1], press[2]}), x, 150.0f,
                                   Tag("first_state", 0) + Tag("need_state", need[w]) + Tag("sequence", 101 + w) +
                                       Tag("accept_good_state", w == 1 ? 1 : 0) + Point("need_position", x, 170.0f) +
                                       Text("States_Press", [&] {
                                           // Built in a lambda called on the spot. The entries
                                           // keep the order of `press`, three to a value, and
                                           // carry no number of their own, so their position is
                                           // all that ties a look to its value.
                                           std::string out;
                                           for (const std::string& s : press)
                                               out += Text("action", s);
                                           return out;
                                       }()) + Text("States_Finished", [&] {
                                           // One entry a value, in rising order, under the same
                                           // rule.
                                           std::string out;
                                           for (const std::string& s : tried)
                                               out += Text("action", s);
                                           return out;
                                       }()) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
        // A lamp's mutex stands above the wheels' 1-99, or a trial would move it as a wheel.
        elements.push_back(Element(11 + w, 101 + w, States({dark, dark, dark, lit}), x, 60.0f, ""));
    }
    elements.push_back(Element(20, 200, States(Looks(lever[0], lever[1], lever[2])), 460.0f, 250.0f,
                               Ints("vector_int", {300}) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    // The same picture in all four slots: the bolt changes place, not look, sliding 120 to the
    // right at the same height.
    elements.push_back(Element(30, 1000, States({bolt, bolt, bolt, bolt}), 120.0f, 320.0f,
                               Point("need_position", 240.0f, 320.0f) + "<speed>0.6</speed><move_sound>snd_hover</move_sound>"));
    // The same numbers as the middle wheel's own place, 256, 150.
    const std::string head = "    <back_fx>Get_Hint</back_fx>\n    " + Point("back_fx_pos", 256.0f, 150.0f) +
                             "\n    <pause_time>0.8</pause_time>\n";
    const std::string desc = Description(atlas,
                                         "The gallery's wheel lock: wheels (mutex 1-3) of three values (three States_Press "
                                         "looks and a States_Finished look each), lamps named by the wheels' sequence, a "
                                         "lever (mutex 200) showing the window (mutex 300) and a bolt (mutex 1000) sliding "
                                         "to need_position; back_fx plays the opening",
                                         head, elements);
    return atlas.Write(folder, "The gallery's wheel lock: three values of a wheel in four looks, a lever, a bolt, lamps",
                       desc);
}

// --- Paired tiles ---

constexpr int kPairTile = 56;

// A tile of stage `stage` in a look: 1 idle, 2 lit, 3 picked, 4 done.
void PairTile(Canvas& c, float x0, float y0, int stage, int look)
{
    // Indexed by stage - 1, so stages run from 1 to 4.
    const std::uint32_t colours[4] = {0xd05a40, 0x4a80d0, 0x50b060, 0xc8a040};
    Box(c, x0 + 2, y0 + 2, x0 + kPairTile - 2, y0 + kPairTile - 2, 10,
        look == 2 ? Hex(0xfff0b0) : look == 3 ? Hex(0xf0b820) : Hex(0x2a2018));
    Box(c, x0 + 7, y0 + 7, x0 + kPairTile - 7, y0 + kPairTile - 7, 8, look == 4 ? Hex(0x8a8070) : Hex(0xe8dcc0));
    // A done tile keeps its pips but fades them towards grey, over a face that is darker as well,
    // so its stage can still be read.
    Rgba mark = Hex(colours[stage - 1]);
    if (look == 4)
        mark = Mix(mark, Hex(0x808080), 0.6f);
    // The row is centred whatever its length: stage 3 puts pips at -14, 0 and 14 from the middle,
    // stage 2 at -7 and 7. Four pips reach 27 of the 28 to the cell's edge, so a fifth would paint
    // outside the cell.
    for (int i = 0; i < stage; ++i)
        Disc(c, x0 + kPairTile / 2.0f + (static_cast<float>(i) - (stage - 1) / 2.0f) * 14.0f, y0 + kPairTile / 2.0f, 6.0f, mark);
}

// A tile's stage is carried by its id, so the pairs follow from the numbering and the layout may
// be shuffled without touching them.
bool WritePairedTiles(const std::filesystem::path& folder)
{
    Atlas atlas(kTool, "pairedtiles");
    // Indexed by stage - 1, then by look - 1.
    std::vector<std::vector<std::string>> tiles(4);
    for (int stage = 1; stage <= 4; ++stage)
        for (int look = 1; look <= 4; ++look)
            tiles[static_cast<size_t>(stage - 1)].push_back(
                atlas.Add("tile" + std::to_string(stage) + "_" + std::to_string(look), kPairTile, kPairTile,
                          [stage, look](Canvas& c, float x, float y) { PairTile(c, x, y, stage, look); }));
    const std::string runner = atlas.Add("runner", 24, 24, [](Canvas& c, float x, float y) { Disc(c, x + 12, y + 12, 10, Hex(0xf0e0a0)); });
    const std::string slider = atlas.Add("slider", 40, 120, [](Canvas& c, float x, float y) { Bolt(c, x, y, 40, 120, 1, 0x8090a0); });
    const std::string gem = atlas.Add("gem", 36, 36, [](Canvas& c, float x, float y) {
        FillPolygon(c, {{x + 18, y + 2}, {x + 34, y + 18}, {x + 18, y + 34}, {x + 2, y + 18}}, Hex(0x50c0e0));
    });
    std::vector<std::string> elements;
    // The top row holds the stages' first tiles in the order 3 1 4 2, the bottom row their
    // partners in the order 2 4 1 3.
    const int top[4] = {3, 1, 4, 2};
    // Both rows must hold each stage exactly once, or a pair would lack a tile and an id would
    // appear twice. As set, no column has both tiles of a pair: the columns read 3 over 2, 1 over
    // 4, 4 over 1 and 2 over 3.
    const int bottom[4] = {2, 4, 1, 3};
    for (int i = 0; i < 4; ++i) {
        const float x = 106.0f + 90.0f * static_cast<float>(i);
        const std::vector<std::string>& a = tiles[static_cast<size_t>(top[i] - 1)];
        const std::vector<std::string>& b = tiles[static_cast<size_t>(bottom[i] - 1)];
        const std::string sounds = "<press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1><cursor>spt_cursor_hand</cursor>";
        // The id comes from the stage, not from the column: the first column gives 13 above and 22
        // below, whose partners 23 and 12 stand elsewhere. Slots 1 to 4 are the looks idle, lit,
        // picked and done.
        elements.push_back(Element(10 + top[i], 100, States({a[0], a[0], a[1], a[2], a[3]}), x, 110.0f, sounds));
        elements.push_back(Element(20 + bottom[i], 100, States({b[0], b[0], b[1], b[2], b[3]}), x, 220.0f, sounds));
    }
    // Two hidden runners a stage, ids 201 to 204 from the left edge and 211 to 214 from the right,
    // all bound for the same point at the top middle.
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < 2; ++k)
            elements.push_back(Element((k == 0 ? 200 : 210) + r, 200, States({runner, runner}), k == 0 ? 30.0f : 482.0f,
                                       300.0f, Point("need_position", 256.0f, 40.0f) + "<speed>0.8</speed>" + Tag("visible", 0)));
    elements.push_back(Element(300, 300, States({slider, slider}), 470.0f, 60.0f, "<press_sound>snd_hover</press_sound>"));
    // Hidden at first, in a column at y 110, 160 and 210. There are three for four stages, so the
    // ids stop at 3.
    for (int r = 1; r <= 3; ++r)
        elements.push_back(Element(r, 400, States({gem, gem}), 40.0f, 60.0f + 50.0f * static_cast<float>(r), Tag("visible", 0)));
    const std::string head = "    <steam_right_anim>dialog_sparkle</steam_right_anim>\n    " + Point("steam_position", 512.0f, 330.0f) +
                             "\n    <sound_win>snd_game_start</sound_win>\n    <sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = Description(atlas,
                                         "The gallery's paired tiles: tiles (mutex 100) whose pair in stage r is ids 10 + r "
                                         "and 20 + r, runners (mutex 200, ids 200 + r and 210 + r), a slider (mutex 300) and "
                                         "rewards (mutex 400, ids 1-3)",
                                         head, elements);
    return atlas.Write(folder, "The gallery's paired tiles: four stages' tiles in four looks, runners, a slider, a gem", desc);
}

// --- Pick and pin ---

bool WritePickAndPin(const std::filesystem::path& folder)
{
    // The cylinder's picture, the pins' offsets and the slots' places share one spacing of 60,
    // written out separately in each; they have to change together.
    Atlas atlas(kTool, "pickandpin");
    const std::string cylinder = atlas.Add("cylinder", 220, 80, [](Canvas& c, float x, float y) {
        Box(c, x, y, x + 220, y + 80, 16, Hex(0x6a5a4a));
        Box(c, x + 6, y + 6, x + 214, y + 74, 12, Hex(0xb8a888));
        // Three grooves centred 50, 110 and 170 across the 220, which is -60, 0 and 60 from the
        // middle: the same offsets as the pins below.
        for (int k = 0; k < 3; ++k)
            Box(c, x + 40 + 60 * k, y + 6, x + 60 + 60 * k, y + 74, 4, Hex(0x8a7a62));
    });
    const std::string pin = atlas.Add("pin", 16, 40, [](Canvas& c, float x, float y) {
        Box(c, x + 2, y, x + 14, y + 40, 4, Hex(0xd8b040));
    });
    const std::string dark = atlas.Add("slot_off", 24, 24, [](Canvas& c, float x, float y) { Lamp(c, x, y, 24, false, 0xf0c040); });
    const std::string lit = atlas.Add("slot_on", 24, 24, [](Canvas& c, float x, float y) { Lamp(c, x, y, 24, true, 0xf0c040); });
    const std::string pick = atlas.Add("pick", 14, 120, [](Canvas& c, float x, float y) {
        Box(c, x + 3, y, x + 11, y + 104, 3, Hex(0xc0c8d0));
        FillPolygon(c, {{x + 3, y + 104}, {x + 11, y + 104}, {x + 7, y + 119}}, Hex(0xc0c8d0));
    });
    std::vector<std::vector<std::string>> buttons(4);
    // The order of the buttons is left, right, lower, raise; it picks the arrow here and the id
    // and mutex further down.
    for (int b = 0; b < 4; ++b)
        for (int look = 1; look <= 3; ++look)
            buttons[static_cast<size_t>(b)].push_back(atlas.Add(
                "button" + std::to_string(b) + "_" + std::to_string(look), 48, 48, [b, look](Canvas& c, float x, float y) {
                    // Asks for no pips, leaving the face free for the arrow, which is painted
                    // after it.
                    Button(c, x, y, 48, look, 0x5a7a9a, 0);
                    const float cx = x + 24;
                    // The arrow moves down 2 in the pressed look, so that it sinks with the
                    // button.
                    const float cy = y + 24 + (look == 3 ? 2.0f : 0.0f);
                    const std::vector<Pt> arrows[4] = {{{cx - 10, cy}, {cx + 7, cy - 10}, {cx + 7, cy + 10}},
                                                       {{cx + 10, cy}, {cx - 7, cy - 10}, {cx - 7, cy + 10}},
                                                       {{cx, cy + 10}, {cx - 10, cy - 7}, {cx + 10, cy - 7}},
                                                       {{cx, cy - 10}, {cx - 10, cy + 7}, {cx + 10, cy + 7}}};
                    FillPolygon(c, arrows[b], Hex(0xfaf6ea));
                }));
    // Columns at x 196, 256 and 316; the cylinders' absolute y 200, the pins' tops pushed into
    // the slots at y 160.
    std::vector<std::string> elements = {
        Element(101, 500, States({cylinder, cylinder}), 256.0f, 200.0f,
                Point("icon_position", -60.0f, 0.0f) + "<sequence>60</sequence><speed>700</speed>" +
                    "<min_height>-2000</min_height><max_height>4000</max_height>"),
        Element(102, 510, States({cylinder, cylinder}), 256.0f, -220.0f,
                Point("icon_position", -60.0f, 0.0f) + "<sequence>60</sequence><speed>700</speed>" +
                    "<min_height>-2000</min_height><max_height>4000</max_height>"),
    };
    // Dark in slots 0 and 1, lit in 2 and 3. Each slot stands over its column, at x 196, 256 or
    // 316.
    for (int k = 0; k < 3; ++k)
        elements.push_back(Element(30 + k, 601 + k, States({dark, dark, lit, lit}), 196.0f + 60.0f * static_cast<float>(k), 112.0f, ""));
    // `parent` is a cylinder's mutex, 500 or 510, not its id, and a pin's place is counted from
    // that cylinder. Traced for the first pin: the cylinder at 256, 200 puts it at 196, 182, and
    // 70 up brings it to 196, 112, exactly the first slot. Both cylinders' pins name the same
    // three slots, so the second set fits them only once its cylinder stands at y 200 as well.
    for (int cyl = 0; cyl < 2; ++cyl)
        for (int k = 0; k < 3; ++k)
            elements.push_back(Element(40 + 10 * cyl + k, 0, States({pin, pin}), -60.0f + 60.0f * static_cast<float>(k), -18.0f,
                                       Tag("parent", 500 + 10 * cyl) + Point("need_position", 0.0f, -70.0f) +
                                           Tag("need_state", 601 + k) + "<min_length>1</min_length><speed>0.8</speed>"));
    // Starts over the first column, x 196. vector_int lists the cylinders by mutex, the first one
    // to be picked in front.
    elements.push_back(Element(1000, 1000, States({pick, pick}), 196.0f, 40.0f,
                               Ints("vector_int", {500, 510}) + "<Points>" + Point("point", 0.0f, 40.0f) +
                                   Point("point", 0.0f, 40.0f) + "</Points><speed>1.2</speed><min_height>150</min_height>"
                                   "<max_height>360</max_height><velocity_angle>-140</velocity_angle>"
                                   "<move_sound>snd_click</move_sound><user_sound_place>snd_game_start</user_sound_place>"
                                   "<user_sound_rotate>snd_hover</user_sound_rotate>"));
    // Id and mutex are both 7 + b, giving 7 to 10 in the order left, right, lower, raise.
    // Reordering the arrows above without these numbers would put a wrong arrow on a button.
    for (int b = 0; b < 4; ++b) {
        const std::vector<std::string>& looks = buttons[static_cast<size_t>(b)];
        elements.push_back(Element(7 + b, 7 + b, States(Looks(looks[0], looks[1], looks[2])), 136.0f + 80.0f * static_cast<float>(b),
                                   330.0f, "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
    }
    const std::string desc = Description(atlas,
                                         "The gallery's pick and pin lock: cylinders (mutex 500, 510) in the pick's vector_int, "
                                         "their pins (parent by mutex) pushed by need_position into the slots (mutex 601-603) "
                                         "their need_state names, the pick (mutex 1000) and its buttons (mutex 7-10)",
                                         "    <sound_win>snd_game_start</sound_win>\n", elements);
    return atlas.Write(folder, "The gallery's pick and pin lock: a cylinder, a pin, a slot dark and lit, the pick, four buttons",
                       desc);
}

} // namespace

// Writes the seven games one after another and returns true only if all succeeded. They share no
// state, so their order is free, and a failure leaves the games already written in place.
bool WritePuzzleLockGames(const std::filesystem::path& folder)
{
    bool ok = WriteDials(folder);
    // The call stands before `&& ok` on purpose: the other way round, one failed game would
    // short-circuit the rest and they would not be written at all.
    ok = WriteCodeWheels(folder) && ok;
    ok = WriteMovingLocks(folder) && ok;
    ok = WriteKeypad(folder) && ok;
    ok = WriteWheelLock(folder) && ok;
    ok = WritePairedTiles(folder) && ok;
    ok = WritePickAndPin(folder) && ok;
    return ok;
}
