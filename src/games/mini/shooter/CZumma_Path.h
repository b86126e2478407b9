// The ball paths of CZumma: a ball on a path's spline (or, without one, a shot in flight), a
// connected stretch of a chain, and a path with its chain. Balls live by value in a std::list per
// group and groups in a std::list per path: feeding, removal at the end, splits and rejoins move
// nodes (splice), so that the path's pending ball stays valid until it is erased, and every
// erase of it clears it. Game thread only.
#pragma once

#include "games/mini/shooter/CZumma.h"
#include "shell/CRSpline.h"
#include "shell/CRSplineMoveable.h"

#include <list>
#include <string>
#include <vector>

class CZumma::Ball : public CRSplineMoveable
{
public:
    explicit Ball(CRSpline* spline = nullptr) : CRSplineMoveable(spline) {}

    // Along the spline by dt x speed (negative: back, stopping at the start); the position the
    // new point, the step the movement.
    void Move(float dt, float speed)
    {
        const engVector old = position;
        position = Advance(speed, dt);
        step = position - old;
    }

    // The colour element's index; -1 for none.
    int colour = -1;
    // The centre, relative to the field origin.
    engVector position;
    // The last movement along the path; for a shot, its unit direction.
    engVector step;
    float speed = 1.0f;
};

struct CZumma::BallGroup
{
    static constexpr int kAdvancing = 0;
    static constexpr int kRollingBack = 1;

    int mode = kAdvancing;
    // From the ball nearest the path start to the ball nearest the path end.
    std::list<Ball> balls;
};

class CZumma::Path
{
public:
    // The points of a path string: blanks removed, points split at '|', numbers at ','; a point
    // of fewer than two numbers (or one that is no number) is skipped.
    static std::vector<engVector> ParsePoints(const std::string& text);

    explicit Path(const std::vector<engVector>& points);
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    // The path start (segment 0 at t = 0).
    engVector Start() const;
    // The pending ball's group; end() when no group holds it.
    std::list<BallGroup>::iterator PendingGroup();
    // Drops every ball and group and the pending ball.
    void Clear();

    CRSpline spline;
    std::list<BallGroup> groups;
    // The last inserted ball, still to be judged; null for none.
    Ball* pending = nullptr;
    float matchDelay = 0.0f;
};
