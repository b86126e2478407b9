// The INI reader over arbitrary bytes: lookups, a write, and a stable text form.
#include "engine/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniDocument doc;
    doc.Parse(text);

    // Names taken from the input itself, so that lookups hit real lines.
    const size_t cut = size / 2;
    (void)doc.Get(text.substr(0, cut % 17), text.substr(cut, 9));
    (void)doc.Get("Settings", "Volume");

    // What is written is what is read.
    doc.Set("Fuzz", "Key", "value 1");
    const auto got = doc.Get("fuzz", "KEY");
    if (!got || *got != "value 1")
        __builtin_trap();

    // One round through the text form settles it.
    const std::string once = doc.Serialize();
    IniDocument again;
    again.Parse(once);
    if (again.Serialize() != once)
        __builtin_trap();
    const auto reread = again.Get("Fuzz", "Key");
    if (!reread || *reread != "value 1")
        __builtin_trap();
    return 0;
}
