// CLenses (game type 140): lenses on a row of places exchanged two at a time, gliding. A goal
// place's sum is the value ("max_height") of the first element standing exactly on it plus its
// own; the game is won when, after an exchange, every goal place's sum equals its "min_height"
// exactly. A goal place listed before the lens on it finds itself first and counts its own value
// twice.
// Roles by "mutex": 1-99 lenses (their "speed" the glide's, MovePointToward's units; 0 or less
// arrives at once, logged), above 200 goal places, others drawn only. "rotate" (degrees) is the
// angle of every numbered element at the load and at Reset; each element's "particle_fx" burns
// where it stood at the load.
// A press (the engine's down edge) counts more than 500 ms of play after the load. Looks by
// state index: 1 idle, 2 under the pointer, 3 selected. Saved: two points per element in list
// order, its position and (its angle, 0); a save ends a running exchange first, and a restored
// layout with every sum right is won on the next update. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

#include <vector>

class CLenses : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kExchanging = 5;
    static constexpr int kWon = 10;
    static constexpr int kGoalAbove = 200;
    static constexpr int kLensIdle = 1;
    static constexpr int kLensSelected = 3;

    CLenses();

    // The template's load; the angles from "rotate", the sums computed.
    bool LoadDescription(const char* path) override;
    // Every element idle at its start with its "rotate" angle; no selection; the sums again.
    // The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kExchanging; }
    bool IsPickable(const TSpriteStates& e) override { return IsLens(e); }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    static bool IsLens(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsGoal(const TSpriteStates& e) { return e.mutex > kGoalAbove; }
    void UpdatePlaceSums();
    bool AreSlotsSatisfied() const;

    int m_Phase = kWaiting;
    // Each element's sum (goal places only), by index.
    std::vector<float> m_Sums;
    TPickTwoExchange m_Exchange{{.motion = TPickTwoExchange::EMotion::Glided, .ownSpeeds = true}};

    // "lenses": count, kind=lenses, open, phase, selected (the index of the selected lens, -1 for
    // none), goals=INDEX:X:Y:SUM:NEED:OWN+... (each goal place's design place, its sum, required
    // sum and own value; "-" for none), and eK=INDEX,X,Y,PX,PY,VALUE,STATE per lens (a point a
    // press reaches, its place on the design screen, its value and its look).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void FinishExchange();
    void SetAngles();
};
