// TSaveSubLocation: a player's progress in one sub-location: the current level and
// the current game of each player, and the saved state text of each game.
#pragma once

#include <map>
#include <string>

struct TSaveSubLocation
{
    std::map<int, int> currentLevel;         // by player
    std::map<int, int> currentGame;          // by player
    std::map<int, std::string> gameStates;   // by game number: the game's saved state text
};
