// The real engine on the platform's null window, device and audio: start-up, a few
// frames on the real clock, and shut-down by the last reference.
#include "support/ScratchFolder.h"

#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "platform/AudioDevice.h"
#include "platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace engine_real_start_test {

namespace
{
// Runs a whole engine life against the null backends, with the global pointer letting the frame
// callback reach the engine. The backends are switched on before the engine is acquired and off
// after its last reference is gone. The log is read only then, because its closing lines are
// written during shut-down.
Engine* g_engine = nullptr;
int g_frames = 0;

// Returning true ends the loop, so System_Start comes back after the tenth frame. No step may
// exceed 0.2 seconds, however slow the machine.
bool TenFrames()
{
    EXPECT_GT(g_engine->Timer_GetStep(0), 0.0f);
    EXPECT_LE(g_engine->Timer_GetStep(0), 0.2f);
    return ++g_frames == 10;
}

TEST(EngineRealStart, RunsFramesOnTheNullBackendsAndTheLastDropShutsDown)
{
    ScratchFolder dir;
    PlatformUseNullBackend(true);
    UseNullAudioDevices(true);

    g_engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(g_engine, nullptr);
    const std::string log = dir.File("engine.log");
    g_engine->System_SetText(ENGINE_LOG_FILE, log.c_str());
    g_engine->System_SetFlag(ENGINE_WINDOWED, true);
    g_engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    g_engine->System_SetCallback(ENGINE_FRAME_FUNC, TenFrames);
    ASSERT_TRUE(g_engine->System_Initiate()) << g_engine->System_GetErrorText();
    EXPECT_NE(g_engine->System_GetWindow(ENGINE_WINDOW), nullptr);

    g_frames = 0;
    EXPECT_TRUE(g_engine->System_Start());
    EXPECT_EQ(g_frames, 10);
    EXPECT_GT(g_engine->Timer_GetElapsed(0), 0.0f);

    g_engine->System_DropReference();
    g_engine = nullptr;
    EXPECT_EQ(g_EngineImpl, nullptr);
    const std::string text = ScratchFolder::Read(log);
    EXPECT_NE(text.find("Init done."), std::string::npos);
    EXPECT_NE(text.find("\nFinishing.."), std::string::npos);
    // "The End." and its line break make 9 characters, and nothing may follow them.
    EXPECT_EQ(text.substr(text.size() - 9), "The End.\n");

    UseNullAudioDevices(false);
    PlatformUseNullBackend(false);
}
}

} // namespace engine_real_start_test
