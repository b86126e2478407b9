// CCombinationLock_8 (game type 195): a lock of paired tiles in four stages. In stage r the
// tiles ("mutex" 100) of "id" 10 + r and 20 + r, pressed in either order, are the right pair:
// "sound_win", both stay done (look 4), the sliders ("mutex" 300) move 60 pixels down, the
// stage's runners ("id" 200 + r and 210 + r) show and travel to their "need_position", and the
// stage's reward ("id" r) shows; after stage 4 the lock is open. A wrong pair plays
// "sound_lose" and starts again at stage 1. A missing runner or reward is logged at load and
// its part of the stage skipped; without a slider the sliders count as arrived. Input waits
// while fewer than 700 ms have passed; under a dialog or the delay nothing is set, the hint
// button neither. Nothing is kept across a save (an empty integer list). A wrong pair and a
// Reset put the elements back as loaded (a Reset keeps the solved flag). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TEndingEffect.h"

#include <vector>

class CCombinationLock_8 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kRightPair = 3;
    static constexpr int kMoving = 5;
    static constexpr int kStageWon = 7;
    static constexpr int kOpened = 10;
    static constexpr int kTileMutex = 100;
    static constexpr int kRunnerMutex = 200;
    static constexpr int kSliderMutex = 300;
    static constexpr int kRewardMutex = 400;
    static constexpr int kStages = 4;
    static constexpr float kSliderDrop = 60.0f;

    CCombinationLock_8();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;

    static bool IsTile(const TSpriteStates& e) { return e.mutex == kTileMutex; }
    // The pair of the stage: the first pick's id and the second's.
    static bool IsRightPair(int first, int second, int stage);
    bool IsSelectable(int index) const;

    int m_Phase = kPicking;
    int m_Stage = 1;
    int m_FirstPick = -1;
    int m_Second = -1;
    std::vector<bool> m_Selectable;
    TEndingEffect m_Steam;

private:
    void Pick(int index);
    void StartMoving();
    void Move(float dt);
    void HoverSound(const TMiniInput& input);
    // Stage 1 with nothing picked, every tile selectable.
    void FirstStage();

    int m_HoverSoundOf = -1;

public:
    // "pieces" (LockReport.h; busy unless picking tiles), and "steps": kind=pairedtiles,
    // ready, phase, stage, first (the index of the first pick, -1 for none) and
    // tiles=INDEX:ID:SELECTABLE:X:Y+... (where a press reaches each tile; "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
