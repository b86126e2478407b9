// TPlayOptions: how CGameControlCenter::Play enters a game; all off enters it as a new visit.
#pragma once

struct TPlayOptions
{
    bool resume = false;       // back into the game that was left: the hint charge stays, the clock restarts
    bool replay = false;       // played again: its found objects are cleared, the store is marked a replay
    bool keepPrevious = false; // the game fading out after a switch is kept, not deleted
    bool returning = false;    // on the way back from a sub-game: the screens already seen are skipped
};
