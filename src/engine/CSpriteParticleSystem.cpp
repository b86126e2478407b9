/*
 * Simulates and draws a fixed pool of sprite particles from a description parsed out of a byte
 * buffer or passed in directly. SetPosition records the path travelled, Advance ages and moves the
 * live particles and then emits new ones along that path, and Draw renders what Advance left
 * behind. Live particles fill the front of the array without gaps, and particleCount marks where
 * they end. The age field doubles as the emission state, so particles already in flight keep
 * moving after emission stops. Each constructor acquires the engine, and the destructor drops that
 * reference.
 */
#include "engine/CSpriteParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

Engine* CSpriteParticleSystem::s_Engine = nullptr;

namespace {

// Assembles the value byte by byte, lowest first, so neither the host's byte order nor the
// alignment of p matters: bytes 1, 2, 0, 0 give 513. The casts come before the shifts because a
// promoted signed int could overflow when shifted by 24.
uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

float ReadF32(const unsigned char* p)
{
    return std::bit_cast<float>(ReadU32(p));
}

// One colour channel as a byte; out-of-range and non-finite values are clamped.
uint32_t ChannelByte(float value)
{
    const float v = value * 255.0f;
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends up
    // as 0. Both range checks must come before the cast, since converting a float that does not
    // fit the integer type is undefined.
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    // Truncates rather than rounds: 0.5 becomes 127.5 and then 127.
    return static_cast<uint32_t>(v);
}

} // namespace

bool ParseParticleSystemInfo(const void* data, std::size_t size, TParticleSystemInfo& out)
{
    // Longer buffers are accepted and their tail is ignored. The check covers the highest read,
    // four bytes at offset 124.
    if (!data || size < kParticleSystemFileSize)
        return false;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    TParticleSystemInfo d;
    // The sprite is carried over from the caller's structure, because the final assignment to out
    // replaces every field.
    d.sprite = out.sprite;
    d.emission = static_cast<int32_t>(ReadU32(p + 4));
    d.lifetime = ReadF32(p + 8);
    d.lifeMin = ReadF32(p + 12);
    d.lifeMax = ReadF32(p + 16);
    d.direction = ReadF32(p + 20);
    d.spread = ReadF32(p + 24);
    // Only one byte holds the flag; offsets 29 to 31 are skipped and the next float starts at 32.
    d.relative = p[28] != 0;
    d.speedMin = ReadF32(p + 32);
    d.speedMax = ReadF32(p + 36);
    d.gravityMin = ReadF32(p + 40);
    d.gravityMax = ReadF32(p + 44);
    d.radialMin = ReadF32(p + 48);
    d.radialMax = ReadF32(p + 52);
    d.tangentialMin = ReadF32(p + 56);
    d.tangentialMax = ReadF32(p + 60);
    d.sizeStart = ReadF32(p + 64);
    d.sizeEnd = ReadF32(p + 68);
    d.sizeVar = ReadF32(p + 72);
    d.spinStart = ReadF32(p + 76);
    d.spinEnd = ReadF32(p + 80);
    d.spinVar = ReadF32(p + 84);
    d.colorStart = {ReadF32(p + 88), ReadF32(p + 92), ReadF32(p + 96), ReadF32(p + 100)};
    d.colorEnd = {ReadF32(p + 104), ReadF32(p + 108), ReadF32(p + 112), ReadF32(p + 116)};
    d.colorVar = ReadF32(p + 120);
    d.alphaVar = ReadF32(p + 124);
    out = d;
    return true;
}

CSpriteParticleSystem::CSpriteParticleSystem(const char* fileName, CSprite* sprite)
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
    // Must be set before parsing, which takes the sprite pointer from info and keeps it in the
    // result.
    info.sprite = sprite;
    if (s_Engine && fileName) {
        uint32_t size = 0;
        void* data = s_Engine->Resource_ReadFile(fileName, &size);
        if (!data) {
            s_Engine->System_WriteLog("Can't load particle system %s", fileName);
        } else {
            if (!ParseParticleSystemInfo(data, size, info))
                s_Engine->System_WriteLog("Particle system %s is shorter than %d bytes", fileName,
                                          static_cast<int>(kParticleSystemFileSize));
            // The buffer can go back whether or not parsing succeeded, because info holds copies
            // of the values and no pointer into it.
            s_Engine->Resource_ReleaseFile(data);
        }
    }
    boundingBox.MakeEmpty();
}

CSpriteParticleSystem::CSpriteParticleSystem(const TParticleSystemInfo& description) : info(description)
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
    boundingBox.MakeEmpty();
}

CSpriteParticleSystem::CSpriteParticleSystem(const CSpriteParticleSystem& other)
    : info(other.info), age(other.age), emissionRemainder(other.emissionRemainder),
      previousLocation(other.previousLocation), location(other.location),
      transpositionX(other.transpositionX), transpositionY(other.transpositionY), scale(other.scale),
      particleCount(other.particleCount), boundingBox(other.boundingBox),
      trackBoundingBox(other.trackBoundingBox)
{
    // The copy needs a reference of its own, since its destructor will drop one.
    s_Engine = AcquireEngine(ENGINE_VERSION);
    // Only live particles are copied; EmitOne overwrites a slot's fields before the slot counts as
    // live.
    std::copy(other.particles, other.particles + other.particleCount, particles);
}

CSpriteParticleSystem::~CSpriteParticleSystem()
{
    if (s_Engine)
        s_Engine->System_DropReference();
}

// Restarts the emission clock only. Live particles and the fractional emission remainder are kept,
// and with a lifetime of 0 the next Advance stops the system before it emits anything.
void CSpriteParticleSystem::Fire()
{
    age = (info.lifetime == -1.0f) ? kEndless : 0.0f;
}

void CSpriteParticleSystem::FireAt(float x, float y)
{
    // Stopping first makes SetPosition take its stopped branch, so the first particles appear at
    // the new place and not along a line from the old one.
    Stop(false);
    SetPosition(x, y, false);
    Fire();
}

void CSpriteParticleSystem::Stop(bool killParticles)
{
    age = kStopped;
    if (killParticles) {
        particleCount = 0;
        boundingBox.MakeEmpty();
    }
}

// Chooses what the move means for the next emission. Moving the particles shifts the whole
// picture, path start included; otherwise a running system remembers its old place so that new
// particles fill the gap, and a stopped one jumps without leaving a path.
void CSpriteParticleSystem::SetPosition(float x, float y, bool moveParticles)
{
    const engVector to(x, y);
    if (moveParticles) {
        const engVector d = to - location;
        for (int i = 0; i < particleCount; ++i)
            particles[i].location += d;
        previousLocation += d;
    } else if (age != kStopped) {
        previousLocation = location;
    } else {
        previousLocation = to;
    }
    location = to;
}

// Fills the first free slot and then counts it. The caller must ensure that particleCount is below
// kMaxParticles and that the engine pointer is set.
void CSpriteParticleSystem::EmitOne()
{
    Engine* e = s_Engine;
    TSpriteParticle& p = particles[particleCount];
    p.age = 0.0f;
    p.life = e->Random_NextFloat(info.lifeMin, info.lifeMax);
    // A random point on the segment travelled since the last Advance, so a fast-moving system
    // leaves a continuous trail instead of clumps.
    p.location = previousLocation + (location - previousLocation) * e->Random_NextFloat(0.0f, 1.0f);
    p.location.x += e->Random_NextFloat(-2.0f, 2.0f);
    p.location.y += e->Random_NextFloat(-2.0f, 2.0f);

    // Subtracting a quarter turn makes direction 0 point along negative y, which is up. The spread
    // is centred on the direction: a spread of 1 gives offsets from -0.5 to 0.5.
    float angle = info.direction - 1.5707964f + e->Random_NextFloat(0.0f, info.spread) - info.spread / 2.0f;
    if (info.relative)
        angle += engVector::GetAngle(previousLocation - location) + 1.5707964f;
    p.velocity = engVector(std::cos(angle), std::sin(angle)) * e->Random_NextFloat(info.speedMin, info.speedMax);

    p.gravity = e->Random_NextFloat(info.gravityMin, info.gravityMax);
    p.radialAccel = e->Random_NextFloat(info.radialMin, info.radialMax);
    p.tangentialAccel = e->Random_NextFloat(info.tangentialMin, info.tangentialMax);

    // The variation sets how far towards the end value a particle may start: with start 1, end 3
    // and variation 0.5 the size begins between 1 and 2. Spin and colour use the same scheme.
    p.size = e->Random_NextFloat(info.sizeStart, info.sizeStart + (info.sizeEnd - info.sizeStart) * info.sizeVar);
    // A constant rate that reaches the end value just as the life runs out: from 1.5 to 3 over 2
    // seconds is 0.75 per second.
    p.sizeDelta = (info.sizeEnd - p.size) / p.life;
    p.spin = e->Random_NextFloat(info.spinStart, info.spinStart + (info.spinEnd - info.spinStart) * info.spinVar);
    p.spinDelta = (info.spinEnd - p.spin) / p.life;

    const TParticleColor& s = info.colorStart;
    const TParticleColor& f = info.colorEnd;
    p.color.r = e->Random_NextFloat(s.r, s.r + (f.r - s.r) * info.colorVar);
    p.color.g = e->Random_NextFloat(s.g, s.g + (f.g - s.g) * info.colorVar);
    p.color.b = e->Random_NextFloat(s.b, s.b + (f.b - s.b) * info.colorVar);
    p.color.a = e->Random_NextFloat(s.a, s.a + (f.a - s.a) * info.alphaVar);
    p.colorDelta.r = (f.r - p.color.r) / p.life;
    p.colorDelta.g = (f.g - p.color.g) / p.life;
    p.colorDelta.b = (f.b - p.color.b) / p.life;
    p.colorDelta.a = (f.a - p.color.a) / p.life;

    if (trackBoundingBox)
        boundingBox.ExtendToPoint(p.location.x, p.location.y);
    ++particleCount;
}

void CSpriteParticleSystem::Advance(float dt)
{
    // Endless and stopped are negative and skip the clock. Expiry is decided before the emission
    // step below, so the update that reaches the lifetime emits nothing.
    if (age >= 0.0f) {
        age += dt;
        if (age >= info.lifetime)
            age = kStopped;
    }
    // The box is rebuilt from the survivors here and from new particles in EmitOne, so it can
    // shrink as well as grow.
    if (trackBoundingBox)
        boundingBox.MakeEmpty();

    int i = 0;
    while (i < particleCount) {
        TSpriteParticle& p = particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            --particleCount;
            // The last live particle fills the hole, and i stays put so that the moved one is
            // updated in this pass too. With three particles and slot 1 expired, slot 2 moves to
            // slot 1 and is handled next. Drawing order therefore changes over time.
            p = particles[particleCount];
            continue;
        }
        engVector a = p.location - location;
        const float f = FastInverseSqrt(a.x * a.x + a.y * a.y);
        a.x *= f;
        a.y *= f;
        // Perpendicular to the outward direction: (1, 0) gives (0, 1). It must be derived before a
        // is scaled by the radial acceleration.
        engVector t(-a.y, a.x);
        a *= p.radialAccel;
        t *= p.tangentialAccel;
        p.velocity += (a + t) * dt;
        p.velocity.y += p.gravity * dt;
        p.location += p.velocity * dt;

        p.spin += p.spinDelta * dt;
        p.size += p.sizeDelta * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        if (trackBoundingBox)
            boundingBox.ExtendToPoint(p.location.x, p.location.y);
        ++i;
    }

    if (age != kStopped && s_Engine) {
        // Carries the fraction over between updates: 10 per second at 0.25 s gives 2.5, so 2 are
        // emitted and 0.5 is kept; the next update reaches 3.0 and emits 3. Whole particles that
        // find no free slot are dropped, not postponed.
        const float n = static_cast<float>(info.emission) * dt + emissionRemainder;
        // A corrupt description can ask for any number: no more than a full array per update.
        int count = 0;
        if (std::isfinite(n)) {
            const float k = std::trunc(n);
            emissionRemainder = n - k;
            count = k <= 0.0f ? 0 : (k >= static_cast<float>(kMaxParticles) ? kMaxParticles : static_cast<int>(k));
        } else {
            // A NaN or infinity kept here would spoil the sum in every later update.
            emissionRemainder = 0.0f;
        }
        for (int j = 0; j < count && particleCount < kMaxParticles; ++j)
            EmitOne();
    }
    // Closes the path once it has been used; without another SetPosition the next emission starts
    // from a single point.
    previousLocation = location;
}

void CSpriteParticleSystem::Draw(int alpha)
{
    CSprite* sprite = info.sprite;
    if (!sprite)
        return;
    // The sprite is not owned and its colour is overwritten for each particle, so the old colour
    // is saved here and put back after the loop.
    const uint32_t remembered = sprite->GetColor();
    const bool keepTint = info.colorStart.r < 0.0f;
    for (int i = 0; i < particleCount; ++i) {
        const TSpriteParticle& p = particles[i];
        uint32_t col;
        if (keepTint)
            col = ChannelByte(p.color.a) << 24 | (remembered & 0x00FFFFFFu);
        else
            col = ChannelByte(p.color.a) << 24 | ChannelByte(p.color.r) << 16 | ChannelByte(p.color.g) << 8 |
                  ChannelByte(p.color.b);
        // Only the low eight bits of the override count, so 256 would act as 0.
        if (alpha >= 0)
            col = (col & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha & 0xFF) << 24);
        sprite->SetVertexColor(col, -1);
        // The rotation is the current spin multiplied by age, so spin acts as a rate: 2 at age 1.5
        // gives 3.
        sprite->DrawTransformed(p.location.x * scale + transpositionX, p.location.y * scale + transpositionY,
                                p.spin * p.age, p.size * scale, 0.0f);
    }
    sprite->SetVertexColor(remembered, -1);
}

// Applies the same scale as Draw does to positions. The box encloses particle centres, not their
// drawn size, and is only kept up to date while trackBoundingBox is set.
engRect& CSpriteParticleSystem::GetBoundingBox(engRect& out) const
{
    out = boundingBox;
    out.x1 *= scale;
    out.y1 *= scale;
    out.x2 *= scale;
    out.y2 *= scale;
    return out;
}
