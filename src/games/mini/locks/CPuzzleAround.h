// CPuzzleAround (game type 116): buttons turn dial groups. A button ("mutex" 1001-1999) names
// the dials ("mutex" 1-999) of its group in "vector_int"; its release advances each of them one
// picture (looks 1 .. n-1 of its "States", wrapping to 1), applied on the next update. A button's
// lamp (the "mutex" in its "paint", 2001-2999) shows look 3 while every dial of its group shows
// its "need_state"; its mirror (the "mutex" in its "sequence") repeats its look. With every group
// right the win effect ("back_fx" at "back_fx_pos", made afresh at each win) and "user_sound1"
// play; the game is solved once the effect has ended, one update after the press without one.
// Input opens once more than 200 ms have passed; the hint button is set under both gates. Saved:
// every element's look; a restored layout with every group right is won (its effect not played
// again). A Reset stops and frees a running win effect. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"
#include "games/framework/TEndingEffect.h"
#include "games/framework/TProgressLamps.h"

class CPuzzleAround : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kPressed = 5;
    static constexpr int kWon = 10;

    CPuzzleAround();

    bool LoadDescription(const char* path) override;
    // The elements as loaded, the lamps showing the groups, the win effect freed; the solved
    // flag stays.
    void ResetPlay() override;
    // Won once every group is right and the win effect has ended (or was never started).
    bool IsSolved() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& element) override { return IsButton(element); }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    bool ShowSolved() override;

    static bool IsDial(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    static bool IsButton(const TSpriteStates& e) { return e.mutex >= 1001 && e.mutex <= 1999; }
    static bool IsLamp(const TSpriteStates& e) { return e.mutex >= 2001 && e.mutex <= 2999; }
    // Every lamp out, then each button's lamp lit while its group is right; true when every
    // group is right (also without buttons). With `keepLoaded` a lamp that still stands as
    // loaded (look index 0) and is out stays so, as a Reset or a restore finds it.
    bool UpdateGroups(bool keepLoaded = false);
    bool IsGroupRight(const TSpriteStates& button);

    int m_Phase = kWaiting;
    int m_Pressed = -1;
    TProgressLamps m_Lamps{&TSpriteStates::paint};
    TElementMovies m_Movies;
    TEndingEffect m_WinEffect;

private:
    void ShowDialStart(TSpriteStates& dial);
    void Win();
    void CheckDescription();

public:
    // "pieces" (LockReport.h; busy unless waiting for a press; a dial counts right on its
    // "need_state"), and "steps": kind=dials, ready, phase, dials=INDEX:MUTEX:LOOK:NEED:LOOKS+...
    // (LOOKS its number of pictures) and buttons=INDEX:M/M/...+... (the dials' "mutex" values
    // each turns; "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
