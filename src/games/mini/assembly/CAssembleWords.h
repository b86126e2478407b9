// CAssembleWords (game type 189): four words assembled letter by letter. In each level its
// letter pieces are shown and the player swaps them two at a time until every letter stands on
// a place right for it. A won level plays "sound_win", the particle effect "fire_anim" at
// "fire_position", then the movie "steam_right_anim" at "steam_position", during which the
// level indicator advances and a cover lifts; then the next level's letters appear. After the
// fourth level the game is solved. A missing effect or movie is skipped, and the play goes on
// with the next level's letters.
// Elements: "mutex" 100 letters, those of level L with ids 10 (L - 1) + 1 to 10 L; a letter's
// "need_position" names by its x (and, when not 0, its y) the element whose start position is
// a right place for it. Id 501 is the level indicator ("sequence" looks per level: look k of
// level L is state (L - 1) "sequence" + k; its "max_height" the second of the movie at which it
// advances); ids 601-604 are covers lifted one per level ("press_sound"); "mutex" 600 covers
// come back with Reset. Looks by state index: 1 normal, 2 under the mouse, 3 selected. A click
// is the button going down, once 700 ms of game time have passed since each load; the hint
// button is set once the delay is behind, also while a dialog is open. Saved as the level.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PiecePlaces.h"
#include "games/framework/TLevelChain.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TPickTwoExchange.h"

class CLayeredMovie;

class CAssembleWords : public CTemplateMiniGame
{
public:
    enum EPhase : int
    {
        kPlay = 0,
        kWonLevel = 1,
        kEffect = 2,
        kMovie = 3,
        kFinished = 4,
    };
    static constexpr int kPieceMutex = 100;
    static constexpr int kIndicatorId = 501;
    static constexpr int kCoverBase = 599;
    static constexpr int kCoverMutex = 600;
    static constexpr int kLastLevel = 4;
    static constexpr int kPiecesPerLevel = 10;

    CAssembleWords();
    // The movie released.
    ~CAssembleWords() override;

    // The phase's step: a click on a letter, the won level's effect and movie, the end.
    void Step(const TMiniInput& input, float dt) override;
    // The level indicator does not hover.
    bool HoversByRole(const TSpriteStates& element) override;
    // The effect and, while it plays, the level movie.
    void DrawExtras() override;
    // Level 1 as loaded, its letters and covers; the effect stopped; playing.
    void ResetPlay() override;
    // The level. Read: the last saved value; its covers lifted and its letters shown as loaded;
    // level 5 ends the game; a level that does not exist leaves the loaded layout.
    void KeepState(TStateKeeper& keep) override;
    // The template's load, the indicator looked up, the letters' right places read, the effect
    // and the movie made once, then level 1 applied and its letters shown.
    bool LoadDescription(const char* path) override;

    // Every shown letter stands on a right place (true when none is shown).
    bool IsWordAssembled();
    // The letter's right places: the start positions of the elements its "need_position" names
    // (read once at the load).
    void RightPlaces(const TSpriteStates& piece, std::vector<engVector>* places);
    static int LevelOfPiece(const TSpriteStates& piece);
    int Level() const { return m_Level; }
    int Phase() const { return m_Phase; }
    bool IsBusy() const { return m_Phase != kPlay && m_Phase != kFinished; }
    const TPiecePlaces& Places() const { return m_Places; }
    int Emitter() const { return m_Emitter.Handle(); }
    CLayeredMovie* LevelMovie() const { return m_LevelMovie; }

private:
    // The ids of a letter's right places from its "need_position": x, and y when not 0 (0:
    // none).
    struct TRightIds
    {
        int first = 0;
        int second = 0;
    };

    // The indicator's level and look, the covers up to the level lifted; nothing selected.
    void ApplyLevel();
    void ShowLevelPieces();
    void SetIndicatorLook(int look);
    void ClickOn(int index);
    void RestoreLevel(int level);
    TSpriteStates* Indicator() { return ElementAt(m_IndicatorIndex); }
    void WinLevel();
    void StartLevelChain();
    void ReportBadElements();
    std::string Owner() const;

    int m_Phase = kPlay;
    int m_Level = 1;
    int m_IndicatorIndex = -1;
    // By element index.
    std::vector<TRightIds> m_RightIds;
    TOwnedEmitter m_Emitter;
    CLayeredMovie* m_LevelMovie = nullptr;
    bool m_LevelApplied = false;
    TPiecePlaces m_Places;
    TPickTwoExchange m_Exchange;
    TLevelChain m_Chain;


public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
