// The kill test: a forked child saves a full profile in a loop, each save with a higher
// generation, while the parent kills it with SIGKILL at a random moment, 200 times. After
// each kill the profile loads, and holds either the last generation seen or a newer one,
// never a broken or mixed state.
#include "data/TGameParams.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/FullSaveLocation.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace profile_kill_test {

namespace
{
constexpr int kKills = 200;

void SetGeneration(TSaveLocation& state, int32_t generation)
{
    state.m_Money = generation;
    state.m_Score = generation;
    state.m_SubLocations[19].m_GameStates[1] = "generation " + std::to_string(generation);
}

// Saves newer generations until it is killed; writes one byte to `progress` before the
// first save and one after each save.
[[noreturn]] void SaveForever(CProfile& profile, int32_t generation, int progress)
{
    const char tick = 1;
    if (write(progress, &tick, 1) != 1)
        _exit(4);
    for (;;)
    {
        SetGeneration(profile.m_SaveLocation, ++generation);
        if (!profile.SaveGame())
            _exit(3);
        if (write(progress, &tick, 1) != 1)
            _exit(4);
    }
}

int64_t MicrosSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

TEST(ProfileKill, EveryKilledSaveLeavesALoadableProfile)
{
    // On a memory file system when there is one: the kills test the rename, not the disk,
    // and a disk's sync would make each save slow.
    ScratchFolder scratch;
    std::filesystem::path root = scratch.Path();
    std::error_code error;
    const std::filesystem::path memory =
        "/dev/shm/game-kill-test-" + std::to_string(static_cast<long>(getpid()));
    if (std::filesystem::is_directory("/dev/shm", error) && std::filesystem::create_directory(memory, error))
        root = memory;
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ResetGamePath();
    g_GameParams.game_tech_name = "KillTest";
    ASSERT_TRUE(g_ProfileManager.Init());
    CProfile* made = g_ProfileManager.AddProfile(L"Kim");
    ASSERT_NE(made, nullptr);
    CProfile profile = *made;
    profile.m_SaveLocation = MakeFullSaveLocation(20);
    SetGeneration(profile.m_SaveLocation, 0);
    const auto timing = std::chrono::steady_clock::now();
    ASSERT_TRUE(profile.SaveGame());
    // A kill comes after 0, 1 or 2 finished saves of a child, at any moment of the next.
    const int64_t saveMicros = MicrosSince(timing) + 1;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int64_t> delayMicros(0, saveMicros);
    std::uniform_int_distribution<int> finishedSaves(0, 2);

    const TSaveLocation reference = profile.m_SaveLocation;
    int32_t seen = 0;
    int newer = 0;
    for (int kill = 0; kill < kKills; ++kill)
    {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(progress[0]);
            SaveForever(profile, seen, progress[1]);
        }
        close(progress[1]);
        char tick = 0;
        for (int wait = finishedSaves(random); wait >= 0; --wait)
            ASSERT_EQ(read(progress[0], &tick, 1), 1) << "the saving child stopped at kill " << kill;
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        close(progress[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own at kill " << kill;

        CProfile loaded;
        loaded.m_Name = L"Kim";
        ASSERT_TRUE(loaded.LoadGame()) << "kill " << kill << " status " << g_ProfileManager.SaveStatus;
        const int32_t generation = loaded.m_SaveLocation.m_Money;
        ASSERT_GE(generation, seen) << "kill " << kill;
        EXPECT_EQ(loaded.m_Score, generation);
        // Apart from the generation, the state is the one saved, whole.
        ASSERT_EQ(loaded.m_SaveLocation.m_SubLocations[19].m_GameStates[1], "generation " + std::to_string(generation));
        SetGeneration(loaded.m_SaveLocation, 0);
        loaded.m_SaveLocation.m_PendingActionLog.clear();
        ASSERT_TRUE(loaded.m_SaveLocation == reference) << "kill " << kill << " generation " << generation;
        newer += generation > seen;
        seen = generation;
        profile.m_SaveLocation.m_PendingActionLog.clear();
    }
    // Many kills came after finished saves, the others before the first one.
    EXPECT_GT(newer, kKills / 2);
    RecordProperty("generations", seen);

    // One save after the kills takes away the temporary files they left behind.
    SetGeneration(profile.m_SaveLocation, seen + 1);
    ASSERT_TRUE(profile.SaveGame());
    int leftovers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "data", error))
        leftovers += entry.path().filename().string().find(".tmp.") != std::string::npos;
    EXPECT_EQ(leftovers, 0);

    g_ProfileManager.m_Profiles.clear();
    ResetGamePath();
    if (root == memory)
        std::filesystem::remove_all(memory, error);
}

} // namespace profile_kill_test
