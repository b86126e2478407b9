// CGameSwapObject (game type 59): pieces in a list whose order mirrors the board's slots. A press
// on a piece and then on its neighbour in the list makes the two arc into each other's places
// (the description's "points" entry k bends the arcs of the swap between list places k and
// k + 1; without one they jump at the end), and then their records exchange list places too.
// Any other second press (the same piece, or one not next to it in the list) drops both. Won,
// tested as a swap ends: with "type_no_demo" 0 the list's elements pair up by "mutex" (places 2k
// and 2k + 1 both k + 1); with 1 each piece stands within 2 of one of its own "Points" (look 4 on
// one, 1 off). Roles by "mutex": 0 scenery (drawn, never chosen), any other a piece. Looks: 1
// idle, 2 under the pointer, 3 chosen, 4 on a target point. Sounds: "press_sound" at each press
// on a piece, the first piece's "user_sound2" while a swap runs. "coeff_swap" / 1000 + 1/60 is
// added to the swap's progress every update of 1/60 s, so it lasts the same at any frame rate.
// Input waits 300 ms of play after each load (no hint button meanwhile); under a dialog nothing
// moves and the hint button is set. Saves each element's "first_state" in list order
// ("int_array") and reads nothing back: a restore shows the description's arrangement. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TPickTwoExchange.h"

class CGameSwapObject : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kSwapping = 7;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kChosen = 3;
    static constexpr int kOnTarget = 4;

    CGameSwapObject();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Exchange.HasPair(); }

    // The win test of the description's mode; the target-point mode sets the pieces' looks.
    bool CheckArrangement();

    int Phase() const { return m_Phase; }
    float Progress() const { return m_Progress; }
    // The chosen pieces' list places, in their order; -1 for none.
    std::array<int, 2> Chosen() const { return m_Exchange.Chosen(); }

    // "neighbours": kind=neighbours, open, solved, phase, selected (the first chosen piece's
    // list place, -1 for none), targets (1 in the target-point mode), and eK=INDEX,CX,CY,MUTEX,
    // X,Y,POINTS per piece in list order (where a press reaches it, its pair number, its place
    // and its target points on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Choose(int index);
    // One update of the running swap; `finishing` ends it at once.
    void Advance(float step, bool finishing);
    void EndSwap();

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    float m_Progress = 0.0f;
    TPickTwoExchange m_Exchange{{.motion = TPickTwoExchange::EMotion::AtOnce}};
    TFixedStep m_Steps;
};
