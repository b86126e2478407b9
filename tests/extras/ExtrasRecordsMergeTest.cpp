// Merging a bonus-chapter companion's extras texts into its player's: whatever either has
// opened stays open, and nothing the player had is lost.
#include "extras/ExtrasRecordsMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace extras_records_merge_test {

namespace
{
std::string Group(const std::string& type, const std::string& enabled, const std::string& body)
{
    return "<?xml version=\"1.0\" ?>\n<Group type=\"" + type + "\" enabled=\"" + enabled +
           "\" disabled_image_spt_name=\"\" enabled_image_spt_name=\"\" render_selected_element_only=\"0\">" + body +
           "</Group>\n";
}

std::string Element(int id, bool opened)
{
    return "<element id=\"" + std::to_string(id) + "\" enabled=\"" + (opened ? "1" : "0") + "\" />";
}

// Whether the texts hold an element of that id opened in the group of that type.
bool IsOpened(const std::vector<std::string>& texts, const std::string& type, int id)
{
    for (const std::string& text : texts)
        if (text.find("type=\"" + type + "\"") != std::string::npos)
            return text.find("id=\"" + std::to_string(id) + "\" enabled=\"1\"") != std::string::npos;
    return false;
}

TEST(ExtrasRecordsMerge, WhatEitherProfileOpenedStaysOpen)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> mine, theirs;
        std::vector<std::pair<int, bool>> wallpapers; // id, opened afterwards
        bool changed;
    };
    const Case cases[] = {
        {"opened by the player since the companion was made",
         {Group("ET_WALLPAPERS", "1", Element(0, true) + Element(1, true))},
         {Group("ET_WALLPAPERS", "1", Element(0, true) + Element(1, false))},
         {{0, true}, {1, true}},
         false},
        {"opened in the bonus chapter",
         {Group("ET_WALLPAPERS", "1", Element(0, true) + Element(1, false))},
         {Group("ET_WALLPAPERS", "1", Element(0, false) + Element(1, true))},
         {{0, true}, {1, true}},
         true},
        {"an element the player's text lacks",
         {Group("ET_WALLPAPERS", "1", Element(0, false))},
         {Group("ET_WALLPAPERS", "1", Element(0, false) + Element(4, true))},
         {{0, false}, {4, true}},
         true},
        {"companion's elements whose id is no int",
         {Group("ET_WALLPAPERS", "1", Element(0, false))},
         {Group("ET_WALLPAPERS", "1",
                "<element id=\"2147483648\" enabled=\"1\" /><element id=\"x1\" enabled=\"1\" />")},
         {{0, false}},
         false},
        {"a group the player has no text for", {}, {Group("ET_WALLPAPERS", "0", Element(2, true))}, {{2, true}}, true},
        {"a group the player has no text for, naming an element twice", {},
         {Group("ET_WALLPAPERS", "1", Element(5, false) + Element(5, true))}, {{5, true}}, true},
        // A byte that starts a UTF-8 character takes the quote after it along: the ids merged as
        // they were printed a text that the next merge no longer read as the group.
        {"companion's notice ids that are no numbers", {Group("ET_WALLPAPERS", "1", Element(0, false))},
         {Group("ET_WALLPAPERS", "1", Element(0, true) + "<pending_opening_ids ids=\"1\xE6 | x | \" />")},
         {{0, true}},
         true},
        {"a companion's text that does not parse",
         {Group("ET_WALLPAPERS", "1", Element(0, true))},
         {"<Group type=\"ET_WALLPAPERS\"><element id=\"1\" enabled=\"1\"", "not xml"},
         {{0, true}, {1, false}},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> mine = c.mine;
        EXPECT_EQ(MergeOpenedExtras(&mine, c.theirs), c.changed);
        for (const auto& [id, opened] : c.wallpapers)
            EXPECT_EQ(IsOpened(mine, "ET_WALLPAPERS", id), opened) << id;
        // Merging again changes nothing.
        const std::vector<std::string> once = mine;
        EXPECT_FALSE(MergeOpenedExtras(&mine, c.theirs));
        EXPECT_EQ(mine, once);
    }
}

TEST(ExtrasRecordsMerge, OtherGroupsNoticesAndBrokenTextsOfThePlayerStay)
{
    const std::string broken = "<Group type=";
    std::vector<std::string> mine = {
        broken,
        Group("ET_MUSIC", "1", Element(3, true)),
        Group("ET_WALLPAPERS", "0", Element(0, false) + "<pending_opening_ids ids=\"7 | 0\" />"),
    };
    const std::vector<std::string> theirs = {
        Group("ET_WALLPAPERS", "1", Element(0, true) + Element(9, true) + "<pending_opening_ids ids=\"0|9|9x|99999999999\" />"),
    };
    ASSERT_TRUE(MergeOpenedExtras(&mine, theirs));
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0], broken);
    EXPECT_EQ(mine[1], Group("ET_MUSIC", "1", Element(3, true)));
    EXPECT_NE(mine[2].find("type=\"ET_WALLPAPERS\" enabled=\"1\""), std::string::npos) << mine[2];
    EXPECT_TRUE(IsOpened(mine, "ET_WALLPAPERS", 0));
    EXPECT_TRUE(IsOpened(mine, "ET_WALLPAPERS", 9));
    // The player's notices first, then the companion's that it lacks (whole numbers only); still
    // the last child.
    EXPECT_NE(mine[2].find("<pending_opening_ids ids=\"7 | 0 | 9\" />\n</Group>"), std::string::npos) << mine[2];
}
} // namespace

} // namespace extras_records_merge_test
