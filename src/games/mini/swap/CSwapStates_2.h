// CSwapStates_2 (game type 210): pieces each show one value out of blocks of looks. A press on a
// piece picks it (again: lets it go), a press on a second piece exchanges the two values at once.
// Won when every piece shows its "need_state": "sound_win" plays once, as the solved flag is
// set. A layered movie ("steam_right_anim" at "steam_position") is drawn over the board until it
// finishes; it is made once a game and handed back with it.
// Roles: "mutex" 1 the pieces ("brush" the value from 1, "first_state" the start, "need_state"
// the goal; "sequence" looks per value: the look of state s is (brush - 1) x sequence + s,
// 1 idle, 2 under the pointer, 3 picked, 4 in place; "need_angle" degrees, the turn at the start;
// "press_sound" at a pick and a let-go, "move_sound" of the first pick at an exchange); any
// other nonzero "mutex" lights under the pointer (look s) and is never picked. Shown elements
// only are drawn and found.
// Input waits until 700 ms of play have passed; the movie plays on meanwhile; nothing runs under a
// dialog. Nothing is kept: the saved text is an empty list that no restore takes. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CLayeredMovie;

class CSwapStates_2 : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kPiece = 1;

    CSwapStates_2();
    ~CSwapStates_2() override;

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;

    int Phase() const { return m_Phase; }
    // The picked piece's index, -1 for none.
    int Picked() const { return m_Picked; }
    // Every piece shows its goal (also with no pieces).
    bool AreAllPiecesPlaced() const;
    const CLayeredMovie* Movie() const { return m_Movie; }

    // "states": kind=states, open, ready, solved, phase, picked, eK=INDEX,CX,CY,BRUSH,NEED per
    // piece (where a press reaches it).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // State s: a piece's within its value's block, any other element's look s.
    void ShowState(TSpriteStates& element, int state);
    void Hover(const TMiniInput& input);
    void Press(TSpriteStates& piece, int index);
    void StartPieces();

    int m_Phase = kPlaying;
    int m_LastUnder = -1;
    int m_Picked = -1;
    CLayeredMovie* m_Movie = nullptr;
};
