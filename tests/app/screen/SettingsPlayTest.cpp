// The real program on the demo data: the main menu's settings dialog writes the profile's
// ".prf" file when it closes with OK and leaves it as it was when it is cancelled, and its snow
// slider shortens the life of the menu's falling snow when it is moved to its left end (waited
// for in the snow's own time).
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

TEST(SettingsPlayTest, TheSnowSliderAtItsLeftEndMeltsTheFlakesBeforeTheyFall)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    // The menu's snow started before its screen was loaded and follows the slider all the same.
    ASSERT_EQ(game.Ask("particles", "snow_status_check").Int("count"), 1) << "the snow is not tied to the slider";
    ASSERT_TRUE(OpenMenuDialog(game, "Settings", "setting_dialog"));
    THookAnswer bar;
    ASSERT_TRUE(WaitForControlSettled(game, "setting_dialog/snow_status_check", &bar));
    ASSERT_EQ(bar.Int("percent"), 70);
    // Flakes live 14 to 20 s (of the snow's own time, which a loaded machine runs slowly); at
    // 70 % about as long: once the oldest have fallen for most of that, the screen holds some
    // hundreds.
    THookAnswer snow;
    ASSERT_TRUE(game.WaitUntil("the snow to fill the screen", [&] {
        snow = game.Ask("particles", "snow_status_check");
        return snow.Int("oldest") >= 12000;
    }, nullptr, 500ms));
    const int snowing = snow.Int("live");
    // A click at the bar's left end moves the knob there: flakes born after it live 15 % of that,
    // at most 3 s, and those born before go after their longest life.
    const TWindowRect place = ControlRect(bar);
    game.ClickAt(place.x + 1, place.y + place.height / 2);
    ASSERT_TRUE(game.WaitUntil("the knob at the bar's left end",
                               [&] { return game.Ask("control", "setting_dialog/snow_status_check").Int("percent") < 3; },
                               nullptr, 500ms));
    ASSERT_TRUE(game.WaitUntil("the flakes born before the knob moved to melt", [&] {
        snow = game.Ask("particles", "snow_status_check");
        return snow.Int("live") > 0 && snow.Int("oldest") < 3500;
    }, nullptr, 500ms)) << "the oldest flake: " << snow.Int("oldest") << " ms";
    const int melted = snow.Int("live");
    EXPECT_LT(melted * 3, snowing) << "flakes at the left end: " << melted << ", before: " << snowing;

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace settings_play_test
