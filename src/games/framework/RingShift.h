// The ring shift of the turning games: the pieces about a centre each go one place on, to where
// their neighbour by angle stood, sliding along their circle about the centre or in a straight
// line. At the start each piece's angle about the centre (atan2 brought into [0, 2pi)) goes to
// its "rotate" and its distance to its "min_length"; a piece at the very angle of a piece listed
// before it takes that one's place in the ring, the earlier one staying where it is, unless the
// rule plans every piece (pieces of one angle then follow each other in the order given).
// Sliding, the ring turns by the speed (radians a second) times the frame time until it has
// turned one n-th of a turn; the frame that starts there puts every piece exactly on its
// target. Straight, each piece moves toward its target by MovePointToward at the speed (its
// units) with the frame time, and the shift ends in the frame the last one arrives.
// Pieces are held by their index in the game's element list. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <vector>

struct TSpriteStates;

struct TRingShiftRule
{
    // Along the circle; false: in straight lines.
    bool slide = true;
    // Each piece to the place of the piece of the next larger angle (the largest to the
    // smallest's); false: of the next smaller.
    bool towardLarger = true;
    // Radians a second sliding, MovePointToward's units straight; one that is not above 0 (or
    // NaN) ends the shift on its first frame, one past a million is a million.
    float speed = 1.0f;
    // Every piece moves, pieces of one angle ordered as given; false: the later one of an angle
    // alone.
    bool everyPiece = false;
};

class TRingShift
{
public:
    // The pieces' angles about the centre taken and their targets set. False, nothing changed
    // and no shift started, when the count of pieces is not `count` (or `count` is below 1).
    bool Start(std::vector<TSpriteStates>& elements, const std::vector<int>& pieces, engVector centre, int count,
               const TRingShiftRule& rule);
    // One frame of the shift; true while it goes on, false once it has ended (every piece then
    // exactly on its target) or when none runs.
    bool Advance(std::vector<TSpriteStates>& elements, float dt);
    // Every piece on its target now; the shift over.
    void Finish(std::vector<TSpriteStates>& elements);
    // The shift dropped, the pieces where they stand.
    void Clear();

    bool Running() const { return m_Running; }
    // The pieces of the running (or last) shift in ascending angle order.
    const std::vector<int>& Pieces() const { return m_Pieces; }
    float Progress() const { return m_Progress; }
    // The angle of the point about the centre in [0, 2pi).
    static float AngleAbout(engVector centre, engVector point);

private:
    TRingShiftRule m_Rule;
    engVector m_Centre;
    float m_Slot = 0.0f;
    float m_Progress = 0.0f;
    bool m_Running = false;
    std::vector<int> m_Pieces;
    std::vector<engVector> m_Targets;
};
