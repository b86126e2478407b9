// The system mouse cursor over the engine's window: which system cursor shows
// (by the Windows cursor ids the game stores), and the show/hide display
// counter the game drives as Windows keeps it. State lives here and reaches
// the SDL window when one exists, so it may be set before the window is made.
#pragma once

enum : int
{
    PLATFORM_CURSOR_NONE = 0,          // no cursor over the window
    PLATFORM_CURSOR_ARROW = 32512,
    PLATFORM_CURSOR_SIZEALL = 32646,   // four arrows
    PLATFORM_CURSOR_HAND = 32649,
};

// Shows the system cursor of that id over the window (unknown ids show the
// arrow), or none for PLATFORM_CURSOR_NONE.
void PlatformSetCursor(int cursorId);
int PlatformCurrentCursor();

// Adds 1 (show) or subtracts 1 (hide) from the display counter and returns the
// new count; the cursor is visible while the count is at least 0 (it starts at 0).
int PlatformShowCursor(bool show);

// The cursor shows now: counter at least 0 and a cursor set.
bool PlatformCursorVisible();
