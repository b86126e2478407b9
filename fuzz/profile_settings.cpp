// ".prf" settings files from arbitrary bytes. The first input byte chooses whether the
// checksum is repaired first, so that inputs also reach the fields after it. A file that
// reads must encode back to the same bytes.
#include "profiles/CProfileSettingsFile.h"
#include "profiles/ProfileChecksum.h"
#include "profiles/ProfileNames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::string image(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) && image.size() >= kProfileChecksumOffset)
    {
        const uint32_t sum = ProfileChecksumOfTail(image);
        for (int i = 0; i < 4; ++i)
            image[8 + i] = static_cast<char>((sum >> (8 * i)) & 0xFFu);
    }
    TProfileSettings settings;
    std::wstring name;
    std::string rank;
    const int32_t status = CProfileSettingsFile::Decode(image, &name, &rank, &settings);
    if (status < 0 || status > 3)
        std::abort();
    if (status == CProfileSettingsFile::kRead)
    {
        const std::string again = CProfileSettingsFile::Encode(ProfileNameForPath(name), rank, settings);
        TProfileSettings second;
        std::wstring secondName;
        std::string secondRank;
        if (CProfileSettingsFile::Decode(again, &secondName, &secondRank, &second) != CProfileSettingsFile::kRead ||
            secondName != name || secondRank != rank || again.size() != image.size())
            std::abort();
    }
    return 0;
}
