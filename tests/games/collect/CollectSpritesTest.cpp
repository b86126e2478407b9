// The tiles in turning groups, their field at (100, 100):
// - four quarter turns of a group bring its tiles back to their start angles, the other group
//   left alone; a turn without a "step" still ends;
// - the goal angle by a table, within 5 degrees either way and across 0 (359 meets 0);
// - a swap button takes the tiles of its groups standing at its angles and exchanges them, the
//   board solved when every tile is home; angles that match no tile swap nothing, nor does a
//   choice made under another swap button;
// - input waits 700 ms after loading.
#include "CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/collect/CCollectSprites.h"

#include <cmath>

namespace collect_sprites_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CCollectSprites>;

constexpr float kDegree = kTwoPi / 360.0f;

std::string Tile(int id, int group, float x, float y, int angle, float nx, float ny, int needAngle)
{
    return Element(id, CCollectSprites::kTileMutex, "square", x, y,
                   Tag("paint", group) + Tag("first_angle", angle) + Point("need_position", nx, ny) +
                       Tag("need_angle", needAngle));
}

std::string TurnButton(int group, float x, float y)
{
    return Element(100 + group, CCollectSprites::kTurnMutex, "square", x, y, "");
}

std::string SwapButton(int id, int a, int b, int angleA, int angleB, float x, float y)
{
    return Element(id, CCollectSprites::kSwapMutex, "square", x, y,
                   "<vector_int size=\"2\"><param>" + std::to_string(a) + "</param><param>" + std::to_string(b) +
                       "</param></vector_int>" + Tag("first_angle", angleA) + Tag("need_angle", angleB));
}

class CollectSpritesTest : public CollectTest
{
protected:
    void Settle(Game& game)
    {
        for (int i = 0; i < 1200 && game.m_Phase == CCollectSprites::kTurning; ++i)
            driver().Frame();
        ASSERT_NE(game.m_Phase, CCollectSprites::kTurning);
    }
};

TEST_F(CollectSpritesTest, FourQuarterTurnsBringAGroupBackAndLeaveTheOtherAlone)
{
    for (const char* step : {"<step>30</step>", ""})
    {
        SCOPED_TRACE(*step ? "30 degrees a step" : "no step");
        auto game = Started<Game>(Description({Tile(1, 1, 100, 100, 0, 100, 100, 0), Tile(2, 1, 200, 100, 90, 200, 100, 0),
                                               Tile(3, 2, 300, 100, 45, 0, 0, 0), TurnButton(1, 100, 300)},
                                              step));
        const float starts[] = {0.0f, 90.0f * kDegree};
        for (int turn = 1; turn <= 4; ++turn)
        {
            Click(200, 400);
            ASSERT_EQ(game->m_Phase, CCollectSprites::kTurning) << "turn " << turn;
            Settle(*game);
            EXPECT_EQ(game->m_Phase, CCollectSprites::kIdle);
            for (int id : {1, 2})
                EXPECT_TRUE(AreAnglesEqual(game->E(id).angle, starts[id - 1] + turn * kTwoPi / 4.0f, 1e-4f))
                    << "tile " << id << " after turn " << turn;
            EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f)) << "a tile turns in its place";
        }
        EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
        EXPECT_FLOAT_EQ(game->E(2).angle, starts[1]);
        EXPECT_FLOAT_EQ(game->E(3).angle, 45.0f * kDegree) << "the other group stays";
        EXPECT_EQ(game->E(1).currentState, 3) << "a tile at home shows it";
        EXPECT_EQ(game->E(2).currentState, 1);
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_NE(Log().find("CCollectSprites game_n=9: the turn speed"), std::string::npos);
}

TEST_F(CollectSpritesTest, ATileMeetsItsGoalAngleWithinFiveDegreesEitherWayAcrossZero)
{
    struct Case
    {
        float angle; // degrees
        int goal;    // degrees
        bool home;
    };
    const Case cases[] = {
        {0.0f, 0, true},     {359.0f, 0, true},   {355.1f, 0, true},  {354.9f, 0, false}, {4.9f, 0, true},
        {5.1f, 0, false},    {1.0f, 359, true},   {180.0f, 0, false}, {92.0f, 90, true},  {-2.0f, 0, true},
    };
    auto game = Started<Game>(Description({Tile(1, 1, 100, 100, 0, 100, 100, 0)}));
    TSpriteStates& tile = game->E(1);
    for (const Case& c : cases)
    {
        tile.angle = c.angle * kDegree;
        tile.need_angle = c.goal;
        EXPECT_EQ(CCollectSprites::IsTileHome(tile), c.home) << c.angle << " against " << c.goal;
    }
    tile.position = engVector(100.0f, 100.5f);
    tile.angle = 0.0f;
    tile.need_angle = 0;
    EXPECT_FALSE(CCollectSprites::IsTileHome(tile)) << "the place is compared exactly";
}

TEST_F(CollectSpritesTest, ASwapButtonExchangesTheTilesAtItsAnglesAndTheLastSwapSolves)
{
    // Tile 1 (group 1, at 0 degrees) belongs where tile 3 (group 2, at 180) stands, and back.
    const std::string xml = Description({Tile(1, 1, 100, 100, 0, 300, 100, 180), Tile(2, 1, 100, 200, 90, 100, 200, 90),
                                         Tile(3, 2, 300, 100, 180, 100, 100, 0), Tile(4, 2, 300, 200, 0, 300, 200, 0),
                                         SwapButton(301, 1, 2, 45, 180, 200, 350), SwapButton(302, 1, 2, 0, 180, 280, 350),
                                         SwapButton(303, 1, 2, 0, 90, 360, 350)});
    // No tile of group 1 at 45 degrees: nothing to swap.
    auto game = Started<Game>(xml);
    Click(300, 450);
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(game->E(3).position, engVector(300.0f, 100.0f));

    // A choice under button 302 does not go with the pointer to 303, whose angles match only
    // tile 1.
    driver().MoveMouse(380, 450);
    driver().Frame();
    ASSERT_EQ(game->m_TileA, game->IndexOf(&game->E(1)));
    ASSERT_EQ(game->m_TileB, game->IndexOf(&game->E(3)));
    EXPECT_EQ(game->E(1).currentState, 2) << "the chosen tiles light up";
    Click(460, 450);
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(game->E(3).position, engVector(300.0f, 100.0f));

    Click(380, 450);
    EXPECT_EQ(game->E(1).position, engVector(300.0f, 100.0f));
    EXPECT_EQ(game->E(1).paint, 2);
    EXPECT_FLOAT_EQ(game->E(1).angle, 180.0f * kDegree);
    EXPECT_EQ(game->E(3).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(game->E(3).paint, 1);
    EXPECT_FLOAT_EQ(game->E(3).angle, 0.0f);
    EXPECT_EQ(game->m_Phase, CCollectSprites::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    game->Reset();
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(game->E(1).paint, 1) << "back in its start group";
    EXPECT_FLOAT_EQ(game->E(3).angle, 180.0f * kDegree);
}

TEST_F(CollectSpritesTest, InputWaitsForTheFirst700Milliseconds)
{
    auto game = Started<Game>(Description({Tile(1, 1, 100, 100, 0, 0, 0, 0), TurnButton(1, 100, 300)}, "<step>30</step>"),
                              false);
    driver().Frame(0.65f);
    Click(200, 400);
    EXPECT_EQ(game->m_Phase, CCollectSprites::kIdle);
    driver().Frame(0.1f);
    Click(200, 400);
    EXPECT_EQ(game->m_Phase, CCollectSprites::kTurning);
}

} // namespace
} // namespace collect_sprites_test
