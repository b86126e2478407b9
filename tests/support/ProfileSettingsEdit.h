// The test profile's settings changed in its ".prf" between two runs of the program, as the game
// writes the file, for what the settings dialog cannot set on the test display.
#pragma once

#include "profiles/CProfile.h"

#include <functional>

class ScratchFolder;

// Reads "Tester.prf" under the scratch folder's home, lets `edit` change its settings and writes
// it back; false when the file is not there or cannot be read or written.
bool EditTesterSettings(const ScratchFolder& root, const std::function<void(TProfileSettings&)>& edit);
