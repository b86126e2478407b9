// Saving a full profile (every member set, 200 sub-locations): the whole CProfile::SaveGame
// with its atomic, synced writes, beside a bare atomic write of the same bytes in the same
// folder (write, fsync, rename, fsync of the folder), which is what the disk makes any
// durable save cost; the goal is a save within 1.5 times that. Apart from them, the building
// of the file image and the reading of it. Prints "profile save_ms=X write_ms=Y ..." (medians).
#include "../tests/profiles/FullSaveLocation.h"
#include "data/TGameParams.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"
#include "shell/TextConversion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
double TimeMs(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MedianMs(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(TimeMs(step));
    return Median(std::move(times));
}

// The least a durable replacement of a file takes.
bool BareAtomicWrite(const std::string& folder, const std::vector<uint8_t>& bytes)
{
    const std::string temp = folder + "/bare.tmp";
    const std::string path = folder + "/bare.save";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ok = ::fsync(dir) == 0 && ok;
        ::close(dir);
    }
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("game-bench-profile-" + std::to_string(static_cast<long>(std::rand())));
    std::filesystem::create_directories(root);
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    ResetGamePath();
    g_GameParams.game_tech_name = "Bench";
    if (!g_ProfileManager.Init())
        return 1;
    CProfile* profile = g_ProfileManager.AddProfile(L"Bench");
    if (!profile)
        return 1;
    g_ProfileManager.SetCurrentProfile(L"Bench");
    profile->m_SaveLocation = MakeFullSaveLocation(200);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::string folder;
    WideToUtf8(GetProfileFolder(profile), &folder);

    bool ok = true;
    std::vector<uint8_t> image = CSaveFileWriter::BuildFile(profile->m_SaveLocation);
    // Taken in turns, so that both meet the disk in the same moods.
    std::vector<double> saves, writes;
    for (int i = 0; i < runs; ++i)
    {
        saves.push_back(TimeMs([&] { ok = profile->SaveGame() && ok; }));
        writes.push_back(TimeMs([&] { ok = BareAtomicWrite(folder, image) && ok; }));
    }
    const double saveMs = Median(saves);
    const double writeMs = Median(writes);
    const double buildMs = MedianMs(runs, [&] { image = CSaveFileWriter::BuildFile(profile->m_SaveLocation); });
    const double readMs = MedianMs(runs, [&] {
        TSaveLocation state;
        ok = CSaveFileReader::ReadFile(image, state, {}) == CSaveFileReader::kOk && ok;
    });
    std::printf("profile save_ms=%.3f write_ms=%.3f save_per_write=%.2f build_ms=%.3f read_ms=%.3f bytes=%zu\n", saveMs,
                writeMs, writeMs > 0 ? saveMs / writeMs : 0.0, buildMs, readMs, image.size());
    std::error_code error;
    std::filesystem::remove_all(root, error);
    return ok ? 0 : 1;
}
