#include "games/mini/assembly/CStrangePuzzleGame.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
engVector JigsawCorner(CSprite* sprite, const engVector& at)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return at - engVector(ax, ay);
}
} // namespace

bool CStrangePuzzleGame::Init()
{
    CFieldMiniGame::Init();
    return true;
}

bool CStrangePuzzleGame::IsWithinTolerance(const TSpriteStates& element)
{
    return (element.position - element.need_position).Length() <= element.min_length;
}

bool CStrangePuzzleGame::IsExactlyHome(const TSpriteStates& element)
{
    return element.position.x == element.need_position.x && element.position.y == element.need_position.y &&
           element.angle == 0.0f;
}

bool CStrangePuzzleGame::IsSolved()
{
    if (m_DragState != kDragIdle)
        return false;
    for (const TSpriteStates& element : Elements())
        if (!IsWithinTolerance(element))
            return false;
    return true;
}

bool CStrangePuzzleGame::OnElementClick(int index)
{
    if (index < 0 || index >= static_cast<int>(Elements().size()))
        return false;
    return IsWithinTolerance(Elements()[static_cast<size_t>(index)]);
}

TSpriteStates* CStrangePuzzleGame::PieceAt(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex != 0)
            continue;
        const engVector turned = RotatePointAround(e.position, point - origin, e.angle) + origin;
        if (!HitTestElement(turned, &e))
            continue;
        if (IsExactlyHome(e))
            continue;
        return &e;
    }
    return nullptr;
}

void CStrangePuzzleGame::SnapCheck()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsWithinTolerance(e) || e.mode == kElementFinished)
            continue;
        if (e.mode == kElementLatched || e.alpha == 255.0f)
        {
            e.prevMode = e.mode;
            e.mode = kElementFinished;
            e.alpha = 0.0f;
        }
    }
}

void CStrangePuzzleGame::EndCarry()
{
    if (m_HeldElement)
        m_HeldElement->raised = false;
    m_DragState = kDragIdle;
    m_HeldElement = nullptr;
    m_SecondElement = nullptr;
}

void CStrangePuzzleGame::Drop()
{
    TSpriteStates* piece = m_HeldElement;
    if (!piece)
    {
        EndCarry();
        return;
    }
    const engVector origin = m_Puzzle.field_data.position;
    bool home = false;
    if (!piece->statesSprites.empty() && !piece->statesFinishedSprites.empty() &&
        static_cast<int>(piece->angle * 100.0f) == 0)
    {
        CSprite* look = piece->statesSprites.front();
        CSprite* target = piece->statesFinishedSprites.front();
        const engVector a = JigsawCorner(look, origin + piece->position);
        const engVector b = JigsawCorner(target, origin + piece->need_position);
        home = look && target && SpritesOverlapByMask(look, a.x, a.y, target, b.x, b.y);
    }
    if (home)
    {
        piece->position = piece->need_position;
        piece->drawPosition = piece->position;
        StartElementEffect(origin + piece->need_position, piece);
        PlayNamedSound(piece->user_sound1);
        EndCarry();
        return;
    }
    PlayNamedSound(piece->user_sound2);
    if (m_Words.coeff_swap == 0.0f)
        EndCarry();
    else
        m_DragState = kDragReturn;
}

void CStrangePuzzleGame::UpdateBlink(float dt)
{
    if (m_RunningEffects.empty())
    {
        if (!m_BlinkArmed)
        {
            m_BlinkArmed = true;
            m_BlinkClock = 0.0f;
        }
    }
    else if (!m_BlinkArmed)
        return;
    if (m_DragState == kDragCarry)
        return;
    m_BlinkClock += dt;
    if (m_BlinkClock < m_BlinkPeriod)
        return;
    std::vector<TSpriteStates*> candidates;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (!e.statesSprites.empty() && (e.position - e.need_position).Length() > e.min_length)
            candidates.push_back(&e);
    }
    if (candidates.empty())
        return;
    EngineRef engine;
    const int count = static_cast<int>(candidates.size());
    const int pick = engine ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
    TSpriteStates* chosen = candidates[static_cast<size_t>(pick)];
    const engVector at = m_Puzzle.field_data.position + chosen->position;
    if (!StartElementHighlight(at, chosen))
        StartElementEffect(at, chosen);
    m_BlinkArmed = false;
    m_BlinkClock = 0.0f;
}

int CStrangePuzzleGame::Update(float dt)
{
    if (!IsMiniGameFrozen())
    {
        if (m_Words.blink_mg_objects_particle)
            UpdateBlink(dt);
        EngineRef engine;
        const engVector mouse = GetDesignMousePos();
        SetElementCursor(PieceAt(mouse));
        const bool inputReady = IsStartDelayOver();
        const bool pressed = engine && inputReady && engine->Input_WasKeyPressed(1);
        const bool released = engine && inputReady && engine->Input_WasKeyReleased(1);
        const bool held = engine && engine->Input_IsKeyHeld(1);
        const bool rotation = m_Words.type_no_demo;
        const bool clickMode = !m_Words.words.empty();
        switch (m_DragState)
        {
        case kDragIdle:
            SnapCheck();
            if (pressed)
            {
                TSpriteStates* candidate = m_SecondElement ? m_SecondElement : PieceAt(mouse);
                m_HeldElement = candidate;
                if (candidate && IsExactlyHome(*candidate))
                {
                    m_HeldElement = nullptr;
                    m_SecondElement = nullptr;
                }
                else if (candidate)
                {
                    m_LastMouse = mouse;
                    m_PickUpPosition = candidate->position;
                    m_DragState = kDragCarry;
                    PlayNamedSound(candidate->user_sound3);
                }
            }
            break;
        case kDragCarry:
        {
            m_CursorIndex = -1;
            GameServices().SetCurrentCursor(-1);
            TSpriteStates* piece = m_HeldElement;
            if (!piece)
            {
                EndCarry();
                break;
            }
            if (!rotation || held)
            {
                piece->position += mouse - m_LastMouse;
                piece->drawPosition = piece->position;
                m_LastMouse = mouse;
            }
            bool ends = !clickMode && released;
            if (pressed && (!rotation || clickMode))
                ends = true;
            if (!ends)
                break;
            if (rotation && piece->position.x == m_PickUpPosition.x && piece->position.y == m_PickUpPosition.y)
            {
                piece->angle += kQuarterTurn;
                if (piece->angle >= 6.27f)
                    piece->angle -= kFullTurn;
                PlayNamedSound(piece->user_sound_rotate);
                EndCarry();
            }
            else
                Drop();
            break;
        }
        case kDragReturn:
            if (!m_HeldElement)
            {
                EndCarry();
                break;
            }
            if (!MovePointToward(m_HeldElement->position, m_PickUpPosition, m_Words.coeff_swap, dt))
            {
                m_HeldElement->drawPosition = m_HeldElement->position;
                EndCarry();
            }
            else
                m_HeldElement->drawPosition = m_HeldElement->position;
            break;
        default:
            EndCarry();
            break;
        }
        m_HintTime -= dt;
        if (m_HintTime < 0.0f)
            for (int emitter : m_HintEmitters)
                if (emitter >= 0)
                    g_ParticleManager.StopEmitter(emitter, false);
        CTemplateMiniGame::Update(dt);
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CStrangePuzzleGame::Render()
{
    CFieldMiniGame::Render();
    CTemplateMiniGame::Render();
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    const int cap = static_cast<int>(gameAlpha);
    for (int k = 0; k < 2; ++k)
    {
        if (m_HintEmitters[k] < 0)
            continue;
        g_ParticleManager.SetEmitterPosition(m_HintEmitters[k], m_HintPositions[k], false);
        g_ParticleManager.RenderEmitter(m_HintEmitters[k], &cap, false);
    }
    TSpriteStates* piece = m_HeldElement;
    if (!piece || piece->frame < 0 || piece->frame >= static_cast<int>(piece->statesPressSprites.size()))
        return;
    CSprite* look = piece->statesPressSprites[static_cast<size_t>(piece->frame)];
    const engVector at = m_Puzzle.field_data.position + piece->position;
    if (piece->raised)
    {
        // 1.1 times larger about the same centre, without blending.
        float ax = 0.0f;
        float ay = 0.0f;
        look->GetAnchor(ax, ay);
        const float x = at.x + 0.1f * ax - 0.05f * look->GetRegionWidth();
        const float y = at.y + 0.1f * ay - 0.05f * look->GetRegionHeight();
        look->SetBlendMode(0);
        DrawSpriteTinted(look, x, y, piece->angle, 1.1f, 1.1f, WhiteWithAlpha(gameAlpha));
        look->SetBlendMode(2);
    }
    DrawSpriteTinted(look, at.x, at.y, piece->angle, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
}

void CStrangePuzzleGame::Reset()
{
    CTemplateMiniGame::Reset();
    m_DragState = kDragIdle;
    m_HeldElement = nullptr;
    m_SecondElement = nullptr;
}

char* CStrangePuzzleGame::Serialize()
{
    std::vector<TIntAndEngVector> items;
    for (const TSpriteStates& element : Elements())
        items.push_back({element.index, element.position});
    return SerializeIntsAndPoints(items);
}

bool CStrangePuzzleGame::Deserialize(const char* text)
{
    std::vector<TIntAndEngVector> items;
    if (!DeserializeIntsAndPoints(text, &items))
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    if (items.size() != elements.size())
    {
        EngineLog("CStrangePuzzleGame game_n=%d: the saved state holds %d pieces for %d; the layout stays",
                  GetGameNumber(), static_cast<int>(items.size()), static_cast<int>(elements.size()));
        return false;
    }
    // Each saved index must name one element of this layout, and each only once.
    std::vector<int> source(items.size(), -1);
    std::vector<bool> taken(elements.size(), false);
    for (size_t i = 0; i < items.size(); ++i)
    {
        const TIntAndEngVector& item = items[i];
        int found = -1;
        for (size_t k = 0; k < elements.size() && found < 0; ++k)
            if (elements[k].index == item.int_)
                found = static_cast<int>(k);
        if (found < 0 || taken[static_cast<size_t>(found)] || !std::isfinite(item.coord.x) || !std::isfinite(item.coord.y))
        {
            EngineLog("CStrangePuzzleGame game_n=%d: saved piece %d (index %d) names no piece of the layout or names "
                      "one twice, or lies nowhere; the layout stays",
                      GetGameNumber(), static_cast<int>(i), item.int_);
            return false;
        }
        taken[static_cast<size_t>(found)] = true;
        source[i] = found;
    }
    std::vector<TSpriteStates> arranged;
    arranged.reserve(elements.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        TSpriteStates element = elements[static_cast<size_t>(source[i])];
        element.position = items[i].coord;
        element.drawPosition = items[i].coord;
        if (element.position.x == element.need_position.x && element.position.y == element.need_position.y)
            element.angle = 0.0f;
        arranged.push_back(std::move(element));
    }
    elements = std::move(arranged);
    m_HeldElement = m_SecondElement = m_SpareElement = nullptr;
    m_DragState = kDragIdle;
    RebuildIdMap();
    return true;
}

std::string CStrangePuzzleGame::ReportForTests(const std::string& question)
{
    if (question == "pieces")
        return ReportTemplatePieces(*this, "jigsaw", DragState() != kDragIdle,
                                    [](const TSpriteStates& e, size_t) { return IsWithinTolerance(e); }, std::string());
    return CTemplateMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CStrangePuzzleGame)
