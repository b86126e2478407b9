// Pushing items into the target field, a field at (100, 100) with painted squares of 64 x 64
// (hot spot in the middle). The item stands at field (100, 100); the pointer rests for one frame
// 20 px left of it, then leaves, so one push carries the item along +x by 2 x 100 x 0.016 = 3.2 px
// a frame:
// - a push ends after "max_height", at the obstacle or in the target, whose test takes the
//   candidate even when the push stopped short of it; without an obstacle only the distance ends it;
// - the last item in the target wins; Reset brings the items back and keeps the target's count;
// - a speed of 0 is logged and replaced; nothing is ever restored.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CMoveSptToField.h"

namespace push_test {

using namespace collect_fixture;

namespace
{
using Push = Painted<CMoveSptToField>;

std::string Item(int id, float x, float y, float maxHeight, const std::string& speed = "100")
{
    return Element(id, CMoveSptToField::kItemMutex, "square", x, y,
                   "<speed>" + speed + "</speed><max_height>" + Num(maxHeight) + "</max_height>");
}

std::string Target(float x, float y)
{
    return Element(7, CMoveSptToField::kTargetMutex, "square", x, y, "", {"square", "look_a", "look_b", "look_b"});
}

std::string Obstacle(float x, float y)
{
    return Element(9, CMoveSptToField::kObstacleMutex, "square", x, y, "");
}

// Far from every push of these tests.
const std::string kFarObstacle = Obstacle(400, 400);

class PushTest : public CollectTest
{
protected:
    // The pointer touches the item at field (100, 100) for one frame, then leaves it.
    std::unique_ptr<Push> Pushed(const std::vector<std::string>& elements, int frames = 60)
    {
        auto game = Started<Push>(Description(elements));
        driver().MoveMouse(180, 200);
        driver().Frame();
        driver().MoveMouse(5, 5);
        driver().Frames(frames);
        return game;
    }
};
} // namespace

TEST_F(PushTest, APushEndsByDistanceObstacleOrTarget)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        float x; // where the item ends, field pixels
        bool taken;
    };
    const Case cases[] = {
        {"max_height 10: three strides", {Item(1, 100, 100, 10), kFarObstacle}, 109.6f, false},
        {"max_height 0: not a stride", {Item(1, 100, 100, 0), kFarObstacle}, 100.0f, false},
        {"the obstacle's edge at 168 stops it short", {Item(1, 100, 100, 1000), Obstacle(200, 100)}, 167.2f, false},
        {"into the target", {Item(1, 100, 100, 1000), Target(200, 100), kFarObstacle}, 170.4f, true},
        {"the candidate past max_height 70 still lands in the target",
         {Item(1, 100, 100, 70), Target(200, 100), kFarObstacle},
         167.2f,
         true},
        {"no obstacle: the item is not its own obstacle", {Item(1, 100, 100, 10)}, 109.6f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Pushed(c.elements);
        EXPECT_NEAR(game->E(1).position.x, c.x, 0.01f);
        EXPECT_FLOAT_EQ(game->E(1).position.y, 100.0f);
        EXPECT_EQ(game->E(1).visible, !c.taken);
        EXPECT_EQ(game->IsWon(), c.taken) << "the one item taken wins";
        if (c.taken)
            EXPECT_EQ(game->E(7).currentState, 1) << "the target counts the item";
        else
            EXPECT_EQ(game->m_State, CMoveSptToField::kIdle);
    }
}

TEST_F(PushTest, TheWinWaitsForTheLastItemAndResetKeepsTheCount)
{
    auto game = Pushed({Item(1, 100, 100, 1000), Item(2, 100, 300, 1000), Target(200, 100), kFarObstacle});
    EXPECT_FALSE(game->E(1).visible);
    EXPECT_TRUE(game->E(2).visible);
    EXPECT_EQ(game->E(7).currentState, 1);
    EXPECT_FALSE(game->IsWon()) << "an item is left";

    game->Reset();
    EXPECT_TRUE(game->E(1).visible);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_EQ(game->E(7).currentState, 1) << "the target keeps its count";
    EXPECT_EQ(game->m_State, CMoveSptToField::kIdle);
}

TEST_F(PushTest, TheCursorOverThePushedItemStartsEachPushAnew)
{
    // The pointer stays 20 px left of the item's start: the item slides on until the pointer is
    // off its square (its left edge past 180, the middle past 212), however short each push.
    auto game = Started<Push>(Description({Item(1, 100, 100, 5), kFarObstacle}));
    driver().MoveMouse(180, 200);
    driver().Frames(120);
    EXPECT_GT(game->E(1).position.x, 112.0f - 0.01f);
    EXPECT_LT(game->E(1).position.x, 112.0f + 3.3f);
    EXPECT_EQ(game->m_State, CMoveSptToField::kIdle);
}

TEST_F(PushTest, ABadSpeedIsLoggedAndNothingIsRestored)
{
    auto game = Pushed({Item(1, 100, 100, 10, "0"), kFarObstacle}, 10);
    EXPECT_NE(Log().find("CMoveSptToField game_n=9: item speed is 0, not above 0; 1 is used"), std::string::npos) << Log();
    EXPECT_NEAR(game->E(1).position.x, 100.32f, 0.01f) << "pushed at the fallback speed";

    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("int_array"), std::string::npos) << text;
    EXPECT_FALSE(game->Deserialize(text.c_str()));
    EXPECT_NEAR(game->E(1).position.x, 100.32f, 0.01f);
}

TEST_F(PushTest, WithoutItemsOrTargetTheLackIsLogged)
{
    auto game = Started<Push>(Description({Obstacle(100, 100)}));
    driver().Frames(2);
    EXPECT_NE(Log().find("CMoveSptToField game_n=9: the description has no items (mutex 100)"), std::string::npos) << Log();
    EXPECT_NE(Log().find("CMoveSptToField game_n=9: the description has no target (mutex 777)"), std::string::npos) << Log();
}

} // namespace push_test
