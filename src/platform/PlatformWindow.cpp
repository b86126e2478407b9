/*
 * Chooses between the SDL and null window backends and holds what both share. One atomic flag
 * steers window creation and the desktop size query, so it must be set before either call. Held
 * keys live in the base class, and two flags, window focus and the keep-awake request, together
 * decide the screen saver.
 */
#include "platform/PlatformWindow.h"

#include "platform/PlatformNullWindow.h"
#include "platform/PlatformWindow_internal.h"

#include <atomic>
#include <cstdlib>

std::unique_ptr<PlatformWindow> PlatformCreateSdlWindow(const PlatformWindowDesc& desc, std::string& error);

namespace
{
std::atomic<bool> g_UseNullBackend{false};
bool g_WindowFocused = false;
bool g_KeepDisplayAwake = false;

void ApplyScreenSaver()
{
    // Without SDL video nothing is applied, but both flags keep their values and the next call
    // after video starts uses them.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (g_WindowFocused || g_KeepDisplayAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
}

void PlatformWindow::TrackHeldKeys(const PlatformEvent& event)
{
    // Key 0 means no key, and the upper bound keeps the index inside the 256-entry table that keys
    // and mouse buttons share.
    if (event.key <= 0 || event.key > 255)
        return;
    switch (event.type)
    {
    case PlatformEventType::KeyDown:
    case PlatformEventType::ButtonDown: m_Held[event.key] = true; break;
    case PlatformEventType::KeyUp:
    case PlatformEventType::ButtonUp: m_Held[event.key] = false; break;
    default: break;
    }
}

void PlatformWindow::ClearHeldKeys()
{
    for (bool& held : m_Held)
        held = false;
}

bool PlatformWindow::TrackedKeyHeld(int virtualKey) const
{
    return virtualKey > 0 && virtualKey <= 255 && m_Held[virtualKey];
}

std::unique_ptr<PlatformWindow> PlatformCreateWindow(const PlatformWindowDesc& desc, std::string& error)
{
    error.clear();
    if (g_UseNullBackend.load())
        return std::make_unique<PlatformNullWindow>(desc);
    return PlatformCreateSdlWindow(desc, error);
}

void PlatformUseNullBackend(bool useNull)
{
    g_UseNullBackend.store(useNull);
}

bool PlatformNullBackendInUse()
{
    return g_UseNullBackend.load();
}

void PlatformGetDesktopSize(int& width, int& height)
{
    // Filled first, so the caller gets a size even when SDL fails below.
    PlatformNullWindowDesktopSize(width, height);
    if (g_UseNullBackend.load())
        return;
    // Asked before the window exists too (the game fits its window to the desktop first).
    // Starting the video subsystem costs a display connection, so the first question keeps
    // it running until the process ends rather than opening one per question.
    static const bool videoStarted = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        // SDL counts subsystem starts, so this pairs with the one above and leaves a window's own
        // start alone.
        std::atexit([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
        return true;
    }();
    if (!videoStarted)
        return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
    {
        width = mode.w;
        height = mode.h;
    }
}

void PlatformKeepAwake(bool displayRequired)
{
    g_KeepDisplayAwake = displayRequired;
    ApplyScreenSaver();
}

void PlatformScreenSaverFocus(bool focused)
{
    g_WindowFocused = focused;
    ApplyScreenSaver();
}

uint32_t PlatformDecodeUtf8(const char* text, size_t& length)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    length = 0;
    if (s[0] == 0)
        return 0;
    // Malformed input still consumes one byte, so a caller's loop moves on.
    length = 1;
    if (s[0] < 0x80)
        return s[0];
    int extra = 0;
    uint32_t cp = 0;
    if ((s[0] & 0xE0) == 0xC0) { extra = 1; cp = s[0] & 0x1F; }
    else if ((s[0] & 0xF0) == 0xE0) { extra = 2; cp = s[0] & 0x0F; }
    else if ((s[0] & 0xF8) == 0xF0) { extra = 3; cp = s[0] & 0x07; }
    else return 0;
    for (int i = 1; i <= extra; ++i)
    {
        // The terminating zero fails this test too, so a cut-off sequence never reads past the end
        // of the text.
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    // Surrogates and values past the Unicode range give 0 but skip the whole sequence.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return cp;
}
