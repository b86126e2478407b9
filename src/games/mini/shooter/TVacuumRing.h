// TVacuumRing: one ring of balls of the vacuum gun's game (CVacuumGun), kept by the ring
// element's "mutex": its balls at equal angles, turning at the game's speed, the kind it wants
// and how many of them it has given up of how many it needs. Balls are dealt and re-dealt from
// the game's ball kinds; a ring with fewer than two different kinds to draw from is never dealt
// (the game refuses such a description). Game thread only.
#pragma once

#include "games/mini/shooter/TVacuumBall.h"

#include <vector>

class TVacuumRing
{
public:
    std::vector<TVacuumBall> balls;
    // The wanted kind: the ring element's "paint".
    int wanted = 0;
    // The ring element's index in the element list.
    int element = -1;
    // Radians a second.
    float speed = 1.0f;
    int collected = 0;
    // The ring's "sequence".
    int needed = 0;

    // Deals balls up to `count`, each a copy of a kind drawn at random but never the kind drawn
    // for the ball before it (the first never the first kind), then sets the angles of all of
    // them 0, 2pi/count, ... in list order. Nothing without two different kinds.
    void Fill(const std::vector<TVacuumBall>& kinds, int count);
    // Every ball on by speed x dt, kept in [0, 2pi).
    void Turn(float dt);
    // Every ball takes a kind other than its own.
    void Reroll(const std::vector<TVacuumBall>& kinds);
    // The ball nearest to the point among those nearer than 1000 (by their last place); -1 for
    // none.
    int FindNearestBall(const engVector& point) const;
    // The ball at `index` takes a kind other than its own (its place and angle stay).
    void ReplaceBall(int index, const std::vector<TVacuumBall>& kinds);
    // Every ball placed about the ring's centre (design units) at its angle and distance.
    void Place(const engVector& centre);
    // A ball of the wanted kind is on the ring.
    bool HoldsWanted() const;

    // Balls a ring is dealt at most: a larger "first_state" is cut to it.
    static constexpr int kMostBalls = 360;
    static constexpr float kNearestReach = 1000.0f;
};
