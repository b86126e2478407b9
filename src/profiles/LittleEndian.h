// Little-endian 32-bit numbers in the byte images of the profile files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends the four bytes of `v`, lowest first.
inline void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(v >> (8 * i)));
}

// The number in the four bytes at `at`; the caller checks that they are there.
inline uint32_t U32At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)])) << (8 * i);
    return v;
}
