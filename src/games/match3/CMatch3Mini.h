// CMatch3Mini (game type 51): the small match-3 game. The same board, chips, rule sets, goals,
// boosters and saved state as CMatch3, with the small game's answer at every variation point
// of TMatch3Rules (kSmallMatch3Rules): chips come in from the corners, one state serves swaps and
// drops, matched chips leave at once, boosters act at once, kinds and sizes go by the group
// value, and the classic hint is the run search. Game thread only.
#pragma once

#include "games/match3/CMatch3.h"

class CMatch3Mini final : public CMatch3
{
public:
    CMatch3Mini() : CMatch3(kSmallMatch3Rules) {}
};
