// Cursor detail shared with the SDL window; only src/platform/ includes it.
#pragma once

// Pushes the cursor state into SDL when the SDL window exists.
void PlatformCursorsApply();
// Frees SDL's cursors; the SDL window calls it before the video subsystem ends.
void PlatformCursorsForget();
