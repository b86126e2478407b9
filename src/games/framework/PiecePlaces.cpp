/*
 * Decides whether pieces stand on their listed places, using a game's callbacks where given and
 * the piece's own "Points" and "position" where not.
 */
#include "games/framework/PiecePlaces.h"

#include "data/TSpriteStates.h"

#include <algorithm>

void ListPiecePlaces(const TSpriteStates& piece, const TPiecePlaces& places, std::vector<engVector>* out)
{
    if (places.listPlaces)
        places.listPlaces(piece, out);
    else
        out->insert(out->end(), piece.Points.begin(), piece.Points.end());
}

bool IsPieceOnListedPlace(const TSpriteStates& piece, const TPiecePlaces& places)
{
    std::vector<engVector> listed;
    ListPiecePlaces(piece, places, &listed);
    const engVector at = places.standsAt ? places.standsAt(piece) : piece.position;
    // Exact equality with no tolerance, so a piece must have been put on the very coordinates; an
    // empty list never matches.
    return std::find(listed.begin(), listed.end(), at) != listed.end();
}

bool AreAllPiecesOnListedPlaces(const std::vector<TSpriteStates>& elements, const TPiecePlaces& places)
{
    // Without an isPiece callback every element counts as a piece.
    for (const TSpriteStates& element : elements)
        if ((!places.isPiece || places.isPiece(element)) && !IsPieceOnListedPlace(element, places))
            return false;
    return true;
}
