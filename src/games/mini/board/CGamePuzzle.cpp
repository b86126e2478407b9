#include "games/mini/board/CGamePuzzle.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/CFieldMiniGame.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Tiles take the press, 300 ms after every load; the game finds its tiles itself; no field step;
// the step sets the solved flag (the description has no elements); the hint waits out the
// delay, not a dialog; the state is an integer list.
constexpr TMiniGameRow kGamePuzzleRow = {
    .name = "CGamePuzzle",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

// The random rounds of a deal before the tiles still home are moved off by a swap each.
constexpr int kDealRoundsPerTile = 64;

// A draw of 0 to `count`, both taken (a draw of `count` swaps nothing); 0 without an engine.
int RandomUpTo(int count)
{
    EngineRef engine;
    return engine ? engine->Random_NextInt(0, count) : 0;
}
} // namespace

CGamePuzzle::CGamePuzzle() : CTemplateMiniGame(kGamePuzzleRow) {}

TPuzzleTile* CGamePuzzle::At(int cell)
{
    return cell >= 0 && cell < static_cast<int>(m_Tiles.size()) ? &m_Tiles[static_cast<size_t>(cell)] : nullptr;
}

void CGamePuzzle::TakeTiles(TCutPictures&& cut)
{
    m_Columns = cut.cut.columns;
    m_Rows = cut.cut.rows;
    m_CellWidth = cut.cut.cellWidth;
    m_CellHeight = cut.cut.cellHeight;
    if (m_Tiles.empty())
    {
        m_Tiles.resize(cut.cells.size());
        for (size_t i = 0; i < m_Tiles.size(); ++i)
            m_Tiles[i].cell = m_Tiles[i].homeCell = static_cast<int>(i);
        PlaceTiles();
    }
    // Each cell takes the pictures of the tile on it, cut from that tile's home.
    for (TPuzzleTile& tile : m_Tiles)
    {
        static_cast<TTilePictures&>(tile) = std::move(cut.cells[static_cast<size_t>(tile.homeCell)]);
        RefreshPicture(tile.cell);
    }
}

bool CGamePuzzle::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_CursorCarrier.cursor = m_Words.cursor;
    if (!loaded)
        return loaded;
    // The pictures are cut again at every load: the textures of the load before are gone with
    // its resources. The tiles keep their cells.
    std::optional<TCutPictures> cut = CutPuzzlePictures(*this, m_Puzzle, true);
    const bool first = m_Tiles.empty();
    if (cut && (first || cut->cut == TTileCut{m_Columns, m_Rows, m_CellWidth, m_CellHeight}))
    {
        TakeTiles(std::move(*cut));
        if (first)
            Scramble();
    }
    else if (!first)
    {
        GameLog("the pictures no longer cut into the grid of %d x %d; the tiles are not drawn", m_Columns, m_Rows);
        for (TPuzzleTile& tile : m_Tiles)
            static_cast<TTilePictures&>(tile) = TTilePictures();
    }
    return loaded;
}

void CGamePuzzle::PlaceTiles()
{
    if (m_Columns <= 0)
        return;
    const engVector corner = m_Puzzle.field_data.position + m_Puzzle.back_position;
    for (size_t i = 0; i < m_Tiles.size(); ++i)
    {
        const unsigned c = static_cast<unsigned>(i % static_cast<size_t>(m_Columns));
        const unsigned r = static_cast<unsigned>(i / static_cast<size_t>(m_Columns));
        m_Tiles[i].position = engVector(corner.x + static_cast<float>(c * m_CellWidth), corner.y + static_cast<float>(r * m_CellHeight));
        m_Tiles[i].target = m_Tiles[i].position;
    }
}

void CGamePuzzle::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // A swap cut short leaves its two tiles between cells: every tile goes back onto its cell.
    Scramble();
    PlaceTiles();
    m_First = m_Second = m_Hovered = -1;
    m_SwapPhase = kWaiting;
}

void CGamePuzzle::RefreshPicture(int cell)
{
    if (TPuzzleTile* tile = At(cell))
        tile->SetPicture(tile->cell == tile->homeCell ? TTilePictures::kHomePicture : TTilePictures::kAwayPicture);
}

int CGamePuzzle::CellAt(const engVector& point) const
{
    const engVector at = point - m_Puzzle.field_data.position - m_Puzzle.back_position;
    if (at.x < 0.0f || at.y < 0.0f || m_CellWidth == 0 || m_CellHeight == 0)
        return -1;
    const long c = SaturateCast<long>(at.x / static_cast<float>(m_CellWidth));
    const long r = SaturateCast<long>(at.y / static_cast<float>(m_CellHeight));
    return c < m_Columns && r < m_Rows ? static_cast<int>(c + static_cast<long>(m_Columns) * r) : -1;
}

bool CGamePuzzle::AllHome() const
{
    return std::all_of(m_Tiles.begin(), m_Tiles.end(), [](const TPuzzleTile& t) { return t.cell == t.homeCell; });
}

void CGamePuzzle::SwapTiles(int a, int b)
{
    TPuzzleTile* first = At(a);
    TPuzzleTile* second = At(b);
    if (a == b || !first || !second)
        return;
    std::swap(static_cast<TTilePictures&>(*first), static_cast<TTilePictures&>(*second));
    std::swap(first->homeCell, second->homeCell);
    std::swap(first->target, second->target);
    RefreshPicture(a);
    RefreshPicture(b);
}

void CGamePuzzle::Scramble()
{
    const int n = static_cast<int>(m_Tiles.size());
    // One cell has no other to go to: it stays home.
    if (n < 2)
        return;
    const auto anyHome = [&] { return std::any_of(m_Tiles.begin(), m_Tiles.end(), [](const TPuzzleTile& t) { return t.cell == t.homeCell; }); };
    for (int round = 0; round < kDealRoundsPerTile * n && anyHome(); ++round)
        SwapTiles(RandomUpTo(n), RandomUpTo(n));
    // Whatever the draws gave: a tile still home trades with the next cell, which leaves both away.
    for (int cell = 0; cell < n; ++cell)
        if (m_Tiles[static_cast<size_t>(cell)].cell == m_Tiles[static_cast<size_t>(cell)].homeCell)
            SwapTiles(cell, (cell + 1) % n);
}

void CGamePuzzle::EndSwap()
{
    TPuzzleTile* first = At(m_First);
    TPuzzleTile* second = At(m_Second);
    if (first && second)
    {
        // Each lands, then the cells keep their places and trade tiles.
        first->position = first->target;
        second->position = second->target;
        std::swap(first->position, second->position);
        SwapTiles(m_First, m_Second);
    }
    RefreshPicture(m_First);
    RefreshPicture(m_Second);
    m_First = m_Second = -1;
    m_SwapPhase = kWaiting;
    m_Solved = AllHome();
    PlayNamedSound(m_Words.user_sound2);
}

void CGamePuzzle::Step(const TMiniInput& input, float dt)
{
    if (m_Hovered != -1 && m_Hovered != m_First && m_Hovered != m_Second)
        RefreshPicture(m_Hovered);
    if (m_SwapPhase == kWaiting && !input.finishing)
    {
        const int k = CellAt(input.mouse);
        if (TPuzzleTile* tile = At(k))
        {
            if (tile->PictureCount() >= 3)
                tile->SetPicture(TTilePictures::kOverPicture);
            SetElementCursor(&m_CursorCarrier);
        }
        m_Hovered = k;
        if (input.click && k != -1)
        {
            if (m_First == -1)
                m_First = k;
            else if (m_Second == -1)
            {
                m_Second = k;
                m_SwapPhase = kSwapping;
                m_Glide.Reset();
                TPuzzleTile* first = At(m_First);
                TPuzzleTile* second = At(k);
                if (first && second)
                {
                    first->target = second->position;
                    second->target = first->position;
                }
            }
            At(k)->SetPicture(TTilePictures::kOverPicture);
        }
    }
    if (m_SwapPhase != kSwapping)
        return;
    TPuzzleTile* first = At(m_First);
    TPuzzleTile* second = At(m_Second);
    if (!first || !second || m_First == m_Second)
    {
        // The first chosen again: the choice is dropped.
        RefreshPicture(m_First);
        m_First = m_Second = -1;
        m_SwapPhase = kWaiting;
        return;
    }
    if (input.finishing)
    {
        // A save records the two traded, never between two cells.
        EndSwap();
        return;
    }
    const float speed = m_Words.step != 0.0f ? m_Words.step : kDefaultStep;
    bool moving = true;
    m_Glide.Advance(dt, [&](float step) {
        if (!moving)
            return;
        const bool firstMoving = MovePointToward(first->position, first->target, speed * step, step);
        const bool secondMoving = MovePointToward(second->position, second->target, speed * step, step);
        moving = firstMoving || secondMoving;
    });
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    if (!moving)
        EndSwap();
}

void CGamePuzzle::KeepState(TStateKeeper& keep)
{
    std::vector<int> homes;
    for (const TPuzzleTile& tile : m_Tiles)
        homes.push_back(tile.homeCell);
    const int count = static_cast<int>(m_Tiles.size());
    keep.List<int>(homes, [count](int& home, TKeptItem& item) { return item.Int(home, 0, std::max(count - 1, 0), "home cell"); });
    if (!keep.Reading() || homes.empty())
        return;
    // Taken whole only as a permutation of the cells: each cell's tile once.
    std::vector<int> sorted = homes;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = static_cast<int>(sorted.size()) == count;
    for (int i = 0; permutation && i < count; ++i)
        permutation = sorted[static_cast<size_t>(i)] == i;
    if (!permutation)
    {
        keep.Log("the saved home cells are no order of the %d cells; the tiles stay as they are", count);
        keep.Refuse();
        return;
    }
    // Each cell takes the pictures of the tile whose home its entry names.
    std::vector<TTilePictures> pictures(static_cast<size_t>(count));
    for (TPuzzleTile& tile : m_Tiles)
        pictures[static_cast<size_t>(tile.homeCell)] = std::move(static_cast<TTilePictures&>(tile));
    for (int i = 0; i < count; ++i)
    {
        TPuzzleTile& tile = m_Tiles[static_cast<size_t>(i)];
        static_cast<TTilePictures&>(tile) = std::move(pictures[static_cast<size_t>(homes[static_cast<size_t>(i)])]);
        tile.homeCell = homes[static_cast<size_t>(i)];
        tile.cell = i;
        RefreshPicture(i);
    }
    PlaceTiles();
    m_First = m_Second = -1;
    m_SwapPhase = kWaiting;
    // A layout saved as the last swap ended, every tile home, is the won one.
    m_Solved = AllHome();
}

void CGamePuzzle::DrawExtras()
{
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const TPuzzleTile& tile : m_Tiles)
        if (tile.currentPicture)
            DrawSpriteTinted(tile.currentPicture, tile.position.x, tile.position.y, 0.0f, 1.0f, 1.0f, colour);
    for (int cell : {m_First, m_Second})
        if (const TPuzzleTile* tile = At(cell); tile && tile->currentPicture)
            DrawSpriteTinted(tile->currentPicture, tile->position.x, tile->position.y, 0.0f, 1.0f, 1.0f, colour);
}

void CGamePuzzle::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("swaps")
        .Kind("puzzle_swaps")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_SwapPhase)
        .Int("first", m_First)
        .Int("second", m_Second)
        .Int("columns", m_Columns)
        .Int("rows", m_Rows)
        .Table("c", [this] { return static_cast<int>(m_Tiles.size()); },
               [this](int k) {
                   const TPuzzleTile& t = m_Tiles[static_cast<size_t>(k)];
                   return std::to_string(t.homeCell) + "," +
                          std::to_string(SaturateCast<long>(std::round(t.position.x + static_cast<float>(m_CellWidth) / 2.0f))) + "," +
                          std::to_string(SaturateCast<long>(std::round(t.position.y + static_cast<float>(m_CellHeight) / 2.0f))) + "," +
                          std::to_string(t.pictureIndex);
               });
}

DEFINE_GAME_CREATOR(CGamePuzzle)
