// Copies of extras in the documents folder of a test home: byte for byte, replaced on a
// second save, and written atomically; a hostile file or folder name from the data is
// refused and nothing lands outside "<documents>/<game_tech_name>"; failures are logged and
// answered false, and the wallpaper request goes to the desktop's setting.
#include "extras/ExtrasSaving.h"

#include "data/TGameParams.h"
#include "extras/CExtrasManager.h"
#include "extras/ExtrasFixture.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopWallpaper.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace extras_saving_test {

namespace fs = std::filesystem;

namespace
{
// Global because the starter is a plain function pointer and cannot carry a fixture with it. SetUp
// clears it for each test.
std::vector<std::vector<std::string>> g_Commands;

// Notes the command instead of running it, so no test changes the wallpaper of the machine it runs
// on. It reports success each time.
bool RecordCommand(const std::vector<std::string>& argv)
{
    g_Commands.push_back(argv);
    return true;
}

// Gives each test a home folder of its own through the environment, a small set of sprites and the
// standard groups. The folder, the variables and the command starter are in place before anything
// is saved.
class ExtrasSavingTest : public ExtrasFixture
{
protected:
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        home = sandbox.folder.File("home");
        fs::create_directories(home + "/.config");
        SetEnv("HOME", home);
        SetEnv("XDG_CONFIG_HOME", home + "/.config");
        SetEnv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        g_Commands.clear();
        PlatformSetWallpaperStarter(&RecordCommand);
        // Another fixture may have left a file system in place; ownVfs remembers whether this one
        // made it and so has to delete it.
        if (!g_Vfs)
        {
            g_Vfs = CreateVfs();
            ownVfs = true;
        }
        // The length is given because the bytes contain a zero: 8 before it, the zero and 7
        // letters make 16. Without it the string would end at the zero, and a copy cut off there
        // would go unnoticed.
        picture = std::string("\x89PNG\r\n\x1a\n\0picture", 16);
        pictureFile = sandbox.folder.Write("data/concept.png", picture);
        // The sprites "concept_0" and "wall_0" share the texture whose file exists, while
        // "concept_1" points to a file that is never written and serves the failure test.
        const std::string script = sandbox.folder.Write(
            "extras.res", "Texture \"tex_concept\" { filename = \"" + pictureFile +
                              "\" }\nSprite \"concept_0\" { texture = \"tex_concept\" rect = 0, 0, 4, 4 }\n"
                              "Sprite \"wall_0\" { texture = \"tex_concept\" rect = 0, 0, 4, 4 }\n"
                              "Texture \"tex_gone\" { filename = \"" + sandbox.folder.File("gone.png") +
                              "\" }\nSprite \"concept_1\" { texture = \"tex_gone\" rect = 0, 0, 4, 4 }\n");
        resources = std::make_unique<CResourceManager>(script.c_str());
        ASSERT_TRUE(LoadStandardGroups());
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    }
    void TearDown() override
    {
        // The resources go before the file system they were loaded with.
        resources.reset();
        if (ownVfs)
        {
            delete static_cast<CVfs*>(g_Vfs);
            g_Vfs = nullptr;
        }
        PlatformSetWallpaperStarter(nullptr);
        // The flag tells a variable that was unset from one that was empty, so the former is
        // removed again and not left behind as an empty string.
        for (auto& [name, value] : saved)
            if (value.second)
                setenv(name.c_str(), value.first.c_str(), 1);
            else
                unsetenv(name.c_str());
        ExtrasFixture::TearDown();
    }
    void SetEnv(const std::string& name, const std::string& value)
    {
        // Only the value from before the first change is kept. A test that sets
        // XDG_CURRENT_DESKTOP again after SetUp must not make SetUp's "ubuntu:GNOME" the value to
        // restore.
        if (!saved.count(name))
        {
            const char* old = std::getenv(name.c_str());
            saved[name] = {old ? old : "", old != nullptr};
        }
        setenv(name.c_str(), value.c_str(), 1);
    }
    // Every file below the test home, relative to it.
    std::vector<std::string> FilesInHome() const
    {
        std::vector<std::string> files;
        // Only regular files are listed, so the folders made by SetUp do not count and a fresh
        // home gives an empty list.
        for (const auto& entry : fs::recursive_directory_iterator(home))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), home).generic_string());
        return files;
    }
    // Goes by position, not by id, and hands out the manager's own element, so a test can change
    // its fields for the next save.
    TExtraElement& StateElement(int kind, int position)
    {
        return *g_ExtrasManager.GetGroup(kind, false)->GetElementAt(position);
    }

    std::string home;
    std::string picture;
    std::string pictureFile;
    std::unique_ptr<CResourceManager> resources;
    // Name of each changed variable, with its old value and whether it was set at all.
    std::map<std::string, std::pair<std::string, bool>> saved;
    bool ownVfs = false;
};

TEST_F(ExtrasSavingTest, APictureIsCopiedByteForByteIntoTheGamesDocumentsFolder)
{
    EXPECT_TRUE(SaveExtraImageToDocuments(0, resources.get()));
    // Neither Documents nor the game's folder exists beforehand, so the save has to create both.
    const std::string target = home + "/Documents/ExtrasTest/concept0.png";
    EXPECT_EQ(ScratchFolder::Read(target), picture);
    // Compares the files once more with a tool from outside, where exit code 0 means they are
    // identical.
    EXPECT_EQ(std::system(("cmp -s '" + pictureFile + "' '" + target + "'").c_str()), 0);
    // Saved again: the file is replaced, and nothing else is left beside it.
    ScratchFolder::Read(target);
    // Different content is put in the way, so a save that kept an existing file would be noticed.
    sandbox.folder.Write("home/Documents/ExtrasTest/concept0.png", "old");
    EXPECT_TRUE(SaveExtraImageToDocuments(0, resources.get()));
    EXPECT_EQ(ScratchFolder::Read(target), picture);
    // Exactly one file: a temporary one left over from the atomic write would show up here.
    EXPECT_EQ(FilesInHome(), (std::vector<std::string>{"Documents/ExtrasTest/concept0.png"}));
}

TEST_F(ExtrasSavingTest, TheXdgDocumentsFolderIsUsedWhenTheUserNamesOne)
{
    // The entry is read from the XDG_CONFIG_HOME set up for the test, and its $HOME has to be
    // expanded to the test home.
    sandbox.folder.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_TRUE(SaveExtraImageToDocuments(0, resources.get()));
    EXPECT_EQ(ScratchFolder::Read(home + "/Papers/ExtrasTest/concept0.png"), picture);
}

TEST_F(ExtrasSavingTest, AWallpaperIsCopiedAndHandedToTheDesktop)
{
    EXPECT_TRUE(SetExtraAsWallpaper(0, resources.get()));
    const std::string target = home + "/Documents/ExtrasTest/wall0.png";
    EXPECT_EQ(ScratchFolder::Read(target), picture);
    ASSERT_EQ(g_Commands.size(), 3u);
    // The command is a list of arguments and the picture is given as a file URI. The other two
    // commands set the dark variant and the picture options.
    EXPECT_EQ(g_Commands[0], (std::vector<std::string>{"gsettings", "set", "org.gnome.desktop.background",
                                                        "picture-uri", "file://" + target}));
    // Without a known desktop the copy stays and the request is logged.
    SetEnv("XDG_CURRENT_DESKTOP", "");
    // Cleared so that the empty list below speaks for the second request alone. That request still
    // answers true, because the copy was made.
    g_Commands.clear();
    EXPECT_TRUE(SetExtraAsWallpaper(0, resources.get()));
    EXPECT_TRUE(g_Commands.empty());
}

TEST_F(ExtrasSavingTest, HostileNamesAreRefusedAndNothingIsWrittenOutsideTheFolder)
{
    // Either the file name or the game's folder is bad in each case, never both, so each check has
    // to refuse on its own.
    const struct
    {
        const char* name;
        std::string saveFilename;
        std::string techName;
    } cases[] = {
        {"parent in the file name", "../../escaped.png", "ExtrasTest"},
        {"separator in the file name", "sub/escaped.png", "ExtrasTest"},
        {"dot dot", "..", "ExtrasTest"},
        {"control character", "a\nb.png", "ExtrasTest"},
        {"empty file name", "", "ExtrasTest"},
        {"parent as the game folder", "fine.png", ".."},
        {"separator in the game folder", "fine.png", "a/../.."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StateElement(ET_CONCEPT_ART, 0).save_filename = c.saveFilename;
        g_GameParams.game_tech_name = c.techName;
        EXPECT_FALSE(SaveExtraImageToDocuments(0, resources.get()));
        // From the game's folder, "../../escaped.png" would land in the home itself, which this
        // listing covers.
        EXPECT_TRUE(FilesInHome().empty());
    }
    EXPECT_NE(Log().find("save_filename \"../../escaped.png\" of element 0 is not a plain file name; refused"),
              std::string::npos);
    EXPECT_NE(Log().find("game_tech_name \"..\" is not a plain folder name; refused"), std::string::npos);
    // One level above the home, where the listing does not reach.
    EXPECT_FALSE(fs::exists(sandbox.folder.File("escaped.png")));
}

TEST_F(ExtrasSavingTest, AGameFolderThatIsALinkIsNotWrittenThrough)
{
    const std::string outside = sandbox.folder.File("outside");
    fs::create_directories(outside);
    fs::create_directories(home + "/Documents");
    // The name "ExtrasTest" is a plain one and passes the name check, so the refusal has to come
    // from looking at the folder itself.
    fs::create_directory_symlink(outside, home + "/Documents/ExtrasTest");
    EXPECT_FALSE(SaveExtraImageToDocuments(0, resources.get()));
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(ExtrasSavingTest, FailuresAreLoggedAndAnsweredFalse)
{
    EXPECT_FALSE(SaveExtraImageToDocuments(5, resources.get()));   // no such position
    EXPECT_FALSE(SaveExtraImageToDocuments(0, nullptr));            // no resources
    EXPECT_FALSE(SaveExtraImageToDocuments(1, resources.get()));   // the texture file is gone
    EXPECT_FALSE(SaveExtraMusicToDocuments(nullptr));
    EXPECT_FALSE(SaveExtraMusicToDocuments(&StateElement(ET_MUSIC, 0))); // undeclared sound
    // A write that fails leaves an earlier copy whole.
    ASSERT_TRUE(SaveExtraImageToDocuments(0, resources.get()));
    const std::string target = home + "/Documents/ExtrasTest/concept0.png";
    picture = ScratchFolder::Read(target);
    // The source changes after the first save, so a copy that was overwritten in part or in full
    // would differ from the one read before.
    sandbox.folder.Write("data/concept.png", "new content");
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(SaveExtraImageToDocuments(0, resources.get()));
    // Switched off again before the checks, since the setting would otherwise outlast this test.
    FailAtomicWriteForTest(0);
    EXPECT_EQ(ScratchFolder::Read(target), picture);
    const std::string log = Log();
    // One line for each failure above. The message about "concept_0" belongs to the call without
    // resources, where the element is found but its sprite cannot be resolved.
    for (const char* line : {"no element at position 5", "the sprite \"concept_0\" has no texture file",
                             "gone.png; nothing is saved", "no music element", "the sound \"track_a\" has no file",
                             "the file is not saved"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST(DesktopWallpaperTest, TheCommandsFollowTheDesktop)
{
    // The blank and the percent sign have to be escaped in a URI: "a b" becomes "a%20b" and
    // "w%1.png" becomes "w%251.png".
    const std::string path = "/home/a b/Documents/G/w%1.png";
    // The desktop variable is a list separated by colons; GNOME as the second entry is enough.
    const auto gnome = PlatformWallpaperCommands("Budgie:GNOME", path);
    ASSERT_EQ(gnome.size(), 3u);
    EXPECT_EQ(gnome[0].back(), "file:///home/a%20b/Documents/G/w%251.png");
    EXPECT_EQ(gnome[1][3], "picture-uri-dark");
    EXPECT_EQ(gnome[2], (std::vector<std::string>{"gsettings", "set", "org.gnome.desktop.background",
                                                   "picture-options", "stretched"}));
    EXPECT_EQ(PlatformWallpaperCommands("KDE", path), (std::vector<std::vector<std::string>>{
                                                          {"plasma-apply-wallpaperimage", path}}));
    // Here the last argument is the bare path, without the URI form and its escapes.
    EXPECT_EQ(PlatformWallpaperCommands("MATE", path)[0].back(), path);
    EXPECT_EQ(PlatformWallpaperCommands("X-Cinnamon", path)[0][2], "org.cinnamon.desktop.background");
    EXPECT_TRUE(PlatformWallpaperCommands("XFCE", path).empty());
    // A relative path gives no commands even for a known desktop.
    EXPECT_TRUE(PlatformWallpaperCommands("GNOME", "relative.png").empty());
}
} // namespace

} // namespace extras_saving_test
