// What the locks tell the test hook alike (DeclareReport): the "pieces" answer every lock gives,
// and where a click reaches an element (the middle of its chosen look at its absolute place,
// parents added), "x:y" in design units.
#pragma once

#include "games/framework/TReportSheet.h"

#include <functional>
#include <string>

class CTemplateMiniGame;

std::string ReportClickPoint(CTemplateMiniGame& game, int index);
// The click point as a column of a Joined word.
TReportColumn ClickMiddle();
// Starts the "pieces" answer: kind=KIND, busy=B, count=N and, per element,
// eK=INDEX,ID,MUTEX,X,Y,NX,NY,FRAME,LOOK,RIGHT,SEQUENCE,NEED,LOOKS (the middle of its hit picture
// at its place and at its "need_position", rounded; RIGHT 1 where `right` takes it, 0 without
// one; NEED its "need_state"; LOOKS its number of "States"). The game's own words follow.
TReportSheet& DeclarePieces(TReportSheet& sheet, const char* kind, std::function<bool()> busy,
                            TReportSheet::TFilter right = nullptr);
