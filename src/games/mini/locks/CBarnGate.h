// CBarnGate (game type 40): a gate of boards (every element of "mutex" 0, in list order; the
// others are scenery). While the button is held on a board, with no board sliding and at least
// three boards up, the board slides down 2 px an update to 48 px below its start (a board
// already down is pressed again and stays down). Once three boards are down and none slides,
// they are compared with the combination, "points" (one per board: a board belongs to it when
// its point's x, cut to an integer, is not 0): the right three solve the gate and stay down;
// otherwise every board down but the last pressed slides back up, 2 px an update. Updates are
// steps of 1/60 s (TFixedStep). Saved as every element's position; a restored board is up when
// at its start, else down (three down are compared at the next update). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CBarnGate : public CTemplateMiniGame
{
public:
    static constexpr int kUp = 0;
    static constexpr int kDown = 1;
    static constexpr int kSlidingUp = 2;
    static constexpr int kSlidingDown = 3;
    static constexpr int kBoardMutex = 0;
    static constexpr float kSlideStep = 2.0f;
    static constexpr float kSlideDepth = 50.0f;

    CBarnGate();

    // The boards of this load, all up.
    bool LoadDescription(const char* path) override;
    // Every element at its start in look 1, every board up; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // A board slides (until the gate is solved: the boards sent back then stay).
    bool IsMidMove() override;
    void KeepState(TStateKeeper& keep) override;
    // The topmost element under the point, scenery too.
    int PickByGame(const engVector& point) override;

    // The board states in board order, and the element index of each board.
    std::vector<int> BoardStates() const;
    const std::vector<int>& Boards() const { return m_Boards; }
    // Whether board i is in the combination.
    bool IsChosen(size_t board) const;
    int LastPressed() const { return m_LastPressed; }
    // The y at which a board sliding down from `startY` comes to rest.
    static float DownY(float startY);

    // "pieces" (busy while a board slides; a board down counts right) with boards (element
    // indices), chosen (1 or 0 per board) and states (per board).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void FindBoards();
    int CountInState(int state) const;
    bool IsAnyBoardSliding() const;
    bool CheckPattern() const;
    void Press(int index);
    void SlideOnce();
    // The entry of the element's board; -1 for no board.
    int BoardOf(int index) const;

    std::vector<int> m_Boards;
    std::vector<int> m_States;
    int m_LastPressed = -1;
};
