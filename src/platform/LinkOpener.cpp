/*
 * Checks an address against a short list of schemes, then hands it to the installed starter or,
 * without one, to a detached xdg-open. The check comes first on both paths, so a replacement
 * starter sees accepted addresses only.
 */
#include "platform/LinkOpener.h"

#include "platform/DetachedProcess.h"
#include "platform/PlatformLog.h"

namespace
{
PlatformLinkStarter s_Starter = nullptr;

bool StartsWithNoCase(const char* text, const char* prefix)
{
    // The prefix must be given in lower case, as only the text is folded. A text shorter than the
    // prefix fails at its terminator.
    for (; *prefix; ++text, ++prefix)
    {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix)
            return false;
    }
    return true;
}
}

bool PlatformIsOpenableLink(const char* address)
{
    if (!address)
        return false;
    for (const char* p = address; *p; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    const char* rest = nullptr;
    if (StartsWithNoCase(address, "http://"))
        rest = address + 7;
    else if (StartsWithNoCase(address, "https://"))
        rest = address + 8;
    else if (StartsWithNoCase(address, "mailto:"))
        rest = address + 7;
    return rest && *rest;
}

void PlatformSetLinkStarter(PlatformLinkStarter starter)
{
    s_Starter = starter;
}

bool PlatformOpenLink(const char* address)
{
    if (!PlatformIsOpenableLink(address))
    {
        PlatformLog("Open link: refused \"%s\" (only http, https and mailto addresses)", address ? address : "(null)");
        return false;
    }
    if (s_Starter)
        return s_Starter(address);
    return PlatformStartDetached({"xdg-open", address}, "Open link");
}
