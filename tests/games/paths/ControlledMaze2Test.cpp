// The piece routing board on a field at (100, 100), painted squares of 64 x 64. Cells stand on
// a grid of 100 units and list their neighbours' places; pieces stand on cells.
// - the lit cells: only those of the start cell's colour group, reached over free cells, the
//   flood passing through other groups but never through an occupied cell;
// - the route: the first in "Points" order, even when longer; the glide, the win and a Reset;
// - a click elsewhere puts the piece down; the start delay; a save mid-glide, and in the last
//   glide, which restores won.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CControlledMaze_2.h"
#include "support/SolvedMark.h"

namespace controlled_maze_2_test {

using namespace collect_fixture;

namespace
{
using Board = Painted<CControlledMaze_2>;

// A cell at grid place (x, y) * 100 + 100 with its neighbours' grid places.
std::string Cell(int id, int x, int y, int paint, const std::vector<std::pair<int, int>>& near)
{
    std::string points = "<Points>";
    for (auto [nx, ny] : near)
        points += Point("action", static_cast<float>(nx * 100 + 100), static_cast<float>(ny * 100 + 100));
    return Element(id, id, "square", static_cast<float>(x * 100 + 100), static_cast<float>(y * 100 + 100),
                   Tag("paint", paint) + points + "</Points>");
}

std::string Piece(int id, int mutex, int x, int y, int goalX, int goalY)
{
    return Element(id, mutex, "square", static_cast<float>(x * 100 + 100), static_cast<float>(y * 100 + 100),
                   Point("need_position", static_cast<float>(goalX * 100 + 100), static_cast<float>(goalY * 100 + 100)) +
                       "<speed>2</speed>");
}

// A row of cells 0..3 at y 0, a detour 0 → (0, 1) → (1, 1) → (2, 1) → 2 below; cell 3 of
// group 1, the others of group 0 unless given.
std::vector<std::string> Board4(int paintOf3 = 1)
{
    return {
        Cell(1, 0, 0, 0, {{0, 1}, {1, 0}}), Cell(2, 1, 0, 0, {{0, 0}, {2, 0}}), Cell(3, 2, 0, 0, {{1, 0}, {3, 0}, {2, 1}}),
        Cell(4, 3, 0, paintOf3, {{2, 0}}), Cell(5, 0, 1, 2, {{0, 0}, {1, 1}}), Cell(6, 1, 1, 2, {{0, 1}, {2, 1}}),
        Cell(7, 2, 1, 2, {{1, 1}, {2, 0}}),
    };
}

engVector Place(int x, int y)
{
    return engVector(static_cast<float>(x * 100 + 100), static_cast<float>(y * 100 + 100));
}

class ControlledMaze2Test : public CollectTest
{
protected:
    std::unique_ptr<Board> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Board>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickPlace(const engVector& p) { ClickAndLeave(p.x + 100.0f, p.y + 100.0f); }
    std::string Saved(Board& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    std::vector<int> LitIds(Board& game)
    {
        std::vector<int> ids;
        for (int i : game.m_Targets)
            ids.push_back(game.ElementAt(i)->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};
} // namespace

TEST_F(ControlledMaze2Test, OnlyFreeCellsOfTheStartGroupLight)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> extra;
        std::vector<int> lit;
    };
    const Case cases[] = {
        // Cells 2 and 3 of group 0 light; 4 of group 1 does not; 5-7 of group 2 are passed through.
        {"the board free", {}, {2, 3}},
        // A piece on cell 2: neither lit nor passed; cell 3 is still reached round the detour.
        {"a piece on cell 2", {Piece(21, 200, 1, 0, 1, 0)}, {3}},
        // And one on cell 6 closes the detour too.
        {"pieces on cells 2 and 6", {Piece(21, 200, 1, 0, 1, 0), Piece(22, 200, 1, 1, 1, 1)}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = Board4();
        elements.push_back(Piece(20, 101, 0, 0, 2, 0));
        elements.insert(elements.end(), c.extra.begin(), c.extra.end());
        auto game = Start(elements);
        ClickPlace(Place(0, 0));
        EXPECT_EQ(LitIds(*game), c.lit);
        EXPECT_EQ(game->m_Phase, c.lit.empty() ? CControlledMaze_2::kIdle : CControlledMaze_2::kSelected);
        EXPECT_EQ(game->E(20).currentState, c.lit.empty() ? 1 : 3);
        for (int id : c.lit)
            EXPECT_EQ(game->E(id).currentState, 3) << id;
    }
}

TEST_F(ControlledMaze2Test, TheFirstRouteInPointsOrderIsTakenAndTheGoalWins)
{
    // Cell 1 lists (0, 1) before (1, 0): the detour down and along is searched first, though
    // the row is shorter.
    std::vector<std::string> elements = Board4();
    elements.push_back(Piece(20, 101, 0, 0, 2, 0));
    auto game = Start(elements);
    EXPECT_EQ(game->FindPath(Place(2, 0), game->CellAt(Place(0, 0))),
              (std::deque<engVector>{Place(0, 0), Place(0, 1), Place(1, 1), Place(2, 1), Place(2, 0)}));

    ClickPlace(Place(0, 0));
    ClickPlace(Place(2, 0));
    ASSERT_EQ(game->m_Phase, CControlledMaze_2::kGliding);
    bool passedDetour = false;
    RunWhile([&] {
        passedDetour = passedDetour || game->E(20).position == Place(1, 1);
        return game->m_Phase == CControlledMaze_2::kGliding;
    });
    EXPECT_TRUE(passedDetour);
    EXPECT_EQ(game->E(20).position, Place(2, 0));
    driver().Frame();
    EXPECT_TRUE(game->IsSolved());

    // A Reset puts the load back, unsolved; the saved text is a fresh load's.
    game->Reset();
    driver().Frame();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->E(20).position, Place(0, 0));
    const std::string reset = Saved(*game);
    EXPECT_EQ(reset, Saved(*Start(elements)));
}

TEST_F(ControlledMaze2Test, AClickElsewherePutsThePieceDown)
{
    std::vector<std::string> elements = Board4();
    elements.push_back(Piece(20, 101, 0, 0, 2, 0));
    auto game = Start(elements);
    ClickPlace(Place(0, 0));
    ASSERT_EQ(game->m_Phase, CControlledMaze_2::kSelected);
    ClickPlace(Place(3, 0)); // cell 4, of another group
    EXPECT_EQ(game->m_Phase, CControlledMaze_2::kIdle);
    EXPECT_EQ(game->E(20).position, Place(0, 0));
    EXPECT_EQ(game->E(20).currentState, 1);
    EXPECT_EQ(game->E(3).currentState, 1);
}

TEST_F(ControlledMaze2Test, InputOpensPastFiveHundredMilliseconds)
{
    std::vector<std::string> elements = Board4();
    elements.push_back(Piece(20, 101, 0, 0, 2, 0));
    auto game = Start(elements, false);
    driver().Frame(0.5f - 0.016f - 0.032f);
    ClickPlace(Place(0, 0)); // its release comes at 500 ms of play
    EXPECT_EQ(game->m_Phase, CControlledMaze_2::kIdle);
    ClickPlace(Place(0, 0));
    EXPECT_EQ(game->m_Phase, CControlledMaze_2::kSelected);
}

TEST_F(ControlledMaze2Test, ASaveMidGlideRecordsTheDestination)
{
    std::vector<std::string> elements = Board4();
    elements.push_back(Piece(20, 101, 0, 0, 3, 1));
    auto game = Start(elements);
    ClickPlace(Place(0, 0));
    ClickPlace(Place(2, 0));
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CControlledMaze_2::kGliding);
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->E(20).position, Place(2, 0));

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(20).position, Place(2, 0));
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
}

TEST_F(ControlledMaze2Test, ASaveInTheLastGlideRestoresAWonBoard)
{
    std::vector<std::string> elements = Board4();
    elements.push_back(Piece(20, 101, 0, 0, 2, 0));
    auto game = Start(elements);
    ClickPlace(Place(0, 0));
    ClickPlace(Place(2, 0));
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CControlledMaze_2::kGliding);
    const std::string text = Saved(*game);

    auto restored = Start(elements, false);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(20).position, Place(2, 0));
    EXPECT_TRUE(restored->IsSolved()) << "won before input opens";
    EXPECT_EQ(Saved(*restored), WithSolvedMark(text)) << "the same state, written solved";
    driver().Frames(40);
    EXPECT_TRUE(restored->IsWon());
}

TEST_F(ControlledMaze2Test, ABoardWithoutCellsOrPiecesIsLogged)
{
    auto game = Start({Element(1, 0, "square", 0, 0, "")});
    const std::string log = Log();
    EXPECT_NE(log.find("CControlledMaze_2 game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("cells (mutex 1..99)"), std::string::npos) << log;
    EXPECT_NE(log.find("pieces (mutex above 100)"), std::string::npos) << log;
}

} // namespace controlled_maze_2_test
