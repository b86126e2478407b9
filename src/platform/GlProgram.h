// A GL program built from its two stages' texts, for the device's draws and the video
// conversion alike.
#pragma once

#include <cstdint>

// Compiles both stages and links them; the stages are freed either way. 0, logged with `what`
// ("GL: the <what> shader does not compile: ...", "GL: the <what> program does not link"),
// when a stage does not compile or the program does not link. Needs a current GL context.
uint32_t BuildGlProgram(const char* vertexText, const char* fragmentText, const char* what);
