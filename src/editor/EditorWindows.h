// The editor's Dear ImGui windows over the game: the context menu at the mouse with its
// commands, the modal object selection by name, the object dialog with its state editing, the
// sprite dialogs, and the message box for what the editor has to tell. Installed into the platform's Dear ImGui
// seam while an editor runs.
#pragma once

// Installs (true) or removes (false) the editor's windows as the seam's frame.
void InstallEditorWindows(bool on);
// One frame of the windows for the current editor; nothing without one.
void DrawEditorWindows();
