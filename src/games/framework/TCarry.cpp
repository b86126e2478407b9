/*
 * Moves one element of a list by the pointer, from Pick through any number of Follow calls to Drop
 * or PutBack. Only an index is kept between calls, so the methods that move the element look it up
 * again through CarriedIn, which forgets an index the list no longer holds.
 */
#include "games/framework/TCarry.h"

#include "data/TSpriteStates.h"

TSpriteStates* TCarry::CarriedIn(TElements& elements)
{
    if (m_Carried < 0)
        return nullptr;
    if (static_cast<size_t>(m_Carried) >= elements.size())
    {
        m_Carried = -1;
        return nullptr;
    }
    return &elements[static_cast<size_t>(m_Carried)];
}

bool TCarry::Pick(TElements& elements, int index, const engVector& pointer)
{
    if (CarriedIn(elements) || index < 0 || static_cast<size_t>(index) >= elements.size())
        return false;
    const TSpriteStates& e = elements[static_cast<size_t>(index)];
    m_Carried = index;
    // Grabbed at x 110 with the element at 100, the offset is 10; a pointer at 150 then puts it at
    // 140.
    m_GrabOffset = pointer - e.position;
    m_PickUp = e.position;
    return true;
}

void TCarry::Follow(TElements& elements, const engVector& pointer)
{
    if (TSpriteStates* e = CarriedIn(elements))
        e->position = pointer - m_GrabOffset;
}

TCarry::TDrop TCarry::Drop(TElements& elements, const engVector& pointer, const std::function<bool(int)>& take)
{
    TDrop drop;
    TSpriteStates* e = CarriedIn(elements);
    if (!e)
        return drop;
    drop.index = m_Carried;
    e->position = pointer - m_GrabOffset;
    // Ended before the callback runs, so the game sees no carry while it decides.
    m_Carried = -1;
    drop.taken = take && take(drop.index);
    // The callback may have changed the list, so the index is checked again and the earlier
    // pointer is not reused.
    if (!drop.taken && static_cast<size_t>(drop.index) < elements.size())
        elements[static_cast<size_t>(drop.index)].position = m_PickUp;
    return drop;
}

int TCarry::PutBack(TElements& elements)
{
    TSpriteStates* e = CarriedIn(elements);
    if (!e)
        return -1;
    e->position = m_PickUp;
    const int index = m_Carried;
    m_Carried = -1;
    return index;
}

int TCarry::CarriedId(const TElements& elements) const
{
    return m_Carried >= 0 && static_cast<size_t>(m_Carried) < elements.size() ? elements[static_cast<size_t>(m_Carried)].id : 0;
}
