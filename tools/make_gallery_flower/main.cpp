// make_gallery_flower OUT: the gallery's flower of rotors into OUT/Data/Maps/Gallery/: its
// description (flower_gallery.xml), its resource script (flower_gallery.res) and its pictures
// (flower_gallery.png): petals of 96 x 40 in two colours and three looks (normal, under the
// mouse, selected), each with its hot spot at its root on the left so that it turns about its
// rotor; two rotors of 64 x 64 in two looks; the bed behind them (448 x 256). All in one row:
// the pixel hit test places a sprite by its column in the picture only.
#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <string>

namespace {

constexpr int kPetalW = 96;
constexpr int kPetalH = 40;
constexpr int kRotor = 64;
constexpr int kBedW = 448;
constexpr int kBedH = 256;
constexpr int kRotorColumn = 6 * kPetalW;
constexpr int kBedColumn = kRotorColumn + 4 * kRotor;
constexpr int kAtlasW = kBedColumn + kBedW;
constexpr int kAtlasH = kBedH;

const std::uint32_t kColours[2] = {0xd04848, 0x4870d0};

void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}

// A petal from x0: a long drop whose root is left bare, so that the rotor's disc stays clickable.
void Petal(Canvas& c, float x0, Rgba colour, int look)
{
    const float cx = x0 + 62.0f;
    const float cy = kPetalH / 2.0f;
    if (look == 2)
        c.FillColor(x0 + 26, 0, x0 + kPetalW, kPetalH, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 34, 19); },
                    Hex(0xf0c040));
    c.FillColor(x0 + 28, 2, x0 + kPetalW, kPetalH - 2, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 32, 16); },
                look == 1 ? Mix(colour, Hex(0xffffff), 0.35f) : colour);
    c.FillColor(x0 + 36, cy - 2, x0 + 88, cy + 2, [=](float x, float y) { return SdSegment(x, y, x0 + 38, cy, x0 + 86, cy, 1.2f); },
                Shade(colour, 0.6f));
}

// A rotor: a disc with a pale notch that shows how far it has turned.
void Rotor(Canvas& c, float x0, float y0, Rgba colour, bool over)
{
    const float cx = x0 + kRotor / 2.0f;
    const float cy = y0 + kRotor / 2.0f;
    Disc(c, cx, cy, 28, Shade(colour, 0.55f));
    Disc(c, cx, cy, 23, over ? Mix(colour, Hex(0xffffff), 0.4f) : colour);
    c.FillColor(cx, cy - 4, cx + 26, cy + 4, [=](float x, float y) { return SdSegment(x, y, cx + 4, cy, cx + 22, cy, 2.5f); },
                Hex(0xf8f0d8));
}

void Bed(Canvas& c)
{
    for (int y = 0; y < kBedH; ++y)
        for (int x = 0; x < kBedW; ++x) {
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 0, 0, kBedW - 1, kBedH - 1, 24);
            if (d < 0.0f)
                c.At(kBedColumn + x, y) = Shade(Hex(0x5a8a4a), 0.85f + 0.25f * Fbm(x * 0.03f, y * 0.03f, 41u, 4));
        }
}

std::string Sprite(const std::string& name, int x, int y, int w, int h, int hx, int hy)
{
    return "Sprite \"" + name + "\" { texture = \"tex_flower_gallery\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) + ", " +
           std::to_string(hy) + " }\n";
}

std::string Element(int id, int mutex, const std::string& states, int sequence, int paint, int firstAngle, float x, float y)
{
    return "        <Sprite>\n            <States>" + states + "</States>\n            <id>" + std::to_string(id) +
           "</id>\n            <mutex>" + std::to_string(mutex) + "</mutex>\n            <sequence>" + std::to_string(sequence) +
           "</sequence>\n            <paint>" + std::to_string(paint) + "</paint>\n            <first_angle>" +
           std::to_string(firstAngle) + "</first_angle>\n            <angles>4</angles>\n            <position x=\"" +
           std::to_string(static_cast<int>(x)) + "\" y=\"" + std::to_string(static_cast<int>(y)) + "\" />\n        </Sprite>\n";
}

} // namespace

int main(int argc, char** argv)
{
    const auto folder = content::OutputRoot(argc, argv) / "Data" / "Maps" / "Gallery";
    Canvas atlas(kAtlasW, kAtlasH);
    const char* colourNames[2] = {"red", "blue"};
    const char* looks[3] = {"", "_over", "_selected"};
    std::string res = "; The gallery's flower of rotors (tools/make_gallery_flower): petals of 96 x 40 turning about their\n"
                      "; root (hot spot 0, 20) in two colours and three looks, rotors of 64 x 64 in two looks (hot spot in\n"
                      "; the middle) and the bed behind them. The game loads this script as its own resources.\n"
                      "Texture \"tex_flower_gallery\" { filename = \"Data/Maps/Gallery/flower_gallery.png\" }\n";
    for (int colour = 0; colour < 2; ++colour)
        for (int look = 0; look < 3; ++look) {
            const int x = (colour * 3 + look) * kPetalW;
            Petal(atlas, static_cast<float>(x), Hex(kColours[colour]), look);
            res += Sprite(std::string("spt_flower_petal_") + colourNames[colour] + looks[look], x, 0, kPetalW, kPetalH, 0,
                          kPetalH / 2);
        }
    for (int colour = 0; colour < 2; ++colour)
        for (int over = 0; over < 2; ++over) {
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
    const float rotorY = 192.0f;
    std::string elements = Element(1, 0, "<action>spt_flower_bed</action>", 0, 0, 0, 32, 64);
    const int layout[2][4] = {{1, 2, 1, 2}, {2, 1, 2, 1}};
    int id = 10;
    for (int rotor = 0; rotor < 2; ++rotor)
        for (int k = 0; k < 4; ++k) {
            const int paint = layout[rotor][k];
            const std::string name = std::string("spt_flower_petal_") + colourNames[paint - 1];
            elements += Element(id++, 100, "<action>" + name + "</action><action>" + name + "</action><action>" + name +
                                               "_over</action><action>" + name + "_selected</action>",
                                rotor + 1, paint, k, rotorX[rotor], rotorY);
        }
    for (int rotor = 0; rotor < 2; ++rotor) {
        const std::string name = std::string("spt_flower_rotor_") + colourNames[rotor];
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
    if (!content::WriteText(folder / "flower_gallery.xml", desc) || !content::WriteText(folder / "flower_gallery.res", res))
        return 1;
    return content::WritePng(folder / "flower_gallery.png", atlas.Width(), atlas.Height(), atlas.ToBytes()) ? 0 : 1;
}
