// The two mini-games played on a scene of world objects:
// - the pairs game: clicks by a table of cases (pairs, mismatches, decorations, held buttons,
//   empty space), no pick by the click that opened it or a press a dialog took, its end, its
//   saved scene, and its released pairs when it goes;
// - the item-placing game: the find list handed to the inventory once, the second of grace
//   after the inventory empties, the used-item count, the inventory title and free play, and
//   the gallery's shelf, whose things and places must not share a picture.
#include "games/mini/scene/CFindPairMiniGame.h"
#include "games/mini/scene/CRevertXO.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TSaveSubLocation.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "hud/inventory/CMultiElement.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/ResDesc.h"
#include "shell/GameEvents.h"

#include "games/framework/FrameworkFixture.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace scene_mini_games_test {

namespace
{
constexpr int kPlayScreen = 2;

// A square of 100 x 100 from its position.
class CardObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// A card whose removal plays an exit effect that never ends (as where nothing draws it).
class LingeringCard : public CardObject
{
public:
    void OnRemove() override {}
};

// --- The pairs game ---

class FindPairTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRECT rect;
        rect.right = 1023;
        rect.bottom = 767;
        field = g_WorldObjectRegistry.AddField(rect, &game);
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override
    {
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
    }

    // A card at column `slot` of the top row (x = 150 * slot), with its pair number.
    CardObject* Place(const std::string& name, int pair, bool decor, TObjectField* into = nullptr,
                      bool lingering = false)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = name;
        desc->decor = decor;
        desc->states.emplace_back();
        CardObject* object = lingering ? new LingeringCard() : new CardObject();
        object->desc = desc;
        object->Init(desc);
        object->combiMutex = pair;
        object->kind = 0; // saved as a sprite object
        object->position = engVector(150.0f * static_cast<float>(placed++), 0.0f);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(into ? into : field, object));
        byName[name] = object;
        return object;
    }

    bool Present(const std::string& name) const
    {
        const CWorldObject* object = byName.at(name);
        const auto& objects = field->m_Objects;
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // A press and a release on the object (or on empty space for ""), each its own update.
    void Click(const std::string& name)
    {
        const engVector at = name.empty() ? engVector(50.0f, 500.0f) : byName.at(name)->position + engVector(50.0f, 50.0f);
        game.UpdateAt(0.02f, at, true);
        game.UpdateAt(0.02f, at, false);
    }

    CFindPairMiniGame game;
    TObjectField* field = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::map<std::string, CWorldObject*> byName;
    int placed = 0;
};

TEST_F(FindPairTest, ClicksPickPairsByTheirNumbers)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> clicks;
        std::vector<std::string> gone;
        int score;
    };
    // a1/a2 are pair 1, b1/b2 pair 2; "deco" is a decoration with pair number 1.
    const Case cases[] = {
        {"a pair goes", {"a1", "a2"}, {"a1", "a2"}, 50},
        {"a mismatch clears the first pick", {"a1", "b1"}, {}, 0},
        {"a third click starts a new pair", {"a1", "b1", "b2"}, {}, 0},
        {"after a mismatch the next two match", {"a1", "b1", "b2", "b1"}, {"b1", "b2"}, 50},
        {"a click on the first pick itself changes nothing", {"a1", "a1", "a2"}, {"a1", "a2"}, 50},
        {"empty space clears the first pick", {"a1", "", "a2"}, {}, 0},
        {"a decoration clicked is empty space", {"a1", "deco", "a2"}, {}, 0},
        {"a decoration is never picked", {"deco", "a1", "a2"}, {"a1", "a2"}, 50},
        {"both pairs", {"a2", "a1", "b2", "b1"}, {"a1", "a2", "b1", "b2"}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        game.m_Score = 0;
        game.m_FirstPick = nullptr;
        byName.clear();
        placed = 0;
        Place("a1", 1, false);
        Place("b1", 2, false);
        Place("a2", 1, false);
        Place("b2", 2, false);
        Place("deco", 1, true);
        for (const std::string& name : c.clicks)
            Click(name);
        for (const char* name : {"a1", "a2", "b1", "b2", "deco"}) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), name) != c.gone.end();
            EXPECT_EQ(Present(name), !gone) << name;
        }
        EXPECT_EQ(game.m_Score, c.score);
        EXPECT_EQ(game.IsWon(), c.gone.size() == 4u);
        EXPECT_EQ(game.IsFinished(), c.gone.size() == 4u);
    }
}

TEST_F(FindPairTest, HoldingTheButtonPicksOnce)
{
    Place("a1", 1, false);
    Place("a2", 1, false);
    game.UpdateAt(0.02f, engVector(50.0f, 50.0f), true);
    ASSERT_EQ(game.m_FirstPick, byName["a1"]);
    // Held on over the partner: no new press, nothing goes.
    for (int i = 0; i < 5; ++i)
        game.UpdateAt(0.02f, engVector(200.0f, 50.0f), true);
    EXPECT_TRUE(Present("a1"));
    EXPECT_TRUE(Present("a2"));
    EXPECT_EQ(game.m_FirstPick, byName["a1"]);
    game.UpdateAt(0.02f, engVector(200.0f, 50.0f), false);
    game.UpdateAt(0.02f, engVector(200.0f, 50.0f), true);
    EXPECT_FALSE(Present("a1"));
    EXPECT_FALSE(Present("a2"));
}

// The click that opened the game is still held when it begins, and a press may go to a dialog
// over it or close it: none of them picks; the next press does.
TEST_F(FindPairTest, OnlyThePlayersOwnPressPicks)
{
    CXDialog dialog;
    for (const auto& c : framework_fixture::ForeignPressCases())
    {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        byName.clear();
        placed = 0;
        Place("a1", 1, false);
        game.m_FirstPick = nullptr;
        GuiFrameDriver driver(g_GuiManager);
        if (c.heldAtStart)
            driver.ButtonDown();
        driver.Frames(1);
        game.Init();
        driver.ButtonUp();
        driver.Frames(1);
        const engVector onA1(50.0f, 50.0f);
        framework_fixture::PlayForeignPress(c, game, onA1, dialog);
        EXPECT_EQ(game.m_FirstPick, nullptr);
        game.UpdateAt(0.02f, onA1, true);
        EXPECT_EQ(game.m_FirstPick, byName["a1"]);
        game.UpdateAt(0.02f, onA1, false);
    }
}

TEST_F(FindPairTest, HoverAndFirstPickAreHighlightedButNeverADecoration)
{
    Place("a1", 1, false);
    Place("deco", 2, true);
    Place("a2", 1, false);
    game.UpdateAt(0.02f, engVector(200.0f, 50.0f), false);
    EXPECT_TRUE(game.m_Highlighted.empty()) << "a decoration under the mouse";
    game.UpdateAt(0.02f, engVector(50.0f, 50.0f), true);
    game.UpdateAt(0.02f, engVector(350.0f, 50.0f), false);
    EXPECT_EQ(game.m_Highlighted, (std::set<CWorldObject*>{byName["a1"], byName["a2"]}));
    game.UpdateAt(0.02f, engVector(50.0f, 500.0f), false);
    EXPECT_EQ(game.m_Highlighted, (std::set<CWorldObject*>{byName["a1"]}));
}

TEST_F(FindPairTest, OnlyItsOwnPickableObjectsKeepTheGameOpen)
{
    // A scene of decorations alone is done at the first update.
    Place("deco", 0, true);
    game.UpdateAt(0.02f, engVector(0.0f, 0.0f), false);
    EXPECT_TRUE(game.IsWon());
    EXPECT_TRUE(game.IsFinished());

    // The scene under a mini window keeps objects of its own; they are not this game's.
    CFindPairMiniGame beneath;
    TRECT rect;
    rect.right = 1023;
    rect.bottom = 767;
    Place("other", 3, false, g_WorldObjectRegistry.AddField(rect, &beneath));
    game.UpdateAt(0.02f, engVector(0.0f, 0.0f), false);
    EXPECT_TRUE(game.IsWon()) << "another game's object counted";
    EXPECT_FALSE(beneath.IsComplete());
}

TEST_F(FindPairTest, PairsStillGoingWhenTheGameGoesAreRemoved)
{
    // A second pairs game on a field of its own; the fixture's game stays.
    auto other = std::make_unique<CFindPairMiniGame>();
    TRECT rect;
    rect.right = 1023;
    rect.bottom = 767;
    TObjectField* own = g_WorldObjectRegistry.AddField(rect, other.get());
    Place("a1", 1, false, own, true);
    Place("a2", 1, false, own, true);
    Place("b1", 2, false, own, true);
    const auto finishing = [] { return g_WorldObjectRegistry.m_ReleasedObjects; };
    const engVector a1 = byName["a1"]->position + engVector(50.0f, 50.0f);
    const engVector a2 = byName["a2"]->position + engVector(50.0f, 50.0f);
    other->UpdateAt(0.02f, a1, true);
    other->UpdateAt(0.02f, a1, false);
    other->UpdateAt(0.02f, a2, true);
    const std::vector<CWorldObject*> released = finishing();
    ASSERT_EQ(released.size(), 2u) << "the pair plays its exit";
    g_WorldObjectRegistry.Update(0.02f);
    ASSERT_EQ(finishing(), released) << "the exit goes on while the game lives";
    other.reset();
    g_WorldObjectRegistry.Update(0.02f);
    EXPECT_TRUE(finishing().empty());
    for (CWorldObject* object : released)
        EXPECT_FALSE(g_WorldObjectRegistry.IsRegistered(object));
}

TEST_F(FindPairTest, TheSavedSceneIsTheThirdTextAndRestoresThePairs)
{
    CSceneWorldLink::Install(); // the scene texts reach the registry
    for (const char* name : {"a1", "a2", "deco"}) {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->decor = std::string(name) == "deco";
        entry->m_Desc->states.emplace_back();
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
    }
    Place("a1", 7, false);
    Place("a2", 7, false);
    Place("deco", 0, true);
    TGame desc;
    desc.game_type = 15;
    desc.n = 3;
    game.SetDescription(&desc);
    TSaveSubLocation record;
    game.SaveState(record);
    EXPECT_TRUE(record.m_SceneText1.empty());
    ASSERT_FALSE(record.m_SceneText3.empty());

    CFindPairMiniGame again;
    again.SetDescription(&desc);
    ASSERT_TRUE(again.RestoreFromSave(record, true));
    std::map<std::string, int> pairs;
    for (const auto& [id, f] : g_WorldObjectRegistry.m_Fields)
        if (f.m_OwnerGame == &again)
            for (CWorldObject* object : f.m_Objects)
                pairs[object->GetName()] = CFindPairMiniGame::PairNumber(object);
    EXPECT_EQ(pairs, (std::map<std::string, int>{{"a1", 7}, {"a2", 7}, {"deco", 0}}));
    EXPECT_EQ(again.CountPickable(), 2);

    // An empty or damaged text restores nothing and leaves nothing behind.
    for (const char* text : {"", "<Scene><fields size=\"1\"><field><objects", "<Other/>"}) {
        SCOPED_TRACE(text);
        CFindPairMiniGame broken;
        broken.SetDescription(&desc);
        TSaveSubLocation bad;
        bad.m_SceneText3 = text;
        EXPECT_FALSE(broken.RestoreFromSave(bad, true));
        EXPECT_EQ(broken.CountPickable(), 0);
        for (const auto& [id, f] : g_WorldObjectRegistry.m_Fields)
            EXPECT_NE(f.m_OwnerGame, &broken) << "a field of the failed restore stayed";
    }
    g_WorldObjectRegistry.ReleaseGameObjects(&again);
    CSceneWorldLink::Uninstall();
}

// --- The item-placing game ---

class RevertXOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_GuiManager.currentScreen = kPlayScreen;
        toolbar.name = "toolbar_panel";
        toolbar.childInterface = &toolbarChildren;
        inventory.name = "inventory";
        inventory.childInterface = &inventoryChildren;
        title.name = "title";
        title.SetText(std::wstring(L"Inventory"));
        toolbarChildren.controls.push_back(&inventory);
        inventoryChildren.controls.push_back(&title);
        g_GuiManager.screens[kPlayScreen]->controls.push_back(&toolbar);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_Profiles[L"Ivy"];
        g_ProfileManager.SetCurrentProfile(L"Ivy");
        desc.game_type = 43;
        desc.n = 4;
        g_SavingDisabled = false;
    }

    void TearDown() override
    {
        auto& controls = g_GuiManager.screens[kPlayScreen]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), &toolbar), controls.end());
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_SavingDisabled = false;
    }

    std::unique_ptr<CRevertXO> Open(const std::vector<std::string>& params, TSaveSubLocation* restoreFrom = nullptr)
    {
        auto game = std::make_unique<CRevertXO>();
        game->SetDescription(&desc);
        game->SetParams(params);
        if (!restoreFrom || !game->RestoreFromSave(*restoreFrom, false))
            game->Start(&desc);
        EXPECT_TRUE(game->Init());
        return game;
    }

    TInventoryList& Items() { return *CFindObject::PlayerInventory(); }

    // What the panel shows: one element per name.
    void Show(const std::vector<std::string>& names)
    {
        inventory.elements.clear();
        for (const std::string& name : names) {
            CMultiElement::TElement element;
            element.name = name;
            inventory.elements.push_back(element);
        }
    }

    CBaseGui toolbar;
    CInterface toolbarChildren;
    CMultiElement inventory;
    CInterface inventoryChildren;
    CBaseGui title;
    TGame desc;
};

TEST_F(RevertXOTest, TheFindListGoesToTheInventoryOnceAndCountsUpDoubles)
{
    const std::vector<std::string> params = {"finds:cup#1|clock#1|cup#1"};
    std::unique_ptr<CRevertXO> game = Open(params);
    ASSERT_EQ(Items().items.size(), 2u);
    EXPECT_EQ(Items().items[0].name, "cup");
    EXPECT_EQ(Items().items[0].count, 2);
    EXPECT_EQ(Items().items[1].name, "clock");
    for (const TInventoryItem& item : Items().items) {
        EXPECT_EQ(item.value, 2) << "the item-placing inventory kind";
        EXPECT_EQ(item.extraValue, 4) << "the game's number";
    }
    Items().RemoveItem("clock", true);

    // A restored game keeps what the inventory holds: the used clock does not come back.
    TSaveSubLocation record;
    record.m_GameStates[4] = "<Scene><fields size=\"0\"/></Scene>";
    game.reset();
    game = Open(params, &record);
    ASSERT_EQ(Items().items.size(), 1u);
    EXPECT_EQ(Items().items[0].count, 2);

    // A fresh start gives the list again, in place of what the earlier start gave.
    Items().AddItem("key", -1, 1, 0, -1);
    game.reset();
    game = Open(params);
    std::map<std::string, int> counts;
    for (const TInventoryItem& item : Items().items)
        counts[item.name] = item.count;
    EXPECT_EQ(counts, (std::map<std::string, int>{{"key", 1}, {"cup", 2}, {"clock", 1}}));
}

TEST_F(RevertXOTest, CompleteOneSecondAfterTheInventoryEmpties)
{
    std::unique_ptr<CRevertXO> game = Open({"finds:cup#1"});
    Show({"cup"});
    game->Update(0.02f);
    EXPECT_EQ(game->m_CompletionState, 0);
    EXPECT_FALSE(game->IsWon());

    Show({});
    game->Update(0.02f);
    EXPECT_EQ(game->m_CompletionState, 10);
    // Filled again within the second: the end still comes.
    Show({"cup"});
    game->Update(1.0f);
    EXPECT_FALSE(game->IsWon()) << "exactly one second of game time is not yet more than one";
    EXPECT_FALSE(game->IsFinished());
    game->Update(0.001f);
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(game->IsFinished());
    game->Update(0.02f);
    EXPECT_TRUE(game->IsWon()) << "set again on every later update";

    // The second is game time: it stands still while a dialog holds the game.
    std::unique_ptr<CRevertXO> held = Open({"finds:cup#1"});
    Show({});
    held->Update(0.02f);
    CXDialog dialog;
    g_ModalDialogs.push_back(&dialog);
    held->Update(5.0f);
    g_ModalDialogs.clear();
    held->Update(0.5f);
    EXPECT_FALSE(held->IsWon());
    held->Update(0.6f);
    EXPECT_TRUE(held->IsWon());
}

TEST_F(RevertXOTest, WithoutAnInventoryPanelTheGameNeverEnds)
{
    auto& controls = g_GuiManager.screens[kPlayScreen]->controls;
    controls.erase(std::remove(controls.begin(), controls.end(), &toolbar), controls.end());
    std::unique_ptr<CRevertXO> game = Open({"finds:cup#1"});
    game->Update(5.0f);
    game->Update(5.0f);
    EXPECT_EQ(game->m_CompletionState, 0);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(RevertXOTest, UsedItemsAreCountedUntilTheGameGoes)
{
    std::unique_ptr<CRevertXO> game = Open({"finds:cup#1|clock#1"});
    // A second Init (a game opened again) subscribes no second time.
    game->Init();
    Items().RemoveItem("cup", true);
    Items().RemoveItem("clock", true);
    EXPECT_EQ(game->m_UsedItems, 2);
    game.reset();
    Items().AddItem("key", -1, 1, 0, -1);
    Items().RemoveItem("key", true); // reaches no game
}

TEST_F(RevertXOTest, TheInventoryTitleIsTheGamesWhileItRuns)
{
    {
        std::unique_ptr<CRevertXO> plain = Open({"finds:cup#1"});
        EXPECT_EQ(title.GetText(), L"Inventory") << "no inventory_title: the title stays";
    }
    {
        std::unique_ptr<CRevertXO> game = Open({"finds:cup#1", "inventory_title:shelf_title"});
        EXPECT_NE(title.GetText(), L"Inventory");
    }
    EXPECT_EQ(title.GetText(), L"Inventory");
}

TEST_F(RevertXOTest, FreePlayEmptiesTheInventoryBeforeAndAfter)
{
    Items().AddItem("key", -1, 1, 0, -1);
    g_SavingDisabled = true;
    {
        std::unique_ptr<CRevertXO> game = Open({"finds:cup#1"});
        for (const TInventoryItem& item : Items().items)
            EXPECT_NE(item.name, "key") << "the player's own items stay out of free play";
    }
    EXPECT_TRUE(Items().items.empty());
}

// The text between the first <tag> and its end, "" without one.
std::string Element(const std::string& text, const std::string& tag)
{
    const size_t open = text.find("<" + tag + ">");
    if (open == std::string::npos)
        return "";
    const size_t start = open + tag.size() + 2;
    const size_t end = text.find("</" + tag + ">", start);
    return end == std::string::npos ? "" : text.substr(start, end - start);
}

// An item dropped in the scene finds the object it lands on by the masks of the two whole
// textures: an item and a place it is used on that share a texture (an atlas) always overlap,
// so a drop anywhere would land on the first place that takes the item.
TEST(RevertXOContent, TheGallerysShelfThingsAndTheirPlacesHavePicturesApart)
{
    CResourceManager sprites("Data/Maps/Gallery/Objects.res");
    std::map<std::string, std::string> texture;
    for (const auto& [name, desc] : *sprites.GetKindMap(RES_KIND_SPRITE))
        if (auto* sprite = dynamic_cast<RSprite*>(desc))
            texture[name] = sprite->textureName;
    ASSERT_FALSE(texture.empty());
    const auto read = [](const std::string& object) {
        std::ifstream in("Data/Maps/Gallery/objects/" + object + ".xml");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    int places = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Maps/Gallery/objects")) {
        const std::string place = read(entry.path().stem().string());
        const std::string item = Element(place, "inventory_cast_obj");
        if (item.empty())
            continue;
        SCOPED_TRACE(entry.path().filename().string() + " takes " + item);
        ++places;
        const std::string thing = read(item);
        const std::string placeTexture = texture[Element(place, "sprite")];
        ASSERT_FALSE(placeTexture.empty());
        for (const std::string& look : {Element(thing, "sprite"), Element(thing, "sprite_icon")}) {
            ASSERT_FALSE(texture[look].empty()) << look;
            EXPECT_NE(texture[look], placeTexture) << look;
        }
    }
    EXPECT_EQ(places, 3);
}
} // namespace

} // namespace scene_mini_games_test
