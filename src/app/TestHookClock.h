// The test hook's clock words, added to every answer: how many frames the hook has seen and the
// engine's frame time so far (milliseconds, as the frames counted it: a stalled frame counts
// only a short step, and a paused game timer does not stop it). A test waits on these, not on
// the wall clock, for what the game does in its own time.
#pragma once

#include <string>

// Called by the hook once a frame.
void CountTestHookFrame();
// " hook_frame=N hook_ms=M".
std::string TestHookClockWords();
