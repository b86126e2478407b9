/*
 * Reads a file in one pass and compares what arrived with the size taken beforehand, so a file
 * that shrinks or grows in between is reported as a failure. The bytes collect in a local string
 * and reach the caller only after every check has passed. An atomic countdown, shared by all
 * threads, can make one chosen call fail.
 */
#include "platform/WholeFileRead.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<int> g_failCountdown{0};

// Counts one call and is true only for the one that takes the counter from 1 to 0: after a start
// value of 3, the third call. A failed exchange reloads `current`, so two threads never take the
// same count.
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

EWholeFileRead Fail(EWholeFileRead result, std::string* why, const char* text)
{
    if (why)
        *why = text;
    return result;
}

// Reads up to `size` bytes; the number read, or -1 on an error.
ssize_t ReadUpTo(int fd, char* bytes, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        // One read may deliver less than asked, so the loop goes on until the buffer is full or
        // the file ends.
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}
} // namespace

EWholeFileRead ReadWholeFile(const std::string& path, size_t maxBytes, bool followLinks, std::string* out,
                             std::string* why)
{
    // Taken before any check, so a call that ends as missing or too large uses up a count too.
    const bool injected = TakeInjectedFailure();
    struct stat st {};
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Fail(EWholeFileRead::kMissing, why, "no such file")
                                                   : Fail(EWholeFileRead::kFailed, why, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(EWholeFileRead::kNotAFile, why, "not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Fail(EWholeFileRead::kTooLarge, why, "larger than any such file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return errno == ENOENT ? Fail(EWholeFileRead::kMissing, why, "no such file")
                               : Fail(EWholeFileRead::kFailed, why, std::strerror(errno));
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    const ssize_t got = ReadUpTo(fd, bytes.data(), bytes.size());
    // Saved at once, since the close below may overwrite errno.
    const int readError = errno;
    char extra = 0;
    // Asks for one byte past the expected size; getting it means the file has grown.
    const ssize_t more = got == static_cast<ssize_t>(bytes.size()) ? ReadUpTo(fd, &extra, 1) : 0;
    ::close(fd);
    if (got < 0 || more < 0)
        return Fail(EWholeFileRead::kFailed, why, std::strerror(got < 0 ? readError : errno));
    if (injected || got != static_cast<ssize_t>(bytes.size()))
        return Fail(EWholeFileRead::kFailed, why, "the file ended before its size");
    if (more > 0)
        return Fail(EWholeFileRead::kFailed, why, "the file grew while it was read");
    *out = std::move(bytes);
    return EWholeFileRead::kRead;
}

void FailWholeFileReadForTest(int n)
{
    g_failCountdown.store(n > 0 ? n : 0);
}
