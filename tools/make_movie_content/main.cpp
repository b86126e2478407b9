// make_movie_content OUT: paints the pictures of the two demo movies into
// OUT/Data/Textures/Movies/ and synthesises their sounds into OUT/Data/Sounds/. The sizes
// of the button pictures are repeated in Data/main.res, those of the others in the movie
// files of Data/Scripts/Objects/Ardwyn_Movie/.
#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Sdf = std::function<float(float, float)>;
constexpr float kPi = 3.14159265f;

// The smallest distance wins, so a point counts as inside as soon as one part holds it. The parts
// are captured by value, so the result may outlive the caller's list. An empty list yields 1e30
// everywhere, which is outside.
Sdf Union(std::vector<Sdf> parts)
{
    return [parts](float x, float y) {
        float d = 1e30f;
        for (const Sdf& s : parts)
            d = std::min(d, s(x, y));
        return d;
    };
}

// A soft round glow, strongest in the middle.
void Glow(Canvas& c, float cx, float cy, float r, Rgba col)
{
    // The radius must be above zero, because the colour function divides by it.
    c.Fill(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); },
           [=](float x, float y) {
               // Opacity falls with the square of the distance left to the rim, so the glow fades
               // out without a visible edge. With r 14 and alpha 0.5, a point 7 px from the middle
               // gets k 0.5 and alpha 0.125.
               float k = 1.0f - std::clamp(std::hypot(x - cx, y - cy) / r, 0.0f, 1.0f);
               return Rgba{col.r, col.g, col.b, col.a * k * k};
           });
}

// Walks round the centre and alternates outer tips with inner notches, so the polygon has twice as
// many corners as points. With turn 0 the first tip points straight up, since y grows downwards:
// Star(64, 64, 46, 19, 5, 0) starts at (64, 18) and goes on to about (75.2, 48.6).
std::vector<Pt> Star(float cx, float cy, float outer, float inner, int points, float turn)
{
    std::vector<Pt> v;
    for (int i = 0; i < points * 2; ++i) {
        // kPi * i is already a float, so the division by points keeps its fraction.
        float a = turn + kPi * i / points;
        float r = (i % 2) ? inner : outer;
        v.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return v;
}

// The night sky behind the cut-scene: deep blue to violet, with stars.
Canvas PaintSky()
{
    Canvas c(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            c.At(x, y) = Mix(Hex(0x060a1e), Hex(0x2a1e48), y / 767.0f);
    // The seed is fixed and the stars share one sequence of numbers: x, y, radius, then opacity.
    // Adding or reordering a draw changes the stars that follow.
    content::Rng rng(23u);
    for (int i = 0; i < 160; ++i) {
        float x = rng.Range(0.0f, 1024.0f), y = rng.Range(0.0f, 560.0f), r = rng.Range(0.6f, 1.8f);
        c.FillColor(x - 3, y - 3, x + 3, y + 3, [=](float px, float py) { return SdCircle(px, py, x, y, r); },
                    Hex(0xfff8e0, rng.Range(0.4f, 1.0f)));
    }
    return c;
}

// Three rows of hills against the night, lit windows in the nearest row; clear above.
Canvas PaintHills()
{
    Canvas c(1024, 320);
    const Rgba rows[3] = {Hex(0x1c2a44), Hex(0x142034), Hex(0x0b1322)};
    // Rows are painted from far to near, so a nearer hill covers the foot of the one behind it.
    // The base lines are 90, 160 and 230, with amplitudes 60, 48 and 36.
    for (int row = 0; row < 3; ++row) {
        float base = 90.0f + row * 70.0f;
        float amp = 60.0f - row * 12.0f;
        c.Fill(0, 0, 1023, 319,
               [=](float x, float y) {
                   // The two weights add up to 1, so the ridge stays within base plus or minus
                   // amp; the first row lies between y 30 and 150. The row number shifts the waves
                   // to keep the three outlines from running in parallel.
                   float ridge = base - amp * (0.55f * std::sin(x * (0.006f + row * 0.002f) + row * 1.7f) +
                                               0.45f * std::sin(x * 0.017f + row * 0.6f));
                   // Positive above the ridge and negative below it, so everything under the line
                   // is filled. This is the vertical distance, not the shortest one to the slope.
                   return ridge - y;
               },
               [=](float x, float y) {
                   float n = Fbm(x * 0.02f, y * 0.02f, 11u + row, 3);
                   return Shade(rows[row], 0.85f + 0.3f * n);
               });
    }
    content::Rng rng(7u);
    for (int i = 0; i < 14; ++i) {
        float x = rng.Range(40.0f, 980.0f), y = rng.Range(250.0f, 300.0f);
        // The halo goes down first so that the window pane stays crisp on top of it.
        Glow(c, x, y, 14.0f, Hex(0xffc060, 0.5f));
        c.FillColor(x - 4, y - 5, x + 4, y + 5, [=](float px, float py) { return SdRoundBox(px, py, x - 3, y - 4, x + 3, y + 4, 1); },
                    Hex(0xffd890));
    }
    return c;
}

// The halo reaches the picture's border at radius 80 and the disc of radius 46 is painted over its
// bright middle, which leaves a faint ring of light around the moon.
Canvas PaintMoon()
{
    Canvas c(160, 160);
    Glow(c, 80, 80, 80, Hex(0xdfe8ff, 0.45f));
    c.Fill(0, 0, 159, 159, [](float x, float y) { return SdCircle(x, y, 80, 80, 46); }, [](float x, float y) {
        float n = Fbm(x * 0.08f, y * 0.08f, 5u, 4);
        // The light is centred up and left of the disc's middle, at (66, 66). It starts at 1.1
        // there and drops to about 0.74 at the opposite rim, before the noise is applied.
        float light = 1.1f - 0.25f * std::hypot(x - 66, y - 66) / 46.0f;
        return Shade(Hex(0xf2efe0), light * (0.85f + 0.2f * n));
    });
    // Centre x, centre y and radius of each crater. All four end within 32 px of the moon's
    // centre, well inside the disc; keep new ones there, because nothing cuts them off at the rim.
    const float craters[4][3] = {{64, 70, 9}, {94, 86, 6}, {76, 104, 7}, {98, 62, 4}};
    for (const auto& k : craters)
        c.FillColor(k[0] - k[2], k[1] - k[2], k[0] + k[2], k[1] + k[2],
                    [=](float x, float y) { return SdCircle(x, y, k[0], k[1], k[2]); }, Hex(0xb8b4a0, 0.55f));
    return c;
}

Canvas PaintStar()
{
    Canvas c(128, 128);
    Glow(c, 64, 64, 64, Hex(0xfff0a0, 0.55f));
    const std::vector<Pt> star = Star(64, 64, 46, 19, 5, 0.0f);
    // The stroke comes before the fill, so the gold covers whatever part of the outline lies
    // inside the star.
    StrokePolygon(c, star, 2.5f, Hex(0x7a4a10, 0.9f));
    c.Fill(0, 0, 127, 127, [star](float x, float y) { return SdPolygon(x, y, star); }, [](float x, float y) {
        // Brightness runs along the diagonal: 1.25 at the top left corner, 1.0 in the middle and
        // about 0.75 at the bottom right.
        float light = 1.25f - 0.5f * ((x + y) / 256.0f);
        return Shade(Hex(0xffcf40), light);
    });
    return c;
}

// A paper sky lantern glowing from inside.
Canvas PaintLantern()
{
    Canvas c(96, 128);
    Glow(c, 48, 62, 48, Hex(0xffa040, 0.5f));
    const std::vector<Pt> body = {{26, 22}, {70, 22}, {80, 96}, {16, 96}};
    // Taking 4 from the distance grows the body by 4 px on all sides and rounds its corners.
    c.Fill(0, 0, 95, 127, [body](float x, float y) { return SdPolygon(x, y, body) - 4.0f; }, [](float x, float y) {
        // The bright spot sits low in the body, at (48, 80), and has faded to the dark orange 70
        // px away.
        float k = 1.0f - std::clamp(std::hypot(x - 48, y - 80) / 70.0f, 0.0f, 1.0f);
        return Mix(Hex(0xc85018), Hex(0xffe090), k);
    });
    // Ribs of the paper. Their lower ends move outwards by 0.3 of their offset from the middle, to
    // follow the flaring sides: 36 ends at 32.4, 48 stays straight and 60 ends at 63.6.
    for (float x : {36.0f, 48.0f, 60.0f})
        c.FillColor(0, 0, 95, 127, [x](float px, float py) { return SdSegment(px, py, x, 24, x + (x - 48) * 0.3f, 96, 0.8f); },
                    Hex(0x803010, 0.5f));
    Glow(c, 48, 104, 10, Hex(0xffffc0, 0.9f));
    return c;
}

// The conversation's backdrop: the menu dimmed, a wooden panel along the bottom.
Canvas PaintTalkPanel()
{
    // The whole canvas starts as a translucent dark colour, and this is what dims the picture
    // behind the panel.
    Canvas c(1024, 768, Hex(0x05070c, 0.55f));
    c.Fill(40, 470, 984, 744, [](float x, float y) { return SdRoundBox(x, y, 40, 470, 984, 744, 18); }, [](float x, float y) {
        // The noise changes twelve times faster down than across, which stretches it into
        // horizontal wood grain.
        float grain = Fbm(x * 0.01f, y * 0.12f, 21u, 4);
        return Shade(Hex(0x5a3a20), 0.75f + 0.45f * grain);
    });
    c.Fill(52, 482, 972, 732, [](float x, float y) { return SdRoundBox(x, y, 52, 482, 972, 732, 12); }, [](float x, float y) {
        float grain = Fbm(x * 0.02f, y * 0.2f, 22u, 3);
        return Shade(Hex(0x2a1a10), 0.9f + 0.2f * grain);
    });
    // The absolute value of a distance, less a half width, turns a solid shape into a band along
    // its outline; here the band is 3 px wide. The frames, rings and borders elsewhere use the
    // same form.
    c.FillColor(40, 470, 984, 744, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 44, 474, 980, 740, 16)) - 1.5f; },
                Hex(0xd8a858, 0.8f));
    return c;
}

// A framed portrait; look 0 the keeper (grey hair, shawl), 1 the traveller (blue hood).
Canvas PaintPortrait(int look)
{
    // The layers go from back to front: backdrop, shoulders, hood, face, hair, eyes, mouth and
    // finally the frame, which covers what runs into the border. Any look other than 0 takes the
    // traveller's colours, but the hood needs exactly 1.
    Canvas c(220, 230);
    const Rgba back = look == 0 ? Hex(0x6a4830) : Hex(0x2c3c58);
    c.Fill(0, 0, 219, 229, [](float x, float y) { return SdRoundBox(x, y, 4, 4, 216, 226, 10); }, [=](float x, float y) {
        float k = 1.0f - std::clamp(std::hypot(x - 110, y - 90) / 180.0f, 0.0f, 1.0f);
        return Shade(back, 0.6f + 0.6f * k);
    });
    const Rgba cloth = look == 0 ? Hex(0x8a2a3a) : Hex(0x3050a0);
    // Shoulders.
    c.Fill(0, 0, 219, 229, [](float x, float y) { return std::max(SdEllipse(x, y, 110, 236, 92, 70), y > 222 ? 1.0f : -1.0f); },
           [=](float, float y) { return Shade(cloth, 1.1f - (y - 170) / 160.0f); });
    if (look == 1) // hood behind the head
        c.Fill(0, 0, 219, 229, [](float x, float y) { return SdEllipse(x, y, 110, 100, 62, 74); },
               [=](float, float y) { return Shade(cloth, 0.85f + 0.3f * (1.0f - y / 200.0f)); });
    const Rgba skin = look == 0 ? Hex(0xe8c0a0) : Hex(0xd8a880);
    c.Fill(0, 0, 219, 229, [](float x, float y) { return SdEllipse(x, y, 110, 106, 42, 52); }, [=](float x, float y) {
        float light = 1.15f - 0.3f * std::hypot(x - 96, y - 92) / 60.0f;
        return Shade(skin, light);
    });
    // The max with y - 82 keeps the part of the ellipse above that line. Hair is painted after the
    // face, so it hides the forehead but stays clear of the eyes at y 105.
    if (look == 0) // grey hair over the forehead and a bun
        c.Fill(0, 0, 219, 229,
               Union({[](float x, float y) { return std::max(SdEllipse(x, y, 110, 88, 48, 42), y - 82.0f); },
                      [](float x, float y) { return SdCircle(x, y, 110, 40, 20); }}),
               [](float x, float y) { return Shade(Hex(0xc8c8d0), 0.85f + 0.3f * Fbm(x * 0.2f, y * 0.2f, 3u, 2)); });
    for (float ex : {94.0f, 126.0f}) {
        c.FillColor(ex - 7, 98, ex + 7, 112, [ex](float x, float y) { return SdEllipse(x, y, ex, 105, 6, 4.5f); }, Hex(0xffffff));
        c.FillColor(ex - 4, 101, ex + 4, 109, [ex](float x, float y) { return SdCircle(x, y, ex, 105, 3); }, Hex(0x302018));
    }
    c.FillColor(96, 128, 124, 140, [](float x, float y) { return SdSegment(x, y, 100, 134, 120, 134, 2.0f); }, Hex(0x8a3a30));
    c.FillColor(0, 0, 219, 229, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, 216, 226, 10)) - 3.0f; },
                Hex(0xd8a858));
    return c;
}

// A parchment map with a dotted path to a cross.
Canvas PaintMap()
{
    Canvas c(320, 220);
    c.Fill(0, 0, 319, 219, [](float x, float y) { return SdRoundBox(x, y, 6, 6, 314, 214, 6); }, [](float x, float y) {
        float n = Fbm(x * 0.03f, y * 0.03f, 31u, 4);
        // The distance is negative inside, so its negation grows inwards: 0 at the rim and 1 from
        // 30 px on. The rim is thereby darkened to 0.7 of the inner brightness.
        float edge = std::clamp(-SdRoundBox(x, y, 6, 6, 314, 214, 6) / 30.0f, 0.0f, 1.0f);
        return Shade(Hex(0xe8d2a0), (0.75f + 0.3f * n) * (0.7f + 0.3f * edge));
    });
    // Fourteen dots need thirteen steps, so t runs from 0 to exactly 1. The first dot is at (40,
    // 170) and the last near (270, 52), close to the cross's centre at (275, 55). The cross is
    // painted afterwards and lies on top.
    for (int i = 0; i < 14; ++i) {
        float t = i / 13.0f;
        float x = 40 + 230 * t, y = 170 - 110 * t + 30 * std::sin(t * 6.0f);
        c.FillColor(x - 4, y - 4, x + 4, y + 4, [=](float px, float py) { return SdCircle(px, py, x, y, 3); }, Hex(0x8a2a20));
    }
    c.FillColor(250, 30, 300, 80,
                Union({[](float x, float y) { return SdSegment(x, y, 262, 42, 288, 68, 3.5f); },
                       [](float x, float y) { return SdSegment(x, y, 288, 42, 262, 68, 3.5f); }}),
                Hex(0xa02018));
    return c;
}

Canvas PaintKey()
{
    Canvas c(200, 100);
    Glow(c, 100, 50, 50, Hex(0xfff0c0, 0.35f));
    // The bow is a ring between radii 17 and 35. The shaft starts at x 74, inside the ring's outer
    // edge, and both teeth start above the shaft's lower edge, so the parts merge into one
    // outline.
    const Sdf key = Union({[](float x, float y) { return std::fabs(SdCircle(x, y, 50, 50, 26)) - 9; },
                           [](float x, float y) { return SdRoundBox(x, y, 74, 44, 178, 56, 3); },
                           [](float x, float y) { return SdRoundBox(x, y, 140, 52, 152, 80, 2); },
                           [](float x, float y) { return SdRoundBox(x, y, 160, 52, 172, 72, 2); }});
    // A dark copy grown by 2.5 px goes first; the gold key painted over it leaves a rim of that
    // width.
    c.Fill(0, 0, 199, 99, [key](float x, float y) { return key(x, y) - 2.5f; }, [](float, float) { return Hex(0x2a1a08, 0.9f); });
    c.Fill(0, 0, 199, 99, key, [](float x, float y) { return Shade(Hex(0xe0b040), 1.3f - 0.6f * (x / 400.0f + y / 200.0f)); });
    return c;
}

// The frame drawn over a conversation answer, 600 x 40; look 0 normal, 1 under the pointer,
// 2 pressed. Each look is a picture of its own: a button takes its rectangles from its
// sprite's texture region, so each sprite starts at the texture's corner.
Canvas PaintAnswerFrame(int look)
{
    // The looks share their geometry and differ in colour and opacity alone, so the frame doesn't
    // jump when the pointer enters or presses. Any look other than 0 or 1 is painted as pressed.
    Canvas c(600, 40);
    const Rgba edge = look == 0 ? Hex(0xd8a858, 0.35f) : (look == 1 ? Hex(0xffd070, 0.95f) : Hex(0xfff0b0, 1.0f));
    // Never fully clear inside: the menu tests buttons by their pixels.
    const float fill = look == 0 ? 0.03f : (look == 1 ? 0.18f : 0.3f);
    // The weakest fill, 0.03, comes to about 8 on a scale of 255, faint to the eye but not zero.
    c.FillColor(0, 0, 600, 40, [](float x, float y) { return SdRoundBox(x, y, 1, 1, 599, 39, 8); }, Hex(0xffd070, fill));
    c.FillColor(0, 0, 600, 40, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, 598, 38, 8)) - 1.2f; }, edge);
    // A bullet at the left, where the answer's text leaves room for it.
    const std::vector<Pt> bullet = Star(20, 20, 9, 4, 4, 0.0f);
    c.FillColor(8, 8, 32, 32, [bullet](float x, float y) { return SdPolygon(x, y, bullet); },
                look == 0 ? Hex(0xd8a858) : Hex(0xffe8a0));
    return c;
}

// The conversation's continue button, 180 x 48, looks as PaintAnswerFrame.
Canvas PaintContinueButton(int look)
{
    Canvas c(180, 48);
    // Pressing darkens the wood below its resting shade, while the answer frame gets brighter when
    // pressed.
    const Rgba wood = look == 0 ? Hex(0x7a5028) : (look == 1 ? Hex(0x9a6a34) : Hex(0x5a3a1c));
    c.Fill(0, 0, 180, 48, [](float x, float y) { return SdRoundBox(x, y, 2, 2, 178, 46, 12); },
           [=](float x, float y) { return Shade(wood, 1.2f - 0.4f * y / 48.0f + 0.1f * Fbm(x * 0.1f, y * 0.3f, 41u, 2)); });
    c.FillColor(0, 0, 180, 48, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 3, 3, 177, 45, 11)) - 1.3f; },
                Hex(0xe8c070));
    // Two chevrons at the right; the word comes from the button's text.
    for (float dx : {0.0f, 12.0f})
        c.FillColor(140, 10, 175, 38,
                    Union({[=](float x, float y) { return SdSegment(x, y, 146 + dx, 16, 156 + dx, 24, 2.2f); },
                           [=](float x, float y) { return SdSegment(x, y, 156 + dx, 24, 146 + dx, 32, 2.2f); }}),
                    Hex(0xfff0c0));
    return c;
}

// Sounds, mono 22050 Hz.
constexpr int kRate = 22050;

// Adds one struck note to what the buffer already holds, so that notes can overlap. t0 is in
// seconds and must not be negative, since it becomes an unsigned index; a start past the end adds
// nothing. The note rings until the buffer ends, and decay must be above zero.
void Bell(std::vector<float>& out, float t0, float freq, float amp, float decay)
{
    const float partials[3] = {1.0f, 2.0f, 3.01f};
    float k = 1.0f;
    for (float p : partials) {
        for (size_t i = static_cast<size_t>(t0 * kRate); i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate - t0;
            // Higher partials fade sooner: with decay 0.8 they fall to 1/e after about 0.8, 0.4
            // and 0.27 seconds. The second factor ramps up from zero over 2.5 ms, which avoids a
            // click at the start.
            float env = std::exp(-t / (decay / p)) * std::min(1.0f, t * 400.0f);
            out[i] += amp * k * env * std::sin(2.0f * kPi * freq * p * t);
        }
        k *= 0.4f;
    }
}

// A rising arpeggio of soft bells: the star appears.
std::vector<float> Chime()
{
    std::vector<float> s(static_cast<size_t>(2.5f * kRate), 0.0f);
    const float notes[4] = {659.3f, 784.0f, 987.8f, 1318.5f};
    // The notes start 0.12 s apart and ring on together, so their sum can go past 1. The level is
    // therefore set once, after the last note.
    for (int i = 0; i < 4; ++i)
        Bell(s, 0.12f * i, notes[i], 0.5f, 0.8f);
    content::Normalise(s, 0.6f);
    return s;
}

// Wind: filtered noise that swells and settles.
std::vector<float> Wind()
{
    const size_t n = static_cast<size_t>(4.0f * kRate);
    std::vector<float> s(n);
    content::Rng rng(17u);
    float lp1 = 0.0f, lp2 = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // The smoothing factor drifts between 0.02 and 0.05, so the wind gets duller and brighter
        // as it blows.
        float cutoff = 0.02f + 0.03f * (0.5f + 0.5f * std::sin(t * 1.7f));
        // Two one-pole low-pass filters in a row: each moves a small part of the way to its input.
        // The second takes the first's new value and removes more of the hiss than one alone.
        lp1 += cutoff * (rng.Range(-1.0f, 1.0f) - lp1);
        lp2 += cutoff * (lp1 - lp2);
        // Squared below, this gives 0 at the start, 0.5 after one second, 1 at two seconds and
        // nearly 0 at the end, so the sound has no hard edges. The 4 must match the length used
        // for n.
        float env = std::sin(kPi * t / 4.0f);
        s[i] = lp2 * env * env;
    }
    content::Normalise(s, 0.45f);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto pictures = root / "Data" / "Textures" / "Movies";
    // Paint is a plain function pointer. The lambdas in the table convert to it because they
    // capture nothing, so each look has to be written out as a literal.
    struct Job { const char* file; Canvas (*paint)(); };
    const Job jobs[] = {{"cut_sky.png", PaintSky},               {"cut_hills.png", PaintHills},           {"cut_moon.png", PaintMoon},
                        {"cut_star.png", PaintStar},             {"cut_lantern.png", PaintLantern},
                        {"talk_panel.png", PaintTalkPanel},      {"talk_keeper.png", [] { return PaintPortrait(0); }},
                        {"talk_traveller.png", [] { return PaintPortrait(1); }},
                        {"answer_map.png", PaintMap},            {"answer_key.png", PaintKey},
                        {"answer_frame.png", [] { return PaintAnswerFrame(0); }},
                        {"answer_frame_over.png", [] { return PaintAnswerFrame(1); }},
                        {"answer_frame_pressed.png", [] { return PaintAnswerFrame(2); }},
                        {"continue.png", [] { return PaintContinueButton(0); }},
                        {"continue_over.png", [] { return PaintContinueButton(1); }},
                        {"continue_pressed.png", [] { return PaintContinueButton(2); }}};
    // Stops at the first picture that can't be written and returns 1. Pictures written before it
    // stay on disk, and no sound is made.
    for (const Job& j : jobs) {
        Canvas c = j.paint();
        if (!content::WritePng(pictures / j.file, c.Width(), c.Height(), c.ToBytes()))
            return 1;
    }
    const auto sounds = root / "Data" / "Sounds";
    if (!content::WriteWav(sounds / "movie_chime.wav", kRate, Chime()) ||
        !content::WriteWav(sounds / "movie_wind.wav", kRate, Wind()))
        return 1;
    return 0;
}
