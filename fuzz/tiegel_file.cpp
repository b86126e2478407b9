// The crucible's file from arbitrary bytes, for every skin number the byte after the text picks,
// and the button's "iterate_objects" from the same bytes: whatever parses, parses again the same.
#include "hud/CTiegel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int skin = static_cast<int>(data[0] % 4);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CTiegel::TFileData first;
    CTiegel::TFileData second;
    const bool parsed = CTiegel::ParseFile(text.data(), text.size(), skin, &first);
    if (parsed != CTiegel::ParseFile(text.data(), text.size(), skin, &second) || first.drag.name != second.drag.name)
        std::abort();
    const auto items = CTiegel::ParseIterateObjects(text);
    for (const auto& [name, state] : items)
        if (name.empty() || name.find(',') != std::string::npos || name.find(' ') != std::string::npos)
            std::abort();
    return 0;
}
