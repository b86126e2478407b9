// The real program on the demo data: the main menu's Extras opens the extras screen on its
// wallpapers; the shown wallpaper is set after its confirmation (the copy lands in the
// player's documents), the music tab plays a track and then the other, and the scenes tab
// replays the pier without saving; Escape leaves the replay for the menu, the save unchanged.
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

namespace extras_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find("extras_report " + line + "\n") != std::string::npos;
}

bool WaitReported(const std::string& log, const std::string& line, std::chrono::milliseconds limit = 15s)
{
    return Until([&] { return Reported(log, line); }, [] {}, 200ms, limit);
}

// Places of Data/Gui/Extras/ExtraDialog.xml and the menu's confirmations.
constexpr int kExtrasX = 192, kExtrasY = 412;    // the menu's "Extra"
constexpr int kActionX = 512, kActionY = 660;    // the page's action button
constexpr int kConfirmX = 416, kConfirmY = 464;  // OK of a confirmation
constexpr int kCloseX = 912, kCloseY = 724;      // "Close"
int TabX(int kind)
{
    return 24 + kind * 122 + 56;
}
constexpr int kTabY = 46;
} // namespace

TEST(ExtrasPlayTest, ExtrasSetAWallpaperPlayATrackAndReplayThePierWithoutSavingThenComeBack)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);

    // The new profile's dialog may still be closing: pressed until the screen opens.
    ASSERT_TRUE(Until([&] { return Reported(log, "page=1"); }, [&] { mouse.Click(kExtrasX, kExtrasY); }, 4s, 30s))
        << "the extras screen did not open\n" << ScratchFolder::Read(log);
    ASSERT_TRUE(WaitReported(log, "page=1 index=0 id=0 opened=1")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1500ms); // the menu fades back in over the screen

    // The wallpaper, after its confirmation: a copy in the documents.
    mouse.Click(kActionX, kActionY);
    std::this_thread::sleep_for(1500ms);
    mouse.Click(kConfirmX, kConfirmY);
    // The pier at dusk, open from the start (Data/Scripts/Extra/wallpapers.xml), copied byte for byte.
    const std::string copy = root.File("home/Documents/hidden_object_demo/pier_at_dusk.png");
    EXPECT_TRUE(Until([&] { return std::filesystem::exists(copy); }, [] {}, 200ms, 10s))
        << "no wallpaper copy " << copy << "\n" << ScratchFolder::Read(log);
    EXPECT_EQ(ScratchFolder::Read(copy), ScratchFolder::Read(TestSourceDir() + "/Data/Textures/extras_wall_0.png"));

    // A track of the music page.
    mouse.Click(TabX(3), kTabY);
    ASSERT_TRUE(WaitReported(log, "page=3")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(500ms);
    mouse.Click(232 + 372, 260 + 36); // the first track's play button (its panel at 232, 260)
    EXPECT_TRUE(WaitReported(log, "track=0 playing", 5s)) << ScratchFolder::Read(log);
    mouse.Click(232 + 372, 340 + 36); // the second track over the first
    EXPECT_TRUE(WaitReported(log, "track=1 playing", 5s)) << ScratchFolder::Read(log);

    // The pier again, from the scenes page: the hidden-object screen comes, without saving.
    mouse.Click(TabX(4), kTabY);
    ASSERT_TRUE(WaitReported(log, "page=4 index=0 id=0 opened=1")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(500ms);
    const std::string saveBefore = ReadSave(root);
    mouse.Click(kActionX, kActionY);
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 2; }, [] {}, 200ms, 30s))
        << "the replay did not start\n" << ScratchFolder::Read(log);
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(ReadSave(root), saveBefore) << "the replay saved the game";

    // OK of the pier's title card, then the replay is left with Escape: the game flow brings the
    // menu back, the save is as it was, and the extras open again.
    mouse.Click(512, 476);
    std::this_thread::sleep_for(2s);
    const std::string escape = "xdotool key Escape 2>/dev/null";
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 1; }, [&] { mouse.MoveTo(512, 300); ShellOutput(escape); }, 3s, 40s))
        << "the replay did not come back to the menu\n" << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the menu fades in
    EXPECT_EQ(ReadSave(root), saveBefore) << "coming back from the replay saved the game";
    const auto pagesShown = [&] {
        const std::string text = ScratchFolder::Read(log);
        size_t count = 0;
        for (size_t at = text.find("extras_report page=1\n"); at != std::string::npos;
             at = text.find("extras_report page=1\n", at + 1))
            ++count;
        return count;
    };
    const size_t pagesBefore = pagesShown();
    EXPECT_TRUE(Until([&] { return pagesShown() > pagesBefore; }, [&] { mouse.Click(kExtrasX, kExtrasY); }, 4s, 20s))
        << "the extras did not open after the replay\n" << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace extras_play_test
