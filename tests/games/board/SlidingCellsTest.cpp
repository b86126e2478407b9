// The sliding tiles on the picture puzzle's cells (type 10), cells of 40 from (200, 100):
// - a thousand seeded starts (and Resets), each solvable by the parity rule and none solved;
// - a click slides only a tile beside the gap (tile 15) into it; the gap itself, a tile
//   diagonal to it or two cells away does nothing; the slide home solves it;
// - a field without tile 15 never moves.
#include "../framework/FrameworkFixture.h"

#include "engine/CSprite.h"
#include "games/mini/board/CTag.h"
#include "gui/CGuiManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sliding_cells_test {

using framework_fixture::PuzzleXml;
using framework_fixture::StageFlowLink;

namespace
{
class PicturedTag : public CTag
{
public:
    CSprite* FindPicture(const std::string& name) override { return name.empty() ? nullptr : &picture; }
    CSprite picture{nullptr, 0.0f, 0.0f, 160.0f, 160.0f};
};

using TCells = std::map<CFieldMiniGame::TCellKey, int>;

// The tile on each cell, row by row.
std::vector<int> Order(const CFieldMiniGame& game, int n)
{
    std::vector<int> order(static_cast<size_t>(n * n), -1);
    for (const auto& [key, cell] : game.m_Cells)
        order[static_cast<size_t>(key.second * n + key.first)] = cell.piece;
    return order;
}

// Inversions among the tiles but the gap, plus the rows from the gap to the bottom row: even for
// every board of even width the slides reach.
bool SolvableByParity(const std::vector<int>& order, int n, int gap)
{
    int inversions = 0;
    int gapRow = -1;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == gap)
            gapRow = static_cast<int>(i) / n;
        else
            for (size_t j = i + 1; j < order.size(); ++j)
                inversions += order[j] != gap && order[j] < order[i];
    }
    return gapRow >= 0 && (inversions + (n % 2 == 0 ? n - 1 - gapRow : 0)) % 2 == 0;
}

class SlidingCellsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 3;
        desc.game_type = 10;
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }
    std::unique_ptr<PicturedTag> Started(int segments)
    {
        desc.path = folder.Write("tag_" + std::to_string(segments) + ".xml", PuzzleXml(segments, 40, 200.0f, 100.0f));
        auto game = std::make_unique<PicturedTag>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        return game;
    }

    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};
} // namespace

TEST_F(SlidingCellsTest, AThousandSeededStartsAreSolvableByParityAndNoneIsSolved)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(16);
    for (uint32_t seed = 1; seed <= 1000; ++seed)
    {
        driver.Engine().Random_SetSeed(seed * 2246822519u);
        game->Reset();
        const std::vector<int> order = Order(*game, 4);
        std::vector<int> seen(16, 0);
        for (int tile : order)
        {
            ASSERT_GE(tile, 0) << "seed " << seed;
            ASSERT_LT(tile, 16) << "seed " << seed;
            ++seen[static_cast<size_t>(tile)];
        }
        for (int count : seen)
            ASSERT_EQ(count, 1) << "seed " << seed;
        ASSERT_TRUE(SolvableByParity(order, 4, CTag::kGap)) << "seed " << seed;
        ASSERT_FALSE(game->IsWon()) << "seed " << seed;
        for (const auto& [key, cell] : game->m_Cells)
            ASSERT_EQ(cell.layers.size(), 3u);
    }
}

TEST_F(SlidingCellsTest, OnlyATileBesideTheGapSlidesAndTheSlideHomeSolvesIt)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(16);
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    const auto click = [&](int column, int row) {
        driver.Click(220 + 40 * column, 120 + 40 * row);
        driver.Frame();
    };
    // Solved but for the gap on cell (2, 3) and tile 14 on the last cell.
    TCells start;
    for (int i = 0; i < 16; ++i)
        start[{i % 4, i / 4}] = i == 14 ? 15 : i == 15 ? 14 : i;
    game->BuildCells(start);
    driver.Frames(2);
    struct TCase
    {
        const char* label;
        int column;
        int row;
    };
    const TCase refused[] = {{"the gap itself", 2, 3}, {"a tile diagonal to it", 1, 2}, {"two cells away in its row", 0, 3},
                             {"two cells away in its column", 2, 1}};
    for (const TCase& c : refused)
    {
        click(c.column, c.row);
        for (const auto& [key, piece] : start)
            EXPECT_EQ(game->m_Cells[key].piece, piece) << c.label;
        EXPECT_EQ(game->m_SelectedPiece, -1) << c.label << ": nothing is selected";
    }
    // Tile 10 above the gap slides down: the gap above it.
    click(2, 2);
    EXPECT_EQ((game->m_Cells[{2, 3}].piece), 10);
    EXPECT_EQ((game->m_Cells[{2, 2}].piece), CTag::kGap);
    click(2, 3);
    click(3, 3);
    EXPECT_TRUE(game->IsWon());
    driver.Frames(2);
    EXPECT_TRUE(game->IsFinished());
}

TEST_F(SlidingCellsTest, AFieldWithoutTile15NeverMoves)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(9);
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    driver.Frames(2);
    const std::vector<int> start = Order(*game, 3);
    for (int cell = 0; cell < 9; ++cell)
    {
        driver.Click(220 + 40 * (cell % 3), 120 + 40 * (cell / 3));
        driver.Frame();
        ASSERT_EQ(Order(*game, 3), start) << "cell " << cell;
    }
}

} // namespace sliding_cells_test
