// Windows virtual-key numbers, which the game code uses for every key and mouse
// button, and the mapping from SDL's key codes onto them. Keys with no
// virtual-key number map to 0 and are not reported.
#pragma once

#include <cstdint>

enum PlatformVirtualKey : int
{
    VK_PLAT_LBUTTON = 1,
    VK_PLAT_RBUTTON = 2,
    VK_PLAT_MBUTTON = 4,
    VK_PLAT_BACK = 8,
    VK_PLAT_TAB = 9,
    VK_PLAT_CLEAR = 12,
    VK_PLAT_RETURN = 13,
    VK_PLAT_SHIFT = 16,
    VK_PLAT_CONTROL = 17,
    VK_PLAT_MENU = 18,  // Alt
    VK_PLAT_PAUSE = 19,
    VK_PLAT_CAPITAL = 20,
    VK_PLAT_ESCAPE = 27,
    VK_PLAT_SPACE = 32,
    VK_PLAT_PRIOR = 33,
    VK_PLAT_NEXT = 34,
    VK_PLAT_END = 35,
    VK_PLAT_HOME = 36,
    VK_PLAT_LEFT = 37,
    VK_PLAT_UP = 38,
    VK_PLAT_RIGHT = 39,
    VK_PLAT_DOWN = 40,
    VK_PLAT_SNAPSHOT = 44,
    VK_PLAT_INSERT = 45,
    VK_PLAT_DELETE = 46,
    VK_PLAT_0 = 48,  // to 57 for '9'
    VK_PLAT_A = 65,  // to 90 for 'Z'
    VK_PLAT_LWIN = 91,
    VK_PLAT_RWIN = 92,
    VK_PLAT_APPS = 93,
    VK_PLAT_NUMPAD0 = 96,  // to 105
    VK_PLAT_MULTIPLY = 106,
    VK_PLAT_ADD = 107,
    VK_PLAT_SUBTRACT = 109,
    VK_PLAT_DECIMAL = 110,
    VK_PLAT_DIVIDE = 111,
    VK_PLAT_F1 = 112,  // to 135 for F24
    VK_PLAT_F4 = 115,
    VK_PLAT_NUMLOCK = 144,
    VK_PLAT_SCROLL = 145,
    VK_PLAT_OEM_1 = 186,       // ;
    VK_PLAT_OEM_PLUS = 187,    // =
    VK_PLAT_OEM_COMMA = 188,
    VK_PLAT_OEM_MINUS = 189,
    VK_PLAT_OEM_PERIOD = 190,
    VK_PLAT_OEM_2 = 191,       // /
    VK_PLAT_OEM_3 = 192,       // `
    VK_PLAT_OEM_4 = 219,       // [
    VK_PLAT_OEM_5 = 220,       // backslash
    VK_PLAT_OEM_6 = 221,       // ]
    VK_PLAT_OEM_7 = 222,       // '
};

// Virtual key of an SDL key (SDL_Keycode and SDL_Scancode values). The key code
// decides first, so letters follow the keyboard layout as they do on Windows;
// where it names no Latin letter or known key (other scripts), the physical
// position of the scan code decides. With Num Lock off the number pad gives
// the keys printed under its digits, as on Windows. 0 when neither is known.
int VirtualKeyFromSdl(int32_t sdlKeycode, int32_t sdlScancode, bool numLockOn = true);

// The control character Windows' key translation gives for keys that SDL's
// text input never reports (Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl+letter
// 1 to 26); 0 for every other key. `ctrlHeld` and `altHeld` are the modifiers now.
uint32_t ControlCharacterOfKey(int virtualKey, bool ctrlHeld, bool altHeld);
