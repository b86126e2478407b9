// The hit test of a screen: which control lies under a point, searched from the control
// drawn last, child screens before their owner, each control tested where it was last drawn.
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hit_test_test {

namespace
{
// The override is reached through the base class pointers that a screen's control list holds, so
// the manager runs it without knowing the test type. The count goes up before the answer is worked
// out, so forced misses are counted too. With alwaysMiss set the base test is short-circuited and
// the answer is false for every point.
class TestControl : public CBaseGui
{
public:
    bool alwaysMiss = false;
    int hitTests = 0;
    bool HitTestRect(float x, float y) override
    {
        ++hitTests;
        return !alwaysMiss && CBaseGui::HitTestRect(x, y);
    }
};

// A screen of controls owned by the fixture (the manager's screens are not involved).
struct Scene
{
    // Screens and parent controls refer to these objects by raw pointer. Holding them through
    // unique_ptr keeps those addresses valid when the vectors grow. Members are destroyed in
    // reverse order, so the screens go before the controls they list.
    std::vector<std::unique_ptr<TestControl>> owned;
    std::vector<std::unique_ptr<CInterface>> screens;
    CInterface* root = nullptr;

    Scene() { root = NewScreen(); }
    // Returns a borrowed pointer; the scene keeps the screen until it is destroyed itself.
    CInterface* NewScreen()
    {
        screens.push_back(std::make_unique<CInterface>());
        return screens.back().get();
    }
    // A 100 x 100 control drawn at (x, y) and standing at (x + 1000, y) meanwhile, so that
    // a test against its own position would miss.
    TestControl* Add(CInterface* screen, const std::string& name, float x, float y)
    {
        // The order of Add calls on one screen is the order of its control list, and the cases
        // rely on it: the control added last is the first candidate of the search.
        owned.push_back(std::make_unique<TestControl>());
        TestControl* control = owned.back().get();
        control->name = name;
        control->SetSize(100, 100);
        // Sets by hand what a drawn frame would otherwise leave behind, since the scene cases draw
        // nothing. With x = 0 the control is drawn over 0 to 100 but stands at 1000 to 1100, so
        // the probe at x = 50 can hit only through drawnPos.
        control->drawnPos = engVector(x, y);
        control->MoveTo(x + 1000.0f, y);
        screen->controls.push_back(control);
        return control;
    }
    // Links a new empty screen below the control. Calling it again for the same control would
    // replace the link, while the earlier screen would stay owned by the scene.
    CInterface* ChildOf(TestControl* control)
    {
        CInterface* child = NewScreen();
        control->childInterface = child;
        return child;
    }
};

struct HitCase
{
    const char* label;
    // Fills a fresh scene before the probe; whatever hangs below its root is what gets searched.
    std::function<void(Scene&)> build;
    bool includeDialogs;
    const char* expected; // name of the control found, or null
};

// Every case is probed at (50, 50). Controls are 100 units square, so one at (0, 0), (20, 20) or
// (30, 30) covers the point, and one at (500, 500) does not.
const std::vector<HitCase> kCases = {
    {"empty screen", [](Scene&) {}, false, nullptr},
    {"the later of two overlapping controls",
     [](Scene& s) {
         // Both cover the probe, the first over 0 to 100 and the second over 20 to 120, so only
         // the search order decides between them.
         s.Add(s.root, "first", 0, 0);
         s.Add(s.root, "second", 20, 20);
     },
     false, "second"},
    {"a child under the point wins over its owner",
     [](Scene& s) {
         TestControl* owner = s.Add(s.root, "owner", 0, 0);
         s.Add(s.ChildOf(owner), "child", 30, 30);
     },
     false, "child"},
    {"an owner whose child misses decides itself",
     [](Scene& s) {
         TestControl* owner = s.Add(s.root, "owner", 0, 0);
         // The child covers 500 to 600 and misses the probe, so the search has to come back to the
         // owner, which covers 0 to 100.
         s.Add(s.ChildOf(owner), "child", 500, 500);
     },
     false, "owner"},
    {"a hidden control and its children are passed over",
     [](Scene& s) {
         s.Add(s.root, "below", 0, 0);
         TestControl* hidden = s.Add(s.root, "hidden", 0, 0);
         hidden->SetVisible(false);
         // The child would cover the probe if its screen were searched, so finding "below" shows
         // that a hidden owner closes off its whole child screen.
         s.Add(s.ChildOf(hidden), "hiddenChild", 0, 0);
     },
     false, "below"},
    {"a dialog takes part only when dialogs are included",
     [](Scene& s) {
         s.Add(s.root, "below", 0, 0);
         s.Add(s.root, "dialog", 0, 0)->type = GUI_TYPE_DIALOG;
     },
     true, "dialog"},
    {"a dialog is skipped without dialogs",
     [](Scene& s) {
         s.Add(s.root, "below", 0, 0);
         s.Add(s.root, "dialog", 0, 0)->type = GUI_TYPE_DIALOG;
     },
     false, "below"},
    {"a dialog inside a child screen never takes part",
     [](Scene& s) {
         TestControl* owner = s.Add(s.root, "owner", 0, 0);
         // Dialogs are included in this case, yet the owner is expected: the flag reaches only the
         // screen the search starts on, not the screens below it.
         s.Add(s.ChildOf(owner), "innerDialog", 0, 0)->type = GUI_TYPE_DIALOG;
     },
     true, "owner"},
    {"a disabled control is found", [](Scene& s) { s.Add(s.root, "disabled", 0, 0)->SetEnabled(false); }, false,
     "disabled"},
    {"a control never drawn is tested at (0, 0)",
     [](Scene& s) {
         TestControl* control = s.Add(s.root, "undrawn", 300, 300);
         // Add set the drawn position to (300, 300), which would miss. Putting it back to zero
         // gives an area of 0 to 100, which covers the probe.
         control->drawnPos = engVector(0.0f, 0.0f);
     },
     false, "undrawn"},
    {"a control that always misses still has its child screen searched",
     [](Scene& s) {
         TestControl* owner = s.Add(s.root, "owner", 0, 0);
         // The owner's own answer must not gate the search of its children; only its visibility
         // does, as the hidden case above shows.
         owner->alwaysMiss = true;
         s.Add(s.ChildOf(owner), "child", 0, 0);
     },
     false, "child"},
    {"a control that always misses is never returned",
     [](Scene& s) { s.Add(s.root, "miss", 0, 0)->alwaysMiss = true; }, false, nullptr},
    {"null entries are skipped",
     [](Scene& s) {
         s.Add(s.root, "only", 0, 0);
         // The null entry comes last in the list, so a search from the back meets it before the
         // real control.
         s.root->controls.push_back(nullptr);
     },
     false, "only"},
};

TEST(GuiHitTest, InterfaceCases)
{
    for (const HitCase& c : kCases)
    {
        SCOPED_TRACE(c.label);
        CGuiManager manager;
        Scene scene;
        c.build(scene);
        // Records where the controls stand before the probe. They stand 1000 units from where they
        // were drawn, so a hit test that moved them to the drawn place and did not put them back
        // would show up below.
        std::vector<engVector> before;
        for (auto& control : scene.owned)
            before.push_back(control->pos);

        // A non-null marker that points to no object. Because it starts out non-null, a null
        // result in the miss cases proves that the call itself cleared the pointer.
        CBaseGui* found = reinterpret_cast<CBaseGui*>(1);
        bool hit = manager.HitTestInterface(50.0f, 50.0f, 0, &found, scene.root, c.includeDialogs);
        EXPECT_EQ(hit, c.expected != nullptr);
        if (c.expected)
        {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, c.expected);
        }
        else
        {
            EXPECT_EQ(found, nullptr);
        }
        // The same answer without an out pointer.
        EXPECT_EQ(manager.HitTestInterface(50.0f, 50.0f, 0, nullptr, scene.root, c.includeDialogs), hit);
        // Runs after both calls, so it covers the variant without an out pointer as well.
        for (size_t i = 0; i < scene.owned.size(); ++i)
        {
            EXPECT_EQ(scene.owned[i]->pos.x, before[i].x) << scene.owned[i]->name;
            EXPECT_EQ(scene.owned[i]->pos.y, before[i].y) << scene.owned[i]->name;
        }
    }
}

TEST(GuiHitTest, EmptyManagerScreenAndNoCurrentScreen)
{
    CGuiManager manager;
    CBaseGui* found = reinterpret_cast<CBaseGui*>(1);
    // No interface is passed here, only screen number 3. The result is a miss, and the out pointer
    // is still cleared.
    EXPECT_FALSE(manager.HitTestInterface(10.0f, 10.0f, 3, &found, nullptr, false));
    EXPECT_EQ(found, nullptr);
    // No screen current: nothing searched, nothing written.
    found = reinterpret_cast<CBaseGui*>(1);
    EXPECT_FALSE(manager.HitTestControls(10.0f, 10.0f, 1, &found));
    // The marker must survive: without a current screen the call returns before it touches the out
    // pointer, unlike the empty screen below, which clears it.
    EXPECT_EQ(found, reinterpret_cast<CBaseGui*>(1));
    EXPECT_FALSE(manager.HitTestControls(10.0f, 10.0f, 1, nullptr));
    // A current but empty screen: false, out cleared.
    manager.currentScreen = 1;
    EXPECT_FALSE(manager.HitTestControls(10.0f, 10.0f, 1, &found));
    EXPECT_EQ(found, nullptr);
}

TEST(GuiHitTest, TheTopModalDialogIsSearchedFirst)
{
    CGuiManager manager;
    manager.currentScreen = 1;
    Scene scene;
    // These dialogs are locals, while the modal list is global and stores their addresses, so the
    // list has to be emptied before the test returns.
    CXDialog lower, upper, bare;
    lower.childInterface = scene.NewScreen();
    upper.childInterface = scene.NewScreen();
    scene.Add(lower.childInterface, "lowerButton", 0, 0);
    scene.Add(upper.childInterface, "upperButton", 0, 0);
    scene.Add(upper.childInterface, "upperCorner", 400, 400);
    // The back of the list is the top. "bare" offers nothing to search, so the search moves on to
    // "upper", whose button covers (50, 50) just as the one in "lower" does.
    g_ModalDialogs = {&lower, &upper, &bare}; // the top one has no child screen

    CBaseGui* found = nullptr;
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "upperButton");
    // Only "upperCorner", drawn over 400 to 500, covers this point.
    EXPECT_TRUE(manager.HitTestControls(450.0f, 450.0f, 1, &found));
    EXPECT_EQ(found->name, "upperCorner");

    // The same two dialogs in the opposite order: the answer changes with the list order alone.
    g_ModalDialogs = {&upper, &lower};
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    EXPECT_EQ(found->name, "lowerButton");
    g_ModalDialogs.clear();
}

// Layouts loaded from files and drawn for one whole frame: each control is found where
// that frame drew it (screen offset 10, 20; child screens at their owner's place).
class HitTestLayouts : public ::testing::Test
{
protected:
    // Only a top layout gets the offset (10, 20). Child layouts are written without a position, so
    // the expected places follow from the owner's place plus the child's own coordinates.
    std::string Layout(const std::string& ctrls, bool top)
    {
        return "<gui><Resources>" + resources + "</Resources>" + (top ? "<pos x=\"10\" y=\"20\"/>" : "") + "<ctrls>" +
               ctrls + "</ctrls></gui>";
    }
    // Builds a square control. The text in "more" goes in unescaped just before the closing tag,
    // so it must be complete XML elements.
    static std::string Ctrl(const char* type, const char* name, int x, int y, int size, const std::string& more = "")
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name + "</name><pos x=\"" + std::to_string(x) +
               "\" y=\"" + std::to_string(y) + "\"/><size x=\"" + std::to_string(size) + "\" y=\"" +
               std::to_string(size) + "\"/>" + more + "</ctrl>";
    }
    // Must be declared before the resources path, whose initializer already writes a file through
    // it.
    ScratchFolder folder;
    std::string resources = folder.Write("screen.res", "; nothing\n");
};

TEST_F(HitTestLayouts, ControlsAreFoundWhereTheFrameDrewThem)
{
    // The files are written from the innermost outwards, because each outer layout embeds the path
    // of the one inside it.
    const std::string child = folder.Write("child.xml", Layout(Ctrl("Text", "inner", 10, 10, 20), false));
    const std::string nested = folder.Write("nested.xml", Layout(Ctrl("Text", "deep", 0, 0, 10), false));
    const std::string middle =
        folder.Write("middle.xml", Layout(Ctrl("Button", "mid", 0, 0, 40, "<ext_path>" + nested + "</ext_path>"), false));
    const std::string dialogChild = folder.Write("dialog_child.xml", Layout(Ctrl("Button", "in_dialog", 0, 0, 50), false));
    struct Row
    {
        const char* what;
        std::string ctrls;
        // The probe in screen coordinates, with the layout's offset already counted in.
        float x, y;
        const char* expected; // null: nothing
    };
    // Two rows worked through: "holder" at (100, 0) is drawn at (110, 20), so "inner" at (10, 10)
    // covers 120 to 140 by 30 to 50 and contains (125, 35). "top" at (200, 200) is drawn at (210,
    // 220); "mid" covers 210 to 250 by 220 to 260 and "deep" only the first 10 units of that, so
    // (215, 225) finds "deep" and (240, 250) finds "mid".
    const Row rows[] = {
        {"the screen offset moves the control", Ctrl("Button", "a", 0, 0, 10), 15, 25, "a"},
        {"where it stands without the offset is empty", Ctrl("Button", "a", 0, 0, 10), 5, 5, nullptr},
        {"the later of two overlapping", Ctrl("Button", "a", 0, 0, 50) + Ctrl("Button", "b", 20, 20, 50), 40, 50, "b"},
        {"the earlier where only it lies", Ctrl("Button", "a", 0, 0, 50) + Ctrl("Button", "b", 20, 20, 50), 22, 40, "a"},
        {"a hidden control lets the one below through",
         Ctrl("Button", "a", 0, 0, 50) + Ctrl("Button", "h", 0, 0, 50, "<visible>0</visible>"), 30, 30, "a"},
        {"a disabled control is found", Ctrl("Button", "d", 0, 0, 50, "<enable>0</enable>"), 30, 30, "d"},
        {"a dialog of the screen is not found", Ctrl("Button", "a", 0, 0, 50) + Ctrl("Dialog", "dlg", 0, 0, 50), 30, 30, "a"},
        {"a child inside its owner", Ctrl("Button", "holder", 100, 0, 100, "<ext_path>" + child + "</ext_path>"), 125, 35, "inner"},
        {"the owner beside its child", Ctrl("Button", "holder", 100, 0, 100, "<ext_path>" + child + "</ext_path>"), 190, 90, "holder"},
        {"two levels down", Ctrl("Button", "top", 200, 200, 80, "<ext_path>" + middle + "</ext_path>"), 215, 225, "deep"},
        {"the middle level beside the deepest", Ctrl("Button", "top", 200, 200, 80, "<ext_path>" + middle + "</ext_path>"), 240, 250, "mid"},
        {"a hidden owner hides its children",
         Ctrl("Button", "a", 100, 0, 100) +
             Ctrl("Button", "holder", 100, 0, 100, "<visible>0</visible><ext_path>" + child + "</ext_path>"),
         125, 35, "a"},
        {"a dialog's children are not searched on the screen", // disabled: it does not start open
         Ctrl("Dialog", "dlg", 0, 0, 100, "<enable>0</enable><ext_path>" + dialogChild + "</ext_path>"), 30, 30, nullptr},
        {"an open dialog's children come first",
         Ctrl("Dialog", "dlg", 0, 0, 100, "<ext_path>" + dialogChild + "</ext_path>") + Ctrl("Button", "a", 0, 0, 100), 30, 30,
         "in_dialog"},
        {"beside everything", Ctrl("Button", "a", 0, 0, 10), 700, 500, nullptr},
    };
    int n = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CGuiManager manager;
        GuiFrameDriver driver(manager);
        // The running number gives each row a file of its own.
        const std::string path = folder.Write("rows/" + std::to_string(n++) + ".xml", Layout(row.ctrls, true));
        ASSERT_TRUE(manager.LoadInterfaceFile(1, path.c_str()));
        manager.currentScreen = 1;
        driver.MoveMouse(static_cast<int>(row.x), static_cast<int>(row.y));
        // The frame has to come before the probe, since drawing is what gives the controls the
        // places they are tested at.
        driver.Frame();
        std::vector<std::pair<CBaseGui*, engVector>> before;
        // Taken after the frame, so that only changes made by the hit test itself can differ.
        for (auto& entry : manager.registeredControls)
            before.emplace_back(entry.second, entry.second->pos);

        CBaseGui* found = nullptr;
        const bool hit = manager.HitTestControls(row.x, row.y, 1, &found);
        EXPECT_EQ(hit, row.expected != nullptr);
        if (row.expected)
        {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, row.expected);
        }
        else
        {
            EXPECT_EQ(found, nullptr);
        }
        for (const auto& [control, pos] : before)
        {
            EXPECT_EQ(control->pos.x, pos.x) << control->name;
            EXPECT_EQ(control->pos.y, pos.y) << control->name;
        }
        // Each row has its own manager, so its screen is released here, before that manager is
        // destroyed and the next row loads.
        manager.ReleaseCurrentScreen();
    }
}

TEST(GuiHitTest, ModalDialogChildScreensComeFirst)
{
    CGuiManager manager;
    manager.currentScreen = 1;
    Scene scene;
    TestControl* onScreen = scene.Add(scene.root, "screenButton", 0, 0);
    // The control is listed in the manager's own screen 1 but still belongs to the scene.
    manager.screens[1]->controls.push_back(onScreen);

    CXDialog dialog;
    dialog.name = "dialog";
    CInterface* dialogScreen = scene.NewScreen();
    dialog.childInterface = dialogScreen;
    // Drawn over the same area as "screenButton", so at (50, 50) only the precedence of the modal
    // dialog decides.
    scene.Add(dialogScreen, "dialogButton", 0, 0);
    g_ModalDialogs.push_back(&dialog);

    CBaseGui* found = nullptr;
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "dialogButton");

    g_ModalDialogs.clear();
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    // With the modal list empty, the same point falls through to the current screen's control.
    EXPECT_EQ(found, onScreen);
    // The scene is declared after the manager and so is destroyed first; without this line the
    // manager's screen would still list a control that is gone.
    manager.screens[1]->controls.clear();
}

TEST(GuiHitTest, FieldAccessorsStoreTheirField)
{
    TestControl control;
    // All eight numbers differ, so a setter that wrote to another pair, or swapped x and y, would
    // fail the checks on that field.
    control.SetDeltaSecond(TFloatPair{1.0f, 2.0f});
    control.SetLockDelta(TFloatPair{3.0f, 4.0f});
    control.SetRenderClipPos(TFloatPair{5.0f, 6.0f});
    control.SetRenderClipSize(TFloatPair{7.0f, 8.0f});
    EXPECT_EQ(control.deltaSecond.y, 2.0f);
    EXPECT_EQ(control.lockDelta.x, 3.0f);
    EXPECT_EQ(control.renderClipPos.y, 6.0f);
    EXPECT_EQ(control.renderClipSize.x, 7.0f);
    // The last two checks read a control that was just constructed and belongs to no screen.
    EXPECT_FALSE(control.IsHeldByBox());
    EXPECT_EQ(control.GetResourceManager(), nullptr);
}
} // namespace

} // namespace hit_test_test
