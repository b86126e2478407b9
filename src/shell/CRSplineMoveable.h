// Something that moves along a CRSpline at a given speed (the balls of the marble-chain
// games derive from it). Speeds are path units per second; a negative speed moves back.
#pragma once

#include "engine/engVector.h"
#include "shell/CRSpline.h"

class CRSplineMoveable
{
public:
    // The spline is not owned and must outlive the mover.
    explicit CRSplineMoveable(CRSpline* spline) : m_spline(spline) {}
    virtual ~CRSplineMoveable() {}

    // Moves by speed * dt and returns the new position; (0, 0) without a usable spline.
    // Past either end it stops there and returns that end's control point.
    engVector Advance(float speed, float dt);
    bool IsAtEnd() const
    {
        return m_spline && m_spline->Points().size() >= 4 &&
               m_segment == static_cast<int>(m_spline->Points().size()) - 4 && m_t == 1.0f;
    }
    bool IsAtStart() const;

    CRSpline* Spline() const { return m_spline; }
    float Parameter() const { return m_t; }
    int Segment() const { return m_segment; }

protected:
    CRSpline* m_spline;
    float m_t = 0.0f;
    int m_segment = 0;
};
