/*
 * Tells the lower GUI code which control classes the upper parts of the program provide, and
 * connects those controls to the running game. The table pairs a class name, and for two rows a
 * type index, with a small function that makes a new control. InstallUpperControlClasses hands
 * over the table and then sets the links and callbacks through which dialogs reach game state.
 * UninstallUpperControlClasses clears the same set again. Nothing is constructed when the table is
 * installed: a control comes into being only when its row's function is called.
 */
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
// bonus extras: the bonus-chapter button
#include "extras/screen/CExtraGameplayButton.h"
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
// quiz, strategy guide, help pages and slideshow
#include "app/GlobalObjects.h"
#include "journal/dialogs/CHelpDialog.h"
#include "journal/dialogs/CRateGameDialog.h"
#include "journal/dialogs/CStrategyGuide.h"
#include "journal/dialogs/Quiz.h"
#include "journal/Notepad.h"
#include "journal/Viewer.h"
// laboratory, bonus-chapter confirmation, rename and palette
#include "app/CJournalDialogsLink.h"
#include "journal/dialogs/CEditProfileDialog.h"
#include "journal/dialogs/CLaboratoryDialog.h"
#include "journal/dialogs/CPlayGameConfirmDialogExtra.h"
#include "journal/dialogs/CXPalette.h"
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
// extras screen
#include "extras/screen/CExtraConceptArtCtrl.h"
#include "extras/screen/CExtraContentOpenedDialog.h"
#include "extras/screen/CExtraCutscenesCtrl.h"
#include "extras/screen/CExtraDialog.h"
#include "extras/screen/CExtraHiddenObjectsCtrl.h"
#include "extras/screen/CExtraMinigamesCtrl.h"
#include "extras/screen/CExtraMosaicCtrl.h"
#include "extras/screen/CExtraMusicCtrl.h"
#include "extras/screen/CExtraWallpapersCtrl.h"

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
    // bonus extras: the bonus-chapter button
    {"CExtraGameplayButton", -1, []() -> CBaseGui* { return new CExtraGameplayButton(); }},
    // tutorial
    {"CHintDialog", -1, []() -> CBaseGui* { return new CHintDialog(); }},
    // dossiers, collections, global objects and the all-games list
    {"CDossierDialog", -1, []() -> CBaseGui* { return new CDossierDialog(); }},
    {"CMechanismDialog", -1, []() -> CBaseGui* { return new CMechanismDialog(); }},
    {"CDlgOpenPicture", -1, []() -> CBaseGui* { return new CDlgOpenPicture(); }},
    {"CCollectionDialog", -1, []() -> CBaseGui* { return new CCollectionDialog(); }},
    {"CCollectionInfoDialog", -1, []() -> CBaseGui* { return new CCollectionInfoDialog(); }},
    {"CGlobalObjectDialog", -1, []() -> CBaseGui* { return new CGlobalObjectDialog(); }},
    {"CGlobalObjectFindDialog", -1, []() -> CBaseGui* { return new CGlobalObjectFindDialog(); }},
    {"CShowAllGameDialog", -1, []() -> CBaseGui* { return new CShowAllGameDialog(); }},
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
    // laboratory, bonus-chapter confirmation, rename and palette
    {"CLaboratoryDialog", -1, []() -> CBaseGui* { return new CLaboratoryDialog(); }},
    {"CPlayGameConfirmDialogExtra", -1, []() -> CBaseGui* { return new CPlayGameConfirmDialogExtra(); }},
    {"CEditProfileDialog", -1, []() -> CBaseGui* { return new CEditProfileDialog(); }},
    {"CXPalette", 10, []() -> CBaseGui* { return new CXPalette(); }},
    // extras screen
    {"CExtraDialog", -1, []() -> CBaseGui* { return new CExtraDialog(); }},
    {"CExtraContentOpenedDialog", -1, []() -> CBaseGui* { return new CExtraContentOpenedDialog(); }},
    {"CExtraConceptArtCtrl", -1, []() -> CBaseGui* { return new CExtraConceptArtCtrl(); }},
    {"CExtraWallpapersCtrl", -1, []() -> CBaseGui* { return new CExtraWallpapersCtrl(); }},
    {"CExtraCutscenesCtrl", -1, []() -> CBaseGui* { return new CExtraCutscenesCtrl(); }},
    {"CExtraHiddenObjectsCtrl", -1, []() -> CBaseGui* { return new CExtraHiddenObjectsCtrl(); }},
    {"CExtraMinigamesCtrl", -1, []() -> CBaseGui* { return new CExtraMinigamesCtrl(); }},
    {"CExtraMusicCtrl", -1, []() -> CBaseGui* { return new CExtraMusicCtrl(); }},
    {"CExtraMosaicCtrl", -1, []() -> CBaseGui* { return new CExtraMosaicCtrl(); }},
    // quiz, strategy guide, help pages and slideshow
    {"Quiz", -1, []() -> CBaseGui* { return new Quiz(); }},
    {"CStrategyGuide", -1, []() -> CBaseGui* { return new CStrategyGuide(); }},
    {"CHelpDialog", -1, []() -> CBaseGui* { return new CHelpDialog(); }},
    {"CRateGameDialog", -1, []() -> CBaseGui* { return new CRateGameDialog(); }},
};
// Worked out from the array itself, so a new row is counted without a second edit: ten rows of 24
// bytes would give 240 / 24 = 10. This works only where the array's full definition is in view,
// which is why it stands directly after the table.
const int UpperControlClassCount = static_cast<int>(sizeof(UpperControlClasses) / sizeof(UpperControlClasses[0]));

namespace
{
// The blender alpha of the hidden-object scene's game-flow controller; null in other scenes.
float* ComicsControllerAlpha()
{
    // The controller is looked up at each call, because it changes with the scene. The result
    // points into the controller object, so it is good only while that controller lives; a caller
    // should ask again instead of keeping it, and must be ready for null.
    CGameControlCenter* controller = CurrentGameControlCenter();
    return controller ? &controller->alpha : nullptr;
}
} // namespace

// Each registration made here has its counterpart in UninstallUpperControlClasses, in the same
// order. When a link or callback is added to one function, add it to the other as well, or it
// stays set after the uninstall.
void InstallUpperControlClasses()
{
    // The table has static storage, so its address stays good for the whole run and no copy has to
    // be made here. The pointer and the count must go together, since the pointer alone does not
    // tell where the rows end.
    SetUpperControlClasses(UpperControlClasses, UpperControlClassCount);
    CInventoryGameLink::Install();
    CTutorialHostLink::Install();
    // The function's address is stored, not its result: at this point there may be no controller
    // yet, and a stored alpha pointer would not follow a change of scene.
    CComicsDialog::controllerAlpha = &ComicsControllerAlpha;
    CNotebookGameLink::Install();
    CMapLevelsGameLink::Install();
    CJournalGameLink::Install();
    // The lambda only runs when the dialog calls it, so installing it does not unlock the menu. It
    // captures nothing and therefore depends on no object that could go away before the call.
    CAchievementsDialog::SetMenuUnlock([] { LockMenuButtons(false); });
    // laboratory and palette
    CJournalDialogsLink::Install();
    // The same action as for the achievements dialog, but each class has its own setter, so
    // setting one does not serve the other.
    CExtraDialog::SetMenuUnlock([] { LockMenuButtons(false); });
    // help pages: the window's focus flag
    CHelpDialog::SetWindowActiveFlag(&g_WindowActive);
}

// Takes back what InstallUpperControlClasses set, step by step in the same order and not in
// reverse. It keeps no list of the controls made from the table and so deletes none of them; their
// lifetime is up to whoever had them made.
void UninstallUpperControlClasses()
{
    // Null goes with a count of 0, so a loop bounded by the count never touches the pointer.
    SetUpperControlClasses(nullptr, 0);
    CInventoryGameLink::Uninstall();
    CTutorialHostLink::Uninstall();
    // A null pointer here means that no alpha source is set, which differs from a set function
    // that returns null because the scene has no controller.
    CComicsDialog::controllerAlpha = nullptr;
    CNotebookGameLink::Uninstall();
    CMapLevelsGameLink::Uninstall();
    CJournalGameLink::Uninstall();
    // Clears the callback set at install, so the dialog no longer holds a way to call
    // LockMenuButtons.
    CAchievementsDialog::SetMenuUnlock(nullptr);
    // laboratory and palette
    CJournalDialogsLink::Uninstall();
    // Cleared separately from the achievements callback, since the two are stored by different
    // classes.
    CExtraDialog::SetMenuUnlock(nullptr);
    // Install handed over the address of g_WindowActive, not its value at that time, so that later
    // changes of the flag can be seen through it. Null withdraws that address.
    CHelpDialog::SetWindowActiveFlag(nullptr);
}
