// An engine whose clock, window, device and sound are stand-ins, so that the core's
// start-up and frame loop run without a display and with exactly stepped time.
// Time only moves when the test (or the frame function) moves it, when the loop
// sleeps, or by 1 ms per clock read while the loop spins with nothing else happening.
#pragma once

#include "engine/Engine_Impl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakeEngine : public Engine_Impl
{
public:
    FakeEngine() { m_showSplash = false; }

    // --- the controllable clock ---
    uint32_t now = 100000;
    void Advance(uint32_t ms)
    {
        now += ms;
        m_timeMoved = true;
    }

    // What the loop asked of the platform.
    struct Sleep
    {
        uint32_t ms;
        uint32_t sinceLastFrame; // the loop's view when it decided to sleep
    };
    std::vector<Sleep> sleeps;
    std::vector<bool> keepAwakeCalls; // the full-screen argument of each call
    int powerReads = 0;
    int powerStatus = ENGINE_POWER_MAINS;

    // What the loop called of the families.
    std::vector<uint32_t> evictPasses;
    int inputClears = 0;
    int mouseOverUpdates = 0;
    int pumps = 0;
    int pumpLimit = -1; // the pump reports the quit message after this many calls
    std::vector<std::string> calls;

    // Start-up results of the families.
    bool windowStarts = true;
    bool graphicsStarts = true;
    bool soundStarts = true;
    bool hasDevice = false;
    bool batchOpen = false;

    // Input seen by the loop when the mouse scale is not 1.
    float mouseScale = 1.0f;
    float mouseX = 0.0f, mouseY = 0.0f;
    std::vector<std::pair<float, float>> cursorMoves;
    void Input_GetMouseXY(float* x, float* y) override
    {
        *x = mouseX;
        *y = mouseY;
    }
    void Input_MoveMouse(float x, float y) override { cursorMoves.emplace_back(x, y); }

    bool System_PumpMessage() override
    {
        ++pumps;
        if (pumpLimit >= 0 && pumps > pumpLimit)
        {
            m_quitRequested = true;
            return false;
        }
        return true;
    }

protected:
    uint32_t ClockMs() override
    {
        if (!m_timeMoved)
            ++now; // spinning on the clock takes time too
        m_timeMoved = false;
        return now;
    }
    void SleepMs(uint32_t ms) override
    {
        sleeps.push_back({ms, now - m_lastFrameMs});
        Advance(ms);
    }
    void DeclareExecutionState(bool fullScreen) override { keepAwakeCalls.push_back(fullScreen); }
    int QueryPowerStatus() override
    {
        ++powerReads;
        return powerStatus;
    }

    bool StartWindow() override
    {
        calls.push_back("StartWindow");
        if (!windowStarts)
        {
            PostError("Can't register window class");
            return false;
        }
        m_window = reinterpret_cast<EngineWindowHandle>(&m_fakeWindow);
        return true;
    }
    void StopWindow() override
    {
        calls.push_back("StopWindow");
        m_window = nullptr;
    }
    void ApplyTitle() override { calls.push_back("ApplyTitle"); }
    void ApplyIcon() override { calls.push_back("ApplyIcon"); }
    void ApplyCursor() override { calls.push_back("ApplyCursor"); }
    bool DisplayModeFitsScreen() override { return true; }
    void SwitchDisplayMode(bool windowed) override
    {
        calls.push_back(windowed ? "SwitchDisplayMode(windowed)" : "SwitchDisplayMode(full)");
        m_windowed = windowed;
    }
    void StartInput() override { calls.push_back("StartInput"); }
    void ClearInputQueue() override { ++inputClears; }
    void UpdateMouseOverWindow() override { ++mouseOverUpdates; }
    float MouseScale() override { return mouseScale; }
    bool StartGraphics() override
    {
        calls.push_back("StartGraphics");
        if (!graphicsStarts)
            PostError("Can't create D3D device");
        return graphicsStarts;
    }
    void StopGraphics() override { calls.push_back("StopGraphics"); }
    bool HasDevice() override { return hasDevice; }
    bool IsBatchOpen() override { return batchOpen; }
    void ApplyTextureFilter() override { calls.push_back("ApplyTextureFilter"); }
    void ApplyFrameRate(int oldRate, int newRate) override
    {
        calls.push_back("ApplyFrameRate(" + std::to_string(oldRate) + "," + std::to_string(newRate) + ")");
    }
    void EvictIdleTextures(uint32_t pass) override { evictPasses.push_back(pass); }
    bool StartSound() override
    {
        calls.push_back("StartSound");
        if (!soundStarts)
            PostError("Can't load BASS.DLL");
        return soundStarts;
    }
    void StopSound() override { calls.push_back("StopSound"); }
    bool IsSoundLoaded() override { return false; }
    void ApplyVolume(int state) override { calls.push_back("ApplyVolume(" + std::to_string(state) + ")"); }

private:
    bool m_timeMoved = false;
    int m_fakeWindow = 0;
};
