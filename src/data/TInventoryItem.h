// TInventoryItem: one entry of a player's inventory, kept with the saved game.
#pragma once

#include <string>

struct TInventoryItem
{
    std::string name;   // object name
    int count = 1;
    int value1 = 0;
    int extraCount = 0; // taken first when an item is removed; shown by the panel
    int value2 = 0;
    int value = 0;      // given when the item is added
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int extraValue = -1; // given when the item is added
};
