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

    void Start();
    // Placed at the point (design units), then started.
    void StartAt(const engVector& point, bool withoutTail = true);
    // Without tail the live particles move along; with tail they stay where they are.
    void Place(const engVector& point, bool withoutTail = true);
    // Immediately: its particles gone at once; else no new ones, the live ones finish.
    void Stop(bool immediately = false);
    // Running or interrupted.
    bool IsActive() const;
    void Advance(float dt);
    // Drawn with every particle's alpha lowered to `alpha` (0-255, clamped).
    void Draw(float alpha) const;

private:
    int m_Handle = -1;
};
