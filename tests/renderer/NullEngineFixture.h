// An engine drawing into the recording null device, with its log and program
// folder in the test's own folder.
#pragma once

#include "renderer/RendererFixture.h"

#include "platform/NullGfxDevice.h"

#include <gtest/gtest.h>

#include <memory>

class NullEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = std::make_unique<RendererEngine>();
        logPath = folder.File("engine.log");
        engine->System_SetText(ENGINE_LOG_FILE, logPath.c_str());
        engine->m_programFolder = folder.Path().generic_string() + "/";
        engine->Gfx_SetDevice(&device);
    }

    void TearDown() override { engine.reset(); }

    std::string Log() const { return ReadText(logPath); }

    // Quads drawn by the device since the last ClearDraws.
    int QuadsDrawn() const
    {
        int n = 0;
        for (const GfxDrawRecord& d : device.Draws())
            if (d.kind == GfxPrimitive::Quads)
                n += d.count;
        return n;
    }

    ScratchFolder folder;
    NullGfxDevice device{800, 600};
    std::unique_ptr<RendererEngine> engine;
    std::string logPath;
};
