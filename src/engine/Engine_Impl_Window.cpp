// Window family of the engine: the window, its two display modes, the switch
// between them and the message pump with the window procedure's handling.
#include "engine/EngineGfxState.h"
#include "engine/EngineInputState.h"
#include "engine/EngineWindowState.h"
#include "engine/Engine_Impl.h"
#include "engine/engUtf8.h"
#include "platform/Cursors.h"
#include "platform/PlatformLog.h"
#include "platform/VirtualKeys.h"

namespace
{
void LogToEngine(const char* line)
{
    if (g_EngineImpl)
        g_EngineImpl->System_WriteLog("%s", line);
}

std::string Utf8Of(const std::wstring& text)
{
    std::string out;
    for (wchar_t wc : text)
        AppendUtf8(static_cast<char32_t>(wc), out);
    return out;
}

// The windowed rectangle, centred on the desktop (client area: the window
// manager adds the frame and caption around it).
void CentreWindowedRect(Engine_Impl& engine)
{
    EngineWindowState& ws = *engine.m_windowState;
    if (engine.m_parentWindow)
    {
        ws.windowedRect = {0, 0, engine.m_screenWidth, engine.m_screenHeight};
        return;
    }
    int desktopWidth = 0, desktopHeight = 0;
    PlatformGetDesktopSize(desktopWidth, desktopHeight);
    const int32_t left = (desktopWidth - engine.m_screenWidth) / 2;
    const int32_t top = (desktopHeight - engine.m_screenHeight) / 2;
    ws.windowedRect = {left, top, left + engine.m_screenWidth, top + engine.m_screenHeight};
}

// The desktop gave the window another client size (a window manager's resize, or a full screen
// that is not the desktop's size): the back buffer and the screen size follow it, so that the
// game lays its picture out for the window as it is. Our own placements change nothing here.
void FollowClientSize(Engine_Impl& engine, int width, int height)
{
    if (engine.m_parentWindow || width <= 0 || height <= 0 || engine.Gfx_GetDirect3D() == nullptr)
        return;
    EngineWindowState& ws = *engine.m_windowState;
    if (ws.staleSizesLeft > 0)
    {
        const bool placed = width == ws.placedWidth && height == ws.placedHeight;
        ws.staleSizesLeft = placed ? 0 : ws.staleSizesLeft - 1;
        return;
    }
    if (width == engine.m_screenWidth && height == engine.m_screenHeight)
        return;
    engine.System_WriteLog("Window: the client area is now %d x %d\n", width, height);
    engine.m_screenWidth = width;
    engine.m_screenHeight = height;
    if (engine.m_windowed)
    {
        ws.windowedRect.right = ws.windowedRect.left + width;
        ws.windowedRect.bottom = ws.windowedRect.top + height;
    }
    else
    {
        ws.fullScreenRect = {0, 0, width, height};
    }
    engine.Gfx_ResetProjection();
    Gfx_Restore(engine);
}

// The set-cursor message: no cursor over the client area while active with hide
// mouse set, else the system cursor of the cursor state.
void SetCursorForClient(Engine_Impl& engine, bool overClient)
{
    if (engine.m_active && overClient && engine.m_hideMouse)
        PlatformSetCursor(PLATFORM_CURSOR_NONE);
    else
        PlatformSetCursor(engine.m_cursorId);
}

// A pointer position in client pixels, from a motion or from asking the window:
// the cursor shape for where it is, and the engine's mouse position.
void PointerMoved(Engine_Impl& engine, PlatformWindow* window, int x, int y)
{
    int w = 0, h = 0;
    if (window)
        window->GetClientSize(w, h);
    SetCursorForClient(engine, x >= 0 && y >= 0 && x < w && y < h);
    EngineQueueInputEvent(engine, INPUT_MOUSEMOVE, 0, 0, 0, x, y, 0);
}

// Close button, window manager, Alt+F4: the exit function may keep the window.
void RequestClose(Engine_Impl& engine)
{
    if (engine.m_exitFunc && !engine.m_exitFunc())
        return;
    // The window is going: as its destruction does, end the loop at the next pump.
    engine.m_active = false;
    PlatformPostQuitMessage(0);
}

void FocusChange(Engine_Impl& engine, bool activating)
{
    engine.m_active = activating;
    if (activating)
    {
        if (engine.m_focusGainedFunc)
            engine.m_focusGainedFunc();
    }
    else if (engine.m_focusLostFunc)
        engine.m_focusLostFunc();
}
}

PlatformWindow* EngineWindowOf(Engine_Impl& engine)
{
    return engine.m_windowState->window.get();
}

bool EngineHandleWindowEvent(Engine_Impl& engine, const PlatformEvent& event)
{
    PlatformWindow* window = EngineWindowOf(engine);
    switch (event.type)
    {
    case PlatformEventType::Quit:
        engine.m_quitRequested = true;
        return false;
    case PlatformEventType::Destroyed:
        engine.m_active = false;
        PlatformPostQuitMessage(0);
        return true;
    case PlatformEventType::Close:
        RequestClose(engine);
        return true;
    case PlatformEventType::FocusGained:
    case PlatformEventType::FocusLost:
    {
        const bool activating = event.type == PlatformEventType::FocusGained;
        // Before the device exists, System_Start decides the active flag.
        if (engine.Gfx_GetDirect3D() != nullptr && activating != engine.m_active)
            FocusChange(engine, activating);
        // No motion reached the engine while it was inactive: the pointer is where it is now.
        if (activating && window)
        {
            int x = 0, y = 0;
            window->GetCursorPos(x, y);
            PointerMoved(engine, window, x, y);
        }
        return true;
    }
    case PlatformEventType::KeyDown:
        if (event.key == VK_PLAT_F4 && window && (window->ModifierFlags() & PLATFORM_MOD_ALT))
        {
            RequestClose(engine);
            return true;
        }
        EngineQueueInputEvent(engine, INPUT_KEYDOWN, event.key, event.scanCode, event.repeat ? INPUT_FLAG_REPEAT : 0,
                              ENGINE_INPUT_NO_POSITION, ENGINE_INPUT_NO_POSITION, event.character);
        return true;
    case PlatformEventType::KeyUp:
        EngineQueueInputEvent(engine, INPUT_KEYUP, event.key, event.scanCode, 0, ENGINE_INPUT_NO_POSITION,
                              ENGINE_INPUT_NO_POSITION, event.character);
        return true;
    case PlatformEventType::Text:
        EngineInputTypedCharacter(engine, event.character);
        return true;
    case PlatformEventType::MouseMove:
        PointerMoved(engine, window, event.x, event.y);
        return true;
    case PlatformEventType::ButtonDown:
        // A double click changes no focus; a first click takes it.
        if (!event.repeat && window && !window->HasFocus())
            window->TakeFocus();
        EngineQueueInputEvent(engine, INPUT_MBUTTONDOWN, event.key, 0, event.repeat ? INPUT_FLAG_REPEAT : 0, event.x,
                              event.y, 0);
        return true;
    case PlatformEventType::ButtonUp:
        EngineQueueInputEvent(engine, INPUT_MBUTTONUP, event.key, 0, 0, event.x, event.y, 0);
        return true;
    case PlatformEventType::Wheel:
        EngineQueueInputEvent(engine, INPUT_MOUSEWHEEL, event.wheel, 0, 0, event.x, event.y, 0);
        return true;
    case PlatformEventType::Resized:
        FollowClientSize(engine, event.x, event.y);
        return true;
    case PlatformEventType::None:
        return true;
    }
    return true;
}

void EnginePlaceWindow(Engine_Impl& engine)
{
    PlatformWindow* window = EngineWindowOf(engine);
    if (!window)
        return;
    EngineWindowState& ws = *engine.m_windowState;
    const EngineWindowRect& r = engine.m_windowed ? ws.windowedRect : ws.fullScreenRect;
    ws.placedWidth = r.right - r.left;
    ws.placedHeight = r.bottom - r.top;
    ws.staleSizesLeft = 4;
    window->Place(!engine.m_windowed, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool Engine_Impl::System_PumpMessage()
{
    // Inside a host's window the host pumps.
    if (m_parentWindow)
        return true;
    PlatformWindow* window = EngineWindowOf(*this);
    if (!window)
        return !m_quitRequested;
    PlatformEvent event;
    if (!window->PollEvent(event))
        return true;
    return EngineHandleWindowEvent(*this, event);
}

void Engine_Impl::System_SetDialogWindow(EngineWindowHandle window)
{
    m_dialogWindow = window;
}

bool Engine_Impl::StartWindow()
{
    EngineWindowState& ws = *m_windowState;
    if (m_parentWindow)
        m_windowed = true;
    CentreWindowedRect(*this);
    ws.windowedStyle = m_parentWindow ? EngineWindowStyle::Child : EngineWindowStyle::Windowed;
    ws.fullScreenRect = {0, 0, m_screenWidth, m_screenHeight};
    ws.fullScreenStyle = EngineWindowStyle::FullScreen;

    // A quit message left from an earlier window would end the new one at once.
    int staleCode = 0;
    PlatformTakeQuitMessage(staleCode);

    PlatformWindowDesc desc;
    desc.title = m_titleW.empty() ? m_title : Utf8Of(m_titleW);
    desc.fullScreen = !m_windowed;
    desc.x = ws.windowedRect.left;
    desc.y = ws.windowedRect.top;
    desc.width = m_screenWidth;
    desc.height = m_screenHeight;
    std::string error;
    ws.window = PlatformCreateWindow(desc, error);
    if (!ws.window)
    {
        PostError("Can't create window");
        if (!error.empty())
            System_WriteLog("%s", error.c_str());
        return false;
    }
    ws.shownTitle = m_title;
    ws.shownTitleW = m_titleW;
    m_window = reinterpret_cast<EngineWindowHandle>(ws.window.get());
    PlatformSetLogSink(LogToEngine);
    PlatformSetCursor(m_cursorId);
    return true;
}

void Engine_Impl::StopWindow()
{
    m_active = false;
    if (m_windowState->window)
        PlatformSetLogSink(nullptr);
    m_windowState->window.reset();
    m_window = nullptr;
}

void Engine_Impl::ApplyTitle()
{
    EngineWindowState& ws = *m_windowState;
    if (!ws.window)
        return;
    // The 8-bit and the wide setter share the window text: the last one set shows.
    if (m_titleW != ws.shownTitleW)
        ws.window->SetTitle(Utf8Of(m_titleW));
    else if (m_title != ws.shownTitle)
        ws.window->SetTitle(m_title);
    ws.shownTitle = m_title;
    ws.shownTitleW = m_titleW;
}

void Engine_Impl::ApplyIcon()
{
    // Program resources do not exist here: the window keeps the desktop's icon.
}

void Engine_Impl::ApplyCursor()
{
    SetCursorForClient(*this, true);
}

bool Engine_Impl::DisplayModeFitsScreen()
{
    const EngineWindowRect& r = m_windowState->fullScreenRect;
    return r.left == 0 && r.top == 0 && r.right == m_screenWidth && r.bottom == m_screenHeight;
}

void Engine_Impl::SwitchDisplayMode(bool windowed)
{
    EngineWindowState& ws = *m_windowState;
    m_windowed = windowed;
    m_backBufferWidth = m_screenWidth;
    m_backBufferHeight = m_screenHeight;
    ws.fullScreenRect = {0, 0, m_screenWidth, m_screenHeight};
    // Both modes draw in the desktop's 32-bit format.
    m_screenBpp = 32;
    CentreWindowedRect(*this);
    // The GL back buffer is the window's drawable: the window takes its new shape
    // before the device is reset for it (the context itself survives).
    EnginePlaceWindow(*this);
    Gfx_ResetProjection();
    Gfx_Restore(*this);
}
