// Where the game may write for the user: the per-user application-data folder and
// the documents folder, and the check that every name taken from outside input
// (profile names, names in saves or data) passes before it becomes part of a path.
#pragma once

#include <string>

// $XDG_DATA_HOME, else $HOME/.local/share; no trailing '/'. Empty when neither
// variable gives an absolute folder.
std::string UserDataFolder();

// The XDG documents folder: XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
// (default $HOME/.config) when set there, else $HOME/Documents; no trailing '/'.
// Empty without an absolute $HOME.
std::string UserDocumentsFolder();

// True when `name` may be used as one path component: not empty, not "." or "..",
// no '/' or '\', and no control characters (bytes below 0x20 and 0x7F).
// A name that fails must be refused with a clear message, never repaired silently.
bool IsSafeFileName(const std::string& name);
