// The editor's Dear ImGui windows over the game: the context menu at the mouse with its
// commands, the modal object selection by name, the object dialog with its state editing, the
// sprite dialogs, and the message box for what the editor has to tell. Installed into the platform's Dear ImGui
// seam while an editor runs.
#pragma once

#include <string>

// Installs (true) or removes (false) the editor's windows as the seam's frame.
void InstallEditorWindows(bool on);
// One frame of the windows for the current editor; nothing without one.
void DrawEditorWindows();

struct TEditorItemRect;
// The value cell of the first property-list row of that key in the last frame; false when the
// object dialog is closed or has no such row.
bool FindPropertyRowRect(const std::string& key, TEditorItemRect* out);
