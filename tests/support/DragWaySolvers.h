// Solvers of the drags, each reading the played game through the test hook and pressing with the
// real pointer: the sliders ("shield", each knob pushed along its groove to its goal), the
// stones on the way ("way") and the wagons on the rails ("track"), both guided branch by branch
// by the way's "Points" (per branch: where it leaves the walk, where it ends).
#pragma once

#include "support/GameSolvers.h"

bool SolveTrackSliders(IGameController& game, std::string* why);
bool SolveWayPieces(IGameController& game, std::string* why);
bool SolveTrackPieces(IGameController& game, std::string* why);
