// CRotationAround3 (game type 113): pieces lie around discs. A click (the release) on a disc
// moves every piece within its capture radius one place on: each travels along its own circle
// about the disc's centre to where its neighbour stood, the last to where the first stood
// (toward larger angles, clockwise on the screen; toward smaller ones with "type_no_demo").
// Once every disc's pieces add up to its sum, the win sound ("user_sound1") and effect
// ("back_fx" at "back_fx_pos", design units) play, and the game is won when the effect ends.
// Roles by "mutex": 1001-1999 discs (the only elements lit and clicked), 1-999 pieces, others
// inert. A disc: "min_length" its capture radius (strictly closer), "need_state" its sum (0
// takes it out of the test and of ShowSolved), "sequence" the "mutex" of its indicator (look 3
// while the sum is right, 1 while not; its "press_sound" as it lights), "vector_int" its
// solution for ShowSolved (the "mutex" of the piece belonging on the place of each piece it
// holds, in list order), "press_sound". A piece: "need_state" its value, "user_sound_rotate"
// while it moves; the game writes its angle about the disc into "rotate" and its distance into
// "min_height" at each click. "step" is the speed along the circles (radians a second; 0 is 1,
// a negative one is logged and taken by its size).
// Looks: 1 normal, 2 under the pointer, 3 clicked. Input opens once more than 700 ms have
// passed after the first load. Saved: each element's position; a save ends a shift, and the
// wait for the win effect, first. The win effect is made once a game. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TEndingEffect.h"

#include <vector>

class CRotationAround3 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kShifting = 2;
    static constexpr int kWon = 10;

    static constexpr int kPieceLow = 1;
    static constexpr int kPieceHigh = 999;
    static constexpr int kDiscLow = 1001;
    static constexpr int kDiscHigh = 1999;

    static constexpr int kNormal = 1;
    static constexpr int kClicked = 3;

    CRotationAround3();

    bool LoadDescription(const char* path) override;
    // Every element normal on its loaded place, nothing moving, idle; the indicators lit again.
    // The solved flag goes down with the start layout; the effect plays on.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The kit's reading, then the indicators lit by the arrangement, whatever the text.
    bool Deserialize(const char* text) override;
    bool IsMidMove() override { return m_Phase == kShifting || (m_Phase == kWon && !m_Solved); }
    bool IsPickable(const TSpriteStates& e) override { return IsDisc(e); }
    bool ShowSolved() override;
    // The win effect over the elements.
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= kPieceLow && e.mutex <= kPieceHigh; }
    static bool IsDisc(const TSpriteStates& e) { return e.mutex >= kDiscLow && e.mutex <= kDiscHigh; }
    // The pieces the disc at `disc` holds (strictly within its "min_length"), in list order.
    std::vector<int> PiecesOf(int disc) const;
    // One shift about the centre: the carried pieces ordered by their angle about it (of two at
    // one angle the later stays, the earlier drops out), each given its neighbour's place and
    // angle as its target.
    void PrepareShift(const engVector& centre);
    // The win test: every disc with a sum holds pieces adding up to it; lights the indicators.
    bool CheckSums();

    int m_Phase = kIdle;
    int m_TurningDisc = -1;
    std::vector<int> m_Carried;
    // Where each carried piece ends: the place of its neighbour.
    std::vector<engVector> m_Targets;
    float m_Speed = 1.0f;
    TEndingEffect m_WinEffect;
    bool m_WinEffectMade = false;

    // "shiftdiscs": kind=shiftdiscs, phase, open, solved, busy, back (type_no_demo), the discs
    // "dK": INDEX,MUTEX,X,Y,CLICKX,CLICKY,RADIUS,NEED,SUM, and the pieces "pK":
    // INDEX,MUTEX,X,Y,VALUE.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ClickDisc(int index);
    void StepShift(float dt, bool finishing);
    void EndShift();
    void Win();
};
