// The modal list: pushing and removing dialogs, popups kept off the list, closing all but
// one, released dialogs leaving it, the input pass that only the top dialog receives, and
// the order in which a screen draws its dialogs.
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modal_list_test {

namespace
{
class CountingDialog : public CXDialog
{
public:
    bool popup = false;
    int inputs = 0;
    bool IsPopupDialog() const override { return popup; }
    void UpdateInput(float) override { ++inputs; }
};

// Keeps input and update counts apart, because a control can be updated in a frame in which it
// gets no input.
class CountingControl : public CBaseGui
{
public:
    int inputs = 0;
    int updates = 0;
    void UpdateInput(float) override { ++inputs; }
    void Update(float) override { ++updates; }
};

class ModalListTest : public ::testing::Test
{
protected:
    // The tests' dialogs and controls are mostly locals, already destroyed when this runs, while
    // the modal list is global and the manager still exists. Emptying both containers keeps their
    // addresses from reaching the manager's destructor or the next test.
    void TearDown() override
    {
        g_ModalDialogs.clear();
        manager.screens[1]->controls.clear();
    }
    CGuiManager manager;
};

TEST_F(ModalListTest, PushRemoveAndPopups)
{
    CountingDialog a, b, popup;
    popup.popup = true;
    manager.PushModal(&a);
    manager.PushModal(&b);
    manager.PushModal(&a); // already on the list: stays where it is, once
    manager.PushModal(&popup);
    // Four pushes leave two entries: the second push of a adds nothing, and the popup takes the
    // focus and becomes visible without entering the list, so b stays the top dialog.
    ASSERT_EQ(g_ModalDialogs.size(), 2u);
    EXPECT_EQ(g_ModalDialogs.front(), &a);
    EXPECT_EQ(manager.GetTopModalDialog(), &b);
    EXPECT_EQ(manager.focusedControl, &popup);
    EXPECT_TRUE(popup.IsVisible());
    manager.RemoveModal(&popup);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(popup.IsEnabled());
    EXPECT_EQ(g_ModalDialogs.size(), 2u);

    // Here the dialog removed is not the top one: b must stay on top and end up with the focus,
    // which the popup had taken earlier.
    manager.RemoveModal(&a);
    ASSERT_EQ(g_ModalDialogs.size(), 1u);
    EXPECT_EQ(manager.GetTopModalDialog(), &b);
    EXPECT_EQ(manager.focusedControl, &b);

    // Now a lands above b, so the close has to take out an entry on top of the one it keeps.
    manager.PushModal(&a);
    manager.CloseModalsExcept(&b);
    ASSERT_EQ(g_ModalDialogs.size(), 1u);
    EXPECT_EQ(manager.GetTopModalDialog(), &b);
    EXPECT_FALSE(a.IsEnabled());
    // With null no dialog is spared, so b is closed and hidden too.
    manager.CloseModalsExcept(nullptr);
    EXPECT_TRUE(g_ModalDialogs.empty());
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(manager.GetTopModalDialog(), nullptr);
    manager.PushModal(nullptr);
    manager.RemoveModal(nullptr);
    EXPECT_TRUE(g_ModalDialogs.empty());
}

TEST_F(ModalListTest, OnlyTheTopDialogGetsInputAndIsForcedVisible)
{
    CountingControl button, hidden, disabled, manual;
    hidden.SetVisible(false);
    disabled.SetEnabled(false);
    manual.manualUpdate = true;
    for (CBaseGui* control : {static_cast<CBaseGui*>(&button), static_cast<CBaseGui*>(&hidden),
                              static_cast<CBaseGui*>(&disabled), static_cast<CBaseGui*>(&manual)})
        manager.screens[1]->controls.push_back(control);
    manager.currentScreen = 1;

    manager.Update(0.01f);
    EXPECT_EQ(button.inputs, 1);
    // The counters start at zero and only grow, so a zero sum proves that none of the three got
    // input.
    EXPECT_EQ(hidden.inputs + disabled.inputs + manual.inputs, 0);
    EXPECT_EQ(hidden.updates + disabled.updates + manual.updates, 3); // all updated

    CountingDialog lower, top;
    manager.PushModal(&lower);
    manager.PushModal(&top);
    top.SetVisible(false); // game code hid it
    manager.Update(0.01f);
    EXPECT_EQ(top.inputs, 1);
    EXPECT_TRUE(top.IsVisible());
    EXPECT_EQ(lower.inputs, 0);
    // Still 1 from the first Update, which ran before any dialog was open.
    EXPECT_EQ(button.inputs, 1); // the screen underneath gets no input
    // Screen 1 still lists controls local to this test, so it stops being the current screen
    // before they go out of scope.
    manager.currentScreen = -1;
}

TEST_F(ModalListTest, DebugButtonsTakeNoPartWithoutTheForcedCheatMode)
{
    CountingControl debug, plain;
    // Both controls have the same type and differ only in name, so the name alone decides which
    // one gets input.
    debug.type = 1;
    debug.name = "button_scenes";
    plain.type = 1;
    plain.name = "button_play";
    manager.screens[1]->controls = {&debug, &plain};
    manager.currentScreen = 1;
    manager.Update(0.01f);
    EXPECT_EQ(debug.inputs, 0);
    EXPECT_EQ(plain.inputs, 1);
    manager.currentScreen = -1;
}
TEST_F(ModalListTest, ReleasedDialogsLeaveTheListAndTheFocus)
{
    // Created with new and not deleted here: the screen's Release(true) disposes of it, and the
    // pointer is not used after that call.
    CountingDialog* released = new CountingDialog;
    manager.RegisterControl(released);
    manager.screens[1]->controls.push_back(released);
    CountingDialog kept;
    manager.PushModal(&kept);
    manager.PushModal(released);
    ASSERT_EQ(manager.focusedControl, released);
    manager.currentScreen = 1;
    const uint64_t before = manager.ControlsGeneration();
    manager.screens[1]->Release(true); // as a layout loaded over the screen does
    EXPECT_NE(manager.ControlsGeneration(), before);
    ASSERT_EQ(g_ModalDialogs.size(), 1u);
    EXPECT_EQ(g_ModalDialogs.back(), &kept);
    // Releasing the focused dialog leaves no focus at all; it does not pass to kept, although that
    // is now the top dialog.
    EXPECT_EQ(manager.focusedControl, nullptr);
    manager.currentScreen = -1;
}

// A dialog that notes its name when drawn.
class OrderDialog : public CBaseGui
{
public:
    // The type is set by hand because this class derives from CBaseGui, not from a dialog class,
    // and the pass picks dialogs by type. The log is held by reference, so all dialogs of a case
    // write into one sequence and the vector must outlive them.
    OrderDialog(const char* dialogName, int priority, std::vector<std::string>& drawn) : log(drawn)
    {
        name = dialogName;
        type = GUI_TYPE_DIALOG;
        renderPriority = priority;
    }
    void Render() override { log.push_back(name); }
    std::vector<std::string>& log;
};

TEST(RenderDialogs, PrioritiesOrderTheDialogsOnceTwoHaveOne)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, int>> dialogs; // name, priority (-1: none)
        std::vector<std::string> expected;
    };
    // In the second case b and e have no priority and come first; the others sort as f (-5), c
    // (3), then a and d (both 7) in list order. The -5 shows that only -1 means no priority, not
    // every negative number.
    const Case cases[] = {
        {"one priority: list order", {{"a", -1}, {"b", 5}, {"c", -1}}, {"a", "b", "c"}},
        {"two or more: the rest first, then by priority, ties in list order",
         {{"a", 7}, {"b", -1}, {"c", 3}, {"d", 7}, {"e", -1}, {"f", -5}},
         {"b", "e", "f", "c", "a", "d"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> drawn;
        std::vector<std::unique_ptr<OrderDialog>> owned;
        CInterface screen;
        for (const auto& [dialogName, priority] : c.dialogs)
        {
            owned.push_back(std::make_unique<OrderDialog>(dialogName, priority, drawn));
            screen.controls.push_back(owned.back().get());
        }
        // Never drawn in this pass: hidden, manual, over the scene, no dialog.
        OrderDialog hidden("hidden", 1, drawn), manual("manual", 1, drawn), over("over", 1, drawn),
            plain("plain", -1, drawn);
        hidden.SetVisible(false);
        manual.manualRender = true;
        over.renderOverScene = true;
        plain.type = 0;
        // Three of these carry priority 1, so they also check the counting: if skipped dialogs
        // counted, the first case would have more than one priority and b would move behind c.
        screen.controls.insert(screen.controls.begin(), {&hidden, &manual, &over, &plain});
        // A null entry in the list must be passed over.
        screen.controls.push_back(nullptr);
        screen.RenderDialogs(false);
        EXPECT_EQ(drawn, c.expected);
        // The screen does not own these controls, and the four locals are destroyed before it, so
        // its list is emptied first.
        screen.controls.clear();
    }
}

// Names of the controls that sent a click (control event 1) since the last Take().
struct ClickLog
{
    // The global dispatcher keeps this object's address as the listener, so the destructor has to
    // unsubscribe it.
    ClickLog() { g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 1, EVENT_ANY_SOURCE, this, &ClickLog::OnClick, false); }
    ~ClickLog() { g_EventDispatcher.RemoveListener(this); }
    // The event carries the control's address as an integer. Its name is copied at once, so the
    // log does not depend on the control living on.
    static void OnClick(uintptr_t source, void* listener)
    {
        static_cast<ClickLog*>(listener)->names.push_back(reinterpret_cast<CBaseGui*>(source)->name);
    }
    // Hands over the names and leaves the log empty, so each check sees only the clicks since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(names, {}); }
    std::vector<std::string> names;
};

// A screen button under two hidden dialogs, each holding a button of its own at the same
// place in its child screen; whole frames with clicks and keys fed to the window.
class ModalFrames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string res = folder.Write("screen.res", "; nothing\n");
        auto layout = [&](const std::string& ctrls, bool top) {
            return "<gui name=\"t\"><Resources>" + res + "</Resources>" + (top ? "<pos x=\"0\" y=\"0\"/>" : "") +
                   "<ctrls>" + ctrls + "</ctrls></gui>";
        };
        auto button = [](const std::string& name) {
            return "<ctrl><type>Button</type><name>" + name + "</name><pos x=\"0\" y=\"0\"/><size x=\"100\" y=\"100\"/></ctrl>";
        };
        // The child layout is written first because its path goes into the dialog's ext_path.
        auto dialog = [&](const std::string& name, const std::string& inner) {
            const std::string child = folder.Write(name + ".xml", layout(button(inner), false));
            return "<ctrl><type>Dialog</type><name>" + name + "</name><pos x=\"0\" y=\"0\"/><size x=\"200\" y=\"200\"/>"
                   "<visible>0</visible><ext_path>" + child + "</ext_path></ctrl>";
        };
        // All three buttons cover 0 to 100 in both directions, so a click at (50, 50) lies over
        // each of them and only the modal state decides who takes it. A click at (150, 150) is
        // inside the 200 by 200 dialogs but beside the buttons.
        const std::string path =
            folder.Write("main.xml", layout(button("under") + dialog("lower", "in_lower") + dialog("upper", "in_upper"), true));
        ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
        manager.currentScreen = 1;
        lower = dynamic_cast<CXDialog*>(manager.FindControl(1, "lower"));
        upper = dynamic_cast<CXDialog*>(manager.FindControl(1, "upper"));
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
    }
    void TearDown() override
    {
        // The release acts on the current screen, so it has to come before currentScreen is reset.
        manager.ReleaseCurrentScreen();
        manager.currentScreen = -1;
        g_ModalDialogs.clear();
    }
    std::vector<std::string> ClickAt(int x, int y)
    {
        driver.Click(x, y);
        return clicks.Take();
    }

    ScratchFolder folder;
    CGuiManager manager;
    // Built from manager, so it must be declared after it.
    GuiFrameDriver driver{manager};
    ClickLog clicks;
    CXDialog* lower = nullptr;
    CXDialog* upper = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ModalFrames, OnlyTheTopDialogTakesClicks)
{
    EXPECT_EQ(ClickAt(50, 50), Names{"under"});
    EXPECT_EQ(ClickAt(150, 150), Names{}); // beside every button

    manager.PushModal(lower);
    manager.PushModal(upper);
    EXPECT_EQ(ClickAt(50, 50), Names{"in_upper"});

    // Opened again while open, then closed once: the dialog below takes the input again.
    manager.PushModal(upper);
    // One removal is enough after two pushes, because the second push added no further entry.
    manager.RemoveModal(upper);
    EXPECT_EQ(ClickAt(50, 50), Names{"in_lower"});
    EXPECT_FALSE(upper->IsVisible());

    manager.RemoveModal(lower);
    EXPECT_EQ(ClickAt(50, 50), Names{"under"});
}

TEST_F(ModalFrames, KeysReachTheTopDialogOrEveryEnabledControl)
{
    struct KeyDialog : CountingDialog
    {
        std::vector<int> chars, keys;
        void OnCharTyped(int c) override { chars.push_back(c); }
        void OnKeyPressed(int k) override { keys.push_back(k); }
    } below, top;
    struct KeyControl : CBaseGui
    {
        std::vector<int> chars;
        void OnCharTyped(int c) override { chars.push_back(c); }
    } screenControl;
    screenControl.SetVisible(false); // hidden controls still hear the keyboard
    manager.screens[1]->controls.push_back(&screenControl);

    driver.PressKey('A', 'a');
    driver.Frame();
    EXPECT_EQ(screenControl.chars, std::vector<int>{'a'});

    manager.PushModal(&below);
    manager.PushModal(&top);
    driver.PressKey('B', 'b');
    driver.Frame();
    EXPECT_EQ(top.chars, std::vector<int>{'b'});
    // The two arguments of PressKey arrive separately: the key code in OnKeyPressed, the character
    // in OnCharTyped.
    EXPECT_EQ(top.keys, std::vector<int>{'B'});
    EXPECT_TRUE(below.chars.empty());
    // Still only the first character: with a dialog open, the screen's controls no longer hear the
    // keyboard.
    EXPECT_EQ(screenControl.chars, std::vector<int>{'a'});
    g_ModalDialogs.clear();
    // The control is a local and was pushed last, so pop_back takes out exactly this one before
    // TearDown releases the screen.
    manager.screens[1]->controls.pop_back();
}
} // namespace

} // namespace modal_list_test
