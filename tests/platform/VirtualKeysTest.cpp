/*
 * Checks two translations with tables: an SDL key code and scancode into a Windows virtual key,
 * and a virtual key with its modifiers into a control character. Both get everything as arguments,
 * so no window is opened and SDL isn't started. In the first, a key code that names a known key
 * wins, and the key's position decides otherwise. Zero means no result in both.
 */
#include "platform/VirtualKeys.h"

#include <SDL2/SDL_keycode.h>

#include <gtest/gtest.h>

namespace virtual_keys_test {

TEST(VirtualKeys, SdlKeysMapOntoWindowsNumbers)
{
    struct Case
    {
        int32_t keycode;
        int32_t scancode;
        int vk;
    };
    // Letters and digits give their ASCII capitals and digits: 'a' becomes 65 and '0' 48. Left and
    // right Shift share 16, and both Enter keys share 13. The calls leave out the Num Lock
    // argument, and keypad 7 giving 103 shows that it then counts as on.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        // Letters follow the layout: the key at US 'Q' types 'a' on AZERTY.
        {SDLK_a, SDL_SCANCODE_Q, 65},
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F4, SDL_SCANCODE_F4, 115},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, 103},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        // Non-Latin layouts: the key code is a Cyrillic letter, the position decides.
        {0x0444, SDL_SCANCODE_A, 65},
        {0x0436, SDL_SCANCODE_SEMICOLON, 186},
        {0x00E9, SDL_SCANCODE_2, 50},
        // Keys Windows has no virtual key for here are not reported.
        {SDLK_AUDIONEXT, SDL_SCANCODE_AUDIONEXT, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromSdl(c.keycode, c.scancode), c.vk) << "keycode " << c.keycode;
}

TEST(VirtualKeys, NumberPadWithoutNumLockGivesTheKeysUnderItsDigits)
{
    // With Num Lock off a digit turns into the key printed under it: 8 goes from 104 to 38, the Up
    // arrow, and 0 from 96 to 45, Insert. Divide, Enter and ordinary letters give the same number
    // either way.
    const struct
    {
        int32_t keycode;
        int numLockOn, numLockOff;
    } cases[] = {
        {SDLK_KP_8, 104, 38}, {SDLK_KP_2, 98, 40},  {SDLK_KP_4, 100, 37}, {SDLK_KP_6, 102, 39},
        {SDLK_KP_7, 103, 36}, {SDLK_KP_1, 97, 35},  {SDLK_KP_9, 105, 33}, {SDLK_KP_3, 99, 34},
        {SDLK_KP_0, 96, 45},  {SDLK_KP_5, 101, 12}, {SDLK_KP_PERIOD, 110, 46},
        {SDLK_KP_DIVIDE, 111, 111}, {SDLK_KP_ENTER, 13, 13}, {SDLK_a, 65, 65},
    };
    for (const auto& c : cases)
    {
        const int32_t scancode = SDL_SCANCODE_UNKNOWN;  // the key code decides these
        EXPECT_EQ(VirtualKeyFromSdl(c.keycode, scancode, true), c.numLockOn) << c.keycode;
        EXPECT_EQ(VirtualKeyFromSdl(c.keycode, scancode, false), c.numLockOff) << c.keycode;
    }
}

TEST(VirtualKeys, ControlCharactersAsWindowsTranslatesThem)
{
    struct Case
    {
        int vk;
        bool ctrl, alt;
        uint32_t character;
    };
    // Ctrl with a letter gives the virtual key less 64: 65 becomes 1 and 90 becomes 26. Space
    // yields 0 because it comes as text, and 112, which is F1, yields 0 even with Ctrl since it is
    // no letter.
    const Case cases[] = {
        {8, false, false, 8},   {9, false, false, 9},    {13, false, false, 13}, {27, false, false, 27},
        {65, true, false, 1},   {90, true, false, 26},   {65, false, false, 0},  // plain letters come as text
        {65, true, true, 0},    // Ctrl+Alt is AltGr on many layouts: no control character
        {32, false, false, 0},  {112, true, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlCharacterOfKey(c.vk, c.ctrl, c.alt), c.character) << "vk " << c.vk;
}

} // namespace virtual_keys_test
