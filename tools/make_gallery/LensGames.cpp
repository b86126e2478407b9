// The gallery's lenses, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at
// (256, 160): its description (root "TWordsDesc"), resource script and one picture of its looks.
// - lenses_gallery: five lenses on a brass rail, each with as many dots as its value; three of
//   the places wear a frame whose small marks tell the value their lens must have (the frame's
//   own value added to it gives the sum it asks). Two presses exchange two lenses.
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

const std::string kTool = "make_gallery_lenses";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The board stays inside the window's frame.
constexpr int kInset = 10;
constexpr int kLens = 80;
constexpr float kRailY = 190.0f;
// The lenses' values from left to right, and the frames: at which place, their own value and
// the sum they ask.
const int kValues[5] = {4, 1, 5, 2, 3};
struct TFrame
{
    int place;
    int own;
    int need;
};
const TFrame kFrames[3] = {{0, 2, 7}, {2, 3, 4}, {4, 1, 3}};

float PlaceX(int k)
{
    return 64.0f + 96.0f * static_cast<float>(k);
}

void BackLook(Canvas& c)
{
    Box(c, kInset, kInset, kWidth - kInset, kHeight - kInset, 16, Hex(0x2c2418));
    Box(c, kInset + 8, kInset + 8, kWidth - kInset - 8, kHeight - kInset - 8, 12, Hex(0x3e3424));
    Box(c, 20, kRailY - 6, kWidth - 20, kRailY + 6, 4, Hex(0xb08a40));
}

// Dots in a small ring: `count` of them, of radius r, about (cx, cy).
void Dots(Canvas& c, float cx, float cy, int count, float spread, float r, Rgba col)
{
    for (int i = 0; i < count; ++i) {
        const float a = -1.5707964f + 6.2831855f * static_cast<float>(i) / static_cast<float>(count);
        Disc(c, cx + (count > 1 ? spread * std::cos(a) : 0.0f), cy + (count > 1 ? spread * std::sin(a) : 0.0f), r, col);
    }
}

// A lens of `value` dots; look 2 brighter, look 3 with a gold rim (selected).
void LensLook(Canvas& c, float x0, float y0, int value, int look)
{
    const float cx = x0 + kLens / 2.0f;
    const float cy = y0 + kLens / 2.0f;
    Disc(c, cx, cy, 34, look == 3 ? Hex(0xffd040) : Hex(0x5a6a70));
    Disc(c, cx, cy, 29, look == 2 ? Hex(0xc8f0ff, 0.9f) : Hex(0x90c8e0, 0.85f));
    Disc(c, cx - 9, cy - 10, 8, Hex(0xffffff, 0.45f));
    Dots(c, cx, cy, value, 14.0f, 4.0f, Hex(0x203040));
}

// A frame around a place, with marks for the value its lens must have.
void FrameLook(Canvas& c, float x0, float y0, int marks)
{
    const float cx = x0 + kLens / 2.0f;
    const float cy = y0 + kLens / 2.0f;
    Ring(c, cx, cy, 37, 3, Hex(0xe0b850));
    for (int i = 0; i < marks; ++i)
        Disc(c, cx - 6.0f * static_cast<float>(marks - 1) + 12.0f * static_cast<float>(i), cy + 45.0f, 3.5f, Hex(0xe0b850));
}

std::string LensName(int value, int look)
{
    return "spt_lens_" + std::to_string(value) + (look == 2 ? "_over" : look == 3 ? "_on" : "");
}

} // namespace

bool WriteLensGames(const std::filesystem::path& folder)
{
    const std::string game = "lenses_gallery";
    Canvas picture(kWidth, kHeight + 4 * (kLens + 8));
    BackLook(picture);
    std::string res = Sprite(game, "spt_lens_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int v = 1; v <= 5; ++v)
        for (int look = 1; look <= 3; ++look) {
            const int x = (v - 1) * kLens;
            const int y = kHeight + (look - 1) * kLens;
            LensLook(picture, static_cast<float>(x), static_cast<float>(y), v, look);
            res += Sprite(game, LensName(v, look), x, y, kLens, kLens, kLens / 2, kLens / 2);
        }
    for (int f = 0; f < 3; ++f) {
        const int x = f * kLens;
        const int y = kHeight + 3 * kLens;
        FrameLook(picture, static_cast<float>(x), static_cast<float>(y), kFrames[f].need - kFrames[f].own);
        res += Sprite(game, "spt_lens_frame_" + std::to_string(f + 1), x, y, kLens, kLens + 14, kLens / 2, kLens / 2);
    }
    std::string elements = Element(30, 0, States({"spt_lens_back"}), 0, 0, "");
    for (int k = 0; k < 5; ++k) {
        const int v = kValues[k];
        elements += Element(k + 1, k + 1, States({LensName(v, 1), LensName(v, 1), LensName(v, 2), LensName(v, 3)}), PlaceX(k),
                            kRailY,
                            Text("max_height", std::to_string(v)) + Text("speed", "1.5") + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    // The frames come after the lenses: listed first, a frame would find itself on its place.
    for (int f = 0; f < 3; ++f) {
        const std::string frame = "spt_lens_frame_" + std::to_string(f + 1);
        elements += Element(11 + f, 201 + f, States({frame, frame}), PlaceX(kFrames[f].place), kRailY,
                            Text("max_height", std::to_string(kFrames[f].own)) +
                                Text("min_height", std::to_string(kFrames[f].need)));
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's lenses: five lenses (mutex 1-5, their value in max_height) "
                                         "exchanged two at a time; three frames (mutex 201-203) ask their own value plus "
                                         "their lens's to give min_height",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's lenses: the rail, the lenses' looks and the frames", res,
                     desc);
}
