// Saving a full profile (every member set, 200 sub-locations): the whole CProfile::SaveGame
// with its atomic, synced writes of ".save" and ".prf", and apart from it the building of
// the file image and the reading of it. Prints "profile save_ms=X ..." (medians).
#include "../tests/profiles/FullSaveLocation.h"
#include "data/TGameParams.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
double MedianMs(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    profile->m_SaveLocation = MakeFullSaveLocation(200);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    bool ok = true;
    const double saveMs = MedianMs(runs, [&] { ok = profile->SaveGame() && ok; });
    std::vector<uint8_t> image;
    const double buildMs = MedianMs(runs, [&] { image = CSaveFileWriter::BuildFile(profile->m_SaveLocation); });
    const double readMs = MedianMs(runs, [&] {
        TSaveLocation state;
        ok = CSaveFileReader::ReadFile(image, state, {}) == CSaveFileReader::kOk && ok;
    });
    std::printf("profile save_ms=%.3f build_ms=%.3f read_ms=%.3f bytes=%zu\n", saveMs, buildMs, readMs, image.size());
    std::error_code error;
    std::filesystem::remove_all(root, error);
    return ok ? 0 : 1;
}
