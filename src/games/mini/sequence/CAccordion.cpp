#include "games/mini/sequence/CAccordion.h"

#include "data/TCirclesDesc.h"
#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
constexpr int kAccordionIdle = 1;
constexpr int kAccordionLit = 3;
} // namespace

CAccordion::CAccordion()
    : m_Hover([](const TSpriteStates& e) { return e.id != kLevelDisplayId; },
              [this](TSpriteStates& e, int state) { SetState(&e, state); })
{
}

CAccordion::~CAccordion()
{
    SetHintButtonState(0);
}

bool CAccordion::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

std::vector<int> CAccordion::ReadSequence(const std::string& text)
{
    std::string packed;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    std::vector<std::string> pieces;
    SplitString(pieces, packed, "|");
    std::vector<int> ids;
    for (const std::string& piece : pieces)
        ids.push_back(engLeadingInt(piece));
    return ids;
}

int CAccordion::Level() const
{
    return m_Accordion ? m_Accordion->brush : 0;
}

const std::vector<int>* CAccordion::Sequence(int level) const
{
    return level >= 1 && level <= kLevels ? &m_Sequences[level - 1] : nullptr;
}

void CAccordion::SetState(TSpriteStates* element, int state)
{
    if (!element)
        return;
    if (element == m_Accordion)
        SetBlockState(*this, *element, state);
    else
        SetElementState(element, static_cast<unsigned>(state));
}

bool CAccordion::LoadDescription(const char* path)
{
    m_RowComplete = false;
    for (std::vector<int>& sequence : m_Sequences)
        sequence.clear();
    m_Places.clear();
    m_Accordion = m_ErrorIndicator = nullptr;
    m_Hover.Forget();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Indicators wait hidden for a wrong key, wherever they stand in the list.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex >= kIndicatorMutex)
            e.visible = false;
        if (e.id == kAccordionId && !m_Accordion)
            m_Accordion = &e;
    }
    if (m_Accordion)
    {
        const std::vector<std::string>& texts = m_Accordion->strings;
        if (!texts.empty())
        {
            m_Sequences[0] = ReadSequence(texts.front());
            if (texts.size() > 1)
                m_Sequences[1] = ReadSequence(texts[1]);
            m_Sequences[2] = ReadSequence(texts.back());
        }
        m_Places = {m_Accordion->startPosition, m_Accordion->need_position, m_Accordion->need_position2};
    }
    m_Counter = 11;
    m_Progress = 0;
    m_Phase = kPlay;
    if (loaded)
        ReportLayout();
    return loaded;
}

void CAccordion::ReportLayout()
{
    const int game = GetGameNumber();
    if (!m_Accordion)
    {
        EngineLog("CAccordion game_n=%d: the description has no accordion (id %d); no key can be checked", game,
                  kAccordionId);
        return;
    }
    if (CountElementsWithId(*this, kAccordionId) > 1)
        EngineLog("CAccordion game_n=%d: id %d is given twice; the first is the accordion", game, kAccordionId);
    if (Level() < 1 || Level() > kLevels)
    {
        EngineLog("CAccordion game_n=%d: the accordion's level %d lies outside 1 to %d; it starts at level 1", game,
                  Level(), kLevels);
        m_Accordion->brush = 1;
    }
    for (int level = 1; level <= kLevels; ++level)
    {
        const std::vector<int>& sequence = m_Sequences[level - 1];
        if (sequence.empty())
            EngineLog("CAccordion game_n=%d: level %d has no key sequence; it cannot be finished", game, level);
        for (size_t i = 0; i < sequence.size(); ++i)
        {
            const TSpriteStates* key = GetElementById(sequence[i]);
            if (!key || sequence[i] >= kKeyIdBelow || key->mutex == 0)
                EngineLog("CAccordion game_n=%d: key %d of level %d is no key; the level cannot be finished", game,
                          sequence[i], level);
            if (!GetElementById(LampBase(level) + static_cast<int>(i)))
                EngineLog("CAccordion game_n=%d: level %d has no lamp %d; that place lights nothing", game, level,
                          LampBase(level) + static_cast<int>(i));
        }
    }
}

void CAccordion::Reset()
{
    for (TSpriteStates& e : Elements())
        e.visible = e.mutex < kIndicatorMutex;
    if (m_Accordion)
    {
        m_Accordion->position = m_Accordion->startPosition;
        m_Accordion->brush = 1;
    }
    for (TSpriteStates& e : Elements())
        SetState(&e, kAccordionIdle);
    m_RowComplete = false;
    m_ErrorIndicator = nullptr;
    m_PauseClock = 0.0f;
    m_Counter = 101;
    m_Phase = kPlay;
    RestartRow();
}

void CAccordion::RestartRow()
{
    const int lamps = Level() * 100;
    for (TSpriteStates& e : Elements())
        if (e.mutex == lamps && lamps != 0)
            SetElementState(&e, kAccordionIdle);
    m_Progress = 0;
}

bool CAccordion::KeyStep(TSpriteStates& element)
{
    if (element.id >= kKeyIdBelow)
        return false;
    m_RowComplete = false;
    const std::vector<int>* sequence = Sequence(Level());
    if (!sequence)
        return false;
    const int length = static_cast<int>(sequence->size());
    if (m_Progress == length)
        RestartRow();
    if (m_Progress >= length)
    {
        RestartRow();
        return true;
    }
    const int base = LampBase(Level());
    if (element.id == (*sequence)[static_cast<size_t>(m_Progress)])
    {
        SetElementState(GetElementById(base + m_Progress), kAccordionLit);
        if (++m_Progress == length)
            m_RowComplete = true;
        return false;
    }
    m_ErrorIndicator = GetElementById((base + m_Progress) * 10);
    if (m_ErrorIndicator)
    {
        SetElementState(m_ErrorIndicator, static_cast<unsigned>(element.id + 1));
        m_ErrorIndicator->visible = true;
    }
    return true;
}

int CAccordion::Update(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    CFieldMiniGame::Update(dt);
    const bool click = m_Click.UpdateFromLeftButton();
    TSpriteStates* under = FindShownElementAt(*this, GetDesignMousePos());
    SetElementCursor(under);
    m_Hover.Update(under);

    switch (m_Phase)
    {
    case kPlay:
        if (under && click)
        {
            m_PauseClock = 0.0f;
            PlayNamedSound(under->press_sound);
            if (KeyStep(*under))
                m_Phase = kError;
            if (m_RowComplete)
            {
                SetState(m_Accordion, kAccordionLit);
                m_Phase = kRowDone;
                if (under == m_Accordion)
                {
                    m_Phase = kLevelDone;
                    const std::string* sounds[kLevels] = {&m_Accordion->user_sound1, &m_Accordion->user_sound2,
                                                          &m_Accordion->user_sound3};
                    if (Level() >= 1 && Level() <= kLevels)
                        PlayNamedSound(*sounds[Level() - 1]);
                }
            }
        }
        break;
    case kError:
        if (m_PauseClock < m_Words.pause_time)
            m_PauseClock += dt;
        else
        {
            if (m_ErrorIndicator)
                m_ErrorIndicator->visible = false;
            m_ErrorIndicator = nullptr;
            if (m_Accordion)
                PlayNamedSound(m_Accordion->move_sound);
            RestartRow();
            m_Phase = kPlay;
        }
        break;
    case kRowDone:
        if (m_PauseClock < m_Words.pause_time * 0.5f)
            m_PauseClock += dt;
        else
        {
            SetState(m_Accordion, kAccordionIdle);
            m_Phase = kPlay;
        }
        break;
    case kLevelDone:
    {
        const int level = Level();
        for (TSpriteStates& e : Elements())
            if (e.mutex == level * 100)
                e.visible = false;
        if (level >= kLevels)
            m_Phase = kFinished;
        else
        {
            m_RowComplete = false;
            m_Phase = kPlay;
            SetElementState(GetElementById(kLevelDisplayId), static_cast<unsigned>(level + 1));
            if (static_cast<size_t>(level) < m_Places.size())
                m_Accordion->position = m_Places[static_cast<size_t>(level)];
            m_Accordion->brush = level + 1;
            SetState(m_Accordion, kAccordionIdle);
            m_Progress = 0;
        }
        break;
    }
    case kFinished:
        m_Solved = true;
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CAccordion::Render()
{
    DrawChosenLooks(*this, m_Puzzle.field_data.position, m_Alpha);
}

char* CAccordion::Serialize()
{
    TCirclesDesc circles;
    for (const TSpriteStates& e : Elements())
        circles.Circles1_pos.emplace_back(-1.0f, e.visible ? 1.0f : 0.0f);
    circles.max_random_limit_play = static_cast<float>(Level());
    if (m_Counter >= 101 && m_Counter <= 203)
        circles.max_random_limit_wait = 101.0f;
    else if (m_Counter >= 201 && m_Counter <= 204)
        circles.max_random_limit_wait = 201.0f;
    else if (m_Counter >= 301 && m_Counter <= 304)
        circles.max_random_limit_wait = 301.0f;
    return SerializeCircles(circles);
}

bool CAccordion::Deserialize(const char* text)
{
    TCirclesDesc circles;
    if (!DeserializeCircles(text, &circles))
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    if (circles.Circles1_pos.size() != elements.size())
        EngineLog("CAccordion game_n=%d: the save holds %zu elements, the description %zu; the rest keep their look",
                  GetGameNumber(), circles.Circles1_pos.size(), elements.size());
    const float saved = circles.max_random_limit_play;
    const bool levelKnown = std::isfinite(saved) && saved >= 1.0f && saved < static_cast<float>(kLevels + 1);
    if (!levelKnown)
        EngineLog("CAccordion game_n=%d: the saved level %g does not exist; the level stays %d", GetGameNumber(),
                  static_cast<double>(saved), Level());
    const size_t count = std::min(circles.Circles1_pos.size(), elements.size());
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = elements[i];
        if (&e == m_Accordion && levelKnown)
            e.brush = static_cast<int>(saved);
        // An error pause is not kept: its indicator comes back hidden.
        e.visible = circles.Circles1_pos[i].y == 1.0f && e.mutex < kIndicatorMutex;
        SetState(&e, kAccordionIdle);
    }
    m_ErrorIndicator = nullptr;
    m_RowComplete = false;
    m_Progress = 0;
    m_Phase = kPlay;
    SetElementState(GetElementById(kLevelDisplayId), static_cast<unsigned>(std::max(Level(), 0)));
    if (m_Accordion && Level() >= 1 && static_cast<size_t>(Level()) <= m_Places.size())
        m_Accordion->position = m_Places[static_cast<size_t>(Level() - 1)];
    const float counter = circles.max_random_limit_wait;
    m_Counter = std::isfinite(counter) && std::fabs(counter) < 1e6f ? static_cast<int>(counter) : 0;
    return true;
}

std::string CAccordion::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    const std::vector<int>* sequence = Sequence(Level());
    return std::string("kind=accordion ready=") + (IsStartDelayOver() ? "1" : "0") + " phase=" + std::to_string(m_Phase) +
           " level=" + std::to_string(Level()) + " progress=" + std::to_string(m_Progress) +
           " complete=" + (m_RowComplete ? "1" : "0") + " seq=" + ReportJoin(sequence ? *sequence : std::vector<int>());
}

DEFINE_GAME_CREATOR(CAccordion)
