// The ".save" file: byte layout, round trips of the game state and of the sub-location
// record, the status words of bad files, load semantics per member and the placement of
// sub-location records, the action log beside the save.
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"
#include "profiles/FullSaveLocation.h"
#include "profiles/ActionLog.h"
#include "profiles/ProfileChecksum.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "shell/PathHash.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>

namespace save_file_test {

namespace
{
using Bytes = std::vector<uint8_t>;

// Gives the complete file: version length, version text, checksum and then the body.
Bytes Build(const TSaveLocation& s) { return CSaveFileWriter::BuildFile(s); }

// Returns the reader's status word. Without a placement argument, neither returning from nor
// entering a sub-game is signalled.
int Read(const Bytes& file, TSaveLocation& s, CSaveFileReader::TPlacement placement = {})
{
    return CSaveFileReader::ReadFile(file, s, placement);
}

// The file with its checksum recomputed, so that only the body's own faults show.
Bytes Resealed(Bytes file)
{
    // The sum covers only the bytes from offset 12, so the old checksum still standing in bytes 8
    // to 11 does not affect it. The input must have at least those 12 bytes.
    const uint32_t sum = CSaveFileWriter::Checksum(file.data(), file.size());
    for (int i = 0; i < 4; ++i)
        file[8 + i] = static_cast<uint8_t>(sum >> (8 * i));
    return file;
}

// Reads four bytes, lowest first, without a bounds check, so callers must make sure that at + 4
// lies within the data. The top byte is widened to unsigned before the shift, because a value from
// 0x80 up would overflow a signed int.
int32_t IntAt(const Bytes& b, size_t at)
{
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

// Turns each char into one wide character without decoding, which is right for plain ASCII paths
// only.
std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }
} // namespace

// Equality checks the loaded members; building again and comparing bytes also catches a difference
// that the comparison operator would pass over.
TEST(SaveFile, FullStateRoundTripsToTheSameBytes)
{
    const TSaveLocation full = MakeFullSaveLocation(4);
    const Bytes first = Build(full);
    TSaveLocation loaded;
    ASSERT_EQ(Read(first, loaded), CSaveFileReader::kOk);
    EXPECT_TRUE(loaded == full);
    EXPECT_EQ(Build(loaded), first);
}

// A record is written and read on its own here, without the file header, so the reader starts at
// offset 0.
TEST(SaveFile, SubLocationRecordRoundTripsWithEveryMember)
{
    TSaveSubLocation record = MakeFullSubLocation(12, 5);
    Bytes bytes;
    CSaveFileWriter(bytes).WriteSubLocation(record);
    TSaveSubLocation back;
    CSaveFileReader reader(bytes, 0);
    ASSERT_TRUE(reader.ReadSubLocation(back));
    // Nothing may be left over: the reader has to consume exactly as many bytes as the writer
    // produced.
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_TRUE(back == record);
    Bytes again;
    CSaveFileWriter(again).WriteSubLocation(back);
    EXPECT_EQ(again, bytes);

    // Not in the file: the two texts of the run; truncated: the hint charge and positions.
    record.m_TextB = "path.xml";
    record.m_TextC = "c";
    record.m_FloatValue = 12.9f;
    // The fraction is cut towards zero, not rounded down: 12.7 becomes 12 and -3.9 becomes -3,
    // where rounding down would give -4.
    record.m_Positions = {{1, engVector(12.7f, -3.9f)}};
    bytes.clear();
    CSaveFileWriter(bytes).WriteSubLocation(record);
    TSaveSubLocation cut;
    CSaveFileReader(bytes, 0).ReadSubLocation(cut);
    EXPECT_TRUE(cut.m_TextB.empty());
    EXPECT_TRUE(cut.m_TextC.empty());
    EXPECT_EQ(cut.m_FloatValue, 12.0f);
    EXPECT_EQ(cut.m_Positions[1], engVector(12.0f, -3.0f));

    // One current-game value: key 0 only, key 1 keeps its default.
    record.m_CurrentGame = {{0, 9}};
    // The buffer is emptied before it is used again, so that reading from offset 0 meets the new
    // record and not the previous one.
    bytes.clear();
    CSaveFileWriter(bytes).WriteSubLocation(record);
    TSaveSubLocation one;
    CSaveFileReader(bytes, 0).ReadSubLocation(one);
    // The reader leaves a key that the file lacks at the value of a new record, here -1, and does
    // not remove it.
    EXPECT_EQ(one.m_CurrentGame, (std::map<int32_t, int32_t>{{0, 9}, {1, -1}}));
}

// Pins the fixed offsets: version length at 0, version text at 4, checksum at 8, body from 12.
// Changing any of them would make existing files unreadable.
TEST(SaveFile, NewStateLayout)
{
    const Bytes file = Build(TSaveLocation());
    ASSERT_GE(file.size(), 20u);
    EXPECT_EQ(IntAt(file, 0), 4);
    // The text has no closing zero; the checksum follows directly at offset 8.
    EXPECT_EQ(std::memcmp(file.data() + 4, "11.5", 4), 0);
    EXPECT_EQ(static_cast<uint32_t>(IntAt(file, 8)), CSaveFileWriter::Checksum(file.data(), file.size()));
    // An empty text is stored as its four-byte length alone, so the second name starts at 16 and
    // the money at 20.
    EXPECT_EQ(IntAt(file, 12), 0); // two empty names
    EXPECT_EQ(IntAt(file, 16), 0);
    EXPECT_EQ(IntAt(file, 20), 0); // money
    EXPECT_EQ(IntAt(file, 24), -1);

    // The checksum: the hash of every byte from offset 12.
    TPathHashState state;
    // The sum is worked out here with PathHash itself, so the test does not depend on the writer's
    // own function being right.
    InitPathHash(state);
    PathHash(state, reinterpret_cast<const char*>(file.data()) + 12, static_cast<int>(file.size() - 12));
    EXPECT_EQ(static_cast<uint32_t>(IntAt(file, 8)), state.value);
}

// The writer puts out two lists without their keys, so the reader has to know by position which
// player each belongs to.
TEST(SaveFile, NotebookHoldsExactlyThePlayersZeroAndOne)
{
    TSaveLocation plain;
    plain.m_NotebookEntries = {{0, {4}}, {1, {5, 6}}};
    TSaveLocation extra = plain;
    extra.m_NotebookEntries[2] = {7};
    extra.m_NotebookEntries[-1] = {8};
    // Keys 2 and -1 leave no trace in the bytes.
    EXPECT_EQ(Build(extra), Build(plain));

    TSaveLocation missing;
    missing.m_NotebookEntries.clear();
    // Missing players are written just as the empty lists of a new state are, which keeps the
    // layout the same.
    EXPECT_EQ(Build(missing), Build(TSaveLocation()));

    TSaveLocation loaded;
    loaded.m_NotebookEntries = {{0, {1}}, {1, {2}}, {3, {9}}};
    // The lists of players 0 and 1 are replaced, not extended: {1} becomes {4}. Key 3 is not in
    // the file and stays as it was.
    ASSERT_EQ(Read(Build(plain), loaded), CSaveFileReader::kOk);
    EXPECT_EQ(loaded.m_NotebookEntries,
              (std::map<int32_t, std::vector<int32_t>>{{0, {4}}, {1, {5, 6}}, {3, {9}}}));
    // With key 0 missing in memory, the first list still goes to player 0.
    TSaveLocation noZero;
    noZero.m_NotebookEntries = {{1, {}}, {2, {}}};
    ASSERT_EQ(Read(Build(plain), noZero), CSaveFileReader::kOk);
    // A reader that simply walked the keys in memory would have given {4} to player 1 and {5, 6}
    // to player 2.
    EXPECT_EQ(noZero.m_NotebookEntries[0], std::vector<int32_t>{4});
    EXPECT_EQ(noZero.m_NotebookEntries[1], (std::vector<int32_t>{5, 6}));
}

// The checks run in order: version, checksum, then the body. A file with several faults therefore
// reports the first, and a fault in the body shows only when the checksum fits.
TEST(SaveFile, BadFilesGiveTheirStatusAndLeaveTheStateAlone)
{
    const Bytes good = Build(MakeFullSaveLocation(2));
    const TSaveLocation before = MakeFullSaveLocation(1);
    // Each call starts from a fresh copy that differs from the file's content, so even a partly
    // loaded state would be noticed.
    auto expectStatus = [&](const Bytes& file, int status, const char* what) {
        TSaveLocation s = before;
        EXPECT_EQ(Read(file, s), status) << what;
        EXPECT_TRUE(s == before) << what;
    };

    Bytes blanks = good;
    std::memcpy(blanks.data() + 4, "    ", 4);
    expectStatus(blanks, CSaveFileReader::kBadVersion, "blank version");
    Bytes longer = good;
    // This raises the low byte of the version length from 4 to 5; the text itself is unchanged.
    longer[0] = 5;
    expectStatus(longer, CSaveFileReader::kBadVersion, "version length 5");
    // Six bytes hold the length and half of the version text. The ten bytes below hold the whole
    // version but half of the checksum, which moves the status on to the next check.
    expectStatus(Bytes(good.begin(), good.begin() + 6), CSaveFileReader::kBadVersion, "cut in the version");
    expectStatus(Bytes(), CSaveFileReader::kBadVersion, "empty");
    expectStatus(Bytes(good.begin(), good.begin() + 10), CSaveFileReader::kBadChecksum, "cut in the checksum");

    Bytes sum = good;
    sum[9] ^= 0x40;
    expectStatus(sum, CSaveFileReader::kBadChecksum, "checksum field");
    // Flips one bit in every seventh byte of the body. Since 7 and 4 share no factor, the offsets
    // 12, 19, 26 and 33 touch all four byte positions of an integer in turn.
    for (size_t at = 12; at < good.size(); at += 7)
    {
        Bytes changed = good;
        changed[at] ^= 0x01;
        TSaveLocation s = before;
        ASSERT_EQ(Read(changed, s), CSaveFileReader::kBadChecksum) << at;
    }
    // Starts at 12, where the header is complete and the body empty; shorter cuts are covered
    // above.
    for (size_t length = 12; length < good.size(); length += 5)
    {
        TSaveLocation s = before;
        ASSERT_EQ(Read(Bytes(good.begin(), good.begin() + static_cast<long>(length)), s), CSaveFileReader::kBadChecksum)
            << length;
        // Cut short but sealed again: corrupt, never read beyond the end.
        ASSERT_EQ(Read(Resealed(Bytes(good.begin(), good.begin() + static_cast<long>(length))), s),
                  CSaveFileReader::kCorrupt)
            << length;
        // Both reads used the same state, so this covers the sealed file too, where the reader
        // gets into the body before it fails.
        ASSERT_TRUE(s == before) << length;
    }

    Bytes trailing = good;
    trailing.push_back(0);
    // The body must end exactly at the end of the file; even one extra zero byte is refused.
    expectStatus(Resealed(trailing), CSaveFileReader::kCorrupt, "a byte left over");

    // The location name claims 2^31-1 bytes; then a negative count of sub-locations.
    Bytes lying = good;
    // Lowest byte first, FF FF FF 7F is 0x7FFFFFFF. Adding such a length to a position could
    // overflow, so it has to be checked against the bytes left.
    lying[12] = 0xFF;
    lying[13] = 0xFF;
    lying[14] = 0xFF;
    lying[15] = 0x7F;
    expectStatus(Resealed(lying), CSaveFileReader::kCorrupt, "huge string length");
    // A new state has no sub-location records, so its file ends with their count, which is zero.
    lying = Build(TSaveLocation());
    const size_t countAt = lying.size() - 4; // the count of sub-location records
    // Setting the top byte to 0x80 makes the count -2147483648. With 0x10 below, it is 268435456:
    // positive, but with no bytes behind it.
    lying[countAt + 3] = 0x80;
    expectStatus(Resealed(lying), CSaveFileReader::kCorrupt, "negative count");
    lying[countAt + 3] = 0x10;
    expectStatus(Resealed(lying), CSaveFileReader::kCorrupt, "count beyond the bytes left");
}

// Loading into a state that is already filled follows a different rule for each member. Names are
// united, palette items and medals replaced as a whole, and the other maps merged key by key, with
// the winner of a shared key depending on the member.
TEST(SaveFile, LoadKeepsMergesAndClearsAsEachMemberSays)
{
    TSaveLocation file;
    file.m_NameSetA = {"file"};
    file.m_Achievements = {{"both", 1}, {"file", 2}};
    file.m_PaletteItems = {1};
    file.m_ShopPurchases = {{"both", 5}};
    file.m_Medals = {{1, 1}};
    file.m_GameTasks = {{1, {9}}};

    TSaveLocation memory;
    memory.m_NameSetA = {"memory"};
    memory.m_Achievements = {{"both", 7}, {"memory", 3}};
    memory.m_PaletteItems = {4, 5};
    memory.m_ShopPurchases = {{"both", 6}, {"memory", 1}};
    memory.m_Medals = {{2, 2}};
    memory.m_GameTasks = {{1, {1, 2}}, {2, {3}}};
    ASSERT_EQ(Read(Build(file), memory), CSaveFileReader::kOk);
    EXPECT_EQ(memory.m_NameSetA, (std::set<std::string>{"file", "memory"}));
    // For a shared key the value in memory wins: "both" stays 7 although the file says 1. Shop
    // purchases below go the other way, where the file's 5 replaces 6.
    EXPECT_EQ(memory.m_Achievements, (std::map<std::string, int32_t>{{"both", 7}, {"file", 2}, {"memory", 3}}));
    EXPECT_EQ(memory.m_PaletteItems, std::vector<int32_t>{1});
    EXPECT_EQ(memory.m_ShopPurchases, (std::map<std::string, int32_t>{{"both", 5}, {"memory", 1}}));
    EXPECT_EQ(memory.m_Medals, (std::map<int32_t, int32_t>{{1, 1}}));
    // Task sets are replaced per key, not united: key 1 becomes {9} and loses 1 and 2, while key 2
    // is not in the file and stays.
    EXPECT_EQ(memory.m_GameTasks, (std::map<int32_t, std::set<int32_t>>{{1, {9}}, {2, {3}}}));
}

// The property's own name is not restored, so code that looks for a control after loading must go
// by the map key. The visible flag shows that the rest of the property does come back.
TEST(SaveFile, ControlStateComesBackNamedOnlyByItsKey)
{
    TSaveLocation s;
    s.m_ControlStates["map"].m_Property.name = "map";
    s.m_ControlStates["map"].m_Property.visible = false;
    TSaveLocation back;
    ASSERT_EQ(Read(Build(s), back), CSaveFileReader::kOk);
    ASSERT_EQ(back.m_ControlStates.count("map"), 1u);
    EXPECT_TRUE(back.m_ControlStates["map"].m_Property.name.empty());
    EXPECT_FALSE(back.m_ControlStates["map"].m_Property.visible);
}

TEST(SaveFile, LongTextsAndZeroBytes)
{
    TSaveLocation s;
    // The length is exactly two chunks of 4096 bytes, which tests the boundary; the single 'b'
    // would show a chunk put in the wrong place.
    s.m_LocationName = std::string(8192, 'a');
    s.m_LocationName[100] = 'b';
    // The explicit length 5 keeps the leading zero, at which the literal would otherwise end. That
    // zero opens the second chunk, so "tail" is lost, and the zero at index 10 cuts the first
    // chunk to ten characters.
    s.m_LocationMapName = std::string(4096, 'm') + std::string("\0tail", 5);
    s.m_LocationMapName[10] = '\0';
    TSaveLocation back;
    ASSERT_EQ(Read(Build(s), back), CSaveFileReader::kOk);
    EXPECT_EQ(back.m_LocationName, s.m_LocationName);
    // A zero byte ends its 4096-byte chunk; the next chunk starts afresh.
    EXPECT_EQ(back.m_LocationMapName, std::string(10, 'm'));
}

// A record is stored under its own number and, in some cases, copied under a second one: 1005 also
// goes to 5, and a sub-game's 10007 also goes to 7 when entering.
TEST(SaveFile, SubLocationRecordsArePlacedByTheirNumbers)
{
    // Both players get level 1, so the record counts as played. The caption marks where a record
    // came from, which lets the results tell a copy from a record that was already in memory.
    auto record = [](int32_t number, bool subGame, int32_t caption) {
        TSaveSubLocation r;
        r.m_Number = number;
        r.m_IsSubGame = subGame;
        r.m_CurrentLevel = {{0, 1}, {1, 1}};
        r.m_GameCaption = std::to_string(caption);
        return r;
    };
    struct Case
    {
        const char* what;
        std::vector<TSaveSubLocation> inFile;
        std::map<int32_t, TSaveSubLocation> inMemory;
        // The first flag means returning from a sub-game, the second entering one.
        CSaveFileReader::TPlacement placement;
        std::map<int32_t, std::string> expected; // number -> caption
    };
    // A sub-game record already at the second number blocks the copy, except when a parent record
    // loads on returning. 9000 and 10000 get no copy even with both flags set.
    const Case cases[] = {
        {"parent record under 1005 and 5", {record(1005, false, 1)}, {}, {}, {{1005, "1"}, {5, "1"}}},
        {"5 holds a sub-game record", {record(1005, false, 1)}, {{5, record(5, true, 9)}}, {}, {{1005, "1"}, {5, "9"}}},
        {"returning from a sub-game", {record(1005, false, 1)}, {{5, record(5, true, 9)}}, {true, false},
         {{1005, "1"}, {5, "1"}}},
        {"sub-game not entering", {record(10007, true, 2)}, {}, {}, {{10007, "2"}}},
        {"sub-game entering", {record(10007, true, 2)}, {}, {false, true}, {{10007, "2"}, {7, "2"}}},
        {"entering over a sub-game", {record(10007, true, 2)}, {{7, record(7, true, 8)}}, {false, true},
         {{10007, "2"}, {7, "8"}}},
        {"own numbers only", {record(9000, true, 3), record(10000, false, 4)}, {}, {true, true},
         {{9000, "3"}, {10000, "4"}}},
        {"number -1 dropped, the next loads", {record(-1, false, 5), record(2, false, 6)}, {}, {}, {{2, "6"}}},
        {"other numbers stay", {record(2, false, 6)}, {{3, record(3, false, 7)}}, {}, {{2, "6"}, {3, "7"}}},
    };
    for (const Case& c : cases)
    {
        TSaveLocation file;
        TSaveLocation memory;
        memory.m_SubLocations = c.inMemory;
        // The writer keys records by number; several file records need distinct keys.
        int32_t key = 0;
        // The keys 0, 1 and so on only fix the order in the file; placement goes by the number
        // inside each record.
        for (const TSaveSubLocation& r : c.inFile)
            file.m_SubLocations[key++] = r;
        ASSERT_EQ(Read(Build(file), memory, c.placement), CSaveFileReader::kOk) << c.what;
        std::map<int32_t, std::string> got;
        for (const auto& [number, r] : memory.m_SubLocations)
        {
            got[number] = r.m_GameCaption;
            EXPECT_EQ(r.m_Number, number) << c.what; // a copy carries its own number
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }

    // A record whose level for the file's current player is -1 is not restored.
    TSaveLocation file;
    file.m_CurrentPlayer = 1;
    TSaveSubLocation unplayed = record(4, false, 1);
    // Player 0 has level 2 here, so a reader that looked at player 0 instead of the current player
    // would restore the record.
    unplayed.m_CurrentLevel = {{0, 2}, {1, -1}};
    file.m_SubLocations[4] = unplayed;
    TSaveLocation memory;
    ASSERT_EQ(Read(Build(file), memory), CSaveFileReader::kOk);
    EXPECT_TRUE(memory.m_SubLocations.empty());
}

// The last argument chooses the direction: false saves, true loads. A successful save also changes
// the state passed in, by merging item counts and emptying the pending log.
TEST(SaveFile, SaveAndLoadThroughTheFileSystem)
{
    ScratchFolder folder;
    const std::wstring path = Wide(folder.File("Ann.save"));

    TSaveLocation s = MakeFullSaveLocation(2);
    // A reference into the state, not a copy, so the checks after the save see what it did: 2 and
    // 3 extra become 5 and 0.
    TInventoryItem& item = s.GetInventory(1).m_Items.items[0];
    item.count = 2;
    item.extraCount = 3;
    s.m_PendingActionLog = "2014-05-06.21:07:33 abc#";
    ASSERT_TRUE(SaveLoadTSaveLocation(path, s, false));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 0);
    EXPECT_EQ(item.count, 5);
    EXPECT_EQ(item.extraCount, 0);
    EXPECT_TRUE(s.m_PendingActionLog.empty());

    // The ".actions" beside it: compressed length, plain length, the zlib bytes.
    const std::string actions = ScratchFolder::Read(folder.File("Ann.actions"));
    ASSERT_GE(actions.size(), 8u);
    const Bytes head(actions.begin(), actions.begin() + 8);
    const std::string plain = "2014-05-06.21:07:33 abc#";
    // The first length counts only the compressed bytes, without the eight bytes of the two
    // lengths; the second is 24, the size of the plain record.
    ASSERT_EQ(IntAt(head, 0), static_cast<int32_t>(actions.size() - 8));
    ASSERT_EQ(IntAt(head, 4), static_cast<int32_t>(plain.size()));
    std::string unpacked(plain.size(), '\0');
    // uncompress reads this as the room available and then overwrites it with the size produced,
    // so it must be set before the call.
    uLongf unpackedSize = unpacked.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize,
                         reinterpret_cast<const Bytef*>(actions.data() + 8), actions.size() - 8),
              Z_OK);
    EXPECT_EQ(unpacked, plain);

    TSaveLocation loaded;
    ASSERT_TRUE(SaveLoadTSaveLocation(path, loaded, true));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 0);
    EXPECT_EQ(loaded.GetInventory(1).m_Items.items[0].count, 5);
    EXPECT_EQ(loaded.GetInventory(1).m_Items.items[0].extraCount, 0);
    // Holds because saving had already merged the counts and emptied the log in s before the
    // comparison.
    EXPECT_TRUE(loaded == s);

    // A second save appends a second record.
    s.m_PendingActionLog = "x#";
    ASSERT_TRUE(SaveLoadTSaveLocation(path, s, false));
    // The file has to grow by more than the eight bytes of a second pair of lengths, which shows
    // that the first record was kept.
    EXPECT_GT(ScratchFolder::Read(folder.File("Ann.actions")).size(), actions.size() + 8);
    // An empty pending log makes no ".actions" file.
    ASSERT_TRUE(SaveLoadTSaveLocation(Wide(folder.File("Bob.save")), loaded, false));
    EXPECT_FALSE(std::filesystem::exists(folder.File("Bob.actions")));

    // Missing file, a folder in its place, a missing folder: status 6, nothing changed.
    TSaveLocation untouched = MakeFullSaveLocation(1);
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(folder.File("none.save")), untouched, true));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 6);
    std::filesystem::create_directory(folder.File("dir.save"));
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(folder.File("dir.save")), untouched, true));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 6);
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(folder.File("dir.save")), untouched, false));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 6);
    TSaveLocation pending = untouched;
    // The extra count of 4 is a change that a successful save would merge, so finding it untouched
    // proves that merging waits until the file is written.
    pending.GetInventory(1).m_Items.items[0].extraCount = 4;
    const TSaveLocation pendingBefore = pending;
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(folder.File("no/such/x.save")), pending, false));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 6);
    EXPECT_TRUE(pending == pendingBefore); // a failed save commits nothing
    // Saving does not create missing folders on the way.
    EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
    EXPECT_TRUE(untouched == MakeFullSaveLocation(1));

    // A file beyond the size limit is refused before it is read.
    const std::string big = folder.File("big.save");
    std::filesystem::copy_file(folder.File("Ann.save"), big);
    // The file is a valid save grown to one byte over the limit. Status 1 instead of the checksum
    // status 5 shows that the size is checked first.
    std::filesystem::resize_file(big, kMaxSaveFileBytes + 1);
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(big), untouched, true));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 1);
    // Corrupt on disk.
    std::string bytes = ScratchFolder::Read(folder.File("Ann.save"));
    // Byte 40 lies in the body, past the 12-byte header, so the flipped bit shows up as a checksum
    // fault.
    bytes[40] ^= 1;
    folder.Write("bad.save", bytes);
    EXPECT_FALSE(SaveLoadTSaveLocation(Wide(folder.File("bad.save")), untouched, true));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 5);
    EXPECT_TRUE(untouched == MakeFullSaveLocation(1));
}

TEST(SaveFile, RemoveExtensionAndActionRecords)
{
    EXPECT_EQ(RemoveExtension(L"a/b/Ann.save"), L"a/b/Ann");
    EXPECT_EQ(RemoveExtension(L"data.record"), L"data");
    // A name without a dot gives an empty text, not the name itself, so callers must not take the
    // result for a usable path in that case.
    EXPECT_EQ(RemoveExtension(L"noext"), L"");
    EXPECT_EQ(RemoveExtension(L""), L"");

    std::tm when = {};
    // tm_year counts from 1900 and tm_mon from 0, so month 4 is printed as 05. Single digits are
    // padded with a zero, and "#" closes the record.
    when.tm_year = 2014 - 1900;
    when.tm_mon = 4;
    when.tm_mday = 6;
    when.tm_hour = 21;
    when.tm_min = 7;
    when.tm_sec = 33;
    EXPECT_EQ(FormatActionLogRecord(when, "abc"), "2014-05-06.21:07:33 abc#");
}

// The profile files' checksum is PathHash run over the bytes, also where it is taken eight
// bytes at a time: for every length and every start within a word.
TEST(SaveFile, TheChecksumIsPathHashOverTheBytes)
{
    // The largest start and length, 7 and 4125, end at 4132, which is within the 4133 bytes.
    std::string bytes(4096 + 37, '\0');
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (char& c : bytes)
    {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after a few
        // steps.
        c = static_cast<char>(seed >> 16);
    }
    // The lengths lie on and around multiples of eight, so that the whole-word part and the
    // leftover bytes are each tested, alone and together, from all eight starts. Length 0 must
    // give the initial value.
    for (size_t start = 0; start < 8; ++start)
        for (size_t length : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(15), size_t(16),
                              size_t(63), size_t(4096), size_t(4096 + 29)})
        {
            TPathHashState state;
            InitPathHash(state);
            PathHash(state, bytes.data() + start, static_cast<int>(length));
            EXPECT_EQ(ProfileChecksum(bytes.data() + start, length), state.value) << start << " " << length;
        }
}

} // namespace save_file_test
