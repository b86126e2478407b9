// What the drawing tests that read pixels back share: one real window per test suite, an
// engine set up to draw into it at a design size equal to the window, and reading back
// one presented pixel.
#pragma once

#include "engine/Engine_Impl.h"
#include "platform/GlDevice.h"
#include "platform/PlatformWindow.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Opens the suite's window on the real backend; null (with a test failure) when it cannot.
inline PlatformWindow* OpenScreenWindow(const char* title, int width, int height)
{
    PlatformUseNullBackend(false);
    PlatformWindowDesc desc;
    desc.title = title;
    desc.width = width;
    desc.height = height;
    std::string error;
    PlatformWindow* window = PlatformCreateWindow(desc, error).release();
    EXPECT_NE(window, nullptr) << error;
    return window;
}

// Windowed, point sampling, screen and design size `width` x `height`, its log in `logPath`,
// its files read from `folder`. Graphics are started by the caller.
inline void PrepareScreenEngine(Engine_Impl& engine, const ScratchFolder& folder, const std::string& logPath,
                                int width, int height)
{
    engine.System_SetText(ENGINE_LOG_FILE, logPath.c_str());
    engine.m_programFolder = folder.Path().generic_string() + "/";
    engine.m_windowed = true;
    engine.System_SetFlag(ENGINE_TEXTURE_FILTER, false);
    engine.System_SetNumber(ENGINE_SCREEN_WIDTH, width);
    engine.System_SetNumber(ENGINE_SCREEN_HEIGHT, height);
    engine.System_SetNumber(ENGINE_DESIGN_WIDTH, width);
    engine.System_SetNumber(ENGINE_DESIGN_HEIGHT, height);
}

// The colour (0xRRGGBB) of one pixel of the back buffer.
inline uint32_t ReadScreenPixel(GfxDevice* device, int x, int y)
{
    std::vector<uint32_t> p;
    EXPECT_TRUE(device->ReadPixels(nullptr, GfxRect{x, y, 1, 1}, p));
    return p.empty() ? 0 : p[0] & 0xFFFFFF;
}
