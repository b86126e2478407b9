// CSwapObject_8 (game type 231): pieces on the spots of a ring. A press on a piece makes it walk
// backwards round the ring, one spot every "pause_time" seconds, each step trading place, angle
// and "paint" with the piece before it in the ring (the first trades with the last); it walks as
// many steps as the "paint" it holds after the step. Won when every piece stands exactly on its
// "need_position".
// Roles: "mutex" 100 the pieces, in ring order by element order. Looks: 1 idle, 2 under the
// pointer, 3 on its place. Sounds: "user_sound1" as the pointer comes onto a piece,
// "press_sound" at a press, "user_sound2" at each step and at the walk's end.
// Input waits until 700 ms of play have passed; nothing runs under a dialog or the wait, the hint
// button neither; no press counts while a piece walks; shown elements are drawn, turned. Reset
// puts the places, angles and "paint" of the load back. Nothing is kept: the saved text is an
// empty list that no restore takes. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSwapObject_8 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kWalking = 4;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPlaced = 3;
    static constexpr int kPiece = 100;

    CSwapObject_8();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    // The pieces by element index, in ring order.
    const std::vector<int>& Ring() const { return m_Ring; }
    int Phase() const { return m_Phase; }
    int Walker() const { return m_Walker; }
    // Sets the looks (3 placed, else 1); true when every piece is on its place.
    bool ShowPlacedPieces();

    // "ring": kind=ring, open, solved, phase, pause (seconds a step), ring (the pieces' element
    // indexes in ring order, "a+b+c"), eK=INDEX,CX,CY,X,Y,NX,NY,PAINT per piece.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BuildRing();
    void Hover(const TMiniInput& input);
    // The walker trades with the piece before it in the ring.
    void StepRing(int walker);
    void Walk(float dt);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    int m_Walker = -1;
    int m_Steps = 0;
    float m_Tick = 0.0f;
    float m_Pause = 0.0f;
    std::vector<int> m_Ring;
};
