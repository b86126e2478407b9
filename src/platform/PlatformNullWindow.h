// The null backend of the platform window: no display, no pixels. It reports
// exactly the events that a test feeds it, in order, and records what the
// engine asks of the window (placement, focus, capture, warps, raises).
#pragma once

#include "platform/PlatformWindow.h"

#include <deque>
#include <string>

class PlatformNullWindow final : public PlatformWindow
{
public:
    explicit PlatformNullWindow(const PlatformWindowDesc& desc);
    ~PlatformNullWindow() override;

    // The newest null window still alive, or null: how a test reaches the window
    // that the engine created.
    static PlatformNullWindow* Current();
    // Desktop size that PlatformGetDesktopSize reports under the null backend.
    static void SetDesktopSize(int width, int height);

    // Feeding events.
    void Push(const PlatformEvent& event);
    void PushKey(int virtualKey, bool down, bool repeat = false, uint32_t character = 0);
    void PushMouseMove(int x, int y);
    void PushButton(int button, bool down, int x, int y, bool doubleClick = false);
    void PushWheel(int notches, int x, int y);
    void PushType(PlatformEventType type);
    size_t PendingEvents() const { return m_Events.size(); }

    // The machine state the engine reads.
    void SetFocused(bool focused) { m_Focused = focused; }
    void SetCursorPos(int x, int y) { m_CursorX = x; m_CursorY = y; }
    void SetMouseOver(bool over) { m_MouseOver = over; }
    void SetLockToggles(uint32_t lockBits) { m_Locks = lockBits; }

    // What the engine did to the window.
    const std::string& Title() const { return m_Title; }
    bool Captured() const { return m_Captured; }
    int RaiseCount() const { return m_RaiseCount; }
    int PlaceCount() const { return m_PlaceCount; }
    void GetWindowedRect(int& x, int& y, int& width, int& height) const;

    bool PollEvent(PlatformEvent& event) override;
    void SetTitle(const std::string& utf8Title) override { m_Title = utf8Title; }
    void Place(bool fullScreen, int x, int y, int width, int height) override;
    bool IsFullScreen() const override { return m_FullScreen; }
    void GetClientSize(int& width, int& height) const override;
    void TakeFocus() override { m_Focused = true; }
    void Raise() override;
    bool HasFocus() const override { return m_Focused; }
    void CaptureMouse(bool capture) override { m_Captured = capture; }
    void GetCursorPos(int& x, int& y) const override;
    void WarpCursor(int x, int y) override;
    bool MouseOverClient() const override { return m_MouseOver; }
    bool IsKeyHeld(int virtualKey) const override { return TrackedKeyHeld(virtualKey); }
    uint32_t ModifierFlags() const override;
    void* NativeHandle() const override { return nullptr; }

private:
    std::deque<PlatformEvent> m_Events;
    std::string m_Title;
    bool m_FullScreen = false;
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    bool m_Focused = true;
    bool m_MouseOver = true;
    bool m_Captured = false;
    int m_CursorX = 0, m_CursorY = 0;
    uint32_t m_Locks = 0;
    int m_RaiseCount = 0;
    int m_PlaceCount = 0;
    PlatformNullWindow* m_Previous = nullptr;
};
