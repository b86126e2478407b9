// The gallery's conveyor matching game and bubble popper, written into OUT/Data/Maps/Gallery/,
// each in the mini window of 512 x 384 at (256, 160): per game its description (root
// "TWordsDesc"), its resource script and one picture of its looks.
// - belt_gallery: fruit of three kinds ride a belt through a window under the catch ring; while
//   one sits in the ring the plates of its kind glow, and a press on a glowing plate matches it,
//   a short swirl (Data/Video/belt_match.avi, tools/make_video) playing over the plates; four
//   plates.
// - pop_gallery: the launcher sits in an oval pool of bubbles; a press held on it aims, the
//   release sends it; two levels, the sky scrolling up between them, fourteen shots.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::string& elements)
{
    return template_text::Description("make_gallery_beltpop", comment, game, head, elements);
}

bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& what,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery_beltpop", folder, game, picture, what, res, desc);
}

// A 512 x 384 panel from `top` of the picture, lighter toward its foot (smooth, so that the
// picture stays small).
void Panel(Canvas& c, std::uint32_t colour, int top)
{
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 4, 4, 508, 380, 18);
            if (d < 0.0f)
                c.At(x, top + y) = Shade(Hex(colour), 0.75f + 0.4f * static_cast<float>(y / 24) / 16.0f);
        }
}

// --- The belt ---

// Fruit of kind k (0 apple, 1 pear, 2 plum) around (cx, cy), radius about r.
void Fruit(Canvas& c, int k, float cx, float cy, float r, float light)
{
    const std::uint32_t colours[3] = {0xd83a2a, 0x9cc83c, 0x7a3aa8};
    const Rgba body = Shade(Hex(colours[k]), light);
    if (k == 1) {
        Disc(c, cx, cy + r * 0.25f, r * 0.75f, body);
        Disc(c, cx, cy - r * 0.35f, r * 0.48f, body);
    } else if (k == 2) {
        c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdEllipse(x, y, cx, cy, r * 0.7f, r * 0.85f); },
                    body);
    } else {
        Disc(c, cx, cy + r * 0.1f, r * 0.85f, body);
    }
    Line(c, cx, cy - r * 0.7f, cx + r * 0.2f, cy - r * 1.05f, 2.0f, Hex(0x5a3a1a));
    Disc(c, cx - r * 0.3f, cy - r * 0.15f, r * 0.18f, Hex(0xffffff, 0.45f));
}

bool WriteBelt(const std::filesystem::path& folder)
{
    const std::string game = "belt_gallery";
    Canvas picture(512, 832);
    Panel(picture, 0x3a3026, 0);
    // The belt's bed under the window (field y 40 to 120) and its rollers.
    Box(picture, 12, 40, 500, 120, 8, Hex(0x1c1814));
    for (int x = 20; x < 500; x += 32)
        Line(picture, static_cast<float>(x), 44, static_cast<float>(x), 116, 1.0f, Hex(0x3a342c));
    // The plates' shelf.
    Box(picture, 36, 206, 476, 294, 14, Hex(0x2a221a, 0.9f));
    std::string res = Sprite(game, "spt_belt_back", 0, 0, 512, 384, 0, 0);
    // Kinds, 64 x 64 at y 384: plain and under the pointer.
    for (int k = 0; k < 3; ++k)
        for (int look = 0; look < 2; ++look) {
            const float x0 = static_cast<float>((k * 2 + look) * 64);
            Fruit(picture, k, x0 + 32, 416, 22, look ? 1.25f : 1.0f);
            res += Sprite(game, "spt_belt_kind" + std::to_string(k + 1) + (look ? "_over" : ""), static_cast<int>(x0), 384, 64,
                          64, 0, 0);
        }
    // Plates, 80 x 80 from y 448, a row per kind: normal, over, matched, then the lit page.
    static const char* names[6] = {"", "_over", "_done", "_lit", "_lit_over", "_lit_done"};
    for (int k = 0; k < 3; ++k)
        for (int look = 0; look < 6; ++look) {
            const float x0 = static_cast<float>(look * 80);
            const float y0 = 448.0f + static_cast<float>(k) * 80.0f;
            const bool lit = look >= 3;
            const bool done = look % 3 == 2;
            const bool over = look % 3 == 1;
            const Rgba face = done ? Hex(0x3c6a3c) : lit ? Hex(over ? 0xfff0a0 : 0xf0d060) : Hex(over ? 0x706050 : 0x584838);
            if (lit && !done)
                Disc(picture, x0 + 40, y0 + 40, 38, Hex(0xffe080, 0.35f));
            Box(picture, x0 + 6, y0 + 6, x0 + 74, y0 + 74, 12, face);
            Fruit(picture, k, x0 + 40, y0 + 42, 20, done ? 1.1f : lit ? 1.0f : 0.55f);
            if (done)
                Line(picture, x0 + 22, y0 + 60, x0 + 58, y0 + 24, 3.0f, Hex(0xf0fff0));
            res += Sprite(game, "spt_belt_plate" + std::to_string(k + 1) + names[look], static_cast<int>(x0),
                          static_cast<int>(y0), 80, 80, 40, 40);
        }
    // The catch ring, 96 x 96 at y 688, and the arrow from it to the plates, 40 x 48 beside it.
    Ring(picture, 48, 736, 40, 3.5f, Hex(0xf8e8a0, 0.9f));
    res += Sprite(game, "spt_belt_ring", 0, 688, 96, 96, 48, 48);
    FillPolygon(picture, {{108, 700}, {132, 700}, {132, 720}, {144, 720}, {120, 744}, {96, 720}, {108, 720}}, Hex(0xf0d060, 0.9f));
    res += Sprite(game, "spt_belt_arrow", 96, 696, 48, 48, 24, 24);

    std::string elements = Element(1, 0, States({"spt_belt_back"}), 0, 0, "");
    // The kinds, out of sight: the belt shows them, in the first one's place.
    for (int k = 0; k < 3; ++k) {
        const std::string look = "spt_belt_kind" + std::to_string(k + 1);
        elements += Element(101 + k, 10, States({look, look, look + "_over"}), -400, -300 - 80.0f * k, "<visible>0</visible>");
    }
    elements += Element(2, 0, States({"spt_belt_ring"}), 256, 80, "");
    elements += Element(3, 60, States({"spt_belt_arrow"}), 256, 160, "");
    const int wants[4] = {1, 2, 3, 1};
    const int angles[4] = {0, 12, -12, 0};
    for (int t = 0; t < 4; ++t) {
        const std::string plate = "spt_belt_plate" + std::to_string(wants[t]);
        elements += Element(201 + t, 50,
                            States({plate, plate, plate + "_over", plate + "_done", plate + "_lit", plate + "_lit_over",
                                    plate + "_lit_done"}),
                            104.0f + 101.0f * t, 250,
                            Tag("need_state", 100 + wants[t]) + Tag("sequence", 3) + Tag("first_angle", angles[t]) +
                                Text("press_sound", "snd_game_start") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    " + Point("back_fx_up_pos", 16, 48) + "\n    " + Point("back_fx_pos", 496, 48) +
                             "\n    <back_fx_time_on>60</back_fx_time_on>\n    " + Point("arroy_pos", 256 + 16, 160 + 40) +
                             "\n    " + Point("gun_delta_pos", 480, 80) + "\n    " + Point("steam_position", 256, 80) +
                             "\n    <steam_time>28</steam_time>\n    <sound_win>snd_hover</sound_win>\n"
                             "    <fire_anim>Data/Video/belt_match.avi</fire_anim>\n    " +
                             Point("fire_position", 256 + 256, 160 + 250) + "\n    " + Point("user_particle_fx_delta", 80, 60) +
                             "\n";
    const std::string desc = Description("The gallery's belt: fruit of three kinds (mutex 10, id the kind) ride from "
                                         "back_fx_pos to back_fx_up_pos at back_fx_time_on in the window arroy_pos / "
                                         "gun_delta_pos; while one lies within steam_time of steam_position the plates "
                                         "(mutex 50) whose need_state is its kind show their lit page (sequence 3 looks on); "
                                         "a press on a lit plate matches it and plays fire_anim, the arrow (mutex 60) hidden",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's belt: the bed, the fruit, the plates, the ring and the arrow", res,
                     desc);
}

// --- The bubble pool ---

constexpr int kShots = 14;

bool WritePop(const std::filesystem::path& folder)
{
    const std::string game = "pop_gallery";
    constexpr float kPoolX = 36.0f;
    constexpr float kPoolY = 50.0f;
    constexpr float kPoolW = 440.0f;
    constexpr float kPoolH = 300.0f;
    Canvas picture(512, 768 + 300 + 48 + 64);
    // The two skies, one above the other in the picture, each with its pool.
    const std::uint32_t skies[2] = {0x2a3a68, 0x1e5a58};
    for (int level = 0; level < 2; ++level) {
        Panel(picture, skies[level], 384 * level);
        const float cy = 384.0f * level + kPoolY + kPoolH / 2;
        picture.FillColor(kPoolX, cy - kPoolH / 2, kPoolX + kPoolW, cy + kPoolH / 2,
                          [=](float x, float y) { return SdEllipse(x, y, 256, cy, kPoolW / 2, kPoolH / 2); },
                          Hex(level ? 0x4aa0a0 : 0x5a70c0, 0.55f));
    }
    std::string res = Sprite(game, "spt_pop_sky1", 0, 0, 512, 384, 0, 0);
    res += Sprite(game, "spt_pop_sky2", 0, 384, 512, 384, 0, 0);
    // The pool's shape for the levels, 440 x 300 at y 768.
    picture.FillColor(0, 768, kPoolW, 768 + kPoolH,
                      [=](float x, float y) { return SdEllipse(x, y, kPoolW / 2, 768 + kPoolH / 2, kPoolW / 2, kPoolH / 2); },
                      Hex(0xffffff));
    res += Sprite(game, "spt_pop_pool", 0, 768, static_cast<int>(kPoolW), static_cast<int>(kPoolH), 0, 0);
    // Bubbles of two colours, 32 x 32 at y 1068 (their look 0 and the look they are drawn with),
    // the launcher in two looks (40 x 40) and the aim line (128 x 8, its hot spot at the right end).
    const std::uint32_t bubbles[2] = {0xf070a0, 0x70e0f0};
    for (int k = 0; k < 2; ++k) {
        const float cx = 16.0f + 32.0f * k;
        Disc(picture, cx, 1084, 14, Hex(bubbles[k], 0.75f));
        Ring(picture, cx, 1084, 13, 1.2f, Hex(0xffffff, 0.8f));
        Disc(picture, cx - 5, 1079, 3.5f, Hex(0xffffff, 0.85f));
        res += Sprite(game, "spt_pop_bubble" + std::to_string(k + 1), static_cast<int>(cx - 16), 1068, 32, 32, 16, 16);
    }
    for (int look = 0; look < 2; ++look) {
        const float cx = 100.0f + 40.0f * look;
        Disc(picture, cx, 1088, 18, look ? Hex(0xffe890) : Hex(0xf0c040));
        Disc(picture, cx, 1088, 10, Hex(0xa05010));
        res += Sprite(game, std::string("spt_pop_launcher") + (look ? "_over" : ""), static_cast<int>(cx - 20), 1068, 40, 40, 20,
                      20);
    }
    Line(picture, 168, 1088, 290, 1088, 2.0f, Hex(0xfff0c0, 0.8f));
    FillPolygon(picture, {{164, 1088}, {176, 1082}, {176, 1094}}, Hex(0xfff0c0, 0.9f));
    res += Sprite(game, "spt_pop_aim", 164, 1084, 128, 8, 128, 4);
    // The shots counter: look k shows k - 1 shots left, 128 x 16 each, four in a row from y 1116.
    for (int k = 0; k <= kShots + 1; ++k) {
        const int x0 = (k % 4) * 128;
        const int y0 = 1116 + (k / 4) * 16;
        for (int s = 0; s < k - 1; ++s)
            Disc(picture, static_cast<float>(x0 + 5 + 8 * s), static_cast<float>(y0 + 8), 3.0f, Hex(0xf0c040));
        res += Sprite(game, "spt_pop_shots" + std::to_string(k), x0, y0, 128, 16, 0, 8);
    }

    std::string elements = Element(51, 1, States({"spt_pop_sky1"}), 0, 0, "");
    elements += Element(52, 1, States({"spt_pop_sky2"}), 0, 800, "");
    const int counts[2] = {5, 6};
    for (int level = 0; level < 2; ++level)
        elements += "        <Sprite>" + Tag("id", level + 1) + Tag("mutex", 0) + Point("position", kPoolX, kPoolY) +
                    Text("mask_spt", "spt_pop_pool") + Tag("paint", counts[level]) + "</Sprite>\n";
    for (int k = 0; k < 2; ++k) {
        const std::string look = "spt_pop_bubble" + std::to_string(k + 1);
        elements += Element(21 + k, 20, States({look, look}), 0, 0, "<visible>0</visible>");
    }
    elements += Element(31, 0, States({"spt_pop_aim"}), 0, 0, "");
    std::vector<std::string> shots;
    for (int k = 0; k <= kShots + 1; ++k)
        shots.push_back("spt_pop_shots" + std::to_string(k));
    elements += Element(41, 0, States(shots), 196, 368, Tag("paint", kShots + 1));
    elements += Element(11, 11, States({"spt_pop_launcher", "spt_pop_launcher", "spt_pop_launcher_over"}), 256, 310,
                        "<speed>520</speed>" + Text("movie", "timing_hit") + Text("press_sound", "snd_hover") +
                            Text("user_sound_rotate", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <user_sound1>snd_click</user_sound1>\n    <sound_win>snd_game_start</sound_win>\n"
                             "    <states_interpolation_speed>30</states_interpolation_speed>\n";
    const std::string desc = Description("The gallery's bubbles: the level of id L holds paint bubbles (mutex 20) in its "
                                         "mask_spt; a press held on the launcher (id 11) aims (id 31's look), the release "
                                         "sends it at its speed, popping what it touches; the counter (id 41) starts at "
                                         "paint, the shots left plus one; the skies (mutex 1) scroll 800 up a level",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's bubbles: two skies, the pool, bubbles, launcher, aim and shots",
                     res, desc);
}

} // namespace

bool WriteBeltPopGames(const std::filesystem::path& folder)
{
    const bool ok = WriteBelt(folder);
    return WritePop(folder) && ok;
}
