// The key numbers of the engine's input: the Windows virtual-key numbers that
// Input_IsKeyHeld, Input_WasKeyPressed, Input_WasKeyReleased and the input events carry,
// mouse buttons included. The platform maps its keys onto these numbers
// (platform/VirtualKeys.h); the code above the engine names them from here. Letters and
// digits are their upper-case characters ('A', '0').
#pragma once

#include "platform/VirtualKeys.h"

enum : int
{
    VK_LBUTTON = VK_PLAT_LBUTTON,
    VK_RBUTTON = VK_PLAT_RBUTTON,
    VK_TAB = VK_PLAT_TAB,
    VK_RETURN = VK_PLAT_RETURN,
    VK_SHIFT = VK_PLAT_SHIFT,
    VK_CONTROL = VK_PLAT_CONTROL,
    VK_MENU = VK_PLAT_MENU, // Alt
    VK_ESCAPE = VK_PLAT_ESCAPE,
    VK_PRIOR = VK_PLAT_PRIOR, // Page Up
    VK_NEXT = VK_PLAT_NEXT,   // Page Down
    VK_END = VK_PLAT_END,
    VK_HOME = VK_PLAT_HOME,
    VK_LEFT = VK_PLAT_LEFT,
    VK_UP = VK_PLAT_UP,
    VK_RIGHT = VK_PLAT_RIGHT,
    VK_DOWN = VK_PLAT_DOWN,
    VK_DELETE = VK_PLAT_DELETE,
    VK_F1 = VK_PLAT_F1,
    VK_F5 = VK_PLAT_F1 + 4,
    VK_F9 = VK_PLAT_F1 + 8,
    VK_F10 = VK_PLAT_F1 + 9,
    VK_F12 = VK_PLAT_F1 + 11,
};
