// The kit's picture tiles: the measure of a cut (cells of whole texels, none for a grid without
// cells), the tiles cut from each picture found at their cell of its region, and the sliding
// scramble, which on every seed gives a board the slides can take home (checked against the
// parity rule's count) and never the solved one.
#include "MiniGameFixture.h"

#include "engine/CSprite.h"
#include "games/framework/PictureTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace kit_picture_tiles_test {

namespace
{
// Inversions among the tiles but the gap, plus (for an even width) the rows from the gap's row to
// the bottom one, where its home is: even for every board the slides can reach.
bool ParityHolds(const std::vector<int>& order, int columns, int rows, int gap)
{
    int inversions = 0;
    int gapRow = -1;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == gap)
            gapRow = static_cast<int>(i) / columns;
        else
            for (size_t j = i + 1; j < order.size(); ++j)
                inversions += order[j] != gap && order[j] < order[i];
    }
    return gapRow >= 0 && (inversions + (columns % 2 == 0 ? rows - 1 - gapRow : 0)) % 2 == 0;
}

class KitPictureTilesTest : public mini_game_fixture::MiniGameTest
{
};
} // namespace

TEST_F(KitPictureTilesTest, ACutHasCellsOfWholeTexelsOrNone)
{
    struct TCase
    {
        float width;
        float height;
        int columns;
        int rows;
        std::optional<std::pair<unsigned, unsigned>> cell;
    };
    const TCase cases[] = {
        {400, 400, 4, 4, std::pair{100u, 100u}}, {401, 399, 4, 4, std::pair{100u, 99u}}, {400, 300, 3, 2, std::pair{133u, 150u}},
        {400, 400, 0, 4, std::nullopt},         {400, 400, 4, -1, std::nullopt},         {3, 400, 4, 4, std::nullopt},
    };
    for (const TCase& c : cases)
    {
        const CSprite picture(nullptr, 0.0f, 0.0f, c.width, c.height);
        const std::optional<TTileCut> cut = MeasureTileCut(picture, c.columns, c.rows);
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows) + " of " + std::to_string(c.width));
        ASSERT_EQ(cut.has_value(), c.cell.has_value());
        if (cut)
        {
            EXPECT_EQ(cut->cellWidth, c.cell->first);
            EXPECT_EQ(cut->cellHeight, c.cell->second);
        }
    }
}

TEST_F(KitPictureTilesTest, EachCellIsCutFromItsPlaceInEveryPictureFound)
{
    // Two pictures of one atlas, a missing one between them.
    CSprite first(nullptr, 10.0f, 20.0f, 90.0f, 60.0f);
    CSprite second(nullptr, 200.0f, 0.0f, 90.0f, 60.0f);
    CSprite* const pictures[] = {&first, nullptr, &second};
    const std::optional<TTileCut> cut = MeasureTileCut(first, 3, 2);
    ASSERT_TRUE(cut);
    const std::vector<TTilePictures> cells = CutPictureGrid(*cut, pictures);
    ASSERT_EQ(cells.size(), 6u);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const TTilePictures& cell = cells[i];
        ASSERT_EQ(cell.PictureCount(), 2);
        EXPECT_EQ(cell.currentPicture, cell.pictures[0].get());
        const float x = 30.0f * static_cast<float>(i % 3), y = 30.0f * static_cast<float>(i / 3);
        EXPECT_EQ(cell.pictures[0]->regionX, 10.0f + x);
        EXPECT_EQ(cell.pictures[0]->regionY, 20.0f + y);
        EXPECT_EQ(cell.pictures[1]->regionX, 200.0f + x);
        EXPECT_EQ(cell.pictures[1]->GetRegionWidth(), 30.0f);
    }
    TTilePictures cell = std::move(const_cast<TTilePictures&>(cells[0]));
    cell.SetPicture(1);
    EXPECT_EQ(cell.pictureIndex, 1);
    cell.SetPicture(2);
    EXPECT_EQ(cell.pictureIndex, 1);
}

TEST_F(KitPictureTilesTest, TheSlidingScrambleIsSolvableOnEverySeedAndNeverSolved)
{
    struct TGrid
    {
        int columns;
        int rows;
    };
    for (const TGrid g : {TGrid{4, 4}, TGrid{3, 3}, TGrid{5, 2}, TGrid{1, 2}, TGrid{2, 1}})
    {
        const int count = g.columns * g.rows;
        for (uint32_t seed = 1; seed <= 1000; ++seed)
        {
            driver().Engine().Random_SetSeed(seed * 40503u);
            const std::vector<int> order = SlidingScramble(g.columns, g.rows, count - 1, 5 * count);
            ASSERT_EQ(static_cast<int>(order.size()), count);
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
            ASSERT_TRUE(ParityHolds(order, g.columns, g.rows, count - 1)) << g.columns << " x " << g.rows << ", seed " << seed;
            bool solved = true;
            for (int i = 0; i < count; ++i)
                solved = solved && order[static_cast<size_t>(i)] == i;
            ASSERT_FALSE(solved) << g.columns << " x " << g.rows << ", seed " << seed;
        }
    }
    // A grid of one cell, a gap outside the grid or no grid at all: nothing to slide.
    EXPECT_EQ(SlidingScramble(1, 1, 0, 5), std::vector<int>{0});
    EXPECT_EQ(SlidingScramble(2, 2, 7, 20), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(SlidingScramble(0, 3, 0, 5).empty());
}

} // namespace kit_picture_tiles_test
