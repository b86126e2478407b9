// The resolver every data path passes: backslashes and letter case as the data spell
// them, matched against the disk component by component.
#include "platform/PathResolver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace vfs_path_resolver_test {

namespace
{
TEST(PathResolver, MatchesEachComponentWithoutRegardToCase)
{
    ScratchFolder dir;
    dir.Write("Data/Scripts/System/Localization.xml", "x");
    dir.Write("Data/textures/Logo.PNG", "x");
    const std::string root = dir.File("");
    const std::pair<std::string, std::string> cases[] = {
        {"Data/Scripts/System/Localization.xml", "Data/Scripts/System/Localization.xml"},
        {"data\\scripts\\system\\localization.XML", "Data/Scripts/System/Localization.xml"},
        {"DATA/TEXTURES/logo.png", "Data/textures/Logo.PNG"},
        // What matches nothing is kept as given, from that component on.
        {"data/Missing/localization.xml", "Data/Missing/localization.xml"},
        {"data\\scripts\\new.xml", "Data/Scripts/new.xml"},
        {"Data//Scripts", "Data//Scripts"},
        {"data/./scripts/../textures", "Data/./Scripts/../textures"},
        {"", ""},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(ResolvePath(root + given), root + expected) << given;
}

TEST(PathResolver, RelativePathsResolveAgainstTheWorkingFolderAndExactNamesWin)
{
    ScratchFolder dir;
    dir.Write("Data/a.txt", "upper");
    dir.Write("data/A.txt", "lower");
    ScopedWorkingFolder cwd(dir.Path());
    EXPECT_EQ(ResolvePath("data/A.txt"), "data/A.txt");
    EXPECT_EQ(ResolvePath("Data/a.txt"), "Data/a.txt");
    // Without an exact match the first spelling in byte order is taken.
    EXPECT_EQ(ResolvePath("DATA\\a.TXT"), "Data/a.txt");
    EXPECT_EQ(ResolvePath("nothing/here"), "nothing/here");
}

TEST(PathResolver, NameComparisonFoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(NamesEqualNoCase("Data", "dATA"));
    EXPECT_FALSE(NamesEqualNoCase("Data", "Data2"));
    EXPECT_FALSE(NamesEqualNoCase("\xC3\xA9", "\xC3\x89")); // é and É stay different
    EXPECT_FALSE(NamesEqualNoCase("[", "{"));
}
}

} // namespace vfs_path_resolver_test
