// The laser on a grid: a field at (100, 100), a board of 6 x 4 cells of 64 px from the field's
// corner, looks painted squares of 64 x 64 (hot spot in the middle). The source sits on a cell
// and fires along its "angles" eighths; the fire button and a tray lie below the board.
// - a mirror's turn sends the beam down, up or stops it; a splitter doubles it;
// - a beam caught between four mirrors ends, and a splitter on its way splits once;
// - a fault ends the shot after the pause, a failed shot waits and resets its looks;
// - a click turns a piece on the board, a drop puts it on a free cell, back or home;
// - the saved places and turns, hostile saves and the load's checks.
#include "../collect/CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/turning/CLaser.h"

#include <cmath>

namespace beam_grid_test {

using namespace collect_fixture;

namespace
{
using Grid = Painted<CLaser>;

constexpr float kCell = 64.0f;

float CellX(int column) { return kCell * (static_cast<float>(column) + 0.5f); }
float CellY(int row) { return kCell * (static_cast<float>(row) + 0.5f); }

std::string OnCell(int id, int mutex, int column, int row, const std::string& extra = "")
{
    return Element(id, mutex, "square", CellX(column), CellY(row), extra);
}

std::string Source(int column, int row, int eighths) { return OnCell(1, CLaser::kSource, column, row, Tag("angles", eighths)); }

std::string Button() { return Element(2, CLaser::kFireButton, "square", 40, 330, ""); }

std::string Turned(int eighths) { return Tag("first_angle", eighths); }

std::string Head(float pause = 0.5f)
{
    return "<points size=\"2\">" + Point("point", 0, 0) + Point("point", 384, 256) +
           "</points><width_segment>64</width_segment><height_segment>64</height_segment><step>600</step>"
           "<pause_time>" + Num(pause) + "</pause_time><steam_def_anim>WrongDialog</steam_def_anim>";
}

class BeamGridTest : public CollectTest
{
protected:
    std::unique_ptr<Grid> Start(const std::vector<std::string>& elements, float pause = 0.5f)
    {
        auto game = Started<Grid>(Description(elements, Head(pause)));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the fire button, then frames while the beams run.
    void Fire(Grid& game)
    {
        ClickAndLeave(140, 430);
        ASSERT_TRUE(RunWhile([&] { return game.m_Phase == CLaser::kFiring && !game.IsWon(); }, 2000));
    }
    static int Look(Grid& game, int id) { return game.E(id).currentState; }
};
} // namespace

TEST_F(BeamGridTest, AMirrorsTurnSendsTheBeamDownOrUpOrStopsIt)
{
    // The source at (0, 1) fires right onto the mirror at (2, 1); targets above and below it.
    struct TCase
    {
        int eighths;
        bool below;
        bool above;
    };
    for (const TCase& c : {TCase{3, true, false}, TCase{5, false, true}, TCase{0, false, false}, TCase{2, false, false}})
    {
        auto game = Start({Source(0, 1, 0), Button(), OnCell(10, CLaser::kMirror, 2, 1, Turned(c.eighths)),
                           OnCell(20, CLaser::kTarget, 2, 2), OnCell(21, CLaser::kTarget, 2, 0)});
        Fire(*game);
        EXPECT_EQ(Look(*game, 20) == 3, c.below) << c.eighths;
        EXPECT_EQ(Look(*game, 21) == 3, c.above) << c.eighths;
        EXPECT_EQ(Look(*game, 10) == 3, c.below || c.above) << "a mirror lights only when it turned the beam";
        EXPECT_FALSE(game->IsWon()) << "one target of two";
        EXPECT_EQ(game->m_Phase, CLaser::kWaiting) << c.eighths;
    }
    // Facing the beam, it goes back.
    float turned = 0.0f;
    ASSERT_TRUE(CLaser::Reflect(0.0f, kPi, &turned));
    EXPECT_FLOAT_EQ(turned, kPi);
    EXPECT_FALSE(CLaser::Reflect(0.0f, 0.5f, &turned));
}

TEST_F(BeamGridTest, ASplitterDoublesTheBeamAndAShotLightingEveryTargetWinsWithTheBeamsShown)
{
    // The copy turns an eighth clockwise: down and right, onto (3, 2).
    auto game = Start({Source(0, 1, 0), Button(), OnCell(10, CLaser::kSplitter, 2, 1), OnCell(20, CLaser::kTarget, 4, 1),
                       OnCell(21, CLaser::kTarget, 3, 2)});
    Fire(*game);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->m_Phase, CLaser::kFiring);
    ASSERT_EQ(game->m_Beams.size(), 2u);
    for (const CLaser::Beam& beam : game->m_Beams)
        EXPECT_TRUE(beam.finished);
    EXPECT_EQ(Look(*game, 10), 3);
    // Won, the fire button no longer clears the board.
    ClickAndLeave(140, 430);
    EXPECT_EQ(game->m_Beams.size(), 2u);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(BeamGridTest, ABeamCaughtBetweenFourMirrorsEndsAndItsSplitterSplitsOnce)
{
    // Right from (2, 0) through the splitter at (3, 0), down at (4, 0), left at (4, 2), up at
    // (1, 2), right again at (1, 0), round for ever; the copy leaves the board down and right.
    auto game = Start({Source(2, 0, 0), Button(), OnCell(10, CLaser::kSplitter, 3, 0),
                       OnCell(11, CLaser::kMirror, 4, 0, Turned(3)), OnCell(12, CLaser::kMirror, 4, 2, Turned(5)),
                       OnCell(13, CLaser::kMirror, 1, 2, Turned(7)), OnCell(14, CLaser::kMirror, 1, 0, Turned(1)),
                       OnCell(20, CLaser::kTarget, 0, 3)});
    Fire(*game);
    ASSERT_NE(game->m_Phase, CLaser::kFiring) << "the shot ended";
    ASSERT_EQ(game->m_Beams.size(), 2u) << "one split however often the beam passes";
    EXPECT_EQ(game->m_Beams[0].path.size(), CLaser::kMostTurns);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->m_Phase, CLaser::kWaiting);
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CLaser::kIdle) << "a failed shot resets on the next update";
    EXPECT_TRUE(game->m_Beams.empty());
    EXPECT_EQ(Look(*game, 11), 1);
}

TEST_F(BeamGridTest, AFaultEndsTheShotAfterThePauseWithEveryLookBack)
{
    auto game = Start({Source(0, 1, 0), Button(), OnCell(10, CLaser::kTarget, 1, 1), OnCell(11, CLaser::kFault, 3, 1),
                       OnCell(20, CLaser::kTarget, 5, 1)},
                      0.5f);
    Fire(*game);
    ASSERT_EQ(game->m_Phase, CLaser::kWaiting);
    EXPECT_EQ(Look(*game, 11), 3);
    EXPECT_EQ(Look(*game, 10), 3);
    EXPECT_NE(Look(*game, 20), 3) << "the beam stopped at the fault";
    driver().Frames(20);
    EXPECT_EQ(game->m_Phase, CLaser::kWaiting);
    driver().Frames(20);
    EXPECT_EQ(game->m_Phase, CLaser::kIdle);
    EXPECT_EQ(Look(*game, 10), 1);
    EXPECT_EQ(Look(*game, 11), 1);
    EXPECT_TRUE(game->m_Beams.empty());
}

TEST_F(BeamGridTest, AClickTurnsAPieceOnTheBoardAndADropPlacesItOrSendsItBack)
{
    auto game = Start({Source(0, 1, 0), Button(), OnCell(20, CLaser::kTarget, 5, 3),
                       Element(10, CLaser::kMirror, "square", 200, 330, Turned(1)), OnCell(11, CLaser::kMirror, 3, 2)});
    TSpriteStates& tray = game->E(10);
    TSpriteStates& board = game->E(11);
    ClickAndLeave(100 + CellX(3), 100 + CellY(2));
    EXPECT_NEAR(board.angle, 0.7853982f, 1e-6f) << "clicked in place on the board";
    ClickAndLeave(300, 430);
    EXPECT_NEAR(tray.angle, 0.7853982f, 1e-6f) << "not turned in the tray";

    const auto drag = [&](float fromX, float fromY, float toX, float toY) {
        driver().MoveMouse(static_cast<int>(fromX), static_cast<int>(fromY));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(static_cast<int>(toX), static_cast<int>(toY));
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    };
    // Off the middle of a free cell: set on its centre.
    drag(300, 430, 100 + 140, 100 + 20);
    EXPECT_EQ(tray.position, engVector(CellX(2), CellY(0)));
    // Onto the cell of another piece: back where it was taken.
    drag(100 + CellX(2), 100 + CellY(0), 100 + CellX(3) + 10, 100 + CellY(2) - 5);
    EXPECT_EQ(tray.position, engVector(CellX(2), CellY(0)));
    // Off the board: home.
    drag(100 + CellX(2), 100 + CellY(0), 600, 500);
    EXPECT_EQ(tray.position, engVector(200, 330));
    EXPECT_EQ(game->m_Phase, CLaser::kIdle);
}

TEST_F(BeamGridTest, TheSavedPlacesAndTurnsComeBackAndHostileSavesChangeNothingUnsound)
{
    const std::vector<std::string> board = {Source(0, 1, 0), Button(), OnCell(20, CLaser::kTarget, 5, 3),
                                            Element(10, CLaser::kMirror, "square", 200, 330, Turned(1))};
    auto game = Start(board);
    game->E(10).position = engVector(CellX(2), CellY(1));
    game->E(10).angle = 3 * 0.7853982f;
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<eng_vec_array size=\"8\">"), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(10).position, engVector(CellX(2), CellY(1)));
    EXPECT_FLOAT_EQ(restored->E(10).angle, 3 * 0.7853982f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // A short list places the first elements only; an angle that is no number is refused.
    auto other = Start(board);
    EXPECT_TRUE(other->Deserialize("<Serialize><eng_vec_array size=\"1\"><eng_vector><x>7</x><y>9</y></eng_vector>"
                                   "</eng_vec_array></Serialize>"));
    EXPECT_EQ(other->E(1).position, engVector(7, 9));
    EXPECT_EQ(other->E(10).position, engVector(200, 330));
    std::string hostile = text;
    const size_t at = hostile.find("<x>2.3561945</x>");
    ASSERT_NE(at, std::string::npos) << text;
    hostile.replace(at, 16, "<x>nan</x>");
    EXPECT_TRUE(other->Deserialize(hostile.c_str()));
    EXPECT_NEAR(other->E(10).angle, 0.7853982f, 1e-6f);
    EXPECT_NE(Log().find("CLaser game_n=9: the saved angle"), std::string::npos) << Log();
    EXPECT_FALSE(other->Deserialize("<serialize><eng_vec_array size=\"0\"></eng_vec_array></serialize>"));
}

TEST_F(BeamGridTest, WithoutSourceOrBoardTheLoadSaysSoAndAShotFailsAtOnce)
{
    auto game = Started<Grid>(Description({Button(), OnCell(20, CLaser::kTarget, 5, 3)}, "<step>600</step>"));
    const std::string log = Log();
    EXPECT_NE(log.find("CLaser game_n=9: "), std::string::npos) << log;
    EXPECT_NE(log.find("laser source"), std::string::npos) << log;
    EXPECT_NE(log.find("points"), std::string::npos) << log;
    ClickAndLeave(140, 430);
    EXPECT_TRUE(game->m_Beams.empty());
    EXPECT_EQ(game->m_Phase, CLaser::kIdle) << "the shot failed at once and the board was reset";
    EXPECT_FALSE(game->IsWon());
}

} // namespace beam_grid_test
