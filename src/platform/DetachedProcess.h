// Starting a helper program of the desktop without a shell: the program is looked up on
// PATH, started with exactly the given arguments, detached (it belongs to init, never a
// zombie of the game) and never waited for. Game thread only.
#pragma once

#include <string>
#include <vector>

// The full path of `program` in PATH (default "/usr/local/bin:/usr/bin:/bin"); only absolute
// folders are searched. Empty when it is not found or not executable.
std::string PlatformFindOnPath(const char* program);

// argv[0] is the program's name, looked up with PlatformFindOnPath. True once the program
// runs; false, with a line in the platform log naming `what`, when it is not found or
// cannot be started.
bool PlatformStartDetached(const std::vector<std::string>& argv, const char* what);
