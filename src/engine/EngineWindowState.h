// Window state of the engine: the platform window, its geometry in both display
// modes and what the message handling keeps between messages. Owned by the
// window family (Engine_Impl_Window.cpp); the graphics family places the window
// after making the device (EnginePlaceWindow).
#pragma once

#include "engine/Engine.h"
#include "platform/PlatformWindow.h"

#include <cstdint>
#include <memory>
#include <string>

class Engine_Impl;

// The window's shape in one display mode.
enum class EngineWindowStyle : uint8_t
{
    Windowed,    // framed, with caption, centred on the desktop
    FullScreen,  // borderless over the whole desktop
    Child,       // inside a host's window
};

// Left, top, right, bottom in desktop pixels (client area: the frame is the
// window manager's).
struct EngineWindowRect
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct EngineWindowState
{
    std::unique_ptr<PlatformWindow> window;
    EngineWindowRect windowedRect;
    EngineWindowStyle windowedStyle = EngineWindowStyle::Windowed;
    EngineWindowRect fullScreenRect;
    EngineWindowStyle fullScreenStyle = EngineWindowStyle::FullScreen;
    // The client size of the engine's own last placement until the window reports it: size
    // changes queued before that placement are stale and not followed (a few at most).
    int placedWidth = 0;
    int placedHeight = 0;
    int staleSizesLeft = 0;
    // The titles last pushed into the window: the one that changed since is shown.
    std::string shownTitle;
    std::wstring shownTitleW;
};

// The platform window behind an engine window handle (null for null).
inline PlatformWindow* EnginePlatformWindow(EngineWindowHandle handle)
{
    return reinterpret_cast<PlatformWindow*>(handle);
}

// The engine's platform window; null while it has none.
PlatformWindow* EngineWindowOf(Engine_Impl& engine);

// Places the window at the current mode's style and rectangle; nothing without one.
void EnginePlaceWindow(Engine_Impl& engine);

// Handles one platform event as the engine's window procedure does. False only
// for the quit message. Called by System_PumpMessage; tests may call it directly.
bool EngineHandleWindowEvent(Engine_Impl& engine, const PlatformEvent& event);
