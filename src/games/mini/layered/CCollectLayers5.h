// CCollectLayers5 (game type 170): pop-up targets. In each layer, targets ("mutex" 200) and
// decoys (100) rise from "max_height" to "min_height" at "speed" pixels a second, swaying
// ("need_position": x radians a second, y pixels wide) and turning ("velocity_angle"), wait
// "min_length" seconds and rise again; in the layers listed in "divide_anim_arroy" they blink to
// their "icon_spt" at the intervals of "Points". A click on a target scores its "paint" (with
// "ints", the points each layer needs) or, without "ints", takes it out of its layer; a layer
// is passed with its points (or its targets gone), and a negative score steps back a layer. The
// static element of "mutex" 1000 is the progress bar, drawn clipped to the scored part. The
// mini window's close button shows while the game runs. Its row: no input delay, its step on
// every frame (the background sound and the close button also under a dialog), a press when the
// button goes up on an element of the layer, its rotation undone. Saves the layer and the score.
// Game thread only.
#pragma once

#include "engine/engDesignToWindow.h"
#include "games/mini/layered/CLayeredMiniGame.h"

#include <vector>

class CCollectLayers5 : public CLayeredMiniGame
{
public:
    static constexpr int kDecoy = 100;
    static constexpr int kTarget = 200;
    static constexpr int kProgressBar = 1000;

    // The run-time part of a target or decoy.
    struct TRiser
    {
        bool rising = false;
        float wait = 0.0f;
        int blinks = 0;
        float blinkTimer = 0.0f;
        float sway = 0.0f;
    };

    CCollectLayers5();
    ~CCollectLayers5() override = default;

    bool Init() override;
    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: targets rise from below its bottom.
    void Render() override;
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;
    // The elements in no layer and the movies of "mutex" 0 beneath the current layer.
    void ComposeDrawOrder(std::vector<int>& order) override;
    void DrawBeneath() override;

    // True when the game is complete (see the class comment); moves between layers.
    bool CheckLayer();
    bool IsBlinkLayer(int layer) const;
    // The bar's filled part in percent (0 with no points at all).
    int ProgressPercent() const;
    // The clip of the bar's filled part in a window of W x H pixels: the part (x, y + h - h p /
    // 100, w, h p / 100) of the bar at (x, y) mapped as the design screen is shown there.
    static TWindowClip ProgressClip(const engVector& place, float width, float height, int percent, float windowW,
                                    float windowH, bool stretched);
    TRiser& RiserOf(const TSpriteStates& element);

    // The score.
    int m_Points = 0;
    std::vector<int> m_BlinkLayers;

private:
    void SetUpLoaded();
    void StepRisers(float dt);
    // False when the element left the layer's list.
    bool StepRiser(TSpriteStates& e, float dt);
    void StepInput(const TMiniInput& input);
    void Hit(TSpriteStates& target);
    void RebuildSprites(TSpriteStates& e);
    void DrawProgressBar(const TSpriteStates& bar);
    void StartBlink(TSpriteStates& e, size_t interval);

    std::vector<TRiser> m_Risers;

public:
    // "layers" of kind popup, busy only while input waits (its targets rise and fall while it
    // takes clicks): A 1 while the element rises, B its y.
    void DeclareReport(TReportSheet& sheet) override;
};
