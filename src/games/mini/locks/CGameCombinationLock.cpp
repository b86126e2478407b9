/*
 * A press is a small state machine run in fixed steps: Step starts it, AdvancePress fades the
 * button out, holds it and fades it back, and EnterNumber then enters its digits. m_Pressed names
 * the button throughout and is -1 between presses, which DrawElement relies on to draw the second
 * look for that button alone. The button's own alpha is the fade's state, so drawing and stepping
 * share it.
 */
#include "games/mini/locks/CGameCombinationLock.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// Presses on the button going down, from 700 ms after each load; under a dialog the hint is
// still set, under the delay not.
constexpr TMiniGameRow kCombinationLockRow = {
    .name = "CGameCombinationLock",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};

constexpr float kOpaque = 255.0f;

// An opacity of 0..255 cut toward zero (NaN: none).
uint32_t CutAlpha(float alpha)
{
    // The fraction is dropped after clamping: 127.9 gives 127, 300 gives 255 and -5 gives 0. An
    // infinite value gives 0 as well.
    return std::isfinite(alpha) ? static_cast<uint32_t>(std::clamp(alpha, 0.0f, kOpaque)) : 0u;
}

// `value` moved by `by` toward `target`; false once it has arrived (within 1, or past it).
bool FadeToward(float& value, float target, float by)
{
    const float d = target - value;
    // Written as a negation so that a NaN distance also counts as arrived and cannot hold a fade
    // open.
    if (!(std::fabs(d) >= 1.0f))
    {
        value = target;
        return false;
    }
    value += d > 0.0f ? by : -by;
    // A change of sign means the step went past the target. From 250 toward 255 by 16 the value
    // reaches 266, and (255 - 266) x 5 is negative, so it is set to 255.
    if ((target - value) * d <= 0.0f)
    {
        value = target;
        return false;
    }
    return true;
}
} // namespace

CGameCombinationLock::CGameCombinationLock() : CTemplateMiniGame(kCombinationLockRow) {}

bool CGameCombinationLock::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // The code is held as character codes, not digit values, because EnterNumber enters characters
    // too; both sides must change together.
    m_Code.SetCode(std::vector<int>(m_Words.words.begin(), m_Words.words.end()));
    m_CodeDigits.clear();
    for (char c : m_Words.words)
        m_CodeDigits.push_back(c - '0');
    m_Phase = kWaiting;
    m_Pressed = -1;
    m_Hold = 0.0f;
    m_Presses = 0;
    m_FixedStep.Reset();
    if (!loaded)
        return loaded;
    if (m_Words.words.empty())
        GameLog("the code (words) is empty: the first press opens the lock");
    std::string printed;
    // All button numbers are joined into one string, so the check below asks only whether each
    // character of the code occurs on some button.
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0)
            printed += std::to_string(e.mutex);
    for (char c : m_Words.words)
        if (printed.find(c) == std::string::npos)
        {
            GameLog("the code (words \"%s\") holds '%c', which no button's number has; the lock cannot open",
                    m_Words.words.c_str(), c);
            break;
        }
    return loaded;
}

void CGameCombinationLock::ResetPlay()
{
    for (TSpriteStates& e : Elements())
        e.alpha = kOpaque;
    m_Pressed = -1;
    m_Phase = kWaiting;
    m_Hold = 0.0f;
    m_Presses = 0;
    m_Code.Clear();
    m_FixedStep.Reset();
}

size_t CGameCombinationLock::Progress() const
{
    const std::vector<int>& code = m_Code.Code();
    const std::vector<int>& entry = m_Code.Entry();
    // Longest match first. With code 1213 and an entry ending in 7121, four characters fail, but
    // the last three, 121, begin the code, so the result is 3.
    for (size_t n = std::min(entry.size(), code.size()); n > 0; --n)
        if (std::equal(entry.end() - static_cast<long>(n), entry.end(), code.begin()))
            return n;
    return 0;
}

void CGameCombinationLock::EnterNumber(int number)
{
    ++m_Presses;
    // The entry is the numbers' digits: the code may end within a press's digits.
    bool entered = m_Code.Code().empty();
    // Press stands before the "or" so that every digit is entered even after a match. With code 31
    // and 3 already entered, button 12 completes the code on its 1, and the 2 that follows does
    // not undo it.
    for (char c : std::to_string(number))
        entered = m_Code.Press(c) == ECodePress::Complete || entered;
    if (entered)
        m_Solved = true;
}

void CGameCombinationLock::AdvancePress()
{
    TSpriteStates* button = ElementAt(m_Pressed);
    if (!button)
    {
        m_Phase = kWaiting;
        m_Pressed = -1;
        return;
    }
    // The fixed step enters twice, here and in the line below, so the distance per step grows with
    // its square. A "step" of 0 gives a rate of 1 per second, about 255 seconds for a full fade.
    const float rate = m_Words.step == 0.0f ? 1.0f : m_Words.step * TFixedStep::kStep * 1000.0f;
    const float by = rate * TFixedStep::kStep;
    switch (m_Phase)
    {
    case kFadingOut:
        if (!FadeToward(button->alpha, 0.0f, by))
        {
            m_Hold = m_Words.pause_time;
            m_Phase = kHolding;
        }
        break;
    case kHolding:
        m_Hold -= TFixedStep::kStep;
        // A hold of 0 ends on its first step, and so does a NaN, since the test is negated.
        if (!(m_Hold >= 0.0f))
            m_Phase = kFadingBack;
        break;
    case kFadingBack:
        if (!FadeToward(button->alpha, kOpaque, by))
        {
            // The press is closed before its number is entered, so the lock can open only after
            // the button is fully back.
            m_Phase = kWaiting;
            m_Pressed = -1;
            EnterNumber(button->mutex);
        }
        break;
    default:
        break;
    }
}

void CGameCombinationLock::Step(const TMiniInput& input, float dt)
{
    if (m_Phase == kWaiting && input.click && input.under && input.under->mutex != 0)
    {
        m_Pressed = input.underIndex;
        m_Phase = kFadingOut;
        input.under->alpha = kOpaque;
        PlayNamedSound(input.under->user_sound1);
    }
    m_FixedStep.Advance(dt, [this](float) {
        // The phase is tested anew for each fixed step; steps left over after the press has ended
        // do nothing.
        if (m_Phase != kWaiting)
            AdvancePress();
    });
}

void CGameCombinationLock::KeepState(TStateKeeper&)
{
    // An empty list: neither the entry nor a press under way is kept.
}

void CGameCombinationLock::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    TElementLook look;
    if (!e || !ChosenLook(index, look))
        return;
    look.alpha = static_cast<float>(CutAlpha(e->alpha));
    DrawLook(look);
    if (index != m_Pressed || e->mutex == 0 || e->statesSprites.size() < 2 || !e->statesSprites[1])
        return;
    const engVector place = m_Puzzle.field_data.position + e->need_position;
    // The second look takes the opacity the first one lacks: at alpha 200 the first is drawn at
    // 200 and the second at 55. The colour bits stay white, so only the opacity changes.
    const uint32_t alpha = CutAlpha(kOpaque - e->alpha);
    DrawSpriteTinted(e->statesSprites[1], place.x, place.y, 0.0f, 1.0f, 1.0f, (alpha << 24) | 0xFFFFFFu);
}

void CGameCombinationLock::DeclareReport(TReportSheet& sheet)
{
    // Busy covers the hold and both fades, the time in which Step ignores clicks.
    sheet.Pieces("combination", [this] { return !IsStartDelayOver() || m_Phase != kWaiting; })
        .Ints("code", m_CodeDigits)
        .Int("progress", [this] { return static_cast<long>(Progress()); })
        .Int("presses", m_Presses)
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CGameCombinationLock)
