// CCollectLayers (game type 106): a picture built up layer by layer. Only the current layer's
// pieces ("mutex" not 0) show and can be picked; two picks glide into each other's place
// ("step" the glide speed, 1 when 0). When every element of the layer stands exactly on its
// "need_position", the element movies play and the next layer number becomes current; the game
// is solved when that number has no layer. "type_no_demo" draws the picked pieces under the
// others instead of over them. Its row: 700 ms before input, a press when the button goes up on
// an element of the layer (no rotation undone). Saves the layer number only (once won, the
// number past the last layer, which a restore takes as won). Game thread only.
#pragma once

#include "games/framework/TPickTwoExchange.h"
#include "games/mini/layered/CLayeredMiniGame.h"

#include <array>

class CCollectLayers : public CLayeredMiniGame
{
public:
    static constexpr int kSwapping = 7;
    static constexpr int kMovies = 8;

    CCollectLayers();
    ~CCollectLayers() override = default;

    void Step(const TMiniInput& input, float dt) override;
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;

    int PickByGame(const engVector& point) override { return PickInLayerPlain(point); }
    // Pieces of the layer at position + origin, unturned and unscaled; a picked piece is drawn
    // apart, over or under the others; `index` is the element's.
    bool LookOf(const TSpriteStates& element, int index, TElementLook& look);
    // The picked pieces before the layer's first (under the others), the look, the movie.
    void DrawElement(int index) override;
    void DrawExtras() override;
    // True when the current layer number has no layer; a layer whose elements all stand on
    // their goals starts the movies (phase 8) and answers false.
    bool CheckLayer();

    // The picked pieces; the pair's glide is the game's own (the positions move).
    TPickTwoExchange m_Exchange;
    float m_GlideSpeed = 1.0f;

private:
    void StepIdle(const TMiniInput& input);
    void StepSwap(float dt);
    void StepMovies(float dt);
    bool IsPicked(int index) const
    {
        const std::array<int, 2> picked = m_Exchange.Chosen();
        return index >= 0 && (index == picked[0] || index == picked[1]);
    }
    void DrawPicked();

public:
    // "layers" of kind swaps: A B the middle of its look at its goal, C 1 while it stands there.
    void DeclareReport(TReportSheet& sheet) override;
};
