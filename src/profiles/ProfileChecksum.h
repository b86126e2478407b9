// The checksum of the profile files (".prf" settings and ".save" game state): the shell's
// PathHash, started afresh and run once over the bytes, its running value unchanged (the
// same value, taken eight bytes at a time, since every save computes it twice). The
// mixing constant is the shell's kPathHashConstant; files are exchangeable only between
// builds that share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Byte offset from which the profile files are checked: everything after the version text
// and the checksum itself.
constexpr size_t kProfileChecksumOffset = 12;

// The checksum of `size` bytes at `bytes` (null only with size 0).
uint32_t ProfileChecksum(const void* bytes, size_t size);
// The checksum of a whole file image's tail from kProfileChecksumOffset; 0 for an image
// shorter than the offset.
uint32_t ProfileChecksumOfTail(const std::string& image);
