// Whole GUI frames for tests: the shared engine runs on the platform's null window, input
// fed to that window goes through the engine's pump as in the game, and each Frame() runs
// what the frame and render callbacks run for the GUI: the manager's update, the typed
// character and key, the screen, the dialogs of both layers, then the end of the frame
// (key flags and queue cleared). No display, no pixels.
//
// One driver at a time; it holds the shared engine for its lifetime.
#pragma once

#include <cstdint>
#include <functional>

class CGuiManager;
class Engine_Impl;
class PlatformNullWindow;

class GuiFrameDriver
{
public:
    // The manager that Frame() drives; the engine's window is 1024 x 768 (mouse in design
    // units as is: no design-mouse source is installed).
    explicit GuiFrameDriver(CGuiManager& manager);
    ~GuiFrameDriver();
    GuiFrameDriver(const GuiFrameDriver&) = delete;
    GuiFrameDriver& operator=(const GuiFrameDriver&) = delete;

    // Input for the next frame, in the order given.
    void MoveMouse(int x, int y);
    // Left button (1) or another mouse button down or up at the current mouse position.
    void ButtonDown(int button = 1);
    void ButtonUp(int button = 1);
    // Down in one frame, up in the next: a whole click at (x, y). Runs two frames.
    void Click(int x, int y, float dt = 0.016f);
    // A key with its typed character (0: none) down; released at the end of the next frame.
    void PressKey(int virtualKey, uint32_t character = 0);

    // One frame of dt seconds: engine timers step by dt, then the GUI's update and drawing.
    void Frame(float dt = 0.016f);
    void Frames(int count, float dt = 0.016f);

    // What the GUI reads through the engine, for checks.
    Engine_Impl& Engine() { return *engine; }
    PlatformNullWindow& Window() { return *window; }
    int FrameCount() const { return frames; }

    // Runs in each frame after the GUI's update, before its drawing (a scene's update and
    // passes, which read this frame's input); empty: nothing.
    std::function<void(float)> afterGuiUpdate;

private:
    CGuiManager& manager;
    Engine_Impl* engine = nullptr;
    PlatformNullWindow* window = nullptr;
    int mouseX = 0;
    int mouseY = 0;
    int pendingKeyUp = 0;
    int frames = 0;
};
