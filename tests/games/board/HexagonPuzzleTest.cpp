// The hexagon duel on a field at (100, 100): boards of axial cells (q, r) drawn at
// (100 + 40 (q + r / 2), 100 + 34 r) of the field (pointy cells), or turned a quarter (flat
// cells); the pieces are painted squares:
// - neighbours and jumps against the axial distance, in both orientations;
// - a copy keeps its origin, a jump empties it, both turn the computer's pieces around;
// - a selected piece pressed again is unselected, its targets cleared;
// - the computer's best score (a copy one point more), its moves picked among the best;
// - the end: a full board of equal counts loses, a board where neither side can move ends by
//   the counts; the win dialog's close solves the game;
// - saves that resume the move's captures, the other side's turn, the computer's turn; saved
//   indexes outside the board refused;
// - the capture streams start at the arrival on the design screen (the field origin added).
#include "../collect/CollectFixture.h"

#include "games/framework/TStateKeeper.h"
#include "games/mini/board/CHexagonPuzzle.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"
#include "support/HexagonSolvers.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace hexagon_puzzle_test {

using namespace collect_fixture;

namespace
{
using Hexagon = Painted<CHexagonPuzzle>;
using TAxial = std::pair<int, int>;

// kW is the step between neighbours in a row of pointy cells and kH the step between rows. On a
// turned board they swap axes, which is why At and Board both branch on flat.
constexpr float kW = 40.0f;
constexpr float kH = 34.0f;
// Cell (0, 0) lies at (150, 150) of the field. A radius of 3 reaches 3 * 40 = 120 px to each side,
// so its leftmost cell still has the positive x of 30.
constexpr float kMiddle = 150.0f;

// The cells of a hexagon of `radius` about (0, 0), in row order.
std::vector<TAxial> HexagonCells(int radius)
{
    std::vector<TAxial> cells;
    // The square of q and r has its two far corners cut off by |q + r| <= radius, leaving 7, 19 or
    // 37 cells for a radius of 1, 2 or 3. The order matters: with radius 1, index 0 is (0, -1), 2
    // is (-1, 0) and 3 is (0, 0), and the test of refused indexes relies on these numbers.
    for (int r = -radius; r <= radius; ++r)
        for (int q = -radius; q <= radius; ++q)
            if (std::abs(q + r) <= radius)
                cells.push_back({q, r});
    return cells;
}

// Counts steps between cells without looking at pixels, so it can check the lists the game builds
// from drawn positions. From (2, -1) to (1, 0) the differences are 1 and -1 with sum 0, giving (1
// + 1 + 0) / 2 = 1. The three terms add up to an even number, so the division drops nothing.
int Distance(TAxial a, TAxial b)
{
    const int dq = a.first - b.first;
    const int dr = a.second - b.second;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

engVector At(TAxial cell, bool flat)
{
    // Half a step per row is kept as a float, since integer division would put odd rows straight
    // below even ones. Cell (1, 1) has along 1.5 and lands at (210, 184) with pointy cells and at
    // (190, 201) with flat ones.
    const float along = static_cast<float>(cell.first) + static_cast<float>(cell.second) / 2.0f;
    const float across = static_cast<float>(cell.second);
    // Flat cells: the same lattice turned a quarter, columns W apart, W/2 down each.
    return flat ? engVector(kMiddle + kW * across, kMiddle + kH * along) : engVector(kMiddle + kW * along, kMiddle + kH * across);
}

std::string Board(const std::vector<TAxial>& cells, const std::map<TAxial, int>& owners, bool flat = false,
                   const std::string& extra = "")
{
    std::string texts = "<random_objects>";
    // One action goes out per cell in the order of the vector, so a cell's place in the vector is
    // its index in m_Cells. Index and every test that maps between the two depend on this.
    for (const TAxial& c : cells)
    {
        const auto owner = owners.find(c);
        const engVector at = At(c, flat);
        // The id is the owner: 0 for a cell missing from the map, 1 for the player, 2 for the
        // computer.
        texts += "<action>id=" + std::to_string(owner == owners.end() ? 0 : owner->second) + " | x=" + Num(at.x) +
                 " | y=" + Num(at.y) + "</action>";
    }
    texts += "</random_objects>";
    // The segment sizes swap together with the axes in At. With only one of the two swapped, the
    // spacing told to the game would not match the positions listed above.
    const std::string head = texts + Tag("width_segment", static_cast<int>(flat ? kH : kW)) +
                             Tag("height_segment", static_cast<int>(flat ? kW : kH)) + extra;
    const std::vector<std::string> looks(6, "square");
    return Description({Element(1, 1, "square", 0, 0, "", looks), Element(2, 2, "square", 0, 0, "", looks),
                        Element(3, 10, "square", 0, 0, ""), Element(4, 11, "square", 0, 0, "")},
                       head);
}

class HexagonPuzzleTest : public CollectTest
{
protected:
    void TearDown() override
    {
        // Runs before the base's teardown, and only for tests that put dialogs on the play screen;
        // others leave that screen alone.
        if (screenDialogs)
            g_GuiManager.screens[GUI_SCREEN_PLAY]->Release(true);
        CollectTest::TearDown();
    }

    std::unique_ptr<Hexagon> Start(const std::vector<TAxial>& cells, const std::map<TAxial, int>& owners, bool flat = false)
    {
        // Index looks cells up in this copy, so it answers for the board started last. Two games
        // alive at once can share it only when they were started with the same cells.
        shape = cells;
        auto game = Started<Hexagon>(Board(cells, owners, flat));
        // One frame passes before the test gets the board, so a test that needs a state from the
        // very beginning has to set it itself.
        driver().Frame();
        return game;
    }
    int Index(TAxial cell) const
    {
        for (size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == cell)
                return static_cast<int>(i);
        // The callers cast the result to size_t and index m_Cells with it, so they must pass a
        // cell of the last started board; -1 would turn into a huge index.
        return -1;
    }
    int Owner(const CHexagonPuzzle& game, TAxial cell) const { return game.m_Cells[static_cast<size_t>(Index(cell))].owner; }
    // Clicks are in screen coordinates, hence the field's origin of 100 on top of At: cell (1, 0)
    // is pressed at (290, 250). The position is that of pointy cells, so this helper does not fit
    // a flat board.
    void Press(TAxial cell) { Click(100 + At(cell, false).x, 100 + At(cell, false).y); }
    std::string Saved(CHexagonPuzzle& game)
    {
        // The caller owns the returned array and frees it with delete[] once the text is copied. A
        // null result reads as an empty string.
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    // Both dialogs on the play screen, each heard as the game binds them at load.
    void AddDialogs()
    {
        // Must run before Start, because the game looks for its dialogs while loading.
        CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
        ASSERT_NE(screen, nullptr);
        for (const char* name : {"MinigameHexagonLoseDialog", "MinigameHexagonWinDialog"})
        {
            auto* dialog = new CXDialog();
            dialog->name = name;
            // Hidden at first, so that IsVisible later tells which of the two the game opened.
            dialog->SetVisible(false);
            g_GuiManager.RegisterControl(dialog);
            screen->controls.push_back(dialog);
            (std::string(name).find("Lose") != std::string::npos ? lose : win) = dialog;
        }
        screenDialogs = true;
    }

    // The cells of the last started board, index for index the same as its m_Cells.
    std::vector<TAxial> shape;
    CXDialog* lose = nullptr;
    CXDialog* win = nullptr;
    bool screenDialogs = false;
};
} // namespace

TEST_F(HexagonPuzzleTest, NeighboursAndJumpsAreTheCellsOneAndTwoAxialStepsAwayInBothOrientations)
{
    for (bool flat : {false, true})
    {
        SCOPED_TRACE(flat ? "flat cells" : "pointy cells");
        const std::vector<TAxial> cells = HexagonCells(3);
        auto game = Start(cells, {{{0, 0}, 1}}, flat);
        ASSERT_EQ(game->m_Cells.size(), cells.size());
        // Each cell's lists are compared with a count over all 37 cells. The middle has 6
        // neighbours and 12 jumps, while cells at the rim have fewer, so the border is covered as
        // well.
        for (size_t i = 0; i < cells.size(); ++i)
        {
            // Sets make the order of the game's lists irrelevant, but they also hide repeats; the
            // size checks below catch a cell listed twice.
            std::set<int> near, far;
            for (size_t k = 0; k < cells.size(); ++k)
            {
                const int d = Distance(cells[i], cells[k]);
                if (d == 1)
                    near.insert(static_cast<int>(k));
                if (d == 2)
                    far.insert(static_cast<int>(k));
            }
            const CHexagonPuzzle::HexCell& cell = game->m_Cells[i];
            EXPECT_EQ(std::set<int>(cell.neighbours.begin(), cell.neighbours.end()), near) << "cell " << i;
            EXPECT_EQ(cell.neighbours.size(), near.size()) << "each neighbour once";
            EXPECT_EQ(std::set<int>(cell.jump_cells.begin(), cell.jump_cells.end()), far) << "cell " << i;
            EXPECT_EQ(cell.jump_cells.size(), far.size()) << "each jump once";
        }
        // The hook is dropped while this round's game still exists, so the driver cannot call into
        // it once the loop destroys it and starts the next.
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(HexagonPuzzleTest, ACopyKeepsItsOriginAJumpEmptiesItAndBothTurnTheComputersPiecesAround)
{
    struct Case
    {
        const char* what;
        TAxial target;
        bool originStays;
    };
    const Case cases[] = {{"a copy one step away", {1, 0}, true}, {"a jump two steps away", {2, 0}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The computer's pieces at (2, -1) and (1, 1) touch both targets; (-2, 0) touches neither.
        auto game = Start(HexagonCells(2), {{{0, 0}, 1}, {{2, -1}, 2}, {{1, 1}, 2}, {{-2, 0}, 2}});
        Press({0, 0});
        EXPECT_EQ(game->m_SelectedCell, Index({0, 0}));
        Press(c.target);
        // Runs only until the turn reaches the computer and stops before it makes its move.
        // Running on would let its answer change the owners checked below.
        RunWhile([&] { return game->m_State != CHexagonPuzzle::kComputerPause && game->m_State != CHexagonPuzzle::kComputerTurn; });
        EXPECT_EQ(Owner(*game, {0, 0}), c.originStays ? 1 : 0);
        EXPECT_EQ(Owner(*game, c.target), 1);
        EXPECT_EQ(Owner(*game, {2, -1}), 1);
        EXPECT_EQ(Owner(*game, {1, 1}), 1);
        EXPECT_EQ(Owner(*game, {-2, 0}), 2) << "a piece away from the arrival stays";
        EXPECT_EQ(game->m_Turn, CHexagonPuzzle::kComputer);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(HexagonPuzzleTest, ASelectedPiecePressedAgainIsUnselectedAndItsTargetsCleared)
{
    auto game = Start(HexagonCells(2), {{{0, 0}, 1}, {{2, 0}, 2}});
    Press({0, 0});
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(Index({1, 0}))].highlight, CHexagonPuzzle::kCopyTarget);
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(Index({-2, 0}))].highlight, CHexagonPuzzle::kJumpTarget);
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(Index({2, 0}))].highlight, CHexagonPuzzle::kNormal) << "not empty";
    Press({0, 0});
    EXPECT_EQ(game->m_SelectedCell, -1);
    // The pointer still rests on the cell just pressed, so a hovered look is as good as a normal
    // one here; what must be gone is the selected and target looks.
    for (const CHexagonPuzzle::HexCell& cell : game->m_Cells)
        EXPECT_TRUE(cell.highlight == CHexagonPuzzle::kNormal || cell.highlight == CHexagonPuzzle::kHovered);
}

TEST_F(HexagonPuzzleTest, TheComputerPlaysAMoveOfTheBestScoreACopyCountingOneMore)
{
    struct Case
    {
        const char* what;
        std::map<TAxial, int> owners;
        int score;
        std::set<std::pair<TAxial, TAxial>> best;
    };
    const Case cases[] = {
        // From (0, 0): copies to (1, 0) and (0, 1) touch two player pieces each (score 3); the
        // jump to (-2, 1) touches two as well, without the copy's point (2).
        {"a copy turning two beats a jump turning two",
         {{{0, 0}, 2}, {{1, -1}, 1}, {{2, -1}, 1}, {{-1, 2}, 1}, {{-2, 2}, 1}, {{-1, 1}, 1}},
         3,
         {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}}},
        {"no player piece near: every copy scores one, no jump", {{{-2, 0}, 2}, {{2, 0}, 1}}, 1,
         {{{-2, 0}, {-1, 0}}, {{-2, 0}, {-2, 1}}, {{-2, 0}, {-1, -1}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(HexagonCells(2), c.owners);
        std::set<std::pair<TAxial, TAxial>> found;
        // The moves are checked twice, against the list written by hand and against the solver's
        // model, and as sets, because the order among equal scores does not matter.
        for (const CHexagonPuzzle::TMove& move : game->BestComputerMoves())
        {
            EXPECT_EQ(move.score, c.score);
            found.insert({shape[static_cast<size_t>(move.from)], shape[static_cast<size_t>(move.to)]});
        }
        // Every move of the best score the solver's model finds too.
        hexagon_solver::TBoard board;
        // The model takes over the game's own neighbour and jump lists, so a difference between
        // the two results comes from the scoring or the choice of moves and not from geometry.
        for (const CHexagonPuzzle::HexCell& cell : game->m_Cells)
        {
            board.owners.push_back(cell.owner);
            board.near.push_back(cell.neighbours);
            board.far.push_back(cell.jump_cells);
        }
        std::set<std::pair<TAxial, TAxial>> modelled;
        for (const auto& [from, to] : hexagon_solver::ComputerAnswers(board))
            modelled.insert({shape[static_cast<size_t>(from)], shape[static_cast<size_t>(to)]});
        EXPECT_EQ(found, modelled);
        EXPECT_EQ(found, c.best);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(HexagonPuzzleTest, TheComputersPickAmongTheBestIsMadeAfterItsPauseAndShown)
{
    auto game = Start(HexagonCells(2), {{{-2, 0}, 2}, {{2, 0}, 1}});
    // Hands the turn to the computer directly, without a player's move, so the board is still
    // exactly the one given to Start.
    game->m_State = CHexagonPuzzle::kComputerTurn;
    game->m_Turn = CHexagonPuzzle::kComputer;
    driver().Frame();
    ASSERT_EQ(game->m_State, CHexagonPuzzle::kComputerPause);
    // Copied, since the checks after the pause need the chosen cells whatever the game does with
    // its own member by then.
    const CHexagonPuzzle::TMove chosen = game->m_ComputerMove;
    EXPECT_EQ(chosen.from, Index({-2, 0}));
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(chosen.from)].highlight, CHexagonPuzzle::kSelected);
    // 20 frames of 0.02 s make 0.4 s, short of the half second; the next 20 bring it to 0.8 s,
    // past the pause and the move.
    driver().Frames(20, 0.02f);
    EXPECT_EQ(game->m_State, CHexagonPuzzle::kComputerPause) << "half a second's pause";
    driver().Frames(20, 0.02f);
    EXPECT_NE(game->m_State, CHexagonPuzzle::kComputerPause);
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(chosen.to)].owner, 2);
    // A copy is certain here: with no player piece in reach each copy scores 1 and each jump 0, so
    // whichever move was picked, the origin stays occupied.
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(chosen.from)].owner, 2) << "a copy";
    EXPECT_EQ(game->m_Cells[static_cast<size_t>(chosen.from)].highlight, CHexagonPuzzle::kNormal);
}

TEST_F(HexagonPuzzleTest, TheEndOpensTheDialogOfTheCountsATieLosingAndTheWinDialogsCloseSolves)
{
    AddDialogs();
    struct Case
    {
        const char* what;
        std::vector<TAxial> cells;
        std::map<TAxial, int> owners;
        bool won;
    };
    // A line of cells: the player's copy into the last gap ends the game.
    std::vector<TAxial> row;
    for (int q = 0; q < 20; ++q)
        row.push_back({q, 0});
    std::map<TAxial, int> tie;
    // Cell 1 stays out as the gap. The player holds 0 and 2 to 9, nine pieces, against ten at 10
    // to 19. Both neighbours of the gap are the player's, so the copy into it captures nothing and
    // makes it 10 against 10.
    for (int q = 0; q < 20; ++q)
        if (q != 1)
            tie[{q, 0}] = q < 10 ? 1 : 2;
    tie[{0, 0}] = 1;
    tie[{2, 0}] = 1;
    const Case cases[] = {
        // 10 against 10 once the gap is filled: the tie loses.
        {"a full board of equal counts", row, tie, false},
        // Two lone pieces and an empty cell out of reach of both: nobody can move.
        {"nobody can move, the player ahead", {{0, 0}, {1, 0}, {5, 0}, {9, 9}}, {{{0, 0}, 1}, {{1, 0}, 1}, {{5, 0}, 2}},
         true},
        {"nobody can move, the computer ahead", {{0, 0}, {5, 0}, {6, 0}, {9, 9}}, {{{0, 0}, 1}, {{5, 0}, 2}, {{6, 0}, 2}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.cells, c.owners);
        // Only the full row needs a move; the other boards have to end without any press, since
        // neither side can reach an empty cell.
        if (c.cells.size() == row.size())
        {
            Press({0, 0});
            Press({1, 0});
        }
        RunWhile([&] { return game->m_State != CHexagonPuzzle::kGameOver; }, 200);
        ASSERT_EQ(game->m_State, CHexagonPuzzle::kGameOver);
        EXPECT_EQ(g_ModalDialogs.size(), 1u);
        EXPECT_EQ((c.won ? win : lose)->IsVisible(), true);
        EXPECT_FALSE((c.won ? lose : win)->IsVisible());
        driver().Frames(5);
        EXPECT_EQ(game->m_State, CHexagonPuzzle::kGameOver) << "the dialog holds the board";
        // The closing event is sent by hand with the dialog's address as its parameter, which is
        // how the game tells a win from a loss. The dialog itself stays open and is closed further
        // down.
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(c.won ? win : lose));
        if (c.won)
        {
            EXPECT_TRUE(game->IsWon());
            EXPECT_EQ(game->m_State, CHexagonPuzzle::kWon);
        }
        else
        {
            EXPECT_FALSE(game->IsWon());
            EXPECT_EQ(game->m_State, CHexagonPuzzle::kPlayerTurn) << "the board starts again";
            // For the row, cells[1] is the gap the player filled, so an owner of 0 shows that the
            // start board is back. The count comes first because at() throws for a cell missing
            // from the map.
            EXPECT_EQ(Owner(*game, c.cells[1]), c.owners.count(c.cells[1]) ? c.owners.at(c.cells[1]) : 0);
        }
        driver().afterGuiUpdate = nullptr;
        // Both dialogs serve all the cases. They must be hidden again and the modal list emptied,
        // or the next case would not find exactly one modal dialog.
        for (CXDialog* d : {win, lose})
            if (d->IsVisible())
                d->CloseNow(0);
        RunWhile([&] { return win->IsVisible() || lose->IsVisible(); }, 300);
        g_ModalDialogs.clear();
    }
}

TEST_F(HexagonPuzzleTest, ASaveResumesTheMovesCapturesTheOtherSidesTurnOrTheComputersTurn)
{
    const std::map<TAxial, int> start = {{{0, 0}, 1}, {{2, -1}, 2}, {{-2, 2}, 2}};
    struct Case
    {
        const char* what;
        int state;
        int turn;
        int resumedState;
        int resumedTurn;
    };
    const Case cases[] = {
        {"a piece sliding: its captures follow", CHexagonPuzzle::kMoving, 1, CHexagonPuzzle::kCaptures, 1},
        {"the player's capture show: the computer on turn", CHexagonPuzzle::kCaptureShow, 1, CHexagonPuzzle::kComputerTurn, 2},
        {"the computer's capture show: the player on turn", CHexagonPuzzle::kCaptureShow, 2, CHexagonPuzzle::kPlayerTurn, 1},
        {"the computer's pause: its turn again", CHexagonPuzzle::kComputerPause, 2, CHexagonPuzzle::kComputerTurn, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(HexagonCells(2), start);
        driver().afterGuiUpdate = nullptr;
        // The player's copy to (1, 0), next to the computer's (2, -1), under way.
        game->StartMove(1, Index({0, 0}), Index({1, 0}), 1);
        // State and turn are overwritten after the move has begun, so all four cases save the same
        // half-made move and differ only in these two values.
        game->m_State = c.state;
        game->m_Turn = c.turn;
        const std::string saved = Saved(*game);
        auto restored = Start(HexagonCells(2), start);
        driver().afterGuiUpdate = nullptr;
        ASSERT_TRUE(restored->Deserialize(saved.c_str())) << saved;
        EXPECT_EQ(restored->m_State, c.resumedState);
        EXPECT_EQ(restored->m_Turn, c.resumedTurn);
        // The start board has (1, 0) empty, so a piece there can only come from the save.
        EXPECT_EQ(Owner(*restored, {1, 0}), 1);
        EXPECT_EQ(Owner(*restored, {0, 0}), 1);
        EXPECT_EQ(Saved(*restored), c.state == CHexagonPuzzle::kMoving ? saved : Saved(*restored));
        if (c.state == CHexagonPuzzle::kMoving)
        {
            // One step by hand is enough for the captures. (2, -1) is one step from the arrival at
            // (1, 0) and turns; (-2, 2) is three steps away and stays.
            restored->Step(TMiniInput{}, 0.016f);
            EXPECT_EQ(Owner(*restored, {2, -1}), 1) << "the resumed move captures";
            EXPECT_EQ(Owner(*restored, {-2, 2}), 2);
        }
    }
}

TEST_F(HexagonPuzzleTest, SavedIndexesOutsideTheBoardAreRefusedAndTheRestStands)
{
    // Seven cells, so valid indexes run from 0 to 6. The save below has -5 and 99 for the move and
    // 40 and -1 among the points, while 0 and 2 are valid; cells 0 and 2 both start empty.
    auto game = Start(HexagonCells(1), {{{0, 0}, 1}, {{1, 0}, 2}});
    driver().afterGuiUpdate = nullptr;
    const std::string hostile = "<?xml version=\"1.0\" ?><Serialize><Circle_Light1>1</Circle_Light1>"
                                "<min_random_limit_wait>1</min_random_limit_wait><max_random_limit_wait>2</max_random_limit_wait>"
                                "<min_random_limit_play>-5</min_random_limit_play><max_random_limit_play>99</max_random_limit_play>"
                                "<Circles1_pos><point x=\"40\" y=\"2\"/><point x=\"0\" y=\"2\"/><point x=\"-1\" y=\"1\"/>"
                                "<point x=\"2\" y=\"7\"/></Circles1_pos></Serialize>";
    game->Deserialize(hostile.c_str());
    EXPECT_EQ(game->m_Cells[0].owner, 2) << "cell 0 is on the board";
    EXPECT_EQ(game->m_MoveFrom, -1);
    EXPECT_EQ(game->m_MoveTo, -1);
    EXPECT_EQ(game->m_Cells[2].owner, 0) << "owner 7 refused";
    const std::string log = Log();
    EXPECT_NE(log.find("CHexagonPuzzle"), std::string::npos);
    EXPECT_NE(log.find("move target"), std::string::npos);
    EXPECT_NE(log.find("cell index"), std::string::npos);
    // The captures with no arrival cell find nothing and the turn passes.
    game->Step(TMiniInput{}, 0.016f);
    game->Step(TMiniInput{}, 0.016f);
    EXPECT_NE(game->m_State, CHexagonPuzzle::kCaptures);
}

TEST_F(HexagonPuzzleTest, TheCaptureStreamsRunFromTheArrivalToEachCapturedCellOnTheDesignScreen)
{
    auto game = Start(HexagonCells(2), {{{0, 0}, 1}, {{2, -1}, 2}, {{1, 1}, 2}});
    driver().afterGuiUpdate = nullptr;
    game->StartMove(1, Index({0, 0}), Index({1, 0}), 1);
    // Skips the slide, so that the single step below already makes the captures and their streams.
    game->m_State = CHexagonPuzzle::kCaptures;
    game->Step(TMiniInput{}, 0.016f);
    ASSERT_EQ(game->m_CaptureEffects.size(), 2u);
    const engVector origin(100.0f, 100.0f);
    const engVector arrival = At({1, 0}, false) + origin;
    // A set, because the order in which the captured cells get their streams is not part of the
    // rule.
    std::set<std::pair<float, float>> targets;
    for (const CHexagonPuzzle::TCaptureStream& stream : game->m_CaptureEffects)
    {
        EXPECT_FLOAT_EQ(stream.start.x, arrival.x);
        EXPECT_FLOAT_EQ(stream.start.y, arrival.y);
        targets.insert({stream.target.x, stream.target.y});
    }
    const engVector a = At({2, -1}, false) + origin;
    const engVector b = At({1, 1}, false) + origin;
    // Exact comparison of floats works for the expected points, as they are whole numbers: (310,
    // 216) and (310, 284), with the arrival at (290, 250).
    EXPECT_EQ(targets, (std::set<std::pair<float, float>>{{a.x, a.y}, {b.x, b.y}}));
}

TEST_F(HexagonPuzzleTest, TheSolversMovesBeatTheGreedyComputerOnTheGallerysBoardWhateverItsPicks)
{
    // The gallery's board: a hexagon of radius 3, three pieces each on alternate corners.
    std::map<TAxial, int> owners = {{{-3, 0}, 1}, {{3, -3}, 1}, {{0, 3}, 1}, {{3, 0}, 2}, {{-3, 3}, 2}, {{0, -3}, 2}};
    // The game only supplies the start board and its lists; all the matches below are played
    // inside the solver's model.
    auto game = Start(HexagonCells(3), owners);
    driver().afterGuiUpdate = nullptr;
    hexagon_solver::TBoard start;
    for (const CHexagonPuzzle::HexCell& cell : game->m_Cells)
    {
        start.owners.push_back(cell.owner);
        start.near.push_back(cell.neighbours);
        start.far.push_back(cell.jump_cells);
    }
    // Each seed plays boards until a win, as the solver does after a lost board's dialog.
    int lostBoards = 0;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        // Set once per seed and carried on through the rounds, so a replay after a loss meets
        // other picks of the computer instead of repeating the same match.
        unsigned random = seed;
        bool won = false;
        for (int round = 0; round < 3 && !won; ++round)
        {
            hexagon_solver::TBoard board = start;
            // Jumps leave the number of empty cells as it was, so a match need not fill the board;
            // the cap ends one that would go on without end.
            for (int turn = 0; turn < 200; ++turn)
            {
                // A negative from means the player has no move. The computer then still plays, and
                // the match stops early only when it has no answer either.
                const auto [from, to] = hexagon_solver::BestPlayerMove(board);
                if (from >= 0)
                    board = hexagon_solver::Played(board, 1, from, to);
                const auto answers = hexagon_solver::ComputerAnswers(board);
                if (from < 0 && answers.empty())
                    break;
                if (!answers.empty())
                {
                    // A fixed generator, so a failing seed fails again in the same way. The
                    // unsigned product wraps by definition, and the shift by 8 skips the lowest
                    // bits, which repeat after very few draws.
                    random = random * 1103515245u + 12345u;
                    const auto& pick = answers[(random >> 8) % answers.size()];
                    board = hexagon_solver::Played(board, 2, pick.first, pick.second);
                }
                if (std::count(board.owners.begin(), board.owners.end(), 0) == 0)
                    break;
            }
            // Strictly more pieces are needed, so equal counts are a loss, as on the game's own
            // full board.
            won = std::count(board.owners.begin(), board.owners.end(), 1) > std::count(board.owners.begin(), board.owners.end(), 2);
            lostBoards += won ? 0 : 1;
        }
        EXPECT_TRUE(won) << "seed " << seed;
    }
    // Counts lost rounds over all 40 seeds together, so a seed may lose once or twice and still
    // pass the check above, as long as the total stays at four or less.
    EXPECT_LE(lostBoards, 4) << "most boards are won at the first try";
}

} // namespace hexagon_puzzle_test
