#include "shell/CPackIndex.h"

#include "shell/PathHash.h"
#include "engine/Engine.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>
#include <unzip.h>
#include <zlib.h>

namespace
{
// Names longer than this are cut (and then indexed under the cut name).
constexpr unsigned kEntryNameLimit = 259;
constexpr uint32_t kPackListKey = 0;
constexpr uint64_t kMax32 = UINT32_MAX;
// Deflate gives at most 1032 bytes for each byte it reads (258-byte matches in 2 bits).
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr unsigned long kMethodStored = 0;
constexpr unsigned long kMethodDeflate = 8;
constexpr uint16_t kZip64FieldId = 0x0001;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kDirectoryRecordSize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kExtraLimit = 0xFFFF;
constexpr size_t kInflateChunk = 1u << 16;
const char* const kDoesNotOpen = "it does not open (its header lies outside the archive or is damaged)";

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FilePtr OpenFile(const std::string& path)
{
    return FilePtr(std::fopen(path.c_str(), "rb"), &std::fclose);
}

void LogRefusal(const std::string& path, const char* name, const char* reason)
{
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    if (!engine)
        return;
    engine->System_WriteLog("Pack '%s': entry '%s' refused: %s.", path.c_str(), name, reason);
    engine->System_DropReference();
}

uint64_t FileSizeOf(const std::string& path)
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<uint64_t>(size);
}

bool SeekTo(std::FILE* f, uint64_t offset)
{
    return f && offset <= static_cast<uint64_t>(LONG_MAX) && std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0;
}

bool ReadAt(std::FILE* f, uint64_t offset, void* out, size_t count)
{
    return SeekTo(f, offset) && std::fread(out, 1, count, f) == count;
}

uint32_t Le16(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}

uint32_t Le32(const unsigned char* p)
{
    return Le16(p) | (Le16(p + 2) << 16);
}

uint64_t Le64(const unsigned char* p)
{
    return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

// Where an entry's data sit and how large they are, once a ZIP64 field is applied.
struct TEntryPlace
{
    unsigned long method = 0;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint64_t localOffset = 0;
    // A ZIP64 field gave a size or the offset. minizip 1.1 keeps the 32-bit 0xFFFFFFFF
    // for those, so such entries are read here from the archive bytes.
    bool wide = false;
};

// The body of the ZIP64 field among the extra fields; null when there is none.
const unsigned char* FindZip64Field(const unsigned char* extra, size_t length, size_t* bodyLength)
{
    size_t at = 0;
    while (length - at >= 4)
    {
        const uint32_t id = Le16(extra + at);
        const size_t size = Le16(extra + at + 2);
        if (size > length - at - 4)
            return nullptr;
        if (id == kZip64FieldId)
        {
            *bodyLength = size;
            return extra + at + 4;
        }
        at += 4 + size;
    }
    return nullptr;
}

// Fills `place` for the current entry: the sizes minizip read, and the values of its ZIP64
// field for each 32-bit field of the directory record that holds 0xFFFFFFFF. `directoryPos`
// is the record's offset in the file. Returns why the field cannot be applied, or null.
const char* PlaceEntry(std::FILE* f, const unz_file_info64& info, const unsigned char* extra,
                       uint64_t directoryPos, TEntryPlace& place)
{
    place = TEntryPlace{};
    place.method = info.compression_method;
    place.compressedSize = info.compressed_size;
    place.uncompressedSize = info.uncompressed_size;
    size_t bodyLength = 0;
    const unsigned char* body = FindZip64Field(extra, info.size_file_extra, &bodyLength);
    if (!body)
        return nullptr;
    // The record's own 32-bit fields tell which values the ZIP64 field holds. A record not
    // found at its offset (bytes before the archive) keeps the values minizip read.
    unsigned char record[kDirectoryRecordSize];
    if (!ReadAt(f, directoryPos, record, sizeof record) || Le32(record) != kDirectorySignature ||
        Le16(record + 28) != info.size_filename || Le16(record + 30) != info.size_file_extra)
        return nullptr;
    const uint32_t uncompressed32 = Le32(record + 24);
    const uint32_t compressed32 = Le32(record + 20);
    const uint32_t offset32 = Le32(record + 42);
    place.localOffset = offset32;
    size_t at = 0;
    for (auto [value32, target] : {std::pair{uncompressed32, &place.uncompressedSize},
                                   std::pair{compressed32, &place.compressedSize},
                                   std::pair{offset32, &place.localOffset}})
    {
        if (value32 != UINT32_MAX)
            continue;
        if (bodyLength - at < 8)
            return "its ZIP64 field is shorter than its record needs";
        *target = Le64(body + at);
        at += 8;
        place.wide = true;
    }
    return nullptr;
}

// Why an entry cannot be read within a file of `fileSize` bytes: sizes and offsets must fit
// in 32 bits, the packed data (from `dataStart` on) must end inside the file, and the
// unpacked size must be one the packed data can give. Null when it can be read.
const char* EntryFault(const TEntryPlace& place, uint64_t dataStart, uint64_t fileSize)
{
    if (place.compressedSize > kMax32 || place.uncompressedSize > kMax32)
        return "its size needs 64 bits";
    if (dataStart > kMax32)
        return "its offset needs 64 bits";
    if (dataStart > fileSize || place.compressedSize > fileSize - dataStart)
        return "its data lie past the end of the archive";
    if (place.method == kMethodStored && place.uncompressedSize != place.compressedSize)
        return "its stored size disagrees with its packed size";
    if (place.method == kMethodDeflate && place.uncompressedSize > place.compressedSize * kMaxDeflateRatio)
        return "its size is more than its packed data can give";
    if (place.method != kMethodStored && place.method != kMethodDeflate)
        return "its packing method is not supported";
    return nullptr;
}

// Where the data of a wide entry start, read from its local header; 0 when the header is
// missing or damaged (data never start at 0).
uint64_t LocalDataStart(std::FILE* f, uint64_t localOffset, uint64_t fileSize)
{
    unsigned char header[kLocalHeaderSize];
    if (localOffset > fileSize || fileSize - localOffset < kLocalHeaderSize ||
        !ReadAt(f, localOffset, header, sizeof header) || Le32(header) != kLocalSignature)
        return 0;
    return localOffset + kLocalHeaderSize + Le16(header + 26) + Le16(header + 28);
}

// Reads `place.compressedSize` bytes from `dataStart` and unpacks them into `out`, which
// holds `place.uncompressedSize` bytes; false when short, damaged or off its checksum.
bool ReadWideEntry(std::FILE* f, const TEntryPlace& place, uint64_t dataStart, uint32_t crc, char* out)
{
    const uint32_t size = static_cast<uint32_t>(place.uncompressedSize);
    if (place.method == kMethodStored)
    {
        if (!ReadAt(f, dataStart, out, size))
            return false;
    }
    else
    {
        if (!SeekTo(f, dataStart))
            return false;
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        std::unique_ptr<unsigned char[]> chunk(new (std::nothrow) unsigned char[kInflateChunk]);
        uint64_t left = place.compressedSize;
        int status = chunk ? Z_OK : Z_MEM_ERROR;
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = size;
        while (status == Z_OK && left > 0)
        {
            const size_t count = static_cast<size_t>(std::min<uint64_t>(left, kInflateChunk));
            if (std::fread(chunk.get(), 1, count, f) != count)
            {
                status = Z_DATA_ERROR;
                break;
            }
            left -= count;
            z.next_in = chunk.get();
            z.avail_in = static_cast<uInt>(count);
            status = inflate(&z, Z_NO_FLUSH);
            // Input left over before the stream's end: the stated size is too small.
            if (status == Z_OK && z.avail_in > 0)
                status = Z_DATA_ERROR;
        }
        const bool whole = status == Z_STREAM_END && z.total_out == size;
        inflateEnd(&z);
        if (!whole)
            return false;
    }
    return crc32(0, reinterpret_cast<const Bytef*>(out), size) == crc;
}

char* NewEntryBuffer(uint32_t size)
{
    return new (std::nothrow) char[static_cast<size_t>(size) + 1];
}

// Reads the current entry whole; null when it is short or fails its checksum.
char* ReadCurrentEntry(unzFile zip, uint32_t size)
{
    char* buffer = NewEntryBuffer(size);
    if (!buffer)
        return nullptr;
    uint32_t done = 0;
    while (done < size)
    {
        const uint32_t chunk = std::min<uint32_t>(size - done, 1u << 30);
        const int n = unzReadCurrentFile(zip, buffer + done, chunk);
        if (n <= 0)
            break;
        done += static_cast<uint32_t>(n);
    }
    // Closing checks the CRC once the whole entry was read.
    const int closed = unzCloseCurrentFile(zip);
    if (done != size || closed != UNZ_OK)
    {
        delete[] buffer;
        return nullptr;
    }
    buffer[size] = 0;
    return buffer;
}
}

void CPackIndex::Clear()
{
    m_packs.clear();
}

void CPackIndex::NormaliseEntryName(char* name)
{
    for (char* p = name; *p; ++p)
    {
        if (*p == '\\')
            *p = '/';
        else if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
}

uint32_t CPackIndex::KeyOfEntryName(const std::string& name)
{
    std::string normal = name;
    NormaliseEntryName(normal.data());
    TPathHashState state;
    InitPathHash(state);
    PathHash(state, normal.data(), static_cast<int>(std::strlen(normal.c_str())));
    return state.value;
}

bool CPackIndex::IndexArchive(const std::string& path)
{
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return false;
    const uint64_t fileSize = FileSizeOf(path);
    FilePtr file = OpenFile(path);
    auto archive = std::make_unique<TPackArchive>();
    archive->path = path;
    std::unique_ptr<unsigned char[]> extra(new unsigned char[kExtraLimit]);

    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
    {
        char name[kEntryNameLimit + 1] = {};
        unz_file_info64 info{};
        unz64_file_pos pos{};
        // One byte less than the buffer, so that the name always ends in a zero.
        if (unzGetCurrentFileInfo64(zip, &info, name, kEntryNameLimit, extra.get(), kExtraLimit, nullptr, 0) !=
                UNZ_OK ||
            unzGetFilePos64(zip, &pos) != UNZ_OK)
            continue;
        // minizip opens an encrypted entry without a password and reads garbage from
        // it, so the encryption bit decides.
        if ((info.flag & 1u) != 0)
            continue;
        TEntryPlace place;
        const char* fault = PlaceEntry(file.get(), info, extra.get(), pos.pos_in_zip_directory, place);
        if (!fault && place.wide)
        {
            const uint64_t dataStart = LocalDataStart(file.get(), place.localOffset, fileSize);
            fault = dataStart == 0 ? kDoesNotOpen : EntryFault(place, dataStart, fileSize);
        }
        else if (!fault)
        {
            if (unzOpenCurrentFilePassword(zip, nullptr) != UNZ_OK)
            {
                LogRefusal(path, name, kDoesNotOpen);
                continue;
            }
            fault = EntryFault(place, unzGetCurrentFileZStreamPos64(zip), fileSize);
            unzCloseCurrentFile(zip);
        }
        if (!fault && (pos.pos_in_zip_directory > kMax32 || pos.num_of_file > kMax32))
            fault = "its directory record needs 64 bits";
        if (fault)
        {
            LogRefusal(path, name, fault);
            continue;
        }

        auto entry = std::make_unique<TPackEntry>();
        entry->directoryOffset = static_cast<uint32_t>(pos.pos_in_zip_directory);
        entry->entryNumber = static_cast<uint32_t>(pos.num_of_file);
        entry->uncompressedSize = static_cast<uint32_t>(place.uncompressedSize);
        archive->entries[KeyOfEntryName(name)] = std::move(entry);
    }
    unzClose(zip);

    std::vector<std::unique_ptr<TPackArchive>> list;
    list.push_back(std::move(archive));
    m_packs[kPackListKey] = std::move(list);
    return true;
}

char* CPackIndex::Read(uint32_t key, uint32_t* size) const
{
    if (Empty())
        return nullptr;
    if (size)
        *size = 0;
    const auto found = m_packs.find(kPackListKey);
    if (found == m_packs.end())
        return nullptr;
    for (const auto& archive : found->second)
    {
        const auto it = archive->entries.find(key);
        if (it == archive->entries.end())
            continue;
        const TPackEntry& entry = *it->second;
        unzFile zip = unzOpen64(archive->path.c_str());
        if (!zip)
            return nullptr;
        FilePtr file = OpenFile(archive->path);
        const uint64_t fileSize = FileSizeOf(archive->path);
        std::unique_ptr<unsigned char[]> extra(new unsigned char[kExtraLimit]);
        unz_file_pos pos{};
        pos.pos_in_zip_directory = entry.directoryOffset;
        pos.num_of_file = entry.entryNumber;
        unz_file_info64 info{};
        TEntryPlace place;
        // The file may have changed since it was indexed: its sizes are checked again.
        if (unzGoToFilePos(zip, &pos) != UNZ_OK ||
            unzGetCurrentFileInfo64(zip, &info, nullptr, 0, extra.get(), kExtraLimit, nullptr, 0) != UNZ_OK ||
            PlaceEntry(file.get(), info, extra.get(), entry.directoryOffset, place) ||
            place.uncompressedSize != entry.uncompressedSize)
        {
            unzClose(zip);
            continue;
        }
        if (place.wide)
        {
            unzClose(zip);
            const uint64_t dataStart = LocalDataStart(file.get(), place.localOffset, fileSize);
            if (dataStart == 0 || EntryFault(place, dataStart, fileSize))
                continue;
            if (size)
                *size = entry.uncompressedSize;
            if (entry.uncompressedSize == 0)
                return nullptr;
            char* buffer = NewEntryBuffer(entry.uncompressedSize);
            if (buffer && ReadWideEntry(file.get(), place, dataStart, static_cast<uint32_t>(info.crc), buffer))
            {
                buffer[entry.uncompressedSize] = 0;
                return buffer;
            }
            delete[] buffer;
            continue;
        }
        if (unzOpenCurrentFilePassword(zip, nullptr) == UNZ_OK)
        {
            if (EntryFault(place, unzGetCurrentFileZStreamPos64(zip), fileSize))
            {
                unzCloseCurrentFile(zip);
                unzClose(zip);
                continue;
            }
            if (size)
                *size = entry.uncompressedSize;
            if (entry.uncompressedSize == 0)
            {
                unzCloseCurrentFile(zip);
                unzClose(zip);
                return nullptr;
            }
            char* buffer = ReadCurrentEntry(zip, entry.uncompressedSize);
            if (buffer)
            {
                unzClose(zip);
                return buffer;
            }
        }
        unzClose(zip);
    }
    return nullptr;
}

bool CPackIndex::Empty() const
{
    for (const auto& [key, list] : m_packs)
    {
        if (!list.empty())
            return false;
    }
    return true;
}

std::vector<uint32_t> CPackIndex::EntryKeys() const
{
    std::vector<uint32_t> keys;
    const auto found = m_packs.find(kPackListKey);
    if (found == m_packs.end())
        return keys;
    for (const auto& archive : found->second)
    {
        for (const auto& [key, entry] : archive->entries)
            keys.push_back(key);
    }
    return keys;
}
