// The names the property list's drop-downs offer, by row kind, gathered when a drop-down opens:
// the editor's own sprites (and on request the location's), the action types, the declared
// particle kinds and movies, the object events, the cursor names and the sound manager's
// sounds. Game thread only.
#pragma once

#include "editor/PropertyRows.h"

#include <cstddef>
#include <string>
#include <vector>

class EditorSpriteRegistry;

// The cursor table's names, which live above the editor: the program installs them at
// start-up (the array must outlive every editor); until then the cursor list holds only the
// empty entry.
void SetEditorCursorNames(const char* const* names, size_t count);

// The entries of a drop-down row, sorted ignoring case as the list shows them, each name once;
// every list but Bool's starts with an empty entry, which clears the value. Sprite: the
// editor's sprites and, with `locationSprites`, the sprites of the location's resource group
// whose names do not hold "common". Empty for the kinds edited as text and for headers.
std::vector<std::string> PropertyChoices(PropertyKind kind, const EditorSpriteRegistry& sprites, bool locationSprites);
