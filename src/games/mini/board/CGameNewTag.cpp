/*
 * Plays a sliding-tile puzzle: a picture is cut into a grid, and a tile next to the gap slides
 * into it when clicked. The gap is itself a tile, flagged isEmpty, so a move is two tiles trading
 * positions. LoadDescription cuts the pictures and, the first time, builds the tiles and has
 * Arrange lay out the start; Step then starts and advances one slide at a time, and EndSlide tests
 * for the win. Home, neighbour and win tests compare positions exactly, so whatever places a tile
 * must put it precisely on its cell.
 */
#include "games/mini/board/CGameNewTag.h"

#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/CFieldMiniGame.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace
{
// Tiles take the press, 300 ms after every load; the game finds its tiles itself; no field step;
// the step sets the solved flag (the description has no elements); the hint waits out the
// delay, not a dialog; the state is a point list.
constexpr TMiniGameRow kNewTagRow = {
    .name = "CGameNewTag",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// A saved place counts as a cell's within this distance (and is put exactly on it).
constexpr float kOnCell = 0.01f;

// Rounds before the cast, so 99.6 is reported as 100 and not cut to 99; a value too large for long
// is clamped.
long Rounded(float v)
{
    return SaturateCast<long>(std::round(v));
}
} // namespace

CGameNewTag::CGameNewTag() : CTemplateMiniGame(kNewTagRow) {}

// Both homes and scrambled places come from here, so a tile back on its own cell compares equal to
// its home. With the corner at (50, 40) and cells of 100 by 80, column 2, row 1 gives (250, 120).
engVector CGameNewTag::CellPlace(int column, int row) const
{
    const engVector corner = m_Puzzle.field_data.position + m_Puzzle.back_position;
    return engVector(corner.x + static_cast<float>(static_cast<unsigned>(column) * m_CellWidth),
                     corner.y + static_cast<float>(static_cast<unsigned>(row) * m_CellHeight));
}

// Builds the tiles on the first call only; later calls just renew the pictures, and rely on
// LoadDescription having checked that the grid is unchanged, since cut.cells is indexed by tile.
void CGameNewTag::TakeTiles(TCutPictures&& cut)
{
    m_Columns = cut.cut.columns;
    m_Rows = cut.cut.rows;
    m_CellWidth = cut.cut.cellWidth;
    m_CellHeight = cut.cut.cellHeight;
    if (m_Tiles.empty())
    {
        m_Tiles.resize(cut.cells.size());
        for (size_t i = 0; i < m_Tiles.size(); ++i)
        {
            TTagTile& tile = m_Tiles[i];
            // Tiles are numbered row by row: with 4 columns, index 6 is column 2, row 1. The last
            // one, at the bottom right, becomes the gap.
            tile.position = tile.home = CellPlace(static_cast<int>(i) % m_Columns, static_cast<int>(i) / m_Columns);
            tile.isEmpty = i + 1 == m_Tiles.size();
        }
    }
    for (size_t i = 0; i < m_Tiles.size(); ++i)
    {
        // Assigns only the picture part of the tile; its position, home, target and gap flag
        // survive the reload.
        static_cast<TTilePictures&>(m_Tiles[i]) = std::move(cut.cells[i]);
        RefreshPicture(&m_Tiles[i]);
    }
}

bool CGameNewTag::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_CursorCarrier.cursor = m_Words.cursor;
    if (!loaded)
        return loaded;
    // The pictures are cut again at every load: the textures of the load before are gone with
    // its resources. The tiles keep their places.
    std::optional<TCutPictures> cut = CutPuzzlePictures(*this, m_Puzzle, false);
    // Noted before TakeTiles, which fills m_Tiles; Arrange must run only for new tiles, or a
    // reload would throw away the player's layout.
    const bool first = m_Tiles.empty();
    if (cut && (first || cut->cut == TTileCut{m_Columns, m_Rows, m_CellWidth, m_CellHeight}))
    {
        TakeTiles(std::move(*cut));
        if (first)
            Arrange();
    }
    else if (!first)
    {
        GameLog("the pictures no longer cut into the grid of %d x %d; the tiles are not drawn", m_Columns, m_Rows);
        // Emptied pictures take the tiles out of drawing and out of FindTileAt alike, while their
        // places are kept.
        for (TTagTile& tile : m_Tiles)
            static_cast<TTilePictures&>(tile) = TTilePictures();
    }
    return loaded;
}

void CGameNewTag::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Sent home first because a "points" list shorter than the tiles leaves the remaining ones
    // where they stand.
    for (TTagTile& tile : m_Tiles)
        tile.position = tile.home;
    Arrange();
    m_Moving = m_MovingGap = -1;
    m_MovePhase = kWaiting;
}

void CGameNewTag::Arrange()
{
    if (m_Tiles.empty())
        return;
    const engVector corner = m_Puzzle.field_data.position + m_Puzzle.back_position;
    if (!m_Words.points.empty())
    {
        // The description's start, as given.
        for (size_t i = 0; i < m_Tiles.size() && i < m_Words.points.size(); ++i)
        {
            // Points are counted in cells from the picture's corner, one per tile in tile order:
            // with cells 100 wide, an x of 2 lies 200 to the right of the corner.
            const engVector& p = m_Words.points[i];
            m_Tiles[i].position = engVector(corner.x + static_cast<float>(m_CellWidth) * p.x,
                                            corner.y + static_cast<float>(m_CellHeight) * p.y);
            RefreshPicture(&m_Tiles[i]);
        }
        return;
    }
    const int count = static_cast<int>(m_Tiles.size());
    // The gap is passed as the last tile's index, followed by five times the tile count: a 4 by 4
    // grid passes 15 and 80. In the result, order[cell] names the tile that stands on that cell,
    // so order[0] = 5 puts tile 5 at the top left.
    const std::vector<int> order = SlidingScramble(m_Columns, m_Rows, count - 1, 5 * count);
    for (int cell = 0; cell < count && cell < static_cast<int>(order.size()); ++cell)
    {
        TTagTile& tile = m_Tiles[static_cast<size_t>(order[static_cast<size_t>(cell)])];
        tile.position = CellPlace(cell % m_Columns, cell / m_Columns);
    }
    for (TTagTile& tile : m_Tiles)
        RefreshPicture(&tile);
}

// Chooses the look from the place alone, which also undoes the pointer's look. Null is accepted,
// so Step can pass on a lookup that found nothing.
void CGameNewTag::RefreshPicture(TTagTile* tile)
{
    if (tile)
        tile->SetPicture(tile->position == tile->home ? TTilePictures::kHomePicture : TTilePictures::kAwayPicture);
}

TTagTile* CGameNewTag::FindTileAt(const engVector& point)
{
    for (TTagTile& tile : m_Tiles)
    {
        if (!tile.currentPicture)
            continue;
        float ax = 0.0f, ay = 0.0f;
        tile.currentPicture->GetAnchor(ax, ay);
        // Adding the anchor turns the pointer into the picture's own coordinates: a tile at x 200
        // with anchor 50, pointed at 170, gives 20. The far edges are excluded, so a point on the
        // border of two adjoining pictures hits one of them only.
        const float x = point.x - tile.position.x + ax;
        const float y = point.y - tile.position.y + ay;
        if (x >= 0.0f && y >= 0.0f && x < tile.currentPicture->GetRegionWidth() && y < tile.currentPicture->GetRegionHeight())
            return &tile;
    }
    return nullptr;
}

TTagTile* CGameNewTag::FindEmptyTile()
{
    for (TTagTile& tile : m_Tiles)
        if (tile.isEmpty)
            return &tile;
    return nullptr;
}

// True only for a tile exactly one cell from the gap along a row or column; a null tile, a missing
// gap and the gap itself are refused. With cells 100 wide, a tile at x 150 passes for a gap at 250
// in its row, but not for one at 350.
bool CGameNewTag::IsNextToGap(const TTagTile* tile)
{
    const TTagTile* gap = FindEmptyTile();
    if (!tile || !gap || tile == gap)
        return false;
    // Differing on both axes means a diagonal or farther cell, from which no slide is possible.
    if (tile->position.x != gap->position.x && tile->position.y != gap->position.y)
        return false;
    if (tile->position.x != gap->position.x)
        return std::abs(SaturateCast<long long>(gap->position.x - tile->position.x)) == static_cast<long long>(m_CellWidth);
    return std::abs(SaturateCast<long long>(gap->position.y - tile->position.y)) == static_cast<long long>(m_CellHeight);
}

// The gap counts too, and the comparison has no tolerance: one tile slightly off its cell keeps
// the puzzle unsolved.
bool CGameNewTag::AllTilesHome() const
{
    for (const TTagTile& tile : m_Tiles)
        if (tile.position != tile.home)
            return false;
    return true;
}

// Trades two places at once, without a slide. Equal or out-of-range indexes change nothing;
// neighbourhood is not checked, and m_Solved is left as it was.
void CGameNewTag::SwapTiles(int a, int b)
{
    const int count = static_cast<int>(m_Tiles.size());
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    std::swap(m_Tiles[static_cast<size_t>(a)].position, m_Tiles[static_cast<size_t>(b)].position);
    RefreshPicture(&m_Tiles[static_cast<size_t>(a)]);
    RefreshPicture(&m_Tiles[static_cast<size_t>(b)]);
}

void CGameNewTag::EndSlide()
{
    // Looks are refreshed before the indexes are cleared, as both tiles may have come home or left
    // it.
    for (int index : {m_Moving, m_MovingGap})
        if (index >= 0 && index < static_cast<int>(m_Tiles.size()))
            RefreshPicture(&m_Tiles[static_cast<size_t>(index)]);
    m_Moving = m_MovingGap = -1;
    m_MovePhase = kWaiting;
    m_Solved = AllTilesHome();
}

void CGameNewTag::Step(const TMiniInput& input, float dt)
{
    TTagTile* const tiles = m_Tiles.data();
    const int count = static_cast<int>(m_Tiles.size());
    const auto at = [&](int index) { return index >= 0 && index < count ? &tiles[index] : nullptr; };
    // Takes the pointer's look off the tile hovered in the last frame; the sliding pair keeps it
    // until EndSlide.
    if (m_Hovered != m_Moving && m_Hovered != m_MovingGap)
        RefreshPicture(at(m_Hovered));
    if (m_MovePhase == kWaiting && !input.finishing)
    {
        TTagTile* tile = FindTileAt(input.mouse);
        m_Hovered = tile ? static_cast<int>(tile - tiles) : -1;
        if (tile)
        {
            if (tile->PictureCount() >= 3)
                tile->SetPicture(TTilePictures::kOverPicture);
            SetElementCursor(&m_CursorCarrier);
        }
        // IsNextToGap has already established that a gap exists, so the pointer found below is
        // used without a check.
        if (tile && input.click && IsNextToGap(tile))
        {
            TTagTile* gap = FindEmptyTile();
            tile->SetPicture(TTilePictures::kOverPicture);
            gap->SetPicture(TTilePictures::kOverPicture);
            m_Moving = m_Hovered;
            m_MovingGap = static_cast<int>(gap - tiles);
            // Each gets the other's place as its target, so the gap travels the opposite way while
            // the tile slides.
            tile->target = gap->position;
            gap->target = tile->position;
            m_MovePhase = kSliding;
            m_Glide.Reset();
            PlayNamedSound(m_Words.user_sound1);
        }
    }
    // Looked up after the click is handled, so a slide begun in this frame also moves in it.
    TTagTile* tile = at(m_Moving);
    TTagTile* gap = at(m_MovingGap);
    if (m_MovePhase != kSliding)
        return;
    if (!tile || !gap || input.finishing)
    {
        // A save records both on their cells, never between two.
        if (tile && gap)
        {
            tile->position = tile->target;
            gap->position = gap->target;
        }
        EndSlide();
        return;
    }
    const float speed = m_Words.step != 0.0f ? m_Words.step : kDefaultStep;
    bool moving = true;
    // The callback does nothing once both have arrived. Both moves are made before their results
    // are joined, so a tile still moving can't keep the gap from its own step.
    m_Glide.Advance(dt, [&](float step) {
        if (!moving)
            return;
        const bool tileMoving = MovePointToward(tile->position, tile->target, speed * step, step);
        const bool gapMoving = MovePointToward(gap->position, gap->target, speed * step, step);
        moving = tileMoving || gapMoving;
    });
    if (!moving)
        EndSlide();
}

// Writing and reading share the list call; a read is checked in full on the local copy before any
// tile changes, so a refused save leaves the layout untouched.
void CGameNewTag::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> places;
    for (const TTagTile& tile : m_Tiles)
        places.push_back(tile.position);
    keep.List<engVector>(places, [](engVector& place, TKeptItem& item) { return item.Point(place, "position"); });
    if (!keep.Reading())
        return;
    // Taken whole only when it puts every tile on a cell of its own.
    if (places.size() != m_Tiles.size())
    {
        keep.Log("the saved positions are %zu for %zu tiles; the tiles stay as they are", places.size(), m_Tiles.size());
        keep.Refuse();
        return;
    }
    // With as many places as tiles and no cell taken twice, every cell ends up filled exactly
    // once.
    std::vector<char> taken(m_Tiles.size(), 0);
    for (engVector& place : places)
    {
        int cell = -1;
        for (int c = 0; c < static_cast<int>(m_Tiles.size()); ++c)
        {
            const engVector p = CellPlace(c % m_Columns, c / m_Columns);
            if (std::fabs(place.x - p.x) < kOnCell && std::fabs(place.y - p.y) < kOnCell)
            {
                cell = c;
                // Replaced by the exact cell place, which the later comparisons need: a saved
                // 250.004 becomes 250, while 250.02 matches no cell there.
                place = p;
                break;
            }
        }
        if (cell < 0 || taken[static_cast<size_t>(cell)])
        {
            keep.Log("the saved position (%g, %g) is %s; the tiles stay as they are", static_cast<double>(place.x),
                     static_cast<double>(place.y), cell < 0 ? "no cell of the grid" : "a cell saved twice");
            keep.Refuse();
            return;
        }
        taken[static_cast<size_t>(cell)] = 1;
    }
    for (size_t i = 0; i < m_Tiles.size(); ++i)
    {
        m_Tiles[i].position = places[i];
        RefreshPicture(&m_Tiles[i]);
    }
    // A slide under way is dropped, since its targets belong to the layout just replaced.
    m_Moving = m_MovingGap = -1;
    m_MovePhase = kWaiting;
    // A layout saved as the last slide ended, every tile home, is the won one.
    m_Solved = AllTilesHome();
}

void CGameNewTag::DrawExtras()
{
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const TTagTile& tile : m_Tiles)
        if (tile.currentPicture)
            DrawSpriteTinted(tile.currentPicture, tile.position.x, tile.position.y, 0.0f, 1.0f, 1.0f, colour);
    // The sliding pair is drawn again over the rest, the gap last, so tiles later in the list
    // don't cover it.
    for (int index : {m_Moving, m_MovingGap})
        if (index >= 0 && index < static_cast<int>(m_Tiles.size()))
            if (const TTagTile& tile = m_Tiles[static_cast<size_t>(index)]; tile.currentPicture)
                DrawSpriteTinted(tile.currentPicture, tile.position.x, tile.position.y, 0.0f, 1.0f, 1.0f, colour);
}

void CGameNewTag::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("tiles")
        .Kind("new_tag")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_MovePhase)
        .Int("columns", m_Columns)
        .Int("rows", m_Rows)
        .Text("cell", [this] { return std::to_string(m_CellWidth) + "," + std::to_string(m_CellHeight); })
        .Table("t", [this] { return static_cast<int>(m_Tiles.size()); },
               [this](int k) {
                   // Each row holds the place, the home, the gap flag and the picture index: a
                   // tile at (250, 120) with its home at (50, 40) starts as 250,120,50,40,0.
                   const TTagTile& t = m_Tiles[static_cast<size_t>(k)];
                   return std::to_string(Rounded(t.position.x)) + "," + std::to_string(Rounded(t.position.y)) + "," +
                          std::to_string(Rounded(t.home.x)) + "," + std::to_string(Rounded(t.home.y)) + "," +
                          (t.isEmpty ? "1" : "0") + "," + std::to_string(t.pictureIndex);
               });
}

DEFINE_GAME_CREATOR(CGameNewTag)
