// The atomic file writer: whole replacement, and a failed write that leaves the old file
// whole with nothing left over in the folder.
#include "platform/AtomicFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace atomic_file_test {

namespace
{
size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    ScratchFolder dir;
    const std::string path = dir.Write("a.bin", "old content that is longer");
    ASSERT_TRUE(WriteFileAtomically(path, std::string("new\0x", 5)));
    EXPECT_EQ(ScratchFolder::Read(path), std::string("new\0x", 5));
    ASSERT_TRUE(WriteFileAtomically(path, nullptr, 0));
    EXPECT_EQ(ScratchFolder::Read(path), "");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile)
{
    ScratchFolder dir;
    const std::string path = dir.Write("keep.txt", "old");

    // The hook fails the second call from now: the first still writes.
    FailAtomicWriteForTest(2);
    EXPECT_TRUE(WriteFileAtomically(path, std::string("first")));
    EXPECT_FALSE(WriteFileAtomically(path, std::string("second")));
    EXPECT_EQ(ScratchFolder::Read(path), "first");
    EXPECT_TRUE(WriteFileAtomically(path, std::string("third")));
    EXPECT_EQ(ScratchFolder::Read(path), "third");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);

    // No such folder, an empty path, a folder as the target, null data with a size.
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/x.txt"), std::string("x")));
    EXPECT_FALSE(WriteFileAtomically("", std::string("x")));
    EXPECT_FALSE(WriteFileAtomically(dir.File("keep.txt") + "/", std::string("x")));
    std::filesystem::create_directories(dir.Path() / "sub" / "inner");
    EXPECT_FALSE(WriteFileAtomically(dir.File("sub"), std::string("x")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "sub" / "inner"));
    EXPECT_FALSE(WriteFileAtomically(path, nullptr, 3));
    EXPECT_EQ(ScratchFolder::Read(path), "third");
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

// What a writer killed before its rename leaves behind goes with the next write of that
// file; other files and other files' leftovers stay.
TEST(AtomicFile, TheNextWriteRemovesLeftoversOfAnInterruptedOne)
{
    ScratchFolder dir;
    const std::string path = dir.Write("game.save", "old");
    dir.Write("game.save.tmp.Ab12Cd", "half");
    dir.Write("game.save.tmp.Zz99Yy", "half");
    dir.Write("other.save.tmp.Ab12Cd", "not ours");
    dir.Write("game.save.tmp.keep", "not a temporary name");
    std::filesystem::create_directory(dir.Path() / "game.save.tmp.Folder");
    ASSERT_TRUE(WriteFileAtomically(path, std::string("new")));
    EXPECT_EQ(ScratchFolder::Read(path), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.save.tmp.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.save.tmp.Zz99Yy"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "other.save.tmp.Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "game.save.tmp.keep"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "game.save.tmp.Folder"));
}

TEST(AtomicFile, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ScratchFolder dir;
    const std::string path = dir.Write("ro/keep.txt", "old");
    std::filesystem::permissions(dir.Path() / "ro", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomically(path, std::string("new")));
    std::filesystem::permissions(dir.Path() / "ro", std::filesystem::perms::owner_all);
    EXPECT_EQ(ScratchFolder::Read(path), "old");
    EXPECT_EQ(EntriesIn(dir.Path() / "ro"), 1u);
}
} // namespace

} // namespace atomic_file_test
