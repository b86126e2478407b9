// The achievement manager: the achievement rules and the game events that advance them.
// Its subscriptions are not scene-scoped, so they survive scene changes.
#pragma once

class CAchievementManager
{
public:
    CAchievementManager() = default;
    ~CAchievementManager();

    // Reads the rules file (root "achievements_desc") and subscribes to the game events;
    // false when the file cannot be read.
    bool Init();
    void Update(float dt);
    // Removes the manager's listener from the dispatcher.
    void Shutdown();

    int m_RuleCount = 0;
    bool m_Subscribed = false;
};

extern CAchievementManager g_AchievementManager;

// Opens the control "achievements_dialog" of the current GUI screen, when it has one.
void OpenAchievementsDialog();
