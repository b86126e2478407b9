// The gallery's air jets, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at
// (256, 160): its description (root "TWordsDesc"), its resource script, the duct painted on the
// window's back, and each piece a jet hits (by its pixels) in a texture of its own.
// - air_jets_gallery: a blower at the top left sends puffs of air to the right; three fans stand
//   below and beside its line. Two deflectors wait in the tray at the right: the round-cornered
//   one turns a puff down (clockwise), the square one turns it left of its way
//   (anticlockwise). Put where the puffs fly, they lead them past every fan; three lamps light
//   as more fans spin at once, and all three spinning together win.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kFan = 60;
constexpr int kDeflector = 48;
constexpr int kLamp = 28;
constexpr int kSource = 56;
// The puffs' line and the way the deflectors make for them (field units).
constexpr float kLineY = 80.0f;
constexpr float kSourceX = 46.0f;
constexpr float kDownX = 130.0f;
constexpr float kRightY = 290.0f;
constexpr float kFans[3][2] = {{kDownX, 185.0f}, {270.0f, kRightY}, {410.0f, kRightY}};
constexpr float kTray[2][2] = {{330.0f, 170.0f}, {420.0f, 170.0f}};
constexpr float kLamps[3][2] = {{200.0f, 350.0f}, {256.0f, 350.0f}, {312.0f, 350.0f}};

void Back(Canvas& c)
{
    Box(c, 4, 4, kWidth - 4, kHeight - 4, 18, Hex(0x20303c));
    Box(c, 12, 12, kWidth - 12, kHeight - 12, 14, Hex(0x34506a));
    // The tray of the deflectors.
    Box(c, 290, 130, 470, 210, 10, Hex(0x283c50));
    // Faint guide lines where air blows.
    for (float x = 20.0f; x < kWidth - 20.0f; x += 24.0f)
        Line(c, x, kLineY, x + 10.0f, kLineY, 1.0f, Hex(0xd0e8ff, 0.25f));
}

Canvas FanLook(float glow)
{
    Canvas c(kFan, kFan);
    const float m = kFan / 2.0f;
    Disc(c, m, m, 28.0f, Hex(0x1a222a));
    Ring(c, m, m, 27.0f, 2.0f, Hex(0x90a8c0));
    for (int k = 0; k < 3; ++k) {
        const float a = 2.0943952f * static_cast<float>(k);
        FillPolygon(c, {{m, m}, {m + 24.0f * std::cos(a), m + 24.0f * std::sin(a)}, {m + 20.0f * std::cos(a + 0.8f), m + 20.0f * std::sin(a + 0.8f)}},
                    Hex(glow > 0.0f ? 0x9ae0ff : 0xc0ccd8));
    }
    Disc(c, m, m, 6.0f, Hex(0x506070));
    return c;
}

Canvas DeflectorLook(bool clockwise, bool lit)
{
    Canvas c(kDeflector, kDeflector);
    const Rgba face = clockwise ? Hex(lit ? 0xffd070 : 0xe0a040) : Hex(lit ? 0x90f0a0 : 0x50b070);
    Box(c, 2, 2, kDeflector - 2, kDeflector - 2, clockwise ? 14.0f : 3.0f, Hex(0x101820));
    Box(c, 5, 5, kDeflector - 5, kDeflector - 5, clockwise ? 11.0f : 2.0f, face);
    // A bent arrow: in from the left, out downwards (clockwise) or upwards.
    const float m = kDeflector / 2.0f;
    const float out = clockwise ? kDeflector - 10.0f : 10.0f;
    Line(c, 10.0f, m, m, m, 2.5f, Hex(0x101820));
    Line(c, m, m, m, out, 2.5f, Hex(0x101820));
    FillPolygon(c, {{m - 6.0f, out + (clockwise ? -6.0f : 6.0f)}, {m + 6.0f, out + (clockwise ? -6.0f : 6.0f)}, {m, out + (clockwise ? 3.0f : -3.0f)}},
                Hex(0x101820));
    return c;
}

Canvas LampLook(bool lit)
{
    Canvas c(kLamp, kLamp);
    const float m = kLamp / 2.0f;
    Disc(c, m, m, 13.0f, Hex(0x101820));
    Disc(c, m, m, 10.0f, lit ? Hex(0x80ff90) : Hex(0x304038));
    return c;
}

Canvas SourceLook()
{
    Canvas c(kSource, kSource);
    Box(c, 2, 8, kSource - 2, kSource - 8, 8, Hex(0x101820));
    Box(c, 6, 12, kSource - 14, kSource - 12, 6, Hex(0x7890a8));
    Box(c, kSource - 16, 18, kSource - 4, kSource - 18, 3, Hex(0x506070));
    return c;
}

} // namespace

bool WriteAirJetGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_air_jets";
    const std::string game = "air_jets_gallery";
    Canvas picture(kWidth, kHeight);
    Back(picture);
    std::string res = Sprite(game, "spt_air_jets_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    ok = OwnPicture(folder, "air_jets_fan", FanLook(0.0f), kFan / 2, kFan / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_fan_lit", FanLook(1.0f), kFan / 2, kFan / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_down", DeflectorLook(true, false), kDeflector / 2, kDeflector / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_down_lit", DeflectorLook(true, true), kDeflector / 2, kDeflector / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_up", DeflectorLook(false, false), kDeflector / 2, kDeflector / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_up_lit", DeflectorLook(false, true), kDeflector / 2, kDeflector / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_lamp", LampLook(false), kLamp / 2, kLamp / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_lamp_lit", LampLook(true), kLamp / 2, kLamp / 2, res) && ok;
    ok = OwnPicture(folder, "air_jets_source", SourceLook(), kSource / 2, kSource / 2, res) && ok;

    const std::string sounds = Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover");
    // The source: its puffs start at its nozzle, 180 pixels a second, to the right.
    std::string elements = Element(1, 50, States({"spt_air_jets_source", "spt_air_jets_source", "spt_air_jets_source"}), kSourceX,
                                   kLineY, Text("particle_fx", "collect_trail") + Text("min_length", "180") + Tag("first_angle", 0));
    // Fans by the way (looks: idle, under the pointer).
    for (int k = 0; k < 3; ++k)
        elements += Element(10 + k, 20, States({"spt_air_jets_fan", "spt_air_jets_fan", "spt_air_jets_fan_lit"}), kFans[k][0], kFans[k][1],
                            Text("rotate", "9") + Tag("sequence", k % 2));
    // The deflectors in the tray; need_position is where the solver puts each down.
    elements += Element(20, 70, States({"spt_air_jets_down", "spt_air_jets_down", "spt_air_jets_down_lit"}), kTray[0][0], kTray[0][1],
                        Point("need_position", kDownX, kLineY) + sounds + Text("cursor", "spt_cursor_hand"));
    elements += Element(21, 60, States({"spt_air_jets_up", "spt_air_jets_up", "spt_air_jets_up_lit"}), kTray[1][0], kTray[1][1],
                        Point("need_position", kDownX, kRightY) + sounds + Text("cursor", "spt_cursor_hand"));
    for (int k = 0; k < 3; ++k)
        elements += Element(30 + k, k + 1,
                            States({"spt_air_jets_lamp", "spt_air_jets_lamp", "spt_air_jets_lamp", "spt_air_jets_lamp_lit"}),
                            kLamps[k][0], kLamps[k][1], Text("user_sound1", "snd_hover"));
    const std::string head = "    <points>" + Point("point", 16.0f, 16.0f) + Point("point", kWidth - 16.0f, kHeight - 16.0f) + "</points>" +
                             Text("time_spawn_period", "0.3") + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's air jets: the source (mutex 50), three fans (20), a deflector turning "
                                         "puffs clockwise (70) and one anticlockwise (60), three lamps (1-3); points: the play "
                                         "area's corners",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's air jets: the duct and the tray", res, desc) && ok;
}
