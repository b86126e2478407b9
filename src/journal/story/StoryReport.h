// The story dialogs' report lines ("comics_report", "conversation_report") on standard error,
// for the end-to-end tests.
#pragma once

#include <cstdlib>

// True while GAME_REPORT_STORY is set (read once).
inline bool StoryReportWanted()
{
    static const bool wanted = std::getenv("GAME_REPORT_STORY") != nullptr;
    return wanted;
}
