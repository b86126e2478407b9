// Merging a companion's extras texts into a player's, both from arbitrary bytes (texts
// separated by zero bytes, the two lists by a byte 1): the merge never drops a text of the
// player's, and merging the same texts again changes nothing.
#include "extras/ExtrasRecordsMerge.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Split(const std::string& bytes)
{
    std::vector<std::string> texts;
    size_t start = 0;
    while (start <= bytes.size())
    {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        texts.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\x01');
    std::vector<std::string> mine = Split(bytes.substr(0, split));
    const std::vector<std::string> theirs = split == std::string::npos ? std::vector<std::string>()
                                                                       : Split(bytes.substr(split + 1));
    const size_t before = mine.size();
    MergeOpenedExtras(&mine, theirs);
    if (mine.size() < before)
        __builtin_trap();
    const std::vector<std::string> once = mine;
    if (MergeOpenedExtras(&mine, theirs) || mine != once)
        __builtin_trap();
    return 0;
}
