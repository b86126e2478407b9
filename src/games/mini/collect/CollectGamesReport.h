// The "collect" answer of the collecting games to the end-to-end tests' hook
// (CBaseGame::ReportForTests). Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <string>

class CTemplateMiniGame;
struct TSpriteStates;

// What a collecting game tells of one element: its role letter ('-' for none), whether it is
// placed, home or landed, its place on the curve (-1 off it) and its target on the design
// screen (it starts as the element's "need_position" there).
struct TCollectPiece
{
    char role = '-';
    bool right = false;
    int travel = -1;
    engVector target;
};

// "count=N" + `words` + " phase=P ready=0/1 eK=..." (see app/TestHook.h); `piece` fills in what
// the game tells of each element, given the field's origin.
std::string ReportCollectGame(CTemplateMiniGame& game, const std::string& words, int phase, bool ready,
                              const std::function<void(TSpriteStates&, const engVector& origin, TCollectPiece*)>& piece);
