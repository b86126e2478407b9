// CZumma (game type 209): a ball-chain duel. Chains of coloured balls roll along the paths of
// "strings" (one path a string, "x,y|x,y|..." relative to the field origin, a Catmull-Rom curve
// through at least four points) at "coeff_swap" pixels a second, fed at each path start and
// leaving at its end. The shooter ("mutex" 1: its centre "position", the muzzle "icon_position"
// from it at angle 0, the shot's speed "min_length", "user_sound1" while aiming, "user_sound2" at
// a shot) turns toward the pointer and fires the loaded colour on a press. A shot that touches a
// chain ball is put into that chain; a run of three or more of its colour within one connected
// group is removed 0.4 s later ("back_translate_3" a ball; "back_translate_4" at the insertion),
// and the part ahead of the gap rolls back until it meets the part behind.
// The player and the computer take turns: after each resolved player shot the computer fires at a
// same-colour pair with a clear line of fire, else at a random ball. Each removed ball scores its
// colour's "brush" for the side that fired. The player reaching "max_count" wins; the computer
// reaching it opens the losing dialog ("fire_anim", GUI screen 2), whose close with a result
// restarts the duel (no dialog: the duel restarts at once).
// Roles: "mutex" 1 the shooter, 2 the muzzle picture (drawn at the muzzle, turned with the
// shooter), 10 the colours ("paint" the key, the first of a key counts; "brush" the points;
// "min_length" the radius in the line-of-fire test; the first look the ball), 100 and 101 the
// player's and the computer's score bars (filled from the bottom by the score), any other
// scenery.
// Input waits until more than 700 ms of play have passed (the chains stand still meanwhile) and
// nothing runs under a dialog. Nothing is kept: a restore starts a fresh duel. Game thread only.
#pragma once

#include "engine/TSpriteAlphaMask.h"
#include "engine/engVector.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CSprite;

class CZumma : public CTemplateMiniGame
{
public:
    // Turn states.
    static constexpr int kPlayerAims = 0;
    static constexpr int kComputerChooses = 1;
    static constexpr int kComputerFires = 2;
    static constexpr int kPlayerShot = 3;
    static constexpr int kComputerShot = 9;
    static constexpr int kWon = 10;
    // Roles.
    static constexpr int kShooterMutex = 1;
    static constexpr int kMuzzleMutex = 2;
    static constexpr int kColourMutex = 10;
    static constexpr int kPlayerBarMutex = 100;
    static constexpr int kComputerBarMutex = 101;
    // Used for a "coeff_swap" or a shooter "min_length" that is not above 0, and a "max_count"
    // below 1.
    static constexpr float kChainSpeedFallback = 40.0f;
    static constexpr float kShotSpeedFallback = 600.0f;
    static constexpr int kGoalFallback = 100;

    class Ball;
    struct BallGroup;
    class Path;

    CZumma();
    ~CZumma() override;

    bool LoadDescription(const char* path) override;
    // Shots gone, every chain emptied, turn state 0, scores 0; the loaded colour, the shooter's
    // angle and the solved flag stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;

    // "zumma": kind, open, ready, solved, turn, player and computer scores, goal, chain and shot
    // speeds, the muzzle's distance from the centre, shots, pending, the shooter's centre, the
    // loaded colour's paint, and balls=PATH,X,Y,PAINT,PAIR,CLEAR+... (screen places, from each
    // path's start).
    void DeclareReport(TReportSheet& sheet) override;

    // Aiming, shooting and the computer's choice.
    void AimAtMouse(const engVector& mouse);
    void AimAtPoint(const engVector& point);
    // The muzzle point, relative to the field origin.
    engVector MuzzlePoint() const;
    // The new shot, or null when nothing can be fired.
    Ball* Shoot();
    // A colour element index at random from the colour map; -1 when it is empty.
    int PickRandomColour();
    void MoveShots(float dt);
    bool ChooseComputerTarget();
    bool IsLineOfFireClear(const Ball& ball) const;

    // The ball-path module (CZumma_Path.cpp).
    void MovePaths(float dt);
    void InsertShotBall(const Ball& shot, Path& path, BallGroup& group, const Ball& hit);
    void ResolvePendingBall(Path& path);
    static void RemoveEmptyGroups(Path& path);
    bool BallsTouch(const Ball& a, const Ball& b) const;
    // BallsTouch of balls whose colours' masks are ma and mb (null: no touch).
    bool MasksTouch(const TSpriteAlphaMask* ma, const Ball& a, const TSpriteAlphaMask* mb, const Ball& b) const;

    // The colour element's first look; null for none.
    CSprite* ColourSprite(int colour) const;
    // The opaque pixels of that look, read at load; null for none.
    const TSpriteAlphaMask* ColourMask(int colour) const;
    // The shot ended (or its pending ball was judged): 3 becomes 1, 9 becomes 0.
    void EndShot();
    // A removed ball of that colour scores for the side whose shot resolves; true when the
    // computer reached the goal (the removal stops there).
    bool ScoreBall(int colour);

    int TurnState() const { return m_Turn; }
    float PlayerScore() const { return m_PlayerScore; }
    float ComputerScore() const { return m_ComputerScore; }
    int Goal() const { return m_Goal; }
    float ChainSpeed() const { return m_ChainSpeed; }
    int LoadedColour() const { return m_Loaded; }
    const std::map<int, int>& Colours() const { return m_Colours; }
    std::vector<std::unique_ptr<Path>>& Paths() { return m_Paths; }
    std::vector<Ball>& Shots() { return m_Shots; }
    const engVector& TargetPoint() const { return m_TargetPoint; }
    int TargetPath() const { return m_TargetPath; }
    TSpriteStates* Shooter() { return ElementAt(m_Shooter); }
    const TSpriteStates* Shooter() const { return ElementAt(m_Shooter); }
    // The shooter can fire: it has a picture and a muzzle away from its centre, and the muzzle
    // picture, where one is given, has a picture too.
    bool CanFire() const { return m_CanFire; }

    // For tests: the turn state and the loaded colour set directly.
    void SetTurnState(int turn) { m_Turn = turn; }
    void SetLoadedColour(int colour) { m_Loaded = colour; }

private:
    void FindRoles(bool speak);
    void BuildPaths(bool speak);
    void DrawScoreBar(const TSpriteStates& bar, float score);
    void DrawShooterExtras();
    void DrawLoadedBall();
    // Hears the losing dialog's close with a result (a restart), once it is found.
    void BindLoseDialog();
    void OnComputerWon();

    int m_Turn = kPlayerAims;
    engVector m_AimedMouse;
    int m_Shooter = -1;
    int m_Muzzle = -1;
    int m_PlayerBar = -1;
    int m_ComputerBar = -1;
    bool m_CanFire = false;
    // "paint" -> the colour element's index.
    std::map<int, int> m_Colours;
    // By element index: each colour's look's opaque pixels (the chains test every neighbouring
    // pair of balls each frame).
    std::vector<TSpriteAlphaMask> m_ColourMasks;
    int m_Loaded = -1;
    float m_ChainSpeed = kChainSpeedFallback;
    float m_ShotSpeed = kShotSpeedFallback;
    int m_Goal = kGoalFallback;
    std::vector<std::unique_ptr<Path>> m_Paths;
    std::vector<Ball> m_Shots;
    // The computer's target: its path and the point aimed at (screen design coordinates).
    int m_TargetPath = -1;
    engVector m_TargetPoint;
    float m_PlayerScore = 0.0f;
    float m_ComputerScore = 0.0f;
    TScreenDialog m_LoseDialog;
    bool m_LoseBound = false;
    // MuzzlePoint's last turned offset and the angle and offset bits it was made of.
    mutable bool m_MuzzleKnown = false;
    mutable std::array<uint32_t, 3> m_MuzzleKey{};
    mutable engVector m_MuzzleOffset;
};
