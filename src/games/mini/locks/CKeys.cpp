/*
 * Runs a keypad lock: pressed keys are checked against a code while display slots step on. Step
 * refreshes the looks, times the error sign and passes a key press to Enter, which advances the
 * slots, judges the number and either solves the game or shows the sign. m_EntryStep, m_Code,
 * m_Missed and the slots' frames describe one entry together, so ClearEntry resets them as a
 * group. The sign has its own state, changed through ShowError, and the entry is cleared when its
 * time runs out.
 */
#include "games/mini/locks/CKeys.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <vector>

namespace
{
// Presses on the button going down over any element; the hint button is never touched.
constexpr TMiniGameRow kKeysRow = {
    .name = "CKeys",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Only elements with at least this many looks are switched between idle and hover; others keep
// their state.
constexpr size_t kSteppedLooks = 3;
constexpr int kIdleLook = 1;
constexpr int kOverLook = 2;
} // namespace

CKeys::CKeys() : CTemplateMiniGame(kKeysRow) {}

bool CKeys::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<int> code;
    // An x of 2.9 gives key 2; a value outside the range of int is held at its limit.
    for (const engVector& point : m_Words.points)
        code.push_back(SaturateCast<int>(std::trunc(point.x)));
    m_Code.SetCode(std::move(code));
    m_SlotCount = 0;
    m_ErrorSign = -1;
    int slots = 0;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // This count includes the error sign, while the local one leaves it out: Enter compares
        // against the first, the warning below uses the second.
        if (e.mutex > kSlotMutexBase)
            ++m_SlotCount;
        if (e.mutex > kSlotMutexBase && e.mutex != kErrorSignMutex)
            ++slots;
        if (e.mutex == kErrorSignMutex)
            m_ErrorSign = static_cast<int>(i);
    }
    if (TSpriteStates* sign = ElementAt(m_ErrorSign))
        sign->visible = false;
    m_ErrorShown = false;
    m_ErrorTime = 0.0f;
    m_Missed = false;
    m_EntryStep = 1;
    if (!loaded)
        return loaded;
    if (m_Code.Code().empty())
        GameLog("the code (points) is empty: the first key press opens the lock");
    else if (static_cast<size_t>(slots) < m_Code.Code().size())
        GameLog("%d display slots (mutex above %d) for a code of %zu (points): the error shows before the code is in",
                slots, kSlotMutexBase, m_Code.Code().size());
    // One bad entry is enough to make the code impossible, so the check stops at the first.
    for (int entry : m_Code.Code())
    {
        const TSpriteStates* key = FindElementByMutex(entry);
        if (!key || !IsKey(*key))
        {
            GameLog("the code (points) names %d, which is no key's mutex (1 to %d); the lock cannot open", entry, kLastKeyMutex);
            break;
        }
    }
    return loaded;
}

void CKeys::ClearEntry()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex > kSlotMutexBase)
            e.frame = 0;
    m_EntryStep = 1;
    m_Code.Clear();
    m_Missed = false;
}

void CKeys::ShowError(bool shown)
{
    m_ErrorShown = shown;
    m_ErrorTime = 0.0f;
    if (TSpriteStates* sign = ElementAt(m_ErrorSign))
        sign->visible = shown;
}

void CKeys::ResetPlay()
{
    ClearEntry();
    ShowError(false);
}

int CKeys::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

void CKeys::Enter(int number)
{
    // m_EntryStep is still the number of this press: the first one advances elements of mutex 101,
    // the second those of 102. Right and wrong keys move the display alike.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSlotMutexBase + m_EntryStep)
            ++e.frame;
    ++m_EntryStep;
    if (m_Code.Code().empty())
    {
        m_Solved = true;
        return;
    }
    // After a miss the later numbers no longer reach m_Code. With code 1, 2 the presses 9, 1, 2
    // therefore do not open the lock; the entry must be cleared first.
    if (!m_Missed)
    {
        const ECodePress verdict = m_Code.Press(number);
        m_Missed = verdict == ECodePress::Wrong;
        if (verdict == ECodePress::Complete)
        {
            m_Solved = true;
            return;
        }
    }
    // Four slots and the sign make m_SlotCount 5; the fourth press raises m_EntryStep to 5 and
    // shows the error. A code completed by that same press has already returned above, so the
    // order of the two tests matters.
    if (m_EntryStep >= m_SlotCount)
        ShowError(true);
}

void CKeys::Step(const TMiniInput& input, float dt)
{
    for (TSpriteStates& e : Elements())
        if (e.statesSprites.size() >= kSteppedLooks)
            SetElementState(&e, kIdleLook);
    if (m_ErrorShown)
    {
        m_ErrorTime += dt;
        // A click arriving on the update that clears the entry is dropped by the return. Any key
        // press taken before then restarts the time through ShowError, so the sign lasts until
        // more than a second passes without one.
        if (m_ErrorTime > kErrorSeconds)
        {
            ClearEntry();
            ShowError(false);
            return;
        }
    }
    TSpriteStates* under = input.under;
    if (under && under->statesSprites.size() >= kSteppedLooks)
        SetElementState(under, kOverLook);
    // A solved lock takes no more presses.
    if (m_Solved || !input.click || !under || !IsKey(*under))
        return;
    PlayNamedSound(under->user_sound1);
    Enter(under->mutex);
}

void CKeys::KeepState(TStateKeeper& keep)
{
    // Every element's position; nothing of it is applied (the keys stand where they were loaded).
    keep.EachElement([this](int index, TKeptItem& item) {
        const TSpriteStates* e = ElementAt(index);
        item.Constant(e ? e->position.x : 0.0);
        item.Constant(e ? e->position.y : 0.0);
    });
}

void CKeys::DrawElement(int index)
{
    TSpriteStates* e = ElementAt(index);
    TElementLook look;
    if (!e || !ChosenLook(index, look))
        return;
    // A display slot shows the look of its frame (the first past its looks).
    const size_t frame = e->frame >= 0 && static_cast<size_t>(e->frame) < e->statesSprites.size() ? static_cast<size_t>(e->frame) : 0;
    look.sprite = e->statesSprites[frame];
    DrawLook(look);
}

void CKeys::DeclareReport(TReportSheet& sheet)
{
    // A progress of -1 marks an entry with a wrong press in it, while entered goes on counting
    // presses.
    sheet.Pieces("keys", [this] { return m_ErrorShown; })
        .Ints("code", m_Code.Code())
        .Int("progress", [this] { return m_Missed ? -1L : static_cast<long>(m_Code.Progress()); })
        .Int("entered", [this] { return static_cast<long>(Entered()); })
        .Flag("error", m_ErrorShown);
}

DEFINE_GAME_CREATOR(CKeys)
