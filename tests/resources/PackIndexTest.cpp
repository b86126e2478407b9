// The pack index against archives whose central directory lies: hand-made ZIP files whose
// entries claim sizes or offsets the file cannot back are refused with a log line, and the
// honest entries beside them stay readable. ZIP64 archives are read through their ZIP64 field.
#include "ResourceFixture.h"

#include "shell/CPackIndex.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pack_index_test {

namespace
{
// One archive entry as BuildZip writes it. The sizes, checksum and offset are claims kept apart
// from data: BuildZip appends data as it is, so changing a claim after Stored or Deflated makes
// the headers disagree with the bytes.
struct TFakeEntry
{
    std::string name;
    std::string data; // the bytes as stored
    uint16_t method = 0;
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    // Changes the directory record alone; the local header and data stay where BuildZip appended
    // them.
    std::optional<uint32_t> localOffset; // the true offset when empty
    uint16_t flags = 0;
};

// Makes an honest entry with method 0, where packed and plain bytes are the same. Tests then
// overwrite single claims in it.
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

// Starts from Stored so that the checksum and uncompressed size describe the plain text, as ZIP
// requires, then replaces only the method, the bytes and the packed size.
TFakeEntry Deflated(const std::string& name, const std::string& text)
{
    TFakeEntry e = Stored(name, text);
    z_stream z{};
    // Negative window bits give a raw deflate stream. ZIP entries carry no zlib header or trailer.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // With deflateBound bytes of room, a single deflate call with Z_FINISH can complete the
    // stream, hence Z_STREAM_END below.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // The buffer was sized for the worst case; cut it to the bytes produced, since its length
    // becomes the packed size.
    out.resize(z.total_out);
    deflateEnd(&z);
    e.method = 8;
    e.data = out;
    e.compressedSize = out.size();
    return e;
}

// Appends the low 16 bits, low byte first, as ZIP stores numbers; higher bits of v are dropped.
void Put16(std::string& b, uint32_t v)
{
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first, so 0x04034b50 comes out as the bytes 50 4B 03 04, which begin with "PK".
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
        // One size over 4294967295 moves both into the ZIP64 field, so that field has a single
        // fixed layout here.
        const bool wide = e.compressedSize > UINT32_MAX || e.uncompressedSize > UINT32_MAX;
        // Taken before the local header is appended, so it is the position where this entry's
        // header starts.
        const uint32_t offset = static_cast<uint32_t>(file.size());
        const uint32_t compressed32 = wide ? UINT32_MAX : static_cast<uint32_t>(e.compressedSize);
        const uint32_t uncompressed32 = wide ? UINT32_MAX : static_cast<uint32_t>(e.uncompressedSize);
        const bool descriptor = (e.flags & 8) != 0;

        Put32(file, 0x04034b50);
        Put16(file, wide ? 45 : 20);
        Put16(file, e.flags);
        Put16(file, e.method);
        Put32(file, 0); // time and date
        // Flag 8 says the checksum and sizes are not known in the local header, so zeros go here
        // and the directory record holds the values.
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
            // 16 is the length of the two 8-byte values that follow. They carry no tags, so their
            // order is fixed: uncompressed, then compressed.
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
        // A lying offset is written only here, so a reader that follows the directory looks for
        // the local header in the wrong place.
        Put32(directory, e.localOffset.value_or(offset));
        directory += e.name;
        directory += extra;
    }
    // Must be read before the directory is appended, because the end record has to point at the
    // directory's first byte.
    const uint32_t directoryOffset = static_cast<uint32_t>(file.size());
    file += directory;
    Put32(file, 0x06054b50);
    Put16(file, 0);
    Put16(file, 0);
    // The count is written twice: entries on this disk and entries in total, which agree in a
    // single-disk archive.
    Put16(file, static_cast<uint32_t>(entries.size()));
    Put16(file, static_cast<uint32_t>(entries.size()));
    Put32(file, static_cast<uint32_t>(directory.size()));
    Put32(file, directoryOffset);
    Put16(file, 0);
    return file;
}

// Reads an entry through the index and frees the buffer, which the caller owns. A null buffer
// becomes "<null>", so a refused entry can be told from an empty one, which gives "".
std::string ReadEntry(const CPackIndex& index, const std::string& name)
{
    uint32_t size = 0;
    char* buffer = index.Read(CPackIndex::KeyOfEntryName(name), &size);
    if (!buffer)
        return "<null>";
    // Built from the reported size rather than up to a terminator, so entries with zero bytes
    // compare whole.
    std::string text(buffer, size);
    delete[] buffer;
    return text;
}

// Looks for the entry's key among the indexed ones without reading its data, so a refusal while
// indexing can be told from a failed read.
bool Indexed(const CPackIndex& index, const std::string& name)
{
    const std::vector<uint32_t> keys = index.EntryKeys();
    return std::find(keys.begin(), keys.end(), CPackIndex::KeyOfEntryName(name)) != keys.end();
}

// Reads two bytes, low byte first; at + 1 must lie inside b. Without the uint8_t casts a byte such
// as 0xFF could be sign-extended where char is signed and spoil the upper bits.
uint32_t Get16(const std::string& b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8);
}

uint32_t Get32(const std::string& b, size_t at)
{
    return Get16(b, at) | (Get16(b, at + 2) << 16);
}

// Overwrites four bytes in place. The length of b does not change, so offsets computed earlier
// stay valid.
void Set32(std::string& b, size_t at, uint32_t v)
{
    std::string four;
    Put32(four, v);
    b.replace(at, 4, four);
}

// Which 32-bit fields of each directory record move into its ZIP64 field.
enum EWiden : unsigned
{
    // The values are separate bits, so a test can combine them with |.
    kWidenUncompressed = 1,
    kWidenCompressed = 2,
    kWidenOffset = 4,
};

// A ZIP written by minizip with ZIP64 forced. For small entries its writer leaves the
// directory's 32-bit fields as they are, so the chosen ones are then set to 0xFFFFFFFF
// with their values in a ZIP64 field (as large-file writers and `zip -fz` do). `lie`
// is added to the compressed size stored in the ZIP64 field.
std::string WriteZip64(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                       unsigned widen, uint64_t lie = 0)
{
    // The archive is first written to disk at path, then read back and altered in memory. The
    // altered bytes are only returned; the caller has to write them over the file.
    zipFile zf = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, nullptr);
    EXPECT_NE(zf, nullptr);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // Entries at even positions are stored and those at odd positions deflated, so the order
        // of the list decides which method a test covers.
        const bool deflate = i % 2 == 1;
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip3_64(zf, entries[i].first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          deflate ? Z_DEFLATED : 0, deflate ? 9 : 0, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                          Z_DEFAULT_STRATEGY, nullptr, 0, 1),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zf, entries[i].second.data(), static_cast<unsigned>(entries[i].second.size())),
                  ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    EXPECT_EQ(zipClose(zf, nullptr), ZIP_OK);

    std::string file = ScratchFolder::Read(path);
    // The end record is 22 bytes long when the archive has no comment, and zipClose was given
    // none. The signature check below confirms the position.
    const size_t end = file.size() - 22;
    EXPECT_EQ(Get32(file, end), 0x06054b50u);
    // Offset 16 of the end record holds the start of the directory. The records are walked from
    // there up to the end record.
    const size_t start = Get32(file, end + 16);
    std::string directory;
    for (size_t at = start; at < end;)
    {
        EXPECT_EQ(Get32(file, at), 0x02014b50u);
        const size_t nameLength = Get16(file, at + 28);
        const size_t extraLength = Get16(file, at + 30);
        const size_t commentLength = Get16(file, at + 32);
        std::string record = file.substr(at, 46 + nameLength + extraLength);
        std::string field;
        // Listed in the order the ZIP64 field demands, not by their offsets in the record: a
        // reader takes the values in turn for each 32-bit field that holds 0xFFFFFFFF.
        const std::pair<unsigned, size_t> fields[] = {
            {kWidenUncompressed, 24}, {kWidenCompressed, 20}, {kWidenOffset, 42}};
        for (const auto& [bit, offset] : fields)
        {
            if ((widen & bit) == 0)
                continue;
            // The true value must be copied before Set32 overwrites it with the marker.
            Put64(field, Get32(record, offset) + (bit == kWidenCompressed ? lie : 0));
            Set32(record, offset, UINT32_MAX);
        }
        std::string block;
        Put16(block, 0x0001);
        // The length counts the values alone, without this 4-byte header. With all three widened
        // it is 24, and the record grows by 28 bytes.
        Put16(block, static_cast<uint32_t>(field.size()));
        record += block + field;
        // The record's extra length, at offsets 30 and 31, must cover the added block, or a reader
        // would take those bytes for the start of the next record.
        record[30] = static_cast<char>((extraLength + block.size() + field.size()) & 0xFF);
        record[31] = static_cast<char>((extraLength + block.size() + field.size()) >> 8);
        directory += record;
        at += 46 + nameLength + extraLength + commentLength;
    }
    std::string tail = file.substr(end);
    // Only the directory grew. Its size at offset 12 is renewed, while its start stays right
    // because everything before it is unchanged.
    Set32(tail, 12, static_cast<uint32_t>(directory.size()));
    file = file.substr(0, start) + directory + tail;
    return file;
}

using PackIndexTest = ResourceTest;
} // namespace

// Puts five lying entries between two honest ones, each lie aimed at a different check, and
// expects one log line per refusal in directory order.
TEST_F(PackIndexTest, EntriesThatClaimMoreThanTheFileHoldsAreRefused)
{
    TFakeEntry sizeLie = Stored("stored.txt", "abc");
    // Three packed bytes of a stored entry cannot give more than three, so unequal sizes are
    // enough to expose this one.
    sizeLie.uncompressedSize = 0xF0000000u;
    TFakeEntry pastEnd = Stored("past.txt", "abc");
    // Both sizes agree, so comparing them shows nothing; only the archive's real length exposes
    // the claim.
    pastEnd.compressedSize = pastEnd.uncompressedSize = 1000000;
    TFakeEntry ratioLie = Deflated("ratio.txt", std::string(64, 'r'));
    // Deflate expands by about 1032 to 1 at most, so the few packed bytes of 64 equal letters
    // cannot give three billion. The number still fits 32 bits, so no ZIP64 field is written.
    ratioLie.uncompressedSize = 3000000000u;
    TFakeEntry farHeader = Stored("far.txt", "far");
    farHeader.localOffset = 0x7FFFFF00u;
    TFakeEntry wide = Stored("wide.txt", "wide");
    // Above 4294967295, which makes BuildZip write the ZIP64 field.
    wide.compressedSize = wide.uncompressedSize = 5000000000ull;
    wide.flags = 8;

    const std::string path = folder.Write(
        "liars.zip", BuildZip({Stored("first.txt", "first payload"), sizeLie, pastEnd, ratioLie, farHeader, wide,
                               Deflated("last.txt", std::string(300, 'z'))}));
    CPackIndex index;
    ASSERT_TRUE(index.IndexArchive(path));

    const std::string prefix = "Pack '" + path + "': entry ";
    std::vector<std::string> log = TakeLog();
    // Has to stop the test on a mismatch, since back() and pop_back() below need a line to work
    // on.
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
    // Seven entries less five refused. Reading last.txt, which follows all the liars, shows that
    // indexing went on after them.
    EXPECT_EQ(index.EntryKeys().size(), 2u);
    EXPECT_EQ(ReadEntry(index, "first.txt"), "first payload");
    EXPECT_EQ(ReadEntry(index, "last.txt"), std::string(300, 'z'));
}

// Widens different sets of fields in otherwise honest archives; each must index without a log line
// and give back the exact bytes.
TEST_F(PackIndexTest, Zip64EntriesReadBackWhole)
{
    // The bytes run over 0 to 250 (0, then 138, and so on), so zero bytes and bytes above 127 are
    // covered too.
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += static_cast<char>((i * 7919) % 251);
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i * i) + " of the deflated entry\n";
    // By position, the first and last entries are stored and the middle one is deflated.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Data/stored.bin", binary}, {"Data/deflated.txt", text}, {"Data/tail.txt", "tail"}};
    const struct
    {
        const char* what;
        unsigned widen;
    } cases[] = {
        {"uncompressed size only", kWidenUncompressed},
        {"both sizes", kWidenUncompressed | kWidenCompressed},
        {"sizes and offset", kWidenUncompressed | kWidenCompressed | kWidenOffset},
        {"offset only", kWidenOffset},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File("wide.zip");
        // WriteZip64 leaves the unaltered archive at path; this write replaces it with the widened
        // one before indexing.
        folder.Write("wide.zip", WriteZip64(path, entries, c.widen));
        CPackIndex index;
        ASSERT_TRUE(index.IndexArchive(path));
        EXPECT_EQ(TakeLog(), std::vector<std::string>{});
        EXPECT_EQ(index.EntryKeys().size(), 3u);
        for (const auto& [name, data] : entries)
            EXPECT_EQ(ReadEntry(index, name), data) << name;
    }
}

// Lies placed in the ZIP64 field itself must be caught as well. An archive whose entries are all
// refused still indexes successfully, but with no keys.
TEST_F(PackIndexTest, Zip64FieldsThatLieAreRefused)
{
    const std::vector<std::pair<std::string, std::string>> entries = {{"a.bin", std::string(200, 'a')},
                                                                      {"b.txt", std::string(500, 'b')}};
    const unsigned all = kWidenUncompressed | kWidenCompressed | kWidenOffset;
    const std::string path = folder.File("lies.zip");
    const std::string prefix = "Pack '" + path + "': entry ";
    const struct
    {
        const char* what;
        std::string bytes;
        std::vector<std::string> log;
    } cases[] = {
        {"packed size past the end", WriteZip64(path, entries, all, 1000000),
         {prefix + "'a.bin' refused: its data lie past the end of the archive.",
          prefix + "'b.txt' refused: its data lie past the end of the archive."}},
        {"packed size beyond 32 bits", WriteZip64(path, entries, kWidenCompressed, 1ull << 32),
         {prefix + "'a.bin' refused: its size needs 64 bits.", prefix + "'b.txt' refused: its size needs 64 bits."}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        folder.Write("lies.zip", c.bytes);
        CPackIndex index;
        ASSERT_TRUE(index.IndexArchive(path));
        EXPECT_EQ(TakeLog(), c.log);
        EXPECT_TRUE(index.EntryKeys().empty());
        EXPECT_EQ(ReadEntry(index, "b.txt"), "<null>");
    }

    // A ZIP64 field too short for the fields it stands for, and one whose offset lies.
    std::string shortField = WriteZip64(path, {{"s.txt", "short"}}, all);
    // The header of a ZIP64 field of 24 bytes (0x18). The explicit length 4 keeps the zero bytes,
    // where a plain literal would end at the first one.
    const size_t field = shortField.find(std::string("\x01\x00\x18\x00", 4));
    ASSERT_NE(field, std::string::npos);
    // Room for two of the three values the record asks for, so the offset has none.
    shortField[field + 2] = 16;
    folder.Write("lies.zip", shortField);
    CPackIndex index;
    ASSERT_TRUE(index.IndexArchive(path));
    std::string farOffset = WriteZip64(path, {{"f.txt", "far"}}, kWidenOffset);
    // The offset is the last 8 bytes before the 22-byte end record, low byte first. Five bytes
    // back from there is its fourth byte, worth 0x70 << 24.
    farOffset[farOffset.size() - 22 - 5] = 0x70; // the ZIP64 offset becomes 0x70000000
    folder.Write("lies.zip", farOffset);
    ASSERT_TRUE(index.IndexArchive(path));
    // The log is taken once after both archives, so it holds the two refusals in the order they
    // were indexed.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             prefix + "'s.txt' refused: its ZIP64 field is shorter than its record needs.",
                             prefix + "'f.txt' refused: it does not open (its header lies outside the archive "
                                      "or is damaged).",
                         }));
}

// Damages one payload byte and leaves the directory alone: the archive still indexes, the damaged
// entry gives no buffer when read, and its neighbour is unaffected.
TEST_F(PackIndexTest, Zip64EntryThatFailsItsChecksumGivesNoBuffer)
{
    const std::string path = folder.File("crc.zip");
    std::string bytes = WriteZip64(path, {{"s.txt", "stored-payload"}, {"d.txt", std::string(800, 'd')}},
                                   kWidenUncompressed | kWidenCompressed);
    // Works because s.txt comes first and is therefore stored, so its text stands unpacked in the
    // archive.
    const size_t at = bytes.find("stored-payload");
    ASSERT_NE(at, std::string::npos);
    // Same length, different content: the sizes still agree and only the checksum can tell.
    bytes[at] = 'S';
    folder.Write("crc.zip", bytes);
    CPackIndex index;
    ASSERT_TRUE(index.IndexArchive(path));
    EXPECT_EQ(ReadEntry(index, "s.txt"), "<null>");
    EXPECT_EQ(ReadEntry(index, "d.txt"), std::string(800, 'd'));
}

} // namespace pack_index_test
