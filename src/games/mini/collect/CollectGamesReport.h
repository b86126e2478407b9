// The "collect" answer of the collecting games to the end-to-end tests' hook, declared on the
// game's report sheet (TReportSheet). Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>

class CTemplateMiniGame;
class TReportSheet;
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

// What the game tells of the element at the index, given the field's origin.
using TCollectTell =
    std::function<void(int index, const TSpriteStates& e, const engVector& origin, TCollectPiece* piece)>;

// The words of the answer begun on the sheet after the game's own: "phase=P ready=0/1", then
// per element "eK=K,ID,MUTEX,ROLE,CX,CY,X,Y,TX,TY,ANGLE,..." (see app/TestHook.h) and
// "count=N".
void DeclareCollectWords(TReportSheet& sheet, CTemplateMiniGame& game, const int& phase, TCollectTell tell);
