// CReversy (game type 214): reversi against the computer on a free set of cells. "strings"
// lists the cells, one text per row, pieces "x,y" separated by "|" (a piece's index is its
// column); "random_objects" the start: its first text the player's stones, every later one the
// computer's, pieces "column,row". The player's legal moves are shown; a click (the button's
// release) on one places the stone and turns every enclosed stone; one second later the
// computer plays the legal move that comes last in cell order, whatever it turns. When the side
// to move has none, the game ends: won when the player has at least as many stones (a tie
// wins), else lost with "back_translate_4" and the loss dialog ("fire_anim", screen 2), whose
// closing starts the game again; without that dialog the game starts again on the next frame.
// Roles by "mutex": 1 the player's stone, 2 its move hint (picture 2 under the mouse), 10 the
// computer's stone, 11 its move hint, 100 the board layer the cells and counts are drawn just
// before. Sounds: "back_translate_1" the player's stone, 2 the computer's, 3 a click on no move.
// Count texts: font "gun_anim", box "fire_position", place "arroy_pos" (the player's);
// "trap_anim", "steam_position", "gun_delta_pos" (the computer's). Input opens once more than
// 700 ms of play have passed. Saved: ints, the turn (1 in the computer's wait) then each cell's
// stone (1, 10 or 0). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CTextBox;

class CReversy : public CTemplateMiniGame
{
public:
    static constexpr int kPlayerTurn = 0;
    static constexpr int kComputerWait = 5;
    static constexpr int kLost = 9;
    static constexpr int kWon = 10;

    static constexpr int kEmpty = 0;
    static constexpr int kPlayer = 1;
    static constexpr int kPlayerMove = 2;
    static constexpr int kComputer = 10;
    static constexpr int kComputerMove = 11;
    static constexpr int kBoardMutex = 100;
    static constexpr float kComputerWaitSeconds = 1.0f;

    struct TCell
    {
        int column = 0;
        int row = 0;
        float x = 0.0f;
        float y = 0.0f;
        int state = kEmpty;
        int hover = 0;
    };
    // The legal moves of the side last looked at, each with the stones it turns: cells by index,
    // so that the order is the cells' order.
    using TMoves = std::map<int, std::set<int>>;

    CReversy();
    // Where the count texts are whole; the loss dialog is no longer heard once the game goes.
    ~CReversy() override;

    // The start position, the player's turn; both counts 0.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The board under the board element's look.
    void DrawElement(int index) override;

    void SetUpStones();
    void CountStones();
    void ClearMoveHints();
    // The cell at (column, row); -1 for none.
    int CellAt(int column, int row) const;
    // From the stone of cell `from` along (dc, dr): the empty cell that ends a run of the other
    // side's stones becomes a move turning that run.
    void ScanLine(int from, int dc, int dr);
    void CollectMoves(int from);
    void FindMoves(int side);
    void ShowMoves(int side);
    void BeginPlayerTurn();
    void CheckGameEnd();
    // The last cell within the click radius of the point; -1 for none.
    int FindCellUnderMouse(const engVector& point) const;
    void DrawBoard();
    // The turn value a save writes: 1 in the computer's wait, else 0.
    int Turn() const { return m_Phase == kComputerWait ? 1 : 0; }

    int m_Phase = kPlayerTurn;
    bool m_Started = false;
    // The end test found the game lost without a dialog: it starts again on the next frame.
    bool m_ResetPending = false;
    int m_PlayerStone = -1;
    int m_PlayerHint = -1;
    int m_ComputerStone = -1;
    int m_ComputerHint = -1;
    std::vector<TCell> m_BoardCells;
    TMoves m_MoveTargets;
    float m_ComputerWait = 0.0f;
    int m_PlayerCount = 0;
    int m_ComputerCount = 0;
    // The loss dialog ("fire_anim" of the play screen), bound at the first load that finds it:
    // its close with a result starts the game again.
    TScreenDialog m_LossDialog;
    bool m_LossBound = false;
    std::unique_ptr<CTextBox> m_PlayerText;
    std::unique_ptr<CTextBox> m_ComputerText;

public:
    // "board": count (cells), kind=reversi, phase, turn (1 while the computer waits), started,
    // player, computer (the last counts) and cK=COLUMN,ROW,X,Y,STATE per cell (its middle on the
    // design screen; its state).
    void DeclareReport(TReportSheet& sheet) override;
};
