/*
 * Tells whether a piece stands on its need_position, and names and restores that place.
 */
#include "games/mini/collect/CollectorTargets.h"

#include "data/TSpriteStates.h"

#include <utility>

bool IsOnNeedPosition(const TSpriteStates& e)
{
    return e.position == e.need_position;
}

TPiecePlaces NeedPositionPlaces(std::function<bool(const TSpriteStates&)> isPiece)
{
    TPiecePlaces places;
    places.isPiece = std::move(isPiece);
    places.listPlaces = [](const TSpriteStates& piece, std::vector<engVector>* out) { out->push_back(piece.need_position); };
    return places;
}

void SnapOntoNeedPosition(TSpriteStates& e)
{
    // Strictly closer: 0.009 off is pulled on, 0.02 off stays. Without it the exact comparison
    // above would miss.
    if ((e.position - e.need_position).Length() < kRestoreSnap)
        e.position = e.need_position;
}
