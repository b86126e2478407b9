// Clabyrinth (game type 215): a token steered through a maze by four direction buttons. While
// the button is held on one, the token takes a step of its "speed" (units per second) that way
// each frame and faces it, unless its mask would then overlap the walls' (TMaskWalker); the
// button's "press_sound" plays meanwhile. Touching the trap puts every element back to its
// start; touching the exit solves the game on the next frame, the reset winning when both are
// touched by one step.
// Elements: 301 the token (looks 1 up, 2 left, 3 right, 4 down), 101 the walls, 401 the trap,
// 501 the exit (each by its "mask_spt"); "mutex" 10 the buttons (looks 1 plain, 2 under the
// pointer), whose "id" gives the way: 11 up, 12 left, 13 right, 14 down (another id only
// sounds). A reset turns every element to its "first_angle" (degrees).
// Input waits 700 ms after the load; nothing runs while a dialog is open, and the hint button
// is set only on frames that take input. A description without the token is logged and stays
// still. Saved: an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TMaskWalker.h"

#include <string>

class Clabyrinth : public CTemplateMiniGame
{
public:
    static constexpr int kButton = 10;
    static constexpr int kUp = 11;
    static constexpr int kLeft = 12;
    static constexpr int kRight = 13;
    static constexpr int kDown = 14;
    static constexpr int kPlaying = 0;
    static constexpr int kExitReached = 10;
    // Stands in for a speed that is not above 0 (logged at load).
    static constexpr float kFallbackSpeed = 100.0f;

    Clabyrinth();

    bool LoadDescription(const char* path) override;
    // The start layout back, every element turned to its "first_angle"; phase 0.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex == kButton; }

    int m_Phase = kPlaying;
    TMaskWalker m_Walker;

public:
    // The test hook's answers (CBaseGame::ReportForTests). "walker": kind=walker phase walking=0
    // token=X,Y input (0, 1) count (1 with a token, else 0), and up, left, right, down=X,Y where
    // a press reaches each button (design units); "walker_grid": TMaskWalker::ReportGrid's words
    // in cells of 16.
    std::string ReportForTests(const std::string& question) override;
};
