// Feeds every file of the folders named on the command line to the linked fuzz target,
// in name order. Files are read before the first call: targets may change the working folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets define it; weak, so that the others link without it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::pair<std::string, std::vector<char>>> inputs;
    for (int i = 1; i < argc; ++i)
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.eof() && in.fail())
            {
                std::fprintf(stderr, "cannot read %s\n", entry.path().c_str());
                return 1;
            }
            inputs.emplace_back(entry.path().string(), std::move(bytes));
        }
        if (ec)
        {
            std::fprintf(stderr, "cannot list %s: %s\n", argv[i], ec.message().c_str());
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& [name, bytes] : inputs)
    {
        std::printf("%s\n", name.c_str());
        std::fflush(stdout);
        // A copy of exactly the file's size, so reads past the end are caught.
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        static uint8_t none = 0;
        LLVMFuzzerTestOneInput(data.empty() ? &none : data.data(), data.size());
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
