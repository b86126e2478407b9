// The difficulty choices of the offer dialogs, shared by the main menu and the in-game menu.
#pragma once

class CBaseGui;

// Check boxes and buttons that stay pressed only select; plain buttons apply at once.
bool IsCheckStyleControl(CBaseGui* control);
// Shows the control as the chosen one (a check box checked, a button pressed).
void CheckChoiceControl(CBaseGui* control);
