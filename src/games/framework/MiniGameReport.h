// The words the mini-games answer the end-to-end tests' hook with (CBaseGame::ReportForTests,
// the questions in app/TestHook.h): numbers and lists as the answers spell them, where a click
// reaches an element's picture, and the answers that several games give alike. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <string>
#include <vector>

class CPuzzleGame;
class CSprite;
class CTemplateMiniGame;
struct TSpriteStates;

// "%g" of the value.
std::string ReportNumber(float value);
// "x:y+x:y..." of the points ("%g" each); "-" for none.
std::string ReportPoints(const std::vector<engVector>& points);
// "a+b+c" of the values; "-" for none.
std::string ReportJoin(const std::vector<long>& values);
std::string ReportJoin(const std::vector<int>& values);
// The middle of the sprite's region placed at `at` (its anchor subtracted); `at` without a sprite.
engVector ReportSpriteMiddle(const CSprite* sprite, const engVector& at);
// A design point where the sprite placed at `place` is opaque: the one of an inner grid of
// 11 x 11 points over the sprite nearest its middle. False (nothing written) when none is.
bool ReportOpaqueGridPoint(CSprite* sprite, const engVector& place, engVector* out);
// "x,y" of where a click reaches the element (its opaque grid point), else of its place, on the
// design screen.
std::string ReportClickPoint(CTemplateMiniGame& game, const TSpriteStates& element);
// The same, "-1,-1" when no point of its picture is opaque.
std::string ReportOpaqueClickPoint(CTemplateMiniGame& game, const TSpriteStates& element);
// A design point where the sprite placed at `place` is opaque: the middle of the first opaque
// run straight below the place (the centre of a button or a ring's band), else the opaque point
// of a grid of 16 x 16 points over the sprite nearest its middle. False when none is opaque.
bool ReportOpaqueDownPoint(CSprite* sprite, const engVector& place, engVector* out);

// The "cells" answer of a picture puzzle (`letters` null) or a word search (its letters in the
// case it compares): "count=N n=SIDE kind=puzzle|words cK=INDEX,PIECE,X,Y[,LETTER]".
std::string ReportCells(CPuzzleGame& game, const std::wstring* letters);

// The "elements" answer of a template game: "count=N kind=KIND eK=..." and then `extra`.
std::string ReportTemplateElements(CTemplateMiniGame& game, const char* kind, const std::string& extra);

// What an assembly game tells of one element: where it stands (field units; the bishops: its
// cell), whether it counts placed, and its right places.
struct TAssemblyPiece
{
    engVector at;
    bool right = false;
    std::vector<engVector> places;
};
// The "assembly" answer: "count=N kind=KIND busy=B level=L phase=P eK=..." and then `extra`.
// `piece` fills in what the game tells of each element (`at` starts as its position).
std::string ReportAssemblyGame(CTemplateMiniGame& game, const char* kind, bool busy, int level, int phase,
                               const std::function<void(TSpriteStates&, TAssemblyPiece*)>& piece, const std::string& extra);
