/*
 * Shows one page of a stack at a time, with a button each for the previous and the next page. The
 * load collects the page elements in their order and the two buttons, and the page number then
 * decides both which page IsElementDrawn lets through and which buttons are in play. A completed
 * press goes from Step to TurnPage, which moves the number within its range and calls SetButtons;
 * whatever else changes the page or the button looks must call it too.
 */
#include "games/mini/sequence/CNotePadGame.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <optional>

namespace
{
// A new press presses a button, held until it completes; the looks by mode; the hint button is
// the game's flow's, never set here; nothing is kept.
constexpr TMiniGameRow kNotePadRow = {
    .name = "CNotePadGame",
    .edge = EClickEdge::NewFromHeld,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByMode,
};
} // namespace

CNotePadGame::CNotePadGame() : CPressButtonsGame(kNotePadRow) {}

bool CNotePadGame::Init()
{
    CPressButtonsGame::Init();
    SetButtons();
    return true;
}

bool CNotePadGame::LoadDescription(const char* path)
{
    const bool loaded = CPressButtonsGame::LoadDescription(path);
    m_Pages.clear();
    m_Previous = m_Next = -1;
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const int index = static_cast<int>(i);
        if (elements[i].mutex == kPageMutex)
            m_Pages.push_back(index);
        else if (elements[i].mutex == kPreviousMutex)
            m_Previous = index;
        else if (elements[i].mutex == kNextMutex)
            m_Next = index;
    }
    if (loaded && m_Pages.empty())
        GameLog("the description has no page (mutex 0); its buttons turn nothing");
    // The page number in force is fitted to the pages found: 5 with three pages becomes 2. With no
    // page the upper bound would fall below the lower one, which std::clamp does not allow.
    m_Page = m_Pages.empty() ? 0 : std::clamp(m_Page, 0, PageCount() - 1);
    SetButtons();
    return loaded;
}

void CNotePadGame::ResetPlay()
{
    CPressButtonsGame::ResetPlay();
    SetButtons();
}

// On page 0 of three the previous button is finished and hidden; on page 2 the next one is. With a
// single page, or none, both go.
void CNotePadGame::SetButtons()
{
    const bool first = m_Page <= 0;
    const bool last = m_Page + 1 >= PageCount();
    for (const auto& [index, atEnd] : {std::pair{m_Previous, first}, std::pair{m_Next, last}})
        if (TSpriteStates* button = ElementAt(index))
        {
            // A button in play keeps its look (lit under the pointer, it takes the next press).
            if (atEnd)
                button->mode = kElementFinished;
            else if (button->mode == kElementFinished)
                button->mode = kElementNormal;
            button->visible = !atEnd;
        }
}

void CNotePadGame::TurnPage(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || m_Pages.empty())
        return;
    if (e->mutex == kPreviousMutex)
        m_Page = std::max(m_Page - 1, 0);
    else if (e->mutex == kNextMutex)
        m_Page = std::min(m_Page + 1, PageCount() - 1);
    else
        return;
    // Reached only for the two buttons; a completed press on any other element returned above
    // without a sound.
    PlayNamedSound(e->user_sound1);
    SetButtons();
}

bool CNotePadGame::IsElementDrawn(int index)
{
    const TSpriteStates* e = ElementAt(index);
    // With pages at elements 4, 7 and 9 and m_Page 1, element 7 is the only page drawn.
    return e && (e->mutex != kPageMutex ||
                 (!m_Pages.empty() && m_Page >= 0 && m_Page < PageCount() && m_Pages[static_cast<size_t>(m_Page)] == index));
}

TSpriteStates* CNotePadGame::FindButtonAt(const engVector& point)
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != kPageMutex && HitTestElement(point, &e))
            return &e;
    return nullptr;
}

void CNotePadGame::Step(const TMiniInput& input, float dt)
{
    AdvanceElementFades(*this, dt);
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        // Only what is drawn takes the pointer: the page shown, the buttons shown, the rest.
        if (!e.visible || !IsElementDrawn(i))
            continue;
        const std::optional<bool> over = PointerOnElement(*this, e, input.mouse);
        if (!over)
            continue;
        if (!StepPressLook(e, {.over = *over, .click = input.click, .held = input.held}, dt))
            continue;
        // Set before the page turns: on reaching the first or last page SetButtons marks this
        // button finished, and a mode set afterwards would put it back in play while hidden. The
        // elements still to be visited are then judged by the new page.
        ChangeElementMode(e, *over ? kElementOver : kElementNormal);
        TurnPage(i);
    }
    if (TSpriteStates* e = FindButtonAt(input.mouse); e && e->visible)
        SetElementCursor(e);
}

void CNotePadGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("notepad")
        .Kind("notepad")
        .Open()
        .Int("page", m_Page)
        .Int("pages", [this] { return static_cast<long>(m_Pages.size()); })
        .Rows("b", [](const TSpriteStates& e) { return e.mutex == kPreviousMutex || e.mutex == kNextMutex; },
              {Index(), Mutex(), Shown(), Field(&TSpriteStates::mode), Click()});
}

DEFINE_GAME_CREATOR(CNotePadGame)
