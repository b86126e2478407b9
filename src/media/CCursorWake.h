// The cursor wake: the mouse path leaves short-lived segments that push aside the particles
// of every emitter of the kind "001-snow" (the particle layer adds and removes them), so that
// falling snow swirls around the cursor. One global instance; it draws nothing.
// Game thread only.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

class CParticleManager;

struct TWakeSegment
{
    float x = 0.0f, y = 0.0f;   // centre
    float dx = 0.0f, dy = 0.0f; // unit direction of the move
    float radiusSq = 0.0f;
    float strength = 0.0f;      // starts as the radius, falls by 100 a second
};

class CCursorWake
{
public:
    static constexpr float kNoMouse = 9999.0f;
    static constexpr float kMinMove = 30.0f;
    static constexpr size_t kMaxSegments = 20;

    void AddEmitter(int handle) { m_emitters.push_back(handle); }
    // The first occurrence.
    void RemoveEmitter(int handle);
    const std::vector<int>& Emitters() const { return m_emitters; }
    const std::list<TWakeSegment>& Segments() const { return m_segments; }

    // Subscribes ResetMouse to the focus-gained event (kind 1, id 9, any source).
    void Subscribe();
    void ResetMouse() { m_lastX = m_lastY = kNoMouse; }

    // One frame: nothing while the window is inactive; segments decay, and with emitters
    // the move from the last mouse position adds one and pushes their particles.
    void Update(float dt, float mouseX, float mouseY, CParticleManager& particles);
    void DecaySegments(float dt);
    void RecordPath(float mouseX, float mouseY);
    void PushParticles(float dt, CParticleManager& particles);
    // Draws nothing.
    void Render() {}

    // Installed by the program; until then the window counts as active.
    void SetWindowActiveFlag(const bool* active) { m_windowActive = active; }

private:
    std::vector<int> m_emitters;
    std::list<TWakeSegment> m_segments;
    float m_lastX = kNoMouse, m_lastY = kNoMouse;
    const bool* m_windowActive = nullptr;
};

// The frame callback's step: g_CursorWake with the design mouse and g_ParticleManager.
void UpdateCursorWake(float dt);

extern CCursorWake g_CursorWake;
