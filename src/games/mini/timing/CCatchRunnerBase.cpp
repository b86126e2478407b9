#include "games/mini/timing/CCatchRunnerBase.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CLayeredMovie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr int kRunnerNormal = 1;
constexpr int kRunnerOver = 2;
constexpr int kRunnerPressed = 3;
} // namespace

CCatchRunnerBase::~CCatchRunnerBase()
{
    SetHintButtonState(0);
    m_Movie.Release();
}

std::string CCatchRunnerBase::Owner() const
{
    return std::string(Name()) + " game_n=" + std::to_string(const_cast<CCatchRunnerBase*>(this)->GetGameNumber());
}

bool CCatchRunnerBase::LoadDescription(const char* path)
{
    m_Movie.Release();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        // A number that is none would carry into every position it moves.
        if (!std::isfinite(e.speed) || !std::isfinite(e.need_position.x) || !std::isfinite(e.need_position.y))
        {
            EngineLog("%s: element %d has a speed or target that is no number; it stands still", Owner().c_str(), e.id);
            e.speed = 0.0f;
            e.need_position = e.position;
        }
    }
    m_Hovered = nullptr;
    m_Direction = false;
    m_Level = 1;
    m_Phase = kPlay;
    return loaded;
}

void CCatchRunnerBase::Reset()
{
    m_Movie.Release();
    m_Level = 1;
    ApplyLevel();
    m_Phase = kPlay;
}

void CCatchRunnerBase::LogDoubledIds(std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        const auto count = std::count_if(Elements().begin(), Elements().end(), [id](const TSpriteStates& e) { return e.id == id; });
        if (count > 1)
            EngineLog("%s: %d elements carry id %d; the last of them takes its part", Owner().c_str(), static_cast<int>(count), id);
    }
}

void CCatchRunnerBase::SetLevelDisplay()
{
    TSpriteStates* display = GetElementById(kDisplayId);
    if (!display)
        return;
    display->brush = m_Level;
    const int64_t state = static_cast<int64_t>(m_Level - 1) * display->sequence + 1;
    if (state >= 0 && state <= static_cast<int64_t>(UINT32_MAX))
        SetElementState(display, static_cast<unsigned>(state));
}

TSpriteStates* CCatchRunnerBase::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && it->visible && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

void CCatchRunnerBase::WinLevel(const std::string& movie, const engVector* at)
{
    if (!movie.empty() && m_Movie.Start(movie, at, Owner(), "level movie"))
    {
        m_Phase = kWonLevel;
        return;
    }
    ++m_Level;
    AdvanceLevel();
}

void CCatchRunnerBase::LoseCatch()
{
    TSpriteStates* failure = GetElementById(kFailureId);
    if (!failure)
        return;
    m_Movie.Start(failure->movie, &failure->position, Owner(), "failure movie");
    m_Phase = kLost;
}

void CCatchRunnerBase::AdvanceLevel()
{
    if (!HasNextLevel())
    {
        m_Phase = kFinished;
        return;
    }
    m_Movie.Release();
    ApplyLevel();
    m_Phase = kPlay;
}

int CCatchRunnerBase::Update(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    CFieldMiniGame::Update(dt);
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    TSpriteStates* under = FindElementAtPoint(GetDesignMousePos());
    SetElementCursor(under);
    if (under && under->id == kHoverId && under->currentState < kRunnerOver)
        SetElementState(under, kRunnerOver);
    if (m_Hovered && m_Hovered != under && m_Hovered->id == kHoverId && m_Hovered->currentState < kRunnerPressed)
        SetElementState(m_Hovered, kRunnerNormal);
    m_Hovered = under;

    if (m_Runner)
    {
        const engVector target = m_Direction ? m_Runner->need_position : m_Runner->startPosition;
        if (!MovePointToward(m_Runner->position, target, RunnerSpeed() / 10.0f, dt))
            m_Direction = !m_Direction;
    }

    switch (m_Phase)
    {
    case kPlay:
        if (held)
            PlayHeld(under && under == m_Runner);
        break;
    case kWonLevel:
        if (!m_Movie.Update(dt))
        {
            ++m_Level;
            AdvanceLevel();
        }
        break;
    case kLost:
        if (!m_Movie.Update(dt))
        {
            m_Movie.Release();
            m_Phase = kPlay;
        }
        break;
    default:
        break;
    }
    if (m_Phase == kFinished)
        m_Solved = true;
    SetHintButtonLast(m_Solved);
    return 0;
}

void CCatchRunnerBase::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = (static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
    CLayeredMovie* movie = m_Phase == kWonLevel || m_Phase == kLost ? m_Movie.Movie() : nullptr;
    const engVector zero;
    for (TSpriteStates& e : Elements())
    {
        if (e.visible)
            if (CSprite* sprite = GetCurrentSprite(&e))
                DrawSpriteTinted(sprite, origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f, 1.0f, colour);
        if (movie && e.mutex == kMovieMutex)
            CLayeredMovie::Render(movie, &zero, nullptr);
    }
}

char* CCatchRunnerBase::Serialize()
{
    return SerializeInts({});
}
