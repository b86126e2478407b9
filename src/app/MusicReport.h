// For the end-to-end tests (the test hook, TestHook.h): whether the background music plays.
#pragma once

#include <string>

// "channel=C playing=0|1 paused=0|1 track=KEY" of the current background music (channel 0: none;
// track "-" without a channel or key).
std::string AnswerMusic();
