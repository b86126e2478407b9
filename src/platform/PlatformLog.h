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

// Writes one line to standard error, sink or not: for failures the player must
// see (a missing or unreadable file, texture, font or sound, a data file that
// does not parse) also when no log file is kept. Any thread.
void PlatformLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
