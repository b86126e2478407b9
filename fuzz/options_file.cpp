// "options.cfg" from arbitrary bytes: a name that reads encodes back to the same bytes
// unless the bytes were no clean UTF-8.
#include "profiles/CProfileManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string image(reinterpret_cast<const char*>(data), size);
    std::wstring name;
    if (!CProfileManager::DecodeOptions(image, &name))
        return 0;
    std::wstring again;
    if (!CProfileManager::DecodeOptions(CProfileManager::EncodeOptions(name), &again) || again != name)
        std::abort();
    return 0;
}
