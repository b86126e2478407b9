#include "games/mini/sequence/CClickSameSprites.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <map>

namespace
{
constexpr int kCardIdle = 1;
constexpr int kCardOver = 2;
constexpr int kCardPicked = 3;
// A selection this large vanishes.
constexpr size_t kGroupSize = 3;

bool IsCard(const TSpriteStates& element)
{
    return element.mutex == CClickSameSprites::kCardMutex;
}
} // namespace

bool CClickSameSprites::TByIndex::operator()(const TSpriteStates* a, const TSpriteStates* b) const
{
    return a->index < b->index;
}

CClickSameSprites::~CClickSameSprites()
{
    SetHintButtonState(0);
    g_ParticleManager.DestroyEmitter(&m_Emitter);
}

bool CClickSameSprites::Init()
{
    CFindWords::Init();
    return true;
}

bool CClickSameSprites::LoadDescription(const char* path)
{
    // The selection holds elements of the list about to be replaced.
    m_Selection.clear();
    m_Hovered = nullptr;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (loaded)
        ReportUnsolvableDeal();
    m_Selection.clear();
    m_Hovered = nullptr;
    m_WrongPick = false;
    if (m_Emitter == -1 && !m_Words.fire_anim.empty())
    {
        m_Emitter = g_ParticleManager.CreateEmitter(m_Words.fire_anim.c_str());
        if (m_Emitter >= 0)
        {
            g_ParticleManager.StartEmitter(m_Emitter);
            g_ParticleManager.SetEmitterPosition(m_Emitter, m_Words.fire_position, true);
        }
    }
    m_Phase = kPlaying;
    return loaded;
}

void CClickSameSprites::Reset()
{
    for (TSpriteStates& element : Elements())
        if (IsCard(element))
        {
            element.visible = true;
            if (element.statesSprites.size() >= 2)
                SetElementState(&element, kCardIdle);
        }
    DropSelection();
    m_WrongPick = false;
    m_Phase = kPlaying;
}

TSpriteStates* CClickSameSprites::FindCardAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && it->visible && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

bool CClickSameSprites::IsSelectionOneGroup() const
{
    int reference = 0;
    for (const TSpriteStates* card : m_Selection)
    {
        if (reference == 0)
            reference = card->sequence;
        else if (card->sequence != reference)
            return false;
    }
    return true;
}

bool CClickSameSprites::PickCard(TSpriteStates* element)
{
    if (!IsCard(*element))
        return m_Selection.size() == 1;
    PlayNamedSound(element->press_sound);
    if (element->statesSprites.size() >= 4)
        SetElementState(element, kCardPicked);
    m_WrongTimer = 0.0f;
    m_Selection.insert(element);
    return m_Selection.size() == 1 || IsSelectionOneGroup();
}

void CClickSameSprites::DropSelection()
{
    for (TSpriteStates* card : m_Selection)
        if (card->statesSprites.size() >= 2)
            SetElementState(card, kCardIdle);
    m_Selection.clear();
}

bool CClickSameSprites::AreAllCardsRemoved()
{
    return std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsCard(e) && e.visible; });
}

void CClickSameSprites::ReportUnsolvableDeal()
{
    std::map<int, int> kinds;
    for (const TSpriteStates& e : Elements())
        if (IsCard(e))
            ++kinds[e.sequence];
    if (kinds.empty())
        EngineLog("CClickSameSprites game_n=%d: the description has no card (mutex 100); it cannot be solved",
                  GetGameNumber());
    // Cards of "sequence" 0 go with any kind; without them every kind must come in threes.
    if (kinds.count(0))
        return;
    for (const auto& [sequence, count] : kinds)
        if (count % static_cast<int>(kGroupSize) != 0)
            EngineLog("CClickSameSprites game_n=%d: %d cards of sequence %d are no whole threes; the game cannot be solved",
                      GetGameNumber(), count, sequence);
}

void CClickSameSprites::EndIfAllRemoved()
{
    const bool anyCard = std::any_of(Elements().begin(), Elements().end(), IsCard);
    if (anyCard && AreAllCardsRemoved())
        m_Phase = kAllRemoved;
}

int CClickSameSprites::Update(float dt)
{
    if (IsMiniGameFrozen())
    {
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    if (m_Emitter >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_Emitter);
    if (!IsStartDelayOver())
    {
        SetHintButtonLast(m_Solved);
        return 0;
    }
    const bool click = m_Click.UpdateFromLeftButton();
    TSpriteStates* under = FindCardAtPoint(GetDesignMousePos());
    SetElementCursor(under);
    if (under && under->currentState < kCardOver)
        SetElementState(under, kCardOver);
    if (m_Hovered && m_Hovered != under && m_Hovered->currentState < kCardPicked)
        SetElementState(m_Hovered, kCardIdle);
    m_Hovered = under;

    if (m_Phase == kAllRemoved)
        m_Solved = true;
    else
    {
        if (m_WrongPick)
        {
            m_WrongTimer += dt;
            if (m_WrongTimer > m_Words.max_time_limit)
            {
                DropSelection();
                m_WrongPick = false;
            }
        }
        if (under && click)
        {
            if (m_WrongPick)
            {
                DropSelection();
                m_WrongPick = false;
            }
            if (!PickCard(under))
            {
                PlayNamedSound(m_Words.sound_lose);
                m_WrongPick = true;
            }
            else if (m_Selection.size() >= kGroupSize)
            {
                for (TSpriteStates* card : m_Selection)
                    card->visible = false;
                m_Selection.clear();
                PlayNamedSound(m_Words.sound_win);
                if (AreAllCardsRemoved())
                    m_Phase = kAllRemoved;
            }
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CClickSameSprites::Render()
{
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    if (m_Emitter >= 0 && g_ParticleManager.IsEmitterActive(m_Emitter))
        g_ParticleManager.RenderEmitter(m_Emitter, &cap, false);
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = (static_cast<uint32_t>(cap) << 24) | 0xFFFFFFu;
    for (TSpriteStates& e : Elements())
        if (!e.statesSprites.empty() && e.visible)
            DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f,
                             1.0f, colour);
}

char* CClickSameSprites::Serialize()
{
    std::vector<int> removed;
    for (const TSpriteStates& e : Elements())
        if (IsCard(e) && !e.visible)
            removed.push_back(e.id);
    return SerializeInts(removed);
}

bool CClickSameSprites::Deserialize(const char* text)
{
    std::vector<int> ids;
    if (!DeserializeInts(text, &ids))
        return false;
    for (int id : ids)
    {
        if (TSpriteStates* element = GetElementById(id))
            element->visible = false;
        else
            EngineLog("CClickSameSprites game_n=%d: the saved card %d is no element; it is passed over", GetGameNumber(), id);
    }
    EndIfAllRemoved();
    return true;
}

std::string CClickSameSprites::ReportForTests(const std::string& question)
{
    // It takes no click before its start delay, and shows a wrong pick.
    if (question == "pieces")
        return ReportTemplatePieces(*this, "triples", !IsStartDelayOver() || m_WrongPick,
                                    [](const TSpriteStates& e, size_t) { return !e.visible; }, std::string());
    return CTemplateMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CClickSameSprites)
