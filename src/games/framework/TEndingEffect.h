// The particle effect a game ends with: made from a kind at load (none for an empty or unknown
// kind), started when the game is won, advanced and drawn while it plays, destroyed with the
// holder. The game counts as solved once the effect has ended, or at once without one. Game
// thread only.
#pragma once

#include <string>

struct engVector;

class TEndingEffect
{
public:
    TEndingEffect() = default;
    ~TEndingEffect() { Destroy(); }
    TEndingEffect(const TEndingEffect&) = delete;
    TEndingEffect& operator=(const TEndingEffect&) = delete;

    // The effect of the kind, not started, in place of an earlier one.
    void Make(const std::string& kind);
    void Destroy();
    bool Exists() const { return m_Handle >= 0; }
    // Moved to the place (its particles along) and started.
    void Start(const engVector& place);
    void MoveTo(const engVector& place);
    void Advance(float dt);
    // There is none, or it no longer runs.
    bool HasEnded() const;
    bool IsActive() const;
    // With the alpha (0..255) as its cap.
    void Draw(float alpha) const;
    int Handle() const { return m_Handle; }

private:
    int m_Handle = -1;
};
