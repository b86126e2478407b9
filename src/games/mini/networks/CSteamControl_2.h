// CSteamControl_2 (game type 205): steam runs through chains of pipes joined by three-way
// switches, stage by stage. A press turns a switch of the current stage to its next position;
// each position opens one of its three connections and cuts the other two, so steam fills the
// pipes behind the open one and leaves those behind the cut ones. A step that fills a target
// pipe raises the stage (one a target), moves the stage effect there and pauses; then the stage
// indicator shows the stage and the next stage's source fills. Past the third stage, won.
// Roles: "mutex" 100 pipes ("paint" the next element's id, "accept_good_state" filled, "movie"
// its steam effect, "movie2" its stage effect); "mutex" 1000 switches ("first_angle",
// "need_angle", "need_delta_first_angle" the ids of its three connections, "angles" its inflow
// side, "brush" its position 1 to 3, "sequence" looks a position, "press_sound"); the stage of a
// switch by its id (1101-1199, 1201-1299, 1301 and up); sources id 101, 201, 301; id 777 lists
// the target pipes in "vector_int"; id 999 the stage indicator. Description: "pause_time",
// "type_no_demo" with "max_count" (also won once that element fills), "user_sound1" the
// background loop, "sound_win" played as the 4th, 8th and 12th filled element at position 3
// fills. Input opens 700 ms of play after the load; a switch takes the press. Nothing of the
// network is saved (an empty integer list, never read back). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CSteamControl_2 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kWon = 10;
    static constexpr int kPausing = 11;
    static constexpr int kPipeMutex = 100;
    static constexpr int kSwitchMutex = 1000;
    static constexpr int kTargetsId = 777;
    static constexpr int kIndicatorId = 999;
    static constexpr int kLastStage = 3;

    CSteamControl_2();

    bool Init() override;
    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    void DeclareReport(TReportSheet& sheet) override;

    // 1, 2 or 3 by the switch id ranges; 0 for any other id.
    static int StageOfId(int id);
    // State n's look: a switch's n + (position - 1) x "sequence", another element's n; nothing
    // for a look past its list.
    void SetSwitchState(TSpriteStates& e, int n);
    void Fill(TSpriteStates* e);
    void Drain(TSpriteStates* e);
    void Route(TSpriteStates& sw);
    // The pipe effects by the filled and drained lists; true when a target pipe was reached.
    bool UpdatePipeEffects();
    bool CheckStage();
    void ShowStage();
    void ResetSwitches();

    int Stage() const { return m_Stage; }
    int Phase() const { return m_Phase; }
    // The pipe effect of a pipe id: active or not; false without a record.
    bool IsPipeSteaming(int id) const;
    bool HasStageEffect() const { return m_StageEffect.Has(); }
    const std::vector<int>& FilledList() const { return m_Filled; }

private:
    struct TPipeEffect
    {
        int pipeId = 0;
        TOwnedEmitter emitter;
        bool active = false;
    };

    static bool IsPipe(const TSpriteStates& e) { return e.mutex == kPipeMutex; }
    static bool IsSwitch(const TSpriteStates& e) { return e.mutex == kSwitchMutex; }
    bool IsTarget(int id);
    engVector FieldPlace(const TSpriteStates& e);

    int m_Phase = kWaiting;
    int m_LastHovered = -1;
    std::vector<TPipeEffect> m_PipeEffects;
    std::vector<int> m_Filled;
    std::vector<int> m_Drained;
    int m_Stage = 1;
    TOwnedEmitter m_StageEffect;
    float m_PauseTimer = 0.0f;
    // By element index: the filled flag as loaded.
    std::vector<bool> m_StartFilled;
};
