// The scene edit mode on an in-game interface read from a layout: without "right_menu" it
// binds and writes nothing; with it the panel is shown with its one "Editing Mode" row and
// the status line names the object under the cursor or says that there is none; a second Init
// keeps nothing of the first; a row dropped over the scene places its named description there.
#include "scenes/CSceneEditMode.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"

#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "shell/CEventDispatcher.h"
#include "engine/Engine.h"
#include "engine/engDesignMouse.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scene_edit_mode_test {

namespace
{
// Each test gets its own engine reference, scratch folder and edit mode. Tests first call Load,
// which writes the layout files, loads them as screen 2 and fills status and back. Both pointers
// lead into that screen, so after ReleaseCurrentScreen they must not be used until Load has run
// again.
class SceneEditModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // The cursor is put where no control of the layout lies: left of the panel (x from 824),
        // above the status line (y from 700) and outside the 100 by 100 background. The "Non
        // intersect" check depends on this.
        engine->Input_MoveMouse(500.0f, 300.0f);
        // Head puts this path into the Resources element of both layout files, so it has to be
        // written before a test calls Load.
        resources = folder.Write("screen.res", "; nothing\n");
    }
    void TearDown() override
    {
        // The mode goes first, while the controls it has bound still exist; the screen that holds
        // them is released after it.
        mode.Release();
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        // The log lies in the scratch folder, which is destroyed after TearDown, so the engine
        // lets go of the file before its reference is dropped.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    std::string Head() const
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }

    // The in-game screen: the scene's own panel, the status line and, when asked, the edit
    // panel with its list of placeable objects (id 1 in the panel's child screen).
    void Load(bool withMenu)
    {
        // The menu file is written first because the main layout carries its path in ext_path.
        const std::string menu = folder.Write(
            "menu.xml", Head() + "<ctrls><ctrl><type>ListBox</type><name>list_comp</name><id>1</id>"
                                 "<pos x=\"0\" y=\"0\"/><size x=\"200\" y=\"400\"/></ctrl></ctrls></gui>\n");
        std::string controls =
            "<ctrl><type>BackGround</type><name>MainBackGround</name><pos x=\"0\" y=\"0\"/><size x=\"100\" y=\"100\"/></ctrl>\n"
            "<ctrl><type>Text</type><name>intersect_obj</name><pos x=\"0\" y=\"700\"/><size x=\"400\" y=\"30\"/></ctrl>\n";
        // The panel starts hidden and disabled, so a test that finds it visible and enabled after
        // Init knows that Init did it.
        if (withMenu)
            controls += "<ctrl><type>BackGround</type><name>right_menu</name><pos x=\"824\" y=\"0\"/><size x=\"200\" y=\"600\"/>"
                        "<visible>0</visible><enable>0</enable><ext_path>" + menu + "</ext_path></ctrl>\n";
        const std::string layout = folder.Write("layout.xml", Head() + "<ctrls>" + controls + "</ctrls></gui>\n");
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        // The lookups below name screen 2 themselves, but ReleaseCurrentScreen takes no number and
        // depends on this value.
        g_GuiManager.currentScreen = 2;
        status = g_GuiManager.FindControl(2, "intersect_obj");
        back = g_GuiManager.FindControl(2, "MainBackGround");
        ASSERT_NE(status, nullptr);
        ASSERT_NE(back, nullptr);
        // A marker text: as long as it can be read back, nobody has written to the status line.
        status->SetText(std::wstring(L"untouched"));
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    std::string resources;
    CSceneEditMode mode;
    CBaseGui* status = nullptr;
    CBaseGui* back = nullptr;
};

TEST_F(SceneEditModeTest, WithoutRightMenuNothingIsBoundChangedOrWritten)
{
    Load(false);
    // Read before Init, because the test compares against the state the layout gave the background
    // and not against a fixed value.
    const bool backVisible = back->visible;
    mode.Init();
    mode.Update(0.016f);
    EXPECT_EQ(mode.right_menu, nullptr);
    EXPECT_EQ(mode.status_text, nullptr);
    EXPECT_EQ(mode.save_dialog, nullptr);
    EXPECT_EQ(back->visible, backVisible);
    EXPECT_EQ(status->GetText(), L"untouched");
}

TEST_F(SceneEditModeTest, RightMenuIsShownWithItsOneRowAndTheStatusLineIsWritten)
{
    Load(true);
    mode.Init();
    ASSERT_NE(mode.right_menu, nullptr);
    EXPECT_TRUE(mode.right_menu->visible);
    EXPECT_TRUE(mode.right_menu->enabled);
    EXPECT_FALSE(back->visible);
    EXPECT_FALSE(back->enabled);
    // The list sits in the panel's child screen, read from menu.xml, so it is looked up through
    // the panel and not through screen 2.
    auto* list = dynamic_cast<CBaseListBox*>(mode.right_menu->FindChild("list_comp"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItem(0)->text, L"Editing Mode");
    EXPECT_TRUE(list->GetItem(0)->name.empty()) << "the row names no object, so dropping it places nothing";
    // The drop listener is registered with the list's address as the event source, so a drop in
    // another list does not match this key.
    EXPECT_TRUE(g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, LISTBOX_EVENT_DROP, reinterpret_cast<uintptr_t>(list)));

    // A second Init (the scene's content has loaded) starts the list afresh.
    mode.Init();
    // The count would be 2 if Init added its row to the old ones instead of clearing the list
    // first.
    EXPECT_EQ(list->GetItemCount(), 1);

    mode.Update(0.016f);
    EXPECT_EQ(mode.status_text, status);
    EXPECT_EQ(status->GetText(), L"Non intersect") << "no scene object lies under the cursor";
}

TEST_F(SceneEditModeTest, ASecondInitOverAnInterfaceWithoutRightMenuKeepsNothingOfTheFirst)
{
    Load(true);
    mode.Init();
    auto* list = dynamic_cast<CBaseListBox*>(mode.right_menu->FindChild("list_comp"));
    ASSERT_NE(list, nullptr);
    // The address is kept as a plain number, since the list is gone once the screen is released.
    // From then on it serves as a lookup key and is not dereferenced.
    const uintptr_t oldList = reinterpret_cast<uintptr_t>(list);
    g_GuiManager.ReleaseCurrentScreen();
    Load(false);
    mode.Init();
    EXPECT_EQ(mode.right_menu, nullptr);
    EXPECT_EQ(mode.status_text, nullptr) << "the status line of the old interface is gone";
    // Removed listeners are first queued; without this call HasListener could still find the old
    // entry.
    g_EventDispatcher.ApplyPendingRemovals();
    EXPECT_FALSE(g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, LISTBOX_EVENT_DROP, oldList));
    mode.Update(0.016f);
    // The new interface does have an "intersect_obj" control, so the marker text proves that
    // Update writes nothing when the panel is missing.
    EXPECT_EQ(status->GetText(), L"untouched");
}

engVector s_Mouse;
// Installed as the design mouse source, it reads s_Mouse at each call, so a test moves the mouse
// by assigning that variable.
void TestMouse(float* x, float* y)
{
    *x = s_Mouse.x;
    *y = s_Mouse.y;
}

// A game of its own with one field over the scene's left part, a description "crate", and the
// mouse where the test puts it.
class SceneEditModePlacingTest : public SceneEditModeTest, public IWorldObjectHost
{
protected:
    void SetUp() override
    {
        SceneEditModeTest::SetUp();
        // The fixture is itself the host, so the registry's game is the one CurrentGame returns.
        // TearDown has to take it out again before the fixture object dies.
        SetWorldObjectHost(this);
        SetDesignMouseSource(&TestMouse, nullptr);
        folder.Write("crate.xml", "<desc><name>crate</name><type>box</type><layer>3</layer><states><states/></states></desc>");
        // The description is registered under the relative path "crate.xml", so the scratch folder
        // has to be the working folder while the registry is in use.
        scene = std::make_unique<ScopedWorkingFolder>(folder.Path());
        g_WorldObjectRegistry.AddObjectDesc("crate", "box", "crate.xml");
        TRECT rect;
        // The field spans x 0 to 800 and y 0 to 768. The panel starts to the right of it at 824,
        // but the status line at y 700 to 730 lies inside it, so a drop there is refused because
        // of the control and not for want of a field.
        rect.left = 0;
        rect.top = 0;
        rect.right = 800;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, CurrentGame());
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override
    {
        // SetUp is undone roughly backwards: fields, descriptions, host and mouse source, working
        // folder, and last the base part, which gives the engine back.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.ClearDescriptions();
        SetWorldObjectHost(nullptr);
        SetDesignMouseSource(nullptr, nullptr);
        scene.reset();
        SceneEditModeTest::TearDown();
    }
    // The address of an int serves as the game's identity. There is no game object behind it, so
    // the pointer may be compared but not dereferenced.
    IRunningGame* CurrentGame() override { return reinterpret_cast<IRunningGame*>(&gameTag); }

    int gameTag = 0;
    TObjectField* field = nullptr;
    std::unique_ptr<ScopedWorkingFolder> scene;
};

TEST_F(SceneEditModePlacingTest, ADroppedRowPlacesItsDescriptionOnlyOverTheScene)
{
    Load(true);
    mode.Init();
    auto* list = dynamic_cast<CBaseListBox*>(mode.right_menu->FindChild("list_comp"));
    ASSERT_NE(list, nullptr);
    CListBoxBaseElement* crate = list->AddItem(L"Crate", 0);
    ASSERT_NE(crate, nullptr);
    // The row's name, not its visible text "Crate", is the key to the registered description.
    crate->name = "crate";
    const uintptr_t source = reinterpret_cast<uintptr_t>(list);
    // Plays one drop: places the mouse, marks the row in eventElement and sends the event. The
    // listener has finished when Send returns, so the row can be cleared at once and the field
    // checked right after.
    const auto drop = [&](CListBoxBaseElement* row, float x, float y) {
        s_Mouse = engVector(x, y);
        list->eventElement = row;
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, LISTBOX_EVENT_DROP, source);
        list->eventElement = nullptr;
    };
    struct Case
    {
        const char* what;
        CListBoxBaseElement* row;
        float x, y;
        size_t objects; // in the field afterwards
    };
    // The field is not emptied between the cases and its objects add up, so the one case that
    // places something stands last.
    const Case cases[] = {
        {"the unnamed row", list->GetItem(0), 300, 200, 0},
        {"over the panel", crate, 900, 200, 0},
        {"over the status line", crate, 100, 710, 0},
        {"over the scene", crate, 300, 200, 1},
    };
    for (const Case& c : cases)
    {
        drop(c.row, c.x, c.y);
        EXPECT_EQ(field->m_Objects.size(), c.objects) << c.what;
    }
    ASSERT_EQ(field->m_Objects.size(), 1u);
    CWorldObject* placed = field->m_Objects.front();
    EXPECT_EQ(placed->GetName(), "crate");
    EXPECT_FLOAT_EQ(placed->GetPos().x, 300.0f);
    EXPECT_FLOAT_EQ(placed->GetPos().y, 200.0f);
    EXPECT_EQ(placed->layer, 3);

    // A second Init (the list starts afresh) does not make one drop place two.
    mode.Init();
    // The second Init emptied the list and the old row with it, so a new row is made instead of
    // using the earlier pointer.
    crate = list->AddItem(L"Crate", 0);
    ASSERT_NE(crate, nullptr);
    crate->name = "crate";
    drop(crate, 320, 220);
    // One object from the first part and one from this drop; a listener registered twice would
    // give 3.
    EXPECT_EQ(field->m_Objects.size(), 2u);
}

TEST(SceneEditModeStatus, NamesTheObjectAndItsWholePosition)
{
    struct Case
    {
        const char* name;
        float x, y;
        const wchar_t* expected;
    };
    // Positions lose their fraction toward zero: 520.9 gives 520 and -3.7 gives -3, not -4. Names
    // are read as UTF-8, so the bytes C3 A4 become one character. An empty name still counts as an
    // object and leaves two spaces, while a null name means that there is none.
    const Case cases[] = {
        {"harbour_chest", 520.9f, 494.2f, L"Intersect with harbour_chest pos: X: 520 Y: 494"},
        {"buoy", -3.7f, 0.0f, L"Intersect with buoy pos: X: -3 Y: 0"},
        {"F\xC3\xA4hre", 1.0f, 2.0f, L"Intersect with F\u00e4hre pos: X: 1 Y: 2"},
        {"", 5.0f, 6.0f, L"Intersect with  pos: X: 5 Y: 6"},
        {nullptr, 5.0f, 6.0f, L"Non intersect"},
    };
    for (const Case& c : cases)
    {
        wchar_t text[128] = {};
        CSceneEditMode::FormatStatus(c.name, c.x, c.y, text, 128);
        EXPECT_EQ(std::wstring(text), std::wstring(c.expected)) << (c.name ? c.name : "(none)");
    }
    // Eight places hold at most seven characters and the terminator, far fewer than the full
    // sentence needs.
    wchar_t small[8] = {};
    CSceneEditMode::FormatStatus("a_very_long_object_name", 1.0f, 1.0f, small, 8);
    EXPECT_LT(std::wstring(small).size(), 8u) << "a short buffer is never overrun";
}
} // namespace

} // namespace scene_edit_mode_test
