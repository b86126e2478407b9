#include "games/mini/sequence/CClickInOrder.h"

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

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kButtonIdle = 1;
constexpr int kButtonOver = 2;
constexpr int kButtonClicked = 3;
// Above any number of looks an element has.
constexpr float kLargestState = 65536.0f;

} // namespace

CClickInOrder::~CClickInOrder()
{
    SetHintButtonState(0);
}

bool CClickInOrder::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CClickInOrder::IsButton(const TSpriteStates& element)
{
    return element.mutex > kButtonMutexBelow && element.mutex < kButtonMutexAbove;
}

bool CClickInOrder::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (loaded && std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsButton(e); }))
        EngineLog("CClickInOrder game_n=%d: the description has no button (mutex 11 to 99); it cannot be solved",
                  GetGameNumber());
    Reset();
    return loaded;
}

void CClickInOrder::Reset()
{
    for (TSpriteStates& element : Elements())
        if (IsButton(element))
            SetElementState(&element, kButtonIdle);
    m_Phase = kPlaying;
    m_Pending.clear();
}

TSpriteStates* CClickInOrder::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

int CClickInOrder::CountElementsWithMutex(int mutex)
{
    return static_cast<int>(std::count_if(Elements().begin(), Elements().end(),
                                          [mutex](const TSpriteStates& e) { return e.mutex == mutex; }));
}

bool CClickInOrder::AreAllButtonsClicked()
{
    return std::none_of(Elements().begin(), Elements().end(),
                        [](const TSpriteStates& e) { return IsButton(e) && e.currentState != kButtonClicked; });
}

bool CClickInOrder::IsGroupOrderKept()
{
    if (m_Pending.empty())
        return true;
    int mutex = m_Pending.front()->mutex;
    int run = 0;
    for (const TSpriteStates* entry : m_Pending)
    {
        if (entry->mutex == mutex)
        {
            ++run;
            continue;
        }
        if (run < CountElementsWithMutex(mutex))
            return false;
        mutex = entry->mutex;
        run = 1;
    }
    return true;
}

int CClickInOrder::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    if (IsMiniGameFrozen())
    {
        // The dialog's press and release are not the game's click.
        m_Click.Reset(held);
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    const bool released = m_Click.Update(held);
    TSpriteStates* under = FindElementAtPoint(GetDesignMousePos());
    const bool clickable = under && IsButton(*under) && (under->currentState == kButtonIdle || under->currentState == kButtonOver);
    if (!under)
        SetElementCursor(nullptr);
    else if (!IsButton(*under) || clickable)
        SetElementCursor(under);
    if (under && under->currentState < kButtonOver)
        SetElementState(under, kButtonOver);
    if (m_Hovered && m_Hovered != under && m_Hovered->currentState < kButtonClicked)
        SetElementState(m_Hovered, kButtonIdle);
    m_Hovered = under;

    if (m_Phase == kAllClicked)
        m_Solved = true;
    else if (clickable && released)
    {
        SetElementState(under, kButtonClicked);
        m_Pending.push_back(under);
        if (IsGroupOrderKept())
        {
            PlayNamedSound(under->press_sound);
            if (static_cast<int>(m_Pending.size()) == CountElementsWithMutex(under->mutex))
                m_Pending.clear();
            if (AreAllButtonsClicked())
                m_Phase = kAllClicked;
        }
        else
        {
            Reset();
            PlayNamedSound(m_Words.user_sound2);
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CClickInOrder::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = (static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
    for (TSpriteStates& e : Elements())
        if (!e.statesSprites.empty())
            DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, 0.0f, 1.0f, 1.0f,
                             colour);
}

char* CClickInOrder::Serialize()
{
    std::vector<engVector> points;
    for (TSpriteStates& e : Elements())
    {
        const bool pending = std::find(m_Pending.begin(), m_Pending.end(), &e) != m_Pending.end();
        points.emplace_back(static_cast<float>(e.currentState), pending ? 1.0f : 0.0f);
    }
    return SerializePoints(points);
}

bool CClickInOrder::Deserialize(const char* text)
{
    std::vector<engVector> points;
    if (!DeserializePoints(text, &points))
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    const size_t count = std::min(points.size(), elements.size());
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = elements[i];
        const float state = points[i].x;
        // A number no state index can be (negative, huge, not a number) leaves the element's
        // state; an index beyond its looks is refused by SetElementState.
        if (std::isfinite(state) && state >= 0.0f && state < kLargestState)
            SetElementState(&e, static_cast<unsigned>(state));
        else
            EngineLog("CClickInOrder game_n=%d: the saved state %g of element %d is no state index; it keeps %d",
                      GetGameNumber(), static_cast<double>(state), e.id, e.currentState);
        if (points[i].y == 1.0f)
            m_Pending.push_back(&e);
    }
    // Every button restored as clicked leaves nothing to click: it ends as the last click would.
    if (std::any_of(elements.begin(), elements.end(), [](const TSpriteStates& e) { return IsButton(e); }) &&
        AreAllButtonsClicked())
        m_Phase = kAllClicked;
    return true;
}

std::string CClickInOrder::ReportForTests(const std::string& question)
{
    if (question == "pieces")
        return ReportTemplatePieces(*this, "inorder", false,
                                    [](const TSpriteStates& e, size_t) { return e.currentState == 3; }, std::string());
    return CTemplateMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CClickInOrder)
