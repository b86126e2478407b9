/*
 * Uses an flock'ed file to decide which process is first, and a Unix socket through which later
 * ones signal it. A claim picks the folder, derives both file names from class and title, then
 * tries the lock without waiting: the winner listens, while a loser connects once and reports that
 * another process runs. The winner keeps its descriptors in one process-wide record, which polling
 * and release work on. That record has no mutex, so the caller must keep these calls from
 * overlapping.
 */
#include "platform/SingleInstance.h"

#include "platform/Clock.h"
#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// A descriptor of -1 means not held. lockFd alone marks the claim: listenFd may stay -1 beside a
// held lock, and socketPath is set only when listening worked.
struct InstanceClaim
{
    int lockFd = -1;
    int listenFd = -1;
    std::string socketPath;
    uint32_t lastLook = 0;
    bool looked = false;
};

// Reached before static objects are built too (a start-up check), so made on first use.
InstanceClaim& Claim()
{
    static InstanceClaim claim;
    return claim;
}

std::string Sanitize(const std::string& text, size_t maxBytes)
{
    std::string out;
    for (char c : text)
    {
        if (out.size() >= maxBytes)
            break;
        // Works on bytes, not characters: a two-byte UTF-8 letter becomes "__", and the size limit
        // counts bytes too.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        out += plain ? c : '_';
    }
    // A leading dot would hide the file; ".." would name the parent.
    if (!out.empty() && out[0] == '.')
        out[0] = '_';
    return out;
}

uint32_t Fnv1a(const std::string& text)
{
    uint32_t h = 2166136261u;
    // Read as unsigned char, since a negative char would flip the upper bits of the hash as well.
    // The result is part of the file names, so programs that compute it differently would not see
    // each other's lock.
    for (unsigned char c : text)
    {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The fallback folder lies in a shared temporary folder: it must be ours, a real
// folder (no link), and closed to everyone else.
bool EnsurePrivateFolder(const std::string& folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    // Mode 0755 & 077 leaves 055, so a folder of ours that others can enter is narrowed to 0700 or
    // refused.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0)
        return false;
    return true;
}

bool FillSocketAddress(const std::string& path, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The terminating zero must fit too, so a path as long as sun_path is already refused.
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void Knock(const std::string& socketPath)
{
    sockaddr_un addr;
    if (!FillSocketAddress(socketPath, addr))
        return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
    {
        const char knock = 'R';
        // The receiver counts the connection and never reads this byte. It may have closed its end
        // by now; MSG_NOSIGNAL then gives an error here instead of a SIGPIPE that would end the
        // process.
        if (send(fd, &knock, 1, MSG_NOSIGNAL) != 1)
            PlatformLog("Single instance: knock not sent (%s)", std::strerror(errno));
    }
    else
        PlatformLog("Single instance: the running game does not answer (%s)", std::strerror(errno));
    close(fd);
}

int Listen(const std::string& socketPath)
{
    sockaddr_un addr;
    if (!FillSocketAddress(socketPath, addr))
        return -1;
    // We hold the lock, so a socket left here belongs to an instance that died.
    struct stat st;
    if (lstat(socketPath.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        unlink(socketPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}
}

std::string SingleInstanceFolder(const std::string& windowClass, const char* xdgRuntimeDir, const char* tmpDir,
                                 unsigned userId)
{
    if (xdgRuntimeDir && xdgRuntimeDir[0] == '/')
        return xdgRuntimeDir;
    std::string tmp = (tmpDir && tmpDir[0] == '/') ? tmpDir : "/tmp";
    while (tmp.size() > 1 && tmp.back() == '/')
        tmp.pop_back();
    return tmp + "/" + Sanitize(windowClass, 64) + "-" + std::to_string(userId);
}

std::string SingleInstanceBaseName(const std::string& windowClass, const std::string& title)
{
    char hash[16];
    // The newline keeps the pair apart: "ab" with "c" and "a" with "bc" hash different texts. %08x
    // pads with zeros, so the hash always takes eight characters, which the short socket name
    // relies on.
    std::snprintf(hash, sizeof hash, "%08x", Fnv1a(windowClass + '\n' + title));
    return Sanitize(windowClass, 64) + "-" + Sanitize(title, 48) + "-" + hash;
}

SingleInstanceResult PlatformClaimSingleInstance(const std::string& windowClass, const std::string& title)
{
    InstanceClaim& claim = Claim();
    if (claim.lockFd >= 0)
        return SingleInstanceResult::First;

    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool useRuntime = runtime && runtime[0] == '/';
    const std::string folder = SingleInstanceFolder(windowClass, runtime, std::getenv("TMPDIR"), getuid());
    if (!useRuntime && !EnsurePrivateFolder(folder))
    {
        PlatformLog("Single instance: no private folder \"%s\"; not checked", folder.c_str());
        return SingleInstanceResult::Unchecked;
    }
    const std::string base = SingleInstanceBaseName(windowClass, title);
    const std::string lockPath = folder + "/" + base + ".lock";
    std::string socketPath = folder + "/" + base + ".sock";
    // The last eight characters of the base are the hash, so a long folder still leaves a
    // distinct, shorter name. Both sides take this same step before the lock is tried, so the
    // knock goes to the path the first instance listens on.
    if (socketPath.size() >= sizeof(sockaddr_un::sun_path))
        socketPath = folder + "/" + base.substr(base.size() - 8) + ".sock";

    // An flock lives as long as any descriptor of this open file. Without O_CLOEXEC a program
    // started from here would inherit it and hold the lock after this process ended.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        PlatformLog("Single instance: can't open \"%s\" (%s); not checked", lockPath.c_str(), std::strerror(errno));
        return SingleInstanceResult::Unchecked;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Kept before close, which may overwrite errno. EWOULDBLOCK alone proves another holder;
        // other errors mean that locking itself failed.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK)
        {
            Knock(socketPath);
            return SingleInstanceResult::AlreadyRunning;
        }
        PlatformLog("Single instance: can't lock \"%s\" (%s); not checked", lockPath.c_str(), std::strerror(err));
        return SingleInstanceResult::Unchecked;
    }
    claim.lockFd = fd;
    // Only after the lock is won: Listen deletes a socket it finds at this path, which would cut
    // off a living instance. If listening fails, the claim still stands.
    claim.listenFd = Listen(socketPath);
    if (claim.listenFd < 0)
        PlatformLog("Single instance: can't listen on \"%s\"; a second start will not raise this window",
                    socketPath.c_str());
    else
        claim.socketPath = socketPath;
    claim.looked = false;
    return SingleInstanceResult::First;
}

void PlatformReleaseSingleInstance()
{
    InstanceClaim& claim = Claim();
    if (claim.listenFd >= 0)
    {
        close(claim.listenFd);
        // Removed while the lock is still held. After unlocking, a new instance could already have
        // bound its own socket to this path, and this would delete it.
        unlink(claim.socketPath.c_str());
    }
    // The lock file stays: removing it would let a third start lock a new file
    // while a second still holds the old one open.
    if (claim.lockFd >= 0)
        close(claim.lockFd);
    claim = InstanceClaim{};
}

bool PlatformSingleInstanceTakeKnock()
{
    InstanceClaim& claim = Claim();
    if (claim.listenFd < 0)
        return false;
    const uint32_t now = PlatformTicksMs();
    // The flag lets the first call after a claim look at once, because lastLook holds no real time
    // yet.
    if (claim.looked && PlatformTicksSince(now, claim.lastLook) < 50)
        return false;
    claim.looked = true;
    claim.lastLook = now;
    bool knocked = false;
    for (;;)
    {
        // The listening socket is non-blocking, so an empty queue fails here and ends the loop.
        // Three knocks waiting together give a single true.
        const int conn = accept4(claim.listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0)
            break;
        knocked = true;
        close(conn);
    }
    return knocked;
}
