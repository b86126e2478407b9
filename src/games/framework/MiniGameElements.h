// Element helpers of the games that replace the template's update and drawing with their own:
// the element under a point, a state chosen within a block of looks, an element's sound and
// the plain drawing of an element's chosen look.
#pragma once

#include <string>

class CTemplateMiniGame;
struct TSpriteStates;
struct engVector;

// The topmost element (searched from the last) with a nonzero "mutex" and "visible" set whose
// look is opaque under the point (design units); null when none.
TSpriteStates* FindShownElementAt(CTemplateMiniGame& game, const engVector& point);
// How many elements carry the id (a fixed id given twice is a fault of the description).
int CountElementsWithId(CTemplateMiniGame& game, int id);
// A state of an element whose looks come in blocks of "sequence" looks, block "brush" (from 1)
// in use: look (brush - 1) x sequence + state is chosen and `currentState` holds the state
// number. Nothing changes when that look does not exist. A "sequence" of 0 or less or a
// "brush" below 1 counts as one block of all the looks.
void SetBlockState(CTemplateMiniGame& game, TSpriteStates& element, int state);
// The look index of that state; -1 when the element has no such look.
int BlockStateIndex(const TSpriteStates& element, int state);
// Plays a sound of an element or a description once; an empty name plays nothing. The channel
// (0 or less for none).
int PlayNamedSound(const std::string& name);
