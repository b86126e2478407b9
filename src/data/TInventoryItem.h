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
    float floatValue = 0.0f; // kept with the saved game
    int value5 = 0;     // not saved
    int extraValue = -1; // given when the item is added
};
