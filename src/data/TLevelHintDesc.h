// TLevelHintDesc: the hint data of a level of the level mode, read from the level file and
// kept with the level; nothing in the level mode reads it today.
#pragma once

#include <string>

struct TLevelHintPlace
{
    float x = -1.0f;
    float y = -1.0f;
    float rad = 0.0f;
};

struct TLevelHintDesc
{
    std::string InstrumentHint;     // stored as read
    std::string InstrumentDesc;     // UTF-8 in the file, stored in the ANSI code page
    TLevelHintPlace PosHintPlace;   // attributes "x", "y", "rad"
    std::string PosHintDesc;        // ANSI
    int ActionHint = -1;
    std::string ActionHintDesc;     // ANSI
    std::string Start;              // ANSI
};
