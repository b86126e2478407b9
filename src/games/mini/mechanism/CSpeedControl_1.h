// CSpeedControl_1 (game type 178): levers set a machine, the start button runs it. A lever
// ("mutex" 50) steps through its "max_height" positions ("brush" 1..n, wrapping) on each press,
// its looks in blocks of "sequence" per position. The start button ("mutex" 100) hides the
// element of "mutex" 999 and runs the gauges ("mutex" 10) whose lever (id "need_position".x)
// stands at "need_position".y, or that have no lever: each fills ("min_height" 0 to 100, at
// "speed" + 20 a second) once one of its "neighbors" ids is full, or from the start without
// any. When a final gauge ("accept_good_state") is full the run is judged: half-filled gauges
// show their "particle_fx", full ones their "particle_fx_highlight"; none half-filled wins,
// else "sound_lose" plays and, once every effect has died away, the machine stands ready again.
// The start button stops a run still in progress. Gauges are drawn up to their fill (the upper
// part of their picture). "fire_anim" burns at "fire_position"; "user_sound1" is the ambient
// sound, "user_sound2" the run's. Input opens 700 ms after each load; no hint of its own.
// Saved: every element's "brush", in element order; a save silences both sounds. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <cstdint>
#include <vector>

class CSpeedControl_1 : public CTemplateMiniGame
{
public:
    static constexpr int kLeverMutex = 50;
    static constexpr int kStartMutex = 100;
    static constexpr int kGaugeMutex = 10;
    static constexpr int kHiddenMutex = 999;
    static constexpr int kSetUp = 0;
    static constexpr int kRunning = 3;
    static constexpr int kFailed = 9;
    static constexpr int kWon = 10;
    static constexpr float kFull = 100.0f;

    CSpeedControl_1();
    ~CSpeedControl_1() override;

    bool LoadDescription(const char* path) override;
    // The levers back at their loaded positions, every element at state 1, set-up, the gauges
    // empty and their effects gone.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    void SetLook(TSpriteStates& element, int look) override { SelectElementState(&element, look); }
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsLever(const TSpriteStates& e) { return e.mutex == kLeverMutex; }
    static bool IsGauge(const TSpriteStates& e) { return e.mutex == kGaugeMutex; }
    static void CycleLever(TSpriteStates& lever);
    // State `index`, for a lever within the block of its position; nothing past its looks.
    void SelectElementState(TSpriteStates* element, int index);
    // The gauges that take part in a run, in element order, by index.
    void CollectGauges();
    // Every fill at 0, every gauge effect stopped at once.
    void ResetGauges();
    // A gauge that may fill now: not full, and free or after a full neighbour.
    bool MayFill(int gauge);

    int m_Phase = kSetUp;
    std::vector<int> m_Taking;
    // Per element: its gauge's fill speed and the indices of the elements it waits for.
    std::vector<float> m_FillSpeed;
    std::vector<std::vector<int>> m_Neighbours;
    // Per element: a gauge that names no neighbour fills from the start of a run.
    std::vector<bool> m_Free;
    TOwnedEmitter m_GameEffect;
    uint32_t m_AmbientChannel = 0;
    uint32_t m_RunChannel = 0;
    // False without the element of "mutex" 999: nothing is taken.
    bool m_Playable = false;

    // "gauges": kind=gauges, phase, open, ready, solved, eK per element:
    // INDEX,ID,MUTEX,CLICKX,CLICKY,BRUSH,POSITIONS,LEVER,AT,FILL,RATE,FINAL,NEEDS,FREE,LOOK,SHOWN
    // (LEVER the gauge's lever id, AT its position, RATE its fill a second x 1000, NEEDS "a+b"
    // the indices it waits for, FREE 1 for a gauge that waits for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Judge();
    void StopRun();
    void ShowHidden(bool shown);
};
