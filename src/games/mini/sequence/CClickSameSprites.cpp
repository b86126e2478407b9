/*
 * Takes picks one by one and removes cards in matching threes. Step advances the effect, then,
 * once input is open, finishes a cleared board, runs out the time of a wrong pick and passes a
 * click to PickCard. PickCard adds the card to m_Selection and answers whether it fits; Step then
 * waits for more, hides a full group or starts the wrong-pick display. A removed card is one with
 * visible false, which is what the win test and the saved state read.
 */
#include "games/mini/sequence/CClickSameSprites.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <map>

namespace
{
constexpr int kCardIdle = 1;
constexpr int kCardPicked = 3;
// A selection this large vanishes.
constexpr size_t kGroupSize = 3;

bool IsCard(const TSpriteStates& element)
{
    return element.mutex == CClickSameSprites::kCardMutex;
}

// A pick is the button going down, after 700 ms of game time; the effect runs under the delay.
constexpr TMiniGameRow kClickSameSpritesRow = {
    .name = "CClickSameSprites",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .step = EStepGate::UnlessFrozen,
    .kept = EKeptContainer::Ints,
};
} // namespace

CClickSameSprites::CClickSameSprites() : CTemplateMiniGame(kClickSameSpritesRow) {}

bool CClickSameSprites::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (loaded)
        ReportUnsolvableDeal();
    m_Selection.clear();
    m_WrongPick = false;
    // The Has test keeps a running effect across later loads instead of starting a second one.
    if (!m_Emitter.Has() && m_Emitter.Make(m_Words.fire_anim))
        m_Emitter.StartAt(m_Words.fire_position);
    m_Phase = kPlaying;
    return loaded;
}

void CClickSameSprites::ResetPlay()
{
    RestoreStartLayout();
    // The idle look is state 1, so a card needs at least two sprites to have it; one with fewer
    // keeps the look it was given.
    for (TSpriteStates& element : Elements())
        if (IsCard(element) && element.statesSprites.size() >= 2)
            SetElementState(&element, kCardIdle);
    m_Selection.clear();
    m_WrongPick = false;
    m_Phase = kPlaying;
}

// The first nonzero "sequence" found becomes the reference, and cards of 0 never clash with it.
// Sequences 0, 5, 0 pass, while 0, 5, 7 fail at the 7. The answer does not depend on the order of
// the picks.
bool CClickSameSprites::IsSelectionOneGroup() const
{
    int reference = 0;
    for (int index : m_Selection)
    {
        const TSpriteStates* card = ElementAt(index);
        if (reference == 0)
            reference = card->sequence;
        else if (card->sequence != reference)
            return false;
    }
    return true;
}

bool CClickSameSprites::PickCard(int index)
{
    TSpriteStates* element = ElementAt(index);
    if (!element)
        return false;
    // A click on an element that is no card leaves the selection as it is, and counts as fitting
    // only while exactly one card is picked.
    if (!IsCard(*element))
        return m_Selection.size() == 1;
    PlayNamedSound(element->press_sound);
    // The picked look is state 3, so it takes four sprites; a card with fewer is still selected,
    // without a change of look.
    if (element->statesSprites.size() >= 4)
        SetElementState(element, kCardPicked);
    // Zeroed at each card picked, so if this pick proves wrong its display time counts from here.
    m_WrongTimer = 0.0f;
    // The set ignores an index it already holds, so clicking one card three times does not make a
    // group of three.
    m_Selection.insert(index);
    return m_Selection.size() == 1 || IsSelectionOneGroup();
}

void CClickSameSprites::DropSelection()
{
    for (int index : m_Selection)
        if (TSpriteStates* card = ElementAt(index); card && card->statesSprites.size() >= 2)
            SetElementState(card, kCardIdle);
    m_Selection.clear();
}

bool CClickSameSprites::AreAllCardsRemoved()
{
    return std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsCard(e) && e.visible; });
}

void CClickSameSprites::ReportUnsolvableDeal()
{
    std::map<int, int> kinds;
    for (const TSpriteStates& e : Elements())
        if (IsCard(e))
            ++kinds[e.sequence];
    if (kinds.empty())
        GameLog("the description has no card (mutex 100); it cannot be solved");
    // Cards of "sequence" 0 go with any kind; without them every kind must come in threes.
    if (kinds.count(0))
        return;
    // Seven cards of one kind leave 7 % 3 = 1 over and are logged. The log changes nothing in the
    // deal.
    for (const auto& [sequence, count] : kinds)
        if (count % static_cast<int>(kGroupSize) != 0)
            GameLog("%d cards of sequence %d are no whole threes; the game cannot be solved", count, sequence);
}

void CClickSameSprites::EndIfAllRemoved()
{
    // AreAllCardsRemoved is also true for a board without cards, so at least one card must exist
    // before the phase may end.
    const bool anyCard = std::any_of(Elements().begin(), Elements().end(), IsCard);
    if (anyCard && AreAllCardsRemoved())
        m_Phase = kAllRemoved;
}

void CClickSameSprites::Step(const TMiniInput& input, float dt)
{
    // Stands before the input test so that the effect also moves while the start delay runs.
    m_Emitter.Advance(dt);
    if (!input.open)
        return;
    if (m_Phase == kAllRemoved)
    {
        m_Solved = true;
        return;
    }
    if (m_WrongPick)
    {
        m_WrongTimer += dt;
        if (m_WrongTimer > m_Words.max_time_limit)
        {
            DropSelection();
            m_WrongPick = false;
        }
    }
    if (!input.under || !input.click)
        return;
    // A click during the wrong-pick display ends it early and then goes on as the first pick of a
    // new selection. The old cards must be dropped before PickCard, or the new one would be judged
    // against them.
    if (m_WrongPick)
    {
        DropSelection();
        m_WrongPick = false;
    }
    if (!PickCard(input.underIndex))
    {
        PlayNamedSound(m_Words.sound_lose);
        m_WrongPick = true;
    }
    else if (m_Selection.size() >= kGroupSize)
    {
        for (int index : m_Selection)
            ElementAt(index)->visible = false;
        m_Selection.clear();
        PlayNamedSound(m_Words.sound_win);
        if (AreAllCardsRemoved())
            m_Phase = kAllRemoved;
    }
}

void CClickSameSprites::DrawBeneath()
{
    if (m_Emitter.IsActive())
        m_Emitter.Draw(m_Alpha);
}

void CClickSameSprites::KeepState(TStateKeeper& keep)
{
    // The first callback chooses the cards to save, the second is applied to the listed ones on
    // reading. The phase is not saved, so it is worked out again from the cards below.
    keep.ElementIds([](const TSpriteStates& e) { return IsCard(e) && !e.visible; },
                    [](TSpriteStates& e) { e.visible = false; });
    if (keep.Reading())
        EndIfAllRemoved();
}

void CClickSameSprites::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("triples", [this] { return !IsStartDelayOver() || m_WrongPick; },
                 [](const TSpriteStates& e) { return !e.visible; });
}

DEFINE_GAME_CREATOR(CClickSameSprites)
