// For the end-to-end tests of the hints: with GAME_REPORT_HINTS set, five times a second a line
// on standard error tells what the running game's two hint particles do, in design coordinates:
// "hint_report scene=M X,Y NAME inventory=M X,Y": each particle's mode (0 off, 1 flying,
// 2 at the target, 3 arriving), the place it flies to on the screen, and the name of the
// scene particle's object ("-" without one). Nothing while no game runs.
#pragma once

void ReportHints(float dt);
