#include "games/mini/flower/CCollectFlower_3.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameGates.h"
#include "games/hidden/hints/HintButton.h"
#include "shell/CSoundManager.h"

#include <cmath>

namespace
{
constexpr float kAngleTolerance = 0.1f;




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

CCollectFlower_3::~CCollectFlower_3()
{
    SetHintButtonState(0);
}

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
        std::vector<std::pair<float, float>>& list = m_Accepts[e.mutex];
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
            if (number == static_cast<float>(e.paint) &&
                (!m_Words.type_no_demo || WithinAround(e.angle, angle, kAngleTolerance)))
                accepted = true;
        if (!accepted)
            return false;
    }
    return true;
}

void CCollectFlower_3::UpdateTurn3(float dt)
{
    if (!m_Turning)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& rotor = *m_Turning;
    const float f = SpeedOr1(m_Words.step) * dt;
    rotor.angle += f;
    const bool going = rotor.spareAngle > rotor.angle;
    for (const engVector& link : rotor.Points)
    {
        if (!FitsInt(link.x))
            continue;
        TSpriteStates* linked = FindElementByMutex(static_cast<int>(link.x));
        if (!linked || !IsRotor(*linked) || linked == &rotor)
            continue;
        if (going)
            linked->angle += link.y > 0.0f ? -f : f;
        else
            linked->angle = WrapNearZero(linked->spareAngle);
    }
    if (!going)
    {
        rotor.spareAngle = rotor.angle = WrapNearZero(rotor.spareAngle);
        m_ActionState = kIdle;
    }
    UpdateLinkedAngles();
    if (!going)
    {
        m_Turning = nullptr;
        if (IsFlowerAssembled())
            m_ActionState = kAssembled;
    }
}

void CCollectFlower_3::UpdateSwap3(float dt)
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
        m_FirstSelected = m_SecondSelected = nullptr;
        m_ActionState = kIdle;
    }
    UpdateLinkedAngles();
    if (arrived && IsFlowerAssembled())
        m_ActionState = kAssembled;
}

void CCollectFlower_3::StepMove(float dt)
{
    if (m_ActionState == kTurning)
        UpdateTurn3(dt);
    else if (m_ActionState == kSwapping)
        UpdateSwap3(dt);
}

void CCollectFlower_3::PickPetal(TSpriteStates& petal)
{
    SetElementState(&petal, 3);
    if (!m_FirstSelected)
    {
        m_FirstSelected = &petal;
        PlaySound(petal.press_sound);
    }
    else if (!m_SecondSelected)
    {
        m_SecondSelected = &petal;
        PlaySound(m_FirstSelected->press_sound);
    }
    if (!m_FirstSelected || !m_SecondSelected)
        return;
    if (PassesPairTest(m_FirstSelected, m_SecondSelected))
    {
        StartSwap();
        return;
    }
    SetElementState(m_FirstSelected, 1);
    SetElementState(m_SecondSelected, 1);
    m_FirstSelected = m_SecondSelected = nullptr;
}

int CCollectFlower_3::Update(float dt)
{
    const bool released = m_Click.UpdateFromLeftButton();
    if (IsInputOpen())
    {
        TSpriteStates* s = UpdateHover();
        switch (m_ActionState)
        {
        case kIdle:
            if (!s || s->mutex == 0 || !released)
                break;
            if (IsRotor(*s))
                StartTurn(*s);
            else if (IsSwappable(*s))
                PickPetal(*s);
            break;
        case kTurning:
        case kSwapping:
            StepMove(dt);
            break;
        case kAssembled:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

char* CCollectFlower_3::Serialize()
{
    for (int k = 0; k < kMaxSaveSteps && (m_ActionState == kTurning || m_ActionState == kSwapping); ++k)
        StepMove(kSaveStep);
    if (m_ActionState == kTurning || m_ActionState == kSwapping)
        EngineLog("CCollectFlower_3 game_n=%d: the move under way did not end for the save", GetGameNumber());
    return CCollectFlower::Serialize();
}

DEFINE_GAME_CREATOR(CCollectFlower_3)
