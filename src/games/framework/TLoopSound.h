// TLoopSound: the one looping sound a game plays and stops itself (a background loop, the loop of
// a dragged wheel or a turned crank): started by name, its channel held until it is stopped,
// started again or the holder goes, so that no loop outlives the game that started it. The
// template holds one for its game (CTemplateMiniGame::LoopSound), stopped at Reset where the
// row says so; another game holds one by value. Game thread only.
#pragma once

#include <cstdint>
#include <string>

class TLoopSound
{
public:
    TLoopSound() = default;
    ~TLoopSound() { Stop(); }
    TLoopSound(const TLoopSound&) = delete;
    TLoopSound& operator=(const TLoopSound&) = delete;

    // Stops the channel held, then plays the named sound looping and holds its channel; false
    // (none held) for an empty name or a sound that did not play (muted, unknown, no audio).
    bool Start(const std::string& name);
    // Start, unless a channel is held already (true then).
    bool StartUnlessHeld(const std::string& name);
    // Stops the channel held; nothing without one.
    void Stop();
    bool IsHeld() const { return m_Channel != 0; }
    // The sound manager's channel; 0 for none.
    uint32_t Channel() const { return m_Channel; }

private:
    uint32_t m_Channel = 0;
};
