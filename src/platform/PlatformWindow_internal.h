// Shared detail of the platform window backends; only src/platform/ includes it.
#pragma once

#include <SDL2/SDL.h>

// Desktop size that the null backend reports.
void PlatformNullWindowDesktopSize(int& width, int& height);

// The live SDL window of the engine, or null: message boxes sit over it and a
// knock of a second start raises it.
SDL_Window* PlatformMainSdlWindow();

// The SDL window reports its focus here; the screen saver stays off while it
// has the focus or while the keep-awake request asks for the display.
void PlatformScreenSaverFocus(bool focused);

// Decodes the first code point of UTF-8 text; 0 for empty or malformed text.
// `length` receives the bytes it took (at least 1 for non-empty text).
uint32_t PlatformDecodeUtf8(const char* text, size_t& length);
