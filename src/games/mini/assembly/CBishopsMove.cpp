/*
 * Plays a board puzzle as a small state machine in m_Phase. Loading turns the cells of the
 * description into pixels, and from then on positions and glide targets are pixels, with CellPixel
 * and CellAt converting between the two. In Step one click fills m_Targets through ReachableCells,
 * the next may set the piece's Target, and Glide then moves it frame by frame until
 * ArePiecesPlaced chooses between idle and won. m_Selected, m_Resetting and m_Speeds refer to
 * elements by index, so they hold only for the element list they were filled from, and
 * LoadDescription starts them afresh.
 */
#include "games/mini/assembly/CBishopsMove.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace
{
// A click is the button coming up once more than 200 ms have passed; the hint button is set on
// every frame.
constexpr TMiniGameRow kBishopsRow = {
    .name = "CBishopsMove",
    .field = EFieldStep::WhenOpen,
    .delay = {EStartDelay::MoreThan, 200},
    .edge = EClickEdge::Release,
    .pointer = kLightShown,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

constexpr int kBishopsStateSelected = 3;
// Cell numbers are kept far inside the range of int.
constexpr float kBishopsFarCell = 1.0e6f;

// Converting a float that does not fit an int is undefined in C++, hence the clamp before the
// cast. The cast drops the fraction toward zero: 3.7 gives 3 and -0.4 gives 0.
int BishopsWholeCell(float value)
{
    return static_cast<int>(std::clamp(value, -kBishopsFarCell, kBishopsFarCell));
}
} // namespace

CBishopsMove::CBishopsMove() : CTemplateMiniGame(kBishopsRow)
{
    // The shared place test asks these two callbacks which elements count and in which cell each
    // stands. The second captures this, so a copy of the object would still ask the original.
    m_Places.isPiece = IsPiece;
    m_Places.standsAt = [this](const TSpriteStates& piece) { return CellAt(piece.position); };
}

float CBishopsMove::CellWidth() const
{
    // The floor of 1 here and in CellHeight keeps the divisions in CellAt and ReachableCells away
    // from zero.
    return static_cast<float>(std::max(1, m_Words.width_segment));
}

float CBishopsMove::CellHeight() const
{
    return static_cast<float>(std::max(1, m_Words.height_segment));
}

engVector CBishopsMove::CellPixel(const engVector& cell) const
{
    // With the border at (10, 20) and cells of 60 x 50, cell (2, 3) lies at (10 + 120, 20 + 150) =
    // (130, 170), the cell's corner of lowest coordinates and not its centre.
    return m_Words.border_local_position + engVector(cell.x * CellWidth(), cell.y * CellHeight());
}

engVector CBishopsMove::CellAt(const engVector& pixel) const
{
    const engVector local = pixel - m_Words.border_local_position;
    // Rounding down, not toward zero, keeps points before the first column off the board: 5 pixels
    // before it with cells of 60 gives -1, where a cast would give 0 and pass for the first
    // column.
    return engVector(std::floor(local.x / CellWidth()), std::floor(local.y / CellHeight()));
}

bool CBishopsMove::IsCellOnBoard(const engVector& cell) const
{
    // The upper bounds are exclusive: a width of 8 accepts columns 0 to 7, and a width of 0
    // accepts none.
    return cell.x >= 0.0f && cell.y >= 0.0f && cell.x < static_cast<float>(m_Words.width) &&
           cell.y < static_cast<float>(m_Words.height);
}

bool CBishopsMove::IsCellFree(const engVector& cell)
{
    // The comparison is exact, so a piece blocks a cell only while its position equals what
    // CellPixel yields for it. Whatever places a piece must take the value from CellPixel; a
    // fraction of a pixel off and the cell would count as free.
    const engVector pixel = CellPixel(cell);
    return std::none_of(Elements().begin(), Elements().end(),
                        [&](const TSpriteStates& e) { return IsPiece(e) && e.position == pixel; });
}

std::vector<engVector> CBishopsMove::ReachableCells(const TSpriteStates& piece)
{
    const engVector local = piece.position - m_Words.border_local_position;
    // Adding a half picks the nearest cell, so a small rounding error does no harm: 119.9 pixels
    // with cells of 60 gives 1.998 + 0.5 and so cell 2, where rounding down alone would give 1.
    const int i0 = BishopsWholeCell(local.x / CellWidth() + 0.5f);
    const int j0 = BishopsWholeCell(local.y / CellHeight() + 0.5f);
    const int columns = m_Words.width;
    const int rows = m_Words.height;
    std::vector<engVector> cells;
    // Each of the four diagonals until its first occupied cell or the edge of the board, which
    // a piece described off the board meets at once.
    for (const int di : {1, -1})
    {
        // One pass over the columns on this side follows two diagonals at once, each with its own
        // flag, and ends early when both are closed.
        bool up = true;
        bool down = true;
        for (int i = i0 + di; i >= 0 && i < columns && (up || down); i += di)
        {
            // Multiplying by di makes the distance positive on both sides. From cell (4, 3) going
            // left, column 2 gives (2 - 4) * -1 = 2, so rows 1 and 5 are looked at.
            const int step = (i - i0) * di;
            const std::pair<bool*, int> diagonals[2] = {{&up, j0 - step}, {&down, j0 + step}};
            for (const auto& [open, j] : diagonals)
            {
                if (!*open)
                    continue;
                if (j < 0 || j >= rows)
                {
                    *open = false;
                    continue;
                }
                const engVector cell(static_cast<float>(i), static_cast<float>(j));
                if (IsCellFree(cell))
                    cells.push_back(cell);
                else
                    *open = false;
            }
        }
    }
    return cells;
}

bool CBishopsMove::ArePiecesPlaced()
{
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

bool CBishopsMove::LoadDescription(const char* path)
{
    // The selection, the targets and the reset list belong to the old elements, so they go before
    // the load replaces the list.
    m_Selected = -1;
    m_Targets.clear();
    m_Resetting.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Speeds.clear();
    for (TSpriteStates& e : Elements())
    {
        float speed = e.speed;
        if (IsPiece(e) && !(std::isfinite(speed) && speed > 0.0f))
        {
            GameLog("piece %d has the speed %g, which would never bring it to its cell; it glides at 1", e.id,
                    static_cast<double>(speed));
            speed = 1.0f;
        }
        // One entry is pushed for each element, pieces or not, and before the skip below, so that
        // an index into m_Speeds is the element's own index.
        m_Speeds.push_back(speed);
        if (e.mutex == 0)
            continue;
        // The cell is overwritten by its pixels, so this may run only once per load; a second pass
        // would multiply pixels by the cell size again.
        e.position = CellPixel(e.position);
        // An element at rest has its target on its own position. KeepState relies on this, as it
        // writes the target.
        Target(e) = e.position;
        if (e.mutex == kSignMutex)
            e.visible = false;
    }
    m_Phase = kIdle;
    m_WinSounded = false;
    if (loaded)
        ReportBadElements();
    return loaded;
}

void CBishopsMove::ReportBadElements()
{
    if (m_Words.width_segment <= 0 || m_Words.height_segment <= 0)
        GameLog("the cells are %d x %d pixels; a side below 1 counts as 1", m_Words.width_segment,
                m_Words.height_segment);
    if (m_Words.width <= 0 || m_Words.height <= 0)
        GameLog("the board has %d x %d cells; no piece can move", m_Words.width, m_Words.height);
    std::map<std::pair<float, float>, int> taken;
    bool anyPiece = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        anyPiece = true;
        if (e.Points.empty())
            GameLog("piece %d lists no cell (\"Points\"); the game cannot be won", e.id);
        const engVector cell = CellAt(e.position);
        if (!IsCellOnBoard(cell))
            GameLog("piece %d stands off the board, at cell %g, %g", e.id, static_cast<double>(cell.x),
                    static_cast<double>(cell.y));
        // The count is compared before it goes up, so only the second piece on a position logs:
        // three pieces on one cell give one line.
        if (taken[{e.position.x, e.position.y}]++ == 1)
            GameLog("two pieces stand on cell %g, %g", static_cast<double>(cell.x), static_cast<double>(cell.y));
    }
    if (!anyPiece)
        GameLog("the description has no piece (mutex other than 0 and 1000)");
    if (!FindElementByMutex(kSignMutex))
        GameLog("the description has no sign (mutex 1000); reachable cells are not shown");
}

void CBishopsMove::ResetPlay()
{
    m_Phase = kResetting;
    m_Selected = -1;
    m_Targets.clear();
    m_Resetting.clear();
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex == 0)
            continue;
        // Unlike position, startPosition is still in cells after the load and is converted at each
        // reset. Only the target changes here; the kResetting phase of Step does the moving.
        Target(e) = CellPixel(e.startPosition);
        m_Resetting.push_back(i);
        if (e.mutex == kSignMutex)
            e.visible = false;
    }
}

bool CBishopsMove::Glide(TSpriteStates& element, float dt) const
{
    // The checked speed comes from m_Speeds and not from the element, whose own value may be
    // unusable. An index outside the list glides at 1.
    const int index = IndexOf(&element);
    const float speed = index >= 0 && static_cast<size_t>(index) < m_Speeds.size() ? m_Speeds[static_cast<size_t>(index)] : 1.0f;
    return MovePointToward(element.position, Target(element), speed, dt);
}

void CBishopsMove::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    // The field origin comes off first because CellAt expects pixels relative to the field. Both
    // this cell and the targets hold whole numbers, so the exact search below is reliable.
    const engVector mouseCell = CellAt(input.mouse - m_Puzzle.field_data.position);
    const bool onTarget = std::find(m_Targets.begin(), m_Targets.end(), mouseCell) != m_Targets.end();
    if (onTarget)
        SetElementCursor(FindElementByMutex(kSignMutex));

    switch (m_Phase)
    {
    case kIdle:
        if (input.click && under)
        {
            SetElementState(under, kBishopsStateSelected);
            PlayNamedSound(under->press_sound);
            m_Selected = input.underIndex;
            m_Phase = kSelected;
            m_Targets = ReachableCells(*under);
            // A piece with no free diagonal cell drops back to idle in the same step, after its
            // look and sound have been given.
            if (m_Targets.empty())
            {
                m_Phase = kIdle;
                m_Selected = -1;
            }
        }
        break;
    case kSelected:
        if (input.click)
        {
            // A click ends the selection wherever it lands, and only one on a target starts a
            // glide. Choosing another piece therefore takes two clicks, one to drop the targets
            // and one to pick.
            m_Phase = kIdle;
            if (TSpriteStates* selected = SelectedPiece(); onTarget && selected)
            {
                Target(*selected) = CellPixel(mouseCell);
                PlayNamedSound(selected->user_sound1);
                m_Phase = kMoving;
            }
            m_Targets.clear();
        }
        break;
    case kMoving:
        if (TSpriteStates* selected = SelectedPiece(); !selected)
            m_Phase = kIdle;
        else if (!Glide(*selected, dt))
        {
            m_Selected = -1;
            // Placement is tested only on arrival, so a piece passing over a listed cell does not
            // win.
            m_Phase = ArePiecesPlaced() ? kWon : kIdle;
        }
        break;
    case kResetting:
        // The predicate does the moving: each listed element glides one step per frame and leaves
        // the list on arrival, and the phase ends when the last has left.
        std::erase_if(m_Resetting, [&](int index) {
            TSpriteStates* e = ElementAt(index);
            return !e || !Glide(*e, dt);
        });
        if (m_Resetting.empty())
            m_Phase = kIdle;
        break;
    case kWon:
        // The flag lets the sound play once although this phase runs on each further step; nothing
        // in Step leaves kWon.
        if (!m_WinSounded)
        {
            m_WinSounded = true;
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        m_Phase = kIdle;
        break;
    }
}

void CBishopsMove::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates& e = Elements()[static_cast<size_t>(index)];
    if (e.mutex != kSignMutex || e.statesSprites.empty())
        return;
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    // The sign element itself is hidden; its first look is drawn once per target instead, so one
    // element serves any number of cells.
    for (const engVector& cell : m_Targets)
    {
        const engVector at = origin + CellPixel(cell);
        DrawSpriteTinted(e.statesSprites.front(), at.x, at.y, e.angle, 1.0f, 1.0f, colour);
    }
}

void CBishopsMove::DrawExtras()
{
    const TSpriteStates* selected = SelectedPiece();
    if (!selected || selected->statesSprites.empty() || !selected->visible)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    DrawSpriteTinted(selected->statesSprites.front(), origin.x + selected->position.x, origin.y + selected->position.y,
                     selected->angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

void CBishopsMove::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // A gliding piece is written on the cell it glides to.
        engVector at = e.mutex != 0 ? Target(e) : e.position;
        const bool sound = item.Float(at.x, "x") && item.Float(at.y, "y");
        if (!keep.Reading() || !sound)
            return;
        // Only pieces are held to the board; the sign and elements of mutex 0 accept any readable
        // place.
        if (IsPiece(e) && !IsCellOnBoard(CellAt(at)))
        {
            keep.Log("the saved place %g, %g of element %d is off the board; it keeps its own", static_cast<double>(at.x),
                     static_cast<double>(at.y), e.id);
            return;
        }
        // Position and target are set together, so the restored element is at rest and a following
        // save writes the same place.
        e.position = Target(e) = at;
    });
    // Asking for at least one piece keeps a layout without pieces from being restored as won.
    if (keep.Reading() && std::any_of(Elements().begin(), Elements().end(), IsPiece) && ArePiecesPlaced())
        m_Phase = kWon;
}

std::string CBishopsMove::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    // Cell (0, 0) on the design screen and the cell size, and the reachable cells shown.
    const engVector corner = m_Puzzle.field_data.position + m_Words.border_local_position;
    char grid[160];
    std::snprintf(grid, sizeof grid, " grid=%s,%s,%d,%d,%d,%d", ReportNumber(corner.x).c_str(),
                  ReportNumber(corner.y).c_str(), m_Words.width, m_Words.height, m_Words.width_segment,
                  m_Words.height_segment);
    return ReportAssemblyGame(*this, "bishops", !IsStartDelayOver() || IsBusy(), 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (IsPiece(e)) {
                                      piece->at = CellAt(e.position);
                                      piece->places = e.Points;
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string(grid) + " targets=" + ReportPoints(TargetCells()));
}

DEFINE_GAME_CREATOR(CBishopsMove)
