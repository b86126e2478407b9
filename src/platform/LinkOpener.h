// Opening an address in the desktop's handler (browser, mail program) without a
// shell: only http, https and mailto addresses, handed to xdg-open as its one
// argument. The program is started detached; the game never waits for it.
#pragma once

// The address may be opened: it starts with "http://" or "https://" followed by
// something, or "mailto:" followed by something (the scheme in any case), and
// holds no control characters. Everything else, including anything that could
// read as an option of the opener, is refused.
bool PlatformIsOpenableLink(const char* address);

// Starts xdg-open (found on PATH) with the address. False, with a line in the
// platform log, for a refused address or when the opener cannot be started.
bool PlatformOpenLink(const char* address);

// Replaces the start of xdg-open for the addresses that pass the check, so that tests see
// what would be opened without starting anything; null puts xdg-open back.
using PlatformLinkStarter = bool (*)(const char* address);
void PlatformSetLinkStarter(PlatformLinkStarter starter);
