// The pieces about a centre at field (300, 200), design (400, 300), on a field at (100, 100);
// pieces are painted squares of 64 x 64 (hot spot in the middle). Piece 1 stands right of the
// centre facing out, piece 2 below it facing in (their edges meet at (400, 300) of the field),
// piece 3 left of it facing out: 1 and 2 swap, 1 and 3 (opposite rays) do not.
// - the pair test, by a table; the choice on the release;
// - the travel on the circle of the mean radius into the other's place and angle;
// - the win only on exact places; the save during a travel writes places.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CHalfSwap.h"
#include "support/SolvedMark.h"

#include <cmath>

namespace half_swap_test {

using namespace collect_fixture;

namespace
{
constexpr float kPi = 3.1415927f;

using Pieces = Painted<CHalfSwap>;

std::string Piece(int id, float x, float y, bool inward, float needX, float needY)
{
    return Element(id, 1, "square", x, y, Tag("accept_good_state", inward ? 1 : 0) + Point("need_position", needX, needY));
}

// Pieces 1 and 2 each wanting the other's place; piece 3 in place (or `offset` off it).
std::vector<std::string> Board(float secondRadius = 100.0f, float offset = 0.0f)
{
    return {Piece(1, 400, 200, false, 300, 200 + secondRadius), Piece(2, 300, 200 + secondRadius, true, 400, 200),
            Piece(3, 200, 200, false, 200 + offset, 200)};
}

std::string Head()
{
    return Point("border_local_position", 300, 200) + "<step>3</step><coeff_swap>6</coeff_swap>\n";
}

class HalfSwapTest : public CollectTest
{
protected:
    std::unique_ptr<Pieces> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Pieces>(Description(elements, Head()));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Design places of the pieces of Board().
    static constexpr float kRightX = 500, kRightY = 300, kBelowX = 400, kBelowY = 400, kLeftX = 300, kLeftY = 300;
};
} // namespace

TEST_F(HalfSwapTest, OnlyPiecesAtRightAnglesWhoseEdgesMeetSwap)
{
    struct Case
    {
        const char* what;
        float secondRadius; // of piece 2
        float x, y;         // of the second pick
        bool swaps;
    };
    const Case cases[] = {
        {"rays at right angles, edges meeting", 100, kBelowX, kBelowY, true},
        {"edges 4 apart still meet", 104, kBelowX, kBelowY + 4, true},
        {"edges 6 apart do not", 106, kBelowX, kBelowY + 6, false},
        {"opposite rays", 100, kLeftX, kLeftY, false},
        {"the same piece twice", 100, kRightX, kRightY, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Board(c.secondRadius));
        driver().MoveMouse(static_cast<int>(kRightX), static_cast<int>(kRightY));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        EXPECT_EQ(game->m_Exchange.Selected(), -1) << "the press chooses nothing";
        driver().ButtonUp();
        driver().Frame();
        EXPECT_EQ(game->m_Exchange.Selected(), 0) << "the release does";
        EXPECT_EQ(game->E(1).currentState, 3);
        Click(c.x, c.y);
        EXPECT_EQ(game->m_State, c.swaps ? CHalfSwap::kSwapping : CHalfSwap::kChoosing);
        if (!c.swaps)
        {
            EXPECT_EQ(game->m_Exchange.Selected(), -1);
            EXPECT_NE(game->E(1).currentState, 3);
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(HalfSwapTest, ThePairTravelsOnTheMeanCircleIntoTheOthersPlaceAndAngle)
{
    auto game = Start(Board(104));
    const float firstAngle = game->E(1).angle;
    const float secondAngle = game->E(2).angle;
    EXPECT_NEAR(secondAngle, 1.5f * kPi, 1e-5f) << "facing in from below";
    Click(kRightX, kRightY);
    Click(kBelowX, kBelowY + 4);
    ASSERT_EQ(game->m_State, CHalfSwap::kSwapping);
    EXPECT_FLOAT_EQ(game->m_TravelRadius, 102.0f);
    driver().Frame();
    const engVector centre(300, 200);
    EXPECT_NEAR((game->E(1).drawPosition - centre).Length(), 102.0f, 0.01f);
    EXPECT_NEAR((game->E(2).drawPosition - centre).Length(), 102.0f, 0.01f);
    ASSERT_TRUE(RunWhile([&] { return game->m_State == CHalfSwap::kSwapping; }));
    EXPECT_EQ(game->E(1).position, engVector(300, 304));
    EXPECT_EQ(game->E(2).position, engVector(400, 200));
    EXPECT_EQ(game->E(1).drawPosition, game->E(1).position) << "set exactly at the end";
    EXPECT_FLOAT_EQ(game->E(1).angle, secondAngle);
    EXPECT_FLOAT_EQ(game->E(2).angle, firstAngle);
}

TEST_F(HalfSwapTest, OnlyExactPlacesWin)
{
    for (float offset : {0.0f, 1.0f})
    {
        SCOPED_TRACE("piece 3 " + Num(offset) + " off its place");
        auto game = Start(Board(100, offset));
        Click(kRightX, kRightY);
        Click(kBelowX, kBelowY);
        ASSERT_TRUE(RunWhile([&] { return game->m_State == CHalfSwap::kSwapping; }));
        driver().Frame();
        EXPECT_EQ(game->IsWon(), offset == 0.0f);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(HalfSwapTest, ASaveDuringTheTravelWritesPlacesAndComesBackWon)
{
    auto game = Start(Board());
    Click(kRightX, kRightY);
    Click(kBelowX, kBelowY);
    ASSERT_EQ(game->m_State, CHalfSwap::kSwapping);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(game->m_State, CHalfSwap::kSwapping) << "the travel ended before the save";
    EXPECT_NE(text.find("<eng_vector x=\"300\" y=\"300\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<eng_vector x=\"255\""), std::string::npos) << text;

    auto restored = Start(Board());
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).position, engVector(300, 300));
    driver().Frame();
    EXPECT_TRUE(restored->IsWon()) << "every piece in place";
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text));
    delete[] again;
}

} // namespace half_swap_test
