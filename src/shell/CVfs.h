// The virtual file system of the game (see IVfs.h), its one global instance and the
// shared whole-file read. Created at start-up before any data file is read, scanned
// at once, destroyed at shut-down.
#pragma once

#include "shell/CFileLoader.h"
#include "shell/CPackIndex.h"
#include "shell/IVfs.h"

#include <cstdint>

class CVfs final : public IVfs
{
public:
    CVfs();
    ~CVfs() override;
    CVfs(const CVfs&) = delete;
    CVfs& operator=(const CVfs&) = delete;

    char* LoadFile(const char* path, uint32_t* size) override;
    char* LoadFileInPlace(char* path, uint32_t* size) override;
    void FreeFile(char** buffer) override;
    void ScanPacks() override;
    char* LoadFromPacks(char* path, uint32_t* size) override;
    bool IsEnabled() override;
    void SetEnabled(bool enabled) override;
    bool ReservedCheck2(const char* path) override;

    const CPackIndex& PackIndex() const { return m_packIndex; }

private:
    CFileLoader* m_loader;
    CPackIndex m_packIndex;
    bool m_packsEnabled = false;
};

// A new file system: packs off, empty index.
CVfs* CreateVfs();

// The process-wide file system (null until start-up creates it).
extern IVfs* g_Vfs;

// Reads a whole file through g_Vfs; null without g_Vfs or when the file is missing.
// Give the buffer back with g_Vfs->FreeFile.
char* VfsLoadFile(const char* path, uint32_t* size = nullptr);
