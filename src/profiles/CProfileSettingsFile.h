// The ".prf" settings file of a profile as bytes: version text "11.5", checksum over the
// bytes from offset 12, the profile's name and rank name, and the 55-byte settings block
// (28 fields; map_extra is not stored). Encoding and decoding only; CProfile reads and
// writes the files. Every length read is bounded by the bytes that remain.
#pragma once

#include "profiles/CProfile.h"

#include <cstdint>
#include <string>

class CProfileSettingsFile
{
public:
    // Status words of a read, as the profile manager's SaveStatus keeps them.
    static constexpr int32_t kRead = 0;
    static constexpr int32_t kUnreadable = 1;   // missing, short, oversized or lying sizes
    static constexpr int32_t kWrongVersion = 2; // another version text
    static constexpr int32_t kBadChecksum = 3;
    static constexpr int32_t kReadFailed = 7; // there, but the read failed on the way

    static constexpr const char* kVersion = "11.5";
    static constexpr size_t kSettingsBytes = 55;
    // Larger files are no settings file: a read refuses them before allocating.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // The whole file image for a name (UTF-8 bytes), a rank name and the settings.
    static std::string Encode(const std::string& nameUtf8, const std::string& rankName,
                              const TProfileSettings& settings);
    // Decodes a whole image. On kRead the name (converted once from UTF-8, and a name that
    // passes CheckProfileName), the rank name and the 28 stored fields are set and every
    // other field of `settings` is left alone; on any other status nothing is changed.
    // Bytes after the settings block make the file unreadable.
    static int32_t Decode(const std::string& image, std::wstring* name, std::string* rankName,
                          TProfileSettings* settings);
    // Reads a whole regular file of at most kMaxFileBytes (links are not followed): kRead;
    // kReadFailed when the read failed on the way (`why`, may be null, says how); kUnreadable
    // for anything else (missing, no regular file, oversized).
    static int32_t ReadFile(const std::string& path, std::string* image, std::string* why = nullptr);
};
