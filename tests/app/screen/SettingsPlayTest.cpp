// The real program on the demo data: the main menu's settings dialog writes the profile's
// ".prf" file when it closes with OK and leaves it as it was when it is cancelled.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace settings_play_test {

namespace
{
using namespace std::chrono_literals;

std::string ReadProfile(const ScratchFolder& root)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
        if (entry.path().filename() == "Tester.prf")
            return ScratchFolder::Read(entry.path().string());
    return std::string();
}

// The settings dialog lies at (192, 96) of the menu.
constexpr int kSettingsX = 192, kSettingsY = 96;
void ClickInSettings(const DesignMouse& mouse, int x, int y)
{
    mouse.Click(kSettingsX + x, kSettingsY + y);
}
} // namespace

TEST(SettingsPlayTest, OkRewritesTheProfileFileAndCancelLeavesIt)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1s); // the new profile is written and made current
    const std::string before = ReadProfile(root);
    ASSERT_FALSE(before.empty()) << ScratchFolder::Read(log);

    // A play mode ticked, then Back: the file stays as it was.
    mouse.Click(512, 332); // Settings
    std::this_thread::sleep_for(2s);
    ClickInSettings(mouse, 456, 280); // "ch_mode2"
    std::this_thread::sleep_for(500ms);
    ClickInSettings(mouse, 420, 524); // Back
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(ReadProfile(root), before) << "cancel wrote the profile";

    // The same with OK: the file is written with the new play mode.
    mouse.Click(512, 332);
    std::this_thread::sleep_for(2s);
    ClickInSettings(mouse, 456, 280);
    std::this_thread::sleep_for(500ms);
    ClickInSettings(mouse, 220, 524); // OK
    std::string after;
    EXPECT_TRUE(Until([&] { return after != before && !after.empty(); }, [&] { after = ReadProfile(root); }, 500ms,
                      20s))
        << "OK did not rewrite the profile\n" << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace settings_play_test
