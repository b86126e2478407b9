// The win test of the assembly games: every piece stands on one of the places listed for it. A
// game says which elements are pieces, lists each piece's places (its "Points" unless told
// otherwise) and says where a piece stands in the places' units (its "position" unless told
// otherwise); a piece passes when where it stands equals one of its places exactly, so a piece
// without places never passes.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <vector>

struct TSpriteStates;

struct TPiecePlaces
{
    std::function<bool(const TSpriteStates&)> isPiece;
    // Appends the piece's places to the list. Null: the piece's "Points".
    std::function<void(const TSpriteStates&, std::vector<engVector>*)> listPlaces;
    // Null: the piece's "position".
    std::function<engVector(const TSpriteStates&)> standsAt;
};

// Appends the piece's places to the list.
void ListPiecePlaces(const TSpriteStates& piece, const TPiecePlaces& places, std::vector<engVector>* out);
bool IsPieceOnListedPlace(const TSpriteStates& piece, const TPiecePlaces& places);
// True also when no element is a piece.
bool AreAllPiecesOnListedPlaces(const std::vector<TSpriteStates>& elements, const TPiecePlaces& places);
