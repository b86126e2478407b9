// What a template game's Step gets of the frame: whether input is open (past the modal freeze
// and the start delay), the row's click edge, the button, the pointer and the element the row's
// pick found under it. Built by CTemplateMiniGame's Update for one frame; the element pointer is
// valid for that frame only.
#pragma once

#include "engine/engVector.h"

struct TSpriteStates;

struct TMiniInput
{
    // Past the gates: the game may act on input. False on frames the Step runs frozen or delayed
    // (its row asks for them); click, held and the pick are then cleared.
    bool open = false;
    // A modal dialog stands this frame (the step of a row that runs frozen sees it; open is then
    // false too). False on frames held only by the start delay.
    bool frozen = false;
    // The row's edge of the left mouse button in this frame.
    bool click = false;
    // The button came up in this frame (the Release edge), for a game that reads both edges.
    bool release = false;
    bool held = false;
    // Design coordinates.
    engVector mouse;
    // The element under the pointer by the row's pick, and its index; null and -1 for none.
    TSpriteStates* under = nullptr;
    int underIndex = -1;
    // A finish step of Serialize (input closed): a move under way ends now, a carried element
    // goes back to its pick-up place (TCarry::PutBack).
    bool finishing = false;
};
