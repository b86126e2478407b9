#include "app/TestHookClock.h"

#include "app/GlobalObjects.h"
#include "engine/Engine_Impl.h"

#include <cmath>

namespace
{
long long s_Frames = 0;
} // namespace

void CountTestHookFrame() { ++s_Frames; }

std::string TestHookClockWords()
{
    // The engine's interface has no such total: each of its timers can be paused by the game.
    const auto* engine = dynamic_cast<const Engine_Impl*>(g_Engine);
    const long long ms = engine ? std::llround(engine->TotalTime() * 1000.0) : 0;
    return " hook_frame=" + std::to_string(s_Frames) + " hook_ms=" + std::to_string(ms);
}
