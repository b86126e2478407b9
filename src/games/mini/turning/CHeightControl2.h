// CHeightControl2 (game type 115): sliders dragged to their target points. A slider with exactly
// four "Points" runs along that cubic Bezier curve, any other along one coordinate within
// ["min_height", "max_height"]: y (dragged up and down), or x with "type_no_demo" (sideways).
// The sliders whose "mutex" values a slider's "vector_int" lists move the opposite way by the
// same amount (straight) or curve step while it is dragged; none moves in a frame the dragged
// slider is stopped by its range. A slider is in place when nearer "need_position" than
// "min_length"; the release with every slider in place wins.
// Roles: every element with a "mutex" not 0 is a slider. "accept_good_state": hovering it lights
// its linked sliders. A curve whose first and last points share the moving coordinate has no
// step size: dragging it does nothing (logged at load).
// A press (the engine's down edge) starts a drag more than 700 ms of play after the load, the
// release ends it. Looks by state index: 1 idle, 2 hovered or lit, 3 dragged and not in place, 4
// in place. Saved: one point per element in list order, its position (a curve slider takes the
// nearest curve step of its restored place as its parameter). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CHeightControl2 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kStarting = 1;
    static constexpr int kDraggingUpDown = 3;
    static constexpr int kDraggingSideways = 4;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kLit = 2;
    static constexpr int kDragged = 3;
    static constexpr int kInPlace = 4;
    // The curve search's step of t.
    static constexpr float kCurveStep = 0.01f;

    CHeightControl2();

    // The template's load; each curve slider put on its curve's nearest step; flat curves
    // logged.
    bool LoadDescription(const char* path) override;
    // The start layout (curve sliders on their curves), every element idle, nothing lit;
    // waiting.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool DrawOrder(std::vector<int>& order) override;

    static bool IsSlider(const TSpriteStates& e) { return e.mutex != 0; }
    static bool IsCurve(const TSpriteStates& e) { return e.Points.size() == 4; }
    static engVector BezierPoint(float t, const TSpriteStates& e);
    static bool IsInPlace(const TSpriteStates& e);
    // Every slider to look 4 in place, else 1; true when all are in place.
    bool CheckSliders();
    // The curve step nearest the slider's position: its t, and the position moved onto it when
    // `snap`.
    void PutOnCurve(int index, bool snap);

    int m_State = kWaiting;
    int m_Dragged = -1;
    int m_LastUnder = -1;
    engVector m_PreviousMouse;
    engVector m_GrabOffset;
    engVector m_CurveMouse;
    // Each element's curve parameter and whether it is lit as linked to the hovered slider.
    std::vector<float> m_T;
    std::vector<char> m_Lit;

    // "sliders": count, kind=sliders, open, state, sideways (1 with "type_no_demo"), and
    // eK=INDEX,X,Y,PX,PY,NEEDX,NEEDY,NEAR,STATE,CURVE,T,LINKS per slider: a design point on it,
    // its place and target (design), "min_length", its look, 1 for a curve slider, its
    // parameter, and the indices of its linked sliders joined by "+" ("-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(int under);
    void Drag(const TMiniInput& input, bool vertical);
    void SetMovedLook(int index, bool dragged);
    std::vector<int> LinkedOf(const TSpriteStates& slider);
};
