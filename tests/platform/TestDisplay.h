// Screen tests draw on the display that the Xvfb fixture started. The wrapper
// that exports it is not always in front of the test program, so the program
// also reads the fixture's file itself when DISPLAY is missing.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace testdisplay
{
inline bool UseFixtureDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        std::ifstream file(GAME_BINARY_DIR "/xvfb.display");
        std::string name;
        if (std::getline(file, name) && !name.empty())
            setenv("DISPLAY", name.c_str(), 1);
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    return true;
}

inline const bool kDisplaySet = UseFixtureDisplay();
}
