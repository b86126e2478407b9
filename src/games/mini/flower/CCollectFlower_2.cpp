#include "games/mini/flower/CCollectFlower_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameGates.h"
#include "games/hidden/hints/HintButton.h"

#include <cmath>
#include <utility>

namespace
{
} // namespace

CCollectFlower_2::~CCollectFlower_2()
{
    SetHintButtonState(0);
}

bool CCollectFlower_2::IsFlowerAssembled()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* rotor = RotorOf(e);
        if (!rotor)
            continue;
        if (rotor->mutex != e.paint && rotor->mutex != e.need_delta_first_angle)
            return false;
        if (rotor->position.x != e.position.x || rotor->position.y != e.position.y)
            return false;
    }
    return true;
}

TSpriteStates* CCollectFlower_2::FindPetalAt(int mutex, const engVector& point, float angle)
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != mutex || e.position.x != point.x || e.position.y != point.y)
            continue;
        const float d = WrapToTwoPi(std::fabs(angle - e.angle) + 0.01f);
        if (d <= 0.1f)
            return &e;
    }
    return nullptr;
}

void CCollectFlower_2::StartButtonSwap(const TSpriteStates& button)
{
    TSpriteStates* petals[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k)
    {
        const engVector& named = button.Points[static_cast<size_t>(k)];
        if (!(std::fabs(named.x) < 2.0e9f) || !(std::fabs(named.y) < 2.0e9f))
            continue;
        const TSpriteStates* rotor = FindElementByMutex(static_cast<int>(named.x));
        if (rotor)
            petals[k] = FindPetalAt(100, rotor->position,
                                    WrapToTwoPi(static_cast<float>(static_cast<int>(named.y)) * m_TurnStep));
    }
    m_FirstSelected = petals[0];
    m_SecondSelected = petals[1];
    if (m_FirstSelected && m_SecondSelected && m_FirstSelected != m_SecondSelected)
        StartSwap();
    else
        m_FirstSelected = m_SecondSelected = nullptr;
}

void CCollectFlower_2::UpdateButtonSwap(float dt)
{
    if (!m_FirstSelected || !m_SecondSelected)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& a = *m_FirstSelected;
    TSpriteStates& b = *m_SecondSelected;
    const float v = SpeedOr1(m_Words.coeff_swap);
    const bool movingA = MovePointToward(a.position, a.drawPosition, v, dt);
    const bool movingB = MovePointToward(b.position, b.drawPosition, v, dt);
    if (!movingA && !movingB)
    {
        if (a.drawPosition == b.drawPosition)
        {
            // Met in the middle: each goes straight on to the other's place.
            a.drawPosition = a.position = a.need_position;
            b.drawPosition = b.position = b.need_position;
        }
        a.spareAngle = a.min_length;
        b.spareAngle = b.min_length;
        std::swap(a.sequence, b.sequence);
        SetElementState(&a, 1);
        SetElementState(&b, 1);
        m_FirstSelected = m_SecondSelected = nullptr;
        m_Solved = IsFlowerAssembled();
        m_ActionState = kIdle;
    }
    UpdateLinkedAngles();
}

int CCollectFlower_2::Update(float dt)
{
    const bool released = m_Click.UpdateFromLeftButton();
    if (IsInputOpen())
    {
        TSpriteStates* s = UpdateHover();
        switch (m_ActionState)
        {
        case kTurning:
            UpdateTurn(dt);
            break;
        case kSwapping:
            UpdateButtonSwap(dt);
            break;
        case kIdle:
            if (!s || s->mutex == 0 || !released)
                break;
            if (IsRotor(*s))
                StartTurn(*s);
            else if (s->mutex == kSwapButtonMutex && s->Points.size() >= 2)
                StartButtonSwap(*s);
            break;
        default:
            break;
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

DEFINE_GAME_CREATOR(CCollectFlower_2)
