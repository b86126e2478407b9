// The atomic file writer: whole replacement, the replaced file kept as the previous one, and
// a failed write that leaves the old file whole with nothing left over in the folder; the
// whole-file reader that tells a missing or wrong file from a read that failed.
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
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
// The replaced file becomes the previous one; without a file in place the previous one stays;
// a failed write touches neither.
TEST(AtomicFile, TheReplacedFileStaysAsThePreviousOne)
{
    ScratchFolder dir;
    const std::string path = dir.File("a.save");
    const std::string previous = dir.File("a.save.previous");
    ASSERT_TRUE(WriteFileAtomicallyKeepingPrevious(path, previous, "one", 3));
    EXPECT_EQ(ScratchFolder::Read(path), "one");
    EXPECT_FALSE(std::filesystem::exists(previous));
    ASSERT_TRUE(WriteFileAtomicallyKeepingPrevious(path, previous, "two", 3));
    ASSERT_TRUE(WriteFileAtomicallyKeepingPrevious(path, previous, "three", 5));
    EXPECT_EQ(ScratchFolder::Read(path), "three");
    EXPECT_EQ(ScratchFolder::Read(previous), "two");

    FailAtomicWriteForTest(1);
    EXPECT_FALSE(WriteFileAtomicallyKeepingPrevious(path, previous, "four", 4));
    EXPECT_EQ(ScratchFolder::Read(path), "three");
    EXPECT_EQ(ScratchFolder::Read(previous), "two");

    std::filesystem::remove(path);
    ASSERT_TRUE(WriteFileAtomicallyKeepingPrevious(path, previous, "five", 4));
    EXPECT_EQ(ScratchFolder::Read(previous), "two");
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(WholeFileRead, TellsAMissingOrWrongFileFromAReadThatFailed)
{
    ScratchFolder dir;
    const std::string file = dir.Write("a.bin", std::string("ab\0c", 4));
    std::filesystem::create_directory(dir.Path() / "folder");
    std::filesystem::create_symlink(file, dir.Path() / "link");
    struct Case
    {
        const char* what;
        std::string path;
        size_t limit;
        bool followLinks;
        EWholeFileRead result;
    };
    const Case cases[] = {
        {"a file", file, 4, false, EWholeFileRead::kRead},
        {"missing", dir.File("none"), 100, false, EWholeFileRead::kMissing},
        {"below a file", file + "/x", 100, false, EWholeFileRead::kMissing},
        {"a folder", dir.File("folder"), 100, true, EWholeFileRead::kNotAFile},
        {"a link not followed", dir.File("link"), 100, false, EWholeFileRead::kNotAFile},
        {"a link followed", dir.File("link"), 100, true, EWholeFileRead::kRead},
        {"one byte too large", file, 3, false, EWholeFileRead::kTooLarge},
        // Its size says 0, and then it gives bytes: it grew while it was read.
        {"grows while read", "/proc/self/status", 1u << 20, true, EWholeFileRead::kFailed},
    };
    for (const Case& c : cases)
    {
        std::string out = "kept";
        std::string why;
        EXPECT_EQ(ReadWholeFile(c.path, c.limit, c.followLinks, &out, &why), c.result) << c.what;
        EXPECT_EQ(out, c.result == EWholeFileRead::kRead ? std::string("ab\0c", 4) : "kept") << c.what;
        EXPECT_EQ(why.empty(), c.result == EWholeFileRead::kRead) << c.what;
    }
    // A short read, as a failing disk gives it, comes from the hook.
    FailWholeFileReadForTest(2);
    std::string out;
    EXPECT_EQ(ReadWholeFile(file, 4, false, &out), EWholeFileRead::kRead);
    EXPECT_EQ(ReadWholeFile(file, 4, false, &out), EWholeFileRead::kFailed);
    EXPECT_EQ(ReadWholeFile(file, 4, false, &out), EWholeFileRead::kRead);
}
} // namespace

} // namespace atomic_file_test
