// The inventory row of the hidden-object screen and the scene game in whole GUI frames: an item
// released over another one that it combines with becomes their result, one that does not
// combine goes back, and an item released over a scene object is used on it in the same frame.
#include "games/hidden/CFindObject.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "profiles/CProfileManager.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "shell/CEventDispatcher.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace inventory_item_use_test {

namespace
{
// Runs the row and the scene game together through simulated mouse input. Hold fills the row and
// the profile's inventory alike and leaves the last item in hand; the driver then moves the mouse,
// changes the button and runs frames. A release over another item reaches the game as a drop event
// from the row, while one over the scene is handled in the game's update, which the driver calls
// after the GUI's in the same frame. The GUI manager, registry, event dispatcher and profiles are
// global, so TearDown undoes each setup step.
constexpr int kPlayScreen = 2;

class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        // The box is 100 by 100 from its top left corner, with the right and bottom edges left
        // out. A lock at (300, 200) is hit at (350, 250) but not at x 400.
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

class InventoryItemUseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        texture.imageWidth = 40;
        texture.imageHeight = 40;
        // One bit per pixel: 40 * 40 / 8 gives 200 bytes, with every bit set.
        texture.mask.assign(40 * 40 / 8, 0xFF); // opaque: no graphics device needed
        g_GuiManager.currentScreen = kPlayScreen;
        row = new CMultiElement();
        row->name = "inventory";
        row->uniqueName = "inventory";
        row->pos = engVector(100.0f, 600.0f);
        row->draggable = true;
        row->horizontal = true;
        row->segmentSize = engVector(40.0f, 40.0f);
        row->maxVisible = 4;
        row->clipSize = engVector(160.0f, 40.0f);
        for (CBaseGui** button : {&row->leftButton, &row->rightButton})
        {
            *button = new CBaseGui();
            buttons.emplace_back(*button);
        }
        g_GuiManager.RegisterControl(row);
        g_GuiManager.screens[kPlayScreen]->controls.push_back(row);
        // The row's address identifies the sender, so the row must exist first and only its own
        // drops reach the game.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_INVENTORY_DROP, reinterpret_cast<uintptr_t>(row),
                                    &game, CFindObject::OnInventoryElementsCombined, false);
        TRECT rect;
        rect.right = 1024;
        // The field ends at 500, above the row at 600, so clicks on the row are outside the scene.
        rect.bottom = 500;
        field = g_WorldObjectRegistry.AddField(rect, &game);
        g_ProfileManager.m_Profiles[L"Ivy"];
        g_ProfileManager.SetCurrentProfile(L"Ivy");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        // Running the game after the GUI lets it see a release that the row has handled in that
        // frame. The lambda uses the fixture, so the driver must not outlive it.
        driver->afterGuiUpdate = [this](float dt) { game.Update(dt); };
        CFindObject::s_ItemInHand.clear();
    }

    // The driver goes first because its callback updates the game, and the game's listener is
    // removed while both game and row still exist. Fields are released before the descriptions
    // their objects may point to.
    void TearDown() override
    {
        driver.reset();
        g_EventDispatcher.RemoveListener(&game);
        g_GuiManager.ReleaseCurrentScreen();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        CFindObject::s_ItemInHand.clear();
    }

    // The defaults describe an item that names no partner and has no result.
    THidingObjectDesc* Catalogue(const std::string& name, const std::string& combi = "", const std::string& result = "")
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->inventory_combi = combi;
        entry->m_Desc->combi_result = result;
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
        return entry->m_Desc;
    }

    // The row shows the items in order; the last one is held (picked up earlier).
    void Hold(const std::vector<std::string>& names)
    {
        // Items go into both the row and the inventory; the tests read the row for what is shown
        // and the inventory for what is owned.
        TInventoryList* inventory = CFindObject::PlayerInventory();
        ASSERT_NE(inventory, nullptr);
        for (const std::string& name : names)
        {
            CMultiElement::TElement element;
            element.name = name;
            element.icons.emplace_back();
            element.icons.back().sprite = &sprite;
            element.dragSprite = &sprite;
            row->elements.push_back(element);
            inventory->items.push_back(TInventoryItem{name, 1});
        }
        // For two names the held index is 1. The list must not be empty: the index would be -1 and
        // there would be no last element to use below.
        row->heldIndex = static_cast<int>(names.size()) - 1;
        row->dragState = 1;
        row->elements.back().icons.front().inSlot = 0;
    }

    // Press and release at the design point, each in a frame of its own.
    void ClickAt(int x, int y)
    {
        driver->MoveMouse(x, y);
        driver->ButtonDown();
        // The press needs a frame before the release, otherwise the two changes would meet in one
        // frame and the GUI would not see the button down.
        driver->Frame();
        driver->ButtonUp();
        driver->Frame();
    }

    TEngineTexture texture;
    CSprite sprite{&texture, 0.0f, 0.0f, 40.0f, 40.0f};
    std::vector<std::unique_ptr<CBaseGui>> buttons;
    CMultiElement* row = nullptr; // the screen's
    CFindObject game;
    TObjectField* field = nullptr;
    std::unique_ptr<GuiFrameDriver> driver;
};

TEST_F(InventoryItemUseTest, ItemsThatNameEachOtherCombineIntoTheirResult)
{
    Catalogue("hook", "rope", "grapple"); // only one of them names the other
    Catalogue("rope");
    Catalogue("grapple");
    Hold({"hook", "rope"});
    // Slots are 40 wide from x 100, so the hook covers 100 to 140 and the point lies inside it.
    ClickAt(110, 610); // over the hook, the first slot
    EXPECT_EQ(row->pendingFades.count("hook"), 1u);
    EXPECT_EQ(row->pendingFades.count("rope"), 1u);
    EXPECT_EQ(row->replacementName, "grapple");
    // The result takes the place of the item under the cursor, not of the one in hand.
    EXPECT_EQ(row->replacedName, "hook");
    EXPECT_NE(row->dragState, 1); // no longer held
    EXPECT_TRUE(CFindObject::s_ItemInHand.empty());
}

TEST_F(InventoryItemUseTest, ItemsThatDoNotCombineStayAndTheHeldOneGoesBack)
{
    Catalogue("hook");
    Catalogue("fish");
    Hold({"hook", "fish"});
    ClickAt(110, 610);
    EXPECT_TRUE(row->pendingFades.empty());
    EXPECT_TRUE(row->replacementName.empty());
    EXPECT_NE(row->dragState, 1);
    EXPECT_TRUE(CFindObject::s_ItemInHand.empty());
    TInventoryList* inventory = CFindObject::PlayerInventory();
    // Letting go of an item that does not combine uses up neither of the two.
    EXPECT_NE(inventory->FindItem("hook"), nullptr);
    EXPECT_NE(inventory->FindItem("fish"), nullptr);
}

TEST_F(InventoryItemUseTest, AnItemReleasedOverAnObjectIsUsedInTheSameFrame)
{
    Catalogue("key");
    // Owned by the test and not by the catalogue, so it lives only until the end of the test body.
    auto lockDesc = std::make_unique<THidingObjectDesc>();
    lockDesc->name = "lock";
    lockDesc->type = "lock";
    lockDesc->states.resize(2);
    lockDesc->states[0].mode = "Click";
    lockDesc->states[0].inventory_cast_obj = "key";
    lockDesc->states[0].itemUses = ParseItemUseText("key");
    // Using the key moves the lock on to its next state, which is why two states are set up and
    // state 1 proves the use.
    lockDesc->states[0].iterate_obj = true;
    lockDesc->states[1].mode = "Click";
    auto* lock = new BoxObject();
    lock->desc = lockDesc.get();
    lock->Init(lockDesc.get());
    lock->SetPos(300.0f, 200.0f);
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, lock));
    lock->EnterCurrentState();
    Hold({"key"});

    driver->MoveMouse(350, 250);
    driver->ButtonDown();
    driver->Frame();
    EXPECT_EQ(lock->currentState, 0); // a press while an item is held is no click
    EXPECT_EQ(game.GetObjectUnderCursor(), lock);
    EXPECT_FALSE(game.IsCursorOverGui());
    EXPECT_EQ(row->dragState, 1);
    // Only the release changes anything: in this one frame the lock advances and the key leaves
    // both the hand and the inventory.
    driver->ButtonUp();
    driver->Frame();
    EXPECT_EQ(lock->currentState, 1);
    EXPECT_EQ(CFindObject::PlayerInventory()->FindItem("key"), nullptr);
    EXPECT_TRUE(CFindObject::s_ItemInHand.empty());
    // The lock points at a description that is destroyed on leaving this body, so it must be
    // released here; waiting for TearDown would be too late.
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
}
} // namespace

} // namespace inventory_item_use_test
