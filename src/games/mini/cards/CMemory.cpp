/*
 * Plays a game of turning cards up two at a time and removing those of equal sequence. A release
 * over a face-down card fills one of two pick slots and starts its turn; once both picks are fully
 * up, Step compares them and either lets them vanish or turns them back. A card's alpha doubles as
 * the clock of its change: Step sets it to 0, StepCards raises it to 255 and then moves the card
 * to its resting mode, and the drawing code mixes the old and new looks from it. Step therefore
 * runs StepCards before it looks at clicks or picks.
 */
#include "games/mini/cards/CMemory.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/framework/TwoPointHint.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// These looks also serve as indices into statesSprites when the old side is drawn fading out.
constexpr int kLookDown = 1;
constexpr int kLookUp = 3;

// A card turns on the release over it, found with its turn undone, gone cards too; hover by
// look; the game sets its cursor and never the hint button.
constexpr TMiniGameRow kMemoryRow = {
    .name = "CMemory",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByLook},
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CMemory::CMemory() : CTemplateMiniGame(kMemoryRow) {}

CMemory::~CMemory()
{
    ReleaseMovie();
}

void CMemory::ReleaseMovie()
{
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
    // Clearing the pointer makes a second call harmless and lets the next load create a movie
    // again.
    m_Movie = nullptr;
    m_MovieShown = false;
}

bool CMemory::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_First = m_Second = -1;
    m_State = kPlaying;
    // The next StepCards sees this and creates the decorations' effects anew.
    m_DecorationsStarted = false;
    // None given is the usual speed; one of 0 or below would leave every turn unfinished.
    m_FadeSpeed = m_Words.coeff_swap == 0.0f ? kDefaultFadeSpeed
                                             : TLoadCheck(*this, loaded).PositiveOr(m_Words.coeff_swap, kDefaultFadeSpeed, "coeff_swap");
    if (loaded)
        for (TSpriteStates& e : Elements())
            if (IsCard(e))
            {
                e.mode = kCardDown;
                // 255 means no change is under way, so a card at rest draws at its full look.
                e.alpha = 255.0f;
                SetElementState(&e, kLookDown);
            }
    if (!m_Movie && !m_Words.fire_anim.empty())
        m_Movie = g_MovieManager.CreateMovie(m_Words.fire_anim.c_str());
    return loaded;
}

void CMemory::ResetPlay()
{
    RestoreStartLayout();
    m_First = m_Second = -1;
    m_State = kPlaying;
    m_DecorationsStarted = false;
    m_MovieShown = false;
}

void CMemory::StartCardEffect(TSpriteStates& card)
{
    // The previous emitter goes first, so a restart never leaves one running without an owner; -1
    // stands for no effect.
    g_ParticleManager.DestroyEmitter(&card.particleFx);
    card.particleFx = card.particle_fx.empty() ? -1 : g_ParticleManager.CreateEmitter(card.particle_fx.c_str());
    if (card.particleFx < 0)
        return;
    // Card positions are relative to the field, while emitters are placed in window coordinates.
    g_ParticleManager.SetEmitterPosition(card.particleFx, card.position + m_Puzzle.field_data.position + card.particle_fx_delta,
                                         true);
    g_ParticleManager.StartEmitter(card.particleFx);
}

void CMemory::SetGameCursor()
{
    IGameServices& services = GameServices();
    const int cursor = services.FindCursor(m_Words.cursor);
    if (cursor >= 0)
    {
        m_CursorIndex = cursor;
        services.SetCurrentCursor(cursor);
    }
}

void CMemory::StepCards(float dt)
{
    int cards = 0;
    int gone = 0;
    for (TSpriteStates& e : Elements())
    {
        if (!IsCard(e))
            continue;
        ++cards;
        if (e.particleFx >= 0 && g_ParticleManager.IsEmitterActive(e.particleFx))
            g_ParticleManager.UpdateEmitter(dt, e.particleFx);
        // While alpha is still on its way the mode stays as it is; on arrival only the three
        // changing modes move on, so resting cards pass through here untouched.
        if (!MoveValueTowardWithStep(e.alpha, 255.0f, m_FadeSpeed, dt))
        {
            if (e.mode == kCardTurningUp)
                e.mode = kCardUp;
            else if (e.mode == kCardTurningDown)
                e.mode = kCardDown;
            else if (e.mode == kCardVanishing)
                e.mode = kCardGone;
        }
        gone += e.mode == kCardGone ? 1 : 0;
    }
    for (TSpriteStates& e : Elements())
    {
        if (IsCard(e) || e.particle_fx.empty())
            continue;
        // The first step after a load or reset creates the effects of elements that are not cards;
        // later steps restart one that has run out, so it repeats, while a card's effect plays
        // once.
        if (!m_DecorationsStarted)
            StartCardEffect(e);
        else if (e.particleFx >= 0)
        {
            if (!g_ParticleManager.IsEmitterActive(e.particleFx))
                g_ParticleManager.StartEmitter(e.particleFx);
            g_ParticleManager.UpdateEmitter(dt, e.particleFx);
        }
    }
    m_DecorationsStarted = true;
    // Counting afresh each step also finds the win after a restore, which sets only the cards'
    // modes. The state test keeps the delay from being started again on later steps.
    if (m_State != kAllGone && gone == cards)
    {
        m_State = kAllGone;
        m_WinDelay = m_Words.pause_time;
    }
    if (!m_MovieShown || !m_Movie)
        return;
    if (m_Movie->IsFinished())
    {
        m_MovieShown = false;
        if (!m_Words.cursor.empty())
            SetGameCursor();
        return;
    }
    CLayeredMovie::Update(m_Movie, dt);
    // Overrides the cursor that Step has just set, which is why Step sets it before calling
    // StepCards.
    if (!m_Words.cursor.empty())
        GameServices().SetCurrentCursor(-1);
}

void CMemory::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    if (!m_Words.cursor.empty())
        SetGameCursor();
    else if (under && under->mode != kCardGone)
        SetElementCursor(under);
    StepCards(dt);
    if (m_State == kAllGone)
    {
        // The delay already runs in the step that starts it: with pause_time 1 and steps of 0.25
        // it reads 0.75, 0.5, 0.25, 0, and the fourth step solves the game.
        m_WinDelay -= dt;
        if (m_WinDelay <= 0.0f)
            m_Solved = true;
        return;
    }
    if (under && IsCard(*under) && under->mode == kCardDown && input.click)
    {
        PlayNamedSound(under->press_sound);
        // Takes the first free slot. With both taken the result is null: a third card gives its
        // press sound but stays down.
        int* slot = m_First < 0 ? &m_First : (m_Second < 0 && input.underIndex != m_First ? &m_Second : nullptr);
        if (slot)
        {
            *slot = input.underIndex;
            // The look changes at once while alpha starts at 0; DrawFadingFrom covers the switch
            // by showing the back as it fades.
            SetElementState(under, kLookUp);
            under->alpha = 0.0f;
            under->mode = kCardTurningUp;
            if (m_Movie)
            {
                // From the field's origin, as it is drawn: the pointer's point in the window.
                m_MoviePosition = input.mouse - m_Puzzle.field_data.position + m_Words.fire_position;
                CLayeredMovie::LoadLayers(m_Movie, false);
                m_MovieShown = true;
            }
        }
    }
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    // StepCards has already run, so the comparison falls in the very step in which the later card
    // finishes turning.
    if (!first || !second || first->mode != kCardUp || second->mode != kCardUp)
        return;
    const bool pair = first->sequence == second->sequence;
    for (TSpriteStates* card : {first, second})
    {
        card->alpha = 0.0f;
        if (pair)
        {
            PlayNamedSound(card->user_sound1);
            card->mode = kCardVanishing;
            StartCardEffect(*card);
        }
        else
        {
            PlayNamedSound(card->user_sound2);
            SetElementState(card, kLookDown);
            card->mode = kCardTurningDown;
        }
    }
    // Freed before the fades end, so a new try can begin while these two cards are still vanishing
    // or turning back.
    m_First = m_Second = -1;
}

// Keeps only the indices of gone cards, each followed by a constant 0; a card that is up or
// changing is not recorded.
void CMemory::KeepState(TStateKeeper& keep)
{
    std::vector<int> gone;
    if (!keep.Reading())
        for (size_t i = 0; i < Elements().size(); ++i)
            if (Elements()[i].mode == kCardGone && IsCard(Elements()[i]))
                gone.push_back(static_cast<int>(i));
    const int last = static_cast<int>(Elements().size()) - 1;
    keep.List<int>(gone, [&](int& index, TKeptItem& item) {
        const bool read = item.Int(index, 0, last, "card index");
        item.Constant(0.0);
        // The index is used only after it was read within range, and one that names no card is
        // refused, so the loop below can trust the list. A repeated index merely sets the same
        // mode twice.
        return read && IsCard(*ElementAt(index));
    });
    if (keep.Reading())
        for (const int index : gone)
            ElementAt(index)->mode = kCardGone;
}

engVector CMemory::GetCardCentre(const TSpriteStates& card)
{
    return TwoPointHintTarget(*this, card);
}

// The first pass accepts only a turned card as the first of the pair, so a hint completes a try
// already begun; the second accepts any card not gone. The loops don't stop at a match, so the
// last one wins: with sequences 1, 2, 1, 2 all face down the result is cards 3 and 1, but with
// card 0 up it is 0 and 2. Without a match the outputs stay unset.
bool CMemory::FindHintPair(int* card, int* partner)
{
    const std::vector<TSpriteStates>& elements = Elements();
    const int count = static_cast<int>(elements.size());
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass)
        for (int i = 0; i < count; ++i)
        {
            const TSpriteStates& a = elements[static_cast<size_t>(i)];
            const bool turned = a.mode == kCardTurningUp || a.mode == kCardUp;
            if (!IsCard(a) || a.mode == kCardGone || (pass == 0 && !turned))
                continue;
            for (int j = 0; j < count; ++j)
            {
                const TSpriteStates& b = elements[static_cast<size_t>(j)];
                if (j != i && IsCard(b) && b.mode != kCardGone && b.sequence == a.sequence)
                {
                    *card = i;
                    *partner = j;
                    found = true;
                }
            }
        }
    return found;
}

void CMemory::UseHint()
{
    StartTwoPointHint(*this);
    int card = -1;
    int partner = -1;
    if (FindHintPair(&card, &partner))
        ShowTwoPointHint(*this, {GetCardCentre(*ElementAt(card)), GetCardCentre(*ElementAt(partner))});
}

void CMemory::DrawElement(int index)
{
    // The old side goes underneath, then the new look over it. A vanishing card has no new look,
    // so only its fading face is drawn, and a gone card draws nothing.
    DrawFadingFrom(index);
    const TSpriteStates* e = ElementAt(index);
    TElementLook look;
    if ((!e || !IsCard(*e) || (e->mode != kCardVanishing && e->mode != kCardGone)) && LookOf(index, look))
        DrawLook(look);
}

bool CMemory::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    look.alpha = ElementAt(index)->alpha;
    return true;
}

void CMemory::DrawFadingFrom(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || !IsCard(*e) || !e->visible)
        return;
    // 0 means nothing is fading out.
    size_t sprite = 0;
    if (e->mode == kCardTurningUp)
        sprite = kLookDown;
    else if ((e->mode == kCardTurningDown || e->mode == kCardVanishing) && e->statesSprites.size() >= 4)
        sprite = kLookUp;
    if (sprite == 0 || sprite >= e->statesSprites.size() || !e->statesSprites[sprite])
        return;
    // The old side gets what the new one has not yet reached: with the field at 255 and the card
    // at 100.7, c is 100 and the old side is drawn at 155.
    const float c = std::min(std::trunc(m_Alpha), std::trunc(e->alpha));
    const engVector at = e->position + m_Puzzle.field_data.position;
    DrawSpriteTinted(e->statesSprites[sprite], at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(255.0f - c));
}

void CMemory::DrawExtras()
{
    const int alpha = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    // The movie may finish in this frame's update, while m_MovieShown drops only at the next step,
    // so its end is checked here too.
    if (m_MovieShown && m_Movie && !m_Movie->IsFinished())
    {
        m_Movie->SetAlphaCap(alpha);
        const engVector at = m_MoviePosition + m_Puzzle.field_data.position;
        CLayeredMovie::Render(m_Movie, &at, nullptr);
    }
    for (const TSpriteStates& e : Elements())
        if (e.particleFx >= 0)
            g_ParticleManager.RenderEmitter(e.particleFx, &alpha, false);
}

void CMemory::DeclareReport(TReportSheet& sheet)
{
    const auto busy = [this] {
        // A single card waiting face up for its partner already counts as busy.
        return m_State != kPlaying || m_Second >= 0 || std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) {
                   return IsCard(e) && e.mode != kCardDown && e.mode != kCardGone;
               });
    };
    sheet.Pieces("memory", busy, [](const TSpriteStates& e) { return IsCard(e) && e.mode == kCardGone; });
}

DEFINE_GAME_CREATOR(CMemory)
