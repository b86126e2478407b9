// For the end-to-end tests of the level mode: with GAME_REPORT_LEVEL_MODE set, four times a
// second, while the level-mode scene runs, a line on standard error tells what it shows:
// "level_mode_report level=I state=S map=M end=E help=H game=T" with the current level's index
// in the level list (-1 none), the controller's state, 1 or 0 for the global map, the level-end
// dialog and the help dialog being shown, and the game type of the level's game (-1 none).
// Nothing in the other scenes.
#pragma once

void ReportLevelMode(float dt);
