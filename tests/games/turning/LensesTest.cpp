// The lenses, a field at (100, 100) with painted squares of 64 x 64 (hot spot in the middle):
// lenses (mutex 1) at field x 100, 200 and 300 on y 100, goal places (mutex 201) at some of
// those places:
// - two presses exchange two lenses, gliding each at its own speed; the same lens twice drops
//   the selection;
// - a goal place sums the value of the first element on it with its own, exactly; listed
//   before its lens it finds itself and counts its own value twice; the exchange after which
//   every sum is right wins; the place is drawn at its own size;
// - a save ends a running exchange; the saved text restored saves alike, won when every sum is
//   right; a speed of 0 arrives at once, logged.
#include "../collect/CollectFixture.h"

#include "games/framework/TElementLook.h"
#include "games/mini/turning/CLenses.h"
#include "support/SolvedMark.h"

namespace lenses_test {

using namespace collect_fixture;

namespace
{
using Lenses = Painted<CLenses>;

std::string Lens(int id, float x, float value, float speed = 1.0f)
{
    return Element(id, 1, "square", x, 100,
                   "<max_height>" + Num(value) + "</max_height><speed>" + Num(speed) + "</speed>");
}

std::string Goal(int id, float x, float own, float need)
{
    return Element(id, 201, "look_a", x, 100, "<max_height>" + Num(own) + "</max_height><min_height>" + Num(need) + "</min_height>");
}

class LensesTest : public CollectTest
{
protected:
    std::unique_ptr<Lenses> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Lenses>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(float fieldX)
    {
        driver().MoveMouse(static_cast<int>(fieldX + 100.0f), 200);
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    // Presses on two lenses, then frames until the exchange has ended.
    void Exchange(Lenses& game, float a, float b)
    {
        Press(a);
        Press(b);
        for (int i = 0; i < 600 && game.IsMidMove(); ++i)
            driver().Frame();
        driver().Frame();
    }
};
} // namespace

TEST_F(LensesTest, TwoPressesExchangeTwoLensesAtTheirOwnSpeeds)
{
    // Lens 1 glides at 333 px/s, lens 2 at 666 px/s: 100 px take 0.3 s and 0.15 s.
    auto game = Start({Lens(1, 100, 3, 1.0f), Lens(2, 200, 5, 2.0f), Lens(3, 300, 7), Goal(9, 400, 0, 1)});
    Press(100);
    EXPECT_EQ(game->E(1).currentState, CLenses::kLensSelected);
    Press(200);
    ASSERT_EQ(game->m_Phase, CLenses::kExchanging);
    for (int i = 0; i < 10; ++i)
        driver().Frame(0.02f);
    EXPECT_FLOAT_EQ(game->E(2).drawPosition.x, 100.0f) << "the faster one has arrived";
    EXPECT_GT(game->E(1).drawPosition.x, 100.0f);
    EXPECT_LT(game->E(1).drawPosition.x, 200.0f);
    Press(300);
    EXPECT_EQ(game->E(3).currentState, 2) << "no press is taken during an exchange";
    for (int i = 0; i < 20; ++i)
        driver().Frame(0.02f);
    EXPECT_EQ(game->m_Phase, CLenses::kWaiting);
    EXPECT_EQ(game->E(1).position, (engVector{200, 100}));
    EXPECT_EQ(game->E(2).position, (engVector{100, 100}));
    EXPECT_EQ(game->E(1).currentState, CLenses::kLensIdle);
    // The same lens twice: back to idle, nothing selected.
    Press(300);
    Press(300);
    EXPECT_EQ(game->m_Phase, CLenses::kWaiting);
    EXPECT_EQ(game->m_Exchange.Selected(), -1);
    EXPECT_NE(game->E(3).currentState, CLenses::kLensSelected);
}

TEST_F(LensesTest, GoalSumsAreExactAndAPlaceBeforeItsLensCountsItselfTwice)
{
    // Lenses 1 (value 3) and 2 (value 5) are exchanged; the goal place has its own value 4.
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        float sum;
        bool won;
    };
    const Case cases[] = {
        {"lens and place add up", {Lens(1, 100, 3), Lens(2, 200, 5), Goal(9, 200, 4, 7)}, 7, true},
        {"off by a quarter", {Lens(1, 100, 3), Lens(2, 200, 5), Goal(9, 200, 4, 7.25f)}, 7, false},
        {"the place listed first finds itself", {Goal(9, 200, 4, 7), Lens(1, 100, 3), Lens(2, 200, 5)}, 8, false},
        {"found first and asking for it", {Goal(9, 200, 4, 8), Lens(1, 100, 3), Lens(2, 200, 5)}, 8, true},
        {"no lens on the place: itself", {Lens(1, 100, 3), Lens(2, 300, 5), Goal(9, 200, 4, 7)}, 8, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.elements);
        const size_t goal = static_cast<size_t>(game->IndexOf(&game->E(9)));
        Exchange(*game, 100, game->E(2).position.x);
        EXPECT_FLOAT_EQ(game->m_Sums[goal], c.sum);
        EXPECT_EQ(game->IsWon(), c.won);
        TElementLook look;
        ASSERT_TRUE(game->LookOf(static_cast<int>(goal), look));
        EXPECT_FLOAT_EQ(look.scale, 1.0f) << "a place is drawn at its size, not stretched by its sum";
    }
}

TEST_F(LensesTest, ASaveEndsARunningExchangeAndItsTextComesBackAlike)
{
    const std::vector<std::string> board = {Lens(1, 100, 3), Lens(2, 200, 5), Goal(9, 300, 0, 5)};
    auto game = Start(board);
    Press(100);
    Press(200);
    ASSERT_TRUE(game->IsMidMove());
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    EXPECT_FALSE(game->IsMidMove());
    EXPECT_EQ(game->E(1).drawPosition, (engVector{200, 100})) << "drawn at its place";
    EXPECT_NE(text.find("<eng_vector x=\"200\" y=\"100\">"), std::string::npos) << text;
    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).position, (engVector{200, 100}));
    EXPECT_EQ(restored->E(2).position, (engVector{100, 100}));
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    // A lens restored onto the goal place counts there.
    const std::string onGoal = "<Serialize><eng_vec_array size=\"6\"><eng_vector x=\"100\" y=\"100\"/><eng_vector x=\"0\" "
                               "y=\"0\"/><eng_vector x=\"300\" y=\"100\"/><eng_vector x=\"0\" y=\"0\"/><eng_vector x=\"300\" "
                               "y=\"100\"/><eng_vector x=\"0\" y=\"0\"/></eng_vec_array></Serialize>";
    ASSERT_TRUE(restored->Deserialize(onGoal.c_str()));
    EXPECT_FLOAT_EQ(restored->m_Sums[2], 5.0f);
    EXPECT_FALSE(restored->Deserialize("<serialize/>"));
}

TEST_F(LensesTest, AWinningExchangeCaughtByASaveRestoresWonWithoutAnotherExchange)
{
    // The exchange that puts the 5 on the goal place is under way when the save ends it; the
    // restored game, every sum right, is won on its next update.
    const std::vector<std::string> board = {Lens(1, 100, 3), Lens(2, 300, 5), Goal(9, 100, 0, 5)};
    auto game = Start(board);
    Press(100);
    Press(300);
    ASSERT_TRUE(game->IsMidMove());
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    ASSERT_EQ(game->m_Phase, CLenses::kWon);
    ASSERT_FALSE(game->IsWon()) << "the flag follows on the next update";
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->m_Phase, CLenses::kWon);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text)) << "the same state, written solved";
    delete[] again;
}

TEST_F(LensesTest, ALensWithoutSpeedArrivesAtOnceAndIsLogged)
{
    auto game = Start({Lens(1, 100, 3, 0.0f), Lens(2, 200, 5), Goal(9, 200, 4, 7)});
    EXPECT_NE(Log().find("CLenses game_n=9: the lens 1 has a speed of 0; it arrives at once"), std::string::npos) << Log();
    Exchange(*game, 100, 200);
    EXPECT_FALSE(game->IsMidMove());
    EXPECT_TRUE(game->IsWon());
}

} // namespace lenses_test
