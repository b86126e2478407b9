// TAchievementEntry: one achievement of the table, in file order: its name and how often it
// has been awarded.
#pragma once

#include <string>

struct TAchievementEntry
{
    std::string name;
    int count = 0;
};
