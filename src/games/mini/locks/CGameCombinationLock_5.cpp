/*
 * Checks presses of numbered buttons against a code, one at a time. Step works in a fixed order:
 * light the element under the pointer, dim the one just left, then, while entering, turn a click
 * into a verdict from m_Code that lets the entry go on, releases everything or sets kOpened; the
 * next Step announces the win. m_Code alone knows what has been entered, and currentState and
 * alpha only show it, so looks and entry must be reset together.
 */
#include "games/mini/locks/CGameCombinationLock_5.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TProgressLamps.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <cmath>

namespace
{
// Presses on the release, more than 700 ms after the load; the hint runs under the gates too.
constexpr TMiniGameRow kButtonCodeRow = {
    .name = "CGameCombinationLock_5",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered},
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};
} // namespace

CGameCombinationLock_5::CGameCombinationLock_5() : CTemplateMiniGame(kButtonCodeRow) {}

bool CGameCombinationLock_5::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0 && e.first_state != 0)
            e.position = e.need_position;
    // The code is read once, by the first load that has one.
    if (!m_Words.words.empty() && m_Code.Code().empty())
        m_Code.SetCode(TCodeEntry::ReadEveryPiece(m_Words.words, "|"));
    m_Code.Clear();
    m_Phase = kEntering;
    m_Over = -1;
    if (!loaded)
        return loaded;
    if (m_Code.Code().empty())
        GameLog("the code (words) is empty; the lock cannot open");
    // These checks only log. An empty piece, read as 0, is reported too: the lookup may find an
    // element numbered 0, but IsButton starts at 1.
    for (int entry : m_Code.Code())
    {
        const TSpriteStates* button = FindElementByMutex(entry);
        if (!button || !IsButton(*button))
            GameLog("the code (words \"%s\") names %d, which is no button's mutex (1 to %d); the lock cannot open",
                    m_Words.words.c_str(), entry, kLastButtonMutex);
    }
    TProgressLamps().CheckNamed(*this, IsButton, "sequence");
    return loaded;
}

// Covers every nonzero mutex, not just buttons, so that the lamps go out as well. It leaves the
// entry alone: ResetPlay clears it, and on a wrong press m_Code does so itself.
void CGameCombinationLock_5::ReleaseAll()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
        {
            SetElementState(&e, kIdle);
            e.alpha = 255.0f;
        }
}

void CGameCombinationLock_5::ResetPlay()
{
    ReleaseAll();
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            e.position = e.startPosition;
    m_Code.Clear();
    m_Phase = kEntering;
    m_Over = -1;
}

void CGameCombinationLock_5::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    if (under && under->currentState < kOver)
        SetElementState(under, kOver);
    if (under && IsButton(*under) && under->currentState == kOver)
        MoveValueTowardWithStep(under->alpha, under->min_length, under->speed, dt);
    // m_Over still holds the element of the last update here, so it is read before being
    // overwritten below.
    TSpriteStates* left = ElementAt(m_Over);
    if (left && left != under && left->mutex != 0 && left->currentState < kPressed)
    {
        SetElementState(left, kIdle);
        left->alpha = 255.0f;
    }
    m_Over = input.underIndex;
    // A button the entry holds is pressed for good: no cursor, no second press.
    if (under && m_Code.Holds(under->mutex))
        under = nullptr;
    SetElementCursor(under);

    if (m_Phase != kEntering)
    {
        if (m_Phase == kOpened && !m_Solved)
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        return;
    }
    if (!under || !IsButton(*under) || !input.click)
        return;
    // Look and lamp come before the verdict, so that ReleaseAll can take them back: with the code
    // 4, 5, a press on 4 stays down, and one on 7 after it is shown, then released along with 4.
    SetElementState(under, kPressed);
    PlayNamedSound(under->press_sound);
    TProgressLamps().Light(*this, input.underIndex);
    const ECodePress verdict = m_Code.Press(under->mutex);
    if (verdict == ECodePress::Complete)
        m_Phase = kOpened;
    else if (verdict == ECodePress::Wrong)
        ReleaseAll();
}

void CGameCombinationLock_5::KeepState(TStateKeeper& keep)
{
    // One 0 per element; nothing of it is applied.
    keep.EachElement([](int, TKeptItem& item) { item.Constant(0.0); });
}

void CGameCombinationLock_5::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (!e || !e->visible || e->currentState < 0 || static_cast<size_t>(e->currentState) >= e->statesOverSprites.size())
        return;
    CSprite* overlay = e->statesOverSprites[static_cast<size_t>(e->currentState)];
    if (!overlay)
        return;
    const float alpha = std::min(std::floor(m_Alpha), e->alpha);
    // The cast needs a finite value in range, hence the test and the clamp. With m_Alpha 200.7 and
    // e->alpha 120 the lower one, 120, gives the tint 0x78FFFFFF, white at that alpha.
    const uint32_t a = std::isfinite(alpha) ? static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) : 0u;
    const engVector place = m_Puzzle.field_data.position + e->position;
    DrawSpriteTinted(overlay, place.x, place.y, e->angle, 1.0f, 1.0f, (a << 24) | 0xFFFFFFu);
}

void CGameCombinationLock_5::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("buttoncode", [this] { return !IsStartDelayOver(); },
                 [this](const TSpriteStates& e) { return IsButton(e) && m_Code.Holds(e.mutex); })
        .Ints("code", m_Code.Code())
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CGameCombinationLock_5)
