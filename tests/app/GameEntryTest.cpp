#include "app/GameEntry.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
struct SwitchCase
{
    const char* line;
    bool fullScreen, advancedLog, cheats, noVfs, fastHint;
};

TEST(GameEntryTest, SwitchesMatchWholeLineOrAnywhere)
{
    const SwitchCase cases[] = {
        {"", false, false, false, false, false},
        {"cheats_on", false, false, true, false, false},
        {"cheats_on log_adv", false, true, false, false, false},
        {" cheats_on", false, false, false, false, false},
        {"Cheats_on", false, false, false, false, false},
        {"-forcefullscreen", true, false, false, false, false},
        {"-forcefullscreen novfs", false, false, false, true, false},
        {"xnovfsx", false, false, false, true, false},
        {"log_adv novfs fast_hint", false, true, false, true, true},
    };
    for (const SwitchCase& c : cases) {
        const TShellSwitches s = ParseCommandLine(c.line);
        EXPECT_EQ(s.forceFullScreen, c.fullScreen) << c.line;
        EXPECT_EQ(s.advancedLog, c.advancedLog) << c.line;
        EXPECT_EQ(s.cheats, c.cheats) << c.line;
        EXPECT_EQ(s.noVfs, c.noVfs) << c.line;
        EXPECT_EQ(s.fastHint, c.fastHint) << c.line;
    }
}

TEST(GameEntryTest, OnlyTheFirst511BytesAreLookedAt)
{
    EXPECT_FALSE(ParseCommandLine(std::string(511, ' ') + "novfs").noVfs);
    EXPECT_TRUE(ParseCommandLine(std::string(506, ' ') + "novfs").noVfs);
}

TEST(GameEntryTest, OnlyWebAddressesAreOpenedAtExit)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com/offer", true}, {"HTTPS://example.com", true}, {"https://", false},
        {"mailto:sales@example.com", false}, {"file:///etc/passwd", false}, {"offer.html", false},
        {"-o http://example.com", false}, {"http://example.com/\nrm", false}, {"http://a\tb", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsAdvertisementAddress(text), expected) << text;
}

TEST(GameEntryTest, DeleteFolderTreeRemovesReadOnlyFilesAndNeverFollowsLinks)
{
    ScratchFolder scratch;
    const std::string outside = scratch.Write("outside/keep.txt", "keep");
    const std::string ro = scratch.Write("game/sub/readonly.txt", "x");
    fs::permissions(ro, fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directory_symlink(scratch.File("outside"), scratch.File("game/link"));
    fs::create_symlink(outside, scratch.File("game/sub/filelink"));

    EXPECT_TRUE(DeleteFolderTree(scratch.File("game")));
    EXPECT_FALSE(fs::exists(scratch.File("game")));
    EXPECT_TRUE(fs::exists(outside));

    // A link given as the folder itself is refused.
    fs::create_directory_symlink(scratch.File("outside"), scratch.File("alias"));
    EXPECT_FALSE(DeleteFolderTree(scratch.File("alias")));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_FALSE(DeleteFolderTree(""));
}

TEST(GameEntryTest, OnlyTheGamesOwnFolderMayBeDeleted)
{
    ScratchFolder scratch;
    const std::string data = scratch.File("data");
    fs::create_directories(data + "/Pub/Co/Game");
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co/Game", data, "Game"), data + "/Pub/Co/Game");
    EXPECT_EQ(DeletableGameFolder(data, data, "Game"), "");             // the user data folder itself
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co", data, "Game"), ""); // a parent
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co/Game", data, ""), "");
    EXPECT_EQ(DeletableGameFolder("", data, "Game"), "");
    EXPECT_EQ(DeletableGameFolder(scratch.File("elsewhere/Game"), data, "Game"), "");

    // A level that is a link out of the user data folder.
    fs::create_directories(scratch.File("away/Game"));
    fs::create_directory_symlink(scratch.File("away"), data + "/Linked");
    EXPECT_EQ(DeletableGameFolder(data + "/Linked/Game", data, "Game"), "");
}
} // namespace
