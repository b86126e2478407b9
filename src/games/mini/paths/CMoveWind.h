// CMoveWind (game type 132): a slider ("mutex" 300) steered sideways by turn handles (0 <
// "mutex" < 100) through the gates of its rows. While the button is held on a handle standing
// exactly in the slider's row, the handle turns at its "speed" (radians a second) and the slider
// moves by that turn times its own "speed", within "min_height" .. "max_height". The go button
// ("mutex" 1000) flashes the signals (100 < "mutex" < 200, look 3 for 0.3 s) and checks the
// slider against the gate of its row: the slider's "Points" entry k holds the row's y in x and
// the gate's "mutex" in y; within "min_length" of the gate's x the gate opens (look 3) and the
// slider drops to the next entry's row; an entry with y 0 ends the route and wins. A release
// over handles that all stand on their "need_position" wins too. Looks: 1 idle, 2 under the
// pointer, 3 pressed. Input is the button's press and release, more than 500 ms after the load,
// once. The state is an empty point list. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>

class CMoveWind : public CTemplateMiniGame
{
public:
    static constexpr int kSliderMutex = 300;
    static constexpr int kGoMutex = 1000;
    static constexpr int kHandleAbove = 0;
    static constexpr int kHandleBelow = 100;
    static constexpr int kSignalAbove = 100;
    static constexpr int kSignalBelow = 200;
    static constexpr float kSignalSeconds = 0.3f;

    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSignalling = 9;
    static constexpr int kWon = 10;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookPressed = 3;

    CMoveWind();

    bool IsSolved() override { return m_Won; }
    bool LoadDescription(const char* path) override;
    // Looks idle, the handle's effect gone, the slider back at its start and first row; angles and the win
    // stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;

    static bool IsHandle(const TSpriteStates& e) { return e.mutex > kHandleAbove && e.mutex < kHandleBelow; }
    static bool IsSignal(const TSpriteStates& e) { return e.mutex > kSignalAbove && e.mutex < kSignalBelow; }
    // Every handle on its "need_position".
    bool HandlesInPlace();

    int State() const { return m_State; }
    int Slider() const { return m_Slider; }
    int Held() const { return m_Held; }
    int StepIndex() const { return m_StepIndex; }
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;

private:
    void PressGo(int button);

    int m_State = kIdle;
    bool m_Won = false;
    int m_Slider = -1;
    int m_Held = -1;
    int m_StepIndex = 0;
    float m_SignalTimer = 0.0f;
    // The held handle's "particle_fx", from its take to its release, drawn over it.
    TOwnedEmitter m_HandleEffect;
};
