// The real program on the demo data: the main menu's settings dialog writes the profile's
// ".prf" file when it closes with OK and leaves it as it was when it is cancelled.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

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
} // namespace

TEST(SettingsPlayTest, OkRewritesTheProfileFileAndCancelLeavesIt)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    // The new profile is written and made current.
    std::string before;
    ASSERT_TRUE(game.WaitUntil("the new profile's file", [&] { return !(before = ReadProfile(root)).empty(); }, nullptr,
                               500ms));

    // A play mode ticked, then Back: the file stays as it was.
    ASSERT_TRUE(OpenMenuDialog(game, "Settings", "setting_dialog"));
    ASSERT_TRUE(game.Click("setting_dialog/ch_mode2"));
    ASSERT_TRUE(game.Click("setting_dialog/button_back"));
    ASSERT_TRUE(WaitForModalGone(game, "setting_dialog"));
    EXPECT_EQ(ReadProfile(root), before) << "cancel wrote the profile";

    // The same with OK: the file is written with the new play mode.
    ASSERT_TRUE(OpenMenuDialog(game, "Settings", "setting_dialog"));
    ASSERT_TRUE(game.Click("setting_dialog/ch_mode2"));
    ASSERT_TRUE(game.Click("setting_dialog/button_ok"));
    std::string after;
    EXPECT_TRUE(game.WaitUntil("the profile rewritten by OK",
                               [&] { return !(after = ReadProfile(root)).empty() && after != before; }, nullptr, 500ms))
        << "OK did not rewrite the profile";

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace settings_play_test
