// The turntables on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). Table A (id 101, mutex 1001) at field (200, 200) and table B (id 102, mutex 1002) at
// (280, 200), each turning 90 degrees a click at 3 rad/s with a reach of 50 (or as a case says);
// pieces (mutex 1 to 999) after them; a piece is in place within 4 (wait_demo_step) of one of
// its Points.
// - who is carried (reach exclusive), where to, on the release; a piece within both reaches;
// - in place at exactly the tolerance, the looks, the win; a piece without places;
// - the save during a turn, the restore checked, Reset to the loaded angles; bad speeds.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround15.h"

#include <cmath>

namespace tables_turntables_test {

using namespace collect_fixture;

namespace
{
using Tables = Painted<CRotationAround15>;

std::string Table(int id, int mutex, float x, const std::string& speed = "3", const std::string& turn = "90")
{
    return Element(id, mutex, "square", x, 200,
                   "<max_height>" + turn + "</max_height><velocity_angle>" + speed +
                       "</velocity_angle><min_length>50</min_length><rotate>0.5</rotate>");
}

std::string Piece(int id, float x, float y, const std::vector<std::pair<float, float>>& places)
{
    std::string points = "<Points size=\"" + std::to_string(places.size()) + "\">";
    for (const auto& [px, py] : places)
        points += Point("point", px, py);
    return Element(id, 1 + id % 900, "square", x, y, points + "</Points>");
}

class TurntablesTest : public CollectTest
{
protected:
    std::unique_ptr<Tables> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Tables>(Description(elements, "<wait_demo_step>4</wait_demo_step>\n"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickA() { ClickAndLeave(300, 300); }
    bool Settles(Tables& game)
    {
        return RunWhile([&] { return game.m_State == CRotationAround15::kTurning; });
    }
    std::string Saved(Tables& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
    static void ExpectAt(const TSpriteStates& e, float x, float y)
    {
        EXPECT_NEAR(e.position.x, x, 0.01f) << e.id;
        EXPECT_NEAR(e.position.y, y, 0.01f) << e.id;
    }
};
} // namespace

TEST_F(TurntablesTest, ATurnCarriesEveryPieceNearerThanTheReachRoundTheTableOnTheRelease)
{
    // B stands at (280, 200) here. Piece 1 at 40 from A, piece 2 exactly 50, piece 3 a hair
    // nearer, piece 4 within both reaches (45 from A, 35 from B), piece 5 within B's only.
    auto game = Start({Table(101, 1001, 200), Table(102, 1002, 280), Piece(1, 240, 200, {{0, 0}}),
                       Piece(2, 200, 250, {{0, 0}}), Piece(3, 150.01f, 200, {{0, 0}}), Piece(4, 245, 200, {{0, 0}}),
                       Piece(5, 280, 160, {{0, 0}})});
    driver().MoveMouse(300, 300);
    driver().Frame();
    driver().ButtonDown();
    for (int i = 0; i < 10; ++i)
        driver().Frame();
    EXPECT_EQ(game->m_State, CRotationAround15::kIdle) << "held, not yet released";
    driver().ButtonUp();
    driver().Frame();
    ASSERT_EQ(game->m_State, CRotationAround15::kTurning);
    EXPECT_EQ(game->m_Carried, (std::vector<int>{2, 4, 5})) << "pieces 1, 3 and 4 by index";
    ASSERT_TRUE(Settles(*game));
    // A quarter the way the table's sprite turns: right goes down, left goes up.
    ExpectAt(game->E(1), 200, 240);
    ExpectAt(game->E(2), 200, 250);
    ExpectAt(game->E(3), 200, 150.01f);
    ExpectAt(game->E(4), 200, 245);
    ExpectAt(game->E(5), 280, 160);
    EXPECT_NEAR(game->E(101).angle, 0.5f + 3.1415927f / 2.0f, 0.0001f);
    // Piece 5 goes with B; piece 4, now off both reaches, stays.
    ClickAndLeave(380, 300);
    ASSERT_TRUE(Settles(*game));
    ExpectAt(game->E(5), 320, 200);
    ExpectAt(game->E(4), 200, 245);
}

TEST_F(TurntablesTest, APieceAtExactlyTheToleranceIsInPlaceAndTheLastPieceInPlaceWins)
{
    // Piece 1 goes from (240, 200) to (200, 240), 4 from its place; piece 2 is in place at the
    // load (one of its two places); piece 3 has no places.
    auto game = Start({Table(101, 1001, 200), Piece(1, 240, 200, {{204, 240}}), Piece(2, 400, 400, {{0, 0}, {400, 396}})});
    EXPECT_EQ(game->E(1).currentState, CRotationAround15::kAway);
    EXPECT_EQ(game->E(2).currentState, CRotationAround15::kInPlace) << "checked at the load";
    ClickA();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(1).currentState, CRotationAround15::kInPlace);
    EXPECT_EQ(game->m_State, CRotationAround15::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    NewLog();
    auto never = Start({Table(101, 1001, 200), Piece(1, 240, 200, {{200, 240}}), Piece(2, 400, 400, {})});
    EXPECT_NE(NewLog().find("Points of a piece"), std::string::npos);
    ClickA();
    ASSERT_TRUE(Settles(*never));
    EXPECT_EQ(never->m_State, CRotationAround15::kIdle) << "a piece without places is never in place";
}

TEST_F(TurntablesTest, ASaveEndsTheTurnAndARestoreChecksThePiecesWhereTheyWereSaved)
{
    const std::vector<std::string> board = {Table(101, 1001, 200), Piece(1, 240, 200, {{200, 240}}),
                                            Piece(2, 400, 400, {{400, 400}})};
    auto game = Start(board);
    ClickA();
    ASSERT_EQ(game->m_State, CRotationAround15::kTurning);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_State, CRotationAround15::kWon) << "the turn ended before the save, with its win";
    ExpectAt(game->E(1), 200, 240);

    auto restored = Start(board);
    EXPECT_EQ(restored->E(1).currentState, CRotationAround15::kAway);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    ExpectAt(restored->E(1), 200, 240);
    EXPECT_EQ(restored->E(1).currentState, CRotationAround15::kInPlace) << "checked after the restore";
    EXPECT_NEAR(restored->E(101).angle, 0.5f, 0.0001f) << "the table at its loaded angle";
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());

    // Reset: the loaded layout, the table's angle too.
    game->Reset();
    ExpectAt(game->E(1), 240, 200);
    EXPECT_NEAR(game->E(101).angle, 0.5f, 0.0001f);
    EXPECT_EQ(game->E(1).currentState, CRotationAround15::kAway);
    EXPECT_EQ(game->m_State, CRotationAround15::kIdle);
    EXPECT_EQ(Saved(*game), Saved(*Start(board))) << "a Reset saves what a fresh load saves";

    // A saved position that is no number keeps the piece's own.
    auto bad = Start(board);
    NewLog();
    ASSERT_TRUE(bad->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><param x=\"1\" y=\"2\"/>"
                                 "<param x=\"nan\" y=\"5\"/></eng_vec_array></Serialize>"));
    ExpectAt(bad->E(101), 1, 2);
    ExpectAt(bad->E(1), 240, 200);
    EXPECT_NE(NewLog().find("position"), std::string::npos);
}

TEST_F(TurntablesTest, ASpeedOfZeroOrLessIsLoggedAndNeverHangsTheTurn)
{
    struct Case
    {
        const char* speed;
        int framesAtLeast; // frames the quarter takes (beyond the click's)
    };
    for (const Case c : {Case{"0", 0}, Case{"-3", 20}, Case{"nan", 0}})
    {
        NewLog();
        auto game = Start({Table(101, 1001, 200, c.speed), Piece(1, 240, 200, {{200, 240}}), Piece(2, 400, 400, {{0, 0}})});
        EXPECT_NE(NewLog().find("velocity_angle"), std::string::npos) << c.speed;
        driver().MoveMouse(300, 300);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        int frames = 0;
        do
        {
            driver().Frame();
            ++frames;
        } while (game->m_State == CRotationAround15::kTurning && frames < 600);
        EXPECT_EQ(game->m_State, CRotationAround15::kIdle) << c.speed;
        EXPECT_GE(frames, c.framesAtLeast) << c.speed;
        ExpectAt(game->E(1), 200, 240);
    }
}

} // namespace tables_turntables_test
