/*
 * Moves a position, held as a segment and a parameter t from 0 to 1, along a spline. Advance
 * divides the distance by the segment's sampled length, so the spline's lengths should be computed
 * before moving.
 */
#include "shell/CRSplineMoveable.h"

#include "shell/CRSpline.h"

#include <cmath>

engVector CRSplineMoveable::Advance(float speed, float dt)
{
    if (!m_spline || m_spline->Points().size() < 4)
        return engVector();
    const std::vector<engVector>& points = m_spline->Points();
    const std::vector<float>& lengths = m_spline->SegmentLengths();
    const int lastSegment = static_cast<int>(points.size()) - 4;

    const float step = speed * dt;
    const size_t lengthIndex = static_cast<size_t>(m_segment) + 1;
    const float length = lengthIndex < lengths.size() ? lengths[lengthIndex] : 0.0f;
    // The two nextafter values lie just outside 0 to 1, so the loops below cross exactly one
    // segment.
    if (length > 0.0f && std::isfinite(length))
        m_t += step / length;
    else if (step > 0.0f)
        m_t = std::nextafter(1.0f, 2.0f); // a segment without length is crossed at once
    else if (step < 0.0f)
        m_t = -std::nextafter(0.0f, 1.0f);

    // What exceeds 1 carries into the next segment: t = 0.9 with a step of 30 on a length of 100
    // gives 1.2, hence 0.2 one segment on.
    if (m_t > 1.0f)
    {
        while (m_t > 1.0f)
        {
            ++m_segment;
            m_t -= 1.0f;
            if (m_segment > lastSegment)
            {
                m_segment = lastSegment;
                m_t = 1.0f;
                return points[points.size() - 1];
            }
        }
    }
    else
    {
        while (m_t < 0.0f)
        {
            --m_segment;
            m_t += 1.0f;
            if (m_segment < 0)
            {
                m_segment = 0;
                m_t = 0.0f;
                return points[1];
            }
        }
    }
    return m_spline->GetPoint(m_segment, m_t);
}

bool CRSplineMoveable::IsAtStart() const
{
    return m_spline && m_spline->Points().size() >= 4 && m_segment == 0 && m_t == 0.0f;
}
