// The pack index against archives whose central directory lies: hand-made ZIP files whose
// entries claim sizes or offsets the file cannot back are refused with a log line, and the
// honest entries beside them stay readable.
#include "ResourceFixture.h"

#include "shell/CPackIndex.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct TFakeEntry
{
    std::string name;
    std::string data; // the bytes as stored
    uint16_t method = 0;
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    std::optional<uint32_t> localOffset; // the true offset when empty
    uint16_t flags = 0;
};

TFakeEntry Stored(const std::string& name, const std::string& data)
{
    TFakeEntry e;
    e.name = name;
    e.data = data;
    e.crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    e.compressedSize = data.size();
    e.uncompressedSize = data.size();
    return e;
}

TFakeEntry Deflated(const std::string& name, const std::string& text)
{
    TFakeEntry e = Stored(name, text);
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    e.method = 8;
    e.data = out;
    e.compressedSize = out.size();
    return e;
}

void Put16(std::string& b, uint32_t v)
{
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void Put64(std::string& b, uint64_t v)
{
    Put32(b, static_cast<uint32_t>(v));
    Put32(b, static_cast<uint32_t>(v >> 32));
}

// Sizes beyond 32 bits go into a ZIP64 extra field of the directory record; such an entry
// should carry flag 8, so that its local header needs no sizes.
std::string BuildZip(const std::vector<TFakeEntry>& entries)
{
    std::string file;
    std::string directory;
    for (const TFakeEntry& e : entries)
    {
        const bool wide = e.compressedSize > UINT32_MAX || e.uncompressedSize > UINT32_MAX;
        const uint32_t offset = static_cast<uint32_t>(file.size());
        const uint32_t compressed32 = wide ? UINT32_MAX : static_cast<uint32_t>(e.compressedSize);
        const uint32_t uncompressed32 = wide ? UINT32_MAX : static_cast<uint32_t>(e.uncompressedSize);
        const bool descriptor = (e.flags & 8) != 0;

        Put32(file, 0x04034b50);
        Put16(file, wide ? 45 : 20);
        Put16(file, e.flags);
        Put16(file, e.method);
        Put32(file, 0); // time and date
        Put32(file, descriptor ? 0 : e.crc);
        Put32(file, descriptor ? 0 : compressed32);
        Put32(file, descriptor ? 0 : uncompressed32);
        Put16(file, static_cast<uint32_t>(e.name.size()));
        Put16(file, 0);
        file += e.name;
        file += e.data;

        std::string extra;
        if (wide)
        {
            Put16(extra, 0x0001);
            Put16(extra, 16);
            Put64(extra, e.uncompressedSize);
            Put64(extra, e.compressedSize);
        }
        Put32(directory, 0x02014b50);
        Put16(directory, wide ? 45 : 20);
        Put16(directory, wide ? 45 : 20);
        Put16(directory, e.flags);
        Put16(directory, e.method);
        Put32(directory, 0);
        Put32(directory, e.crc);
        Put32(directory, compressed32);
        Put32(directory, uncompressed32);
        Put16(directory, static_cast<uint32_t>(e.name.size()));
        Put16(directory, static_cast<uint32_t>(extra.size()));
        Put16(directory, 0); // comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, e.localOffset.value_or(offset));
        directory += e.name;
        directory += extra;
    }
    const uint32_t directoryOffset = static_cast<uint32_t>(file.size());
    file += directory;
    Put32(file, 0x06054b50);
    Put16(file, 0);
    Put16(file, 0);
    Put16(file, static_cast<uint32_t>(entries.size()));
    Put16(file, static_cast<uint32_t>(entries.size()));
    Put32(file, static_cast<uint32_t>(directory.size()));
    Put32(file, directoryOffset);
    Put16(file, 0);
    return file;
}

std::string ReadEntry(const CPackIndex& index, const std::string& name)
{
    uint32_t size = 0;
    char* buffer = index.Read(CPackIndex::KeyOfEntryName(name), &size);
    if (!buffer)
        return "<null>";
    std::string text(buffer, size);
    delete[] buffer;
    return text;
}

bool Indexed(const CPackIndex& index, const std::string& name)
{
    const std::vector<uint32_t> keys = index.EntryKeys();
    return std::find(keys.begin(), keys.end(), CPackIndex::KeyOfEntryName(name)) != keys.end();
}

using PackIndexTest = ResourceTest;
} // namespace

TEST_F(PackIndexTest, EntriesThatClaimMoreThanTheFileHoldsAreRefused)
{
    TFakeEntry sizeLie = Stored("stored.txt", "abc");
    sizeLie.uncompressedSize = 0xF0000000u;
    TFakeEntry pastEnd = Stored("past.txt", "abc");
    pastEnd.compressedSize = pastEnd.uncompressedSize = 1000000;
    TFakeEntry ratioLie = Deflated("ratio.txt", std::string(64, 'r'));
    ratioLie.uncompressedSize = 3000000000u;
    TFakeEntry farHeader = Stored("far.txt", "far");
    farHeader.localOffset = 0x7FFFFF00u;
    TFakeEntry wide = Stored("wide.txt", "wide");
    wide.compressedSize = wide.uncompressedSize = 5000000000ull;
    wide.flags = 8;

    const std::string path = folder.Write(
        "liars.zip", BuildZip({Stored("first.txt", "first payload"), sizeLie, pastEnd, ratioLie, farHeader, wide,
                               Deflated("last.txt", std::string(300, 'z'))}));
    CPackIndex index;
    ASSERT_TRUE(index.IndexArchive(path));

    const std::string prefix = "Pack '" + path + "': entry ";
    std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 5u);
    // Debian's minizip ignores the ZIP64 record, and then the entry claims 4 GB, which lie
    // past the end; a minizip that reads the record gives 64-bit sizes.
    EXPECT_TRUE(log.back() == prefix + "'wide.txt' refused: its size needs 64 bits." ||
                log.back() == prefix + "'wide.txt' refused: its data lie past the end of the archive.")
        << log.back();
    log.pop_back();
    EXPECT_EQ(log, (std::vector<std::string>{
                       prefix + "'stored.txt' refused: its stored size disagrees with its packed size.",
                       prefix + "'past.txt' refused: its data lie past the end of the archive.",
                       prefix + "'ratio.txt' refused: its size is more than its packed data can give.",
                       prefix + "'far.txt' refused: it does not open (its header lies outside the archive "
                                "or is damaged).",
                   }));
    for (const char* name : {"stored.txt", "past.txt", "ratio.txt", "far.txt", "wide.txt"})
    {
        EXPECT_FALSE(Indexed(index, name)) << name;
        EXPECT_EQ(ReadEntry(index, name), "<null>") << name;
    }
    EXPECT_EQ(index.EntryKeys().size(), 2u);
    EXPECT_EQ(ReadEntry(index, "first.txt"), "first payload");
    EXPECT_EQ(ReadEntry(index, "last.txt"), std::string(300, 'z'));
}
