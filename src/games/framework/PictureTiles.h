// PictureTiles: a picture cut into a grid of tiles, and the solvable start of a sliding puzzle.
// The cut makes new sprites over the picture's texture, one per cell and picture, each the
// cell's rectangle measured from the picture's region corner; the caller owns them. The
// scramble walks the gap by random legal slides from the solved board (the engine's random),
// so that every start it gives can be slid back. No state of its own. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CSprite;
class CTemplateMiniGame;
struct TPuzzleDesc;

// The cells of a picture cut into columns x rows: each the region's whole width / columns by
// its whole height / rows, in texels.
struct TTileCut
{
    int columns = 0;
    int rows = 0;
    unsigned cellWidth = 0;
    unsigned cellHeight = 0;

    int CellCount() const { return columns * rows; }
    bool operator==(const TTileCut&) const = default;
};

// The cut of the picture into columns x rows; none (nothing to cut) for a grid of no cells
// either way, or a picture too small to give every cell a texel.
std::optional<TTileCut> MeasureTileCut(const CSprite& picture, int columns, int rows);

// A new sprite over the picture's texture: the width x height rectangle `column` cells right
// and `row` cells down from the picture's region corner.
std::unique_ptr<CSprite> CutPictureTile(const CSprite& picture, int column, int row, float width, float height);

// The pictures of one tile (owned) and the one it shows.
struct TTilePictures
{
    // The pictures' order: at home, away from home, hovered or chosen.
    static constexpr int kHomePicture = 0;
    static constexpr int kAwayPicture = 1;
    static constexpr int kOverPicture = 2;

    std::vector<std::unique_ptr<CSprite>> pictures;
    int pictureIndex = 0;
    CSprite* currentPicture = nullptr;

    // Shows picture `index` when the tile has it; else nothing changes.
    void SetPicture(int index);
    int PictureCount() const { return static_cast<int>(pictures.size()); }
};

// The pictures of every cell of the cut, row by row: for each cell one sprite per picture given,
// in that order, a null picture left out (so the later ones move up); each shows its first.
std::vector<TTilePictures> CutPictureGrid(const TTileCut& cut, std::span<CSprite* const> pictures);

// A puzzle description's pictures cut into its "field_data" grid ("width" columns by "height"
// rows): "inactive_image" (at home), "active_image" (away) and "over_image" (hovered), each found
// by the game. None, logged by the game, without "inactive_image" (with `allThree`, without any
// of them) or for a grid the picture cannot be cut into (no cell, or more than any mini-game
// has); an optional picture missing is logged and left out.
struct TCutPictures
{
    TTileCut cut;
    std::vector<TTilePictures> cells;
};
std::optional<TCutPictures> CutPuzzlePictures(CTemplateMiniGame& game, const TPuzzleDesc& puzzle, bool allThree);

// A sliding start of a columns x rows grid: entry c is the tile on cell c, from the solved board
// (tile t on cell t) after `slides` slides of the gap tile `gap` into a random neighbour of its
// cell, never straight back where another neighbour is free. A board of two cells or more never
// comes out solved (one slide more). Empty for a grid of no cells; a gap outside the grid slides
// nothing.
std::vector<int> SlidingScramble(int columns, int rows, int gap, int slides);
