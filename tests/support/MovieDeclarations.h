// Movie declarations for tests: each name declares a movie of one empty layer that plays for
// half a second.
#pragma once

#include <string>
#include <vector>

class ScratchFolder;

// Writes the clip and "Declared.xml" into the folder and loads the declarations into the movie
// manager; false when they do not load.
bool DeclareHalfSecondMovies(ScratchFolder& folder, const std::vector<std::string>& names);
