// The kit's hold on the play screen: a dialog opened by name whose close with a result (or, where
// the game asks, its every close) runs the game's handler, never once the game is gone, and the toolbar panel hidden while a game
// lives, wherever the screen keeps it.
#include "MiniGameFixture.h"

#include "app/UpperControlClasses.h"
#include "games/framework/TScreenDialog.h"
#include "games/framework/TToolbarHide.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/CRenderTargetList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kit_screen_test {

using mini_game_fixture::MiniGameTest;

namespace
{
constexpr TMiniGameRow kDialogGameRow = {.name = "CKitDialogGame"};

// A game that hears its dialog: the handler writes into the game.
class DialogGame : public CTemplateMiniGame
{
public:
    // The count goes to an int outside the game as well as to its own member, because the tests
    // read it after the game has been destroyed.
    explicit DialogGame(int* heard) : CTemplateMiniGame(kDialogGameRow), m_Heard(heard)
    {
        // Bind looks the dialog up by name on the play screen, so the screen must already hold
        // "WrongDialog" when a game is built; SetUp sees to that. The handler captures this and is
        // valid only as long as the game.
        dialog.Bind("WrongDialog", [this] {
            ++closes;
            ++*m_Heard;
        });
    }
    // Never solved, so nothing but the dialog can call the handler's code.
    bool IsSolved() override { return false; }

    int closes = 0;
    // The binding lives in this member and ends with it, which is what keeps a later close from
    // reaching the captured game.
    TScreenDialog dialog;

private:
    int* m_Heard;
};

// The fixture owns the controls and puts bare pointers to them in the play screen's list, so each
// one must be out of that list before the fixture goes.
class KitScreenTest : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        wrong.name = "WrongDialog";
        wrong.SetVisible(false);
        Controls().push_back(&wrong);
    }
    void TearDown() override
    {
        // The erase does nothing for a control that was never added, so one loop serves the tests
        // that use only the dialog. The cast gives the list a single element type; without it the
        // mix of dialog and control pointers would not compile.
        for (CBaseGui* control : {static_cast<CBaseGui*>(&wrong), &toolbar, &menu})
            Controls().erase(std::remove(Controls().begin(), Controls().end(), control), Controls().end());
        // Runs last, because Controls() reaches through the play screen, which must still be there
        // for the removal.
        MiniGameTest::TearDown();
    }
    // Returns the screen's own list by reference, so adding and erasing change the screen itself.
    // The play screen must exist, as it is not checked.
    static std::vector<CBaseGui*>& Controls() { return g_GuiManager.screens[GUI_SCREEN_PLAY]->controls; }

    // The dialog opened, then closed by OK (with a result) or by cancel.
    void OpenAndClose(bool withResult)
    {
        // The dialog is driven directly and not through TScreenDialog, so this also works after
        // the game and its binding are gone.
        wrong.OpenDialog();
        // No frames run here, so the dialog is made visible by hand.
        wrong.SetVisible(true);
        wrong.CloseNow(withResult ? 1 : 0);
    }

    CXDialog wrong;
    CBaseGui toolbar;
    CBaseGui menu;
    // The list of controls inside the menu, empty until a test fills it.
    CInterface menuChildren;
};
} // namespace

TEST_F(KitScreenTest, TheDialogsCloseWithAResultRunsTheHandlerWhileTheGameLives)
{
    int heard = 0;
    auto game = std::make_unique<DialogGame>(&heard);
    EXPECT_EQ(game->dialog.Find(), &wrong);
    EXPECT_FALSE(game->dialog.IsShown());
    EXPECT_TRUE(game->dialog.Open());
    EXPECT_EQ(g_ModalDialogs.size(), 1u) << "modal while open";
    wrong.SetVisible(true);
    EXPECT_TRUE(game->dialog.IsShown());
    wrong.CloseNow(1);
    EXPECT_EQ(game->closes, 1);
    EXPECT_TRUE(g_ModalDialogs.empty());

    OpenAndClose(false);
    EXPECT_EQ(game->closes, 1) << "a close without a result is not heard";

    // The game's own count is gone with it, so the check below reads the outer one, which must
    // still be 1 from the first close.
    game.reset();
    OpenAndClose(true);
    EXPECT_EQ(heard, 1) << "a close after the game is gone calls nothing (a call would write into freed memory)";
}

TEST_F(KitScreenTest, ADialogHeardOnAnyCloseRunsTheHandlerOnceForEachCloseWithOrWithoutAResult)
{
    int heard = 0;
    auto game = std::make_unique<DialogGame>(&heard);
    int closes = 0;
    // Binding again replaces the handler set in the game's constructor; from here only the local
    // count moves.
    ASSERT_TRUE(game->dialog.Bind("WrongDialog", [&] { ++closes; }, TScreenDialog::EHeard::AnyClose));
    OpenAndClose(true);
    EXPECT_EQ(closes, 1) << "a close with a result, heard once";
    OpenAndClose(false);
    EXPECT_EQ(closes, 2) << "a close without a result (a win dialog closed by its cross) is heard too";

    // Without the third argument only a close with a result is heard: cancel leaves 2, OK makes it
    // 12. The handlers add 1, 10 and 100, so the sum tells which of them ran.
    ASSERT_TRUE(game->dialog.Bind("WrongDialog", [&] { closes += 10; }));
    OpenAndClose(false);
    EXPECT_EQ(closes, 2) << "bound again for a result only";
    OpenAndClose(true);
    EXPECT_EQ(closes, 12);

    // Were this handler still called after the reset, the count would be 112.
    ASSERT_TRUE(game->dialog.Bind("WrongDialog", [&] { closes += 100; }, TScreenDialog::EHeard::AnyClose));
    game.reset();
    OpenAndClose(false);
    EXPECT_EQ(closes, 12) << "nothing once the game is gone";
}

TEST_F(KitScreenTest, ADialogNamedAgainOrMissingIsNotHeard)
{
    int heard = 0;
    DialogGame game(&heard);
    // A Bind that finds no dialog returns false and still drops the earlier binding, so the game
    // is then tied to nothing: Open fails and a close of the old dialog adds neither 1 nor 10.
    EXPECT_FALSE(game.dialog.Bind("LossDialog", [&] { heard += 10; })) << "the screen has none";
    EXPECT_FALSE(game.dialog.Open());
    EXPECT_FALSE(game.dialog.IsShown());
    OpenAndClose(true);
    EXPECT_EQ(heard, 0) << "the dialog named before is no longer heard";

    EXPECT_TRUE(game.dialog.Bind("WrongDialog", [&] { heard += 100; }));
    // The second Bind replaces the first. A sum of 1100 would mean both handlers ran, and 100 that
    // the old one stayed.
    EXPECT_TRUE(game.dialog.Bind("WrongDialog", [&] { heard += 1000; })) << "bound twice, heard once";
    OpenAndClose(true);
    EXPECT_EQ(heard, 1000);
    game.dialog.Unbind();
    OpenAndClose(true);
    EXPECT_EQ(heard, 1000);
}

TEST_F(KitScreenTest, TheToolbarPanelIsHiddenWhileTheGameLivesWhereverTheScreenKeepsIt)
{
    toolbar.name = "toolbar_panel";
    menu.name = "right_menu";
    menu.childInterface = &menuChildren;
    struct Case
    {
        const char* name;
        bool topLevel;
        bool inMenu;
    };
    // The flags say where a control named "toolbar_panel" is put. The third case fixes the order
    // of search, and the last one makes Hide and the destructor run with no panel at all.
    const Case cases[] = {
        {"on the screen", true, false},
        {"inside right_menu", false, true},
        {"both: the screen's first", true, true},
        {"none", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh screen. The pair closes the SetUp made before the test
        // body and opens a new one, so the TearDown after the body still finds its match.
        TearDown();
        SetUp();
        CBaseGui inner;
        inner.name = "toolbar_panel";
        menuChildren.controls.clear();
        if (c.topLevel)
            Controls().push_back(&toolbar);
        if (c.inMenu)
        {
            Controls().push_back(&menu);
            menuChildren.controls.push_back(&inner);
        }
        // The panel expected to be found: the screen's own before the one inside right_menu, or
        // null when there is neither.
        CBaseGui* panel = c.topLevel ? &toolbar : c.inMenu ? &inner : nullptr;
        EXPECT_EQ(TToolbarHide::FindPanel(), panel);
        // Both panels start visible, so a hidden one can only be the work of Hide.
        toolbar.SetVisible(true);
        inner.SetVisible(true);
        {
            // The inner block ends this object's life, and its destructor is what has to show the
            // panel again.
            TToolbarHide hide;
            hide.Hide();
            if (panel)
            {
                EXPECT_FALSE(panel->IsVisible());
            }
            if (panel)
                panel->SetVisible(true);
            // Hide may be called repeatedly and acts on the panel's present state, so it does not
            // stop at having hidden it once.
            hide.Hide();
            if (panel)
            {
                EXPECT_FALSE(panel->IsVisible()) << "hidden again when something showed it";
            }
        }
        if (panel)
        {
            EXPECT_TRUE(panel->IsVisible()) << "shown when the game goes";
        }
        if (c.topLevel && c.inMenu)
        {
            EXPECT_TRUE(inner.IsVisible()) << "the panel in the menu is left alone while the screen has one";
        }
        // The panel inside the menu is a local of this pass, so its pointer is taken out before it
        // dies.
        menuChildren.controls.clear();
    }
}

TEST_F(KitScreenTest, TheToolbarPanelShownByTheGameStaysAsItIsWhenTheGameGoes)
{
    toolbar.name = "toolbar_panel";
    Controls().push_back(&toolbar);
    toolbar.SetVisible(true);
    {
        TToolbarHide hide;
        hide.Hide();
        // Show ends the hold as well as showing the panel, so the destructor has nothing left to
        // give back.
        hide.Show();
        EXPECT_TRUE(toolbar.IsVisible()) << "the win shows it";
        EXPECT_FALSE(hide.IsHiding());
        // Hidden by hand so that a destructor that showed the panel once more would be noticed.
        toolbar.SetVisible(false); // hidden by someone else since
    }
    EXPECT_FALSE(toolbar.IsVisible()) << "the game that showed it does not touch it again";
    {
        // Destroyed without a call to Hide, so it holds nothing and must not show the hidden
        // panel.
        TToolbarHide never;
    }
    EXPECT_FALSE(toolbar.IsVisible()) << "a game that never hid it leaves it";
}

// The play screen as the game loads it (its own controls, none of the test's).
class KitPlayScreenTest : public MiniGameTest
{
};

TEST_F(KitPlayScreenTest, ThePlayScreensWrongDialogOpensByNameAndItsOkIsHeard)
{
    // The control classes and the render target are there before the interface file is loaded. The
    // end of the test undoes this in reverse: the screen, then the target, then the classes.
    InstallUpperControlClasses();
    ASSERT_NE(g_RenderTargetList.Create("inventory_rt", 640, 128, false), nullptr);
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(GUI_SCREEN_PLAY, "Data/Gui/Hiding/main.xml"));
    g_GuiManager.currentScreen = GUI_SCREEN_PLAY;
    {
        int heard = 0;
        // Kept in an inner block so that its binding is gone before the screen and its controls
        // are released.
        TScreenDialog dialog;
        ASSERT_TRUE(dialog.Bind("WrongDialog", [&] { ++heard; }));
        EXPECT_FALSE(dialog.IsShown());
        ASSERT_TRUE(dialog.Open());
        // Here the frames bring the dialog up, where the other tests call SetVisible themselves.
        driver().Frames(30);
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_FALSE(g_ModalDialogs.empty());
        CBaseGui* ok = dialog.Find()->FindChild("button_ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_NE(dialog.Find()->FindChild("text"), nullptr);
        // The click is sent as an event that carries the button's address as its argument, so no
        // mouse position is involved.
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(ok));
        // Closing takes frames too; the handler is checked after they have run.
        driver().Frames(30);
        EXPECT_EQ(heard, 1) << "OK closes it with a result";
        EXPECT_TRUE(g_ModalDialogs.empty());
    }
    g_GuiManager.ReleaseCurrentScreen();
    g_GuiManager.currentScreen = -1;
    // The target is removed only if it is still found under its name.
    if (TRenderTargetInfo* target = g_RenderTargetList.Find("inventory_rt"))
        g_RenderTargetList.Remove(target);
    UninstallUpperControlClasses();
}

} // namespace kit_screen_test
