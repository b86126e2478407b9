// The hidden-object game and the base game under it: the factory's table, a click on a
// world object (its action, then its state), the find list and the end of the game, and the
// base game's flights landing with "OBJECT_FLY_END".
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "media/CSpriteEffectCurveFly.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace find_object_test {

namespace
{
// A 100 x 100 square at its position.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

class FindObjectTest : public ::testing::Test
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
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // A description with one state per mode; it outlives the objects made of it.
    THidingObjectDesc* MakeDesc(const std::string& name, const std::vector<std::string>& modes)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        for (const std::string& mode : modes)
        {
            desc->states.emplace_back();
            desc->states.back().mode = mode;
        }
        return desc;
    }

    // A registry-owned object of the description at (x, y).
    BoxObject* Place(THidingObjectDesc* desc, float x, float y)
    {
        auto* object = new BoxObject();
        object->desc = desc;
        object->Init(desc);
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        object->EnterCurrentState();
        return object;
    }

    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    CFindObject game;
    TObjectField* field = nullptr;
};

TEST(GameFactoryTest, TypeZeroIsTheHiddenObjectGameAndOtherTypesMakeNothing)
{
    std::unique_ptr<CBaseGame> first(CreateGameByType(0));
    std::unique_ptr<CBaseGame> second(CreateGameByType(0));
    ASSERT_NE(dynamic_cast<CFindObject*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->IsHiddenObjectGame());
    for (const int type : {1, 13, -1, 256, 555, 1999})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(CreateGameByType(type), nullptr);
    }
}

TEST_F(FindObjectTest, FindingEveryListedObjectFinishesTheGame)
{
    auto coinDesc = MakeDesc("coin", {"ToInventory"});
    auto keyDesc = MakeDesc("key", {"ToInventory"});
    auto doorDesc = MakeDesc("door", {"Click", "Click"});
    BoxObject* coin = Place(coinDesc, 0.0f, 0.0f);
    Place(keyDesc, 200.0f, 0.0f);
    BoxObject* door = Place(doorDesc, 400.0f, 0.0f);
    game.Init();
    EXPECT_EQ(game.m_FindNames, (std::vector<std::string>{"coin", "key"}));
    EXPECT_EQ(game.FindListIndex(door), -1);
    EXPECT_EQ(game.FindListIndex(coin), 0);

    // Hovering takes the object under the cursor and does nothing else.
    game.UpdatePointer(engVector(50.0f, 50.0f), false);
    EXPECT_EQ(game.GetObjectUnderCursor(), coin);
    EXPECT_FALSE(game.IsFound("coin"));

    game.UpdatePointer(engVector(50.0f, 50.0f), true);
    EXPECT_TRUE(game.IsFound("coin"));
    EXPECT_EQ(game.GetObjectUnderCursor(), nullptr);
    EXPECT_FALSE(game.IsFinished());
    g_WorldObjectRegistry.Update(0.0f);
    EXPECT_FALSE(g_WorldObjectRegistry.IsRegistered(coin)); // released, then destroyed
    game.UpdatePointer(engVector(50.0f, 50.0f), true);      // nothing is there any more
    EXPECT_EQ(game.GetObjectUnderCursor(), nullptr);

    // The door is not on the list: clicking it does not finish the game.
    game.UpdatePointer(engVector(450.0f, 50.0f), true);
    EXPECT_EQ(door->currentState, 1);
    EXPECT_FALSE(game.IsFinished());

    game.UpdatePointer(engVector(250.0f, 50.0f), true);
    EXPECT_TRUE(game.IsFound("key"));
    // Finished once the last found object has played its removal.
    g_WorldObjectRegistry.Update(0.0f);
    game.UpdatePointer(engVector(250.0f, 50.0f), false);
    EXPECT_TRUE(game.IsFinished());
    EXPECT_EQ(game.GetNameSet(), (std::set<std::string>{"coin", "key"}));
}

TEST_F(FindObjectTest, AClickMovesTheObjectOnByItsAction)
{
    struct Case
    {
        const char* mode;
        bool enabled;
        bool visible;
        int stateAfter;
    };
    const Case cases[] = {
        {"Click", true, true, 1},
        {"ActiveAny", true, true, 0}, // released with its removal effect, in the state it had
        {"", true, true, 0},          // no action: nothing happens
        {"MoviePlay", true, true, 0}, // the movie is started (none is declared here)
        {"Click", false, true, 0},    // disabled objects take no click
        {"Click", true, false, 0},    // hidden ones are not under the cursor
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.mode) + (c.enabled ? "" : " disabled") + (c.visible ? "" : " hidden"));
        auto desc = MakeDesc("thing", {c.mode, "Click", "Click"});
        BoxObject* object = Place(desc, 100.0f, 100.0f);
        object->enabled = c.enabled;
        object->SetVisible(c.visible);
        game.Init();
        EXPECT_FALSE(game.HasFindList());
        game.UpdatePointer(engVector(150.0f, 150.0f), true);
        EXPECT_EQ(object->currentState, c.stateAfter);
        // A click beside it hits nothing.
        game.UpdatePointer(engVector(50.0f, 50.0f), true);
        EXPECT_EQ(object->currentState, c.stateAfter);
        EXPECT_FALSE(game.IsFinished());
        CWorldObject* gone = object;
        g_WorldObjectRegistry.DeleteObject(gone);
    }
}

TEST_F(FindObjectTest, LandedFlightsLeaveTheListWithTheirLandingEvent)
{
    auto waiterDesc = MakeDesc("waiter", {"Click", "Click"});
    waiterDesc->states[0].event = "OBJECT_FLY_END";
    waiterDesc->states[0].event_parameters = "coin";
    BoxObject* waiter = Place(waiterDesc, 500.0f, 500.0f);

    // Without a sprite a flight has landed from the start; without an inventory panel it waits
    // in the list until the game is left, which lands it at once.
    auto* landed = new CSpriteEffectCurveFly(nullptr, engVector(), engVector(10.0f, 10.0f), 50.0f, nullptr);
    landed->name = "coin";
    game.AddFlight(landed);
    game.AddFlight(nullptr);
    EXPECT_FALSE(game.FlightsEmpty());
    game.UpdateAlways(0.0f);
    EXPECT_FALSE(game.FlightsEmpty());
    EXPECT_EQ(waiter->currentState, 0);
    game.FinishProcessToInventory();
    EXPECT_TRUE(game.FlightsEmpty());
    EXPECT_EQ(waiter->currentState, 1);

    // Completing a flight by name lands only that one; the rest go with the game.
    CBaseGame* owner = CreateGameByType(0);
    for (const char* name : {"a", "b"})
    {
        auto* flight = new CSpriteEffectCurveFly(nullptr, engVector(), engVector(), 10.0f, nullptr);
        flight->phase = CSpriteEffectCurveFly::kPhaseArc;
        flight->name = name;
        owner->AddFlight(flight);
    }
    owner->CompletePendingFlight("a");
    ASSERT_EQ(owner->m_Flights.size(), 1u);
    EXPECT_EQ(owner->m_Flights.front()->name, "b");
    delete owner;
}

TEST(BaseGameTest, GameParametersAreLookedUpByTheirWholeName)
{
    CBaseGame game;
    game.SetParams({"speed:3", "speedy:4", "mode", "empty:", "speed:9"});
    EXPECT_EQ(game.GetGameParam("speed"), "3");
    EXPECT_EQ(game.GetGameParam("speedy"), "4");
    EXPECT_EQ(game.GetGameParam("spee"), "");
    EXPECT_EQ(game.GetGameParam("mode"), "");
    EXPECT_EQ(game.GetGameParam("empty"), "");
}
} // namespace

} // namespace find_object_test
