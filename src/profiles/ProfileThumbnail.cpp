#include "profiles/ProfileThumbnail.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace
{
// A thumbnail larger than this is not a thumbnail.
constexpr std::uintmax_t kMaxThumbnailBytes = 16u * 1024u * 1024u;
} // namespace

bool ReadProfileThumbnail(const std::filesystem::path& path, std::string* bytes)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() != std::filesystem::file_type::regular)
        return false;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxThumbnailBytes)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes->assign(static_cast<size_t>(size), '\0');
    file.read(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    return static_cast<size_t>(file.gcount()) == bytes->size();
}
