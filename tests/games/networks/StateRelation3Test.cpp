// The flood board on a field at (100, 100): a grid of cells of 64 x 64 from (200, 200), pieces
// of two colours whose looks differ by state (1 "look_a", 2 "look_b", 3 "square"), two badges
// and the move element (id 11). The grid is dealt at random; each test paints it as it needs.
// - the flood: cells join by colour, a hovered cell too;
// - a full grid: its badge hidden and a fresh grid with its moves; the last badge wins, also
//   on the repaint that finds no move left;
// - no move left: a fresh grid.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CStateRelation_3.h"

#include <memory>

namespace state_relation_3_test {

using namespace collect_fixture;

namespace
{
using Flood = Painted<CStateRelation_3>;

const std::vector<std::string> kLooks = {"look_a", "look_a", "look_b", "square"};

class StateRelation3Test : public CollectTest
{
protected:
    std::unique_ptr<Flood> Start(int columns, int rows, int moves, int badges = 2)
    {
        std::vector<std::string> elements = {
            Element(41, 100, "square", 0, 0, Tag("paint", 1) + "<visible>0</visible>", kLooks),
            Element(42, 100, "square", 0, 0, Tag("paint", 2) + "<visible>0</visible>", kLooks),
            Element(11, 50, "square", 700, 100, Tag("paint", moves) + "<max_height>10</max_height>"),
        };
        for (int b = 1; b <= badges; ++b)
            elements.push_back(Element(50 + b, 200, "square", 600, 100.0f * static_cast<float>(b), Tag("paint", b)));
        const std::string head = Tag("width", columns) + Tag("height", rows) + Tag("width_segment", 64) +
                                 Tag("height_segment", 64) + Point("arroy_pos", 200, 200);
        auto game = Started<Flood>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The cells painted by colour (1 or 2), row by row.
    void Paint(Flood& game, const std::vector<int>& colours)
    {
        ASSERT_EQ(game.m_Cells.size(), colours.size());
        for (size_t i = 0; i < colours.size(); ++i)
            game.m_Cells[i].piece = game.IndexOf(&game.E(40 + colours[i]));
    }
    void ClickCell(Flood& game, int cell)
    {
        const CStateRelation_3::sCell& c = game.m_Cells[static_cast<size_t>(cell)];
        Click(c.x + 32.0f, c.y + 32.0f);
    }
};
} // namespace

TEST_F(StateRelation3Test, ARegionJoinsByColourWhateverLookItsCellsShow)
{
    auto game = Start(3, 1, 5);
    Paint(*game, {1, 1, 2});
    // The press lands on a hovered cell (look 2, "look_b") beside an idle one ("look_a").
    ClickCell(*game, 0);
    EXPECT_EQ(game->m_Selection.size(), 2u);
    EXPECT_EQ(game->m_Cells[1].state, CStateRelation_3::kSelected);
    EXPECT_EQ(game->m_Cells[2].state, CStateRelation_3::kNormal);
}

TEST_F(StateRelation3Test, AFullGridHidesItsBadgeAndTheLastBadgeWins)
{
    struct Case
    {
        const char* what;
        int moves;
    };
    // With no move left the winning repaint still wins.
    const Case cases[] = {{"moves left", 5}, {"no move left", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(2, 1, c.moves);
        Paint(*game, {1, 2});
        game->E(52).visible = false;
        ClickCell(*game, 0);
        ClickCell(*game, 1);
        EXPECT_TRUE(game->E(51).visible) << "a full grid of a colour whose badge is hidden hides none";
        EXPECT_FALSE(game->IsWon());
        Paint(*game, {1, 2});
        ClickCell(*game, 1);
        ClickCell(*game, 0);
        EXPECT_FALSE(game->E(51).visible);
        driver().Frame();
        EXPECT_TRUE(game->IsWon());
    }
}

TEST_F(StateRelation3Test, AFullGridDealsAFreshOneWithItsMovesLessTheRepaint)
{
    auto game = Start(2, 1, 4);
    Paint(*game, {1, 2});
    ClickCell(*game, 0);
    ClickCell(*game, 1);
    EXPECT_FALSE(game->E(52).visible);
    EXPECT_TRUE(game->E(51).visible);
    EXPECT_EQ(game->m_Counters.size(), 3u);
    EXPECT_EQ(game->m_Phase, CStateRelation_3::kPlaying);
    EXPECT_TRUE(game->m_Selection.empty());
    // Badges hidden stay hidden through a Reset.
    game->Reset();
    EXPECT_FALSE(game->E(52).visible);
    EXPECT_EQ(game->m_Counters.size(), 4u);
}

TEST_F(StateRelation3Test, ARepaintWithNoMoveLeftDealsAFreshGrid)
{
    auto game = Start(3, 1, 1);
    Paint(*game, {1, 2, 1});
    ClickCell(*game, 0);
    ClickCell(*game, 1);
    EXPECT_TRUE(game->m_Counters.empty());
    Paint(*game, {1, 2, 1});
    ClickCell(*game, 0);
    ClickCell(*game, 1);
    EXPECT_EQ(game->m_Counters.size(), 1u) << "a fresh grid with its moves";
    EXPECT_TRUE(game->E(51).visible);
    EXPECT_TRUE(game->E(52).visible);
}

} // namespace state_relation_3_test
