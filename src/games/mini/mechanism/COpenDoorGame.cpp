#include "games/mini/mechanism/COpenDoorGame.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <utility>

bool COpenDoorGame::Init()
{
    COpenSafeGame::Init();
    IgnoreHeldClick(m_Release);
    return true;
}

void COpenDoorGame::ClearPicks()
{
    m_FirstPick = m_SecondPick = nullptr;
    m_Exchange = kExchangeIdle;
}

bool COpenDoorGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    ClearPicks();
    m_LastHovered = m_Hovered = nullptr;
    return loaded;
}

void COpenDoorGame::Reset()
{
    CTemplateMiniGame::Reset();
    ClearPicks();
    m_LastHovered = m_Hovered = nullptr;
}

bool COpenDoorGame::AllInPlace()
{
    bool all = true;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.mutex == kFixedMutex)
            continue;
        if (e.need_state == static_cast<int>(i))
            SetElementState(&e, 4);
        else
            all = false;
    }
    return all;
}

bool COpenDoorGame::IsExchangeAllowed(const TSpriteStates& a, const TSpriteStates& b) const
{
    if (&a == &b)
        return false;
    if (m_Words.points.empty())
        return a.sequence == b.sequence;
    for (const engVector& pair : m_Words.points)
    {
        const int x = SaturateCast<int>(pair.x);
        const int y = SaturateCast<int>(pair.y);
        if ((x == a.sequence && y == b.sequence) || (x == b.sequence && y == a.sequence))
            return true;
    }
    return false;
}

void COpenDoorGame::CompleteExchange()
{
    std::vector<TSpriteStates>& elements = Elements();
    const size_t first = static_cast<size_t>(m_FirstPick - elements.data());
    const size_t second = static_cast<size_t>(m_SecondPick - elements.data());
    m_FirstPick->currentState = 0;
    m_SecondPick->currentState = 0;
    PlayNamedSound(m_FirstPick->user_sound2);
    std::swap(elements[first], elements[second]);
    // The "sequence" values belong to the places when pairs are listed.
    if (!m_Words.points.empty())
        std::swap(elements[first].sequence, elements[second].sequence);
    RebuildIdMap();
    m_Hovered = m_LastHovered = nullptr;
    ClearPicks();
    m_Solved = AllInPlace();
}

int COpenDoorGame::Update(float dt)
{
    if (!IsMiniGameFrozen())
    {
        CFieldMiniGame::Update(dt);
        std::vector<TSpriteStates>& elements = Elements();
        for (size_t i = 0; i < elements.size(); ++i)
        {
            TSpriteStates& e = elements[i];
            if (e.mutex == kFixedMutex)
                continue;
            if (e.need_state == static_cast<int>(i))
                SetElementState(&e, 4);
            else if (e.currentState < 3)
                SetElementState(&e, 1);
        }
        EngineRef engine;
        const engVector mouse = GetDesignMousePos();
        m_Hovered = HitTestElement(mouse, nullptr);
        SetElementCursor(m_Hovered);
        if (m_Hovered && m_Hovered != m_LastHovered)
            PlayNamedSound(m_Hovered->user_sound3);
        m_LastHovered = m_Hovered;
        const bool released = m_Release.Update(engine && engine->Input_IsKeyHeld(1)) && IsStartDelayOver();
        if (m_Exchange == kExchangeMoving && m_FirstPick && m_SecondPick)
        {
            if (m_Words.type_no_demo)
            {
                m_FirstPick->position = m_SecondOld;
                m_SecondPick->position = m_FirstOld;
            }
            const float speed = m_Words.step == 0.0f ? 1.0f : m_Words.step;
            const bool firstMoving = MovePointToward(m_FirstPick->position, m_SecondOld, speed, dt);
            const bool secondMoving = MovePointToward(m_SecondPick->position, m_FirstOld, speed, dt);
            m_FirstPick->drawPosition = m_FirstPick->position;
            m_SecondPick->drawPosition = m_SecondPick->position;
            if (!firstMoving && !secondMoving)
                CompleteExchange();
        }
        else if (m_Exchange == kExchangeMoving)
            ClearPicks();
        else if (m_Hovered)
        {
            if (m_Hovered->currentState < 3)
                SetElementState(m_Hovered, 2);
            if (m_Hovered->mutex != kFixedMutex && released)
            {
                SetElementState(m_Hovered, 3);
                PlayNamedSound(m_Hovered->user_sound1);
                if (!m_FirstPick)
                    m_FirstPick = m_Hovered;
                else
                    m_SecondPick = m_Hovered;
                if (m_FirstPick && m_SecondPick)
                {
                    if (IsExchangeAllowed(*m_FirstPick, *m_SecondPick))
                    {
                        m_FirstOld = m_FirstPick->position;
                        m_SecondOld = m_SecondPick->position;
                        m_Exchange = kExchangeMoving;
                    }
                    else
                    {
                        m_FirstPick->currentState = 0;
                        m_SecondPick->currentState = 0;
                        ClearPicks();
                    }
                }
            }
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void COpenDoorGame::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = (static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
    for (TSpriteStates& e : Elements())
        if (!e.statesSprites.empty())
            DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f, 1.0f,
                             colour);
}

char* COpenDoorGame::Serialize()
{
    std::vector<int> values;
    for (const TSpriteStates& element : Elements())
    {
        values.push_back(element.index);
        values.push_back(element.sequence);
    }
    return SerializeInts(values);
}

bool COpenDoorGame::Deserialize(const char* text)
{
    std::vector<int> values;
    if (!DeserializeInts(text, &values))
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    const TWordsDesc* start = m_StartLayout.Copy();
    const size_t count = elements.size();
    if (values.size() != 2 * count || !start || start->Sprites_Desc_States.size() != count)
    {
        EngineLog("COpenDoorGame game_n=%d: the saved state holds %d values for %d pieces; the pieces stay",
                  GetGameNumber(), static_cast<int>(values.size()), static_cast<int>(count));
        return false;
    }
    std::vector<int> source(count, -1);
    std::vector<bool> taken(count, false);
    for (size_t slot = 0; slot < count; ++slot)
    {
        const int wanted = values[2 * slot];
        int found = -1;
        for (size_t k = 0; k < count && found < 0; ++k)
            if (elements[k].index == wanted)
                found = static_cast<int>(k);
        if (found < 0 || taken[static_cast<size_t>(found)])
        {
            EngineLog("COpenDoorGame game_n=%d: saved place %d names piece %d, which is no piece or taken; the pieces "
                      "stay",
                      GetGameNumber(), static_cast<int>(slot), wanted);
            return false;
        }
        taken[static_cast<size_t>(found)] = true;
        source[slot] = found;
    }
    std::vector<TSpriteStates> arranged;
    arranged.reserve(count);
    for (size_t slot = 0; slot < count; ++slot)
    {
        TSpriteStates piece = elements[static_cast<size_t>(source[slot])];
        piece.position = start->Sprites_Desc_States[slot].position;
        piece.drawPosition = piece.position;
        piece.sequence = values[2 * slot + 1];
        piece.currentState = 0;
        arranged.push_back(std::move(piece));
    }
    elements = std::move(arranged);
    RebuildIdMap();
    ClearPicks();
    m_Hovered = m_LastHovered = nullptr;
    return true;
}

std::string COpenDoorGame::ReportForTests(const std::string& question)
{
    if (question != "pieces")
        return COpenSafeGame::ReportForTests(question);
    // Its allowed pairs.
    std::string links;
    for (const engVector& pair : m_Words.points) {
        if (!links.empty())
            links += '+';
        links += std::to_string(SaturateCast<int>(pair.x));
        links += ':';
        links += std::to_string(SaturateCast<int>(pair.y));
    }
    return ReportTemplatePieces(
        *this, "door", ExchangeState() != kExchangeIdle,
        [](const TSpriteStates& e, size_t i) { return e.mutex == kFixedMutex || e.need_state == static_cast<int>(i); },
        " links=" + (links.empty() ? std::string("-") : links));
}

DEFINE_GAME_CREATOR(COpenDoorGame)
