/*
 * Keeps a running record of left-button presses and reports it with the live mouse, window and key
 * state. NoteTestHookInput numbers the frames and stores the latest press, and AnswerInput reads
 * that record without changing it.
 */
#include "app/TestHookInput.h"

#include "app/GlobalObjects.h"
#include "engine/Engine.h"
#include "engine/EngineKeys.h"
#include "engine/engDesignMouse.h"

#include <cmath>
#include <cstdio>

namespace
{
struct TPresses
{
    long long frames = 0;
    long long count = 0;
    // Stays -1 until a press is noted; the first frame is number 1, because the counter is raised
    // before the test.
    long long lastFrame = -1;
    engVector lastAt;
};
TPresses s_Presses;

// The key flags as the frame left them, whether or not the flow has the input turned off.
bool RawPressed(Engine& engine, int key)
{
    const bool enabled = engine.Input_IsEnabled();
    // The saved setting goes back right after the read, so the flow's choice stays in force.
    engine.Input_SetEnabled(true);
    const bool pressed = engine.Input_WasKeyPressed(key);
    engine.Input_SetEnabled(enabled);
    return pressed;
}
} // namespace

void NoteTestHookInput()
{
    ++s_Presses.frames;
    if (!g_Engine || !RawPressed(*g_Engine, VK_LBUTTON))
        return;
    ++s_Presses.count;
    s_Presses.lastFrame = s_Presses.frames;
    s_Presses.lastAt = GetDesignMousePos();
}

std::string AnswerInput()
{
    const engVector mouse = GetDesignMousePos();
    const bool held = g_Engine && g_Engine->Input_IsKeyHeld(VK_LBUTTON);
    char text[200];
    std::snprintf(text, sizeof text, "active=%d enabled=%d mx=%ld my=%ld held=%d presses=%lld press_frame=%lld press_x=%ld press_y=%ld",
                  g_WindowActive ? 1 : 0, g_Engine && g_Engine->Input_IsEnabled() ? 1 : 0, std::lround(mouse.x),
                  std::lround(mouse.y), held ? 1 : 0, s_Presses.count, s_Presses.lastFrame, std::lround(s_Presses.lastAt.x),
                  std::lround(s_Presses.lastAt.y));
    return text;
}
