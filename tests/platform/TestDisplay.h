// Screen tests draw on the Xvfb display that tests/support/with-display.sh starts for their
// run; drawing goes through Mesa's software OpenGL also when the program is started by hand.
#pragma once

#include <cstdlib>

namespace testdisplay
{
inline bool UseSoftwareGl()
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    return true;
}

inline const bool kDisplaySet = UseSoftwareGl();
}
