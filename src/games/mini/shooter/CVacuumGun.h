// CVacuumGun (game type 97): a gun turns toward the pointer and locks onto a ring of balls
// within 0.2 rad of the ring's direction. Each ring turns without end; a press while a ball of
// the ring's wanted kind sits at the gun's muzzle sucks it in (a new ball of another kind takes
// its slot) and the progress bar grows once it has flown into the gun; a press on a ball of
// another kind starts the board over and opens the losing dialog. Every press re-deals every
// ball to a kind other than its own; rings showing none of their wanted kind are re-dealt every
// "min_time_limit" seconds. When every ring has given up its "sequence" balls, the winning
// dialog opens; any close of it wins (without that dialog the game is won at once).
// Roles by "mutex": 1 to 99 ball kinds (never drawn; the first look the ball, "min_length" its
// distance from a ring's centre), 100 to 199 rings ("first_angle" degrees and "min_length" where
// the ring lies from its "position", "first_state" balls, "paint" the wanted kind, "sequence"
// the balls it needs), 300 the gun ("max_height" the muzzle's reach, "min_height" how far back a
// sucked ball flies, "user_sound1" a right ball, "user_sound2" a wrong one), 400 the bar (its
// first look cut to the progress; "brush" nonzero fills it from the bottom), 0 scenery. Looks:
// 1 idle, 2 under the pointer. "step" is both the rings' radians a second and the sucked balls'
// speed (0 reads as 1); "steam_def_anim" names the winning dialog, "fire_anim" the losing one
// (GUI screen 2). A description with fewer than two different ball kinds deals no balls and takes
// no input (logged). Input waits more than 400 ms of play; nothing moves under a dialog. Saved:
// an empty point list, never read back: a restore starts afresh. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"
#include "games/mini/shooter/TVacuumBall.h"
#include "games/mini/shooter/TVacuumRing.h"

#include <map>
#include <vector>

class CVacuumGun : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWinDialog = 9;
    static constexpr int kWon = 10;
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 99;
    static constexpr int kFirstRing = 100;
    static constexpr int kLastRing = 199;
    static constexpr int kGun = 300;
    static constexpr int kBar = 400;
    // The gun takes a ring's direction within this many radians of it.
    static constexpr float kLockReach = 0.2f;

    CVacuumGun();

    bool Init() override;
    bool LoadDescription(const char* path) override;
    // The flying balls gone, every ring re-dealt with nothing collected, the bar emptied, play
    // again; the solved flag and the check timer stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;

    // The gun's angle toward the point (design units), taking a ring's angle within kLockReach.
    void AimGun(const engVector& mouse);
    // The sums of the rings' collected and needed counts shown on the bar (no rings: full); all
    // collected opens the winning dialog (phase 9), or wins at once without one; a won game
    // opens none. Nothing without a bar.
    void UpdateProgress();

    int Phase() const { return m_Phase; }
    float Speed() const { return m_Speed; }
    float CheckTimer() const { return m_CheckTimer; }
    bool IsPlayable() const { return m_Playable; }
    const std::vector<TVacuumBall>& Kinds() const { return m_Kinds; }
    const std::map<int, TVacuumRing>& Rings() const { return m_Rings; }
    std::map<int, TVacuumRing>& Rings() { return m_Rings; }
    const std::vector<TVacuumBall>& Flying() const { return m_Flying; }
    int GunIndex() const { return m_Gun; }
    // The bar's shown height of its full height (0 without a bar or a picture).
    float BarHeight() const { return m_BarHeight; }
    float BarFullHeight() const { return m_BarFull.height; }
    // The muzzle (design units) with the gun pointing at `angle`.
    engVector MuzzleAt(float angle) const;
    // The ring's centre as drawn (design units).
    engVector RingCentre(const TVacuumRing& ring) const;

    // "vacuum": kind=vacuum, open, ready, solved, phase, playable, gun (the gun's angle), at=X,Y
    // (the gun's place, design units), flying
    // (balls on their way), win (the winning dialog's name), rK=MUTEX,X,Y,ANGLE,WANTED,COLLECTED,
    // NEEDED,LOCKED,MUZZLE,LEFT,HOLDS per ring in map order (X,Y its centre, where the pointer
    // locks the gun onto it; MUZZLE the kind of the ball nearest the muzzle, 0 for none; LEFT the
    // seconds before another ball comes nearer; HOLDS 1 while a ball of its kind is on it).
    void DeclareReport(TReportSheet& sheet) override;

private:
    struct TBarSize
    {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    void ReadElements();
    void Shoot();
    void Suck(TVacuumRing& ring, int ball, const engVector& muzzle, float angle);
    void MoveFlying(float dt);
    void RerollAll();
    void PlaceAllBalls();
    void DrawBall(const TVacuumBall& ball) const;
    void DrawBar(int index);
    std::string RingWord(const TVacuumRing& ring) const;

    int m_Phase = kPlaying;
    float m_Speed = 1.0f;
    float m_CheckPeriod = 0.0f;
    float m_CheckTimer = 0.0f;
    bool m_Playable = false;
    int m_Gun = -1;
    int m_Bar = -1;
    TBarSize m_BarFull;
    float m_BarHeight = 0.0f;
    // The field origin the balls were last placed about.
    engVector m_PlacedOrigin;
    std::vector<TVacuumBall> m_Kinds;
    std::map<int, TVacuumRing> m_Rings;
    std::vector<TVacuumBall> m_Flying;
    TScreenDialog m_WinDialog;
    TScreenDialog m_LoseDialog;
};
