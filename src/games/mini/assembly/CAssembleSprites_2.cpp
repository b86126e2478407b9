#include "games/mini/assembly/CAssembleSprites_2.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"

namespace
{
constexpr int kPartnersStateNormal = 1;
constexpr int kPartnersStateLit = 2;
constexpr int kPartnersStateChosen = 3;
constexpr float kPartnersDefaultStep = 20.0f;

bool PartnersIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleSprites_2::kPieceMutex;
}
} // namespace

CAssembleSprites_2::CAssembleSprites_2()
{
    m_Places.isPiece = PartnersIsPiece;
}

CAssembleSprites_2::~CAssembleSprites_2()
{
    SetHintButtonState(0);
}

bool CAssembleSprites_2::LoadDescription(const char* path)
{
    m_Hovered = nullptr;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    Reset();
    if (!loaded)
        return false;
    bool anyPiece = false;
    for (const TSpriteStates& e : Elements())
    {
        if (PartnersIsPiece(e))
        {
            anyPiece = true;
            if (e.Points.empty())
                EngineLog("CAssembleSprites_2 game_n=%d: piece %d lists no place (\"Points\"); the game cannot be won",
                          GetGameNumber(), e.id);
        }
        for (int id : e.vector_int)
            if (!GetElementById(id))
                EngineLog("CAssembleSprites_2 game_n=%d: element %d moves the element %d along, which does not exist; it "
                          "is passed over",
                          GetGameNumber(), e.id, id);
    }
    if (!anyPiece)
        EngineLog("CAssembleSprites_2 game_n=%d: the description has no piece (mutex 100)", GetGameNumber());
    return true;
}

void CAssembleSprites_2::Reset()
{
    for (TSpriteStates& e : Elements())
        if (PartnersIsPiece(e))
            e.position = Target(e) = e.startPosition;
    m_Phase = kPlay;
}

TSpriteStates* CAssembleSprites_2::PartnerOf(const TSpriteStates& element)
{
    return GetElementById(element.parent);
}

void CAssembleSprites_2::ExchangePlaces(TSpriteStates* a, TSpriteStates* b)
{
    if (!a || !b)
        return;
    Target(*a) = b->position;
    Target(*b) = a->position;
    SetElementState(a, kPartnersStateNormal);
    SetElementState(b, kPartnersStateNormal);
}

void CAssembleSprites_2::ExchangeGroup(TSpriteStates& element)
{
    ExchangePlaces(&element, PartnerOf(element));
    PlayNamedSound(element.press_sound);
    for (int id : element.vector_int)
        if (TSpriteStates* along = GetElementById(id))
            ExchangePlaces(along, PartnerOf(*along));
}

void CAssembleSprites_2::LightGroup(TSpriteStates& element)
{
    auto light = [this](TSpriteStates& e) {
        SetElementState(&e, kPartnersStateLit);
        for (int id : e.vector_int)
            SetElementState(GetElementById(id), kPartnersStateLit);
    };
    light(element);
    if (TSpriteStates* partner = PartnerOf(element))
        light(*partner);
}

bool CAssembleSprites_2::ArePiecesPlaced()
{
    for (TSpriteStates& e : Elements())
        if (PartnersIsPiece(e))
            SetElementState(&e, kPartnersStateNormal);
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

bool CAssembleSprites_2::MovePieces(float dt)
{
    const float speed = (m_Words.step != 0.0f ? m_Words.step : kPartnersDefaultStep) / 10.0f;
    bool moved = false;
    for (TSpriteStates& e : Elements())
        if (PartnersIsPiece(e) && !(e.position == Target(e)))
        {
            MovePointToward(e.position, Target(e), speed, dt);
            moved = true;
        }
    return moved;
}

int CAssembleSprites_2::Update(float dt)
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
    if (under && under->currentState < kPartnersStateLit)
        LightGroup(*under);
    if (m_Hovered && m_Hovered != under && m_Hovered->currentState < kPartnersStateChosen)
        for (TSpriteStates& e : Elements())
            if (e.mutex != 0 && e.currentState < kPartnersStateChosen)
                SetElementState(&e, kPartnersStateNormal);
    m_Hovered = under;

    switch (m_Phase)
    {
    case kPlay:
        if (click && under)
        {
            ExchangeGroup(*under);
            m_Phase = kMoving;
        }
        break;
    case kMoving:
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        if (!MovePieces(dt))
            m_Phase = ArePiecesPlaced() ? kFinished : kPlay;
        break;
    case kFinished:
        m_Solved = true;
        break;
    default:
        m_Phase = kPlay;
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CAssembleSprites_2::Render()
{
    DrawShownElements(*this);
}

char* CAssembleSprites_2::Serialize()
{
    return SerializeInts({});
}

std::string CAssembleSprites_2::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    return ReportAssemblyGame(*this, "partners", !IsStartDelayOver() || Phase() == kMoving, 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (Places().isPiece(e)) {
                                      ListPiecePlaces(e, Places(), &piece->places);
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleSprites_2)
