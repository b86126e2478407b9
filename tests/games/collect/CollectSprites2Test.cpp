// The launchers, their field at (100, 100): a wheel of four pieces of group 1 at (100, 200) with
// its turn button, a launcher shooting the piece at 0 degrees 200 to the right from 180 degrees,
// and the target at (400, 200), itself the turn button of group 2 (the landed pieces):
// - with "max_count" 3 the third landing wins though a piece is left, the landed pieces turning
//   with the target in their places;
// - a shot while the target stands a step off the piece's slot misses and flies back;
// - a launcher whose group has no piece at its angle shoots nothing.
#include "CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/collect/CCollectSprites_2.h"

#include <cmath>

namespace collect_sprites2_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CCollectSprites_2>;

constexpr float kDegree = kTwoPi / 360.0f;
constexpr float kLaunchX = 200.0f;
constexpr float kLaunchY = 150.0f;
constexpr float kWheelX = 200.0f;
constexpr float kWheelY = 450.0f;
constexpr float kTargetX = 500.0f;
constexpr float kTargetY = 300.0f;

std::string Piece(int id, int angle, int slot)
{
    return Element(id, CCollectSprites_2::kPieceMutex, "square", 100, 200,
                   Tag("paint", 1) + Tag("first_angle", angle) + "<min_height>200</min_height>" +
                       Point("need_position", 400, 200) + Tag("need_angle", slot));
}

std::string Board(int launchAngle = 0)
{
    return Description({Piece(1, 0, 180), Piece(2, 270, 90), Piece(3, 180, 0), Piece(4, 90, 270),
                        Element(101, CCollectSprites_2::kTurnMutex, "square", 100, 350, Tag("need_angle", 90)),
                        Element(CCollectSprites_2::kTargetId, CCollectSprites_2::kTurnMutex, "square", 400, 200,
                                Tag("need_angle", 90)),
                        Element(300, CCollectSprites_2::kLaunchMutex, "square", 100, 50,
                                "<vector_int size=\"2\"><param>1</param><param>0</param></vector_int>" +
                                    Tag("first_angle", launchAngle) + Tag("need_angle", 180))},
                       "<step>30</step><max_count>3</max_count>\n");
}

class CollectSprites2Test : public CollectTest
{
protected:
    // A click, then frames until the turn or the flight it started is over (at most 10 s).
    void Play(Game& game, float x, float y)
    {
        Click(x, y);
        for (int i = 0; i < 600 && (game.m_Phase == CCollectSprites_2::kTurning || game.m_Phase == CCollectSprites_2::kFlying);
             ++i)
            driver().Frame();
        ASSERT_TRUE(game.m_Phase == CCollectSprites_2::kIdle || game.m_Phase == CCollectSprites_2::kWon);
    }
};

TEST_F(CollectSprites2Test, TheThirdLandingWinsWithThePiecesTurningOnTheTarget)
{
    auto game = Started<Game>(Board());
    Play(*game, kLaunchX, kLaunchY);
    TSpriteStates& first = game->E(1);
    EXPECT_EQ(first.paint, CCollectSprites_2::kLandedGroup);
    EXPECT_EQ(first.position, engVector(400.0f, 200.0f));
    EXPECT_FLOAT_EQ(first.angle, 180.0f * kDegree) << "it faces the launcher";
    EXPECT_EQ(first.currentState, 3);

    Play(*game, kWheelX, kWheelY);
    EXPECT_TRUE(AreAnglesEqual(game->E(2).angle, 0.0f, 1e-4f)) << "the next piece turned to the launcher";
    EXPECT_TRUE(AreAnglesEqual(first.angle, 180.0f * kDegree, 1e-4f)) << "a landed piece stays with the target";
    Play(*game, kTargetX, kTargetY);
    EXPECT_TRUE(AreAnglesEqual(first.angle, 270.0f * kDegree, 1e-4f)) << "and turns with it";
    EXPECT_EQ(first.position, engVector(400.0f, 200.0f));
    Play(*game, kLaunchX, kLaunchY);
    EXPECT_EQ(game->E(2).paint, CCollectSprites_2::kLandedGroup);
    EXPECT_EQ(game->m_Phase, CCollectSprites_2::kIdle) << "two landed are not enough";

    Play(*game, kWheelX, kWheelY);
    Play(*game, kTargetX, kTargetY);
    Play(*game, kLaunchX, kLaunchY);
    EXPECT_EQ(game->E(3).paint, CCollectSprites_2::kLandedGroup);
    EXPECT_EQ(game->m_Phase, CCollectSprites_2::kWon);
    EXPECT_EQ(game->E(4).paint, 1) << "a piece is left on the wheel";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(AreAnglesEqual(first.angle, 0.0f, 1e-4f));
    EXPECT_EQ(first.position, engVector(400.0f, 200.0f));
}

TEST_F(CollectSprites2Test, AShotAStepOffTheSlotMissesAndFliesBack)
{
    auto game = Started<Game>(Board());
    Play(*game, kTargetX, kTargetY);
    Click(kLaunchX, kLaunchY);
    ASSERT_EQ(game->m_Phase, CCollectSprites_2::kFlying);
    ASSERT_EQ(game->m_Flying, game->IndexOf(&game->E(1)));
    bool turnedBack = false;
    for (int i = 0; i < 600 && game->m_Phase == CCollectSprites_2::kFlying; ++i)
    {
        driver().Frame();
        turnedBack = turnedBack || !game->m_Outbound;
        EXPECT_LE(game->E(1).position.x, 300.0f) << "no farther than its launch carries it";
    }
    EXPECT_TRUE(turnedBack);
    EXPECT_EQ(game->m_Phase, CCollectSprites_2::kIdle);
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 200.0f));
    EXPECT_EQ(game->E(1).paint, 1);
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);

    // No piece of the group at 45 degrees: nothing flies.
    auto empty = Started<Game>(Board(45));
    Click(kLaunchX, kLaunchY);
    EXPECT_EQ(empty->m_Phase, CCollectSprites_2::kIdle);
    EXPECT_EQ(empty->m_Flying, -1);
}

} // namespace
} // namespace collect_sprites2_test
