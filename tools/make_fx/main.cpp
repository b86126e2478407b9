// make_fx OUT: writes the demo's particle effect files into OUT/Data/Scripts/Particles/ and
// their frame images and the flashlight's sprite into OUT/Data/Sprites/fx_textures/ (PNG, RGBA).
#include "../common/ContentIo.h"

#include <cmath>
#include <string>

namespace {

// An RGBA picture of four bytes a pixel, rows from the top down with no padding. It starts as
// zeroes, so pixels that are not drawn stay fully transparent. `rgba` holds width * height * 4
// bytes, and main hands it to WritePng with the same width and height.
struct Image {
    int width, height;
    std::vector<std::uint8_t> rgba;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    // Marks a white pixel and keeps the larger of the stored and the new alpha, so overlapping
    // shapes merge instead of adding up or erasing each other. Coordinates outside the image are
    // dropped and alpha is clamped to 0..1, which lets callers pass raw distances.
    void Put(int x, int y, float alpha)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // With 51 (0.2) stored, a new alpha of 0.1 leaves 51, while 0.5 raises it to 128.
        const float a = std::fmax(p[3] / 255.0f, std::fmin(1.0f, std::fmax(0.0f, alpha)));
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
    }
};

// A soft round glow filling a cell: alpha falls from the centre to the edge.
void Glow(Image& img, int cx, int cy, int size, float power)
{
    // `cx` and `cy` are the cell's top left corner, not its centre. Distances are taken at pixel
    // centres and scaled so that 1 is the cell's edge: in a cell of 32 the innermost pixels have d
    // = 0.044, and power 2 gives them alpha 233.
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // In the corners d exceeds 1, and std::pow of a negative base with a fractional power
            // such as 1.6 is NaN, so those pixels are skipped.
            if (d < 1.0f)
                img.Put(cx + x, cy + y, std::pow(1.0f - d, power));
        }
}

// A snow flake of `arms` arms with side twigs, antialiased by distance to its segments.
void Flake(Image& img, int ox, int oy, int size, int arms, float twig)
{
    // The arms stop 1.5 pixels short of the cell's edge: their half width of 1 plus half a pixel
    // of soft rim fits there without reaching the next cell of the sheet.
    const float r = size / 2.0f - 1.5f, c = size / 2.0f;
    const float pi = 3.14159265f;
    // Works in the cell's own coordinates; `ox` and `oy` are added just when a pixel is put. The
    // two ends must differ, as the projection divides by the squared length.
    auto segment = [&](float x0, float y0, float x1, float y1, float width) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float vx = x1 - x0, vy = y1 - y0;
                // The share of the way along the segment that lies nearest the pixel. Clamping it
                // to 0..1 gives the segment round ends.
                float t = ((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy);
                t = std::fmax(0.0f, std::fmin(1.0f, t));
                const float dx = px - (x0 + t * vx), dy = py - (y0 + t * vy);
                const float d = std::sqrt(dx * dx + dy * dy);
                // `width` is half the thickness. With 1, alpha is full up to a distance of 0.5 and
                // gone at 1.5; Put clamps what lies beyond.
                img.Put(ox + x, oy + y, width + 0.5f - d);
            }
    };
    for (int a = 0; a < arms; ++a) {
        const float ang = a * 2.0f * pi / arms;
        const float ex = c + std::cos(ang) * r, ey = c + std::sin(ang) * r;
        segment(c, c, ex, ey, 1.0f);
        if (twig > 0.0f) {
            // Twigs leave the arm at 55% of its length, 0.6 radians to either side. Their length
            // is `twig` times r: 0.35 in a cell of 32 gives 14.5 * 0.35, about 5 pixels.
            const float mx = c + std::cos(ang) * r * 0.55f, my = c + std::sin(ang) * r * 0.55f;
            for (float side : {-0.6f, 0.6f})
                segment(mx, my, mx + std::cos(ang + side) * r * twig, my + std::sin(ang + side) * r * twig, 0.7f);
        }
    }
    Glow(img, ox + size / 2 - 3, oy + size / 2 - 3, 6, 1.0f);
}

// A four-pointed star with a glowing centre.
void Star(Image& img, int size)
{
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::fabs(x + 0.5f - c) / c, dy = std::fabs(y + 0.5f - c) / c;
            // Two crossed rays, each fading over the half size along its length but eight times
            // faster across, so at size 32 a ray ends 2 pixels from its axis. Both factors are
            // clamped before they are multiplied, since two negative ones would give a positive
            // product.
            const float ray = std::fmax(std::fmax(0.0f, 1.0f - dx) * std::fmax(0.0f, 1.0f - dy * 8.0f),
                                        std::fmax(0.0f, 1.0f - dy) * std::fmax(0.0f, 1.0f - dx * 8.0f));
            const float d = std::sqrt(dx * dx + dy * dy);
            const float core = d < 1.0f ? std::pow(1.0f - d, 3.0f) : 0.0f;
            img.Put(x, y, std::fmin(1.0f, ray + core));
        }
}

struct Effect {
    const char* file;
    const char* text;
};

// The image lines must agree with the pictures main draws: `2 2 32 32` fits the 64 x 64 snow sheet
// of four cells, `1 1 32 32` the single spark and star. Each text starts right after the opening
// bracket, so `particles 1` is its first line.
const Effect kEffects[] = {
    {"snow.fx", R"(particles 1
# Snow over the whole menu: flakes of four shapes born along a line above the screen,
# falling slowly with a little wind; the cursor wake pushes them aside.
emitter snow
  area 1200 40
  direction 90
  type flakes
    image snow.png 2 2 32 32
    frames random
    rate 22
    burst 60
    max 900
    life 14 20
    speed 30 65
    angle 0 30
    gravity 6 2
    spin -40 40
    size 10 14
    color FFFFFF E8F0FF
    alpha 235 200
  end
end
)"},
    {"collect_trail.fx", R"(particles 1
# The golden trail of a collected object: additive sparks that stay where they were born.
emitter collect_trail
  position_mode 0
  type sparks
    image spark.png 1 1 32 32
    rate 140
    max 600
    life 0.35 0.7
    speed 10 45
    angle 0 360
    gravity 0 30
    size 22 3
    color FFE9A0 FF9020
    alpha 255 0
    intense 1
  end
end
)"},
    {"dialog_sparkle.fx", R"(particles 1
# Twinkling stars over a dialog.
emitter dialog_sparkle
  area 360 240
  type stars
    image star.png 1 1 32 32
    rate 10
    burst 4
    max 80
    life 0.8 1.6
    speed 0 8
    angle -90 60
    spin 60 160
    size 26 2
    color FFFFFF FFE0A0
    alpha 255 60
    intense 1
  end
end
)"},
    {"cursor_wake.fx", R"(particles 1
# Pale sparks left along the path of the cursor.
emitter cursor_wake
  position_mode 0
  type wake
    image spark.png 1 1 32 32
    rate 70
    max 300
    life 0.4 0.8
    speed 4 20
    angle 0 360
    size 14 2
    color D8ECFF 80B0FF
    alpha 220 0
    intense 1
  end
end
)"},
    {"water_flow.fx", R"(particles 1
# Water running through a pipe: pale blue drops that rise, spread and fall back over a second;
# the pipe games start it again while the water runs.
emitter water_flow
  duration 1
  position_mode 0
  type drops
    image spark.png 1 1 32 32
    rate 90
    max 300
    life 0.5 0.9
    speed 30 70
    angle -90 60
    gravity 0 140
    size 30 10
    color 9CD0FF 2C6CD8
    alpha 230 0
    intense 1
  end
end
)"},
    // The hint: the stream toward the hinted place and the glow that burns there.
    {"hint_move.fx", R"(particles 1
# The hint on its way: a thin stream of golden sparks shot from the hint button; the game turns
# the emitter toward the hinted place and takes away the sparks that reach it.
emitter Get_Hint_Move
  duration 1.2
  position_mode 0
  type stream
    image spark.png 1 1 32 32
    rate 45
    max 400
    life 3.5 3.5
    speed 420 460
    angle 0 4
    size 26 14
    color FFF2B0 FFC040
    alpha 255 200
    intense 1
  end
end
)"},
    {"hint_target.fx", R"(particles 1
# The hint at its target: a glow that swells and fades over and over, with stars around it.
emitter Get_Hint
  duration 4
  type glow
    image spark.png 1 1 32 32
    rate 3
    burst 2
    max 40
    life 0.9 1.0
    speed 0 0
    angle 0 360
    size 60 130
    color FFF0A0 FFB030
    alpha 200 0
    intense 1
  end
  type stars
    image star.png 1 1 32 32
    rate 30
    max 200
    life 0.5 1.0
    speed 20 60
    angle 0 360
    spin 60 160
    size 22 4
    color FFFFFF FFD060
    alpha 255 0
    intense 1
  end
end
)"},
};

} // namespace

// Stops at the first file that can't be written and returns 1; files written before it stay.
int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto scripts = root / "Data" / "Scripts" / "Particles";
    const auto textures = root / "Data" / "Sprites" / "fx_textures";
    for (const Effect& e : kEffects)
        if (!content::WriteText(scripts / e.file, e.text))
            return 1;

    // One flake per quarter: six arms with twigs, six plain arms, eight arms with twigs, and a
    // soft ball of 24 pixels set 4 pixels in from its cell's borders.
    Image snow(64, 64);
    Flake(snow, 0, 0, 32, 6, 0.35f);
    Flake(snow, 32, 0, 32, 6, 0.0f);
    Flake(snow, 0, 32, 32, 8, 0.25f);
    Glow(snow, 36, 36, 24, 1.6f);
    Image spark(32, 32);
    Glow(spark, 0, 0, 32, 2.0f);
    Image star(32, 32);
    Star(star, 32);
    // The flashlight: black with a round transparent hole and a soft rim.
    Image light(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float dx = (x + 0.5f - 128.0f) / 128.0f, dy = (y + 0.5f - 128.0f) / 128.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Zero up to 0.55 of the half width (about 70 pixels from the middle), one from 0.95
            // on, so the borders and corners are solid.
            const float t = std::fmin(1.0f, std::fmax(0.0f, (d - 0.55f) / 0.4f));
            std::uint8_t* p = &light.rgba[(static_cast<size_t>(y) * 256 + x) * 4];
            // Written straight into the buffer because Put paints white.
            p[0] = p[1] = p[2] = 0;
            // The smoothstep curve flattens both ends of the rim; halfway, at d = 0.75, alpha is
            // one half.
            p[3] = static_cast<std::uint8_t>(t * t * (3.0f - 2.0f * t) * 255.0f + 0.5f);
        }
    if (!content::WritePng(textures / "snow.png", snow.width, snow.height, snow.rgba) ||
        !content::WritePng(textures / "spark.png", spark.width, spark.height, spark.rgba) ||
        !content::WritePng(textures / "star.png", star.width, star.height, star.rgba) ||
        !content::WritePng(textures / "flashlight.png", light.width, light.height, light.rgba))
        return 1;
    return 0;
}
