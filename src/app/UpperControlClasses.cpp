#include "app/UpperControlClasses.h"

#include "app/CInventoryGameLink.h"
#include "app/CTutorialHostLink.h"

#include "games/hidden/hints/CBBTDialog.h"
// tutorial
#include "games/hidden/tutorial/CHintDialog.h"
#include "games/hidden/tutorial/CHintObjectDialog.h"
#include "games/hidden/tutorial/CTutorialDialog.h"
#include "hud/CCustomDifficultyDialog.h"
#include "hud/CNewProfileDialog.h"
#include "hud/inventory/CInventory.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"

// One line per class: its class name and its type index (-1: only the class name makes it).
const TGuiControlClass UpperControlClasses[] = {
    {"CNewProfileDialog", -1, []() -> CBaseGui* { return new CNewProfileDialog(); }},
    {"CCustomDifficultyDialog", -1, []() -> CBaseGui* { return new CCustomDifficultyDialog(); }},
    {"CMultiElement", 9, []() -> CBaseGui* { return new CMultiElement(); }},
    {"CInventory", -1, []() -> CBaseGui* { return new CInventory(); }},
    {"CToolbarPanel", -1, []() -> CBaseGui* { return new CToolbarPanel(); }},
    {"CBBTDialog", -1, []() -> CBaseGui* { return new CBBTDialog(); }},
    // tutorial
    {"CHintDialog", -1, []() -> CBaseGui* { return new CHintDialog(); }},
    {"CHintObjectDialog", -1, []() -> CBaseGui* { return new CHintObjectDialog(); }},
    {"CTutorialDialog", -1, []() -> CBaseGui* { return new CTutorialDialog(); }},
};
const int UpperControlClassCount = static_cast<int>(sizeof(UpperControlClasses) / sizeof(UpperControlClasses[0]));

void InstallUpperControlClasses()
{
    SetUpperControlClasses(UpperControlClasses, UpperControlClassCount);
    CInventoryGameLink::Install();
    CTutorialHostLink::Install();
}

void UninstallUpperControlClasses()
{
    SetUpperControlClasses(nullptr, 0);
    CInventoryGameLink::Uninstall();
    CTutorialHostLink::Uninstall();
}
