// The program's side of the scenes' seams: the loading frame's bars and cursor, the screen
// transform the hidden-object scene zooms from, the developer drag selection forgotten at a
// scene switch, the notice of a resource granted by a developer key and the developer keys
// that open the extras. Installed at start-up, removed at shut-down.
#pragma once

void InstallSceneSeams();
void UninstallSceneSeams();

// The cheat mode's Y (89): one of each pet of "PetsDialog" for the current profile, then every
// extras element opens; U (85): every element of the bonus chapter opens. Both then make the
// bonus chapter's companion profile when it is due. Other keys do nothing.
void OpenExtrasByCheatKey(int key);
