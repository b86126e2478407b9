// The kit's element movies played one element at a time: started from their beginning (joined
// where an element sharing the movie plays it), advanced once a frame however many elements
// play them, ended by the game; elements without a movie start none.
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/TElementMovies.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "support/MovieDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit_element_movies_test {

namespace
{
class KitElementMoviesTest : public mini_game_fixture::MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"a", "b"}));
        for (const char* name : {"a", "a", "b", "", "undeclared"})
        {
            TSpriteStates e;
            e.movie = name;
            elements.push_back(e);
        }
        movies.Take(elements, 9);
    }
    void TearDown() override
    {
        movies.Release();
        MiniGameTest::TearDown();
        g_MovieManager.DestroyAll();
        g_MovieManager.LoadDeclarationsFrom(nullptr);
    }
    // Steps of 0.05 s until the element's movie has ended (the engine's frames too: a movie
    // fades out by the engine's step).
    int StepsToEnd(size_t index)
    {
        int steps = 0;
        while (!movies.HasEnded(index) && steps < 200)
        {
            driver().Frame(0.05f);
            movies.AdvancePlaying(0.05f);
            ++steps;
        }
        return steps;
    }

    std::vector<TSpriteStates> elements;
    TElementMovies movies;
};
} // namespace

TEST_F(KitElementMoviesTest, AMovieSharedByTwoPlayingElementsRunsOnceAndOnlyPlayingOnesRun)
{
    EXPECT_FALSE(movies.Start(3)) << "no movie";
    EXPECT_FALSE(movies.Start(4)) << "not declared";
    EXPECT_FALSE(movies.AnyPlaying());

    ASSERT_TRUE(movies.Start(0));
    const int alone = StepsToEnd(0);
    ASSERT_LT(alone, 200);
    EXPECT_GT(alone, 5);
    EXPECT_FALSE(movies.Of(2)->IsFinished()) << "b was never started: never advanced";

    // Both elements of "a" play: the movie runs at its own pace, not twice as fast.
    movies.Stop(0);
    ASSERT_TRUE(movies.Start(0)) << "from its start again";
    EXPECT_FALSE(movies.HasEnded(0));
    for (int step = 0; step < 4; ++step)
    {
        driver().Frame(0.05f);
        movies.AdvancePlaying(0.05f);
    }
    ASSERT_TRUE(movies.Start(1)) << "joined where it stands";
    const int together = StepsToEnd(0);
    EXPECT_TRUE(movies.HasEnded(1));
    EXPECT_EQ(together + 4, alone);

    movies.StopAll();
    EXPECT_FALSE(movies.AnyPlaying());
    EXPECT_FALSE(movies.HasEnded(0)) << "ended only while playing";
    EXPECT_FALSE(movies.IsPlaying(99));
    movies.Stop(99);
    EXPECT_FALSE(movies.Start(99));
}

} // namespace kit_element_movies_test
