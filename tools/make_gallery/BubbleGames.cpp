// The gallery's two bubble shooters, written into OUT/Data/Maps/Gallery/,
// each in the mini window of 512 x 384 at (256, 160): per game its description (root
// "TWordsDesc"), and one resource script (bubble_gallery.res) with their pictures, one file per
// picture, because the touch test of a flying bubble compares whole pictures' masks.
// - bubble_gallery: a field of 150 slots (15 a row, ten rows, every other row half a bubble to
//   the right), the top three rows filled with three colours; walls left and right, a stopper
//   above, the launcher at the bottom with its aim line.
// - bubble_fall_gallery: the same field shot with a charged, falling bubble: the button held
//   charges the power meter a level per 0.4 s; the bubble falls on its way.
// Both pop with the movies bubble_pop_red, _green and _blue (one per colour, in colour order, a
// ring of sparks of that colour that grows and fades where a bubble popped or dropped), written
// here as bubble_pop_*.xml and declared by hand in Data/Scripts/Objects/Ardwyn_Movie/Declared.xml.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFolder = "Data/Maps/Gallery/";
constexpr int kBubble = 22;
constexpr int kColumns = 15;
constexpr int kRows = 10;
constexpr float kRowHeight = 19.0f;
constexpr float kFirstX = 96.0f;
constexpr float kFirstY = 40.0f;
constexpr float kLauncherX = 256.0f;
constexpr float kLauncherY = 330.0f;

const std::uint32_t kColours[3] = {0xd84040, 0x40a050, 0x4068d8};
const char* const kColourNames[3] = {"red", "green", "blue"};

struct TPicture {
    std::string name;
    Canvas canvas;
    int hotX;
    int hotY;
};

TPicture BubblePicture(int colour)
{
    Canvas c(kBubble, kBubble);
    const float r = kBubble / 2.0f;
    Disc(c, r, r, r - 0.5f, Shade(Hex(kColours[colour]), 0.6f));
    Disc(c, r, r, r - 2.0f, Hex(kColours[colour]));
    Disc(c, r - 3.5f, r - 3.5f, 3.0f, Mix(Hex(kColours[colour]), Hex(0xffffff), 0.7f));
    return {std::string("bubble_") + kColourNames[colour], c, kBubble / 2, kBubble / 2};
}

TPicture WallPicture()
{
    Canvas c(8, 300);
    Box(c, 0, 0, 8, 300, 3, Hex(0x8a6a3a));
    Box(c, 2, 2, 6, 298, 2, Hex(0xb8945a));
    return {"bubble_wall", c, 4, 150};
}

TPicture StopperPicture()
{
    Canvas c(360, 8);
    Box(c, 0, 0, 360, 8, 3, Hex(0x8a6a3a));
    Box(c, 2, 2, 358, 6, 2, Hex(0xb8945a));
    return {"bubble_stopper", c, 180, 4};
}

// The launcher points up; its pivot (the hot spot) is at the middle of its foot.
TPicture LauncherPicture()
{
    Canvas c(28, 56);
    Box(c, 8, 0, 20, 40, 4, Hex(0x505868));
    Box(c, 10, 2, 18, 38, 3, Hex(0x8890a0));
    Disc(c, 14, 42, 13, Hex(0x404650));
    Disc(c, 14, 42, 9, Hex(0x707888));
    return {"bubble_launcher", c, 14, 42};
}

// The aim line runs left of its hot spot, so that turned by the pointer's angle plus a half
// turn it reaches from the launcher toward the pointer.
TPicture AimPicture()
{
    Canvas c(64, 3);
    for (int x = 0; x < 64; ++x)
        if ((x / 4) % 2 == 0)
            for (int y = 0; y < 3; ++y)
                c.At(x, y) = Hex(0xf0f0d0, 0.7f);
    return {"bubble_aim", c, 64, 1};
}

// The pop's ring of sparks: eight drops of the colour round a pale flash, for the movie to grow.
TPicture PopPicture(int colour)
{
    constexpr int kSize = 40;
    constexpr float kPi = 3.14159265f;
    Canvas c(kSize, kSize);
    const float m = kSize / 2.0f;
    Disc(c, m, m, 6.0f, Mix(Hex(kColours[colour], 0.6f), Hex(0xffffff, 0.6f), 0.75f));
    for (int k = 0; k < 8; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 8.0f;
        Disc(c, m + 13.0f * std::cos(a), m + 13.0f * std::sin(a), 3.5f, Hex(kColours[colour], 0.9f));
        Disc(c, m + 13.0f * std::cos(a), m + 13.0f * std::sin(a), 1.5f, Mix(Hex(kColours[colour]), Hex(0xffffff), 0.6f));
    }
    return {std::string("bubble_pop_") + kColourNames[colour], c, kSize / 2, kSize / 2};
}

// The pop movie of a colour: its ring at the popped place, growing to twice its size and fading
// within 0.35 s (the game waits for the first colour's movie before the next shot).
std::string PopMovie(int colour)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The ") + kColourNames[colour] +
           " bubbles' pop (tools/make_gallery_bubble) -->\n<Scene>\n    <life_time>0.35</life_time>\n"
           "    <Layers size=\"1\">\n        <Layer>\n            <resource>" + kFolder + "bubble_gallery_pop_" +
           kColourNames[colour] + ".png</resource>\n            <hot_spot>1</hot_spot>\n"
           "            <life_time>0.35</life_time>\n            <max_alpha>255</max_alpha>\n"
           "            <alpha_enable_coeff>20</alpha_enable_coeff>\n            <alpha_disable_coeff>4</alpha_disable_coeff>\n"
           "            <affine_behavior size=\"1\">\n"
           "                <action><type>scale</type><coeff>3</coeff><scale>2</scale></action>\n"
           "            </affine_behavior>\n        </Layer>\n    </Layers>\n</Scene>\n";
}

TPicture MeterPicture(int level)
{
    Canvas c(60, 12);
    Box(c, 0, 0, 60, 12, 4, Hex(0x302820));
    Box(c, 2, 2, 2.0f + 56.0f * static_cast<float>(level) / 3.0f, 10, 3, Hex(level == 3 ? 0xe04020 : 0xe0b020));
    return {"bubble_meter" + std::to_string(level), c, 30, 6};
}

std::string Slot(int row, int column, int colour)
{
    const int id = 1000 + 100 * row + column;
    const float x = kFirstX + static_cast<float>(column) * kBubble + (row % 2 == 1 ? kBubble / 2.0f : 0.0f);
    const float y = kFirstY + static_cast<float>(row) * kRowHeight;
    std::string states = "<States><action>spt_bubble_" + std::string(kColourNames[colour]) + "</action>";
    for (const char* name : kColourNames)
        states += std::string("<action>spt_bubble_") + name + "</action>";
    return states + "</States><id>" + std::to_string(id) + "</id><mutex>1000</mutex>" + Point("position", x, y) +
           Point("need_position", x, y);
}

std::string Plain(const std::string& sprite, int id, int mutex, float x, float y, const std::string& extra = "")
{
    return "<States><action>spt_" + sprite + "</action></States><id>" + std::to_string(id) + "</id><mutex>" +
           std::to_string(mutex) + "</mutex>" + Point("position", x, y) + Point("need_position", x, y) + extra;
}

std::string Coloured(int id, float x, float y, const std::string& first, const std::string& extra)
{
    std::string states = "<States><action>spt_" + first + "</action>";
    for (const char* name : kColourNames)
        states += std::string("<action>spt_bubble_") + name + "</action>";
    return states + "</States><id>" + std::to_string(id) + "</id>" + Point("position", x, y) +
           Point("need_position", x, y) + extra;
}

std::vector<std::string> Field(bool falling)
{
    std::vector<std::string> e;
    e.push_back(Plain("bubble_wall", 0, 20, kFirstX - kBubble / 2.0f - 6.0f, 170.0f));
    e.push_back(Plain("bubble_wall", 1, 20, kFirstX + (kColumns - 0.5f) * kBubble + 6.0f, 170.0f));
    e.push_back(Plain("bubble_stopper", 900, 30, 256.0f, kFirstY - kBubble / 2.0f - 5.0f));
    e.push_back(Plain("bubble_aim", 101, 0, kLauncherX, kLauncherY, "<visible>0</visible>"));
    if (falling)
        e.push_back("<States><action>spt_bubble_meter1</action><action>spt_bubble_meter1</action><action>spt_bubble_meter2"
                    "</action><action>spt_bubble_meter3</action></States><id>51</id>" +
                    Point("position", kLauncherX + 90.0f, kLauncherY + 20.0f) +
                    Point("need_position", kLauncherX + 90.0f, kLauncherY + 20.0f));
    // A fixed deal for the slots' first looks; Reset colours them from the clock.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            e.push_back(Slot(row, column, (row * 7 + column * 3) % 3));
    // The launcher shows the loaded colour through its looks: the launcher picture for each.
    e.push_back("<States><action>spt_bubble_launcher</action><action>spt_bubble_launcher</action><action>spt_bubble_launcher"
                "</action><action>spt_bubble_launcher</action></States><id>31</id>" +
                Point("position", kLauncherX, kLauncherY) + Point("need_position", kLauncherX, kLauncherY) +
                "<press_sound>snd_click</press_sound>");
    e.push_back(Coloured(11, kLauncherX, kLauncherY, "bubble_red",
                         std::string("<speed>") + (falling ? "420" : "520") + "</speed>" +
                             (falling ? "<min_height>4</min_height>" : "") + "<user_sound1>snd_hover</user_sound1>"));
    return e;
}

std::string Description(const std::string& comment, const std::string& head, const std::vector<std::string>& elements)
{
    std::string out = "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/make_gallery_bubble) -->\n<TWordsDesc>\n"
                      "    <Resource>" + kFolder + "bubble_gallery.res</Resource>\n"
                      "    <Puzzle>\n        <field_data><position x=\"256\" y=\"160\" /></field_data>\n    </Puzzle>\n"
                      "    <max_count>3</max_count>\n    <height_segment>1214</height_segment>\n"
                      "    <width_segment>1899</width_segment>\n    <step>23</step>\n"
                      "    <divide_min_lim>20</divide_min_lim>\n    <gun_default_strings>6</gun_default_strings>\n"
                      "    <user_sound1>snd_click</user_sound1>\n    <user_sound2>snd_hover</user_sound2>\n"
                      "    <sound_win>snd_game_start</sound_win>\n    <strings>";
    for (const char* name : kColourNames)
        out += std::string("<action>bubble_pop_") + name + "</action>";
    out += "</strings>\n" + head + "    <Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        out += "        <Sprite>" + e + "</Sprite>\n";
    return out + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

} // namespace

bool WriteBubbleGames(const std::filesystem::path& folder)
{
    std::vector<TPicture> pictures;
    for (int colour = 0; colour < 3; ++colour)
        pictures.push_back(BubblePicture(colour));
    pictures.push_back(WallPicture());
    pictures.push_back(StopperPicture());
    pictures.push_back(LauncherPicture());
    pictures.push_back(AimPicture());
    for (int level = 1; level <= 3; ++level)
        pictures.push_back(MeterPicture(level));
    for (int colour = 0; colour < 3; ++colour)
        pictures.push_back(PopPicture(colour));
    bool ok = true;
    for (int colour = 0; colour < 3; ++colour)
        ok = content::WriteText(folder / (std::string("bubble_pop_") + kColourNames[colour] + ".xml"), PopMovie(colour)) && ok;
    std::string res = "; The gallery's bubble shooters (tools/make_gallery_bubble): bubbles of 22 pixels in three colours,\n"
                      "; walls, the stopper, the launcher, the aim line, the power meter and the pops' rings, one\n"
                      "; picture each.\n";
    for (const TPicture& p : pictures) {
        const std::string file = "bubble_gallery_" + p.name.substr(p.name.find('_') + 1) + ".png";
        ok = content::WritePng(folder / file, p.canvas.Width(), p.canvas.Height(), p.canvas.ToBytes()) && ok;
        res += "Texture \"tex_" + p.name + "\" { filename = \"" + kFolder + file + "\" }\n";
        res += "Sprite \"spt_" + p.name + "\" { texture = \"tex_" + p.name + "\" rect = 0, 0, " + std::to_string(p.canvas.Width()) +
               ", " + std::to_string(p.canvas.Height()) + " hotspot = " + std::to_string(p.hotX) + ", " + std::to_string(p.hotY) +
               " }\n";
    }
    ok = content::WriteText(folder / "bubble_gallery.res", res) && ok;
    ok = content::WriteText(folder / "bubble_gallery.xml",
                            Description("The gallery's bubble shooter: three of a colour pop, loose groups drop, the field "
                                        "moves down a row after six shots without a pop",
                                        "", Field(false))) &&
         ok;
    ok = content::WriteText(folder / "bubble_fall_gallery.xml",
                            Description("The gallery's falling bubble shooter: fired on release; held, the button charges "
                                        "the meter a level per 0.4 s and the shot flies faster; it falls on its way",
                                        "    <type_no_demo>1</type_no_demo>\n    <time_gun_spawn>0.4</time_gun_spawn>\n",
                                        Field(true))) &&
         ok;
    return ok;
}
