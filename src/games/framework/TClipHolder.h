// TClipHolder: the one scripted movie (a clip) that a game, or one of its buttons, plays and
// owns. It holds the single reference it took from the movie manager; Reset, a new Take and the
// destructor stop the clip and give that reference back, so that no clip outlives its holder,
// runs on unseen or is overwritten while still held. Game thread only.
#pragma once

#include <cstdint>
#include <string>

class CLayeredMovie;
struct engVector;

class TClipHolder
{
public:
    TClipHolder() = default;
    ~TClipHolder() { Reset(); }
    TClipHolder(const TClipHolder&) = delete;
    TClipHolder& operator=(const TClipHolder&) = delete;
    TClipHolder(TClipHolder&& other) noexcept : m_Clip(other.m_Clip) { other.m_Clip = nullptr; }
    TClipHolder& operator=(TClipHolder&& other) noexcept;

    // Gives back what it held, then takes the movie of that name; false (nothing held) for an
    // empty or undeclared name.
    bool Take(const std::string& name);
    // The clip from its start (opacity 255, not finished).
    void Start();
    void Advance(float dt);
    // Stops the clip and gives it back; nothing held afterwards.
    void Reset();
    bool Holds() const { return m_Clip != nullptr; }
    // Held and played to its end.
    bool Finished() const;
    // Drawn at the offset (its layers' places plus it), none brighter than the alpha (0..255).
    void Draw(const engVector& offset, float alpha) const;
    CLayeredMovie* Clip() const { return m_Clip; }

private:
    CLayeredMovie* m_Clip = nullptr;
};
