/*
 * Forwards the games' requests to the program's global achievement table, score counter, extras,
 * cursor table and scene manager, and keeps no state of its own. Install registers the one
 * file-local instance through SetGameServices, and Uninstall registers null in its place.
 */
#include "app/CGameServices.h"

#include "app/CCursorTable.h"
#include "app/GlobalObjects.h"
#include "extras/CAchievementTable.h"
#include "extras/CExtrasManager.h"
#include "extras/CScoreCounter.h"
#include "flow/CGameControlCenter.h"
#include "flow/CGameHud.h"
#include "gui/IGuiGameLink.h"
#include "journal/CGlobalHelpDialog.h"
#include "scenes/CSceneManager.h"
#include "shell/ShellFlags.h"

namespace
{
// Static storage keeps the pointer handed out by Install valid between Install and Uninstall.
CGameServices s_Services;
} // namespace

bool CGameServices::RegisterAchievement(const std::string& name)
{
    return g_AchievementTable.RegisterAchievement(name);
}

int CGameServices::GetAchievementCount(const std::string& name)
{
    return g_AchievementTable.GetAchievementCount(name);
}

bool CGameServices::HasAchievementEntry(const std::string& name)
{
    return g_AchievementTable.FindAchievement(name) != nullptr;
}

void CGameServices::SetObjectBonus(int bonus)
{
    g_ScoreCounter.SetObjectBonus(bonus);
}

void CGameServices::AddScore(int points, bool forced)
{
    g_ScoreCounter.AddScore(points, forced);
}

int CGameServices::GetScore()
{
    return g_ScoreCounter.GetScore();
}

void CGameServices::ResetScore()
{
    g_ScoreCounter.Reset();
}

unsigned CGameServices::DeveloperSwitches()
{
    // Cheat mode gates all four switches: with it off the result is 0 even if g_CheatF7 is set.
    // With it on the bits combine, so F7 and Tab give kDevItemPanel | kDevObjectInfo.
    if (!IsCheatModeOn())
        return 0;
    return (g_CheatF7 ? kDevItemPanel : 0u) | (g_CheatF8 ? kDevGamePanel : 0u) | (g_CheatF ? kDevStateControl : 0u) |
           (g_CheatTab ? kDevObjectInfo : 0u);
}

int CGameServices::FindCursor(const std::string& name)
{
    return g_CursorTable.FindCursor(name);
}

void CGameServices::SetCurrentCursor(int index)
{
    g_CursorTable.SetCurrentCursor(index);
}

CSprite* CGameServices::GetCurrentCursorSprite()
{
    return g_CursorTable.CurrentSprite();
}

void CGameServices::ShowGameInfoDialog()
{
    if (CGameControlCenter* controller = CGameControlCenter::From(g_SceneManager.GetGameControlCenter()))
        CGameHud::ShowGameInfoDialog(controller->LocationResources());
}

void CGameServices::Install()
{
    SetGameServices(&s_Services);
}

void CGameServices::Uninstall()
{
    SetGameServices(nullptr);
}

// ---- The bonus extras ----

void CGameServices::OpenExtraElement(int kind, int id)
{
    g_ExtrasManager.OpenElement(kind, id);
}

bool CGameServices::OpenNextExtraElement(int kind)
{
    const TExtraGroup* group = g_ExtrasManager.GetGroup(kind, false);
    if (!group)
        return false;
    // Opens the first unopened element in group order: for opened, unopened, unopened it opens the
    // second and leaves the third for the next call. False means that the group is missing or has
    // nothing left to open.
    for (const TExtraElement& element : group->elements)
        if (!element.opened)
        {
            g_ExtrasManager.OpenElement(kind, element.id);
            return true;
        }
    return false;
}

std::string CGameServices::GetExtraElementParam(int kind, int id, const std::string& name)
{
    // Returns a copy, so the caller holds no pointer into the extras. A missing parameter and an
    // empty one look the same.
    const std::string* text = g_ExtrasManager.GetElementParam(kind, id, name);
    return text ? *text : std::string();
}

void CGameServices::NotebookObjectFound(const std::string& name)
{
    // The cast gives null both when no such control is found and when the control is of another
    // class, so either case does nothing.
    if (auto* notebook = dynamic_cast<CGlobalHelpDialog*>(GuiGameLink().FindGameGui("notepad_dialog")))
        notebook->SetObjectFound(name);
}
