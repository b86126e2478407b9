// The achievement manager: counts the achievement rules and keeps a subscription to the
// scene-created game event, whose handler does nothing yet. The subscription is not
// scene-scoped, so it survives scene changes.
#pragma once

class CAchievementManager
{
public:
    CAchievementManager() = default;
    ~CAchievementManager();

    // Counts the rules of the rules file (root "achievements_desc") and subscribes to game
    // event 23 (a scene was created) with a handler that ignores it; false, subscribing to
    // nothing, when the file cannot be read.
    bool Init();
    // Does nothing.
    void Update(float dt);
    // Removes the manager's listener from the dispatcher.
    void Shutdown();

    int m_RuleCount = 0;
    bool m_Subscribed = false;
};

extern CAchievementManager g_AchievementManager;

// Opens the control "achievements_dialog" of the current GUI screen, when it has one.
void OpenAchievementsDialog();
