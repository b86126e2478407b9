// CCollectFlower_2 (game type 119): the flower of rotors with swap buttons. Rotors turn on a
// click as in the flower game; petals are not clicked: a swap button ("mutex" 200) names two
// petals by its first two "Points" (x: a rotor's "mutex", y: a slot, a whole number of turn
// steps), and a click slides the two together; they then change places and rotors. A petal is
// home on the rotor its "paint" or its "need_delta_first_angle" names. Loading, reset, drawing
// and saved state are the flower game's. Game thread only.
#pragma once

#include "games/mini/flower/CCollectFlower.h"

class CCollectFlower_2 : public CCollectFlower
{
public:
    static constexpr int kSwapButtonMutex = 200;

    CCollectFlower_2() = default;
    ~CCollectFlower_2() override;

    int Update(float dt) override;
    // Every petal on a rotor stands on one of its two accepted rotors, at that rotor's place.
    bool IsFlowerAssembled() override;

    // The first element of that "mutex" standing exactly at the point whose angle is within
    // 0.09 rad of the angle (or as near a whole turn off); null when none.
    TSpriteStates* FindPetalAt(int mutex, const engVector& point, float angle);

private:
    void StartButtonSwap(const TSpriteStates& button);
    void UpdateButtonSwap(float dt);
};
