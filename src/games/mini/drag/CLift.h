// CLift (game type 48): a lift whose cabin ("mutex" 1) follows the height of a handle ("mutex"
// 3, any number) dragged along a track ("mutex" 2). A press on a handle takes it; each update
// the pointer's move since the last (at most 13 units a side) moves the handle along the one
// axis nearest the move's direction, only onto opaque pixels of the track's path mask ("States"
// 1; "States" 0 is drawn), and the cabin's y goes with it. Off the hold mask ("States" 2) the
// handle drops: back to its start ("user_sound2"), let go, and the cabin slides down to its own
// start at "step" units a second ("step" 0: 2 units an update, in fixed updates of 1/60 s).
// While a handle is held the pointer is put on it every update. Solved once the held handle's y
// is above (less than) its "min_height", for good. Handle looks: "States" 1 at rest, 2 held;
// sounds "press_sound" taken, "user_sound1" moving, "user_sound3" let go. No start delay;
// nothing runs under a dialog; the hint button is never set. Reset drops every handle and the
// cabin slides down. Saved: every element's place (a point list); a slide is ended for a save.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CLift : public CTemplateMiniGame
{
public:
    static constexpr int kCabin = 1;
    static constexpr int kTrack = 2;
    static constexpr int kHandle = 3;

    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kSliding = 5;

    static constexpr int kLookRest = 1;
    static constexpr int kLookHeld = 2;
    // The most a handle moves in one update.
    static constexpr float kMostStep = 13.0f;
    // The cabin's slide an update when "step" is 0.
    static constexpr float kUpdateSlide = 2.0f;

    CLift();

    // The template's load; the cabin and the track found (the last of each), the roles, the
    // track's masks and "step" checked.
    bool LoadDescription(const char* path) override;
    // Every handle dropped back to its start, the cabin sliding down; the solved flag kept.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kSliding; }
    void KeepState(TStateKeeper& keep) override;

    // The point a handle at `from` moves to for a pointer move `d` (clamped, one axis).
    static engVector StepPoint(const engVector& from, engVector d);

    int Phase() const { return m_Phase; }
    int Held() const { return m_Held; }
    int Cabin() const { return m_Cabin; }
    int Track() const { return m_Track; }

    // "lift": kind=lift, open, solved, phase, held, cabin0=X,Y, track0=X,Y,POINTS (the track's
    // place and its "Points", "x:y+...", the route's corners from its place, which players'
    // scripts follow), per handle hK=INDEX,X,Y,SX,SY,MIN_HEIGHT,LOOK and handles.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Drag(const engVector& mouse);
    void Drop(TSpriteStates& handle);
    void Slide(float dt);
    // The track's mask `look` is opaque at the point (field coordinates).
    bool TrackOpaqueAt(int look, const engVector& point);

    int m_Cabin = -1;
    int m_Track = -1;
    int m_Held = -1;
    int m_Phase = kIdle;
    engVector m_LastMouse;
    // "step", 0 where the description's cannot be used.
    float m_SlideSpeed = 0.0f;
};
