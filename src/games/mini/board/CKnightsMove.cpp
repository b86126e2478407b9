/*
 * Runs a grid puzzle in which pieces hop by the knight's move until each stands on one of its own
 * goal points. An element's position counts cells, not pixels: CellAt turns the pointer into a
 * cell, and DrawElement turns cells back into places on the field. A click on a piece selects it
 * and fills m_MoveCells; a later click on one of those cells moves it and tests for the win.
 * m_Selected and m_MoveCells change together, so the list holds cells only while a piece is
 * selected.
 */
#include "games/mini/board/CKnightsMove.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// The ascending order matters: Step compares looks with "<", so hovering can replace plain but
// never selected.
constexpr int kKnightPlain = 1;
constexpr int kKnightHovered = 2;
constexpr int kKnightSelected = 3;

// The release takes a piece and a move; the game finds what stands on the cell under the pointer
// and lights it itself; the hint button is set on frozen frames too, never within the delay.
constexpr TMiniGameRow kKnightsMoveRow = {
    .name = "CKnightsMove",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::None, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = false,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// The knight's eight moves, in the order they are offered.
constexpr int kKnightSteps[8][2] = {{-1, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}, {-1, 2}, {1, 2}};

std::string KnightCellText(const engVector& at)
{
    return std::to_string(SaturateCast<int>(at.x)) + "," + std::to_string(SaturateCast<int>(at.y));
}
} // namespace

CKnightsMove::CKnightsMove() : CTemplateMiniGame(kKnightsMoveRow) {}

// Faults in the description are only logged; the result is that of the base class alone. One of
// the two kinds of piece is enough, as their counts are added.
bool CKnightsMove::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const int pieces = check.RequireRole(kKindA, kKindA, "piece", 0) + check.RequireRole(kKindB, kKindB, "piece", 0);
    if (loaded && pieces == 0)
        GameLog("no piece (mutex %d or %d): nothing can move", kKindA, kKindB);
    if (loaded && (m_Words.width <= 0 || m_Words.height <= 0 || m_Words.width_segment <= 0 || m_Words.height_segment <= 0))
        GameLog("width %d, height %d, width_segment %d and height_segment %d must be above 0: no cell takes a click",
                m_Words.width, m_Words.height, m_Words.width_segment, m_Words.height_segment);
    // The indexes and cells belong to the element list as it was before the load, so they go even
    // when loading fails.
    m_Selected = -1;
    m_Hovered = -1;
    m_MoveCells.clear();
    return loaded;
}

void CKnightsMove::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kKnightPlain);
    m_Selected = -1;
    m_Hovered = -1;
    m_MoveCells.clear();
}

// Gives the cell under a point, or false with column and row left untouched. With width_segment
// 50, a point 120 right of the grid's origin gives 120 / 50 = 2.4, so column 2.
bool CKnightsMove::CellAt(const engVector& point, int& column, int& row) const
{
    if (m_Words.width_segment <= 0 || m_Words.height_segment <= 0)
        return false;
    const engVector a = point - m_Puzzle.field_data.position - m_Words.border_local_position;
    // Written as a negated test so that a NaN coordinate is turned away too.
    if (!(a.x >= 0.0f && a.y >= 0.0f))
        return false;
    const float c = std::floor(a.x / static_cast<float>(m_Words.width_segment));
    const float r = std::floor(a.y / static_cast<float>(m_Words.height_segment));
    // The bounds are tested while the values are still floats, so a far-off point is rejected
    // before any conversion to int.
    if (c >= static_cast<float>(m_Words.width) || r >= static_cast<float>(m_Words.height))
        return false;
    column = SaturateCast<int>(c);
    row = SaturateCast<int>(r);
    return true;
}

// The search runs backwards, so of several elements on one cell the last in the list wins. With
// numberedOnly, elements of mutex 0 are passed over.
int CKnightsMove::ElementOnCell(int column, int row, bool numberedOnly) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        const TSpriteStates& e = elements[static_cast<size_t>(i)];
        if ((e.mutex != 0 || !numberedOnly) && SaturateCast<int>(e.position.x) == column && SaturateCast<int>(e.position.y) == row)
            return i;
    }
    return -1;
}

int CKnightsMove::PickByGame(const engVector& point)
{
    int column = 0;
    int row = 0;
    return CellAt(point, column, row) ? ElementOnCell(column, row, true) : -1;
}

// Only the landing cell is tested, so whatever stands between is jumped over. From cell 0,0 on an
// empty 8 by 8 grid, six steps leave the board and 2,1 and 1,2 remain, in that order.
std::vector<std::pair<int, int>> CKnightsMove::FreeMovesFrom(int column, int row) const
{
    std::vector<std::pair<int, int>> moves;
    for (const auto& move : kKnightSteps)
    {
        // Wide sums: a cell read from a hostile save may lie near the int's ends.
        const int64_t c = int64_t{column} + move[0];
        const int64_t r = int64_t{row} + move[1];
        if (c < 0 || r < 0 || c >= m_Words.width || r >= m_Words.height)
            continue;
        // Elements of mutex 0 block a landing cell as well, though PickByGame never returns them.
        if (ElementOnCell(static_cast<int>(c), static_cast<int>(r), false) < 0)
            moves.emplace_back(static_cast<int>(c), static_cast<int>(r));
    }
    return moves;
}

// A piece without goal points keeps the game unsolved. Elements that are not pieces have no say.
bool CKnightsMove::EveryPieceOnGoal() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
    {
        if (!IsPiece(e))
            continue;
        bool home = false;
        for (const engVector& goal : e.Points)
            home = home || goal == e.position;
        if (!home)
            return false;
    }
    return true;
}

bool CKnightsMove::IsMoveCell(int column, int row) const
{
    for (const auto& [c, r] : m_MoveCells)
        if (c == column && r == row)
            return true;
    return false;
}

void CKnightsMove::Deselect()
{
    if (TSpriteStates* piece = ElementAt(m_Selected))
        SetElementState(piece, kKnightPlain);
    m_Selected = -1;
    m_MoveCells.clear();
}

// Hover looks are settled first, then the cursor, then the click.
void CKnightsMove::Step(const TMiniInput& input, float)
{
    TSpriteStates* found = input.under;
    if (found && found->currentState < kKnightHovered)
        SetElementState(found, kKnightHovered);
    TSpriteStates* hovered = ElementAt(m_Hovered);
    // The selected piece keeps its look when the pointer leaves it.
    if (hovered && hovered != found && hovered->currentState < kKnightSelected)
        SetElementState(hovered, kKnightPlain);
    m_Hovered = input.underIndex;

    int column = 0;
    int row = 0;
    const bool onCell = CellAt(input.mouse, column, row);
    // Worked out before the click is handled, because Deselect empties the list that IsMoveCell
    // searches.
    const bool onMove = m_Selected >= 0 && onCell && IsMoveCell(column, row);
    if (onMove)
        SetCursorIndex(kMoveCursor);
    if (!input.click)
        return;
    if (found)
    {
        // A click on an element that is not a piece changes nothing, and the current selection
        // stays.
        if (!IsPiece(*found))
            return;
        PlayNamedSound(found->user_sound1);
        Deselect();
        m_MoveCells = FreeMovesFrom(column, row);
        // A piece with no free cell still sounds and ends the earlier selection, but is not
        // selected itself.
        if (m_MoveCells.empty())
            return;
        m_Selected = input.underIndex;
        SetElementState(found, kKnightSelected);
        return;
    }
    if (onMove)
    {
        TSpriteStates& piece = *ElementAt(m_Selected);
        piece.position = engVector(static_cast<float>(column), static_cast<float>(row));
        PlayNamedSound(piece.user_sound2);
        // Must follow the new position, which the goal test reads.
        m_Solved = EveryPieceOnGoal();
    }
    // Reached after a move and also by a click on an empty cell or off the grid, which cancels the
    // selection.
    Deselect();
}

void CKnightsMove::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector at = e.position;
        // The position changes only when both coordinates were read, so a half-read pair leaves
        // the piece where it was.
        if (item.Float(at.x, "x") && item.Float(at.y, "y") && keep.Reading())
            e.position = at;
    });
    // The selection is not saved, and its move cells were computed for the positions before the
    // read.
    if (keep.Reading())
        Deselect();
}

void CKnightsMove::DrawElement(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    const TSpriteStates& e = *ElementAt(index);
    const engVector origin = m_Puzzle.field_data.position + m_Words.border_local_position;
    const engVector segment(static_cast<float>(m_Words.width_segment), static_cast<float>(m_Words.height_segment));
    // A mark ignores its own position here: it is drawn once on every move cell, and only while a
    // piece of its matching kind is selected.
    if (e.mutex == kMarkA || e.mutex == kMarkB)
    {
        const TSpriteStates* piece = ElementAt(m_Selected);
        if (!piece || piece->mutex != (e.mutex == kMarkA ? kKindA : kKindB))
            return;
        for (const auto& [c, r] : m_MoveCells)
        {
            look.place = origin + engVector(static_cast<float>(c) * segment.x, static_cast<float>(r) * segment.y);
            DrawLook(look);
        }
        return;
    }
    // The reverse of CellAt: with segments of 50 by 40, cell 3,2 lies 150 and 80 from the origin.
    look.place = origin + engVector(e.position.x * segment.x, e.position.y * segment.y);
    DrawLook(look);
}

void CKnightsMove::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto cell = [](int, const TSpriteStates& e) { return KnightCellText(e.position); };
    sheet.Answer("knightmoves")
        .Ready()
        .Solved()
        .Int("selected", m_Selected)
        .Text("grid", [this] { return std::to_string(m_Words.width) + "," + std::to_string(m_Words.height); })
        .Text("origin", [this] { return KnightCellText(m_Puzzle.field_data.position + m_Words.border_local_position); })
        .Text("segment", [this] { return std::to_string(m_Words.width_segment) + "," + std::to_string(m_Words.height_segment); })
        .Text("moves",
              [this] {
                  // Cells are joined as "2:1+1:2"; a lone "-" stands for no moves.
                  std::string out;
                  for (const auto& [c, r] : m_MoveCells)
                  {
                      if (!out.empty())
                          out += '+';
                      out += std::to_string(c);
                      out += ':';
                      out += std::to_string(r);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .RowsByIndex("p", IsPiece, {Of(cell), Mutex(), Points()})
        .RowsByIndex("o", [](const TSpriteStates& e) { return e.mutex != 0 && !IsPiece(e); }, {Of(cell)});
}

DEFINE_GAME_CREATOR(CKnightsMove)
