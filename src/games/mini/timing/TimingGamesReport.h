// The "timing" answer of the timing games to the end-to-end tests' hook (see app/TestHook.h),
// declared on the game's report sheet. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>

class CTemplateMiniGame;
class TReportSheet;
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

// Fills in what the game tells of the element, given its place on the design screen.
using TTimingPieceOf = std::function<void(const TSpriteStates& e, const engVector& at, TTimingPiece* piece)>;

// Declares, on the answer begun, "kind=KIND ready=0/1 count=N" and for every element
// eK=K,ID,MUTEX,ROLE,CX,CY,X,Y,LOOK,SHOWN,SEQUENCE,FIRST_STATE,RUNNING,LX,LY,HX,HY,TIES (its
// picture's middle and its place, rounded design points, its "vector_int" as "a+b"). The game
// adds its phase and level.
TReportSheet& DeclareTimingElements(TReportSheet& sheet, CTemplateMiniGame& game, const char* kind, TTimingPieceOf piece);
