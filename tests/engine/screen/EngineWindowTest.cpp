/*
 * Runs the engine's loop in a real SDL window and plays a script from the frame callback, keyed to
 * the frame number. The script sends a key until the engine reports it, goes to full screen and
 * back, and finally pushes a close event. The callbacks record what they see in globals, and the
 * test body checks these after System_Start has returned.
 */
#include "engine/Engine.h"
#include "WindowedEngine.h"
#include "engine/EngineWindowState.h"
#include "engine/Engine_Impl.h"

#include "../../platform/TestDisplay.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace engine_window_test {

namespace
{
Engine* g_Engine = nullptr;
int g_Frames = 0;
int g_Renders = 0;
int g_RenderFailures = 0;
int g_ExitAsked = 0;
int g_DeviceLost = 0;
int g_Restored = 0;
// Stays -1 until the engine reports the G key, then holds the frame in which it did.
int g_KeyFrame = -1;
// Overwritten with the actual frame once the close is pushed, so the test can measure how soon the
// loop ends after it.
int g_CloseFrame = 150;  // without a key by then, close anyway
int g_KeyChar = 0;
int g_WindowX = -1, g_WindowY = -1;
bool g_FullScreenSeen = false;

SDL_Window* EngineSdlWindow()
{
    return static_cast<SDL_Window*>(EnginePlatformWindow(g_Engine->System_GetWindow(ENGINE_WINDOW))->NativeHandle());
}

void Push(SDL_Event e)
{
    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    SDL_PushEvent(&e);
}

bool Frame()
{
    ++g_Frames;
    SDL_Window* window = EngineSdlWindow();
    // Other programs on the display may hold the focus; keys only count while active.
    if (g_KeyFrame < 0 && g_Frames >= 2 && g_Frames % 5 == 2)
    {
        if (!static_cast<Engine_Impl*>(g_Engine)->m_active)
            EnginePlatformWindow(g_Engine->System_GetWindow(ENGINE_WINDOW))->TakeFocus();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(window);
        key.key.keysym.sym = SDLK_g;
        key.key.keysym.scancode = SDL_SCANCODE_G;
        Push(key);
        // SDL reports the key and the character it types as separate events, so both are sent: the
        // first gives the virtual key 'G', the second the character 'g'.
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.windowID = key.key.windowID;
        SDL_strlcpy(text.text.text, "g", sizeof text.text.text);
        Push(text);
    }
    if (g_KeyFrame < 0 && g_Engine->Input_WasKeyPressed('G'))
    {
        g_KeyFrame = g_Frames;
        g_KeyChar = g_Engine->Input_LastChar();
    }
    // Alt+Enter, as the game does it: full screen and back with the same context.
    if (g_Frames == 10)
        g_Engine->System_SetFlag(ENGINE_WINDOWED, false);
    // Looked at one frame after the switch. The desktop full-screen constant includes the plain
    // full-screen bit, so either mode counts.
    if (g_Frames == 11)
        g_FullScreenSeen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (g_Frames == 14)
        g_Engine->System_SetFlag(ENGINE_WINDOWED, true);
    // Two frames after the return to a window, to give the new position time to settle.
    if (g_Frames == 16)
        SDL_GetWindowPosition(window, &g_WindowX, &g_WindowY);
    // Waits for frame 20 at least, so the mode switches and the position reading are done: a key
    // seen in frame 3 closes at 20, one seen in frame 27 closes at 28.
    if (g_Frames == g_CloseFrame || (g_KeyFrame > 0 && g_Frames == std::max(20, g_KeyFrame + 1)))
    {
        g_CloseFrame = g_Frames;
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.windowID = SDL_GetWindowID(window);
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        Push(close);
    }
    return g_Frames > 300;  // a close that never arrives still ends the test
}

bool Render()
{
    ++g_Renders;
    if (!g_Engine->Gfx_BeginScene(nullptr))
    {
        // Counted rather than ending the loop, so the script can finish and the test reports the
        // number.
        ++g_RenderFailures;
        return false;
    }
    g_Engine->Gfx_Clear(0xFF203040);
    g_Engine->Gfx_CloseScene();
    return false;
}

// Returning true lets the close go through.
bool Exit() { return ++g_ExitAsked, true; }
bool DeviceLost() { return ++g_DeviceLost, true; }
bool Restored() { return ++g_Restored, true; }
}

TEST(EngineWindow, RunsFramesInARealWindowAndEndsOnTheQuitMessage)
{
    g_Engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(g_Engine, nullptr);
    SetUpWindowedEngine(g_Engine, "Engine window test", 640, 480);
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, Frame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, Render);
    g_Engine->System_SetCallback(ENGINE_EXIT_FUNC, Exit);
    g_Engine->System_SetCallback(ENGINE_DEVICE_LOST_FUNC, DeviceLost);
    g_Engine->System_SetCallback(ENGINE_GFX_RESTORE_FUNC, Restored);

    ASSERT_TRUE(g_Engine->System_Initiate()) << g_Engine->System_GetErrorText();
    SDL_Window* window = EngineSdlWindow();
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Engine window test");

    EXPECT_TRUE(g_Engine->System_Start());
    // Messages already waiting (focus, pointer) may come first: a few frames at most.
    EXPECT_GE(g_Frames, g_CloseFrame);
    EXPECT_LE(g_Frames, g_CloseFrame + 5) << "the close request ends the loop";
    // Each frame is followed by one render, including the frame that pushes the close.
    EXPECT_EQ(g_Renders, g_Frames);
    EXPECT_EQ(g_RenderFailures, 0);
    EXPECT_EQ(g_ExitAsked, 1);

    // The first key is pushed during frame 2 and has to be pumped first, so frame 3 is the
    // earliest that can see it.
    EXPECT_GT(g_KeyFrame, 2) << "an SDL key reaches the frame as a virtual key";
    EXPECT_EQ(g_KeyChar, 'g');

    EXPECT_TRUE(g_FullScreenSeen);
    // One loss and one restore for each of the two mode switches.
    EXPECT_EQ(g_DeviceLost, 2);
    EXPECT_EQ(g_Restored, 2);
    // On a desktop of 1280 by 1024 the expected corner is 320, 272.
    EXPECT_EQ(g_WindowX, (1280 - 640) / 2) << "back in a window, centred on the desktop again";
    EXPECT_EQ(g_WindowY, (1024 - 480) / 2);

    g_Engine->System_DropReference();
    g_Engine = nullptr;
}

} // namespace engine_window_test
