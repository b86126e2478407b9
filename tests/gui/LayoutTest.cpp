// Interface layout files: a small layout read into a screen, the look-ups over it, the
// files that are refused, and a sweep that creates every registered control class.
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        resources = folder.Write("screen.res", "; nothing\n");
    }
    void TearDown() override
    {
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    std::string Layout(const std::string& body, bool withPos = true, bool withResources = true)
    {
        std::string text = "<?xml version=\"1.0\"?>\n<gui name=\"Test\">\n";
        if (withResources)
            text += "<Resources>" + resources + "</Resources>\n";
        if (withPos)
            text += "<pos x=\"10\" y=\"20\"/>\n";
        return text + body + "</gui>\n";
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    std::string resources;
};

TEST_F(LayoutTest, ReadsControlsTypesAndProperties)
{
    std::string child = folder.Write("child.xml", Layout("<ctrls><ctrl><type>Text</type><name>inner</name></ctrl></ctrls>", false));
    std::string path = folder.Write("layout.xml", Layout(
        "<ctrls>\n"
        "<ctrl><type>BackGround</type><name>back</name><pos x=\"1\" y=\"2\"/><size x=\"30\" y=\"40\"/></ctrl>\n"
        "<ctrl><class_name>CButton</class_name><type>Text</type><name>ok</name><subtype>box</subtype></ctrl>\n"
        "<ctrl><type>Nope</type><name>skipped</name></ctrl>\n"
        "<ctrl><class_name>CXDialog</class_name><name>dlg</name><enable/><fade_to_blackscreen>1</fade_to_blackscreen></ctrl>\n"
        "<ctrl><type>button</type><name>holder</name><ext_path>" + child + "</ext_path></ctrl>\n"
        "<ctrl><type>Button</type><name>hidden</name><visible>0</visible><id>7</id></ctrl>\n"
        "</ctrls>\n"));

    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    CInterface* screen = manager.screens[1];
    EXPECT_EQ(screen->name, "Test");
    EXPECT_EQ(screen->offset.x, 10.0f);
    EXPECT_EQ(screen->offset.y, 20.0f);
    ASSERT_EQ(screen->controls.size(), 5u);

    CBaseGui* back = manager.FindControl(1, "back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, GUI_TYPE_BACKGROUND);
    EXPECT_EQ(back->pos.x, 1.0f);
    EXPECT_EQ(back->basePos.y, 2.0f);
    EXPECT_EQ(back->width, 30.0f);
    EXPECT_EQ(back->hitHeight, 40.0f);

    CBaseGui* ok = manager.FindControl(1, "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->type, GUI_TYPE_TEXT); // created as a button, typed as text
    EXPECT_EQ(ok->GetParam("subtype"), "box");
    EXPECT_EQ(ok->GetParam("class_name"), "CButton");
    EXPECT_EQ(ok->GetParam("missing"), "");

    CBaseGui* dialog = manager.FindControl(1, "dlg");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->type, 0); // no "type": an ordinary control
    EXPECT_FALSE(dialog->IsEnabled()); // "enable" without text disables
    ASSERT_NE(dynamic_cast<CXDialog*>(dialog), nullptr);
    EXPECT_TRUE(static_cast<CXDialog*>(dialog)->IsFadeToBlackscreen()); // read once, by Init

    EXPECT_EQ(manager.FindControl(1, "skipped"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "inner"), nullptr); // children are not top-level
    CBaseGui* inner = manager.FindControlOrChild(1, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parent, manager.FindControl(1, "holder"));
    EXPECT_EQ(manager.FindControlAnywhere("inner"), inner);
    EXPECT_EQ(manager.FindControl(1, "hidden")->id, 7);
    EXPECT_FALSE(manager.FindControl(1, "hidden")->IsVisible());
    EXPECT_EQ(screen->FindIdByName("hidden"), 7);

    EXPECT_EQ(manager.FindControl(-1, "back"), nullptr);
    EXPECT_EQ(manager.FindControl(6, "back"), nullptr);
    EXPECT_EQ(manager.FindControl(1, nullptr), nullptr);

    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(manager.FindControlAnywhere("inner"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "back"), nullptr);
}

TEST_F(LayoutTest, RefusedFilesLeaveTheSlotAsItWas)
{
    CGuiManager manager;
    CInterface* before = manager.screens[2];
    const std::string ctrls = "<ctrls><ctrl><type>Button</type><name>b</name></ctrl></ctrls>";
    const std::string cases[] = {
        folder.Write("nopos.xml", Layout(ctrls, false)),
        folder.Write("nores.xml", Layout(ctrls, true, false)),
        folder.Write("noctrls.xml", Layout("")),
        folder.Write("noroot.xml", "<?xml version=\"1.0\"?><screen/>"),
        folder.Write("broken.xml", "<gui><ctrls>"),
        folder.File("missing.xml"),
    };
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        EXPECT_FALSE(manager.LoadInterfaceFile(2, path.c_str()));
        EXPECT_EQ(manager.screens[2], before);
    }
    EXPECT_FALSE(manager.LoadInterfaceFile(-1, cases[0].c_str()));
    EXPECT_FALSE(manager.LoadInterfaceFile(2, nullptr));
}

TEST_F(LayoutTest, StatesAndInheritance)
{
    std::string path = folder.Write("states.xml", Layout(
        "<states>\n"
        "<state id=\"0\"><ctrls><ctrl><type>Button</type><name>a</name></ctrl>"
        "<ctrl><type>Button</type><name>b</name></ctrl></ctrls></state>\n"
        "<state id=\"2\" inherit_from_id=\"3\"><ctrls><ctrl><type>Button</type><name>late</name></ctrl></ctrls></state>\n"
        "<state id=\"1\" inherit_from_id=\"0\"><ctrls><ctrl><name>b</name><visible>0</visible></ctrl></ctrls></state>\n"
        "</states>\n"));
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(0, path.c_str()));
    CInterface* screen = manager.screens[0];
    EXPECT_EQ(screen->states.count(2), 0u); // inherits from a state not loaded yet
    ASSERT_EQ(screen->states.count(1), 1u);
    ASSERT_EQ(screen->controls.size(), 2u);
    const std::vector<CBaseGui*>& state1 = screen->states[1];
    ASSERT_EQ(state1.size(), 2u);
    EXPECT_EQ(state1[0], screen->controls[0]); // shared
    EXPECT_NE(state1[1], screen->controls[1]); // overridden copy
    EXPECT_FALSE(state1[1]->visible);
    EXPECT_TRUE(screen->controls[1]->visible);
    manager.currentScreen = 0;
    manager.ReleaseCurrentScreen();
}

TEST_F(LayoutTest, EveryRegisteredControlClassLoadsAndRuns)
{
    for (int i = 0; i < GuiControlClassCount; ++i)
    {
        const TGuiControlClass& entry = GuiControlClasses[i];
        SCOPED_TRACE(entry.className);
        std::string body = std::string("<ctrls><ctrl><class_name>") + entry.className +
                           "</class_name><name>c</name><size x=\"20\" y=\"20\"/><text>token</text></ctrl>";
        if (entry.typeIndex >= 0)
            body += std::string("<ctrl><type>") + GuiTypeNames[entry.typeIndex] + "</type><name>t</name></ctrl>";
        body += "</ctrls>";
        std::string path = folder.Write(std::string("sweep_") + entry.className + ".xml", Layout(body));

        CGuiManager manager;
        ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
        manager.currentScreen = 1;
        CBaseGui* byClass = manager.FindControl(1, "c");
        ASSERT_NE(byClass, nullptr);
        if (entry.typeIndex >= 0)
        {
            CBaseGui* byType = manager.FindControl(1, "t");
            ASSERT_NE(byType, nullptr);
            EXPECT_EQ(byType->type, entry.typeIndex);
            EXPECT_EQ(typeid(*byType), typeid(*byClass));
        }
        CBaseGui* clone = byClass->CloneControl();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(typeid(*clone), typeid(*byClass));
        delete clone;
        for (int frame = 0; frame < 3; ++frame)
        {
            manager.Update(0.016f);
            manager.Render();
            manager.RenderDialogs(false);
            manager.OnCharTyped('a');
            manager.OnKeyPressed(13);
        }
        manager.ReleaseCurrentScreen();
    }
}

// A layout with one control "<name>" whose child screen is the file `ext`.
std::string HolderCtrls(const std::string& name, const std::string& ext)
{
    return "<ctrls><ctrl><type>Button</type><name>" + name + "</name><ext_path>" + ext + "</ext_path></ctrl></ctrls>";
}

TEST_F(LayoutTest, LayoutsThatIncludeThemselvesAreRefused)
{
    // The screen includes itself: the screen loads, its holder gets no child screen.
    const std::string self = folder.File("self.xml");
    folder.Write("self.xml", Layout(HolderCtrls("holder", self)));
    // Two child files that include each other: each is loaded once.
    const std::string a = folder.File("a.xml");
    const std::string b = folder.File("b.xml");
    folder.Write("a.xml", Layout(HolderCtrls("in_a", b), false));
    folder.Write("b.xml", Layout(HolderCtrls("in_b", a), false));
    const std::string top = folder.Write("top.xml", Layout(HolderCtrls("holder", a)));

    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, self.c_str()));
    ASSERT_NE(manager.FindControl(1, "holder"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "holder")->GetChildInterface(), nullptr);
    EXPECT_TRUE(manager.screens[1]->childScreens.empty());

    ASSERT_TRUE(manager.LoadInterfaceFile(1, top.c_str()));
    CBaseGui* inA = manager.FindControlOrChild(1, "in_a");
    ASSERT_NE(inA, nullptr);
    CBaseGui* inB = inA->FindChild("in_b");
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->GetChildInterface(), nullptr);
    EXPECT_EQ(manager.screens[1]->childScreens.size(), 2u);

    const std::string log = ScratchFolder::Read(folder.File("engine.log"));
    EXPECT_NE(log.find("includes itself: " + self), std::string::npos) << log;
    EXPECT_NE(log.find("includes itself: " + a), std::string::npos) << log;
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}

TEST_F(LayoutTest, NestingDeeperThanTheLimitIsRefused)
{
    const int files = GUI_MAX_LAYOUT_DEPTH + 3;
    for (int i = 0; i < files; ++i)
        folder.Write("deep" + std::to_string(i) + ".xml",
                     Layout(HolderCtrls("c" + std::to_string(i), folder.File("deep" + std::to_string(i + 1) + ".xml")),
                            i == 0));
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, folder.File("deep0.xml").c_str()));
    // The screen is one level; its child screens fill the rest.
    EXPECT_EQ(manager.screens[1]->childScreens.size(), static_cast<size_t>(GUI_MAX_LAYOUT_DEPTH - 1));
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}

TEST_F(LayoutTest, ALayoutLoadedOverAnotherTakesOnlyItsOwnChildScreens)
{
    const std::string oldChild = folder.Write("old_child.xml", Layout("<ctrls><ctrl><type>Text</type><name>old_inner</name></ctrl></ctrls>", false));
    const std::string newChild = folder.Write("new_child.xml", Layout("<ctrls><ctrl><type>Text</type><name>new_inner</name></ctrl></ctrls>", false));
    const std::string first = folder.Write("first.xml", Layout(HolderCtrls("old_holder", oldChild)));
    const std::string second = folder.Write("second.xml", Layout(HolderCtrls("new_holder", newChild)));

    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, first.c_str()));
    const int32_t oldId = manager.FindControl(1, "old_holder")->childInterfaceId;
    // Loaded over the first without releasing it: the first's child screen goes with it.
    ASSERT_TRUE(manager.LoadInterfaceFile(1, second.c_str()));
    CInterface* screen = manager.screens[1];
    ASSERT_EQ(screen->childScreens.size(), 1u);
    CBaseGui* holder = manager.FindControl(1, "new_holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(screen->childScreens.begin()->second->owner, holder);
    EXPECT_EQ(screen->childScreens.begin()->first, holder->childInterfaceId);
    EXPECT_EQ(manager.FindNestedInterface(oldId), nullptr);
    EXPECT_EQ(manager.FindControlAnywhere("old_inner"), nullptr);
    CBaseGui* inner = manager.FindControlAnywhere("new_inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->IsVisible(true));
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(manager.registeredControls.size(), 0u);
}

TEST(ControlFactory, TypeNamesIgnoreCaseClassNamesDoNot)
{
    EXPECT_EQ(FindControlTypeIndex("button"), GUI_TYPE_BUTTON);
    EXPECT_EQ(FindControlTypeIndex("BUTTON"), GUI_TYPE_BUTTON);
    EXPECT_EQ(FindControlTypeIndex("ControlSlideButton"), 18);
    EXPECT_EQ(FindControlTypeIndex("Buttons"), -1);
    EXPECT_EQ(FindControlTypeIndex(nullptr), -1);
    CBaseGui* created = CreateControlOfClass("CButton");
    EXPECT_NE(created, nullptr);
    delete created;
    EXPECT_EQ(CreateControlOfClass("cbutton"), nullptr);
    EXPECT_EQ(CreateControlOfClass(nullptr), nullptr);
    EXPECT_EQ(CreateControlOfType(-1), nullptr);
}
} // namespace

#include "data/StaticText.h"

namespace
{
TEST(StaticTextBox, StaticTextsGetTextBoxControls)
{
    ASSERT_NE(g_StaticTextControlFactory, nullptr);
    IStaticTextControl* control = g_StaticTextControlFactory("main", "TS_ALIGNHCENTER", engVector(100.0f, 20.0f), L"hi");
    ASSERT_NE(control, nullptr);
    control->Place(engVector(5.0f, 6.0f), 128, 0.0f, 1.0f);
    control->Render();
    delete control;
}
} // namespace
