// The kill tests: a forked child saves a full profile in a loop, each save with a higher
// generation, while the parent kills it with SIGKILL at a random moment, 200 times. After
// each kill the profile loads, and holds either the last generation seen or a newer one,
// never a broken or mixed state; after every fourth kill the newest save is damaged as
// well, and the load falls back to the previous generation, whole. A second child appends
// to an action log until it is killed: each time the log holds every entry it finished,
// and at most the one it was writing is lost.
#include "data/TGameParams.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/FullSaveLocation.h"
#include "shell/TextConversion.h"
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
constexpr int kAppendKills = 100;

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
    std::string savePath;
    WideToUtf8(profile.SaveFilePath(), &savePath);
    int32_t seen = 0;
    int newer = 0;
    int fallbacks = 0;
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

        // Every fourth time the newest save is damaged too (when the kill left it and a
        // previous one).
        const bool damage =
            kill % 4 == 3 && std::filesystem::exists(savePath) && std::filesystem::exists(savePath + ".previous");
        if (damage)
        {
            std::string bytes = ScratchFolder::Read(savePath);
            for (char& c : bytes)
                c = static_cast<char>(random());
            std::FILE* file = std::fopen(savePath.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }

        CProfile loaded;
        loaded.m_Name = L"Kim";
        g_ProfileManager.m_BrokenProfiles.clear();
        ASSERT_TRUE(loaded.LoadGame()) << "kill " << kill << " status " << g_ProfileManager.SaveStatus;
        const int32_t generation = loaded.m_SaveLocation.m_Money;
        if (damage)
        {
            // From the previous generation: older than the damaged one, and set aside.
            EXPECT_EQ(g_ProfileManager.m_BrokenProfiles.count(L"Kim"), 1u) << "kill " << kill;
            EXPECT_FALSE(std::filesystem::exists(savePath)) << "kill " << kill;
            ++fallbacks;
        }
        else
        {
            ASSERT_GE(generation, seen) << "kill " << kill;
        }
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
    EXPECT_GT(newer, kKills / 3);
    EXPECT_GT(fallbacks, kKills / 8);
    RecordProperty("generations", seen);

    // One save after the kills takes away the temporary files they left behind.
    SetGeneration(profile.m_SaveLocation, seen + 1);
    ASSERT_TRUE(profile.SaveGame());
    int leftovers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "data", error))
        leftovers += entry.path().filename().string().find(".tmp.") != std::string::npos;
    EXPECT_EQ(leftovers, 0);
    g_ProfileManager.m_BrokenProfiles.clear();

    g_ProfileManager.m_Profiles.clear();
    ResetGamePath();
    if (root == memory)
        std::filesystem::remove_all(memory, error);
}

namespace
{
// An entry that names its number; random letters, so that it packs to some kilobytes.
std::string NumberedEntry(int64_t number)
{
    std::mt19937 letters(static_cast<uint32_t>(number));
    std::string text = "entry " + std::to_string(number) + " ";
    while (text.size() < 8 * 1024)
        text += static_cast<char>('a' + letters() % 26);
    return text + "#";
}

int64_t NumberOf(const std::string& entry)
{
    return std::atoll(entry.c_str() + 6);
}

// Appends numbered entries from `next` on until it is killed; one byte to `progress` before
// the first and after each.
[[noreturn]] void AppendForever(const std::string& path, int64_t next, int progress)
{
    const char tick = 1;
    if (write(progress, &tick, 1) != 1)
        _exit(4);
    for (;; ++next)
    {
        if (!AppendActionLogFile(path, NumberedEntry(next)))
            _exit(3);
        if (write(progress, &tick, 1) != 1)
            _exit(4);
    }
}
} // namespace

TEST(ProfileKill, AKilledAppendLosesAtMostTheEntryBeingWritten)
{
    ScratchFolder scratch;
    const std::string path = scratch.File("Kim.actions");
    ASSERT_TRUE(AppendActionLogFile(path, NumberedEntry(0)));
    const auto timing = std::chrono::steady_clock::now();
    ASSERT_TRUE(AppendActionLogFile(path, NumberedEntry(1)));
    const int64_t appendMicros = MicrosSince(timing) + 1;
    std::mt19937 random(54321);
    std::uniform_int_distribution<int64_t> delayMicros(0, appendMicros);
    std::uniform_int_distribution<int> finishedAppends(0, 2);

    int64_t finished = 1; // the last entry known to be whole
    int cut = 0;
    for (int kill = 0; kill < kAppendKills; ++kill)
    {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(progress[0]);
            AppendForever(path, finished + 1, progress[1]);
        }
        close(progress[1]);
        char tick = 0;
        const int wait = finishedAppends(random);
        ASSERT_EQ(read(progress[0], &tick, 1), 1) << "the appending child stopped at kill " << kill;
        for (int n = 0; n < wait; ++n, ++finished)
            ASSERT_EQ(read(progress[0], &tick, 1), 1) << "the appending child stopped at kill " << kill;
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        close(progress[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the appending child ended on its own at kill " << kill;

        const std::string image = ScratchFolder::Read(path);
        size_t whole = 0;
        const std::vector<std::string> entries = ReadActionLogEntries(image, &whole);
        cut += whole != image.size();
        ASSERT_FALSE(entries.empty()) << "kill " << kill;
        // The newest entries, one after the other, up to the last one finished or later.
        for (size_t i = 0; i < entries.size(); ++i)
        {
            ASSERT_EQ(entries[i], NumberedEntry(NumberOf(entries[i]))) << "kill " << kill;
            if (i > 0)
            {
                ASSERT_EQ(NumberOf(entries[i]), NumberOf(entries[i - 1]) + 1) << "kill " << kill;
            }
        }
        const int64_t last = NumberOf(entries.back());
        ASSERT_GE(last, finished) << "kill " << kill;
        // Within the limit, but for the cut-off entry the next append cuts away.
        ASSERT_LE(whole, kMaxActionLogFileBytes) << "kill " << kill;
        finished = last;
    }
    RecordProperty("cut_entries", cut);
    // The parent's own append cuts off what the last kill left.
    ASSERT_TRUE(AppendActionLogFile(path, NumberedEntry(finished + 1)));
    const std::string image = ScratchFolder::Read(path);
    size_t whole = 0;
    const std::vector<std::string> entries = ReadActionLogEntries(image, &whole);
    EXPECT_EQ(whole, image.size());
    EXPECT_EQ(NumberOf(entries.back()), finished + 1);
}

} // namespace profile_kill_test
