/*
 * Runs a sliding puzzle in which a chosen piece glides to an empty cell it can reach. m_Grid holds
 * which element stands on which cell, while the elements' positions hold field coordinates;
 * PlacePieces sets up both from columns and rows, at a load and again when a save is read. Step
 * takes the clicks: choosing a piece fills m_Reachable, a click on one of those cells updates
 * m_Grid at once and starts the glide, and EndGlide tests for the win. Goals are judged from
 * positions, not from m_Grid, so a piece must be at its corner before they are checked.
 */
#include "games/mini/paths/CGatherColumn2.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGatherPlain = 1;
constexpr int kGatherChosen = 3;
constexpr int kGatherCursor = 8;
// Glide speed used when the description gives 0 or a value that cannot be used.
constexpr float kGatherGlide = 100.0f;

// Clicks count as the button goes down; the game's own search finds pieces and blocks under
// the pointer, shown or not; every element is drawn unturned, hidden or not.
constexpr TMiniGameRow kGatherColumn2Row = {
    .name = "CGatherColumn2",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CGatherColumn2::CGatherColumn2() : CTemplateMiniGame(kGatherColumn2Row) {}

// Indicators and scenery lie outside the mutex range 1 to 999 and cannot cover a cell from the
// pointer. Blocks are found too, so a click on one puts the chosen piece down.
int CGatherColumn2::PickByGame(const engVector& point)
{
    TElementFilter pieces;
    pieces.lowMutex = 1;
    pieces.highMutex = kLastBlock;
    return FindElementAtRotated(point, pieces);
}

// Cells are numbered row by row: with 5 columns, column 2 of row 1 is 2 + 1 * 5 = 7.
int CGatherColumn2::CellIndex(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_Columns || row >= m_Rows)
        return -1;
    return column + row * m_Columns;
}

int CGatherColumn2::CellAt(const engVector& point) const
{
    // The point is in design units, so both the field's place and the grid's border come off; a
    // caller with an element's position must add the field's place first.
    const engVector local = point - m_Puzzle.field_data.position - m_Words.border_local_position;
    // Floor, not a plain cast: half a cell left of the grid gives -1 and is refused, where a cast
    // would give column 0. With cells 40 wide, a local x of 85 is column 2.
    const float column = std::floor(local.x / m_CellSize.x);
    const float row = std::floor(local.y / m_CellSize.y);
    // Tested as floats before the casts, since a value too large for an int must not be converted.
    // Written as a negation so that a NaN is refused as well.
    if (!(column >= 0.0f && row >= 0.0f && column < static_cast<float>(m_Columns) && row < static_cast<float>(m_Rows)))
        return -1;
    return CellIndex(static_cast<int>(column), static_cast<int>(row));
}

// Positions are already relative to the field, so only the border comes off here, unlike in
// CellAt.
engVector CGatherColumn2::CellOf(const TSpriteStates& e) const
{
    const engVector local = e.position - m_Words.border_local_position;
    return engVector(std::floor(local.x / m_CellSize.x), std::floor(local.y / m_CellSize.y));
}

// Turns CellIndex round: cell 7 of 5 columns is column 2, row 1, which with cells of 40 x 40 lies
// at the border plus (80, 40). A grid without columns gives the border itself instead of a
// division by zero.
engVector CGatherColumn2::CornerOf(int cell) const
{
    const int column = m_Columns > 0 ? cell % m_Columns : 0;
    const int row = m_Columns > 0 ? cell / m_Columns : 0;
    return m_Words.border_local_position +
           engVector(static_cast<float>(column) * m_CellSize.x, static_cast<float>(row) * m_CellSize.y);
}

bool CGatherColumn2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, kLastPiece, "pieces (mutex 1..499)");
    // Both sizes are divisors in CellAt and CellOf, so they must be above 0 before a cell is
    // looked up.
    m_CellSize.x = check.PositiveOr(static_cast<float>(m_Words.width_segment), 1.0f, "width_segment");
    m_CellSize.y = check.PositiveOr(static_cast<float>(m_Words.height_segment), 1.0f, "height_segment");
    m_Columns = std::max(m_Words.width, 0);
    m_Rows = std::max(m_Words.height, 0);
    if (loaded && (m_Columns == 0 || m_Rows == 0))
        GameLog("the grid of %d x %d (width, height) has no cell", m_Words.width, m_Words.height);
    else if (static_cast<long>(m_Columns) * m_Rows > kMaxCells)
    {
        if (loaded)
            GameLog("the grid of %d x %d (width, height) has more than %ld cells; none is used", m_Words.width,
                    m_Words.height, kMaxCells);
        // With no columns and rows CellAt finds no cell and PlacePieces places nothing, so the
        // refused grid stays empty.
        m_Columns = m_Rows = 0;
    }
    // A speed of 0 counts as not given and takes the default without passing through the check.
    m_Words.coeff_swap = m_Words.coeff_swap == 0.0f ? kGatherGlide : check.PositiveOr(m_Words.coeff_swap, kGatherGlide, "coeff_swap");
    // Needs the cell size, columns and rows set above. The copy made right after it is what
    // ResetPlay puts back.
    PlacePieces();
    m_StartGrid = m_Grid;
    m_CellSprite = m_Words.fire_anim.empty() ? nullptr : GetSprite(m_Words.fire_anim);
    m_Movies.Take(Elements(), GetGameNumber());
    m_Phase = kChoosing;
    m_Chosen = -1;
    m_Reachable.clear();
    return loaded;
}

// Expects positions given as column and row and replaces them with corners, so calling it again on
// converted positions would read the corners as cells. KeepState writes columns and rows back
// before its call.
void CGatherColumn2::PlacePieces()
{
    m_Grid.assign(static_cast<size_t>(m_Columns) * static_cast<size_t>(m_Rows), -1);
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsOnGrid(e) || !std::isfinite(e.position.x) || !std::isfinite(e.position.y))
            continue;
        // Columns and rows are whole numbers; a place outside the grid leaves the element off it.
        const double column = std::trunc(e.position.x);
        const double row = std::trunc(e.position.y);
        if (column < 0.0 || row < 0.0 || column >= m_Columns || row >= m_Rows)
            continue;
        const int cell = CellIndex(static_cast<int>(column), static_cast<int>(row));
        // If two elements are described on one cell, the later one holds it in the grid.
        m_Grid[static_cast<size_t>(cell)] = static_cast<int>(i);
        e.position = CornerOf(cell);
    }
}

void CGatherColumn2::ResetPlay()
{
    RestoreStartLayout();
    m_Grid = m_StartGrid;
    m_Phase = kChoosing;
    m_Chosen = -1;
    m_Reachable.clear();
    // Comes last because the indicators are judged from the restored positions.
    UpdateIndicators();
}

// Needs m_Reachable empty on entry: that is how the first cell is told from the others and let in
// although a piece stands on it. In a row of three with the piece in cell 0 and a block in cell 2,
// the fill takes 0, then 1, refuses 2, and drops 0 at the end, leaving 1.
void CGatherColumn2::FillReachable(int start)
{
    if (start < 0 || static_cast<size_t>(start) >= m_Grid.size())
        return;
    // A stack of cells to visit: the fill's depth stays off the call stack however large the
    // grid. The start cell goes in even when it holds the chosen piece.
    std::vector<int> pending = {start};
    while (!pending.empty())
    {
        const int cell = pending.back();
        pending.pop_back();
        // A cell can be stacked by several neighbours; the set keeps it from being visited twice
        // and so ends the fill.
        if (m_Reachable.count(cell) || (m_Grid[static_cast<size_t>(cell)] >= 0 && !m_Reachable.empty()))
            continue;
        m_Reachable.insert(cell);
        const int column = cell % m_Columns;
        const int row = cell / m_Columns;
        if (row > 0)
            pending.push_back(cell - m_Columns);
        if (column > 0)
            pending.push_back(cell - 1);
        if (row + 1 < m_Rows)
            pending.push_back(cell + m_Columns);
        if (column + 1 < m_Columns)
            pending.push_back(cell + 1);
    }
    // Removed only now, since during the fill the start has to count as visited.
    m_Reachable.erase(start);
}

// CellOf gives a whole column and row, which are looked up among the goals. A piece without goals
// is on none, so it keeps CheckGoals from passing while max_count is above 0.
bool CGatherColumn2::IsOnGoal(const TSpriteStates& e) const
{
    const engVector cell = CellOf(e);
    return std::find(e.Points.begin(), e.Points.end(), cell) != e.Points.end();
}

bool CGatherColumn2::CheckGoals() const
{
    // Without a count any finished move wins. KeepState tests max_count itself, so that reading a
    // save does not win such a game.
    if (m_Words.max_count <= 0)
        return true;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::all_of(elements.begin(), elements.end(),
                       [&](const TSpriteStates& e) { return !IsPiece(e) || IsOnGoal(e); });
}

// Sets accept_good_state, the switch by which Step advances a movie and DrawElement draws it. An
// indicator that watches nothing is on, and a watched number that no element has is passed over.
void CGatherColumn2::UpdateIndicators()
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsIndicator(e))
            continue;
        bool on = true;
        for (int watched : e.vector_int)
            if (const TSpriteStates* piece = FindElementByMutex(watched); piece && !IsOnGoal(*piece))
                on = false;
        e.accept_good_state = on;
        // Only an indicator that is off has its layers loaded again; a movie that stays on runs
        // through a move undisturbed.
        if (!on)
            if (CLayeredMovie* movie = m_Movies.Of(i))
                CLayeredMovie::LoadLayers(movie, false);
    }
}

// Expects the piece on its target already, since the goals are read from its position. The look is
// set back before m_Chosen is cleared, as the index is needed to find the piece.
void CGatherColumn2::EndGlide()
{
    if (TSpriteStates* piece = ElementAt(m_Chosen))
        SetElementState(piece, kGatherPlain);
    m_Chosen = -1;
    m_Solved = CheckGoals();
    m_Phase = kChoosing;
    UpdateIndicators();
}

void CGatherColumn2::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* chosen = ElementAt(m_Chosen);
    const int mouseCell = CellAt(input.mouse);
    // Worked out before the click is handled, which clears m_Reachable. The test for -1 comes
    // first because the cell is used as an index into the grid.
    const bool toReachable =
        mouseCell >= 0 && m_Reachable.count(mouseCell) && m_Grid[static_cast<size_t>(mouseCell)] < 0;
    if (input.open && !input.under && chosen && m_Phase == kChoosing && toReachable)
    {
        m_CursorIndex = kGatherCursor;
        GameServices().SetCurrentCursor(kGatherCursor);
    }

    if (m_Phase == kChoosing && input.click)
    {
        if (chosen)
        {
            // Any piece or block under the pointer ends the choice, the chosen piece itself
            // included. Changing to another piece therefore takes two clicks: one to put this one
            // down, one to choose the other.
            if (input.under || !toReachable)
            {
                SetElementState(chosen, kGatherPlain);
                m_Chosen = -1;
            }
            else
            {
                m_Target = CornerOf(mouseCell);
                m_Phase = kGliding;
                PlayNamedSound(chosen->user_sound1);
                // Read while the piece still stands on its old cell. The grid is changed at the
                // start of the glide, so it already shows the arrival. A piece from outside the
                // grid gives -1 and has no cell to free.
                const int from = CellAt(chosen->position + m_Puzzle.field_data.position);
                m_Grid[static_cast<size_t>(mouseCell)] = m_Chosen;
                if (from >= 0)
                    m_Grid[static_cast<size_t>(from)] = -1;
            }
            m_Reachable.clear();
        }
        else if (input.under && IsPiece(*input.under))
        {
            SetElementState(input.under, kGatherChosen);
            PlayNamedSound(input.under->press_sound);
            m_Chosen = input.underIndex;
            m_Reachable.clear();
            // The fill starts from the cell under the pointer. If the piece was clicked where its
            // picture reaches outside the grid, the cell is -1, nothing is lit, and the next click
            // puts the piece down.
            FillReachable(mouseCell);
        }
    }
    else if (m_Phase == kGliding)
    {
        if (!chosen)
            m_Phase = kChoosing;
        else if (input.finishing)
        {
            // A save records the piece on the cell it glides to, never between two cells.
            chosen->position = m_Target;
            EndGlide();
        }
        else if (!MovePointToward(chosen->position, m_Target, m_Words.coeff_swap, dt))
            EndGlide();
    }

    // Runs in both phases and after EndGlide, so an indicator switched on by this frame's arrival
    // starts moving at once.
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].accept_good_state)
            if (CLayeredMovie* movie = m_Movies.Of(i))
                CLayeredMovie::Update(movie, dt);
}

void CGatherColumn2::KeepState(TStateKeeper& keep)
{
    // Reading gathers the saved cells first: a text that puts a piece off the grid or two on
    // one cell is refused whole.
    std::vector<engVector> cells(Elements().size());
    std::vector<bool> placed(Elements().size(), false);
    // Which elements belong on the grid is taken from the running game, not from the text; for the
    // others the saved numbers are read but not used.
    for (int cell : m_Grid)
        if (cell >= 0)
            placed[static_cast<size_t>(cell)] = true;
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = placed[i] ? CellOf(Elements()[i]) : Elements()[i].position;
    keep.EachElement([&](int index, TKeptItem& item) {
        engVector cell = CellOf(*ElementAt(index));
        item.Float(cell.x, "column");
        item.Float(cell.y, "row");
        if (keep.Reading() && placed[static_cast<size_t>(index)])
            cells[static_cast<size_t>(index)] = cell;
    });
    // Writing ends here and leaves the choice and the phase as they are; the reset below belongs
    // to reading.
    if (!keep.Reading())
        return;
    std::vector<bool> taken(m_Grid.size(), false);
    for (size_t i = 0; i < cells.size() && !keep.Refused(); ++i)
    {
        if (!placed[i])
            continue;
        // Checked before the casts to int; a NaN fails the comparisons and counts as outside.
        const bool inside = cells[i].x >= 0.0f && cells[i].y >= 0.0f && cells[i].x < static_cast<float>(m_Columns) &&
                            cells[i].y < static_cast<float>(m_Rows);
        const int cell = inside ? CellIndex(static_cast<int>(cells[i].x), static_cast<int>(cells[i].y)) : -1;
        if (cell < 0 || taken[static_cast<size_t>(cell)])
        {
            keep.Log("the saved cell (%g, %g) of element id %d %s; the game stays as it was",
                     static_cast<double>(cells[i].x), static_cast<double>(cells[i].y), Elements()[i].id,
                     cell < 0 ? "lies outside the grid" : "holds another piece");
            keep.Refuse();
        }
        else
            taken[static_cast<size_t>(cell)] = true;
    }
    // Nothing has been changed up to here, so a refused text leaves positions and grid alone.
    // Otherwise the positions become columns and rows first, the form PlacePieces expects, and it
    // turns them back into corners.
    if (!keep.Refused())
    {
        for (size_t i = 0; i < cells.size(); ++i)
            if (placed[i])
                Elements()[i].position = cells[i];
        PlacePieces();
    }
    // Reached after a refusal too: the choice is dropped in either case.
    if (TSpriteStates* chosen = ElementAt(m_Chosen))
        SetElementState(chosen, kGatherPlain);
    m_Chosen = -1;
    m_Phase = kChoosing;
    m_Reachable.clear();
    // A restored game that meets its goals is won, not left waiting for a move it cannot make.
    m_Solved = m_Words.max_count > 0 && CheckGoals();
    UpdateIndicators();
}

// The chosen piece goes last so that it glides over the others: of four elements with 1 chosen,
// the order is 0, 2, 3, 1.
bool CGatherColumn2::DrawOrder(std::vector<int>& order)
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (i != m_Chosen)
            order.push_back(i);
    if (ElementAt(m_Chosen))
        order.push_back(m_Chosen);
    return true;
}

void CGatherColumn2::DrawBeneath()
{
    // Without a picture the reachable cells are not shown but can still be clicked.
    if (!m_CellSprite)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    for (int cell : m_Reachable)
    {
        const engVector at = origin + CornerOf(cell);
        DrawSpriteTinted(m_CellSprite, at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
    }
}

void CGatherColumn2::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    // The movie goes on top of the element's own look.
    if (e && e->accept_good_state)
        m_Movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + e->position, m_Alpha);
}

std::string CGatherColumn2::ReportForTests(const std::string& question)
{
    if (question != "gather")
        return CTemplateMiniGame::ReportForTests(question);
    // Taken from the grid, so an element that holds no cell is reported at -1,-1 whatever its
    // position says.
    std::vector<bool> placed(Elements().size(), false);
    for (int cell : m_Grid)
        if (cell >= 0)
            placed[static_cast<size_t>(cell)] = true;
    std::vector<int> reachable(m_Reachable.begin(), m_Reachable.end());
    const engVector corner = m_Puzzle.field_data.position + m_Words.border_local_position;
    std::string answer = "columns=" + std::to_string(m_Columns) + " rows=" + std::to_string(m_Rows) +
                         " cell=" + ReportNumber(m_CellSize.x) + "," + ReportNumber(m_CellSize.y) +
                         " corner=" + ReportNumber(corner.x) + "," + ReportNumber(corner.y) +
                         " open=" + (IsTakingInput() ? "1" : "0") + " phase=" + std::to_string(m_Phase) + " chosen=" + std::to_string(m_Chosen) +
                         " reachable=" + ReportJoin(reachable);
    std::string elements;
    int count = 0;
    for (size_t i = 0; i < placed.size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (!IsOnGrid(e))
            continue;
        const engVector cell = placed[i] ? CellOf(e) : engVector(-1.0f, -1.0f);
        // Numbers only pieces and blocks, while the first value is the index among all elements:
        // with scenery at 0 and a piece at 1, the piece is e0=1. The goals use the same number, so
        // theirs skips the blocks.
        const std::string k = std::to_string(count++);
        elements += " e" + k + "=" + std::to_string(i) + "," + (IsPiece(e) ? "p" : "b") + "," + ReportNumber(cell.x) +
                    "," + ReportNumber(cell.y);
        std::string goals;
        for (const engVector& goal : e.Points)
        {
            if (!goals.empty())
                goals += "+";
            goals += ReportNumber(goal.x) + ":" + ReportNumber(goal.y);
        }
        if (IsPiece(e))
            elements += " goals" + k + "=" + (goals.empty() ? std::string("-") : goals);
    }
    // The elements are gathered in a string of their own because the count, known only after the
    // loop, stands before them.
    return answer + " count=" + std::to_string(count) + elements;
}

DEFINE_GAME_CREATOR(CGatherColumn2)
