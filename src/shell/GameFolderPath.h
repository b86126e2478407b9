// Paths the developer's tools take from outside input (typed, or read from a description)
// before they open or write a file of the game's folder: the one check that such a path stays
// inside the folder, and the key under which the path resolver finds a file, so that two
// names it reads as one file are told apart before either is written.
#pragma once

#include <string>

// True for a path that stays inside the game's folder: not empty, relative (no leading "/" or
// "\", no ":" of a drive or stream), no ".." part between separators ("/" or "\"), and no
// control characters (bytes below 0x20 and 0x7F).
bool IsGameFolderPath(const std::string& path);

// The path with "\" as "/" and ASCII letters in lower case: equal keys name one file for the
// resolver (other bytes compare exactly, as it compares them).
std::string GameFileKey(const std::string& path);
