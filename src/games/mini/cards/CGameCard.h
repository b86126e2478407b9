// CGameCard (game type 54): pairs of cards turned face up two at a time. Every element with a
// nonzero "mutex" is a card, but -100 is a hint (a release on it shows its "dialog"); only cards
// of "mutex" 1 to 999 must go for the win. Two cards of one "sequence" shrink away; two of
// different ones stay shown "pause_time" seconds, swap places at "coeff_swap" (333 pixels a
// second each; kept in place with "type_no_demo") and turn back. A turn swells the card to 1.3,
// shrinks it to nothing, shows the other side and grows it back at "step" scale a second;
// "CheckButtonNeed" turns at once. Looks: 1 back, 2 back under the pointer, 3 clicked, 4 face.
// A card is taken on the button's release over it (its turn undone), once more than 700 ms of
// game time have passed since the load; nothing is taken under a dialog. An element's "movie"
// plays over it throughout; "hide_hint" keeps the toolbar panel hidden while the game lives.
// Saved: per element its place, then its scale and card state; a vanishing pair ends first, and
// a restore with every card gone is won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"
#include "games/framework/TToolbarHide.h"

#include <vector>

class CGameCard : public CTemplateMiniGame
{
public:
    // A card's state (its "mode").
    static constexpr int kCardIdle = 0;
    static constexpr int kCardSwelling = 1;
    static constexpr int kCardShrinkingToFace = 2;
    static constexpr int kCardGrowingFace = 3;
    static constexpr int kCardShrinkingToBack = 4;
    static constexpr int kCardGrowingBack = 5;
    static constexpr int kCardVanishing = 6;
    // The game's phase.
    static constexpr int kWaiting = 0;
    static constexpr int kShowingMismatch = 9;
    static constexpr int kSwapping = 7;
    static constexpr int kAllGone = 10;
    static constexpr int kHintMutex = -100;
    static constexpr int kLookBack = 1;
    static constexpr int kLookClicked = 3;
    static constexpr int kLookFace = 4;
    static constexpr float kSwellScale = 1.3f;

    CGameCard();

    bool Init() override;
    // The template's load, the movies, every card at rest at scale 1; "step" and "coeff_swap"
    // of 0 are 1 (below 0: logged, 1).
    bool LoadDescription(const char* path) override;
    // Every element back at its start, back up, at rest and scale 1; no card taken; the solved
    // flag down.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override;
    // Vanishing cards are never picked.
    bool IsPickable(const TSpriteStates& e) override { return e.mode != kCardVanishing; }
    // Shown elements at their scale, then their movies.
    void DrawElement(int index) override;

    static bool IsCard(const TSpriteStates& e) { return e.mutex != 0 && e.mutex != kHintMutex; }
    static bool CountsForWin(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    // No card of "mutex" 1 to 999 is left with a scale above 0.
    bool AllCardsGone() const;
    // One step of every running card animation.
    void StepCardAnimations(float dt);
    float ScaleOf(int index) const;

    int m_Phase = kWaiting;
    // The cards of the try (element indices), -1 for none.
    int m_First = -1;
    int m_Second = -1;
    float m_PauseLeft = 0.0f;
    // Element indices, in the order their animations started.
    std::vector<int> m_Animating;
    // By element index.
    std::vector<float> m_Scale;
    float m_AnimationSpeed = 1.0f;
    float m_SwapSpeed = 1.0f;
    TElementMovies m_Movies;
    TToolbarHide m_Toolbar;

    // "pieces" (kind "pairs"): busy before input opens, while a try runs or a card moves; a card
    // counts done once gone.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void TakeCard(int index);
    void CompareCards();
    void TurnBack(TSpriteStates& card);
    // Both cards of the try (those there are) turn back; no try runs.
    void EndTry();
    void StartAnimation(int index, int state);
    void StepPhase(float dt);
};
