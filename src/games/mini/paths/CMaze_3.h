// CMaze_3 (game type 193): two coloured paths grow over a net of weighted nodes, each from its
// token (id 11 colour 2, its first step only onto node 105; id 12 colour 3, only onto 107). A
// click selects a path's head; a click on a free neighbour of the selected head ("divide_max_lim"
// and "divide_min_lim" apart at most, strictly) extends the path and colours the connector piece
// between them. A beam (id 301) tilts by the weight difference of the two colours
// ("need_delta_first_angle" degrees per 10 units), its pans (302, 303) moving with it, and two
// counters show the sums. Solved with exactly 11 nodes coloured and both sums equal.
// Roles by "mutex": 10 tokens (looks 1 idle, 2 selected), 100 nodes ("angles" the weight; looks
// 1 normal, 2 free neighbour, 3 path head, 4 selected head), 200 connectors (id below 230 along
// a rising diagonal, above along a falling one). Looks come in pages of "sequence": page
// "brush" (1 uncoloured, else the colour). The beam turns by "rotate" and the pans move by their
// "speed" per step of 1/60 s, whatever the frame rate. Clicks count as the button goes up;
// input opens 300 ms after the load or a Reset. A game that lacks one of the ids above is
// logged at load and takes no clicks. Nothing is saved: a restored game starts afresh.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <memory>
#include <vector>

class CFontText;

class CMaze_3 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kTurning = 5;
    static constexpr int kWon = 10;
    static constexpr int kToken = 10;
    static constexpr int kNode = 100;
    static constexpr int kConnector = 200;
    static constexpr int kFree = 1;
    static constexpr int kColoursToWin = 11;

    CMaze_3();
    ~CMaze_3() override;

    // The template's load; the board as it starts: nodes and connectors uncoloured and idle, the
    // tokens in their colours, the beam level; the play from its start.
    bool LoadDescription(const char* path) override;
    // The start layout back; the play from its start.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void DrawExtras() override;

    // The tokens the path heads, nothing selected, no sums, the beam's target level, waiting.
    void BeginPlay();
    bool AreNeighbours(const engVector& a, const engVector& b) const;
    void StepTo(int node);
    int FindConnector(const engVector& from, const engVector& to);
    void RefreshLooks();
    void ShowFreeNeighbours(int head);
    // The sums of the two colours; true when won.
    bool Tally();
    // One step of the beam's turn (1/60 s).
    void TurnBeam();
    void Click(int h);
    void ShowLook(TSpriteStates& e, int look);
    engVector Absolute(const TSpriteStates& e) const;
    bool IsActive(int index) const;

    int m_State = kWaiting;
    int m_Selected = -1;
    bool m_TurningDown = false;
    float m_TargetAngle = 0.0f;
    int m_Total2 = 0;
    int m_Total3 = 0;
    bool m_Inert = false;
    std::vector<bool> m_Active;
    std::unique_ptr<CFontText> m_Counter2;
    std::unique_ptr<CFontText> m_Counter3;

public:
    // "balance": open, state, inert, selected (element index or -1), totals (colour 2, colour 3),
    // coloured (nodes coloured), angle (the beam's), near (the neighbour limits x,y), count, and
    // nK=INDEX,ID,MUTEX,PAINT,WEIGHT,X,Y,PX,PY per token and node (X, Y a design point on its
    // picture, PX, PY its place).
    void DeclareReport(TReportSheet& sheet) override;
};
