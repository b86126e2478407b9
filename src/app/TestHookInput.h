// The test hook's answer about the input as the game takes it ("input", see TestHook.h), so
// that a run whose clicks do not take can tell whether they reached the game, and where.
#pragma once

#include <string>

// Called by the hook once a frame, after the frame's update: notes a press of the left button.
void NoteTestHookInput();
// "active= enabled= mx= my= held= presses= press_frame= press_x= press_y=".
std::string AnswerInput();
