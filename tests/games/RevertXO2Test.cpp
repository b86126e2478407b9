// The item-placing game that ends on its objects (157): its end once every object of its own fields stands in
// its last state (a table of scenes), and what it does to the HUD while it runs and gives back
// when it goes: the inventory's layout and skin, and the toolbar locked with its inventory shown.
#include "games/mini/scene/CRevertXO_2.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace revert_xo_2_test {

namespace
{
constexpr int kPlayScreen = 2;

// Exists to be placed in a field: the tests work through its desc and currentState, so drawing and
// hit testing are empty.
class PlaceObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// Builds a small HUD on the play screen, a toolbar holding the inventory and the lock button, plus
// a current profile. The GUI tree and the registry are global, so what a test adds must be taken
// out again in TearDown.
class RevertXO2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_GuiManager.currentScreen = kPlayScreen;
        toolbar.name = "toolbar_panel";
        toolbar.childInterface = &toolbarChildren;
        inventory.name = "inventory";
        // The panel knows skins 0 and 1 here, which makes 1 a valid choice in the skin cases and 7
        // a missing one.
        inventory.skins[0].id = 0;
        inventory.skins[1].id = 1;
        inventory.SetDeltaSecond({0.0f, 200.0f});
        lock.name = "LockBtn";
        toolbarChildren.controls.push_back(&inventory);
        toolbarChildren.controls.push_back(&lock);
        // The screen keeps a raw pointer to a fixture member; TearDown has to erase it before the
        // fixture is destroyed.
        g_GuiManager.screens[kPlayScreen]->controls.push_back(&toolbar);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_Profiles[L"Ivy"];
        g_ProfileManager.SetCurrentProfile(L"Ivy");
        desc.game_type = 157;
        desc.n = 6;
    }

    void TearDown() override
    {
        auto& controls = g_GuiManager.screens[kPlayScreen]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), &toolbar), controls.end());
        // Releasing the fields comes first, then an update of zero time lets the registry deal
        // with the released objects while the descriptions in descs still exist.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
    }

    // Description and parameters are handed over before Start and Init, the order a game is opened
    // in. The game keeps to the fixture's desc, which outlives it; destroying the returned pointer
    // ends the game.
    std::unique_ptr<CRevertXO_2> Open(const std::vector<std::string>& params)
    {
        auto game = std::make_unique<CRevertXO_2>();
        game->SetDescription(&desc);
        game->SetParams(params);
        game->Start(&desc);
        EXPECT_TRUE(game->Init());
        return game;
    }

    // An object of `states` states standing in `state`, in a field of `owner`.
    PlaceObject* Place(IRunningGame* owner, int states, int state)
    {
        // Each description is allocated on its own, so the raw pointer held by an object stays
        // valid when the vector grows.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        descs.back()->states.resize(static_cast<size_t>(states));
        auto* object = new PlaceObject();
        object->desc = descs.back().get();
        object->currentState = state;
        // One field per owner: the first object of a game creates it, later ones join it. The
        // owner decides whose objects they are.
        TObjectField* field = g_WorldObjectRegistry.GetGameField(owner);
        if (!field)
            field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1023, 767}, owner);
        g_WorldObjectRegistry.AddObjectToField(field, object);
        return object;
    }

    CToolbarPanel toolbar;
    CInterface toolbarChildren;
    CInventory inventory;
    CButton lock;
    TGame desc;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
};

// The objects of a scene: {states, state} each, and whether this game owns them.
struct TPlaced
{
    int states;
    // Counted from zero, so {3, 2} stands in its last state and {3, 1} would not.
    int state;
    bool ours;
};

struct TSceneCase
{
    const char* what;
    std::vector<TPlaced> objects;
    // Whether the first update already finds the scene complete and starts the closing second;
    // otherwise the game stays open throughout the case.
    bool endsAtOnce;
};

TEST_F(RevertXO2Test, CompleteOneSecondAfterEveryOwnObjectStandsInItsLastState)
{
    const TSceneCase cases[] = {
        {"no objects", {}, true},
        {"a single state is the last from the start", {{1, 0, true}}, true},
        {"an object short of its last state", {{3, 2, true}, {2, 0, true}}, false},
        {"every object in its last state", {{3, 2, true}, {2, 1, true}}, true},
        {"another game's object does not count", {{2, 0, false}, {2, 1, true}}, true},
        {"an object without a description does not count", {{0, 0, true}}, true},
    };
    // Never opened: it serves just as the owner of the field for objects that are not ours.
    CRevertXO other;
    for (const TSceneCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CRevertXO_2> game = Open({"finds:cup#1"});
        for (const TPlaced& p : c.objects) {
            PlaceObject* object = Place(p.ours ? static_cast<IRunningGame*>(game.get()) : &other, p.states, p.state);
            // Zero states marks the case without a description, so the pointer is cleared rather
            // than left at a description with an empty state list.
            if (p.states == 0)
                object->desc = nullptr;
        }
        game->Update(0.02f);
        // 10 means the end was noticed and the second is running. The 0.02 of this update is not
        // part of that second: otherwise the next 1.0 would make 1.02 and win too early.
        EXPECT_EQ(game->m_CompletionState, c.endsAtOnce ? 10 : 0);
        game->Update(1.0f);
        EXPECT_FALSE(game->IsWon()) << "one second of game time is not more than one";
        game->Update(0.001f);
        EXPECT_EQ(game->IsWon(), c.endsAtOnce);
        EXPECT_EQ(game->IsFinished(), c.endsAtOnce);
        // The registry outlives the loop pass, so it is emptied here, the other game's field
        // included; leftovers would count among the objects of the next case.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }
}

TEST_F(RevertXO2Test, TheLastPlacementStartsTheSecondAndTheInventoryDoesNotMatter)
{
    std::unique_ptr<CRevertXO_2> game = Open({"finds:cup#1"});
    PlaceObject* spot = Place(game.get(), 2, 0);
    inventory.elements.clear(); // an empty inventory ends only the item-placing game (43)
    game->Update(0.02f);
    // Five seconds with the object in state 0 of 2 must not be credited to the wait, which begins
    // at the update that sees the last placement.
    game->Update(5.0f);
    EXPECT_FALSE(game->IsWon());
    spot->currentState = 1;
    game->Update(0.02f);
    game->Update(1.001f);
    EXPECT_TRUE(game->IsWon());
}

// Each case sets the HUD to a known look, opens a game, checks the HUD while it runs, then lets
// the game go and checks what was given back.
TEST_F(RevertXO2Test, TheInventoryLooksAndTheToolbarLockComeBackWhenTheGameGoes)
{
    struct TCase
    {
        const char* what;
        std::vector<std::string> params;
        int skinDuring;
        bool lockedBefore;
        bool pinPressed;
        bool lockedAfter;
    };
    const TCase cases[] = {
        {"a skin of the game's", {"set_inventory_skin:1"}, 1, false, false, false},
        {"no skin named: the panel keeps its own", {}, 0, false, false, false},
        {"a skin the panel lacks: kept", {"set_inventory_skin:7"}, 0, false, false, false},
        {"a lock of before stays", {}, 0, true, false, true},
        {"a pressed pin releases the lock", {}, 0, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one panel and one toolbar, so skin, lock and panel are put back first.
        // The toolbar is unlocked while the inventory is closed, and the case's own lock is
        // applied afterwards.
        inventory.SetSkin(0, true);
        toolbar.locked = false;
        toolbar.ClosePanel(CToolbarPanel::PanelInventory, true);
        ASSERT_TRUE(toolbar.IsPanelClosed(CToolbarPanel::PanelInventory));
        toolbar.locked = c.lockedBefore;
        {
            // The inner block bounds the game's life: its destruction at the closing brace is what
            // restores the HUD, so the checks for afterwards stand outside.
            std::unique_ptr<CRevertXO_2> game = Open(c.params);
            EXPECT_EQ(inventory.GetCurrentSkin(), c.skinDuring);
            EXPECT_TRUE(inventory.overrideMode);
            EXPECT_TRUE(toolbar.locked);
            EXPECT_FALSE(toolbar.IsPanelClosed(CToolbarPanel::PanelInventory)) << "shown at once, locked or not";
            // Set while the game still runs, because the button's state decides at its end whether
            // an earlier lock is kept: locked before and pin pressed gives unlocked, locked before
            // and pin normal stays locked.
            lock.state = c.pinPressed ? CButton::Press : CButton::Normal;
        }
        EXPECT_EQ(inventory.GetCurrentSkin(), 0);
        EXPECT_FALSE(inventory.overrideMode);
        EXPECT_EQ(toolbar.locked, c.lockedAfter);
        // The button is shared too; a press left over would carry into the next case.
        lock.state = CButton::Normal;
    }
}
} // namespace

} // namespace revert_xo_2_test
