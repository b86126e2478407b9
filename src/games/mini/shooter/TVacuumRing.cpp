/*
 * Deals, turns and re-deals the balls of one ring. Fill and ReplaceBall both draw through
 * TVacuumBall::DrawKind: Fill refuses the list index drawn before, ReplaceBall the ball's own kind
 * number. Turn changes angles only; Place makes positions of them, and FindNearestBall reads
 * those, so a turn shows there only after the next Place.
 */
#include "games/mini/shooter/TVacuumRing.h"

#include "games/framework/MiniGameAngles.h"

#include <algorithm>
#include <cmath>

void TVacuumRing::Fill(const std::vector<TVacuumBall>& kinds, int count)
{
    if (TVacuumBall::DistinctKinds(kinds) < 2)
        return;
    count = std::clamp(count, 0, kMostBalls);
    int previous = 0;
    while (static_cast<int>(balls.size()) < count)
    {
        const int k = TVacuumBall::DrawKind(kinds, [&](int i) { return i != previous; });
        if (k < 0)
            return;
        balls.push_back(kinds[static_cast<size_t>(k)]);
        previous = k;
    }
    if (count <= 0)
        return;
    // For a count of 4 the angles are 0, pi/2, pi and 3pi/2.
    const float step = kTwoPi / static_cast<float>(count);
    for (size_t i = 0; i < balls.size(); ++i)
        balls[i].angle = step * static_cast<float>(i);
}

void TVacuumRing::Turn(float dt)
{
    const float by = speed * dt;
    // A step that is no finite number would stay in every angle for good.
    if (!std::isfinite(by))
        return;
    for (TVacuumBall& b : balls)
    {
        b.angle += by;
        // A step of any size ends within one turn.
        if (b.angle >= kTwoPi || b.angle < 0.0f)
            b.angle = WrapToTwoPi(b.angle);
    }
}

void TVacuumRing::Reroll(const std::vector<TVacuumBall>& kinds)
{
    for (size_t i = 0; i < balls.size(); ++i)
        ReplaceBall(static_cast<int>(i), kinds);
}

int TVacuumRing::FindNearestBall(const engVector& point) const
{
    int nearest = -1;
    float best = kNearestReach;
    for (size_t i = 0; i < balls.size(); ++i)
    {
        const float d = (balls[i].position - point).Length();
        // Strictly nearer: of two balls equally far the earlier in the list wins.
        if (d < best)
        {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void TVacuumRing::ReplaceBall(int index, const std::vector<TVacuumBall>& kinds)
{
    if (index < 0 || static_cast<size_t>(index) >= balls.size())
        return;
    TVacuumBall& ball = balls[static_cast<size_t>(index)];
    const int k = TVacuumBall::DrawKind(kinds, [&](int i) { return kinds[static_cast<size_t>(i)].kind != ball.kind; });
    // Only picture and kind are taken, so the ball keeps its old distance too.
    if (k >= 0)
        ball.TakeKind(kinds[static_cast<size_t>(k)]);
}

void TVacuumRing::Place(const engVector& centre)
{
    for (TVacuumBall& b : balls)
        b.position = centre + engVector(std::cos(b.angle), std::sin(b.angle)) * b.distance;
}

bool TVacuumRing::HoldsWanted() const
{
    return std::any_of(balls.begin(), balls.end(), [&](const TVacuumBall& b) { return b.kind == wanted; });
}
