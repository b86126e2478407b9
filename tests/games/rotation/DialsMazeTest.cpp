// The dial maze on a field at (100, 100): the dial (id 1) an opaque square of 256 at field
// (300, 300), design (400, 400), its pegs' insets 8, 30, 52, 74, 96, 118 (radii 120, 98, 76,
// 54, 32, 10 below the centre at angle 0); blockers ("mutex" 100) are dots of 16: stage 1's
// (id 101) on groove 2 at a quarter turn (design (302, 400)), stages 2 and 3's far off the dial;
// the bead of groove 1 (id 210) a dot at the groove's half turn (design (400, 280)); bead 215
// far off, turning 2, 3, 4 by stage at "speed" 1.5.
// - a groove in for strictly more than 40 pixels nearer, out for 40 farther; the drag's end;
// - a turn or a groove change onto the blocker undone; a catch by the bead;
// - the beads' turn by stage; the three stages to the win; the saved stage and bad ones;
// - a board without its dial or a blocker.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround_11.h"

#include <cmath>

namespace dials_maze_test {

using namespace collect_fixture;

namespace
{
constexpr float kPi = 3.1415927f;

class Maze : public CRotationAround_11
{
public:
    Maze()
    {
        big.sprite->SetAnchor(128.0f, 128.0f);
        dot.sprite->SetAnchor(8.0f, 8.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "big")
            return big.sprite.get();
        return name == "dot" ? dot.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    int Ring() { return E(kDial).brush; }

    framework_fixture::PaintedSprite big{256, 0, 0, 256, 256};
    framework_fixture::PaintedSprite dot{16, 0, 0, 16, 16};
};

std::string IntList(const std::vector<int>& values)
{
    std::string out = "<vector_int size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += Tag("param", v);
    return out + "</vector_int>";
}

struct TBoard
{
    bool dial = true;
    bool blocker3 = true;
};

std::vector<std::string> Board(const TBoard& board = {})
{
    std::vector<std::string> out;
    if (board.dial)
        out.push_back(Element(1, 1, "big", 300, 300,
                              Tag("sequence", 3) + Tag("brush", 1) + IntList({8, 30, 52, 74, 96, 118}),
                              std::vector<std::string>(19, "big")));
    out.push_back(Element(101, 100, "dot", 202, 300, ""));
    out.push_back(Element(102, 100, "dot", 0, 0, ""));
    if (board.blocker3)
        out.push_back(Element(103, 100, "dot", 20, 0, ""));
    out.push_back(Element(210, 200, "dot", 300, 180, ""));
    out.push_back(Element(215, 200, "dot", 40, 0, IntList({2, 3, 4}) + "<speed>1.5</speed>"));
    return out;
}

class DialsMazeTest : public CollectTest
{
protected:
    std::unique_ptr<Maze> Start(const TBoard& board = {})
    {
        auto game = Started<Maze>(Description(Board(board)));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer to the design point, a frame.
    void To(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame();
    }
    // The dial grabbed at the point.
    void Grab(float x, float y)
    {
        To(x, y);
        driver().ButtonDown();
        driver().Frame();
    }
    // The pointer round the centre at `radius` from the angle to the other in ten steps (the peg
    // stays within reach).
    void Round(float radius, float from, float to)
    {
        for (int i = 1; i <= 10; ++i)
        {
            const float a = from + (to - from) * static_cast<float>(i) / 10.0f;
            To(400.0f - radius * std::sin(a), 400.0f + radius * std::cos(a));
        }
    }
    void Let()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    // One groove in along the ray below the centre (the dial at angle 0): grabbed at the peg's
    // radius (45 at least), moved 41 pixels nearer, let go.
    void GrooveIn(Maze& game)
    {
        const engVector peg = game.PegPoint();
        const float from = std::max(peg.y - 400.0f, 45.0f);
        Grab(400, 400 + from);
        To(400, 400 + from - 41.0f);
        Let();
    }
    static std::string Saved(CRotationAround_11& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
    static std::string StageText(int stage)
    {
        return "<?xml version=\"1.0\" ?><Serialize><int_array size=\"1\"><param>" + std::to_string(stage) +
               "</param></int_array></Serialize>";
    }
};
} // namespace

TEST_F(DialsMazeTest, ThePegMovesAGrooveInPastFortyPixelsNearerAndOutPastFortyFarther)
{
    struct Move
    {
        int y;
        int ring;
    };
    // Grabbed at 110 below the centre (the anchor); each move along the ray, the anchor moving
    // with each change.
    const Move moves[] = {{470, 1}, {469, 2}, {509, 2}, {510, 1}, {469, 2}, {428, 3}};
    auto game = Start();
    Grab(400, 510);
    ASSERT_EQ(game->m_State, CRotationAround_11::kDragging);
    EXPECT_EQ(game->E(1).currentState, CRotationAround_11::kGrabbed);
    for (const Move& m : moves)
    {
        To(400, static_cast<float>(m.y));
        EXPECT_EQ(game->Ring(), m.ring) << "at y " << m.y;
    }
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
    // Groove 3's peg sits 76 below the centre.
    EXPECT_FLOAT_EQ(game->PegPoint().y, 476.0f);
}

TEST_F(DialsMazeTest, TheDragEndsWhenTheButtonIsUpOrThePointerStraysPastAHundredPixelsFromThePeg)
{
    auto game = Start();
    Grab(400, 510);
    Let();
    EXPECT_EQ(game->m_State, CRotationAround_11::kIdle);
    EXPECT_NE(game->E(1).currentState, CRotationAround_11::kGrabbed);

    Grab(400, 510);
    ASSERT_EQ(game->m_State, CRotationAround_11::kDragging);
    // The peg at (400, 520): 100 away still holds, 101 lets go (out along the ray: no turn, and
    // groove 1 has no groove outside).
    To(400, 620);
    EXPECT_EQ(game->m_State, CRotationAround_11::kDragging);
    To(400, 621);
    EXPECT_EQ(game->m_State, CRotationAround_11::kIdle);
    EXPECT_EQ(game->E(1).currentState, CRotationAround_11::kNormal);
    EXPECT_EQ(game->Ring(), 1);
    Let();
    // A jump of the pointer far from the peg ends the drag, the dial turning in that frame.
    Grab(400, 510);
    To(290, 400);
    EXPECT_EQ(game->m_State, CRotationAround_11::kIdle);
    EXPECT_NEAR(game->E(1).angle, kPi / 2.0f, 1e-4f);
}

TEST_F(DialsMazeTest, TheDialFollowsThePointersAngleAndATurnOntoTheBlockerIsUndone)
{
    auto game = Start();
    // A quarter turn on groove 1 is free; the dial's angle and rotate follow the pointer's.
    Grab(400, 510);
    Round(110.0f, 0.0f, kPi / 2.0f);
    EXPECT_NEAR(game->E(1).angle, kPi / 2.0f, 0.01f);
    EXPECT_EQ(game->E(1).rotate, game->E(1).angle);
    // Groove 2 at a quarter turn is the blocker's: the change is undone, the dial looks idle.
    To(331, 400);
    EXPECT_EQ(game->Ring(), 1);
    EXPECT_EQ(game->E(1).currentState, CRotationAround_11::kNormal);
    EXPECT_EQ(game->m_State, CRotationAround_11::kDragging);
    Let();

    // On groove 2 from angle 0, the turn onto the blocker stays where it was, a smaller one turns.
    auto other = Start();
    Grab(400, 510);
    To(400, 469);
    ASSERT_EQ(other->Ring(), 2);
    const float r = 69.0f;
    To(400.0f - r * std::sin(kPi / 4.0f), 400.0f + r * std::cos(kPi / 4.0f));
    const float eighth = other->E(1).angle;
    EXPECT_NEAR(eighth, kPi / 4.0f, 0.02f);
    To(331, 400);
    EXPECT_EQ(other->E(1).angle, eighth);
}

TEST_F(DialsMazeTest, TheBeadOfThePegsGrooveCatchesItAndTheDialSpringsBackToGrooveOneAtZero)
{
    auto game = Start();
    Grab(400, 510);
    To(400, 469);
    ASSERT_EQ(game->Ring(), 2);
    // Groove 2's half turn is free of the bead of groove 1 (the other way round from the blocker).
    Round(69.0f, 0.0f, -kPi);
    EXPECT_NEAR(game->E(1).angle, kPi, 0.01f);
    EXPECT_EQ(game->Ring(), 2);
    // Back out to groove 1 there and let go: caught on that frame, no spring-back movie named.
    To(400, 290);
    EXPECT_EQ(game->Ring(), 1);
    Let();
    EXPECT_EQ(game->Ring(), 1);
    EXPECT_EQ(game->E(1).angle, 0.0f);
    EXPECT_EQ(game->m_State, CRotationAround_11::kIdle);
}

TEST_F(DialsMazeTest, TheBeadsTurnByTheirStagesSpeedWhateverThePlayerDoes)
{
    auto game = Start();
    const float before = game->E(215).angle;
    for (int i = 0; i < 60; ++i)
        driver().Frame(1.0f / 60.0f);
    // Speed x 5 degrees a second x the stage's factor: 1.5 x 5 x 2, back without
    // "accept_good_state".
    EXPECT_NEAR((before - game->E(215).angle) * 180.0f / kPi, 15.0f, 0.01f);
    game->E(215).accept_good_state = true;
    game->m_Stage = 3;
    const float third = game->E(215).angle;
    for (int i = 0; i < 60; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR((game->E(215).angle - third) * 180.0f / kPi, 30.0f, 0.01f);
    // A bead without a factor for the stage stands still.
    game->E(215).vector_int = {2};
    const float still = game->E(215).angle;
    driver().Frame(1.0f / 60.0f);
    EXPECT_EQ(game->E(215).angle, still);
}

TEST_F(DialsMazeTest, PastTheSixthGrooveOfEachStageTheNextBlockerShowsAndAfterTheThirdTheGameIsWon)
{
    auto game = Start();
    for (int stage = 1; stage <= 3; ++stage)
    {
        EXPECT_EQ(game->m_Stage, stage);
        for (int id = 101; id <= 103; ++id)
            EXPECT_EQ(game->E(id).visible, id == 100 + stage) << "stage " << stage << ", blocker " << id;
        for (int groove = 1; groove <= 6; ++groove)
            GrooveIn(*game);
        RunWhile([&] { return game->m_State == CRotationAround_11::kStageMovie; });
        if (stage < 3)
        {
            EXPECT_EQ(game->Ring(), 1);
            EXPECT_FALSE(game->IsWon());
        }
    }
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    const std::string won = Saved(*game);
    auto again = Start();
    ASSERT_TRUE(again->Deserialize(won.c_str()));
    EXPECT_TRUE(again->IsWon());
}

TEST_F(DialsMazeTest, TheSavedStageComesBackWithItsBlockerOnGrooveOneAndAStageOutsideIsRefused)
{
    auto game = Start();
    for (int groove = 1; groove <= 6; ++groove)
        GrooveIn(*game);
    RunWhile([&] { return game->m_State == CRotationAround_11::kStageMovie; });
    GrooveIn(*game);
    ASSERT_EQ(game->m_Stage, 2);
    ASSERT_EQ(game->Ring(), 2);
    const std::string text = Saved(*game);
    EXPECT_EQ(text, Saved(*game));

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->m_Stage, 2);
    EXPECT_EQ(restored->Ring(), 1);
    EXPECT_FALSE(restored->E(101).visible);
    EXPECT_TRUE(restored->E(102).visible);
    EXPECT_EQ(Saved(*restored), text);

    for (int bad : {0, 5, -3})
    {
        auto other = Start();
        NewLog();
        other->Deserialize(StageText(bad).c_str());
        EXPECT_EQ(other->m_Stage, 1) << bad;
        EXPECT_TRUE(other->E(101).visible);
        EXPECT_NE(NewLog().find("stage"), std::string::npos) << bad;
    }
}

TEST_F(DialsMazeTest, WithoutTheDialOrABlockerTheBoardIsLoggedOnceTakesNoGrabAndIsNeverWon)
{
    for (const TBoard& board : {TBoard{.dial = false}, TBoard{.blocker3 = false}})
    {
        NewLog();
        auto game = Start(board);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CRotationAround_11"), std::string::npos);
        EXPECT_NE(log.find(board.dial ? "id 103" : "id 1)"), std::string::npos) << log;
        EXPECT_FALSE(game->m_Playable);
        Grab(400, 510);
        To(400, 469);
        Let();
        EXPECT_EQ(game->m_State, CRotationAround_11::kIdle);
        ASSERT_TRUE(game->Deserialize(StageText(4).c_str()));
        driver().Frames(3);
        EXPECT_FALSE(game->IsWon());
    }
}

} // namespace dials_maze_test
