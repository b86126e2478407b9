/*
 * The verdict on a press is taken at the click and kept in m_Verdict, but Judge acts on it only
 * after the button has slid in or has been lit for kShowSeconds. IsLightingButton decides which of
 * the two a button does. m_Moving lists the elements under way with their targets and serves both
 * directions: one button going in, or the pressed ones coming back after a wrong press, told apart
 * by m_SlidingBack. While either runs, Step takes no click.
 */
#include "games/mini/locks/CGameCombinationLock_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>

namespace
{
// Presses on the button going down, from 700 ms after each load; any element under the pointer
// lights by its look; under a dialog the hint is still set, under the delay not.
constexpr TMiniGameRow kSequenceLockRow = {
    .name = "CGameCombinationLock_2",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .hint = EHintStep::UnlessDelayed,
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};

constexpr size_t kLightingLooks = 4;
} // namespace

CGameCombinationLock_2::CGameCombinationLock_2() : CTemplateMiniGame(kSequenceLockRow) {}

bool CGameCombinationLock_2::IsLightingButton(const TSpriteStates& element)
{
    // Exactly four looks make a button light up in place; with any other number it slides to its
    // "need_position".
    return element.statesSprites.size() == kLightingLooks;
}

bool CGameCombinationLock_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // A button with a nonzero "first_state" begins pressed in; after ResetPlay it stands at its
    // start position like the rest.
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0 && e.first_state != 0)
            e.position = e.need_position;
    // The code is read once, by the first load that has one.
    if (!m_Words.words.empty() && m_Code.Code().empty())
        m_Code.SetCode(TCodeEntry::ReadEveryPiece(m_Words.words, "|"));
    // The code may be left from an earlier load, so the entry is emptied separately.
    m_Code.Clear();
    m_Phase = kWaiting;
    m_Moving.clear();
    m_SlidingBack = false;
    m_LastPressed = -1;
    m_Presses = 0;
    if (!loaded)
        return loaded;
    if (m_Code.Code().empty())
        GameLog("the code (words) is empty; every press is right and the lock cannot open");
    for (int entry : m_Code.Code())
        if (entry == 0 || !FindElementByMutex(entry))
        {
            GameLog("the code (words \"%s\") names %d, which is no button's mutex; the lock cannot open",
                    m_Words.words.c_str(), entry);
            break;
        }
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0 && e.sequence != 0 && !FindElementByMutex(e.sequence))
            GameLog("the lamp (sequence %d) of the button of mutex %d is no element's mutex; it lights nothing",
                    e.sequence, e.mutex);
    return loaded;
}

void CGameCombinationLock_2::ResetPlay()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
        {
            SetElementState(&e, kIdle);
            e.position = e.startPosition;
        }
    m_Code.Clear();
    m_Moving.clear();
    m_SlidingBack = false;
    m_Phase = kWaiting;
    m_LastPressed = -1;
    m_Presses = 0;
}

int CGameCombinationLock_2::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

void CGameCombinationLock_2::LampsOut()
{
    // Lamps are found through the buttons that name them, so a lamp that no button names keeps its
    // look.
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0 && e.sequence != 0)
            SetElementState(FindElementByMutex(e.sequence), kIdle);
}

void CGameCombinationLock_2::Judge()
{
    TSpriteStates* last = ElementAt(m_LastPressed);
    if (m_Verdict != ECodePress::Wrong)
    {
        PlayNamedSound(m_Words.user_sound1);
        if (last && last->sequence != 0)
            SetElementState(FindElementByMutex(last->sequence), kPressed);
        if (m_Verdict == ECodePress::Complete)
        {
            // Step has no case for this phase, so the lock takes no more presses until a reset or
            // a load.
            m_Phase = kOpened;
            // The solved flag outlasts ResetPlay, so solving the lock again after a reset does not
            // repeat the win sound.
            if (!m_Solved)
                PlayNamedSound(m_Words.sound_win);
            m_Solved = true;
            return;
        }
        m_LastPressed = -1;
        m_Phase = kWaiting;
        return;
    }
    // A wrong press is not kept as the start of a new try. With code 1|2|3, pressing 1 and then 1
    // again leaves an empty entry, and 1 must be pressed once more.
    m_Code.Clear();
    if (last)
        PlayNamedSound(last->user_sound2);
    m_LastPressed = -1;
    if (m_Phase == kShowing)
    {
        // This loop puts the lamps out too: a lamp is found by a nonzero mutex, so it is among the
        // elements reset here.
        for (TSpriteStates& e : Elements())
            if (e.mutex != 0)
                SetElementState(&e, kIdle);
        m_Phase = kWaiting;
        return;
    }
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        // Picks up each button that is pressed in, both the wrong one and those pressed rightly
        // before it, and sends it to its start position.
        if (e.mutex != 0 && e.position == e.need_position)
            m_Moving.emplace_back(static_cast<int>(i), e.startPosition);
    }
    if (m_Moving.empty())
    {
        LampsOut();
        m_Phase = kWaiting;
        return;
    }
    // The phase is still kSliding, so Step goes on calling Slide, now for the way back.
    m_SlidingBack = true;
}

void CGameCombinationLock_2::Slide(float dt)
{
    // A "step" of 250 gives a speed of 2.5; 0 stands for a speed of 1.
    const float rate = m_Words.step == 0.0f ? 1.0f : m_Words.step * 0.01f;
    // Each listed element moves once per call and leaves the list on arrival; an index without an
    // element is dropped so that it cannot hold up the rest.
    std::erase_if(m_Moving, [&](std::pair<int, engVector>& moving) {
        TSpriteStates* e = ElementAt(moving.first);
        return !e || !MovePointToward(e->position, moving.second, rate, dt);
    });
    if (!m_Moving.empty())
        return;
    // On the way in, the list running empty means the button has arrived and its verdict is due.
    if (!m_SlidingBack)
    {
        Judge();
        return;
    }
    // Back out after a wrong press: the lamps go out and the empty entry is not judged.
    m_SlidingBack = false;
    LampsOut();
    m_Phase = kWaiting;
}

void CGameCombinationLock_2::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kWaiting:
    {
        TSpriteStates* under = input.under;
        if (!input.click || !under || under->mutex == 0)
            break;
        if (IsLightingButton(*under))
        {
            m_Phase = kShowing;
            if (under->currentState != kPressed)
                SetElementState(under, kPressed);
            m_Shown = 0.0f;
        }
        else
        {
            m_Phase = kSliding;
            // The list is empty while waiting, so on the way in it holds this one button.
            m_Moving.emplace_back(input.underIndex, under->need_position);
        }
        PlayNamedSound(under->user_sound1);
        ++m_Presses;
        // An empty code takes every press as right, entering nothing.
        m_Verdict = m_Code.Code().empty() ? ECodePress::Right : m_Code.Press(under->mutex);
        // Kept until Judge, which needs the button for its lamp or its wrong sound.
        m_LastPressed = input.underIndex;
        break;
    }
    case kSliding:
        Slide(dt);
        break;
    case kShowing:
        m_Shown += dt;
        if (m_Shown >= kShowSeconds)
            Judge();
        break;
    default:
        break;
    }
}

void CGameCombinationLock_2::KeepState(TStateKeeper& keep)
{
    // One 0 per element; nothing of it is applied.
    keep.EachElement([](int, TKeptItem& item) { item.Constant(0.0); });
}

void CGameCombinationLock_2::DeclareReport(TReportSheet& sheet)
{
    // A press enters the code at the click, so progress can already count it while busy is still
    // true.
    sheet.Pieces("sequence_lock", [this] { return !IsStartDelayOver() || m_Phase != kWaiting; })
        .Ints("code", m_Code.Code())
        .Int("progress", [this] { return static_cast<long>(m_Code.Progress()); })
        .Int("presses", m_Presses)
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CGameCombinationLock_2)
