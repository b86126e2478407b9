// The toolbar on the hidden-object screen's own layout: its parts, the panels' slides, the
// lock (pending until the inventory has left its closed place, kept in the profile), the lock
// button's place, hover opening, the views and messages; and a broken layout that logs what
// it lacks and takes every operation without them.
#include "HudFixture.h"

#include "app/UpperControlClasses.h"
#include "data/Msg.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CText.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "shell/CRenderTargetList.h"

namespace toolbar_test {

namespace
{
// The code these tests send as a button's click, together with the button's address as its source.
constexpr int kClick = 1;

class ToolbarTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // The layouts name CToolbarPanel and CInventory by class, so the classes must be installed
        // before a layout is loaded.
        InstallUpperControlClasses();
        // The game makes its targets from the list at start-up; the layout needs this one.
        ASSERT_NE(g_RenderTargetList.Create("inventory_rt", 640, 128, false), nullptr);
    }
    void TearDown() override
    {
        // The controls go first, while their classes are still installed and the render target
        // they may use still exists.
        HudTest::TearDown();
        // The target is looked up again, which also covers a SetUp that stopped before it was
        // made.
        if (TRenderTargetInfo* target = g_RenderTargetList.Find("inventory_rt"))
            g_RenderTargetList.Remove(target);
        UninstallUpperControlClasses();
    }
    // The result is null when the layout has no toolbar, which is why callers check it before use.
    // The screen is made current before the search.
    CToolbarPanel* Load(const char* layout = "Data/Gui/Hiding/main.xml")
    {
        EXPECT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout));
        g_GuiManager.currentScreen = 2;
        return CToolbarPanel::Find();
    }
    void Click(CBaseGui* button)
    {
        // This sends only the event. It does not flip a check box, so tests of the lock set the
        // box first and then click.
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, kClick, reinterpret_cast<uintptr_t>(button));
    }
    // The condition is checked before each frame, so none runs if it already holds. With the
    // default limit it gives up after 4 seconds of game time, and the last check tells success
    // from running out of frames.
    template <class Condition>
    bool RunUntil(Condition done, int limit = 200)
    {
        for (int i = 0; i < limit && !done(); ++i)
            driver->Frame(0.02f);
        return done();
    }
    // Reading with [] adds a missing flag as false, so a profile that never stored the lock reads
    // as unlocked.
    bool LockedInProfile() { return profile->m_SaveLocation.m_FlagsByName["inventory_locked"]; }
};

TEST_F(ToolbarTest, TheScreenLayoutHoldsThePanelsAndButtons)
{
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    auto* inventory = dynamic_cast<CInventory*>(CToolbarPanel::FindInventory());
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetMaxVisible(), 5);
    EXPECT_NE(inventory->leftButton, nullptr);
    EXPECT_NE(inventory->rightButton, nullptr);
    ASSERT_NE(inventory->textTemplate, nullptr);
    EXPECT_TRUE(inventory->textTemplate->manualRender) << "the counter template is drawn by the row alone";
    EXPECT_NE(inventory->descLabel, nullptr);
    // The size comes from the target made in SetUp, 640 x 128, so the two must be changed
    // together.
    EXPECT_EQ(inventory->clipSize, engVector(640.0f, 128.0f)) << "the window of \"inventory_rt\"";
    EXPECT_NE(GetToolbarListGame(), nullptr);
    EXPECT_NE(GetToolbarListBack(), nullptr);
    EXPECT_NE(GetToolbarDescriptionBack(), nullptr);
    EXPECT_NE(GetToolbarInventoryButton(), nullptr);
    EXPECT_NE(GetToolbarInventoryButton2(), nullptr);
    EXPECT_NE(GetToolbarSearchListButton(), nullptr);
    EXPECT_NE(toolbar->lockButton, nullptr);
    EXPECT_NE(toolbar->remainingText, nullptr);
    // Init logs the parts it lacks, so the absence of its name in the log shows that the shipped
    // layout is complete.
    EXPECT_EQ(EngineLogText().find("CToolbarPanel::Init"), std::string::npos) << EngineLogText();

    // Every panel is laid out open, and closes below the screen's bottom edge.
    for (int which : {0, 1, 2})
    {
        EXPECT_FALSE(toolbar->IsPanelClosed(which)) << which;
        // The second argument asks for the end position at once; with false the panel slides there
        // over several frames.
        toolbar->ClosePanel(which, true);
        EXPECT_TRUE(toolbar->IsPanelClosed(which)) << which;
        EXPECT_GE(toolbar->GetPanel(which)->GetPosition(true).y, 768.0f) << which;
    }
    // Panels are numbered 0 to 2, and any other number must give null.
    EXPECT_EQ(toolbar->GetPanel(3), nullptr);
}

TEST_F(ToolbarTest, PanelsSlideAndTheLockKeepsTheInventoryOpen)
{
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    // Hover opening is switched off so that the cursor's place cannot move the panels during the
    // test.
    toolbar->hoverOpenAllowed = false;
    // The box works in reverse: checked means unlocked and unchecked means locked.
    EXPECT_TRUE(toolbar->lockButton->IsChecked()) << "unlocked without a stored lock";
    EXPECT_FALSE(toolbar->locked);

    // While it slides the panel does not yet count as closed; that begins only when it reaches its
    // closed place.
    toolbar->ClosePanel(0, false);
    EXPECT_FALSE(toolbar->IsPanelClosed(0)) << "slides";
    EXPECT_TRUE(RunUntil([&] { return toolbar->IsPanelClosed(0); }));
    toolbar->hoverOpenSuppressed = true;
    toolbar->ClosePanel(0, true); // already closed: the suspension still ends
    EXPECT_FALSE(toolbar->hoverOpenSuppressed);

    // Switching the lock on opens the inventory; the lock holds once it has left its closed place.
    toolbar->lockButton->SetChecked(false);
    // The panel is still at its closed place when the click arrives, so the lock can only be
    // pending.
    Click(toolbar->lockButton);
    EXPECT_TRUE(toolbar->lockPending);
    EXPECT_FALSE(toolbar->locked);
    // The profile gets the player's choice at once, even though the lock does not hold yet.
    EXPECT_TRUE(LockedInProfile());
    EXPECT_TRUE(RunUntil([&] { return toolbar->locked; }));
    EXPECT_FALSE(toolbar->lockPending);
    // The lock takes hold on the way up, so the end of the slide is awaited separately; slideState
    // 0 means the panel is at rest.
    EXPECT_TRUE(RunUntil([&] { return toolbar->GetPanel(0)->slideState == 0; }));
    EXPECT_FALSE(toolbar->IsPanelClosed(0));

    // Locked: closing changes nothing, the other panels open at once.
    toolbar->hoverOpenSuppressed = true;
    toolbar->ClosePanel(0, true);
    EXPECT_FALSE(toolbar->IsPanelClosed(0));
    // Compare the call above on a panel that was closed but not locked: there the suspension
    // ended, while under the lock it stays.
    EXPECT_TRUE(toolbar->hoverOpenSuppressed);
    // The field is written directly and lifted only for this one call, so that panel 1 can be put
    // at its closed place without touching the box or the profile.
    toolbar->locked = false;
    toolbar->ClosePanel(1, true);
    toolbar->locked = true;
    // A slide is asked for, yet the panel is open and at rest without a single frame having run:
    // under the lock it jumps.
    toolbar->OpenPanel(1, false);
    EXPECT_FALSE(toolbar->IsPanelClosed(1));
    EXPECT_EQ(toolbar->GetPanel(1)->slideState, 0);

    // Switching it off again.
    toolbar->lockButton->SetChecked(true);
    Click(toolbar->lockButton);
    EXPECT_FALSE(toolbar->locked);
    EXPECT_FALSE(LockedInProfile());
    // The same call that was refused under the lock works again.
    toolbar->ClosePanel(0, true);
    EXPECT_TRUE(toolbar->IsPanelClosed(0));
}

TEST_F(ToolbarTest, AStoredLockIsAppliedWhenTheToolbarStarts)
{
    // The flag must be in the profile before the layout is loaded, because the toolbar reads it as
    // it starts.
    profile->m_SaveLocation.m_FlagsByName["inventory_locked"] = true;
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    toolbar->hoverOpenAllowed = false;
    EXPECT_FALSE(toolbar->lockButton->IsChecked());
    // The inventory is laid out open: the lock holds from the first input pass.
    EXPECT_TRUE(toolbar->locked);
    // The pending step is only for a panel that stands at its closed place, and this one starts
    // open.
    EXPECT_FALSE(toolbar->lockPending);
    toolbar->ClosePanel(0, true);
    EXPECT_FALSE(toolbar->IsPanelClosed(0));
}

TEST_F(ToolbarTest, TheLockButtonFollowsTheLastVisiblePanel)
{
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    for (int which : {0, 1, 2})
        toolbar->SetPanelVisible(which, false, false);
    // The button's place is worked out in Update, and a step of zero time is enough for it.
    toolbar->Update(0.0f);
    // With no panel to stand on, the button is parked outside the screen.
    EXPECT_EQ(toolbar->lockButton->GetPos(), engVector(-100.0f, -100.0f));

    toolbar->SetPanelVisible(0, true, false);
    toolbar->Update(0.0f);
    // The place is the panel's corner plus that panel's own lock offset: (152 + 724, 626 + 8)
    // gives (876, 634).
    EXPECT_EQ(toolbar->lockButton->GetPos(), engVector(152.0f + 724.0f, 626.0f + 8.0f));
    CBaseGui* list = toolbar->GetPanel(1);
    list->SetLockDelta(TFloatPair{10.0f, 20.0f});
    toolbar->SetPanelVisible(1, true, false);
    toolbar->Update(0.0f);
    // Panel 0 is still visible, but the button now stands on panel 1. The offset set above gives
    // (152 + 10, 626 + 20), which is (162, 646).
    EXPECT_EQ(toolbar->lockButton->GetPos(), engVector(162.0f, 646.0f));
}

TEST_F(ToolbarTest, TheInventoryOpensUnderTheCursorAndClosesWhenItLeaves)
{
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    toolbar->ArrangeForGame(nullptr); // no find lines: the plain inventory view
    EXPECT_TRUE(toolbar->GetPanel(0)->IsVisible());
    EXPECT_FALSE(toolbar->GetPanel(1)->IsVisible());
    EXPECT_TRUE(toolbar->inventoryHandle->IsVisible());
    EXPECT_FALSE(toolbar->inventoryButton->IsVisible());
    EXPECT_FALSE(toolbar->searchListButton->IsVisible());
    // Arranging the plain view also sends the inventory to its closed place, so hovering starts
    // from a closed panel at rest.
    EXPECT_TRUE(RunUntil([&] { return toolbar->IsPanelClosed(0) && toolbar->GetPanel(0)->slideState == 0; }));

    // Pictures are not read on the null device: the handle is hit by its shape.
    toolbar->inventoryHandle->standard = true;
    toolbar->inventoryHandle->hitShape = 1;
    // The point is taken relative to the handle's place on the screen and lies inside it, so the
    // test follows the handle if the layout moves it.
    const engVector handle = toolbar->inventoryHandle->GetPosition(true) + engVector(48.0f, 24.0f);
    driver->MoveMouse(static_cast<int>(handle.x), static_cast<int>(handle.y));
    EXPECT_TRUE(RunUntil([&] { return !toolbar->IsPanelClosed(0); }));
    EXPECT_FALSE(toolbar->inventoryHandle->IsEnabled()) << "hover replaces the handle's click";
    // This point is away from the handle and the open panel, and leaving them is what starts the
    // closing.
    driver->MoveMouse(500, 200);
    EXPECT_TRUE(RunUntil([&] { return toolbar->IsPanelClosed(0); }));

    // The handle's click toggles.
    toolbar->hoverOpenAllowed = false;
    toolbar->ToggleInventory();
    // The wait is for rest and not just for leaving the closed place, so that the second toggle
    // begins from a fully open panel.
    EXPECT_TRUE(RunUntil([&] { return toolbar->GetPanel(0)->slideState == 0; }));
    EXPECT_FALSE(toolbar->IsPanelClosed(0));
    toolbar->ToggleInventory();
    EXPECT_TRUE(RunUntil([&] { return toolbar->IsPanelClosed(0); }));
}

TEST_F(ToolbarTest, MessagesSwitchThePanels)
{
    CToolbarPanel* toolbar = Load();
    ASSERT_NE(toolbar, nullptr);
    toolbar->hoverOpenAllowed = false;
    // Each of the codes 54, 55 and 56 brings up one panel, inventory, find list and description,
    // and hides the one shown before. HandleMessage returns 1 for them.
    Msg list(55, 1, 0);
    EXPECT_EQ(toolbar->HandleMessage(&list), 1);
    EXPECT_TRUE(toolbar->GetPanel(1)->IsVisible());
    EXPECT_FALSE(toolbar->GetPanel(0)->IsVisible());
    EXPECT_TRUE(toolbar->IsPanelClosed(0));
    EXPECT_FALSE(toolbar->IsPanelClosed(1));
    // An offset from the panel's own corner keeps the point inside it wherever the layout puts the
    // panel.
    const engVector inside = toolbar->GetPanel(1)->GetPosition(true) + engVector(300.0f, 60.0f);
    EXPECT_TRUE(IsPointOverToolbar(inside));
    EXPECT_FALSE(IsPointOverToolbar(engVector(500.0f, 200.0f)));

    Msg desc(56, 1, 0, 0.0f, 0.0f, "some_token", "");
    EXPECT_EQ(toolbar->HandleMessage(&desc), 1);
    EXPECT_TRUE(toolbar->GetPanel(2)->IsVisible());
    EXPECT_FALSE(toolbar->GetPanel(1)->IsVisible());
    // The message's string reaches the control "place_desc" of the description panel; here it is
    // shown as it was sent.
    EXPECT_EQ(toolbar->GetPanel(2)->FindDescendantByName("place_desc")->GetText(), L"some_token");

    Msg inventory(54, 1, 0);
    EXPECT_EQ(toolbar->HandleMessage(&inventory), 1);
    EXPECT_TRUE(toolbar->GetPanel(0)->IsVisible());
    EXPECT_FALSE(toolbar->GetPanel(2)->IsVisible());
    Msg other(13);
    EXPECT_NE(toolbar->HandleMessage(&other), 0) << "the base still handles its own messages";
}

TEST_F(ToolbarTest, ABrokenLayoutIsLoggedAndTheToolbarGoesWithoutItsParts)
{
    const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                             folder.Write("none.res", "; nothing\n") + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    // The inventory without its arrows and with numbers that are not numbers; no find list,
    // description, handle, boxes or lock.
    const std::string parts = folder.Write(
        "parts.xml", head + "<ctrls><ctrl><class_name>CInventory</class_name><name>inventory</name><id>1</id>"
                            "<pos x=\"10\" y=\"10\"/><size x=\"300\" y=\"80\"/>"
                            "<width_segment>wide</width_segment><max_visible>-3</max_visible>"
                            "<left_button_id>7</left_button_id><render_target>nowhere</render_target>"
                            "</ctrl></ctrls></gui>\n");
    const std::string layout = folder.Write(
        "layout.xml", head + "<ctrls><ctrl><class_name>CToolbarPanel</class_name><name>toolbar_panel</name><id>1</id>"
                             "<pos x=\"0\" y=\"600\"/><size x=\"1024\" y=\"160\"/><ext_path>" +
                             parts + "</ext_path></ctrl></ctrls></gui>\n");
    CToolbarPanel* toolbar = Load(layout.c_str());
    ASSERT_NE(toolbar, nullptr);
    auto* inventory = dynamic_cast<CInventory*>(CToolbarPanel::FindInventory());
    ASSERT_NE(inventory, nullptr);
    // Numbers that cannot be used are replaced and logged: a row must show at least one element,
    // so -3 becomes 1, and "wide" leaves the segment width at 0.
    EXPECT_EQ(inventory->GetMaxVisible(), 1);
    EXPECT_EQ(inventory->GetSegmentWidth(), 0.0f);
    // No target is called "nowhere", so there is no window to take a size from and it stays zero.
    EXPECT_EQ(inventory->clipSize, engVector());
    // The log is read once here, before the operations below can add lines of their own.
    const std::string log = EngineLogText();
    for (const char* line : {"inventory width_segment: wide is not a number", "max_visible -3 read as 1",
                             "a scroll button is missing", "no render target nowhere", "no control list_game",
                             "no control desc_panel", "no control LockBtn", "no control InventoryBtn2"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

    // Everything that needs a missing part does without it.
    AddDesc("rope");
    AddDesc("ghost", [](THidingObjectDesc& d) { d.sprite_icon.clear(); });
    Inventory().AddItem("rope", -1, 1, 0, -1);
    Inventory().AddItem("ghost", -1, 1, 0, -1);
    inventory->RefreshState();
    // Two items are held, but the one whose description has no icon name gets no element.
    EXPECT_EQ(inventory->GetElementCount(), 1);
    toolbar->ArrangeForGame(nullptr);
    toolbar->SetupForGame(nullptr);
    toolbar->RestoreInventoryView(nullptr);
    toolbar->ShowFindList();
    toolbar->ToggleInventory();
    toolbar->OnAddToInventory();
    for (int code : {54, 55, 56})
    {
        Msg message(code, 0, 1, 0.0f, 0.0f, "token", "object");
        // The message counts as handled even when the panel it asks for is missing.
        EXPECT_EQ(toolbar->HandleMessage(&message), 1);
    }
    // 7 is no panel's number, so these calls must pass over unknown numbers as well as missing
    // panels.
    for (int which : {0, 1, 2, 7})
    {
        toolbar->OpenPanel(which, false);
        toolbar->ClosePanel(which, false);
        toolbar->SetPanelVisible(which, true, true);
    }
    // The point lies within the toolbar's own rectangle, which spans y 600 to 760, so it is not
    // that rectangle that decides the answer.
    EXPECT_FALSE(IsPointOverToolbar(engVector(100.0f, 650.0f)));
    EXPECT_EQ(GetToolbarListBack(), nullptr);
    g_EventDispatcher.Send(EVENT_KIND_GAME, 3, EVENT_ANY_SOURCE);
    g_EventDispatcher.Send(EVENT_KIND_GAME, 5, EVENT_ANY_SOURCE);
    g_EventDispatcher.Send(EVENT_KIND_GAME, 7, EVENT_ANY_SOURCE);
    // The cursor is put inside the toolbar's area, so the hover check runs in the following frames
    // without a handle to look at.
    driver->MoveMouse(50, 650);
    driver->Frames(20, 0.02f);
    inventory->Render();
    // The operations above must leave the row as it was, with the rope as its single element.
    EXPECT_EQ(inventory->GetElementCount(), 1);
}
} // namespace

} // namespace toolbar_test
