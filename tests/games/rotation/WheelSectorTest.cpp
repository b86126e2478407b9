// The sector wheel on a field at (100, 100); looks are painted squares of 64 (hot spot in the
// middle). The carousel: pieces 11 and 12 in the top row at (30, 30) and (100, 30), 13 on the
// pick-up place (100, 100), 14 at (100, 170), 15 at (30, 170), 16 at (30, 100); the wheel
// (id 1000, scenery) at (300, 100), its "need_position" (200, 0) the way from the pick-up place
// to it; the carousel button (id 1) at (30, 250), the wheel button (id 2) at (100, 250).
// - the fit read from the float turns: five sixths leave 299.99997 degrees, six come back to 0;
//   the turn per 1/60 s at 60 and 144 Hz, and turns of no or a negative count of updates;
// - the carousel, a refused and an accepted piece, the next piece straight to the pick-up place;
// - a piece that rode round the wheel more than once keeps its place in it;
// - the save mid-flight, the restore at resting angles, a full restore won; a missing wheel.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAroud_9.h"

#include <cmath>

namespace wheel_sector_test {

using namespace collect_fixture;

namespace
{
using Sectors = Painted<CRotationAroud_9>;

constexpr float kDegree = 3.1415927f / 180.0f;
const float kPlaces[6][2] = {{30, 30}, {100, 30}, {100, 100}, {100, 170}, {30, 170}, {30, 100}};

std::vector<std::string> Board(int updates = 30, bool withWheel = true)
{
    std::vector<std::string> out;
    if (withWheel)
        out.push_back(Element(1000, 0, "square", 300, 100,
                              Point("need_position", 200, 0) + Tag("need_delta_first_angle", updates)));
    for (int k = 0; k < 6; ++k)
        out.push_back(Element(11 + k, 200, "square", kPlaces[k][0], kPlaces[k][1], ""));
    out.push_back(Element(1, 1, "square", 30, 250, ""));
    out.push_back(Element(2, 2, "square", 100, 250, ""));
    return out;
}

class WheelSectorTest : public CollectTest
{
protected:
    std::unique_ptr<Sectors> Start(const std::vector<std::string>& elements = Board())
    {
        auto game = Started<Sectors>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Carousel(Sectors& game)
    {
        ClickAndLeave(130, 350);
        ASSERT_TRUE(Settles(game));
    }
    void Turn(Sectors& game)
    {
        ClickAndLeave(200, 350);
        ASSERT_TRUE(Settles(game));
    }
    // The piece on the pick-up place clicked, and its flight to its end.
    void Send(Sectors& game)
    {
        ClickAndLeave(200, 200);
        ASSERT_TRUE(Settles(game));
    }
    bool Settles(Sectors& game)
    {
        return RunWhile([&] { return game.m_Phase != CRotationAroud_9::kIdle && game.m_Phase != CRotationAroud_9::kWon; });
    }
    static bool At(const TSpriteStates& e, float x, float y) { return e.position.x == x && e.position.y == y; }
    static std::string Saved(CRotationAroud_9& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(WheelSectorTest, FiveSixthsLeaveTheWheelAt299DegreesWhichTakesPiece13AndTheSixthBringsItBackTo0)
{
    auto game = Start();
    const int fits[6] = {0, 60, 120, 180, 240, 299};
    const int takes[6] = {15, 14, 11, 12, 16, 13};
    for (int turn = 0; turn < 6; ++turn)
    {
        EXPECT_EQ(game->WheelDegrees(), fits[turn]) << turn << " turns";
        for (int id = 11; id <= 16; ++id)
            EXPECT_EQ(game->DoesWheelAccept(id), id == takes[turn]) << turn << " turns, piece " << id;
        Turn(*game);
    }
    EXPECT_EQ(game->E(1000).angle, 0.0f) << "at 358.2 degrees or past the wheel stands at 0";
    EXPECT_EQ(game->E(1000).spareAngle, 0.0f);

    game->E(1000).angle = 298.9f * kDegree;
    for (int id = 11; id <= 16; ++id)
        EXPECT_FALSE(game->DoesWheelAccept(id)) << id;
    game->E(1000).angle = 300.0f * kDegree;
    EXPECT_TRUE(game->DoesWheelAccept(13));
}

TEST_F(WheelSectorTest, TheWheelTurnsByItsStepEachSixtiethOfASecondAtAnyFrameRate)
{
    // 240 updates a half turn: a sixth takes 80, so after 1 s it has gone 45 degrees.
    for (const int hertz : {60, 144})
    {
        auto game = Start(Board(240));
        driver().MoveMouse(200, 350);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame(0.0f);
        ASSERT_EQ(game->m_Phase, CRotationAroud_9::kWheelTurns);
        driver().ButtonUp();
        for (int i = 0; i < hertz; ++i)
            driver().Frame(1.0f / static_cast<float>(hertz));
        EXPECT_NEAR(game->E(1000).angle / kDegree, 45.0f, 0.76f) << hertz << " Hz";
    }
    // No updates: the turn ends at once; a negative count is logged and taken by its size.
    auto atOnce = Start(Board(0));
    ClickAndLeave(200, 350);
    EXPECT_EQ(atOnce->m_Phase, CRotationAroud_9::kIdle);
    EXPECT_EQ(atOnce->WheelDegrees(), 60);
    NewLog();
    auto negative = Start(Board(-30));
    EXPECT_NE(NewLog().find("CRotationAroud_9 game_n=9:"), std::string::npos);
    EXPECT_FLOAT_EQ(negative->m_TurnStep, 3.1415927f / 30.0f);
}

TEST_F(WheelSectorTest, TheCarouselMovesEachPieceOnARefusedPieceFliesBackAndTheNextGoesStraightToThePickUpPlace)
{
    auto game = Start();
    ASSERT_TRUE(game->IsWaiting(game->IndexOf(&game->E(13))));
    Carousel(*game);
    // Each piece to the place of the next id: 12 now waits on the pick-up place.
    EXPECT_TRUE(At(game->E(11), 100, 30));
    EXPECT_TRUE(At(game->E(12), 100, 100));
    EXPECT_TRUE(At(game->E(16), 30, 30));
    EXPECT_TRUE(game->IsWaiting(game->IndexOf(&game->E(12))));
    EXPECT_FALSE(game->IsWaiting(game->IndexOf(&game->E(13))));

    // 12 fits at 180 degrees, the wheel stands at 0: it flies to the wheel and back.
    ClickAndLeave(200, 200);
    EXPECT_EQ(game->m_Phase, CRotationAroud_9::kPieceFlies);
    ASSERT_TRUE(Settles(*game));
    EXPECT_TRUE(At(game->E(12), 100, 100));
    EXPECT_FALSE(game->E(12).accept_good_state);

    for (int k = 0; k < 3; ++k)
        Turn(*game);
    Send(*game);
    EXPECT_TRUE(game->E(12).accept_good_state);
    EXPECT_TRUE(At(game->E(12), 300, 100)) << "in the wheel";
    EXPECT_EQ(game->m_InWheel[1], game->IndexOf(&game->E(12)));
    // The first piece in element order that is not in the wheel goes to the pick-up place.
    Carousel(*game);
    EXPECT_TRUE(At(game->E(11), 100, 100));
    EXPECT_TRUE(game->IsWaiting(game->IndexOf(&game->E(11))));
    EXPECT_TRUE(At(game->E(13), 30, 170)) << "13 on to where 14 stood";
}

TEST_F(WheelSectorTest, APieceThatRodeRoundTheWheelMoreThanOnceKeepsItsPlaceInIt)
{
    auto game = Start();
    // Five carousel moves bring 14 to the pick-up place; it fits at 60 degrees, goes in there and
    // rides eleven sixths, the wheel passing 0 twice.
    for (int k = 0; k < 5; ++k)
        Carousel(*game);
    Turn(*game);
    Send(*game);
    ASSERT_TRUE(game->E(14).accept_good_state);
    for (int k = 0; k < 11; ++k)
        Turn(*game);
    EXPECT_EQ(game->WheelDegrees(), 0);
    EXPECT_NEAR(game->E(14).angle / kDegree, 300.0f, 0.01f) << "its resting angle round a wheel at 0";
}

TEST_F(WheelSectorTest, ASaveMidFlightEndsItAndTheRestoreShowsThePlacedPiecesAtRest)
{
    auto game = Start();
    for (int k = 0; k < 5; ++k)
        Turn(*game);
    ClickAndLeave(200, 200);
    ASSERT_EQ(game->m_Phase, CRotationAroud_9::kPieceFlies);
    const std::string text = Saved(*game);
    EXPECT_TRUE(game->E(13).accept_good_state) << "the flight ended and 13 was taken";
    EXPECT_NE(text.find("<param>13</param>"), std::string::npos) << text;

    auto again = Start();
    ASSERT_TRUE(again->Deserialize(text.c_str()));
    EXPECT_TRUE(At(again->E(13), 300, 100));
    EXPECT_FLOAT_EQ(again->E(13).angle, 1.0471976f);
    EXPECT_TRUE(again->m_JustPlaced);
    EXPECT_EQ(Saved(*again), text);
    Carousel(*again);
    EXPECT_TRUE(At(again->E(11), 100, 100)) << "the pick-up place filled by the first free piece";

    // All six restored: won.
    auto full = Start();
    for (int id = 11; id <= 16; ++id)
        full->E(id).accept_good_state = true;
    const std::string all = Saved(*full);
    auto won = Start();
    ASSERT_TRUE(won->Deserialize(all.c_str()));
    driver().Frame();
    EXPECT_TRUE(won->IsWon());
    EXPECT_FLOAT_EQ(won->E(11).angle, 4.1887903f);
    EXPECT_FLOAT_EQ(won->E(16).angle, 2.0943952f);
}

TEST_F(WheelSectorTest, AMissingWheelIsLoggedAndTheGameTakesNoInput)
{
    auto game = Start(Board(30, false));
    EXPECT_NE(NewLog().find("CRotationAroud_9 game_n=9:"), std::string::npos);
    EXPECT_FALSE(game->m_Playable);
    ClickAndLeave(130, 350);
    ClickAndLeave(200, 200);
    EXPECT_EQ(game->m_Phase, CRotationAroud_9::kIdle);
    EXPECT_TRUE(At(game->E(13), 100, 100));
}

} // namespace wheel_sector_test
