// Where the platform layer reports what the user never sees in a dialog. The
// platform sits below the engine and cannot call its log; the engine installs
// a sink here, and until it does the lines go to standard error.
#pragma once

using PlatformLogSink = void (*)(const char* line);

// Installs the sink (null restores standard error). Call from the game thread.
void PlatformSetLogSink(PlatformLogSink sink);

// True while a sink is installed.
bool PlatformHasLogSink();

// Formats one line (no line break needed) and hands it to the sink.
void PlatformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
