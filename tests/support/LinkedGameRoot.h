// A copy of the game's folder made of links to the source tree, with one file of its own, for
// runs of the real program on changed demo data (e.g. another location first).
#pragma once

#include <string>

class ScratchFolder;

// The folder "game" in the scratch folder: links to every entry of the source tree (its build
// folders left out) but for the folders on the way to `file` (a path below the root), which are
// made of links the same way, and `file` itself, written with `text`. Empty when it fails.
std::string LinkedGameRoot(const ScratchFolder& root, const std::string& file, const std::string& text);
