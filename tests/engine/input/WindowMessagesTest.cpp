/*
 * Checks how the engine answers messages about the window itself: closing, focus, cursor, mode
 * switches and titles. Events are pushed to the null window and pumped, and the engine answers by
 * calling registered callbacks, which count their calls in globals that the fixture resets before
 * each test. Closing takes two steps: the close event clears the active flag and posts a quit
 * message, and a later pump call returns false for it. The last two tests start the window
 * themselves, because they need settings in place before it exists.
 */
#include "NullWindowEngine.h"

#include "platform/Cursors.h"

namespace window_messages_test {

namespace
{
int g_FocusLost = 0;
int g_FocusGained = 0;
int g_ExitAsked = 0;
// What OnExit answers: false keeps the window open, true lets the close go on.
bool g_ExitAllowed = false;
int g_DeviceLost = 0;
int g_Frames = 0;

// The comma operator counts the call first and then returns true.
bool OnFocusLost() { return ++g_FocusLost, true; }
bool OnFocusGained() { return ++g_FocusGained, true; }
bool OnExit() { return ++g_ExitAsked, g_ExitAllowed; }
bool OnDeviceLost() { return ++g_DeviceLost, true; }

class WindowMessages : public NullWindowTest
{
protected:
    void SetUp() override
    {
        // The globals outlive a single test, so they are zeroed here, before the base class starts
        // the window and any callback could count.
        g_FocusLost = g_FocusGained = g_ExitAsked = g_DeviceLost = g_Frames = 0;
        g_ExitAllowed = false;
        NullWindowTest::SetUp();
    }
};
}

TEST_F(WindowMessages, CloseAsksTheExitFunctionWhichMayKeepTheWindow)
{
    engine.System_SetCallback(ENGINE_EXIT_FUNC, OnExit);
    window->PushType(PlatformEventType::Close);
    ASSERT_TRUE(PumpAll());
    EXPECT_EQ(g_ExitAsked, 1);
    EXPECT_TRUE(engine.System_PumpMessage()) << "kept: no quit message";
    EXPECT_TRUE(engine.m_active);

    g_ExitAllowed = true;
    window->PushType(PlatformEventType::Close);
    // This still returns true: the posted quit message is not among the window's pending events,
    // so PumpAll stops before reaching it and the next pump call reports it.
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.m_active);
    EXPECT_FALSE(engine.System_PumpMessage()) << "the quit message follows";
    EXPECT_TRUE(engine.m_quitRequested);
}

TEST_F(WindowMessages, CloseWithoutExitFunctionEndsTheFrameLoop)
{
    // The lambda captures nothing, so it reaches its counter and the window through globals.
    // Returning false keeps the loop running; the close pushed in frame 3 is handled before a
    // fourth frame could start, so the count stays at 3.
    engine.System_SetCallback(ENGINE_FRAME_FUNC, [] {
        if (++g_Frames == 3)
            PlatformNullWindow::Current()->PushType(PlatformEventType::Close);
        return false;
    });
    EXPECT_TRUE(engine.System_Start());
    EXPECT_EQ(g_Frames, 3);
    EXPECT_FALSE(engine.m_active);
}

TEST_F(WindowMessages, AltF4ClosesWithoutAKeyEventWhileOtherAltKeysQueue)
{
    engine.System_SetCallback(ENGINE_EXIT_FUNC, OnExit);
    window->PushKey(18, true);
    // 18 is Alt and 115 is F4. With Alt held, F4 turns into a close request and is neither queued
    // nor recorded as pressed. OnExit refuses here, so the engine stays active and the next key is
    // still queued.
    window->PushKey(115, true);
    window->PushKey(88, true, false, 'x');
    ASSERT_TRUE(PumpAll());
    EXPECT_EQ(g_ExitAsked, 1);
    const auto events = PopAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, 18);
    EXPECT_EQ(events[1].key, 88);
    EXPECT_EQ(events[1].flags & INPUT_FLAG_ALT, INPUT_FLAG_ALT);
    EXPECT_FALSE(engine.Input_WasKeyPressed(115));
}

TEST_F(WindowMessages, FocusChangesCallTheFunctionsOnceTheDeviceExists)
{
    engine.System_SetCallback(ENGINE_FOCUS_LOST_FUNC, OnFocusLost);
    engine.System_SetCallback(ENGINE_FOCUS_GAINED_FUNC, OnFocusGained);

    // Before the device the active flag stays with the loop.
    window->PushType(PlatformEventType::FocusLost);
    ASSERT_TRUE(PumpAll());
    EXPECT_TRUE(engine.m_active);
    EXPECT_EQ(g_FocusLost, 0);

    engine.device = true;
    window->PushType(PlatformEventType::FocusLost);
    // The second loss finds the engine already inactive, so the callback is not called again.
    window->PushType(PlatformEventType::FocusLost);
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.m_active);
    EXPECT_EQ(g_FocusLost, 1) << "only a change calls";

    // The pointer is placed without a move event, so the mouse move found below must come from
    // regaining the focus.
    window->SetCursorPos(300, 200);
    window->PushType(PlatformEventType::FocusGained);
    ASSERT_TRUE(PumpAll());
    EXPECT_TRUE(engine.m_active);
    EXPECT_EQ(g_FocusGained, 1);
    const auto events = PopAll();
    ASSERT_EQ(events.size(), 1u) << "regaining the focus reports where the mouse is";
    EXPECT_EQ(events[0].type, INPUT_MOUSEMOVE);
    EXPECT_EQ(events[0].x, 300.0f);
    EXPECT_EQ(events[0].y, 200.0f);
}

TEST_F(WindowMessages, PumpTakesOneMessagePerCallAndNoneInsideAHostWindow)
{
    window->PushKey(65, true);
    window->PushKey(66, true);
    EXPECT_TRUE(engine.System_PumpMessage());
    EXPECT_EQ(window->PendingEvents(), 1u);
    EXPECT_TRUE(engine.System_PumpMessage());
    EXPECT_EQ(window->PendingEvents(), 0u);
    EXPECT_TRUE(engine.System_PumpMessage()) << "an empty queue is no quit";

    // Any non-null parent makes the engine count as hosted; its own window handle serves for that
    // here. The pump then leaves both the close event and the posted quit message waiting.
    engine.m_parentWindow = engine.m_window;
    window->PushType(PlatformEventType::Close);
    PlatformPostQuitMessage(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(engine.System_PumpMessage());
    EXPECT_EQ(window->PendingEvents(), 1u);
    engine.m_parentWindow = nullptr;
    // With the parent gone the waiting close event is taken before the quit message, so PumpAll
    // succeeds and the call after it returns false.
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.System_PumpMessage());
}

TEST_F(WindowMessages, HiddenMouseShowsNoCursorOverTheClientArea)
{
    PlatformShowCursor(true);  // the counter may be anywhere after other tests
    // The cursor shows while the counter is zero or more. The first loop brings it below zero and
    // the second raises it just until it is not, so the test starts from the same state whatever
    // came before.
    while (PlatformShowCursor(false) >= 0) {}
    while (PlatformShowCursor(true) < 0) {}

    engine.System_SetFlag(ENGINE_HIDE_MOUSE, true);
    window->PushMouseMove(10, 10);
    ASSERT_TRUE(PumpAll());
    EXPECT_EQ(PlatformCurrentCursor(), PLATFORM_CURSOR_NONE);
    // -5 lies outside the client area, where the hide flag does not apply and the arrow returns.
    window->PushMouseMove(-5, 10);
    ASSERT_TRUE(PumpAll());
    EXPECT_EQ(PlatformCurrentCursor(), PLATFORM_CURSOR_ARROW);

    engine.System_SetFlag(ENGINE_HIDE_MOUSE, false);
    engine.System_SetNumber(ENGINE_CURSOR, PLATFORM_CURSOR_HAND);
    // Choosing a cursor takes effect at once, without waiting for a mouse move.
    EXPECT_EQ(PlatformCurrentCursor(), PLATFORM_CURSOR_HAND);
    window->PushMouseMove(10, 10);
    ASSERT_TRUE(PumpAll());
    EXPECT_EQ(PlatformCurrentCursor(), PLATFORM_CURSOR_HAND);
}

TEST_F(WindowMessages, ModeSwitchRecentresTheWindowAndRunsTheDeviceFunctions)
{
    int x, y, w, h;
    window->GetWindowedRect(x, y, w, h);
    // With the fixture's desktop of 1920 by 1080 this gives 448, 156.
    EXPECT_EQ(x, (1920 - 1024) / 2);
    EXPECT_EQ(y, (1080 - 768) / 2);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);

    engine.device = true;
    engine.System_SetCallback(ENGINE_DEVICE_LOST_FUNC, OnDeviceLost);
    engine.System_SetFlag(ENGINE_WINDOWED, false);
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_EQ(g_DeviceLost, 1);

    // A new screen size while full screen, then back to a window: centred for it.
    engine.System_SetNumber(ENGINE_SCREEN_WIDTH, 800);
    engine.System_SetNumber(ENGINE_SCREEN_HEIGHT, 600);
    engine.System_SetFlag(ENGINE_WINDOWED, true);
    EXPECT_FALSE(window->IsFullScreen());
    window->GetWindowedRect(x, y, w, h);
    EXPECT_EQ(x, 560);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(g_DeviceLost, 2);

    // The same mode at the same size changes nothing; after a size change it resets.
    const int placed = window->PlaceCount();
    engine.System_SetFlag(ENGINE_WINDOWED, true);
    EXPECT_EQ(window->PlaceCount(), placed);
    engine.System_SetNumber(ENGINE_SCREEN_WIDTH, 640);
    engine.System_SetFlag(ENGINE_WINDOWED, true);
    EXPECT_EQ(window->PlaceCount(), placed + 1);
    EXPECT_EQ(g_DeviceLost, 3);
}

TEST_F(WindowMessages, TitlesReachTheWindowTheLastSetterWins)
{
    engine.System_SetText(ENGINE_TITLE, "Eight-bit");
    EXPECT_EQ(window->Title(), "Eight-bit");
    engine.System_SetTitleW(ENGINE_TITLE, L"Wide \u00e9");
    // The wide title reaches the window as UTF-8, in which U+00E9 is the two bytes C3 A9.
    EXPECT_EQ(window->Title(), "Wide \xC3\xA9");
    engine.System_SetText(ENGINE_TITLE, "Again");
    EXPECT_EQ(window->Title(), "Again");
}

TEST(WindowCreation, FullScreenWindowTakesTheWideTitle)
{
    PlatformUseNullBackend(true);
    NullWindowEngine engine;
    // Must be set before StartWindow, which is why this test does not use the fixture that starts
    // a windowed engine.
    engine.m_windowed = false;
    engine.System_SetTitleW(ENGINE_TITLE, L"Wide title");
    ASSERT_TRUE(engine.StartWindow());
    EXPECT_TRUE(PlatformNullWindow::Current()->IsFullScreen());
    EXPECT_EQ(PlatformNullWindow::Current()->Title(), "Wide title") << "the wide title names a new window";
    EXPECT_EQ(EnginePlatformWindow(engine.System_GetWindow(ENGINE_WINDOW)), PlatformNullWindow::Current());
    engine.StopWindow();
    EXPECT_EQ(engine.System_GetWindow(ENGINE_WINDOW), nullptr);
    PlatformUseNullBackend(false);
}

TEST(WindowCreation, NoDisplayIsReportedAsNoWindow)
{
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards old is tested just
    // for null.
    const std::string saved = old ? old : "";
    // SDL fails to start video with a driver name it does not know, which stands for a machine
    // without a display.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    NullWindowEngine engine;
    EXPECT_FALSE(engine.StartWindow());
    EXPECT_EQ(engine.System_GetErrorText(), "Can't create window");
    EXPECT_EQ(engine.System_GetWindow(ENGINE_WINDOW), nullptr);
    EXPECT_FALSE(engine.System_Start()) << "no loop without a window";
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

} // namespace window_messages_test
