// CFlower (game type 46): paint the flower's parts in order with the palette's brush. The parts
// are the elements of "mutex" 0 (the first layer) and 1 (the second); higher "mutex" is scenery.
// With a brush that carries a paint ("main_palette" of the play screen, IPaintingPalette), a
// press paints the part of the current layer under the brush's picture; the parts of a layer
// follow their circular order by "sequence" (0 to 5), from any part on. A part out of order
// shows its error look and its "error_dialog", and the layer starts again; a complete first
// layer shows the description's "bonus_matrix" and opens the second; the second complete wins.
// A press on a part while no brush is dipped shows the part's "dialog". Nothing is painted while
// the pointer lies on the exit mask of a mini window (the palette then draws no brush).
// Looks by state index: 0 as loaded, 1 idle, 2 under the brush, 3 painted, 4 wrong, 5 its layer
// complete; a part needs all six. Without the palette the game logs it and does nothing.
// Saved as one "level_sprite" per part, in list order: its look, its place, the first painted
// part (its index among the current layer's parts, -1 for none) and the current layer.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSprite;

class CFlower : public CTemplateMiniGame
{
public:
    static constexpr int kLayers = 2;
    static constexpr int kLooks = 6;
    static constexpr int kSequenceEnd = 6; // "sequence" runs from 0 below this
    enum ELook : int
    {
        kLoaded = 0,
        kIdle = 1,
        kUnderBrush = 2,
        kPainted = 3,
        kWrong = 4,
        kLayerDone = 5,
    };
    static constexpr float kErrorShown = 0.5f; // seconds

    CFlower();

    bool LoadDescription(const char* path) override;
    // The layout as loaded, the first layer, nothing painted, the palette's brush put back.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Both layers complete.
    bool IsSolved() override { return m_Layer >= kLayers; }
    void KeepState(TStateKeeper& keep) override;

    static bool IsPart(const TSpriteStates& element) { return element.mutex >= 0 && element.mutex < kLayers; }
    // The layer's parts (element indices) in their circular order: by "sequence", then list order.
    std::vector<int> LayerOrder(int layer) const;
    // The painted parts follow the layer's order from the first of them on.
    bool IsOrderRight(const std::vector<int>& painted, int layer) const;
    // The first part of the layer, in list order, whose look overlaps the brush's picture at `at`;
    // -1 for none.
    int FindPartUnderBrush(const CSprite* brush, const engVector& at, int layer);

    int m_Layer = 0;
    std::vector<int> m_Painted; // the current layer's painted parts, in painting order
    bool m_BrushLoaded = false;
    float m_ErrorAge = -1.0f; // seconds since a wrong part; below 0 for none

private:
    // The layer's parts (element indices) in list order.
    std::vector<int> LayerParts(int layer) const;
    void PaintAt(int part);
    void ShowPartLooks(int layer, int look);
    bool m_PartsWhole = true;       // every part has its six looks
    bool m_PaletteMissing = false;  // logged once a load

public:
    // "pieces": the kit's answer, kind=flower, a painted part done; then layer, painted (the
    // painted parts, "a+b"), the layers' order ("order0", "order1"), the palette's phase, whether
    // the brush carries a paint (loaded) and where a press reaches brush 1 and paint 1 (brush_x,
    // brush_y, paint_x, paint_y; -1 for none).
    void DeclareReport(TReportSheet& sheet) override;
};
