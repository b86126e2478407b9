// CGameServices: the games' services of the program: the achievement table, the score
// counter, the extras, the notebook of the hidden-object screen and the cursor table.
// Install puts it in place at start-up, Uninstall takes it away.
#pragma once

#include "games/IGameServices.h"

class CGameServices final : public IGameServices
{
public:
    bool RegisterAchievement(const std::string& name) override;
    int GetAchievementCount(const std::string& name) override;
    bool HasAchievementEntry(const std::string& name) override;
    // "notepad_dialog" marks the sub-object found; nothing without a notebook.
    void NotebookObjectFound(const std::string& name) override;
    void SetObjectBonus(int bonus) override;
    void AddScore(int points, bool forced) override;
    int GetScore() override;
    void ResetScore() override;
    int FindCursor(const std::string& name) override;
    unsigned DeveloperSwitches() override;
    void SetCurrentCursor(int index) override;
    CSprite* GetCurrentCursorSprite() override;
    // The controller's dialog with the location's resources; nothing without a controller.
    void ShowGameInfoDialog() override;

    // The bonus extras of g_ExtrasManager.
    void OpenExtraElement(int kind, int id) override;
    bool OpenNextExtraElement(int kind) override;
    std::string GetExtraElementParam(int kind, int id, const std::string& name) override;

    static void Install();
    static void Uninstall();
};
