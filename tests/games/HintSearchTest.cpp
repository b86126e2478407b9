// The hint search of the scene game on objects placed in a test field: which object a hint
// points at, what is never hinted, the objects that reveal hidden ones, a game that waits in
// the inventory, the objects standing for HUD controls, links between games that form a
// cycle, and what UseHint shows when there is nothing to do.
#include "games/hidden/CFindObject.h"
#include "games/hidden/hints/CParticleHint.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/IGuiGameLink.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/TInventoryList.h"
#include "data/TSaveLocation.h"
#include "data/TLocation.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "games/CBaseGame.h"
#include "shell/CSceneCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hint_search_test {

namespace
{
// Tests set up a small world in global state and then ask the hint code about it. Catalogue
// registers a description, Place turns one into an object in the field, and MakeRow adds an
// inventory row to the play screen. Hint runs only the search and shows its raw answers, while
// UseHint runs the search and aims the scene and inventory particles. The registry, profile, GUI
// manager, current location and main game are shared by all tests, so SetUp prepares them and
// TearDown must clear them before the fixture's own members die.
constexpr int kPlayScreen = 2;

// Draws nothing and is never under the cursor, so objects may overlap at Place's default point.
// What the search answers depends on descriptions, states and flags alone.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// A scene game whose inventory row is the screen's own "inventory" control.
class BoardGame : public CFindObject
{
public:
    bool UsesBoardLayout() override { return true; }
};

// Keeps the names the search asks the GUI link for.
class AskingLink : public IGuiGameLink
{
public:
    // Answers null for every name, so no control is ever shown. The recorded name is the evidence:
    // a request for "BBTDialog" means the no-hint text was wanted.
    CBaseGui* FindGameGui(const std::string& name) override
    {
        asked.push_back(name);
        return nullptr;
    }
    bool Asked(const std::string& name) const { return std::count(asked.begin(), asked.end(), name) != 0; }
    std::vector<std::string> asked;
};

class HintSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSceneWorldLink::Install();
        SetGuiGameLink(&link);
        g_ProfileManager.m_Profiles.clear();
        // The index operator creates the profile, which must exist before it is made current. A
        // test later writes game stages into the current profile's save.
        g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.SetCurrentProfile(L"Ann");
        g_GuiManager.currentScreen = kPlayScreen;
        // With no camera offset, a particle's expected target is simply the object's place plus
        // half a sprite, for example 240 + 20 = 260.
        g_SceneCamera.offsetX = g_SceneCamera.offsetY = 0.0f;
        texture.imageWidth = texture.imageHeight = 40;
        desc.n = 5;
        game.SetDescription(&desc);
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
        // A fatal failure in SetUp skips the test body, so no test runs with a null field;
        // TearDown still runs.
        ASSERT_NE(field, nullptr);
        g_CurrentSubLocationNumber = 0;
        // This is static and outlives the fixture, so a number left by one test would carry over
        // into the next.
        CFindObject::s_HintGameNumber = -1;
    }

    void TearDown() override
    {
        // The global may point at the fixture's game, which is destroyed right after TearDown.
        g_MainGame = nullptr;
        g_GuiManager.ReleaseCurrentScreen();
        // Objects keep a raw pointer to their description, so the fields are released and updated
        // before the catalogue is cleared.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        // The cyclic link test adds a sublocation to this global; a fresh value keeps it out of
        // later tests.
        g_CurrentLocation = TLocation();
        g_CurrentSubLocationNumber = -1;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        // The link is a member of the fixture, so the global pointer to it must go before the
        // fixture does.
        SetGuiGameLink(nullptr);
        CSceneWorldLink::Uninstall();
    }

    // A description in the registry's catalogue with one state of that mode and a sprite.
    THidingObjectDesc* Catalogue(const std::string& name, const std::string& mode)
    {
        // One entry goes into both maps. Name and type are the same text, so a lookup by either
        // one leads to the same description.
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        THidingObjectDesc* d = entry->m_Desc;
        d->name = d->type = name;
        d->states.resize(1);
        d->states[0].mode = mode;
        d->states[0].sprite = "spt_" + name;
        // The state gets its sprite directly, so the name "spt_..." needs no image behind it. All
        // catalogued states share the fixture's one sprite.
        d->states[0].loadedSprite = &sprite;
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
        return d;
    }

    // The point is the top left corner of the 40 by 40 sprite, not its middle. Set up the
    // description's state before calling this, because Init receives it here. The tests never
    // delete the returned object; it goes away with the field.
    BoxObject* Place(THidingObjectDesc* d, float x = 100.0f, float y = 100.0f)
    {
        auto* object = new BoxObject();
        object->desc = d;
        object->Init(d);
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    // The screen's inventory row showing the elements, for the game as the main game.
    CMultiElement* MakeRow(const std::vector<std::string>& names)
    {
        // The row starts at (100, 600) and shows four slots of 40 pixels, so the clip width is 4 *
        // 40 = 160. Elements take slots in the order of the names.
        auto* row = new CMultiElement(); // the screen's
        row->name = row->uniqueName = "inventory";
        row->pos = engVector(100.0f, 600.0f);
        row->horizontal = true;
        row->segmentSize = engVector(40.0f, 40.0f);
        row->maxVisible = 4;
        row->clipSize = engVector(160.0f, 40.0f);
        for (CBaseGui** button : {&row->leftButton, &row->rightButton})
        {
            *button = new CBaseGui();
            // The fixture takes ownership of the button while the row keeps a plain pointer to it.
            buttons.emplace_back(*button);
        }
        for (const std::string& name : names)
        {
            CMultiElement::TElement element;
            element.name = name;
            element.icons.emplace_back();
            element.icons.back().sprite = &sprite;
            row->elements.push_back(element);
        }
        g_GuiManager.RegisterControl(row);
        g_GuiManager.screens[kPlayScreen]->controls.push_back(row);
        g_MainGame = &game;
        return row;
    }

    // A null answer has two meanings: nothing to hint, or a game waiting in the inventory. Only
    // the waiting flag tells them apart, so pass it where that matters. The second pointer
    // receives a further target, or null if there is none.
    CWorldObject* Hint(CWorldObject** second = nullptr, bool* waiting = nullptr)
    {
        return game.FindHintObject(second, -1, waiting);
    }

    TEngineTexture texture;
    // Takes the texture's address, so it is declared after the texture. Half its size, 20, is the
    // offset of the expected particle targets.
    CSprite sprite{&texture, 0.0f, 0.0f, 40.0f, 40.0f};
    AskingLink link;
    // SetUp hands its address to the game. Being declared before the game, it is destroyed after
    // it.
    TGame desc;
    BoardGame game;
    TObjectField* field = nullptr;
    // As members these are destroyed only after TearDown has released the screen with the row that
    // points at them.
    std::vector<std::unique_ptr<CBaseGui>> buttons;
};

// The first three rows rotate the same three modes, so an answer that merely took the first or
// last object would fail. Together the rows rank PersDialog above ToInventory above Click, Click
// above AddToNotepad and MoviePlay, and FlyToObject above WaitTimeWithHint.
TEST_F(HintSearchTest, BestActionIsHintedWhateverTheSceneOrder)
{
    struct Case
    {
        std::vector<std::string> modes; // in the field's order
        const char* expected;           // the mode of the hinted object
    };
    const Case cases[] = {
        {{"Click", "ToInventory", "PersDialog"}, "PersDialog"},
        {{"PersDialog", "Click", "ToInventory"}, "PersDialog"},
        {{"ToInventory", "PersDialog", "Click"}, "PersDialog"},
        {{"Click", "ToInventory"}, "ToInventory"},
        {{"ToInventory", "Click"}, "ToInventory"},
        {{"AddToNotepad", "Click"}, "Click"},
        {{"WaitTimeWithHint", "FlyToObject"}, "FlyToObject"},
        {{"MoviePlay", "Click"}, "Click"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // The index keeps names apart within a case, even if a mode were listed twice.
        for (size_t i = 0; i < c.modes.size(); ++i)
            Place(Catalogue("object" + std::to_string(i) + "_" + c.modes[i], c.modes[i]));
        CWorldObject* hinted = Hint();
        ASSERT_NE(hinted, nullptr);
        EXPECT_EQ(hinted->GetCurrentStateDesc()->mode, c.expected);
        // Each case needs an empty field. If the first row's PersDialog object stayed, the fourth
        // row would answer PersDialog instead of ToInventory.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, &game);
    }
}

// The objects pile up on purpose. The lever's Click ranks below the modes of the talk and the
// coin, so it can win only if both are really left out.
TEST_F(HintSearchTest, NoHintStatesAndDisabledObjectsAreNeverTheAnswer)
{
    THidingObjectDesc* talk = Catalogue("talk", "PersDialog");
    talk->states[0].no_hint = true;
    Place(talk);
    EXPECT_EQ(Hint(), nullptr) << "the only object says no_hint";

    Place(Catalogue("coin", "ToInventory"))->enabled = false;
    EXPECT_EQ(Hint(), nullptr) << "a disabled object cannot be clicked";

    CWorldObject* lever = Place(Catalogue("lever", "Click"));
    EXPECT_EQ(Hint(), lever);
}

TEST_F(HintSearchTest, HiddenCandidateIsRevealedByTheObjectThatShowsIt)
{
    struct Case
    {
        const char* mode;
        // A pointer to member picks the list that belongs to the mode, so one loop body covers
        // both kinds of revealing object.
        ObjectsGroup TStateHidingObjDesc::*list;
    };
    const Case cases[] = {
        {"SwapSpriteStates", &TStateHidingObjDesc::swap_state_object},
        {"SetSpriteVisibility", &TStateHidingObjDesc::set_visibility_object},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        BoxObject* coin = Place(Catalogue(std::string("coin_") + c.mode, "ToInventory"));
        // The coin has the wanted action but cannot be seen, so the search must move on to the
        // object whose list names it.
        coin->SetVisible(false);
        THidingObjectDesc* curtain = Catalogue(std::string("curtain_") + c.mode, c.mode);
        (curtain->states[0].*c.list).first.push_back(coin->GetName());
        CWorldObject* revealer = Place(curtain);
        // Starts as a non-null pointer so that the later check proves the search writes null
        // itself and does not just leave the argument alone.
        CWorldObject* second = coin;
        EXPECT_EQ(Hint(&second), revealer);
        EXPECT_EQ(second, nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, &game);
    }
}

TEST_F(HintSearchTest, ItemInTheInventoryHintsTheObjectThatTakesIt)
{
    // The empty mode gives the door no action of its own; it becomes a candidate only through the
    // item it takes.
    THidingObjectDesc* door = Catalogue("door", "");
    door->states[0].inventory_cast_obj = "key";
    door->states[0].itemUses = {TItemUse{}};
    door->states[0].itemUses[0].item = "key";
    CWorldObject* placed = Place(door);
    // The key is catalogued but not placed, so there is no key in the scene to hint and the first
    // search finds nothing.
    Catalogue("key", "ToInventory");
    EXPECT_EQ(Hint(), nullptr) << "no key held yet";
    CFindObject::PlayerInventory()->items.push_back(TInventoryItem{"key", 1});
    EXPECT_EQ(Hint(), placed);
    // For a held item, the game remembers the item's name here along with answering the object.
    EXPECT_EQ(game.m_LastStateName, "key");
}

// With the key held, one particle flies to the door that takes it and one to the key's
// element in the inventory.
TEST_F(HintSearchTest, HeldItemHintShowsItsElementAndTheObjectThatTakesIt)
{
    THidingObjectDesc* door = Catalogue("door", "");
    door->states[0].itemUses = {TItemUse{}};
    door->states[0].itemUses[0].item = "key";
    CWorldObject* placed = Place(door, 240.0f, 400.0f);
    Catalogue("key", "ToInventory");
    CFindObject::PlayerInventory()->items.push_back(TInventoryItem{"key", 1});
    // The key is put second so that its position differs from the first slot; a hint aimed at the
    // row's start would be caught.
    CMultiElement* row = MakeRow({"rope", "key"});

    game.UseHint();
    EXPECT_EQ(game.m_HintedObject, placed);
    ASSERT_NE(game.m_SceneHint->GetMode(), 0);
    EXPECT_FLOAT_EQ(game.m_SceneHint->GetTargetPos().x, 260.0f); // the sprite's middle
    EXPECT_FLOAT_EQ(game.m_SceneHint->GetTargetPos().y, 420.0f);
    ASSERT_NE(game.m_InventoryHint->GetMode(), 0);
    EXPECT_TRUE(game.m_InventoryHint->GetUserFlag());
    const engVector at = row->LocateElement("key", true);
    EXPECT_FLOAT_EQ(game.m_InventoryHint->GetTargetPos().x, at.x);
    EXPECT_FLOAT_EQ(game.m_InventoryHint->GetTargetPos().y, at.y);
    EXPECT_NE(at.x, row->LocateElement("rope", true).x);
}

// The game waits in the inventory: the search answers no object, and the hint goes to the
// game's element; nothing treats the answer as an object.
TEST_F(HintSearchTest, GameWaitingInTheInventoryIsHintedAtItsElement)
{
    // Several things together make the game wait: its description has a path, its stage is 1 in
    // the save, and a catalogued item that starts it is shown in the row. No object is placed in
    // the field.
    desc.path_top = "Data/top.xml";
    TSaveLocation& save = g_ProfileManager.GetCurrentProfile()->m_SaveLocation;
    // Key 0 matches the current sublocation number from SetUp, and desc.n is 5, the number that
    // start_game names below.
    save.m_SubLocations[0].m_GameStages[desc.n] = 1;
    Catalogue("box_game", "Click")->start_game = desc.n;

    CMultiElement* row = MakeRow({"box_game"});

    bool waiting = false;
    CWorldObject* second = nullptr;
    EXPECT_EQ(Hint(&second, &waiting), nullptr);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(game.HasActionForGame(desc.n)) << "the waiting game counts as work";

    game.UseHint();
    EXPECT_EQ(game.m_HintedObject, nullptr);
    // With no object to aim at, the scene particle stays off and only the inventory particle
    // flies.
    EXPECT_EQ(game.m_SceneHint->GetMode(), 0);
    ASSERT_EQ(game.m_InventoryHint->GetMode(), 1);
    const engVector at = row->LocateElement("box_game", true);
    EXPECT_FLOAT_EQ(game.m_InventoryHint->GetTargetPos().x, at.x);
    EXPECT_FLOAT_EQ(game.m_InventoryHint->GetTargetPos().y, at.y);
    EXPECT_FALSE(link.Asked("BBTDialog")) << "the hint was shown, not the no-hint text";
}

// Objects that advance a HUD control are hinted with a stand-in object at the control; the
// search frees the stand-ins once the particles have aimed, and after a check of the game.
TEST_F(HintSearchTest, StandInsForHudControlsAreFreedOnceTheParticlesHaveAimed)
{
    auto* gauge = new CBaseGui(); // the screen's
    gauge->name = "gauge";
    gauge->type = 12;
    gauge->SetPos(engVector(600.0f, 20.0f));
    gauge->SetSize(40, 40);
    g_GuiManager.screens[kPlayScreen]->controls.push_back(gauge);
    THidingObjectDesc* valve = Catalogue("valve", "SwapSpriteStates");
    valve->states[0].iterate_gui_item = "gauge";
    CWorldObject* placed = Place(valve);

    CWorldObject* second = nullptr;
    EXPECT_EQ(Hint(&second), placed);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPos().x, 620.0f);
    EXPECT_EQ(game.m_HintStandIns.size(), 1u);
    game.FreeHintStandIns();

    for (int check = 0; check < 3; ++check)
        EXPECT_TRUE(game.HasActionForGame(desc.n));
    EXPECT_TRUE(game.m_HintStandIns.empty()) << "every check leaves its stand-ins behind";

    game.UseHint();
    EXPECT_EQ(game.m_HintedObject, placed);
    EXPECT_EQ(game.m_InventoryHint->GetMode(), 1);
    EXPECT_FLOAT_EQ(game.m_InventoryHint->GetTargetPos().x, 620.0f);
    EXPECT_EQ(game.m_InventoryHint->GetTarget(), nullptr);
    EXPECT_EQ(game.m_HintValue, nullptr);
    EXPECT_TRUE(game.m_HintStandIns.empty());
}

TEST_F(HintSearchTest, NothingToDoShowsTheNoHintTextAndKeepsTheHint)
{
    // An object that only plays a movie is no answer even when it is alone in the field.
    Place(Catalogue("statue", "MoviePlay"));
    game.UseHint();
    EXPECT_TRUE(link.Asked("BBTDialog"));
    EXPECT_FALSE(g_HintSpent);
    EXPECT_EQ(game.m_SceneHint->GetMode(), 0);
    EXPECT_EQ(game.m_InventoryHint->GetMode(), 0);
    EXPECT_EQ(game.m_HintState, 0);

    // Forgets the first request, so the next check speaks only of the second UseHint. The statue
    // stays, and the lever alone changes the outcome.
    link.asked.clear();
    Place(Catalogue("lever", "Click"));
    game.UseHint();
    EXPECT_FALSE(link.Asked("BBTDialog"));
    EXPECT_TRUE(g_HintSpent);
    EXPECT_NE(game.m_SceneHint->GetMode(), 0);
    EXPECT_EQ(game.m_HintState, 1);
}

// Games whose links lead back to themselves: the search ends and finds no work there.
TEST_F(HintSearchTest, CyclicGameLinksEndTheSearch)
{
    // Number 0 matches the current sublocation from SetUp, so the linked games belong to the
    // current place.
    TSubLocation sub;
    sub.n = 0;
    for (int n : {1, 2})
    {
        TGame linked;
        linked.n = n;
        linked.Location = true;
        TSubGameDesc entry;
        // Game 1 links to game 2 and game 2 back to game 1, the shortest cycle between two games.
        entry.game = n == 1 ? 2 : 1;
        entry.mini_window = true;
        linked.subgames.push_back(entry);
        sub.Games.push_back(linked);
    }
    g_CurrentLocation.Location.push_back(sub);
    // No object is placed for either game, so false is right once the search stops going round.
    // The two calls enter the cycle from different ends.
    EXPECT_FALSE(game.GameHasHintableWork(1));
    EXPECT_FALSE(game.HasActionForGame(2));
    // The games being tested are noted only while a search runs; none may remain noted after it
    // ends.
    EXPECT_TRUE(game.m_HintGamesInTest.empty());
}
} // namespace

} // namespace hint_search_test
