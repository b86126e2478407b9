/*
 * Formats each message into a 1024-byte stack buffer, cutting text beyond 1023 characters, before
 * writing it out.
 */
#include "platform/PlatformLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
std::atomic<PlatformLogSink> g_Sink{nullptr};
}

void PlatformSetLogSink(PlatformLogSink sink)
{
    g_Sink.store(sink);
}

bool PlatformHasLogSink()
{
    return g_Sink.load() != nullptr;
}

void PlatformLog(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // Loaded once, so the pointer tested is the one called even if the sink is replaced in
    // between.
    if (PlatformLogSink sink = g_Sink.load())
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

void PlatformLogError(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", line);
}
