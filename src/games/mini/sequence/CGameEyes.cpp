/*
 * Opens a shut element on a click and, one step later, shuts and opens the elements listed for it.
 * LoadDescription turns the texts drop_spt and neighbors into m_Shuts and m_Opens, both indexed
 * like the element list. Step moves through phases: kWaiting takes the click and notes it in
 * m_Clicked, kEffect runs ApplyEffect, and kAllOpen sets the win. After each effect
 * m_SinceEffectMs holds back clicks until kEffectWaitMs has passed.
 */
#include "games/mini/sequence/CGameEyes.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <string>

namespace
{
// Eyes take the press, 300 ms after every load; the game's pick finds any element, whose cursor
// follows; the hint waits out the delay, not a dialog; every element drawn, hidden too.
constexpr TMiniGameRow kGameEyesRow = {
    .name = "CGameEyes",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// Indexes 2 and 5 become "2+5"; an empty list becomes "-", so the report never has a blank value.
std::string JoinedIndexes(const std::vector<int>& list)
{
    std::string out;
    for (int index : list)
    {
        if (!out.empty())
            out += '+';
        out += std::to_string(index);
    }
    return out.empty() ? std::string("-") : out;
}
} // namespace

CGameEyes::CGameEyes() : CTemplateMiniGame(kGameEyesRow) {}

// Keeps the valid indexes in their written order, duplicates included. With 5 elements, "1|7|3"
// gives 1 and 3, and the 7 is logged if speak is set.
std::vector<int> CGameEyes::ReadIndexes(const std::string& text, int eye, const char* field, bool speak)
{
    std::vector<int> read;
    if (text.empty())
        return read;
    SplitStringToInts(text, "|", read);
    const int count = static_cast<int>(Elements().size());
    std::vector<int> kept;
    for (int index : read)
    {
        if (index >= 0 && index < count)
            kept.push_back(index);
        else if (speak)
            GameLog("eye %d: the %s index %d names no element (0 to %d); it is left out", eye, field, index, count - 1);
    }
    return kept;
}

bool CGameEyes::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const size_t count = Elements().size();
    // Both lists get one entry per element before being filled, so nothing of an earlier load
    // remains and an element's index finds its own lists.
    m_Opens.assign(count, {});
    m_Shuts.assign(count, {});
    for (size_t i = 0; i < count; ++i)
    {
        const int eye = static_cast<int>(i);
        m_Shuts[i] = ReadIndexes(Elements()[i].drop_spt, eye, "drop_spt", loaded);
        m_Opens[i] = ReadIndexes(Elements()[i].neighbors, eye, "neighbors", loaded);
    }
    m_Phase = kWaiting;
    m_Clicked = -1;
    // Starts with the wait already served, so the first click after a load is not held back by it.
    m_SinceEffectMs = kEffectWaitMs;
    return loaded;
}

void CGameEyes::ResetPlay()
{
    // The win is carried over the restore. The effect lists stay too, as they come from the
    // description and play does not change them.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kWaiting;
    m_Clicked = -1;
}

int CGameEyes::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

// Asks for every element to be open, not only those with lists, and is true for an empty element
// list.
bool CGameEyes::AllOpen()
{
    return std::all_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.currentState == kOpen; });
}

void CGameEyes::ApplyEffect()
{
    const size_t clicked = static_cast<size_t>(m_Clicked);
    if (m_Clicked >= 0 && clicked < m_Opens.size())
    {
        // Shutting comes before opening, so an index in both lists ends open. An eye may also shut
        // itself: if eye 2 has drop_spt "2|3" and neighbors "3", eye 2 ends shut and eye 3 open.
        for (int index : m_Shuts[clicked])
            SetElementState(ElementAt(index), kShut);
        for (int index : m_Opens[clicked])
            SetElementState(ElementAt(index), kOpen);
    }
    m_Clicked = -1;
    m_SinceEffectMs = 0.0;
    // Must follow the changes above, since AllOpen reads the states they leave. The win itself is
    // set in the next Step.
    m_Phase = AllOpen() ? kAllOpen : kWaiting;
}

void CGameEyes::Step(const TMiniInput& input, float dt)
{
    // The effect waits for the step after the click, so the clicked eye stands open before its
    // lists are applied. A click arriving in this step is not taken.
    if (m_Phase == kEffect)
    {
        ApplyEffect();
        return;
    }
    if (m_Phase == kAllOpen)
    {
        m_Solved = true;
        return;
    }
    // Seconds become milliseconds here: a dt of 0.016 adds 16. The step that completes the wait
    // does not return, so a click in it still counts.
    if (m_SinceEffectMs < kEffectWaitMs)
    {
        m_SinceEffectMs = std::min(m_SinceEffectMs + static_cast<double>(dt) * 1000.0, kEffectWaitMs);
        // A rounding short of the wait after whole frames counts as the wait.
        if (m_SinceEffectMs < kEffectWaitMs - 1e-3)
            return;
        // Set to the exact wait so that this block is skipped from now on and the ">=" test in
        // DeclareReport agrees.
        m_SinceEffectMs = kEffectWaitMs;
    }
    TSpriteStates* eye = input.under;
    if (!input.click || !eye || eye->currentState == kOpen)
        return;
    SetElementState(eye, kOpen);
    m_Clicked = input.underIndex;
    m_Phase = kEffect;
}

void CGameEyes::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Look(index, "state"); });
    if (!keep.Reading())
        return;
    // An effect still due is not carried through a restore; play resumes by waiting for a click.
    m_Clicked = -1;
    m_Phase = kWaiting;
    // Every eye restored open leaves no eye to press: the game is won as the last effect wins it.
    if (HasPlayableLoad() && AllOpen())
    {
        m_Phase = kAllOpen;
        m_Solved = true;
    }
}

void CGameEyes::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto list = [](const std::vector<std::vector<int>>& lists) {
        // Holds the list by reference. That works because both callers below pass members of the
        // game, not temporaries.
        return [&lists](int index, const TSpriteStates&) {
            return index >= 0 && static_cast<size_t>(index) < lists.size() ? JoinedIndexes(lists[static_cast<size_t>(index)])
                                                                            : std::string("-");
        };
    };
    sheet.Answer("eyes")
        .Kind("eyes")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Flag("takes", [this] { return IsTakingInput() && m_Phase == kWaiting && m_SinceEffectMs >= kEffectWaitMs; })
        .Rows("e", nullptr, {Index(), Click(), Look(), Of(list(m_Opens)), Of(list(m_Shuts))});
}

DEFINE_GAME_CREATOR(CGameEyes)
