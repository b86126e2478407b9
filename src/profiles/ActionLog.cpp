#include "profiles/ActionLog.h"

#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "profiles/CProfileManager.h"
#include "profiles/LittleEndian.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace
{
constexpr size_t kEntryHead = 8;
// zlib packs at most about 1032 to 1; an entry that claims more is no entry.
constexpr uint64_t kMaxPackRatio = 1032;
constexpr uint32_t kMaxEntryPlainBytes = 16u * 1024u * 1024u;
// A file larger than this is not read: it is started again.
constexpr size_t kMaxReadBytes = 64u * 1024u * 1024u;

// The size of each ".actions" file as this process last left it whole: an append that finds
// that size appends at once; any other size is looked through for a cut-off last entry.
std::map<std::string, uintmax_t>& KnownSizes()
{
    static std::map<std::string, uintmax_t> sizes;
    return sizes;
}

// zlib's compress2 at the default level, with one deflate state kept for every entry:
// setting up a fresh one costs more than packing a save's records. The same bytes.
class CEntryPacker
{
public:
    ~CEntryPacker()
    {
        if (m_Ready)
            deflateEnd(&m_Stream);
    }
    bool Pack(const std::string& text, std::string* packed)
    {
        if (!m_Ready)
            m_Ready = deflateInit(&m_Stream, Z_DEFAULT_COMPRESSION) == Z_OK;
        else if (deflateReset(&m_Stream) != Z_OK)
            return false;
        if (!m_Ready)
            return false;
        packed->resize(deflateBound(&m_Stream, static_cast<uLong>(text.size())));
        m_Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        m_Stream.avail_in = static_cast<uInt>(text.size());
        m_Stream.next_out = reinterpret_cast<Bytef*>(packed->data());
        m_Stream.avail_out = static_cast<uInt>(packed->size());
        if (deflate(&m_Stream, Z_FINISH) != Z_STREAM_END)
            return false;
        packed->resize(m_Stream.total_out);
        return true;
    }

private:
    z_stream m_Stream{};
    bool m_Ready = false;
};

// One entry's bytes.
std::string Entry(const std::string& packed, size_t plainSize)
{
    std::string entry;
    PutU32(entry, static_cast<uint32_t>(packed.size()));
    PutU32(entry, static_cast<uint32_t>(plainSize));
    return entry + packed;
}

// Rewrites the file with the newest whole entries of `image` that fill at most half the
// limit, and `entry` after them.
bool Compact(const std::string& path, const std::string& image, size_t wholeBytes, const std::string& entry)
{
    std::vector<size_t> starts;
    for (size_t at = 0; at + kEntryHead <= wholeBytes; at += kEntryHead + U32At(image, at))
        starts.push_back(at);
    const size_t budget = kMaxActionLogFileBytes / 2 > entry.size() ? kMaxActionLogFileBytes / 2 - entry.size() : 0;
    size_t from = wholeBytes;
    for (auto it = starts.rbegin(); it != starts.rend() && wholeBytes - *it <= budget; ++it)
        from = *it;
    const std::string kept = image.substr(from, wholeBytes - from) + entry;
    if (!WriteFileAtomically(path, kept))
        return false;
    KnownSizes()[path] = kept.size();
    return true;
}
} // namespace

std::string FormatActionLogRecord(const std::tm& when, const std::string& text)
{
    char stamp[80] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d.%X ", &when);
    return std::string(stamp) + text + "#";
}

void TrimPendingActionLog(std::string& pending, size_t limit)
{
    if (pending.size() <= limit)
        return;
    // Trimmed to half the limit, so that the next records do not trim again at once.
    const size_t cut = pending.find('#', pending.size() - limit / 2 - 1);
    pending.erase(0, cut == std::string::npos ? pending.size() : cut + 1);
}

void AddActionLog(const std::string& text)
{
    if (g_ProfileManager.m_Profiles.empty())
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    std::string& pending = profile->m_SaveLocation.m_PendingActionLog;
    pending += local ? FormatActionLogRecord(*local, text) : text + "#";
    TrimPendingActionLog(pending, kMaxPendingActionLogBytes);
}

std::vector<std::string> ReadActionLogEntries(const std::string& image, size_t* wholeBytes)
{
    std::vector<std::string> entries;
    size_t at = 0;
    while (image.size() - at >= kEntryHead)
    {
        const uint32_t packedSize = U32At(image, at);
        const uint32_t plainSize = U32At(image, at + 4);
        if (packedSize == 0 || packedSize > image.size() - at - kEntryHead || plainSize > kMaxEntryPlainBytes ||
            plainSize > static_cast<uint64_t>(packedSize) * kMaxPackRatio)
            break;
        std::string plain(plainSize, '\0');
        uLongf unpacked = plainSize;
        if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &unpacked,
                       reinterpret_cast<const Bytef*>(image.data() + at + kEntryHead), packedSize) != Z_OK ||
            unpacked != plainSize)
            break;
        entries.push_back(std::move(plain));
        at += kEntryHead + packedSize;
    }
    if (wholeBytes)
        *wholeBytes = at;
    return entries;
}

bool AppendActionLogFile(const std::string& path, const std::string& text)
{
    if (text.size() > kMaxPendingActionLogBytes)
        return false;
    static CEntryPacker packer;
    std::string packed;
    if (!packer.Pack(text, &packed))
        return false;
    const std::string entry = Entry(packed, text.size());

    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
    {
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            return false; // there, but no file whose size can be had
        size = 0;
    }
    const auto known = KnownSizes().find(path);
    if (size > 0 && (known == KnownSizes().end() || known->second != size || size + entry.size() > kMaxActionLogFileBytes))
    {
        std::string image;
        const EWholeFileRead read = ReadWholeFile(path, kMaxReadBytes, false, &image);
        if (read == EWholeFileRead::kTooLarge)
        {
            EngineLog("Profiles: \"%s\" is larger than any action log; it is started again", path.c_str());
            return Compact(path, std::string(), 0, entry);
        }
        if (read != EWholeFileRead::kRead)
            return false;
        size_t whole = 0;
        ReadActionLogEntries(image, &whole);
        if (whole + entry.size() > kMaxActionLogFileBytes)
            return Compact(path, image, whole, entry);
        if (whole != image.size())
        {
            EngineLog("Profiles: the last %zu bytes of \"%s\" are no whole entry (an append was cut off); they are "
                      "cut away",
                      image.size() - whole, path.c_str());
            std::filesystem::resize_file(path, whole, error);
            if (error)
                return false;
        }
        size = whole;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out.write(entry.data(), static_cast<std::streamsize>(entry.size())) || !out.flush())
    {
        KnownSizes().erase(path);
        return false;
    }
    KnownSizes()[path] = size + entry.size();
    return true;
}
