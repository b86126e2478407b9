// The fresco on a field at (100, 100); pieces are painted squares of 64 x 64 (hot spot in the
// middle). Pieces 1 and 2 of group 1 lie 100 apart, each on the other's place and angle; "step"
// 150 lets them swap.
// - the in-place test at 1.99 and 2.0 pixels and at a full turn off;
// - which picks swap (groups, distance, the same piece twice, an element of mutex 0);
// - the save during a swap, also under a dialog, and a restored whole fresco won.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CFresco.h"
#include "gui/CXDialog.h"
#include "support/SolvedMark.h"

namespace fresco_test {

using namespace collect_fixture;

namespace
{
using Fresco = Painted<CFresco>;

// Positions are field coordinates and angles are degrees here, while the game's own angle, read in
// the tests, is in radians. The look is given five times, so states up to 4 (the one a piece in
// place takes) each have an entry.
std::string Piece(int id, int mutex, float x, float y, int degrees, float needX, float needY, int needDegrees, int group = 1)
{
    return Element(id, mutex, "square", x, y,
                   Tag("first_angle", degrees) + Point("need_position", needX, needY) + Tag("angles", needDegrees) +
                       Tag("sequence", group) + "<speed>3</speed>",
                   std::vector<std::string>(5, "square"));
}

// One swap solves this board: piece 1 stands at (200, 200) turned by 90 and belongs at (300, 200)
// with 0, piece 2 the reverse. The arguments change piece 2 only, to put it in another group or
// give it mutex 0.
std::vector<std::string> Pair(int secondGroup = 1, int secondMutex = 1)
{
    return {Piece(1, 1, 200, 200, 90, 300, 200, 0), Piece(2, secondMutex, 300, 200, 0, 200, 200, 90, secondGroup)};
}

std::string Head(const char* step = "150")
{
    return std::string("<step>") + step + "</step><coeff_swap>8</coeff_swap>\n";
}

class FrescoTest : public CollectTest
{
protected:
    // The pointer is parked at (5, 5), left of and above the field, and one frame runs before a
    // test clicks.
    std::unique_ptr<Fresco> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Fresco>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Clicks are in screen coordinates, the field's corner added: (300, 300) hits piece 1 at field
    // (200, 200), (400, 300) piece 2 at (300, 200).
    void PickBoth()
    {
        Click(300, 300);
        Click(400, 300);
    }
};
} // namespace

TEST_F(FrescoTest, APieceIsInPlaceCloserThanTwoPixelsAndWithinATenthUnwrapped)
{
    struct Case
    {
        float offset;  // from its place, pixels
        float turn;    // from its angle, radians
        bool placed;
    };
    // Both limits are exclusive, and a full turn of 6.2831855 fails although it looks the same, as
    // the angle difference is not wrapped. Placed and unplaced cases alternate, so the state must
    // also fall back from 4 to 1.
    const Case cases[] = {{1.99f, 0.0f, true}, {2.0f, 0.0f, false}, {0.0f, 0.09f, true}, {0.0f, 6.2831855f, false}};
    auto game = Start({Piece(1, 1, 200, 200, 90, 200, 200, 90)});
    for (const Case& c : cases)
    {
        game->E(1).position = engVector(200 + c.offset, 200);
        // 1.5707964 is the piece's wanted 90 degrees in radians, so the case's turn is exactly the
        // error.
        game->E(1).angle = 1.5707964f + c.turn;
        // With a single piece on the board, the result for the whole board is the result for that
        // piece.
        EXPECT_EQ(game->CheckPieces(), c.placed) << c.offset << " px, " << c.turn << " rad off";
        EXPECT_EQ(game->E(1).currentState, c.placed ? 4 : 1);
    }
}

TEST_F(FrescoTest, OnlyTwoPiecesOfOneGroupCloseEnoughSwap)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* step;
        bool sameTwice;
        bool swaps;
    };
    // The pieces lie 100 apart, so a step of 99 just fails to reach. Each refused row differs from
    // the first in one respect.
    const Case cases[] = {
        {"one group, 100 apart, step 150", Pair(), "150", false, true},
        {"an element of mutex 0 swaps too", Pair(1, 0), "150", false, true},
        {"another group", Pair(2), "150", false, false},
        {"step 99", Pair(), "99", false, false},
        {"the same piece twice", Pair(), "150", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.elements, Head(c.step));
        Click(300, 300);
        EXPECT_EQ(game->E(1).currentState, 3);
        Click(c.sameTwice ? 300 : 400, 300);
        if (!c.swaps)
        {
            EXPECT_EQ(game->m_State, CFresco::kChoosing);
            // A refused second pick drops the first one too, so nothing stays chosen.
            EXPECT_EQ(game->m_Exchange.Selected(), -1);
            driver().afterGuiUpdate = nullptr;
            continue;
        }
        ASSERT_EQ(game->m_State, CFresco::kSwapping);
        ASSERT_TRUE(RunWhile([&] { return game->m_State == CFresco::kSwapping; }));
        EXPECT_EQ(game->E(1).position, engVector(300, 200));
        EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
        EXPECT_EQ(game->E(1).drawPosition, engVector(300, 200));
        driver().Frame();
        EXPECT_TRUE(game->IsWon()) << "won once the pieces are in place (an element of mutex 0 is never tested)";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(FrescoTest, ASaveDuringASwapUnderADialogWritesPlacesAndARestoredWholeFrescoIsWon)
{
    auto game = Start(Pair());
    PickBoth();
    ASSERT_EQ(game->m_State, CFresco::kSwapping);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    char* saved = game->Serialize();
    // The list holds a pointer to the local dialog. It is emptied before the next assertion, which
    // could leave the test early and keep a dangling pointer in the global list.
    g_ModalDialogs.clear();
    ASSERT_NE(saved, nullptr);
    // The caller owns the returned buffer, so the text is copied before delete[].
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_State, CFresco::kWon) << "the swap ended before the save, a dialog open or not";
    EXPECT_NE(text.find("<eng_vector x=\"300\" y=\"200\">"), std::string::npos) << text;

    // The second game starts from the unsolved pair, so its places in the checks below can only
    // come from the saved text.
    auto restored = Start(Pair());
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(2).currentState, 4);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon()) << "a restored fresco with every piece in place is solved";
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text)) << "the same state, written solved";
    delete[] again;
}

} // namespace fresco_test
