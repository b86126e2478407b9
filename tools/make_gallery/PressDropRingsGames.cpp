// The gallery's sequence, drop and rings games, written into
// OUT/Data/Maps/Gallery/: one sprite atlas (press_drop_rings.png), the pictures that hit tests
// read each in a file of its own (press_drop_rings_NAME.png), and per game its description and
// resource script. All three play in the gallery's mini window of 512 x 384 at (256, 160).
// - buttons_gallery: four gems in a row, each in four looks side by side (normal, lit under the
//   pointer, pressed, wrong); a red veil that flashes over them after a wrong attempt.
// - drop_gallery: a cauldron (its picture is also the target area) and four ingredients below
//   it, each in its normal and lit looks, the look it has while carried and its small icon
//   shown at the top left while it is the wanted one.
// - rings_gallery: three concentric rings of eight positions with a gold mark each, solved when
//   the marks line up with the outer ring's; a cap over their centre.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Paints three small games into one shared atlas and writes, for each, a resource script and an
// XML description that name the painted pictures. WritePressDropRingsGames runs one painter per
// game; a painter draws into its own region of the atlas and hands its two texts back through
// string pointers. Pictures that need a texture of their own are only noted in g_Own during
// painting, then cut from the atlas. Painting must therefore be complete before the cutting
// starts, and the regions must not overlap. The run ends with false at the first write that fails.
constexpr int kAtlasW = 1024;
// The painters place everything by fixed coordinates, with no packing or bounds check. The
// farthest used edges are both at 920: the cauldron's right side (700 + 220) and the outer ring's
// bottom (620 + 300). A new picture has to be given a free spot by hand.
constexpr int kAtlasH = 1024;
// The side of the square that holds a gem or an unscaled ingredient. The widest thing drawn in it,
// a gem's glow of radius 45, leaves 3 pixels to each edge, so neighbouring cells do not run into
// each other.
constexpr int kCell = 96;
constexpr float kPi = 3.14159265f;
// The path written into the resource scripts. Its file name is repeated where the atlas is saved
// at the end, and the two must stay equal.
const char* const kAtlas = "Data/Maps/Gallery/press_drop_rings.png";

// The window's top left on the design screen.
constexpr float kWindowX = 256.0f;
constexpr float kWindowY = 160.0f;

// Fills the area between two radii. The distance to the circle midway between them, less half the
// width, is negative just inside the band: for radii 108 and 148 the middle is 128 and the half
// width 20, so a point at radius 140 gives 12 - 20 = -8 and one at 100 gives 28 - 20 = 8.
void Band(Canvas& c, float cx, float cy, float inner, float outer, const std::function<Rgba(float, float)>& paint)
{
    const float mid = 0.5f * (inner + outer);
    const float half = 0.5f * (outer - inner);
    c.Fill(cx - outer, cy - outer, cx + outer, cy + outer,
           [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, mid)) - half; }, paint);
}

// Makes the script line for a picture that stays in the atlas. The rectangle is in atlas pixels,
// the hot spot counts from the rectangle's own corner. The line relies on the texture that Head
// declares, so Head's text has to come first in the script.
std::string Sprite(const std::string& name, int x, int y, int w, int h, int hx, int hy)
{
    // A line longer than the buffer would be cut without an error and lose its closing brace, so
    // the names have to stay short.
    char line[256];
    std::snprintf(line, sizeof line, "Sprite \"%s\" { texture = \"tex_press_drop_rings\" rect = %d, %d, %d, %d hotspot = %d, %d }\n",
                  name.c_str(), x, y, w, h, hx, hy);
    return line;
}

// Makes an empty element with x and y attributes. %g drops trailing zeros, so 91.0f becomes 91; it
// also keeps just six significant digits, which is enough for the whole numbers passed here.
std::string Vec(const char* tag, float x, float y)
{
    char line[128];
    std::snprintf(line, sizeof line, "<%s x=\"%g\" y=\"%g\"/>", tag, static_cast<double>(x), static_cast<double>(y));
    return line;
}

// The pictures that hit tests read: the engine tests a point against the whole texture, so
// each of them is cut out of the atlas into a texture of its own.
struct TOwnPicture {
    // The bare file name, joined to the output folder when the picture is saved.
    std::string file;
    // The picture's rectangle in the atlas, in pixels. It must lie wholly inside the atlas, as the
    // copying loop reads it without a check.
    int x, y, w, h;
};
// Filled by OwnSprite while the painters run and read afterwards by WritePressDropRingsGames. It
// holds rectangles rather than pixels, so an entry may be added before or after its picture is
// painted.
std::vector<TOwnPicture> g_Own;

// Notes the picture for cutting and returns the script text for its own texture and sprite. x and
// y serve the cutting alone: in the separate texture the rectangle starts at 0, 0. The sprite's
// name is the same kind of name as an atlas sprite's, so the XML refers to both alike.
std::string OwnSprite(const std::string& name, int x, int y, int w, int h, int hx, int hy)
{
    // Drops the four characters of "spt_": spt_buttons_gem0 goes to
    // press_drop_rings_buttons_gem0.png. A name shorter than four characters would make substr
    // throw.
    const std::string file = "press_drop_rings_" + name.substr(4) + ".png";
    g_Own.push_back({file, x, y, w, h});
    char line[320];
    std::snprintf(line, sizeof line,
                  "Texture \"tex_%s\" { filename = \"Data/Maps/Gallery/%s\" }\n"
                  "Sprite \"%s\" { texture = \"tex_%s\" rect = 0, 0, %d, %d hotspot = %d, %d }\n",
                  name.c_str(), file.c_str(), name.c_str(), name.c_str(), w, h, hx, hy);
    return line;
}

// Starts a resource script with a comment and the atlas texture. Only the first line gets its "; "
// here, so a comment of several lines must carry "; " after each line break itself, as the
// painters' texts do.
std::string Head(const std::string& comment)
{
    return "; " + comment + "\nTexture \"tex_press_drop_rings\" { filename = \"" + kAtlas + "\" }\n";
}

// --- The sequence game ---

const std::uint32_t kGemColours[4] = {0xc8303a, 0x2f9a4a, 0x2f5fc8, 0xd8a82a};

// A gem of one colour in a look: 0 normal, 1 lit, 2 pressed (sunk, brightest), 3 wrong (grey-red).
void Gem(Canvas& c, float x0, float y0, std::uint32_t colour, int look)
{
    // Everything below is measured from the cell's middle, which is also the hot spot given to the
    // gem's sprites, so changing the look does not shift the gem.
    const float cx = x0 + kCell / 2.0f;
    const float cy = y0 + kCell / 2.0f;
    Rgba base = Hex(colour);
    if (look == 1)
        base = Mix(base, Hex(0xffffff), 0.3f);
    if (look == 2)
        base = Mix(base, Hex(0xffffe0), 0.55f);
    // The gem's own colour is dropped here, so all four gems look the same when wrong.
    if (look == 3)
        base = Mix(Hex(0x6a2020), Hex(0x909090), 0.3f);
    // The glow goes down first: the dark disc of radius 40 then covers its middle and leaves a
    // halo 5 pixels wide.
    if (look == 1 || look == 2)
        Disc(c, cx, cy, 45.0f, Hex(0xfff0b0, look == 2 ? 0.8f : 0.45f));
    Disc(c, cx, cy, 40.0f, Hex(0x2a2018));
    // The smaller body shows more of the dark disc, a rim of 6 pixels instead of 4, which makes
    // the gem look pushed in.
    const float r = look == 2 ? 34.0f : 36.0f;
    c.Fill(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); },
           [=](float x, float y) {
               // Runs along the diagonal from top left to bottom right, clamped because the
               // circle's rim goes past both ends. At the middle t is 0.5 and the shade 0.975; at
               // the upper left rim t would be -0.21 and is held at 0, shade 1.25; at the lower
               // right it is held at 1, shade 0.7.
               const float t = std::clamp(((x - cx) + (y - cy)) / (2.0f * r) + 0.5f, 0.0f, 1.0f);
               return Shade(base, 1.25f - 0.55f * t);
           });
    Disc(c, cx - 12.0f, cy - 14.0f, 9.0f, Hex(0xffffff, look == 3 ? 0.25f : 0.55f));
    if (look == 3) {
        c.FillColor(cx - 20, cy - 20, cx + 20, cy + 20, [=](float x, float y) { return SdSegment(x, y, cx - 16, cy - 16, cx + 16, cy + 16, 4); },
                    Hex(0xf0e0e0));
        c.FillColor(cx - 20, cy - 20, cx + 20, cy + 20, [=](float x, float y) { return SdSegment(x, y, cx - 16, cy + 16, cx + 16, cy - 16, 4); },
                    Hex(0xf0e0e0));
    }
}

// Sets both texts from scratch, so what the strings held before is lost; neither pointer may be
// null. The other two painters keep the same contract, which lets the caller run them from one
// table.
void PaintButtons(Canvas& c, std::string* res, std::string* xml)
{
    *res = Head("The gallery's sequence game (tools/make_gallery_press_drop_rings): four gems in four looks each\n"
                "; (normal, lit, pressed, wrong), hot spot in the middle, and the veil of a wrong attempt.");
    // The endings must match those put together in the XML below, since the sprites are found by
    // name.
    static const char* const looks[4] = {"", "_over", "_press", "_error"};
    for (int gem = 0; gem < 4; ++gem)
        for (int look = 0; look < 4; ++look) {
            // The column is the look and the row the gem, so the block takes 384 x 384 pixels at
            // the atlas's corner. The normal look is painted here too, as the source its own
            // texture is cut from.
            Gem(c, static_cast<float>(look * kCell), static_cast<float>(gem * kCell), kGemColours[gem], look);
            const std::string name = "spt_buttons_gem" + std::to_string(gem) + looks[look];
            *res += look == 0 ? OwnSprite(name, look * kCell, gem * kCell, kCell, kCell, kCell / 2, kCell / 2)
                              : Sprite(name, look * kCell, gem * kCell, kCell, kCell, kCell / 2, kCell / 2);
        }
    // The veil: a red band with soft ends, 440 x 130, at (0, 400).
    c.Fill(0, 400, 440, 530, [](float x, float y) { return SdRoundBox(x, y, 4, 404, 436, 526, 24); },
           [](float, float) { return Hex(0xd02020, 0.55f); });
    *res += Sprite("spt_buttons_veil", 0, 400, 440, 130, 0, 0);

    std::string sprites;
    for (int gem = 0; gem < 4; ++gem) {
        const std::string name = "spt_buttons_gem" + std::to_string(gem);
        // The id counts from 1 while the list of gems to show counts from 0, so its entry 2 is the
        // gem with id 3. The gems stand at x = 91, 201, 311 and 421, symmetric in the window's
        // width of 512. The veil, 440 x 130 at (36, 135), is centred on the same row: 36 + 220 =
        // 256 and 135 + 65 = 200.
        sprites += "        <Sprite>\n            <States><action>" + name + "</action></States>\n"
                   "            <States_Over><action>" + name + "_over</action></States_Over>\n"
                   "            <States_Press><action>" + name + "_press</action></States_Press>\n"
                   "            <States_Error><action>" + name + "_error</action></States_Error>\n"
                   "            <id>" + std::to_string(gem + 1) + "</id>\n            " +
                   Vec("position", 91.0f + 110.0f * static_cast<float>(gem), 200.0f) +
                   "\n            <press_sound>snd_click</press_sound>\n            <cursor>spt_cursor_hand</cursor>\n"
                   "        </Sprite>\n";
    }
    *xml = "<?xml version=\"1.0\" ?>\n<!-- The gallery's sequence game (tools/make_gallery_press_drop_rings): four gems in the mini\n"
           "     window at (256, 160); the game shows gems 2, 0, 3 and 1 (by their place in the list) and the\n"
           "     player presses them in that order. A wrong attempt flashes the veil and shows them again. -->\n"
           "<TWordsDesc>\n    <Resource>Data/Maps/Gallery/buttons_gallery.res</Resource>\n    <Puzzle>\n        <field_data>\n"
           "            " + Vec("position", kWindowX, kWindowY) + "\n        </field_data>\n    </Puzzle>\n"
           "    <words>2 0 3 1</words>\n    <pause_time>0.8</pause_time>\n    <wait_demo_step>0.7</wait_demo_step>\n"
           "    <wait_press_demo>0.25</wait_press_demo>\n    <type_no_demo>false</type_no_demo>\n"
           "    <mask_spt>spt_buttons_veil</mask_spt>\n    " + Vec("mask_position", 36.0f, 135.0f) + "\n"
           "    <user_particle1>Get_Hint</user_particle1>\n    <user_particle2>dialog_sparkle</user_particle2>\n"
           "    " + Vec("user_particle_fx_delta", 256.0f, 200.0f) + "\n"
           "    <Sprites_Desc_States>\n" + sprites + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

// --- The drop game ---

// The cauldron: 220 x 200, its mouth at the top; the whole picture is the target area.
void Cauldron(Canvas& c, float x0, float y0)
{
    // The parts are painted from back to front: the body, the rim over its top edge, the liquid
    // inside the rim, then the feet over the body's lower edge. Another order would let the body
    // cover the rim.
    const float cx = x0 + 110.0f;
    c.Fill(x0, y0 + 40, x0 + 220, y0 + 200, [=](float x, float y) { return SdEllipse(x, y, cx, y0 + 115.0f, 100.0f, 80.0f); },
           [=](float x, float y) { return Shade(Hex(0x3a3640), 1.3f - 0.6f * ((x - x0) / 220.0f) - 0.002f * (y - y0)); });
    // The rim's radii exceed the liquid's by 16 and 8 pixels, and this difference is what remains
    // visible as the edge of the mouth.
    c.FillColor(x0, y0 + 20, x0 + 220, y0 + 70, [=](float x, float y) { return SdEllipse(x, y, cx, y0 + 46.0f, 104.0f, 24.0f); },
                Hex(0x5a5660));
    // The liquid's two greens alternate across the width as a sine, one full wave in about 79
    // pixels.
    c.Fill(x0, y0 + 20, x0 + 220, y0 + 70, [=](float x, float y) { return SdEllipse(x, y, cx, y0 + 46.0f, 88.0f, 16.0f); },
           [=](float x, float) { return Mix(Hex(0x40c070), Hex(0x90f0a0), 0.5f + 0.5f * std::sin((x - x0) * 0.08f)); });
    for (float fx : {-60.0f, 60.0f})
        c.FillColor(cx + fx - 14, y0 + 180, cx + fx + 14, y0 + 200,
                    [=](float x, float y) { return SdRoundBox(x, y, cx + fx - 12, y0 + 182, cx + fx + 12, y0 + 199, 4); }, Hex(0x2a2630));
}

// An ingredient in a cell: 0 berry, 1 crystal, 2 leaf, 3 star; lit adds a glow, carried is paler.
void Ingredient(Canvas& c, float x0, float y0, int kind, int look, float scale)
{
    // The cell's side shrinks with the scale, and so does each offset below, so one drawing serves
    // both sizes: scale 1 fills 96 pixels and 64 / 96 fills 64.
    const float cx = x0 + kCell * scale / 2.0f;
    const float cy = y0 + kCell * scale / 2.0f;
    const float s = scale;
    // Only the carried look is see-through; the parts take this alpha, the berries' highlights 0.6
    // of it.
    const float a = look == 2 ? 0.75f : 1.0f;
    if (look == 1)
        Disc(c, cx, cy, 44.0f * s, Hex(0xfff0b0, 0.5f));
    // Look 3 is the icon: a pale plate behind the ingredient, which is otherwise painted as in the
    // normal look.
    if (look == 3)
        Disc(c, cx, cy, 44.0f * s, Hex(0xf2ead8));
    switch (kind) {
    case 0:
        for (int k = 0; k < 3; ++k) {
            // The berries sit 17 apart, the middle one raised by 18 against its neighbours. Their
            // centres are about 25 apart with radii of 15, so they overlap into one cluster.
            const float bx = cx + (k - 1) * 17.0f * s;
            const float by = cy + (k == 1 ? -10.0f : 8.0f) * s;
            Disc(c, bx, by, 15.0f * s, Hex(0xb02040, a));
            Disc(c, bx - 5.0f * s, by - 5.0f * s, 4.0f * s, Hex(0xffffff, 0.6f * a));
        }
        break;
    case 1:
        FillPolygon(c, {{cx, cy - 36 * s}, {cx + 22 * s, cy - 6 * s}, {cx, cy + 36 * s}, {cx - 22 * s, cy - 6 * s}}, Hex(0x40a0e0, a));
        // A lighter facet over the upper right of the crystal; it shares the top and right corners
        // with the full shape, so it does not stick out.
        FillPolygon(c, {{cx, cy - 36 * s}, {cx + 22 * s, cy - 6 * s}, {cx, cy}, {cx - 6 * s, cy - 8 * s}}, Hex(0xa0e0ff, a));
        break;
    case 2:
        c.FillColor(cx - 40 * s, cy - 40 * s, cx + 40 * s, cy + 40 * s,
                    [=](float x, float y) { return SdEllipse(x, y, cx, cy, 20.0f * s, 34.0f * s); }, Hex(0x3a9a3a, a));
        // The vein runs to 38 below the middle, while the blade ends at 34, so its end shows as a
        // short stalk.
        c.FillColor(cx - 40 * s, cy - 40 * s, cx + 40 * s, cy + 40 * s,
                    [=](float x, float y) { return SdSegment(x, y, cx, cy - 30 * s, cx, cy + 38 * s, 2.0f * s); }, Hex(0x1a5a1a, a));
        break;
    default: {
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
            // Even corners are tips at 36, odd ones notches at 15. Ten steps of 36 degrees from
            // straight up give five tips, the first at the top because y grows downwards.
            const float r = (k % 2 ? 15.0f : 36.0f) * s;
            const float t = -kPi / 2.0f + k * kPi / 5.0f;
            star.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
        FillPolygon(c, star, Hex(0xf0c030, a));
        break;
    }
    }
}

// Uses the atlas to the right of the gems: the ingredients' looks from x = 400 to 688, the icons
// from 700, and the cauldron below the icons at (700, 400).
void PaintDrop(Canvas& c, std::string* res, std::string* xml)
{
    *res = Head("The gallery's drop game (tools/make_gallery_press_drop_rings): the cauldron (also the target\n"
                "; area, hot spot at its top left), four ingredients in their normal, lit and carried looks (hot spot\n"
                "; in the middle) and their icons of 64 x 64.");
    Cauldron(c, 700, 400);
    *res += OwnSprite("spt_drop_cauldron", 700, 400, 220, 200, 0, 0);
    for (int kind = 0; kind < 4; ++kind) {
        const std::string name = "spt_drop_item" + std::to_string(kind);
        static const char* const looks[3] = {"", "_over", "_carried"};
        for (int look = 0; look < 3; ++look) {
            Ingredient(c, static_cast<float>(400 + look * kCell), static_cast<float>(kind * kCell), kind, look, 1.0f);
            *res += look == 0 ? OwnSprite(name, 400, kind * kCell, kCell, kCell, kCell / 2, kCell / 2)
                              : Sprite(name + looks[look], 400 + look * kCell, kind * kCell, kCell, kCell, kCell / 2, kCell / 2);
        }
        // 64 / 96 brings the cell down to exactly the 64 x 64 pixels that the icon's sprite cuts
        // out. Unlike the ingredients, the icon has its hot spot at its corner.
        Ingredient(c, 700.0f, static_cast<float>(kind * 64), kind, 3, 64.0f / kCell);
        *res += Sprite(name + "_icon", 700, kind * 64, 64, 64, 0, 0);
    }
    // The field's origin is the cauldron's top left: (402, 180) on the screen.
    const float fx = 402.0f;
    // The cauldron is centred across the window, 256 + (512 - 220) / 2 = 402, and 20 below the
    // window's top. The places below are worked out on the screen and have this origin taken off,
    // so moving the cauldron leaves the icon and the ingredients where they are.
    const float fy = 180.0f;
    std::string sprites;
    for (int kind = 0; kind < 4; ++kind) {
        const std::string name = "spt_drop_item" + std::to_string(kind);
        // The ingredients' middles are at 342, 455, 568 and 681 on the screen, written as -60, 53,
        // 166 and 279; their y is 480 - 180 = 300. The icon's corner is 20 pixels in from the
        // window's left and top, written as (-126, 0). Negative values are normal here, as they
        // lie left of the cauldron.
        sprites += "        <Sprite>\n            <States><action>" + name + "</action></States>\n"
                   "            <States_Over><action>" + name + "_over</action></States_Over>\n"
                   "            <icon_spt>" + name + "_icon</icon_spt>\n            " + Vec("icon_position", 276.0f - fx, 180.0f - fy) +
                   "\n            <drop_spt>" + name + "_carried</drop_spt>\n            <id>" + std::to_string(kind + 1) +
                   "</id>\n            " + Vec("position", 256.0f + 86.0f + 113.0f * static_cast<float>(kind) - fx, 480.0f - fy) +
                   "\n            <user_sound1>snd_game_start</user_sound1>\n            <user_sound2>snd_hover</user_sound2>\n"
                   "            <cursor>spt_cursor_hand</cursor>\n        </Sprite>\n";
    }
    *xml = "<?xml version=\"1.0\" ?>\n<!-- The gallery's drop game (tools/make_gallery_press_drop_rings): the cauldron in the middle\n"
           "     of the mini window at (256, 160), four ingredients below it; the icon at the top left names\n"
           "     the one wanted. Three right ones in a row win; a wrong one starts the count again. -->\n"
           "<TWordsDesc>\n    <Resource>Data/Maps/Gallery/drop_gallery.res</Resource>\n    <Puzzle>\n        <field_data>\n"
           "            " + Vec("position", fx, fy) + "\n        </field_data>\n"
           "        <back_image>spt_drop_cauldron</back_image>\n        " + Vec("back_position", 0.0f, 0.0f) + "\n    </Puzzle>\n"
           "    <max_count>3</max_count>\n    <mask_boiler>spt_drop_cauldron</mask_boiler>\n"
           "    <fire_anim>collect_trail</fire_anim>\n    " + Vec("fire_position", 110.0f, 205.0f) + "\n"
           "    <steam_def_anim>cursor_wake</steam_def_anim>\n    <steam_right_anim>dialog_sparkle</steam_right_anim>\n"
           "    <steam_wrong_anim>Get_Hint</steam_wrong_anim>\n    " + Vec("steam_position", 110.0f, 30.0f) + "\n"
           "    <steam_time>1</steam_time>\n"
           "    <Sprites_Desc_States>\n" + sprites + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

// --- The rings game ---

struct TRingLook {
    // Both radii are in pixels from the ring's centre.
    float inner;
    float outer;
    std::uint32_t colour;
    // The starting position, in steps of an eighth of a turn.
    int firstAngle;
};
// From the outermost ring inwards, with gaps of 4 pixels (108 to 104, 66 to 62); the cap of radius
// 24 leaves the same gap inside the innermost. The starting positions 0, 3 and 6 differ, so the
// marks begin out of line: the second ring is 135 degrees off the first. Equal values would start
// the game already lined up.
const TRingLook kRings[3] = {{108.0f, 148.0f, 0x6a4a8a, 0}, {66.0f, 104.0f, 0x3a6a8a, 3}, {28.0f, 62.0f, 0x8a5a3a, 6}};

// A ring centred in its square: a stone band with eight studs and a gold mark pointing up.
void Ring(Canvas& c, float x0, float y0, const TRingLook& look)
{
    // Leaves 2 pixels around the ring. PaintRings works out the same size for the sprite's
    // rectangle, so both formulas have to change together or the hot spot leaves the centre.
    const float size = 2.0f * look.outer + 4.0f;
    const float cx = x0 + size / 2.0f;
    const float cy = y0 + size / 2.0f;
    const Rgba base = Hex(look.colour);
    Band(c, cx, cy, look.inner, look.outer, [=](float x, float y) {
        const float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        // 0 at the inner edge and 1 at the outer; the sine peaks halfway, so the band is brightest
        // along its middle and looks rounded. The noise adds slight stone grain.
        const float t = (r - look.inner) / (look.outer - look.inner);
        return Shade(base, 0.8f + 0.5f * std::sin(t * kPi) + 0.1f * Fbm(x * 0.05f, y * 0.05f, 5u, 3));
    });
    const float mid = 0.5f * (look.inner + look.outer);
    // Starts at 1 because position 0, straight up, belongs to the gold mark. The angles are steps
    // of 45 degrees, matching the eight positions in the XML.
    for (int k = 1; k < 8; ++k) {
        const float t = -kPi / 2.0f + k * kPi / 4.0f;
        Disc(c, cx + mid * std::cos(t), cy + mid * std::sin(t), 4.0f, Hex(0xe8e0d0, 0.8f));
    }
    c.FillColor(cx - 10, cy - look.outer, cx + 10, cy - look.inner,
                [=](float x, float y) { return SdSegment(x, y, cx, cy - look.outer + 6, cx, cy - look.inner - 4, 6.0f); },
                Hex(0xf0c040));
}

// The rings share hot spots at their centres and the position (0, 0), and the field lies at the
// window's middle, (512, 352) on the screen; together these make them concentric.
void PaintRings(Canvas& c, std::string* res, std::string* xml)
{
    *res = Head("The gallery's rings game (tools/make_gallery_press_drop_rings): three rings, each in the two\n"
                "; looks its state index picks (one picture), hot spot at the centre, and the cap over the centre.");
    // The left edge of the next free place in the row at y = 620. The squares are 300, 212 and 128
    // wide with 8 between them, so the rings start at 0, 308 and 528 and the cap at 664.
    int x = 0;
    std::string sprites;
    for (int i = 0; i < 3; ++i) {
        const int size = static_cast<int>(2.0f * kRings[i].outer + 4.0f);
        Ring(c, static_cast<float>(x), 620.0f, kRings[i]);
        const std::string name = "spt_rings_ring" + std::to_string(i);
        *res += OwnSprite(name, x, 620, size, size, size / 2, size / 2);
        // The look of state 1 (which Reset picks) is the same picture.
        sprites += "        <Sprite>\n            <States><action>" + name + "</action><action>" + name +
                   "</action></States>\n            <id>" + std::to_string(i + 1) + "</id>\n            " +
                   Vec("position", 0.0f, 0.0f) + "\n            <angles>8</angles>\n            <first_angle>" +
                   std::to_string(kRings[i].firstAngle) +
                   "</first_angle>\n            <need_delta_first_angle>0</need_delta_first_angle>\n"
                   "            <press_sound>snd_hover</press_sound>\n            <cursor>spt_cursor_hand</cursor>\n"
                   "        </Sprite>\n";
        x += size + 8;
    }
    // x now stands past the last ring. The cap's middle is (x + 28, 620 + 28), the hot spot of its
    // 56 x 56 rectangle, so it sits on the rings' common centre.
    Disc(c, x + 28.0f, 648.0f, 24.0f, Hex(0x2a2018));
    Disc(c, x + 28.0f, 648.0f, 20.0f, Hex(0xf0c040));
    Disc(c, x + 22.0f, 642.0f, 6.0f, Hex(0xffffff, 0.6f));
    *res += Sprite("spt_rings_cap", x, 620, 56, 56, 28, 28);
    *xml = "<?xml version=\"1.0\" ?>\n<!-- The gallery's rings game (tools/make_gallery_press_drop_rings): three concentric rings in\n"
           "     the middle of the mini window at (256, 160), eight positions each; solved when the gold marks of\n"
           "     the inner two line up with the outer ring's. -->\n"
           "<TWordsDesc>\n    <Resource>Data/Maps/Gallery/rings_gallery.res</Resource>\n    <Puzzle>\n        <field_data>\n"
           "            " + Vec("position", kWindowX + 256.0f, kWindowY + 192.0f) + "\n        </field_data>\n"
           "        <over_back_image>spt_rings_cap</over_back_image>\n        " + Vec("over_back_position", 0.0f, 0.0f) +
           "\n    </Puzzle>\n    <user_particle2>dialog_sparkle</user_particle2>\n"
           "    <Sprites_Desc_States>\n" + sprites + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

} // namespace

// Returns true only when all the scripts, descriptions and pictures have been written. After a
// failure the files written earlier stay in the folder.
bool WritePressDropRingsGames(const std::filesystem::path& folder)
{
    // One canvas for all the painters; it has to outlive their loop, as the separate pictures are
    // copied from it afterwards.
    Canvas atlas(kAtlasW, kAtlasH);
    struct Game {
        const char* name;
        void (*paint)(Canvas&, std::string*, std::string*);
    };
    // The name gives both output files, and the .res name is also spelled out in the painter's
    // XML, so a renamed game needs both changed.
    const Game games[] = {{"buttons_gallery", PaintButtons}, {"drop_gallery", PaintDrop}, {"rings_gallery", PaintRings}};
    for (const Game& game : games) {
        std::string res;
        std::string xml;
        game.paint(atlas, &res, &xml);
        if (!content::WriteText(folder / (std::string(game.name) + ".res"), res) ||
            !content::WriteText(folder / (std::string(game.name) + ".xml"), xml))
            return false;
    }
    // Runs after the painters, when g_Own is filled and the pixels are in place. The copy leaves
    // the atlas unchanged, so these pictures appear in it as well.
    for (const TOwnPicture& own : g_Own) {
        Canvas cut(own.w, own.h);
        for (int y = 0; y < own.h; ++y)
            for (int x = 0; x < own.w; ++x)
                cut.At(x, y) = atlas.At(own.x + x, own.y + y);
        if (!content::WritePng(folder / own.file, cut.Width(), cut.Height(), cut.ToBytes()))
            return false;
    }
    // Saved last; its result is the function's, since the earlier failures have already returned.
    return content::WritePng(folder / "press_drop_rings.png", atlas.Width(), atlas.Height(), atlas.ToBytes());
}
