// TOwnedEmitter: one particle emitter a mini-game makes for itself (a win burst, a steam puff, a
// fire under a piece), owned for its whole life: made by its kind's name, freed when made again,
// at Free and when the owner goes. A game holds it by value instead of an emitter handle and its
// own create, destroy and null checks. Every call is nothing without an emitter. Game thread
// only.
#pragma once

#include "engine/engVector.h"

#include <string>

class TOwnedEmitter
{
public:
    TOwnedEmitter() = default;
    ~TOwnedEmitter() { Free(); }
    TOwnedEmitter(const TOwnedEmitter&) = delete;
    TOwnedEmitter& operator=(const TOwnedEmitter&) = delete;
    TOwnedEmitter(TOwnedEmitter&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = -1; }
    TOwnedEmitter& operator=(TOwnedEmitter&& other) noexcept;

    // Frees the emitter held, then makes a stopped one of the kind; false (none held) for an
    // empty name or a kind the particle manager cannot make.
    bool Make(const std::string& kind);
    void Free();
    bool Has() const { return m_Handle >= 0; }
    // The particle manager's handle; -1 for none.
    int Handle() const { return m_Handle; }

    // The calls below test for an emitter inline: games call them for every element and frame.
    void Start()
    {
        if (m_Handle >= 0)
            StartHeld();
    }
    // Placed at the point (design units), then started.
    void StartAt(const engVector& point, bool withoutTail = true)
    {
        Place(point, withoutTail);
        Start();
    }
    // Without tail the live particles move along; with tail they stay where they are.
    void Place(const engVector& point, bool withoutTail = true)
    {
        if (m_Handle >= 0)
            PlaceHeld(point, withoutTail);
    }
    // Immediately: its particles gone at once; else no new ones, the live ones finish.
    void Stop(bool immediately = false)
    {
        if (m_Handle >= 0)
            StopHeld(immediately);
    }
    // Running or interrupted.
    bool IsActive() const { return m_Handle >= 0 && IsHeldActive(); }
    void Advance(float dt)
    {
        if (m_Handle >= 0)
            AdvanceHeld(dt);
    }
    // Drawn with every particle's alpha lowered to `alpha` (0-255, clamped).
    void Draw(float alpha) const
    {
        if (m_Handle >= 0)
            DrawHeld(alpha);
    }

private:
    void StartHeld();
    void PlaceHeld(const engVector& point, bool withoutTail);
    void StopHeld(bool immediately);
    bool IsHeldActive() const;
    void AdvanceHeld(float dt);
    void DrawHeld(float alpha) const;

    int m_Handle = -1;
};
