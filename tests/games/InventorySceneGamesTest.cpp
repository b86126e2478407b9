// The all-to-inventory scene game on a field whose find list is done: it stays open while an
// object still offers ToInventory or a flight to the inventory is under way. The coincidence
// game reports its scene game's failed start.
#include "games/hidden/variants/CAllToInventoryGame.h"
#include "games/hidden/variants/CCoincidenceObjects.h"
#include "media/CSpriteEffect.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/THidingObjectDesc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace inventory_scene_games_test {

namespace
{
class StillObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class InventorySceneGamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override
    {
        for (CSpriteEffect* flight : game.m_Flights)
            delete flight;
        game.m_Flights.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    StillObject* Place(const std::string& name, const std::vector<std::string>& modes)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = name;
        for (const std::string& mode : modes)
        {
            desc->states.emplace_back();
            desc->states.back().mode = mode;
        }
        auto* object = new StillObject();
        object->desc = desc;
        object->Init(desc);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    CAllToInventoryGame game;
    TObjectField* field = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
};

TEST_F(InventorySceneGamesTest, TheSceneIsDoneOnlyWhenEverythingReachedTheInventory)
{
    // The scene game's own rules find it done: no name of its list is pending.
    Place("lamp", {""});
    StillObject* bag = Place("bag", {"ToInventory", ""});
    game.m_FindNames = {"lamp"};
    game.m_NameSet.insert("lamp");
    game.Update(0.1f);
    EXPECT_FALSE(game.IsWon()) << "the bag still waits to be taken";
    EXPECT_FALSE(game.IsFinished());

    bag->IterateState(-1);
    game.m_Flights.push_back(new CSpriteEffect());
    game.Update(0.1f);
    EXPECT_TRUE(game.IsWon());
    EXPECT_FALSE(game.IsFinished()) << "a flight to the inventory is under way";

    delete game.m_Flights.back();
    game.m_Flights.clear();
    game.Update(0.1f);
    EXPECT_TRUE(game.IsWon());
    EXPECT_TRUE(game.IsFinished());
}

TEST_F(InventorySceneGamesTest, TheCoincidenceGameReportsAStartWithoutHud)
{
    CCoincidenceObjects coincidence;
    EXPECT_EQ(coincidence.m_ListVariant, 3);
    EXPECT_FALSE(coincidence.Init());
    EXPECT_EQ(coincidence.GetPlaceDescControl(), nullptr);
}
} // namespace

} // namespace inventory_scene_games_test
