// Interface layout files: a small layout read into a screen, the look-ups over it, the
// files that are refused, and a sweep that creates every registered control class.
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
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
        "<ctrl><class_name>CXDialog</class_name><name>dlg</name><enable/></ctrl>\n"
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
