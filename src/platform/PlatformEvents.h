// The window events that the platform hands to the engine, one at a time, in
// the order they happened: the stand-in for the window messages of the game's
// message pump. Keys and buttons carry Windows virtual-key numbers
// (VirtualKeys.h); positions are client pixels of the engine's window.
#pragma once

#include <cstdint>

enum class PlatformEventType : uint8_t
{
    None,
    Quit,         // the quit message posted by PlatformPostQuitMessage; `key` holds its code
    Close,        // the user asks to close the window (close button, window manager)
    Destroyed,    // the window is gone or the process was told to end (signal)
    FocusGained,  // the window became the active one
    FocusLost,    // the window lost the focus or was minimised
    KeyDown,      // `key`, `scanCode`, `repeat`, `character`
    KeyUp,        // `key`, `scanCode`, `character`
    Text,         // typed text that came without a key of its own (input methods): `character`
    MouseMove,    // `x`, `y`
    ButtonDown,   // `key` 1, 2 or 4, `x`, `y`; `repeat` marks a double click
    ButtonUp,     // `key` 1, 2 or 4, `x`, `y`
    Wheel,        // `wheel` notches, positive away from the user, at `x`, `y`
    Resized,      // `x`, `y` the new client width and height
};

struct PlatformEvent
{
    PlatformEventType type = PlatformEventType::None;
    int key = 0;             // virtual key, mouse button, or the quit code
    int scanCode = 0;        // the hardware scan code (informative only)
    bool repeat = false;     // auto-repeated key, or the second click of a double click
    uint32_t character = 0;  // Unicode code point typed by the key (0 for none)
    int x = 0, y = 0;        // client pixels
    int wheel = 0;           // wheel notches
};

// Modifier bits of PlatformWindow::ModifierFlags, the same bits as the engine's
// input-event flags.
enum PlatformModifier : uint32_t
{
    PLATFORM_MOD_SHIFT = 0x01,
    PLATFORM_MOD_CTRL = 0x02,
    PLATFORM_MOD_ALT = 0x04,
    PLATFORM_MOD_CAPS_LOCK = 0x08,
    PLATFORM_MOD_SCROLL_LOCK = 0x10,
    PLATFORM_MOD_NUM_LOCK = 0x20,
};

// Posts the quit message: every window's event source reports a Quit event,
// with `code` in `key`, once its queue holds no other event. Any thread.
void PlatformPostQuitMessage(int code);

// True (and the code stored) when a quit message is waiting; takes it from the queue.
bool PlatformTakeQuitMessage(int& code);
