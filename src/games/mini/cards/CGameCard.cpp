#include "games/mini/cards/CGameCard.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
// Input opens once more than 700 ms have passed; the step runs on every frame (the movies play
// on under the delay and under a dialog), taking a card on the release over it, its turn
// undone, lit by look; the hint button every frame. Only the last vanishing sets the solved
// flag. Elements are drawn at their own scale with their movies; places, scales and card
// states are kept.
constexpr TMiniGameRow kGameCardRow = {
    .name = "CGameCard",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByLook, .cursor = true},
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CGameCard::CGameCard() : CTemplateMiniGame(kGameCardRow) {}

bool CGameCard::Init()
{
    if (m_Words.hide_hint)
        m_Toolbar.Hide();
    return CTemplateMiniGame::Init();
}

bool CGameCard::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // 0 is the usual speed; one below 0 would never end a turn or a swap.
    if (m_Words.step == 0.0f)
        m_Words.step = 1.0f;
    if (m_Words.coeff_swap == 0.0f)
        m_Words.coeff_swap = 1.0f;
    m_AnimationSpeed = check.PositiveOr(m_Words.step, 1.0f, "step");
    m_SwapSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    m_Movies.Take(Elements(), GetGameNumber());
    m_Scale.assign(Elements().size(), 1.0f);
    for (TSpriteStates& e : Elements())
        e.mode = kCardIdle;
    m_Animating.clear();
    m_First = m_Second = -1;
    m_Phase = kWaiting;
    m_PauseLeft = 0.0f;
    return loaded;
}

void CGameCard::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Animating.clear();
    m_Scale.assign(Elements().size(), 1.0f);
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kLookBack);
        e.position = e.drawPosition = e.startPosition;
        e.mode = kCardIdle;
    }
    m_Phase = kWaiting;
    m_First = m_Second = -1;
    m_PauseLeft = 0.0f;
}

float CGameCard::ScaleOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Scale.size() ? m_Scale[static_cast<size_t>(index)] : 1.0f;
}

bool CGameCard::AllCardsGone() const
{
    for (size_t i = 0; i < m_Words.Sprites_Desc_States.size(); ++i)
        if (CountsForWin(m_Words.Sprites_Desc_States[i]) && ScaleOf(static_cast<int>(i)) > 0.0f)
            return false;
    return true;
}

void CGameCard::StartAnimation(int index, int state)
{
    ElementAt(index)->mode = state;
    if (std::find(m_Animating.begin(), m_Animating.end(), index) == m_Animating.end())
        m_Animating.push_back(index);
}

void CGameCard::StepCardAnimations(float dt)
{
    const float v = m_AnimationSpeed * dt;
    for (size_t k = 0; k < m_Animating.size();)
    {
        const int index = m_Animating[k];
        TSpriteStates& card = *ElementAt(index);
        float& scale = m_Scale[static_cast<size_t>(index)];
        // Each stage grows the card to its end (a whole card is cut to 1; the swell goes on
        // from where it got) or shrinks it to 0, where the card shows `look` (none: unchanged);
        // then it goes on to `next`. True at the end.
        const auto grow = [&](float end, int next) {
            if (scale < end)
            {
                scale += v;
                return false;
            }
            if (end == 1.0f)
                scale = 1.0f;
            card.mode = next;
            return true;
        };
        const auto shrink = [&](int look, int next) {
            if (scale > 0.0f)
            {
                scale -= v;
                return false;
            }
            scale = 0.0f;
            if (look > 0)
                SetElementState(&card, static_cast<unsigned>(look));
            card.mode = next;
            return true;
        };
        bool leaves = false;
        switch (card.mode)
        {
        case kCardSwelling:
            grow(kSwellScale, kCardShrinkingToFace);
            break;
        case kCardShrinkingToFace:
            shrink(kLookFace, kCardGrowingFace);
            break;
        case kCardGrowingFace:
            // The face stays up: the card rests in the list until it turns back or goes.
            grow(1.0f, kCardIdle);
            break;
        case kCardShrinkingToBack:
            shrink(kLookBack, kCardGrowingBack);
            break;
        case kCardGrowingBack:
            leaves = grow(1.0f, kCardIdle);
            break;
        case kCardVanishing:
            leaves = shrink(0, kCardVanishing);
            // A try that runs meanwhile goes on: only the end of the game changes the phase.
            if (leaves && AllCardsGone())
                m_Phase = kAllGone;
            break;
        default:
            break;
        }
        if (leaves)
            m_Animating.erase(m_Animating.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
}

void CGameCard::TakeCard(int index)
{
    TSpriteStates& card = *ElementAt(index);
    PlayNamedSoundUnlessPlaying(card.press_sound);
    if (m_First < 0)
        m_First = index;
    else if (m_Second < 0 && index != m_First)
        m_Second = index;
    else
        return;
    SetElementState(&card, kLookClicked);
    if (m_Words.CheckButtonNeed)
    {
        SetElementState(&card, kLookFace);
        m_Scale[static_cast<size_t>(index)] = 1.0f;
        card.mode = kCardIdle;
    }
    else
        StartAnimation(index, kCardSwelling);
}

void CGameCard::CompareCards()
{
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    if (!first || !second || first->mode != kCardIdle || second->mode != kCardIdle)
        return;
    if (first->sequence == second->sequence)
    {
        for (const int index : {m_First, m_Second})
        {
            PlayNamedSoundUnlessPlaying(ElementAt(index)->user_sound1);
            StartAnimation(index, kCardVanishing);
        }
        m_First = m_Second = -1;
        return;
    }
    PlayNamedSoundUnlessPlaying(first->user_sound2);
    PlayNamedSoundUnlessPlaying(second->user_sound2);
    m_Phase = kShowingMismatch;
    m_PauseLeft = m_Words.pause_time;
}

void CGameCard::TurnBack(TSpriteStates& card)
{
    if (m_Words.CheckButtonNeed)
    {
        SetElementState(&card, kLookBack);
        m_Scale[static_cast<size_t>(IndexOf(&card))] = 1.0f;
        card.mode = kCardIdle;
    }
    else
        StartAnimation(IndexOf(&card), kCardShrinkingToBack);
}

void CGameCard::EndTry()
{
    for (const int index : {m_First, m_Second})
        if (TSpriteStates* card = ElementAt(index))
            TurnBack(*card);
    m_First = m_Second = -1;
    m_Phase = kWaiting;
}

void CGameCard::StepPhase(float dt)
{
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    switch (m_Phase)
    {
    case kShowingMismatch:
        m_PauseLeft -= dt;
        if (m_PauseLeft >= 0.0f)
            break;
        if (first && second && !m_Words.type_no_demo)
        {
            // drawPosition holds each card's target while they swap.
            first->drawPosition = second->position;
            second->drawPosition = first->position;
            m_Phase = kSwapping;
        }
        else
            EndTry();
        break;
    case kSwapping:
        if (first && second)
        {
            PlayNamedSoundUnlessPlaying(first->move_sound);
            PlayNamedSoundUnlessPlaying(second->move_sound);
            const bool a = MovePointToward(first->position, first->drawPosition, m_SwapSpeed, dt);
            const bool b = MovePointToward(second->position, second->drawPosition, m_SwapSpeed, dt);
            if (a || b)
                break;
        }
        EndTry();
        break;
    case kAllGone:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CGameCard::Step(const TMiniInput& input, float dt)
{
    if (m_Words.hide_hint)
        m_Toolbar.Hide();
    if (input.open || input.finishing)
    {
        StepCardAnimations(dt);
        if (m_Phase != kWaiting)
            StepPhase(dt);
        else if (input.click && input.under && input.under->mutex == kHintMutex)
            ShowElementDialog(input.under);
        else
        {
            if (input.click && input.under && IsCard(*input.under) && input.under->mode == kCardIdle)
                TakeCard(input.underIndex);
            if (m_First >= 0 && m_Second >= 0)
                CompareCards();
        }
    }
    if (!input.finishing)
        m_Movies.Update(dt);
}

bool CGameCard::IsMidMove()
{
    if (m_Phase == kSwapping)
        return true;
    return std::any_of(m_Animating.begin(), m_Animating.end(), [this](int index) { return ElementAt(index)->mode != kCardIdle; });
}

void CGameCard::KeepState(TStateKeeper& keep)
{
    if (keep.Reading())
    {
        m_Animating.clear();
        m_First = m_Second = -1;
        m_Phase = kWaiting;
    }
    bool anyGone = false;
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        // Written after the moves have ended: a card is gone (scale 0) or at rest (scale 1).
        const bool gone = IsCard(e) && e.mode == kCardVanishing;
        engVector place = e.position;
        float scale = gone ? 0.0f : 1.0f;
        int state = gone ? kCardVanishing : kCardIdle;
        if (run.Point(place, "position") && keep.Reading())
            e.position = e.drawPosition = place;
        const bool scaleRead = run.Float(scale, "scale");
        const bool stateRead = run.Int(state, kCardIdle, kCardVanishing, "card state");
        if (!keep.Reading())
            return;
        // Nothing animates after a restore: a card is gone or at rest.
        const bool restoredGone = stateRead && state == kCardVanishing && IsCard(e);
        if ((stateRead && state != kCardIdle && !restoredGone) || (scaleRead && scale != (restoredGone ? 0.0f : 1.0f)))
            keep.Log("the saved card state %d at scale %g of element %d is neither gone nor at rest; it is %s", state,
                     static_cast<double>(scale), index, restoredGone ? "gone" : "at rest");
        e.mode = restoredGone ? kCardVanishing : kCardIdle;
        m_Scale[static_cast<size_t>(index)] = restoredGone ? 0.0f : 1.0f;
        anyGone = anyGone || (restoredGone && CountsForWin(e));
    });
    // The win is told by the cards: a game saved with its last pair gone is won again.
    if (keep.Reading() && anyGone && AllCardsGone())
    {
        m_Phase = kAllGone;
        m_Solved = true;
    }
}

void CGameCard::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || !e->visible)
        return;
    TElementLook look;
    const float scale = ScaleOf(index);
    if (scale > 0.0f && ChosenLook(index, look))
    {
        look.scale = scale;
        DrawLook(look);
    }
    if (m_Movies.Of(static_cast<size_t>(index)))
        m_Movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + e->position, m_Alpha);
}

void CGameCard::DeclareReport(TReportSheet& sheet)
{
    const auto busy = [this] { return !IsTakingInput() || m_Phase != kWaiting || m_First >= 0 || m_Second >= 0 || IsMidMove(); };
    sheet.Pieces("pairs", busy, [this](const TSpriteStates& e) { return IsCard(e) && e.mode == kCardVanishing && ScaleOf(IndexOf(&e)) <= 0.0f; })
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CGameCard)
