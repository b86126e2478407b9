// The program's side of the scenes' seams: the loading frame's bars and cursor, the screen
// transform the hidden-object scene zooms from, the developer drag selection forgotten at a
// scene switch, and the notice of a resource granted by a developer key. Installed at
// start-up, removed at shut-down.
#pragma once

void InstallSceneSeams();
void UninstallSceneSeams();
