#include "profiles/ProfileThumbnail.h"

#include "platform/WholeFileRead.h"

#include <cstddef>
#include <string>
#include <utility>

namespace
{
// A thumbnail larger than this is not a thumbnail.
constexpr size_t kMaxThumbnailBytes = 16u * 1024u * 1024u;
} // namespace

bool ReadProfileThumbnail(const std::filesystem::path& path, std::string* bytes)
{
    std::string image;
    if (ReadWholeFile(path.string(), kMaxThumbnailBytes, false, &image) != EWholeFileRead::kRead || image.empty())
        return false;
    *bytes = std::move(image);
    return true;
}
