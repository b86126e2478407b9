// CLaser (game type 85): a light puzzle on a grid. The player drags mirrors and splitters onto
// the cells of the board and turns them by an eighth of a turn with a click, then presses the
// fire button: a beam leaves the laser source and travels step by step; a mirror turns it by a
// right angle or sends it back, a splitter starts a second beam turned by an eighth, a blocker
// stops it, a target lights when reached, a fault element ends the shot. Solved when a shot
// lights every target; a failed shot opens the description's "steam_def_anim" dialog and the
// board's looks are put back for a new shot.
// Roles by "mutex": 50 the laser source (its "particle_fx" shows every beam, which starts at its
// start place heading "angles" eighths), 40 the fire button, 60 splitters and 70 mirrors (both
// dragged and turned; "first_angle" their first turn in eighths), 20 targets, 30 fault elements,
// 10 blockers. The board is the rectangle of the description's two "points" (field units), its
// cells "width_segment" x "height_segment" from "border_local_position"; "step" the beam's
// speed (pixels a second, 0: one pixel an update); "pause_time" the wait after a fault.
// Looks by state index: 1 normal, 2 under the pointer, 3 lit or pressed. Input opens 700 ms of
// play after the load; a press takes a piece or the button. A shot splits a beam once per
// splitter and direction, and holds at most kMostBeams beams of at most kMostTurns points each:
// a beam caught between mirrors ends there. Saved: two points per element, its position and (its
// angle, 0); beams are not saved. Game thread only.
#pragma once

#include "engine/engRect.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TScreenDialog.h"

#include <set>
#include <utility>
#include <vector>

class CLaser : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kFiring = 5;
    static constexpr int kWaiting = 9;
    static constexpr int kBlocker = 10;
    static constexpr int kTarget = 20;
    static constexpr int kFault = 30;
    static constexpr int kFireButton = 40;
    static constexpr int kSource = 50;
    static constexpr int kSplitter = 60;
    static constexpr int kMirror = 70;
    static constexpr int kMostBeams = 16;
    static constexpr size_t kMostTurns = 64;

    // One beam of a shot; places in field units.
    struct Beam
    {
        TOwnedEmitter emitter;
        float angle = 0.0f;
        engVector head;
        engVector direction;
        int lastHit = -1;
        std::vector<engVector> path;
        bool finished = false;
    };

    CLaser();

    // The template's load; the source found, the pieces turned to their first angles, the board.
    bool LoadDescription(const char* path) override;
    // Every look 1, the pieces home at their first angles, no shot, nothing dragged.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // A dragged piece is put back where it was taken on a save.
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    // The beams after the source's look; the dragged piece again over everything.
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kSplitter || e.mutex == kMirror; }
    // "first_angle" eighths of a turn in [0, 2pi).
    static float FirstTurn(const TSpriteStates& e);
    // A mirror's answer to a beam at `angle`: the new angle, or false when the beam stops there.
    static bool Reflect(float angle, float mirror, float* turned);
    // Every look 1, the beams gone, idle.
    void StopShot();
    void Fire(TSpriteStates& button);
    // One update of every beam; the shot's result once all are finished.
    void AdvanceBeams(float dt);
    // The piece let go at the pointer: turned, put on a cell, sent back or home.
    void DropPiece(const engVector& mouse);
    bool OnBoard(const engVector& fieldPlace) const { return m_Board.ContainsPoint(fieldPlace.x, fieldPlace.y); }
    int TargetsLit() const;
    int CountOf(int mutex) const;

    int m_Phase = kIdle;
    int m_Source = -1;
    // The board in field units.
    engRect m_Board;
    float m_WaitTimer = 0.0f;
    TCarry m_Carry;
    std::vector<Beam> m_Beams;
    // (splitter index, direction in eighths) already split in this shot.
    std::set<std::pair<int, int>> m_Splits;
    TScreenDialog m_Dialog;

private:
    void StartBeam(const engVector& head, float angle, int lastHit, const std::vector<engVector>& path);

public:
    // "beams": open, phase, solved, source, targets, lit, beams, finished, cells
    // (x0,y0,cw,ch on the design screen), button (design x,y), and eK=INDEX,ID,MUTEX,X,Y,EIGHTHS,
    // LOOK,NX,NY,NEED per piece, target, blocker and fault (design place, turn in eighths; the
    // "need_position" and "need_angle" eighths a player's plan gives).
    void DeclareReport(TReportSheet& sheet) override;
};
