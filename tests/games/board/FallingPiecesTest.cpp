// The pieces dropped onto sliding figures, on 40 px tiles (anchored at their middles) and cells
// of 40: landings by a table (the kind the pattern wants wins after the glide, another kind or a
// row no pattern has starts again, a piece on a piece fills the row above), a last-listed scenery element that lets the piece fall on, a drag into the
// other figure undone and the snap to the grid, and the queue's advance, the same in game time
// at 60 and at 144 frames a second.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/board/CTetrisFromFigure.h"

#include <algorithm>

namespace falling_pieces_test {

using namespace state_games_fixture;

namespace
{
std::string Looks()
{
    return "<States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>";
}

std::string Item(int id, int mutex, float x, float y, const std::string& more = std::string())
{
    return "<Sprite>" + Looks() + Tag("id", id) + Tag("mutex", mutex) + PointTag("position", x, y) + more + "</Sprite>\n";
}

// A figure at (x, 300) on a grid of 40 from 20 to 300, gliding to (x, 200) when won.
std::string Figure(int id, int mutex, float x, const std::vector<std::string>& rows)
{
    std::string pattern = "<Animations>";
    for (const std::string& row : rows)
        pattern += "<action>" + row + "</action>";
    return Item(id, mutex, x, 300,
                pattern + "</Animations>" + Tag("min_height", 20) + Tag("max_height", 300) + Tag("min_length", 40) +
                    PointTag("need_position", x, 200));
}

std::string Piece(int id, int kind, float x, float y)
{
    return Item(id, kind, x, y, Tag("min_length", 400));
}

// The button drops at (100, 0).
const std::string kButton = Item(1, 50, 400, 20, PointTag("need_position", 100, 0));
const std::string kHead = Tag("step", 400) + Tag("coeff_swap", 30);
} // namespace

class FallingPiecesTest : public StateGamesTest
{
protected:
    using Game = Tiles<CTetrisFromFigure>;

    std::unique_ptr<Game> Open(const std::vector<std::string>& elements)
    {
        auto game = Started<CTetrisFromFigure>(Description(elements, kHead));
        Frames(50);
        return game;
    }
    void Drop(Game& game)
    {
        ClickOn(ById(game, 1));
        RunWhile([&] { return game.m_Phase == CTetrisFromFigure::kFalling || game.m_Phase == CTetrisFromFigure::kAdvancing; });
    }
};

TEST_F(FallingPiecesTest, LandingsByThePattern)
{
    struct TCase
    {
        const char* what;
        std::vector<std::string> elements;
        int drops;
        bool won;
    };
    const TCase cases[] = {
        {"the kind wanted", {kButton, Figure(2, 2, 100, {"100"}), Piece(10, 100, 100, 0)}, 1, true},
        {"another kind", {kButton, Figure(2, 2, 100, {"100"}), Piece(10, 101, 100, 0)}, 1, false},
        {"a piece on a piece fills the row above",
         {kButton, Figure(2, 2, 100, {"100", "101"}), Piece(10, 100, 100, 0), Piece(11, 101, 140, 0)}, 2, true},
        {"a row no pattern has", {kButton, Figure(2, 2, 100, {"100"}), Piece(10, 100, 100, 0), Piece(11, 100, 140, 0)}, 2, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.elements);
        for (int d = 0; d < c.drops; ++d)
            Drop(*game);
        Frames(120);
        EXPECT_EQ(game->IsWon(), c.won);
        if (c.won)
            EXPECT_EQ(ById(*game, 2).position, engVector(100, 200));
        else
            // Started again: the first piece back at the drop point.
            EXPECT_EQ(ById(*game, 10).position, engVector(100, 0));
    }
}

TEST_F(FallingPiecesTest, ScenerySeenLastLetsThePieceFallOn)
{
    // A scenery element listed after the figure, over the figure's top: while it is the last overlap
    // found the piece falls on through the figure, and lands once it has left the scenery behind.
    auto game = Open({kButton, Figure(2, 2, 100, {"100"}), Item(5, 7, 100, 265), Piece(10, 100, 100, 0)});
    ClickOn(ById(*game, 1));
    float lowest = 0.0f;
    RunWhile([&] {
        lowest = std::max(lowest, ById(*game, 10).position.y);
        return game->m_Phase == CTetrisFromFigure::kFalling;
    });
    EXPECT_GT(lowest, 300.0f);
    EXPECT_EQ(ById(*game, 10).position.y, 260.0f);
    Frames(120);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(FallingPiecesTest, ADragIntoTheOtherFigureIsUndoneAndTheFigureSnaps)
{
    auto game = Open({kButton, Figure(2, 2, 100, {"100"}), Figure(3, 3, 220, {"100"}), Piece(10, 100, 100, 0)});
    TSpriteStates& left = ById(*game, 2);
    const auto drag = [&](float from, float to) {
        driver().MoveMouse(static_cast<int>(kField.x + from), static_cast<int>(kField.y + 300));
        Frames(1);
        driver().ButtonDown();
        Frames(1);
        for (float x = from; x != to; x += (to > from ? 1.0f : -1.0f))
        {
            driver().MoveMouse(static_cast<int>(kField.x + x), static_cast<int>(kField.y + 300));
            Frames(1);
        }
        driver().ButtonUp();
        Frames(2);
    };
    // Right by 100: it stops where it would touch the other figure (edges may meet).
    drag(100, 200);
    EXPECT_EQ(left.position.x, 180.0f);
    // Left to 147: it settles on the nearer grid line, 140.
    drag(180, 147);
    EXPECT_EQ(left.position.x, 140.0f);
}

TEST_F(FallingPiecesTest, TheQueueAdvancesInTheSameGameTimeAtAnyFrameRate)
{
    float times[2] = {0.0f, 0.0f};
    const float rates[2] = {1.0f / 60.0f, 1.0f / 144.0f};
    for (int r = 0; r < 2; ++r)
    {
        auto game = Open({kButton, Figure(2, 2, 100, {"100"}), Piece(10, 100, 100, 0), Piece(11, 100, 300, 0)});
        ClickOn(ById(*game, 1));
        ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CTetrisFromFigure::kFalling; }));
        ASSERT_EQ(game->m_Phase, CTetrisFromFigure::kAdvancing);
        int frames = 0;
        while (game->m_Phase == CTetrisFromFigure::kAdvancing && frames < 2000)
        {
            Frames(1, rates[r]);
            ++frames;
        }
        EXPECT_EQ(ById(*game, 11).position, engVector(100, 0));
        times[r] = static_cast<float>(frames) * rates[r];
    }
    EXPECT_NEAR(times[0], times[1], 1.0f / 30.0f);
}

} // namespace falling_pieces_test
