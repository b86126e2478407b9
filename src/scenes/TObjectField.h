// One field of the world-object registry: a rectangle of the scene owned by one game, holding
// that game's objects in the order they entered it (drawing and hit tests follow that order).
#pragma once

#include "data/TRECT.h"

#include <algorithm>
#include <vector>

class IRunningGame;
class CWorldObject;

struct TObjectField
{
    // Scene coordinates; a point lies in the field when left <= x <= right and top <= y <= bottom.
    TRECT m_Rect;
    int m_Id = 0; // given by CWorldObjectRegistry::AddField, the first field is 1
    std::vector<CWorldObject*> m_Objects; // owned by the registry, each at most once
    IRunningGame* m_OwnerGame = nullptr; // may be null

    bool Contains(float x, float y) const
    {
        return static_cast<float>(m_Rect.left) <= x && x <= static_cast<float>(m_Rect.right) &&
               static_cast<float>(m_Rect.top) <= y && y <= static_cast<float>(m_Rect.bottom);
    }
    bool Holds(const CWorldObject* object) const
    {
        return std::find(m_Objects.begin(), m_Objects.end(), object) != m_Objects.end();
    }
    // Takes the object out; false when the field did not hold it.
    bool Take(const CWorldObject* object)
    {
        const auto it = std::find(m_Objects.begin(), m_Objects.end(), object);
        if (it == m_Objects.end())
            return false;
        m_Objects.erase(it);
        return true;
    }
};
