// CDarklabyrinth (game type 219): a figure in an unlit labyrinth, only a patch of light round it
// visible. Each release of the button sends the figure walking toward the point: it turns to face
// it, walks at its "speed" (units per second), slides along a wall that blocks the straight way
// and stops within "divide_max_lim" of the point on both axes. Touching the trap puts everything
// back to its start (and another 700 ms pass before input counts); touching the exit solves the
// game, the reset winning when both are touched by one step.
// Elements by "id": 301 the figure ("need_delta_first_angle" its start angle in degrees), 11 the
// light (it follows the figure; four shade bands lie round its picture, within the game's
// window), 101 the walls, 401 the trap, 501 the exit, each tested by its "mask_spt"
// (TMaskWalker). Numbered, shown elements light under the pointer (look 2). Everything is placed
// from the field's origin, so the walk, the pick and the shade keep together in a mini window
// anywhere on the screen.
// Input waits 700 ms after the load and after every reset; nothing runs while a dialog is open,
// and the hint button is set only on frames that take input. A description without the figure
// is logged and stays still. Saved: an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/ShadeBands.h"
#include "games/framework/TMaskWalker.h"

#include <string>

class CDarklabyrinth : public CTemplateMiniGame
{
public:
    static constexpr int kLight = 11;
    static constexpr int kWalking = 0;
    static constexpr int kExitReached = 10;
    // Stand-ins for a speed or a reach that is not above 0 (logged at load).
    static constexpr float kFallbackSpeed = 100.0f;
    static constexpr float kFallbackReach = 2.0f;

    CDarklabyrinth();

    bool LoadDescription(const char* path) override;
    // The start layout back (the figure at its start angle), phase 0; the walk and its target
    // stay: a figure on its way sets off again once input opens.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The shade after the light.
    // The game's drawing, clipped to its window: the light and its shade stay inside it.
    void Render() override;
    void DrawElement(int index) override;

    // The bands round the light as it is drawn; empty without a light.
    TShadeBands ShadeBands();
    bool IsNearTarget(const engVector& at) const;

    int m_Phase = kWalking;
    bool m_Walking = false;
    // Field units, as the elements' places.
    engVector m_Target;
    engVector m_Direction;
    int m_LightIndex = -1;
    float m_Reach = kFallbackReach;
    TMaskWalker m_Walker;

public:
    // The test hook's answers (CBaseGame::ReportForTests). "walker": kind=walker phase walking
    // (0, 1) token=X,Y (the figure, design units) count (1 with a figure, else 0); "walker_grid":
    // TMaskWalker::ReportGrid's words in cells of 16 ('2' where the figure touches the exit).
    std::string ReportForTests(const std::string& question) override;
};
