// The kit pieces of the swap and level games, without a window:
// - the pick-two exchange: picks by a table (select, deselect by the same piece or an empty
//   place, exchange with and without the turns, the same piece as an exchange), and a glided
//   pair that refuses picks until it has arrived, and pieces gliding at their own speeds;
// - the listed-places test: a piece on its second place, a piece without places, where a piece
//   stands told by the game;
// - the level chain: missing steps skipped, the game's own step run to its end, the end once;
//   a movie step's start: the position given or kept, begun at once only when asked.
#include "data/TArdwynMovie.h"
#include "data/TSpriteStates.h"
#include "games/framework/PiecePlaces.h"
#include "games/framework/TLevelChain.h"
#include "games/framework/TPickTwoExchange.h"
#include "gui/CLayeredMovie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace assembly_kit_test {

namespace
{
std::vector<TSpriteStates> Row(int count)
{
    std::vector<TSpriteStates> row(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        row[static_cast<size_t>(i)].id = i + 1;
        row[static_cast<size_t>(i)].position = row[static_cast<size_t>(i)].drawPosition = engVector(100.0f * i, 0.0f);
        row[static_cast<size_t>(i)].angle = 0.5f * static_cast<float>(i);
    }
    return row;
}

using EPick = TPickTwoExchange::EPick;

TEST(AssemblyKitTest, PicksSelectDeselectOrExchangeByTheTable)
{
    struct TCase
    {
        const char* what;
        TPickTwoExchange::TOptions options;
        std::vector<int> picks; // element index, -1 an empty place
        std::vector<EPick> answers;
        std::vector<float> xs;     // the row's positions after the picks
        std::vector<float> angles; // and turns
    };
    const TPickTwoExchange::TOptions plain;
    const TPickTwoExchange::TOptions turned{TPickTwoExchange::EMotion::AtOnce, true, true, 1.0f};
    const TCase cases[] = {
        {"two pieces exchange places, not turns", plain, {0, 2}, {EPick::Selected, EPick::Exchanged}, {200, 100, 0}, {0, 0.5f, 1}},
        {"with the turns asked, the turns go with the places", turned, {0, 2}, {EPick::Selected, EPick::Exchanged},
         {200, 100, 0}, {1, 0.5f, 0}},
        {"the same piece twice deselects", plain, {1, 1}, {EPick::Selected, EPick::Deselected}, {0, 100, 200}, {0, 0.5f, 1}},
        {"the same piece twice is an exchange where a game counts it so", turned, {1, 1},
         {EPick::Selected, EPick::Exchanged}, {0, 100, 200}, {0, 0.5f, 1}},
        {"an empty place deselects", plain, {0, -1, 2}, {EPick::Selected, EPick::Deselected, EPick::Selected},
         {0, 100, 200}, {0, 0.5f, 1}},
        {"an empty place with nothing selected is refused", plain, {-1}, {EPick::Refused}, {0, 100, 200}, {0, 0.5f, 1}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<TSpriteStates> row = Row(3);
        TPickTwoExchange exchange(c.options);
        std::vector<EPick> answers;
        for (int pick : c.picks)
            answers.push_back(exchange.Pick(row, pick));
        EXPECT_EQ(answers, c.answers);
        for (size_t i = 0; i < row.size(); ++i)
        {
            EXPECT_EQ(row[i].position.x, c.xs[i]) << "element " << i;
            EXPECT_FLOAT_EQ(row[i].angle, c.angles[i]) << "element " << i;
        }
        EXPECT_FALSE(exchange.IsGliding()) << "at once, nothing glides";
    }
}

TEST(AssemblyKitTest, AGlidedPairRefusesPicksUntilItHasArrived)
{
    std::vector<TSpriteStates> row = Row(3);
    TPickTwoExchange exchange({TPickTwoExchange::EMotion::Glided, false, false, 1.0f});
    exchange.Pick(row, 0);
    ASSERT_EQ(exchange.Pick(row, 1), EPick::Exchanged);
    EXPECT_EQ(row[0].position.x, 100.0f) << "the places change at once";
    EXPECT_EQ(row[0].drawPosition.x, 0.0f) << "the pictures glide after them";
    EXPECT_EQ(exchange.Pick(row, 2), EPick::Refused);
    // 333 pixels a second: 100 pixels take a little over 0.3 s.
    EXPECT_TRUE(exchange.Glide(row, 0.2f));
    EXPECT_TRUE(exchange.IsGliding());
    EXPECT_FALSE(exchange.Glide(row, 0.2f));
    EXPECT_EQ(row[0].drawPosition.x, 100.0f);
    EXPECT_EQ(row[1].drawPosition.x, 0.0f);
    EXPECT_EQ(exchange.Pick(row, 2), EPick::Selected);
}

TEST(AssemblyKitTest, PiecesGlideAtTheirOwnSpeedsWhenAsked)
{
    // 100 pixels apart: the first at 333 px/s arrives after 0.4 s, the second at 666 px/s after
    // 0.2 s; a speed of 0 arrives at once.
    std::vector<TSpriteStates> row = Row(3);
    row[0].speed = 1.0f;
    row[1].speed = 2.0f;
    row[2].speed = 0.0f;
    TPickTwoExchange exchange({.motion = TPickTwoExchange::EMotion::Glided, .ownSpeeds = true});
    exchange.Exchange(row, 0, 1);
    EXPECT_TRUE(exchange.Glide(row, 0.2f));
    EXPECT_FLOAT_EQ(row[1].drawPosition.x, 0.0f) << "the faster one has arrived";
    EXPECT_LT(row[0].drawPosition.x, 100.0f);
    EXPECT_FALSE(exchange.Glide(row, 0.2f));
    exchange.Exchange(row, 2, 0);
    EXPECT_TRUE(exchange.Glide(row, 0.05f));
    EXPECT_FLOAT_EQ(row[2].drawPosition.x, row[2].position.x) << "a speed of 0 arrives at once";
}

TEST(AssemblyKitTest, EveryPieceMustStandOnOneOfItsListedPlaces)
{
    std::vector<TSpriteStates> row = Row(3);
    row[2].mutex = 7; // not a piece
    TPiecePlaces places;
    places.isPiece = [](const TSpriteStates& e) { return e.mutex == 0; };
    // No list given: a piece's places are its "Points".
    row[0].Points = {engVector(50, 0), engVector(0, 0)};
    row[1].Points = {engVector(100, 0)};
    EXPECT_TRUE(AreAllPiecesOnListedPlaces(row, places)) << "the first piece on its second place";
    row[1].Points.clear();
    EXPECT_FALSE(IsPieceOnListedPlace(row[1], places)) << "a piece without places never stands on one";
    EXPECT_FALSE(AreAllPiecesOnListedPlaces(row, places));
    // Where a piece stands may be the game's own measure (a cell).
    row[1].Points = {engVector(1, 0)};
    places.standsAt = [](const TSpriteStates& e) { return engVector(e.position.x / 100.0f, 0.0f); };
    row[0].Points = {engVector(0, 0)};
    EXPECT_TRUE(AreAllPiecesOnListedPlaces(row, places));
    row[1].position.x = 99.0f;
    EXPECT_FALSE(AreAllPiecesOnListedPlaces(row, places)) << "exactly, not nearly";
}

TEST(AssemblyKitTest, TheLevelChainSkipsWhatIsMissingAndEndsOnce)
{
    TLevelChain chain;
    std::vector<int> seen;
    int ends = 0;
    int frames = 0;
    chain.Begin("test chain");
    chain.AddEffect(2, -1, engVector(), "\"none\"");
    chain.AddStep(5, [&](float) { return ++frames < 3; });
    chain.AddMovie(3, nullptr, "\"none\"");
    chain.SetEnd([&] { ++ends; });
    chain.Start();
    ASSERT_TRUE(chain.IsRunning()) << "the effect skipped, the game's own step runs";
    while (chain.IsRunning())
    {
        seen.push_back(chain.Phase(0));
        chain.Update(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(ends, 1) << "the missing movie skipped, the end ran";
    EXPECT_EQ(chain.Phase(-1), -1);
    chain.Update(0.1f);
    EXPECT_EQ(ends, 1);

    // A chain of missing steps only ends as it starts; a cleared chain never ends.
    chain.Begin("test chain");
    chain.AddMovie(3, nullptr, "\"none\"");
    chain.SetEnd([&] { ++ends; });
    chain.Start();
    EXPECT_FALSE(chain.IsRunning());
    EXPECT_EQ(ends, 2);
    chain.Begin("test chain");
    chain.AddStep(1, [](float) { return true; });
    chain.SetEnd([&] { ++ends; });
    chain.Start();
    chain.Clear();
    chain.Update(0.1f);
    EXPECT_FALSE(chain.IsRunning());
    EXPECT_EQ(ends, 2);
}

TEST(AssemblyKitTest, TheLevelChainStartsAMovieWhereAndAsItIsAsked)
{
    struct TCase
    {
        const char* what;
        TLevelChain::TMovieStart start;
        engVector position; // of the movie once its step has started
        bool begun;         // before the chain's first update
    };
    const TCase cases[] = {
        {"plain: the movie's own position, begun by the first update", {}, engVector(7, 8), false},
        {"a position given", {engVector(30, 40), false}, engVector(30, 40), false},
        {"begun at once", {std::nullopt, true}, engVector(7, 8), true},
    };
    TArdwynMovie description;
    description.life_time = 1.0f;
    description.Layers.resize(1); // a movie without layers ends at once
    description.fast_stop = true; // ends with its life time, without a fade
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CLayeredMovie movie("kit_test_movie", &description);
        CLayeredMovie::LoadLayers(&movie, true);
        movie.position = engVector(7, 8);
        TLevelChain chain;
        int ends = 0;
        chain.Begin("test chain");
        chain.AddMovie(4, &movie, "\"kit_test_movie\"", nullptr, c.start);
        chain.SetEnd([&] { ++ends; });
        chain.Start();
        ASSERT_EQ(chain.RunningMovie(), &movie);
        EXPECT_EQ(movie.position.x, c.position.x);
        EXPECT_EQ(movie.position.y, c.position.y);
        EXPECT_EQ(movie.IsStarted(), c.begun);
        chain.Update(0.1f);
        EXPECT_TRUE(movie.IsStarted());
        for (int frame = 0; frame < 100 && chain.IsRunning(); ++frame)
            chain.Update(0.1f);
        EXPECT_EQ(ends, 1) << "the movie played to its end";
    }
}
} // namespace

} // namespace assembly_kit_test
