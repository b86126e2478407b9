// CGameConnectRope_3 (game type 152): the knots, ropes and anchors of CGameConnectRope_2 with
// another goal: every knot that takes part (looks, shown) stands on one of its own places (its
// "Points", field units as its place, position plus its parent's); crossings do not matter. A
// knot has no drag area: it drops only when the button comes up, onto the first free anchor
// nearer than "min_length", else back where it was picked up. A knot that takes part without
// places keeps the game unsolvable (logged at load). Game thread only.
#pragma once

#include "games/mini/ropes/CGameConnectRope_2.h"

class CGameConnectRope_3 : public CGameConnectRope_2
{
public:
    CGameConnectRope_3();

    // Every knot that takes part stands on one of its own places (true also with none).
    bool AreKnotsInPlace();

protected:
    bool IsWinLayout() override { return AreKnotsInPlace(); }
    void CheckKnots(TLoadCheck& check) override;
    std::vector<engVector> OwnPlacesOf(const TSpriteStates& knot) override { return knot.Points; }
};
