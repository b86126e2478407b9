#include "games/mini/assembly/CAssembleSprites.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"

namespace
{
constexpr int kSpritesStateNormal = 1;
constexpr int kSpritesStatePicked = 3;

bool SpritesIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleSprites::kPieceMutex;
}
} // namespace

CAssembleSprites::CAssembleSprites()
{
    m_Places.isPiece = SpritesIsPiece;
}

CAssembleSprites::~CAssembleSprites()
{
    SetHintButtonState(0);
}

void CAssembleSprites::TurnByFirstAngle()
{
    for (TSpriteStates& e : Elements())
        e.angle = static_cast<float>(e.first_angle) * 3.1415927f / 180.0f;
}

bool CAssembleSprites::LoadDescription(const char* path)
{
    m_Exchange.Clear();
    m_Hovered = nullptr;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TurnByFirstAngle();
    m_Phase = kPlay;
    if (loaded)
    {
        bool anyPiece = false;
        for (const TSpriteStates& e : Elements())
            if (SpritesIsPiece(e))
            {
                anyPiece = true;
                if (e.Points.empty())
                    EngineLog("CAssembleSprites game_n=%d: piece %d lists no place (\"Points\"); the game cannot be won",
                              GetGameNumber(), e.id);
            }
        if (!anyPiece)
            EngineLog("CAssembleSprites game_n=%d: the description has no piece (mutex 100)", GetGameNumber());
    }
    return loaded;
}

void CAssembleSprites::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        e.position = e.startPosition;
        SetElementState(&e, kSpritesStateNormal);
    }
    TurnByFirstAngle();
    m_Phase = kPlay;
    m_Exchange.Clear();
}

bool CAssembleSprites::ArePiecesPlaced()
{
    for (TSpriteStates& e : Elements())
        if (SpritesIsPiece(e))
            SetElementState(&e, kSpritesStateNormal);
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

int CAssembleSprites::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    if (IsMiniGameFrozen())
    {
        m_Click.Reset(held);
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    const bool click = m_Click.Update(held, engine && engine->Input_WasKeyPressed(1));
    if (!IsStartDelayOver())
        return 0;
    TSpriteStates* under = FindShownElementAt(*this, GetDesignMousePos());
    SetElementCursor(under);
    LightElementUnderMouse(*this, under);
    DimElementLeft(*this, m_Hovered, under);
    m_Hovered = under;

    if (m_Phase == kFinished)
        m_Solved = true;
    else if (click && under && SpritesIsPiece(*under))
    {
        PlayNamedSoundUnlessPlaying(under->press_sound);
        TSpriteStates* picked = m_Exchange.Selected();
        const TPickTwoExchange::EPick pick = m_Exchange.Pick(under);
        if (pick == TPickTwoExchange::EPick::Selected)
            SetElementState(under, kSpritesStatePicked);
        else if (pick == TPickTwoExchange::EPick::Exchanged)
        {
            SetElementState(under, kSpritesStateNormal);
            SetElementState(picked, kSpritesStateNormal);
            PlayNamedSoundUnlessPlaying(under->user_sound2);
            if (ArePiecesPlaced())
                m_Phase = kFinished;
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CAssembleSprites::Render()
{
    DrawShownElements(*this);
}

std::string CAssembleSprites::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    return ReportAssemblyGame(*this, "sprites", !IsStartDelayOver(), 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (Places().isPiece(e)) {
                                      ListPiecePlaces(e, Places(), &piece->places);
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleSprites)
