/*
 * Exchanges the colours of two picked pieces while the pieces themselves stay where they are. Each
 * open step runs Hover and then, by phase, either Pick, which collects two element indices, or
 * Swap, which trades the two "paint" values and has ApplyColor redraw both pieces. "paint" is the
 * real state: the win test and the save read it, and the looks are rebuilt from it.
 * LoadDescription must run before any recolouring, as it records the looks that ApplyColor starts
 * from.
 */
#include "games/mini/swap/CSwapColor.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cstdint>
#include <utility>

CSwapColor::CSwapColor() : CTemplateMiniGame(kRow) {}

CSwapColor::CSwapColor(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

bool CSwapColor::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_LoadedLooks.clear();
    // This copy has to be taken before the loop below, because ApplyColor overwrites entries of
    // statesSprites in place and the loaded working block would be lost.
    for (const TSpriteStates& e : Elements())
        m_LoadedLooks.push_back(e.statesSprites);
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
        {
            ApplyColor(e.first_state, &e);
            e.paint = e.first_state;
        }
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
    return loaded;
}

void CSwapColor::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    ClearPicks();
}

void CSwapColor::ClearPicks()
{
    m_FirstPick = -1;
    m_SecondPick = -1;
}

void CSwapColor::ApplyColor(int color, TSpriteStates* element)
{
    if (!element || !IsPiece(*element) || color < 0)
        return;
    const int size = element->sequence;
    // Refuses a colour whose block would run past the list. With "sequence" 4 and 13 looks (entry
    // 0 and three blocks), colour 2 gives 3 x 4 = 12, below 13, and passes; colour 3 gives 16 and
    // is refused. The product is taken in 64 bits because a restored "paint" can be any int.
    if ((static_cast<int64_t>(color) + 1) * size >= static_cast<int64_t>(element->statesSprites.size()))
        return;
    // The working block as loaded first: an earlier colour copied over it is not colour 0.
    const int index = IndexOf(element);
    if (index >= 0 && static_cast<size_t>(index) < m_LoadedLooks.size())
    {
        const std::vector<CSprite*>& loaded = m_LoadedLooks[static_cast<size_t>(index)];
        for (size_t i = 1; i <= static_cast<size_t>(size) && i < loaded.size() && i < element->statesSprites.size(); ++i)
            element->statesSprites[i] = loaded[i];
    }
    CopyLookBlock(*element, color, size);
    SetElementState(element, kIdle);
}

TSpriteStates* CSwapColor::IndicatorOf(const TSpriteStates& piece)
{
    const int mutex = SaturateCast<int>(piece.min_length);
    return mutex != 0 ? FindElementByMutex(mutex) : nullptr;
}

bool CSwapColor::CheckColors()
{
    bool right = true;
    for (TSpriteStates& e : Elements())
    {
        // There is no early return on a wrong piece: the elements after it in the list still have
        // to get their locked look.
        if (IsPiece(e) && e.paint != e.need_state)
            right = false;
        else if (IsLockMode())
            SetElementState(&e, kLocked);
    }
    return right;
}

bool CSwapColor::IsSolved()
{
    if (m_Solved)
        return true;
    for (const TSpriteStates& e : Elements())
        if (IsPiece(e) && e.paint != e.need_state)
            return false;
    return true;
}

void CSwapColor::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    // Leaving here also keeps m_HoverIndex, so the element lit before stays lit until the pointer
    // moves on to something that is not locked.
    if (p && IsLocked(*p))
        return;
    SetElementCursor(p);
    if (p && p->currentState < kOver)
        SetElementState(p, kOver);
    TSpriteStates* last = ElementAt(m_HoverIndex);
    // Looks 3 and 4 are left alone, so a picked piece stays marked while the pointer travels to
    // the second one.
    if (last && last != p && last->currentState < kPicked)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapColor::Pick(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || !input.click || IsLocked(*p))
        return;
    SetElementState(p, kPicked);
    if (m_FirstPick < 0)
    {
        m_FirstPick = input.underIndex;
        PlayNamedSoundUnlessPlaying(p->press_sound);
    }
    else if (m_SecondPick < 0)
        m_SecondPick = input.underIndex;
    if (m_FirstPick < 0 || m_SecondPick < 0)
        return;
    // A second release on the same piece takes the pick back; the look returns to 1, and the next
    // Hover lights it again if the pointer is still there.
    if (m_FirstPick == m_SecondPick)
    {
        SetElementState(p, kIdle);
        ClearPicks();
    }
    else
        m_Phase = kSwapping;
}

void CSwapColor::Swap(bool sounds)
{
    // Both elements are looked up before ClearPicks wipes the indices.
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    ClearPicks();
    m_Phase = kPicking;
    if (!first || !second)
        return;
    std::swap(first->paint, second->paint);
    ApplyColor(first->paint, first);
    ApplyColor(second->paint, second);
    // ApplyColor returns without touching the look when a colour has no block, so the picked look
    // is taken off here in any case.
    SetElementState(first, kIdle);
    SetElementState(second, kIdle);
    bool reached = false;
    for (TSpriteStates* pick : {first, second})
    {
        if (pick->paint != pick->need_state)
            continue;
        reached = true;
        if (sounds)
            PlayNamedSoundUnlessPlaying(pick->user_sound3);
        SetElementState(IndicatorOf(*pick), kOver);
    }
    if (!reached && sounds)
    {
        PlayNamedSoundUnlessPlaying(first->user_sound1);
        PlayNamedSoundUnlessPlaying(second->user_sound1);
    }
    // CheckColors comes last, since the idle looks set above would otherwise overwrite the locked
    // look, and it stands first in the condition so that it runs whatever HasPlayableLoad returns.
    m_Solved = CheckColors() && HasPlayableLoad();
}

void CSwapColor::Step(const TMiniInput& input, float)
{
    // A save runs the pending swap (the two picks the player made) to its end, silently.
    if (input.finishing)
    {
        if (m_Phase == kSwapping)
            Swap(false);
        return;
    }
    if (!input.open)
        return;
    Hover(input);
    if (m_Phase == kPicking)
        Pick(input);
    else if (m_Phase == kSwapping)
        Swap(true);
}

void CSwapColor::LightIndicators()
{
    for (TSpriteStates& e : Elements())
        if (IsPiece(e) && e.paint == e.need_state)
            SetElementState(IndicatorOf(e), kOver);
}

void CSwapColor::KeepState(TStateKeeper& keep)
{
    // The whole int range is accepted; ApplyColor ignores a negative colour or one without a
    // block, and the piece then keeps the looks it has.
    keep.EachElement([&](int index, TKeptItem& item) { item.Int(ElementAt(index)->paint, INT_MIN, INT_MAX, "paint"); });
    if (!keep.Reading())
        return;
    ClearPicks();
    m_Phase = kPicking;
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
        {
            ApplyColor(e.paint, &e);
            SetElementState(&e, kIdle);
        }
    // This needs its own pass after the loop: an indicator has a nonzero "mutex" too, so the loop
    // sets it to idle and would put out one lit earlier.
    LightIndicators();
    // Called for the locked looks alone; the result is dropped because IsSolved compares the
    // colours itself while the flag is not set.
    CheckColors();
}

void CSwapColor::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("swap")
        .Kind("swap")
        .Open()
        .Int("phase", m_Phase)
        .Int("lock", [this] { return long{IsLockMode() ? 1 : 0}; })
        .Int("first", [this] { return long{m_FirstPick}; })
        .Rows("e", IsPiece,
              {Index(), Click(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state), Look()});
}

DEFINE_GAME_CREATOR(CSwapColor)
