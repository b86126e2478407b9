// CFindStep (game type 226): a walker crosses a field of stepping tiles. A press on a tile turns
// the walker toward it and walks it there; a tile is right when its "paint" equals "max_count".
// A step takes effect on arrival on a tile of "accept_good_state", else (the steam showing)
// when the player spends one of the check elements on it: a right step moves the counter one
// look on, a wrong one is remembered, and the sign of the tile's kind (id "paint" + 200) stands
// on the tile's "need_position" for "pause_time" seconds (a press after 0.2 s cuts it short).
// Once the counter's look passes "gun_default_strings" the win effect ("fire_anim" at
// "fire_position") plays out and the game is solved; once every check is spent after a wrong
// step, the board starts over after "max_time_limit" seconds, or at a press after
// "min_time_limit".
// Elements: id 1 the walker ("speed" in 333 units a second, "particle_fx_delta" its offset on a
// tile, "move_sound"), "mutex" 100 the tiles (looks 1, 2 under the pointer, 3 used when it has
// four), 200 the signs, 300 the checks, id 777 the counter. Every element starts turned to its
// "first_angle" (degrees). The toolbar panel stays hidden until the win.
// Input waits 700 ms after the load; nothing runs while a dialog is open, and the hint button is
// set only on frames that take input. A description without the walker is logged and takes no
// step. Saved: an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TToolbarHide.h"

#include <cstdint>
#include <string>
#include <vector>

class CFindStep : public CTemplateMiniGame
{
public:
    static constexpr int kWalkerId = 1;
    static constexpr int kCounterId = 777;
    static constexpr int kTile = 100;
    static constexpr int kSign = 200;
    static constexpr int kCheck = 300;

    static constexpr int kWaiting = 0;
    static constexpr int kWalking = 5;
    static constexpr int kWon = 10;
    static constexpr int kRestarting = 11;
    // Stands in for a walker's speed that is not above 0 (logged at load).
    static constexpr float kFallbackSpeed = 0.5f;

    CFindStep();
    // Both effects go; the toolbar shows again.
    ~CFindStep() override;

    // The template's load; every element turned to its "first_angle", shown, look 1 (when it has
    // two); the play from its start.
    bool LoadDescription(const char* path) override;
    // The start layout back; the play from its start.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The move sound stops before the (empty) state is written.
    void KeepState(TStateKeeper& keep) override;
    // Done elements and the counter keep their looks.
    bool HoversByRole(const TSpriteStates& e) override { return !IsDone(IndexOf(&e)); }
    void SetLook(TSpriteStates& element, int look) override;
    void DrawExtras() override;

    // Nothing done, no tile chosen, no wrong step, the move sound stopped, waiting.
    void BeginPlay();
    bool IsDone(int index) const;
    bool AllChecksUsed();
    void ApplyStep();
    void ReturnSigns();
    void TurnWalkerToward(const engVector& target);
    void StopMoveSound();

    int m_State = kWaiting;
    int m_Walker = -1;
    int m_Tile = -1;
    int m_Sign = -1;
    bool m_WrongStep = false;
    bool m_SignShown = false;
    bool m_SteamShown = false;
    // The win effect, made at the win; the steam, made at the first load and kept.
    TOwnedEmitter m_Fire;
    TOwnedEmitter m_Steam;
    int32_t m_MoveChannel = 0;
    // The sign's time out, and the wait before the board starts over: apart, so that a sign
    // shown by the last check does not hurry the start over.
    float m_SignTimer = 0.0f;
    float m_Timer = 0.0f;
    // Per element index: done (a step on it took effect, a check spent).
    std::vector<bool> m_Done;
    TToolbarHide m_Toolbar;

public:
    // "find_step": kind=find_step state counter (its look, -1 without one) goal
    // ("gun_default_strings") wrong (0, 1) tile (the chosen tile's index or -1) input (0, 1),
    // then per tile tK=INDEX,X,Y,RIGHT,DONE,ACCEPT (RIGHT 1 when its paint is "max_count"; its
    // design point) and per shown check cK=INDEX,X,Y; count the tiles, checks the shown checks.
    void DeclareReport(TReportSheet& sheet) override;
};
