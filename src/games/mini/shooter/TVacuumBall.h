// TVacuumBall: one ball of the vacuum gun's game (CVacuumGun): a ball kind read from the
// description, a ball on a turning ring, or a ball sucked into the gun. Its picture belongs to
// the kind's element (the game's resources), never to the ball. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <vector>

class CSprite;

struct TVacuumBall
{
    CSprite* picture = nullptr;
    // Where it was last placed on its ring (design units), or where it flies.
    engVector position;
    // Its angle on its ring (radians), also the turn it is drawn with.
    float angle = 0.0f;
    // The kind: its kind element's "mutex".
    int kind = 0;
    // From the ring's centre: its kind's "min_length".
    float distance = 0.0f;
    // Where a sucked ball flies.
    engVector target;

    // Takes the picture and kind of a kind.
    void TakeKind(const TVacuumBall& of)
    {
        picture = of.picture;
        kind = of.kind;
    }

    // The index of a kind drawn at random (the engine's random) that `differs` takes; drawn again
    // while it does not, and after 64 draws the first kind it takes is answered. -1 when none does.
    template <class Differs>
    static int DrawKind(const std::vector<TVacuumBall>& kinds, Differs differs);
    // The random draw itself: an index in [0, count - 1]; 0 without an engine.
    static int RandomIndex(int count);
    // How many different kinds ("mutex") the list holds.
    static int DistinctKinds(const std::vector<TVacuumBall>& kinds);
};

template <class Differs>
int TVacuumBall::DrawKind(const std::vector<TVacuumBall>& kinds, Differs differs)
{
    const int count = static_cast<int>(kinds.size());
    for (int draw = 0; draw < 64 && count > 0; ++draw)
    {
        const int k = RandomIndex(count);
        if (differs(k))
            return k;
    }
    for (int k = 0; k < count; ++k)
        if (differs(k))
            return k;
    return -1;
}
