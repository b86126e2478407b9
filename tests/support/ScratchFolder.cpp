/*
 * Gives a test its own folder on disk and a temporary change of working folder, both undone by
 * destructors. A ScopedWorkingFolder declared after the ScratchFolder it enters is destroyed
 * first, so the process has left the folder before it is removed.
 */
#include "support/ScratchFolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string name = "game-test-" + std::to_string(rd()) + "-" + std::to_string(stamp) + "-" +
                                 std::to_string(counter++);
        const fs::path candidate = fs::temp_directory_path() / name;
        std::error_code ec;
        // A name already taken returns false without throwing, so the folder is kept only if this
        // call made it, and the destructor never deletes one that was there before.
        if (fs::create_directory(candidate, ec))
        {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string ScratchFolder::File(const std::string& name) const
{
    return (m_path / name).generic_string();
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const
{
    const fs::path path = m_path / name;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.generic_string();
}

std::string ScratchFolder::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScopedWorkingFolder::ScopedWorkingFolder(const fs::path& folder) : m_previous(fs::current_path())
{
    fs::current_path(folder);
}

// The working folder belongs to the whole process, so nested objects must end in reverse order;
// the error code keeps a failed return from throwing out of a destructor.
ScopedWorkingFolder::~ScopedWorkingFolder()
{
    std::error_code ec;
    fs::current_path(m_previous, ec);
}
