#include "shell/CFileLoader.h"

#include "shell/CVfs.h"
#include "platform/PathResolver.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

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
    const std::string resolved = ResolvePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(resolved, ec))
        return nullptr;
    std::FILE* f = std::fopen(resolved.c_str(), "rb");
    if (!f)
        return nullptr;
    char* buffer = nullptr;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    if (length >= 0 && static_cast<unsigned long>(length) < UINT32_MAX && std::fseek(f, 0, SEEK_SET) == 0)
    {
        const size_t n = static_cast<size_t>(length);
        buffer = new (std::nothrow) char[n + 1]();
        // A short read is a failed read, not a smaller file.
        if (buffer && std::fread(buffer, 1, n, f) != n)
        {
            delete[] buffer;
            buffer = nullptr;
        }
        if (buffer && size)
            *size = static_cast<uint32_t>(n);
    }
    std::fclose(f);
    return buffer;
}
