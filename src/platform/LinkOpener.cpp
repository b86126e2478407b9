#include "platform/LinkOpener.h"

#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
PlatformLinkStarter s_Starter = nullptr;

bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
    {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix)
            return false;
    }
    return true;
}

// Resolved before forking, so that the child only calls what is safe after fork.
std::string FindOnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size())
    {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/')
        {
            const std::string candidate = dir + "/" + program;
            struct stat st;
            if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}
}

bool PlatformIsOpenableLink(const char* address)
{
    if (!address)
        return false;
    for (const char* p = address; *p; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    const char* rest = nullptr;
    if (StartsWithNoCase(address, "http://"))
        rest = address + 7;
    else if (StartsWithNoCase(address, "https://"))
        rest = address + 8;
    else if (StartsWithNoCase(address, "mailto:"))
        rest = address + 7;
    return rest && *rest;
}

void PlatformSetLinkStarter(PlatformLinkStarter starter)
{
    s_Starter = starter;
}

bool PlatformOpenLink(const char* address)
{
    if (!PlatformIsOpenableLink(address))
    {
        PlatformLog("Open link: refused \"%s\" (only http, https and mailto addresses)", address ? address : "(null)");
        return false;
    }
    if (s_Starter)
        return s_Starter(address);
    const std::string opener = FindOnPath("xdg-open");
    if (opener.empty())
    {
        PlatformLog("Open link: xdg-open not found");
        return false;
    }

    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0)
        return false;
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address), nullptr};
    const pid_t child = fork();
    if (child < 0)
    {
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (child == 0)
    {
        // Twice, so that the opener belongs to init and never waits as a zombie.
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
            execv(opener.c_str(), argv);
            const int err = errno;
            ssize_t written = write(status[1], &err, sizeof err);
            (void)written;
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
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
    if (!WIFEXITED(waited) || WEXITSTATUS(waited) != 0 || got > 0)
    {
        PlatformLog("Open link: can't start xdg-open (%s)", got > 0 ? std::strerror(err) : "fork failed");
        return false;
    }
    return true;
}
