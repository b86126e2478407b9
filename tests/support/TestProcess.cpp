/*
 * Runs shell commands through a pipe and sets environment variables of the calling process, which
 * the programs it later starts inherit by default.
 */
#include "support/TestProcess.h"

#include "support/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>

std::string ShellOutput(const std::string& command)
{
    std::string out;
    // When popen fails the result is empty, just as for a command that prints nothing.
    if (FILE* p = popen(command.c_str(), "r"))
    {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

void UseOwnUserFolders(const ScratchFolder& root)
{
    setenv("HOME", root.File("home").c_str(), 1);
    setenv("XDG_DATA_HOME", root.File("home/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", root.File("home/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", root.File("run").c_str(), 1);
    setenv("GAME_NO_DIALOGS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
