/*
 * Checks how CDebugInfo turns the debug_info element into mode objects and bit flags, and how its
 * message lines age. Most parameter tests feed it a parsed string; one goes through Load and a
 * real file in a scratch working folder. The remaining tests cover the border arithmetic and the
 * lifetime of lines, which Update counts down.
 */
#include "app/CDebugInfo.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace debug_info_test {

namespace
{
// The element returned belongs to `doc`, so `doc` must outlive its use. It is null when the root
// has another name.
const TiXmlElement* Parse(TiXmlDocument& doc, const char* xml)
{
    doc.Parse(xml);
    return doc.FirstChildElement("Game_Params");
}

TEST(DebugInfoTest, ModesAndControlInfoAreReadFromTheParameters)
{
    TiXmlDocument doc;
    CDebugInfo info;
    // Three of the six children count: the mode without a type, the unknown type and the element
    // that is not a mode are skipped. The kinds are bits, so the flags add up to 2 + 4 + 8 = 14.
    info.LoadFrom(Parse(doc, R"(<Game_Params><debug_info>
        <mode type="ipad_screen_border"/>
        <mode><ctrl_info>name</ctrl_info></mode>
        <mode type="ctrl_info"><ctrl_type>text</ctrl_type><ctrl_info>  name | rect </ctrl_info></mode>
        <mode type="hint_target"/>
        <mode type="unknown"/>
        <other/>
    </debug_info></Game_Params>)"));
    ASSERT_EQ(info.modes.size(), 3u);
    EXPECT_EQ(info.modes[0]->kind, 2);
    EXPECT_EQ(info.modes[1]->kind, 4);
    EXPECT_EQ(info.modes[2]->kind, 8);
    EXPECT_EQ(info.modeFlags, 2u | 4u | 8u);
    EXPECT_EQ(info.controlTypeFlags, 2u);
    const auto* ctrl = dynamic_cast<const CDebugInfo::TCtrlMode*>(info.modes[1]);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->controlType, 2);
    // Blanks around the names and the bar do not matter: "  name | rect " gives 2 | 4 = 6.
    EXPECT_EQ(ctrl->infoFlags, 2u | 4u);
    EXPECT_EQ(info.controlInfoFlags.at(2), 2u | 4u);
}

TEST(DebugInfoTest, MissingElementsLeaveItEmpty)
{
    // In the second text the root is not Game_Params, so LoadFrom gets null.
    for (const char* xml : {"<Game_Params/>", "<Other><debug_info><mode type=\"hint_target\"/></debug_info></Other>"}) {
        TiXmlDocument doc;
        CDebugInfo info;
        info.LoadFrom(Parse(doc, xml));
        EXPECT_TRUE(info.modes.empty()) << xml;
        EXPECT_EQ(info.modeFlags, 0u) << xml;
    }
}

// The game's own file, read through the size and depth guard: one nested 60,000 deep is refused
// (no stack overflow in the parser) and nothing of it is read.
TEST(DebugInfoTest, LoadReadsTheGameParametersFileThroughTheGuard)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    const std::string head = "<Game_Params><debug_info><mode type=\"hint_target\"/></debug_info>";
    folder.Write("Data/Game_Param.xml", head + "</Game_Params>");
    CDebugInfo read;
    read.Load();
    EXPECT_EQ(read.modeFlags, 8u);

    std::string deep = head;
    for (int i = 0; i < 60000; ++i)
        deep += "<a>";
    // The valid mode in `head` comes before the nesting, so an empty result shows that the file
    // was refused as a whole.
    folder.Write("Data/Game_Param.xml", deep);
    CDebugInfo refused;
    refused.Load();
    EXPECT_TRUE(refused.modes.empty());
    EXPECT_EQ(refused.modeFlags, 0u);
}

TEST(DebugInfoTest, BorderLinesStandAroundTheFourByThreeArea)
{
    EXPECT_FLOAT_EQ(CDebugInfo::BorderInset(1024, 768), 0.0f);
    // The 4:3 area of a height of 768 is 1024 wide, which leaves (1366 - 1024) / 2 = 171 on each
    // side.
    EXPECT_NEAR(CDebugInfo::BorderInset(1366, 768), 171.0f, 0.01f);
    EXPECT_FLOAT_EQ(CDebugInfo::BorderInset(1024, 0), 0.0f);
}

TEST(DebugInfoTest, LinesLiveFiveSecondsOfFrameTime)
{
    CDebugInfo info;
    info.AddMessage("hint1: vase, state=2");
    info.AddMessage("second");
    ASSERT_EQ(info.lines.size(), 2u);
    EXPECT_EQ(info.lines[0].text, L"hint1: vase, state=2");
    info.Update(2.5f);
    // Only the second line gets more time: it has 7.5 seconds left after the next update, while
    // the first goes 5 - 2.5 - 2.5 = 0.
    info.lines[1].timeLeft = 10.0f;
    info.Update(2.5f); // the first reaches exactly 0 in this frame
    ASSERT_EQ(info.lines.size(), 1u);
    EXPECT_EQ(info.lines[0].text, L"second");
}
} // namespace

} // namespace debug_info_test
