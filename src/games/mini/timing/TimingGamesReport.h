// The "timing" answer of the timing games to the end-to-end tests' hook
// (CBaseGame::ReportForTests). Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <string>

class CTemplateMiniGame;
struct TSpriteStates;

// What a timing game tells of one element: its role letter ('-' for none), whether it runs,
// and the low and high ends of its way on the design screen (both start at the field's origin).
struct TTimingPiece
{
    char role = '-';
    bool running = false;
    engVector low;
    engVector high;
};

// "count=N kind=KIND phase=P ready=0/1 level=L eK=..." (see app/TestHook.h); `piece` fills in
// what the game tells of each element, given its place on the design screen.
std::string ReportTimingGame(CTemplateMiniGame& game, const char* kind, int phase, int level,
                             const std::function<void(TSpriteStates&, const engVector& at, TTimingPiece*)>& piece);
