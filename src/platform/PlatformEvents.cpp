/*
 * Holds at most one pending quit; the code is stored before the flag, so a taker finds it written.
 */
#include "platform/PlatformEvents.h"

#include <atomic>

namespace
{
std::atomic<bool> g_QuitPosted{false};
std::atomic<int> g_QuitCode{0};
}

void PlatformPostQuitMessage(int code)
{
    g_QuitCode.store(code);
    g_QuitPosted.store(true);
}

bool PlatformTakeQuitMessage(int& code)
{
    if (!g_QuitPosted.exchange(false))
        return false;
    code = g_QuitCode.load();
    return true;
}
