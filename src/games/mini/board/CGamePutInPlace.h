// CGamePutInPlace (game type 71): pieces moved along linked places. Places ("mutex" 1 to 999,
// the place's number; hidden but while offered) link the numbers of their "neighbors"; pieces
// ("mutex" 1000) stand on a place at exactly its "position". A release on a piece takes it
// ("user_sound1") and shows every free place reached from its place through free places; a
// release on a shown place moves it there ("user_sound2"), at once, or, with
// "blink_mg_objects_particle", walking the first path found place by place at "steam_time" and
// waiting "wait_press_demo" seconds, every piece then starting "user_particle1" (with the
// description's "user_sound1"); a release elsewhere puts it down. A moved piece whose "rotate"
// is not 0 turns every other piece a quarter turn. Rule sets: "CheckButtonNeed", pieces placed
// in order ("parent") onto goal counters ("mutex" 2000, whose look shows the count), won once
// "step" reaches the count; "type_no_demo", pieces turn a page of "sequence" looks ("brush",
// from "parent") at every move and win on the element whose id the page names; neither, won
// with every piece on a place at that place's "angles" (degrees, within 0.005 radians). A "step"
// of 1 or less wins every rule set at the first move (logged). Looks: 1 plain, 2 under the
// pointer or taken. Input opens 700 ms of game time after each load and Reset. Saved as two
// points per element (its place, then its angle and 0); a walk or wait saved at its end. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <deque>
#include <map>
#include <set>
#include <vector>

class CGamePutInPlace : public CTemplateMiniGame
{
public:
    static constexpr int kPiece = 1000;
    static constexpr int kGoal = 2000;
    static constexpr int kWaiting = 0;
    static constexpr int kTaken = 5;
    static constexpr int kWalking = 6;
    static constexpr int kSettling = 9;

    CGamePutInPlace();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // In phase 0 the topmost piece under the point, in phase 5 the topmost place; -1 otherwise.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Phase == kWalking || m_Phase == kSettling; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    static bool IsPlace(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPiece; }

    // The look of a state, in the piece's page of "sequence" looks (the ordered rule set: the
    // state's look itself); nothing for a look the element lacks.
    void SetPieceState(TSpriteStates& e, int state);
    // Every piece turns its page on (back to 1 past its looks) and shows look 1.
    void AdvancePages();
    // Every place hidden, marked taken when a piece stands on it exactly.
    void RefreshPlaces();
    // The first place (by number) at exactly the point; -1 for none.
    int FindPlaceAt(const engVector& point) const;
    // Shows the free places reached from that number through free places.
    void ShowReachable(int number, std::set<int>& visited);
    // The first path depth first from place `from` to place `to`, the places after `from`.
    bool FindPath(int from, int to, std::deque<int>& path, std::set<int>& visited);
    bool CheckSolved();

    int m_Phase = kWaiting;
    int m_Carried = -1;
    int m_Hovered = -1;
    std::map<int, int> m_Places; // place number -> element index
    std::vector<std::vector<int>> m_Links;
    std::deque<int> m_Path;
    std::vector<TOwnedEmitter> m_Effects;
    float m_SettleTimer = 0.0f;
    int m_OrderCounter = 1;
    // "steam_time", above 0.
    float m_WalkSpeed = 1.0f;

private:
    // Nothing taken, walked or counted; every place hidden, marked by the pieces on it.
    void ClearPlay();
    void StartPieceEffect(const TSpriteStates& piece);
    void EndMove();
    void EndWalk();

public:
    // "places": ready, solved, phase, carried (index, -1 for none), walking (the rule), rule
    // ("ordered", "pages", "turning"); per place "s<i>=number,x,y,px,py,shown,taken,angle,links"
    // (links "a+b", "-" for none), per piece "p<i>=x,y,px,py,milliradians,rotate,page,parent";
    // x, y where a click reaches it, px, py its place on the design screen.
    void DeclareReport(TReportSheet& sheet) override;
};
