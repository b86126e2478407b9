// TElementFilter: which elements a hit search of the template takes (FindElementAtRotated and
// the row's pick): those of a "mutex" range, shown only or hidden too, and those the game's
// IsPickable takes.
#pragma once

#include <climits>

struct TElementFilter
{
    // "mutex" within [lowMutex, highMutex]; the default range takes every one.
    int lowMutex = INT_MIN;
    int highMutex = INT_MAX;
    // Elements of "mutex" 0 (scenery) too, when the range holds 0.
    bool scenery = false;
    // Only elements whose "visible" is set.
    bool shownOnly = false;
    // Only those the game's IsPickable takes.
    bool pickableOnly = false;
};
