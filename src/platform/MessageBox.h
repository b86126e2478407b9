// Modal message boxes with the Windows type bits and answer numbers the game
// passes around, shown as SDL message boxes over the engine's window. With the
// environment variable GAME_NO_DIALOGS set (tests, servers) nothing is shown:
// the text goes to standard error and the platform log, and the default
// answer comes back at once. Also when no display can show the box.
#pragma once

enum : unsigned
{
    PLATFORM_MB_OK = 0x0,
    PLATFORM_MB_OKCANCEL = 0x1,
    PLATFORM_MB_YESNOCANCEL = 0x3,
    PLATFORM_MB_YESNO = 0x4,
    PLATFORM_MB_ICONERROR = 0x10,
    PLATFORM_MB_ICONQUESTION = 0x20,
    PLATFORM_MB_ICONWARNING = 0x30,
    PLATFORM_MB_ICONINFORMATION = 0x40,
    PLATFORM_MB_DEFBUTTON2 = 0x100,
    PLATFORM_MB_DEFBUTTON3 = 0x200,
};

enum : int
{
    PLATFORM_IDOK = 1,
    PLATFORM_IDCANCEL = 2,
    PLATFORM_IDYES = 6,
    PLATFORM_IDNO = 7,
};

// Shows `text` (UTF-8) under `caption` (null or empty: no caption) and waits for
// an answer; returns the PLATFORM_ID* of the button chosen. Closing the box
// answers Cancel, or No when it has no Cancel, or OK when it has only OK.
// Game thread only.
int PlatformMessageBox(const char* text, const char* caption, unsigned type);

// The answer PlatformMessageBox gives without a dialog: the default button.
int PlatformMessageBoxDefaultAnswer(unsigned type);
