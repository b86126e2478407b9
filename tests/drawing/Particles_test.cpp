// Particle-system description files and emission with the engine's seeded random numbers.
#include "DrawingFixture.h"

#include "engine/CSpriteParticleSystem.h"

#include <bit>
#include <cmath>

namespace particles_test {

namespace {

// A description file laid out field by field, little-endian.
class InfoFile
{
public:
    // All 128 bytes start as zero, so fields that a test does not set read as 0.
    InfoFile() : bytes(128, '\0') {}
    // Shifting puts the lowest byte first on every host, whatever its own byte order. Four bytes
    // are written, so the offset may be at most 124. Returning the object allows chained calls.
    InfoFile& U32(int offset, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(offset + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // Stores the bit pattern of the float, not its value converted to an integer.
    InfoFile& F(int offset, float v) { return U32(offset, std::bit_cast<uint32_t>(v)); }
    std::string bytes;
};

// Gravity, spin, direction and the variations stay 0. The end alpha at 116 is 0 as well, so
// particles fade out. A lifetime of -1 makes the system emit without end.
InfoFile Steady(int emission, float lifetime)
{
    InfoFile f;
    f.U32(0, 0xDEADBEEFu).U32(4, static_cast<uint32_t>(emission)).F(8, lifetime);
    f.F(12, 0.75f).F(16, 1.0f);    // life
    f.F(32, 10).F(36, 20);         // speed
    f.F(64, 1).F(68, 1);           // size
    f.F(88, 1).F(92, 1).F(96, 1).F(100, 1).F(104, 1).F(108, 1).F(112, 1).F(116, 0);
    return f;
}

} // namespace

using ParticleTest = DrawingTest;

TEST_F(ParticleTest, DescriptionIsReadFieldByField)
{
    InfoFile f;
    f.U32(0, 0x11111111u).U32(4, 25).F(8, -1).F(12, 0.5f).F(16, 1.5f).F(20, 0.25f).F(24, 3.0f);
    // A value other than 1, since whatever is not zero has to count as true.
    f.bytes[28] = 7;
    f.bytes[29] = 1; // padding, not read
    // Fills offsets 32 to 124 with 1 to 24. As no two fields share a value, two exchanged fields
    // would show up.
    for (int i = 0; i < 24; ++i)
        f.F(32 + 4 * i, static_cast<float>(i + 1));
    TParticleSystemInfo info;
    CSprite sprite(nullptr, 0, 0, 4, 4);
    info.sprite = &sprite;
    ASSERT_TRUE(ParseParticleSystemInfo(f.bytes.data(), f.bytes.size(), info));
    EXPECT_EQ(info.sprite, &sprite); // the first word is not read
    EXPECT_EQ(info.emission, 25);
    EXPECT_EQ(info.lifetime, -1);
    EXPECT_EQ(info.lifeMin, 0.5f);
    EXPECT_EQ(info.lifeMax, 1.5f);
    EXPECT_EQ(info.direction, 0.25f);
    EXPECT_EQ(info.spread, 3.0f);
    EXPECT_TRUE(info.relative);
    const float expected[] = {
        info.speedMin, info.speedMax, info.gravityMin, info.gravityMax, info.radialMin, info.radialMax,
        info.tangentialMin, info.tangentialMax, info.sizeStart, info.sizeEnd, info.sizeVar, info.spinStart,
        info.spinEnd, info.spinVar, info.colorStart.r, info.colorStart.g, info.colorStart.b, info.colorStart.a,
        info.colorEnd.r, info.colorEnd.g, info.colorEnd.b, info.colorEnd.a, info.colorVar, info.alphaVar};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(expected[i], static_cast<float>(i + 1)) << "field at " << 32 + 4 * i;

    TParticleSystemInfo untouched;
    untouched.emission = 99;
    // One byte short of a full description. The length has to be checked before the first field is
    // stored, or emission would no longer be 99.
    EXPECT_FALSE(ParseParticleSystemInfo(f.bytes.data(), 127, untouched));
    EXPECT_EQ(untouched.emission, 99);
    EXPECT_FALSE(ParseParticleSystemInfo(nullptr, 128, untouched));
}

TEST_F(ParticleTest, UnusableFilesNeverEmit)
{
    // Cut off at 100 bytes, while absent.psi is never entered: one name stands for a damaged file,
    // the other for a missing one.
    MemoryFiles()["short.psi"] = Steady(100, -1).bytes.substr(0, 100);
    CSprite sprite(nullptr, 0, 0, 4, 4);
    for (const char* name : {"short.psi", "absent.psi"}) {
        CSpriteParticleSystem ps(name, &sprite);
        // The sprite is set even when the description could not be read.
        EXPECT_EQ(ps.info.sprite, &sprite);
        ps.Fire();
        for (int i = 0; i < 10; ++i)
            ps.Advance(0.1f);
        EXPECT_EQ(ps.particleCount, 0) << name;
        ps.Draw();
    }
    EXPECT_NE(Log().find("short.psi"), std::string::npos);
    EXPECT_NE(Log().find("absent.psi"), std::string::npos);
}

TEST_F(ParticleTest, EmissionCarriesTheFractionOver)
{
    MemoryFiles()["four.psi"] = Steady(4, -1).bytes;
    CSprite sprite(nullptr, 0, 0, 4, 4);
    CSpriteParticleSystem ps("four.psi", &sprite);
    EXPECT_EQ(ps.info.sprite, &sprite);
    ps.Fire();
    EXPECT_EQ(ps.age, -1);
    // 4 per second over 0.125 s is half a particle per call. The sums 0.5, 1, 1.5, 2, 2.5 and 3
    // give these counts; dropping the fraction each time would never emit one. At 0.75 s in all,
    // no particle is old enough to die.
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int want : expected) {
        ps.Advance(0.125f);
        EXPECT_EQ(ps.particleCount, want);
    }
}

TEST_F(ParticleTest, LifetimeEndsEmissionAndParticlesDieOut)
{
    TParticleSystemInfo info;
    ASSERT_TRUE(ParseParticleSystemInfo(Steady(10, 2).bytes.data(), 128, info));
    CSpriteParticleSystem ps(info);
    ps.Fire();
    EXPECT_EQ(ps.age, 0);
    // Four steps of 0.5 s reach the lifetime of 2 s, at which the age changes to the stopped mark.
    for (int i = 0; i < 4; ++i)
        ps.Advance(0.5f);
    EXPECT_EQ(ps.age, CSpriteParticleSystem::kStopped);
    // Particles outlive the emission: stopping leaves them to age and die by themselves.
    const int alive = ps.particleCount;
    EXPECT_GT(alive, 0);
    ps.Advance(0.5f);
    EXPECT_LE(ps.particleCount, alive); // no new ones
    ps.Advance(0.5f);
    EXPECT_EQ(ps.particleCount, 0); // life is at most 1 s
}

TEST_F(ParticleTest, TheArrayHoldsAtMost500)
{
    TParticleSystemInfo info;
    // 2000000000 per second over 1000 s makes 2e12 particles due, more than a 32-bit int holds.
    // The number has to be limited before it is used as a count.
    ASSERT_TRUE(ParseParticleSystemInfo(Steady(2000000000, -1).bytes.data(), 128, info));
    CSpriteParticleSystem ps(info);
    ps.Fire();
    ps.Advance(1000.0f);
    EXPECT_EQ(ps.particleCount, 500);
    ps.Advance(0.01f);
    EXPECT_EQ(ps.particleCount, 500);
}

TEST_F(ParticleTest, MovesLeaveATrailOnlyWhileEmitting)
{
    TParticleSystemInfo info;
    InfoFile f = Steady(1000, -1);
    f.F(32, 0).F(36, 0); // no speed: particles stay where they are born
    ASSERT_TRUE(ParseParticleSystemInfo(f.bytes.data(), 128, info));

    CSpriteParticleSystem jump(info);
    jump.FireAt(0, 0);
    jump.Advance(0.01f);
    // Firing at a new place also moves the point from which the trail is drawn, so the roughly 100
    // particles of the next step are born around x = 1000 and none on the way.
    jump.FireAt(1000, 0);
    jump.Advance(0.1f);
    int near = 0, between = 0;
    for (int i = 0; i < jump.particleCount; ++i) {
        const float x = jump.particles[i].location.x;
        // The margins of 3 leave room for particles that are not born exactly on the spot.
        if (x > 997)
            ++near;
        else if (x > 3)
            ++between;
    }
    EXPECT_GT(near, 50);
    EXPECT_EQ(between, 0);

    CSpriteParticleSystem drag(info);
    drag.FireAt(0, 0);
    drag.Advance(0.01f);
    // A plain move keeps the old place as the start of the way, and the births of the next step
    // are spread between 0 and 1000.
    drag.SetPosition(1000, 0, false);
    drag.Advance(0.1f);
    between = 0;
    for (int i = 0; i < drag.particleCount; ++i)
        if (drag.particles[i].location.x > 100 && drag.particles[i].location.x < 900)
            ++between;
    EXPECT_GT(between, 30);
}

TEST_F(ParticleTest, MovingWithParticlesShiftsThemAll)
{
    TParticleSystemInfo info;
    ASSERT_TRUE(ParseParticleSystemInfo(Steady(100, -1).bytes.data(), 128, info));
    CSpriteParticleSystem ps(info);
    ps.FireAt(10, 10);
    ps.Advance(0.2f);
    ASSERT_GT(ps.particleCount, 0);
    // The copy keeps the places from before the move. It needs particles of its own, or the loop
    // would compare them with themselves.
    const CSpriteParticleSystem before(ps);
    EXPECT_EQ(before.particleCount, ps.particleCount);
    // The shift is the new place minus the old one: 60 - 10 = 50 and -40 - 10 = -50.
    ps.SetPosition(60, -40, true);
    for (int i = 0; i < ps.particleCount; ++i) {
        EXPECT_FLOAT_EQ(ps.particles[i].location.x, before.particles[i].location.x + 50);
        EXPECT_FLOAT_EQ(ps.particles[i].location.y, before.particles[i].location.y - 50);
    }
    // With true the living particles go at once instead of ageing out.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount, 0);
    EXPECT_EQ(ps.age, CSpriteParticleSystem::kStopped);
}

TEST_F(ParticleTest, BoundingBoxTracksTheParticles)
{
    TParticleSystemInfo info;
    ASSERT_TRUE(ParseParticleSystemInfo(Steady(100, -1).bytes.data(), 128, info));
    CSpriteParticleSystem ps(info);
    // Switched on before the first step, because the box is collected while the particles advance.
    ps.trackBoundingBox = true;
    ps.FireAt(100, 100);
    ps.Advance(0.1f);
    ps.Advance(0.1f);
    ps.scale = 2;
    // The box is scaled but not shifted by this value: around 100 * 2 = 200, where the shift would
    // put it near 1200, past the limit of 250.
    ps.transpositionX = 1000;
    engRect box;
    ps.GetBoundingBox(box);
    EXPECT_FALSE(box.clean);
    EXPECT_GT(box.x1, 150);
    EXPECT_LT(box.x2, 250);
    for (int i = 0; i < ps.particleCount; ++i)
        EXPECT_TRUE(box.x1 <= ps.particles[i].location.x * 2 && ps.particles[i].location.x * 2 <= box.x2);
}

TEST_F(ParticleTest, DrawRestoresTheSpriteColour)
{
    TParticleSystemInfo info;
    InfoFile f = Steady(100, -1);
    f.F(88, -1); // keep the sprite's tint
    ASSERT_TRUE(ParseParticleSystemInfo(f.bytes.data(), 128, info));
    CSprite sprite(nullptr, 0, 0, 4, 4);
    sprite.SetVertexColor(0x80123456u, -1);
    info.sprite = &sprite;
    CSpriteParticleSystem ps(info);
    ps.FireAt(0, 0);
    ps.Advance(0.5f);
    ps.Draw();
    ps.Draw(7);
    // Drawing tints the shared sprite for each particle, so its colour must come back after both
    // forms of Draw.
    EXPECT_EQ(sprite.GetColor(), 0x80123456u);
}

TEST_F(ParticleTest, DrawColoursEachParticle)
{
    TParticleSystemInfo info;
    InfoFile f = Steady(100, -1);
    f.F(88, 1).F(92, 0.5f).F(96, 0).F(100, 1); // colour at birth: orange, opaque
    // The same colour as at birth, so it stays constant and the expected values do not depend on a
    // particle's age.
    f.F(104, 1).F(108, 0.5f).F(112, 0).F(116, 1);
    ASSERT_TRUE(ParseParticleSystemInfo(f.bytes.data(), 128, info));
    CSprite sprite(nullptr, 0, 0, 4, 4);
    info.sprite = &sprite;
    CSpriteParticleSystem ps(info);
    ps.scale = 2;
    ps.transpositionX = 100;
    ps.FireAt(10, 10);
    ps.Advance(0.1f);
    ASSERT_EQ(ps.particleCount, 10);
    ps.Draw();
    ASSERT_EQ(engine.quads.size(), 10u);
    // 0.5 * 255 = 127.5 is cut off to 127, hence 7F and not 80.
    EXPECT_EQ(engine.quads[0].v[0].col, 0xFFFF7F00u);
    EXPECT_NEAR(engine.quads[3].v[0].x, ps.particles[3].location.x * 2 + 100, 1e-3f);
    EXPECT_NEAR(engine.quads[3].v[1].x - engine.quads[3].v[0].x, 4 * 2, 1e-3f); // size 1 times the scale
    engine.quads.clear();
    ps.Draw(0x20);
    // The argument takes the place of the alpha byte; red, green and blue stay those of the
    // particle.
    EXPECT_EQ(engine.quads[0].v[0].col, 0x20FF7F00u);

    // Red below 0: the sprite keeps its tint and the particle gives only the alpha.
    ps.info.colorStart.r = -1;
    sprite.SetVertexColor(0xFF123456u, -1);
    engine.quads.clear();
    ps.Draw();
    EXPECT_EQ(engine.quads[0].v[0].col, 0xFF123456u);
    EXPECT_EQ(sprite.GetColor(), 0xFF123456u);
}

} // namespace particles_test
