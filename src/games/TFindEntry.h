// TFindEntry: one line of a game's find list, an object type with the number of units of it.
#pragma once

#include <string>

struct TFindEntry
{
    std::string name; // an object description's type
    int count = 0;
};
