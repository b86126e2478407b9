// The keypad with a movie per key (type 196) on five keys (ids 1 to 4 and 9) and the screen
// (id 501) naming a half-second movie: the code 4213 pressed as 3, 1, 2, 4 or with a key before,
// judged only once the movie of the last key has ended; keys during a movie ignored; a keypad
// without its screen or its movie judging at once instead of waiting for ever; Reset mid-movie.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CEnterCode_3.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace movie_keypad_test {

using namespace state_games_fixture;

namespace
{
// The code goes in as one number and its digits are expected from the last to the first, so 21 is
// opened by key 1 and then key 2. The keys stand 60 pixels apart in a row; the screen is optional,
// and its neighbors tag names the movie.
std::string Keypad(int code, bool screen, const std::string& movie = "key_movie")
{
    std::vector<std::string> elements;
    int column = 0;
    for (int id : {1, 2, 3, 4, 9})
        elements.push_back(Element(id, 60.0f * static_cast<float>(column++), 40.0f, Tag("mutex", 100)));
    if (screen)
        elements.push_back(Element(501, 100.0f, 300.0f, Tag("mutex", 0) + Tag("neighbors", movie)));
    return Description(elements, Tag("gun_default_strings", code) + "\n");
}

using TGame = Tiles<CEnterCode_3>;
} // namespace

class MovieKeypadTest : public StateGamesTest
{
protected:
    void SetUp() override
    {
        StateGamesTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with its
        // movie undeclared.
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"key_movie"}));
    }
    void TearDown() override
    {
        StateGamesTest::TearDown();
        // The movie manager is global and outlives the fixture. Its movies are destroyed after
        // each test so that one test's declarations and playing movies do not reach the next.
        g_MovieManager.DestroyAll();
    }
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<CEnterCode_3>(xml);
        Frames(1, 0.7f);
        return game;
    }
    // A key pressed and its movie played to its end (the phase back or the code right).
    void PressAndWait(TGame& game, int id)
    {
        ClickOn(ById(game, id));
        // Without a movie the phase is not kMoviePlays after the click and the wait ends at once,
        // so this works for a keypad that judges immediately too.
        RunWhile([&] { return game.Phase() == CEnterCode_3::kMoviePlays; });
    }
};

TEST_F(MovieKeypadTest, TheLastKeysAsManyAsTheCodeHasDigitsOpenItOnceTheMovieHasEnded)
{
    struct TCase
    {
        std::vector<int> keys;
        bool opens;
    };
    // The code is compared with the last four keys: a 9 before 3, 1, 2, 4 has dropped out by the
    // end, while a 9 in fourth place spoils it. 4, 2, 1, 3 is the code as it is written and stays
    // shut, since the digits are wanted from the last to the first.
    const TCase cases[] = {
        {{3, 1, 2, 4}, true},
        {{9, 3, 1, 2, 4}, true},
        {{4, 2, 1, 3}, false},
        {{3, 1, 2}, false},
        {{3, 1, 2, 9}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        auto game = Opened(Keypad(4213, true));
        EXPECT_EQ(game->Code().Code(), (std::vector<int>{3, 1, 2, 4}));
        for (int key : c.keys)
            PressAndWait(*game, key);
        // The right code first sets the phase, and the solved flag follows in the next frame.
        Frames(1);
        EXPECT_EQ(game->IsSolved(), c.opens);
        EXPECT_TRUE(ById(*game, 501).visible) << "the screen is shown again after each movie";
    }
}

TEST_F(MovieKeypadTest, TheCodeIsJudgedOnlyWhenTheMovieEndsAndKeysWaitForIt)
{
    auto game = Opened(Keypad(21, true));
    PressAndWait(*game, 1);
    // Clicked without waiting, so the checks below fall inside the movie. The keys entered are now
    // 1 and 2, which is code 21 complete, yet the lock must not open.
    ClickOn(ById(*game, 2));
    ASSERT_EQ(game->Phase(), CEnterCode_3::kMoviePlays);
    EXPECT_FALSE(ById(*game, 501).visible);
    EXPECT_FALSE(game->IsSolved()) << "the right keys wait for the movie";
    // If this key were taken, the last two would be 2 and 9 and the right code would be lost.
    ClickOn(ById(*game, 9));
    EXPECT_EQ(game->Code().Entry(), (std::vector<int>{1, 2})) << "a key during the movie is not entered";
    RunWhile([&] { return game->Phase() == CEnterCode_3::kMoviePlays; });
    // The end of the movie judges the code and changes the phase; a further frame is needed before
    // the game counts as solved.
    EXPECT_EQ(game->Phase(), CEnterCode_3::kCodeRight);
    EXPECT_FALSE(game->IsSolved());
    Frames(1);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(MovieKeypadTest, WithoutItsScreenOrItsMovieAKeyIsJudgedAtOnce)
{
    for (bool screen : {false, true}) {
        SCOPED_TRACE(screen ? "a screen naming no declared movie" : "no screen");
        auto game = Opened(Keypad(7, screen, "undeclared"));
        // The log tells the two cases apart: a missing screen is named by its id, a missing movie
        // as not declared.
        EXPECT_NE(NewLog().find(screen ? "is not declared" : "id 501"), std::string::npos);
        ClickOn(ById(*game, 3));
        // Key 3 is wrong for code 7. The phase is checked right after the click, so a keypad
        // waiting for a movie that cannot play would be caught here.
        EXPECT_EQ(game->Phase(), CEnterCode_3::kTakingKeys) << "a wrong key ends its phase without a movie";
        Frames(2);
        EXPECT_FALSE(game->IsSolved());
    }
}

TEST_F(MovieKeypadTest, ResetDuringAMovieKeepsTheDigitsAndTheScreenHidden)
{
    auto game = Opened(Keypad(12, true));
    ClickOn(ById(*game, 2));
    ASSERT_EQ(game->Phase(), CEnterCode_3::kMoviePlays);
    // Reset leaves the movie's phase but clears neither the entry nor the hidden screen. Code 12
    // wants 2 and then 1, so the 2 pressed before the reset still counts and a single 1 opens the
    // lock below.
    game->Reset();
    EXPECT_EQ(game->Phase(), CEnterCode_3::kTakingKeys);
    EXPECT_EQ(game->Code().Entry(), (std::vector<int>{2}));
    EXPECT_FALSE(ById(*game, 501).visible);
    PressAndWait(*game, 1);
    Frames(1);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(MovieKeypadTest, NothingIsSavedAndNothingRestored)
{
    auto game = Opened(Keypad(12, true));
    PressAndWait(*game, 2);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("size=\"0\""), std::string::npos) << saved;
    // Starts as true, so that the false expected below has to come from the restore. The saved
    // game had a 2 entered; the new one begins with an empty entry.
    bool read = true;
    auto again = Restored<CEnterCode_3>(saved, &read);
    EXPECT_FALSE(read);
    EXPECT_TRUE(again->Code().Entry().empty());
    EXPECT_EQ(Saved(again->Serialize()), saved);
}

} // namespace movie_keypad_test
