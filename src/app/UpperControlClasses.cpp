#include "app/UpperControlClasses.h"

#include "app/CInventoryGameLink.h"
#include "app/CNotebookGameLink.h"
#include "app/CMapLevelsGameLink.h"
#include "app/CTutorialHostLink.h"
#include "flow/CAuthorizeScene.h"

#include "games/hidden/hints/CBBTDialog.h"
// tutorial
#include "games/hidden/tutorial/CHintDialog.h"
#include "games/hidden/tutorial/CHintObjectDialog.h"
#include "games/hidden/tutorial/CTutorialDialog.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/dialogs/CGameShopDialog.h"
#include "hud/dialogs/CNewProfileDialog.h"
#include "hud/dialogs/CProfileDialog.h"
#include "hud/dialogs/CSettingDialog.h"
#include "hud/dialogs/CPlayGameConfirmDialog.h"
#include "hud/dialogs/CRecordsDialog.h"
#include "hud/dialogs/CTitleGame.h"
#include "hud/achievements/CAchievementsDialog.h"
#include "hud/achievements/CAchievementsDialogMega.h"
#include "hud/inventory/CInventory.h"
#include "hud/inventory/CStaticInventory.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/notices/CAchievementDialog.h"
#include "hud/notices/CPetObtainDialog.h"
#include "hud/notices/CPromtDialog.h"
#include "hud/notices/CResourceObtainDialog.h"
#include "hud/notices/CUniversalAchievementDialog.h"
#include "hud/pets/CBuyPetsDialog.h"
#include "hud/pets/CPetsDialog.h"
#include "hud/toolbar/CToolbarPanel.h"
// story dialogs
#include "journal/story/CComicsDialog.h"
#include "journal/story/CDialogsDialog.h"
#include "journal/story/CFinalDialog.h"
#include "flow/CGameControlCenter.h"
#include "scenes/CSceneManager.h"
// notebook and journal
#include "journal/CGlobalHelpDialog.h"
#include "journal/Notepad.h"
#include "journal/Viewer.h"
// dossiers, collections, global objects and the all-games list
#include "journal/CCollectionDialog.h"
#include "journal/CCollectionInfoDialog.h"
#include "journal/CDlgOpenPicture.h"
#include "journal/CDossierDialog.h"
#include "journal/CMechanismDialog.h"
#include "journal/dialogs/CGlobalObjectDialog.h"
#include "journal/dialogs/CGlobalObjectFindDialog.h"
#include "journal/dialogs/CShowAllGameDialog.h"
#include "app/CJournalGameLink.h"
// level map
#include "map/levels/CMapLevels.h"
// level mode
#include "map/levelmode/CGlobalMapDialog.h"
#include "map/levelmode/CLevelEndDialog.h"
#include "map/levelmode/CMiniGameDialog.h"
#include "map/levelmode/CSubSubLocationDialog.h"
// map panels
#include "map/CGlobalMapHidingDialog.h"
#include "map/CGlobalMapLocations.h"

// One line per class: its class name and its type index (-1: only the class name makes it).
const TGuiControlClass UpperControlClasses[] = {
    // achievements and pets
    {"CAchievementsDialog", -1, []() -> CBaseGui* { return new CAchievementsDialog(); }},
    {"CAchievementsDialogMega", -1, []() -> CBaseGui* { return new CAchievementsDialogMega(); }},
    {"CPetsDialog", -1, []() -> CBaseGui* { return new CPetsDialog(); }},
    {"CBuyPetsDialog", -1, []() -> CBaseGui* { return new CBuyPetsDialog(); }},
    {"CNewProfileDialog", -1, []() -> CBaseGui* { return new CNewProfileDialog(); }},
    {"CCustomDifficultyDialog", -1, []() -> CBaseGui* { return new CCustomDifficultyDialog(); }},
    {"CGameShopDialog", -1, []() -> CBaseGui* { return new CGameShopDialog(); }},
    {"CProfileDialog", -1, []() -> CBaseGui* { return new CProfileDialog(); }},
    {"CSettingDialog", -1, []() -> CBaseGui* { return new CSettingDialog(); }},
    {"CMultiElement", 9, []() -> CBaseGui* { return new CMultiElement(); }},
    {"CInventory", -1, []() -> CBaseGui* { return new CInventory(); }},
    {"CToolbarPanel", -1, []() -> CBaseGui* { return new CToolbarPanel(); }},
    {"CStaticInventory", -1, []() -> CBaseGui* { return new CStaticInventory(); }},
    {"CRecordsDialog", -1, []() -> CBaseGui* { return new CRecordsDialog(); }},
    {"CTitleGame", -1, []() -> CBaseGui* { return new CTitleGame(); }},
    {"CPlayGameConfirmDialog", -1, []() -> CBaseGui* { return new CPlayGameConfirmDialog(); }},
    {"CBBTDialog", -1, []() -> CBaseGui* { return new CBBTDialog(); }},
    // tutorial
    {"CHintDialog", -1, []() -> CBaseGui* { return new CHintDialog(); }},
    {"CHintObjectDialog", -1, []() -> CBaseGui* { return new CHintObjectDialog(); }},
    {"CTutorialDialog", -1, []() -> CBaseGui* { return new CTutorialDialog(); }},
    // notices
    {"CAchievementDialog", -1, []() -> CBaseGui* { return new CAchievementDialog(); }},
    {"CUniversalAchievementDialog", -1, []() -> CBaseGui* { return new CUniversalAchievementDialog(); }},
    {"CPetObtainDialog", -1, []() -> CBaseGui* { return new CPetObtainDialog(); }},
    {"CResourceObtainDialog", -1, []() -> CBaseGui* { return new CResourceObtainDialog(); }},
    {"CPromtDialog", -1, []() -> CBaseGui* { return new CPromtDialog(); }},
    // story dialogs
    {"CDialogsDialog", -1, []() -> CBaseGui* { return new CDialogsDialog(); }},
    {"CComicsDialog", -1, []() -> CBaseGui* { return new CComicsDialog(); }},
    {"CFinalDialog", -1, []() -> CBaseGui* { return new CFinalDialog(); }},
    // level map
    {"CMapLevels", -1, []() -> CBaseGui* { return new CMapLevels(); }},
    // level mode
    {"CGlobalMapDialog", -1, []() -> CBaseGui* { return new CGlobalMapDialog(); }},
    {"CLevelEndDialog", -1, []() -> CBaseGui* { return new CLevelEndDialog(); }},
    {"CMiniGameDialog", -1, []() -> CBaseGui* { return new CMiniGameDialog(); }},
    {"CSubSubLocationDialog", -1, []() -> CBaseGui* { return new CSubSubLocationDialog(); }},
    // map panels
    {"CGlobalMapHidingDialog", -1, []() -> CBaseGui* { return new CGlobalMapHidingDialog(); }},
    {"CGlobalMapLocations", -1, []() -> CBaseGui* { return new CGlobalMapLocations(); }},
    // notebook and journal
    {"CGlobalHelpDialog", -1, []() -> CBaseGui* { return new CGlobalHelpDialog(); }},
    {"Notepad", -1, []() -> CBaseGui* { return new Notepad(); }},
    {"Viewer", -1, []() -> CBaseGui* { return new Viewer(); }},
    // dossiers, collections, global objects and the all-games list
    {"CDossierDialog", -1, []() -> CBaseGui* { return new CDossierDialog(); }},
    {"CMechanismDialog", -1, []() -> CBaseGui* { return new CMechanismDialog(); }},
    {"CDlgOpenPicture", -1, []() -> CBaseGui* { return new CDlgOpenPicture(); }},
    {"CCollectionDialog", -1, []() -> CBaseGui* { return new CCollectionDialog(); }},
    {"CCollectionInfoDialog", -1, []() -> CBaseGui* { return new CCollectionInfoDialog(); }},
    {"CGlobalObjectDialog", -1, []() -> CBaseGui* { return new CGlobalObjectDialog(); }},
    {"CGlobalObjectFindDialog", -1, []() -> CBaseGui* { return new CGlobalObjectFindDialog(); }},
    {"CShowAllGameDialog", -1, []() -> CBaseGui* { return new CShowAllGameDialog(); }},
};
const int UpperControlClassCount = static_cast<int>(sizeof(UpperControlClasses) / sizeof(UpperControlClasses[0]));

namespace
{
// The blender alpha of the hidden-object scene's game-flow controller; null in other scenes.
float* ComicsControllerAlpha()
{
    CGameControlCenter* controller = g_SceneManager.GetGameControlCenter();
    return controller ? &controller->alpha : nullptr;
}
} // namespace

void InstallUpperControlClasses()
{
    SetUpperControlClasses(UpperControlClasses, UpperControlClassCount);
    CInventoryGameLink::Install();
    CTutorialHostLink::Install();
    CComicsDialog::controllerAlpha = &ComicsControllerAlpha;
    CNotebookGameLink::Install();
    CMapLevelsGameLink::Install();
    CJournalGameLink::Install();
    CAchievementsDialog::SetMenuUnlock([] { LockMenuButtons(false); });
}

void UninstallUpperControlClasses()
{
    SetUpperControlClasses(nullptr, 0);
    CInventoryGameLink::Uninstall();
    CTutorialHostLink::Uninstall();
    CComicsDialog::controllerAlpha = nullptr;
    CNotebookGameLink::Uninstall();
    CMapLevelsGameLink::Uninstall();
    CJournalGameLink::Uninstall();
    CAchievementsDialog::SetMenuUnlock(nullptr);
}
