#include "games/mini/assembly/CCollectRightGame.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/framework/MiniGameGates.h"

#include <utility>

bool CCollectRightGame::Init()
{
    CStrangePuzzleGame::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

void CCollectRightGame::Swap(TSpriteStates* a, TSpriteStates* b)
{
    if (!a || !b || a == b)
        return;
    m_SwapFirst = a;
    m_SwapSecond = b;
    std::swap(a->position, b->position);
}

void CCollectRightGame::Reset()
{
    for (TSpriteStates& element : Elements())
        element.position = element.startPosition;
    m_SwapFirst = m_SwapSecond = nullptr;
    m_HeldElement = nullptr;
    m_SwapState = kSwapNone;
}

int CCollectRightGame::Update(float dt)
{
    if (IsMiniGameFrozen())
    {
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CTemplateMiniGame::Update(dt);
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    const bool press = m_Click.Update(held) && IsStartDelayOver();
    const engVector mouse = GetDesignMousePos();
    switch (m_SwapState)
    {
    case kSwapNone:
        if (press)
        {
            m_HeldElement = HitTestElement(mouse, nullptr);
            if (m_HeldElement)
            {
                m_LastMouse = mouse;
                m_SwapState = kSwapSelected;
            }
        }
        break;
    case kSwapSelected:
        if (press)
        {
            TSpriteStates* other = HitTestElement(mouse, nullptr);
            if (other && other != m_HeldElement)
            {
                Swap(m_HeldElement, other);
                m_HeldElement = nullptr;
                m_SwapState = kSwapGliding;
            }
            else
            {
                m_HeldElement = nullptr;
                m_SwapState = kSwapNone;
            }
        }
        break;
    case kSwapGliding:
    {
        if (!m_SwapFirst || !m_SwapSecond)
        {
            m_SwapState = kSwapNone;
            break;
        }
        const bool first = MovePointToward(m_SwapFirst->drawPosition, m_SwapFirst->position, 1.0f, dt);
        const bool second = MovePointToward(m_SwapSecond->drawPosition, m_SwapSecond->position, 1.0f, dt);
        if (!first && !second)
        {
            m_SwapFirst = m_SwapSecond = nullptr;
            m_SwapState = kSwapNone;
        }
        break;
    }
    default:
        m_SwapState = kSwapNone;
        break;
    }
    // Pieces sent back by Reset glide home too; the swapping pair moves above.
    for (TSpriteStates& element : Elements())
        if (&element != m_SwapFirst && &element != m_SwapSecond)
            MovePointToward(element.drawPosition, element.position, 1.0f, dt);
    SetHintButtonLast(m_Solved);
    return 0;
}
