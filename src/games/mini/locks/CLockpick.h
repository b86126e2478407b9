// CLockpick (game type 221): a lock opened with two tools, a slider ("mutex" 1000) pushed to one
// of its stops (its "floats": x positions) and a pick ("mutex" 2000) turned to one of its angles
// (its "floats": radians). Stop k stands for the number k; angle k for 0 (k = 0) or
// k + stops - 1. Each time a held tool is let go its number is compared with the next entry of
// "ints": a right one slides the next pin ("mutex" 100, ids 1, 2, ...) to its "need_position"
// at "coeff_swap", a wrong one other than 0 puts the lock back to its start (with the
// "wall_spt" hint after a first number below 4). The last pin's arrival wins; the solved flag
// follows one update later. Indicators ("mutex" 500, ids 101 up) light the stop or angle under
// a held tool. Input more than 700 ms after the load. Saved as points: (1, 0) once won else
// (0, 0), each element's position, (progress, 0); a progress past "ints" is refused. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

class CLockpick : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kLetGo = 3;
    static constexpr int kPinSlides = 5;
    static constexpr int kOpen = 10;
    static constexpr int kPinMutex = 100;
    static constexpr int kIndicatorMutex = 500;
    static constexpr int kSliderMutex = 1000;
    static constexpr int kPickMutex = 2000;
    // Above this clockwise angle from straight up (the upper-left quarter) the pick snaps back.
    static constexpr float kPickLimit = 1.5f * kPi;

    CLockpick();

    bool LoadDescription(const char* path) override;
    // Every element as loaded (no pin moving), no tool held, the progress 0; the solved flag
    // stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    // The value of the list nearest to x (the earlier on a tie); -1 for an empty list.
    static float NearestValue(const std::vector<float>& values, float x);
    // The number a tool stands for where it is now; -1 for none.
    int NumberOf(const TSpriteStates& tool);
    int Phase() const { return m_Phase; }
    int Progress() const { return m_Progress; }

    // "pieces" (LockReport.h; busy under the start delay and whenever not playing; a pin counts
    // right at its "need_position") with ints (the sequence), progress, phase, stops and angles
    // (the slider's and the pick's values, "a+b"; "-" for none), sliderx (where the slider
    // stands) and pivot=X:Y (the pick's, on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    // The "wall_spt" hint after a wrong first number below 4.
    virtual void ShowWrongFirstHint();

private:
    static constexpr int kIdle = 1;
    static constexpr int kUnderPointer = 2;
    static constexpr int kLit = 3;
    static constexpr int kFirstSliderIndicator = 100;

    static bool IsTool(const TSpriteStates& e) { return e.mutex == kSliderMutex || e.mutex == kPickMutex; }
    int SliderStops();
    void Hold(TSpriteStates& tool, const engVector& mouse);
    void Judge();
    bool MovePins(float dt);
    void LightIndicator(int id);

    int m_Phase = kPlaying;
    engVector m_LastPointer;
    int m_Over = -1;
    int m_Held = -1;
    int m_Progress = 0;
    float m_GrabMouseX = 0.0f;
    float m_GrabStartX = 0.0f;
};
