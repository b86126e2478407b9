/*
 * Runs a lock whose buttons must be pressed in the order of a code, each press playing a clip.
 * Step drives m_Phase from waiting to the clip and back, and on to opened once the code is
 * complete. A press is judged twice: m_Code.Next chooses clip and look as it starts, and
 * m_Code.Press counts it only when the clip has ended, so the progress stands still in between.
 * m_Clips runs parallel to Elements(), one holder per element index, so both must change together.
 */
#include "games/mini/locks/CGameCombinationLock_7.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <cmath>

namespace
{
// Presses on the press, more than 700 ms after the load; the pointer turned back about each
// turned element; buttons alone hover. The hint runs under the gates too.
constexpr TMiniGameRow kClipSequenceRow = {
    .name = "CGameCombinationLock_7",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRole},
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CGameCombinationLock_7::CGameCombinationLock_7() : CTemplateMiniGame(kClipSequenceRow) {}

bool CGameCombinationLock_7::LoadDescription(const char* path)
{
    m_Clips.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Sized after the load, when the element count is known: Step indexes m_Clips by m_Active with
    // no bounds check of its own.
    m_Clips.resize(Elements().size());
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    std::vector<int> code;
    SplitStringToInts(m_Words.words, "|", code);
    m_Code.SetCode(code);
    m_Phase = kWaiting;
    m_Active = -1;
    TLoadCheck check(*this, loaded);
    check.RequireRole(kButtonMutex, kButtonMutex, "buttons (mutex 100)");
    // Presses are matched by element id, so an entry naming no button could never be met. This is
    // only logged; the load result is returned unchanged.
    for (int id : m_Code.Code())
    {
        const TSpriteStates* button = GetElementById(id);
        if (loaded && (!button || button->mutex != kButtonMutex))
            GameLog("the code (words \"%s\") names %d, which is no button's id; the lock cannot open",
                    m_Words.words.c_str(), id);
    }
    return loaded;
}

void CGameCombinationLock_7::ResetPlay()
{
    // The flag is put back after the layout is restored, so a reset never changes whether the game
    // counts as solved.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    // A clip still running is stopped and given back with its button's press.
    for (TClipHolder& clip : m_Clips)
        clip.Reset();
    m_Code.Clear();
    m_Phase = kWaiting;
    m_Active = -1;
}

bool CGameCombinationLock_7::HoldsClip(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Clips.size() && m_Clips[static_cast<size_t>(index)].Holds();
}

void CGameCombinationLock_7::Step(const TMiniInput& input, float dt)
{
    if (m_Phase == kWaiting)
    {
        SetElementCursor(input.under);
        TSpriteStates* button = input.under;
        // An empty code has no entry left from the start (0 >= 0), so it takes no press and never
        // opens.
        if (!button || button->mutex != kButtonMutex || !input.click || m_Code.Progress() >= m_Code.Code().size())
            return;
        SetElementState(button, kPressed);
        PlayNamedSound(button->press_sound);
        m_Active = input.underIndex;
        m_Phase = kClipPlays;
        TClipHolder& clip = m_Clips[static_cast<size_t>(m_Active)];
        int next = 0;
        // Next only looks at the coming entry; the code does not advance here. A reset during the
        // clip therefore drops the press uncounted.
        if (m_Code.Next(next) && next == button->id)
        {
            clip.Take(button->movie);
            // With a code of three entries the right presses find progress 0, 1 and 2 and show
            // looks 2, 3 and 4.
            if (TSpriteStates* progress = FindElementByMutex(kProgressMutex))
                SetElementState(progress, static_cast<unsigned>(m_Code.Progress() + 2));
            SetElementState(button, kDone);
        }
        else
            clip.Take(button->movie2);
        clip.Start();
    }
    else if (m_Phase == kClipPlays)
    {
        TSpriteStates* button = ElementAt(m_Active);
        if (!button)
        {
            m_Phase = kWaiting;
            return;
        }
        TClipHolder& clip = m_Clips[static_cast<size_t>(m_Active)];
        clip.Advance(dt);
        // A holder left empty counts as a clip already over, so such a press is settled on the
        // next update instead of locking the game in kClipPlays.
        if (clip.Holds() && !clip.Finished())
            return;
        clip.Reset();
        m_Phase = kWaiting;
        SetElementState(button, 1);
        // The code advances here, matching the judgement made at the press, since no other press
        // could come between. A wrong press leaves the button at look 1.
        if (m_Code.Press(button->id) != ECodePress::Wrong)
        {
            SetElementState(button, kDone);
            if (m_Code.IsComplete())
                m_Phase = kOpened;
        }
        m_Active = -1;
    }
    else if (m_Phase == kOpened && !m_Solved)
    {
        // The flag also guards this branch, so the win sound plays once.
        m_Solved = true;
        PlayNamedSound(m_Words.sound_win);
    }
}

void CGameCombinationLock_7::KeepState(TStateKeeper& keep)
{
    // Written empty (the progress is not kept); points read back place the elements in order.
    std::vector<engVector> places;
    keep.List<engVector>(places, [](engVector& at, TKeptItem& item) { return item.Float(at.x, "x") && item.Float(at.y, "y"); });
    // The shorter of the two lists sets the end: an empty saved list moves nothing, and surplus
    // points are ignored.
    for (size_t i = 0; i < places.size() && i < Elements().size(); ++i)
        Elements()[i].position = places[i];
}

void CGameCombinationLock_7::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (!e || !HoldsClip(index))
        return;
    engVector at;
    e->GetAbsolutePosition(at);
    m_Clips[static_cast<size_t>(index)].Draw(m_Puzzle.field_data.position + at, std::floor(m_Alpha));
}

void CGameCombinationLock_7::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("clipsequence", [this] { return !IsStartDelayOver() || m_Phase == kClipPlays; },
                 [](const TSpriteStates& e) { return e.currentState == kDone; })
        .Ints("code", m_Code.Code())
        .Int("progress", [this] { return static_cast<long>(m_Code.Progress()); })
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CGameCombinationLock_7)
