// CEnergyChain (game type 31), on the lock of stepping pictures (COpenSafeGame): the player
// clicks pieces to step them through their pictures (a pipe or a conductor turned); after every
// update energy flows from the source through the carriers whose current pictures overlap where
// a connector overlaps both, depth first in list order, and the connectors it passes light up.
// Solved once the energy reaches a target; the lock then takes no more clicks.
// Roles by "mutex": 0 pieces (clicked, carriers), 1 the source (the first of them), 2 targets
// (carriers), 3 connectors (picture 1 while they carry, 0 otherwise), others scenery. Pictures
// touch by their alpha above 0.2, each at its "position" less its hot spot; an element without
// a picture at its frame touches nothing. The flow is worked out again only when a carrier's
// picture or place changed. Saves nothing: a reopened game starts from its description.
// Game thread only.
#pragma once

#include "games/mini/mechanism/COpenSafeGame.h"

#include <vector>

class CEnergyChain : public COpenSafeGame
{
public:
    static constexpr int kPiece = 0;
    static constexpr int kSource = 1;
    static constexpr int kTarget = 2;
    static constexpr int kConnector = 3;

    CEnergyChain();

    // The lock's load; a load without a source is logged.
    bool LoadDescription(const char* path) override;
    // The lock's start pictures; the flow worked out again at the next update.
    void ResetPlay() override;
    bool IsSolved() override { return m_Solved; }
    // The lock's clicks, then the flow; a target reached wins.
    void Step(const TMiniInput& input, float dt) override;
    // Only pieces turn.
    bool IsElementClickable(const TSpriteStates& element) const override { return element.mutex == kPiece; }

    // The two current pictures overlap; false when either is missing.
    bool Touches(int a, int b) const;
    // The first connector touching both; -1 for none.
    int FindConnector(int a, int b) const;
    // The flow from the source through every carrier it reaches.
    void Spread(int source);
    // Every flag and connector put out, then the flow from the first source (nothing without one).
    void UpdateFlow();

    // By element index: the carriers the current flow has passed, and those it flagged as
    // carrying energy (the source is passed, never flagged).
    std::vector<bool> m_Visited;
    std::vector<bool> m_Flagged;

private:
    // What the last flow was worked out from: each carrier's frame and place, each connector's
    // place. Empty: to be worked out.
    std::vector<float> m_FlowInputs;

public:
    // "pieces" (kind "energy"): a piece counts done at its "need_state" frame (a player's plan),
    // every other element always.
    void DeclareReport(TReportSheet& sheet) override;
};
