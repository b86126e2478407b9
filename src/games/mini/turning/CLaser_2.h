// CLaser_2 (game type 183): a laser beam crosses the board and turning mirrors reflect it; the
// player turns a mirror by dragging it round its hot spot. Targets light while the beam passes
// within their radius; once every target is lit at once the game waits two seconds of play and
// is solved (the targets may go out meanwhile). The beam is traced again on every frame, dialog
// open or not.
// Roles by "mutex": 30 the laser source (the last of them; not drawn, not hovered), 10 mirrors,
// 20 targets, any other non-zero value hovered only, 0 drawn only.
// The source's "position" is the beam's start on the game's screen (the field origin is not
// added; a mini window's offset is), its angle the beam's first direction (its picture's -x
// axis), its "parent" the id of an element the first piece passes by, its look the picture
// stretched along every piece ("step" its length factor). A mirror reflects along the segment
// between "need_position" and "need_position2" (pixels of its picture, turning with it); its
// turn is held within "min_height" .. "max_height" degrees after adding "angles". A target's
// hit centre is "need_position2" from its position, its radius "paint". "CheckButtonNeed" draws
// the mirrors' surfaces and normals and the targets' circles as lines.
// Looks by state index: 1 plain, 2 under the mouse (mirrors) or lit (targets). Input opens 700
// ms of play after the load; a mirror is grabbed while the button is held over it. Saved: one
// float per element, its angle. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/turning/TBeamTracer.h"

#include <vector>

class CLaser_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWinDelay = 9;
    static constexpr int kWon = 10;
    static constexpr int kMirrorMutex = 10;
    static constexpr int kTargetMutex = 20;
    static constexpr int kSourceMutex = 30;
    static constexpr float kWinDelaySeconds = 2.0f;

    CLaser_2();

    // The start layout (every angle its "first_angle"), no beam traced yet, as at the load;
    // idle. A grabbed mirror and the win timer stay.
    void ResetPlay() override;
    // The template's load, the angles from "first_angle", the source found.
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsPickable(const TSpriteStates& element) override { return element.mutex != kSourceMutex; }
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != kTargetMutex; }
    // The source's look is left out; with the check button the mirrors' lines and the targets'
    // circles over their looks.
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsMirror(const TSpriteStates& element) { return element.mutex == kMirrorMutex; }
    static bool IsTarget(const TSpriteStates& element) { return element.mutex == kTargetMutex; }
    // The reflecting surface of a mirror on the screen and its normal; false for another element.
    bool GetMirrorGeometry(int index, TBeamMirror* mirror);
    // Rebuilds the beam from the source's place and angle (none without a source).
    void TraceBeam();
    // Lights the targets the beam touches and puts out those it left; true when every target is
    // touched (also when there are none).
    bool UpdateTargets();
    // The grabbed mirror follows the pointer's turn about its position, held within its limits.
    void TurnGrabbedMirror(const engVector& mouse);
    // A target's hit centre on the screen.
    engVector TargetCentre(const TSpriteStates& target) const;
    const std::vector<TLaserSegment>& Beam() const { return m_Tracer.Beam(); }

    int m_Phase = kIdle;
    int m_Source = -1;
    int m_Grabbed = -1;
    engVector m_GrabVector;
    float m_GrabAngle = 0.0f;
    float m_WinTimer = kWinDelaySeconds;
    TBeamTracer m_Tracer;

public:
    // "laser": count, kind=laser, phase, targets, lit, segments (the beam's pieces), met=I+...
    // (the mirrors the beam meets, by element index, in order) and
    // eK=INDEX,ROLE,CX,CY,PX,PY,ANGLE,STATE per mirror and target (ROLE m or t; its turning
    // point and a point a press reaches, on the design screen; its angle in radians and its
    // look).
    void DeclareReport(TReportSheet& sheet) override;
};
