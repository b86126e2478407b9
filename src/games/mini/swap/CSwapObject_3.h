// CSwapObject_3 (game type 123): pieces on the ends of curved paths drawn on a turning hub. Two
// releases on pieces that one of the hub's paths joins send them gliding along it, each to the
// other's place; a button turns the hub, and its paths, by an eighth of a turn. Won when every
// counted piece stands within 2 of its "need_position".
// Roles by "mutex": 1 to 99 counted pieces, 101 to 999 pieces that move but do not count (both
// picked), 100 the turn button, 1000 the hub, whose "Points" hold its paths four to a path (a
// cubic Bezier curve: start, two control points, end; a last group under four is no path) and
// whose "position" is the centre they turn about. Looks: 1 idle, 2 under the pointer, 3 picked.
// Sounds: "press_sound" at each pick, "move_sound" while a piece glides, the first pick's
// "user_sound2" as a swap ends, the hub's "user_sound_rotate" while it turns, "sound_win".
// "step" is the speed of both motions (a swap takes 1 / step s, a turn pi/4 / step s; 0 reads
// as 1, a negative one by its size, logged).
// Input waits more than 300 ms of play after the load; nothing moves under a dialog; the hint
// button is set every frame. Saved: every element's position (a glide or turn under way ended
// first); the hub's turn is not kept, so a restore finds it as loaded. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <array>
#include <vector>

class CSwapObject_3 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSwapping = 7;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPicked = 3;
    static constexpr int kButton = 100;
    static constexpr int kHub = 1000;
    // An eighth of a turn.
    static constexpr float kTurnStep = 0.7853982f;
    // How near a piece must lie to a path's end, or to its goal.
    static constexpr float kNear = 2.0f;

    CSwapObject_3();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kTurning || m_Phase == kSwapping; }
    bool IsPickable(const TSpriteStates& e) override { return e.mutex < kHub; }
    void KeepState(TStateKeeper& keep) override;

    // Every counted piece within 2 of its goal.
    bool ArePiecesPlaced() const;
    // The point of a cubic Bezier curve at t.
    static engVector BezierPoint(const std::array<engVector, 4>& path, float t);

    int Phase() const { return m_Phase; }
    float HubAngle();

    // "hub": kind=hub, open, solved, phase, angle (the hub's, radians), first and second (the
    // picks' indexes, -1 for none), eK=INDEX,CX,CY,X,Y,NX,NY per piece (where a release reaches
    // it, its place and its goal on the design screen), bK=INDEX,CX,CY for the button, and
    // pathK=SX,SY,EX,EY per path (its ends on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999 && e.mutex != kButton; }
    static bool IsCounted(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    void ClearPicks();
    void Press(const TMiniInput& input);
    // The path joining the two picks, they taking the roles its ends give; false when none does.
    bool JoinPicks();
    // The turn or the glide one frame on; `finishing` ends it at once, silently.
    void Turn(float dt, bool finishing);
    void Glide(float dt, bool finishing);
    void EndTurn();
    int PathCount() const;
    std::array<engVector, 4> PathAt(int k) const;

    int m_Phase = kPicking;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    int m_HubIndex = -1;
    float m_Speed = 1.0f;
    float m_Target = 0.0f;
    float m_T = 0.0f;
    // The path the first pick glides along; the second takes it backwards.
    std::array<engVector, 4> m_Path{};
    // The hub's paths as loaded.
    std::vector<engVector> m_LoadedPaths;
};
