#include "app/CGameServices.h"

#include "journal/CGlobalHelpDialog.h"
#include "gui/IGuiGameLink.h"

#include "app/CCursorTable.h"
#include "extras/CAchievementTable.h"

namespace
{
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

void CGameServices::Install()
{
    SetGameServices(&s_Services);
}

void CGameServices::Uninstall()
{
    SetGameServices(nullptr);
}

void CGameServices::NotebookObjectFound(const std::string& name)
{
    if (auto* notebook = dynamic_cast<CGlobalHelpDialog*>(GuiGameLink().FindGameGui("notepad_dialog")))
        notebook->SetObjectFound(name);
}
