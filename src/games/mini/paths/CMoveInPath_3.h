// CMoveInPath_3 (game type 175): a walker run by a program of arrow tiles on a grid of cells.
// The grid is "width" x "height" cells whose centres are the description's "points", row by
// row; the walker stands on the cell whose point is nearest. Tiles ("mutex" 20 + k, carried out
// at step k) hold a direction in "brush" (1 right, 2 down, 3 left, 4 up), turned on by a click
// through 1 .. "sequence"; the start button ("mutex" 201) runs the program one cell a step, at
// least "pause_time" a step, at "coeff_swap" x 333 units a second. The walker ("mutex" 200) has
// its goal cell in "need_position", its traps in "neighbors" ("id,state,column,row|..."), its push
// cells in "Animations" ("direction:column,row;column,row"); the cells "arroy_pos" and
// "gun_delta_pos" are walls. Indicators ("mutex" 210) show entry k of their "neighbors" list at
// step k. The run wins on the goal, fails when the tiles run out, off the board or on a trap
// whose element shows the trap's state (the board goes back after a pause). Looks: tiles 1 + 2 x
// (direction - 1) idle, one more lit; the start button 1 idle, 2 under the pointer, 3 pressed, a
// page of "sequence" looks for the run; the walker 1 right, 3 left, 2 at the goal; "mutex" 999
// 3 at the goal. Input is the button's press, 700 ms after the load; without a walker or a
// start button (logged at load) the game stays as loaded. Saved: every element's "brush". Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CMoveInPath_3 : public CTemplateMiniGame
{
public:
    static constexpr int kWalkerMutex = 200;
    static constexpr int kStartMutex = 201;
    static constexpr int kFirstTileMutex = 20;
    static constexpr int kLastTileMutex = 100;
    static constexpr int kIndicatorMutex = 210;
    static constexpr int kGoalSignMutex = 999;

    static constexpr int kEditing = 0;
    static constexpr int kDeciding = 3;
    static constexpr int kWalking = 5;
    static constexpr int kFailed = 9;
    static constexpr int kWon = 10;

    static constexpr int kRight = 1;
    static constexpr int kDown = 2;
    static constexpr int kLeft = 3;
    static constexpr int kUp = 4;

    struct TCell
    {
        int column = 0;
        int row = 0;
        bool operator==(const TCell&) const = default;
    };
    struct TTrap
    {
        int id = 0;
        int state = 0;
        float column = 0.0f;
        float row = 0.0f;
    };
    struct TPush
    {
        int direction = 0;
        float column = 0.0f;
        float row = 0.0f;
    };

    CMoveInPath_3();

    bool IsSolved() override { return m_State == kWon; }
    bool LoadDescription(const char* path) override;
    // The board back: the walker at its start, looks idle; the tiles keep their directions.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex != kIndicatorMutex; }
    // Looks by page: a tile's look within its direction's pair, the start button's within its
    // page of "sequence".
    void SetLook(TSpriteStates& element, int look) override;
    // A caught walker tinted in place of its look; each element's particle effect over it.
    void DrawElement(int index) override;
    // Each element's "brush"; read back, a tile's direction outside 1..4 is logged and kept.
    void KeepState(TStateKeeper& keep) override;
    // A text written won (its solved mark) is won for good, as the play that wrote it.
    bool Deserialize(const char* text) override;

    // The walker's traps and pushes as their texts read (pieces too short left out).
    static std::vector<TTrap> ParseTraps(const std::string& text);
    static std::vector<TPush> ParsePushes(const std::vector<std::string>& texts);
    static TCell Moved(TCell cell, int direction);

    // The walker's cell; false when there is none (no walker, no points, no grid).
    bool GetWalkerCell(TCell* cell);
    // The point of a cell; false outside the grid or past the points.
    bool GetCellPoint(TCell cell, engVector* point) const;

    int State() const { return m_State; }
    int StepCount() const { return m_StepCount; }
    bool IsOffBoard() const { return m_OffBoard; }
    int Walker() const { return m_Walker; }
    const std::vector<TTrap>& Traps() const { return m_Traps; }
    const std::vector<TPush>& Pushes() const { return m_Pushes; }
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;

private:
    bool IsTile(const TSpriteStates& e) const { return e.mutex >= kFirstTileMutex && e.mutex <= kLastTileMutex; }
    void ShowIndicators();
    bool CheckGoal();
    bool CheckTraps();
    bool PlanStep();
    bool MoveWalker(float dt);
    // Every element's "particle_fx" effect made anew, placed and started (the load and Reset);
    // RunParticles advances them once the start delay is over.
    void MakeEffects();
    void RunParticles(float dt);
    // The state an element shows after step k's indicators, if only indicators change.
    int StateAfterStep(int index, int step) const;

    int m_State = kEditing;
    int m_Walker = -1;
    int m_StartButton = -1;
    // A walker or a start button is missing: the game stays as loaded.
    bool m_Inert = true;
    engVector m_WalkerStart;
    engVector m_Target;
    // The grid's "width" and "height", 0 for a count below 0.
    int m_Columns = 0;
    int m_Rows = 0;
    int m_StepCount = 0;
    float m_StepTimer = 0.0f;
    float m_Speed = 1.0f;
    bool m_OffBoard = false;
    bool m_ReachedGoal = false;
    int m_Channel = 0;
    std::vector<TTrap> m_Traps;
    std::vector<TPush> m_Pushes;
    // By element index: an indicator's looks by step; the element's "particle_fx" effect.
    std::vector<std::vector<int>> m_IndicatorLooks;
    std::vector<TOwnedEmitter> m_Effects;
};
