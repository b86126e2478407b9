/*
 * Simulates one emitter: it ages and moves live particles, gives birth to new ones and turns each
 * into a textured quad. Update drives the cycle: old particles advance first, then bursts and rate
 * births go through Emit with their age already set, and last the tail point catches up with the
 * position. SetState and Restart decide whether a run continues or begins afresh. BuildVertex
 * changes nothing in the emitter, so it can run any number of times between updates.
 */
#include "platform/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDegrees = 3.14159265358979f / 180.0f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Blends each 8-bit channel by itself so that none carries into its neighbour; adding 0.5 rounds,
// so 0 to 255 at t 0.5 gives 128. The top byte stays zero, and BuildVertex puts alpha there.
uint32_t LerpColor(uint32_t a, uint32_t b, float t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const float ca = static_cast<float>((a >> shift) & 255u);
        const float cb = static_cast<float>((b >> shift) & 255u);
        out |= static_cast<uint32_t>(Lerp(ca, cb, t) + 0.5f) << shift;
    }
    return out;
}
} // namespace

// The generator in Random could never leave zero, so a zero seed becomes 1. One state per
// described type keeps m_types and the description's types on the same index.
ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEmitterDesc> desc, uint32_t seed)
    : m_desc(std::move(desc)), m_seed(seed ? seed : 1u)
{
    m_types.resize(m_desc->types.size());
    m_positionMode = m_desc->positionMode;
    m_direction = m_desc->direction;
}

// Copies everything, then takes a new seed; otherwise both emitters would draw the same random
// sequence from here on.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other, uint32_t seed) : ParticleEmitter(other)
{
    m_seed = seed ? seed : 1u;
}

// Xorshift step; the top 24 bits of the state divided by 2^24 fit a float exactly, so the result
// never rounds up to 1.
float ParticleEmitter::Random()
{
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return static_cast<float>(m_seed >> 8) / 16777216.0f;
}

// Factors, images, placement and m_state survive, so callers set the state themselves. The tail
// moves to the emitter so that the first births do not stretch from an old place.
void ParticleEmitter::Restart()
{
    for (TypeState& t : m_types)
    {
        t.particles.clear();
        t.pending = 0.0f;
    }
    m_time = 0.0f;
    m_updated = false;
    m_burstDue = true;
    m_emissionDone = false;
    m_tailX = m_x;
    m_tailY = m_y;
}

// Repeated and out-of-range states are ignored. An interrupt lifted before the emission was done
// carries on with the same particles and time.
void ParticleEmitter::SetState(int state)
{
    if (state == m_state || state < Stopped || state > Interrupted)
        return;
    if (state == Stopped)
    {
        Restart();
        m_state = Stopped;
        return;
    }
    if (m_updated && (m_state == Stopped || m_emissionDone))
        Restart();
    m_state = state;
}

bool ParticleEmitter::IsDiagramEnabled(int type, int diagram) const
{
    if (type < 0 || type >= TypeCount() || diagram < 0 || diagram >= PARTICLE_DIAGRAM_COUNT)
        return false;
    return (m_desc->types[static_cast<size_t>(type)].diagramMask >> diagram) & 1u;
}

// Ignoring disabled diagrams keeps their factor at 1, so the formulas can multiply by it
// unconditionally. NaN is rejected first because clamp would let it through.
void ParticleEmitter::SetDiagramFactor(int type, int diagram, float factor)
{
    if (!IsDiagramEnabled(type, diagram) || !std::isfinite(factor))
        return;
    m_types[static_cast<size_t>(type)].factors[diagram] = std::clamp(factor, 0.0f, 1000.0f);
}

float ParticleEmitter::GetDiagramFactor(int type, int diagram) const
{
    if (type < 0 || type >= TypeCount() || diagram < 0 || diagram >= PARTICLE_DIAGRAM_COUNT)
        return 1.0f;
    return m_types[static_cast<size_t>(type)].factors[diagram];
}

size_t ParticleEmitter::LiveCount() const
{
    size_t n = 0;
    for (const TypeState& t : m_types)
        n += t.particles.size();
    return n;
}

void ParticleEmitter::SetPosition(float x, float y)
{
    if (m_positionMode == 1)
    {
        const float dx = x - m_x, dy = y - m_y;
        if (dx != 0.0f || dy != 0.0f)
            for (TypeState& t : m_types)
                for (Particle& p : t.particles)
                {
                    p.x += dx;
                    p.y += dy;
                }
    }
    m_x = m_tailX = x;
    m_y = m_tailY = y;
}

void ParticleEmitter::SetPositionWithTail(float x, float y)
{
    m_x = x;
    m_y = y;
}

// Births beyond the room below maxParticles are dropped, not owed. The births are spread over dt:
// 4 births in 0.1 s get ages 0.075, 0.05, 0.025 and 0, the youngest at the emitter's present
// position.
void ParticleEmitter::Emit(int type, int count, float fromX, float fromY, float dt)
{
    const ParticleTypeDesc& d = m_desc->types[static_cast<size_t>(type)];
    TypeState& t = m_types[static_cast<size_t>(type)];
    const size_t room = d.maxParticles > 0 && t.particles.size() < static_cast<size_t>(d.maxParticles)
                            ? static_cast<size_t>(d.maxParticles) - t.particles.size()
                            : 0;
    const size_t n = std::min(room, static_cast<size_t>(std::max(count, 0)));
    const float frames = static_cast<float>(std::max(1, d.columns * d.rows));
    for (size_t i = 0; i < n; ++i)
    {
        Particle p{};
        // Births spread along the way the emitter moved since the last update.
        const float along = static_cast<float>(i + 1) / static_cast<float>(n);
        p.x = Lerp(fromX, m_x, along) + (Random() - 0.5f) * m_desc->areaWidth * m_scale;
        p.y = Lerp(fromY, m_y, along) + (Random() - 0.5f) * m_desc->areaHeight * m_scale;
        const float angle = (m_direction + d.angle + (Random() - 0.5f) * d.spread) * kDegrees;
        const float speed = Lerp(d.speedMin, d.speedMax, Random()) * t.factors[PARTICLE_DIAGRAM_SPEED] * m_scale;
        p.vx = std::cos(angle) * speed;
        p.vy = std::sin(angle) * speed;
        // The floor keeps life above zero, since BuildVertex divides by it.
        p.life = std::max(0.001f, Lerp(d.lifeMin, d.lifeMax, Random()) * t.factors[PARTICLE_DIAGRAM_LIFE]);
        // A particle born late in a long step starts that much older, so that steps of any
        // length give the same picture.
        p.age = dt * (1.0f - along);
        // Only spinning particles start at a random angle; the others stay upright.
        p.spin = Lerp(d.spinMin, d.spinMax, Random());
        p.angle = d.spinMin != 0.0f || d.spinMax != 0.0f ? Random() * 360.0f : 0.0f;
        p.size = 1.0f;
        p.frame = static_cast<uint32_t>(Random() * frames);
        if (p.age < p.life)
            t.particles.push_back(p);
    }
}

bool ParticleEmitter::Update(double ms)
{
    if (m_state == Stopped)
        return true;
    float dt = std::isfinite(ms) && ms > 0.0 ? static_cast<float>(ms / 1000.0) : 0.0f;
    // Steps beyond ten seconds (a stalled frame) count as ten.
    dt = std::min(dt, 10.0f);
    m_updated = true;
    for (size_t ti = 0; ti < m_types.size(); ++ti)
    {
        const ParticleTypeDesc& d = m_desc->types[ti];
        std::vector<Particle>& ps = m_types[ti].particles;
        const float gx = d.gravityX * m_scale * dt, gy = d.gravityY * m_scale * dt;
        for (size_t i = 0; i < ps.size();)
        {
            Particle& p = ps[i];
            p.age += dt;
            // The last particle fills the gap and i stays put so that it is checked too; the order
            // of particles is not kept.
            if (p.age >= p.life)
            {
                p = ps.back();
                ps.pop_back();
                continue;
            }
            p.vx += gx;
            p.vy += gy;
            p.x += p.vx * dt;
            p.y += p.vy * dt;
            p.angle += p.spin * dt;
            ++i;
        }
    }
    if (m_state == Running && !m_emissionDone)
    {
        float emitDt = dt;
        const float duration = m_desc->duration;
        bool passEnded = false;
        // The step that reaches the duration ends the pass. With duration 1, time 0.75 and a step
        // of 0.5, births without looping cover only 0.25 s; with looping the whole step emits and
        // the time wraps to 0.25.
        if (duration > 0.0f && m_time + dt >= duration)
        {
            passEnded = true;
            if (!m_loop)
                emitDt = std::max(0.0f, duration - m_time);
        }
        if (m_burstDue)
        {
            for (size_t ti = 0; ti < m_types.size(); ++ti)
                Emit(static_cast<int>(ti), m_desc->types[ti].burst, m_tailX, m_tailY, 0.0f);
            m_burstDue = false;
        }
        for (size_t ti = 0; ti < m_types.size(); ++ti)
        {
            TypeState& t = m_types[ti];
            // Only whole births are taken: rate 10 with steps of 0.25 s owes 2.5, so 2 are born,
            // then 3 from the 0.5 left plus 2.5. The cap keeps the conversion to int in range.
            t.pending += m_desc->types[ti].rate * t.factors[PARTICLE_DIAGRAM_RATE] * emitDt;
            const float whole = std::floor(t.pending);
            t.pending -= whole;
            Emit(static_cast<int>(ti), static_cast<int>(std::min(whole, 1000000.0f)), m_tailX, m_tailY, emitDt);
        }
        m_time += dt;
        if (passEnded)
        {
            if (m_loop)
            {
                m_time = std::fmod(m_time, duration);
                m_burstDue = true;
            }
            else
                m_emissionDone = true;
        }
    }
    m_tailX = m_x;
    m_tailY = m_y;
    // A finished emission waits here until its last particle dies. Restart clears m_updated;
    // setting it again makes the next start pull the tail to the position held then. Later updates
    // of the stopped emitter return true.
    if ((m_state == Interrupted || m_emissionDone) && LiveCount() == 0)
    {
        Restart();
        m_updated = true;
        m_state = Stopped;
        return false;
    }
    return true;
}

void ParticleEmitter::BuildVertex(int type, const Particle& p, const ParticleFrameRect& frames,
                                  ParticleVertexRecord& out) const
{
    const ParticleTypeDesc& d = m_desc->types[static_cast<size_t>(type)];
    const TypeState& t = m_types[static_cast<size_t>(type)];
    const float k = std::min(1.0f, p.age / p.life);
    const float size = Lerp(d.sizeStart, d.sizeEnd, k) * m_scale * t.factors[PARTICLE_DIAGRAM_SIZE];
    const float hw = size * 0.5f;
    const float hh = d.cellWidth > 0 ? hw * static_cast<float>(d.cellHeight) / static_cast<float>(d.cellWidth) : hw;
    const float alpha = std::clamp(Lerp(d.alphaStart, d.alphaEnd, k) * t.factors[PARTICLE_DIAGRAM_ALPHA], 0.0f, 255.0f);
    out.color = static_cast<uint32_t>(alpha + 0.5f) << 24 | LerpColor(d.colorStart, d.colorEnd, k);

    const float cx[4] = {-hw, hw, hw, -hw};
    const float cy[4] = {-hh, -hh, hh, hh};
    if (p.angle == 0.0f && p.spin == 0.0f)
        for (int i = 0; i < 4; ++i)
        {
            out.x[i] = p.x + cx[i];
            out.y[i] = p.y + cy[i];
        }
    else
    {
        const float a = p.angle * kDegrees;
        const float c = std::cos(a), s = std::sin(a);
        for (int i = 0; i < 4; ++i)
        {
            out.x[i] = p.x + cx[i] * c - cy[i] * s;
            out.y[i] = p.y + cx[i] * s + cy[i] * c;
        }
    }

    // Animated frames follow the age: 4 frames at k 0.6 show frame 2, and the min keeps k = 1 on
    // the last one. The frame drawn at birth is wrapped, as the image set now may have fewer
    // frames.
    const int count = std::max(1, frames.frames);
    int frame = d.animateFrames ? std::min(count - 1, static_cast<int>(k * static_cast<float>(count)))
                                : static_cast<int>(p.frame % static_cast<uint32_t>(count));
    const int columns = std::max(1, frames.columns);
    const float u0 = frames.u0 + static_cast<float>(frame % columns) * frames.du;
    const float v0 = frames.v0 + static_cast<float>(frame / columns) * frames.dv;
    // Corners run top left, top right, bottom right, bottom left, matching cx and cy. Frame 5 of 4
    // columns is column 1, row 1.
    out.u[0] = out.u[3] = u0;
    out.u[1] = out.u[2] = u0 + frames.du;
    out.v[0] = out.v[1] = v0;
    out.v[2] = out.v[3] = v0 + frames.dv;
}
