/*
 * Feeds key, mouse, wheel and text events to the null window and checks what the engine makes of
 * them. PumpAll carries the pushed events through the engine; the results can then be read in two
 * ways, as polled state such as the last key or the wheel sum, and as queued events drained by
 * PopAll. Draining the queue leaves the polled state alone, while ClearInputQueue resets both, as
 * at the end of a frame. So a test must pump before it checks, and clear where it wants a new
 * frame.
 */
#include "NullWindowEngine.h"

namespace input_queue_test {

TEST_F(NullWindowTest, KeyPressedAndReleasedInOneFrameReadsBoth)
{
    window->PushKey(65, true, false, 'a');
    window->PushKey(65, false, false, 'a');
    ASSERT_TRUE(PumpAll());

    EXPECT_TRUE(engine.Input_WasKeyPressed(65));
    EXPECT_TRUE(engine.Input_WasKeyReleased(65));
    EXPECT_FALSE(engine.Input_WasKeyPressed(66));
    EXPECT_EQ(engine.Input_LastKey(), 65);
    EXPECT_EQ(engine.Input_LastChar(), 'a');

    const auto events = PopAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(events[1].type, INPUT_KEYUP);
    for (const auto& e : events)
    {
        EXPECT_EQ(e.key, 65);
        EXPECT_EQ(e.chr, 'a');
        EXPECT_EQ(e.wheel, 0);
    }

    // The frame's end forgets all of it.
    window->PushKey(66, true, false, 'b');
    // Key, character, wheel and queue must all hold something before the clear, or the zeros below
    // would prove nothing.
    window->PushWheel(2, 5, 5);
    ASSERT_TRUE(PumpAll());
    engine.ClearInputQueue();
    EXPECT_FALSE(engine.Input_WasKeyPressed(66));
    EXPECT_EQ(engine.Input_LastKey(), 0);
    EXPECT_EQ(engine.Input_LastChar(), 0);
    EXPECT_EQ(engine.Input_GetWheel(), 0);
    EXPECT_FALSE(engine.Input_PopEvent(nullptr));
}

TEST_F(NullWindowTest, AutoRepeatedKeyDownQueuesButDoesNotPressAgain)
{
    // The first press is cleared away so that what is read afterwards comes from the repeat alone.
    window->PushKey(39, true);
    ASSERT_TRUE(PumpAll());
    engine.ClearInputQueue();

    window->PushKey(39, true, true, 0);
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.Input_WasKeyPressed(39));
    EXPECT_EQ(engine.Input_LastKey(), 39);
    const auto events = PopAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].flags & INPUT_FLAG_REPEAT, INPUT_FLAG_REPEAT);
}

TEST_F(NullWindowTest, DisabledKeyInputHidesTheKeysButStillRecordsThem)
{
    engine.Input_SetEnabled(false);
    window->PushKey(13, true, false, 13);
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.Input_WasKeyPressed(13));
    EXPECT_FALSE(engine.Input_IsKeyHeld(13));
    EXPECT_EQ(engine.Input_LastKey(), 13);
    EXPECT_EQ(engine.Input_LastChar(), 13);
    EXPECT_EQ(PopAll().size(), 1u);

    // No new event is pumped here, so the press was stored while input was off: the switch acts
    // when keys are read, not when they are recorded.
    engine.Input_SetEnabled(true);
    EXPECT_TRUE(engine.Input_WasKeyPressed(13));
    EXPECT_TRUE(engine.Input_IsKeyHeld(13));
}

TEST_F(NullWindowTest, HeldKeysReadFalseWithoutTheFocus)
{
    // A FocusLost event clears m_active just when a device exists; without one the engine would
    // stay active.
    engine.device = true;
    window->PushKey(32, true, false, ' ');
    ASSERT_TRUE(PumpAll());
    EXPECT_TRUE(engine.Input_IsKeyHeld(32));
    window->PushType(PlatformEventType::FocusLost);
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(engine.m_active);
    EXPECT_FALSE(engine.Input_IsKeyHeld(32));
    EXPECT_FALSE(engine.Input_IsKeyHeld(-1));
    EXPECT_FALSE(engine.Input_IsKeyHeld(300));
}

TEST_F(NullWindowTest, MousePositionsAreClampedToTheScreenAndScaled)
{
    struct Case
    {
        int x, y;
        float ex, ey;
    };
    // The fixture's screen is 1024 by 768, so the last valid position is 1023, 767: the input -20,
    // 5000 becomes 0, 767, and 1024, 768 is pulled in by one on both axes.
    const Case cases[] = {
        {-20, 5000, 0.0f, 767.0f},
        {100, 200, 100.0f, 200.0f},
        {1024, 768, 1023.0f, 767.0f},
        {1023, 0, 1023.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        window->PushMouseMove(c.x, c.y);
        ASSERT_TRUE(PumpAll());
        // Starts at a value no case expects, so a call that wrote nothing would fail the checks.
        float x = -1, y = -1;
        engine.Input_GetMouseXY(&x, &y);
        EXPECT_EQ(x, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(y, c.ey) << c.x << "," << c.y;
        const auto events = PopAll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, INPUT_MOUSEMOVE);
        EXPECT_EQ(events[0].x, c.ex);
        EXPECT_EQ(events[0].y, c.ey);
    }

    // A scale moves the engine's position only part of the way.
    window->PushMouseMove(0, 0);
    ASSERT_TRUE(PumpAll());
    engine.Input_SetMouseScale(0.5f);
    // Starting from the origin, a move to 100, 40 at scale 0.5 gives 50, 20.
    window->PushMouseMove(100, 40);
    ASSERT_TRUE(PumpAll());
    float x = 0, y = 0;
    engine.Input_GetMouseXY(&x, &y);
    EXPECT_EQ(x, 50.0f);
    EXPECT_EQ(y, 20.0f);

    // Key events take the engine's position.
    window->PushKey(65, true);
    ASSERT_TRUE(PumpAll());
    // The moves made since the loop are still queued ahead of the key, so the key event is looked
    // for at the back.
    const auto events = PopAll();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().x, 50.0f);
    EXPECT_EQ(events.back().y, 20.0f);
}

TEST_F(NullWindowTest, WheelNotchesOfOneFrameAddUp)
{
    window->PushWheel(1, 10, 10);
    window->PushWheel(1, 10, 10);
    window->PushWheel(-1, 10, 10);
    ASSERT_TRUE(PumpAll());
    // 1 + 1 - 1 leaves 1 in the frame's sum, while the queue keeps the three notches as separate
    // events.
    EXPECT_EQ(engine.Input_GetWheel(), 1);
    const auto events = PopAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(events[0].key, 0);
    EXPECT_EQ(events[0].wheel, 1);
    EXPECT_EQ(events[2].wheel, -1);
    engine.ClearInputQueue();
    EXPECT_EQ(engine.Input_GetWheel(), 0);
}

TEST_F(NullWindowTest, DoubleClickQueuesTheWindowsSequenceAndCapturesWhileHeld)
{
    window->PushButton(1, true, 10, 10);
    window->PushButton(1, false, 10, 10);
    // The last argument marks a double click. It is queued as another button down with
    // INPUT_FLAG_REPEAT, so code that counts downs sees two.
    window->PushButton(1, true, 10, 10, true);
    ASSERT_TRUE(PumpAll());
    EXPECT_TRUE(window->Captured());
    engine.UpdateMouseOverWindow();
    // The button is still held from the second press, so the capture outweighs the pointer having
    // left. After the release the same update reports the mouse as outside.
    window->SetMouseOver(false);
    engine.UpdateMouseOverWindow();
    EXPECT_TRUE(engine.Input_MouseInWindow()) << "a captured mouse counts as over the window";
    window->PushButton(1, false, 10, 10);
    ASSERT_TRUE(PumpAll());
    EXPECT_FALSE(window->Captured());
    engine.UpdateMouseOverWindow();
    EXPECT_FALSE(engine.Input_MouseInWindow());

    const auto events = PopAll();
    ASSERT_EQ(events.size(), 4u);
    const int types[] = {INPUT_MBUTTONDOWN, INPUT_MBUTTONUP, INPUT_MBUTTONDOWN, INPUT_MBUTTONUP};
    const int repeat[] = {0, 0, INPUT_FLAG_REPEAT, 0};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(events[i].type, types[i]) << i;
        EXPECT_EQ(events[i].key, 1);
        EXPECT_EQ(events[i].flags & INPUT_FLAG_REPEAT, repeat[i]) << i;
    }
    // Mouse buttons share the polled key state, button 1 being key code 1, and popping the events
    // has not reset it.
    EXPECT_TRUE(engine.Input_WasKeyPressed(1));
    EXPECT_TRUE(engine.Input_WasKeyReleased(1));
    EXPECT_EQ(engine.Input_LastKey(), 1);
}

TEST_F(NullWindowTest, ModifiersAndLocksAreFlaggedOnEveryEvent)
{
    window->SetLockToggles(PLATFORM_MOD_CAPS_LOCK | PLATFORM_MOD_NUM_LOCK);
    window->PushKey(16, true);
    window->PushKey(17, true);
    window->PushKey(65, true, false, 1);
    window->PushMouseMove(5, 5);
    ASSERT_TRUE(PumpAll());
    const auto events = PopAll();
    ASSERT_EQ(events.size(), 4u);
    const int expected = INPUT_FLAG_SHIFT | INPUT_FLAG_CTRL | INPUT_FLAG_CAPSLOCK | INPUT_FLAG_NUMLOCK;
    EXPECT_EQ(events[2].flags, expected);
    EXPECT_EQ(events[3].flags, expected);
    // The flags belong to the moment of each event: the Shift press already carries its own flag,
    // but not Ctrl, which goes down one event later.
    EXPECT_EQ(events[0].flags, INPUT_FLAG_SHIFT | INPUT_FLAG_CAPSLOCK | INPUT_FLAG_NUMLOCK);
}

TEST_F(NullWindowTest, NothingIsQueuedWhileInactive)
{
    // Set directly because the fixture has no device, and a FocusLost event would then leave the
    // flag as it is.
    engine.m_active = false;
    window->PushKey(65, true, false, 'a');
    window->PushMouseMove(30, 40);
    window->PushButton(2, true, 30, 40);
    window->PushType(PlatformEventType::Text);
    ASSERT_TRUE(PumpAll());
    EXPECT_TRUE(PopAll().empty());
    EXPECT_EQ(engine.Input_LastKey(), 0);
    EXPECT_FALSE(window->Captured());
}

TEST_F(NullWindowTest, TextWithoutAKeyBecomesTheLastCharacter)
{
    PlatformEvent text;
    text.type = PlatformEventType::Text;
    text.character = 0x00E9;
    window->Push(text);
    ASSERT_TRUE(PumpAll());
    // Text updates the last character but adds no entry to the queue.
    EXPECT_EQ(engine.Input_LastChar(), 0x00E9);
    EXPECT_TRUE(PopAll().empty());
}

TEST(EngineKeyNames, NamesByVirtualKey)
{
    // Looking up names needs no window, so StartWindow is not called. Codes without a name give a
    // question mark, both in gaps such as 108 and at -1 and 256.
    NullWindowEngine engine;
    const struct
    {
        int key;
        const char* name;
    } cases[] = {
        {65, "A"},   {90, "Z"},          {48, "0"},         {57, "9"},           {124, "?"},
        {0, "?"},    {-1, "?"},          {256, "?"},        {1, "Left Mouse Button"},
        {4, "Middle Mouse Button"},      {13, "Enter"},     {27, "Escape"},      {96, "NumPad 0"},
        {105, "NumPad 9"},               {112, "F1"},       {123, "F12"},        {108, "?"},
        {145, "Scroll Lock"},            {186, "Semicolon"}, {222, "Apostrophe"}, {223, "?"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(engine.Input_KeyCodeName(c.key), c.name) << c.key;
}

} // namespace input_queue_test
