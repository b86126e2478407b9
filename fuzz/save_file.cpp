// The ".save" reader from arbitrary bytes. With the first byte odd, the rest gets the
// version text and a checksum that matches, so that the members themselves are read;
// with it even the rest is read as it stands. A state that loads is written again.
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t> file(data + 1, data + size);
    if (data[0] & 1)
    {
        if (file.size() < CSaveFileWriter::kBodyOffset)
            file.resize(CSaveFileWriter::kBodyOffset);
        const uint8_t header[8] = {4, 0, 0, 0, '1', '1', '.', '5'};
        std::memcpy(file.data(), header, sizeof header);
        const uint32_t sum = CSaveFileWriter::Checksum(file.data(), file.size());
        for (int i = 0; i < 4; ++i)
            file[8 + i] = static_cast<uint8_t>(sum >> (8 * i));
    }
    CSaveFileReader::TPlacement placement;
    placement.returningFromSubGame = (data[0] & 2) != 0;
    placement.enteringSubGame = (data[0] & 4) != 0;
    TSaveLocation state;
    if (CSaveFileReader::ReadFile(file, state, placement) == CSaveFileReader::kOk)
    {
        const std::vector<uint8_t> again = CSaveFileWriter::BuildFile(state);
        TSaveLocation second;
        if (CSaveFileReader::ReadFile(again, second, placement) != CSaveFileReader::kOk)
            __builtin_trap(); // what the writer writes must read
    }
    return 0;
}
