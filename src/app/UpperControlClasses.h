// The control classes of the layers above gui/ that layouts create by class name (the
// game's dialogs), installed into the control factory at start-up.
#pragma once

#include "gui/ControlFactory.h"

extern const TGuiControlClass UpperControlClasses[];
extern const int UpperControlClassCount;

// SetUpperControlClasses with the table above and the HUD's game link (CInventoryGameLink);
// Uninstall puts gui/'s classes alone back and removes the link.
void InstallUpperControlClasses();
void UninstallUpperControlClasses();
