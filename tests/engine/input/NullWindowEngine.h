// The real window and input families on the platform's null window: events are
// fed to the window and go through the engine's pump and message handling.
// Graphics and sound are not started; `device` makes the engine believe in a
// device, which is what the focus handling and the mode switch ask for.
#pragma once

#include "engine/EngineInputState.h"
#include "engine/EngineWindowState.h"
#include "engine/Engine_Impl.h"
#include "platform/PlatformNullWindow.h"

#include <gtest/gtest.h>

#include <vector>

class NullWindowEngine : public Engine_Impl
{
public:
    bool device = false;

    EngineDeviceHandle Gfx_GetDirect3D() override { return device ? this : nullptr; }
    bool HasDevice() override { return device; }

    using Engine_Impl::ClearInputQueue;
    using Engine_Impl::StartInput;
    using Engine_Impl::StartWindow;
    using Engine_Impl::StopWindow;
    using Engine_Impl::UpdateMouseOverWindow;
};

class NullWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlatformUseNullBackend(true);
        PlatformNullWindow::SetDesktopSize(1920, 1080);
        engine.m_showSplash = false;
        engine.m_screenWidth = 1024;
        engine.m_screenHeight = 768;
        engine.m_windowed = true;
        ASSERT_TRUE(engine.StartWindow());
        window = PlatformNullWindow::Current();
        ASSERT_NE(window, nullptr);
        engine.StartInput();
        engine.m_active = true;
    }

    void TearDown() override
    {
        engine.StopWindow();
        PlatformUseNullBackend(false);
    }

    // Runs the pump until the window has nothing left; false when the quit message came.
    bool PumpAll()
    {
        while (window->PendingEvents() > 0)
            if (!engine.System_PumpMessage())
                return false;
        return true;
    }

    std::vector<TEngineInputEvent> PopAll()
    {
        std::vector<TEngineInputEvent> events;
        TEngineInputEvent e;
        while (engine.Input_PopEvent(&e))
            events.push_back(e);
        return events;
    }

    NullWindowEngine engine;
    PlatformNullWindow* window = nullptr;
};
