// The message commands a scene object's state sends to a control of the hidden-object screen:
// each code's effect on the control, and the answer for an empty text or a missing control.
#include "games/hidden/CFindObject.h"

#include "gui/CBaseGui.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace gui_command_test {

namespace
{
// A small real layout with a check box and a button is loaded as screen 2, and the commands are
// sent to it through a game object that has no scene.
class GuiCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This takes a reference on the engine, which TearDown gives back.
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // The layout embeds the path of this resource file, so the file is written first. It holds
        // nothing but a comment line, as the two controls name no pictures.
        const std::string resources = folder.Write("screen.res", "; nothing\n");
        const std::string layout = folder.Write(
            "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources +
                              "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls>"
                              "<ctrl><type>CheckBox</type><name>box</name><pos x=\"10\" y=\"10\"/><size x=\"40\" y=\"40\"/></ctrl>"
                              "<ctrl><type>Button</type><name>btn</name><pos x=\"60\" y=\"10\"/><size x=\"40\" y=\"40\"/></ctrl>"
                              "</ctrls></gui>\n");
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        // The commands give only a control's name, so the screen just loaded has to be made the
        // current one.
        g_GuiManager.currentScreen = 2;
    }
    void TearDown() override
    {
        // The controls are released while the engine is still held, and the log is detached before
        // the reference is dropped and the scratch folder goes.
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    CBaseGui* Control(const char* name) { return g_GuiManager.FindControl(2, name); }

    ScratchFolder folder;
    Engine* engine = nullptr;
    CFindObject game;
};

TEST_F(GuiCommandTest, EachCodeActsOnTheNamedControl)
{
    // The cast gives null both for a missing control and for one of another class, so the single
    // check below covers both.
    auto* box = dynamic_cast<CCheckBox*>(Control("box"));
    CBaseGui* button = Control("btn");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);

    EXPECT_TRUE(game.RunGuiCommand("box", "CHECK", nullptr));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(game.RunGuiCommand("box", "UNCHECK", nullptr));
    EXPECT_FALSE(box->IsChecked());

    struct Case
    {
        const char* command;
        bool visible;
        bool enabled;
    };
    // The rows build on each other and must keep their order. After the first row both flags are
    // off; VISIBLE then changes only visibility, giving true and false, and ENABLE changes only
    // the other flag, giving true and true.
    const Case cases[] = {
        {"NO_VISIBLE_ENABLE", false, false},
        {"VISIBLE", true, false},
        {"ENABLE", true, true},
        {"NO_ENABLE", true, false},
        {"VISIBLE_ENABLE", true, true},
        {"NO_VISIBLE", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        EXPECT_TRUE(game.RunGuiCommand("btn", c.command, nullptr));
        EXPECT_EQ(button->IsVisible(), c.visible);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
    }
}

TEST_F(GuiCommandTest, AnEmptyTextAMissingControlOrAnUnknownCommandDoNothing)
{
    CBaseGui* button = Control("btn");
    ASSERT_NE(button, nullptr);
    // The failing calls mostly send NO_VISIBLE, which would hide the button if it reached it by
    // mistake, so comparing visibility at the end also catches an effect behind a false answer.
    const bool visible = button->IsVisible();
    EXPECT_FALSE(game.RunGuiCommand("", "NO_VISIBLE", nullptr));
    EXPECT_FALSE(game.RunGuiCommand("btn", "", nullptr));
    EXPECT_FALSE(game.RunGuiCommand("nowhere", "NO_VISIBLE", nullptr));
    EXPECT_FALSE(game.RunGuiCommand("btn", "SPIN_AROUND", nullptr));
    EXPECT_EQ(button->IsVisible(), visible);
}
} // namespace

} // namespace gui_command_test
