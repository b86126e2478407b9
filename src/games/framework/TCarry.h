// TCarry: one element carried under the pointer, as the rope boards carry their pegs and the
// towers their discs. A pick keeps the grab offset (pointer minus the element's "position") and
// the pick-up place (its "position" then); the element then follows the pointer by that offset;
// a drop asks the game whether it takes the element where it lies (the game may move it there:
// onto an anchor, a stack), and a refused drop sends it back to its pick-up place. A save while
// carrying finds the element at its pick-up place: the game says IsMidMove while carrying and
// puts it back on the finish steps of its Step (TMiniInput::finishing). The element is held by
// its index in the element list passed with each call (an index outside it counts as none); a
// game clears the carry whenever its list is loaded again. Looks and sounds are the game's.
// Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <vector>

struct TSpriteStates;

class TCarry
{
public:
    using TElements = std::vector<TSpriteStates>;
    struct TDrop
    {
        int index = -1;     // the element dropped; -1 when nothing was carried
        bool taken = false; // the game took it; false: it went back to its pick-up place
    };

    // Picks up the element at the pointer. False, changing nothing, for an index outside the
    // list or while another is carried.
    bool Pick(TElements& elements, int index, const engVector& pointer);
    // The carried element's "position" becomes the pointer less the grab offset.
    void Follow(TElements& elements, const engVector& pointer);
    // Ends the carry at the pointer: the element follows it a last time, then `take` (its index)
    // answers whether the game takes it there; refused (or without `take`), it goes back to its
    // pick-up place.
    TDrop Drop(TElements& elements, const engVector& pointer, const std::function<bool(int)>& take);
    // The carried element back at its pick-up place and the carry ended; its index, -1 when
    // nothing was carried.
    int PutBack(TElements& elements);
    // The carry forgotten, nothing moved (a load, or a reset that places every element).
    void Clear() { m_Carried = -1; }

    bool IsCarrying() const { return m_Carried >= 0; }
    // The carried element's index; -1 for none.
    int Carried() const { return m_Carried; }
    // The carried element's "id" (for the games' reports); 0 for none.
    int CarriedId(const TElements& elements) const;
    const engVector& GrabOffset() const { return m_GrabOffset; }
    const engVector& PickUpPlace() const { return m_PickUp; }

private:
    // The carried element, or null (the carry then forgotten) when the list no longer holds it.
    TSpriteStates* CarriedIn(TElements& elements);

    int m_Carried = -1;
    engVector m_GrabOffset;
    engVector m_PickUp;
};
