// One live emitter of the particle run time: its description (shared with its duplicates),
// state, placement and the live particles of each of its types. It computes particles and
// their corners; it draws nothing. Game thread only.
#pragma once

#include "platform/ParticleAtlas.h"
#include "platform/ParticleEffectFile.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Particle
{
    float x, y;   // screen or scene pixels, as the emitter's position
    float vx, vy; // pixels per second
    float age, life; // seconds
    float angle, spin; // degrees, degrees per second
    float size;   // quad width at birth scale
    uint32_t frame;
};

// Where a type's frames lie in its atlas, in u, v (0..1): the first frame's corner and the
// step to the next cell; `frames` cells in `columns` columns.
struct ParticleFrameRect
{
    float u0 = 0.0f, v0 = 0.0f, du = 0.0f, dv = 0.0f;
    int columns = 1;
    int frames = 1;
};

class ParticleEmitter
{
public:
    enum State : int { Stopped = 0, Running = 1, Interrupted = 2 };

    ParticleEmitter(std::shared_ptr<const ParticleEmitterDesc> desc, uint32_t seed);
    // A duplicate: the copied emitter's state, placement and particles, a generator of its own.
    ParticleEmitter(const ParticleEmitter& other, uint32_t seed);

    const ParticleEmitterDesc& Desc() const { return *m_desc; }
    int GetState() const { return m_state; }
    // 1 clears an interrupt and restarts an emitter that was stopped after updates; 2 does
    // the same restart and then interrupts; 0 stops and drops the live particles.
    void SetState(int state);
    // Advances by milliseconds in states 1 and 2; false when the effect has ended (the
    // emitter is then stopped).
    bool Update(double ms);

    // Moves the emitter; with position mode 1 the live particles move along.
    void SetPosition(float x, float y);
    // Moves the emitter alone; the particles born in the next update spread along the way.
    void SetPositionWithTail(float x, float y);
    float X() const { return m_x; }
    float Y() const { return m_y; }
    int GetPositionMode() const { return m_positionMode; }
    void SetPositionMode(int mode) { m_positionMode = mode ? 1 : 0; }
    void SetDirection(float degrees) { m_direction = degrees; }
    float GetDirection() const { return m_direction; }
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    void SetLoopMode(bool loop) { m_loop = loop; }
    bool GetLoopMode() const { return m_loop; }

    int TypeCount() const { return static_cast<int>(m_types.size()); }
    bool IsDiagramEnabled(int type, int diagram) const;
    void SetDiagramFactor(int type, int diagram, float factor);
    float GetDiagramFactor(int type, int diagram) const;
    int ImageOf(int type) const { return m_types[static_cast<size_t>(type)].image; }
    void SetImage(int type, int image) { m_types[static_cast<size_t>(type)].image = image; }
    std::vector<Particle>& Particles(int type) { return m_types[static_cast<size_t>(type)].particles; }
    const std::vector<Particle>& Particles(int type) const { return m_types[static_cast<size_t>(type)].particles; }
    size_t LiveCount() const;

    // The corners, uv and colour of one particle of a type.
    void BuildVertex(int type, const Particle& p, const ParticleFrameRect& frames, ParticleVertexRecord& out) const;

private:
    struct TypeState
    {
        std::vector<Particle> particles;
        float pending = 0.0f; // births owed by the rate, below one
        float factors[PARTICLE_DIAGRAM_COUNT] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        int image = -1;
    };

    void Restart();
    void Emit(int type, int count, float fromX, float fromY, float dt);
    float Random(); // [0, 1)

    std::shared_ptr<const ParticleEmitterDesc> m_desc;
    std::vector<TypeState> m_types;
    int m_state = Stopped;
    bool m_updated = false; // updated since the last restart
    bool m_burstDue = true;
    bool m_emissionDone = false;
    float m_time = 0.0f; // seconds into the current pass
    float m_x = 0.0f, m_y = 0.0f;
    float m_tailX = 0.0f, m_tailY = 0.0f; // where births of the next update start
    int m_positionMode = 1;
    float m_direction = 0.0f;
    float m_scale = 1.0f;
    bool m_loop = true;
    uint32_t m_seed;
};
