/*
 * Checks how the lock and its folder are named, then the claim itself between two processes. The
 * naming tests pass in all values as arguments. The claim tests point the environment at a scratch
 * folder, claim in this process, and in one of them start the program again, whose helper gives
 * the claim's answer as its exit code. Claim and environment belong to the whole process, so each
 * of these tests releases the claim and puts the variables back at its end.
 */
#include "platform/PlatformNullWindow.h"
#include "platform/SingleInstance.h"

#include "SelfProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace single_instance_test {

namespace
{
// Sixteen characters long; the offsets and the length limit in the naming test count on that.
const char kClass[] = "ENGINE__WNDCLASS";
const char kTitle[] = "Demo Adventure";

// The second start: tells by its exit code what the claim answered.
const bool kSecondStart = selfproc::RegisterHelper("second-start", [] {
    const SingleInstanceResult result = PlatformClaimSingleInstance(kClass, kTitle);
    // The codes stay clear of 125 (helper not found), 126 (execve failed) and -1 (killed or hung),
    // so a child that never claimed can't pass for an answer.
    return result == SingleInstanceResult::AlreadyRunning ? 10 : result == SingleInstanceResult::First ? 11 : 12;
});
}

TEST(SingleInstanceNaming, FolderIsTheRuntimeFolderElseAPrivateTemporaryOne)
{
    struct Case
    {
        const char* runtime;
        const char* tmp;
        const char* expected;
    };
    // An empty runtime folder counts as unset, and a trailing slash on the temporary folder isn't
    // doubled. The fallback name ends in the user number, here 1000, so users sharing /tmp get
    // different folders.
    const Case cases[] = {
        {"/run/user/1000", "/var/tmp", "/run/user/1000"},
        {nullptr, nullptr, "/tmp/ENGINE__WNDCLASS-1000"},
        {"", "/var/tmp/", "/var/tmp/ENGINE__WNDCLASS-1000"},
        {"relative/run", "relative/tmp", "/tmp/ENGINE__WNDCLASS-1000"},  // only absolute folders count
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleInstanceFolder(kClass, c.runtime, c.tmp, 1000), c.expected);
}

TEST(SingleInstanceNaming, NamesAreSafeFileNamesThatKeepTitlesApart)
{
    const std::string plain = SingleInstanceBaseName(kClass, kTitle);
    EXPECT_EQ(plain.rfind("ENGINE__WNDCLASS-Demo_Adventure-", 0), 0u) << plain;
    EXPECT_EQ(plain.size(), std::string("ENGINE__WNDCLASS-Demo_Adventure-").size() + 8);

    // "a/b" and "a_b" read the same once the slash is replaced, so only the eight characters at
    // the end can keep them apart. The title of 300 letters has to be shortened.
    const std::string titles[] = {"../../etc/passwd", "a/b", "a_b", ".hidden", std::string(300, 'x'),
                                  "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"};
    std::set<std::string> names;
    for (const std::string& title : titles)
    {
        const std::string name = SingleInstanceBaseName(kClass, title);
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        // Index 16 is the dash after the class name; searching from 17 finds the next one, after
        // the title.
        EXPECT_NE(name.find("-", 17), std::string::npos);
        // Class, dash, at most 48 characters of title, dash, and the eight closing characters: 74
        // in all.
        EXPECT_LE(name.size(), 16u + 1 + 48 + 1 + 8);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(titles)) << "titles that read alike must still get their own lock";
    // Two processes find the same lock only if the same title gives the same name each time.
    EXPECT_EQ(SingleInstanceBaseName(kClass, "a/b"), SingleInstanceBaseName(kClass, "a/b"));
}

TEST(SingleInstance, SecondStartIsRefusedAndKnocksOnTheFirst)
{
    selfproc::TempFolder root;
    const auto env = selfproc::PrivateHome(root.path);
    const std::string runtime = (root.path / "runtime").string();
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because setenv may invalidate the text getenv returned. Afterwards the old pointer
    // only tells whether the variable was set.
    const std::string saved = oldRuntime ? oldRuntime : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    ASSERT_EQ(PlatformClaimSingleInstance(kClass, kTitle), SingleInstanceResult::First);
    const std::string lock = runtime + "/" + SingleInstanceBaseName(kClass, kTitle) + ".lock";
    struct stat st;
    ASSERT_EQ(stat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the lock is the user's alone";

    PlatformNullWindow window(PlatformWindowDesc{});
    // `env` names the same runtime folder, so the child meets the lock claimed above; 10 means
    // AlreadyRunning.
    EXPECT_EQ(selfproc::Wait(selfproc::Start("second-start", env)), 10);

    PlatformEvent event;
    // The knock is noticed while polling, so the loop polls for about a second at most before
    // giving up.
    for (int i = 0; i < 200 && window.RaiseCount() == 0; ++i)
    {
        window.PollEvent(event);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(window.RaiseCount(), 1);

    // Once the first has ended, the next start is the first again.
    PlatformReleaseSingleInstance();
    EXPECT_EQ(selfproc::Wait(selfproc::Start("second-start", env)), 11);
    // The child that came first had nobody to knock on, so no knock may be waiting.
    EXPECT_FALSE(PlatformSingleInstanceTakeKnock());

    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstance, TemporaryFolderFallbackIsPrivate)
{
    selfproc::TempFolder root;
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = oldRuntime ? oldRuntime : "";
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    // The runtime folder would win over TMPDIR, so it has to go for the fallback to be used.
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", root.path.c_str(), 1);

    // A folder of that name that others may enter is closed first.
    const std::string folder = SingleInstanceFolder(kClass, nullptr, root.path.c_str(), getuid());
    std::filesystem::create_directory(folder);
    // The umask limits the mode a new folder gets; chmod sets the open mode exactly.
    chmod(folder.c_str(), 0777);
    EXPECT_EQ(PlatformClaimSingleInstance(kClass, kTitle), SingleInstanceResult::First);
    struct stat st;
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    PlatformReleaseSingleInstance();

    // A link planted in its place is not followed.
    std::filesystem::remove_all(folder);
    // The link's target exists, so a claim that followed the link would have a folder to write to,
    // and the emptiness check below would show it.
    std::filesystem::create_directory(root.path / "elsewhere");
    std::filesystem::create_directory_symlink(root.path / "elsewhere", folder);
    EXPECT_EQ(PlatformClaimSingleInstance(kClass, kTitle), SingleInstanceResult::Unchecked);
    EXPECT_TRUE(std::filesystem::is_empty(root.path / "elsewhere"));
    PlatformReleaseSingleInstance();

    // No else branch is needed: the variable was unset above and stays so.
    if (oldRuntime)
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    if (oldTmp)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace single_instance_test
