// An ".actions" file from arbitrary bytes: its whole entries are read, the image they fill
// is never longer than the input, and that image alone reads to the same entries.
#include "profiles/ActionLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string image(reinterpret_cast<const char*>(data), size);
    size_t whole = 0;
    const std::vector<std::string> entries = ReadActionLogEntries(image, &whole);
    if (whole > image.size())
        __builtin_trap();
    size_t again = 0;
    if (ReadActionLogEntries(image.substr(0, whole), &again) != entries || again != whole)
        __builtin_trap();
    return 0;
}
