// CCollectLayers2 (game type 107): combination wheels. Wheels ("mutex" 1 to 99) each show one of
// their "States" pictures (the state index); buttons ("mutex" 100) turn the wheels their
// "vector_int" names a step forward (or back, for a wheel with "accept_good_state"). When every
// wheel shows the same index, that combination is found once: the picture ("mutex" 501 to 999)
// that the picture list ("mutex" 500) names for it shows and the movie holder's ("mutex" 1000)
// "Animations" entry for it plays, then the wheels are scrambled. All combinations found, or the
// final one ("max_count" when not 0) set, start the win effect ("back_fx") and the game is solved
// when it ends. Its row: 700 ms before input, a press when the button goes up on a button, hover
// for buttons only. Saves the found combinations and the state indexes. Game thread only.
#pragma once

#include "games/framework/TOwnedEmitter.h"
#include "games/mini/layered/CLayeredMiniGame.h"

#include <set>

class CCollectLayers2 : public CLayeredMiniGame
{
public:
    static constexpr int kMovie = 8;
    static constexpr int kTurnDelay = 9;
    static constexpr int kButton = 100;
    static constexpr int kPictureList = 500;
    static constexpr int kMovieHolder = 1000;
    // CheckCombination's answer for the end of the game.
    static constexpr int kAllFound = 1000;
    static constexpr float kTurnSeconds = 0.2f;

    CCollectLayers2();
    // The combination movie released.
    ~CCollectLayers2() override;

    void Step(const TMiniInput& input, float dt) override;
    bool ShowSolved() override;
    void ResetPlay() override;
    // A restore of every combination found, or of the wheels on the final one, ends the game.
    void KeepState(TStateKeeper& keep) override;
    // A save never records a turn before its check: the finish ends the delay.
    bool IsMidMove() override { return m_Phase == kTurnDelay; }
    bool LoadDescription(const char* path) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex == kButton; }

    static bool IsWheel(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsPicture(const TSpriteStates& e) { return e.mutex >= 501 && e.mutex <= 999; }
    static int PictureCount(const TSpriteStates& wheel) { return static_cast<int>(wheel.statesSprites.size()); }
    // The topmost button under the point; -1 for none.
    int PickByGame(const engVector& point) override;
    // A shown element's current picture (its state index), with its angle and scale; `index` is
    // the element's.
    bool LookOf(TSpriteStates& element, int index, TElementLook& look);
    // The look, then the combination movie on the holder or its own movie (the kit draws the
    // element's effect over them, shown or not).
    void DrawElement(int index) override;
    // The win effect in phase 10.
    void DrawExtras() override;
    // -1: no common index (or one found before); the index newly found; kAllFound at the end.
    int CheckCombination();
    // The index every wheel shows; -1 when they differ or there is no wheel.
    int CommonIndex();
    // Every combination found, or the wheels on the final one ("max_count"): the game is winning.
    bool IsAtTheEnd();
    // The wheels take distinct random indexes where they can (100 tries each).
    void ScrambleWheels();
    void TurnWheel(TSpriteStates& wheel);

    // The pressed button and the movie holder (element indices); -1 for none.
    int m_Pressed = -1;
    float m_TurnDelay = 0.0f;
    std::set<int> m_Found;
    int m_Holder = -1;
    CLayeredMovie* m_ComboMovie = nullptr;
    TOwnedEmitter m_WinEffect;

private:
    void StepIdle(const TMiniInput& input);
    void StepTurnDelay(float dt, bool finishing);
    void StepComboMovie(float dt);
    void StartWin();
    void RevealPicture(int combination);
    void ReleaseComboMovie();
    void HidePictures();
    int FirstWheelPictures();

public:
    // "layers" of kind wheels with found=A+B (the combinations found, "-" for none): A the
    // element's pictures, B its first "vector_int" (the first wheel a button turns).
    void DeclareReport(TReportSheet& sheet) override;
};
