// Checks of the demo content tree: an engine whose file reads come from the working folder
// through the path resolver (as the game's file hook does), its log in a file, and the
// readers that walk resource scripts and XML files for the files they name.
#pragma once

#include "shell/CVfs.h"
#include "engine/Engine.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The shell's readers take their files from the virtual file system: one for the scope.
class ScopedVfs
{
public:
    ScopedVfs() : m_previous(g_Vfs), m_vfs(CreateVfs()) { g_Vfs = m_vfs; }
    ~ScopedVfs()
    {
        g_Vfs = m_previous;
        delete m_vfs;
    }
    ScopedVfs(const ScopedVfs&) = delete;
    ScopedVfs& operator=(const ScopedVfs&) = delete;

private:
    IVfs* m_previous;
    CVfs* m_vfs;
};

class ContentEngineTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Everything the engine wrote to its log since SetUp.
    std::string Log() const;

    Engine* engine = nullptr;
    std::filesystem::path logFolder;
    std::string logPath;
};

// Files of a tree (relative generic paths, sorted), below the given folders of root.
std::vector<std::string> ListFiles(const std::filesystem::path& root, const std::vector<std::string>& folders);

// True when the data path names a regular file, letter case aside (relative to the
// working folder, as the game resolves it).
bool DataFileExists(const std::string& dataPath);

// What parsing one resource script found: the engine's diagnostics, every file its
// resources name (textures, sounds, fonts, particle descriptions, ...), and references to
// resources that the same script does not declare (a sprite's texture, a particle's sprite).
struct ScriptCheck {
    std::string diagnostics;
    std::vector<std::string> files;
    std::vector<std::string> danglingNames;
    size_t resourceCount = 0;
};

// Parses the script with the game's own resource manager. Needs a live engine whose log
// goes to logPath (its lines since the call are the diagnostics).
ScriptCheck CheckResourceScript(const std::string& scriptPath, const std::string& logPath);

// Every attribute value and element text of an XML file that looks like a data path
// ("Data/..." in any letter case with a file extension).
std::vector<std::string> XmlDataPaths(const std::string& xmlPath);
