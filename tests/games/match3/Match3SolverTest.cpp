// The match-3 solver against a scripted board that shows no hint: a board with a click limit
// offers no replay then, so the solver makes a swap of two neighbouring stones; without a limit
// it waits for the replay and gives up when none comes.
#include "support/Match3Solvers.h"

#include <gtest/gtest.h>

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
} // namespace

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
