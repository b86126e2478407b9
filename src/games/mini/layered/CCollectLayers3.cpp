#include "games/mini/layered/CCollectLayers3.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/layered/LayeredGamesReport.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
TLayeredPieces CCollectLayers3Pieces()
{
    TLayeredPieces pieces;
    pieces.name = "CCollectLayers3";
    pieces.layerMap = ELayerMap::BySequence;
    return pieces;
}

bool IsPiece(const TSpriteStates& e)
{
    return e.mutex >= 1 && e.mutex <= 999;
}
} // namespace

CCollectLayers3::CCollectLayers3() : CLayeredMiniGame(CCollectLayers3Pieces()) {}

void CCollectLayers3::SetStartAngles()
{
    for (TSpriteStates& e : Elements())
        e.angle = WrapToTwoPi(static_cast<float>(e.first_angle) * kDegree);
}

bool CCollectLayers3::LoadDescription(const char* path)
{
    m_First = m_Second = m_Carried = nullptr;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    SetStartAngles();
    if (loaded)
        for (const TSpriteStates& slot : Elements())
            if (slot.mutex == kSlotMutex)
                for (int code : slot.vector_int)
                    if (std::none_of(Elements().begin(), Elements().end(),
                                     [code](const TSpriteStates& e) { return IsPiece(e) && e.mutex == code; }))
                        EngineLog("CCollectLayers3 game_n=%d: slot %d accepts the piece code %d that no piece has",
                                  GetGameNumber(), slot.id, code);
    return loaded;
}

bool CCollectLayers3::CheckLayer()
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return true;
    if (m_Layer == 1)
    {
        for (const TSpriteStates* e : *layer)
            if (IsPiece(*e) && e->position.x == e->startPosition.x && e->position.y == e->startPosition.y)
                return false;
    }
    else if (m_Layer == 2)
    {
        for (const TSpriteStates* e : *layer)
            if (std::fabs(e->angle - static_cast<float>(e->need_angle) * kDegree) > kAngleTolerance)
                return false;
    }
    else
        return false;
    if (m_Layer == 2)
        return true;
    const TLayer first = *layer;
    m_Layer = 2;
    if (TLayer* second = CurrentLayer())
        for (TSpriteStates* e : *second)
        {
            if (e->mutex == 0)
                continue;
            const auto partner = std::find_if(first.begin(), first.end(), [e](const TSpriteStates* p) { return p->mutex == e->mutex; });
            if (partner == first.end())
                continue;
            e->position = (*partner)->position;
            e->angle = (*partner)->angle;
        }
    return false;
}

TSpriteStates* CCollectLayers3::FindSlotFor(const TSpriteStates& piece)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return nullptr;
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
    {
        TSpriteStates* slot = *it;
        if (slot->mutex != kSlotMutex || (slot->position - piece.position).Length() >= piece.min_length)
            continue;
        if (std::find(slot->vector_int.begin(), slot->vector_int.end(), piece.mutex) == slot->vector_int.end())
            continue;
        const bool taken = std::any_of(layer->begin(), layer->end(), [&](const TSpriteStates* other) {
            return other != &piece && other->mutex != kSlotMutex && other->position.x == slot->position.x &&
                   other->position.y == slot->position.y;
        });
        if (!taken)
            return slot;
    }
    return nullptr;
}

int CCollectLayers3::Update(float dt)
{
    return UpdatePastGate([&] {
        switch (m_Phase)
        {
        case kIdle:
            UpdateIdle();
            break;
        case kCarrying:
            UpdateCarry();
            break;
        case kGoingBack:
            UpdateGoingBack(dt);
            break;
        case kSwapping:
            UpdateSwap();
            break;
        case kWon:
            RunWinStep();
            break;
        default:
            break;
        }
    });
}

void CCollectLayers3::UpdateIdle()
{
    if (!m_Hovered || m_Hovered->mutex == 0 || !WasPressed())
        return;
    TSpriteStates* e = m_Hovered;
    SetElementState(e, kPressed);
    PlaySound(e->press_sound);
    if (m_Layer == 1)
    {
        m_Carried = e;
        m_GrabOffset = GetDesignMousePos() - e->position - m_Puzzle.field_data.position;
        m_Phase = kCarrying;
        return;
    }
    if (m_Layer != 2)
        return;
    if (!m_First)
        m_First = e;
    else if (!m_Second)
        m_Second = e;
    if (!m_First || !m_Second)
        return;
    if (m_First == m_Second || m_First->paint != m_Second->paint)
    {
        SetElementState(m_First, kNormal);
        SetElementState(m_Second, kNormal);
        m_First = m_Second = nullptr;
        return;
    }
    m_Phase = kSwapping;
}

void CCollectLayers3::UpdateCarry()
{
    if (!m_Carried)
    {
        m_Phase = kIdle;
        return;
    }
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
    m_Carried->position = GetDesignMousePos() - m_Puzzle.field_data.position - m_GrabOffset;
    if (!WasPressed())
        return;
    TSpriteStates* slot = FindSlotFor(*m_Carried);
    if (slot)
    {
        m_Carried->position = slot->position;
        m_Carried->angle = static_cast<float>(slot->need_angle) * kDegree;
    }
    PlaySound(m_Carried->user_sound_place);
    SetElementState(m_Carried, kNormal);
    if (slot)
        PutDown();
    else
        m_Phase = kGoingBack;
}

void CCollectLayers3::PutDown()
{
    m_Carried = nullptr;
    m_Phase = CheckLayer() ? kWon : kIdle;
    m_GrabOffset = engVector(0.0f, 0.0f);
}

void CCollectLayers3::UpdateGoingBack(float dt)
{
    if (!m_Carried)
    {
        m_Phase = kIdle;
        return;
    }
    if (MovePointToward(m_Carried->position, m_Carried->startPosition, m_Carried->speed, dt))
        return;
    PlaySound(m_Carried->user_sound_place);
    PutDown();
}

void CCollectLayers3::UpdateSwap()
{
    if (!m_First || !m_Second)
    {
        m_Phase = kIdle;
        return;
    }
    PlaySoundUnlessPlaying(m_First->move_sound);
    PlaySoundUnlessPlaying(m_Second->move_sound);
    std::swap(m_First->position, m_Second->position);
    std::swap(m_First->angle, m_Second->angle);
    SetElementState(m_First, kNormal);
    SetElementState(m_Second, kNormal);
    m_First = m_Second = nullptr;
    m_Phase = CheckLayer() ? kWon : kIdle;
}

void CCollectLayers3::DrawLayerElement(TSpriteStates& e)
{
    const engVector place = PlaceOf(e);
    DrawFirstSprite(e, place, e.angle, ScaleOf(e));
    DrawMovie(e, place);
}

void CCollectLayers3::Render()
{
    DrawStaticElements();
    if (TLayer* layer = CurrentLayer())
        for (TSpriteStates* e : *layer)
            DrawLayerElement(*e);
    if (m_Carried)
        DrawLayerElement(*m_Carried);
}

void CCollectLayers3::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        e.position = e.startPosition;
        RewindMovie(e);
    }
    SetStartAngles();
    m_Phase = kIdle;
    m_Hovered = m_Carried = m_First = m_Second = nullptr;
    m_Layer = SmallestLayer(m_Layer);
}

char* CCollectLayers3::Serialize()
{
    // A piece in the hand, or on its way back, is saved where it came from: a restore puts
    // nothing in the hand, and the piece would stay where the pointer left it.
    if (!m_Carried)
        return SerializeElements(0.0f);
    const engVector held = m_Carried->position;
    m_Carried->position = m_Carried->startPosition;
    char* text = SerializeElements(0.0f);
    m_Carried->position = held;
    return text;
}

bool CCollectLayers3::Deserialize(const char* text)
{
    return DeserializeElements(text, true, nullptr);
}

std::string CCollectLayers3::ReportForTests(const std::string& question)
{
    if (question != "layers")
        return CLayeredMiniGame::ReportForTests(question);
    return ReportLayeredGame(*this, "slots", true, std::string(), [](TSpriteStates& e) {
        return std::array<long, 4>{e.vector_int.empty() ? 0L : e.vector_int.front(), 0L, 0L, 0L};
    }, std::string());
}

DEFINE_GAME_CREATOR(CCollectLayers3)
