// CLevelModeController: the level mode of the level-mode scene. It starts the levels of the
// level list, drives the level screen's buttons (Go saves the arrangement and starts a run,
// Stop rebuilds the level from that arrangement, Refresh restarts it from its map, Help opens
// the help dialog), keeps the HUD texts (score, time, level name), opens the global map at
// every fifth of the ordinary levels and runs the level end with the level-end dialog.
// Controls are looked up on screen 0 each time they are used; a missing one is skipped.
// One member of the level-mode scene; game thread only.
#pragma once

#include <string>
#include <vector>

class CBaseGui;
class CResourceManager;
struct TLevelDesc;

class CLevelModeController
{
public:
    enum State : int
    {
        kPlay = 0,
        kRestart = 1,
        kEndDelay = 2,
        kBonusCount = 3,
    };

    CLevelModeController() = default;
    CLevelModeController(const CLevelModeController&) = delete;
    CLevelModeController& operator=(const CLevelModeController&) = delete;

    // The scene's resource group (the default background); not owned.
    void SetResources(CResourceManager* resources) { m_SceneResources = resources; }
    // Subscribes the help dialog's and the level screen's buttons (scene-scoped).
    void BindButtons();
    // Finds the HUD texts, starts the first level (or the resumed one) and listens to the
    // level-end dialog.
    void InitHud();
    // Level start: see the class comment; nothing for a null level (after a resumed start
    // looked for a replacement).
    void StartLevel(TLevelDesc* level, bool showHelp, bool fromSavedArrangement, bool resume);
    void Update(float dt);
    // The score text.
    void Render();
    // The end of a level: the level-end dialog when solved, else a rebuild from the run's
    // arrangement.
    void FinishLevel();
    // Event 8 of the level-end dialog: the next level, or back to the main menu.
    void GoToNextLevel(bool confirmed);
    // Opens the global map at the part of the current level (see LevelPartToShow).
    void ShowGlobalMapPart(bool resume);
    // The part the global map opens on for the ordinary index `index` of `ordinary` levels:
    // the k of 0..4 with k * (ordinary / 5) == index (0 for index 0); on a resumed start
    // otherwise index / step (not animated); -1 for none.
    static int LevelPartToShow(int index, int ordinary, bool resume, bool* animate);
    void ShowHelp(bool promptShown, bool open);
    void SetHelpPage(int page);
    // The scene is released: the bonus reset and, unless a run is in progress, the level saved
    // in the current profile; the current level and the mini-game selection cleared.
    void Release();

    // Button handlers.
    void OnHelp();
    void OnPromptButton();
    void OnRestart();
    void OnGo();
    void OnStop();

    // The file of the run's arrangement of a level: "<game path>/LevelRuns/level_<index>.xml"
    // in UTF-8; empty without a game path or for a level not in the list.
    static std::string ArrangementPath(const TLevelDesc* level);
    // Writes the scene of the world to the level's arrangement file, read back and checked;
    // false (the file removed) when it cannot be written or does not read back.
    bool SaveArrangement(const TLevelDesc* level);

    int GetState() const { return m_State; }
    void SetSolved(bool solved) { m_Solved = solved; }
    // The current level counts as solved and its bonus count-up starts, which leads to the
    // level end (the level's game was won, or the developer's skip). Nothing without a current
    // level or outside play (state 0).
    void SolveLevel();
    // Counts the level starts (restarts and rebuilds too), so that what a level brings along
    // can be made anew with each.
    int GetLevelStarts() const { return m_LevelStarts; }

    bool m_Running = false;
    CBaseGui* m_LeftTimeLabel = nullptr;
    CBaseGui* m_ScoreLabel = nullptr;
    CBaseGui* m_LevelLabel = nullptr;
    bool m_Solved = false;
    float m_EndDelay = 0.0f;
    int m_State = kPlay;
    float m_Rewind = -1.0f;
    int m_RewindStep = -1;
    CResourceManager* m_SceneResources = nullptr;
    std::vector<TLevelDesc*> m_MiniGameLevels;
    float m_BonusShown = 0.0f;
    const TLevelDesc* m_LastLevel = nullptr;
    int m_LevelStarts = 0;
};
