// The grid pieces on a field at (100, 100): cells of 64 x 64 from the field origin, pieces and
// blocks painted squares of 64 x 64 centred on their cell's corner (so a click on the corner
// hits the element, one 10 units into an empty cell hits nothing).
// - the reachable cells: empty cells joined to the piece's cell, blocks and pieces stopping the
//   fill; an enclosed piece reaches none and any click puts it down;
// - a block between a piece and its goal: round it when a way exists, else the goal unreachable;
// - the win test after a move only ("max_count" 0: after any move); indicators; a Reset;
// - a save mid-glide, a restore that meets the goals, refused saved cells; the load's lacks.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CGatherColumn2.h"

namespace gather_column_2_test {

using namespace collect_fixture;

namespace
{
using Grid = Painted<CGatherColumn2>;

struct Cell
{
    int c;
    int r;
};

std::string Piece(int id, Cell at, const std::vector<Cell>& goals, int mutex = 1)
{
    std::string points = "<Points>";
    for (Cell g : goals)
        points += Point("action", static_cast<float>(g.c), static_cast<float>(g.r));
    return Element(id, mutex, "square", static_cast<float>(at.c), static_cast<float>(at.r), points + "</Points>");
}

std::string Block(int id, Cell at)
{
    return Element(id, 500, "square", static_cast<float>(at.c), static_cast<float>(at.r), "");
}

std::string Head(int width, int height, int maxCount = 1, int segment = 64)
{
    return Tag("width", width) + Tag("height", height) + Tag("width_segment", segment) + Tag("height_segment", segment) +
           Point("border_local_position", 0, 0) + Tag("max_count", maxCount) + "<coeff_swap>2</coeff_swap>\n";
}

engVector Corner(Cell at)
{
    return engVector(100.0f + 64.0f * static_cast<float>(at.c), 100.0f + 64.0f * static_cast<float>(at.r));
}

class GatherColumn2Test : public CollectTest
{
protected:
    std::unique_ptr<Grid> Start(const std::vector<std::string>& elements, const std::string& head = Head(3, 3))
    {
        auto game = Started<Grid>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickPiece(Cell at) { Click(Corner(at).x, Corner(at).y); }
    void ClickEmpty(Cell at) { Click(Corner(at).x + 10.0f, Corner(at).y + 10.0f); }
    bool Glide(Grid& game)
    {
        return RunWhile([&] { return game.m_Phase == CGatherColumn2::kGliding; });
    }
    std::string Saved(Grid& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    static std::string SavedCells(const std::vector<Cell>& cells)
    {
        std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" +
                           std::to_string(cells.size()) + "\">\n";
        for (Cell c : cells)
            text += "        <eng_vector x=\"" + std::to_string(c.c) + "\" y=\"" + std::to_string(c.r) + "\" />\n";
        return text + "    </eng_vec_array>\n</Serialize>\n";
    }
};
} // namespace

TEST_F(GatherColumn2Test, TheReachableCellsAreTheEmptyCellsJoinedToThePiece)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> others;
        std::set<int> reachable;
    };
    const Case cases[] = {
        {"an empty grid", {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        // Blocks down column 1 leave the piece its own column.
        {"a wall of blocks", {Block(20, {1, 0}), Block(21, {1, 1}), Block(22, {1, 2})}, {3, 6}},
        // A piece stops the fill as a block does, and is never a target.
        {"a block and a piece", {Block(20, {1, 0}), Piece(21, {0, 2}, {{0, 2}})}, {3, 4, 5, 2, 7, 8}},
        {"enclosed", {Block(20, {1, 0}), Piece(21, {0, 1}, {{0, 1}})}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Piece(10, {0, 0}, {{2, 2}})};
        elements.insert(elements.end(), c.others.begin(), c.others.end());
        auto game = Start(elements);
        ClickPiece({0, 0});
        EXPECT_EQ(game->m_Reachable, c.reachable);
        EXPECT_EQ(game->E(10).currentState, 3);
        // A click on a cell not lit (or any click, when none is) puts the piece down.
        ClickEmpty({2, 0});
        if (c.reachable.count(2))
            EXPECT_EQ(game->m_Phase, CGatherColumn2::kGliding);
        else
        {
            EXPECT_EQ(game->m_Phase, CGatherColumn2::kChoosing);
            EXPECT_EQ(game->m_Chosen, -1);
            EXPECT_EQ(game->E(10).currentState, 1);
            EXPECT_EQ(game->E(10).position, Corner({0, 0}) - engVector(100, 100));
        }
        EXPECT_TRUE(game->m_Reachable.empty());
    }
}

TEST_F(GatherColumn2Test, ABlockBetweenAPieceAndItsGoal)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> blocks;
        bool won;
    };
    const Case cases[] = {
        // The fill goes round the block over row 0; the glide itself is straight.
        {"a way round", {Block(20, {1, 1})}, true},
        {"column 1 walled", {Block(20, {1, 0}), Block(21, {1, 1}), Block(22, {1, 2})}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Piece(10, {0, 1}, {{2, 1}})};
        elements.insert(elements.end(), c.blocks.begin(), c.blocks.end());
        auto game = Start(elements);
        ClickPiece({0, 1});
        EXPECT_EQ(game->m_Reachable.count(game->CellIndex(2, 1)), c.won ? 1u : 0u);
        ClickEmpty({2, 1});
        ASSERT_TRUE(Glide(*game));
        driver().Frame();
        EXPECT_EQ(game->IsSolved(), c.won);
        EXPECT_EQ(game->E(10).position, Corner(c.won ? Cell{2, 1} : Cell{0, 1}) - engVector(100, 100));
        EXPECT_EQ(game->m_Grid[static_cast<size_t>(game->CellIndex(c.won ? 2 : 0, 1))], game->IndexOf(&game->E(10)));
    }
}

TEST_F(GatherColumn2Test, TheWinTestRunsAfterAMove)
{
    struct Case
    {
        const char* what;
        int maxCount;
        Cell goalOfSecond;
        bool won;
    };
    const Case cases[] = {
        // The second piece starts on its goal: the load alone wins nothing, the move does.
        {"every piece home", 2, {2, 2}, true},
        {"the second piece off its goal", 2, {0, 2}, false},
        {"no count: any move wins", 0, {0, 2}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Piece(10, {0, 0}, {{1, 0}, {2, 0}}), Piece(11, {2, 2}, {c.goalOfSecond}, 2)},
                          Head(3, 3, c.maxCount));
        driver().Frames(2);
        EXPECT_FALSE(game->IsSolved());
        ClickPiece({0, 0});
        ClickEmpty({2, 0});
        ASSERT_TRUE(Glide(*game));
        driver().Frame();
        EXPECT_EQ(game->IsSolved(), c.won);
    }
}

TEST_F(GatherColumn2Test, AnIndicatorIsOnWhileItsPiecesStandOnGoals)
{
    // The indicator watches the pieces of mutex 1 and 2, and a mutex that names nothing.
    const std::string indicator =
        Element(30, 1001, "square", 400, 50, "<vector_int size=\"3\"><param>1</param><param>2</param><param>77</param></vector_int>");
    const std::vector<std::string> elements = {Piece(10, {0, 0}, {{2, 0}}), Piece(11, {2, 2}, {{2, 2}}, 2), indicator};
    auto game = Start(elements, Head(3, 3));
    ClickPiece({0, 0});
    ClickEmpty({1, 0});
    ASSERT_TRUE(Glide(*game));
    EXPECT_FALSE(game->E(30).accept_good_state);
    ClickPiece({1, 0});
    ClickEmpty({2, 0});
    ASSERT_TRUE(Glide(*game));
    EXPECT_TRUE(game->E(30).accept_good_state);
    EXPECT_TRUE(game->IsSolved());

    // A Reset puts the load back: the cells as loaded, the indicator off, unsolved, the saved
    // text a fresh load's.
    game->Reset();
    driver().Frame();
    EXPECT_FALSE(game->E(30).accept_good_state);
    EXPECT_FALSE(game->IsSolved());
    const std::string reset = Saved(*game);
    const std::vector<int> grid = game->m_Grid;
    auto fresh = Start(elements, Head(3, 3));
    EXPECT_EQ(reset, Saved(*fresh));
    EXPECT_EQ(grid, fresh->m_Grid);
}

TEST_F(GatherColumn2Test, ASaveMidGlideRecordsTheCellGlidedTo)
{
    // The piece glides straight over the block on (1, 1): a save on the way must not floor it
    // onto the block's cell.
    const std::vector<std::string> elements = {Piece(10, {0, 0}, {{2, 2}}), Block(20, {1, 1}), Piece(11, {0, 2}, {{1, 2}}, 2)};
    auto game = Start(elements);
    ClickPiece({0, 0});
    ClickEmpty({2, 2});
    driver().Frames(4);
    ASSERT_EQ(game->m_Phase, CGatherColumn2::kGliding);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CGatherColumn2::kChoosing);
    EXPECT_EQ(game->E(10).position, Corner({2, 2}) - engVector(100, 100));
    EXPECT_NE(text.find("<eng_vector x=\"2\" y=\"2\">"), std::string::npos) << text;

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(10).position, Corner({2, 2}) - engVector(100, 100));
    EXPECT_EQ(restored->m_Grid[static_cast<size_t>(restored->CellIndex(0, 0))], -1);
    EXPECT_EQ(Saved(*restored), text);
    EXPECT_FALSE(restored->IsSolved());
}

TEST_F(GatherColumn2Test, ARestoreThatMeetsTheGoalsIsWon)
{
    const std::vector<std::string> elements = {Piece(10, {0, 0}, {{2, 2}}), Block(20, {1, 1})};
    auto game = Start(elements);
    ASSERT_TRUE(game->Deserialize(SavedCells({{2, 2}, {1, 1}}).c_str()));
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(GatherColumn2Test, SavedCellsOffTheGridOrDoubledAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<Cell> cells;
        const char* logged;
    };
    const Case cases[] = {
        {"a column past the grid", {{3, 0}, {1, 1}}, "lies outside the grid"},
        {"a negative row", {{0, -1}, {1, 1}}, "lies outside the grid"},
        {"the piece onto the block", {{1, 1}, {1, 1}}, "holds another piece"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Piece(10, {0, 0}, {{2, 2}}), Block(20, {1, 1})});
        EXPECT_FALSE(game->Deserialize(SavedCells(c.cells).c_str()));
        EXPECT_EQ(game->E(10).position, Corner({0, 0}) - engVector(100, 100));
        EXPECT_EQ(game->m_Grid[0], game->IndexOf(&game->E(10)));
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGatherColumn2 game_n=9: the saved cell"), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

TEST_F(GatherColumn2Test, TheFillOfALargeGridNeedsNoDeepStack)
{
    // 256 x 256 cells, one piece: a recursive fill would nest 65536 calls.
    auto game = Start({Piece(10, {0, 0}, {{1, 0}})}, Head(256, 256, 1, 2));
    game->FillReachable(0);
    EXPECT_EQ(game->m_Reachable.size(), 256u * 256u - 1u);
}

TEST_F(GatherColumn2Test, TheLoadsLacksAreLogged)
{
    auto game = Start({Element(1, 0, "square", 0, 0, "")}, Tag("width", 0) + Tag("height", 3) + "<coeff_swap>-2</coeff_swap>");
    const std::string log = Log();
    EXPECT_NE(log.find("CGatherColumn2 game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("pieces (mutex 1..499)"), std::string::npos) << log;
    EXPECT_NE(log.find("width_segment"), std::string::npos) << log;
    EXPECT_NE(log.find("has no cell"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
    EXPECT_EQ(game->m_Words.coeff_swap, 100.0f);
    Click(150, 150);
    driver().Frames(2);
    EXPECT_FALSE(game->IsSolved());
}

} // namespace gather_column_2_test
