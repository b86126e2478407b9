// CCollectLayers (game type 106): a picture built up layer by layer. Only the current layer's
// pieces ("mutex" not 0) show and can be picked; two picks glide into each other's place
// ("step" the glide speed, 1 when 0). When every element of the layer stands exactly on its
// "need_position", the element movies play and the next layer number becomes current; the game
// is solved when that number has no layer. "type_no_demo" draws the picked pieces under the
// others instead of over them. Saves the layer number only. Game thread only.
#pragma once

#include "games/mini/layered/CLayeredMiniGame.h"

class CCollectLayers : public CLayeredMiniGame
{
public:
    static constexpr int kSwapping = 7;
    static constexpr int kMovies = 8;

    CCollectLayers();
    ~CCollectLayers() override = default;

    int Update(float dt) override;
    void Render() override;
    void Reset() override;
    char* Serialize() override;
    bool Deserialize(const char* text) override;
    bool LoadDescription(const char* path) override;

    TSpriteStates* FindElementAtPoint(const engVector& point) override { return FindInLayerPlain(point); }
    // True when the current layer number has no layer; a layer whose elements all stand on
    // their goals starts the movies (phase 8) and answers false.
    bool CheckLayer();

    TSpriteStates* m_First = nullptr;
    TSpriteStates* m_Second = nullptr;
    float m_GlideSpeed = 1.0f;

private:
    void UpdateIdle();
    void UpdateSwap(float dt);
    void UpdateMovies(float dt);
    void DrawPicked(TSpriteStates* piece);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
