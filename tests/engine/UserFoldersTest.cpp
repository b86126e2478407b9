// The user's writable folders and the check of names from outside input.
#include "platform/UserFolders.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace user_folders_test {

namespace
{
// Sets (or unsets) an environment variable for the scope of a test.
class ScopedEnv
{
public:
    // The old value is copied before the environment changes, because the pointer from getenv may
    // not survive setenv or unsetenv. A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_name;
    // Empty when the variable was unset before, which the destructor must tell apart from one set
    // to an empty string.
    std::optional<std::string> m_old;
};

TEST(UserFolders, DataFolderFollowsXdgWithTheUsualDefault)
{
    ScopedEnv home("HOME", "/home/tester");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/share/");
        EXPECT_EQ(UserDataFolder(), "/data/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path"); // not absolute: ignored
        EXPECT_EQ(UserDataFolder(), "/home/tester/.local/share");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "/home/tester/.local/share");
    // Saves /home/tester and puts it back before the outer home object restores the earlier value,
    // since locals are destroyed in reverse order.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "");
}

TEST(UserFolders, DocumentsFolderFromUserDirsElseDocuments)
{
    ScratchFolder dir;
    const std::string home = dir.File("home");
    ScopedEnv h("HOME", home.c_str());
    // A value from the surrounding environment could otherwise replace the .config folder under
    // the scratch HOME.
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(UserDocumentsFolder(), home + "/Documents");

    dir.Write("home/.config/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                             "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
    EXPECT_EQ(UserDocumentsFolder(), home + "/Papiere");

    dir.Write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n");
    ScopedEnv c("XDG_CONFIG_HOME", dir.File("cfg").c_str());
    EXPECT_EQ(UserDocumentsFolder(), "/srv/docs");
}

TEST(UserFolders, OnlyPlainNamesPassTheCheck)
{
    for (const char* good : {"Player", "Ann Smith", "\xC3\xA9t\xC3\xA9", "a.b", "Wait...", "name-1_2"})
        EXPECT_TRUE(IsSafeFileName(good)) << good;
    // These are std::string so that the nul case keeps its explicit length of 5; as a C string it
    // would end early and read as a plain name.
    for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("a\\b"), std::string("../x"), std::string("tab\there"),
                                  std::string("line\nbreak"), std::string("nul\0x", 5), std::string("del\x7F")})
        EXPECT_FALSE(IsSafeFileName(bad)) << bad;
}
}

} // namespace user_folders_test
