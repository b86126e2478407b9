#include "shell/CFileLoader.h"

#include "shell/CVfs.h"
#include "platform/PathResolver.h"
#include "platform/WholeFileRead.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

char* CFileLoader::Load(char* path, uint32_t* size)
{
    if (!path)
        return nullptr;
    if (m_owner && m_owner->IsEnabled())
    {
        uint32_t packSize = 0;
        char* buffer = m_owner->LoadFromPacks(path, &packSize);
        if (size)
            *size = packSize;
        if (buffer)
            return buffer;
    }

    // Folders open as files on this system: only regular files are read.
    // Only regular files, read whole (a short read is a failed read, not a smaller file).
    std::string bytes;
    if (ReadWholeFile(ResolvePath(path), UINT32_MAX - 1u, true, &bytes) != EWholeFileRead::kRead)
        return nullptr;
    char* buffer = new (std::nothrow) char[bytes.size() + 1]();
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, bytes.data(), bytes.size());
    if (size)
        *size = static_cast<uint32_t>(bytes.size());
    return buffer;
}
