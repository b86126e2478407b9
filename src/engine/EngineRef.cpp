/*
 * Formats a message, cut at 1023 characters, and logs it through a reference held for one call.
 */
#include "engine/EngineRef.h"

#include <cstdarg>
#include <cstdio>

void EngineLog(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("%s", line);
}
