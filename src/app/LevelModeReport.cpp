/*
 * Prints what the level-mode scene shows to standard error at a fixed pace. ReportLevelMode adds
 * up the frame time, checks that the current scene is the level mode, and reads the controller,
 * the dialogs through Shown and the level's game.
 */
#include "app/LevelModeReport.h"

#include "data/TGame.h"
#include "flow/CBaseGameScene.h"
#include "games/CBaseGame.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "map/CLevelList.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneIds.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr float kLevelModeReportPeriod = 0.25f;

// A control that is not found counts as not shown, so the report also works before a dialog
// exists.
int Shown(const char* name)
{
    CBaseGui* control = g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, name);
    return control && control->visible ? 1 : 0;
}
} // namespace

void ReportLevelMode(float dt)
{
    static const bool wanted = std::getenv("GAME_REPORT_LEVEL_MODE") != nullptr;
    static float waited = kLevelModeReportPeriod;
    if (!wanted)
        return;
    waited += dt;
    if (waited < kLevelModeReportPeriod)
        return;
    // Cleared before the scene check, so the timer also runs in other scenes; after entering the
    // level mode the first line can take up to about one period.
    waited = 0.0f;
    auto* scene = dynamic_cast<CBaseGameScene*>(g_SceneManager.GetScene());
    if (!scene || g_SceneManager.GetSceneType() != SCENE_LEVEL_MODE)
        return;
    // The level may have no game, or a game without a description; both are reported as -1.
    const CBaseGame* game = scene->GetLevelGame();
    std::fprintf(stderr, "level_mode_report level=%d state=%d map=%d end=%d help=%d game=%d\n",
                 g_Levels.GetLevelIndex(g_Levels.m_CurrentLevel, false), scene->m_LevelController.GetState(),
                 Shown("global_map_dialog"), Shown("exit_splash"), Shown("help_dialog"),
                 game && game->m_Desc ? game->m_Desc->game_type : -1);
}
