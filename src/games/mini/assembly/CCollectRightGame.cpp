#include "games/mini/assembly/CCollectRightGame.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"

bool CCollectRightGame::Init()
{
    CStrangePuzzleGame::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CCollectRightGame::LoadDescription(const char* path)
{
    m_Exchange.Clear();
    return CStrangePuzzleGame::LoadDescription(path);
}

int CCollectRightGame::SwapState() const
{
    if (m_Exchange.IsGliding())
        return kSwapGliding;
    return m_Exchange.Selected() ? kSwapSelected : kSwapNone;
}

void CCollectRightGame::Reset()
{
    for (TSpriteStates& element : Elements())
        element.position = element.startPosition;
    m_Exchange.Clear();
    m_HeldElement = nullptr;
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
    if (m_Exchange.IsGliding())
        m_Exchange.Glide(dt);
    else if (press)
    {
        const TPickTwoExchange::EPick pick = m_Exchange.Pick(HitTestElement(mouse, nullptr));
        if (pick == TPickTwoExchange::EPick::Selected)
            m_LastMouse = mouse;
    }
    m_HeldElement = m_Exchange.Selected();
    // Pieces sent back by Reset glide home too; the swapping pair moves above.
    for (TSpriteStates& element : Elements())
        if (&element != m_Exchange.GlidingFirst() && &element != m_Exchange.GlidingSecond())
            MovePointToward(element.drawPosition, element.position, 1.0f, dt);
    SetHintButtonLast(m_Solved);
    return 0;
}

std::string CCollectRightGame::ReportForTests(const std::string& question)
{
    if (question == "pieces")
        return ReportTemplatePieces(*this, "swaps", SwapState() != kSwapNone,
                                    [](const TSpriteStates& e, size_t) { return IsWithinTolerance(e); }, std::string());
    return CStrangePuzzleGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CCollectRightGame)
