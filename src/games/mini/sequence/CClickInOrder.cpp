/*
 * Judges each click on a button against the clicks before it, on top of the template's element
 * list. Step marks the button, appends its index to m_Pending and asks IsGroupOrderKept; the
 * answer either keeps the click or sends all buttons back through ThrowBack. The list is emptied
 * as soon as the group in it is whole. A win takes two steps: the last click sets m_Phase to
 * kAllClicked, and the next Step sets m_Solved.
 */
#include "games/mini/sequence/CClickInOrder.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
constexpr int kButtonIdle = 1;
constexpr int kButtonOver = 2;
constexpr int kButtonClicked = 3;

// Buttons take their release; every element is drawn, unturned, hidden or not.
constexpr TMiniGameRow kClickInOrderRow = {
    .name = "CClickInOrder",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByLook},
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CClickInOrder::CClickInOrder() : CTemplateMiniGame(kClickInOrderRow) {}

bool CClickInOrder::IsButton(const TSpriteStates& element)
{
    return element.mutex > kButtonMutexBelow && element.mutex < kButtonMutexAbove;
}

bool CClickInOrder::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Only a log line: the load still counts as good without a button.
    if (loaded && std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsButton(e); }))
        GameLog("the description has no button (mutex 11 to 99); it cannot be solved");
    ThrowBack();
    return loaded;
}

void CClickInOrder::ResetPlay()
{
    // The win is read before the start layout comes back and written again after it, so the
    // restore cannot change it.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kPlaying;
    m_Pending.clear();
}

void CClickInOrder::ThrowBack()
{
    for (TSpriteStates& element : Elements())
        if (IsButton(element))
            SetElementState(&element, kButtonIdle);
    m_Phase = kPlaying;
    m_Pending.clear();
}

int CClickInOrder::CountElementsWithMutex(int mutex)
{
    return static_cast<int>(std::count_if(Elements().begin(), Elements().end(),
                                          [mutex](const TSpriteStates& e) { return e.mutex == mutex; }));
}

// Also true when there are no buttons at all. Step asks only after a click on a button, but
// KeepState has to check for a button first.
bool CClickInOrder::AreAllButtonsClicked()
{
    return std::none_of(Elements().begin(), Elements().end(),
                        [](const TSpriteStates& e) { return IsButton(e) && e.currentState != kButtonClicked; });
}

// Counts the run of equal "mutex" values and tests it when the value changes. With three buttons
// of 11, the list 11, 11, 12 fails at the 12, since the run is 2 and not 3. The last run is not
// tested, as it may still be growing.
bool CClickInOrder::IsGroupOrderKept()
{
    if (m_Pending.empty())
        return true;
    int mutex = ElementAt(m_Pending.front())->mutex;
    int run = 0;
    for (int index : m_Pending)
    {
        const int entry = ElementAt(index)->mutex;
        if (entry == mutex)
        {
            ++run;
            continue;
        }
        if (run < CountElementsWithMutex(mutex))
            return false;
        mutex = entry;
        run = 1;
    }
    return true;
}

void CClickInOrder::Step(const TMiniInput& input, float)
{
    TSpriteStates* under = input.under;
    // A button in the clicked look fails this test, so its index cannot enter m_Pending twice.
    const bool clickable = under && IsButton(*under) && (under->currentState == kButtonIdle || under->currentState == kButtonOver);
    // A clicked button shows no cursor; scenery and the buttons still to click do.
    if (under && (!IsButton(*under) || clickable))
        SetElementCursor(under);

    if (m_Phase == kAllClicked)
        m_Solved = true;
    else if (clickable && input.click)
    {
        // The click is recorded before it is judged, because IsGroupOrderKept reads it from
        // m_Pending. If it is refused, ThrowBack idles this button along with the others.
        SetElementState(under, kButtonClicked);
        m_Pending.push_back(input.underIndex);
        if (IsGroupOrderKept())
        {
            PlayNamedSound(under->press_sound);
            // With two buttons of 11, the second click brings the size to 2 and closes the group.
            // The next button may then be of any group.
            if (static_cast<int>(m_Pending.size()) == CountElementsWithMutex(under->mutex))
                m_Pending.clear();
            if (AreAllButtonsClicked())
                m_Phase = kAllClicked;
        }
        else
        {
            ThrowBack();
            PlayNamedSound(m_Words.user_sound2);
        }
    }
}

void CClickInOrder::KeepState(TStateKeeper& keep)
{
    // The same callback writes and reads. On reading, marked elements join in the order they are
    // visited, not the order of the clicks; inside one group that makes no difference to
    // IsGroupOrderKept.
    keep.EachElement([&](int index, TKeptItem& item) {
        item.Look(index, "state");
        bool pending = std::find(m_Pending.begin(), m_Pending.end(), index) != m_Pending.end();
        if (item.Flag(pending) && keep.Reading() && pending)
            m_Pending.push_back(index);
    });
    // Every button restored as clicked leaves nothing to click: it ends as the last click would.
    if (keep.Reading() && std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsButton(e); }) &&
        AreAllButtonsClicked())
        m_Phase = kAllClicked;
}

void CClickInOrder::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("inorder", nullptr, [](const TSpriteStates& e) { return e.currentState == kButtonClicked; });
}

DEFINE_GAME_CREATOR(CClickInOrder)
