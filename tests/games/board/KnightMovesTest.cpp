// The knights on a grid of 40 px cells at the field's corner: the moves offered by a table (a
// corner of a 3 x 3 grid, its middle, cells taken by any element, the grid's edge), a move onto
// a shown cell and the win it brings only when every piece stands exactly on a goal, the
// releases that drop a selection, the start delay, and the saved cells (restored and saved
// again; a hostile save's cells far off the grid).
#include "games/framework/StateGamesFixture.h"

#include "games/mini/board/CKnightsMove.h"

namespace knight_moves_test {

using namespace state_games_fixture;

namespace
{
std::string Piece(int id, int mutex, float c, float r, const std::string& more = std::string())
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>" +
           Tag("id", id) + Tag("mutex", mutex) + PointTag("position", c, r) + more + "</Sprite>\n";
}

std::string Goals(const std::vector<std::pair<float, float>>& goals)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : goals)
        out += PointTag("point", x, y);
    return out + "</Points>";
}

std::string Grid(int columns, int rows)
{
    return PointTag("border_local_position", 0.0f, 0.0f) + Tag("width", columns) + Tag("height", rows) +
           Tag("width_segment", 40) + Tag("height_segment", 40);
}

// Piece 1 (kind 100) at (0, 0) aims at (1, 2); piece 2 (kind 200) at (2, 2) aims at (2, 1) or (0, 1).
std::string Board(const std::string& extra = std::string())
{
    return Description({Piece(1, 100, 0, 0, Goals({{1, 2}})), Piece(2, 200, 2, 2, Goals({{2, 1}, {0, 1}})),
                        Piece(5, 300, -5, -5), Piece(6, 400, -5, -5), extra},
                       Grid(3, 3));
}
} // namespace

class KnightMovesTest : public StateGamesTest
{
protected:
    using Game = Tiles<CKnightsMove>;

    std::unique_ptr<Game> Open(const std::string& xml = Board())
    {
        auto game = Started<CKnightsMove>(xml);
        Frames(50);
        return game;
    }
    void ClickCell(int c, int r) { ClickAt(40.0f * static_cast<float>(c) + 20.0f, 40.0f * static_cast<float>(r) + 20.0f); }
};

TEST_F(KnightMovesTest, MovesLandInsideTheGridOnFreeCells)
{
    using TMoves = std::vector<std::pair<int, int>>;
    struct TCase
    {
        const char* what;
        std::string xml;
        int c, r;
        TMoves moves;
    };
    const TCase cases[] = {
        {"a corner of 3 x 3", Board(), 0, 0, {{2, 1}, {1, 2}}},
        {"the middle of 3 x 3", Board(), 1, 1, {}},
        {"a corner with one target taken by scenery", Board(Piece(9, 0, 1, 2)), 0, 0, {{2, 1}}},
        {"a corner with one target taken by an obstacle", Board(Piece(9, 7, 2, 1)), 0, 0, {{1, 2}}},
        {"the far corner of 5 x 5",
         Description({Piece(1, 100, 4, 4)}, Grid(5, 5)), 4, 4, {{3, 2}, {2, 3}}},
        {"beside the edge of 5 x 5", Description({Piece(1, 100, 2, 2)}, Grid(5, 5)), 2, 2,
         {{1, 0}, {3, 0}, {0, 1}, {4, 1}, {0, 3}, {4, 3}, {1, 4}, {3, 4}}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        EXPECT_EQ(game->FreeMovesFrom(c.c, c.r), c.moves);
    }
}

TEST_F(KnightMovesTest, AMoveOntoAShownCellWinsOnlyWithEveryPieceOnAGoal)
{
    auto game = Open();
    ClickCell(0, 0);
    EXPECT_EQ(game->m_Selected, 0);
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    ASSERT_EQ(game->m_MoveCells.size(), 2u);
    ClickCell(1, 2);
    EXPECT_EQ(ById(*game, 1).position, engVector(1.0f, 2.0f));
    EXPECT_EQ(game->m_Selected, -1);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    EXPECT_FALSE(game->IsWon());
    // (2, 2) to (0, 1): its second goal.
    ClickCell(2, 2);
    EXPECT_EQ(game->m_Selected, 1);
    ClickCell(0, 1);
    EXPECT_EQ(ById(*game, 2).position, engVector(0.0f, 1.0f));
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KnightMovesTest, ReleasesThatMoveNothing)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        int c, r;
        bool selected;
    };
    // The piece at (0, 0) selected first, then a release on the cell.
    const TCase cases[] = {
        {"an empty cell that is no move drops the selection", Board(), 1, 1, false},
        {"off the grid drops the selection", Board(), 4, 0, false},
        {"an obstacle keeps the selection", Board(Piece(9, 7, 1, 0)), 1, 0, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        ClickCell(0, 0);
        ASSERT_EQ(game->m_Selected, 0);
        ClickCell(c.c, c.r);
        EXPECT_EQ(game->m_Selected, c.selected ? 0 : -1);
        EXPECT_EQ(ById(*game, 1).position, engVector(0.0f, 0.0f));
    }

    // A piece without a free move is not selected, and the earlier selection goes.
    auto game = Open(Description({Piece(1, 100, 0, 0, Goals({{1, 2}})), Piece(2, 200, 1, 1, Goals({{1, 1}}))}, Grid(3, 3)));
    ClickCell(0, 0);
    ASSERT_EQ(game->m_Selected, 0);
    ClickCell(1, 1);
    EXPECT_EQ(game->m_Selected, -1);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
}

TEST_F(KnightMovesTest, GoalsCompareExactly)
{
    // Piece 1 stands at (0.5, 0): on cell (0, 0), but not on its goal (0, 0) after any move.
    auto game = Open(Description({Piece(1, 100, 0.5f, 0, Goals({{2.0f, 1.0f}})), Piece(2, 200, 2, 2, Goals({{2.0f, 2.5f}}))},
                                 Grid(3, 3)));
    ClickCell(0, 0);
    ASSERT_EQ(game->m_Selected, 0);
    ClickCell(2, 1);
    Frames(1);
    EXPECT_EQ(ById(*game, 1).position, engVector(2.0f, 1.0f));
    EXPECT_FALSE(game->IsWon());
}

TEST_F(KnightMovesTest, ClicksWithinTheStartDelayAreIgnored)
{
    auto game = Started<CKnightsMove>(Board());
    ClickCell(0, 0);
    EXPECT_EQ(game->m_Selected, -1);
    Frames(50);
    ClickCell(0, 0);
    EXPECT_EQ(game->m_Selected, 0);
}

TEST_F(KnightMovesTest, SavedCellsRestoreAndSaveAgain)
{
    auto game = Open();
    ClickCell(0, 0);
    ClickCell(2, 1);
    ClickCell(2, 2);
    const std::string saved = Saved(game->Serialize());
    bool read = false;
    auto restored = Restored<CKnightsMove>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*restored, 1).position, engVector(2.0f, 1.0f));
    EXPECT_EQ(restored->m_Selected, -1);
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // Cells far past the int's range: the piece stands on no cell and nothing overflows.
    const std::string hostile = "<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"3e9\" y=\"-3e9\"><x>3e9</x><y>-3e9</y>"
                                "</eng_vector><eng_vector x=\"2147483647\" y=\"2147483647\"><x>2147483647</x>"
                                "<y>2147483647</y></eng_vector></eng_vec_array></Serialize>";
    auto far = Restored<CKnightsMove>(hostile, &read);
    Frames(50);
    EXPECT_EQ(far->FreeMovesFrom(2147483647, 2147483647), (std::vector<std::pair<int, int>>{}));
    ClickCell(0, 0);
    EXPECT_EQ(far->m_Selected, -1);
}

TEST_F(KnightMovesTest, BoardsThatCannotBePlayedAreLogged)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* field;
    };
    const TCase cases[] = {
        {"no segment", Description({Piece(1, 100, 0, 0)}, Tag("width", 3) + Tag("height", 3)), "width_segment"},
        {"no piece", Description({Piece(9, 7, 0, 0)}, Grid(3, 3)), "no piece"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CKnightsMove game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.field), std::string::npos) << log;
        ClickCell(0, 0);
        Frames(2);
        EXPECT_EQ(game->m_Selected, -1);
    }
}

} // namespace knight_moves_test
