// Solvers of the linked points, the figure of joined points and the notepad: each reads the
// played game through the test hook's answer and plays it with the clicks of the real pointer.
#pragma once

#include "support/GameSolvers.h"

// The connected points (type 56): the point that names the point reached last, of the figure in
// play, pressed until every figure is drawn.
bool SolveLinkPoints(IGameController& game, std::string* why);
// The joined figure (type 73): a point that shares a hidden piece with a selected or joined
// point pressed until every piece shows.
bool SolveLinkFigure(IGameController& game, std::string* why);
// The notepad (type 29), never won: its "next" button pressed until the last page shows; in a
// window, then left by the window's skip button, as the flow counts a game ended.
bool SolveNotePad(IGameController& game, std::string* why);
