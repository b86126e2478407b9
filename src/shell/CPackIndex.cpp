#include "shell/CPackIndex.h"

#include "shell/PathHash.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unzip.h>

namespace
{
// Names longer than this are cut (and then indexed under the cut name).
constexpr unsigned kEntryNameLimit = 259;
constexpr uint32_t kPackListKey = 0;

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
        if ((info.flag & 1u) != 0 || unzOpenCurrentFilePassword(zip, nullptr) != UNZ_OK)
            continue;
        unzCloseCurrentFile(zip);
        unz_file_pos pos{};
        if (unzGetFilePos(zip, &pos) != UNZ_OK)
            continue;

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
        if (unzGoToFilePos(zip, &pos) == UNZ_OK && unzOpenCurrentFilePassword(zip, nullptr) == UNZ_OK)
        {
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
