// Addresses from game data on their way to the desktop's opener, window titles
// on their way into lock-file names, and typed text decoded from UTF-8.
#include "platform/LinkOpener.h"
#include "platform/PlatformWindow_internal.h"
#include "platform/SingleInstance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* address = text.c_str();  // stops at the first NUL, as the callers' texts do

    if (PlatformIsOpenableLink(address))
    {
        const bool web = strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
        const bool mail = strncasecmp(address, "mailto:", 7) == 0;
        if (!web && !mail)
            std::abort();
        for (const char* p = address; *p; ++p)
            if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
                std::abort();
    }

    const std::string name = SingleInstanceBaseName("ENGINE__WNDCLASS", text);
    if (name.find('/') != std::string::npos || name.size() > 16 + 1 + 48 + 1 + 8 || name[0] == '.')
        std::abort();

    for (const char* p = address; *p;)
    {
        size_t used = 0;
        const uint32_t cp = PlatformDecodeUtf8(p, used);
        if (used == 0 || used > 4 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            std::abort();
        p += used;
    }
    return 0;
}
