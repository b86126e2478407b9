// The gallery's locks, written into OUT/Data/Maps/Gallery/, each in the mini window of 512 x 384
// at (256, 160): per game its description (root "TWordsDesc"), its resource script and one
// picture of its looks. Looks go by state index (slot 0 the idle look again).
// - dials_gallery: three dials of three pictures and three buttons, each turning two dials and
//   lighting its lamp while they are right; solved by the first button once and the second twice.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kTool = "make_gallery_locks";

using template_text::Element;
using template_text::States;
using template_text::Tag;

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out;
    for (int v : values)
        out += Tag("param", v);
    return Text(tag, out);
}

// The looks of one game laid out in rows on one picture: each look a cell of its own size,
// painted by its painter with the cell's top-left corner, named "spt_GAME_NAME" with its hot
// spot in the middle.
class Atlas {
public:
    explicit Atlas(std::string game) : m_Game(std::move(game)) {}

    std::string Add(const std::string& name, int w, int h, std::function<void(Canvas&, float, float)> paint)
    {
        if (m_X + w > kWidth) {
            m_X = 0;
            m_Y += m_Row;
            m_Row = 0;
        }
        m_Looks.push_back({m_X, m_Y, std::move(paint)});
        const std::string sprite = "spt_" + m_Game + "_" + name;
        m_Res += template_text::Sprite(m_Game + "_gallery", sprite, m_X, m_Y, w, h, w / 2, h / 2);
        m_X += w;
        m_Row = std::max(m_Row, h);
        return sprite;
    }

    bool Write(const std::filesystem::path& folder, const std::string& what, const std::string& desc) const
    {
        Canvas picture(kWidth, m_Y + m_Row);
        for (const TLook& look : m_Looks)
            look.paint(picture, static_cast<float>(look.x), static_cast<float>(look.y));
        return template_text::WriteGame(kTool, folder, m_Game + "_gallery", picture, what, m_Res, desc);
    }

    const std::string& Game() const { return m_Game; }

private:
    static constexpr int kWidth = 1024;
    struct TLook {
        int x;
        int y;
        std::function<void(Canvas&, float, float)> paint;
    };
    std::string m_Game;
    std::vector<TLook> m_Looks;
    std::string m_Res;
    int m_X = 0;
    int m_Y = 0;
    int m_Row = 0;
};

std::string Description(const Atlas& atlas, const std::string& comment, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    return template_text::Description(kTool, comment, atlas.Game() + "_gallery", head, sprites);
}

// A round push button of `size` in a look: 1 idle, 2 lit, 3 pressed; its mark a number of pips.
void Button(Canvas& c, float x0, float y0, int size, int look, std::uint32_t colour, int pips)
{
    const float r = static_cast<float>(size) / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    if (look == 2)
        Disc(c, cx, cy, r - 1.0f, Hex(0xfff0b0, 0.8f));
    Disc(c, cx, cy, r - 4.0f, Hex(0x3a3028));
    Rgba face = Hex(colour);
    if (look == 2)
        face = Mix(face, Hex(0xffffff), 0.25f);
    if (look == 3)
        face = Mix(face, Hex(0x202020), 0.45f);
    Disc(c, cx, cy + (look == 3 ? 2.0f : 0.0f), r - 8.0f, face);
    for (int i = 0; i < pips; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(std::max(pips, 1)) - kPi / 2.0f;
        const float d = pips == 1 ? 0.0f : r * 0.35f;
        Disc(c, cx + d * std::cos(a), cy + d * std::sin(a) + (look == 3 ? 2.0f : 0.0f), r * 0.12f, Hex(0xfaf6ea));
    }
}

// A lamp of `size`: lit or dark.
void Lamp(Canvas& c, float x0, float y0, int size, bool lit, std::uint32_t colour = 0x70e060)
{
    const float r = static_cast<float>(size) / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0x2a2420));
    Disc(c, x0 + r, y0 + r, r - 4.0f, lit ? Hex(colour) : Mix(Hex(colour), Hex(0x202020), 0.75f));
    if (lit)
        Disc(c, x0 + r - r * 0.3f, y0 + r - r * 0.3f, r * 0.2f, Hex(0xffffff, 0.7f));
}

// The looks of an element that shows the same picture at rest, under the pointer and pressed.
std::vector<std::string> Looks(const std::string& idle, const std::string& over, const std::string& pressed)
{
    return {idle, idle, over, pressed};
}

// --- Dial groups ---

constexpr int kDial = 110;
constexpr int kDialButton = 64;
constexpr int kLampSize = 28;

// A dial showing picture p (1..3): a pointer at 120 degrees a picture and a colour a picture.
void Dial(Canvas& c, float x0, float y0, int p)
{
    const std::uint32_t colours[3] = {0xd05a40, 0x4a80d0, 0x50b060};
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, Hex(0x4a3a2a));
    Disc(c, cx, cy, r - 8.0f, Hex(0xe8dcc0));
    for (int k = 0; k < 3; ++k) {
        const float a = -kPi / 2.0f + 2.0f * kPi * static_cast<float>(k) / 3.0f;
        Disc(c, cx + (r - 16.0f) * std::cos(a), cy + (r - 16.0f) * std::sin(a), 6.0f, Hex(colours[k], k == p - 1 ? 1.0f : 0.3f));
    }
    const float a = -kPi / 2.0f + 2.0f * kPi * static_cast<float>(p - 1) / 3.0f;
    Line(c, cx, cy, cx + (r - 28.0f) * std::cos(a), cy + (r - 28.0f) * std::sin(a), 5.0f, Hex(colours[p - 1]));
    Disc(c, cx, cy, 9.0f, Hex(0x3a3028));
}

bool WriteDials(const std::filesystem::path& folder)
{
    Atlas atlas("dials");
    std::vector<std::string> pictures;
    for (int p = 1; p <= 3; ++p)
        pictures.push_back(atlas.Add("dial" + std::to_string(p), kDial, kDial, [p](Canvas& c, float x, float y) { Dial(c, x, y, p); }));
    std::vector<std::string> button;
    for (int look = 1; look <= 3; ++look)
        button.push_back(atlas.Add("button" + std::to_string(look), kDialButton, kDialButton, [look](Canvas& c, float x, float y) {
            Button(c, x, y, kDialButton, look, 0xc8a040, 2);
        }));
    const std::string dark = atlas.Add("lamp_off", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, false); });
    const std::string lit = atlas.Add("lamp_on", kLampSize, kLampSize, [](Canvas& c, float x, float y) { Lamp(c, x, y, kLampSize, true); });

    // Three dials turned by three buttons, each naming two: A 1+2, B 2+3, C 3+1. From 1, 1, 1
    // the dials want 2, 1, 3: A once and B twice.
    const int need[3] = {2, 1, 3};
    const std::vector<int> groups[3] = {{1, 2}, {2, 3}, {3, 1}};
    std::vector<std::string> elements;
    for (int d = 0; d < 3; ++d)
        elements.push_back(Element(d + 1, d + 1, States({pictures[0], pictures[0], pictures[1], pictures[2]}),
                                   116.0f + 140.0f * static_cast<float>(d), 120.0f,
                                   Tag("first_state", 1) + Tag("need_state", need[d])));
    for (int b = 0; b < 3; ++b) {
        const float x = 116.0f + 140.0f * static_cast<float>(b);
        elements.push_back(Element(11 + b, 1001 + b, States(Looks(button[0], button[1], button[2])), x, 290.0f,
                                   Ints("vector_int", groups[b]) + Tag("paint", 2001 + b) +
                                       "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"));
        elements.push_back(Element(21 + b, 2001 + b, States({dark, dark, dark, lit}), x + 52.0f, 260.0f, ""));
    }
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

} // namespace

bool WriteLocksGames(const std::filesystem::path& folder)
{
    return WriteDials(folder);
}
