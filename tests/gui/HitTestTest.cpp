// The hit test of a screen: which control lies under a point, searched from the control
// drawn last, child screens before their owner, each control tested where it was last drawn.
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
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
    std::vector<std::unique_ptr<TestControl>> owned;
    std::vector<std::unique_ptr<CInterface>> screens;
    CInterface* root = nullptr;

    Scene() { root = NewScreen(); }
    CInterface* NewScreen()
    {
        screens.push_back(std::make_unique<CInterface>());
        return screens.back().get();
    }
    // A 100 x 100 control drawn at (x, y) and standing at (x + 1000, y) meanwhile, so that
    // a test against its own position would miss.
    TestControl* Add(CInterface* screen, const std::string& name, float x, float y)
    {
        owned.push_back(std::make_unique<TestControl>());
        TestControl* control = owned.back().get();
        control->name = name;
        control->SetSize(100, 100);
        control->drawnPos = engVector(x, y);
        control->MoveTo(x + 1000.0f, y);
        screen->controls.push_back(control);
        return control;
    }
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
    std::function<void(Scene&)> build;
    bool includeDialogs;
    const char* expected; // name of the control found, or null
};

const std::vector<HitCase> kCases = {
    {"empty screen", [](Scene&) {}, false, nullptr},
    {"the later of two overlapping controls",
     [](Scene& s) {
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
         s.Add(s.ChildOf(owner), "child", 500, 500);
     },
     false, "owner"},
    {"a hidden control and its children are passed over",
     [](Scene& s) {
         s.Add(s.root, "below", 0, 0);
         TestControl* hidden = s.Add(s.root, "hidden", 0, 0);
         hidden->SetVisible(false);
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
         s.Add(s.ChildOf(owner), "innerDialog", 0, 0)->type = GUI_TYPE_DIALOG;
     },
     true, "owner"},
    {"a disabled control is found", [](Scene& s) { s.Add(s.root, "disabled", 0, 0)->SetEnabled(false); }, false,
     "disabled"},
    {"a control never drawn is tested at (0, 0)",
     [](Scene& s) {
         TestControl* control = s.Add(s.root, "undrawn", 300, 300);
         control->drawnPos = engVector(0.0f, 0.0f);
     },
     false, "undrawn"},
    {"a control that always misses still has its child screen searched",
     [](Scene& s) {
         TestControl* owner = s.Add(s.root, "owner", 0, 0);
         owner->alwaysMiss = true;
         s.Add(s.ChildOf(owner), "child", 0, 0);
     },
     false, "child"},
    {"a control that always misses is never returned",
     [](Scene& s) { s.Add(s.root, "miss", 0, 0)->alwaysMiss = true; }, false, nullptr},
    {"null entries are skipped",
     [](Scene& s) {
         s.Add(s.root, "only", 0, 0);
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
        std::vector<engVector> before;
        for (auto& control : scene.owned)
            before.push_back(control->pos);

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
    EXPECT_FALSE(manager.HitTestInterface(10.0f, 10.0f, 3, &found, nullptr, false));
    EXPECT_EQ(found, nullptr);
    found = reinterpret_cast<CBaseGui*>(1);
    EXPECT_FALSE(manager.HitTestControls(10.0f, 10.0f, 1, &found));
    EXPECT_EQ(found, nullptr);
}

TEST(GuiHitTest, ModalDialogChildScreensComeFirst)
{
    CGuiManager manager;
    manager.currentScreen = 1;
    Scene scene;
    TestControl* onScreen = scene.Add(scene.root, "screenButton", 0, 0);
    manager.screens[1]->controls.push_back(onScreen);

    CXDialog dialog;
    dialog.name = "dialog";
    CInterface* dialogScreen = scene.NewScreen();
    dialog.childInterface = dialogScreen;
    scene.Add(dialogScreen, "dialogButton", 0, 0);
    g_ModalDialogs.push_back(&dialog);

    CBaseGui* found = nullptr;
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "dialogButton");

    g_ModalDialogs.clear();
    EXPECT_TRUE(manager.HitTestControls(50.0f, 50.0f, 1, &found));
    EXPECT_EQ(found, onScreen);
    manager.screens[1]->controls.clear();
}

TEST(GuiHitTest, FieldAccessorsStoreTheirField)
{
    TestControl control;
    control.SetDeltaSecond(TFloatPair{1.0f, 2.0f});
    control.SetLockDelta(TFloatPair{3.0f, 4.0f});
    control.SetRenderClipPos(TFloatPair{5.0f, 6.0f});
    control.SetRenderClipSize(TFloatPair{7.0f, 8.0f});
    EXPECT_EQ(control.deltaSecond.y, 2.0f);
    EXPECT_EQ(control.lockDelta.x, 3.0f);
    EXPECT_EQ(control.renderClipPos.y, 6.0f);
    EXPECT_EQ(control.renderClipSize.x, 7.0f);
    EXPECT_FALSE(control.IsHeldByBox());
    EXPECT_EQ(control.GetResourceManager(), nullptr);
}
} // namespace
