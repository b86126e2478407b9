// TLocationListEntry: one location of the location list ("Data/Scripts/Game/Maps.xml"), in
// the order of play.
#pragma once

#include <string>

struct TLocationListEntry
{
    std::string name;       // the location's name as written in the file
    bool mini_game = false; // the entry's "mini_game" is a nonzero integer
};
