// One whole-file read for the virtual file system: from the packs when they are on,
// else from disk through the path resolver.
#pragma once

#include <cstdint>

class CVfs;

class CFileLoader
{
public:
    explicit CFileLoader(CVfs* owner) : m_owner(owner) {}
    // Null for a null path or a file that cannot be read; `size` only written on success.
    char* Load(char* path, uint32_t* size);

private:
    CVfs* m_owner;
};
