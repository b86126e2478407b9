// TSubLocation: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TGame.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TSubLocation
{
    int n = -1; // sub-location number
    int player_index = 0; // player index
    bool enable_default = true; // enabled from the start
    std::vector<int> enable_dependes; // sub-locations it depends on
    std::vector<std::string> enable_work_dependes; // enabling conditions ( reads them)
    std::vector<TGame> Games; // the games
    std::string game_data; // game data value
    // Run-time flags that the saved record copies (not read from XML): the sub-location was
    // finished (the one the map shows) and a game of it was completed.
    bool runtimeFinished = false;
    bool runtimeCompleted = false;

    // The game whose "n" equals `number`, searching "Games" in order; null when none.
    TGame* FindGame(int number);
    const TGame* FindGame(int number) const;
    // The first game whose "game_type" is at most 2; null when none.
    TGame* FindFirstHiddenObjectGame();
};

inline const char* XmlItemTag(const TSubLocation*) { return "SubLocation"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSubLocation>& binding);
