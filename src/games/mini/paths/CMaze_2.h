// CMaze_2 (game type 191): a net of nodes joined by links. The player picks a start node and
// walks from node to node along the links, one click per step, never entering a node twice;
// each link walked shows. A path ends at another start node of the same "need_state" (or at a
// gate); such an end may then reveal the elements its "icon_spt" lists, one every 0.1 s. Solved
// once every node of "mutex" 100 has been visited.
// Roles by "mutex": 100 start and end nodes, 130 a start taken without a click, 200 plain
// nodes, 230 gates (steppable while every id of the current node's "drop_spt" names the gate or
// a visited element), 300 links ("need_position" the two node ids), 600 elements whose
// visibility is kept as a link's. Looks 1 normal, 2 steppable, 3 visited ("type_no_demo").
// Run-time: "paint" visited, "brush" 1 on the running path's start. "mask_boiler" set: a path
// with no step left starts the game again. Clicks count as the button goes down; input opens
// 700 ms after the load. Saved: per element (visibility or brush, (paint, current)),
// a reveal run to its end first; every start visited reads back won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CMaze_2 : public CTemplateMiniGame
{
public:
    static constexpr int kNoPath = 0;
    static constexpr int kPathRuns = 5;
    static constexpr int kRevealing = 8;
    static constexpr int kWon = 10;
    static constexpr int kEnd = 100;
    static constexpr int kAutoStart = 130;
    static constexpr int kPlain = 200;
    static constexpr int kGate = 230;
    static constexpr int kLink = 300;
    static constexpr int kKeptShown = 600;
    static constexpr float kRevealEvery = 0.1f;

    CMaze_2();

    bool LoadDescription(const char* path) override;
    // Every path undone: the start layout back (first-hidden elements hidden, nothing visited,
    // reveal lists whole), no path running.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kRevealing; }
    int PickByGame(const engVector& point) override;

    // The steppable nodes from the node (none for -1), with their looks.
    void RefreshSteppable(int node);
    bool IsSteppable(int index) const;
    // The first link between the current node and the target shown; false when none joins them.
    bool WalkLink(int target);
    bool AllStartsUsed() const;
    bool RequirementsMet(int gate) const;
    // The node ends the running path: a start node of the path's "need_state" other than its
    // start.
    bool IsEndOfPath(const TSpriteStates& e) const;
    bool CanStepOnto(int index) const;
    // Every id of the node's requirement list names a visited element.
    bool IsPathComplete(int node) const;
    // The rest of the reveal at once: its elements shown, the path settled.
    void FinishReveal();

    int m_State = kNoPath;
    int m_LastUnder = -1;
    int m_Current = -1;
    int m_Start = -1;
    float m_RevealTimer = 0.0f;
    std::vector<int> m_Steppable;
    // Each element's requirement list ("drop_spt" read into ids).
    std::vector<std::vector<int>> m_Requirements;

public:
    // "nodes": open, state, current, start (element indices or -1), count, and nK=INDEX,ID,MUTEX,
    // PAINT,NEED_STATE,X,Y (design point on its picture) per node, with needK (its requirement
    // ids joined by "+", "-" for none); links, and lK=A,B,VISIBLE (the ids it joins) per link.
    void DeclareReport(TReportSheet& sheet) override;
};
