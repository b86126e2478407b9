// The levers on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). Levers on a row at y 300 of the field (x 100 and 250), pieces above them at y 100;
// a lever's swing is the animation "pull" (four frames at 10 per second), declared for the test.
// - a piece's entries after each pull, the wrap and the win with it; the lever hidden while it
//   swings, no pull taken meanwhile, the work on the frame the swing ends; a lever with no
//   declared swing working on the next frame;
// - the win tested only after a lever's work; Reset keeping the flag; no pull within the first
//   700 ms; the save ending a swing, restored to the same bytes; bad entries refused and logged.
#include "../collect/CollectFixture.h"

#include "games/mini/mechanism/CGameLevers.h"
#include "media/CAnimationManager.h"
#include "support/SolvedMark.h"

#include <string>
#include <vector>

namespace game_levers_test {

using namespace collect_fixture;

namespace
{
using Levers = Painted<CGameLevers>;

std::string Lever(int id, int mutex, float x, const std::string& swing = "pull")
{
    return Element(id, mutex, "square", x, 300,
                   "<dialog>" + swing + "</dialog>" + Point("need_position", 100 + x, 400) +
                       "<user_sound1>snd_click</user_sound1>",
                   {"square", "square", "look_a"});
}

std::string Piece(int id, int lever, float x, int first, int entries = 3)
{
    std::vector<std::string> looks{"look_a", "look_b", "square", "look_a"};
    looks.resize(static_cast<size_t>(entries));
    return Element(id, 0, "square", x, 100, Tag("sequence", lever) + Tag("first_state", first), looks);
}

class GameLeversTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        const std::string script = folder.Write("pull.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                            "Animation \"pull\" {\n    texture = \"tex\"\n    rect = 0, 0, 8, 8\n"
                                                            "    frames = 4\n    fps = 10\n    mode = FORWARD, NOPINGPONG, NOLOOP\n}\n");
        const std::string description = folder.Write(
            "pull.xml", "<Animation><Resource path=\"" + script + "\"><part><name>pull</name></part></Resource></Animation>");
        ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(
            folder.Write("Animations.xml", "<Animations><Animation><name>pull</name><path>" + description +
                                               "</path></Animation></Animations>")
                .c_str()));
    }
    void TearDown() override
    {
        CollectTest::TearDown();
        g_AnimationManager.UnloadAll();
    }
    std::unique_ptr<Levers> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Enter(std::make_unique<Levers>(), "levers.xml", Description(elements), {.draws = true, .pastDelay = ready});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the lever at field x, then frames until its work is done.
    bool Pull(Levers& game, float fieldX)
    {
        ClickAndLeave(fieldX + 100.0f, 400.0f);
        return RunWhile([&] { return game.m_Phase != CGameLevers::kWaiting; });
    }
};
} // namespace

TEST_F(GameLeversTest, APullStepsTheLeversPiecesOnWrappingAfterTheLastAndTheWinComesWithIt)
{
    auto game = Start({Piece(1, 1, 100, 0), Piece(2, 1, 250, 1, 4), Piece(3, 2, 400, 2), Lever(11, 1, 100), Lever(12, 2, 250)});
    struct Step
    {
        int first;  // piece 1, three entries
        int second; // piece 2, four entries
        bool won;
    };
    // Piece 3 stands at its last entry throughout; piece 1 reaches its own at the second pull,
    // piece 2 at the second too.
    const Step steps[] = {{1, 2, false}, {2, 3, true}, {0, 0, false}, {1, 1, false}};
    for (const Step& s : steps)
    {
        ASSERT_TRUE(Pull(*game, 100));
        EXPECT_EQ(game->E(1).currentState, s.first);
        EXPECT_EQ(game->E(2).currentState, s.second);
        EXPECT_EQ(game->E(3).currentState, 2) << "another lever's piece";
        EXPECT_EQ(game->IsWon(), s.won) << s.first;
    }
    EXPECT_TRUE(game->E(11).visible);
}

TEST_F(GameLeversTest, TheLeverHidesWhileItSwingsTakesNoPullMeanwhileAndWorksOnTheFrameTheSwingEnds)
{
    auto game = Start({Piece(1, 1, 100, 0), Piece(2, 2, 400, 0), Lever(11, 1, 100), Lever(12, 2, 250), Lever(13, 3, 400, "")});
    ASSERT_EQ(game->m_LeverAnimations.size(), 1u) << "two levers of one swing share its instance";
    ClickAndLeave(200, 400);
    ASSERT_EQ(game->m_Phase, CGameLevers::kAnimating);
    EXPECT_FALSE(game->E(11).visible);
    EXPECT_EQ(game->E(1).currentState, 0) << "the work waits for the swing";
    // The other lever takes no press while the first swings.
    ClickAndLeave(350, 400);
    EXPECT_EQ(game->m_ActiveLever, game->IndexOf(&game->E(11)));
    int frames = 0;
    while (game->m_Phase == CGameLevers::kAnimating && frames < 600)
    {
        driver().Frame();
        ++frames;
    }
    EXPECT_EQ(game->m_Phase, CGameLevers::kWaiting) << "the work in the frame the swing ends";
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->E(2).currentState, 0);
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_GT(frames, 10) << "four frames at 10 a second last 0.4 s";
    // A lever without a swing works on the next frame.
    driver().MoveMouse(500, 400);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CGameLevers::kWorkDue);
    EXPECT_TRUE(game->E(13).visible);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CGameLevers::kWaiting);
    EXPECT_EQ(game->E(1).currentState, 1) << "lever 3 works no piece";
}

TEST_F(GameLeversTest, PiecesStartingHomeWinOnlyAfterAPullAndResetKeepsTheFlag)
{
    auto game = Start({Piece(1, 1, 100, 2), Lever(11, 1, 100), Lever(12, 2, 250, "")});
    driver().Frames(5);
    EXPECT_FALSE(game->IsWon()) << "no lever has worked yet";
    ASSERT_TRUE(Pull(*game, 250));
    EXPECT_TRUE(game->IsWon()) << "a pull working nothing tests the pieces";
    ASSERT_TRUE(Pull(*game, 100));
    EXPECT_FALSE(game->IsWon());
    ASSERT_TRUE(Pull(*game, 100));
    ASSERT_TRUE(Pull(*game, 100));
    ASSERT_TRUE(game->IsWon());
    ASSERT_TRUE(Pull(*game, 100));
    ASSERT_EQ(game->E(1).currentState, 0);
    ASSERT_FALSE(game->IsWon());
    // Reset puts the piece back home, the flag as it was; mid-swing, the swing goes too.
    ClickAndLeave(200, 400);
    ASSERT_EQ(game->m_Phase, CGameLevers::kAnimating);
    game->Reset();
    EXPECT_EQ(game->E(1).currentState, 2);
    EXPECT_EQ(game->m_Phase, CGameLevers::kWaiting);
    EXPECT_EQ(game->m_LeverAnimation, -1);
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(GameLeversTest, NoPullIsTakenInTheFirst700Ms)
{
    auto game = Start({Piece(1, 1, 100, 0), Lever(11, 1, 100, "")}, false);
    ClickAndLeave(200, 400);
    RunWhile([&] { return game->m_Phase != CGameLevers::kWaiting; });
    EXPECT_EQ(game->E(1).currentState, 0);
    driver().Frame(0.7f);
    ASSERT_TRUE(Pull(*game, 100));
    EXPECT_EQ(game->E(1).currentState, 1);
}

TEST_F(GameLeversTest, ASaveEndsTheSwingAndRestoresToTheSameBytesAndBadEntriesAreRefused)
{
    const std::vector<std::string> board{Piece(1, 1, 100, 0), Piece(2, 1, 250, 0), Lever(11, 1, 100)};
    auto game = Start(board);
    ClickAndLeave(200, 400);
    ASSERT_EQ(game->m_Phase, CGameLevers::kAnimating);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_Phase, CGameLevers::kWaiting) << "the save ends the swing";
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_NE(text.find("<int_array size=\"3\">"), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).currentState, 1);
    EXPECT_EQ(restored->E(2).currentState, 1);
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text));
    delete[] again;
    // A piece's state is its entry, not copied into the drawn look.
    EXPECT_EQ(restored->E(1).statesSprites[0], restored->GetSprite("look_a"));

    // An entry the piece does not have is refused and logged; the others are read.
    auto refused = Start(board);
    NewLog();
    EXPECT_TRUE(refused->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"3\"><param>7</param>"
                                     "<param>2</param><param>1</param></int_array></Serialize>"));
    EXPECT_EQ(refused->E(1).currentState, 0);
    EXPECT_EQ(refused->E(2).currentState, 2);
    EXPECT_NE(NewLog().find("CGameLevers game_n=9"), std::string::npos);
    // A first entry past the piece's: logged at load, started at 0.
    auto past = Start({Piece(1, 1, 100, 5), Lever(11, 1, 100)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGameLevers game_n=9: element 1: its \"first_state\" 5 is none of its 3 entries"), std::string::npos) << log;
    EXPECT_EQ(past->E(1).currentState, 0);
    ASSERT_TRUE(Pull(*past, 100));
    EXPECT_EQ(past->E(1).currentState, 1);
}

} // namespace game_levers_test
