// The virtual file system on real files and on ZIP packs made here: whole-file reads,
// the pack index, and the results for missing, damaged and over-long input.
#include "shell/CVfs.h"
#include "shell/PathHash.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace vfs_test {

namespace
{
// Writes a ZIP archive with the given entries; `store` keeps the data uncompressed.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
              bool store = false, const char* password = nullptr)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    // ASSERT macros return from this helper only: a failure marks the test as failed, but the
    // calling test runs on.
    ASSERT_NE(zf, nullptr) << path;
    for (const auto& [name, data] : entries)
    {
        zip_fileinfo info{};
        // With a password, minizip needs the CRC of the plain data before any of it is written,
        // because the encryption header depends on it. The negative window size asks for raw
        // deflate data without a zlib header, as ZIP entries require.
        ASSERT_EQ(zipOpenNewFileInZip3_64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          store ? 0 : Z_DEFLATED, store ? 0 : Z_DEFAULT_COMPRESSION, 0,
                                          -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password,
                                          password ? crc32(0, reinterpret_cast<const Bytef*>(data.data()),
                                                           static_cast<uInt>(data.size()))
                                                   : 0,
                                          0),
                  ZIP_OK);
        // An empty entry is opened and closed without a write, so it is listed in the archive with
        // an uncompressed size of 0.
        if (!data.empty())
        {
            ASSERT_EQ(zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    // Closing writes the central directory, without which readers cannot list the entries.
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// Reads through LoadFile, so the result depends on whether packs are switched on. Null becomes
// "<null>" so that a failed load can be compared like text. The copy ends at the first zero byte,
// so this suits text data only.
std::string Loaded(IVfs& vfs, const std::string& path, uint32_t* size = nullptr)
{
    char* buffer = vfs.LoadFile(path.c_str(), size);
    if (!buffer)
        return "<null>";
    std::string text(buffer);
    vfs.FreeFile(&buffer);
    EXPECT_EQ(buffer, nullptr);
    return text;
}

// Asks the packs directly, whether or not they are switched on for LoadFile.
std::string FromPacks(CVfs& vfs, const std::string& path, uint32_t* size = nullptr)
{
    // LoadFromPacks rewrites the path it is given, so it gets a copy and the caller's string stays
    // unchanged.
    std::string copy = path;
    char* buffer = vfs.LoadFromPacks(copy.data(), size);
    if (!buffer)
        return "<null>";
    std::string text(buffer);
    vfs.FreeFile(&buffer);
    return text;
}

TEST(Vfs, LoadsWholeFilesFromDiskWithATrailingZero)
{
    ScratchFolder dir;
    CVfs vfs;
    const std::string bin = dir.Write("Data/Bin.dat", std::string("x\0y", 3));
    uint32_t size = 0;
    char* buffer = vfs.LoadFile(bin.c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 3u);
    // Compares the three bytes of the file and the added zero; a string comparison would end at
    // the zero after "x".
    EXPECT_EQ(std::memcmp(buffer, "x\0y\0", 4), 0);
    vfs.FreeFile(&buffer);
    EXPECT_EQ(buffer, nullptr);
    vfs.FreeFile(&buffer); // already null: nothing happens
    EXPECT_EQ(buffer, nullptr);
    vfs.FreeFile(nullptr);

    // Zero bytes give a one-byte buffer holding 0.
    const std::string empty = dir.Write("empty.xml", "");
    // A value other than 0 shows that the size is really written for an empty file.
    size = 77;
    buffer = vfs.LoadFile(empty.c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer[0], 0);
    vfs.FreeFile(&buffer);

    // The size pointer is optional; data paths may use any case and backslashes.
    dir.Write("Data/Scripts/Game.xml", "<root/>");
    EXPECT_EQ(Loaded(vfs, dir.File("data\\scripts\\GAME.xml")), "<root/>");
}

TEST(Vfs, MissingUnreadableAndOverlongPathsGiveNullAndLeaveTheSize)
{
    ScratchFolder dir;
    CVfs vfs;
    dir.Write("Sub/file.txt", "1");
    const std::string tooLong = dir.File(std::string(5000, 'a'));
    // Fills the whole path up to 4095 characters: after a prefix of 30, for example, 4065 letters
    // follow. No such file exists, so the result is null as well.
    const std::string longest = std::string(4095 - dir.File("").size(), 'b');
    // "Sub" is a folder, and "Sub/file.txt/x" treats a file as a folder; both must fail like a
    // missing file.
    for (const std::string& path : {dir.File("missing.txt"), dir.File("Sub"), dir.File("Sub/file.txt/x"), tooLong,
                                    dir.File(longest), std::string()})
    {
        // A failed LoadFile leaves the caller's size untouched, unlike a pack search that misses,
        // which sets it to 0.
        uint32_t size = 1234;
        EXPECT_EQ(vfs.LoadFile(path.c_str(), &size), nullptr) << path.size();
        EXPECT_EQ(size, 1234u);
    }
    EXPECT_EQ(vfs.LoadFile(nullptr, nullptr), nullptr);
}

TEST(Vfs, GlobalReadNeedsTheGlobalFileSystem)
{
    ScratchFolder dir;
    const std::string path = dir.Write("a.txt", "abc");
    // The test needs the global pointer to be null at the start, and sets it back to null at the
    // end.
    ASSERT_EQ(g_Vfs, nullptr);
    EXPECT_EQ(VfsLoadFile(path.c_str()), nullptr);
    g_Vfs = CreateVfs();
    // A new file system starts with packs switched off, so the read below comes from the disk.
    EXPECT_FALSE(g_Vfs->IsEnabled());
    uint32_t size = 0;
    char* buffer = VfsLoadFile(path.c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_STREQ(buffer, "abc");
    g_Vfs->FreeFile(&buffer);
    // Both checks answer false even for a file that exists.
    EXPECT_FALSE(g_Vfs->ReservedCheck1(path.c_str()));
    EXPECT_FALSE(g_Vfs->ReservedCheck2(path.c_str()));
    delete g_Vfs;
    g_Vfs = nullptr;
}

// Gives each test its own scratch folder with a "Packs" folder inside. ScanPacks takes no path and
// finds that folder from the working folder, so a test writes its archives, enters the scratch
// folder and only then scans.
class VfsPacks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder must exist before WriteZip runs, since opening a new archive creates no
        // folders.
        packs = dir.Path() / "Packs";
        std::filesystem::create_directories(packs);
    }
    std::string Pack(const std::string& name) const { return (packs / name).generic_string(); }

    ScratchFolder dir;
    std::filesystem::path packs;
};

TEST_F(VfsPacks, EntriesAreFoundWhateverTheCaseAndSeparators)
{
    WriteZip(Pack("main.zip"), {{"Data/Scripts/Main.xml", "<main/>"}, {"data/big.txt", std::string(100000, 'z')}});
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    EXPECT_EQ(vfs.PackIndex().EntryKeys().size(), 2u);

    uint32_t size = 0;
    EXPECT_EQ(FromPacks(vfs, "data\\scripts\\main.XML", &size), "<main/>");
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(FromPacks(vfs, "DATA/SCRIPTS/MAIN.XML"), "<main/>");
    EXPECT_EQ(FromPacks(vfs, "Data/big.txt", &size).size(), 100000u);
    EXPECT_EQ(size, 100000u);
    // An archive is indexed but lacks this name, so the search overwrites the 5 with 0.
    size = 5;
    EXPECT_EQ(FromPacks(vfs, "Data/none.txt", &size), "<null>");
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(FromPacks(vfs, ""), "<null>");

    // The path is rewritten in place.
    char path[] = "data\\scripts\\main.xml";
    // The argument must be a writable array, not a string literal, because the normalised name
    // replaces it.
    char* buffer = vfs.LoadFromPacks(path, nullptr);
    EXPECT_STREQ(path, "DATA/SCRIPTS/MAIN.XML");
    vfs.FreeFile(&buffer);
}

TEST_F(VfsPacks, EntriesStoredWithBackslashesAreFoundByEitherSeparator)
{
    WriteZip(Pack("win.zip"), {{"Data\\Gui\\a.xml", "<gui/>"}, {"Data\\b.txt", "bee"}});
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    EXPECT_EQ(FromPacks(vfs, "Data/Gui/a.xml"), "<gui/>");
    EXPECT_EQ(FromPacks(vfs, "data\\gui\\A.XML"), "<gui/>");
    // The file is not on the disk, so LoadFile can only get this text from the pack.
    vfs.SetEnabled(true);
    EXPECT_EQ(Loaded(vfs, "Data/b.txt"), "bee");
}

TEST_F(VfsPacks, ReadingFromPacksIsOffUnlessSwitchedOn)
{
    WriteZip(Pack("main.zip"), {{"only/in/pack.txt", "pack"}, {"both.txt", "from pack"}});
    dir.Write("both.txt", "from disk");
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    EXPECT_FALSE(vfs.IsEnabled());
    // Scanning alone changes nothing for LoadFile: the entry is indexed, yet stays out of reach
    // until packs are switched on.
    EXPECT_EQ(Loaded(vfs, "only/in/pack.txt"), "<null>");
    EXPECT_EQ(Loaded(vfs, "both.txt"), "from disk");

    vfs.SetEnabled(true);
    uint32_t size = 0;
    EXPECT_EQ(Loaded(vfs, "only/in/pack.txt", &size), "pack");
    EXPECT_EQ(size, 4u);
    // Once switched on, the pack is asked first and hides a disk file of the same name.
    EXPECT_EQ(Loaded(vfs, "both.txt"), "from pack");
    // Not in the pack: the disk serves it, the size written by the pack search stays 0 until then.
    dir.Write("disk.txt", "disk!");
    EXPECT_EQ(Loaded(vfs, "disk.txt", &size), "disk!");
    EXPECT_EQ(size, 5u);
}

TEST_F(VfsPacks, EmptyEntriesDuplicatesAndPasswordsFollowTheIndexRules)
{
    WriteZip(Pack("a.zip"), {{"empty.txt", ""}, {"Dup.txt", "first"}, {"DUP.TXT", "second"}});
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    uint32_t size = 9;
    // The empty entry is indexed but reads like a miss, with null and size 0, while an empty file
    // on disk gives a one-byte buffer.
    EXPECT_EQ(FromPacks(vfs, "empty.txt", &size), "<null>");
    EXPECT_EQ(size, 0u);
    // Both spellings normalise to one key and the later entry replaces the earlier, so three
    // entries leave two keys.
    EXPECT_EQ(FromPacks(vfs, "dup.txt"), "second");
    EXPECT_EQ(vfs.PackIndex().EntryKeys().size(), 2u);
    EXPECT_EQ(CPackIndex::KeyOfEntryName("Dup.txt"), CPackIndex::KeyOfEntryName("DUP.TXT"));
}

TEST_F(VfsPacks, EncryptedEntriesAreSkipped)
{
    WriteZip(Pack("locked.zip"), {{"secret.txt", "hidden"}}, false, "pw");
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    // An encrypted entry is left out while scanning, so a later read finds no key for it.
    EXPECT_TRUE(vfs.PackIndex().EntryKeys().empty());
    EXPECT_EQ(FromPacks(vfs, "secret.txt"), "<null>");
}

// Archives are not merged: in name order b.zip is the last usable one, so a.txt cannot be found
// although a.zip holds it.
TEST_F(VfsPacks, OnlyTheLastArchiveInNameOrderIsSearched)
{
    WriteZip(Pack("a.zip"), {{"a.txt", "A"}, {"common.txt", "from a"}});
    WriteZip(Pack("b.zip"), {{"b.txt", "B"}, {"common.txt", "from b"}});
    std::filesystem::create_directories(packs / "c.zip"); // folders are skipped
    dir.Write("Packs/z-notes.txt", "not a zip");          // so are files that are no ZIP
    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    EXPECT_EQ(FromPacks(vfs, "b.txt"), "B");
    EXPECT_EQ(FromPacks(vfs, "common.txt"), "from b");
    EXPECT_EQ(FromPacks(vfs, "a.txt"), "<null>");

    // A new scan forgets what was indexed before.
    std::filesystem::remove(packs / "b.zip");
    // With b.zip gone, a.zip is the last archive and its entries become visible.
    vfs.ScanPacks();
    EXPECT_EQ(FromPacks(vfs, "a.txt"), "A");
    std::filesystem::remove(packs / "a.zip");
    vfs.ScanPacks();
    EXPECT_TRUE(vfs.PackIndex().Empty());
    uint32_t size = 3;
    EXPECT_EQ(FromPacks(vfs, "a.txt", &size), "<null>");
    EXPECT_EQ(size, 3u); // with no archive the size is left alone
}

TEST_F(VfsPacks, CorruptArchivesAreSkippedWithoutHarm)
{
    WriteZip(Pack("good.zip"), {{"x.txt", "payload-of-x"}, {"y.txt", "payload-of-y"}});
    const std::string good = ScratchFolder::Read(Pack("good.zip"));
    // The cases run from an empty file and a bare local header signature, through archives cut in
    // half or five bytes short, to plain 0xFF bytes. The last is an end record of the right
    // length, 4 + 18 = 22 bytes, whose fields are all 0xFF.
    const std::vector<std::string> bad = {
        "",
        "PK\x03\x04 truncated",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 5),
        std::string(4096, '\xFF'),
        "PK\x05\x06" + std::string(18, '\xFF'),
    };
    for (size_t i = 0; i < bad.size(); ++i)
    {
        SCOPED_TRACE(i);
        // A separate folder keeps good.zip out of the scan, so "x.txt" cannot be served from it.
        ScratchFolder d;
        d.Write("Packs/bad.zip", bad[i]);
        ScopedWorkingFolder cwd(d.Path());
        CVfs vfs;
        vfs.ScanPacks();
        vfs.SetEnabled(true);
        EXPECT_EQ(Loaded(vfs, "x.txt"), "<null>");
        // Whatever keys the scan did accept are read too, so damage met only while reading is
        // covered. Read may give null, which delete[] accepts.
        for (uint32_t key : vfs.PackIndex().EntryKeys())
        {
            char* buffer = vfs.PackIndex().Read(key, nullptr);
            delete[] buffer;
        }
    }
}

TEST_F(VfsPacks, AnEntryThatFailsItsChecksumGivesNoBuffer)
{
    const std::string payload = "HELLO-PAYLOAD-XYZ";
    // Stored without compression, the payload appears byte for byte in the archive, so it can be
    // found and changed below.
    WriteZip(Pack("damaged.zip"), {{"damaged.txt", payload}, {"fine.txt", "fine"}}, true);
    std::string bytes = ScratchFolder::Read(Pack("damaged.zip"));
    const size_t at = bytes.find(payload);
    ASSERT_NE(at, std::string::npos);
    // Changing "H" to "J" keeps every length and offset intact, so only the checksum can reveal
    // the damage.
    bytes[at] = 'J';
    dir.Write("Packs/damaged.zip", bytes);

    ScopedWorkingFolder cwd(dir.Path());
    CVfs vfs;
    vfs.ScanPacks();
    EXPECT_EQ(FromPacks(vfs, "damaged.txt"), "<null>");
    // The damage costs only its own entry; the rest of the archive stays readable.
    EXPECT_EQ(FromPacks(vfs, "fine.txt"), "fine");
}

TEST(PackKeys, AreThePathHashOfTheNormalisedName)
{
    TPathHashState state;
    InitPathHash(state);
    // The 13 characters are hashed without the closing zero. Keys come from the upper-case name
    // with '/', the same form LoadFromPacks gives a requested path; if the two differed, no entry
    // would be found.
    PathHash(state, "DATA/MAIN.RES", 13);
    EXPECT_EQ(CPackIndex::KeyOfEntryName("Data/main.res"), state.value);
    EXPECT_EQ(CPackIndex::KeyOfEntryName("DATA/MAIN.RES"), state.value);
    // Names stored with backslashes key the same as with '/'.
    EXPECT_EQ(CPackIndex::KeyOfEntryName("Data\\main.res"), state.value);
}
}

} // namespace vfs_test
