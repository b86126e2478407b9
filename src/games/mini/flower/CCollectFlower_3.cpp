#include "games/mini/flower/CCollectFlower_3.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"

#include <cmath>

namespace
{
constexpr float kAngleTolerance = 0.1f;

constexpr TMiniGameRow kCollectFlower3Row = CCollectFlower::RowNamed("CCollectFlower_3", CCollectFlower_3::kSaveStep);

// The angle brought just below zero where it lies within 0.01 of a whole turn.
float WrapNearZero(float angle)
{
    return WrapToTwoPi(angle + 0.01f) - 0.01f;
}

// The two angles differ by at most the tolerance, either way round the circle.
bool WithinAround(float a, float b, float tolerance)
{
    const float d = WrapToTwoPi(a - b);
    return d <= tolerance || kTwoPi - d <= tolerance;
}
} // namespace

CCollectFlower_3::CCollectFlower_3() : CCollectFlower(kCollectFlower3Row) {}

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
            EngineLog("CCollectFlower_3 game_n=%d: rotor %d has %zu acceptance strings that are not \"number|angle\"",
                      GetGameNumber(), e.mutex, e.Animations.size() - list.size());
    }
}

bool CCollectFlower_3::IsFlowerAssembled()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* rotor = RotorOf(e);
        if (!rotor)
            continue;
        const auto it = m_Accepts.find(rotor->mutex);
        if (it == m_Accepts.end())
            return false;
        bool accepted = false;
        for (const auto& [number, angle] : it->second)
            if (number == e.paint && (!m_Words.type_no_demo || WithinAround(e.angle, angle, kAngleTolerance)))
                accepted = true;
        if (!accepted)
            return false;
    }
    return true;
}

void CCollectFlower_3::UpdateTurn3(float dt)
{
    TSpriteStates* turning = ElementAt(m_Turning);
    if (!turning)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& rotor = *turning;
    const float f = SpeedOr1(m_Words.step) * dt;
    rotor.angle += f;
    const bool going = rotor.spareAngle > rotor.angle;
    for (const TRotorLink& link : LinksOf(m_Turning))
    {
        if (link.rotor == m_Turning)
            continue;
        TSpriteStates& linked = *ElementAt(link.rotor);
        if (going)
            linked.angle += link.opposite ? -f : f;
        else
            linked.angle = WrapNearZero(linked.spareAngle);
    }
    if (!going)
    {
        rotor.spareAngle = rotor.angle = WrapNearZero(rotor.spareAngle);
        m_ActionState = kIdle;
    }
    UpdateLinkedAngles();
    if (!going)
    {
        m_Turning = -1;
        if (IsFlowerAssembled())
            m_ActionState = kAssembled;
    }
}

void CCollectFlower_3::UpdateSwap3(float dt)
{
    TSpriteStates* first = ElementAt(m_FirstSelected);
    TSpriteStates* second = ElementAt(m_SecondSelected);
    if (!first || !second)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& a = *first;
    TSpriteStates& b = *second;
    const float v = SpeedOr1(m_Words.coeff_swap);
    const bool movingA = MovePointToward(a.position, a.drawPosition, v, dt);
    const bool movingB = MovePointToward(b.position, b.drawPosition, v, dt);
    const bool arrived = !movingA && !movingB;
    if (arrived)
    {
        if (a.drawPosition == b.drawPosition)
        {
            a.drawPosition = a.position = a.need_position;
            b.drawPosition = b.position = b.need_position;
        }
        a.spareAngle = a.min_length;
        b.spareAngle = b.min_length;
        std::swap(a.sequence, b.sequence);
        SetElementState(&a, 1);
        SetElementState(&b, 1);
        m_FirstSelected = m_SecondSelected = -1;
        m_ActionState = kIdle;
    }
    UpdateLinkedAngles();
    if (arrived && IsFlowerAssembled())
        m_ActionState = kAssembled;
}

void CCollectFlower_3::PickPetal(int index)
{
    TSpriteStates& petal = *ElementAt(index);
    SetElementState(&petal, 3);
    if (m_FirstSelected < 0)
    {
        m_FirstSelected = index;
        PlaySound(petal.press_sound);
    }
    else if (m_SecondSelected < 0)
    {
        m_SecondSelected = index;
        PlaySound(ElementAt(m_FirstSelected)->press_sound);
    }
    SwapOrLetGo();
}

void CCollectFlower_3::Step(const TMiniInput& input, float dt)
{
    switch (m_ActionState)
    {
    case kIdle:
        if (!input.under || !input.click)
            break;
        if (IsRotor(*input.under))
            StartTurn(input.underIndex);
        else if (IsSwappable(*input.under))
            PickPetal(input.underIndex);
        break;
    case kTurning:
        UpdateTurn3(dt);
        break;
    case kSwapping:
        UpdateSwap3(dt);
        break;
    case kAssembled:
        if (input.open)
            m_Solved = true;
        break;
    default:
        break;
    }
}

DEFINE_GAME_CREATOR(CCollectFlower_3)
