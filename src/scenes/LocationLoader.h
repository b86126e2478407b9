// The scene editor's reader of a location description, which the game flow uses at run
// time for every location it opens: "data/Maps/<name>/main.xml" bound into a TLocation.
#pragma once

#include <string>

struct TLocation;

// Mode 2 is the editor, 3 play. Reads the location's main document (any root) into a
// fresh record and assigns it to `out`; false for a name that is not one safe folder
// name or an unreadable document, with `out` untouched.
bool LoadLocationDesc(int mode, const std::string& name, const std::string& subLocation, int gameNumber,
                      TLocation* out);
