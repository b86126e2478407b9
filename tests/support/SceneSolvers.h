// Solvers of the picture searches and the morphing scene, read through the test hook's "scene"
// answer (src/app/TestHook.h): each detail released on where it is drawn, each hidden item of
// the flashlight's stage released on in turn while the stage is in play, each object to carry
// picked up and pressed where its target takes it, then what the scene's find list asks for.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveFindDetail(IGameController& game, std::string* why);
bool SolveFlashlight(IGameController& game, std::string* why);
bool SolveMorphObjects(IGameController& game, std::string* why);
