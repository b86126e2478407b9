/*
 * Starts the shared engine on a null window and then steps it by hand, one GUI frame per call. The
 * input methods only queue events in that window; they take effect when Frame pumps them, ahead of
 * the manager's key handling, update and drawing. The input queue is cleared last, so what was
 * pumped stays readable until the frame is drawn. The destructor stops the window and gives back
 * the engine reference taken at the start.
 */
#include "support/GuiFrameDriver.h"

#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "platform/PlatformNullWindow.h"

#include <gtest/gtest.h>

namespace
{
// The window and input start-up of the engine's own start, reached on the shared engine.
struct EngineAccess : Engine_Impl
{
    // Naming the member through the derived class satisfies protected access, yet the pointer's
    // type belongs to Engine_Impl, so it can be called on the engine itself without a cast.
    static bool StartWindowOf(Engine_Impl& e) { return (e.*(&EngineAccess::StartWindow))(); }
    static void StopWindowOf(Engine_Impl& e) { (e.*(&EngineAccess::StopWindow))(); }
    static void StartInputOf(Engine_Impl& e) { (e.*(&EngineAccess::StartInput))(); }
    static void EndFrameOf(Engine_Impl& e) { (e.*(&EngineAccess::ClearInputQueue))(); }
    static void MouseOverOf(Engine_Impl& e) { (e.*(&EngineAccess::UpdateMouseOverWindow))(); }
};
} // namespace

GuiFrameDriver::GuiFrameDriver(CGuiManager& guiManager) : manager(guiManager)
{
    // Must come before the window starts, so that the engine opens a null window and not a real
    // one.
    PlatformUseNullBackend(true);
    PlatformNullWindow::SetDesktopSize(1920, 1080);
    engine = static_cast<Engine_Impl*>(AcquireEngine(ENGINE_VERSION));
    engine->m_showSplash = false;
    engine->m_screenWidth = 1024;
    engine->m_screenHeight = 768;
    engine->m_windowed = true;
    // A failed expectation does not stop the constructor, which is why the input methods and Frame
    // check `window` for null.
    EXPECT_TRUE(EngineAccess::StartWindowOf(*engine));
    window = PlatformNullWindow::Current();
    EngineAccess::StartInputOf(*engine);
    engine->m_active = true;
    engine->Input_SetEnabled(true);
}

GuiFrameDriver::~GuiFrameDriver()
{
    EngineAccess::EndFrameOf(*engine);
    engine->m_active = false;
    EngineAccess::StopWindowOf(*engine);
    // The engine is shared, so the last frame's step must not stay in its timers.
    for (TEngineTimer& timer : engine->m_timers)
        timer.step = 0.0f;
    PlatformUseNullBackend(false);
    engine->System_DropReference();
}

void GuiFrameDriver::MoveMouse(int x, int y)
{
    mouseX = x;
    mouseY = y;
    if (window)
    {
        // Sets the polled cursor position as well as queueing the move, so both ways of reading
        // the mouse agree.
        window->SetCursorPos(x, y);
        window->PushMouseMove(x, y);
    }
}

void GuiFrameDriver::ButtonDown(int button)
{
    if (window)
        window->PushButton(button, true, mouseX, mouseY);
}

void GuiFrameDriver::ButtonUp(int button)
{
    if (window)
        window->PushButton(button, false, mouseX, mouseY);
}

void GuiFrameDriver::Click(int x, int y, float dt)
{
    MoveMouse(x, y);
    ButtonDown();
    Frame(dt);
    ButtonUp();
    Frame(dt);
}

void GuiFrameDriver::PressKey(int virtualKey, uint32_t character)
{
    if (window)
        window->PushKey(virtualKey, true, false, character);
    // Holds a single key, so press one key per frame; 0 means none is waiting.
    pendingKeyUp = virtualKey;
}

void GuiFrameDriver::Frame(float dt)
{
    if (!window)
        return;
    // Empties the whole queue within one frame; the break prevents an endless loop when the pump
    // handles nothing.
    while (window->PendingEvents() > 0)
        if (!engine->System_PumpMessage())
            break;
    EngineAccess::MouseOverOf(*engine);
    engine->m_frameTime = dt;
    for (TEngineTimer& timer : engine->m_timers)
        if (!timer.paused)
        {
            timer.step = dt;
            timer.elapsed += dt;
        }

    // The frame callback passes the keyboard first, then updates the GUI.
    if (const int c = engine->Input_LastChar())
        manager.OnCharTyped(c);
    if (const int k = engine->Input_LastKey())
        manager.OnKeyPressed(k);
    manager.Update(dt);
    if (afterGuiUpdate)
        afterGuiUpdate(dt);
    manager.Render();
    manager.RenderDialogs(false);
    manager.RenderDialogs(true);
    EngineAccess::EndFrameOf(*engine);
    ++frames;

    // Queued after the clearing, so the release is pumped by the next frame and the key stays down
    // for all of this one.
    if (pendingKeyUp)
    {
        window->PushKey(pendingKeyUp, false);
        pendingKeyUp = 0;
    }
}

void GuiFrameDriver::Frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        Frame(dt);
}
