// The solver of the card games of pairs (the double image, its carousel, the memory pairs, the
// swapping pairs), read through the test hook's "pieces" answer (src/app/TestHook.h) and played
// with clicks: a card whose partner has not been found, then its partner, each once the game
// takes a card.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveCardPairs(IGameController& game, std::string* why);
