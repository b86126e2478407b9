// The engine's one window and its event source: an SDL2 window (windowed, or
// full screen at the desktop size) or, for tests and tools that need no display,
// the null backend (PlatformNullWindow.h) that reports only the events fed to it.
// The graphics device draws into the SDL window; this module owns neither the
// device nor the engine's message handling, only the window and its events.
#pragma once

#include "platform/PlatformEvents.h"

#include <cstdint>
#include <memory>
#include <string>

struct PlatformWindowDesc
{
    std::string title;        // UTF-8
    int x = 0, y = 0;         // windowed client position on the desktop
    int width = 800;          // client size in pixels (windowed), back-buffer size
    int height = 600;
    bool fullScreen = false;  // full screen at the desktop size instead
    bool openGl = true;       // the window will carry an OpenGL context
};

class PlatformWindow
{
public:
    virtual ~PlatformWindow() = default;

    // Takes the next event; false when none is waiting. Never blocks.
    virtual bool PollEvent(PlatformEvent& event) = 0;

    virtual void SetTitle(const std::string& utf8Title) = 0;
    // Windowed at the client rectangle, or full screen at the desktop size
    // (x, y, width, height ignored). The window and its GL context survive.
    virtual void Place(bool fullScreen, int x, int y, int width, int height) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void GetClientSize(int& width, int& height) const = 0;

    // Gives the window the keyboard focus (also without a window manager).
    virtual void TakeFocus() = 0;
    // Brings the window to the front, restored when minimised, and focuses it. The
    // SDL backend then reports a MouseMove to where the pointer is now.
    virtual void Raise() = 0;
    virtual bool HasFocus() const = 0;

    // Keeps mouse events coming while a button is held outside the window.
    virtual void CaptureMouse(bool capture) = 0;
    // Cursor position in client pixels (may lie outside the client area).
    virtual void GetCursorPos(int& x, int& y) const = 0;
    // Moves the system cursor to a client position; a MouseMove event follows.
    virtual void WarpCursor(int x, int y) = 0;
    // The cursor is over the client area and no other window covers it there.
    virtual bool MouseOverClient() const = 0;

    // Held now, by virtual key (keys and mouse buttons).
    virtual bool IsKeyHeld(int virtualKey) const = 0;
    // PLATFORM_MOD_* bits: Shift, Ctrl, Alt held; the three locks toggled on.
    virtual uint32_t ModifierFlags() const = 0;

    // The SDL_Window of the real backend for the graphics device; null for the null backend.
    virtual void* NativeHandle() const = 0;

protected:
    // Both backends keep the held keys from the events they hand out.
    void TrackHeldKeys(const PlatformEvent& event);
    void ClearHeldKeys();
    bool TrackedKeyHeld(int virtualKey) const;

private:
    bool m_Held[256] = {};
};

// Creates the window of the selected backend and shows it with the input focus.
// Null with `error` set when the display or the window cannot be had.
std::unique_ptr<PlatformWindow> PlatformCreateWindow(const PlatformWindowDesc& desc, std::string& error);

// Selects the null backend for every later window (tests); false selects SDL again.
void PlatformUseNullBackend(bool useNull);
bool PlatformNullBackendInUse();

// Size of the primary desktop in pixels. Without a display (or with the null
// backend) the null backend's desktop size, 1024 x 768 unless a test set another.
void PlatformGetDesktopSize(int& width, int& height);

// Keep-awake request of the frame loop: with `displayRequired` the screen saver
// and display power-off stay away also while the window has no focus; without,
// only while it has the focus (the window swallows them then in both modes).
void PlatformKeepAwake(bool displayRequired);
