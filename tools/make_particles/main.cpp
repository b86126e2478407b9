// make_particles OUT: writes the engine particle-system descriptions of the demo into
// OUT/Data/Scripts/Particles/ (128 bytes each, little-endian, field by field).
#include "../common/ContentIo.h"

#include <string>

namespace {

struct Range {
    float lo, hi;
};

struct Colour {
    float r, g, b, a;
};

struct ParticleKind {
    std::string file;
    std::int32_t emission;  // particles per second
    float lifetime;         // -1: until stopped
    Range life;
    float direction, spread; // radians; 0 points up
    bool relative;
    Range speed, gravity, radial, tangential;
    float sizeStart, sizeEnd, sizeVar;
    float spinStart, spinEnd, spinVar;
    Colour colourStart, colourEnd;
    float colourVar, alphaVar;
};

std::vector<std::uint8_t> Encode(const ParticleKind& k)
{
    std::vector<std::uint8_t> out;
    content::PutU32(out, 0); // the sprite comes from the resource declaration
    content::PutI32(out, k.emission);
    content::PutF32(out, k.lifetime);
    content::PutF32(out, k.life.lo);
    content::PutF32(out, k.life.hi);
    content::PutF32(out, k.direction);
    content::PutF32(out, k.spread);
    out.push_back(k.relative ? 1 : 0);
    out.insert(out.end(), 3, 0);
    for (Range r : {k.speed, k.gravity, k.radial, k.tangential}) {
        content::PutF32(out, r.lo);
        content::PutF32(out, r.hi);
    }
    for (float v : {k.sizeStart, k.sizeEnd, k.sizeVar, k.spinStart, k.spinEnd, k.spinVar})
        content::PutF32(out, v);
    for (Colour c : {k.colourStart, k.colourEnd})
        for (float v : {c.r, c.g, c.b, c.a})
            content::PutF32(out, v);
    content::PutF32(out, k.colourVar);
    content::PutF32(out, k.alphaVar);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const auto dir = content::OutputRoot(argc, argv) / "Data" / "Scripts" / "Particles";
    const float pi = 3.14159265f;
    const ParticleKind kinds[] = {
        // Golden sparkles bursting in every direction, for found objects and hints.
        {"sparkle.psi", 60, 0.5f, {0.4f, 0.9f}, 0.0f, 2.0f * pi, false, {40.0f, 120.0f}, {10.0f, 30.0f}, {-20.0f, 0.0f}, {-40.0f, 40.0f},
         0.6f, 0.05f, 0.3f, 0.0f, 6.0f, 0.5f, {1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.2f, 0.0f}, 0.2f, 0.0f},
        // Dust motes drifting upward without end, for the menu.
        {"dust.psi", 6, -1.0f, {3.0f, 5.0f}, 0.0f, 1.2f, false, {8.0f, 20.0f}, {-4.0f, -1.0f}, {0.0f, 0.0f}, {-6.0f, 6.0f},
         0.25f, 0.5f, 0.5f, 0.0f, 0.5f, 1.0f, {1.0f, 0.95f, 0.8f, 0.8f}, {1.0f, 0.9f, 0.7f, 0.0f}, 0.1f, 0.0f},
        // A cursor trail: short-lived particles that keep the sprite's tint and only fade.
        {"trail.psi", 40, -1.0f, {0.3f, 0.5f}, pi, 0.6f, true, {10.0f, 30.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
         0.4f, 0.1f, 0.2f, 0.0f, 0.0f, 0.0f, {-1.0f, 1.0f, 1.0f, 0.8f}, {-1.0f, 1.0f, 1.0f, 0.0f}, 0.0f, 0.1f},
    };
    for (const ParticleKind& k : kinds) {
        std::vector<std::uint8_t> bytes = Encode(k);
        if (bytes.size() != 128 || !content::WriteBytes(dir / k.file, bytes)) {
            std::fprintf(stderr, "bad particle description %s\n", k.file.c_str());
            return 1;
        }
    }
    return 0;
}
