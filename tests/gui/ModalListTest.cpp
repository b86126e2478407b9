// The modal list: pushing and removing dialogs, popups kept off the list, closing all but
// one, and the input pass that only the top dialog receives.
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"

#include <gtest/gtest.h>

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
    manager.PushModal(&a); // twice: two entries
    manager.PushModal(&popup);
    EXPECT_EQ(g_ModalDialogs.size(), 2u);
    EXPECT_EQ(manager.focusedControl, &popup);
    EXPECT_TRUE(popup.IsVisible());
    manager.RemoveModal(&popup);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(popup.IsEnabled());
    EXPECT_EQ(g_ModalDialogs.size(), 2u);

    manager.RemoveModal(&a);
    ASSERT_EQ(g_ModalDialogs.size(), 1u); // the second entry stays
    EXPECT_EQ(manager.GetTopModalDialog(), &a);

    manager.PushModal(&b);
    manager.CloseModalsExcept(&b);
    ASSERT_EQ(g_ModalDialogs.size(), 1u);
    EXPECT_EQ(manager.GetTopModalDialog(), &b);
    EXPECT_FALSE(a.IsEnabled());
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
    EXPECT_EQ(button.inputs, 1); // the screen underneath gets no input
    manager.currentScreen = -1;
}

TEST_F(ModalListTest, DebugButtonsTakeNoPartWithoutTheForcedCheatMode)
{
    CountingControl debug, plain;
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
} // namespace
