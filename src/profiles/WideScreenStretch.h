// Whether the design screen is stretched over the whole window, as the screen layout lays it:
// the current profile asks for the wide screen and the game runs full screen. A window keeps
// the design screen's shape, with bars beside or above and below it, whatever the setting;
// so do the clips and fits that follow the layout. Game thread only.
#pragma once

bool IsWideScreenStretched();
