/*
 * Checks the program's start and exit helpers: the command line switches, which addresses may be
 * opened, and which folder may be deleted and how. The file tests work on real files and links
 * inside a scratch folder. The last test starts the built game in a child process without its data
 * and looks at the exit code, the error text and the folders left behind.
 */
#include "app/GameEntry.h"
#include "support/TestPaths.h"

#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace game_entry_test {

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
    // cheats_on and -forcefullscreen count only as the whole line, with case and blanks mattering,
    // so adding a second word turns them off. The others are searched for in the line, and novfs
    // is found even inside "xnovfsx".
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
    // 506 blanks and the 5 letters make exactly 511 bytes, so the word just fits. In the line
    // above it starts at offset 511 and is not seen.
    EXPECT_TRUE(ParseCommandLine(std::string(506, ' ') + "novfs").noVfs);
}

TEST(GameEntryTest, OnlyWebAddressesAreOpenedAtExit)
{
    // The scheme may be in either case, but it must stand at the very start and have something
    // after it. A line break or a tab anywhere refuses the address.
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
    // One link to a folder and one to a file, both leading out of the tree. The links have to go
    // with the tree while keep.txt stays.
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
    // The path comes back when it may be deleted, and an empty string means no. The folder must
    // lie below the user data folder and carry the game's name; "elsewhere/Game" has the name but
    // not the place.
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co/Game", data, "Game"), data + "/Pub/Co/Game");
    EXPECT_EQ(DeletableGameFolder(data, data, "Game"), "");             // the user data folder itself
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co", data, "Game"), ""); // a parent
    EXPECT_EQ(DeletableGameFolder(data + "/Pub/Co/Game", data, ""), "");
    EXPECT_EQ(DeletableGameFolder("", data, "Game"), "");
    EXPECT_EQ(DeletableGameFolder(scratch.File("elsewhere/Game"), data, "Game"), "");

    // A level that is a link out of the user data folder.
    fs::create_directories(scratch.File("away/Game"));
    // As text the path lies below `data`, but it leads to away/Game, so comparing the strings
    // alone would accept it.
    fs::create_directory_symlink(scratch.File("away"), data + "/Linked");
    EXPECT_EQ(DeletableGameFolder(data + "/Linked/Game", data, "Game"), "");
}
// The game program started in `folder` with its own user folders; its exit code
// (-1000 when it did not end normally) and standard error.
int RunGameProgram(const ScratchFolder& root, const std::string& folder, std::string* errors)
{
    const std::string errFile = root.File("stderr.txt");
    const pid_t pid = fork();
    // The child leaves only through execl or _exit, so it never returns into the test framework.
    // 120, 121 and 122 tell which step failed before the game ran.
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(120);
        UseOwnUserFolders(root);
        // No display: the start must fail before it would open a window.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // Redirected before execl, because the started program inherits the open standard error.
        if (!freopen(errFile.c_str(), "w", stderr))
            _exit(121);
        const std::string program = TestBinaryDir() + "/src/game";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl failed, as a successful call does not return.
        _exit(122);
    }
    int status = 0;
    // The child has ended before its error file is read, so the text is complete.
    waitpid(pid, &status, 0);
    *errors = ScratchFolder::Read(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

TEST(GameEntryTest, AStartWithoutTheGameDataFailsAndMakesNoUserFolders)
{
    ScratchFolder root;
    for (const char* folder : {"empty", "home/data", "home/config", "run"})
        fs::create_directories(root.File(folder));
    fs::permissions(root.File("run"), fs::perms::owner_all, fs::perm_options::replace);

    std::string errors;
    const int code = RunGameProgram(root, root.File("empty"), &errors);
    EXPECT_NE(code, 0) << errors;
    // The helper's own codes are not 0 either, so they are ruled out by name; otherwise a game
    // that was not started would look like the failure expected here.
    EXPECT_NE(code, 120) << "the test could not enter the folder";
    EXPECT_NE(code, 122) << "the game program is missing: " << TestBinaryDir() + "/src/game";
    EXPECT_NE(errors.find("Data/main.res"), std::string::npos) << "what failed is said: " << errors;
    EXPECT_FALSE(fs::exists(root.File("home/data/Profiles")));
    EXPECT_TRUE(fs::is_empty(root.File("home/data"))) << "nothing is made before the game parameters are read";
    EXPECT_TRUE(fs::is_empty(root.File("empty")));
}
} // namespace

} // namespace game_entry_test
