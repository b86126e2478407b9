// CMoveInPath_4 (game type 211): a token (the player, "id" 1 or the saved player id) walked
// over path cells ("mutex" 250) by clicks on cells within "step" design units of it. By a cell's
// "paint": 1 costs a move of the counter ("id" 2, its "brush" from "first_state", paid one unit
// every "pause_time" seconds after the arrival; empty, the level starts over), 2 is a trap (the
// token is hidden, the movie "steam_right_anim" plays with "sound_lose", the level starts over),
// 4 is the goal and wins. Visited cells show look 3 and take no click, a found trap look 4; the
// token glides at its "speed" x 333 units a second. "mutex" 200 elements light under the pointer
// as cells do; "mutex" 1 hide and "mutex" 300 take "accept_good_state" at each level start; the
// level display ("id" 101) shows the player id. Looks of "mutex" 2 elements come in pages of
// "sequence", page "brush". The click is the button's press; under a dialog nothing runs.
// Without the player or the counter (logged at load) the game stays as loaded. Saved: the
// player id; a restore starts its level over. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"

#include <string>

class CMoveInPath_4 : public CTemplateMiniGame
{
public:
    static constexpr int kCounterId = 2;
    static constexpr int kLevelDisplayId = 101;
    static constexpr int kCellMutex = 250;
    static constexpr int kHoverMutex = 200;
    static constexpr int kHiddenMutex = 1;
    static constexpr int kAcceptingMutex = 300;
    static constexpr int kPagedMutex = 2;

    static constexpr int kCostPaint = 1;
    static constexpr int kTrapPaint = 2;
    static constexpr int kGoalPaint = 4;

    static constexpr int kWaiting = 0;
    static constexpr int kMoving = 3;
    static constexpr int kPaying = 5;
    static constexpr int kWon = 10;
    static constexpr int kTrapMovie = 11;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookLit = 2;
    static constexpr int kLookVisited = 3;
    static constexpr int kLookTrap = 4;

    CMoveInPath_4();

    // Once won, won for good: Reset puts the play back, never the win.
    bool IsSolved() override { return m_Won; }
    bool LoadDescription(const char* path) override;
    // The level from its start, every cell idle (found traps too).
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex == kHoverMutex || e.mutex == kCellMutex; }
    void SetLook(TSpriteStates& element, int look) override;
    void DrawExtras() override;
    // The player id; read back, an id that names no element is logged and the level starts
    // over as it is.
    void KeepState(TStateKeeper& keep) override;
    // A text written won (its solved mark) is won for good, as the play that wrote it.
    bool Deserialize(const char* text) override;

    // The cell lies within the reach of where the player is going.
    bool IsWithinStep(const TSpriteStates& cell) const;
    // The level from its start: the player at its place, the counter full, cells idle (found
    // traps stay found).
    void StartLevel();

    int State() const { return m_State; }
    int PlayerId() const { return m_PlayerId; }
    int Player() const { return m_Player; }
    const engVector& Target() const { return m_Target; }
    // "countedwalk": "state=S busy=B inert=I player=INDEX reach=R counter=C tx=X ty=Y count=N"
    // and per element "eK=INDEX,ID,MUTEX,X,Y,PAINT,LOOK,SHOWN,FX,FY" (X, Y a design point where a
    // click reaches it, -1 for none; FX, FY its place in field units).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Arrive();

    int m_State = kWaiting;
    bool m_Won = false;
    bool m_Inert = true;
    int m_Player = -1;
    int m_Counter = -1;
    bool m_Trap = false;
    int m_PlayerId = 1;
    float m_Tick = 0.0f;
    int m_Pending = 0;
    int m_CounterChange = 0;
    engVector m_Target;
    TClipHolder m_Movie;
};
