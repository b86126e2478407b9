// The game-flow controller of the hidden-object scene: which game runs, the transitions
// between games and the movies that block play. It answers the queries the shell makes
// as they stand while no hidden-object scene exists.
#pragma once

class CGameControlCenter
{
public:
    // True while a blocking scripted movie plays.
    bool IsMoviePlaying() const { return m_MoviePlaying; }

    bool m_MoviePlaying = false;
};
