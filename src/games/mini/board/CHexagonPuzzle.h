// CHexagonPuzzle (game type 76): a duel on hexagonal cells, the player (side 1) against the
// computer (side 2). A side moves one of its pieces to an empty cell: one step away the piece is
// copied (the origin stays), two steps away it jumps (the origin empties); every opposing piece
// next to the arrival cell then changes sides, each with a particle stream from the arrival
// ("accept_particle") and the side's capture movie ("gun_anim" the player's, "trap_anim" the
// computer's) over the captured cells. The game ends when no cell is empty, a side has no piece
// left, or neither side can move: more pieces than the computer win (the dialog
// "MinigameHexagonWinDialog", whose close with a result solves the game), anything else, a tie
// too, loses ("MinigameHexagonLoseDialog", whose close starts the board again).
// Cells: "random_objects", one text per cell, "id=OWNER|x=X|y=Y" (0 empty, 1 player, 2 computer),
// relative to the field origin; neighbours are found by probing "width_segment" x
// "height_segment" around each cell (both hexagon orientations).
// Roles by "mutex": 1 the player's piece, 2 the computer's (looks by highlight: 1 normal, 2 under
// the pointer, 3 selected; look 1 while moving; "user_sound1" while moving; the player piece's
// "cursor"), 10 the jump-target mark, 11 the copy-target mark. Sounds: "back_translate_1" a
// selection, 2 a move, 3 a capture, 4 the loss, 5 the win; "user_sound1" the player captured,
// "user_sound2" the computer. Counts: font "steam_def_anim" at "fire_position" (the player's)
// and "steam_position". Input is a press. Saved: the circles record (each cell's index and
// owner, the moving side, the turn, the state as it resumes, the move's two cells).
// Game thread only.
#pragma once

#include "engine/engVector.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TScreenDialog.h"

#include <vector>

class CEngineFont;

class CHexagonPuzzle : public CTemplateMiniGame
{
public:
    enum EState : int
    {
        kPlayerTurn = 0,
        kMoving = 1,
        kCaptures = 2,
        kCaptureShow = 3,
        kComputerTurn = 4,
        kComputerPause = 5,
        kGameOver = 6,
        kWon = 7,
    };
    static constexpr int kEmpty = 0;
    static constexpr int kPlayer = 1;
    static constexpr int kComputer = 2;
    static constexpr int kJumpMark = 10;
    static constexpr int kCopyMark = 11;

    static constexpr int kNormal = 1;
    static constexpr int kHovered = 2;
    static constexpr int kSelected = 3;
    static constexpr int kCopyTarget = 4;
    static constexpr int kJumpTarget = 5;

    static constexpr float kMoveSpeed = 5.0f;
    static constexpr float kComputerPauseSeconds = 0.5f;

    struct HexCell
    {
        int owner = kEmpty;
        engVector position;
        int highlight = kNormal;
        std::vector<int> neighbours; // cell indexes, one step away
        std::vector<int> jump_cells; // two steps away
    };

    // A stream of particles from the arrival cell toward one captured cell (design units).
    struct TCaptureStream
    {
        TOwnedEmitter emitter;
        engVector start;
        engVector target;
    };

    // A move of the computer: origin and target cells, and what it gains.
    struct TMove
    {
        int from = -1;
        int to = -1;
        int score = 0;
    };

    CHexagonPuzzle();
    // Any dialog of the game still shown is closed without a result, and no longer heard.
    ~CHexagonPuzzle() override;

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawExtras() override;
    void DeclareReport(TReportSheet& sheet) override;

    // The board from the description: cells, their neighbours and jumps, the player on turn.
    void SetupBoard();
    // The lose dialog closed: the streams go, the board starts again.
    void RestartBoard();
    bool CanMove(int side) const;
    // 1 a copy (to is a neighbour of from), 2 a jump, else 0.
    int MoveKind(int from, int to) const;
    void StartMove(int side, int from, int to, int kind);
    // Every candidate of the computer with the highest score.
    std::vector<TMove> BestComputerMoves() const;
    int Count(int side) const;
    // The last cell whose rectangle around its centre holds the point; -1 for none.
    int CellAt(const engVector& point) const;
    bool IsCell(int index) const { return index >= 0 && static_cast<size_t>(index) < m_Cells.size(); }
    // The state a save writes so that play resumes from it, and the turn beside it.
    int ResumeState() const;
    int ResumeTurn() const;

    std::vector<HexCell> m_Cells;
    int m_State = kPlayerTurn;
    int m_Turn = kPlayer;
    float m_CellWidth = 0.0f;
    float m_CellHeight = 0.0f;
    engVector m_MatchTolerance;
    int m_MovingOwner = 0;
    int m_MoveFrom = -1;
    int m_MoveTo = -1;
    engVector m_MovingPoint;
    int m_HoveredCell = -1;
    int m_SelectedCell = -1;
    TMove m_ComputerMove;
    float m_ComputerPause = 0.0f;
    std::vector<engVector> m_CapturedPoints;
    std::vector<TCaptureStream> m_CaptureEffects;
    TClipHolder m_PlayerCaptureMovie;
    TClipHolder m_ComputerCaptureMovie;
    CEngineFont* m_CountFont = nullptr;
    TScreenDialog m_LoseDialog;
    TScreenDialog m_WinDialog;
    int m_PlayerPiece = -1;
    int m_ComputerPiece = -1;
    int m_JumpMark = -1;
    int m_CopyMark = -1;

private:
    void StepPlayer(const TMiniInput& input);
    void StepCaptures();
    void StepCaptureShow(float dt);
    void StepComputer();
    void ClearTargets();
    // The end when no cell is empty, a side has none, or neither side can move: the dialog of
    // the result opens.
    bool EndIfOver();
    void OpenResultDialog();
    void DrawPiece(CSprite* sprite, const engVector& at) const;
    CSprite* CellLook(const HexCell& cell) const;
};
