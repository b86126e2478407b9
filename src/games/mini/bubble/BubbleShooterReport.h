// The "bubbles" answer of the bubble shooters to the end-to-end tests' hook (see app/TestHook.h),
// declared on the game's report sheet. Game thread only.
#pragma once

class CBubbleField;
class CTemplateMiniGame;
class TReportSheet;

// Declares, on the answer begun, what the shooter's field tells, in rounded design units:
// "phase=P sx= sy= colour= speed= step= left= right= top= count=N eK=ID,X,Y,OCC,COLOUR" (the
// shot's start, colour and speed, the neighbour step, the walls' inner edges and the stopper's
// lower edge, then each slot). The game adds what it tells beyond its field: ready (it takes
// input), fall (the gravity of its shot, 0 when it flies straight), level (its charge), levels
// (its highest) and spawn (the hold time per level, in ms).
TReportSheet& DeclareBubbleField(TReportSheet& sheet, CTemplateMiniGame& game, CBubbleField& field);
