// The two stages on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). Stage 1: a disc (mutex 100) at field (200, 200) turns a quarter a click at 2 radians
// a second with what lies within 60; piece 11 (mutex 200) lies 40 right of it, its goal 40
// below; piece 12 lies far off, no goal. Stage 2: piece 21 lies in the row of its goal
// (300, 400), 100 to its left, snapping within 25; piece 22 in its column, 100 above (500, 400);
// a row button and a column button (mutex 300, 400) step 40 a press.
// - the disc stage: the turn on release, the carried piece, the stage done, clicks on another
//   stage's elements;
// - the slider stage: the press, the hold, the snap, only pieces exactly in line; the win;
// - a save mid-turn, the saved stage, a stage that does not exist; Reset back to the first stage.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround7.h"

namespace discs_stages_test {

using namespace collect_fixture;

namespace
{
using Stages = Painted<CRotationAround7>;

std::vector<std::string> Board(float speed = 2.0f, float offRow = 0.0f)
{
    return {
        Element(1, 100, "square", 200, 200,
                Tag("sequence", 1) + Tag("angles", 90) + "<speed>" + Num(speed) + "</speed><min_length>60</min_length>"),
        Element(11, 200, "square", 240, 200, Tag("sequence", 1) + Point("need_position", 200, 240)),
        Element(12, 200, "square", 500, 200, Tag("sequence", 1)),
        Element(21, 200, "square", 200, 400 + offRow, Tag("sequence", 2) + Point("need_position", 300, 400) + "<min_length>25</min_length>"),
        Element(22, 200, "square", 500, 300, Tag("sequence", 2) + Point("need_position", 500, 400) + "<min_length>25</min_length>"),
        Element(31, 300, "square", 100, 500, Tag("sequence", 2) + "<min_length>40</min_length>"),
        Element(32, 400, "square", 300, 500, Tag("sequence", 2) + "<min_length>40</min_length>"),
    };
}

class DiscsStagesTest : public CollectTest
{
protected:
    std::unique_ptr<Stages> Start(const std::vector<std::string>& elements = Board())
    {
        auto game = Started<Stages>(Description(elements, "<sound_win>snd_click</sound_win>\n"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickAt(float x, float y) { ClickAndLeave(100.0f + x, 100.0f + y); }
    bool Settles(Stages& game)
    {
        return RunWhile([&] { return game.m_Phase == CRotationAround7::kTurning; });
    }
    std::string Saved(Stages& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(DiscsStagesTest, TheDiscTurnsOnReleaseCarryingItsPieceAndTheStageEndsOnceThePieceIsHome)
{
    auto game = Start();
    EXPECT_EQ(game->m_Stage, 1);
    ClickAt(100, 500);
    EXPECT_EQ(game->E(31).currentState, 0) << "a button of stage 2 takes nothing in stage 1";
    driver().MoveMouse(300, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CRotationAround7::kIdle) << "the press does not turn the disc";
    driver().ButtonUp();
    driver().Frame();
    ASSERT_EQ(game->m_Phase, CRotationAround7::kTurning);
    EXPECT_EQ(game->E(1).currentState, CRotationAround7::kPressed);
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(game->E(11).position.x, 200.0f, 0.01f);
    EXPECT_NEAR(game->E(11).position.y, 240.0f, 0.01f);
    EXPECT_EQ(game->E(12).position, (engVector{500, 200})) << "out of reach";
    EXPECT_NEAR(game->E(1).angle, 1.5707964f, 0.0001f);
    EXPECT_EQ(game->m_Stage, 2) << "piece 11 is home; piece 12 has no goal";
}

TEST_F(DiscsStagesTest, AButtonMovesOnlyPiecesExactlyInLineAndSnapsThemWithinTheirReach)
{
    struct Case
    {
        float offRow;
        bool moves;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.001f, false}})
    {
        auto game = Start(Board(2.0f, c.offRow));
        game->m_Stage = 2;
        driver().MoveMouse(200, 600);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        ASSERT_EQ(game->m_Phase, CRotationAround7::kHeld) << "a button takes the press";
        EXPECT_EQ(game->E(31).currentState, CRotationAround7::kPressed);
        EXPECT_NEAR(game->E(21).position.x, c.moves ? 240.0f : 200.0f, 0.001f) << c.offRow;
        EXPECT_EQ(game->E(22).position, (engVector{500, 300})) << "in its column, not its row";
        driver().Frames(5);
        EXPECT_EQ(game->E(31).currentState, CRotationAround7::kPressed) << "held";
        driver().ButtonUp();
        driver().Frame();
        EXPECT_EQ(game->m_Phase, CRotationAround7::kIdle);
        EXPECT_EQ(game->E(31).currentState, CRotationAround7::kNormal);
    }
    // 100 off: 60, then 20, within 25: onto the goal; the third press leaves it home.
    auto game = Start();
    game->m_Stage = 2;
    for (int k = 0; k < 3; ++k)
        ClickAt(100, 500);
    EXPECT_EQ(game->E(21).position, (engVector{300, 400}));
    EXPECT_FALSE(game->IsWon());
    for (int k = 0; k < 3; ++k)
        ClickAt(300, 500);
    EXPECT_EQ(game->E(22).position, (engVector{500, 400}));
    EXPECT_EQ(game->m_Phase, CRotationAround7::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DiscsStagesTest, ASaveEndsTheTurnAndKeepsTheStageAndAStageWithoutElementsIsRefused)
{
    auto game = Start();
    ClickAt(200, 200);
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CRotationAround7::kTurning);
    const std::string saved = Saved(*game);
    EXPECT_EQ(game->m_Stage, 2) << "the turn ended and the stage with it";
    EXPECT_NE(saved.find("x=\"2\" y=\"0\""), std::string::npos) << saved;

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Stage, 2);
    EXPECT_NEAR(restored->E(11).position.y, 240.0f, 0.01f);
    EXPECT_EQ(Saved(*restored), saved);

    // The last item, the stage, as 7.
    std::string bad = saved;
    bad.replace(bad.rfind("x=\"2\" y=\"0\""), 11, "x=\"7\" y=\"0\"");
    bad.replace(bad.rfind("<x>2</x>"), 8, "<x>7</x>");
    auto refused = Start();
    NewLog();
    ASSERT_TRUE(refused->Deserialize(bad.c_str()));
    EXPECT_EQ(refused->m_Stage, 1);
    EXPECT_NE(NewLog().find("stage 7"), std::string::npos);

    restored->Reset();
    EXPECT_EQ(restored->m_Stage, 1) << "Reset goes back to the first stage";
    EXPECT_EQ(restored->E(11).position, (engVector{240, 200}));
}

TEST_F(DiscsStagesTest, ADiscSpeedOfZeroTurnsAtOnceAndANegativeOneIsTakenByItsSize)
{
    for (const float speed : {0.0f, -3.0f})
    {
        NewLog();
        auto game = Start(Board(speed));
        EXPECT_EQ(NewLog().find("speed") != std::string::npos, speed < 0.0f) << speed;
        ClickAt(200, 200);
        EXPECT_TRUE(Settles(*game)) << speed;
        EXPECT_EQ(game->m_Stage, 2) << speed;
    }
}

} // namespace discs_stages_test
