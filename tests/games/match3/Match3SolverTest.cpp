// The match-3 solver against scripted boards. One shows no hint: a board with a click limit
// offers no replay then, so the solver makes a swap of two neighbouring stones; without a limit
// it waits for the replay and gives up when none comes. One plays the stretch rules with a locked
// stone in a line.
#include "support/Match3Solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace match3_solver_test {
namespace
{
// A 2 x 2 board without a move; a press counts one move, and two moves win it.
class ScriptedBoard : public IGameController
{
public:
    explicit ScriptedBoard(int limit) : limit(limit) {}

    TSolverAnswer Ask(const std::string& kind, const std::string&) override
    {
        if (kind == "state")
            return TSolverAnswer::Parse("played=40 type=14 won=" + std::string(presses.size() >= 2 ? "1" : "0") + " finished=0");
        if (kind != "match3")
            return TSolverAnswer::Parse("found=0");
        return TSolverAnswer::Parse("count=4 w=2 h=2 busy=0 hint=0 h0=-1 h1=-1 sel=-1 score=0 limit=" + std::to_string(limit) +
                                    " clicks=" + std::to_string(presses.size() / 2) + " c0=0,0,10,10 c1=1,1,50,10 c2=2,2,10,50 c3=3,3,50,50");
    }
    void MoveTo(float x, float y) override { at = {x, y}; }
    void Button(bool down) override
    {
        if (down)
            presses.push_back(at);
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done, const std::function<void()>&) override { return done(); }
    void Settle() override {}
    std::string LastReport() override { return std::string(); }

    int limit = 0;
    std::pair<float, float> at;
    std::vector<std::pair<float, float>> presses;
};

// A 3 x 3 board of the stretch rules, cells of 40 from (100, 100): column 0 dragged two cells
// down or column 1 one cell down makes a line, but the stone of cell 3 is locked, so the board
// refuses column 0. The drag of column 1 wins it.
class StretchBoard : public IGameController
{
public:
    TSolverAnswer Ask(const std::string& kind, const std::string&) override
    {
        if (kind == "state")
            return TSolverAnswer::Parse("played=40 type=14 won=" + std::string(won ? "1" : "0") + " finished=0");
        if (kind != "match3")
            return TSolverAnswer::Parse("found=0");
        std::string board = "count=9 w=3 h=3 busy=0 rules=3 min=3 score=0 fixed=3";
        const int kinds[9] = {1, 0, 0, 0, 2, 1, 2, 1, 2};
        for (int cell = 0; cell < 9; ++cell)
            board += " c" + std::to_string(cell) + "=" + std::to_string(cell) + "," + std::to_string(kinds[cell]) + "," +
                     std::to_string(100 + 40 * (cell % 3)) + "," + std::to_string(100 + 40 * (cell / 3));
        return TSolverAnswer::Parse(board);
    }
    void MoveTo(float x, float y) override
    {
        if (down && moves.empty())
            firstStep = std::hypot(x - at.first, y - at.second);
        at = {x, y};
        if (down)
            moves.push_back(at);
    }
    void Button(bool press) override
    {
        down = press;
        if (press) {
            presses.push_back(at);
            moves.clear();
        } else if (presses.back() == std::make_pair(140.0f, 100.0f) && std::fabs(at.first - 140.0f) < 1.0f &&
                   std::fabs(at.second - 140.0f) < 1.0f) {
            won = true;
        }
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done, const std::function<void()>&) override { return done(); }
    void Settle() override {}
    std::string LastReport() override { return std::string(); }

    bool down = false;
    bool won = false;
    float firstStep = 0.0f;
    std::pair<float, float> at;
    std::vector<std::pair<float, float>> presses;
    std::vector<std::pair<float, float>> moves;
};
} // namespace

// The board takes a drag only once the pointer is 8 pixels from the press, and moves the line
// from there: a first step of a whole cell would leave it a cell short.
TEST(Match3SolverTest, AStretchDragLeavesLinesWithALockedStoneAndStartsWithAShortStep)
{
    StretchBoard board;
    std::string why;
    EXPECT_TRUE(SolveMatch3(board, &why)) << why;
    ASSERT_FALSE(board.presses.empty());
    EXPECT_EQ(board.presses.front(), std::make_pair(140.0f, 100.0f)) << "the first drag took the column of the locked stone";
    EXPECT_EQ(board.presses.size(), 1u);
    EXPECT_GT(board.firstStep, 8.0f);
    EXPECT_LT(board.firstStep, 20.0f);
}

TEST(Match3SolverTest, ABoardWithoutAHintIsPlayedOnOnlyUnderAClickLimit)
{
    ScriptedBoard limited(20);
    std::string why;
    EXPECT_TRUE(SolveMatch3(limited, &why)) << why;
    ASSERT_EQ(limited.presses.size(), 2u);
    EXPECT_EQ(limited.presses[0], std::make_pair(10.0f, 10.0f)) << "the first stone of the first row";
    EXPECT_EQ(limited.presses[1], std::make_pair(50.0f, 10.0f)) << "its neighbour";

    ScriptedBoard free(0);
    EXPECT_FALSE(SolveMatch3(free, &why));
    EXPECT_TRUE(free.presses.empty());
    EXPECT_NE(why.find("a hint on the match-3 board"), std::string::npos) << why;
}
} // namespace match3_solver_test
