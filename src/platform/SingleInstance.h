// One running game per user, window class and title: the running instance
// holds an flock'ed lock file in the user's runtime folder and listens on a
// local socket beside it; a second start knocks there (the first raises its
// window at its next event poll) and is told to end. Files, not a window
// search, because no desktop-wide window list exists here.
#pragma once

#include <string>

enum class SingleInstanceResult
{
    First,           // this process holds the lock now
    AlreadyRunning,  // another process holds it and was asked to raise its window
    Unchecked,       // no usable runtime folder or lock file: the game runs unguarded
};

// Claims the lock for the class and title (UTF-8). A process holds one claim;
// a second call while holding returns First at once.
SingleInstanceResult PlatformClaimSingleInstance(const std::string& windowClass, const std::string& title);

// Gives the claim up (closes the socket, removes it, unlocks). Safe without a claim.
void PlatformReleaseSingleInstance();

// True once for each knock of a later start since the last call. Event polls of
// the window call it; it looks at the socket at most every 50 ms.
bool PlatformSingleInstanceTakeKnock();

// Naming, public for tests. The folder: $XDG_RUNTIME_DIR when it is an absolute
// path, else a private folder "<tmp>/<class>-<uid>" in $TMPDIR (absolute) or /tmp.
std::string SingleInstanceFolder(const std::string& windowClass, const char* xdgRuntimeDir, const char* tmpDir,
                                 unsigned userId);
// "<class>-<title>-<hash>" with every byte outside [A-Za-z0-9._-] turned into
// '_', the title cut to 48 bytes, and the hash (8 hex digits) of the exact class
// and title keeping titles apart that read alike after that.
std::string SingleInstanceBaseName(const std::string& windowClass, const std::string& title);
