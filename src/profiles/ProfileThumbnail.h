// The thumbnail a profile keeps of its last screen (the file "screen" in its folder), read
// for the dialogs that show it. Reading only; the frame callbacks write it.
#pragma once

#include <filesystem>
#include <string>

// The whole file into `bytes` when it is a regular file (links are not followed) of at
// most 16 MiB; false when it is missing, empty, too large or cannot be read.
bool ReadProfileThumbnail(const std::filesystem::path& path, std::string* bytes);
