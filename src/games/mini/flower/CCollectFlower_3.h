// CCollectFlower_3 (game type 141): the flower of rotors with acceptance lists. Rotors turn on
// a click; two petals ("mutex" 100) picked one after the other that point at each other across
// at most "divide_max_lim" slide together and change places and rotors. Each rotor lists the
// petals it accepts in its "Animations", "number|angle" (the number a petal's "paint", the
// angle in radians, checked within 0.1 either way round the circle only with "type_no_demo").
// The game ends one update after the move that assembles the flower. A save plays the move
// under way to its end first, in steps of 0.03 s. Its frame (with its own TFlowerMoves), reset,
// drawing and restore are the flower game's. Game thread only.
#pragma once

#include "games/mini/flower/CCollectFlower.h"

#include <map>
#include <utility>
#include <vector>

class CCollectFlower_3 : public CCollectFlower
{
public:
    // The step a save advances a running move by.
    static constexpr float kSaveStep = 0.03f;

    CCollectFlower_3();

    bool LoadDescription(const char* path) override;
    bool IsMidMove() override { return m_ActionState == kTurning || m_ActionState == kSwapping; }
    // Every petal on a rotor is accepted by that rotor's list.
    bool IsFlowerAssembled() override;

    // Rotor "mutex" -> its (number, angle) pairs.
    std::map<int, std::vector<std::pair<int, float>>> m_Accepts;

private:
    void RebuildAccepts();
};
