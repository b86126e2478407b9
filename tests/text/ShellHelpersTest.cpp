// The child-element readers, the profile-name placeholder and splitting.
#include "shell/ShellHelpers.h"

#include "profiles/CProfileManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace shell_helpers_test {

namespace
{
// The element returned belongs to doc and is valid only while doc lives. It is null when the text
// has no root, so callers assert on it before reading.
TiXmlElement* Root(TiXmlDocument& doc, const char* xml)
{
    doc.Parse(xml);
    return doc.RootElement();
}
} // namespace

TEST(XmlReaders, ChildTextsAndDefaults)
{
    TiXmlDocument doc;
    TiXmlElement* e = Root(doc, "<r><b1>false</b1><b2>0</b2><b3>00</b3><b4></b4><i>  -12abc</i><f>2.5e1</f>"
                                "<n>x</n><w a=' first second'/></r>");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(XmlReadBool(e, "b1", false)); // only "0" is false
    EXPECT_FALSE(XmlReadBool(e, "b2", true));
    // The whole text is compared with "0", not its numeric value, so "00" counts as true.
    EXPECT_TRUE(XmlReadBool(e, "b3", false));
    EXPECT_TRUE(XmlReadBool(e, "b4", true)); // empty: the default
    EXPECT_FALSE(XmlReadBool(e, "missing", false));
    // Leading blanks are skipped and reading stops at the first character that is no digit: "
    // -12abc" gives -12.
    EXPECT_EQ(XmlReadInt(e, "i", 5), -12);
    EXPECT_EQ(XmlReadInt(e, "n", 5), 0); // no number: 0, not the default
    EXPECT_EQ(XmlReadInt(e, "missing", 5), 5);
    EXPECT_FLOAT_EQ(XmlReadFloat(e, "f", 1.0f), 25.0f);
    EXPECT_EQ(XmlGetChildText(nullptr, "i"), "");
    EXPECT_EQ(XmlGetChildText(e, nullptr), "");
    // The blank before the word is skipped and the next blank ends it, so " first second" gives
    // "first".
    EXPECT_EQ(XmlReadAttributeWord(e->FirstChildElement("w"), "a"), "first");
    EXPECT_EQ(XmlReadAttributeWord(e->FirstChildElement("w"), "none"), "");
}

TEST(XmlReaders, PointsFromChildrenOrAttributes)
{
    TiXmlDocument doc;
    TiXmlElement* e = Root(doc, "<r><pos x='7'><x>5</x><y>6</y></pos><half><x>3</x></half><attr x='1.5' y='-2'/></r>");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(XmlReadPoint(e, "pos", 10, 20), engVector(7, 6)); // the attribute wins
    // Each coordinate falls back separately: x is read from the child, y takes the default 20.
    EXPECT_EQ(XmlReadPoint(e, "half", 10, 20), engVector(3, 20));
    EXPECT_EQ(XmlReadPoint(e, "attr", 10, 20), engVector(1.5f, -2));
    EXPECT_EQ(XmlReadPoint(e, "missing", 10, 20), engVector(0, 0)); // not the defaults
}

TEST(SplitStringTest, PiecesBetweenDelimiters)
{
    // A run of delimiters counts as one, so "a||b" gives two pieces. A leading delimiter yields no
    // piece, but a trailing one leaves an empty piece at the end, and an empty text gives one
    // empty piece. Every character of the delimiter string separates on its own.
    struct Case
    {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a||b", "|", {"a", "b"}},
        {"|a|", "|", {"a", ""}},
        {"", "|", {""}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases)
    {
        // The vector starts with an entry to prove that SplitString appends and does not clear its
        // output.
        std::vector<std::string> out = {"kept"};
        SplitString(out, c.text, c.delimiters);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(ProfileName, EveryPlaceholderWithoutRescanning)
{
    EXPECT_EQ(ExpandProfileName(L"Hi __PROFILE_NAME__!"), L"Hi __PROFILE_NAME__!"); // no source
    SetProfileNameSource(&CurrentProfileName);
    g_ProfileManager.m_Profiles.clear();
    // With a source set but no profile to name, the placeholder stays in the text.
    EXPECT_EQ(ExpandProfileName(L"Hi __PROFILE_NAME__!"), L"Hi __PROFILE_NAME__!");

    CProfile profile;
    // The name contains the placeholder itself. If inserted text were scanned again, the expansion
    // would repeat without end.
    profile.m_Name = L"__PROFILE_NAME__Ann";
    g_ProfileManager.m_Profiles[profile.m_Name] = profile;
    g_ProfileManager.SetCurrentProfile(profile.m_Name);
    EXPECT_EQ(ExpandProfileName(L"__PROFILE_NAME__, __PROFILE_NAME__"),
              L"__PROFILE_NAME__Ann, __PROFILE_NAME__Ann");
    // There is no fixture here, so the test itself must empty the profile globals and clear the
    // source for those that follow.
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    SetProfileNameSource(nullptr);

    // Only the low byte of each character is kept: U+0141 becomes 0x41, which is "A".
    EXPECT_EQ(WideToNarrowTruncate(L"A\u0141"), std::string("A\x41", 2));
}

} // namespace shell_helpers_test
