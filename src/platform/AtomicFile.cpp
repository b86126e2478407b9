#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
std::atomic<int> g_failCountdown{0};

// True when this call is the one the test hook picked.
bool TakeInjectedFailure()
{
    int current = g_failCountdown.load();
    while (current > 0)
    {
        if (g_failCountdown.compare_exchange_weak(current, current - 1))
            return current == 1;
    }
    return false;
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The rename is durable only once the folder's entry is on disk; a folder that cannot be
// opened or synced (some file systems) does not make the write fail.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
// A process killed between creating its temporary file and the rename leaves the file
// behind; the next successful write of the same target removes such leftovers.
void RemoveLeftoverTemporaries(const std::string& path, const char* own)
{
    const size_t slash = path.find_last_of('/');
    const std::string base = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
    const std::string folder = FolderOf(path);
    const std::string ownName = std::strrchr(own, '/') ? std::strrchr(own, '/') + 1 : own;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        // mkstemp's six characters after the fixed part, and never the file just renamed.
        if (name.size() != base.size() + 6 || name.compare(0, base.size(), base) != 0 || name == ownName)
            continue;
        const std::string full = folder + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}
} // namespace

namespace
{
// The temporary file beside `path` with the whole content, flushed to disk; empty on failure
// (nothing left behind).
std::string WriteTemporary(const std::string& path, const void* data, size_t size)
{
    const bool injected = TakeInjectedFailure();
    if (path.empty() || path.back() == '/' || (size > 0 && !data))
        return std::string();
    std::vector<char> temp(path.begin(), path.end());
    static const char kSuffix[] = ".tmp.XXXXXX";
    temp.insert(temp.end(), kSuffix, kSuffix + sizeof kSuffix);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::string();
    // mkstemp makes the file private; a replaced file keeps the usual permissions.
    ::fchmod(fd, 0644);
    bool ok = !injected && WriteAll(fd, static_cast<const unsigned char*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok)
    {
        ::unlink(temp.data());
        return std::string();
    }
    return std::string(temp.data());
}
} // namespace

bool WriteFileAtomically(const std::string& path, const void* data, size_t size)
{
    return WriteFileAtomicallyKeepingPrevious(path, std::string(), data, size);
}

bool WriteFileAtomicallyKeepingPrevious(const std::string& path, const std::string& previousPath,
                                        const void* data, size_t size)
{
    const std::string temp = WriteTemporary(path, data, size);
    if (temp.empty())
        return false;
    if (!previousPath.empty() && ::rename(path.c_str(), previousPath.c_str()) != 0 && errno != ENOENT)
    {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
    {
        ::unlink(temp.c_str());
        SyncFolder(FolderOf(path));
        return false;
    }
    RemoveLeftoverTemporaries(path, temp.c_str());
    SyncFolder(FolderOf(path));
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& content)
{
    return WriteFileAtomically(path, content.data(), content.size());
}

namespace
{
// The regular file at `path` (not a link) holds exactly `content`; any doubt answers false.
bool HoldsExactly(const std::string& path, const std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) == content.size();
    std::string held(same ? content.size() : 0, '\0');
    size_t got = 0;
    while (same && got < held.size())
    {
        const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            same = false;
        else
            got += static_cast<size_t>(n);
    }
    ::close(fd);
    return same && held == content;
}
} // namespace

bool WriteFileAtomicallyIfChanged(const std::string& path, const std::string& content)
{
    return HoldsExactly(path, content) || WriteFileAtomically(path, content);
}

void FailAtomicWriteForTest(int n)
{
    g_failCountdown.store(n > 0 ? n : 0);
}
