// CCollectFlower_2 (game type 119): the flower of rotors with swap buttons. Rotors turn on a
// click as in the flower game; petals are not clicked: a swap button ("mutex" 200) names two
// petals by its first two "Points" (x: a rotor's "mutex", y: a slot, a whole number of turn
// steps), and a click slides the two together; they then change places and rotors. A petal is
// home on the rotor its "paint" or its "need_delta_first_angle" names. Loading, reset, drawing
// and saved state are the flower game's. Game thread only.
#pragma once

#include "games/mini/flower/CCollectFlower.h"

#include <vector>

class CCollectFlower_2 : public CCollectFlower
{
public:
    static constexpr int kSwapButtonMutex = 200;

    // A petal a swap button names: the rotor's "mutex" and the slot; false for a point whose
    // numbers an int does not hold.
    struct TNamedPetal
    {
        bool named = false;
        int rotor = 0;
        int slot = 0;
    };

    CCollectFlower_2();

    // The flower game's load, then the petals each swap button names.
    bool LoadDescription(const char* path) override;
    // Idle: a click on a rotor turns it, on a swap button swaps its petals; else the move goes on.
    void Step(const TMiniInput& input, float dt) override;
    // Every petal on a rotor stands on one of its two accepted rotors, at that rotor's place.
    bool IsFlowerAssembled() override;

    // The first element of that "mutex" standing exactly at the point whose angle is within
    // 0.09 rad of the angle (or as near a whole turn off); null when none.
    TSpriteStates* FindPetalAt(int mutex, const engVector& point, float angle);

    // By element index: the two petals a swap button names.
    std::vector<std::vector<TNamedPetal>> m_Named;

private:
    void StartButtonSwap(int button);
};
