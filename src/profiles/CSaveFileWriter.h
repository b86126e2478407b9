// CSaveFileWriter: the bytes of a ".save" file (the game state, TSaveLocation) and of the
// per-sub-location record in it: little-endian, no padding, texts and containers with an
// int32 length or count first, maps in key order. It builds a buffer in memory; writing
// the file is SaveLoadTSaveLocation's. Pure, no files, no globals.
#pragma once

#include "data/TSaveLocation.h"
#include "profiles/ProfileChecksum.h"

#include <cstdint>
#include <string>
#include <vector>

class CSaveFileWriter
{
public:
    // Version text at offset 4 of a finished file.
    static constexpr char kVersion[4] = {'1', '1', '.', '5'};
    // Offset of the first member; the checksum covers every byte from here on.
    static constexpr size_t kBodyOffset = kProfileChecksumOffset;

    // The whole file: int32 4, "11.5", the checksum of the body, then every member in file
    // order. Inventory items are written with their pending count added to their count;
    // the record itself is not changed (SaveLoadTSaveLocation commits after the write).
    static std::vector<uint8_t> BuildFile(const TSaveLocation& record);
    // The same into `out`, which is emptied first and keeps its capacity (a caller that
    // builds often reuses one buffer).
    static void BuildFile(const TSaveLocation& record, std::vector<uint8_t>& out);
    // The checksum of a file image: ProfileChecksum over the bytes from kBodyOffset (0 for
    // a shorter image).
    static uint32_t Checksum(const uint8_t* data, size_t size);

    explicit CSaveFileWriter(std::vector<uint8_t>& out) : m_Out(out) {}

    void WriteLocation(const TSaveLocation& record);
    void WriteSubLocation(const TSaveSubLocation& record);

    void Int(int32_t value);
    void Byte(bool value) { m_Out.push_back(value ? 1 : 0); }
    void Float(float value);
    void Text(const std::string& text);
    // Containers hold far fewer than 2^31 elements; the count is written as int32.
    void Count(size_t count) { Int(static_cast<int32_t>(count)); }

private:
    std::vector<uint8_t>& m_Out;
};
