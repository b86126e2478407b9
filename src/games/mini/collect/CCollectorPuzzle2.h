// CCollectorPuzzle2 (game type 108): carry the pieces home on a board of two modes. A click
// (release) picks a loose piece ("mutex" 1 to 99) up, the next drops it: it snaps onto its
// "need_position" when dropped there (its "mask2_spt" under the pointer, else closer than
// "divide_min_lim") while the board shows its mode ("sequence"), else it flies back to its
// start. The switch (the first "mutex" 100) toggles the mode while a short movie plays; the
// mode element (the first whose "mutex" is the switch's "sequence") keeps the mode as its state
// index and shows it by its first two looks. Placed pieces of the other mode are hidden. Solved
// when every piece is placed. Saved: one point per element, its position. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClickEdge.h"

#include <cstdint>

class CLayeredMovie;

class CCollectorPuzzle2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kReturning = 6;
    static constexpr int kSwitching = 8;
    static constexpr int kSwitchMutex = 100;
    static constexpr uint32_t kInputDelayMs = 700;

    CCollectorPuzzle2() = default;
    // Hint button back to 0; the two switch movies given back.
    ~CCollectorPuzzle2() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    bool IsSolved() override { return m_Solved; }
    // Every element back at its start and shown, the mode element on mode 0, nothing carried.
    void Reset() override;
    // A carried piece is written at its start position.
    char* Serialize() override;
    // Each element takes the next point as its position while points remain, then the pieces
    // are refreshed. False, nothing changed, for a bad text or a point that is no number.
    bool Deserialize(const char* text) override;
    bool LoadDescription(const char* path) override;

    // "mutex" 1 to 99, but for the mode element, whose state index is the mode.
    bool IsPiece(const TSpriteStates& e) const { return e.mutex >= 1 && e.mutex <= 99 && &e != m_ModeElement; }
    static bool IsPlaced(const TSpriteStates& e) { return e.position == e.need_position; }
    // The topmost numbered element under the design point.
    TSpriteStates* FindElementAtPoint(const engVector& point);
    // Placed pieces show when they belong to the mode shown (state 3), loose ones take state 1.
    void RefreshPieces();
    bool AreAllPiecesPlaced();
    // The mode the board shows: the mode element's state index (0 without one).
    int CurrentMode() const { return m_ModeElement ? m_ModeElement->currentState : 0; }
    // The dragged piece, let go at `mouse`, is taken by its target.
    bool IsDropAccepted(const TSpriteStates& piece, const engVector& mouse);

    float m_ReturnSpeed = 1.0f;
    TSpriteStates* m_Dragged = nullptr;
    TSpriteStates* m_ModeElement = nullptr;
    TSpriteStates* m_Switch = nullptr;
    int m_Phase = kIdle;
    // The millisecond clock (MiniGameNowMs) at the end of the last load.
    uint32_t m_StartTime = 0;
    bool m_InputReady = false;
    TSpriteStates* m_Hovered = nullptr;
    engVector m_GrabOffset;
    CLayeredMovie* m_RunningMovie = nullptr;
    TClickEdge m_Click{EClickEdge::Release};

private:
    void ReleaseMovies();
    void ClickInIdle(TSpriteStates& element, const engVector& mouse);
    void Drop(const engVector& mouse);
    void UpdateSwitch(float dt);
    // Exchanges the mode element's first two looks and toggles its state index.
    void ToggleMode();

    // The movies taken at load ("steam_right_anim", "steam_wrong_anim"), given back at the end.
    CLayeredMovie* m_RightMovie = nullptr;
    CLayeredMovie* m_WrongMovie = nullptr;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
