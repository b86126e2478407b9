/*
 * Replaces the goal of the base knot game: after each drop the base calls IsWinLayout, which here
 * looks through kKnotPlaces for knots off their own places. The false given to the base
 * constructor turns the drag area off.
 */
#include "games/mini/ropes/CGameConnectRope_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/PiecePlaces.h"
#include "games/framework/TLoadCheck.h"

#include <string>

namespace
{
constexpr TMiniGameRow kKnotPlacesRow = CGameConnectRope_2::KnotRow("CGameConnectRope_3");

const TPiecePlaces kKnotPlaces = {
    .isPiece = &CGameConnectRope_2::TakesPart,
    .listPlaces = nullptr,
    .standsAt = &CGameConnectRope_2::PlaceOf,
};
} // namespace

CGameConnectRope_3::CGameConnectRope_3() : CGameConnectRope_2(kKnotPlacesRow, false) {}

bool CGameConnectRope_3::AreKnotsInPlace()
{
    return AreAllPiecesOnListedPlaces(Elements(), kKnotPlaces);
}

void CGameConnectRope_3::CheckKnots(TLoadCheck& check)
{
    // A knot without places of its own can never stand on one.
    for (const TSpriteStates& e : Elements())
        if (TakesPart(e))
            check.RequireLength(e.Points.size(), 1, ("knot " + std::to_string(e.id) + " Points").c_str());
}

DEFINE_GAME_CREATOR(CGameConnectRope_3)
