// CCollectorPuzzle (game type 66): pieces slid along straight tracks onto their targets. A
// piece ("mutex" not 0; 0 is scenery) runs on the segment from its "particle_fx_delta" to its
// "particle_fx_highlight_delta". A press on the topmost piece under the pointer grabs it; while
// the button is held and the pointer moves, the piece takes the point of its track's line
// nearest the pointer less the grab offset, and stays where it was when that point is off the
// track (1 pixel of play); a release within "min_length" of its "need_position" puts it there
// exactly (look 4), else it stays (look 1). Solved at a release when every piece stands exactly
// on its target, and at a restore of such a board. A track of no length is logged at the load and
// its piece never grabbed. Looks: 1 idle, 2 under the pointer, 3 grabbed, 4 placed. Input and
// the hint button wait 700 ms of play after the load; under a dialog only the hint button is
// set. Sounds: "press_sound" at the grab, "user_sound1" while the piece moves, "user_sound2" at
// the release. Saved: one point per element, its position (a grabbed piece at its pick-up
// place). Reset keeps the solved flag. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

class CCollectorPuzzle : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 5;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookGrabbed = 3;
    static constexpr int kLookPlaced = 4;

    CCollectorPuzzle();

    // The template's load, the pieces and their tracks checked (a track of no length logged).
    bool LoadDescription(const char* path) override;
    // Every element on its start place, its "first_state" frame and look 1; nothing grabbed.
    // The solved flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    // A piece with a track of no length is never grabbed.
    bool IsPickable(const TSpriteStates& e) override { return HasTrack(e); }
    void KeepState(TStateKeeper& keep) override;
    // The grabbed piece once more, over the others.
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0; }
    // Its track gives a direction: its ends lie apart by a finite length.
    static bool HasTrack(const TSpriteStates& e);
    // The place lies on the piece's track, within 1 pixel of play.
    static bool IsOnTrack(const TSpriteStates& piece, const engVector& place);
    bool AllPiecesPlaced() const;

    int Phase() const { return m_Phase; }
    // The grabbed piece; -1 for none.
    int Grabbed() const { return m_Carry.Carried(); }

    // "tracks": kind=tracks, open, ready, solved, phase, held (the grabbed piece, -1), and per
    // piece pK=INDEX,ID,CX,CY,PX,PY,NX,NY,AX,AY,BX,BY,LOOK,RIGHT (where a press reaches it, its
    // place, its target and its track's two ends on the design screen, its look, 1 when placed)
    // and pieces=N.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Slide(TSpriteStates& piece, const engVector& mouse);
    void Release(TSpriteStates& piece);
    void BeginPlay();

    int m_Phase = kIdle;
    TCarry m_Carry;
    engVector m_LastMouse;
};
