// CCollectLayers3 (game type 155): two stages. In layer 1 the player picks a piece up (a click)
// and puts it down (the next click) on a slot ("mutex" 1000) that lists the piece's "mutex" in
// its "vector_int", lies nearer than the piece's "min_length" and is free; the piece takes the
// slot's "need_angle". A piece let go elsewhere glides back to its start. Once no piece
// ("mutex" 1 to 999) stands on its start, layer 2 takes over: its elements take the places and
// angles of the layer-1 pieces of the same "mutex", and two picks of one "paint" swap places
// and angles until every element of layer 2 shows its "need_angle". Saves the layer, the
// positions and the angles. Game thread only.
#pragma once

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

    int Update(float dt) override;
    void Render() override;
    void Reset() override;
    char* Serialize() override;
    bool Deserialize(const char* text) override;
    bool LoadDescription(const char* path) override;

    // True when the game is complete; a finished layer 1 moves on to layer 2 and answers false.
    bool CheckLayer();
    // The free accepting slot nearest the end of the list that the piece reaches; null for none.
    TSpriteStates* FindSlotFor(const TSpriteStates& piece);

    TSpriteStates* m_First = nullptr;
    TSpriteStates* m_Second = nullptr;
    TSpriteStates* m_Carried = nullptr;
    engVector m_GrabOffset;

private:
    void UpdateIdle();
    void UpdateCarry();
    void UpdateGoingBack(float dt);
    void UpdateSwap();
    void PutDown();
    void DrawLayerElement(TSpriteStates& e);
    void SetStartAngles();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
