// The solved mark a kit game's saved text carries on its root while the game is solved
// (src/games/framework/CTemplateMiniGame_State.cpp): put on or taken off a text, for tests that
// compare a restored game's text with the one it was restored from.
#pragma once

#include <string>

// The text with ` solved="1"` on its "Serialize" root (unchanged when it has it or no root).
std::string WithSolvedMark(std::string text);
// The text without it.
std::string WithoutSolvedMark(std::string text);
