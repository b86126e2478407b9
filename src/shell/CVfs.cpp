/*
 * Serves whole files from memory buffers, passing ordinary reads to the loader and pack reads to
 * an index of archives keyed by hashed entry names. The loader is given this object at
 * construction. ScanPacks has to run before LoadFromPacks can find anything, and each scan starts
 * from an empty index.
 */
#include "shell/CVfs.h"

#include "platform/PathResolver.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

IVfs* g_Vfs = nullptr;

namespace
{
// Paths are copied into a buffer of this size, so they hold at most one byte less.
constexpr size_t kPathBufferSize = 4096;
}

CVfs* CreateVfs()
{
    return new CVfs();
}

CVfs::CVfs() : m_loader(new CFileLoader(this))
{
}

CVfs::~CVfs()
{
    delete m_loader;
    m_packIndex.Clear();
}

char* CVfs::LoadFile(const char* path, uint32_t* size)
{
    if (!path)
        return nullptr;
    const size_t length = std::strlen(path);
    // A path of 4095 characters still fits with its terminator, which the zero-filled buffer
    // supplies; one of 4096 is refused rather than cut.
    if (length >= kPathBufferSize)
        return nullptr;
    char copy[kPathBufferSize] = {};
    std::memcpy(copy, path, length);
    return m_loader->Load(copy, size);
}

char* CVfs::LoadFileInPlace(char* path, uint32_t* size)
{
    return m_loader->Load(path, size);
}

void CVfs::FreeFile(char** buffer)
{
    if (!buffer)
        return;
    delete[] *buffer;
    *buffer = nullptr;
}

void CVfs::ScanPacks()
{
    m_packIndex.Clear();
    std::error_code ec;
    const std::string folder = ResolvePath("Packs");
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        // A separate error code keeps a failed type check on one entry from ending the whole walk,
        // which stops as soon as ec is set.
        std::error_code typeEc;
        if (it->is_directory(typeEc))
            continue;
        names.push_back(it->path().filename().string());
    }
    // Name order, so that the archive searched (the last indexed) is always the same.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        m_packIndex.IndexArchive(folder + "/" + name);
}

char* CVfs::LoadFromPacks(char* path, uint32_t* size)
{
    if (!path || !*path)
        return nullptr;
    // The key is a hash of the name's bytes, so the name must be in its normal form before it is
    // computed.
    CPackIndex::NormaliseEntryName(path);
    return m_packIndex.Read(CPackIndex::KeyOfEntryName(path), size);
}

bool CVfs::IsEnabled()
{
    return m_packsEnabled;
}

void CVfs::SetEnabled(bool enabled)
{
    m_packsEnabled = enabled;
}

bool CVfs::ReservedCheck2(const char*)
{
    return false;
}

char* VfsLoadFile(const char* path, uint32_t* size)
{
    if (!g_Vfs)
        return nullptr;
    return g_Vfs->LoadFile(path, size);
}
