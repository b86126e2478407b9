#include "games/mini/layered/CCollectLayers.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/layered/LayeredGamesReport.h"
#include "gui/CLayeredMovie.h"
#include "shell/CSoundManager.h"

#include <cmath>

namespace
{
TLayeredPieces CCollectLayersPieces()
{
    TLayeredPieces pieces;
    pieces.name = "CCollectLayers";
    pieces.layerMap = ELayerMap::BySequence;
    return pieces;
}
} // namespace

CCollectLayers::CCollectLayers() : CLayeredMiniGame(CCollectLayersPieces()) {}

bool CCollectLayers::LoadDescription(const char* path)
{
    m_First = m_Second = nullptr;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    m_GlideSpeed = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    return loaded;
}

bool CCollectLayers::CheckLayer()
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return true;
    for (const TSpriteStates* e : *layer)
        if (e->position.x != e->need_position.x || e->position.y != e->need_position.y)
            return false;
    m_Phase = kMovies;
    return false;
}

int CCollectLayers::Update(float dt)
{
    return UpdatePastGate([&] {
        switch (m_Phase)
        {
        case kIdle:
            UpdateIdle();
            break;
        case kSwapping:
            UpdateSwap(dt);
            break;
        case kMovies:
            UpdateMovies(dt);
            break;
        default:
            break;
        }
    });
}

void CCollectLayers::UpdateIdle()
{
    if (!m_Hovered || m_Hovered->mutex == 0 || !WasPressed())
        return;
    TSpriteStates* piece = m_Hovered;
    SetElementState(piece, kPressed);
    PlaySound(piece->press_sound);
    if (!m_First)
        m_First = piece;
    else
        m_Second = piece;
    if (!m_First || !m_Second)
        return;
    if (m_First == m_Second)
    {
        SetElementState(m_First, kNormal);
        m_First = m_Second = nullptr;
        return;
    }
    m_First->drawPosition = m_Second->position;
    m_Second->drawPosition = m_First->position;
    m_Phase = kSwapping;
}

void CCollectLayers::UpdateSwap(float dt)
{
    if (!m_First || !m_Second)
    {
        m_Phase = kIdle;
        return;
    }
    PlaySoundUnlessPlaying(m_First->move_sound);
    PlaySoundUnlessPlaying(m_Second->move_sound);
    // The target positions ride in drawPosition, which this game does not draw from.
    const bool firstMoving = MovePointToward(m_First->position, m_First->drawPosition, m_GlideSpeed, dt);
    const bool secondMoving = MovePointToward(m_Second->position, m_Second->drawPosition, m_GlideSpeed, dt);
    if (firstMoving || secondMoving)
        return;
    SetElementState(m_First, kNormal);
    SetElementState(m_Second, kNormal);
    m_First = m_Second = nullptr;
    m_Phase = kIdle;
    m_Solved = CheckLayer();
}

void CCollectLayers::UpdateMovies(float dt)
{
    if (!UpdateElementMovies(dt))
        return;
    ++m_Layer;
    m_Phase = kIdle;
    m_Solved = CheckLayer();
    for (const TSpriteStates& e : Elements())
        RewindMovie(e);
}

void CCollectLayers::DrawPicked(TSpriteStates* piece)
{
    if (piece)
        DrawFirstSprite(*piece, piece->position + m_Puzzle.field_data.position, 0.0f, 1.0f);
}

void CCollectLayers::Render()
{
    DrawStaticElements();
    if (m_Words.type_no_demo)
    {
        DrawPicked(m_First);
        DrawPicked(m_Second);
    }
    if (TLayer* layer = CurrentLayer())
        for (TSpriteStates* e : *layer)
        {
            const engVector place = e->position + m_Puzzle.field_data.position;
            if (e != m_First && e != m_Second)
                DrawFirstSprite(*e, place, 0.0f, 1.0f);
            DrawMovie(*e, place);
        }
    if (!m_Words.type_no_demo)
    {
        DrawPicked(m_First);
        DrawPicked(m_Second);
    }
}

void CCollectLayers::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        e.position = e.startPosition;
        RewindMovie(e);
    }
    m_Phase = kIdle;
    m_Hovered = m_First = m_Second = nullptr;
    m_Layer = SmallestLayer(m_Layer);
}

char* CCollectLayers::Serialize()
{
    return SerializeInts({m_Layer});
}

bool CCollectLayers::Deserialize(const char* text)
{
    std::vector<int> values;
    if (!DeserializeInts(text, &values))
        return false;
    if (values.empty())
        return true;
    if (!HasLayer(values.front()))
    {
        EngineLog("CCollectLayers game_n=%d: the saved layer %d is no layer of the description; the game stays as loaded",
                  GetGameNumber(), values.front());
        return true;
    }
    m_Layer = values.front();
    return true;
}

std::string CCollectLayers::ReportForTests(const std::string& question)
{
    if (question != "layers")
        return CLayeredMiniGame::ReportForTests(question);
    // The middle of its look at its goal, and whether it stands there.
    return ReportLayeredGame(*this, "swaps", true, std::string(), [this](TSpriteStates& e) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        const engVector goal = ReportSpriteMiddle(look, e.need_position + m_Puzzle.field_data.position);
        return std::array<long, 4>{std::lround(goal.x), std::lround(goal.y), e.position == e.need_position ? 1L : 0L, 0L};
    }, std::string());
}

DEFINE_GAME_CREATOR(CCollectLayers)
