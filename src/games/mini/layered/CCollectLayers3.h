// CCollectLayers3 (game type 155): two stages. In layer 1 the player picks a piece up (a click)
// and puts it down (the next click) on a slot ("mutex" 1000) that lists the piece's "mutex" in
// its "vector_int", lies nearer than the piece's "min_length" and is free; the piece takes the
// slot's "need_angle". A piece let go elsewhere glides back to its start. Once no piece
// ("mutex" 1 to 999) stands on its start, layer 2 takes over: its elements take the places and
// angles of the layer-1 pieces of the same "mutex", and two picks of one "paint" swap places
// and angles until every element of layer 2 shows its "need_angle". Its row: 700 ms before
// input, a press when the button goes up on an element of the layer, its rotation undone.
// Saves the layer, the positions and the angles; a piece in the hand or on its way back is saved
// on its start, where it goes back at once. Game thread only.
#pragma once

#include "games/framework/TPickTwoExchange.h"
#include "games/mini/layered/CLayeredMiniGame.h"

class CCollectLayers3 : public CLayeredMiniGame
{
public:
    static constexpr int kCarrying = 1;
    static constexpr int kGoingBack = 6;
    static constexpr int kSwapping = 7;
    static constexpr int kSlotMutex = 1000;
    // An angle of layer 2 within this (radians) of its goal counts as shown.
    static constexpr float kAngleTolerance = 0.1f;

    CCollectLayers3();
    ~CCollectLayers3() override = default;

    void Step(const TMiniInput& input, float dt) override;
    // A piece in the hand or gliding back.
    bool IsMidMove() override { return m_Carried >= 0; }
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;
    // The carried piece again, on top.
    void DrawExtras() override;

    // True when the game is complete; a finished layer 1 moves on to layer 2 and answers false.
    bool CheckLayer();
    // The free accepting slot nearest the end of the list that the piece reaches; null for none.
    TSpriteStates* FindSlotFor(const TSpriteStates& piece);

    // The picks of layer 2, exchanged at once with their angles; the carried piece (an element
    // index, -1 for none).
    TPickTwoExchange m_Exchange{{.motion = TPickTwoExchange::EMotion::AtOnce, .exchangeAngles = true}};
    int m_Carried = -1;
    engVector m_GrabOffset;

private:
    void StepIdle(const TMiniInput& input);
    void StepCarry(const TMiniInput& input);
    void StepGoingBack(float dt);
    void StepSwap();
    void PutDown();
    // The carried piece on its start at once, without a sound (a save ends its move so).
    void PutBackAtOnce();
    void SetStartAngles();

public:
    // "layers" of kind slots: A the element's first "vector_int" (the first piece code a slot
    // takes).
    void DeclareReport(TReportSheet& sheet) override;
};
