#include "app/UpperControlClasses.h"

#include "hud/CCustomDifficultyDialog.h"
#include "hud/CNewProfileDialog.h"

// One line per class: its class name and no type index (only the class name makes it).
const TGuiControlClass UpperControlClasses[] = {
    {"CNewProfileDialog", -1, []() -> CBaseGui* { return new CNewProfileDialog(); }},
    {"CCustomDifficultyDialog", -1, []() -> CBaseGui* { return new CCustomDifficultyDialog(); }},
};
const int UpperControlClassCount = static_cast<int>(sizeof(UpperControlClasses) / sizeof(UpperControlClasses[0]));

void InstallUpperControlClasses()
{
    SetUpperControlClasses(UpperControlClasses, UpperControlClassCount);
}

void UninstallUpperControlClasses()
{
    SetUpperControlClasses(nullptr, 0);
}
