#include "games/mini/flower/CCollectFlower_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"

#include <cmath>

namespace
{
constexpr float kAngleTolerance = 0.1f;

constexpr TMiniGameRow kCollectFlower3Row = CCollectFlower::RowNamed("CCollectFlower_3", CCollectFlower_3::kSaveStep);

// Turns end just below a whole turn, petals slide straight on, a pick sounds, and the game ends a
// frame after the move that assembles the flower.
constexpr CCollectFlower::TFlowerMoves kCollectFlower3Moves = {
    .landNearZero = true,
    .halfTurnWhenMet = false,
    .solvedNextFrame = true,
    .pickSounds = true,
};

// The two angles differ by at most the tolerance, either way round the circle.
bool WithinAround(float a, float b, float tolerance)
{
    const float d = WrapToTwoPi(a - b);
    return d <= tolerance || kTwoPi - d <= tolerance;
}
} // namespace

CCollectFlower_3::CCollectFlower_3() : CCollectFlower(kCollectFlower3Row, kCollectFlower3Moves) {}

bool CCollectFlower_3::LoadDescription(const char* path)
{
    const bool loaded = CCollectFlower::LoadDescription(path);
    RebuildAccepts();
    return loaded;
}

void CCollectFlower_3::RebuildAccepts()
{
    m_Accepts.clear();
    for (const TSpriteStates& e : Elements())
    {
        if (!IsRotor(e))
            continue;
        std::vector<std::pair<int, float>>& list = m_Accepts[e.mutex];
        for (const auto& pair : ReadGoalPairs(e.Animations))
            list.push_back(pair);
        if (list.size() != e.Animations.size())
            GameLog("rotor %d has %zu acceptance strings that are not \"number|angle\"", e.mutex,
                    e.Animations.size() - list.size());
    }
}

bool CCollectFlower_3::IsFlowerAssembled()
{
    return EveryHungPiece([this](const TSpriteStates& petal, const TSpriteStates& rotor) {
        const auto it = m_Accepts.find(rotor.mutex);
        if (it == m_Accepts.end())
            return false;
        bool accepted = false;
        for (const auto& [number, angle] : it->second)
            if (number == petal.paint && (!m_Words.type_no_demo || WithinAround(petal.angle, angle, kAngleTolerance)))
                accepted = true;
        return accepted;
    });
}

DEFINE_GAME_CREATOR(CCollectFlower_3)
