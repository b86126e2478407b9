#include "games/framework/PiecePlaces.h"

#include "data/TSpriteStates.h"

#include <algorithm>

bool IsPieceOnListedPlace(const TSpriteStates& piece, const TPiecePlaces& places)
{
    std::vector<engVector> listed;
    if (places.listPlaces)
        places.listPlaces(piece, &listed);
    else
        listed = piece.Points;
    const engVector at = places.standsAt ? places.standsAt(piece) : piece.position;
    return std::find(listed.begin(), listed.end(), at) != listed.end();
}

bool AreAllPiecesOnListedPlaces(const std::vector<TSpriteStates>& elements, const TPiecePlaces& places)
{
    for (const TSpriteStates& element : elements)
        if ((!places.isPiece || places.isPiece(element)) && !IsPieceOnListedPlace(element, places))
            return false;
    return true;
}
