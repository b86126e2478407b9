// CAssembleFigure (game type 194): a picture put together in three stages. In each stage the
// player swaps pieces two at a time (click one, then another) until every piece of the stage
// lies on its place; then the board slides up by 800 pixels and brings the next stage's pieces
// into view; after the third stage the game is solved. A movie button plays the stage's movie.
// Elements: "mutex" 100 pieces ("brush" their stage 1-3, "sequence" the id of the element whose
// start position is their place), 900 movie buttons, 500 scenery that stays when the board
// slides; ids 501-503 hold the stages' movies ("neighbors" the movie's name, drawn at the
// element's place, in its layer); id 203 shows state 3 once the picture is done. Looks by
// state index: 1 normal, 2 under the mouse, 3 selected. A click is the button going down,
// once 700 ms of game time have passed since each load; nothing happens while a dialog is
// open, the hint button is set only past both. The game's looping sound "user_sound1" stands
// in for the music while it plays (also under the delay): the music is paused at the load and
// whenever the loop starts, and resumed by a save and at the end. Saved as the stage. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TLevelChain.h"
#include "games/framework/TPickTwoExchange.h"

class CLayeredMovie;

class CAssembleFigure : public CTemplateMiniGame
{
public:
    enum EPhase : int
    {
        kPlay = 0,
        kStageDone = 1,
        kSliding = 2,
        kFinished = 3,
        kMovie = 4,
    };
    static constexpr int kPieceMutex = 100;
    static constexpr int kMovieButtonMutex = 900;
    static constexpr int kSceneryMutex = 500;
    static constexpr int kMovieHolderBase = 500;
    static constexpr int kDoneElementId = 203;
    static constexpr int kLastStage = 3;
    static constexpr float kSlide = 800.0f;

    CAssembleFigure();
    // Movie released, loop stopped, the music resumed.
    ~CAssembleFigure() override;

    // The loop sound kept playing; past the gates hover (none lit during the movie), then the
    // phase's step.
    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: the board slides its pieces out of it and in.
    void Render() override;
    // The stage movie in its holder's layer.
    void DrawElement(int index) override;
    // The board as loaded, nothing selected; stage 1, playing; the stage movie again.
    void ResetPlay() override;
    // The stage. Written: the music resumed and the loop stopped first. Read: the last saved
    // value, its board shifted up as far as it had slid; stage 4 ends the game; a stage that
    // does not exist leaves the loaded layout.
    void KeepState(TStateKeeper& keep) override;
    // Pauses the music, loads, then stage 1, playing, the stage movie.
    bool LoadDescription(const char* path) override;

    // Every piece of the stage lies exactly on its place, shifted up by the board's slide.
    bool IsStageAssembled(int stage);
    // The place of a piece at the stage (its "sequence" element's start position, slid up);
    // false when that element does not exist.
    bool PiecePlace(const TSpriteStates& piece, int stage, engVector* place);
    int Stage() const { return m_Stage; }
    int Phase() const { return m_Phase; }
    CLayeredMovie* StageMovie() const { return m_StageMovie; }
    // The music channel this game holds paused (0: none).
    uint32_t PausedMusic() const { return m_PausedMusic; }
    bool IsBusy() const { return m_Phase != kPlay && m_Phase != kFinished; }

private:
    void PauseMusic();
    void ResumeMusic();
    // The movie of the stage's holder (500 + stage); none for stage 4 or a missing holder.
    void LoadStageMovie();
    void ReleaseStageMovie();
    void ClickOn(int index);
    void StartSlide();
    bool Slide(float dt);
    void PlayStageMovie(int button);
    void RestoreStage(int stage);
    // Logs what of the description the game cannot play.
    void ReportBadElements();

    int m_Phase = kPlay;
    int m_Stage = 1;
    CLayeredMovie* m_StageMovie = nullptr;
    engVector m_MoviePosition;
    uint32_t m_PausedMusic = 0;
    TPickTwoExchange m_Exchange;
    TLevelChain m_Chain;
    // The element under the pointer at the last open frame, and the button of the movie that
    // plays; -1 for none.
    int m_LastUnder = -1;
    int m_MovieButton = -1;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
