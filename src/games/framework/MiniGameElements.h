// Element helpers of the games that replace the template's update and drawing with their own:
// the element under a point, a state chosen within a block of looks (and a block copied over
// the working one), an element's sound and the plain drawing of an element's chosen look.
#pragma once

#include "data/TSpriteStates.h"

#include <string>

class CTemplateMiniGame;
struct engVector;

// The topmost element (searched from the last) with a nonzero "mutex" and "visible" set whose
// look is opaque under the point (design units); null when none.
TSpriteStates* FindShownElementAt(CTemplateMiniGame& game, const engVector& point);
// How many elements carry the id (a fixed id given twice is a fault of the description).
int CountElementsWithId(CTemplateMiniGame& game, int id);
// Which members of an element choose its look within blocks of looks: the member holding the
// block in use (counted from 1) and the member holding the looks per block; the state's look is
// (block - 1) x size + state. With `belowOneIsOneBlock` a block below 1 or a size of 0 or less
// counts as one block of all the looks (look = state); without it the look falls where that sum
// puts it, and a place below 0 is no look.
struct TLookBlocks
{
    int TSpriteStates::*block = &TSpriteStates::brush;
    int TSpriteStates::*size = &TSpriteStates::sequence;
    bool belowOneIsOneBlock = true;
};
// "brush" blocks of "sequence" looks, a block below 1 one block of all (the default).
inline constexpr TLookBlocks kBrushBlocks{};
// "brush" blocks of "sequence" looks, as the sum falls.
inline constexpr TLookBlocks kBrushBlocksExact{.belowOneIsOneBlock = false};
// "paint" blocks of "sequence" looks, as the sum falls.
inline constexpr TLookBlocks kPaintBlocks{.block = &TSpriteStates::paint, .belowOneIsOneBlock = false};
// Levels kept in "brush", blocks of "paint" looks, as the sum falls.
inline constexpr TLookBlocks kLevelBlocks{.size = &TSpriteStates::paint, .belowOneIsOneBlock = false};

// The look index of a state of an element whose looks come in blocks, by the members the blocks
// name; -1 when the element has no such look (below 0 or past its list).
int BlockStateIndex(const TSpriteStates& element, int state, const TLookBlocks& blocks = kBrushBlocks);
// That look chosen (entry 0 of the element's "States" sprites) and `currentState` the state
// number (not the look index); nothing changes when the look does not exist. It sets the look
// itself, never through the game's SetElementState, so a game's SetElementState may call it.
void SetBlockState(CTemplateMiniGame& game, TSpriteStates& element, int state,
                   const TLookBlocks& blocks = kBrushBlocks);
// Block `block` (counted from 0) of `size` looks, looks 1 + block x size to (block + 1) x size,
// copied over the working block, looks 1 to size; false (nothing copied) for a block below 0, a
// size below 0 or a block past the list. The element's list then keeps that order until its
// looks are resolved again (a load or the start layout back); the caller chooses the state.
bool CopyLookBlock(TSpriteStates& element, int block, int size);
// Plays a sound of an element or a description once; an empty name plays nothing. The channel
// (0 or less for none).
int PlayNamedSound(const std::string& name);
