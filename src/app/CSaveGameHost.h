// CSaveGameHost: the program's answers to what saving the game state asks of the layers
// above the profiles: the switch of a run without saving, the current player and the game
// flow's switches around a change of game (all from the controller-wide state), the level
// mode's mini-game group, the score and the achievement counts; it tells the player of a
// save that failed. The other queries keep the neutral answers of ISaveGameHost.
#pragma once

#include "profiles/ISaveGameHost.h"

class CSaveGameHost final : public ISaveGameHost
{
public:
    bool SavingDisabled() override;
    int32_t CurrentPlayer() override;
    bool FinishingStore() override;
    bool NotLeavingFinishedGame() override;
    bool ReturningFromSubGame() override;
    bool EnteringSubGame() override;
    // The mini-game group the level mode was entered with (-1 none).
    int32_t ReplayedLevel() override;
    // Achievements and score: the score counter's score, the table's count of a name.
    int32_t ScoreCounterScore() override;
    int32_t AchievementCount(const std::string& name) override;

    // The bonus extras: a profile's state in the extras manager.
    void LoadExtrasProfileState(CProfile& profile) override;
    void InitExtrasProfileState(CProfile& profile) override;

    // A failed save opens the current screen's "save_failed_dialog" (its OK and the game goes
    // on), once until a save is written again.
    void SaveEnded(bool written, int32_t status) override;

private:
    bool m_FailureTold = false;
};

// Installs the one host of the process (start-up).
void InstallSaveGameHost();
