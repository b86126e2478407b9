/*
 * Moves a ring of pieces one place on, over many frames. Start sorts the pieces by angle and
 * records in m_Targets where each one's neighbour stands; Advance is then called once a frame
 * until it returns false, and Finish or Clear can end the shift early. m_Pieces and m_Targets run
 * parallel, entry k of one belonging to entry k of the other. A slide also relies on the "rotate"
 * and "min_length" that Start writes into the elements, so these must stay untouched while it
 * runs.
 */
#include "games/framework/RingShift.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/framework/MiniGameAngles.h"

#include <cmath>
#include <algorithm>
#include <utility>

namespace
{
// Past this (MovePointToward's units, or radians a second) every piece arrives within a frame
// anyway; a larger speed would carry a straight move past the float range.
constexpr float kRingShiftMostSpeed = 1.0e6f;
} // namespace

float TRingShift::AngleAbout(engVector centre, engVector point)
{
    float angle = std::atan2(point.y - centre.y, point.x - centre.x);
    if (angle < 0.0f)
        angle += kTwoPi;
    // Adding a full turn to a tiny negative angle can round to the full turn itself; this brings
    // it back to 0.
    while (angle >= kTwoPi)
        angle -= kTwoPi;
    while (angle < 0.0f)
        angle += kTwoPi;
    return angle;
}

bool TRingShift::Start(std::vector<TSpriteStates>& elements, const std::vector<int>& pieces, engVector centre, int count,
                       const TRingShiftRule& rule)
{
    if (count < 1 || pieces.size() != static_cast<size_t>(count))
        return false;
    // All indices are checked before anything is written, so a refused start leaves the elements
    // and any running shift alone.
    for (int index : pieces)
        if (index < 0 || static_cast<size_t>(index) >= elements.size())
            return false;
    // By angle; a later piece at the same angle takes the earlier one's entry, or follows it.
    std::vector<std::pair<float, int>> byAngle;
    for (int index : pieces)
    {
        TSpriteStates& piece = elements[static_cast<size_t>(index)];
        const float angle = AngleAbout(centre, piece.position);
        const float dx = piece.position.x - centre.x;
        const float dy = piece.position.y - centre.y;
        piece.rotate = angle;
        piece.min_length = std::sqrt(dx * dx + dy * dy);
        if (!rule.everyPiece)
        {
            const auto same = std::find_if(byAngle.begin(), byAngle.end(), [angle](const auto& e) { return e.first == angle; });
            if (same != byAngle.end())
            {
                // With pieces 4 and 7 at one angle, 7 takes over the entry and 4 is not moved by
                // this shift.
                same->second = index;
                continue;
            }
        }
        byAngle.emplace_back(angle, index);
    }
    // Stable, so that pieces of equal angle keep the order they were given in.
    std::stable_sort(byAngle.begin(), byAngle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_Rule = rule;
    m_Rule.speed = std::fmin(rule.speed, kRingShiftMostSpeed);
    m_Centre = centre;
    // With a count of 4 this is a quarter turn, about 1.57 radians, which a speed of 1 covers in
    // about 1.57 seconds.
    m_Slot = kTwoPi / static_cast<float>(count);
    m_Progress = 0.0f;
    m_Pieces.clear();
    m_Targets.clear();
    for (const auto& entry : byAngle)
        m_Pieces.push_back(entry.second);
    const size_t n = m_Pieces.size();
    for (size_t k = 0; k < n; ++k)
    {
        // Wraps at both ends: with 4 pieces, the last goes to place 0 one way, and the first to
        // place 3 the other. Adding n first keeps the unsigned index from dropping below zero.
        const size_t to = rule.towardLarger ? (k + 1) % n : (k + n - 1) % n;
        m_Targets.push_back(elements[static_cast<size_t>(m_Pieces[to])].position);
    }
    m_Running = true;
    return true;
}

bool TRingShift::Advance(std::vector<TSpriteStates>& elements, float dt)
{
    if (!m_Running)
        return false;
    if (!std::isfinite(dt) || dt < 0.0f)
        dt = 0.0f;
    // A speed that would never arrive ends the shift at once.
    if (!(m_Rule.speed > 0.0f))
    {
        Finish(elements);
        return false;
    }
    if (m_Rule.slide)
    {
        // Tested before the step, so the frame that reaches the full slot still returns true and
        // the next one sets the exact targets.
        if (m_Progress >= m_Slot)
        {
            Finish(elements);
            return false;
        }
        m_Progress = std::fmin(m_Progress + m_Rule.speed * dt, m_Slot);
        const float sign = m_Rule.towardLarger ? 1.0f : -1.0f;
        for (int index : m_Pieces)
        {
            if (static_cast<size_t>(index) >= elements.size())
                continue;
            TSpriteStates& piece = elements[static_cast<size_t>(index)];
            // Worked out from the starting angle each frame, not from the last position, so
            // rounding does not build up.
            const float a = piece.rotate + sign * m_Progress;
            piece.position = engVector(m_Centre.x + piece.min_length * std::cos(a), m_Centre.y + piece.min_length * std::sin(a));
        }
        return true;
    }
    bool moving = false;
    for (size_t k = 0; k < m_Pieces.size(); ++k)
    {
        const size_t index = static_cast<size_t>(m_Pieces[k]);
        // Called for each piece without stopping at the first that moves, so all of them advance
        // in the same frame.
        if (index < elements.size() && MovePointToward(elements[index].position, m_Targets[k], m_Rule.speed, dt))
            moving = true;
    }
    if (!moving)
        m_Running = false;
    return moving;
}

void TRingShift::Finish(std::vector<TSpriteStates>& elements)
{
    // The targets of a shift that has ended are still stored; this keeps a late call from pulling
    // pieces back to them.
    if (!m_Running)
        return;
    for (size_t k = 0; k < m_Pieces.size(); ++k)
    {
        const size_t index = static_cast<size_t>(m_Pieces[k]);
        if (index < elements.size())
            elements[index].position = m_Targets[k];
    }
    m_Progress = m_Slot;
    m_Running = false;
}

void TRingShift::Clear()
{
    m_Running = false;
    m_Progress = 0.0f;
    m_Pieces.clear();
    m_Targets.clear();
}
