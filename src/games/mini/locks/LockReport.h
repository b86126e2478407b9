// What the locks tell the test hook alike: where a click reaches an element (its chosen look
// at its absolute place, parents added), as "x:y" in design units.
#pragma once

#include <string>

class CTemplateMiniGame;

std::string ReportClickPoint(CTemplateMiniGame& game, int index);
