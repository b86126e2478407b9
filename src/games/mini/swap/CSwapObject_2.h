// CSwapObject_2 (game type 102): numbered pieces ("sequence") on spots that the description's
// "points" join in pairs (points 2k and 2k + 1, and from the end m and m - 1). Two releases on
// pieces send them gliding to each other's spot, straight or, when both have a waypoint
// ("need_position" not (0, 0)), first to their own waypoint. Won when every joined pair of spots
// that holds two pieces holds numbers adding up to "max_count", tested as each glide ends.
// Roles by "mutex": 100 pieces (picked, lit, summed); any other nonzero element is found under
// the pointer but takes no pick. Looks: 1 idle, 2 under the pointer, 3 picked. Each element may
// carry a layered "movie", drawn over it and advanced every frame. Sounds: "press_sound" at a
// pick, the first pick's "user_sound1" while it glides and "user_sound2" as the glide ends.
// "step" is the glide speed (0 reads as 1; a negative one by its size, logged).
// Input waits more than 100 ms of play after the load; nothing moves under a dialog but the
// movies; the hint button is set every frame. Saved: every element's position (a glide under
// way ended first, so that a restore finds the pieces on spots); the sums are tested as a glide
// ends, not at a restore. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <utility>
#include <vector>

class CSwapObject_2 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kGliding = 7;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPicked = 3;
    static constexpr int kPiece = 100;

    CSwapObject_2();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kGliding; }
    bool IsPickable(const TSpriteStates& e) override { return e.mutex == kPiece; }
    void KeepState(TStateKeeper& keep) override;

    // Every pair of spots holding two pieces (placed on them exactly) sums to "max_count".
    bool CheckPairSums() const;
    // The pairs of spots as read from "points".
    const std::vector<std::pair<engVector, engVector>>& Pairs() const { return m_Pairs; }
    int Phase() const { return m_Phase; }

    // "sums": kind=sums, open, solved, phase, first (the pick's index, -1 for none), target
    // ("max_count"), eK=INDEX,CX,CY,X,Y,N per piece (where a release reaches it, its place on the
    // design screen, its number), pairK=AX,AY,BX,BY per pair of spots (design screen).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawElement(int index) override;

private:
    void ClearPicks();
    void Hover(const TMiniInput& input);
    void Press(const TMiniInput& input);
    // The glide one frame on; `finishing` puts both picks where the glide ends, silently.
    void Glide(float dt, bool finishing);
    void EndGlide(bool sounds);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    float m_Speed = 1.0f;
    std::vector<std::pair<engVector, engVector>> m_Pairs;
    // Where each element glides to, and after its waypoint, by index.
    std::vector<engVector> m_Targets;
    TElementMovies m_Movies;
};
