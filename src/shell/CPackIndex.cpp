#include "shell/CPackIndex.h"

#include "shell/PathHash.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <unzip.h>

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

void LogRefusal(const std::string& path, const char* name, const char* reason)
{
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    if (!engine)
        return;
    engine->System_WriteLog("Pack '%s': entry '%s' refused: %s.", path.c_str(), name, reason);
    engine->System_DropReference();
}

// Why the current entry (opened for reading) cannot be read within a file of `fileSize`
// bytes: sizes and offsets must fit in 32 bits, the packed data must end inside the file,
// and the unpacked size must be one the packed data can give. Null when it can be read.
const char* EntryFault(unzFile zip, const unz_file_info64& info, uint64_t fileSize)
{
    if (info.compressed_size > kMax32 || info.uncompressed_size > kMax32)
        return "its size needs 64 bits";
    const uint64_t dataStart = unzGetCurrentFileZStreamPos64(zip);
    if (dataStart > kMax32)
        return "its offset needs 64 bits";
    if (dataStart > fileSize || info.compressed_size > fileSize - dataStart)
        return "its data lie past the end of the archive";
    if (info.compression_method == kMethodStored && info.uncompressed_size != info.compressed_size)
        return "its stored size disagrees with its packed size";
    if (info.compression_method == kMethodDeflate && info.uncompressed_size > info.compressed_size * kMaxDeflateRatio)
        return "its size is more than its packed data can give";
    if (info.compression_method != kMethodStored && info.compression_method != kMethodDeflate)
        return "its packing method is not supported";
    return nullptr;
}

uint64_t FileSizeOf(const std::string& path)
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<uint64_t>(size);
}

// Reads the current entry whole; null when it is short or fails its checksum.
char* ReadCurrentEntry(unzFile zip, uint32_t size)
{
    char* buffer = new (std::nothrow) char[static_cast<size_t>(size) + 1];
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

uint32_t CPackIndex::KeyOfEntryName(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    TPathHashState state;
    InitPathHash(state);
    PathHash(state, upper.data(), static_cast<int>(upper.size()));
    return state.value;
}

bool CPackIndex::IndexArchive(const std::string& path)
{
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return false;
    const uint64_t fileSize = FileSizeOf(path);
    auto archive = std::make_unique<TPackArchive>();
    archive->path = path;

    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
    {
        char name[kEntryNameLimit + 1] = {};
        unz_file_info64 info{};
        // One byte less than the buffer, so that the name always ends in a zero.
        if (unzGetCurrentFileInfo64(zip, &info, name, kEntryNameLimit, nullptr, 0, nullptr, 0) != UNZ_OK)
            continue;
        // minizip opens an encrypted entry without a password and reads garbage from
        // it, so the encryption bit decides.
        if ((info.flag & 1u) != 0)
            continue;
        if (unzOpenCurrentFilePassword(zip, nullptr) != UNZ_OK)
        {
            LogRefusal(path, name, "it does not open (its header lies outside the archive or is damaged)");
            continue;
        }
        const char* fault = EntryFault(zip, info, fileSize);
        unzCloseCurrentFile(zip);
        unz64_file_pos pos{};
        if (!fault && unzGetFilePos64(zip, &pos) != UNZ_OK)
            continue;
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
        entry->uncompressedSize = static_cast<uint32_t>(info.uncompressed_size);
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
        unz_file_pos pos{};
        pos.pos_in_zip_directory = entry.directoryOffset;
        pos.num_of_file = entry.entryNumber;
        unz_file_info64 info{};
        // The file may have changed since it was indexed: its sizes are checked again.
        if (unzGoToFilePos(zip, &pos) == UNZ_OK &&
            unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
            info.uncompressed_size == entry.uncompressedSize && unzOpenCurrentFilePassword(zip, nullptr) == UNZ_OK)
        {
            if (EntryFault(zip, info, FileSizeOf(archive->path)))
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
