// The test hook's answer about the layered picture games (see TestHook.h, "layers").
#pragma once

#include <string>

class CBaseGame;

// "count=0" for any other game (or none).
std::string AnswerLayers(CBaseGame* game);
