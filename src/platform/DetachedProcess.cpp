/*
 * Finds a program in the PATH folders and starts it through two forks, with a pipe reporting how
 * exec went. The middle process exits at once and is reaped here, while the grandchild becomes the
 * program. The caller therefore blocks only until exec has succeeded or failed, not until the
 * program ends.
 */
#include "platform/DetachedProcess.h"

#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

std::string PlatformFindOnPath(const char* program)
{
    if (!program || !*program || std::strchr(program, '/'))
        return {};
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size())
    {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty PATH entry traditionally means the current folder; it is skipped along with
        // relative ones, so the working directory cannot decide what runs.
        if (!dir.empty() && dir[0] == '/')
        {
            const std::string candidate = dir + "/" + program;
            struct stat st;
            // The regular-file test is needed because folders usually pass the X_OK check too.
            if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

bool PlatformStartDetached(const std::vector<std::string>& args, const char* what)
{
    if (args.empty())
        return false;
    // Everything the child needs is made before forking, so that it only calls what is
    // safe after fork.
    const std::string program = PlatformFindOnPath(args[0].c_str());
    if (program.empty())
    {
        PlatformLog("%s: %s not found", what, args[0].c_str());
        return false;
    }
    // These pointers borrow the strings in args, which stay alive across the fork; execv needs the
    // closing null.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int status[2];
    // Close-on-exec is what signals success: a successful exec closes the grandchild's write end,
    // so the read below sees the end of the pipe.
    if (pipe2(status, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0)
    {
        close(status[0]);
        close(status[1]);
        PlatformLog("%s: can't start %s (fork failed)", what, args[0].c_str());
        return false;
    }
    if (child == 0)
    {
        // Twice, so that the program belongs to init and never waits as a zombie.
        const pid_t grandchild = fork();
        if (grandchild == 0)
        {
            setsid();
            const int devNull = open("/dev/null", O_RDONLY);
            if (devNull >= 0)
            {
                dup2(devNull, 0);
                close(devNull);
            }
            execv(program.c_str(), argv.data());
            const int err = errno;
            ssize_t written = write(status[1], &err, sizeof err);
            (void)written;
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // Must come before the read: while the parent holds a write end, the pipe never reports its
    // end.
    close(status[1]);
    int waited = 0;
    while (waitpid(child, &waited, 0) < 0 && errno == EINTR)
    {
    }
    // The pipe closes empty when exec succeeded; it carries errno when it failed.
    int err = 0;
    ssize_t got;
    do
        got = read(status[0], &err, sizeof err);
    while (got < 0 && errno == EINTR);
    close(status[0]);
    // An exit status of 1 means the second fork failed; received bytes are the errno of a failed
    // exec.
    if (!WIFEXITED(waited) || WEXITSTATUS(waited) != 0 || got > 0)
    {
        PlatformLog("%s: can't start %s (%s)", what, args[0].c_str(), got > 0 ? std::strerror(err) : "fork failed");
        return false;
    }
    return true;
}
