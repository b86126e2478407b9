// CSwapStates (game type 182): the colour swap (CSwapColor) with the value shown otherwise: each
// element's look is chosen from a fixed table of "paint" blocks, "sequence" looks each, value 1
// first: the look of value p in state s is "States" entry (p - 1) x "sequence" + s, copied into
// entry 0; the list is never rearranged, and a look outside it (below 0 too) changes nothing,
// neither the drawn look nor the state. Every state set on an element (pieces, indicators, the
// scenery the lock mode's win test passes) goes through that table; ApplyColor does nothing.
// Everything else is CSwapColor's: the delay, the picks, the swap on the next update, the
// sounds, the indicators, the lock mode, the win test and the saved "paint" per element.
// Reset gives every element, scenery too, its "first_state" and look 1. Game thread only.
#pragma once

#include "games/mini/swap/CSwapColor.h"

class CSwapStates : public CSwapColor
{
public:
    CSwapStates();

    // The template's load; every piece's "paint" its "first_state", shown in look 1.
    bool LoadDescription(const char* path) override;
    // The start layout back, then every element's "paint" its "first_state" and look 1.
    void ResetPlay() override;
    // The look of state `state` for the element's "paint" block; nothing changes when the list
    // has no such look.
    TSpriteStates* SetElementState(TSpriteStates* element, unsigned state) override;
    void ApplyColor(int, TSpriteStates*) override {}
};
