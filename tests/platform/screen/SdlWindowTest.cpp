/*
 * Drives a real SDL window on the test display and checks what PollEvent reports. The Push helpers
 * put hand-made SDL events into SDL's queue, and WaitFor polls the window, which takes them out
 * translated, until an event of the wanted type comes. Focus changes come from the display with a
 * delay, so tests wait for them before going on. Two tests take the focus away with a second plain
 * SDL window, and one of these also starts a second process that knocks.
 */
#include "platform/PlatformWindow.h"
#include "platform/SingleInstance.h"

#include "../SelfProcess.h"
#include "../TestDisplay.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <vector>

namespace sdl_window_test {

namespace
{
const char kClass[] = "ENGINE__WNDCLASS";
const char kTitle[] = "Knock test";

// The helper table is keyed by name and a later entry replaces an earlier one, so this name
// differs from the other single-instance test's. Here 11 stands for First and Unchecked alike.
const bool kSecondStart = selfproc::RegisterHelper("second-start-screen", [] {
    return PlatformClaimSingleInstance(kClass, kTitle) == SingleInstanceResult::AlreadyRunning ? 10 : 11;
});

std::unique_ptr<PlatformWindow> OpenWindow(const char* title)
{
    // Has to come before PlatformCreateWindow, so that a real window is made and not the null one.
    PlatformUseNullBackend(false);
    PlatformWindowDesc desc;
    desc.title = title;
    desc.x = 20;
    desc.y = 20;
    desc.width = 320;
    desc.height = 240;
    desc.openGl = false;
    std::string error;
    auto window = PlatformCreateWindow(desc, error);
    // Only records the failure; the callers stop on the null pointer with their own ASSERT.
    EXPECT_NE(window, nullptr) << error;
    return window;
}

// Polls until an event of `type` came or the time is up; the events seen go to `seen`.
bool WaitFor(PlatformWindow& window, PlatformEventType type, std::vector<PlatformEvent>* seen = nullptr,
             int timeoutMs = 30000)
{
    // The unsigned difference stays right even when the tick counter wraps around to zero.
    const uint32_t start = SDL_GetTicks();
    while (SDL_GetTicks() - start < static_cast<uint32_t>(timeoutMs))
    {
        PlatformEvent e;
        while (window.PollEvent(e))
        {
            // Stored before the type is compared, so the awaited event is itself the last one in
            // `seen`. Events queued behind it stay there for the next call.
            if (seen)
                seen->push_back(e);
            if (e.type == type)
                return true;
        }
        SDL_Delay(2);
    }
    return false;
}

void PushKey(SDL_Window* w, bool down, SDL_Keycode sym, SDL_Scancode scan, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    SDL_PushEvent(&e);
}

void PushText(SDL_Window* w, const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(w);
    // Cuts the text to the event's fixed buffer and ends it with a zero.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

void PushButton(SDL_Window* w, bool down, uint8_t button, uint8_t clicks, int x, int y)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushWheel(SDL_Window* w, int y, bool flipped, int mx, int my)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(w);
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = mx;
    e.wheel.mouseY = my;
    SDL_PushEvent(&e);
}

void PushWindowEvent(SDL_Window* w, SDL_WindowEventID id)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = id;
    SDL_PushEvent(&e);
}
}

TEST(SdlWindow, StartsWithTheFocusAndTranslatesSdlEventsIntoWindowsTerms)
{
    auto window = OpenWindow("Translate");
    ASSERT_NE(window, nullptr);
    // Waiting here also shows that the window is up and focused before any input is pushed.
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::FocusGained)) << "a new window takes the focus by itself";
    EXPECT_TRUE(window->HasFocus());
    auto* sdl = static_cast<SDL_Window*>(window->NativeHandle());
    ASSERT_NE(sdl, nullptr);

    // The text that follows a press is folded into its KeyDown as the character, so these two
    // pushes come out as one event. The release further down reports the same character.
    PushKey(sdl, true, SDLK_a, SDL_SCANCODE_A);
    PushText(sdl, "a");
    PushKey(sdl, true, SDLK_a, SDL_SCANCODE_A, true);
    PushText(sdl, "a");
    PushKey(sdl, false, SDLK_a, SDL_SCANCODE_A);
    // No text follows this key; its character 8 comes from the key itself.
    PushKey(sdl, true, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    PushKey(sdl, true, SDLK_AUDIONEXT, SDL_SCANCODE_AUDIONEXT);  // no virtual key: not reported
    PushText(sdl, "\xC3\xA9\xE2\x82\xAC");                       // text of its own, two characters
    PushButton(sdl, true, SDL_BUTTON_LEFT, 1, 10, 20);
    PushButton(sdl, false, SDL_BUTTON_LEFT, 1, 10, 20);
    // The click count becomes the repeat flag: 2 marks a double click, while 3, as on the right
    // button below, counts as a fresh press.
    PushButton(sdl, true, SDL_BUTTON_LEFT, 2, 10, 20);
    PushButton(sdl, true, SDL_BUTTON_RIGHT, 3, 11, 21);
    PushButton(sdl, true, SDL_BUTTON_X1, 1, 11, 21);  // no virtual key here
    PushWheel(sdl, 1, false, 30, 40);
    // A flipped wheel reports the opposite sign, so the same y of 1 comes out as -1.
    PushWheel(sdl, 1, true, 30, 40);
    PushWheel(sdl, 0, false, 30, 40);  // horizontal only
    PushWindowEvent(sdl, SDL_WINDOWEVENT_CLOSE);
    // Pushed last, since the Destroyed event that ends the wait below is expected after everything
    // else.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<PlatformEvent> seen;
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::Destroyed, &seen));
    std::vector<PlatformEvent> got;
    // The display may add moves, focus changes and resizes of its own at any point, so they are
    // left out before the order is compared.
    for (const PlatformEvent& e : seen)
        if (e.type != PlatformEventType::MouseMove && e.type != PlatformEventType::FocusGained &&
            e.type != PlatformEventType::FocusLost && e.type != PlatformEventType::Resized)
            got.push_back(e);

    struct Expected
    {
        PlatformEventType type;
        int key;
        bool repeat;
        uint32_t character;
        int wheel;
    };
    using T = PlatformEventType;
    // The 18 pushed events give 14. Three are dropped (the audio key, the X1 button and the
    // horizontal wheel), two texts merge into their key presses, and the last text splits into two
    // characters.
    const Expected expected[] = {
        {T::KeyDown, 65, false, 'a', 0},    {T::KeyDown, 65, true, 'a', 0},  {T::KeyUp, 65, false, 'a', 0},
        {T::KeyDown, 8, false, 8, 0},       {T::Text, 0, false, 0xE9, 0},    {T::Text, 0, false, 0x20AC, 0},
        {T::ButtonDown, 1, false, 0, 0},    {T::ButtonUp, 1, false, 0, 0},   {T::ButtonDown, 1, true, 0, 0},
        {T::ButtonDown, 2, false, 0, 0},    {T::Wheel, 0, false, 0, 1},      {T::Wheel, 0, false, 0, -1},
        {T::Close, 0, false, 0, 0},         {T::Destroyed, 0, false, 0, 0},
    };
    // Must stop the test on a mismatch, because the loop and the fixed indices below rely on the
    // size.
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i)
    {
        EXPECT_EQ(got[i].type, expected[i].type) << i;
        EXPECT_EQ(got[i].key, expected[i].key) << i;
        EXPECT_EQ(got[i].repeat, expected[i].repeat) << i;
        EXPECT_EQ(got[i].character, expected[i].character) << i;
        EXPECT_EQ(got[i].wheel, expected[i].wheel) << i;
    }
    // Entry 6 is the first button press and entry 10 the first wheel step; both must carry the
    // pointer position they were pushed with.
    EXPECT_EQ(got[6].x, 10);
    EXPECT_EQ(got[6].y, 20);
    EXPECT_EQ(got[10].x, 30);
    EXPECT_EQ(got[10].y, 40);
}

TEST(SdlWindow, ModeSwitchKeepsTheWindowAndItsSize)
{
    auto window = OpenWindow("Modes");
    ASSERT_NE(window, nullptr);
    window->Place(true, 0, 0, 0, 0);
    EXPECT_TRUE(window->IsFullScreen());
    // Differs from the 320 by 240 the window was opened with, so the check below proves that the
    // new size was applied.
    window->Place(false, 40, 30, 300, 200);
    EXPECT_FALSE(window->IsFullScreen());
    int w = 0, h = 0;
    window->GetClientSize(w, h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    int dw = 0, dh = 0;
    PlatformGetDesktopSize(dw, dh);
    EXPECT_EQ(dw, 1280) << "the test display's size";
    EXPECT_EQ(dh, 1024);
}

TEST(SdlWindow, SecondStartIsRefusedAndRaisesTheRunningWindow)
{
    selfproc::TempFolder root;
    const auto env = selfproc::PrivateHome(root.path);
    const std::string runtime = (root.path / "runtime").string();
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = oldRuntime ? oldRuntime : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    ASSERT_EQ(PlatformClaimSingleInstance(kClass, kTitle), SingleInstanceResult::First);
    auto window = OpenWindow(kTitle);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::FocusGained));

    // Another window takes the focus away, as the user's other programs would.
    SDL_Window* other = SDL_CreateWindow("Other", 400, 300, 100, 100, 0);
    ASSERT_NE(other, nullptr);
    SDL_RaiseWindow(other);
    SDL_SetWindowInputFocus(other);
    // Without this wait the window might still hold the focus when the knock comes, and no
    // FocusGained would follow.
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::FocusLost));

    // Nothing polls the window while this blocks, so the knock is only acted on in the WaitFor
    // below.
    EXPECT_EQ(selfproc::Wait(selfproc::Start("second-start-screen", env)), 10) << "the second start is refused";
    EXPECT_TRUE(WaitFor(*window, PlatformEventType::FocusGained)) << "the knock brings the first window back";
    EXPECT_TRUE(window->HasFocus());

    SDL_DestroyWindow(other);
    // The window goes before the claim, so the lock is held for as long as the window exists.
    window.reset();
    PlatformReleaseSingleInstance();
    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

TEST(SdlWindow, ScreenSaverStaysAwayWhileFocusedOrWhileTheDisplayIsRequired)
{
    auto window = OpenWindow("Keep awake");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::FocusGained));
    // The request holds for the whole process, so it is cleared first; otherwise focus alone
    // wouldn't be what is tested.
    PlatformKeepAwake(false);
    if (window->HasFocus())  // other tests' windows may take it at any time
    {
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    }

    SDL_Window* other = SDL_CreateWindow("Other", 400, 300, 100, 100, 0);
    ASSERT_NE(other, nullptr);
    SDL_SetWindowInputFocus(other);
    ASSERT_TRUE(WaitFor(*window, PlatformEventType::FocusLost));
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "windowed and unfocused: the screen saver may come";
    // The window is still unfocused here, so only the request can hold the screen saver off, and
    // withdrawing it must let it back.
    PlatformKeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "full screen keeps the display awake";
    PlatformKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    SDL_DestroyWindow(other);
}

} // namespace sdl_window_test
