// The render-target list (file, on-demand targets, removal, release and restore) and the
// cursor table (names, selection rules, drag sprite).
#include "ResourceFixture.h"

#include "app/CCursorTable.h"
#include "shell/CRenderTargetList.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "engine/CSprite.h"
#include "engine/CWidgetList.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfileManager.h"

namespace targets_and_cursors_test {

namespace
{
// Gives the engine a null 800 by 600 device, so each test can create and count textures through
// device.LiveTextures() without a display.
class TargetsTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the engine pointer used below must be valid by then.
        ResourceTest::SetUp();
        g_Vfs = CreateVfs();
        engine->Gfx_SetDevice(&device);
    }
    void TearDown() override
    {
        // Detached while the engine is still there: the device is a member of this fixture, and
        // the engine must not keep a pointer to it once the fixture is destroyed.
        engine->Gfx_SetDevice(nullptr);
        delete g_Vfs;
        g_Vfs = nullptr;
        ResourceTest::TearDown();
    }
    NullGfxDevice device{800, 600};
};

using CursorTest = ResourceTest;
} // namespace

TEST_F(TargetsTest, ListFileMakesItsTargets)
{
    // Of the seven elements two entries remain: thumb, and glass, which is listed twice. A zero
    // width, a missing height, a missing name and a tag other than Item each keep an element out.
    const std::string path = folder.Write("RTList.xml",
                                          "<Targets>\n"
                                          "  <Item name=\"thumb\" Width=\"256\" Height=\"192\" Original=\"1\"/>\n"
                                          "  <Item name=\"glass\" Width=\"128\" Height=\"128\"/>\n"
                                          "  <Item name=\"zero\" Width=\"0\" Height=\"64\"/>\n"
                                          "  <Item name=\"noheight\" Width=\"64\"/>\n"
                                          "  <Item Width=\"64\" Height=\"64\"/>\n"
                                          "  <Other name=\"x\" Width=\"8\" Height=\"8\"/>\n"
                                          "  <Item name=\"glass\" Width=\"32\" Height=\"16\"/>\n"
                                          "</Targets>\n");
    CRenderTargetList list;
    // A null path, a missing file and a wrong root element each return false, and the same list
    // still loads a good file afterwards.
    EXPECT_FALSE(list.LoadFile(nullptr));
    EXPECT_FALSE(list.LoadFile(folder.File("none.xml").c_str()));
    EXPECT_FALSE(list.LoadFile(folder.Write("bad.xml", "<List/>").c_str()));
    ASSERT_TRUE(list.LoadFile(path.c_str()));
    EXPECT_EQ(list.Count(), 2u);
    TRenderTargetInfo* thumb = list.Find("thumb");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->width, 256);
    EXPECT_EQ(thumb->height, 192);
    // Set by Original="1" in the file; glass has no such attribute and reads false.
    EXPECT_TRUE(thumb->displayFormat);
    ASSERT_NE(thumb->target, nullptr);
    ASSERT_NE(thumb->sprite, nullptr);
    EXPECT_EQ(thumb->sprite->GetRegionWidth(), 256.0f);
    // The sprite draws straight from the target's own texture, so whatever is rendered into the
    // target shows through it.
    EXPECT_EQ(thumb->sprite->GetTexture(), engine->RenderTarget_Texture(thumb->target));
    TRenderTargetInfo* glass = list.Find("glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->width, 32); // the later item replaces the earlier
    EXPECT_FALSE(glass->displayFormat);
    for (const char* name : {"zero", "noheight", "x"})
        EXPECT_EQ(list.Find(name), nullptr) << name;
    EXPECT_EQ(list.Find(nullptr), nullptr);
    list.ReleaseAll();
}

// Start-up declares the listed targets; each costs its textures only once something asks for it.
TEST_F(TargetsTest, ListedTargetsAreMadeWhenFirstAskedFor)
{
    const std::string path = folder.Write("RTList.xml", "<Targets>\n"
                                                        "  <Item name=\"save\" Width=\"256\" Height=\"192\"/>\n"
                                                        "  <Item name=\"glass\" Width=\"128\" Height=\"128\"/>\n"
                                                        "</Targets>\n");
    CRenderTargetList list;
    // Later counts are compared with this baseline, so textures the device already holds do not
    // matter.
    const int before = device.LiveTextures();
    ASSERT_TRUE(list.LoadFile(path.c_str()));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(device.LiveTextures(), before);

    // A restore of the device makes again only what was made.
    list.Restore();
    EXPECT_EQ(device.LiveTextures(), before);

    TRenderTargetInfo* save = list.Find("save");
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->target, nullptr);
    ASSERT_NE(save->sprite, nullptr);
    // The test asks for more textures than before, not an exact number, so it does not fix how
    // many one target takes.
    const int withOne = device.LiveTextures();
    EXPECT_GT(withOne, before);
    // A second Find and a Create under the same name both return the existing entry. The 8 by 8
    // size is ignored, and the unchanged texture count shows that nothing was allocated again.
    EXPECT_EQ(list.Find("save"), save);
    EXPECT_EQ(list.Create("save", 8, 8, false), save);
    EXPECT_EQ(device.LiveTextures(), withOne);

    // With save made and glass merely declared, the count must come back equal: a higher one would
    // mean that old textures were kept or that glass was made too.
    list.Restore();
    EXPECT_NE(save->target, nullptr);
    EXPECT_EQ(device.LiveTextures(), withOne);
    list.ReleaseAll();
    EXPECT_EQ(device.LiveTextures(), before);
    // Released, not forgotten: the declared one is still made on its first use.
    TRenderTargetInfo* glass = list.Find("glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_NE(glass->target, nullptr);
    list.ReleaseAll();
}

TEST_F(TargetsTest, OnDemandTargetsRemovalReleaseAndRestore)
{
    CRenderTargetList list;
    TRenderTargetInfo* inv = list.Create("inventory", 100, 50, false);
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(list.Create("inventory", 10, 10, true), inv); // the listed entry, unchanged
    EXPECT_EQ(inv->width, 100);

    // The entry is found by pointer and its name becomes free. That is why the next Create gives a
    // width of 64 and not the old 100; inv is not used after this.
    list.Remove(inv);
    EXPECT_EQ(list.Find("inventory"), nullptr);
    // This object lives on the stack and was never handed out by the list, so Remove has to look a
    // pointer up before it frees anything.
    TRenderTargetInfo stranger;
    list.Remove(&stranger); // not in the list: ignored
    list.Remove(nullptr);
    TRenderTargetInfo* fresh = list.Create("inventory", 64, 64, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->width, 64);

    // Releasing keeps the entry but empties it. Unlike a declared target not yet made, this one is
    // not made again by Find; it stays without target and sprite until Restore.
    list.ReleaseAll();
    ASSERT_NE(list.Find("inventory"), nullptr);
    EXPECT_EQ(list.Find("inventory")->target, nullptr);
    EXPECT_EQ(list.Find("inventory")->sprite, nullptr);

    list.Restore();
    EXPECT_NE(list.Find("inventory")->target, nullptr);
    EXPECT_NE(list.Find("inventory")->sprite, nullptr);
    list.ReleaseAll();

    EXPECT_EQ(list.Create(nullptr, 8, 8, false), nullptr);
}

TEST_F(CursorTest, NamesSelectionAndDragSprite)
{
    UseScriptFiles(true);
    // Three cursors are declared and the rest of the table's names are left out on purpose, so
    // both found and missing sprites can be checked.
    ScriptFiles()["main.res"] = "Sprite spt_cursor_default { rect = 0,0,32,32 }\n"
                                "Sprite spt_cursor_custom { rect = 0,0,16,16 }\n"
                                "Sprite spt_cursor_arrow_question { rect = 0,0,8,8 }\n";
    CResourceManager resources("main.res");
    CCursorTable table;
    // A failed Init leaves the global resource pointer alone, while a successful one publishes the
    // manager there.
    EXPECT_FALSE(table.Init(nullptr));
    EXPECT_EQ(g_MainResources, nullptr);
    ASSERT_TRUE(table.Init(&resources));
    EXPECT_EQ(g_MainResources, &resources);
    ASSERT_NE(table.WidgetList(), nullptr);
    // Cursor indices start two entries into the table: entry 2 is cursor 0 and entry 16 is cursor
    // 14.
    EXPECT_EQ(table.Entry(0).name, "fnt_main");
    EXPECT_EQ(table.Entry(0).resource, nullptr); // not declared
    EXPECT_EQ(table.Entry(2).name, "spt_cursor_default");
    EXPECT_EQ(table.Entry(16).name, "spt_cursor_arrow_question");

    // Numbered names begin at 05 and map to their number plus 10, so 05 gives 15 and 10 gives 20,
    // the last index. Matching respects letter case, and an unknown or empty name gives -1.
    struct Name
    {
        const char* name;
        int index;
    } names[] = {{"spt_cursor_default", 0}, {"spt_cursor_arrow_question", 14}, {"spt_cursor_05", 15},
                 {"spt_cursor_10", 20}, {"", -1}, {"SPT_CURSOR_05", -1}, {"spt_cursor_04", -1}};
    for (const Name& n : names)
        EXPECT_EQ(table.FindCursor(n.name), n.index) << n.name;

    CSprite* def = resources.ObtainSprite("spt_cursor_default");
    CSprite* custom = resources.ObtainSprite("spt_cursor_custom");
    table.SetCurrentCursor(0);
    EXPECT_EQ(table.CurrentSprite(), def);
    table.SetCurrentCursor(14);
    EXPECT_EQ(table.CurrentIndex(), 14);
    EXPECT_EQ(table.CurrentSprite(), resources.ObtainSprite("spt_cursor_arrow_question"));
    table.SetCurrentCursor(5); // not declared: no custom cursor shown
    EXPECT_EQ(table.CurrentSprite(), nullptr);
    // Here -1 is a legal choice meaning no cursor, whereas 21 is one past the last index and
    // leaves the current choice as it was.
    table.SetCurrentCursor(-1);
    EXPECT_EQ(table.CurrentIndex(), -1);
    EXPECT_EQ(table.CurrentSprite(), nullptr);
    table.SetCurrentCursor(21); // outside the table: ignored
    EXPECT_EQ(table.CurrentIndex(), -1);

    // With the custom cursor off, the default cursor becomes the plain one.
    CProfile profile;
    profile.m_Name = L"p";
    // Must be set before the profile is assigned into the manager, which stores a copy.
    profile.m_Settings.custom_cursor = false;
    g_ProfileManager.m_Profiles[profile.m_Name] = profile;
    g_ProfileManager.SetCurrentProfile(L"p");
    table.SetCurrentCursor(0);
    EXPECT_EQ(table.CurrentIndex(), 1);
    EXPECT_EQ(table.CurrentSprite(), custom);
    // The manager is global, so the profile is taken out again before other tests can see it.
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();

    // The profile that turned 0 into 1 is gone by now, so an index that stays at 1 shows that the
    // lock itself stops the change.
    table.locked = true;
    table.SetCurrentCursor(0);
    EXPECT_EQ(table.CurrentIndex(), 1);
    table.locked = false;

    // The return value is the sprite now in use, not the previous one; passing null clears it.
    EXPECT_EQ(table.SetDragSprite(def), def);
    const engVector offset(3, 4);
    table.SetDragOffset(&offset);
    // A null offset changes nothing, so the earlier (3, 4) is still read back.
    table.SetDragOffset(nullptr);
    EXPECT_EQ(table.DragOffset(), offset);
    EXPECT_EQ(table.SetDragSprite(nullptr), nullptr);

    table.Release();
    EXPECT_EQ(table.WidgetList(), nullptr);
    EXPECT_EQ(table.CursorSprite(0), nullptr);
    // The manager is a local of this test, so the global pointer would dangle after the return.
    g_MainResources = nullptr;
}

} // namespace targets_and_cursors_test
