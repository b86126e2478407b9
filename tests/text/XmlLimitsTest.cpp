// Nesting and size limits checked before XML text reaches the parser, and reading a file
// through the file system.
#include "shell/CVfs.h"
#include "shell/TextRoutines.h"
#include "shell/XmlInputLimits.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace xml_limits_test {

namespace
{
// Repeats the opening text without closing anything, so with the default "<a>" each repetition is
// one level deeper.
std::string Nested(int depth, const std::string& open = "<a>")
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    return s;
}

bool Within(const std::string& text)
{
    return XmlWithinLimits(text.data(), text.size());
}
} // namespace

TEST(XmlLimits, CountsOnlyRealNesting)
{
    // The limit is inclusive: exactly XML_MAX_DEPTH open elements pass and one more is refused.
    EXPECT_TRUE(Within(Nested(XML_MAX_DEPTH)));
    EXPECT_FALSE(Within(Nested(XML_MAX_DEPTH + 1)));
    EXPECT_TRUE(Within(Nested(5000, "<a/>")));             // siblings, not nesting
    EXPECT_TRUE(Within(Nested(5000, "<a></a>")));
    EXPECT_TRUE(Within("<!--" + Nested(5000) + "-->"));    // inside a comment
    EXPECT_TRUE(Within("<![CDATA[" + Nested(5000) + "]]>"));
    EXPECT_TRUE(Within(Nested(5000, "<a b='>'/>")));       // '>' inside a quoted value
    EXPECT_TRUE(Within("<?xml version=\"1.0\"?><!DOCTYPE x><r/>"));
    // The outer r brings the depth to XML_MAX_DEPTH + 1, so elements with attributes count like
    // plain ones.
    EXPECT_FALSE(Within("<r>" + Nested(XML_MAX_DEPTH, "<a x=\"1\">")));
    EXPECT_TRUE(Within(""));
    // A null pointer is refused even with length 0, unlike the empty string above.
    EXPECT_FALSE(XmlWithinLimits(nullptr, 0));
}

TEST(XmlLimits, ParsesFromAGuardedCopy)
{
    TiXmlDocument doc;
    const std::string text = "<root><item>v</item></root>";
    ASSERT_TRUE(ParseXmlText(&doc, text.data(), text.size()));
    ASSERT_NE(doc.FirstChildElement("root"), nullptr);

    // A lead byte right at the end of the text.
    TiXmlDocument cut;
    // E0 announces a three-byte UTF-8 character, but the text ends right after it. A parser that
    // trusts the lead byte would read two bytes past the text.
    const std::string truncated = "<font><char id=\"1\" x=\"\xE0";
    // True means only that the text was accepted and handed to the parser; errors in the XML
    // itself show in the document's Error().
    EXPECT_TRUE(ParseXmlText(&cut, truncated.data(), truncated.size()));
    EXPECT_TRUE(cut.Error());

    TiXmlDocument deep;
    const std::string tooDeep = Nested(100000);
    EXPECT_FALSE(ParseXmlText(&deep, tooDeep.data(), tooDeep.size()));
    // The text was refused before parsing, so the document stays empty.
    EXPECT_EQ(deep.RootElement(), nullptr);
}

TEST(XmlLimits, VfsParseXmlFileReadsThroughTheFileSystem)
{
    ScratchFolder folder;
    // The file system must exist before the first read, since VfsParseXmlFile takes no file system
    // argument and works through this global.
    g_Vfs = CreateVfs();
    TiXmlDocument doc;
    EXPECT_FALSE(VfsParseXmlFile(nullptr, &doc));
    EXPECT_FALSE(VfsParseXmlFile(folder.File("missing.xml").c_str(), &doc));
    EXPECT_TRUE(VfsParseXmlFile(folder.Write("ok.xml", "<Sounds><s/></Sounds>").c_str(), &doc));
    EXPECT_NE(doc.FirstChildElement("Sounds"), nullptr);
    TiXmlDocument broken;
    // As with ParseXmlText, unclosed elements still give true, so a caller that needs a
    // well-formed file must also ask the document for errors.
    EXPECT_TRUE(VfsParseXmlFile(folder.Write("broken.xml", "<Sounds><s>").c_str(), &broken));
    // No fixture cleans up here, so the global is deleted and cleared for the tests that follow.
    delete g_Vfs;
    g_Vfs = nullptr;
}

} // namespace xml_limits_test
