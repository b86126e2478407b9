#include "games/mini/board/CTag.h"

#include "games/GameFactory.h"
#include "games/framework/PictureTiles.h"
#include "shell/CSoundManager.h"

#include <cstdlib>

namespace
{
// The picture puzzle's frame: the field step first on every frame, the release taken past the
// modal gate, the hint button on every frame.
constexpr TMiniGameRow kTagRow = {
    .name = "CTag",
    .field = EFieldStep::First,
    .edge = EClickEdge::Release,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
};
} // namespace

CTag::CTag() : CPuzzleGame(&kTagRow) {}

std::map<CFieldMiniGame::TCellKey, int> CTag::SlidingCells()
{
    const int n = CellsPerSide(m_Puzzle.field_data);
    if (n * n <= kGap)
        return ShuffleCells();
    const std::vector<int> order = SlidingScramble(n, n, kGap, 5 * n * n);
    std::map<TCellKey, int> arrangement;
    for (int cell = 0; cell < static_cast<int>(order.size()); ++cell)
        arrangement[{cell % n, cell / n}] = order[static_cast<size_t>(cell)];
    return arrangement;
}

void CTag::InitCells()
{
    StopEffects();
    m_SwapEffects.clear();
    BuildCells(SlidingCells());
    m_SelectedPiece = -1;
    m_HoveredPiece = -1;
}

int CTag::ApplyMove(int pieceA, int pieceB, const TMiniGameField& field)
{
    g_SoundManager.Play("mini_games_operations", false);
    const TCellKey* gap = nullptr;
    const TCellKey* clicked = nullptr;
    for (const auto& [key, cell] : m_Cells)
    {
        if (cell.piece == kGap)
        {
            gap = &key;
            pieceA = kGap;
        }
        if (cell.piece == pieceB)
            clicked = &key;
    }
    if (clicked && m_Cells[*clicked].piece == kGap)
        return 0;
    if (gap && clicked)
    {
        const int dx = std::abs(gap->first - clicked->first);
        const int dy = std::abs(gap->second - clicked->second);
        if (dx + dy != 1)
            return 0;
    }
    return CFieldMiniGame::ApplyMove(pieceA, pieceB, field);
}

DEFINE_GAME_CREATOR(CTag)
