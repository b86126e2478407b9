#include "games/mini/assembly/CAssembleWords_2.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/hidden/hints/HintButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace
{
constexpr int kFrameIdle = 1;
constexpr int kFrameRight = 2;
// The frame's "speed" is tenths of the engine's glide speed.
constexpr float kFrameSpeedScale = 0.1f;
} // namespace

CAssembleWords_2::CAssembleWords_2()
    : m_Hover(&CAssembleWords_2::IsButton,
              [this](TSpriteStates& e, int state) { SetElementState(&e, static_cast<unsigned>(state)); })
{
}

CAssembleWords_2::~CAssembleWords_2()
{
    SetHintButtonState(0);
}

bool CAssembleWords_2::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CAssembleWords_2::StandsRight(const TSpriteStates& letter)
{
    return letter.position == letter.need_position || letter.position == letter.need_position2;
}

bool CAssembleWords_2::ApplyPlacementTest()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
        if (IsLetter(e))
        {
            const bool right = StandsRight(e);
            SetElementState(&e, right ? kFrameRight : kFrameIdle);
            all = all && right;
        }
    return all;
}

void CAssembleWords_2::BuildPlaces()
{
    m_Places.clear();
    for (const TSpriteStates& e : Elements())
        if (IsLetter(e))
            m_Places.push_back({e.position.x, e.id});
}

bool CAssembleWords_2::LoadDescription(const char* path)
{
    m_Hover.Forget();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Frame = GetElementById(kFrameId);
    m_FrameSpeed = kFrameSpeedScale;
    if (m_Frame && std::isfinite(m_Frame->speed) && m_Frame->speed > 0.0f)
        m_FrameSpeed = m_Frame->speed * kFrameSpeedScale;
    BuildPlaces();
    ApplyPlacementTest();
    m_Cursor = 0;
    m_Phase = kPlay;
    if (loaded)
        ReportLayout();
    return loaded;
}

void CAssembleWords_2::ReportLayout()
{
    const int game = GetGameNumber();
    if (!m_Frame)
        EngineLog("CAssembleWords_2 game_n=%d: the description has no frame (id %d); the letters exchange unseen under it",
                  game, kFrameId);
    else if (!(std::isfinite(m_Frame->speed) && m_Frame->speed > 0.0f))
        EngineLog("CAssembleWords_2 game_n=%d: the frame's speed %g would never bring it to its place; it glides at 1",
                  game, static_cast<double>(m_Frame->speed));
    if (m_Places.size() < 2)
        EngineLog("CAssembleWords_2 game_n=%d: the row has %zu letters (mutex %d); nothing can be exchanged", game,
                  m_Places.size(), kLetterMutex);
    std::set<int> ids;
    for (const TPlace& place : m_Places)
        if (!ids.insert(place.id).second)
            EngineLog("CAssembleWords_2 game_n=%d: letter id %d is given twice; only the later one moves", game, place.id);
    for (int id : {kFrameId, kLeftId, kRightId, kExchangeId})
        if (CountElementsWithId(*this, id) > 1)
            EngineLog("CAssembleWords_2 game_n=%d: id %d is given twice; the later one is used", game, id);
    for (int id : {kLeftId, kRightId, kExchangeId})
    {
        const TSpriteStates* button = GetElementById(id);
        if (!button || !IsButton(*button))
            EngineLog("CAssembleWords_2 game_n=%d: there is no button %d (mutex %d)", game, id, kButtonMutex);
    }
}

void CAssembleWords_2::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        e.position = e.startPosition;
        SetElementState(&e, kFrameIdle);
    }
    ApplyPlacementTest();
    m_Phase = kPlay;
    m_Cursor = 0;
    BuildPlaces();
}

int CAssembleWords_2::SlideTarget(int way) const
{
    const int last = static_cast<int>(m_Places.size()) - 2;
    int cursor = m_Cursor;
    if (way < 0)
        cursor -= m_Cursor + 1 == m_Words.width_segment ? 2 : 1;
    else
        cursor += m_Cursor + 1 == m_Words.height_segment ? 2 : 1;
    return std::clamp(cursor, 0, std::max(last, 0));
}

void CAssembleWords_2::Exchange()
{
    if (m_Cursor < 0 || static_cast<size_t>(m_Cursor) + 1 >= m_Places.size())
        return;
    TPlace& a = m_Places[static_cast<size_t>(m_Cursor)];
    TPlace& b = m_Places[static_cast<size_t>(m_Cursor) + 1];
    TSpriteStates* first = GetElementById(a.id);
    TSpriteStates* second = GetElementById(b.id);
    if (!first || !second)
        return;
    std::swap(first->position, second->position);
    std::swap(a.id, b.id);
}

int CAssembleWords_2::Update(float dt)
{
    if (!IsStartDelayOver())
        return 0;
    if (IsMiniGameFrozen())
    {
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    const bool click = m_Click.UpdateFromLeftButton();
    TSpriteStates* under = FindShownElementAt(*this, GetDesignMousePos());
    TSpriteStates* button = under && IsButton(*under) ? under : nullptr;
    SetElementCursor(button);
    m_Hover.Update(under);

    switch (m_Phase)
    {
    case kPlay:
        if (button && click)
        {
            PlayNamedSound(button->press_sound);
            const bool left = button->id == kLeftId && m_Cursor != 0;
            const bool right = button->id == kRightId && m_Cursor < static_cast<int>(m_Places.size()) - 2;
            if (left || right)
            {
                if (left && m_Cursor + 1 == m_Words.width_segment)
                    PlayNamedSound(button->press_sound);
                m_Cursor = SlideTarget(left ? -1 : +1);
                if (m_Frame)
                {
                    m_FrameTarget = engVector(m_Places[static_cast<size_t>(m_Cursor)].x, m_Frame->position.y);
                    m_Phase = kSliding;
                }
            }
            else if (button->id == kExchangeId)
            {
                Exchange();
                if (ApplyPlacementTest())
                    m_Phase = kFinished;
            }
        }
        break;
    case kSliding:
        if (!m_Frame || !MovePointToward(m_Frame->position, m_FrameTarget, m_FrameSpeed, dt))
            m_Phase = kPlay;
        break;
    case kFinished:
        m_Solved = true;
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CAssembleWords_2::Render()
{
    DrawChosenLooks(*this, m_Puzzle.field_data.position, m_Alpha);
}

char* CAssembleWords_2::Serialize()
{
    char* text = new char[1];
    text[0] = '\0';
    return text;
}

bool CAssembleWords_2::Deserialize(const char*)
{
    return false;
}

std::string CAssembleWords_2::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    // Each place's letter, the place's x and the letter's right places' x (field units).
    std::string slots;
    for (const TPlace& place : m_Places) {
        const TSpriteStates* letter = GetElementById(place.id);
        char entry[96];
        std::snprintf(entry, sizeof entry, "%s%d:%ld:%ld:%ld", slots.empty() ? "" : "+", place.id, std::lround(place.x),
                      letter ? std::lround(letter->need_position.x) : -1L, letter ? std::lround(letter->need_position2.x) : -1L);
        slots += entry;
    }
    return std::string("kind=frame ready=") + (IsStartDelayOver() ? "1" : "0") + " phase=" + std::to_string(m_Phase) +
           " cursor=" + std::to_string(m_Cursor) + " slots=" + (slots.empty() ? std::string("-") : slots);
}

DEFINE_GAME_CREATOR(CAssembleWords_2)
