// The chained sequence lock (type 246): step 1 (buttons 3 then 5, a half-second clip, next step
// 2) and step 2 (button 7, no clip, the chain's end). Presses by a table (a wrong press starting
// the step again), a press slid over two buttons and released off them, only the current
// step's buttons shown, an empty step done at the first release, no first step, and Reset
// giving back a step clip that plays.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CCombinationLock_9.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace chained_sequence_lock_test {

using namespace state_games_fixture;

namespace
{
// A step is an element whose "vector_int" lists the buttons to press, whose "parent" is the id of
// the next step and whose "movie" is the clip played between them. Step 2 has neither "parent" nor
// "movie", so the chain ends there without a clip. With firstStep false, element 1 is left out and
// the chain has no beginning.
std::string Steps(const std::vector<int>& first = {3, 5}, bool firstStep = true)
{
    std::vector<std::string> elements;
    if (firstStep)
        elements.push_back(Element(1, 300.0f, 300.0f, IntList("vector_int", first) + Tag("parent", 2) + Tag("movie", "step_clip"), 0));
    elements.push_back(Element(2, 300.0f, 300.0f, IntList("vector_int", {7}), 0));
    int column = 0;
    // The buttons stand 60 apart, at x 0, 60 and 120, in the order 3, 5, 7.
    for (int id : {3, 5, 7})
        elements.push_back(Element(id, 60.0f * static_cast<float>(column++), 40.0f, Tag("mutex", 1000)));
    return Description(elements);
}

using TGame = Tiles<CCombinationLock_9>;
} // namespace

class ChainedSequenceLockTest : public StateGamesTest
{
protected:
    void SetUp() override
    {
        StateGamesTest::SetUp();
        // The clip must be declared before a game asks for it by name. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"step_clip"}));
    }
    void TearDown() override
    {
        StateGamesTest::TearDown();
        // The movie manager is global, so whatever stayed in it would reach the next test and
        // spoil its live counts.
        g_MovieManager.DestroyAll();
    }
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CCombinationLock_9>(xml);
        Frames(1, 0.7f);
        return game;
    }
    // Element positions count from the corner of the field and the driver's from the window, so
    // the corner is added. This only moves the mouse; the game notices at the next frame.
    void MoveTo(TGame& game, int id)
    {
        const TSpriteStates& e = ById(game, id);
        driver().MoveMouse(static_cast<int>(kField.x + e.position.x), static_cast<int>(kField.y + e.position.y));
    }
    // Clicks and then runs out the step clip, so the caller finds the next step ready. When the
    // press starts no clip, the condition is false at once and no waiting is done. Tests that look
    // at the clip itself use ClickOn.
    void Press(TGame& game, int id)
    {
        ClickOn(ById(game, id));
        RunWhile([&] { return game.Phase() == CCombinationLock_9::kStepClip; });
    }
    // CurrentStep is an index. Once the chain has ended ElementAt gives null for it, which becomes
    // -1 here.
    int StepId(TGame& game)
    {
        const TSpriteStates* step = game.ElementAt(game.CurrentStep());
        return step ? step->id : -1;
    }
};

TEST_F(ChainedSequenceLockTest, EachStepsSequenceLeadsToTheNextAndAWrongPressStartsItAgain)
{
    struct TCase
    {
        std::vector<int> presses;
        int step;
        size_t pressed;
        bool solved;
    };
    // In {5, 3, 5} the first 5 is wrong and leaves nothing behind, so 3 and 5 then finish step 1.
    // In {3, 3} the second 3 comes where 5 is due: it empties the sequence and is not counted as a
    // new first press, so the progress is 0 and not 1. The last row goes through both steps and
    // ends with no current step.
    const TCase cases[] = {
        {{3}, 1, 1, false},
        {{3, 5}, 2, 0, false},
        {{5}, 1, 0, false},
        {{5, 3, 5}, 2, 0, false},
        {{3, 3}, 1, 0, false},
        {{3, 5, 7}, -1, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        auto game = Opened(Steps());
        for (int id : c.presses)
            Press(*game, id);
        Frames(1);
        EXPECT_EQ(StepId(*game), c.step);
        EXPECT_EQ(game->Code().Progress(), c.pressed);
        EXPECT_EQ(game->IsSolved(), c.solved);
    }
}

TEST_F(ChainedSequenceLockTest, OnlyTheCurrentStepsButtonsAreShownAndItsClipPlaysBetweenSteps)
{
    auto game = Opened(Steps());
    EXPECT_TRUE(ById(*game, 3).visible && ById(*game, 5).visible);
    EXPECT_FALSE(ById(*game, 7).visible);
    // Plain clicks, without the wait of Press, so that the phase can be seen while the clip still
    // plays.
    ClickOn(ById(*game, 3));
    ClickOn(ById(*game, 5));
    EXPECT_EQ(game->Phase(), CCombinationLock_9::kStepClip);
    EXPECT_EQ(StepId(*game), 1) << "the clip plays before the next step";
    RunWhile([&] { return game->Phase() == CCombinationLock_9::kStepClip; });
    EXPECT_EQ(StepId(*game), 2);
    // By the time step 2 is current the clip has been given back.
    EXPECT_FALSE(game->StepClip().Holds());
    EXPECT_FALSE(ById(*game, 3).visible);
    EXPECT_TRUE(ById(*game, 7).visible);
    EXPECT_EQ(ById(*game, 3).currentState, CCombinationLock_9::kHeldDown) << "a step's change keeps the looks";
}

TEST_F(ChainedSequenceLockTest, APressSlidOverTwoButtonsCountsTheSecondWhereverItIsReleased)
{
    // The order is turned round, 5 before 3, so that the button touched first would be the wrong
    // one if it counted.
    auto game = Opened(Steps({5, 3}));
    MoveTo(*game, 3);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    MoveTo(*game, 5);
    driver().Frame();
    // The mouse leaves both buttons with the button still down, so the release happens over
    // neither, and the 5 counts all the same.
    driver().MoveMouse(5, 5);
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Code().Entry(), (std::vector<int>{5}));
    EXPECT_EQ(ById(*game, 3).currentState, CCombinationLock_9::kHeldDown) << "the first keeps its look";
    // Button 3 is due now, so a second 5 is wrong. It also puts back button 3, which had kept its
    // held look without ever entering the sequence.
    Press(*game, 5);
    EXPECT_EQ(ById(*game, 3).currentState, 1) << "a wrong press releases every pressed button";
    EXPECT_EQ(ById(*game, 5).currentState, 1);
}

TEST_F(ChainedSequenceLockTest, AnEmptyStepEndsAtTheFirstReleaseAndNoFirstStepIsSolvedAtOnce)
{
    auto empty = Opened(Steps({}));
    // An empty step shows no buttons of its own, so one is made visible by hand to have something
    // to click.
    ById(*empty, 3).visible = true;
    Press(*empty, 3);
    EXPECT_EQ(StepId(*empty), 2);

    // Without element 1 the load logs the missing id, and the lock counts as solved after one
    // frame with no press.
    auto none = Opened(Steps({3}, false));
    EXPECT_NE(NewLog().find("id 1"), std::string::npos);
    Frames(1);
    EXPECT_TRUE(none->IsSolved());
}

TEST_F(ChainedSequenceLockTest, ResetStopsAndGivesBackTheStepClip)
{
    auto game = Opened(Steps());
    // Clips are counted against this number, so others already alive do not matter: one more while
    // the step clip is held, and the same again after Reset.
    const size_t before = g_MovieManager.LiveCount();
    ClickOn(ById(*game, 3));
    ClickOn(ById(*game, 5));
    ASSERT_EQ(game->Phase(), CCombinationLock_9::kStepClip);
    EXPECT_EQ(g_MovieManager.LiveCount(), before + 1);
    game->Reset();
    EXPECT_EQ(g_MovieManager.LiveCount(), before);
    EXPECT_EQ(StepId(*game), 1);
    EXPECT_EQ(game->Phase(), CCombinationLock_9::kPressing);
    // The whole step is played once more to show that a clip given back in the middle can be taken
    // again.
    Press(*game, 3);
    Press(*game, 5);
    EXPECT_EQ(StepId(*game), 2) << "the next clip is taken afresh and played";
}

} // namespace chained_sequence_lock_test
