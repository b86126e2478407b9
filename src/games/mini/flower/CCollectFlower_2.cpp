/*
 * Runs a flower of rotors whose petals change places through buttons instead of by being picked.
 * Loading turns the first two points of each swap button into rotor and slot numbers, kept by
 * element index. An idle click on such a button looks up which petals stand in those slots at that
 * moment and hands the pair to the base class through m_FirstSelected and m_SecondSelected. The
 * base class's StartSwap, UpdateSwap and UpdateTurn then carry the move, and Step reads clicks
 * only while the state is idle.
 */
#include "games/mini/flower/CCollectFlower_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
constexpr TMiniGameRow kCollectFlower2Row = CCollectFlower::RowNamed("CCollectFlower_2");

// The two petals slide together and straight on.
constexpr CCollectFlower::TFlowerMoves kCollectFlower2Moves = {.halfTurnWhenMet = false};

// A number of a description that an int holds, as that int.
bool TakeInt(float value, int* out)
{
    // Written as a negated comparison so that a NaN is refused too; 2.0e9 lies inside the int
    // range, which ends at 2147483647.
    if (!(std::fabs(value) < 2.0e9f))
        return false;
    *out = SaturateCast<int>(value);
    return true;
}
} // namespace

CCollectFlower_2::CCollectFlower_2() : CCollectFlower(kCollectFlower2Row, kCollectFlower2Moves) {}

bool CCollectFlower_2::LoadDescription(const char* path)
{
    const bool loaded = CCollectFlower::LoadDescription(path);
    // One entry per element, so a button's element index opens its own list; elements other than
    // swap buttons keep an empty one.
    m_Named.assign(Elements().size(), {});
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.mutex != kSwapButtonMutex || e.Points.size() < 2)
            continue;
        for (size_t k = 0; k < 2; ++k)
        {
            TNamedPetal petal;
            petal.named = TakeInt(e.Points[k].x, &petal.rotor) && TakeInt(e.Points[k].y, &petal.slot);
            if (!petal.named)
                GameLog("swap button %d names petal (%g, %g), which is no rotor and slot", e.id,
                        static_cast<double>(e.Points[k].x), static_cast<double>(e.Points[k].y));
            // Pushed even when the point was refused, so that entry k belongs to point k;
            // StartButtonSwap passes over the unnamed one.
            m_Named[i].push_back(petal);
        }
    }
    return loaded;
}

bool CCollectFlower_2::IsFlowerAssembled()
{
    // The petal's angle plays no part: it may stand in any slot of an accepted rotor.
    return EveryHungPiece([](const TSpriteStates& petal, const TSpriteStates& rotor) {
        return (rotor.mutex == petal.paint || rotor.mutex == petal.need_delta_first_angle) &&
               rotor.position == petal.position;
    });
}

TSpriteStates* CCollectFlower_2::FindPetalAt(int mutex, const engVector& point, float angle)
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != mutex || e.position.x != point.x || e.position.y != point.y)
            continue;
        // The added 0.01 carries a difference just short of a whole turn over to zero. Wanted 0
        // with a petal at 6.28: 6.28 + 0.01 = 6.29 wraps to about 0.007 and matches.
        const float d = WrapToTwoPi(std::fabs(angle - e.angle) + 0.01f);
        if (d <= 0.1f)
            return &e;
    }
    return nullptr;
}

void CCollectFlower_2::StartButtonSwap(int button)
{
    int petals[2] = {-1, -1};
    const std::vector<TNamedPetal>& named = m_Named[static_cast<size_t>(button)];
    for (size_t k = 0; k < named.size() && k < 2; ++k)
    {
        if (!named[k].named)
            continue;
        // Looked up at the click and not at the load, since turns and swaps change which petal
        // stands in a slot. With a turn step of 0.5, slot 3 asks for the angle 1.5.
        if (const TSpriteStates* rotor = FindElementByMutex(named[k].rotor))
            petals[k] = IndexOf(FindPetalAt(100, rotor->position, WrapToTwoPi(static_cast<float>(named[k].slot) * m_TurnStep)));
    }
    m_FirstSelected = petals[0];
    m_SecondSelected = petals[1];
    // Two names that lead to the same petal start nothing, just like a missing petal; the
    // selection is then cleared and the state stays idle.
    if (m_FirstSelected >= 0 && m_SecondSelected >= 0 && m_FirstSelected != m_SecondSelected)
        StartSwap();
    else
        m_FirstSelected = m_SecondSelected = -1;
}

void CCollectFlower_2::Step(const TMiniInput& input, float dt)
{
    switch (m_ActionState)
    {
    case kTurning:
        UpdateTurn(dt);
        break;
    case kSwapping:
        UpdateSwap(dt);
        break;
    case kIdle:
        if (!input.under || !input.click)
            break;
        if (IsRotor(*input.under))
            StartTurn(input.underIndex);
        else if (input.under->mutex == kSwapButtonMutex && input.under->Points.size() >= 2)
            StartButtonSwap(input.underIndex);
        break;
    default:
        break;
    }
}

DEFINE_GAME_CREATOR(CCollectFlower_2)
