// What the locks tell the test hook alike (DeclareReport): where a click reaches an element (the
// middle of its chosen look at its absolute place, parents added), "x:y" in design units.
#pragma once

#include "games/framework/TReportSheet.h"

#include <string>

class CTemplateMiniGame;

std::string ReportClickPoint(CTemplateMiniGame& game, int index);
// The click point as a column of a Joined word.
TReportColumn ClickMiddle();
