/*
 * Keeps a window's state in plain members and feeds it from a queue of pushed events. A push only
 * queues; focus, cursor and held keys follow when PollEvent takes the event out, while Raise and
 * WarpCursor act at once. The desktop size is shared by all these windows and serves as the client
 * size in full screen.
 */
#include "platform/PlatformNullWindow.h"

#include "platform/SingleInstance.h"

namespace
{
PlatformNullWindow* g_CurrentNull = nullptr;
int g_NullDesktopWidth = 1024;
int g_NullDesktopHeight = 768;
}

void PlatformNullWindowDesktopSize(int& width, int& height)
{
    width = g_NullDesktopWidth;
    height = g_NullDesktopHeight;
}

PlatformNullWindow::PlatformNullWindow(const PlatformWindowDesc& desc)
    : m_Title(desc.title),
      m_FullScreen(desc.fullScreen),
      m_X(desc.x),
      m_Y(desc.y),
      m_Width(desc.width),
      m_Height(desc.height)
{
    // Windows nest: the destructor hands the current place back to the one saved here, which
    // relies on destruction in reverse order of creation.
    m_Previous = g_CurrentNull;
    g_CurrentNull = this;
}

PlatformNullWindow::~PlatformNullWindow()
{
    if (g_CurrentNull == this)
        g_CurrentNull = m_Previous;
}

PlatformNullWindow* PlatformNullWindow::Current()
{
    return g_CurrentNull;
}

void PlatformNullWindow::SetDesktopSize(int width, int height)
{
    g_NullDesktopWidth = width;
    g_NullDesktopHeight = height;
}

void PlatformNullWindow::Push(const PlatformEvent& event)
{
    m_Events.push_back(event);
}

void PlatformNullWindow::PushKey(int virtualKey, bool down, bool repeat, uint32_t character)
{
    PlatformEvent e;
    e.type = down ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
    e.key = virtualKey;
    // A release never carries the repeat mark, whatever the caller passes.
    e.repeat = down && repeat;
    e.character = character;
    Push(e);
}

void PlatformNullWindow::PushMouseMove(int x, int y)
{
    PlatformEvent e;
    e.type = PlatformEventType::MouseMove;
    e.x = x;
    e.y = y;
    Push(e);
}

void PlatformNullWindow::PushButton(int button, bool down, int x, int y, bool doubleClick)
{
    PlatformEvent e;
    e.type = down ? PlatformEventType::ButtonDown : PlatformEventType::ButtonUp;
    e.key = button;
    e.repeat = down && doubleClick;
    e.x = x;
    e.y = y;
    Push(e);
}

void PlatformNullWindow::PushWheel(int notches, int x, int y)
{
    PlatformEvent e;
    e.type = PlatformEventType::Wheel;
    e.wheel = notches;
    e.x = x;
    e.y = y;
    Push(e);
}

void PlatformNullWindow::PushType(PlatformEventType type)
{
    PlatformEvent e;
    e.type = type;
    Push(e);
}

bool PlatformNullWindow::PollEvent(PlatformEvent& event)
{
    // Checked on every poll, before the queue, so a knock raises the window even when no event
    // waits; it yields no event itself.
    if (PlatformSingleInstanceTakeKnock())
        Raise();
    if (!m_Events.empty())
    {
        event = m_Events.front();
        m_Events.pop_front();
        if (event.type == PlatformEventType::FocusGained)
            m_Focused = true;
        else if (event.type == PlatformEventType::FocusLost)
        {
            m_Focused = false;
            // A key released while another window has the focus sends no KeyUp here, so keys held
            // at this moment would otherwise still count as held in ModifierFlags.
            ClearHeldKeys();
        }
        else if (event.type == PlatformEventType::MouseMove)
        {
            m_CursorX = event.x;
            m_CursorY = event.y;
        }
        TrackHeldKeys(event);
        return true;
    }
    int code = 0;
    if (PlatformTakeQuitMessage(code))
    {
        // Reset first, as the caller may pass in the event of an earlier poll, whose position or
        // repeat mark would otherwise remain.
        event = PlatformEvent{};
        event.type = PlatformEventType::Quit;
        event.key = code;
        return true;
    }
    return false;
}

void PlatformNullWindow::Place(bool fullScreen, int x, int y, int width, int height)
{
    ++m_PlaceCount;
    m_FullScreen = fullScreen;
    // Full screen leaves the windowed rectangle alone. After Place(true, ...) on an 800 x 600
    // window, GetClientSize gives the desktop size while GetWindowedRect still gives 800 x 600 to
    // return to.
    if (!fullScreen)
    {
        m_X = x;
        m_Y = y;
        m_Width = width;
        m_Height = height;
    }
}

void PlatformNullWindow::GetClientSize(int& width, int& height) const
{
    if (m_FullScreen)
    {
        width = g_NullDesktopWidth;
        height = g_NullDesktopHeight;
    }
    else
    {
        width = m_Width;
        height = m_Height;
    }
}

void PlatformNullWindow::GetWindowedRect(int& x, int& y, int& width, int& height) const
{
    x = m_X;
    y = m_Y;
    width = m_Width;
    height = m_Height;
}

void PlatformNullWindow::Raise()
{
    ++m_RaiseCount;
    m_Focused = true;
}

void PlatformNullWindow::GetCursorPos(int& x, int& y) const
{
    x = m_CursorX;
    y = m_CursorY;
}

void PlatformNullWindow::WarpCursor(int x, int y)
{
    PushMouseMove(x, y);
    // Set here too, so that GetCursorPos gives the new position before the queued move is polled.
    m_CursorX = x;
    m_CursorY = y;
}

uint32_t PlatformNullWindow::ModifierFlags() const
{
    // Lock bits come from m_Locks, masked so that it cannot supply Shift, Ctrl or Alt; those come
    // from the tracked keys 16, 17 and 18. Caps Lock on with Shift held gives 0x08 | 0x01 = 0x09.
    uint32_t flags = m_Locks & (PLATFORM_MOD_CAPS_LOCK | PLATFORM_MOD_SCROLL_LOCK | PLATFORM_MOD_NUM_LOCK);
    if (TrackedKeyHeld(16))
        flags |= PLATFORM_MOD_SHIFT;
    if (TrackedKeyHeld(17))
        flags |= PLATFORM_MOD_CTRL;
    if (TrackedKeyHeld(18))
        flags |= PLATFORM_MOD_ALT;
    return flags;
}
