// CMoveInPath_5 (game type 238): tokens moved between the nodes of a path network. Tokens
// ("mutex" 100) start on the node whose "id" their "sequence" names; nodes ("mutex" 210) and
// the waypoints between them link on by "vector_int" (ids). A click on a token selects it (look
// 3, free nodes look 3; a second click on it lets go); a click on a free node, or the only free
// node by itself, sends it there along the stored route of fewest elements (the first stored on
// a tie, never one of 999 or more) at "divide_min_lim" x 333 units a second. A node that no route
// joins to the token's is refused. The game is won, after the "fire_anim" effect at
// "fire_position", with every token on a node of its "paint" (look 4). With "type_no_demo" every
// move also turns the token over at "arroy_rotation" radians a second ("accept_good_state": it
// starts turned over), and the tokens must also stand upright; each turn plays "sound_lose" when it
// leaves a token turned over on its colour, else "sound_win". Tokens lower on the screen are drawn
// over higher ones. The click is the button's press, 700 ms after the load; under a dialog
// nothing runs. Saved: every element's "brush" (a token's node id); a save finishes a move first;
// the turning game keeps no state. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TEndingEffect.h"

#include <string>
#include <vector>

class CMoveInPath_5 : public CTemplateMiniGame
{
public:
    static constexpr int kMoverMutex = 100;
    static constexpr int kNodeMutex = 210;
    // Routes of this many elements or more are never taken.
    static constexpr size_t kLongestRoute = 999;
    // The route table holds at most this many routes from one node; the walk that builds them
    // stops after kRouteWalkBound links followed (both logged).
    static constexpr size_t kRouteBound = 4096;
    static constexpr size_t kRouteWalkBound = 200000;

    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kChoosing = 3;
    static constexpr int kTravelling = 5;
    static constexpr int kWon = 10;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookChosen = 3;
    static constexpr int kLookHome = 4;

    struct TRoute
    {
        int start = -1; // element indices
        int end = -1;
        std::vector<int> elements;
    };

    CMoveInPath_5();

    bool IsSolved() override { return m_Won; }
    bool LoadDescription(const char* path) override;
    // The start layout back (every token on its start node), nothing chosen, no win effect.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_State == kTravelling; }
    // An occupied node is never picked: the token on it is.
    bool IsPickable(const TSpriteStates& e) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawExtras() override;
    // The node of every token; read back, a node id that names no node, or a node another token
    // took, is logged and the token stays where it is; a text that leaves two tokens on one
    // node is refused whole. Every token home reads back won. The turning game refuses every
    // text.
    void KeepState(TStateKeeper& keep) override;

    // The route of fewest elements between two nodes (element indices), the first stored of
    // equal ones; -1 for none.
    int FindShortestRoute(int start, int end) const;
    // Looks by placement (plain game); true when every token is on a node of its colour (and
    // upright, turning game).
    bool CheckPlacement();

    int State() const { return m_State; }
    int Selected() const { return m_Selected; }
    int OccupantOf(int node) const;
    bool IsWinEffectActive() const { return m_WinEffect.IsActive(); }
    const std::vector<TRoute>& Routes() const { return m_Routes; }
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;

private:
    static bool IsMover(const TSpriteStates& e) { return e.mutex == kMoverMutex; }
    static bool IsNode(const TSpriteStates& e) { return e.mutex == kNodeMutex; }
    bool IsFree(int index) const;
    void CollectRoutes(int start);
    // The token onto the node of that id (its occupant); false when no node carries it.
    bool PlaceOn(int mover, int nodeId);
    void Select(int mover);
    void LookFreeNodes(int look);
    void Travel(float dt);
    void Turn(float dt);

    int m_State = kIdle;
    bool m_Won = false;
    bool m_Turning = false;
    float m_Speed = 1.0f;
    float m_TurnSpeed = kPi;
    std::vector<TRoute> m_Routes;
    // By element index: the token standing on a node (-1 none).
    std::vector<int> m_Occupants;
    int m_Selected = -1;
    int m_Route = -1;
    size_t m_Waypoint = 0;
    int m_SingleFree = -1;
    float m_TargetAngle = 0.0f;
    bool m_EffectStarted = false;
    TEndingEffect m_WinEffect;
};
