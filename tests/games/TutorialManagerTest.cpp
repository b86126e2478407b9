// The tutorial manager on a play screen with its step window: the step-type table, timed steps
// on a stepped clock, steps held back by a foreign modal dialog, the pass-over rules of the
// profile's flags, the button gate, two blocks moving apart, the saved step index, the answers,
// and scripts or windows that are missing. Also the hint popup's show time and its files.
#include "app/CGuiGameLink.h"
#include "app/CInventoryGameLink.h"
#include "app/UpperControlClasses.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TRECT.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "games/hidden/CFindObject.h"
#include "data/THidingObjectDesc.h"
#include "scenes/CWorldObject.h"
#include "games/hidden/tutorial/CHintDialog.h"
#include "games/hidden/tutorial/CHintObjectDialog.h"
#include "games/hidden/tutorial/CTutorialDialog.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "games/hidden/tutorial/ITutorialHost.h"
#include "scenes/TTutorialEvents.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "hud/inventory/CMultiElement.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tutorial_manager_test {

namespace
{
class RecordingHost : public ITutorialHost
{
public:
    // Keeps the pairs in call order, step first and game number second, so a test can check the
    // last save as well as how often it happened.
    void SaveTutorialStep(int step, int game) override { saved.emplace_back(step, game); }
    std::vector<std::pair<int, int>> saved;
};

// The children of the step window. Their names are what WindowChild looks up, and the OK button's
// place at (0, 60) is what the click in the timed-step test is worked out from.
const char* const kWindowChildren = R"(<?xml version="1.0"?>
<gui name="HintSplash"><Resources>Data/Gui/Hiding/Tutorial.res</Resources><pos x="0" y="0"/><ctrls>
<ctrl><type>TextBox</type><name>text_desc</name><id>1</id><pos x="0" y="0"/><size x="200" y="50"/></ctrl>
<ctrl><type>Button</type><name>button_ok</name><id>2</id><pos x="0" y="60"/><size x="50" y="20"/></ctrl>
<ctrl><type>Button</type><name>button_no</name><id>3</id><pos x="60" y="60"/><size x="50" y="20"/></ctrl>
<ctrl><type>CheckBox</type><name>ch_kill_tutorial</name><id>4</id><pos x="0" y="90"/><size x="20" y="20"/></ctrl>
</ctrls></gui>
)";

// One step of a script: name, start type and parameter, close type and parameter, extra members.
std::string Step(const std::string& name, const std::string& start, const std::string& param1,
                 const std::string& close, const std::string& param2, const std::string& extra = "",
                 const std::string& window = "")
{
    // The start type goes with param1 and the close type with param2. `extra` lands directly in
    // the step, `window` inside its hint_desc. Nothing is escaped, so the texts must be valid XML
    // as they stand.
    return "<step><name_step>" + name + "</name_step><type_action>" + start + "</type_action><close_type>" + close +
           "</close_type><param1>" + param1 + "</param1><param2>" + param2 + "</param2>" + extra + "<hint_desc>" +
           window + "</hint_desc></step>";
}

// The size attribute is taken from the list itself, so it agrees with the number of steps written.
std::string Block(const std::vector<std::string>& steps)
{
    std::string text = "<Block><steps size=\"" + std::to_string(steps.size()) + "\">";
    for (const std::string& step : steps)
        text += step;
    return text + "</steps></Block>";
}

std::string Script(const std::vector<std::string>& blocks)
{
    std::string text = "<?xml version=\"1.0\"?>\n<hint_behavior><Blocks size=\"" + std::to_string(blocks.size()) + "\">";
    for (const std::string& block : blocks)
        text += block;
    return text + "</Blocks></hint_behavior>\n";
}

void CountEvent(uintptr_t, void* listener)
{
    ++*static_cast<int*>(listener);
}

// Sets up a whole play screen around the program's one tutorial manager. Nearly everything it
// touches is global, so SetUp fills it and TearDown empties it again. Time passes for the tutorial
// only when a test calls Update, whatever the GUI driver does.
class TutorialManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The driver provides the engine, so it comes first. The log goes to the scratch folder,
        // where Log can read it back.
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        driver->Engine().Gfx_SetDevice(&device);
        // The control classes must be registered before LoadScreen, since its layout names
        // CHintDialog as a class.
        InstallUpperControlClasses();
        CGuiGameLink::Install();
        SetTutorialHost(&host);
        g_ProfileManager.m_Profiles.clear();
        // A pointer into the profile map; it is valid until TearDown clears the map.
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        g_MainGame = &game;
        g_TutorialEvents.Reset();
        // Event 7 is counted as hints switched off, event 6 as a block finished. Both counters are
        // fixture members and are unsubscribed in TearDown.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 7, EVENT_ANY_SOURCE, &switchedOff, CountEvent, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 6, EVENT_ANY_SOURCE, &blocksFinished, CountEvent, false);
        LoadScreen();
    }
    void TearDown() override
    {
        // The manager lets go of its script while the step window still exists; the screen and its
        // controls are released after that, and the control classes only once no control is left.
        manager.Clear();
        g_EventDispatcher.RemoveListener(&switchedOff);
        g_EventDispatcher.RemoveListener(&blocksFinished);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_MainGame = nullptr;
        g_TutorialEvents.Reset();
        SetTutorialHost(nullptr);
        SetGuiGameLink(nullptr);
        UninstallUpperControlClasses();
        // The log file is detached before the driver goes, because the engine is reached through
        // it.
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        driver.reset();
    }

    // Screen 2: the step window, two plain buttons, one that the tutorial ignores, and the
    // settings dialog (a modal dialog that is not the window's parent).
    void LoadScreen(bool withWindow = true)
    {
        const std::string children = folder.Write("hint_splash.xml", kWindowChildren);
        std::string ctrls =
            "<ctrl><type>Button</type><name>InventoryBtn</name><id>1</id><pos x=\"0\" y=\"700\"/><size x=\"40\" y=\"40\"/></ctrl>"
            "<ctrl><type>Button</type><name>OtherBtn</name><id>2</id><pos x=\"50\" y=\"700\"/><size x=\"40\" y=\"40\"/></ctrl>"
            "<ctrl><type>Button</type><name>IgnoredBtn</name><id>3</id><pos x=\"100\" y=\"700\"/><size x=\"40\" y=\"40\"/>"
            "<tutorial_ignore>1</tutorial_ignore></ctrl>"
            "<ctrl><class_name>CXDialog</class_name><type>Dialog</type><name>setting_dialog</name><pos x=\"0\" y=\"0\"/>"
            "<size x=\"100\" y=\"100\"/><visible>0</visible><enable>0</enable></ctrl>";
        // Without this control the screen is complete except for the step window, which is what
        // one test needs to see the tutorial refuse to load.
        if (withWindow)
            ctrls += "<ctrl><class_name>CHintDialog</class_name><type>Dialog</type><name>hint_splash</name>"
                     "<pos x=\"300\" y=\"200\"/><size x=\"200\" y=\"120\"/><visible>0</visible><enable>0</enable>"
                     "<ext_path>" + children + "</ext_path></ctrl>";
        const std::string layout =
            folder.Write("screen.xml", "<?xml version=\"1.0\"?>\n<gui name=\"Play\"><Resources>Data/Gui/Hiding/Tutorial.res</Resources>"
                                           "<pos x=\"0\" y=\"0\"/><ctrls>" +
                                           ctrls + "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str())) << Log();
    }

    bool Load(const std::string& script, int startStep = 0)
    {
        // 4 is the game number that the saved pairs carry in the tests below.
        desc.n = 4;
        desc.hint_path_name = folder.Write("tutorial.xml", script);
        desc.hint_path_res = folder.Write("tutorial.res", "");
        // The result is kept aside because the buttons are bound in either case, after a failed
        // load as well.
        const bool loaded = manager.Load(&desc, startStep);
        manager.BindHintSplashButtons();
        return loaded;
    }
    // With the default step of half a second, two updates make one second of tutorial time.
    void Updates(int count, float dt = 0.5f)
    {
        for (int i = 0; i < count; ++i)
            manager.Update(dt);
    }
    // Null when the control is missing or of another class; WindowShown and WindowChild rely on
    // that and treat it as not shown and not found.
    CHintDialog* Window() { return dynamic_cast<CHintDialog*>(g_GuiManager.FindControl(2, "hint_splash")); }
    bool WindowShown()
    {
        CHintDialog* window = Window();
        return window && window->IsVisible();
    }
    CBaseGui* Control(const char* name) { return g_GuiManager.FindControl(2, name); }
    CBaseGui* WindowChild(const char* name) { return Window() ? Window()->FindChild(name) : nullptr; }
    // The position of a block within its own steps. A value equal to the number of steps means
    // that the block is finished, and a block that does not exist throws.
    int Index(size_t block = 0) const { return manager.m_CurrentIndexes.at(block); }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    ScratchFolder folder;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    RecordingHost host;
    CProfile* profile = nullptr;
    CBaseGame game;
    TGame desc;
    // The program's instance: the buttons ask it through the GUI link.
    CTutorialManager& manager = g_TutorialManager;
    int switchedOff = 0;
    int blocksFinished = 0;
};

// The lookup is by exact text: lower case, a trailing blank or an empty name gives -1. Not every
// name has the ET_ prefix, so "FIND_OBJ" is known and "ET_FIND_OBJ" is not.
TEST(TutorialStepTypesTest, NamesMatchTheirIndexExactly)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"ET_ACTIVE_DLG", 0},  {"ET_TIME", 2},     {"ET_OK", 9},           {"DRAG_COMBI_OBJ", 11},
        {"FIND_OBJ", 13},      {"ET_START_GAME", 24}, {"ET_CLICK_OBJECT", 41}, {"ET_HACK_01", 44},
        {"et_time", -1},       {"ET_FIND_OBJ", -1}, {"", -1},              {"ET_TIME ", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(FindTutorialStepType(name), index) << name;
    // Going from index to name and back must return the same index, which also rules out the same
    // name being listed twice.
    for (int i = 0; i < TUTORIAL_STEP_TYPE_COUNT; ++i)
        EXPECT_EQ(FindTutorialStepType(TutorialStepTypeName(i)), i);
    // The table is tied to its indices, so a type added or removed has to be noticed here.
    EXPECT_EQ(TUTORIAL_STEP_TYPE_COUNT, 45);
}

TEST_F(TutorialManagerTest, TimedStepShowsAfterItsSecondsOfFramesAndClosesOnItsOkButton)
{
    // The step places its window at (300, 200) and shows an OK button at (0, 60) within it. It
    // asks for no second button, so button_no stays hidden. The second step waits 100 seconds and
    // cannot show up during the test.
    ASSERT_TRUE(Load(Script({Block({Step("welcome", "ET_TIME", "2", "ET_OK", "", "",
                                         "<back_positions x=\"300\" y=\"200\"/><ok_button>1</ok_button>"
                                         "<ok_button_pos x=\"0\" y=\"60\"/>"),
                                    Step("next", "ET_TIME", "100", "ET_OK", "")})})));
    Updates(4); // 2 seconds of frames: the timer reaches 2 and the test answers on the next frame
    EXPECT_FALSE(WindowShown());
    Updates(1);
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(manager.IsStepActive());
    EXPECT_TRUE(WindowChild("button_ok")->IsVisible());
    EXPECT_FALSE(WindowChild("button_no")->IsVisible());
    Updates(10); // ET_OK without an object type never closes by itself
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(Index(), 0);

    driver->Click(310, 270); // the window's OK at (300 + 0 + 10, 200 + 60 + 10)
    // A very short frame: the step closes because of the click, not because time has passed.
    manager.Update(0.016f);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(profile->m_SaveLocation.m_TutorialOn);
    EXPECT_EQ(switchedOff, 0);
}

TEST_F(TutorialManagerTest, StepMetUnderAForeignModalDialogWaitsUntilItCloses)
{
    ASSERT_TRUE(Load(Script({Block({Step("s", "ET_TIME", "0", "ET_OK", "")})})));
    auto* settings = dynamic_cast<CXDialog*>(Control("setting_dialog"));
    ASSERT_NE(settings, nullptr);
    // The settings dialog is modal and is not the step window's own parent, which makes it foreign
    // to the tutorial.
    settings->OpenDialog();
    ASSERT_EQ(g_GuiManager.GetTopModalDialog(), settings);
    // The start condition of 0 seconds is met at once. The step is then held as pending and its
    // window stays hidden while the dialog is on top.
    Updates(3);
    TStepHint& step = manager.m_HintBehavior.Blocks[0].steps[0];
    EXPECT_TRUE(manager.IsPending(step));
    EXPECT_FALSE(WindowShown());

    settings->CloseNow(0);
    ASSERT_EQ(g_GuiManager.GetTopModalDialog(), nullptr);
    // One update after the dialog has closed is enough to show the pending step; its condition
    // does not have to be met again.
    Updates(1);
    EXPECT_FALSE(manager.IsPending(step));
    EXPECT_TRUE(WindowShown());
}

// Ordinary steps need the hints on and a difficulty below the hard one. Special steps follow their
// own flag, and offline steps show regardless of both. Steps that may not show are passed over
// without their window.
TEST_F(TutorialManagerTest, ProfileFlagsPassOrdinaryStepsOverOnePerFrame)
{
    struct Case
    {
        const char* what;
        bool hintsOn;
        bool specialOn;
        int difficulty;
        const char* extra;
        bool shows;
    };
    const Case cases[] = {
        {"hints on", true, false, 0, "", true},
        {"hints off", false, false, 0, "", false},
        {"hard difficulty", true, false, 2, "", false},
        {"special step, special hints on", false, true, 0, "<special>1</special>", true},
        {"special step, special hints off", false, false, 0, "<special>1</special>", false},
        {"offline step, hints off", false, false, 2, "<special_offline>1</special_offline>", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        profile->m_SaveLocation.m_TutorialOn = c.hintsOn;
        profile->m_SaveLocation.m_TutorialFlag = c.specialOn;
        profile->m_Settings.difficulty = c.difficulty;
        // Both steps carry the same extra member, so whatever passes the first one over passes the
        // second one as well.
        ASSERT_TRUE(Load(Script({Block({Step("first", "ET_TIME", "0", "ET_OK", "", c.extra),
                                        Step("second", "ET_TIME", "0", "ET_OK", "", c.extra)})})));
        Updates(1);
        EXPECT_EQ(WindowShown(), c.shows);
        EXPECT_EQ(Index(), c.shows ? 0 : 1) << "one step passed per frame";
        if (!c.shows)
        {
            Updates(1);
            // 2 is past the last step: the block ran out after two updates, one step in each.
            EXPECT_EQ(Index(), 2);
            EXPECT_EQ(blocksFinished, 0) << "a block that passes its last step sends nothing";
        }
        // A window left open would still be showing when the next case checks WindowShown.
        if (CHintDialog* window = Window(); window && window->IsVisible())
            window->CloseNow(0);
    }
}

TEST_F(TutorialManagerTest, ShownButtonStepLetsOnlyItsButtonsReact)
{
    // The step waits for a click on InventoryBtn and also lists OtherAllowed as a button that may
    // react. The screen has no control of that name, so the test renames one further down.
    ASSERT_TRUE(Load(Script({Block({Step("s", "ET_TIME", "0", "ET_BUTTON_CLICK", "InventoryBtn",
                                         "", "<allow_disabled size=\"1\"><item>OtherAllowed</item></allow_disabled>")})})));
    EXPECT_TRUE(manager.IsControlAllowed(Control("OtherBtn"))) << "nothing is shown yet";
    Updates(1);
    ASSERT_TRUE(manager.IsStepActive());
    EXPECT_TRUE(manager.IsControlAllowed(Control("InventoryBtn")));
    EXPECT_FALSE(manager.IsControlAllowed(Control("OtherBtn")));
    EXPECT_TRUE(manager.IsControlAllowed(Control("IgnoredBtn")));
    // A null control is allowed too, so a caller without a control is not blocked.
    EXPECT_TRUE(manager.IsControlAllowed(nullptr));
    // The same button turns from refused to allowed by its name alone, which shows that the list
    // is compared with the control's current name. The old name is put back because later lines
    // look the button up by it.
    Control("OtherBtn")->name = "OtherAllowed";
    EXPECT_TRUE(manager.IsControlAllowed(Control("OtherAllowed")));
    Control("OtherAllowed")->name = "OtherBtn";

    // A click on the forbidden button does not count; the taught one closes the step.
    driver->Click(60, 710);
    manager.Update(0.016f);
    EXPECT_TRUE(manager.IsStepActive());
    // (10, 710) lies on InventoryBtn, which covers x from 0 to 40 and y from 700 to 740. The click
    // before, at x = 60, was on OtherBtn.
    driver->Click(10, 710);
    manager.Update(0.016f);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(blocksFinished, 0) << "the last step closed: nothing is sent";
    EXPECT_TRUE(manager.IsControlAllowed(Control("OtherBtn")));
}

TEST_F(TutorialManagerTest, AdvanceMovesOnlyTheFirstBlock)
{
    // Both blocks start at once. The first waits for an OK that does not come, the second closes
    // by itself after its window time, so any movement can be traced to its cause.
    ASSERT_TRUE(Load(Script({Block({Step("a1", "ET_TIME", "0", "ET_OK", ""), Step("a2", "ET_TIME", "0", "ET_OK", "")}),
                             Block({Step("b1", "ET_TIME", "0", "ET_TIME", "1.0"), Step("b2", "ET_TIME", "100", "ET_OK", "")})})));
    Updates(1);
    EXPECT_EQ(Index(0), 0);
    EXPECT_EQ(Index(1), 0);
    // A request only takes effect in the next update, whereas AnswerStep below moves the index
    // within the call.
    manager.RequestAdvance();
    Updates(1);
    EXPECT_EQ(Index(0), 1);
    EXPECT_EQ(Index(1), 0);
    // Moves the first block from 1 to 2, past its last step, and leaves the second alone.
    manager.AnswerStep(0);
    EXPECT_EQ(Index(0), 2);
    EXPECT_EQ(Index(1), 0);
    // Three updates make 1.5 seconds, more than the one second that the second block's step needs.
    Updates(3); // the second block's own close condition: one second shown
    EXPECT_EQ(Index(0), 2);
    EXPECT_EQ(Index(1), 1);
}

TEST_F(TutorialManagerTest, SavedStepIsRestoredAndEveryTurnSavesTheIndex)
{
    // The second argument of Load is the step to start at, counted from 0, so 2 is "three".
    ASSERT_TRUE(Load(Script({Block({Step("one", "ET_TIME", "0", "ET_OK", ""), Step("two", "ET_TIME", "0", "ET_OK", ""),
                                    Step("three", "ET_TIME", "0", "ET_OK", "")})}),
                     2));
    EXPECT_EQ(manager.GetFirstBlockStep(), 2);
    EXPECT_EQ(manager.GetCurrentStep()->name_step, "three");
    Updates(1);
    ASSERT_FALSE(host.saved.empty());
    EXPECT_EQ(host.saved.back(), std::make_pair(2, 4)) << "the step index under the game's number";

    // A finished block keeps its index past the end.
    ASSERT_TRUE(Load(Script({Block({Step("one", "ET_TIME", "0", "ET_OK", "")})}), 5));
    host.saved.clear();
    Updates(2);
    EXPECT_EQ(host.saved, (std::vector<std::pair<int, int>>{{5, 4}, {5, 4}}));
    EXPECT_EQ(manager.GetCurrentStep(), nullptr);
}

// The step a closing step moves on to and its window's text size come from the data as
// floats: far outside an int they are held at its limits (NaN is 0), the step still shows
// and closes, and a negative game stands for the played one.
TEST_F(TutorialManagerTest, StepNumbersAndTextSizesFromDataOutsideAnIntAreHeldAtItsLimits)
{
    // A value as it is written in the script, and the int it must end up as.
    struct Case
    {
        const char* value;
        int held;
    };
    const Case cases[] = {{"1e30", INT_MAX}, {"-1e30", INT_MIN}, {"nan", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        host.saved.clear();
        // In set_next_step, y is the step to go to and x the game. The negative x stands for the
        // played game, so the pair to look for has the held step and game 4. The step opens and
        // closes at 0 seconds, which makes it act on the value almost at once.
        ASSERT_TRUE(Load(Script({Block({Step("far", "ET_TIME", "0", "ET_TIME", "0",
                                             "<set_next_step x=\"-1e30\" y=\"" + v + "\"/>",
                                             "<text_width>" + v + "</text_width><text_height>" + v + "</text_height>"),
                                        Step("next", "ET_TIME", "100", "ET_OK", "")})})));
        Updates(1);
        ASSERT_TRUE(WindowShown());
        CBaseGui* text = Window()->TextBox();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->width, c.held);
        // Lets the step close and the manager save the index it moved to. That save may not be the
        // last one, so the whole list is searched.
        Updates(2);
        EXPECT_NE(std::find(host.saved.begin(), host.saved.end(), std::make_pair(c.held, 4)), host.saved.end())
            << "the step the data names, under the played game";
        // Closed by hand so that the next case starts with the window hidden.
        if (CHintDialog* window = Window(); window && window->IsVisible())
            window->CloseNow(0);
    }
}

// The demo's hint popup sizes its text box from the demo's hint file: sizes far outside an int
// are held at its limits (NaN is 0) and the popup still slides in.
TEST_F(TutorialManagerTest, TheHintPopupHoldsTextSizesOutsideAnIntAtItsLimits)
{
    // Replaces the fixture's screen 2 by one that holds nothing but the hint popup.
    const std::string layout = folder.Write(
        "hints.xml", "<?xml version=\"1.0\"?>\n<gui name=\"Play\"><Resources>Data/Gui/Hiding/Tutorial.res</Resources>"
                     "<pos x=\"0\" y=\"0\"/><ctrls><ctrl><class_name>CHintObjectDialog</class_name><type>Dialog</type>"
                     "<name>hint_obj_dialog</name><pos x=\"384\" y=\"-170\"/><size x=\"256\" y=\"160\"/><visible>0</visible>"
                     "<enable>0</enable><ext_path>Data/Gui/Hiding/HintObjectDialog.xml</ext_path></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str())) << Log();
    auto* dialog = dynamic_cast<CHintObjectDialog*>(Control("hint_obj_dialog"));
    ASSERT_NE(dialog, nullptr);
    const std::string demo = ScratchFolder::Read("Data/Scripts/Game/Hints/harbour_pier.xml");
    const std::string width = "<width_text>224</width_text>", height = "<height_text>128</height_text>";
    // The texts to be replaced have to be in the file; without them, find would return npos and
    // the replace calls below would throw.
    ASSERT_NE(demo.find(width), std::string::npos);
    ASSERT_NE(demo.find(height), std::string::npos);
    struct Case
    {
        const char* width;
        const char* height;
        int heldWidth, heldHeight;
    };
    // 2147483648 is one above INT_MAX, and -2147483904 is the next float below INT_MIN, so both
    // lie just outside the range. The last row keeps the file's own sizes and shows that ordinary
    // values pass unchanged.
    const Case cases[] = {{"1e30", "-1e30", INT_MAX, INT_MIN}, {"2147483648", "-2147483904", INT_MAX, INT_MIN}, {"224", "128", 224, 128}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        // A fresh copy per case, since the replacements would otherwise remove the texts that the
        // next case searches for.
        std::string text = demo;
        text.replace(text.find(width), width.size(), std::string("<width_text>") + c.width + "</width_text>");
        text.replace(text.find(height), height.size(), std::string("<height_text>") + c.height + "</height_text>");
        ASSERT_TRUE(dialog->LoadDescription(folder.Write("hint.xml", text)));
        CBaseGui* box = dialog->FindChild("text_desc");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width, c.heldWidth);
        EXPECT_EQ(box->height, c.heldHeight);
        EXPECT_EQ(dialog->m_SlideStep, CHintObjectDialog::kSlidingIn);
    }
}

TEST_F(TutorialManagerTest, ScriptsThatDoNotLoadLeaveNoTutorialAndSaveNothing)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing file", ""},
        {"broken XML", "<hint_behavior><Blocks"},
        {"other root", "<?xml version=\"1.0\"?>\n<Desc/>\n"},
    };
    for (const auto& [what, text] : cases)
    {
        SCOPED_TRACE(what);
        desc.n = 4;
        // An empty text stands for the missing file: the path then points at a file that is not
        // written at all.
        desc.hint_path_name = text.empty() ? folder.File("absent.xml") : folder.Write("bad.xml", text);
        desc.hint_path_res = folder.Write("tutorial.res", "");
        host.saved.clear();
        // The start step is 3, so a manager that went on without a script could overwrite the
        // player's saved step. The updates that follow must therefore save nothing.
        EXPECT_FALSE(manager.Load(&desc, 3));
        Updates(3);
        EXPECT_TRUE(host.saved.empty()) << "the saved step stays as it was";
        EXPECT_EQ(manager.GetCurrentStep(), nullptr);
    }
    EXPECT_NE(Log().find("playing without the tutorial"), std::string::npos) << Log();
}

TEST_F(TutorialManagerTest, UnknownStepTypeNeverStartsAndIsLogged)
{
    // An unknown type does not make the script fail to load. The step stays current, is not shown
    // and keeps its block at index 0.
    ASSERT_TRUE(Load(Script({Block({Step("odd", "ET_TELEPORT", "0", "ET_OK", "")})})));
    Updates(5);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Index(), 0);
    EXPECT_NE(Log().find("\"odd\" has an unknown step type"), std::string::npos) << Log();
}

TEST_F(TutorialManagerTest, WithoutTheStepWindowTheTutorialDoesNotLoad)
{
    // The fixture's SetUp has already loaded the full screen, so it is released before the one
    // without the window takes its place.
    g_GuiManager.ReleaseCurrentScreen();
    LoadScreen(false);
    EXPECT_FALSE(Load(Script({Block({Step("s", "ET_TIME", "0", "ET_OK", "")})})));
    Updates(2);
    EXPECT_TRUE(host.saved.empty());
    EXPECT_NE(Log().find("no \"hint_splash\""), std::string::npos) << Log();
}

// Each row gives both flags before and after one answer. Answer 0 turns the hints on. Answers 2, 3
// and 4 turn them off and send one event, where 3 also clears the special flag and 4 sets it.
// Values outside the list, here -1 and 7, change neither flag but still move on.
TEST_F(TutorialManagerTest, AnswersSetTheProfileFlagsAndMoveOn)
{
    struct Case
    {
        int answer;
        bool hintsBefore, specialBefore;
        bool hintsAfter, specialAfter;
        int offEvents;
    };
    const Case cases[] = {
        {0, false, false, true, false, 0}, {1, false, true, true, true, 0},   {2, true, false, false, false, 1},
        {3, true, true, false, false, 1},  {4, true, false, false, true, 1},  {-1, false, true, false, true, 0},
        {7, true, false, true, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        profile->m_SaveLocation.m_TutorialOn = c.hintsBefore;
        profile->m_SaveLocation.m_TutorialFlag = c.specialBefore;
        // The steps wait 9 seconds and no update runs, so the answer is given to a step that is
        // not even shown.
        ASSERT_TRUE(Load(Script({Block({Step("s", "ET_TIME", "9", "ET_OK", ""), Step("t", "ET_TIME", "9", "ET_OK", "")})})));
        // The counter runs on through the cases, so it is set back to check one answer at a time.
        switchedOff = 0;
        manager.AnswerStep(c.answer);
        EXPECT_EQ(profile->m_SaveLocation.m_TutorialOn, c.hintsAfter);
        EXPECT_EQ(profile->m_SaveLocation.m_TutorialFlag, c.specialAfter);
        EXPECT_EQ(switchedOff, c.offEvents);
        EXPECT_EQ(Index(), 1) << "every answer moves on";
    }
}

TEST_F(TutorialManagerTest, TickedKillBoxSwitchesTheHintsOffWhenTheWindowCloses)
{
    ASSERT_TRUE(Load(Script({Block({Step("s", "ET_TIME", "0", "ET_OK", "")})})));
    Updates(1);
    ASSERT_TRUE(WindowShown());
    auto* box = dynamic_cast<CCheckBox*>(WindowChild("ch_kill_tutorial"));
    ASSERT_NE(box, nullptr);
    box->SetChecked(true);
    // Answer 0 on its own turns the hints on; with the box ticked they end up off, so the box has
    // the last word.
    manager.AnswerStep(0);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(profile->m_SaveLocation.m_TutorialOn);
    EXPECT_EQ(switchedOff, 1);
}

TEST_F(TutorialManagerTest, FoundObjectClosesTheStepThatWaitsForIt)
{
    ASSERT_TRUE(Load(Script({Block({Step("key", "ET_TIME", "0", "FIND_OBJ", "harbour_key")})})));
    Updates(1);
    ASSERT_TRUE(manager.IsStepActive());
    // While the step is shown, actions in general are refused.
    EXPECT_FALSE(manager.IsActionAllowed(false));
    // Another object's name does not close the step; it has to be the one given in param2.
    SetTutorialFoundObject("harbour_coin");
    Updates(1);
    EXPECT_TRUE(manager.IsStepActive());
    SetTutorialFoundObject("harbour_key");
    Updates(1);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(g_TutorialEvents.foundObject, "") << "the frame's record is cleared";
}

// The answer depends on how the shown step closes. Most types compare the clicked object with a
// parameter: ET_OBJECT_IN_STATE also needs param4 to name it, and ET_START_GAME goes by param5 but
// allows the click when that is empty. ET_CLICK_ACTIVE_OBJ allows other objects too, while button,
// inventory and OK steps refuse them.
TEST_F(TutorialManagerTest, AStepThatTeachesOneObjectRefusesClicksOnTheOthers)
{
    // A plain object of the scene: name and description type.
    class Plain : public CWorldObject
    {
    public:
        void Render() override {}
        bool HitTest(float, float) override { return false; }
    };
    struct Case
    {
        const char* close;
        const char* param2;
        const char* extra; // param4 and param5 of the step
        const char* clicked;
        bool allowed;
    };
    const Case cases[] = {
        {"FIND_OBJ", "key", "", "key", true},
        {"FIND_OBJ", "key", "", "coin", false},
        {"ET_COMBINE_DRAG_OBJ", "key", "", "coin", false},
        {"ET_OBJECT_IN_STATE", "key", "<param4>key</param4>", "key", true},
        {"ET_OBJECT_IN_STATE", "key", "<param4>lock</param4>", "key", false},
        {"ET_ON_CLICK_DRAG_OBJ", "key", "", "key", true},
        {"ET_ON_CLICK_DRAG_OBJ", "key", "", "coin", false},
        {"ET_BUTTON_CLICK", "OtherBtn", "", "key", false},
        {"ET_GIVE_INVENTORY_OBJECT", "key", "", "key", false},
        {"ET_START_GAME", "3", "<param5>door</param5>", "door", true},
        {"ET_START_GAME", "3", "<param5>door</param5>", "key", false},
        {"ET_START_GAME", "3", "", "key", true}, // no sub-game entry: the game's TGame is not given
        {"ET_CLICK_ACTIVE_OBJ", "key", "", "coin", true},
        {"ET_OK", "", "", "key", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.close) + " " + c.clicked);
        // Drops the step of the case before, which none of the checks here closes.
        manager.Clear();
        ASSERT_TRUE(Load(Script({Block({Step("teach", "ET_TIME", "0", c.close, c.param2, c.extra)})})));
        // The second update shows that the step stays open by itself, so the click is judged
        // against a step that is really shown.
        Updates(2);
        ASSERT_TRUE(manager.IsStepActive()) << Log();
        // Hides the fixture's member of the same name, which Load has already used; this one
        // describes the clicked object.
        THidingObjectDesc desc;
        desc.name = desc.type = c.clicked;
        desc.states.resize(1);
        Plain object;
        object.desc = &desc;
        object.Init(&desc);
        CFindObject scene;
        EXPECT_EQ(scene.IsClickAllowedByTutorial(&object), c.allowed);
    }
    manager.Clear();
    // Without a step and with the window hidden nothing is refused.
    if (CHintDialog* window = Window())
        window->SetVisible(false);
    THidingObjectDesc desc;
    desc.name = desc.type = "key";
    Plain object;
    object.desc = &desc;
    CFindObject scene;
    EXPECT_TRUE(scene.IsClickAllowedByTutorial(&object));
}

// A step that waits for an object or a game that is not there could not be completed, so the
// manager has to move on by itself and leave one line in the log.
TEST_F(TutorialManagerTest, AStepWaitingForWhatTheSceneLacksIsPassedOverAndLogged)
{
    class Plain : public CWorldObject
    {
    public:
        void Render() override {}
        bool HitTest(float, float) override { return false; }
    };
    // The scene holds the object "key" (type "key_type"); the sub-location holds game 12.
    TRECT rect;
    rect.right = 1024;
    rect.bottom = 768;
    TObjectField* field = g_WorldObjectRegistry.AddField(rect, &game);
    ASSERT_NE(field, nullptr);
    THidingObjectDesc keyDesc;
    // Name and type differ on purpose: ET_CLICK_OBJECT looks for the name "key", while FIND_OBJ
    // looks for the type "key_type".
    keyDesc.name = "key";
    keyDesc.type = "key_type";
    keyDesc.states.resize(1);
    // Handed over to the registry with the next lines; the description stays a local of this test.
    auto* key = new Plain();
    key->desc = &keyDesc;
    key->Init(&keyDesc);
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, key));
    TSubLocation sub;
    sub.Games.emplace_back();
    sub.Games.back().n = 12;
    // A global that points at a local, so it is set back to null before the test ends.
    g_CurrentSubLocation = &sub;

    struct Case
    {
        const char* close;
        const char* param2;
        bool waits; // the step stays shown
    };
    const Case cases[] = {
        {"ET_CLICK_OBJECT", "key", true},
        {"ET_CLICK_OBJECT", "ghost", false},
        {"ET_CLICK_ACTIVE_OBJ", "ghost", false},
        {"ET_OBJECT_IN_STATE", "ghost", false},
        {"FIND_OBJ", "key_type", true},
        {"FIND_OBJ", "ghost_type", false},
        {"ET_ON_PLAY_GAME", "12", true},
        {"ET_ON_PLAY_GAME", "77", false},
        {"ET_START_GAME", "77", false},
        {"ET_INVENTORY_OPEN", "", true}, // nothing in the scene to judge by
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.close) + " " + c.param2);
        manager.Clear();
        // The second step waits 100 seconds. When the first one is passed over, nothing is shown
        // any more, and IsStepActive tells the two outcomes apart.
        ASSERT_TRUE(Load(Script({Block({Step("wait", "ET_TIME", "0", c.close, c.param2), Step("next", "ET_TIME", "100", "ET_OK", "")})})));
        // Counts the matching lines in the whole log. The log grows from case to case, so the
        // check below uses the difference to the count taken before the updates.
        const auto lines = [this] {
            const std::string log = Log();
            size_t count = 0;
            for (size_t at = log.find("step wait waits for"); at != std::string::npos; at = log.find("step wait waits for", at + 1))
                ++count;
            return count;
        };
        const size_t before = lines();
        // Four frames, so that a message repeated in each frame would be caught; exactly one line
        // is expected.
        Updates(4);
        EXPECT_EQ(manager.IsStepActive(), c.waits);
        EXPECT_EQ(Index(), c.waits ? 0 : 1);
        EXPECT_EQ(lines() - before, c.waits ? 0u : 1u) << Log();
    }
    manager.Clear();
    g_CurrentSubLocation = nullptr;
    // Has to happen here, as the fixture's TearDown does not release the fields and the object
    // points at the local keyDesc.
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
}

// The scene and inventory of the inventory's tutorial questions: the chest (type "chest_type")
// takes the key in its current state; the rope and the hook combine into the grapnel.
class TutorialInventoryTest : public TutorialManagerTest
{
protected:
    class Plain : public CWorldObject
    {
    public:
        void Render() override {}
        bool HitTest(float, float) override { return false; }
    };
    void SetUp() override
    {
        TutorialManagerTest::SetUp();
        // Description paths are read relative to the game's folder; each is parsed here once.
        ScopedWorkingFolder inFolder(folder.Path());
        for (const char* name : {"key", "coin", "rope", "hook", "grapnel"})
        {
            // Only rope and hook combine, and each names the other as its partner with the grapnel
            // as the result. The remaining three get a description without a combination.
            const std::string partner = std::string(name) == "rope" ? "hook" : "rope";
            const std::string combine = std::string(name) == "rope" || std::string(name) == "hook"
                                            ? "<inventory_combi>" + partner + "</inventory_combi><combi_result>grapnel</combi_result>"
                                            : "";
            const std::string file = std::string(name) + ".xml";
            folder.Write(file, "<?xml version=\"1.0\"?>\n<Object><name>" + std::string(name) + "</name><type>" + name +
                                   "</type>" + combine + "</Object>\n");
            g_WorldObjectRegistry.AddObjectDesc(name, name, file.c_str());
            // The lookup happens while the working folder is still the scratch folder; later on
            // the relative path would not lead to the file.
            ASSERT_NE(g_WorldObjectRegistry.FindDescByType(name), nullptr) << Log();
        }
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        TObjectField* field = g_WorldObjectRegistry.AddField(rect, &game);
        ASSERT_NE(field, nullptr);
        chestDesc.name = "chest";
        chestDesc.type = "chest_type";
        chestDesc.states.resize(1);
        chestDesc.states[0].inventory_cast_obj = "key";
        // The chest's description is built by hand and not parsed from a file, so the item it
        // takes is set both as text and in its parsed form.
        chestDesc.states[0].itemUses = ParseItemUseText("key");
        auto* chest = new Plain();
        chest->desc = &chestDesc;
        chest->Init(&chestDesc);
        ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, chest));
        // The coin lies in the scene too, so that a step can wait for a click on it.
        coinDesc.name = coinDesc.type = "coin";
        coinDesc.states.resize(1);
        auto* coin = new Plain();
        coin->desc = &coinDesc;
        coin->Init(&coinDesc);
        ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, coin));
        // The grapnel has a description but is not in the row: the player holds its two halves,
        // not the result.
        for (const char* name : {"key", "coin", "rope", "hook"})
        {
            row.elements.emplace_back();
            row.elements.back().name = name;
        }
    }
    void TearDown() override
    {
        // The tutorial goes first, then the objects, and only then the descriptions. chestDesc and
        // coinDesc are members, so they are still there when their objects are released.
        manager.Clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.ClearDescriptions();
        TutorialManagerTest::TearDown();
    }
    // Turns a name into its place in the row. "outside" is not found and gives 99, which lets the
    // tests ask about an index that the row does not have.
    int Element(const std::string& name) const
    {
        for (size_t i = 0; i < row.elements.size(); ++i)
            if (row.elements[i].name == name)
                return static_cast<int>(i);
        return 99; // outside the row
    }

    THidingObjectDesc chestDesc;
    THidingObjectDesc coinDesc;
    CMultiElement row;
};

// While a step is shown, the row gives out just the items that lead to its goal, which may be
// none. While the step is still waiting, everything is allowed, even the index outside the row.
TEST_F(TutorialInventoryTest, AShownStepLetsTheRowGiveOnlyTheItemItTeaches)
{
    struct Case
    {
        const char* start; // "ET_TIME" with 0 shows the step at once, with 100 never
        const char* close;
        const char* param2;
        const char* param5;
        std::vector<std::string> allowed; // of key, coin, rope, hook and one outside the row
    };
    // Two rows show the same close type with different sources: "chest" is an object in the scene
    // whose state takes the key, so the key is allowed. "grapnel" is no object there, so the
    // descriptions that combine into it are searched, which gives rope and hook.
    const Case cases[] = {
        {"100", "ET_OK", "", "", {"key", "coin", "rope", "hook", "outside"}}, // waiting, not shown
        {"0", "ET_OK", "", "", {}},
        {"0", "FIND_OBJ", "chest_type", "", {}},
        {"0", "ET_COMBINE_INVENTORY_OBJ", "chest", "", {"key"}},     // the chest's current state takes the key
        {"0", "ET_COMBINE_INVENTORY_OBJ", "grapnel", "", {"rope", "hook"}}, // no such object: the halves of the result
        {"0", "ET_COMBINE_INVENTORY_OBJ", "", "", {}},
        {"0", "ET_CLICK_ACTIVE_OBJ", "coin", "", {"coin"}},
        {"0", "ET_COMBINE_DRAG_OBJ", "key", "rope", {"rope"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.close) + " " + c.param2);
        manager.Clear();
        const std::string extra = std::string("<param5>") + c.param5 + "</param5>";
        ASSERT_TRUE(Load(Script({Block({Step("teach", "ET_TIME", c.start, c.close, c.param2, extra)})})));
        // One second in all, far less than the 100 seconds of the waiting step.
        Updates(2);
        ASSERT_EQ(manager.IsStepActive(), std::string(c.start) == "0") << Log();
        for (const char* name : {"key", "coin", "rope", "hook", "outside"})
        {
            const bool expected = std::find(c.allowed.begin(), c.allowed.end(), name) != c.allowed.end();
            EXPECT_EQ(row.IsElementAllowedByTutorial(Element(name)), expected) << name;
        }
    }
}

TEST_F(TutorialInventoryTest, TheToolbarKeepsTheBagForAStepWhoseTargetTakesAnItemThePlayerHolds)
{
    IInventoryGame& link = IInventoryGame::Current();
    struct Case
    {
        const char* close;
        const char* param2;
        const char* held; // the player's item, empty for none
        bool accepts;
    };
    const Case cases[] = {
        {"FIND_OBJ", "chest_type", "key", true},
        {"FIND_OBJ", "chest_type", "coin", false},
        {"FIND_OBJ", "chest_type", "", false},
        {"FIND_OBJ", "ghost_type", "key", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.param2) + " " + c.held);
        manager.Clear();
        TInventoryList& items = profile->m_SaveLocation.GetInventory(0).m_Items;
        // The profile is shared by the cases, so the item of the case before is removed first.
        items.items.clear();
        // An empty text means that the player holds nothing, and no item is added.
        if (*c.held)
            items.AddItem(c.held, -1, 1, 0, 0);
        // The step is kept waiting, which separates the two queries below: the current close type
        // is already known, the active one is still empty.
        ASSERT_TRUE(Load(Script({Block({Step("find", "ET_TIME", "100", c.close, c.param2)})})));
        Updates(1);
        ASSERT_FALSE(manager.IsStepActive()) << "the toolbar asks of the current step, shown or not";
        EXPECT_EQ(link.GetCurrentTutorialCloseType(), c.close);
        EXPECT_EQ(link.GetActiveTutorialCloseType(), "");
        EXPECT_EQ(link.TutorialTargetAcceptsInventory(), c.accepts);
    }
    // The toolbar's buttons are held while a step is current and the player wants the hints.
    EXPECT_TRUE(link.IsTutorialGating());
    // The script is still loaded, so this flag alone lifts the gate. It is switched on again so
    // that the next check depends only on the cleared script.
    profile->m_SaveLocation.m_TutorialOn = false;
    EXPECT_FALSE(link.IsTutorialGating());
    profile->m_SaveLocation.m_TutorialOn = true;
    manager.Clear();
    EXPECT_FALSE(link.IsTutorialGating());
    EXPECT_EQ(link.GetCurrentTutorialCloseType(), "");
}

TEST(HintObjectDialogTest, ShowTimeGrowsWithTheText)
{
    // The parameters are global, so a copy is kept and written back at the end. The checks in
    // between do not return early.
    const TGameParams saved = g_GameParams;
    // For 25 characters, 0.2 gives 25 * 0.2 = 5 seconds and 0.1 gives 2.5. A coefficient of 0 does
    // not give a time of 0: it comes out at the same 2.5 seconds as 0.1.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 2.5f}, {0.2f, 5.0f}, {0.1f, 2.5f}};
    for (const auto& [coeff, seconds] : cases)
    {
        g_GameParams.dialog_timeByText_coeff = coeff;
        CHintObjectDialog dialog;
        // Differs from all the expected times, so a call that leaves the time alone cannot pass.
        dialog.desc.Dialog.time_view = 9.0f;
        dialog.SetTimeForText(std::wstring(25, L'x'));
        EXPECT_FLOAT_EQ(dialog.desc.Dialog.time_view, seconds) << coeff;
        dialog.SetTimeForText(std::wstring());
        EXPECT_FLOAT_EQ(dialog.desc.Dialog.time_view, seconds) << "an empty text keeps the time";
    }
    g_GameParams = saved;
}

TEST(HintObjectDialogTest, DescriptionFilesLoadOnlyWithTheirRoot)
{
    ScratchFolder folder;
    CHintObjectDialog dialog;
    dialog.offsetX = 10.0f;
    EXPECT_TRUE(dialog.LoadDescription("Data/Scripts/Game/Hints/harbour_pier.xml"));
    EXPECT_EQ(dialog.texts, (std::vector<std::string>{"harbour_hint_door", "harbour_hint_edge"}));
    EXPECT_FLOAT_EQ(dialog.desc.Dialog.view_position.x, 394.0f);
    EXPECT_EQ(dialog.m_SlideStep, CHintObjectDialog::kSlidingIn);
    CHintObjectDialog other;
    // Well-formed XML, but under another root element, so it is refused just like the file that
    // does not exist.
    EXPECT_FALSE(other.LoadDescription(folder.Write("wrong.xml", "<?xml version=\"1.0\"?>\n<Dialog/>\n")));
    EXPECT_FALSE(other.LoadDescription(folder.File("absent.xml")));
    // Neither failed load starts the popup's slide.
    EXPECT_EQ(other.m_SlideStep, CHintObjectDialog::kIdle);
}

TEST(TutorialDialogTest, PagesFileResolvesWhateverTheCaseOfItsPath)
{
    CTutorialDialog dialog;
    ASSERT_TRUE(dialog.Load(CTutorialDialog::kPagesFile));
    ASSERT_FALSE(dialog.pages.Array.empty());
    EXPECT_TRUE(dialog.SelectByGameType(0));
    EXPECT_EQ(dialog.selected, 0);
    EXPECT_FALSE(dialog.SelectByGameType(77));
    EXPECT_FALSE(dialog.SelectByInventoryObject("nothing"));
    EXPECT_FALSE(dialog.Load("data/scripts/Game/absent.xml"));
    // The failed calls leave no old choice behind: the page selected above is no longer selected
    // at the end.
    EXPECT_EQ(dialog.selected, -1);
}
} // namespace

} // namespace tutorial_manager_test
