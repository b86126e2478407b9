/*
 * Turns an SDL key code and scan code into one virtual-key number by trying ranges and tables in a
 * fixed order, where the first match wins: number-pad navigation, then the key code, then the
 * physical position. A separate step turns such a number and the modifiers into a control
 * character. Results depend only on the arguments and constant tables, so calls share no state and
 * may come in any order.
 */
#include "platform/VirtualKeys.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

namespace
{
// `sdl` holds a key code in the first two tables and a scan code in kScancodes. The two numberings
// overlap (51 is the key code of '3' but the scan code of the semicolon key), so each table must
// be searched with its own kind.
struct KeyPair
{
    int32_t sdl;
    int vk;
};

// Keys whose SDL key code does not depend on the layout, and the punctuation
// keys of the US layout by the character they carry.
constexpr KeyPair kKeycodes[] = {
    {SDLK_BACKSPACE, VK_PLAT_BACK},       {SDLK_TAB, VK_PLAT_TAB},
    {SDLK_RETURN, VK_PLAT_RETURN},        {SDLK_KP_ENTER, VK_PLAT_RETURN},
    {SDLK_LSHIFT, VK_PLAT_SHIFT},         {SDLK_RSHIFT, VK_PLAT_SHIFT},
    {SDLK_LCTRL, VK_PLAT_CONTROL},        {SDLK_RCTRL, VK_PLAT_CONTROL},
    {SDLK_LALT, VK_PLAT_MENU},            {SDLK_RALT, VK_PLAT_MENU},
    {SDLK_PAUSE, VK_PLAT_PAUSE},          {SDLK_CAPSLOCK, VK_PLAT_CAPITAL},
    {SDLK_ESCAPE, VK_PLAT_ESCAPE},        {SDLK_SPACE, VK_PLAT_SPACE},
    {SDLK_PAGEUP, VK_PLAT_PRIOR},         {SDLK_PAGEDOWN, VK_PLAT_NEXT},
    {SDLK_END, VK_PLAT_END},              {SDLK_HOME, VK_PLAT_HOME},
    {SDLK_LEFT, VK_PLAT_LEFT},            {SDLK_UP, VK_PLAT_UP},
    {SDLK_RIGHT, VK_PLAT_RIGHT},          {SDLK_DOWN, VK_PLAT_DOWN},
    {SDLK_PRINTSCREEN, VK_PLAT_SNAPSHOT}, {SDLK_INSERT, VK_PLAT_INSERT},
    {SDLK_DELETE, VK_PLAT_DELETE},        {SDLK_LGUI, VK_PLAT_LWIN},
    {SDLK_RGUI, VK_PLAT_RWIN},            {SDLK_APPLICATION, VK_PLAT_APPS},
    {SDLK_KP_0, VK_PLAT_NUMPAD0},         {SDLK_KP_1, VK_PLAT_NUMPAD0 + 1},
    {SDLK_KP_2, VK_PLAT_NUMPAD0 + 2},     {SDLK_KP_3, VK_PLAT_NUMPAD0 + 3},
    {SDLK_KP_4, VK_PLAT_NUMPAD0 + 4},     {SDLK_KP_5, VK_PLAT_NUMPAD0 + 5},
    {SDLK_KP_6, VK_PLAT_NUMPAD0 + 6},     {SDLK_KP_7, VK_PLAT_NUMPAD0 + 7},
    {SDLK_KP_8, VK_PLAT_NUMPAD0 + 8},     {SDLK_KP_9, VK_PLAT_NUMPAD0 + 9},
    {SDLK_KP_MULTIPLY, VK_PLAT_MULTIPLY}, {SDLK_KP_PLUS, VK_PLAT_ADD},
    {SDLK_KP_MINUS, VK_PLAT_SUBTRACT},    {SDLK_KP_PERIOD, VK_PLAT_DECIMAL},
    {SDLK_KP_DIVIDE, VK_PLAT_DIVIDE},     {SDLK_NUMLOCKCLEAR, VK_PLAT_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_PLAT_SCROLL},    {SDLK_SEMICOLON, VK_PLAT_OEM_1},
    {SDLK_EQUALS, VK_PLAT_OEM_PLUS},      {SDLK_COMMA, VK_PLAT_OEM_COMMA},
    {SDLK_MINUS, VK_PLAT_OEM_MINUS},      {SDLK_PERIOD, VK_PLAT_OEM_PERIOD},
    {SDLK_SLASH, VK_PLAT_OEM_2},          {SDLK_BACKQUOTE, VK_PLAT_OEM_3},
    {SDLK_LEFTBRACKET, VK_PLAT_OEM_4},    {SDLK_BACKSLASH, VK_PLAT_OEM_5},
    {SDLK_RIGHTBRACKET, VK_PLAT_OEM_6},   {SDLK_QUOTE, VK_PLAT_OEM_7},
};

// The number pad without Num Lock.
constexpr KeyPair kNumPadNavigation[] = {
    {SDLK_KP_0, VK_PLAT_INSERT}, {SDLK_KP_1, VK_PLAT_END},   {SDLK_KP_2, VK_PLAT_DOWN},
    {SDLK_KP_3, VK_PLAT_NEXT},   {SDLK_KP_4, VK_PLAT_LEFT},  {SDLK_KP_5, VK_PLAT_CLEAR},
    {SDLK_KP_6, VK_PLAT_RIGHT},  {SDLK_KP_7, VK_PLAT_HOME},  {SDLK_KP_8, VK_PLAT_UP},
    {SDLK_KP_9, VK_PLAT_PRIOR},  {SDLK_KP_PERIOD, VK_PLAT_DELETE},
};

// Punctuation by position, for layouts whose key codes are other characters.
constexpr KeyPair kScancodes[] = {
    {SDL_SCANCODE_SEMICOLON, VK_PLAT_OEM_1},   {SDL_SCANCODE_EQUALS, VK_PLAT_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_PLAT_OEM_COMMA},   {SDL_SCANCODE_MINUS, VK_PLAT_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_PLAT_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_PLAT_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_PLAT_OEM_3},       {SDL_SCANCODE_LEFTBRACKET, VK_PLAT_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_PLAT_OEM_5},   {SDL_SCANCODE_RIGHTBRACKET, VK_PLAT_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_PLAT_OEM_7},
};
}

int VirtualKeyFromSdl(int32_t sdlKeycode, int32_t sdlScancode, bool numLockOn)
{
    // Has to come before kKeycodes, which lists the same keys as digits: SDLK_KP_7 gives 36 (Home)
    // here, but 96 + 7 = 103 there. Number-pad keys missing from this table, such as Enter and the
    // operators, fall through and ignore Num Lock.
    if (!numLockOn)
    {
        for (const KeyPair& k : kNumPadNavigation)
            if (k.sdl == sdlKeycode)
                return k.vk;
    }
    // SDL codes letters by their lower-case character and virtual keys use the upper-case one, so
    // only the offset carries over: SDLK_c is 2 past SDLK_a and gives 67.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return VK_PLAT_A + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return VK_PLAT_0 + (sdlKeycode - SDLK_0);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
        return VK_PLAT_F1 + (sdlKeycode - SDLK_F1);
    // SDL's code for F13 does not follow F12 directly, so one range cannot cover both groups; F13
    // gives 112 + 12 + 0 = 124.
    if (sdlKeycode >= SDLK_F13 && sdlKeycode <= SDLK_F24)
        return VK_PLAT_F1 + 12 + (sdlKeycode - SDLK_F13);
    for (const KeyPair& k : kKeycodes)
        if (k.sdl == sdlKeycode)
            return k.vk;

    // Reached only when the key code matched nothing. On a Russian layout the key in the A
    // position carries a Cyrillic letter, so its position gives 65.
    if (sdlScancode >= SDL_SCANCODE_A && sdlScancode <= SDL_SCANCODE_Z)
        return VK_PLAT_A + (sdlScancode - SDL_SCANCODE_A);
    // Scan codes run from 1 to 9 with 0 after them, while virtual keys begin at 0, hence the extra
    // 1 here and the separate case for 0. The é key of a French layout lies in the 2 position and
    // gives 50.
    if (sdlScancode >= SDL_SCANCODE_1 && sdlScancode <= SDL_SCANCODE_9)
        return VK_PLAT_0 + 1 + (sdlScancode - SDL_SCANCODE_1);
    if (sdlScancode == SDL_SCANCODE_0)
        return VK_PLAT_0;
    for (const KeyPair& k : kScancodes)
        if (k.sdl == sdlScancode)
            return k.vk;
    return 0;
}

uint32_t ControlCharacterOfKey(int virtualKey, bool ctrlHeld, bool altHeld)
{
    switch (virtualKey)
    {
    case VK_PLAT_BACK: return 8;
    case VK_PLAT_TAB: return 9;
    case VK_PLAT_RETURN: return 13;
    case VK_PLAT_ESCAPE: return 27;
    default: break;
    }
    // Ctrl+C gives 67 - 65 + 1 = 3. Windows treats AltGr as Ctrl+Alt, so a held Alt rules the
    // letter out.
    if (ctrlHeld && !altHeld && virtualKey >= VK_PLAT_A && virtualKey < VK_PLAT_A + 26)
        return static_cast<uint32_t>(virtualKey - VK_PLAT_A + 1);
    return 0;
}
