// Which controls and screens still exist. A control's handler may delete controls (its own
// included) or reload or delete the screen that runs it; the passes that called it ask here
// before they touch the control or the screen again. Game thread only.
#pragma once

class CBaseGui;
class CInterface;

// The control was made and not yet destroyed.
bool IsLiveControl(const CBaseGui* control);
// Called by the control's constructors and its destructor.
void MarkControlLive(const CBaseGui* control, bool live);

// A screen's pass starts: the screen is running, so it exists.
void MarkScreenRunning(const CInterface* screen);
// The screen's destructor.
void MarkScreenDestroyed(const CInterface* screen);
// The screen was destroyed since its pass started (a screen made at the same address since
// counts as destroyed too, until its own pass starts).
bool WasScreenDestroyed(const CInterface* screen);
