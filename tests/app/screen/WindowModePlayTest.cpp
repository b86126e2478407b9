// The window modes in the real window: windowed and full screen (ticked in Settings, as a
// player does), the window then given sizes by the desktop. At each size the menu must be the
// design screen scaled into the window with bars, and a click on Settings must open the
// settings, in window pixels, wherever the layout put the button.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_mode_play_test {

namespace
{
struct Size
{
    int width;
    int height;
};

// Four shapes: smaller and of the design's aspect, the design's own, wide, and larger and wide.
const std::vector<Size> kSizes = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}};

// The menu's Settings button in design pixels.
constexpr int kSettingsX = 384, kSettingsY = 300, kSettingsW = 256, kSettingsH = 64;

void ClickSettingsAtEverySize(GameSession& game)
{
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ASSERT_TRUE(ResizeWindowTo(game, size.width, size.height, "Settings", kSettingsX, kSettingsY, kSettingsW,
                                   kSettingsH));
        ASSERT_TRUE(ClickSettled(game, "Settings"));
        EXPECT_TRUE(game.WaitUntil("the settings after a click on Settings",
                                   [&] { return game.Modals().find("setting_dialog") != std::string::npos; }));
        ASSERT_TRUE(ClickSettled(game, "setting_dialog/button_back"));
        ASSERT_TRUE(game.WaitUntil("the settings to close", [&] { return game.Modals() == "-"; }));
    }
}
} // namespace

TEST(WindowModePlayTest, WindowedFollowsTheSizeTheDesktopGivesIt)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayerSettled(game));
    ClickSettingsAtEverySize(game);
    EXPECT_EQ(game.Close(), 0) << game.LastReportLine();
}

TEST(WindowModePlayTest, FullScreenCoversTheDisplayAndFollowsTheSizeTheDesktopGivesIt)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayerSettled(game));
    ASSERT_TRUE(SetFullScreen(game, true));
    // The whole display first (1280 x 1024 under the test display: bars above and below).
    ASSERT_TRUE(ResizeWindowTo(game, 1280, 1024, "Settings", kSettingsX, kSettingsY, kSettingsW, kSettingsH));
    ClickSettingsAtEverySize(game);
    ASSERT_TRUE(SetFullScreen(game, false));
    EXPECT_EQ(game.Close(), 0) << game.LastReportLine();
}

} // namespace window_mode_play_test
