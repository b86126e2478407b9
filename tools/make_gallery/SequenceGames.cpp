// The gallery's games of keys, tunes, letters, beads and gears,
// written into OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384 at (256, 160): per
// game its description (root "TWordsDesc"), its resource script and one picture of its looks.
// Looks go by state index (slot 0 the idle look again).
// - accordion_gallery: four keys and an accordion; three levels of key sequences, a lamp a
//   place, a mark over a lamp for a wrong key, and the level shown by pips.
// - casket_gallery: five keys of five notes, a lamp each, a pointer and a play button with
//   the tune 3-1-4-2.
// - frame_gallery: the words TILT and WAKE scrambled in one row of eight letters with a gap
//   between them, a frame over two letters and three buttons (left, exchange, right).
// - abacus_gallery: three rods of six places with 3, 4 and 2 beads that want 2, 3 and 1
//   packed at their ends.
// - gears_gallery: four gears of four steps, three stations below them, the hand on the
//   first, the next and previous buttons and the forward and backward buttons.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
// The path as the written files spell it, in the texture line of the script and the resource line
// of the description. Where the files land on disk comes from the separate folder argument, so the
// two have to mean the same place or the written names lead nowhere.
const std::string kFolder = "Data/Maps/Gallery/";

// `count` pips in a row centred on (cx, cy).
void Pips(Canvas& c, float cx, float cy, int count, float r, Rgba col)
{
    // The middle pip index is (count - 1) / 2, so the row stays centred for odd and even counts:
    // three pips of radius 5 sit at -13, 0 and 13 from cx. A count of 0 draws nothing.
    for (int i = 0; i < count; ++i)
        Disc(c, cx + (static_cast<float>(i) - (count - 1) / 2.0f) * r * 2.6f, cy, r, col);
}

// The value goes in as it stands, without escaping, because callers nest finished elements in it.
// Plain text with an ampersand or an angle bracket would have to be escaped before it gets here.
std::string Tag(const std::string& tag, const std::string& value)
{
    return "<" + tag + ">" + value + "</" + tag + ">";
}

std::string Tag(const std::string& tag, int value)
{
    return Tag(tag, std::to_string(value));
}

// Wraps a list of numbers as one param element per value inside the named element, in the order
// given; the order matters to callers such as the tune 3, 1, 4, 2.
std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out;
    for (int v : values)
        out += Tag("param", v);
    return Tag(tag, out);
}

// The looks of an element by name, in state order.
std::string States(const std::vector<std::string>& names)
{
    // The position in the list is the state index, so a look that serves several states is named
    // once for each of them. Leaving out a repeat would shift every later state down by one.
    std::string out;
    for (const std::string& n : names)
        out += Tag("action", n);
    return Tag("States", out);
}

// The pictures of one game, packed row by row into one texture, with their resource lines.
class Atlas {
public:
    // A game's writer calls Add for each look, puts the returned names into its element strings
    // and calls Write once at the end. The canvas has a fixed size of 1024 by 1024 and Add checks
    // the width only, so the rows of one game, gaps included, must fit in 1024 pixels of height.
    explicit Atlas(std::string game) : game_(std::move(game)), canvas_(1024, 1024) {}

    // A look of w x h pixels drawn by `paint` at its top left corner; its hotspot (its middle
    // unless given).
    std::string Add(const std::string& name, int w, int h, const std::function<void(Canvas&, float, float)>& paint,
                    int hx = -1, int hy = -1)
    {
        // A look that would cross the right edge starts a new row. In the accordion game the eight
        // keys bring x to 528 and four accordion looks bring it to 936; the fifth needs 936 + 100
        // = 1036, so it goes to x 0, y 98.
        if (x_ + w > canvas_.Width()) {
            x_ = 0;
            // Moves down by the tallest look of the finished row, which has to happen before that
            // height is cleared for the new row.
            y_ += row_;
            row_ = 0;
        }
        // The painter runs at once and gets the corner inside the shared texture, so it must add x
        // and y to all it draws and keep within its w by h pixels, or it paints over a neighbour.
        paint(canvas_, static_cast<float>(x_), static_cast<float>(y_));
        // A negative hotspot stands for the middle, by integer division, so 0 is a real value but
        // a hotspot left of or above the picture can't be asked for. The name becomes the key of
        // the sprite line and has to be unique within the game.
        res_ += "Sprite \"" + name + "\" { texture = \"tex_" + game_ + "\" rect = " + std::to_string(x_) + ", " +
                std::to_string(y_) + ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " +
                std::to_string(hx < 0 ? w / 2 : hx) + ", " + std::to_string(hy < 0 ? h / 2 : hy) + " }\n";
        // The two extra pixels here and in the row height keep neighbouring looks apart in the
        // texture.
        x_ += w + 2;
        row_ = std::max(row_, h + 2);
        // Handing the name back lets a caller add a picture and use it in a state list in one
        // expression.
        return name;
    }

    // Writes the picture, the resource script and the description under the game's name. All three
    // are tried even if one fails, and the result is true only if all succeeded. The comment text
    // lands inside an XML comment, so it must not contain two hyphens in a row.
    bool Write(const std::filesystem::path& folder, const std::string& what, const std::string& comment,
               const std::string& head, const std::vector<std::string>& elements) const
    {
        // The texture only as tall as its rows.
        const int used = y_ + row_;
        // Rows are filled from the top, so the copy needs only the first y_ + row_ lines; the
        // sprite rectangles stay valid because the width and the origin don't change.
        Canvas trimmed(canvas_.Width(), used);
        for (int y = 0; y < used; ++y)
            for (int x = 0; x < canvas_.Width(); ++x)
                trimmed.At(x, y) = canvas_.At(x, y);
        bool ok = content::WritePng(folder / (game_ + ".png"), trimmed.Width(), trimmed.Height(), trimmed.ToBytes());
        // The call stands before the test of ok, so a failed picture doesn't keep the script from
        // being written.
        ok = content::WriteText(folder / (game_ + ".res"), "; " + what + " (tools/make_gallery_sequence)\nTexture \"tex_" +
                                                               game_ + "\" { filename = \"" + kFolder + game_ + ".png\" }\n" +
                                                               res_) &&
             ok;
        // The head is placed between the puzzle block and the sprite list as it stands, so it
        // brings its own indentation and line ends; the abacus passes an empty one.
        std::string desc = "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/make_gallery_sequence) -->\n<TWordsDesc>\n"
                           "    <Resource>" + kFolder + game_ + ".res</Resource>\n"
                           "    <Puzzle>\n        <field_data><position x=\"256\" y=\"160\" /></field_data>\n    </Puzzle>\n" +
                           head + "    <Sprites_Desc_States>\n";
        // Elements keep the order of the caller's list. The word frame game depends on that for
        // its row of letters.
        for (const std::string& e : elements)
            desc += "        <Sprite>" + e + "</Sprite>\n";
        desc += "    </Sprites_Desc_States>\n</TWordsDesc>\n";
        return content::WriteText(folder / (game_ + ".xml"), desc) && ok;
    }

private:
    // Names the three files and, with tex_ in front, the texture that every sprite line refers to.
    std::string game_;
    Canvas canvas_;
    // Sprite lines gathered by Add in drawing order; Write puts the texture line they refer to
    // ahead of them.
    std::string res_;
    // The free spot for the next look: x_ and y_ are its corner, and row_ is the tallest look so
    // far in this row with its gap. So y_ + row_ is the height in use at any moment.
    int x_ = 0;
    int y_ = 0;
    int row_ = 0;
};

const char* const kClick = "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>";

// The common start of an element: its id, the mutex number that groups it with others of its kind,
// and its position. The four accordion keys, for example, have ids 1 to 4 and share mutex 5.
std::string Place(int id, int mutex, float x, float y)
{
    return "<id>" + std::to_string(id) + "</id><mutex>" + std::to_string(mutex) + "</mutex>" + Point("position", x, y);
}

// A plain button: a round plate, lit under the pointer, with a mark.
void Plate(Canvas& c, float x0, float y0, int size, bool lit, const std::function<void(Canvas&, float, float)>& mark)
{
    const float s = static_cast<float>(size);
    // The outer box is inset by 1 pixel and the inner one by 5, so a rim 4 pixels wide stays
    // visible; the inner box has to come second.
    Box(c, x0 + 1, y0 + 1, x0 + s - 1, y0 + s - 1, s * 0.3f, lit ? Hex(0xf0d890) : Hex(0x8a6a3a));
    Box(c, x0 + 5, y0 + 5, x0 + s - 5, y0 + s - 5, s * 0.25f, lit ? Hex(0x5a4020) : Hex(0x3a2a18));
    // The mark is drawn last, over the plate, and is given the plate's middle rather than its
    // corner.
    mark(c, x0 + s / 2, y0 + s / 2);
}

void Arrow(Canvas& c, float cx, float cy, float way, Rgba col)
{
    FillPolygon(c, {{cx + 11 * way, cy}, {cx - 7 * way, cy - 11}, {cx - 7 * way, cy + 11}}, col);
}

// --- Accordion ---

const std::uint32_t kKeyColours[4] = {0xd04a3a, 0x3a7ad0, 0x4aa050, 0xd0a030};

bool WriteAccordion(const std::filesystem::path& folder)
{
    Atlas atlas("accordion_gallery");
    std::vector<std::string> elements;
    // Keys: idle and lit.
    for (int k = 0; k < 4; ++k) {
        // A painter factory: the inner lambda outlives this call, so it holds k and lit by value.
        // A reference to lit would dangle by the time Add runs the painter.
        auto key = [k](bool lit) {
            return [k, lit](Canvas& c, float x, float y) {
                Box(c, x + 2, y + 2, x + 62, y + 88, 10, lit ? Hex(0xfff6e0) : Hex(0xe8dcc4));
                Box(c, x + 8, y + 8, x + 56, y + 82, 7, lit ? Mix(Hex(kKeyColours[k]), Hex(0xffffff), 0.3f) : Hex(kKeyColours[k]));
                // The pips show k + 1, which is also the key's id and the number used in the
                // sequences, so the player can read the order off the keys.
                Pips(c, x + 32, y + 64, k + 1, 4.0f, Hex(0xfaf6ea));
            };
        };
        const std::string idle = atlas.Add("spt_acc_key" + std::to_string(k) + "_1", 64, 90, key(false));
        const std::string lit = atlas.Add("spt_acc_key" + std::to_string(k) + "_2", 64, 90, key(true));
        // State 1 is idle and state 2 lit. The keys stand at x 110, 200, 290 and 380.
        elements.push_back(States({idle, idle, lit}) + Place(k + 1, 5, 110.0f + 90.0f * static_cast<float>(k), 300.0f) + kClick);
    }
    // The accordion: per level a block of four looks (idle, idle, lit, row complete).
    std::vector<std::string> looks;
    const std::uint32_t bellows[3] = {0x7a3040, 0x305a7a, 0x4a6a30};
    // Three pictures fill four entries per level, as the idle one is entered twice. Level index 1
    // therefore owns entries 4 to 7: idle, idle, lit, row complete. A level with more or fewer
    // looks would shift the blocks of those after it.
    for (int level = 0; level < 3; ++level) {
        for (int look = 0; look < 3; ++look) {
            auto paint = [=](Canvas& c, float x, float y) {
                const Rgba body = look == 1 ? Mix(Hex(bellows[level]), Hex(0xffffff), 0.25f) : Hex(bellows[level]);
                Box(c, x + 2, y + 10, x + 24, y + 80, 5, Hex(0x2a2018));
                Box(c, x + 76, y + 10, x + 98, y + 80, 5, Hex(0x2a2018));
                // Five folds, 8 wide at a step of 10, run from x + 26 to x + 74 and so fit between
                // the two end plates; every second one is darker to show the pleats.
                for (int f = 0; f < 5; ++f)
                    Box(c, x + 26 + 10 * static_cast<float>(f), y + 14, x + 34 + 10 * static_cast<float>(f), y + 76, 2,
                        f % 2 ? Shade(body, 0.8f) : body);
                if (look == 2)
                    Disc(c, x + 50, y + 45, 12, Hex(0xf8e060));
                Pips(c, x + 50, y + 88, level + 1, 3.0f, Hex(0xf0e0c0));
            };
            const std::string name = atlas.Add("spt_acc_accordion" + std::to_string(level) + "_" + std::to_string(look), 100, 96, paint);
            if (look == 0)
                looks.push_back(name);
            looks.push_back(name);
        }
    }
    // Lamps: off, off, off (under the pointer), lit.
    const std::string off = atlas.Add("spt_acc_lamp_off", 28, 28, [](Canvas& c, float x, float y) {
        Disc(c, x + 14, y + 14, 13, Hex(0x3a3028));
        Disc(c, x + 14, y + 14, 9, Hex(0x5a5048));
    });
    const std::string on = atlas.Add("spt_acc_lamp_on", 28, 28, [](Canvas& c, float x, float y) {
        Disc(c, x + 14, y + 14, 13, Hex(0x3a3028));
        Disc(c, x + 14, y + 14, 10, Hex(0xf8e060));
    });
    // Marks of a wrong key over a lamp: look key id + 1.
    std::vector<std::string> marks;
    const std::string blank = atlas.Add("spt_acc_mark_none", 28, 28, [](Canvas& c, float x, float y) {
        Disc(c, x + 14, y + 14, 3, Hex(0x000000, 0.05f));
    });
    // Two blanks come first so that key id n finds its mark at index n + 1: key 3 has index 4,
    // painted in the third key's colour.
    marks = {blank, blank};
    for (int k = 0; k < 4; ++k)
        marks.push_back(atlas.Add("spt_acc_mark" + std::to_string(k), 28, 28, [k](Canvas& c, float x, float y) {
            Disc(c, x + 14, y + 14, 13, Hex(kKeyColours[k]));
            Line(c, x + 8, y + 8, x + 20, y + 20, 2.5f, Hex(0xffffff));
            Line(c, x + 20, y + 8, x + 8, y + 20, 2.5f, Hex(0xffffff));
        }));
    // One row per level, holding key ids. Both the lamps and the accordion's strings are made from
    // this table, so their lengths can't drift apart; the description comment passed to Write
    // repeats the orders by hand and has to be changed with it.
    const std::vector<std::vector<int>> sequences = {{1, 3, 2}, {4, 1, 2, 3}, {2, 4, 1, 3, 2}};
    std::vector<std::string> lamps;
    std::vector<std::string> indicators;
    for (int level = 1; level <= 3; ++level) {
        const std::vector<int>& seq = sequences[static_cast<size_t>(level - 1)];
        for (size_t i = 0; i < seq.size(); ++i) {
            const float x = 40.0f + 34.0f * static_cast<float>(i);
            const float y = 30.0f + 36.0f * static_cast<float>(level - 1);
            // The level gives the hundreds and the place counts from 1: the third lamp of level 2
            // is 203 and its mark is 2030. The lamps end at 305, clear of the accordion's 401 and
            // the level display's 501.
            const int id = level * 100 + 1 + static_cast<int>(i);
            lamps.push_back(States({off, off, off, on}) + Place(id, level * 100, x, y));
            // The mark has the very position of its lamp and starts hidden. Marks go into a list
            // of their own so that they follow all the lamps in the description.
            indicators.push_back(States(marks) + Place(id * 10, 1000, x, y) + "<visible>0</visible>");
        }
    }
    std::string strings;
    for (const std::vector<int>& seq : sequences) {
        // Joins the ids with a bar between them and none in front, so the first level reads 1 | 3
        // | 2.
        std::string text;
        for (int id : seq)
            text += (text.empty() ? "" : " | ") + std::to_string(id);
        strings += Tag("action", text);
    }
    elements.push_back(States(looks) + Place(401, 400, 410.0f, 130.0f) + Tag("brush", 1) + Tag("sequence", 4) +
                       Tag("strings", strings) + Point("need_position", 340.0f, 150.0f) +
                       Point("need_position2", 270.0f, 130.0f) + kClick +
                       "<user_sound1>snd_game_start</user_sound1><user_sound2>snd_game_start</user_sound2>"
                       "<user_sound3>snd_game_start</user_sound3><move_sound>snd_hover</move_sound>");
    elements.insert(elements.end(), lamps.begin(), lamps.end());
    elements.insert(elements.end(), indicators.begin(), indicators.end());
    std::vector<std::string> levelLooks;
    // The fourth look has no fourth level to show: it repeats three pips in another colour. With
    // the idle slot doubled below, state n shows n pips up to 3, and state 4 is this finished
    // look.
    for (int pips = 1; pips <= 4; ++pips)
        levelLooks.push_back(atlas.Add("spt_acc_level" + std::to_string(pips), 70, 36, [pips](Canvas& c, float x, float y) {
            Box(c, x + 1, y + 1, x + 69, y + 35, 8, Hex(0x3a2a18));
            Pips(c, x + 35, y + 18, std::min(pips, 3), 5.0f, pips > 3 ? Hex(0x80e070) : Hex(0xf0d890));
        }));
    elements.push_back(States({levelLooks[0], levelLooks[0], levelLooks[1], levelLooks[2], levelLooks[3]}) +
                       Place(501, 500, 450.0f, 30.0f));
    return atlas.Write(folder, "The gallery's accordion game: keys, accordion looks by level, lamps, marks and the level display",
                       "The gallery's accordion game: keys 1 to 4 pressed in the order of the accordion's strings "
                       "(1-3-2, 4-1-2-3, 2-4-1-3-2), each right key lighting its lamp; the accordion clicked after a "
                       "complete row moves on a level; a wrong key shows its mark over the lamp for pause_time",
                       "    <pause_time>1</pause_time>\n", elements);
}

// --- Casket ---

bool WriteCasket(const std::filesystem::path& folder)
{
    Atlas atlas("casket_gallery");
    std::vector<std::string> elements;
    const std::uint32_t notes[5] = {0xc84a3a, 0xd09030, 0x4aa050, 0x3a7ad0, 0x8a4ac0};
    // Keys: idle, lit, then the places 1 to 5 of the composition as pips.
    for (int k = 0; k < 5; ++k) {
        // Look 0 is idle, 1 is lit, and from 2 on the key bears look - 1 pips for its place in the
        // tune, so look 6 shows five.
        auto key = [=](int look) {
            return [=](Canvas& c, float x, float y) {
                Box(c, x + 2, y + 2, x + 58, y + 78, 8, look == 1 ? Hex(0xfff0d0) : Hex(0xd8c8a8));
                Disc(c, x + 30, y + 30, 16, look == 1 ? Mix(Hex(notes[k]), Hex(0xffffff), 0.3f) : Hex(notes[k]));
                if (look >= 2)
                    Pips(c, x + 30, y + 64, look - 1, 3.5f, Hex(0x3a2a18));
            };
        };
        std::vector<std::string> looks;
        for (int look = 0; look <= 6; ++look)
            looks.push_back(atlas.Add("spt_cas_key" + std::to_string(k) + "_" + std::to_string(look), 60, 80, key(look)));
        // With look 0 entered twice, state n shows looks[n - 1]: place p of the tune is state p +
        // 2, so place 1 is state 3. The note in need_delta_first_angle is k + 1.
        elements.push_back(States({looks[0], looks[0], looks[1], looks[2], looks[3], looks[4], looks[5], looks[6]}) +
                           Place(11 + k, 100, 100.0f + 78.0f * static_cast<float>(k), 290.0f) +
                           Tag("need_delta_first_angle", k + 1) + "<press_sound>snd_click</press_sound>"
                           "<cursor>spt_cursor_hand</cursor>");
    }
    auto lamp = [](std::uint32_t colour) {
        return [colour](Canvas& c, float x, float y) {
            Disc(c, x + 14, y + 14, 13, Hex(0x2a2018));
            Disc(c, x + 14, y + 14, 9, Hex(colour));
        };
    };
    const std::string off = atlas.Add("spt_cas_lamp_off", 28, 28, lamp(0x5a5048));
    const std::string wrong = atlas.Add("spt_cas_lamp_wrong", 28, 28, lamp(0xe04030));
    const std::string right = atlas.Add("spt_cas_lamp_right", 28, 28, lamp(0x60e060));
    // A lamp stands 100 pixels above its key and carries the same note: key 13 and lamp 43 are
    // both at x 256 with note 3. State 3 is wrong and state 4 right, so the order of the last two
    // looks matters.
    for (int k = 0; k < 5; ++k)
        elements.push_back(States({off, off, off, wrong, right}) + Place(41 + k, 10, 100.0f + 78.0f * static_cast<float>(k), 190.0f) +
                           Tag("need_delta_first_angle", k + 1));
    // A triangle with its tip at the bottom, since y grows downwards; it points at the keys from
    // its height of 236, between the lamps at 190 and the keys at 290.
    auto pointer = [](Rgba col) {
        return [col](Canvas& c, float x, float y) { FillPolygon(c, {{x + 15, y + 34}, {x + 2, y + 4}, {x + 28, y + 4}}, col); };
    };
    const std::string arrow = atlas.Add("spt_cas_pointer", 30, 36, pointer(Hex(0xe8dcc0)));
    const std::string glad = atlas.Add("spt_cas_pointer_right", 30, 36, pointer(Hex(0x80f080)));
    elements.push_back(States({arrow, arrow, arrow, glad}) + "<id>24</id><mutex>0</mutex>" + Point("position", 40.0f, 236.0f) +
                       "<max_height>40</max_height><press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1>");
    // Look 1 lights the plate, while look 2 keeps the plate dark and recolours the arrow. In the
    // inner lambda k is the canvas, not a key number.
    auto play = [](int look) {
        return [look](Canvas& c, float x, float y) {
            Plate(c, x, y, 64, look == 1, [look](Canvas& k, float cx, float cy) {
                Arrow(k, cx + 2, cy, 1.0f, look == 2 ? Hex(0x80f080) : Hex(0xf0e0c0));
            });
        };
    };
    const std::string p0 = atlas.Add("spt_cas_play_0", 64, 64, play(0));
    const std::string p1 = atlas.Add("spt_cas_play_1", 64, 64, play(1));
    const std::string p2 = atlas.Add("spt_cas_play_2", 64, 64, play(2));
    // The tune as notes, matched by the keys' need_delta_first_angle. It has four notes for five
    // keys, so the key with note 5 (id 15) isn't part of it.
    elements.push_back(States({p0, p0, p1, p2}) + Place(25, 1, 440.0f, 90.0f) + Ints("vector_int", {3, 1, 4, 2}) + kClick);
    return atlas.Write(folder, "The gallery's casket game: keys of five notes, lamps, the pointer and the play button",
                       "The gallery's casket game: five keys (mutex 100, notes 1 to 5 in need_delta_first_angle) composed "
                       "into the tune 3-1-4-2 of the play button (id 25); the playback steps the pointer (id 24) over "
                       "the keys every pause_time seconds and lights each key's lamp (mutex 10) right or wrong",
                       "    <pause_time>0.5</pause_time>\n    <steam_right_anim>dialog_sparkle</steam_right_anim>\n"
                       "    <steam_wrong_anim>dialog_sparkle</steam_wrong_anim>\n",
                       elements);
}

// --- Word frame ---

// Strokes of the letters on a grid of 4 x 6.
std::vector<std::vector<float>> Strokes(char letter)
{
    // A stroke is x0, y0, x1, y1 with y 0 at the top: T is a bar from (0, 0) to (4, 0) and a stem
    // from (2, 0) to (2, 6).
    switch (letter) {
    case 'T': return {{0, 0, 4, 0}, {2, 0, 2, 6}};
    case 'I': return {{2, 0, 2, 6}, {1, 0, 3, 0}, {1, 6, 3, 6}};
    case 'L': return {{0, 0, 0, 6}, {0, 6, 4, 6}};
    case 'W': return {{0, 0, 1, 6}, {1, 6, 2, 2}, {2, 2, 3, 6}, {3, 6, 4, 0}};
    case 'A': return {{0, 6, 2, 0}, {2, 0, 4, 6}, {1, 3.5f, 3, 3.5f}};
    case 'K': return {{0, 0, 0, 6}, {4, 0, 0, 3.5f}, {1.3f, 2.6f, 4, 6}};
    // The default is the shape of E, which WAKE needs. A new word with a letter not listed above
    // needs a case of its own, or that letter is drawn as an E too.
    default: return {{0, 0, 0, 6}, {0, 0, 4, 0}, {0, 3, 3, 3}, {0, 6, 4, 6}};
    }
}

// Letters are 48 wide, so this step leaves 4 pixels between neighbours.
constexpr float kLetterStep = 52.0f;

// The row's places: narrow enough that the frame (30 left and 86 right of its place) stays in
// the 512 wide field on the first place and on the last.
float LetterX(int place)
{
    // Places 0 to 3 are at 34 to 190, and the extra 24 puts places 4 to 7 at 266 to 422. The frame
    // then reaches from 34 - 30 = 4 to 422 + 86 = 508 at the outermost letters.
    return 34.0f + kLetterStep * static_cast<float>(place) + (place >= 4 ? 24.0f : 0.0f);
}

bool WriteFrame(const std::filesystem::path& folder)
{
    Atlas atlas("frame_gallery");
    std::vector<std::string> elements;
    // The index of a letter here is its home place. The table below must hold each place 0 to 7
    // once, or a slot of the row stays empty; as given, the row reads ITTL AEWK.
    const std::string word = "TILTWAKE";
    // The row as dealt: the place each letter of the word stands on (a letter belongs on its
    // index); each word scrambled on its own side of the gap.
    const int dealt[8] = {2, 0, 3, 1, 6, 4, 7, 5};
    auto letter = [](char ch, bool right) {
        return [=](Canvas& c, float x, float y) {
            Box(c, x + 2, y + 2, x + 46, y + 54, 7, right ? Hex(0xd8f0c8) : Hex(0xf0e6d0));
            // A grid cell is 7 by 6 pixels, so a letter covers 28 by 36 and sits 10 pixels inside
            // its 48 by 56 tile.
            for (const std::vector<float>& s : Strokes(ch))
                Line(c, x + 10 + s[0] * 7, y + 10 + s[1] * 6, x + 10 + s[2] * 7, y + 10 + s[3] * 6, 2.6f,
                     right ? Hex(0x2a6a2a) : Hex(0x3a2a18));
        };
    };
    std::string letters[8];
    for (int i = 0; i < 8; ++i) {
        const std::string base = "spt_frm_" + std::string(1, word[static_cast<size_t>(i)]);
        // Pictures are named by letter, so the second T reuses those of the first; adding it again
        // would write two sprites of one name. Any other letter repeated in the words would need
        // the same care.
        const std::string wrongLook = i == 3 ? base + "_1" : atlas.Add(base + "_1", 48, 56, letter(word[static_cast<size_t>(i)], false));
        const std::string rightLook = i == 3 ? base + "_2" : atlas.Add(base + "_2", 48, 56, letter(word[static_cast<size_t>(i)], true));
        // The position is where the letter is dealt and need_position is its home: the first T has
        // id 1, stands at LetterX(2) = 138 and belongs at LetterX(0) = 34.
        std::string members = States({wrongLook, wrongLook, rightLook}) + Place(i + 1, 100, LetterX(dealt[i]), 170.0f) +
                              Point("need_position", LetterX(i), 170.0f);
        // The two Ts of TILT may stand on either T's place.
        if (i == 0 || i == 3)
            members += Point("need_position2", LetterX(i == 0 ? 3 : 0), 170.0f);
        // Stored by the place it stands on, not by its index in the word, which turns the list
        // into row order.
        letters[dealt[i]] = members;
    }
    // The game reads its places in list order: the letters go in row order.
    for (const std::string& e : letters)
        elements.push_back(e);
    const std::string frame = atlas.Add("spt_frm_frame", 116, 70, [](Canvas& c, float x, float y) {
        // The shape is a signed distance, negative inside. Taking the larger of the outer box and
        // the negated inner box cuts the inner one out, which leaves a ring with the letters
        // visible through it.
        c.FillColor(x, y, x + 116, y + 70, [=](float px, float py) {
            return std::max(SdRoundBox(px, py, x + 1, y + 1, x + 115, y + 69, 10), -SdRoundBox(px, py, x + 6, y + 6, x + 110, y + 64, 7));
        }, Hex(0xf0b020));
    }, 30, 35);
    // The picture's hotspot is (30, 35), so the frame's position is that of the left one of its
    // two letters. It starts on place 0 and covers places 0 and 1.
    elements.push_back(States({frame, frame}) + "<id>999</id><mutex>0</mutex>" + Point("position", LetterX(0), 170.0f) +
                       "<speed>8</speed>");
    // Kind 0 slides left, 1 slides right, and 2 exchanges, shown as two shorter arrows that point
    // apart.
    auto button = [](int kind, bool lit) {
        return [=](Canvas& c, float x, float y) {
            Plate(c, x, y, 56, lit, [kind](Canvas& k, float cx, float cy) {
                if (kind == 0)
                    Arrow(k, cx, cy, -1.0f, Hex(0xf0e0c0));
                else if (kind == 1)
                    Arrow(k, cx, cy, 1.0f, Hex(0xf0e0c0));
                else {
                    Arrow(k, cx - 6, cy - 7, -0.6f, Hex(0xf0e0c0));
                    Arrow(k, cx + 6, cy + 7, 0.6f, Hex(0xf0e0c0));
                }
            });
        };
    };
    // Ids and kinds run in parallel in screen order: left (201), exchange (203), right (202) at x
    // 176, 256 and 336. Reordering one table without the other gives a button the wrong picture.
    const int ids[3] = {201, 203, 202};
    const int kinds[3] = {0, 2, 1};
    for (int b = 0; b < 3; ++b) {
        const std::string idle = atlas.Add("spt_frm_button" + std::to_string(kinds[b]) + "_1", 56, 56, button(kinds[b], false));
        const std::string lit = atlas.Add("spt_frm_button" + std::to_string(kinds[b]) + "_2", 56, 56, button(kinds[b], true));
        elements.push_back(States({idle, idle, lit}) + Place(ids[b], 200, 176.0f + 80.0f * static_cast<float>(b), 300.0f) + kClick);
    }
    return atlas.Write(folder, "The gallery's word frame game: letters wrong and right, the frame and the three buttons",
                       "The gallery's word frame game: TILT and WAKE scrambled in a row of letters (mutex 100) with a gap "
                       "after the fourth (height_segment 3, width_segment 5); the buttons slide the frame (id 999) left "
                       "(201) or right (202) or exchange the two letters under it (203)",
                       "    <height_segment>3</height_segment>\n    <width_segment>5</width_segment>\n", elements);
}

// --- Abacus ---

bool WriteAbacus(const std::filesystem::path& folder)
{
    Atlas atlas("abacus_gallery");
    std::vector<std::string> elements;
    const std::string bar = atlas.Add("spt_aba_rod", 420, 16, [](Canvas& c, float x, float y) {
        Box(c, x + 1, y + 4, x + 419, y + 12, 4, Hex(0x8a6a3a));
        Box(c, x + 1, y + 1, x + 12, y + 15, 3, Hex(0x4a3420));
        Box(c, x + 408, y + 1, x + 419, y + 15, 3, Hex(0x4a3420));
    });
    const std::uint32_t colours[3] = {0xc84a3a, 0x3a7ad0, 0x4aa050};
    // The three tables go by rod. The bead places run from 0 to 5 and must differ within a rod;
    // need can't exceed the number of beads on its rod.
    const int need[3] = {2, 3, 1};
    const std::vector<std::vector<int>> beads = {{0, 2, 4}, {0, 1, 3, 5}, {1, 2}};
    std::vector<std::string> beadElements;
    int id = 1;
    for (int r = 0; r < 3; ++r) {
        const float y = 90.0f + 100.0f * static_cast<float>(r);
        std::string points;
        // The six places lie at x 106 to 406, and a bead 44 wide leaves 16 pixels free at the step
        // of 60. The beads below use the same formula, so both have to change together to keep
        // beads on the points.
        for (int p = 0; p < 6; ++p)
            points += Point("eng_vector", 106.0f + 60.0f * static_cast<float>(p), y);
        // The rod's mutex, 101 + r, is the link to its beads, which carry the same number in their
        // sequence.
        elements.push_back(States({bar, bar}) + Place(50 + r, 101 + r, 256.0f, y) + Tag("need_state", need[r]) +
                           Tag("Points", points) + "<speed>3</speed>");
        // The looks are 0 idle, 1 lit and 2 pressed. The painter's yy is a row in the texture,
        // kept apart from y, the height of the rod in the field.
        auto bead = [=](int look) {
            return [=](Canvas& c, float x, float yy) {
                const Rgba body = look == 1 ? Mix(Hex(colours[r]), Hex(0xffffff), 0.3f)
                                  : look == 2 ? Shade(Hex(colours[r]), 0.75f)
                                              : Hex(colours[r]);
                c.FillColor(x, yy, x + 44, yy + 44, [=](float px, float py) { return SdEllipse(px, py, x + 22, yy + 22, 20, 18); }, body);
                Disc(c, x + 16, yy + 15, 4, Hex(0xffffff, 0.5f));
            };
        };
        const std::string idle = atlas.Add("spt_aba_bead" + std::to_string(r) + "_1", 44, 44, bead(0));
        const std::string lit = atlas.Add("spt_aba_bead" + std::to_string(r) + "_2", 44, 44, bead(1));
        const std::string pressed = atlas.Add("spt_aba_bead" + std::to_string(r) + "_3", 44, 44, bead(2));
        // The id counts on across the rods: 1 to 3, 4 to 7, then 8 and 9, below the rods' ids from
        // 50. The beads wait in their own list so that all rods come first in the description.
        for (int p : beads[static_cast<size_t>(r)])
            beadElements.push_back(States({idle, idle, lit, pressed}) +
                                   Place(id++, 1, 106.0f + 60.0f * static_cast<float>(p), y) + Tag("sequence", 101 + r) + kClick);
    }
    elements.insert(elements.end(), beadElements.begin(), beadElements.end());
    return atlas.Write(folder, "The gallery's abacus: rods and beads idle, lit and pressed",
                       "The gallery's abacus: three rods (mutex 101 to 103) of six places with 3, 4 and 2 beads (mutex 1) "
                       "that want 2, 3 and 1 packed at their right ends (need_state); a click slides a bead with those "
                       "beyond it to the free side",
                       "", elements);
}

// --- Gears ---

bool WriteGears(const std::filesystem::path& folder)
{
    Atlas atlas("gears_gallery");
    std::vector<std::string> elements;
    auto gear = [](Rgba body) {
        return [=](Canvas& c, float x, float y) {
            const float cx = x + 40;
            const float cy = y + 40;
            // Eight teeth, 45 degrees apart, run from radius 26 to 36. The disc of radius 28 is
            // drawn after them and hides their inner ends.
            for (int t = 0; t < 8; ++t) {
                const float a = kPi * static_cast<float>(t) / 4.0f;
                Line(c, cx + 26 * std::cos(a), cy + 26 * std::sin(a), cx + 36 * std::cos(a), cy + 36 * std::sin(a), 5, body);
            }
            Disc(c, cx, cy, 28, body);
            Disc(c, cx, cy, 8, Hex(0x2a2018));
            // The mark that shows the gear's turn: pointing up at angle 0.
            FillPolygon(c, {{cx, cy - 26}, {cx - 7, cy - 12}, {cx + 7, cy - 12}}, Hex(0xfaf6ea));
        };
    };
    const std::string plain = atlas.Add("spt_gear_plain", 80, 80, gear(Hex(0x8a8a92)));
    const std::string listed = atlas.Add("spt_gear_listed", 80, 80, gear(Hex(0x6a9ad0)));
    const std::string met = atlas.Add("spt_gear_met", 80, 80, gear(Hex(0xd8b040)));
    const float gearX[4] = {110.0f, 210.0f, 310.0f, 410.0f};
    const float gearY[4] = {150.0f, 200.0f, 150.0f, 200.0f};
    // Angles are in steps of 90 degrees, and gear g has id 30 + g in this table and the two below.
    const int firstAngle[4] = {90, 0, 0, 0};
    // Reached from the start by station 300 forward once, 301 forward twice and 302 back once.
    const int needAngle[4] = {90, 270, 180, 90};
    // With steps of 90, station 300 makes gears 30 and 31 show 180 and 90; 301 twice gives 31, 32
    // and 33 the angles 270, 180 and 180; 302 back takes 33 and 30 to 90. Three stations can't
    // reach every mix of four angles: by the drives, gear 30 must equal 90 plus 31 plus 33 minus
    // twice 32, modulo 360, here 90 + 270 + 90 - 360 = 90.
    const int accepts[4] = {0, 1, 0, 1};
    // State 3 is the listed look and state 4 the met one; the first three states share the plain
    // picture.
    for (int g = 0; g < 4; ++g)
        elements.push_back(States({plain, plain, plain, listed, met}) + Place(30 + g, 10, gearX[g], gearY[g]) +
                           "<rotate>4</rotate>" + Tag("first_angle", firstAngle[g]) + Tag("need_angle", needAngle[g]) +
                           Tag("accept_good_state", accepts[g]));
    auto dot = [](bool lit) {
        return [lit](Canvas& c, float x, float y) {
            Disc(c, x + 20, y + 20, 19, lit ? Hex(0xf0d890) : Hex(0x6a5a4a));
            Disc(c, x + 20, y + 20, 12, Hex(0x3a2a18));
        };
    };
    const std::string station = atlas.Add("spt_gear_station", 40, 40, dot(false));
    const std::string stationLit = atlas.Add("spt_gear_station_lit", 40, 40, dot(true));
    // The gears a station turns, by gear id. Neighbouring stations share a gear, so a turn at one
    // disturbs what another has set.
    const std::vector<std::vector<int>> drives = {{30, 31}, {31, 32, 33}, {33, 30}};
    const int stationAccepts[3] = {1, 0, 1};
    for (int s = 0; s < 3; ++s)
        elements.push_back(States({station, station, stationLit}) + Place(300 + s, 200, 150.0f + 106.0f * static_cast<float>(s), 320.0f) +
                           Ints("vector_int", drives[static_cast<size_t>(s)]) + Tag("accept_good_state", stationAccepts[s]) + kClick);
    auto button = [](int kind, bool lit) {
        return [=](Canvas& c, float x, float y) {
            Plate(c, x, y, 48, lit, [kind](Canvas& k, float cx, float cy) {
                if (kind < 2)
                    Arrow(k, cx, cy, kind == 0 ? 1.0f : -1.0f, Hex(0xf0e0c0));
                else {
                    // A turn: an arc with its head.
                    const float way = kind == 2 ? 1.0f : -1.0f;
                    for (int t = 0; t < 10; ++t) {
                        const float a0 = -kPi * 0.9f + way * 0.0f + static_cast<float>(t) * 0.16f;
                        Line(k, cx + 11 * std::cos(a0), cy + 11 * std::sin(a0), cx + 11 * std::cos(a0 + 0.16f),
                             cy + 11 * std::sin(a0 + 0.16f), 2.2f, Hex(0xf0e0c0));
                    }
                    const float a = way > 0 ? 0.7f : -kPi * 0.9f;
                    FillPolygon(k, {{cx + 11 * std::cos(a) - 5, cy + 11 * std::sin(a)}, {cx + 11 * std::cos(a) + 5, cy + 11 * std::sin(a)},
                                    {cx + 11 * std::cos(a), cy + 11 * std::sin(a) + 7 * way}}, Hex(0xf0e0c0));
                }
            });
        };
    };
    // The button's index is also its kind: 0 next, 1 previous, 2 forward, 3 backward. So this
    // table and the positions below must keep that order.
    const int buttonIds[4] = {101, 102, 103, 104};
    const Pt buttonAt[4] = {{470, 320}, {40, 320}, {470, 50}, {470, 110}};
    for (int b = 0; b < 4; ++b) {
        const std::string idle = atlas.Add("spt_gear_button" + std::to_string(b) + "_1", 48, 48, button(b, false));
        const std::string lit = atlas.Add("spt_gear_button" + std::to_string(b) + "_2", 48, 48, button(b, true));
        elements.push_back(States({idle, idle, lit}) + Place(buttonIds[b], 50, buttonAt[b].x, buttonAt[b].y) + kClick);
    }
    // An element with no looks and no position: it only carries the ids of the gears that count
    // for the goal, which must match 30 + g above.
    elements.push_back("<id>1</id><mutex>0</mutex>" + Ints("vector_int", {30, 31, 32, 33}));
    // The hotspot (15, 54) is the centre of the round foot, not the middle of the picture, so the
    // position sets the foot and the pointer rises above it.
    const std::string hand = atlas.Add("spt_gear_hand", 30, 64, [](Canvas& c, float x, float y) {
        FillPolygon(c, {{x + 15, y + 2}, {x + 27, y + 22}, {x + 19, y + 22}, {x + 19, y + 52}, {x + 11, y + 52}, {x + 11, y + 22}, {x + 3, y + 22}},
                    Hex(0xe8c060));
        Disc(c, x + 15, y + 54, 8, Hex(0x8a6a3a));
    }, 15, 54);
    // The list gives the stations in the order of their ids. The start position equals that of
    // station 300, the first in the list, and has to move with it.
    elements.push_back(States({hand, hand, hand}) + Place(777, 5, 150.0f, 320.0f) + Ints("vector_int", {300, 301, 302}) +
                       "<rotate>1</rotate>");
    return atlas.Write(folder, "The gallery's gears game: gears plain, listed and set, stations, buttons and the hand",
                       "The gallery's gears game: four gears (mutex 10, four steps) that the stations (mutex 200) below "
                       "them turn when the hand (id 777) stands on one and the forward (103) or backward (104) button "
                       "is pressed; next (101) and previous (102) move the hand; set when every gear of the goal list "
                       "(id 1) shows its need_angle",
                       "    <states_interpolation_speed>6</states_interpolation_speed>\n"
                       "    <user_sound1>snd_hover</user_sound1>\n    <user_sound2>snd_hover</user_sound2>\n",
                       elements);
}

} // namespace

// The five writers share no state, as each builds its own atlas, so their order is free. Each call
// stands before the test of ok, so one failed game doesn't stop the others from being written, yet
// the result stays false.
bool WriteSequenceGames(const std::filesystem::path& folder)
{
    bool ok = WriteAccordion(folder);
    ok = WriteCasket(folder) && ok;
    ok = WriteFrame(folder) && ok;
    ok = WriteAbacus(folder) && ok;
    return WriteGears(folder) && ok;
}
