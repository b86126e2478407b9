// Interface layout files: a small layout read into a screen, the look-ups over it, the
// files that are refused, and a sweep that creates every registered control class.
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace layout_test {

namespace
{
// Fixture that gives a test an engine reference, a scratch folder and a resource file named by the
// layouts. The tests write XML into the folder, load it through CGuiManager and check the controls
// that come out, and some also check the engine's log. gtest builds a new fixture object for each
// test, so no member carries over from one test to the next.
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The log is turned to the scratch folder before any layout is loaded, because several
        // tests read engine.log back to check which messages the loader wrote.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Write returns the path of the file it wrote. Layout puts this one into the Resources
        // element, without which a screen is refused.
        resources = folder.Write("screen.res", "; nothing\n");
    }
    void TearDown() override
    {
        // The log file is detached here because the folder member is destroyed only after TearDown
        // has run. The engine reference is dropped last, since the line before still uses it.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // Wraps the body in a complete gui document. Files loaded through ext_path pass false for
    // withPos, as child screens load without a pos element while a top-level screen is refused
    // without one. withResources is false only for files that are meant to be refused.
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

// One layout covers the ways a control can be described: by type, by class name, by both, by an
// unknown type, with a child file and with hidden or disabled flags. The checks then go through
// the look-ups by name, by id and across child screens.
TEST_F(LayoutTest, ReadsControlsTypesAndProperties)
{
    // The child file comes first because its path is pasted into the text of the layout below.
    std::string child = folder.Write("child.xml", Layout("<ctrls><ctrl><type>Text</type><name>inner</name><id>1</id></ctrl></ctrls>", false));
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
    // Six ctrl elements are listed and the one of unknown type "Nope" is left out, so 6 - 1 = 5
    // remain. The control of the child file belongs to the holder's own child screen and is not
    // counted here.
    ASSERT_EQ(screen->controls.size(), 5u);

    CBaseGui* back = manager.FindControl(1, "back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, GUI_TYPE_BACKGROUND);
    // x is checked on pos and y on basePos, which together show that the pos element reaches both
    // vectors. In the same way size has to reach width and hitHeight.
    EXPECT_EQ(back->pos.x, 1.0f);
    EXPECT_EQ(back->basePos.y, 2.0f);
    EXPECT_EQ(back->width, 30.0f);
    EXPECT_EQ(back->hitHeight, 40.0f);

    CBaseGui* ok = manager.FindControl(1, "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->type, GUI_TYPE_TEXT); // created as a button, typed as text
    EXPECT_EQ(ok->GetParam("subtype"), "box");
    // The class name stays readable as a parameter even though the loader has already used it to
    // choose the class. A parameter that was never given reads as an empty string.
    EXPECT_EQ(ok->GetParam("class_name"), "CButton");
    EXPECT_EQ(ok->GetParam("missing"), "");

    CBaseGui* dialog = manager.FindControl(1, "dlg");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->type, 0); // no "type": an ordinary control
    EXPECT_FALSE(dialog->IsEnabled()); // "enable" without text disables
    // The static_cast in the next check relies on this one, because static_cast does not test the
    // real class at run time.
    ASSERT_NE(dynamic_cast<CXDialog*>(dialog), nullptr);
    EXPECT_TRUE(static_cast<CXDialog*>(dialog)->IsFadeToBlackscreen()); // read once, by Init

    EXPECT_EQ(manager.FindControl(1, "skipped"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "inner"), nullptr); // children are not top-level
    // FindControlOrChild also looks into the child screens, which FindControl does not, so the
    // same name that gave null above is found here.
    CBaseGui* inner = manager.FindControlOrChild(1, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parent, manager.FindControl(1, "holder"));
    EXPECT_EQ(manager.FindControlAnywhere("inner"), inner);
    EXPECT_EQ(manager.FindControl(1, "hidden")->id, 7);
    EXPECT_FALSE(manager.FindControl(1, "hidden")->IsVisible());
    EXPECT_EQ(screen->FindIdByName("hidden"), 7);

    // Slot numbers -1 and 6 and a null name are all answered with null, so a caller has to check
    // the result.
    EXPECT_EQ(manager.FindControl(-1, "back"), nullptr);
    EXPECT_EQ(manager.FindControl(6, "back"), nullptr);
    EXPECT_EQ(manager.FindControl(1, nullptr), nullptr);

    // ReleaseCurrentScreen works on the slot held in currentScreen, so the loaded slot is set
    // first. Afterwards the top-level controls and those of the child screen must both be gone
    // from the look-ups.
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(manager.FindControlAnywhere("inner"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "back"), nullptr);
}

// Guards FindChild against going from name to id and back to a control. Such a detour would miss
// "no_id", which has no id, and would return "first" for "second", because both carry id 3.
TEST_F(LayoutTest, ChildrenAreFoundByTheirNameWhateverTheirIds)
{
    const std::string grandchild = folder.Write("grandchild.xml", Layout(
        "<ctrls><ctrl><type>Text</type><name>deep</name><id>5</id></ctrl></ctrls>", false));
    const std::string child = folder.Write("child.xml", Layout(
        "<ctrls>"
        "<ctrl><type>Text</type><name>no_id</name></ctrl>"
        "<ctrl><type>Text</type><name>first</name><id>3</id></ctrl>"
        "<ctrl><type>Text</type><name>second</name><id>3</id></ctrl>"
        "<ctrl><type>Button</type><name>inner_holder</name><ext_path>" + grandchild + "</ext_path></ctrl>"
        "</ctrls>", false));
    const std::string path = folder.Write("layout.xml", Layout(
        "<ctrls><ctrl><type>Button</type><name>holder</name><ext_path>" + child + "</ext_path></ctrl></ctrls>"));
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    CBaseGui* holder = manager.FindControl(1, "holder");
    ASSERT_NE(holder, nullptr);
    CInterface* screen = holder->GetChildInterface();
    ASSERT_NE(screen, nullptr);
    // The four controls keep the order of the file, so the checks below can name the expected one
    // by its index.
    ASSERT_EQ(screen->controls.size(), 4u);

    CBaseGui* noId = holder->FindChild("no_id");
    ASSERT_NE(noId, nullptr) << "a child without an id";
    EXPECT_EQ(noId, screen->controls[0]);
    // With no id element the id stays -1. An empty id element is different and reads as 0, as a
    // later test shows.
    EXPECT_EQ(noId->id, -1);
    EXPECT_EQ(holder->FindChild("second"), screen->controls[2]) << "not the first child of the same id";
    EXPECT_EQ(holder->FindChild("first"), screen->controls[1]);
    EXPECT_EQ(holder->FindChild("deep"), nullptr) << "grandchildren are not children";
    // FindChild goes down a single level, so reaching "deep" takes one call on the holder and
    // another on the inner holder.
    EXPECT_NE(holder->FindChild("inner_holder")->FindChild("deep"), nullptr);
    // An empty name, a name in another case and a control without a child screen all give null.
    EXPECT_EQ(holder->FindChild(""), nullptr);
    EXPECT_EQ(holder->FindChild("No_id"), nullptr);
    EXPECT_EQ(noId->FindChild("no_id"), nullptr) << "a control without a child screen";
}

// Each file lacks one thing the loader needs: the pos, the resources, the ctrls, the gui root,
// well-formed XML or the file itself. A refusal must leave the slot's pointer untouched, so that a
// failed load does not cost the screen that was there.
TEST_F(LayoutTest, RefusedFilesLeaveTheSlotAsItWas)
{
    CGuiManager manager;
    // Whatever a new manager holds in the slot is remembered, null or not, so the comparison below
    // does not depend on it.
    CInterface* before = manager.screens[2];
    // These controls are valid in themselves, so a refusal below comes from the part left out
    // around them.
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

// A state that inherits starts from its parent's controls. Those it does not mention are shared by
// pointer, and those it names again become copies of its own with the changes applied.
TEST_F(LayoutTest, StatesAndInheritance)
{
    // States are read in file order, here 0, 2, 1. State 1 finds its parent 0 already loaded.
    // State 2 asks for state 3, which is not there when it is read, so state 2 is left out.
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
    // The screen's own controls are those of state 0, a and b. The overridden b of state 1 is not
    // added to this list.
    ASSERT_EQ(screen->controls.size(), 2u);
    // Indexing a standard map adds a missing key, so the counts are checked before the operator is
    // used.
    const std::vector<CBaseGui*>& state1 = screen->states[1];
    ASSERT_EQ(state1.size(), 2u);
    EXPECT_EQ(state1[0], screen->controls[0]); // shared
    EXPECT_NE(state1[1], screen->controls[1]); // overridden copy
    // The override gives only a name and a visible element, with no type or class. The new control
    // is made from the inherited b, and the change must not reach the original, which the next
    // line checks.
    EXPECT_FALSE(state1[1]->visible);
    EXPECT_TRUE(screen->controls[1]->visible);
    manager.currentScreen = 0;
    manager.ReleaseCurrentScreen();
}

// Goes through the whole class table, so a newly registered class is covered without a change
// here. An entry can have a class name, a type index or both, and when it has both, the two ways
// must lead to the same class.
TEST_F(LayoutTest, EveryRegisteredControlClassLoadsAndRuns)
{
    for (int i = 0; i < GuiControlClassCount; ++i)
    {
        const TGuiControlClass& entry = GuiControlClasses[i];
        // A class made only by its type name is driven through its type.
        const bool byClassName = entry.className != nullptr;
        const std::string label = byClassName ? entry.className : GuiTypeNames[entry.typeIndex];
        SCOPED_TRACE(label);
        // Control "c" is made by class name where the entry has one and by type name otherwise.
        // The size and text give the control something to work with in the frames below.
        std::string body = "<ctrls><ctrl>" +
                           (byClassName ? "<class_name>" + label + "</class_name>" : "<type>" + label + "</type>") +
                           "<name>c</name><size x=\"20\" y=\"20\"/><text>token</text></ctrl>";
        // Only an entry with both a class name and a type index gets the second control "t", made
        // through the type, for the comparison further down.
        if (byClassName && entry.typeIndex >= 0)
            body += std::string("<ctrl><type>") + GuiTypeNames[entry.typeIndex] + "</type><name>t</name></ctrl>";
        body += "</ctrls>";
        std::string path = folder.Write("sweep_" + label + ".xml", Layout(body));

        // A new manager for each entry keeps controls and state of one class from reaching the
        // next.
        CGuiManager manager;
        ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
        manager.currentScreen = 1;
        CBaseGui* byClass = manager.FindControl(1, "c");
        ASSERT_NE(byClass, nullptr);
        if (byClassName && entry.typeIndex >= 0)
        {
            CBaseGui* byType = manager.FindControl(1, "t");
            ASSERT_NE(byType, nullptr);
            EXPECT_EQ(byType->type, entry.typeIndex);
            // typeid on the dereferenced pointers gives the real class of each object and not
            // CBaseGui, so a type index bound to another class than the name shows up here.
            EXPECT_EQ(typeid(*byType), typeid(*byClass));
        }
        // The clone belongs to the caller, hence the delete below. Comparing the real classes
        // catches a derived class that merely inherits its parent's CloneControl and so yields a
        // parent object.
        CBaseGui* clone = byClass->CloneControl();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(typeid(*clone), typeid(*byClass));
        delete clone;
        // Nothing is compared in this loop: the class passes by getting through it. Several rounds
        // are run so that update, drawing and key input also meet the state left by the round
        // before.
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
    return "<ctrls><ctrl><type>Button</type><name>" + name + "</name><id>1</id><ext_path>" + ext + "</ext_path></ctrl></ctrls>";
}

// A file that is already open further up its own chain is refused as a child, with a log line. The
// control that asked for it stays, without a child screen, and the rest of the layout loads as
// usual.
TEST_F(LayoutTest, LayoutsThatIncludeThemselvesAreRefused)
{
    // The screen includes itself: the screen loads, its holder gets no child screen.
    const std::string self = folder.File("self.xml");
    // The path is taken with File before the file exists, because the file's own text has to
    // contain it. The pair a.xml and b.xml below needs the same order.
    folder.Write("self.xml", Layout(HolderCtrls("holder", self)));
    // Two child files that include each other: each is loaded once.
    const std::string a = folder.File("a.xml");
    const std::string b = folder.File("b.xml");
    folder.Write("a.xml", Layout(HolderCtrls("in_a", b), false));
    folder.Write("b.xml", Layout(HolderCtrls("in_b", a), false));
    // The chain runs top, a, b and then a again, where it stops. So "in_a" gets b as its child and
    // "in_b" gets nothing.
    const std::string top = folder.Write("top.xml", Layout(HolderCtrls("holder", a)));

    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, self.c_str()));
    ASSERT_NE(manager.FindControl(1, "holder"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "holder")->GetChildInterface(), nullptr);
    EXPECT_TRUE(manager.screens[1]->childScreens.empty());

    // This load goes into slot 1 while the first screen is still in it, so the count of child
    // screens below covers the new layout alone.
    ASSERT_TRUE(manager.LoadInterfaceFile(1, top.c_str()));
    CBaseGui* inA = manager.FindControlOrChild(1, "in_a");
    ASSERT_NE(inA, nullptr);
    // "in_b" lies one level below "in_a", so the search starts from that control.
    CBaseGui* inB = inA->FindDescendantByName("in_b");
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->GetChildInterface(), nullptr);
    // The top screen holds the child screens of every depth, not just its direct ones: a below the
    // holder and b below "in_a" make 2.
    EXPECT_EQ(manager.screens[1]->childScreens.size(), 2u);

    const std::string log = ScratchFolder::Read(folder.File("engine.log"));
    // The message names the file that would be entered a second time. For the pair that is a.xml,
    // as the loop closes when b.xml asks for it.
    EXPECT_NE(log.find("includes itself: " + self), std::string::npos) << log;
    EXPECT_NE(log.find("includes itself: " + a), std::string::npos) << log;
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}

// A chain of different files never repeats a path, so the check for self-inclusion cannot stop it
// and the depth limit has to.
TEST_F(LayoutTest, NestingDeeperThanTheLimitIsRefused)
{
    // The chain is made longer than the limit, so that the limit ends it and not the last file.
    // Were the limit 4, there would be 7 files, deep0 to deep6. deep0 would be the screen, deep1
    // to deep3 its 4 - 1 = 3 child screens, and deep4 would be refused.
    const int files = GUI_MAX_LAYOUT_DEPTH + 3;
    // Each name joined by append: gcc 12 takes "literal" + to_string(...) for an overlapping copy.
    const auto deep = [](int i) { return std::string("deep").append(std::to_string(i)).append(".xml"); };
    // Each file names the next one as its child. Only deep0 gets a pos element, because it alone
    // is loaded as a top-level screen.
    for (int i = 0; i < files; ++i)
        folder.Write(deep(i), Layout(HolderCtrls(std::string("c").append(std::to_string(i)), folder.File(deep(i + 1))), i == 0));
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, folder.File("deep0.xml").c_str()));
    // The screen is one level; its child screens fill the rest.
    EXPECT_EQ(manager.screens[1]->childScreens.size(), static_cast<size_t>(GUI_MAX_LAYOUT_DEPTH - 1));
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}

// Loading into a slot that is in use has to drop the old layout together with its child screens
// and registered controls, and must not carry the old child screens over into the new one.
TEST_F(LayoutTest, ALayoutLoadedOverAnotherTakesOnlyItsOwnChildScreens)
{
    const std::string oldChild = folder.Write("old_child.xml", Layout("<ctrls><ctrl><type>Text</type><name>old_inner</name></ctrl></ctrls>", false));
    const std::string newChild = folder.Write("new_child.xml", Layout("<ctrls><ctrl><type>Text</type><name>new_inner</name></ctrl></ctrls>", false));
    const std::string first = folder.Write("first.xml", Layout(HolderCtrls("old_holder", oldChild)));
    const std::string second = folder.Write("second.xml", Layout(HolderCtrls("new_holder", newChild)));

    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, first.c_str()));
    // The id is saved now, because the control it is read from goes away with the second load.
    const int32_t oldId = manager.FindControl(1, "old_holder")->childInterfaceId;
    // Loaded over the first without releasing it: the first's child screen goes with it.
    ASSERT_TRUE(manager.LoadInterfaceFile(1, second.c_str()));
    CInterface* screen = manager.screens[1];
    // A child screen left over from the first layout would make this 2.
    ASSERT_EQ(screen->childScreens.size(), 1u);
    CBaseGui* holder = manager.FindControl(1, "new_holder");
    ASSERT_NE(holder, nullptr);
    // The link has to agree from both ends: the child screen points to its owner, and the key it
    // is stored under is the id kept in that owner.
    EXPECT_EQ(screen->childScreens.begin()->second->owner, holder);
    EXPECT_EQ(screen->childScreens.begin()->first, holder->childInterfaceId);
    EXPECT_EQ(manager.FindNestedInterface(oldId), nullptr);
    EXPECT_EQ(manager.FindControlAnywhere("old_inner"), nullptr);
    CBaseGui* inner = manager.FindControlAnywhere("new_inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->IsVisible(true));
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
    // Zero after the release shows that the controls of both loads have left the register, those
    // replaced by the second load included.
    EXPECT_EQ(manager.registeredControls.size(), 0u);
}

// Override files change controls that are already loaded. An entry finds its control by the name
// attribute, and a ctrl nested in it looks among the children of that control.
TEST_F(LayoutTest, OverrideFilesChangeLoadedControlsAndTheirChildren)
{
    const std::string child = folder.Write("child.xml", Layout("<ctrls><ctrl><type>Text</type><name>inner</name><id>1</id></ctrl></ctrls>", false));
    const std::string other = folder.Write("other.xml", Layout("<ctrls><ctrl><type>Text</type><name>never</name></ctrl></ctrls>", false));
    const std::string path = folder.Write("screen.xml", Layout(
        "<ctrls><ctrl><type>Button</type><name>title</name><pos x=\"5\" y=\"5\"/></ctrl>"
        "<ctrl><type>Button</type><name>holder</name><ext_path>" + child + "</ext_path></ctrl></ctrls>"));
    // The file mixes entries that apply with ones that cannot: a name that does not exist, no name
    // at all, and a nested entry under a control without a child screen. The latter must not stop
    // the former.
    const std::string overrides = folder.Write("over.xml",
        "<gui>"
        "<ctrl name=\"title\"><visible>0</visible><pos x=\"7\" y=\"8\"/><subtitle>x</subtitle><ext_path>" + other + "</ext_path></ctrl>"
        "<ctrl name=\"holder\"><ctrl name=\"inner\"><id>42</id><note>hi</note></ctrl><ctrl name=\"nobody\"/></ctrl>"
        "<ctrl name=\"missing\"><visible>0</visible></ctrl>"
        "<ctrl><visible>0</visible></ctrl>"
        "<ctrl name=\"title\"><ctrl name=\"inner\"><id>1</id></ctrl></ctrl>" // title has no child screen
        "</gui>");

    CGuiManager manager;
    GuiFrameDriver driver(manager);
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    manager.currentScreen = 1;
    // The overrides are applied to a screen that has already run two frames, and two more follow
    // to show that it goes on running with the changes.
    driver.Frames(2);
    // The result says that the file was read, not that each entry found its control. Entries
    // without a match are logged and passed over, and the call still returns true.
    EXPECT_TRUE(manager.ApplyControlOverrides(overrides));
    driver.Frames(2);

    CBaseGui* title = manager.FindControl(1, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->IsVisible());
    EXPECT_EQ(title->pos.x, 7.0f);
    // An element that is no known property is kept as a parameter, as it is when a layout is read.
    EXPECT_EQ(title->GetParam("subtitle"), "x");
    EXPECT_EQ(title->GetChildInterface(), nullptr); // ext_path is not read from overrides
    EXPECT_EQ(manager.FindControlAnywhere("never"), nullptr);
    CBaseGui* inner = manager.FindControlOrChild(1, "inner");
    ASSERT_NE(inner, nullptr);
    // The id went from 1 to 42 through the holder's entry. The last entry asks for id 1 on an
    // "inner" below "title", and 42 shows that it did not reach the holder's child instead.
    EXPECT_EQ(inner->id, 42);
    EXPECT_EQ(inner->GetParam("note"), "hi");

    const std::string log = ScratchFolder::Read(folder.File("engine.log"));
    EXPECT_NE(log.find("override: control \"missing\" not found"), std::string::npos) << log;
    EXPECT_NE(log.find("override: control \"nobody\" not found"), std::string::npos) << log;

    // A file that does not exist, one without a gui root and an empty path all return false.
    EXPECT_FALSE(manager.ApplyControlOverrides(folder.File("none.xml")));
    EXPECT_FALSE(manager.ApplyControlOverrides(folder.Write("noroot.xml", "<screen/>")));
    EXPECT_FALSE(manager.ApplyControlOverrides(""));
    manager.ReleaseCurrentScreen();
}

// Follows shared and copied controls through a chain of three states, through switching between
// them and through the release. Since one control can be in several states, the release must not
// delete once per list.
TEST_F(LayoutTest, InheritingStatesRunWholeFramesAndReleaseEveryControlOnce)
{
    const std::string path = folder.Write("states.xml", Layout(
        "<states>"
        "<state id=\"0\"><ctrls><ctrl><type>Button</type><name>a</name><pos x=\"1\" y=\"1\"/><size x=\"10\" y=\"10\"/></ctrl>"
        "<ctrl><type>Button</type><name>b</name><pos x=\"2\" y=\"2\"/></ctrl></ctrls></state>"
        "<state id=\"1\" inherit_from_id=\"0\"><ctrls><ctrl><name>b</name><pos x=\"50\" y=\"60\"/></ctrl>"
        "<ctrl><type>Text</type><name>extra</name></ctrl></ctrls></state>"
        "<state id=\"3\" inherit_from_id=\"1\"><ctrls><ctrl><name>extra</name><visible>0</visible></ctrl></ctrls></state>"
        "<state inherit_from_id=\"0\"><ctrls><ctrl><type>Text</type><name>no_id</name></ctrl></ctrls></state>"
        "<state id=\"x\"><ctrls><ctrl><type>Text</type><name>bad_id</name></ctrl></ctrls></state>"
        "</states>"));
    CGuiManager manager;
    GuiFrameDriver driver(manager);
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    manager.currentScreen = 1;
    CInterface* screen = manager.screens[1];
    // Five states are listed. The one without an id and the one with id "x" are left out, which
    // leaves 0, 1 and 3.
    ASSERT_EQ(screen->states.size(), 3u);
    // These are references and not copies, so the later checks see the lists as SetState leaves
    // them.
    const std::vector<CBaseGui*>& s0 = screen->states[0];
    const std::vector<CBaseGui*>& s1 = screen->states[1];
    const std::vector<CBaseGui*>& s3 = screen->states[3];
    // State 1 has a, shared with state 0, its own b in the same position, and extra added at the
    // end. State 3 takes over these three and replaces only extra.
    ASSERT_EQ(s1.size(), 3u);
    ASSERT_EQ(s3.size(), 3u);
    EXPECT_EQ(s1[0], s0[0]);              // a: shared by all three
    EXPECT_EQ(s3[0], s0[0]);
    EXPECT_NE(s1[1], s0[1]);              // b: state 1's own copy, in b's place
    EXPECT_EQ(s1[1]->name, "b");
    EXPECT_EQ(s1[1]->pos.x, 50.0f);
    EXPECT_EQ(s3[1], s1[1]);              // state 3 shares state 1's b
    EXPECT_NE(s3[2], s1[2]);              // and has its own extra
    EXPECT_FALSE(s3[2]->visible);
    EXPECT_TRUE(s1[2]->visible);
    // The controls of the refused states must not stay behind in the register, where a search by
    // name would find them.
    EXPECT_EQ(manager.FindControlAnywhere("no_id"), nullptr);
    EXPECT_EQ(manager.FindControlAnywhere("bad_id"), nullptr);
    EXPECT_EQ(screen->controls, s0);

    // Switching exchanges the looks of the screen's controls with state 1's, index by index.
    CBaseGui* b = screen->controls[1];
    // The pointers in the screen's list stay the same and the contents are exchanged. b goes from
    // x 2 to 50 and state 1's copy from 50 to 2, so code that holds b sees the new look without a
    // new look-up.
    screen->SetState(1);
    EXPECT_EQ(b->pos.x, 50.0f);
    EXPECT_EQ(s1[1]->pos.x, 2.0f);
    EXPECT_EQ(screen->controls[0]->pos.x, 1.0f); // shared: nothing to exchange with
    // The unique ids change hands with the looks; the register follows them.
    EXPECT_EQ(manager.FindControlByUniqueId(b->uniqueId), b);
    EXPECT_EQ(manager.FindControlByUniqueId(s1[1]->uniqueId), s1[1]);
    // Two registered controls are named "b", and the search returns the one with the lower unique
    // id. As the ids move with the exchange, the test works out the lower one and does not assume
    // which object has it.
    EXPECT_EQ(manager.FindControlAnywhere("b"), manager.FindControlByUniqueId(std::min(b->uniqueId, s1[1]->uniqueId)));
    driver.Frame();
    // A second exchange would undo the first and put b back at x 2.
    screen->SetState(1); // the same state again: no exchange
    EXPECT_EQ(b->pos.x, 50.0f);
    screen->SetState(0);
    EXPECT_EQ(b->pos.x, 2.0f);
    screen->SetState(1);
    // State 2 does not exist on this screen, yet leaving state 1 must still give the controls
    // their own looks back.
    screen->SetState(2); // any other change swaps back as well
    EXPECT_EQ(b->pos.x, 2.0f);
    EXPECT_EQ(screen->controls, s0);

    driver.Click(5, 5);
    driver.Frames(3);
    const size_t registered = manager.registeredControls.size();
    // State 0 brings 2 controls, state 1 adds 2 and state 3 adds 1. A shared control is registered
    // once, however many states list it.
    EXPECT_EQ(registered, 5u); // a, b, b', extra, extra'
    manager.ReleaseCurrentScreen(); // ASan: each control deleted once
    EXPECT_TRUE(manager.registeredControls.empty());
}

// One layout per row: the row's ctrls, then what the log says and which controls remain.
TEST_F(LayoutTest, BadControlsAreLoggedAndLeftOutOrReadAsZero)
{
    struct Case
    {
        const char* what;
        std::string ctrl;
        const char* logged; // part of the log line
        bool kept;          // the control named "c" is on the screen
    };
    // The first five rows give no usable class, so the control is left out. In the others the
    // control is made and only a value is bad, so it stays. 1e999 is beyond the range of a double,
    // and 99999999999 is above 2147483647, the largest 32-bit int.
    const Case cases[] = {
        {"unknown class", "<class_name>CNope</class_name><name>c</name>", "unknown control class \"CNope\"; control \"c\" skipped", false},
        {"class name in another case", "<class_name>cbutton</class_name><name>c</name>", "unknown control class \"cbutton\"", false},
        {"class name is looked up first", "<type>Button</type><class_name>CNope</class_name><name>c</name>", "unknown control class", false},
        {"unknown type", "<type>Nope</type><name>c</name>", "unknown control type \"Nope\"", false},
        {"neither class nor type", "<name>c</name>", "control \"c\" has neither class_name nor type", false},
        {"missing sprite", "<type>Button</type><name>c</name><sprites><spt>nosuch</spt></sprites>", "sprite \"nosuch\" of control \"c\" not found", true},
        {"missing font", "<type>Text</type><name>c</name><font>nofont</font>", "font \"nofont\" of control \"c\" not found", true},
        {"not a number", "<type>Text</type><name>c</name><pos x=\"abc\" y=\"2\"/>", "bad number \"abc\" in <pos>", true},
        {"not finite", "<type>Text</type><name>c</name><coeff_int_second>1e999</coeff_int_second>", "bad number \"1e999\" in <coeff_int_second>", true},
        {"nan", "<type>Text</type><name>c</name><rotation>nan</rotation>", "bad number \"nan\" in <rotation>", true},
        {"int overflow", "<type>Text</type><name>c</name><size x=\"99999999999\" y=\"3\"/>", "bad number \"99999999999\" in <size>", true},
        {"int without digits", "<type>Text</type><name>c</name><width>wide</width>", "bad number \"wide\" in <width>", true},
    };
    int row = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The tested control stands between two good ones, which shows that the loader goes on
        // after a bad entry.
        const std::string path = folder.Write("bad" + std::to_string(row++) + ".xml", Layout(
            "<ctrls><ctrl><type>Button</type><name>before</name></ctrl><ctrl>" + c.ctrl +
            "</ctrl><ctrl><type>Button</type><name>after</name></ctrl></ctrls>"));
        // All rows share one log file, so its length is noted first and only the text after it is
        // searched. Otherwise the message of an earlier row could satisfy a later one, as with
        // "unknown control class" in the first three rows.
        const size_t logStart = ScratchFolder::Read(folder.File("engine.log")).size();
        CGuiManager manager;
        {
            // The inner block ends the driver before the log is read and while the manager still
            // exists.
            GuiFrameDriver driver(manager);
            ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
            manager.currentScreen = 1;
            driver.Click(1, 1);
            driver.Frames(2);
        }
        const std::string log = ScratchFolder::Read(folder.File("engine.log")).substr(logStart);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(manager.FindControl(1, "before"), nullptr);
        EXPECT_NE(manager.FindControl(1, "after"), nullptr);
        CBaseGui* kept = manager.FindControl(1, "c");
        EXPECT_EQ(kept != nullptr, c.kept);
        if (kept)
        {
            // A value that cannot be read must not put an infinity or a NaN into the control, as
            // it would spread through every later calculation with it.
            EXPECT_TRUE(std::isfinite(kept->pos.x) && std::isfinite(kept->coeffIntSecond) && std::isfinite(kept->rotation));
            EXPECT_EQ(manager.screens[1]->controls.size(), 3u);
        }
        manager.ReleaseCurrentScreen();
    }
    // Numbers read from their leading digits are not bad.
    const size_t logStart = ScratchFolder::Read(folder.File("engine.log")).size();
    CGuiManager manager;
    // Leading spaces and text after the digits are accepted: " 12.5px" gives 12.5 and "40 wide"
    // gives 40, while "wide" on its own was bad above. An empty id element counts as 0 and is not
    // logged.
    const std::string path = folder.Write("good.xml", Layout(
        "<ctrls><ctrl><type>Text</type><name>c</name><pos x=\" 12.5px\" y=\"-3\"/><width>40 wide</width><id/></ctrl></ctrls>"));
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    CBaseGui* c = manager.FindControl(1, "c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pos.x, 12.5f);
    EXPECT_EQ(c->pos.y, -3.0f);
    EXPECT_EQ(c->width, 40);
    EXPECT_EQ(c->id, 0);
    // The search starts at the length noted before this load, because the rows above have already
    // written "bad number" lines to the same log.
    EXPECT_EQ(ScratchFolder::Read(folder.File("engine.log")).find("bad number", logStart), std::string::npos);
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}

// Each refusal has to name the file in the log, so that a broken layout can be found from the log
// alone.
TEST_F(LayoutTest, RefusedLayoutsAreLogged)
{
    CGuiManager manager;
    const std::string broken = folder.Write("broken.xml", "<gui><ctrls>");
    const std::string noGui = folder.Write("nogui.xml", "<screen/>");
    const std::string noRes = folder.Write("nores.xml", Layout("<ctrls/>", true, false));
    EXPECT_FALSE(manager.LoadInterfaceFile(1, broken.c_str()));
    EXPECT_FALSE(manager.LoadInterfaceFile(1, noGui.c_str()));
    EXPECT_FALSE(manager.LoadInterfaceFile(1, noRes.c_str()));
    const std::string log = ScratchFolder::Read(folder.File("engine.log"));
    EXPECT_NE(log.find("not read (missing or not XML): " + broken), std::string::npos) << log;
    EXPECT_NE(log.find("without a gui element: " + noGui), std::string::npos) << log;
    EXPECT_NE(log.find(": " + noRes), std::string::npos) << log;
}

// A unique name need not be unique: here a top-level control and a child share one. The search
// returns a single control, while SetVisibleByUniqueName reaches both.
TEST_F(LayoutTest, UniqueNamesFindAndShowRegisteredControlsAtAnyDepth)
{
    const std::string child = folder.Write("child.xml", Layout(
        "<ctrls><ctrl><type>Text</type><name>inner</name><id>1</id><unique_name>shop_item</unique_name></ctrl></ctrls>", false));
    const std::string path = folder.Write("screen.xml", Layout(
        "<ctrls><ctrl><type>Text</type><name>first</name><unique_name>shop_item</unique_name></ctrl>"
        "<ctrl><type>Button</type><name>holder</name><ext_path>" + child + "</ext_path></ctrl>"
        "<ctrl><type>Text</type><name>plain</name></ctrl></ctrls>"));
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    CBaseGui* first = manager.FindControl(1, "first");
    CBaseGui* inner = manager.FindControlOrChild(1, "inner");
    CBaseGui* plain = manager.FindControl(1, "plain");
    EXPECT_EQ(manager.FindControlByUniqueName("shop_item"), first); // the lower unique id
    EXPECT_EQ(manager.FindControlByUniqueName(""), nullptr);         // not the controls without one
    EXPECT_EQ(manager.FindControlByUniqueName("Shop_item"), nullptr);
    manager.SetVisibleByUniqueName("shop_item", false);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(inner->IsVisible());
    EXPECT_TRUE(plain->IsVisible());
    // An empty name must match nothing. Were it compared like any other, it would hide "plain" and
    // every other control without a unique name.
    manager.SetVisibleByUniqueName("", false);
    EXPECT_TRUE(plain->IsVisible());
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(manager.FindControlByUniqueName("shop_item"), nullptr);
}

// The screen's parallax offset follows the mouse within its limits, and a control moves by that
// offset times its own factor.
TEST_F(LayoutTest, ParallaxStaysInItsLimitsAndSkipsFramesWithoutTime)
{
    // The document is written out here because Layout has a fixed position of 10, 20 and no place
    // for the parallax element. The limit of 0 for y holds that axis still while x can move by up
    // to 10.
    const std::string path = folder.Write("parallax.xml",
        "<gui><Resources>" + resources + "</Resources><pos x=\"0\" y=\"0\"/>"
        "<mouse_move_parallax><limit_x>10</limit_x><limit_y>0</limit_y></mouse_move_parallax><ctrls>"
        "<ctrl><type>Text</type><name>moved</name><pos x=\"100\" y=\"100\"/><mouse_move_parallax_factor>2</mouse_move_parallax_factor></ctrl>"
        "<ctrl><type>Text</type><name>fixed</name><pos x=\"300\" y=\"300\"/></ctrl></ctrls></gui>");
    CGuiManager manager;
    GuiFrameDriver driver(manager);
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    manager.currentScreen = 1;
    CInterface* screen = manager.screens[1];
    CBaseGui* moved = manager.FindControl(1, "moved");
    CBaseGui* fixed = manager.FindControl(1, "fixed");
    driver.MoveMouse(0, 0);
    driver.Frame();
    // The mouse travels to 900, 700 in ten steps, far beyond the limit, so the check in each frame
    // would catch an overshoot.
    for (int i = 1; i <= 10; ++i)
    {
        driver.MoveMouse(i * 90, i * 70);
        driver.Frame();
        EXPECT_LE(std::fabs(screen->parallaxOffset.x), 10.0f);
        EXPECT_EQ(screen->parallaxOffset.y, 0.0f);
    }
    EXPECT_GT(screen->parallaxOffset.x, 0.0f);
    // The factor scales the offset: at the limit the place would be 100 + 2 * 10 = 120. The
    // comparison is exact, and a position summed up from rounded steps could miss it.
    EXPECT_EQ(moved->pos.x, 100.0f + 2.0f * screen->parallaxOffset.x);
    EXPECT_EQ(moved->pos.y, 100.0f);
    EXPECT_EQ(fixed->pos.x, 300.0f);

    // Back the other way, then a frame without time while the mouse moves: nothing moves.
    driver.MoveMouse(500, 500);
    driver.Frame();
    driver.MoveMouse(200, 500);
    driver.Frame();
    // The check of the frame without time proves something only while a velocity is there to be
    // kept, so the test stops if it is zero.
    ASSERT_NE(screen->parallaxVelocity.x, 0.0f);
    const engVector offset = screen->parallaxOffset;
    const engVector velocity = screen->parallaxVelocity;
    driver.MoveMouse(10, 500);
    // A velocity worked out as distance over time would divide by zero in this frame. Offset and
    // velocity must come out unchanged, although the mouse has moved.
    driver.Frame(0.0f);
    EXPECT_EQ(screen->parallaxOffset.x, offset.x);
    EXPECT_EQ(screen->parallaxVelocity.x, velocity.x);
    EXPECT_TRUE(std::isfinite(moved->pos.x));

    // Without mouse movement it drifts while the velocity decays, then stops.
    for (int i = 0; i < 200; ++i)
        driver.Frame(0.02f);
    // The 200 frames of 0.02 make 4 seconds. Exactly zero is expected, which a value that merely
    // shrinks by a factor each frame might not reach.
    EXPECT_EQ(screen->parallaxVelocity.x, 0.0f);
    const float rest = screen->parallaxOffset.x;
    driver.Frames(3, 0.02f);
    EXPECT_EQ(screen->parallaxOffset.x, rest);
    manager.ReleaseCurrentScreen();
}

// The screen offset is added for each update and taken off after it: a slide made during
// the update stays, and an unmoved control keeps its place exactly.
TEST_F(LayoutTest, ControlsSlideOnAnOffsetScreen)
{
    // The x of "still" is chosen for its rounding: as a float, 0.3 + 40 - 40 does not come back to
    // exactly 0.3. Taking the offset off by subtraction alone would make an unmoved control creep
    // frame by frame.
    const std::string path = folder.Write("offset.xml",
        "<gui><Resources>" + resources + "</Resources><pos x=\"40\" y=\"0\"/><ctrls>"
        "<ctrl><type>Text</type><name>panel</name><pos x=\"100\" y=\"50\"/></ctrl>"
        "<ctrl><type>Text</type><name>still</name><pos x=\"0.3\" y=\"7.1\"/></ctrl></ctrls></gui>");
    CGuiManager manager;
    GuiFrameDriver driver(manager);
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    manager.currentScreen = 1;
    CBaseGui* panel = manager.FindControl(1, "panel");
    CBaseGui* still = manager.FindControl(1, "still");
    ASSERT_TRUE(panel && still);
    const engVector stillPos = still->pos;
    panel->deltaSecond = {0.0f, 60.0f};
    panel->coeffIntSecond = 1.0f;
    panel->StartSlide(true, false);
    // Read after StartSlide, so a shift made by the start itself is not taken for movement during
    // the frames.
    const float startY = panel->pos.y;
    driver.Frame(0.05f);
    EXPECT_GT(panel->pos.y, startY);
    // Another 2 seconds of frames let the slide finish. slideState must be 0 again, with the panel
    // still away from where it started.
    driver.Frames(40, 0.05f);
    EXPECT_NE(panel->pos.y, startY);
    EXPECT_EQ(panel->slideState, 0);
    EXPECT_EQ(still->pos.x, stillPos.x);
    EXPECT_EQ(still->pos.y, stillPos.y);
    manager.ReleaseCurrentScreen();
}

// Each property of the manager's table is taken from a control's element (an empty one reads
// as nothing); any other element is left to the control, as a parameter or its own.
TEST_F(LayoutTest, EveryControlPropertyIsTakenAndNoOtherElement)
{
    // A property newly added to the manager's table is covered only once its tag is added here
    // too.
    const char* const properties[] = {
        "name", "id", "ext_path", "type", "pos", "size", "width", "height", "delta_second", "coeff_int_second",
        "lock_delta", "render_clip_pos", "render_clip_size", "mouse_move_parallax_factor", "enable", "visible",
        "manual_render", "manual_update", "tutorial_ignore", "unique_name", "timer_update_id", "rotation", "font",
        "style", "text", "sprites", "sprite_maska", "mask_sprite", "tooltip", "sounds", "particles",
        "particles_under", "game_type", "cursor", "movies", "actions", "messages"};
    CGuiManager manager;
    for (const char* tag : properties)
    {
        // Each tag gets a fresh control and an element without text or attributes, and the third
        // argument is null, so reading an empty element has to work without it.
        CBaseGui control;
        TiXmlElement element(tag);
        EXPECT_TRUE(manager.ReadControlProperty(&element, &control, nullptr)) << tag;
    }
    // These are near misses. "Name" differs from a property only in case and "sprite_mask" only by
    // its last letter, so the match has to be exact. A false result tells the caller that the
    // element was not taken.
    for (const char* tag : {"subtype", "Name", "skins", "sprite_mask", "class_name"})
    {
        CBaseGui control;
        TiXmlElement element(tag);
        EXPECT_FALSE(manager.ReadControlProperty(&element, &control, nullptr)) << tag;
    }
}

// Layouts may write a type in any case, but a class name must match exactly. Type names are
// compared whole, so "Buttons" is not taken for a button. A failed look-up gives -1 for a type and
// null for a control, and a created control belongs to the caller.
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

// A class of a layer above gui/ and one made only by type, as app/ would install them.
class UpperDialog : public CXDialog
{
};
class UpperIterate : public CBaseGui
{
};

// A layer above gui/ can hand in a table of its own classes, which is searched after the built-in
// one. The layout asks for controls by upper class name, by a name that both tables have, by type
// and by a name in the wrong case.
TEST_F(LayoutTest, ClassesOfUpperLayersJoinThroughTheInstalledTable)
{
    // The table is static, so its address stays good however long the setter keeps it. -1 stands
    // for no type and a null name for no class name. The last row has no function to create
    // anything, so it cannot produce a control.
    static const TGuiControlClass upper[] = {
        {"CUpperDialog", -1, []() -> CBaseGui* { return new UpperDialog(); }},
        {"CButton", -1, []() -> CBaseGui* { return new UpperDialog(); }}, // gui/'s own comes first
        {"CUpperIterate", 10, []() -> CBaseGui* { return new UpperIterate(); }},
        {nullptr, 9, nullptr},
    };
    const std::string path = folder.Write("upper.xml", Layout(
        "<ctrls><ctrl><class_name>CUpperDialog</class_name><name>dlg</name><type>Dialog</type></ctrl>"
        "<ctrl><class_name>CButton</class_name><name>btn</name></ctrl>"
        "<ctrl><type>palette</type><name>it</name></ctrl>"
        "<ctrl><type>MultiElement</type><name>none</name></ctrl>"
        "<ctrl><class_name>cupperdialog</class_name><name>wrong_case</name></ctrl></ctrls>"));

    SetUpperControlClasses(upper, 4);
    CGuiManager manager;
    ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
    // The table is taken out right after the load, so other tests in the same process do not see
    // these classes. The controls already made do not need it any more.
    SetUpperControlClasses(nullptr, 0);
    EXPECT_NE(dynamic_cast<UpperDialog*>(manager.FindControl(1, "dlg")), nullptr);
    EXPECT_EQ(manager.FindControl(1, "dlg")->type, GUI_TYPE_DIALOG);
    CBaseGui* button = manager.FindControl(1, "btn");
    ASSERT_NE(button, nullptr);
    // The exact class is compared because the upper table also has a "CButton" row, which would
    // make an UpperDialog. Getting a real CButton shows that the built-in table comes first.
    EXPECT_EQ(typeid(*button), typeid(CButton));
    EXPECT_NE(dynamic_cast<UpperIterate*>(manager.FindControl(1, "it")), nullptr);
    EXPECT_EQ(manager.FindControl(1, "none"), nullptr);
    EXPECT_EQ(manager.FindControl(1, "wrong_case"), nullptr);
    EXPECT_EQ(CreateControlOfClass("CUpperDialog"), nullptr); // gone with the table
    manager.currentScreen = 1;
    manager.ReleaseCurrentScreen();
}
} // namespace

} // namespace layout_test

#include "data/StaticText.h"

namespace layout_test {

namespace
{
// Text code reaches its control only through a factory pointer and an interface, without knowing
// the gui class behind them. The pointer must be set without any call from this test, which uses
// no fixture and takes no engine reference.
TEST(StaticTextBox, StaticTextsGetTextBoxControls)
{
    ASSERT_NE(g_StaticTextControlFactory, nullptr);
    IStaticTextControl* control = g_StaticTextControlFactory("main", "TS_ALIGNHCENTER", engVector(100.0f, 20.0f), L"hi");
    ASSERT_NE(control, nullptr);
    control->Place(engVector(5.0f, 6.0f), 128, 0.0f, 1.0f);
    control->Render();
    // The caller owns the control and deletes it through the interface pointer, which needs a
    // virtual destructor in IStaticTextControl.
    delete control;
}
} // namespace

} // namespace layout_test
