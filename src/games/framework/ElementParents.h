// Elements that hang on others: an element whose "parent" is not INT_MAX hangs on the first
// element whose "mutex" is that value (TSpriteStates::parentElement), so that its place is its
// "position" plus its parent's absolute position.
#pragma once

class CTemplateMiniGame;

// Links every element of the game to its parent, or to none: a "parent" that no element carries
// as its "mutex", or one whose chain comes back to the element, is logged with the game's name
// (its row's, else "CTemplateMiniGame") and leaves the element without a parent.
void LinkElementParents(CTemplateMiniGame& game);
