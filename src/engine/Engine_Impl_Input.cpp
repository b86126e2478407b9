// Input family of the engine: the per-frame event queue, the key flags, the
// mouse position and scale, the last key and character, key names.
#include "engine/EngineInputState.h"
#include "engine/EngineWindowState.h"
#include "engine/Engine_Impl.h"

#include <algorithm>
#include <cmath>

namespace
{
// Names by virtual-key code; every code without one is "?".
struct KeyNames
{
    const char* names[256];
    // The steps run from general to specific: every slot first gets the placeholder, then the
    // digit, keypad, letter and function-key runs overwrite theirs, then the single codes. The
    // entries point at string literals, so they stay valid for the whole run.
    KeyNames()
    {
        for (const char*& n : names)
            n = "?";
        static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                               "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        static const char* const kNumPad[] = {"NumPad 0", "NumPad 1", "NumPad 2", "NumPad 3", "NumPad 4",
                                              "NumPad 5", "NumPad 6", "NumPad 7", "NumPad 8", "NumPad 9"};
        static const char* const kF[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        // Both runs have ten keys, so one loop fills them: i = 5 puts "5" at code 53 and "NumPad
        // 5" at code 101.
        for (int i = 0; i < 10; ++i)
        {
            names[48 + i] = kDigits[i];
            names[96 + i] = kNumPad[i];
        }
        for (int i = 0; i < 26; ++i)
            names[65 + i] = kLetters[i];
        for (int i = 0; i < 12; ++i)
            names[112 + i] = kF[i];
        const struct
        {
            int code;
            const char* name;
        } kOthers[] = {
            {1, "Left Mouse Button"}, {2, "Right Mouse Button"}, {4, "Middle Mouse Button"}, {8, "Backspace"},
            {9, "Tab"}, {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"}, {18, "Alt"}, {19, "Pause"}, {20, "Caps Lock"},
            {27, "Escape"}, {32, "Space"}, {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"},
            {37, "Left Arrow"}, {38, "Up Arrow"}, {39, "Right Arrow"}, {40, "Down Arrow"}, {45, "Insert"},
            {46, "Delete"}, {91, "Left Win"}, {92, "Right Win"}, {93, "Application"}, {106, "Multiply"},
            {107, "Add"}, {109, "Subtract"}, {110, "Decimal"}, {111, "Divide"}, {144, "Num Lock"},
            {145, "Scroll Lock"}, {186, "Semicolon"}, {187, "Equals"}, {188, "Comma"}, {189, "Minus"},
            {190, "Period"}, {191, "Slash"}, {192, "Grave"}, {219, "Left bracket"}, {220, "Backslash"},
            {221, "Right bracket"}, {222, "Apostrophe"},
        };
        // The codes listed above run from 1 to 222, so they index the 256 slots without a check. A
        // new entry has to stay below 256.
        for (const auto& k : kOthers)
            names[k.code] = k.name;
    }
};

// Guards the index into the key flags and the name table: 0 and 255 pass, -1 and 256 do not.
bool ValidKey(int key)
{
    return key >= 0 && key <= 255;
}
}

// Turns one platform event into a queue entry and updates the polled state beside it. Nothing is
// recorded while the engine is inactive. The position is filled in before the mouse position
// moves, so an event without its own position gets the one from before it.
void EngineQueueInputEvent(Engine_Impl& engine, int type, int key, int, int flags, int x, int y, uint32_t character)
{
    if (!engine.m_active)
        return;
    EngineInputState& in = *engine.m_inputState;
    PlatformWindow* window = EngineWindowOf(engine);

    TEngineInputEvent event;
    event.type = type;
    if (type == INPUT_KEYDOWN || type == INPUT_KEYUP)
    {
        // A held key's repeats are still queued and still update the last key, but they do not set
        // the pressed flag again.
        if (type == INPUT_KEYDOWN && !(flags & INPUT_FLAG_REPEAT) && ValidKey(key))
            in.keyFlags[key] |= ENGINE_KEY_PRESSED;
        event.chr = static_cast<int32_t>(character);
        if (type == INPUT_KEYUP && ValidKey(key))
            in.keyFlags[key] |= ENGINE_KEY_RELEASED;
    }
    if (type == INPUT_MOUSEWHEEL)
    {
        // For the wheel, the key argument carries the rotation, so it moves to the wheel field and
        // the key becomes 0.
        event.key = 0;
        event.wheel = key;
    }
    else
        event.key = key;

    if (type == INPUT_MBUTTONDOWN)
    {
        if (ValidKey(key))
            in.keyFlags[key] |= ENGINE_KEY_PRESSED;
        if (window)
            window->CaptureMouse(true);
        // Set even when there is no window to capture with; UpdateMouseOverWindow relies on it
        // during a drag.
        in.mouseCaptured = true;
    }
    else if (type == INPUT_MBUTTONUP)
    {
        if (ValidKey(key))
            in.keyFlags[key] |= ENGINE_KEY_RELEASED;
        if (window)
            window->CaptureMouse(false);
        in.mouseCaptured = false;
    }

    event.flags = flags;
    // Modifiers are sampled as the event is queued, so a later pop still shows what was held then.
    // The bits are added to the flags passed in; without a window none are added.
    const uint32_t mods = window ? window->ModifierFlags() : 0;
    if (mods & PLATFORM_MOD_SHIFT) event.flags |= INPUT_FLAG_SHIFT;
    if (mods & PLATFORM_MOD_CTRL) event.flags |= INPUT_FLAG_CTRL;
    if (mods & PLATFORM_MOD_ALT) event.flags |= INPUT_FLAG_ALT;
    if (mods & PLATFORM_MOD_CAPS_LOCK) event.flags |= INPUT_FLAG_CAPSLOCK;
    if (mods & PLATFORM_MOD_SCROLL_LOCK) event.flags |= INPUT_FLAG_SCROLLLOCK;
    if (mods & PLATFORM_MOD_NUM_LOCK) event.flags |= INPUT_FLAG_NUMLOCK;

    if (x == ENGINE_INPUT_NO_POSITION)
    {
        event.x = in.mouseX;
        event.y = in.mouseY;
    }
    else
    {
        // The inner max keeps the upper bound from going below 0, since std::clamp needs low <=
        // high. On a screen 800 wide, x = 900 becomes 799; with width 0 it becomes 0.
        event.x = static_cast<float>(std::clamp(x, 0, std::max(0, engine.m_screenWidth - 1)));
        event.y = static_cast<float>(std::clamp(y, 0, std::max(0, engine.m_screenHeight - 1)));
    }

    in.queue.push_back(event);

    // Releases leave the last key and character as they were.
    if (type == INPUT_KEYDOWN || type == INPUT_MBUTTONDOWN)
    {
        in.lastKey = event.key;
        in.lastChar = event.chr;
    }
    else if (type == INPUT_MOUSEMOVE)
    {
        // Moves by a share of the distance to the event's position. From 100 towards 110, a scale
        // of 0.5 gives 105 and a scale of 1 gives 110. The queued event keeps the unscaled
        // position.
        in.mouseX += (event.x - in.mouseX) * in.mouseScale;
        in.mouseY += (event.y - in.mouseY) * in.mouseScale;
    }
    else if (type == INPUT_MOUSEWHEEL)
        in.wheel += event.wheel;
}

// Overwrites the character stored by the last key or button press; events already in the queue
// keep their own.
void EngineInputTypedCharacter(Engine_Impl& engine, uint32_t character)
{
    if (engine.m_active)
        engine.m_inputState->lastChar = static_cast<int32_t>(character);
}

void Engine_Impl::Input_GetMouseXY(float* x, float* y)
{
    if (x)
        *x = m_inputState->mouseX;
    if (y)
        *y = m_inputState->mouseY;
}

// Only moves the cursor; the stored mouse position is not touched here.
void Engine_Impl::Input_MoveMouse(float x, float y)
{
    PlatformWindow* window = EngineWindowOf(*this);
    // NaN would pass through the clamp below, and converting it to int is undefined, so it is
    // turned away first.
    if (!window || !std::isfinite(x) || !std::isfinite(y))
        return;
    // Whole pixels; far-off values stay within what a position can be.
    const float limit = 1.0e6f;
    // The cast drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    window->WarpCursor(static_cast<int>(std::clamp(x, -limit, limit)), static_cast<int>(std::clamp(y, -limit, limit)));
}

void Engine_Impl::Input_SetMouseScale(float scale)
{
    m_inputState->mouseScale = scale;
}

// The sum of the wheel events since ClearInputQueue last reset it: 2 followed by -1 reads as 1.
int Engine_Impl::Input_GetWheel()
{
    return m_inputState->wheel;
}

bool Engine_Impl::Input_MouseInWindow()
{
    return m_inputState->mouseOverWindow;
}

// Reading does not clear the flag, so repeated calls agree until Input_ClearKeyFlags runs.
// ValidKey has to come before the array access.
bool Engine_Impl::Input_WasKeyPressed(int key)
{
    return m_keyInputEnabled && ValidKey(key) && (m_inputState->keyFlags[key] & ENGINE_KEY_PRESSED);
}

bool Engine_Impl::Input_WasKeyReleased(int key)
{
    return m_keyInputEnabled && ValidKey(key) && (m_inputState->keyFlags[key] & ENGINE_KEY_RELEASED);
}

// Asks the window for the state at this moment instead of using the recorded flags, and also
// answers false while the engine is inactive.
bool Engine_Impl::Input_IsKeyHeld(int key)
{
    PlatformWindow* window = EngineWindowOf(*this);
    return m_active && m_keyInputEnabled && window && ValidKey(key) && window->IsKeyHeld(key);
}

const char* Engine_Impl::Input_KeyCodeName(int key)
{
    // Built on the first call and kept, so the returned pointer can be held by the caller.
    static const KeyNames kNames;
    return ValidKey(key) ? kNames.names[key] : "?";
}

int Engine_Impl::Input_LastKey()
{
    return m_inputState->lastKey;
}

int Engine_Impl::Input_LastChar()
{
    return m_inputState->lastChar;
}

// Hands out events oldest first. A null pointer still drops the front event and returns true.
bool Engine_Impl::Input_PopEvent(TEngineInputEvent* event)
{
    EngineInputState& in = *m_inputState;
    if (in.queue.empty())
        return false;
    if (event)
        *event = in.queue.front();
    in.queue.pop_front();
    return true;
}

// Clears pressed and released marks together; the queue and the last key remain.
void Engine_Impl::Input_ClearKeyFlags()
{
    std::fill(std::begin(m_inputState->keyFlags), std::end(m_inputState->keyFlags), uint8_t{0});
}

// Gates only the three key queries. Events are still queued and flags still set while disabled, so
// a press from that time can show up after enabling.
void Engine_Impl::Input_SetEnabled(bool enabled)
{
    m_keyInputEnabled = enabled;
}

bool Engine_Impl::Input_IsEnabled()
{
    return m_keyInputEnabled;
}

void Engine_Impl::StartInput()
{
    // Takes the starting position from the real cursor, so that the first scaled move begins
    // there.
    if (PlatformWindow* window = EngineWindowOf(*this))
    {
        int x = 0, y = 0;
        window->GetCursorPos(x, y);
        m_inputState->mouseX = static_cast<float>(x);
        m_inputState->mouseY = static_cast<float>(y);
    }
    Input_ClearKeyFlags();
}

// Mouse position, scale and capture survive this reset; only the recorded events and what was
// gathered from them go.
void Engine_Impl::ClearInputQueue()
{
    EngineInputState& in = *m_inputState;
    Input_ClearKeyFlags();
    in.queue.clear();
    in.lastKey = 0;
    in.lastChar = 0;
    in.wheel = 0;
}

void Engine_Impl::UpdateMouseOverWindow()
{
    PlatformWindow* window = EngineWindowOf(*this);
    // A captured mouse counts as over the window even when a drag leaves the client area.
    m_inputState->mouseOverWindow = m_inputState->mouseCaptured || (window && window->MouseOverClient());
}

float Engine_Impl::MouseScale()
{
    return m_inputState->mouseScale;
}
