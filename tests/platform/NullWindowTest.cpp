/*
 * Drives the window that has no screen by pushing events into it and polling them back. Each poll
 * takes the oldest event, and the tests compare the held keys, modifier flags and focus with what
 * has been polled so far. Quit messages and cursor warps arrive through the same polling.
 */
#include "platform/PlatformNullWindow.h"

#include <gtest/gtest.h>

namespace null_window_test {

TEST(PlatformNullWindow, ReportsFedEventsInOrderAndTracksHeldKeys)
{
    PlatformWindowDesc desc;
    desc.title = "Demo";
    PlatformNullWindow window(desc);
    EXPECT_EQ(PlatformNullWindow::Current(), &window);

    window.PushKey(16, true);
    window.PushKey(65, true, false, 'A');
    window.PushButton(1, true, 10, 20);
    PlatformEvent e;
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::KeyDown);
    // Key 16 counts as shift, so its press alone sets the modifier flag.
    EXPECT_EQ(window.ModifierFlags() & PLATFORM_MOD_SHIFT, PLATFORM_MOD_SHIFT);
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.key, 65);
    EXPECT_EQ(e.character, uint32_t('A'));
    EXPECT_TRUE(window.IsKeyHeld(65));
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::ButtonDown);
    // Mouse buttons are asked for through the same held state as keys, here button 1 beside key
    // 65.
    EXPECT_TRUE(window.IsKeyHeld(1));
    EXPECT_FALSE(window.PollEvent(e));

    // Losing the focus lets go of every key, as the system does.
    window.PushType(PlatformEventType::FocusLost);
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_FALSE(window.HasFocus());
    EXPECT_FALSE(window.IsKeyHeld(65));
    EXPECT_EQ(window.ModifierFlags(), 0u);
}

TEST(PlatformNullWindow, QuitMessageComesAfterWaitingEvents)
{
    PlatformNullWindow window(PlatformWindowDesc{});
    window.PushMouseMove(3, 4);
    // The message is posted without naming a window, and its exit code 5 comes back in the event's
    // key field.
    PlatformPostQuitMessage(5);
    PlatformEvent e;
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::MouseMove);
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::Quit);
    EXPECT_EQ(e.key, 5);
    EXPECT_FALSE(window.PollEvent(e)) << "the quit message is taken once";
}

TEST(PlatformNullWindow, WarpMovesTheCursorWithAMoveEvent)
{
    PlatformNullWindow window(PlatformWindowDesc{});
    window.WarpCursor(100, 200);
    int x = 0, y = 0;
    // The position is read before any poll: the warp moves the cursor at once, and the event only
    // reports it.
    window.GetCursorPos(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    PlatformEvent e;
    ASSERT_TRUE(window.PollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::MouseMove);
    EXPECT_EQ(e.x, 100);
    EXPECT_EQ(e.y, 200);
}

} // namespace null_window_test
