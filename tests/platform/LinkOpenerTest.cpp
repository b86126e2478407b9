/*
 * Checks which addresses the link opener accepts and how an accepted one reaches the desktop's
 * opener program. The table test asks only the predicate. The fixture tests put a shell script
 * named xdg-open first on PATH, so a launch runs that script, and the file it writes is the only
 * trace the test can see of the other process. PATH belongs to the whole process, so it is put
 * back after each test.
 */
#include "platform/LinkOpener.h"

#include "SelfProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace link_opener_test {

TEST(LinkOpener, OnlyPlainWebAndMailAddressesPass)
{
    struct Case
    {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/page?a=1&b=2", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {nullptr, false},
        {"", false},
        {"http://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"/usr/bin/xterm", false},
        {"example.com", false},
        {"--help", false},
        {"-h http://example.com", false},
        {" https://example.com", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\x1b[31m", false},
        {"https:example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformIsOpenableLink(c.address), c.openable) << (c.address ? c.address : "(null)");
}

// A stand-in xdg-open on PATH records what it was given.
class LinkOpenerRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_OldPath = path ? path : "";
        m_Record = m_Folder.path / "record.txt";
        const auto script = m_Folder.path / "xdg-open";
        // The script writes the argument count and the first argument to a .part file and then
        // renames it, so once record.txt exists it is complete.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << m_Record.string() << ".part\"\n"
                              << "mv \"" << m_Record.string() << ".part\" \"" << m_Record.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The script's folder goes first to win over an installed xdg-open. The old PATH stays
        // behind it because the script still has to find mv.
        setenv("PATH", (m_Folder.path.string() + ":" + m_OldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_OldPath.c_str(), 1); }

    // Polls for at most 1000 steps of 5 ms, about five seconds. If no record comes, the stream
    // does not open and the empty result fails the caller's comparison instead of hanging the
    // test.
    std::string WaitForRecord()
    {
        for (int i = 0; i < 1000 && !std::filesystem::exists(m_Record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(m_Record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    selfproc::TempFolder m_Folder;
    std::filesystem::path m_Record;
    std::string m_OldPath;
};

TEST_F(LinkOpenerRun, AddressReachesTheOpenerAsOneUntouchedArgument)
{
    // A shell would split this at the space and the semicolon and run the substitutions. The
    // recorded count of 1 and the unchanged text show that none of this happened.
    const std::string address = "https://example.com/a b;touch pwned$(id)`id`&x='1'";
    ASSERT_TRUE(PlatformOpenLink(address.c_str()));
    EXPECT_EQ(WaitForRecord(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(LinkOpenerRun, RefusedAddressStartsNothing)
{
    EXPECT_FALSE(PlatformOpenLink("file:///etc/passwd"));
    EXPECT_FALSE(PlatformOpenLink("--version"));
    // A launched script would write its record a little later, so the check for its absence waits
    // first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(m_Record));
}

TEST_F(LinkOpenerRun, MissingOpenerIsAFailure)
{
    // With only the fixture's folder on PATH and the script removed from it, no xdg-open can be
    // found, even on a machine that has one.
    setenv("PATH", m_Folder.path.string().c_str(), 1);
    std::filesystem::remove(m_Folder.path / "xdg-open");
    EXPECT_FALSE(PlatformOpenLink("https://example.com/"));
}

} // namespace link_opener_test
