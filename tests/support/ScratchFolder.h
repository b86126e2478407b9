// A fresh temporary folder for one test, removed with everything in it when the
// object goes away, plus small file helpers for fixtures.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Absolute path of a name inside the folder, as a generic string.
    std::string File(const std::string& name) const;
    // Writes bytes to a file inside the folder (parent folders made); returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The whole content of a file, or empty when it cannot be read.
    static std::string Read(const std::string& path);

private:
    std::filesystem::path m_path;
};

// Makes a folder the working folder for the lifetime of the object.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder);
    ~ScopedWorkingFolder();

private:
    std::filesystem::path m_previous;
};
