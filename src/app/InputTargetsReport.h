// For the soak run: with GAME_REPORT_INPUT_TARGETS set, twice a second a line on standard
// error names the points a random player would aim at, in design coordinates:
// "input_targets screen=S c X,Y ... o X,Y ...": the centres of the visible, enabled controls
// and the on-screen places of the visible world objects.
#pragma once

void ReportInputTargets(int screen, float dt);
