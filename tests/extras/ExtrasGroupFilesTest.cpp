// The extras definitions: the group list and the group files, element by element, the
// look-ups and the order of SortOpenedFirst; broken or missing files and unknown kinds
// leave the extras without them, with a line in the log. The demo's notice pictures fit
// their place.
#include "extras/CExtrasManager.h"
#include "support/TestPaths.h"

#include "engine/CSprite.h"
#include "extras/EExtraType.h"
#include "extras/ExtrasFixture.h"
#include "gui/CTextBox.h"
#include "shell/CResourceManager.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace extras_group_files_test {

namespace
{
// Has to stay a global of this file, since the exit test below depends on when it is made and
// destroyed. Nothing else uses it.
CExtrasManager g_EarlyExtrasManager;

using ExtrasGroupFilesTest = ExtrasFixture;

// Keeps the group's order, so a comparison with the result checks the order as well as the ids.
std::vector<int> Ids(const TExtraGroup& group)
{
    std::vector<int> ids;
    for (const TExtraElement& element : group.elements)
        ids.push_back(element.id);
    return ids;
}

TEST_F(ExtrasGroupFilesTest, AnElementIsReadAttributeByAttribute)
{
    // The values are chosen to tell similar rules apart: "enabled" and "enable_dialog" are both 2,
    // one name in the list is empty, a position has a fraction, and the second element has no id.
    ASSERT_TRUE(LoadList({Group("walls.xml", R"(<Group type="ET_WALLPAPERS" enabled="2" render_selected_element_only="1"
        disabled_image_spt_name="off" enabled_image_spt_name="on" anim_name="intro">
  <element id="0" enabled="2" enable_dialog="2" spt_name="a" spt_name_disabled="a_off" save_filename="a.png" title="T">
    <open_dialog_params><open_in_scene>escMapScene</open_in_scene><image_spt_name>note</image_spt_name></open_dialog_params>
    <sprite><spt_name>s</spt_name><spt_name_disabled/><pos x="12.7" y="-3"/></sprite>
    <textbox><text>TOKEN</text><pos x="5" y="6"/><size x="100" y="20"/></textbox>
    <gui_ctrl><name>first</name><name/><name>second</name></gui_ctrl>
  </element>
  <element enable_dialog="1"><open_dialog_params><open_in_scene>escAuthorizeScene</open_in_scene></open_dialog_params></element>
</Group>)")}));
    // With true, GetGroup looks in the loaded definitions; the state read from a profile is held
    // apart from them.
    const TExtraGroup* group = g_ExtrasManager.GetGroup(ET_WALLPAPERS, true);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->enabled);
    EXPECT_TRUE(group->render_selected_element_only);
    EXPECT_EQ(group->disabled_image_spt_name, "off");
    ASSERT_NE(group->GetParam("anim_name"), nullptr);
    EXPECT_EQ(*group->GetParam("anim_name"), "intro");
    // The group keeps its "type" among the parameters as well, although it already chose the kind.
    EXPECT_EQ(*group->GetParam("type"), "ET_WALLPAPERS");
    ASSERT_EQ(group->GetElementCount(), 2);

    const TExtraElement& first = group->elements[0];
    EXPECT_TRUE(first.opened);      // "enabled" 2 is set
    EXPECT_FALSE(first.notify);     // only "enable_dialog" 1 notifies
    EXPECT_EQ(first.open_in_scene, 3); // an unknown scene name keeps the default
    EXPECT_EQ(first.image_spt_name, "note");
    EXPECT_EQ(first.spt_name_disabled, "a_off");
    EXPECT_EQ(first.save_filename, "a.png");
    // An attribute with a field of its own isn't repeated in the element's parameters. "title" has
    // no field and is found there instead.
    EXPECT_EQ(first.params.count("spt_name"), 0u);
    ASSERT_NE(first.GetParam("title"), nullptr);
    ASSERT_EQ(first.sprites.size(), 1u);
    EXPECT_EQ(first.sprites[0].spt_name, "s");
    // Positions are whole numbers: 12.7 loses its fraction and becomes 12.
    EXPECT_EQ(first.sprites[0].x, 12.0f);
    EXPECT_EQ(first.sprites[0].y, -3.0f);
    ASSERT_EQ(first.text_boxes.size(), 1u);
    EXPECT_EQ(first.text_boxes[0]->GetText(), L"TOKEN");
    EXPECT_EQ(first.text_boxes[0]->width, 100);
    // The empty "name" between the two is left out, so three elements give two names.
    EXPECT_EQ(first.gui_ctrl, (std::vector<std::string>{"first", "second"}));

    const TExtraElement& second = group->elements[1];
    EXPECT_EQ(second.id, -1); // appended without an id
    EXPECT_TRUE(second.notify);
    // "escAuthorizeScene" is a known name and reads as 1, unlike the default 3 that the first
    // element kept.
    EXPECT_EQ(second.open_in_scene, 1);
    // Ids unlike positions are reported: the screens find some groups by position.
    EXPECT_NE(Log().find("element id -1 stands at position 1"), std::string::npos);
}

TEST_F(ExtrasGroupFilesTest, ALaterFileOfTheSameKindStartsFromTheEarlierElements)
{
    // The first file has ids 0 and 1, the second ids 1 and 5. The second decides which elements
    // remain, while the first supplies the values that the second doesn't give.
    ASSERT_TRUE(LoadList({Group("a.xml", R"(<Group type="ET_MUSIC"><element id="0" music_name="one" title="A"/>
<element id="1" music_name="two"/></Group>)"),
                          Group("b.xml", R"(<Group type="ET_MUSIC" enabled="1"><element id="1" title="B"/>
<element id="5"/></Group>)")}));
    const TExtraGroup* group = g_ExtrasManager.GetGroup(ET_MUSIC, true);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->enabled);
    // Id 0 is gone because the later file doesn't list it.
    EXPECT_EQ(Ids(*group), (std::vector<int>{1, 5}));
    // Matched by id, not by position: element 1 now stands first and still gets "two", not the
    // "one" of the earlier first element. Its title "A" or none gives way to the later "B".
    EXPECT_EQ(*group->elements[0].GetParam("music_name"), "two");
    EXPECT_EQ(*group->elements[0].GetParam("title"), "B");
    // Id 5 is new and inherits nothing, although an earlier element stood at the same position.
    EXPECT_EQ(group->elements[1].GetParam("music_name"), nullptr);
}

// Two degrees of failure: a readable file without a usable group is skipped and the list goes on,
// while a file that can't be read ends the list and makes the load fail. Groups stored before that
// point stay, which is why "missing file" still has ET_OBJECTS and "broken XML", where the bad
// file comes first, has nothing. A list whose files are all skipped fails too.
TEST_F(ExtrasGroupFilesTest, BadListsAndGroupFilesAreLoggedAndLeftOut)
{
    const std::string good = Group("good.xml", R"(<Group type="ET_OBJECTS"><element id="0"/></Group>)");
    const struct
    {
        const char* name;
        std::vector<std::string> files;
        bool loaded;
        std::vector<int> kinds; // kinds stored in the definitions
        const char* logged;
    } cases[] = {
        {"unknown kind", {Group("k.xml", R"(<Group type="ET_music"/>)"), good}, true, {ET_OBJECTS},
         "has no \"Group\" of a known \"type\""},
        {"no type", {Group("t.xml", R"(<Group enabled="1"/>)"), good}, true, {ET_OBJECTS}, "skipped"},
        {"other root", {Group("r.xml", R"(<Groups type="ET_MUSIC"/>)"), good}, true, {ET_OBJECTS}, "skipped"},
        {"broken XML", {Group("x.xml", R"(<Group type="ET_MUSIC"><element</Group>)"), good}, false, {},
         "can't read the group file"},
        {"missing file", {good, sandbox.folder.File("absent.xml")}, false, {ET_OBJECTS}, "the list stops there"},
        {"nothing stored", {Group("n.xml", R"(<Group type="nothing"/>)")}, false, {}, "skipped"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The search below starts here, so that a line logged by an earlier case, such as
        // "skipped", can't satisfy this one.
        const size_t before = Log().size();
        EXPECT_EQ(LoadList(c.files), c.loaded);
        std::vector<int> kinds;
        // Collects the stored kinds in ascending order, to catch a group filed under a wrong kind
        // as well as a missing one.
        for (int kind = 0; kind < kExtraTypeCount; ++kind)
            if (g_ExtrasManager.GetGroup(kind, true))
                kinds.push_back(kind);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_NE(Log().find(c.logged, before), std::string::npos) << Log();
    }
}

TEST_F(ExtrasGroupFilesTest, AListWithoutRootOrFileLoadsNothing)
{
    // Written by hand and loaded directly, because LoadList always writes a correct root and a
    // path for each entry.
    const std::string noRoot = sandbox.folder.Write("list.xml", "<Groups><Group path=\"x\"/></Groups>");
    EXPECT_FALSE(g_ExtrasManager.LoadGroups(noRoot.c_str()));
    EXPECT_FALSE(g_ExtrasManager.LoadGroups(sandbox.folder.File("none.xml").c_str()));
    // A null path is refused like a missing file.
    EXPECT_FALSE(g_ExtrasManager.LoadGroups(nullptr));
    EXPECT_NE(Log().find("has no \"ExtraGroups\" root"), std::string::npos);
    EXPECT_NE(Log().find("can't read the group list"), std::string::npos);
    // An entry without "path" is passed over.
    const std::string good = Group("good.xml", R"(<Group type="ET_CUTSCENES"><element id="0"/></Group>)");
    const std::string list = sandbox.folder.Write("list2.xml", "<ExtraGroups><Group/><Group path=\"" + good + "\"/></ExtraGroups>");
    // One entry with a usable path is enough for the load to succeed.
    EXPECT_TRUE(g_ExtrasManager.LoadGroups(list.c_str()));
}

TEST_F(ExtrasGroupFilesTest, BadNumbersReadAsTheirLeadingDigitsWithALogLine)
{
    ASSERT_TRUE(LoadList({Group("c.xml", R"(<Group type="ET_CUTSCENES" enabled="yes"><element id="3x"/></Group>)")}));
    const TExtraGroup* group = g_ExtrasManager.GetGroup(ET_CUTSCENES, true);
    ASSERT_NE(group, nullptr);
    // "yes" has no leading digits and reads as 0, so the group is disabled; "3x" below gives 3.
    EXPECT_FALSE(group->enabled);
    EXPECT_EQ(group->elements[0].id, 3);
    EXPECT_NE(Log().find("\"3x\" is not a whole number; read as 3"), std::string::npos);
}

// A program may end without the shut-down's Reset (a quit from an unknown screen exits at once,
// as does every test program). This manager is a global of a file linked before the library, so
// it is made before the library's globals and destroyed after them: at exit it leaves the
// dispatcher, which must still exist then. Under ASan a freed dispatcher fails the exit code.
TEST_F(ExtrasGroupFilesTest, AnExitWithTheExtrasLoadedReachesNoFreedDispatcher)
{
    ASSERT_TRUE(LoadStandardGroups());
    // LoadStandardGroups has written this list through LoadList; the second manager loads the same
    // files.
    const std::string list = sandbox.folder.File("main.xml");
    // The statement runs in a child process, so this process never loads the early manager.
    // std::exit is needed because it destroys the globals, which is the moment under test. Code 2
    // reports that the load failed; without it the test could pass with nothing loaded.
    EXPECT_EXIT(
        {
            g_EarlyExtrasManager.LoadDefault(list.c_str());
            std::exit(g_EarlyExtrasManager.IsLoaded() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ExtrasGroupFilesTest, KindNamesAreExact)
{
    EXPECT_EQ(g_ExtrasManager.GetKindByName("ET_MUSIC"), 3);
    EXPECT_EQ(g_ExtrasManager.GetKindByName("et_music"), -1);
    EXPECT_EQ(g_ExtrasManager.GetKindByName(""), -1);
    EXPECT_STREQ(g_ExtrasManager.GetKindName(8), "ET_CUTSCENES");
    // The kinds end at 8, so 9 has no name and gives null.
    EXPECT_EQ(g_ExtrasManager.GetKindName(9), nullptr);
}

TEST_F(ExtrasGroupFilesTest, SortOpenedFirstOrdersTheOpenedByIdAndKeepsTheRest)
{
    g_ExtrasManager.GetStateGroups()[ET_OBJECTS].type = ET_OBJECTS;
    // The state is filled by hand, so neither a group file nor a profile affects the order.
    TExtraGroup& group = g_ExtrasManager.GetStateGroups()[ET_OBJECTS];
    for (auto [id, opened] : std::vector<std::pair<int, bool>>{{5, true}, {1, false}, {2, true}, {3, false}, {9, true}})
    {
        TExtraElement element;
        element.id = id;
        element.opened = opened;
        group.elements.push_back(element);
    }
    g_ExtrasManager.SortOpenedFirst(ET_OBJECTS);
    // The opened 5, 2 and 9 move to the front as 2, 5, 9; the closed 1 and 3 follow in the order
    // they had.
    EXPECT_EQ(Ids(group), (std::vector<int>{2, 5, 9, 1, 3}));
    g_ExtrasManager.SortOpenedFirst(ET_MUSIC); // no such group: nothing
}

TEST_F(ExtrasGroupFilesTest, ElementParametersAreFoundByIdInTheState)
{
    ASSERT_TRUE(LoadStandardGroups());
    // GetElementParam looks in the state, so the state has to be filled from the profile first.
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    g_ExtrasManager.SortOpenedFirst(ET_FREE_SEARCH);
    const std::string* game = g_ExtrasManager.GetElementParam(ET_FREE_SEARCH, 1, "game_n");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(*game, "3");
    // Neither an id that the group lacks nor, below, a kind that the standard set doesn't define
    // is an error; both give null.
    EXPECT_EQ(g_ExtrasManager.GetElementParam(ET_FREE_SEARCH, 7, "game_n"), nullptr);
    EXPECT_EQ(g_ExtrasManager.GetElementParam(ET_CUTSCENES, 0, "game_n"), nullptr);
}
} // namespace

namespace
{
// The demo's notices: every picture that an element gives the notice fits the place of the
// notice's "screen_image", which keeps its centre and takes the picture's size.
TEST_F(ExtrasGroupFilesTest, TheDemosNoticePicturesFitTheNoticesPicturePlace)
{
    // The "Data/..." paths below are relative and need the source folder as the working folder.
    ScopedWorkingFolder inSource{TestSourceDir()};
    TiXmlDocument layout;
    ASSERT_TRUE(layout.LoadFile("Data/Gui/Authorize/ExtraContentOpened.xml"));
    int width = 0, height = 0;
    // The handle passes a missing element on as null, so a layout without these levels just skips
    // the loop, and the zero sizes fail the assertions after it.
    for (const TiXmlElement* ctrl = TiXmlHandle(&layout).FirstChild("gui").FirstChild("ctrls").FirstChild("ctrl").ToElement();
         ctrl; ctrl = ctrl->NextSiblingElement("ctrl"))
    {
        const TiXmlElement* name = ctrl->FirstChildElement("name");
        const TiXmlElement* size = ctrl->FirstChildElement("size");
        // GetText returns null for an empty element, and a std::string must not be built from
        // null.
        if (name && size && name->GetText() && std::string(name->GetText()) == "screen_image")
        {
            size->QueryIntAttribute("x", &width);
            size->QueryIntAttribute("y", &height);
        }
    }
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);

    // Loads the demo's own group list instead of files written by the fixture.
    ASSERT_TRUE(g_ExtrasManager.LoadGroups("Data/Scripts/Extra/main.xml"));
    CResourceManager resources("Data/Gui/Authorize/Extras.res");
    int pictures = 0;
    for (int kind = 0; kind < kExtraTypeCount; ++kind)
    {
        const TExtraGroup* group = g_ExtrasManager.GetGroup(kind, true);
        // A kind without a group gives an empty vector and no passes. The loop runs over a
        // temporary copy, so the elements are valid only inside it.
        for (const TExtraElement& element : group ? group->elements : std::vector<TExtraElement>())
        {
            if (element.image_spt_name.empty())
                continue;
            SCOPED_TRACE(element.image_spt_name);
            CSprite* sprite = resources.ObtainSprite(element.image_spt_name.c_str());
            ASSERT_NE(sprite, nullptr);
            EXPECT_LE(sprite->GetRegionWidth(), static_cast<float>(width));
            EXPECT_LE(sprite->GetRegionHeight(), static_cast<float>(height));
            ++pictures;
        }
    }
    // Guards against passing without checking anything, for instance if the picture names were no
    // longer read. The number has to follow the demo's data when a notice picture is added or
    // removed.
    EXPECT_EQ(pictures, 3); // the bonus chapter, the lighthouse wallpaper, the warehouse sketch
}
} // namespace

} // namespace extras_group_files_test
