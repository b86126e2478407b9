/*
 * Cuts pictures into grids of tile sprites and scrambles sliding boards. CutPuzzlePictures looks
 * up a puzzle's pictures, has MeasureTileCut work out the cell size from the first one, and passes
 * both to CutPictureGrid, which fills each cell by CutPictureTile. SlidingScramble works apart
 * from the pictures, on tile numbers alone. Both number cells row by row from 0, so an entry of
 * the scramble and a cell of the cut with the same index mean the same place.
 */
#include "games/framework/PictureTiles.h"

#include "data/TPuzzleDesc.h"
#include "engine/CSprite.h"
#include "games/framework/CFieldMiniGame.h"
#include "games/framework/CTemplateMiniGame.h"
#include "engine/EngineRef.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <utility>

namespace
{
// An index from 0 to count - 1; 0 when there is no engine or no choice to make. The clamp keeps
// the result usable as an array index whatever the random call returns.
int RandomTileBelow(int count)
{
    EngineRef engine;
    return engine && count > 1 ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
}

bool IsHomeOrder(const std::vector<int>& order)
{
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i))
            return false;
    return true;
}
} // namespace

std::optional<TTileCut> MeasureTileCut(const CSprite& picture, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return std::nullopt;
    const unsigned width = SaturateCast<unsigned>(picture.GetRegionWidth());
    const unsigned height = SaturateCast<unsigned>(picture.GetRegionHeight());
    TTileCut cut;
    cut.columns = columns;
    cut.rows = rows;
    // Whole-number division: a region 100 wide in 3 columns gives cells of 33, and the last texel
    // column belongs to no tile.
    cut.cellWidth = width / static_cast<unsigned>(columns);
    cut.cellHeight = height / static_cast<unsigned>(rows);
    if (cut.cellWidth == 0 || cut.cellHeight == 0)
        return std::nullopt;
    return cut;
}

std::unique_ptr<CSprite> CutPictureTile(const CSprite& picture, int column, int row, float width, float height)
{
    return std::make_unique<CSprite>(picture.GetTexture(), picture.regionX + width * static_cast<float>(column),
                                     picture.regionY + height * static_cast<float>(row), width, height);
}

void TTilePictures::SetPicture(int index)
{
    // A tile without pictures fails this test even for index 0, so its currentPicture stays null.
    if (index < 0 || index >= PictureCount())
        return;
    pictureIndex = index;
    // Points at the sprite the vector owns; the sprite stays put when the tile itself is moved, as
    // when the cell list grows.
    currentPicture = pictures[static_cast<size_t>(index)].get();
}

std::vector<TTilePictures> CutPictureGrid(const TTileCut& cut, std::span<CSprite* const> pictures)
{
    std::vector<TTilePictures> cells;
    const float w = static_cast<float>(cut.cellWidth);
    const float h = static_cast<float>(cut.cellHeight);
    for (int r = 0; r < cut.rows; ++r)
        for (int c = 0; c < cut.columns; ++c)
        {
            // This reference holds only until the next emplace_back, which may move the cells.
            TTilePictures& cell = cells.emplace_back();
            for (CSprite* picture : pictures)
                if (picture)
                    cell.pictures.push_back(CutPictureTile(*picture, c, r, w, h));
            cell.SetPicture(0);
        }
    return cells;
}

std::vector<int> SlidingScramble(int columns, int rows, int gap, int slides)
{
    if (columns <= 0 || rows <= 0)
        return {};
    const int count = columns * rows;
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = i;
    // The solved order is the answer where no slide is possible: a gap off the board, or a single
    // cell.
    if (gap < 0 || gap >= count || count < 2)
        return order;
    int at = gap;
    // Matches no cell, so the first slide may go to any neighbour.
    int from = -1;
    const auto slide = [&] {
        const int column = at % columns;
        const int row = at / columns;
        int next[4];
        int n = 0;
        if (column > 0)
            next[n++] = at - 1;
        if (column + 1 < columns)
            next[n++] = at + 1;
        if (row > 0)
            next[n++] = at - columns;
        if (row + 1 < rows)
            next[n++] = at + columns;
        // Drops the cell the gap just came from. With one neighbour, as at the end of a one-row
        // board, it is kept, so there is still somewhere to go.
        if (n > 1)
            n = static_cast<int>(std::remove(next, next + n, from) - next);
        const int to = next[RandomTileBelow(n)];
        // On a 2 x 2 board with the gap on cell 3, the neighbours are 2 and 1; picking 1 turns
        // 0,1,2,3 into 0,3,2,1.
        std::swap(order[static_cast<size_t>(at)], order[static_cast<size_t>(to)]);
        from = at;
        at = to;
    };
    for (int i = 0; i < slides; ++i)
        slide();
    // The walk can return home: two cells and 2 slides give 0,1 again. One more slide swaps two
    // different tiles, so the order cannot stay solved.
    if (IsHomeOrder(order))
        slide();
    return order;
}

std::optional<TCutPictures> CutPuzzlePictures(CTemplateMiniGame& game, const TPuzzleDesc& puzzle, bool allThree)
{
    const std::string* const names[] = {&puzzle.inactive_image, &puzzle.active_image, &puzzle.over_image};
    const char* const fields[] = {"inactive_image", "active_image", "over_image"};
    // Runs parallel to the names; the first entry is empty because a missing first picture returns
    // before it is used.
    const char* const without[] = {"", "tiles away from home show the next picture", "tiles have no hover picture"};
    CSprite* pictures[3] = {};
    for (int k = 0; k < 3; ++k)
    {
        pictures[k] = game.GetSprite(*names[k]);
        if (pictures[k])
            continue;
        if (k == 0 || allThree)
        {
            game.GameLog("the picture \"%s\" %s is not found; the puzzle has no tiles", fields[k], names[k]->c_str());
            return std::nullopt;
        }
        // An optional picture with an empty name is left out without a log line.
        if (!names[k]->empty())
            game.GameLog("the picture \"%s\" %s is not found; %s", fields[k], names[k]->c_str(), without[k]);
    }
    const int columns = puzzle.field_data.width;
    const int rows = puzzle.field_data.height;
    // The first picture alone sets the cell size; the other two are cut with the same size from
    // their own corners.
    const std::optional<TTileCut> cut = MeasureTileCut(*pictures[0], columns, rows);
    if (!cut || cut->CellCount() > CFieldMiniGame::kMaxCells)
    {
        game.GameLog("\"field_data\" \"width\" %d and \"height\" %d are no grid the picture can be cut into; the puzzle has "
                     "no tiles",
                     columns, rows);
        return std::nullopt;
    }
    return TCutPictures{*cut, CutPictureGrid(*cut, pictures)};
}
