// The solver of the fitted pictures ("fit", game type 118), reading the played game through
// the test hook and dragging its pieces and slider knobs with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveFitPictures(IGameController& game, std::string* why);
// The same play until one more piece is locked (true), or the game ends.
bool FitNextPicture(IGameController& game, std::string* why);
