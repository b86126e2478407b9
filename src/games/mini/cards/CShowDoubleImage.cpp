/*
 * Plays a pairs game in three phases: choosing, two cards shown for a pause, and all matched. Step
 * takes the clicks and the phase changes, while the cross-fade of a turning card is moved on by
 * LookOf as the card is drawn. The two meet in the element itself: currentState is the look the
 * rules go by and changes at once, paint and alpha are only the flip's progress. TurnUp fills
 * m_First and m_Second and starts the pause, RunPause counts it down, and ResolvePair empties both
 * again.
 */
#include "games/mini/cards/CShowDoubleImage.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
// Clicks are releases over a shown card, found with the card's turn undone; only cards light,
// any element left goes idle; the hint button is set on every frame, gated or not.
constexpr TMiniGameRow kShowDoubleImageRow = {
    .name = "CShowDoubleImage",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::NumberedShown, .turned = true, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CShowDoubleImage::CShowDoubleImage() : CTemplateMiniGame(kShowDoubleImageRow) {}

CShowDoubleImage::CShowDoubleImage(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

bool CShowDoubleImage::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kCardMutex, kCardMutex, "cards");
    m_FlipSpeed = check.PositiveOr(m_Words.step, kDefaultFlipSpeed, "step");
    m_First = m_Second = -1;
    m_Phase = kChoosing;
    m_PairSoundDue = true;
    return loaded;
}

void CShowDoubleImage::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kFaceDown);
        e.position = e.startPosition;
        e.angle = 0.0f;
        e.visible = true;
    }
    // Going back to choosing also readies the pause's sound, as Step sets m_PairSoundDue on each
    // frame of that phase.
    m_Phase = kChoosing;
    m_First = m_Second = -1;
}

bool CShowDoubleImage::IsEveryTargetDone() const
{
    return std::none_of(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                        [](const TSpriteStates& e) { return IsCard(e) && e.currentState != kMatched; });
}

void CShowDoubleImage::TurnUp(int index)
{
    TSpriteStates& card = *ElementAt(index);
    PlayNamedSound(card.press_sound);
    // The look is face up from this moment, so the rules need not wait for the flip; paint makes
    // LookOf draw the fade meanwhile.
    SetLook(card, kFaceUp);
    card.paint = kFlipOut;
    if (m_First < 0)
        m_First = index;
    else if (m_Second < 0)
        m_Second = index;
    if (m_First < 0 || m_Second < 0)
        return;
    // One card fills both places when it is clicked twice: a click on card 4 sets m_First, the
    // next sets m_Second to 4 as well. The flip is broken off, and alpha has to be set back here
    // because LookOf moves it only while a flip runs.
    if (m_First == m_Second)
    {
        SetLook(card, kFaceDown);
        card.paint = kFlipNone;
        card.alpha = 255.0f;
        m_First = m_Second = -1;
        return;
    }
    m_Phase = kPairShown;
    m_PauseTimer = m_Words.pause_time;
}

bool CShowDoubleImage::RunPause(float dt)
{
    const TSpriteStates* first = ElementAt(m_First);
    const TSpriteStates* second = ElementAt(m_Second);
    const bool pair = first && second && first->sequence == second->sequence;
    // The sound needs time on the timer, so a pause_time of 0 or less plays none.
    if (m_PauseTimer > 0.0f && m_PairSoundDue)
    {
        PlayNamedSoundUnlessPlaying(pair ? m_Words.user_sound2 : m_Words.sound_lose);
        m_PairSoundDue = false;
    }
    m_PauseTimer -= dt;
    // The pause ends only below zero: 1.0 second at steps of 0.25 reaches exactly 0 on the fourth
    // call and ends on the fifth.
    return m_PauseTimer < 0.0f;
}

bool CShowDoubleImage::ResolvePair()
{
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    const bool pair = first && second && first->sequence == second->sequence;
    m_PairSoundDue = true;
    // Turning back is immediate: the look changes and no flip is started. The phase is left to the
    // caller.
    for (TSpriteStates* card : {first, second})
        if (card)
            SetLook(*card, pair ? kMatched : kFaceDown);
    m_First = m_Second = -1;
    return pair;
}

void CShowDoubleImage::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kChoosing:
        m_PairSoundDue = true;
        // A face-up card passes this test too, which is what lets a second click on it turn it
        // back.
        if (input.click && input.under && IsCard(*input.under) && input.under->currentState < kMatched)
            TurnUp(input.underIndex);
        break;
    case kPairShown:
        if (RunPause(dt))
        {
            // The looks have to be settled first, since IsEveryTargetDone reads them.
            ResolvePair();
            m_Phase = IsEveryTargetDone() ? kAllMatched : kChoosing;
        }
        break;
    case kAllMatched:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CShowDoubleImage::KeepState(TStateKeeper& keep)
{
    if (keep.Reading())
        m_Solved = IsEveryTargetDone();
}

int CShowDoubleImage::FlipSprite(const TSpriteStates& card, int look) const
{
    // A flip uses sprites 2 and 3, so a card needs at least four entries. With fewer the answer is
    // -1, LookOf returns false and the card is not drawn during its flip.
    return card.statesSprites.size() > 3 ? look : -1;
}

bool CShowDoubleImage::LookOf(int index, TElementLook& look)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || !IsCard(*e) || (e->paint != kFlipOut && e->paint != kFlipIn))
        return ChosenLook(index, look);
    // Read before paint moves on, so the frame that ends the first half still draws the hovered
    // look at alpha 0, and the face starts on the next one. At 1000 a second each half takes 255 /
    // 1000, about a quarter of a second.
    const bool out = e->paint == kFlipOut;
    if (!MoveValueToward(e->alpha, out ? 0.0f : 255.0f, m_FlipSpeed))
        e->paint = out ? kFlipIn : kFlipNone;
    const int sprite = FlipSprite(*e, out ? kFaceDownLit : kFaceUp);
    // ChosenLook fills in the whole look first; the flip then replaces only the sprite and the
    // alpha.
    if (!ChosenLook(index, look) || sprite < 0 || static_cast<size_t>(sprite) >= e->statesSprites.size())
        return false;
    look.sprite = e->statesSprites[static_cast<size_t>(sprite)];
    look.alpha = e->alpha;
    return true;
}

void CShowDoubleImage::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CShowDoubleImage::DeclareReport(TReportSheet& sheet)
{
    // Busy also covers the all-matched phase, as anything but choosing counts.
    sheet.Pieces("double", [this] { return !IsStartDelayOver() || m_Phase != kChoosing; },
                 [](const TSpriteStates& e) { return IsCard(e) && e.currentState == kMatched; });
}

DEFINE_GAME_CREATOR(CShowDoubleImage)
