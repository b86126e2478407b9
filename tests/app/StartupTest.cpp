/*
 * Starts and shuts down the game inside the test process on a null platform backend, once with a
 * small parameter file on disk and once with an empty folder. The scratch folder, the two XDG
 * variables and the working folder are all set before GameMain is called. Results are then read
 * from globals, and ShutdownGame comes after those checks because it leaves g_Engine null.
 */
#include "shell/CResourceManager.h"
#include "app/GameEntry.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"
#include "platform/PlatformWindow.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace startup_test {

namespace
{
TEST(StartupTest, GameParametersWithoutAWindowSizeGiveTheStandardDesignScreen)
{
    ScratchFolder scratch;
    scratch.Write("Data/Game_Param.xml", "<Game_Params><advertiser_type>3</advertiser_type></Game_Params>");
    scratch.Write("data/.keep", "");
    setenv("XDG_RUNTIME_DIR", scratch.File("run").c_str(), 1);
    setenv("XDG_DATA_HOME", scratch.File("share").c_str(), 1);
    std::filesystem::create_directories(scratch.File("run"));
    PlatformUseNullBackend(true);
    // Declared after scratch, so it is destroyed first, while the scratch folder still exists.
    ScopedWorkingFolder cwd(scratch.Path());

    const char* line = "";
    ASSERT_EQ(GameMain(0, &line), 0);
    EXPECT_EQ(TGameParams().default_window_width, 0); // the record's own default stays
    EXPECT_FLOAT_EQ(g_GameParams.DesignWidth, 1024.0f);
    EXPECT_FLOAT_EQ(g_GameParams.DesignHeight, 768.0f);
    EXPECT_EQ(g_GameParams.advertiser_type, 3);
    EXPECT_EQ(g_AdvertiserType, 3);
    // No profile: windowed, the window fitted to the null backend's 1024 x 768 desktop.
    EXPECT_EQ(g_GameParams.default_window_width, 906);
    // The pair keeps the desktop's 4:3 shape: 680 * 4 / 3 is 906.67, and the width is its whole
    // part, 906.
    EXPECT_EQ(g_GameParams.default_window_height, 680);
    EXPECT_EQ(g_ScreenWidth, 906);
    EXPECT_EQ(g_ScreenHeight, 680);
    ASSERT_NE(g_Engine, nullptr);
    EXPECT_EQ(g_Engine->System_GetNumber(ENGINE_SCREEN_WIDTH), 906);
    EXPECT_TRUE(g_Engine->System_GetFlag(ENGINE_WINDOWED));
    ShutdownGame();
    EXPECT_EQ(g_Engine, nullptr);
    PlatformUseNullBackend(false);
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("XDG_DATA_HOME");
}
TEST(StartupTest, WithoutTheGameDataTheFrameLoopIsNeverEntered)
{
    ScratchFolder scratch;
    setenv("XDG_RUNTIME_DIR", scratch.File("run").c_str(), 1);
    // The test creates the run folder but only names share, so finding share on disk later would
    // mean the game had made it.
    setenv("XDG_DATA_HOME", scratch.File("share").c_str(), 1);
    std::filesystem::create_directories(scratch.File("run"));
    PlatformUseNullBackend(true);
    ScopedWorkingFolder cwd(scratch.Path());

    const char* line = "";
    // Missing data does not make GameMain fail: it still returns 0, and the null g_MainResources
    // and the false from RunGame tell the difference.
    ASSERT_EQ(GameMain(0, &line), 0);
    EXPECT_EQ(g_MainResources, nullptr);
    EXPECT_FALSE(RunGame());
    EXPECT_FALSE(g_GameStarted);
    EXPECT_EQ(g_Engine->System_GetWindow(ENGINE_WINDOW), nullptr) << "no window for a game that cannot run";
    // Without its own parameters the game knows no folder of its own to make.
    EXPECT_FALSE(std::filesystem::exists(scratch.File("share")));
    ShutdownGame();
    EXPECT_EQ(g_Engine, nullptr);
    PlatformUseNullBackend(false);
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("XDG_DATA_HOME");
}
} // namespace

} // namespace startup_test
