// The editor's open-file window over a small game folder: folders before files, each sorted
// ignoring case, hidden names left out, linked folders entered like folders; it never goes
// above the game's folder and gives back paths relative to it. The shared path check tells game
// paths from paths that lead elsewhere.
#include "editor/CFileBrowser.h"

#include "shell/GameFolderPath.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace file_browser_test {

namespace
{
std::vector<std::string> Shown(const CFileBrowser& browser)
{
    std::vector<std::string> names;
    for (const CFileBrowser::TEntry& entry : browser.Entries())
        names.push_back(entry.folder ? entry.name + "/" : entry.name);
    return names;
}

class FileBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game.Write("game/Data/Sprites/box.png", "x");
        game.Write("game/Data/Sprites/Anchor.png", "x");
        game.Write("game/Data/main.res", "x");
        game.Write("game/bench/run.sh", "x");
        game.Write("game/.git/HEAD", "x");
        game.Write("game/readme.txt", "x");
        game.Write("elsewhere/secret.png", "x");
        std::filesystem::create_symlink(game.Path() / "elsewhere", game.Path() / "game" / "Linked");
    }

    ScratchFolder game;
};

TEST_F(FileBrowserTest, ListsFoldersFirstEntersThemAndNeverGoesAboveTheGameFolder)
{
    CFileBrowser browser(game.Path() / "game");
    browser.Open();
    EXPECT_TRUE(browser.IsOpen());
    EXPECT_EQ(browser.Folder(), "");
    EXPECT_EQ(Shown(browser), (std::vector<std::string>{"bench/", "Data/", "Linked/", "readme.txt"}));
    EXPECT_FALSE(browser.Up()) << "above the game's folder";
    EXPECT_FALSE(browser.Enter("readme.txt")) << "a file is not a folder";
    EXPECT_FALSE(browser.Enter("..")) << "only listed folders are entered";
    EXPECT_EQ(browser.Folder(), "");

    ASSERT_TRUE(browser.Enter("Data"));
    ASSERT_TRUE(browser.Enter("Sprites"));
    EXPECT_EQ(browser.Folder(), "Data/Sprites");
    EXPECT_EQ(Shown(browser), (std::vector<std::string>{"Anchor.png", "box.png"}));
    EXPECT_EQ(browser.PathOf("box.png"), "Data/Sprites/box.png");
    EXPECT_EQ(browser.PathOf("missing.png"), "");
    EXPECT_EQ(browser.PathOf("../main.res"), "") << "only listed files are given back";
    ASSERT_TRUE(browser.Up());
    EXPECT_EQ(browser.Folder(), "Data");
    EXPECT_EQ(browser.PathOf("main.res"), "Data/main.res");
    ASSERT_TRUE(browser.Up());
    EXPECT_FALSE(browser.Up());

    // A linked folder is entered like any other; its files are named through the link.
    ASSERT_TRUE(browser.Enter("Linked"));
    EXPECT_EQ(browser.PathOf("secret.png"), "Linked/secret.png");

    // Opening again starts at the game's folder.
    browser.Open();
    EXPECT_EQ(browser.Folder(), "");
}

// The one check of the editor's windows for a path typed or read from a description, and the
// key under which the resolver reads two names as one file.
TEST(GameFolderPathTest, TellsPathsInsideTheGameFolderFromPathsThatLeadElsewhere)
{
    struct Case
    {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {"Data/Sprites/box.png", true},
        {"Data\\Sprites\\box.png", true},
        {"box.png", true},
        {"Data/..box.png", true}, // a name, not a step up
        {"./Data/box.png", true},
        {"", false},
        {"..", false},
        {"../box.png", false},
        {"Data/../../box.png", false},
        {"Data\\..\\..\\box.png", false},
        {"Data/..", false},
        {"/etc/passwd", false},
        {"\\Game\\box.png", false},
        {"C:\\Game\\box.png", false},
        {"C:box.png", false},
        {"Data/C:box.png", false}, // a stream name, or a drive further in
        {"Data/box\n.png", false},
        {"Data/box\x7f.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGameFolderPath(c.path), c.inside) << c.path;

    EXPECT_EQ(GameFileKey("Data\\Sprites\\Rope.PNG"), GameFileKey("data/sprites/rope.png"));
    // The resolver matches ASCII letters alone in any case.
    EXPECT_NE(GameFileKey("Канат.xml"), GameFileKey("канат.xml"));
}
} // namespace
} // namespace file_browser_test
