/*
 * Runs a press-in-order lock as a state machine that Step advances once per update. Loading copies
 * the sequence's ids into a code entry, which judges the button presses and holds the progress;
 * the looks of the sequence and of the done buttons only mirror it. Step settles the hover looks
 * first, then lets the current state act: idle takes a press, a held lever moves its part, a pause
 * uses up one update, and the won state solves the game.
 */
#include "games/mini/locks/COwl.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Presses on the press (a lever's release read beside it), more than 700 ms after the load; the
// pointer turned back about each turned element. The hint runs under the gates too.
constexpr TMiniGameRow kOrderedPressesRow = {
    .name = "COwl",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true},
    .kept = EKeptContainer::Ints,
};
} // namespace

COwl::COwl() : CTemplateMiniGame(kOrderedPressesRow) {}

// Load and reset both come through here, so the order is read again from the element's own list.
// With no such element the index is -1 and the code is empty.
void COwl::FindSequence()
{
    m_Sequence = IndexOf(FindElementByMutex(kSequenceMutex));
    const TSpriteStates* sequence = ElementAt(m_Sequence);
    m_Order.SetCode(sequence ? sequence->vector_int : std::vector<int>());
}

bool COwl::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    FindSequence();
    m_State = kIdle;
    m_Over = m_Held = -1;
    TLoadCheck check(*this, loaded);
    check.RequireRole(kButtonMutex, kButtonMutex, "buttons (mutex 100)");
    // The length is checked only if the element was found, so a missing sequence is not also
    // reported as an empty order.
    if (check.RequireRole(kSequenceMutex, kSequenceMutex, "the sequence (mutex 2000)") > 0)
        check.RequireLength(m_Order.Code().size(), 1, "the order (vector_int of the sequence)");
    for (int id : m_Order.Code())
    {
        const TSpriteStates* button = GetElementById(id);
        if (loaded && (!button || button->mutex != kButtonMutex))
            GameLog("the order (vector_int) names %d, which is no button's id; it cannot be won", id);
    }
    return loaded;
}

void COwl::ResetPlay()
{
    // The flag is carried across the restore, so a reset does not take back a win.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Held = -1;
    FindSequence();
    m_State = kIdle;
    TSpriteStates* sequence = ElementAt(m_Sequence);
    if (sequence && !sequence->vector_int.empty())
        SetElementState(sequence, 1);
}

// Gives the state Step goes to next. With an order of three, the first right press makes the
// progress 1 and shows look 2, the second shows look 3; the third completes the order and returns
// before the look changes, so no look 4 is needed.
int COwl::AdvanceSequence()
{
    TSpriteStates* sequence = ElementAt(m_Sequence);
    if (!sequence)
        return kIdle;
    if (m_Order.IsComplete())
        return kWon;
    SetElementState(sequence, static_cast<unsigned>(m_Order.Progress() + 1));
    return kPause;
}

void COwl::HoverAndCursor(const TMiniInput& input)
{
    TSpriteStates* found = input.under;
    // The sequence is left out because its look number is its progress: a hover that set look 2
    // would read as one right press.
    const auto hovers = [](const TSpriteStates& e) { return e.mutex != 0 && e.mutex != kSequenceMutex; };
    if (found && found->currentState < kDone)
        SetElementCursor(found);
    if (found && hovers(*found) && found->currentState < 2)
        SetElementState(found, 2);
    TSpriteStates* before = ElementAt(m_Over);
    // A wrongly pressed button keeps look 3 until the pointer leaves it, while a done one keeps
    // look 5.
    if (before && before != found && hovers(*before) && before->currentState < kDone)
        SetElementState(before, 1);
    m_Over = input.underIndex;
}

void COwl::Step(const TMiniInput& input, float dt)
{
    HoverAndCursor(input);
    TSpriteStates* found = input.under;
    switch (m_State)
    {
    case kIdle:
        if (!found || !input.click || found->mutex == 0 || found->currentState > 4)
            break;
        if (found->mutex == kLeverMutex)
        {
            SetElementState(found, kPressed);
            PlayNamedSound(found->press_sound);
            m_Held = input.underIndex;
            m_State = kLeverHeld;
        }
        else if (found->mutex == kButtonMutex)
        {
            SetElementState(found, kPressed);
            // Without a sequence the index test fails first, so a button press then takes the
            // wrong branch.
            if (m_Sequence >= 0 && m_Order.Press(found->id) != ECodePress::Wrong)
            {
                SetElementState(found, kDone);
                m_State = AdvanceSequence();
                PlayNamedSound(found->press_sound);
            }
            else
            {
                PlayNamedSound(found->user_sound1);
                m_Held = input.underIndex;
                m_State = kPause;
            }
        }
        break;
    case kLeverHeld:
    {
        TSpriteStates* lever = ElementAt(m_Held);
        if (!lever)
        {
            m_State = kIdle;
            break;
        }
        if (TSpriteStates* part = FindElementByMutex(kMovedMutex))
        {
            // With an icon_position of (50, 0) and a dt of 0.02 the part shifts by 1. The clamp
            // comes after the move so that it stops at the rect's edge, and the release is tested
            // later, so the releasing update still moves it.
            part->position = part->position + lever->icon_position * dt;
            part->position.x = std::min(std::max(part->position.x, part->rect.x1), part->rect.x2);
            part->position.y = std::min(std::max(part->position.y, part->rect.y1), part->rect.y2);
        }
        if (input.release)
        {
            SetElementState(lever, 1);
            PlayNamedSound(lever->press_sound);
            // The state stays kLeverHeld; the next update finds no lever at -1 and goes idle, so a
            // press in that update is not taken.
            m_Held = -1;
        }
        break;
    }
    case kPause:
        m_Held = -1;
        m_State = kIdle;
        break;
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void COwl::KeepState(TStateKeeper& keep)
{
    std::vector<int> values(keep.Reading() ? 0 : Elements().size(), static_cast<int>(m_Order.Progress()));
    keep.List<int>(values, [](int& value, TKeptItem& item) { return item.Int(value, 0, INT_MAX, "progress"); });
    if (!keep.Reading() || values.empty())
        return;
    const size_t progress = static_cast<size_t>(values.front());
    // For an order of four, 4 is accepted and means won, while 5 is refused and leaves the looks
    // and the state untouched.
    if (!m_Order.SetProgress(progress))
    {
        keep.Log("the saved progress %zu is past the order's %zu entries; the game keeps its own", progress,
                 m_Order.Code().size());
        return;
    }
    TSpriteStates* sequence = ElementAt(m_Sequence);
    // A progress at the order's end leaves nothing to press: it is won.
    if (m_Order.IsComplete())
    {
        m_State = kWon;
        return;
    }
    if (!sequence)
        return;
    SetElementState(sequence, static_cast<unsigned>(progress + 1));
    // A progress of 2 marks the buttons of entries 0 and 1 done; an id that names no element is
    // passed over.
    for (size_t i = 0; i < progress; ++i)
        if (TSpriteStates* done = GetElementById(m_Order.Code()[i]))
            SetElementState(done, kDone);
}

void COwl::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("ordered", [this] { return !IsStartDelayOver(); },
                 [](const TSpriteStates& e) { return e.currentState == kDone; })
        .Text("order",
              [this] {
                  const TSpriteStates* sequence = ElementAt(m_Sequence);
                  return ReportJoin(sequence ? sequence->vector_int : std::vector<int>());
              })
        .Int("progress", [this] { return static_cast<long>(m_Order.Progress()); })
        .Int("state", m_State);
}

DEFINE_GAME_CREATOR(COwl)
