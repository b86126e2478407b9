// The SDL2 backend of the platform window.
#include "platform/PlatformWindow.h"
#include "platform/Cursors_internal.h"
#include "platform/PlatformWindow_internal.h"
#include "platform/SingleInstance.h"
#include "platform/VirtualKeys.h"
#include "platform/ImGuiSeam.h"

#include <algorithm>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

#include <deque>

namespace
{
SDL_Window* g_MainSdlWindow = nullptr;

// The pointer in client pixels as the X server has it now. SDL's global mouse state
// is a copy that only XInput2 raw motion refreshes, and servers that send this client
// none (Xvfb) leave it at the first position for good. Xlib is SDL's own dependency,
// already loaded: looked up, not linked. False off X11.
bool QueryX11Pointer(SDL_Window* window, int& x, int& y)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    using QueryPointer = int (*)(Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*, unsigned int*);
    static const auto query = reinterpret_cast<QueryPointer>(dlsym(RTLD_DEFAULT, "XQueryPointer"));
    if (!query)
        return false;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    // False: the pointer is on another screen, where no client position exists.
    if (!query(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask))
        return false;
    x = windowX;
    y = windowY;
    return true;
}

// Moves and sizes the X window itself. Full screen is a request to the window manager;
// without one the window keeps its place and size while SDL takes it for the desktop's, and
// back in a window SDL may skip a move to where it believes the window already is. Placing
// the X window makes both agree (a window manager keeps a full-screen window where it is).
void MoveResizeOnX11(SDL_Window* window, int x, int y, int width, int height)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    using MoveResize = int (*)(Display*, ::Window, int, int, unsigned int, unsigned int);
    using Raise = int (*)(Display*, ::Window);
    using Flush = int (*)(Display*);
    static const auto moveResize = reinterpret_cast<MoveResize>(dlsym(RTLD_DEFAULT, "XMoveResizeWindow"));
    static const auto raise = reinterpret_cast<Raise>(dlsym(RTLD_DEFAULT, "XRaiseWindow"));
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!moveResize || !raise || !flush || width <= 0 || height <= 0)
        return;
    moveResize(info.info.x11.display, info.info.x11.window, x, y, static_cast<unsigned>(width),
               static_cast<unsigned>(height));
    raise(info.info.x11.display, info.info.x11.window);
    flush(info.info.x11.display);
}

// A window manager's frame and panels take part of the screen: a window that would run off the
// work area is shrunk into it (the picture scales with the window, keeping its shape), and one
// that fits but stands partly outside it is moved in.
void FitIntoWorkArea(SDL_Window* window)
{
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &area) != 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    const int roomW = area.w - left - right;
    const int roomH = area.h - top - bottom;
    if (roomW <= 0 || roomH <= 0 || w <= 0 || h <= 0)
        return;
    if (w > roomW || h > roomH)
    {
        const double scale = std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
        SDL_SetWindowSize(window, w, h);
        x = area.x + left + (roomW - w) / 2;
        y = area.y + top + (roomH - h) / 2;
    }
    else
    {
        const int fitX = std::clamp(x, area.x + left, area.x + left + roomW - w);
        const int fitY = std::clamp(y, area.y + top, area.y + top + roomH - h);
        if (fitX == x && fitY == y)
            return;
        x = fitX;
        y = fitY;
    }
    SDL_SetWindowPosition(window, x, y);
}

void CoverDesktopOnX11(SDL_Window* window)
{
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0)
        MoveResizeOnX11(window, bounds.x, bounds.y, bounds.w, bounds.h);
}

int ButtonKey(uint8_t sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT: return VK_PLAT_LBUTTON;
    case SDL_BUTTON_RIGHT: return VK_PLAT_RBUTTON;
    case SDL_BUTTON_MIDDLE: return VK_PLAT_MBUTTON;
    default: return 0;
    }
}

class PlatformSdlWindow final : public PlatformWindow
{
public:
    PlatformSdlWindow() = default;
    ~PlatformSdlWindow() override;

    bool Create(const PlatformWindowDesc& desc, std::string& error);

    bool PollEvent(PlatformEvent& event) override;
    void SetTitle(const std::string& utf8Title) override { SDL_SetWindowTitle(m_Window, utf8Title.c_str()); }
    void Place(bool fullScreen, int x, int y, int width, int height) override;
    bool IsFullScreen() const override;
    void GetClientSize(int& width, int& height) const override { SDL_GetWindowSize(m_Window, &width, &height); }
    void TakeFocus() override;
    void Raise() override;
    bool HasFocus() const override { return m_Focused; }
    void CaptureMouse(bool capture) override { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }
    void GetCursorPos(int& x, int& y) const override;
    void WarpCursor(int x, int y) override { SDL_WarpMouseInWindow(m_Window, x, y); }
    bool MouseOverClient() const override;
    bool IsKeyHeld(int virtualKey) const override { return TrackedKeyHeld(virtualKey); }
    uint32_t ModifierFlags() const override;
    void* NativeHandle() const override { return m_Window; }

private:
    bool Translate(const SDL_Event& sdl, PlatformEvent& event);
    uint32_t TakeTextOfKey();

    SDL_Window* m_Window = nullptr;
    bool m_VideoStarted = false;
    bool m_Focused = false;
    uint32_t m_KeyCharacter[256] = {};      // what each key typed when it went down
    std::deque<uint32_t> m_PendingText;     // the rest of multi-character text input
    bool m_PointerMovePending = false;      // a raise asks where the pointer is now
    // Until then a windowed window is fitted into the work area once the window manager has
    // told the size of its frame (it tells after the window shows; without a window manager
    // nothing is told and the window stays as made); 0 once done.
    uint32_t m_FitFrameUntil = 0;
};

PlatformSdlWindow::~PlatformSdlWindow()
{
    if (m_Window)
    {
        if (g_MainSdlWindow == m_Window)
            g_MainSdlWindow = nullptr;
        PlatformCursorsForget();
        SDL_DestroyWindow(m_Window);
        PlatformScreenSaverFocus(false);
    }
    if (m_VideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool PlatformSdlWindow::Create(const PlatformWindowDesc& desc, std::string& error)
{
    // Closing the window asks the game first; only a signal ends it outright.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that activates the window is a click of the game too, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    m_VideoStarted = true;

    // Resizable, so that a window manager may resize it: the picture is scaled and letterboxed
    // to the window, and input follows it.
    uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (desc.openGl)
    {
        flags |= SDL_WINDOW_OPENGL;
        // The visual is chosen with the window; the context version is the device's affair.
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    }
    int x = desc.x, y = desc.y, w = desc.width, h = desc.height;
    if (desc.fullScreen)
    {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        PlatformGetDesktopSize(w, h);
        x = y = 0;
    }
    m_Window = SDL_CreateWindow(desc.title.c_str(), x, y, w, h, flags);
    if (!m_Window)
    {
        error = SDL_GetError();
        return false;
    }
    g_MainSdlWindow = m_Window;
    SDL_ShowWindow(m_Window);
    if (desc.fullScreen)
        CoverDesktopOnX11(m_Window);
    else
        m_FitFrameUntil = SDL_GetTicks() + 3000;
    PlatformCursorsApply();
    TakeFocus();
    SDL_StartTextInput();
    return true;
}

void PlatformSdlWindow::TakeFocus()
{
    SDL_RaiseWindow(m_Window);
    // Without a window manager nobody else hands out the keyboard focus.
    SDL_SetWindowInputFocus(m_Window);
}

void PlatformSdlWindow::Raise()
{
    if (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(m_Window);
    TakeFocus();
    // The pointer may have moved while another window had it: no motion tells of that.
    m_PointerMovePending = true;
}

void PlatformSdlWindow::Place(bool fullScreen, int x, int y, int width, int height)
{
    if (fullScreen)
    {
        SDL_SetWindowFullscreen(m_Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        CoverDesktopOnX11(m_Window);
        return;
    }
    SDL_SetWindowFullscreen(m_Window, 0);
    SDL_SetWindowSize(m_Window, width, height);
    SDL_SetWindowPosition(m_Window, x, y);
    MoveResizeOnX11(m_Window, x, y, width, height);
}

bool PlatformSdlWindow::IsFullScreen() const
{
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void PlatformSdlWindow::GetCursorPos(int& x, int& y) const
{
    if (QueryX11Pointer(m_Window, x, y))
        return;
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(m_Window, &wx, &wy);
    x = gx - wx;
    y = gy - wy;
}

bool PlatformSdlWindow::MouseOverClient() const
{
    if (SDL_GetMouseFocus() != m_Window)
        return false;
    // With the mouse focus SDL sees every motion over the window: its own copy is
    // current, and asked every pass it costs no round trip to the server.
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetMouseState(&x, &y);
    GetClientSize(w, h);
    return x >= 0 && y >= 0 && x < w && y < h;
}

uint32_t PlatformSdlWindow::ModifierFlags() const
{
    const SDL_Keymod mod = SDL_GetModState();
    uint32_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= PLATFORM_MOD_SHIFT;
    if (mod & KMOD_CTRL) flags |= PLATFORM_MOD_CTRL;
    if (mod & KMOD_ALT) flags |= PLATFORM_MOD_ALT;
    if (mod & KMOD_CAPS) flags |= PLATFORM_MOD_CAPS_LOCK;
    if (mod & KMOD_SCROLL) flags |= PLATFORM_MOD_SCROLL_LOCK;
    if (mod & KMOD_NUM) flags |= PLATFORM_MOD_NUM_LOCK;
    return flags;
}

// SDL reports the text a key typed as a separate event right behind the key;
// it belongs to the key, as Windows' translation gives it.
uint32_t PlatformSdlWindow::TakeTextOfKey()
{
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != SDL_TEXTINPUT)
        return 0;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    size_t used = 0;
    const char* text = next.text.text;
    const uint32_t first = PlatformDecodeUtf8(text, used);
    text += used;
    while (*text)
    {
        const uint32_t cp = PlatformDecodeUtf8(text, used);
        if (cp)
            m_PendingText.push_back(cp);
        text += used;
    }
    return first;
}

bool PlatformSdlWindow::Translate(const SDL_Event& sdl, PlatformEvent& event)
{
    event = PlatformEvent{};
    switch (sdl.type)
    {
    case SDL_QUIT:
        event.type = PlatformEventType::Destroyed;
        return true;
    case SDL_WINDOWEVENT:
        if (sdl.window.windowID != SDL_GetWindowID(m_Window))
            return false;
        switch (sdl.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE: event.type = PlatformEventType::Close; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_Focused = true;
            PlatformScreenSaverFocus(true);
            event.type = PlatformEventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            m_Focused = false;
            PlatformScreenSaverFocus(false);
            ClearHeldKeys();
            event.type = PlatformEventType::FocusLost;
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size the window has now: a change queued before the program placed the
            // window again (a switch out of full screen) must not undo that placement.
            event.type = PlatformEventType::Resized;
            event.x = sdl.window.data1;
            event.y = sdl.window.data2;
            if (SDL_Window* window = SDL_GetWindowFromID(sdl.window.windowID))
                SDL_GetWindowSize(window, &event.x, &event.y);
            return true;
        default: return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const int vk = VirtualKeyFromSdl(sdl.key.keysym.sym, sdl.key.keysym.scancode, (sdl.key.keysym.mod & KMOD_NUM) != 0);
        if (vk == 0)
            return false;
        event.key = vk;
        event.scanCode = sdl.key.keysym.scancode;
        if (sdl.type == SDL_KEYDOWN)
        {
            event.type = PlatformEventType::KeyDown;
            event.repeat = sdl.key.repeat != 0;
            uint32_t ch = TakeTextOfKey();
            if (ch == 0)
            {
                const uint32_t mods = ModifierFlags();
                ch = ControlCharacterOfKey(vk, mods & PLATFORM_MOD_CTRL, mods & PLATFORM_MOD_ALT);
            }
            event.character = ch;
            m_KeyCharacter[vk] = ch;
        }
        else
        {
            event.type = PlatformEventType::KeyUp;
            event.character = m_KeyCharacter[vk];
        }
        return true;
    }
    case SDL_TEXTINPUT:
    {
        size_t used = 0;
        const char* text = sdl.text.text;
        event.type = PlatformEventType::Text;
        event.character = PlatformDecodeUtf8(text, used);
        text += used;
        while (*text)
        {
            const uint32_t cp = PlatformDecodeUtf8(text, used);
            if (cp)
                m_PendingText.push_back(cp);
            text += used;
        }
        return event.character != 0;
    }
    case SDL_MOUSEMOTION:
        if (sdl.motion.windowID != SDL_GetWindowID(m_Window))
            return false;
        event.type = PlatformEventType::MouseMove;
        event.x = sdl.motion.x;
        event.y = sdl.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.key = ButtonKey(sdl.button.button);
        if (event.key == 0)
            return false;
        event.x = sdl.button.x;
        event.y = sdl.button.y;
        if (sdl.type == SDL_MOUSEBUTTONDOWN)
        {
            event.type = PlatformEventType::ButtonDown;
            // Windows reports every second click of a series as a double click.
            event.repeat = sdl.button.clicks >= 2 && sdl.button.clicks % 2 == 0;
        }
        else
            event.type = PlatformEventType::ButtonUp;
        return true;
    case SDL_MOUSEWHEEL:
    {
        int notches = sdl.wheel.y;
        if (sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        if (notches == 0)
            return false;  // horizontal scrolling
        event.type = PlatformEventType::Wheel;
        event.wheel = notches;
        event.x = sdl.wheel.mouseX;
        event.y = sdl.wheel.mouseY;
        return true;
    }
    default: return false;
    }
}

bool PlatformSdlWindow::PollEvent(PlatformEvent& event)
{
    if (PlatformSingleInstanceTakeKnock())
        Raise();
    if (m_FitFrameUntil != 0)
    {
        int top = 0, left = 0, bottom = 0, right = 0;
        const bool framed = SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right) == 0 &&
                            top + left + bottom + right > 0;
        if (framed)
            FitIntoWorkArea(m_Window);
        if (framed || SDL_TICKS_PASSED(SDL_GetTicks(), m_FitFrameUntil))
            m_FitFrameUntil = 0;
    }
    if (m_PointerMovePending)
    {
        m_PointerMovePending = false;
        event = PlatformEvent{};
        event.type = PlatformEventType::MouseMove;
        GetCursorPos(event.x, event.y);
        return true;
    }
    if (!m_PendingText.empty())
    {
        event = PlatformEvent{};
        event.type = PlatformEventType::Text;
        event.character = m_PendingText.front();
        m_PendingText.pop_front();
        return true;
    }
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl))
    {
        if (ImGuiSeamTakeEvent(&sdl))
            continue;
        if (Translate(sdl, event))
        {
            TrackHeldKeys(event);
            return true;
        }
    }
    int code = 0;
    if (PlatformTakeQuitMessage(code))
    {
        event = PlatformEvent{};
        event.type = PlatformEventType::Quit;
        event.key = code;
        return true;
    }
    return false;
}
}

std::unique_ptr<PlatformWindow> PlatformCreateSdlWindow(const PlatformWindowDesc& desc, std::string& error)
{
    auto window = std::make_unique<PlatformSdlWindow>();
    if (!window->Create(desc, error))
        return nullptr;
    return window;
}

SDL_Window* PlatformMainSdlWindow()
{
    return g_MainSdlWindow;
}
