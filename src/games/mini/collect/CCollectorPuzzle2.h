// CCollectorPuzzle2 (game type 108): carry the pieces home on a board of two modes. A click
// (release) picks a loose piece ("mutex" 1 to 99) up, the next drops it: it snaps onto its
// "need_position" when dropped there (its "mask2_spt" under the pointer, else closer than
// "divide_min_lim") while the board shows its mode ("sequence"), else it flies back to its
// start. The switch (the first "mutex" 100) toggles the mode while a short movie plays; the
// mode element (the first whose "mutex" is the switch's "sequence") keeps the mode as its state
// index and shows it by its first two looks. Placed pieces of the other mode are hidden. Solved
// when every piece is placed. Input opens once more than 700 ms of game time have passed since
// the load. Saved: one point per element, its position, a carried piece at its start. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/collect/CollectorTargets.h"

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

    CCollectorPuzzle2();
    // The two switch movies given back.
    ~CCollectorPuzzle2() override;

    // The board as loaded (the mode element on the mode it was loaded with), every element but
    // the mode element idle, the placed pieces refreshed, nothing carried.
    void ResetPlay() override;
    // One point per element, its position; a carried piece is written at its start position.
    // Read: each element takes the next point as its position while points remain, then the
    // pieces are refreshed.
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;
    // Hover (a placed piece under the pointer counts as nothing), then the phase's rule.
    void Step(const TMiniInput& input, float dt) override;
    // The switch movie over the mode element.
    void DrawElement(int index) override;

    // "mutex" 1 to 99, but for the mode element, whose state index is the mode.
    bool IsPiece(const TSpriteStates& e) const { return e.mutex >= 1 && e.mutex <= 99 && IndexOf(&e) != m_ModeElement; }
    static bool IsPlaced(const TSpriteStates& e) { return IsOnNeedPosition(e); }
    // Placed pieces show when they belong to the mode shown (state 3), loose ones take state 1.
    void RefreshPieces();
    bool AreAllPiecesPlaced();
    // The mode the board shows: the mode element's state index (0 without one).
    int CurrentMode() const { return ElementAt(m_ModeElement) ? ElementAt(m_ModeElement)->currentState : 0; }
    // The dragged piece, let go at `mouse`, is taken by its target.
    bool IsDropAccepted(const TSpriteStates& piece, const engVector& mouse);

    float m_ReturnSpeed = 1.0f;
    // Element indices; -1 for none.
    int m_Dragged = -1;
    int m_ModeElement = -1;
    int m_Switch = -1;
    int m_HoverIndex = -1;
    int m_Phase = kIdle;
    engVector m_GrabOffset;
    CLayeredMovie* m_RunningMovie = nullptr;

private:
    void ReleaseMovies();
    void ClickInIdle(int index, const engVector& mouse);
    void Drop(const engVector& mouse);
    void UpdateSwitch(float dt);
    // Exchanges the mode element's first two looks and toggles its state index.
    void ToggleMode();

    // The movies taken at load ("steam_right_anim", "steam_wrong_anim"), given back at the end.
    CLayeredMovie* m_RightMovie = nullptr;
    CLayeredMovie* m_WrongMovie = nullptr;

public:
    // "collect" (DeclareCollectWords), kind=modes, mode (the mode shown), held (the carried
    // element, -1 for none): pieces (p, right when placed), the switch (s) and the mode element
    // (m).
    void DeclareReport(TReportSheet& sheet) override;
};
