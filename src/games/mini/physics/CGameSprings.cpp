/*
 * Runs a puzzle in which the player reorders a row of springs, each loaded by the weight at the
 * same place, and then lets them all stretch. m_Springs holds element indices in row order and is
 * what a swap changes, while m_Lengths and m_Targets go by element index. Step hands each open
 * frame to the current phase: Press leads through Glide back to idle, or through Stretch to Judge,
 * and a wrong row goes through EndPause to idle. The first spring to arrive ends the stretch, so
 * the row wins when all of them arrive in the same step.
 */
#include "games/mini/physics/CGameSprings.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Input waits 700 ms after a load and stands still under a dialog, where the hint button is
// still set; a spring or the button takes its press; the pointer finds the numbered elements and
// the game lights them; the step sets the solved flag; the elements are drawn by the game, at
// their lengths; the weights' effects start on the game's word; the saved empty list is taken back,
// changing nothing.
constexpr TMiniGameRow kSpringsRow = {
    .name = "CGameSprings",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered},
    .solvedAfterStep = false,
    .hint = EHintStep::PastDelay,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .effects = EElementEffects::OnEvent,
    .kept = EKeptContainer::Ints,
};

// %g drops trailing zeros, so 2.0 is written as "2" and 1.5 as "1.5".
std::string Num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The order of these values matters: Hover compares looks with "less than", so that a picked
// element is neither lit nor set back to idle.
constexpr int kLookIdle = 1;
constexpr int kLookOver = 2;
constexpr int kLookPicked = 3;

// For a spring, min_length is a stretch rate and not a length; 0 counts as unset and gives 1.
float RateOf(const TSpriteStates& spring)
{
    return spring.min_length == 0.0f ? 1.0f : spring.min_length;
}

} // namespace

CGameSprings::CGameSprings() : CTemplateMiniGame(kSpringsRow) {}

bool CGameSprings::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSpring, kSpring, "mutex 100 (a spring)");
    check.RequireRole(kCheck, kCheck, "mutex 300 (the check button)");
    // An unset 0 becomes 1 before the check; a negative or non-finite value goes through
    // PositiveOr.
    m_SwapSpeed = m_Words.coeff_swap == 0.0f ? 1.0f : m_Words.coeff_swap;
    if (!(m_SwapSpeed > 0.0f) || !std::isfinite(m_SwapSpeed))
        m_SwapSpeed = check.PositiveOr(m_SwapSpeed, 1.0f, "coeff_swap");
    // Zero is a valid pause, so PositiveOr is called only for negative or non-finite values.
    if (!std::isfinite(m_Words.pause_time) || m_Words.pause_time < 0.0f)
        m_Words.pause_time = check.PositiveOr(m_Words.pause_time, 0.0f, "pause_time");
    // These springs are only logged here. Rebuild replaces a non-finite start length by 1, and
    // Stretch passes over a spring whose numbers are not finite.
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kSpring && !(std::isfinite(e.min_height) && std::isfinite(e.max_height) && std::isfinite(e.min_length)))
            GameLog("the spring id %d has a length or min_length that is no number", e.id);
    Rebuild();
    return loaded;
}

void CGameSprings::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookIdle);
    // Also undoes the swaps recorded in m_Springs, since Rebuild lists the springs in element
    // order again.
    Rebuild();
}

// Derives the play state from the elements. Springs and weights are paired by their order among
// the elements: the first spring carries the first weight, and so on.
void CGameSprings::Rebuild()
{
    m_Springs.clear();
    m_Weights.clear();
    // Every element gets a length, 1 for those that are not springs, because DrawElement uses it
    // as a scale for all of them.
    m_Lengths.assign(Elements().size(), 1.0f);
    m_Targets.assign(Elements().size(), engVector());
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.mutex == kSpring)
        {
            m_Springs.push_back(static_cast<int>(i));
            m_Lengths[i] = std::isfinite(e.min_height) ? e.min_height : 1.0f;
        }
        else if (e.mutex == kWeight)
            m_Weights.push_back(static_cast<int>(i));
    }
    m_Phase = kIdle;
    m_Hovered = -1;
    m_First = -1;
    m_Second = -1;
    m_PauseTimer = 0.0f;
    m_Steps.Reset();
    // Must come last, as it reads the row and the lengths filled in above.
    PlaceWeights();
}

// An index outside the table gives 1, which draws at natural size.
float CGameSprings::LengthOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Lengths.size() ? m_Lengths[static_cast<size_t>(index)] : 1.0f;
}

TSpriteStates* CGameSprings::Spring(size_t place)
{
    return place < m_Springs.size() ? ElementAt(m_Springs[place]) : nullptr;
}

TSpriteStates* CGameSprings::Weight(size_t place)
{
    return place < m_Weights.size() ? ElementAt(m_Weights[place]) : nullptr;
}

// Puts each weight at the free end of the spring in its place. A spring at x 200 with a sprite 80
// wide and length 1.5 puts it at 320. Only x changes, and springs or weights without a partner are
// left alone.
void CGameSprings::PlaceWeights()
{
    for (size_t i = 0; i < m_Springs.size() && i < m_Weights.size(); ++i)
    {
        TSpriteStates* spring = Spring(i);
        TSpriteStates* weight = Weight(i);
        if (!spring || !weight || spring->statesSprites.empty() || !spring->statesSprites[0])
            continue;
        const float width = spring->statesSprites[0]->GetRegionWidth();
        weight->position.x = spring->position.x + LengthOf(m_Springs[i]) * width;
    }
}

void CGameSprings::Hover(const TMiniInput& input)
{
    TSpriteStates* s = input.under;
    SetElementCursor(s);
    // Lights an idle element only; a picked one keeps its look.
    if (s && s->currentState < kLookOver)
        SetElementState(s, kLookOver);
    TSpriteStates* last = ElementAt(m_Hovered);
    if (last && last != s && last->currentState < kLookPicked)
        SetElementState(last, kLookIdle);
    // Stored after the previous element has been dealt with, since that element is found through
    // the old value.
    m_Hovered = input.underIndex;
}

// Handles a click in the idle phase: the check button starts the stretch, a first spring is
// remembered, and a second one starts the swap.
void CGameSprings::Press(const TMiniInput& input)
{
    TSpriteStates* s = input.under;
    if (!s || !input.click)
        return;
    if (s->mutex == kCheck)
    {
        SetElementState(s, kLookPicked);
        PlayNamedSound(s->press_sound);
        m_Steps.Reset();
        m_Phase = kStretching;
        return;
    }
    if (s->mutex != kSpring)
        return;
    PlayNamedSound(s->user_sound1);
    if (m_First < 0)
        m_First = input.underIndex;
    else if (m_Second < 0)
        m_Second = input.underIndex;
    SetElementState(s, kLookPicked);
    // Clicking spring 4 twice makes both indices 4, which drops the choice. They cannot both be -1
    // here, because one of them has just been set.
    if (m_First == m_Second)
    {
        SetElementState(s, kLookIdle);
        m_First = -1;
        m_Second = -1;
    }
    else if (m_Second >= 0)
    {
        // Both targets are copied before either spring moves, so each glides to the place the
        // other started from.
        m_Targets[static_cast<size_t>(m_First)] = ElementAt(m_Second)->position;
        m_Targets[static_cast<size_t>(m_Second)] = ElementAt(m_First)->position;
        m_Steps.Reset();
        m_Phase = kSwapping;
    }
}

void CGameSprings::Stretch(float step)
{
    // Once a step has changed the phase, any further step handed over by the same Advance does
    // nothing.
    if (m_Phase != kStretching)
        return;
    for (size_t i = 0; i < m_Springs.size(); ++i)
    {
        TSpriteStates& spring = *Spring(i);
        const TSpriteStates* weight = Weight(i);
        // The weight's min_length adds to the spring's rate: a spring with 0 counts as 1, and a
        // weight of 2 makes it 3. Swapping springs therefore changes how soon each one arrives.
        const float rate = RateOf(spring) + (weight ? weight->min_length : 0.0f);
        PlayNamedSoundUnlessPlaying(spring.user_sound2);
        float& length = m_Lengths[static_cast<size_t>(m_Springs[i])];
        // The movement works in hundredths, so a length of 1.5 is handled as 150, and the target
        // is scaled the same way.
        float hundredths = length * 100.0f;
        if (!std::isfinite(hundredths) || !std::isfinite(spring.max_height) || !std::isfinite(rate))
            continue;
        if (MoveValueTowardWithStep(hundredths, spring.max_height * 100.0f, step * 10.0f * rate, step))
            length = hundredths / 100.0f;
        else
        {
            // Arrived (at once when it started there): the length is the target itself, so that
            // the judgement's exact test holds.
            length = spring.max_height;
            // One arrival is enough to end the stretch. The loop still gives the rest of the row
            // this step, but no later one, so slower springs stay short of their targets and fail
            // in Judge.
            m_Phase = kChecking;
            PlayNamedSound(spring.user_sound3);
        }
    }
    PlaceWeights();
}

void CGameSprings::Glide(float step)
{
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    if (m_Phase != kSwapping)
        return;
    if (!first || !second)
    {
        m_Phase = kIdle;
        return;
    }
    // The second call stands before the "||" so that it always runs; the other way round,
    // short-circuiting would hold the second spring still while the first one moves.
    bool moving = MovePointToward(first->position, m_Targets[static_cast<size_t>(m_First)], m_SwapSpeed, step);
    moving = MovePointToward(second->position, m_Targets[static_cast<size_t>(m_Second)], m_SwapSpeed, step) || moving;
    if (moving)
        return;
    PlayNamedSound(first->user_sound1);
    SetElementState(first, kLookIdle);
    SetElementState(second, kLookIdle);
    // The row follows the new places: with 4 and 9 swapped, {4, 7, 9} becomes {9, 7, 4}. The "else
    // if" keeps a replaced entry from being changed back. m_Weights is untouched, so each weight
    // now loads the other spring.
    for (int& index : m_Springs)
        if (index == m_First)
            index = m_Second;
        else if (index == m_Second)
            index = m_First;
    m_First = -1;
    m_Second = -1;
    m_Phase = kIdle;
}

void CGameSprings::Judge()
{
    // Assumes success and lets one wrong spring withdraw it. The loop does not stop there, because
    // every paired weight needs its effect started with its own result. When all are right the
    // phase stays kChecking, and the same verdict is reached on each later step.
    m_Solved = true;
    for (size_t i = 0; i < m_Springs.size(); ++i)
    {
        const TSpriteStates& spring = *Spring(i);
        const bool right = LengthOf(m_Springs[i]) == spring.max_height;
        if (!right)
        {
            m_Solved = false;
            m_PauseTimer = m_Words.pause_time;
            m_Phase = kPause;
        }
        if (i < m_Weights.size())
            StartRowEffect(m_Weights[i], !right);
    }
}

void CGameSprings::EndPause(float dt)
{
    m_PauseTimer -= dt;
    // The timer must fall below 0, so a pause of 0 ends on the first step with a dt above 0.
    if (!(m_PauseTimer < 0.0f))
        return;
    // Only the lengths go back; the order the player made stays for the next try.
    for (const int index : m_Springs)
        m_Lengths[static_cast<size_t>(index)] = Elements()[static_cast<size_t>(index)].min_height;
    StopRowEffects();
    // The button stands up again for the next try.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kCheck && e.currentState == kLookPicked)
            SetElementState(&e, kLookIdle);
    m_Phase = kIdle;
    PlaceWeights();
}

void CGameSprings::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    // Runs in every phase, so the pointer's look stays current while springs move.
    Hover(input);
    switch (m_Phase)
    {
    case kIdle:
        Press(input);
        break;
    case kStretching:
        m_Steps.Advance(dt, [this](float step) { Stretch(step); });
        break;
    case kSwapping:
        if (input.finishing)
        {
            // A save's finish: the glide ends at its places.
            if (TSpriteStates* first = ElementAt(m_First))
                first->position = m_Targets[static_cast<size_t>(m_First)];
            if (TSpriteStates* second = ElementAt(m_Second))
                second->position = m_Targets[static_cast<size_t>(m_Second)];
        }
        m_Steps.Advance(dt, [this](float step) { Glide(step); });
        // Advance may end without completing the swap. Both springs already stand on their
        // targets, so a step of 0 lets Glide finish: it updates the row and returns to idle.
        if (input.finishing && m_Phase == kSwapping)
            Glide(0.0f);
        break;
    case kPause:
        EndPause(dt);
        break;
    case kChecking:
        Judge();
        break;
    default:
        break;
    }
}

void CGameSprings::DrawElement(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    // The length scales the sprite horizontally only, in line with the width that PlaceWeights
    // multiplies by it.
    DrawSpriteTinted(look.sprite, look.place.x, look.place.y, 0.0f, LengthOf(index), 1.0f, WhiteWithAlpha(m_Alpha));
}

void CGameSprings::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // "row" lists the springs in their current order, so a finished swap shows there. "weights"
    // joins the rates with a plus sign, such as "1+2.5", or gives "-" when there are none.
    sheet.Answer("springs")
        .Kind("springs")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("first", m_First)
        .Int("second", m_Second)
        .Ints("row", m_Springs)
        .Text("weights",
              [this] {
                  std::string out;
                  for (const int index : m_Weights)
                  {
                      if (!out.empty())
                          out += '+';
                      out += Num(Elements()[static_cast<size_t>(index)].min_length);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kSpring || e.mutex == kCheck; },
              {Index(), Mutex(), Click(), Field(&TSpriteStates::min_height), Field(&TSpriteStates::max_height),
               Of([](int, const TSpriteStates& e) { return Num(RateOf(e)); })});
}

DEFINE_GAME_CREATOR(CGameSprings)
