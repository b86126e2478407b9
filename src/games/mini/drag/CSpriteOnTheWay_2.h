// CSpriteOnTheWay_2 (game type 237): pieces dragged along a track. Held over a piece ("mutex"
// 100, placed or not), the button takes it (look 3, "press_sound"); while held it glides toward
// the pointer at "divide_min_lim" px/s, standing still within "divide_max_lim" of it on both
// axes, only over the opaque pixels of the track (id 11; where a step would leave it, it slides
// along x, else along y, at 1.3 times the step) and never into another piece: a step after which
// its "mask_spt" overlaps another piece's is undone. At the release ("move_sound", look 1) every
// piece closer than "coeff_swap" to its "need_position" snaps there ("sound_win"; look 4; a
// third piece of one "brush" on its mark plays "user_sound1"), and the game is won when every
// piece is in place; the solved flag follows on the next update. The same check runs at the
// load and at Reset. Other nonzero "mutex" elements light under the pointer. Input waits 700 ms
// after the load; nothing runs under a dialog. The track, the pieces and the numbers are checked
// at the load. Saved: an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

class CSpriteOnTheWay_2 : public CTemplateMiniGame
{
public:
    static constexpr int kTrackId = 11;
    static constexpr int kPiece = 100;

    static constexpr int kIdle = 0;
    static constexpr int kDragging = 3;
    static constexpr int kWon = 10;

    // Stand in for a speed or a snap distance that is not above 0 (logged at the load).
    static constexpr float kFallbackSpeed = 200.0f;
    static constexpr float kFallbackSnap = 8.0f;

    CSpriteOnTheWay_2();

    // The template's load, the track found, the roles and numbers checked, every element look 1
    // (with two looks), then the placement check.
    bool LoadDescription(const char* path) override;
    // The start layout, the placement check, idle, nothing dragged.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    int Phase() const { return m_Phase; }
    // The piece dragged; -1 for none.
    int Dragged() const { return m_Carry.Carried(); }
    // Both axes closer than "divide_max_lim".
    bool IsWithinDeadZone(const engVector& a, const engVector& b) const;
    // The dragged piece's mask overlaps another piece's.
    bool OverlapsOtherPiece();
    // Snaps what is close enough; true when every piece is in place (also with none).
    bool CheckPlacement();

    // "track": kind=track, open, ready, solved, phase, dragged, near ("divide_max_lim"), snap
    // ("coeff_swap"), per piece pK=INDEX,CX,CY,PX,PY,NX,NY,LOOK (where a press reaches it, its
    // place and its mark on the screen) and pieces, and w0=X,Y,POINTS (the track's place and its
    // "Points", "x:y+...", which players' scripts read as its sidings) and ways.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BeginPlay();
    void DragStep(TSpriteStates& piece, const engVector& mouse, float dt);
    bool IsOnTrack(const engVector& place);

    int m_Phase = kIdle;
    int m_Track = -1;
    TCarry m_Carry;
};
