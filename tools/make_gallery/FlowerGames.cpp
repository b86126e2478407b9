// The gallery's flower of rotors into OUT/Data/Maps/Gallery/: its
// description (flower_gallery.xml), its resource script (flower_gallery.res) and its pictures
// (flower_gallery.png), and the three variants' descriptions (flower_swaps_gallery.xml with swap
// buttons, flower_lists_gallery.xml with acceptance lists, flower_wheels_gallery.xml with wheels of
// gems) on the same pictures: petals of 96 x 40 in two colours and three looks (normal, under the
// mouse, selected), each with its hot spot at its root on the left so that it turns about its
// rotor; two rotors of 64 x 64 in two looks; the bed behind them (448 x 256). All in one row:
// the pixel hit test places a sprite by its column in the picture only.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <string>

namespace {

// Cell sizes in pixels. They serve both the painters and the rect and hot spot numbers in the
// resource script, so changing one moves the drawing and its script entry together.
constexpr int kPetalW = 96;
constexpr int kPetalH = 40;
constexpr int kRotor = 64;
constexpr int kBedW = 448;
constexpr int kBedH = 256;
// Each column starts where the previous group of cells ends, so a new picture must push the later
// ones along. With these sizes the rotors start at 576, the bed at 832, the buttons at 1280, the
// gems at 1440 and the wheel at 1512, and the picture is 1662 wide.
constexpr int kRotorColumn = 6 * kPetalW;
constexpr int kBedColumn = kRotorColumn + 4 * kRotor;
constexpr int kButton = 40;
constexpr int kGem = 36;
constexpr int kWheel = 150;
constexpr int kButtonColumn = kBedColumn + kBedW;
constexpr int kGemColumn = kButtonColumn + 4 * kButton;
constexpr int kWheelColumn = kGemColumn + 2 * kGem;
constexpr int kAtlasW = kWheelColumn + kWheel;
// The bed is the tallest cell, at 256 against 150 for the wheel, so its height is enough for the
// whole row. A taller cell would need this raised.
constexpr int kAtlasH = kBedH;

// Index 0 is red and 1 is blue, the same order as colourNames below. The paint numbers in the
// descriptions are this index plus one.
const std::uint32_t kColours[2] = {0xd04848, 0x4870d0};

// A petal from x0: a long drop whose root is left bare, so that the rotor's disc stays clickable.
void Petal(Canvas& c, float x0, Rgba colour, int look)
{
    // The drop's centre lies 62 pixels from the root. With a half length of 32 the coloured part
    // starts 30 pixels out, just beyond the rotor's rim radius of 28.
    const float cx = x0 + 62.0f;
    const float cy = kPetalH / 2.0f;
    // The gold ellipse is 2 pixels longer and 3 pixels taller on each side than the coloured one
    // and goes down first, so only its edge shows as an outline around a selected petal.
    if (look == 2)
        c.FillColor(x0 + 26, 0, x0 + kPetalW, kPetalH, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 34, 19); },
                    Hex(0xf0c040));
    c.FillColor(x0 + 28, 2, x0 + kPetalW, kPetalH - 2, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 32, 16); },
                look == 1 ? Mix(colour, Hex(0xffffff), 0.35f) : colour);
    // The darker vein along the middle is drawn last, over the fill, and is the same in all three
    // looks.
    c.FillColor(x0 + 36, cy - 2, x0 + 88, cy + 2, [=](float x, float y) { return SdSegment(x, y, x0 + 38, cy, x0 + 86, cy, 1.2f); },
                Shade(colour, 0.6f));
}

// A rotor: a disc with a pale notch that shows how far it has turned.
void Rotor(Canvas& c, float x0, float y0, Rgba colour, bool over)
{
    // The centre of the cell is also the sprite's hot spot, so the disc stays in place while the
    // rotor turns.
    const float cx = x0 + kRotor / 2.0f;
    const float cy = y0 + kRotor / 2.0f;
    Disc(c, cx, cy, 28, Shade(colour, 0.55f));
    Disc(c, cx, cy, 23, over ? Mix(colour, Hex(0xffffff), 0.4f) : colour);
    // The notch points right, as the petals do when drawn, so an unturned rotor and a petal in
    // slot 0 point the same way.
    c.FillColor(cx, cy - 4, cx + 26, cy + 4, [=](float x, float y) { return SdSegment(x, y, cx + 4, cy, cx + 22, cy, 2.5f); },
                Hex(0xf8f0d8));
}

// Unlike the other painters this one takes no column: it writes straight to kBedColumn and can
// only fill the bed's own cell.
void Bed(Canvas& c)
{
    for (int y = 0; y < kBedH; ++y)
        for (int x = 0; x < kBedW; ++x) {
            // The distance is measured in the bed's own coordinates, from 0, and the column is
            // added only when the pixel is written. Pixels on or outside the rounded outline are
            // left as the canvas had them, which keeps the corners out of the bed.
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 0, 0, kBedW - 1, kBedH - 1, 24);
            if (d < 0.0f)
                c.At(kBedColumn + x, y) = Shade(Hex(0x5a8a4a), 0.85f + 0.25f * Fbm(x * 0.03f, y * 0.03f, 41u, 4));
        }
}

// A round button: a turn arrow (kind 0) or two crossing arrows (kind 1), lit under the mouse.
void Button(Canvas& c, float x0, int kind, bool over)
{
    // The face of radius 16 covers the dark disc of radius 19, which leaves a rim of 3 pixels.
    // Both fit in the 40 pixel cell with 1 pixel to spare.
    const float cx = x0 + kButton / 2.0f;
    const float cy = kButton / 2.0f;
    Disc(c, cx, cy, 19, Hex(0x3a3020));
    Disc(c, cx, cy, 16, over ? Hex(0xf0d070) : Hex(0xc8a850));
    if (kind == 0) {
        // Taking the absolute distance to a circle of radius 9 and subtracting 2 turns the disc
        // into a ring from radius 7 to 11.
        c.FillColor(cx - 14, cy - 14, cx + 14, cy + 14,
                    [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 9)) - 2.0f; }, Hex(0x3a3020));
        // The arrowhead sits on the top right of the ring and points right, so the arrow reads as
        // clockwise.
        FillPolygon(c, {{cx + 4, cy - 14}, {cx + 14, cy - 9}, {cx + 4, cy - 4}}, Hex(0x3a3020));
    } else {
        // The sign flips the stroke: 1 runs from top left to bottom right and -1 from bottom left
        // to top right, and together they cross in the middle.
        for (const float s : {-1.0f, 1.0f})
            c.FillColor(cx - 14, cy - 14, cx + 14, cy + 14,
                        [=](float x, float y) { return SdSegment(x, y, cx - 10, cy - 10 * s, cx + 10, cy + 10 * s, 2.2f); },
                        Hex(0x3a3020));
    }
}

// An item of a wheel: a faceted gem.
void Gem(Canvas& c, float x0, Rgba colour)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = kGem / 2.0f;
    // The dark diamond reaches 16 pixels from the centre and the coloured one over it 12, so the
    // difference remains as a dark edge. The small pale disc up and to the left is the glint and
    // has to come last.
    FillPolygon(c, {{cx, cy - 16}, {cx + 16, cy}, {cx, cy + 16}, {cx - 16, cy}}, Shade(colour, 0.6f));
    FillPolygon(c, {{cx, cy - 12}, {cx + 12, cy}, {cx, cy + 12}, {cx - 12, cy}}, colour);
    Disc(c, cx - 4, cy - 4, 3, Mix(colour, Hex(0xffffff), 0.6f));
}

// A wheel: a wooden ring with four spokes, so that its turn shows.
void Wheel(Canvas& c, float x0)
{
    const float cx = x0 + kWheel / 2.0f;
    const float cy = kWheel / 2.0f;
    // The ring runs from radius 53 to 71, inside the cell's half width of 75. The gems are placed
    // at radius 55 and reach 16 pixels, so their outer tips end on the ring's outer edge.
    c.FillColor(x0, 0, x0 + kWheel, kWheel, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 62)) - 9.0f; },
                Hex(0x7a5a32));
    // Each pass draws one full diameter, so two passes give four spokes. They reach 56 pixels from
    // the centre, past the ring's inner edge at 53, so no gap shows where they meet it.
    for (int k = 0; k < 2; ++k)
        c.FillColor(x0, 0, x0 + kWheel, kWheel,
                    [=](float x, float y) {
                        return k == 0 ? SdSegment(x, y, cx - 56, cy, cx + 56, cy, 3.0f) : SdSegment(x, y, cx, cy - 56, cx, cy + 56, 3.0f);
                    },
                    Hex(0x5a4026));
    // The hub goes on last to cover the crossing of the spokes.
    Disc(c, cx, cy, 12, Hex(0x5a4026));
}

// Builds one line of the resource script. The rectangle is x, y, width and height in the shared
// picture, and the hot spot is counted from that rectangle's own corner. The texture name must
// match the Texture line that opens the script.
std::string Sprite(const std::string& name, int x, int y, int w, int h, int hx, int hy)
{
    return "Sprite \"" + name + "\" { texture = \"tex_flower_gallery\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) + ", " +
           std::to_string(hy) + " }\n";
}

// Builds one element of a description. A petal's sequence holds the mutex of the rotor it sits on,
// and a turn button's holds the mutex of its wheel. Elements without a colour pass paint 0. The
// first angle counts quarter turns, so 3 stands for three quarters. The states and the extra text
// go in as they are, unescaped, so the extra text must be whole lines with their own indent and
// line end.
std::string Element(int id, int mutex, const std::string& states, int sequence, int paint, int firstAngle, float x, float y,
                    const std::string& extra = "")
{
    return "        <Sprite>\n            <States>" + states + "</States>\n            <id>" + std::to_string(id) +
           "</id>\n            <mutex>" + std::to_string(mutex) + "</mutex>\n            <sequence>" + std::to_string(sequence) +
           "</sequence>\n            <paint>" + std::to_string(paint) + "</paint>\n            <first_angle>" +
           std::to_string(firstAngle) + "</first_angle>\n            <angles>4</angles>\n            <position x=\"" +
           std::to_string(static_cast<int>(x)) + "\" y=\"" + std::to_string(static_cast<int>(y)) + "\" />\n" + extra + "        </Sprite>\n";
}

} // namespace

// Everything is built in memory first: the picture and the resource script grow side by side, each
// painted cell followed by its script entry, and the files are written only at the end. All four
// descriptions name sprites from the one script, so a sprite renamed here must be renamed in each
// of them.
bool WriteFlowerGames(const std::filesystem::path& folder)
{
    Canvas atlas(kAtlasW, kAtlasH);
    // These names end up inside the sprite names, and the descriptions rebuild the same names from
    // paint minus one.
    const char* colourNames[2] = {"red", "blue"};
    // The order must follow the look numbers Petal tests: 0 plain, 1 under the mouse, 2 selected.
    const char* looks[3] = {"", "_over", "_selected"};
    std::string res = "; The gallery's flower of rotors (tools/make_gallery_flower): petals of 96 x 40 turning about their\n"
                      "; root (hot spot 0, 20) in two colours and three looks, rotors of 64 x 64 in two looks (hot spot in\n"
                      "; the middle) and the bed behind them. The game loads this script as its own resources.\n"
                      "Texture \"tex_flower_gallery\" { filename = \"Data/Maps/Gallery/flower_gallery.png\" }\n";
    for (int colour = 0; colour < 2; ++colour)
        for (int look = 0; look < 3; ++look) {
            // Colours are the outer step and looks the inner one. The selected blue petal is cell
            // 5, at column 480, and ends at 576, where the rotors begin.
            const int x = (colour * 3 + look) * kPetalW;
            Petal(atlas, static_cast<float>(x), Hex(kColours[colour]), look);
            // The hot spot at (0, 20) is the middle of the left edge, the point about which a
            // petal turns.
            res += Sprite(std::string("spt_flower_petal_") + colourNames[colour] + looks[look], x, 0, kPetalW, kPetalH, 0,
                          kPetalH / 2);
        }
    for (int colour = 0; colour < 2; ++colour)
        for (int over = 0; over < 2; ++over) {
            // The lit blue rotor is cell 3, at 576 + 3 * 64 = 768, and ends at 832, where the bed
            // begins.
            const int x = kRotorColumn + (colour * 2 + over) * kRotor;
            Rotor(atlas, static_cast<float>(x), 0, Hex(kColours[colour]), over == 1);
            res += Sprite(std::string("spt_flower_rotor_") + colourNames[colour] + (over ? "_over" : ""), x, 0, kRotor,
                          kRotor, kRotor / 2, kRotor / 2);
        }
    Bed(atlas);
    res += Sprite("spt_flower_bed", kBedColumn, 0, kBedW, kBedH, 0, 0);

    // Two rotors side by side in the 512 x 384 window at (256, 160), each with four petals a
    // quarter turn apart; each rotor starts with two petals of the other's colour.
    const float rotorX[2] = {160.0f, 352.0f};
    // The rotors are 192 pixels apart and a petal is 96 long, so two petals that face each other
    // meet tip to tip at x = 256.
    const float rotorY = 192.0f;
    // At (32, 64) the bed of 448 x 256 is centred in the window, with margins of 32 at the sides
    // and 64 above and below.
    std::string elements = Element(1, 0, "<action>spt_flower_bed</action>", 0, 0, 0, 32, 64);
    // Paint numbers by rotor and slot, 1 red and 2 blue, used by all four descriptions. Each
    // colour must appear exactly four times, or the four slots of its rotor or wheel could not all
    // be filled with it.
    const int layout[2][4] = {{1, 2, 1, 2}, {2, 1, 2, 1}};
    // The petals take ids 10 to 17, clear of the bed's 1 and the rotors' 2 and 3.
    int id = 10;
    for (int rotor = 0; rotor < 2; ++rotor)
        for (int k = 0; k < 4; ++k) {
            const int paint = layout[rotor][k];
            const std::string name = std::string("spt_flower_petal_") + colourNames[paint - 1];
            // The plain look fills the first two states, followed by the lit and the selected one.
            // The rotor number passed as the sequence equals the mutex given to that rotor below.
            elements += Element(id++, 100, "<action>" + name + "</action><action>" + name + "</action><action>" + name +
                                               "_over</action><action>" + name + "_selected</action>",
                                rotor + 1, paint, k, rotorX[rotor], rotorY);
        }
    for (int rotor = 0; rotor < 2; ++rotor) {
        const std::string name = std::string("spt_flower_rotor_") + colourNames[rotor];
        // The rotor's mutex is 1 or 2, the number its petals carry as their sequence. It has no
        // selected look, so it lists three states.
        elements += Element(rotor + 2, rotor + 1, "<action>" + name + "</action><action>" + name + "</action><action>" + name + "_over</action>",
                            0, 0, 0, rotorX[rotor], rotorY);
    }
    const std::string desc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- The gallery's flower of rotors (tools/make_gallery_flower): a click on a rotor turns it a quarter; a red\n"
        "     petal and a blue one pointing at each other across the gap swap places. Solved when the red rotor\n"
        "     holds the red petals and the blue one the blue. -->\n"
        "<TWordsDesc>\n    <Resource>Data/Maps/Gallery/flower_gallery.res</Resource>\n    <Puzzle>\n        <field_data>\n"
        "            <position x=\"256\" y=\"160\" />\n        </field_data>\n    </Puzzle>\n    <step>3</step>\n"
        "    <coeff_swap>1.5</coeff_swap>\n    <divide_max_lim>200</divide_max_lim>\n    <Sprites_Desc_States>\n" +
        elements + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
    // The buttons, gems and wheel of the three variants.
    const char* buttonNames[2] = {"turn", "swap"};
    // The first description is already complete here, but the picture and the script go on
    // growing. Neither may be written out before the wheel is in.
    for (int kind = 0; kind < 2; ++kind)
        for (int over = 0; over < 2; ++over) {
            // The lit swap button is cell 3, at 1280 + 3 * 40 = 1400, and ends at 1440, where the
            // gems begin.
            const int x = kButtonColumn + (kind * 2 + over) * kButton;
            Button(atlas, static_cast<float>(x), kind, over == 1);
            res += Sprite(std::string("spt_flower_button_") + buttonNames[kind] + (over ? "_over" : ""), x, 0, kButton, kButton,
                          kButton / 2, kButton / 2);
        }
    for (int colour = 0; colour < 2; ++colour) {
        const int x = kGemColumn + colour * kGem;
        Gem(atlas, static_cast<float>(x), Hex(kColours[colour]));
        res += Sprite(std::string("spt_flower_gem_") + colourNames[colour], x, 0, kGem, kGem, kGem / 2, kGem / 2);
    }
    Wheel(atlas, static_cast<float>(kWheelColumn));
    res += Sprite("spt_flower_wheel", kWheelColumn, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);

    // Gives the opening that the three variants share, up to but not including the list of
    // elements, which each caller adds along with the closing tags. The text lands inside an XML
    // comment, so it must not contain two hyphens in a row.
    const auto head = [](const std::string& comment) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment +
               " (tools/make_gallery_flower) -->\n<TWordsDesc>\n    <Resource>Data/Maps/Gallery/flower_gallery.res</Resource>\n"
               "    <Puzzle>\n        <field_data>\n            <position x=\"256\" y=\"160\" />\n        </field_data>\n"
               "    </Puzzle>\n    <step>3</step>\n    <coeff_swap>1.5</coeff_swap>\n    <divide_max_lim>200</divide_max_lim>\n";
    };
    // The kind must be one of buttonNames, since only those sprites are in the script.
    const auto button = [](const std::string& kind) {
        const std::string name = "spt_flower_button_" + kind;
        return "<action>" + name + "</action><action>" + name + "</action><action>" + name + "_over</action>";
    };
    // Used here for pairs of a rotor number and a slot rather than for pixels; both are whole
    // numbers, so the cast loses nothing.
    const auto point = [](float x, float y) {
        return "<eng_vector x=\"" + std::to_string(static_cast<int>(x)) + "\" y=\"" + std::to_string(static_cast<int>(y)) + "\" />";
    };
    // Swap buttons: the flower above, each button naming a petal of each rotor by its slot.
    std::string swaps = Element(1, 0, "<action>spt_flower_bed</action>", 0, 0, 0, 32, 64);
    id = 10;
    for (int rotor = 0; rotor < 2; ++rotor)
        for (int k = 0; k < 4; ++k) {
            const int paint = layout[rotor][k];
            const std::string name = std::string("spt_flower_petal_") + colourNames[paint - 1];
            // These petals list just two states, both plain, because here the buttons do the
            // swapping and a petal has no lit or selected look.
            swaps += Element(id++, 100, "<action>" + name + "</action><action>" + name + "</action>", rotor + 1, paint, k,
                             rotorX[rotor], rotorY);
        }
    for (int rotor = 0; rotor < 2; ++rotor) {
        const std::string name = std::string("spt_flower_rotor_") + colourNames[rotor];
        swaps += Element(rotor + 2, rotor + 1, "<action>" + name + "</action><action>" + name + "</action><action>" + name + "_over</action>",
                         0, 0, 0, rotorX[rotor], rotorY, "            <press_sound>snd_click</press_sound>\n");
    }
    // The buttons stand 40 pixels apart, which is their own width, so they form a closed row from
    // x = 176 to 336, centred under the flower and below the bed's lower edge at 320. Slot 1 names
    // (1, 1) and (2, 1), a blue petal on the red rotor and a red one on the blue. Swapping slots 1
    // and 3 from the starting layout therefore sorts both colours.
    for (int slot = 0; slot < 4; ++slot)
        swaps += Element(20 + slot, 200, button("swap"), 0, 0, 0, 196.0f + 40.0f * static_cast<float>(slot), 350.0f,
                         "            <Points>" + point(1, static_cast<float>(slot)) + point(2, static_cast<float>(slot)) +
                             "</Points>\n");
    const std::string swapsDesc = head("The gallery's flower with swap buttons: a rotor turns a quarter on a click; button k "
                                       "(mutex 200) swaps the petals in slot k of the two rotors. Solved when the red rotor "
                                       "holds the red petals and the blue one the blue") +
                                  "    <Sprites_Desc_States>\n" + swaps + "    </Sprites_Desc_States>\n</TWordsDesc>\n";

    // Acceptance lists: the first flower, each rotor listing the petals it takes.
    std::string lists = Element(1, 0, "<action>spt_flower_bed</action>", 0, 0, 0, 32, 64);
    // Numbering starts again at 10, because ids need to differ only within one description.
    id = 10;
    for (int rotor = 0; rotor < 2; ++rotor)
        for (int k = 0; k < 4; ++k) {
            const int paint = layout[rotor][k];
            const std::string name = std::string("spt_flower_petal_") + colourNames[paint - 1];
            lists += Element(id++, 100, "<action>" + name + "</action><action>" + name + "</action><action>" + name +
                                            "_over</action><action>" + name + "_selected</action>",
                             rotor + 1, paint, k, rotorX[rotor], rotorY, "            <press_sound>snd_hover</press_sound>\n");
        }
    for (int rotor = 0; rotor < 2; ++rotor) {
        const std::string name = std::string("spt_flower_rotor_") + colourNames[rotor];
        // The list takes the rotor's own colour at each of the four quarter turns. For the red
        // rotor it reads 1 with 0.000000, 1.570796, 3.141593 and 4.712389, so the colour decides
        // and the angle does not.
        std::string accepts = "            <Animations>";
        for (int k = 0; k < 4; ++k)
            accepts += "<action>" + std::to_string(rotor + 1) + " | " + std::to_string(k * 1.5707964f) + "</action>";
        lists += Element(rotor + 2, rotor + 1, "<action>" + name + "</action><action>" + name + "</action><action>" + name + "_over</action>",
                         0, 0, 0, rotorX[rotor], rotorY, accepts + "</Animations>\n            <press_sound>snd_click</press_sound>\n");
    }
    const std::string listsDesc = head("The gallery's flower with acceptance lists: each rotor lists the petals it takes "
                                       "(\"paint|angle\", any angle here); two petals pointing at each other across the "
                                       "gap, picked one after the other, swap") +
                                  "    <Sprites_Desc_States>\n" + lists + "    </Sprites_Desc_States>\n</TWordsDesc>\n";

    // Wheels: two wheels of four gems; a turn button under each, and a swap button between them
    // that exchanges the gem on the right of the left wheel with the gem on the left of the
    // right wheel. Solved when the left wheel holds the red gems and the right one the blue.
    std::string wheels = Element(1, 0, "<action>spt_flower_bed</action>", 0, 0, 0, 32, 64);
    // With a half width of 75 the left wheel's cell ends at x = 225 and the right one's starts at
    // 287, which keeps the wheels apart.
    const float wheelX[2] = {150.0f, 362.0f};
    for (int wheel = 0; wheel < 2; ++wheel) {
        std::string items = "            <vector_int>";
        std::string goals = "            <Animations>";
        for (int k = 0; k < 4; ++k) {
            // A wheel lists its gems by their mutex, not by their id: 400 to 403 for the left
            // wheel and 410 to 413 for the right. The loop that creates the gems must use the same
            // formula.
            items += "<param>" + std::to_string(400 + wheel * 10 + k) + "</param>";
            // The goal for each place is the wheel's own colour number and the angle in radians,
            // so the left wheel wants paint 1 in all four places.
            goals += "<action>" + std::to_string(wheel + 1) + "|" + std::to_string(k * 1.5707964f) + "</action>";
        }
        wheels += Element(2 + wheel, 100 + wheel, "<action>spt_flower_wheel</action><action>spt_flower_wheel</action>", 0, 0, 0,
                          wheelX[wheel], rotorY,
                          items + "</vector_int>\n" + goals +
                              "</Animations>\n            <speed>3</speed>\n            <min_length>0.3</min_length>\n");
    }
    for (int wheel = 0; wheel < 2; ++wheel)
        for (int k = 0; k < 4; ++k) {
            const int paint = layout[wheel][k];
            const std::string name = std::string("spt_flower_gem_") + colourNames[paint - 1];
            // Slot 0 is on the right and, as y grows downwards, slot 1 is at the bottom. For the
            // left wheel the four gems land at (205, 192), (150, 247), (95, 192) and (150, 137).
            const float a = static_cast<float>(k) * 1.5707964f;
            wheels += Element(30 + wheel * 10 + k, 400 + wheel * 10 + k, "<action>" + name + "</action><action>" + name + "</action>",
                              0, paint, 0, wheelX[wheel] + 55.0f * std::cos(a), rotorY + 55.0f * std::sin(a));
        }
    // The sequence 100 or 101 ties a button to the wheel with that mutex. At y = 302 the button's
    // top edge is at 282, clear of the wheel's rim, which ends at 263.
    for (int wheel = 0; wheel < 2; ++wheel)
        wheels += Element(60 + wheel, 200, button("turn"), 100 + wheel, 0, 0, wheelX[wheel], rotorY + 110.0f,
                          "            <press_sound>snd_click</press_sound>\n");
    // The rect holds two pairs rather than a rectangle on the screen: wheel 100 at angle 0, its
    // right side, and wheel 101 at angle pi, its left side. At the start those are the red gem at
    // x = 205 and the blue one at x = 307.
    wheels += Element(62, 300, button("swap"), 0, 0, 0, 256.0f, rotorY + 110.0f,
                      "            <rect><x1>100</x1><y1>0</y1><x2>101</x2><y2>3.1415927</y2></rect>\n            <min_length>0.3</min_length>\n"
                      "            <press_sound>snd_click</press_sound>\n            <user_sound1>snd_hover</user_sound1>\n");
    const std::string wheelsDesc = head("The gallery's flower of wheels: a turn button (mutex 200) turns its wheel a quarter; "
                                        "the swap button (mutex 300) exchanges the gem on the right of the left wheel with the "
                                        "gem on the left of the right wheel") +
                                   "    <Sprites_Desc_States>\n" + wheels + "    </Sprites_Desc_States>\n</TWordsDesc>\n";

    // The checks stop at the first failure, so later files are not written while earlier ones stay
    // on disk. A false result can therefore leave the folder with a mix of new and old files.
    if (!content::WriteText(folder / "flower_gallery.xml", desc) || !content::WriteText(folder / "flower_gallery.res", res) ||
        !content::WriteText(folder / "flower_swaps_gallery.xml", swapsDesc) ||
        !content::WriteText(folder / "flower_lists_gallery.xml", listsDesc) ||
        !content::WriteText(folder / "flower_wheels_gallery.xml", wheelsDesc))
        return false;
    // The picture goes last, and its result becomes the result of the whole function.
    return content::WritePng(folder / "flower_gallery.png", atlas.Width(), atlas.Height(), atlas.ToBytes());
}
