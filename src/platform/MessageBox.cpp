/*
 * Turns the type bits into a button list, a default button and an icon, then shows an SDL box or
 * falls back to text output. The answers with and without a dialog come from the same button list,
 * so they stay consistent. A box that SDL fails to show takes the same path as disabled dialogs.
 */
#include "platform/MessageBox.h"

#include "platform/PlatformLog.h"
#include "platform/PlatformWindow_internal.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
struct Button
{
    int id;
    const char* label;
};

// The low four bits choose the set, and a value without a case gets a lone OK, so the list is
// never empty. Order matters: DefaultIndex counts from the front and EscapeAnswer takes the last
// entry.
std::vector<Button> ButtonsOf(unsigned type)
{
    switch (type & 0xF)
    {
    case PLATFORM_MB_OKCANCEL: return {{PLATFORM_IDOK, "OK"}, {PLATFORM_IDCANCEL, "Cancel"}};
    case PLATFORM_MB_YESNOCANCEL:
        return {{PLATFORM_IDYES, "Yes"}, {PLATFORM_IDNO, "No"}, {PLATFORM_IDCANCEL, "Cancel"}};
    case PLATFORM_MB_YESNO: return {{PLATFORM_IDYES, "Yes"}, {PLATFORM_IDNO, "No"}};
    default: return {{PLATFORM_IDOK, "OK"}};
    }
}

size_t DefaultIndex(unsigned type, size_t buttonCount)
{
    size_t index = 0;
    if (type & PLATFORM_MB_DEFBUTTON3)
        index = 2;
    else if (type & PLATFORM_MB_DEFBUTTON2)
        index = 1;
    // A default beyond the list falls back to the first button: DEFBUTTON3 with Yes and No gives
    // index 2, which becomes 0, Yes.
    return index < buttonCount ? index : 0;
}

int EscapeAnswer(const std::vector<Button>& buttons)
{
    return buttons.size() == 1 ? buttons[0].id : buttons.back().id;
}
}

int PlatformMessageBoxDefaultAnswer(unsigned type)
{
    const std::vector<Button> buttons = ButtonsOf(type);
    return buttons[DefaultIndex(type, buttons.size())].id;
}

int PlatformMessageBox(const char* text, const char* caption, unsigned type)
{
    if (!text)
        text = "";
    if (!caption)
        caption = "";
    const std::vector<Button> buttons = ButtonsOf(type);
    const size_t defaultIndex = DefaultIndex(type, buttons.size());

    // Any value of the variable turns dialogs off, even an empty one.
    if (std::getenv("GAME_NO_DIALOGS") == nullptr)
    {
        std::vector<SDL_MessageBoxButtonData> data;
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            SDL_MessageBoxButtonData b{};
            b.buttonid = buttons[i].id;
            b.text = buttons[i].label;
            if (i == defaultIndex)
                b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            if (buttons[i].id == EscapeAnswer(buttons))
                b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            data.push_back(b);
        }
        SDL_MessageBoxData box{};
        // The icon is a number in these bits, not separate flags: warning, 0x30, contains the
        // error bit 0x10, so the whole field is compared.
        switch (type & 0xF0)
        {
        case PLATFORM_MB_ICONERROR: box.flags = SDL_MESSAGEBOX_ERROR; break;
        case PLATFORM_MB_ICONWARNING: box.flags = SDL_MESSAGEBOX_WARNING; break;
        default: box.flags = SDL_MESSAGEBOX_INFORMATION; break;
        }
        box.window = PlatformMainSdlWindow();
        box.title = caption;
        box.message = text;
        box.numbuttons = static_cast<int>(data.size());
        // SDL gets a pointer into data, so the vector must be complete here and outlive the call.
        box.buttons = data.data();
        int answer = -1;
        // SDL reports -1 when the box was closed without choosing a button.
        if (SDL_ShowMessageBox(&box, &answer) == 0)
            return answer < 0 ? EscapeAnswer(buttons) : answer;
        // No display to show it on: answer as without dialogs.
    }
    const int answer = buttons[defaultIndex].id;
    std::fprintf(stderr, "Message box \"%s\": %s\n", caption, text);
    if (PlatformHasLogSink())
        PlatformLog("Message box \"%s\": %s (answered %d)", caption, text, answer);
    return answer;
}
