// CMemory (game type 146): the classic pairs game. Every element with a nonzero "mutex" is a
// card; two of one "sequence" are a pair. Looks by state index: 1 face down, 2 face down under
// the pointer, 3 face up. A card turns (its "press_sound") on the button's release, fading in
// at "coeff_swap" alpha a second (800 when the description gives none or one not above 0); two
// cards face up either vanish (each its "user_sound1" and its "particle_fx" at its
// "particle_fx_delta") or turn back (each its "user_sound2"); a third card waits until they
// have. With every card gone the game waits "pause_time" seconds and is solved. The movie
// "fire_anim" plays at the pointer ("fire_position" off it) at each turn; a description's
// "cursor" is the game's cursor. Elements of "mutex" 0 with a "particle_fx" run it throughout.
// The hint flies the two hint particles to a pair: the partner of a card being turned up or
// face up, else the last pair in element order. No start delay; the game leaves the hint button
// alone. Saved: one point (index, 0) per gone card. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CLayeredMovie;

class CMemory : public CTemplateMiniGame
{
public:
    // A card's state (its "mode").
    static constexpr int kCardDown = 0;
    static constexpr int kCardTurningUp = 1;
    static constexpr int kCardUp = 2;
    static constexpr int kCardTurningDown = 3;
    static constexpr int kCardVanishing = 4;
    static constexpr int kCardGone = 5;
    static constexpr int kPlaying = 0;
    static constexpr int kAllGone = 10;
    // Alpha a second of a turn when the description gives no speed above 0.
    static constexpr float kDefaultFadeSpeed = 800.0f;

    CMemory();
    ~CMemory() override;

    // The template's load, then every card face down and still; the fade speed and the movie.
    bool LoadDescription(const char* path) override;
    // The start layout back (every card face down, as the load left it), no card turned, playing.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void UseHint() override;
    // The look a card fades from, beneath its own (LookOf); cards vanishing or gone leave only
    // their fading face.
    void DrawElement(int index) override;
    // At the element's own fade.
    bool LookOf(int index, TElementLook& look);
    // The movie, then every element's effect.
    void DrawExtras() override;

    static bool IsCard(const TSpriteStates& e) { return e.mutex != 0; }
    // The cards' fades, effects and the movie by dt; every card gone starts the last wait.
    void StepCards(float dt);
    // Where the hint points at a card: its picture's middle on the design screen.
    engVector GetCardCentre(const TSpriteStates& card);
    // The pair the hint shows (indices); false when there is none.
    bool FindHintPair(int* card, int* partner);

    int m_State = kPlaying;
    // The cards of the try (element indices), -1 for none.
    int m_First = -1;
    int m_Second = -1;
    // Seconds left of the last wait.
    float m_WinDelay = 0.0f;
    // Alpha a second of a turn.
    float m_FadeSpeed = kDefaultFadeSpeed;
    CLayeredMovie* m_Movie = nullptr;
    engVector m_MoviePosition;
    bool m_MovieShown = false;
    // The decorations' effects were made once since the load or Reset.
    bool m_DecorationsStarted = false;

private:
    void ReleaseMovie();
    void StartCardEffect(TSpriteStates& card);
    void SetGameCursor();
    void DrawFadingFrom(int index);

public:
    // "pieces" (kind "memory"): busy while a pair shows or a card turns; a card counts done once
    // gone.
    void DeclareReport(TReportSheet& sheet) override;
};
