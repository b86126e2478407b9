// CPutSpriteInPoint_2 (game type 156): pieces dragged onto their points. A click (the button's
// release) takes a piece ("mutex" not 0 and at most 20); it hangs under the pointer, its corner
// half the first point's "mask_spt" picture away, until the next click drops it: on the first
// open point ("mutex" 100) its mask overlaps it goes to the point's "need_position" (an occupant
// there comes into the hand instead), anywhere else it flies home at 3330 px/s with
// "sound_lose". Solved once every point holds a piece whose "mutex" is its "need_state",
// judged on the update after the drop. With "type_no_demo" a right piece is locked on its
// point; with "gun_default_strings" 1 placed pieces join the strip (elements of "sequence" 1)
// that arrows 201 and 202 ("mutex" 200) scroll by "step" px/s, wrapped into
// "gun_delta_pos_kernel" by "arroy_rotation", and after the win the strip glides to
// "arroy_pos" first. Elements with a "particle_fx" run it; the first "mutex" 300 element's
// "movie" plays over the board. No start delay; the hint button on every frame. Occupants are
// kept in point order. Saved as points: the strip offset, then per element its "position" and
// (its "sequence", 0); a piece in the hand or flying home is saved at its start. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CPutSpriteInPoint_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kHanging = 1;
    static constexpr int kGliding = 5;
    static constexpr int kFlyingBack = 6;
    static constexpr int kPlaced = 9;
    static constexpr int kSolvedPhase = 10;

    static constexpr int kPoint = 100;
    static constexpr int kArrow = 200;
    static constexpr int kArrowRight = 201;
    static constexpr int kArrowLeft = 202;
    static constexpr int kMovieHolder = 300;

    CPutSpriteInPoint_2();

    bool LoadDescription(const char* path) override;
    // The start layout (the strip at its start offset), every element plain, no point taken,
    // nothing held; the effects and the movie run on; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The topmost shown element of non-zero "mutex"; none for a locked piece.
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    // "drag": the phase, ready (a click is taken now), held (the held piece's id, 0 for none),
    // solved, strip (the strip mode), hang (the pointer less this is where a taken piece's corner
    // goes) and offset (the strip's); per piece "pK=id,cx,cy,mutex" (where a click reaches it)
    // and "pieces", per point "tK=id,x,y,need_state,occupant id (0: none),open" (x, y its corner
    // on the screen) and "points", per arrow "aK=id,cx,cy" and "arrows".
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0 && e.mutex <= 20; }
    bool StripMode() const { return m_Words.gun_default_strings == 1; }
    // Every point holds a right piece (those get look 3); true without points.
    bool AreAllPointsRight();

    int Phase() const { return m_Phase; }
    // The piece in the hand or flying home; -1 for none.
    int Held() const { return m_Held; }
    // The piece on the point (element indices); -1 for none or no such point.
    int OccupantOf(int point) const;
    const engVector& StripOffset() const { return m_Offset; }

private:
    // Occupant slot of the point (its place in point order); -1 for no point.
    int SlotOf(int point) const;
    bool IsLocked(int piece) const;
    bool IsOpen(size_t slot) const;
    void ShiftStrip(float dx);
    void ScrollByArrow(const TSpriteStates& arrow, float dt);
    void Hover(int found);
    void StepHanging(const TMiniInput& input);
    void Take(int piece);

    int m_Phase = kIdle;
    TCarry m_Carry;
    int m_Held = -1;
    int m_Hovered = -1;
    engVector m_Offset;
    // The points in list order and each one's occupant (-1 empty).
    std::vector<int> m_Points;
    std::vector<int> m_Occupants;
    // Each element's "particle_fx", started at the load at its position plus
    // "particle_fx_delta" (field units), run on every frame and drawn over the element's look,
    // shown or not; by element index.
    std::vector<TOwnedEmitter> m_Effects;
    // Half the first point's mask picture: where a taken piece hangs from the pointer.
    engVector m_Hang;
    float m_Step = 0.0f;
    int m_MovieHolder = -1;
    TClipHolder m_Movie;
};
