/*
 * Runs a colour-flooding puzzle on a grid of cells dealt at random from the piece elements. A
 * first click selects the connected region of one colour; a second gives that region the clicked
 * cell's piece and spends a move. A grid of one colour hides that colour's badge, and the game is
 * won once no badge is visible; otherwise a new grid is dealt. m_Selection holds indexes into
 * m_Cells, so DealGrid clears both together. Step changes these lists and DrawExtras draws from
 * them.
 */
#include "games/mini/networks/CStateRelation_3.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Input waits while fewer than 1000 ms have passed since every load; a click is the press; the
// cells are the game's own (no element pick); the hint is set only on open frames; visible
// elements drawn turned; an empty integer list written, nothing read back.
constexpr TMiniGameRow kStateRelation3Row = {
    .name = "CStateRelation_3",
    .delay = {EStartDelay::FewerThan, 1000},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// Returns an index into m_Pieces: 0 without an engine or with a single piece. The clamp holds it
// in range whatever the generator returns.
int RandomPiece(int count)
{
    EngineRef engine;
    return engine && count > 1 ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
}
} // namespace

CStateRelation_3::CStateRelation_3() : CTemplateMiniGame(kStateRelation3Row) {}

// Defined here, where CFontText is a complete type, as deleting the owned text needs its full
// definition.
CStateRelation_3::~CStateRelation_3() = default;

bool CStateRelation_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "a piece (mutex 100)");
    check.RequireId(kMoveId, "the move element (id 11)");
    // Cut before dealing, since the grid is built from these two members; a negative size gives an
    // empty grid.
    m_Columns = std::clamp(m_Words.width, 0, kMostColumns);
    m_Rows = std::clamp(m_Words.height, 0, kMostRows);
    if (loaded && (m_Columns != m_Words.width || m_Rows != m_Words.height))
        GameLog("the grid width %d x height %d is cut to %d x %d", m_Words.width, m_Words.height, m_Columns, m_Rows);
    // What the last load made goes: the text, its font and the dialog heard are this load's.
    CBitmapFont* font = m_Words.steam_def_anim.empty() ? nullptr : FindFont(m_Words.steam_def_anim);
    m_MoveText = std::make_unique<CFontText>(font, L"");
    // The old binding goes first, so a description without words leaves the dialog unbound. The
    // new callback captures this and deals again.
    m_Dialog.Unbind();
    if (!m_Words.words.empty())
        m_Dialog.Bind(m_Words.words, [this] { DealAfresh(); });
    DealAfresh();
    return loaded;
}

void CStateRelation_3::ResetPlay()
{
    m_Solved = false;
    DealAfresh();
}

void CStateRelation_3::DealAfresh()
{
    // Badges are not touched by a deal, so a colour already completed stays completed when the
    // next grid comes.
    DealGrid();
    m_Phase = kPlaying;
    // DealGrid has emptied the selection along with the cells, so no index into the old grid is
    // followed here.
    ClearSelection();
    m_LastHovered = -1;
}

void CStateRelation_3::ClearSelection()
{
    for (int c : m_Selection)
        m_Cells[static_cast<size_t>(c)].selected = false;
    m_Selection.clear();
}

void CStateRelation_3::DealGrid()
{
    m_Cells.clear();
    m_Selection.clear();
    m_Pieces.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == kPiece)
            m_Pieces.push_back(static_cast<int>(i));
    const int count = static_cast<int>(m_Pieces.size());
    int number = 1;
    for (int r = 0; r < m_Rows; ++r)
        for (int c = 0; c < m_Columns; ++c)
        {
            sCell cell;
            cell.piece = count > 0 ? m_Pieces[static_cast<size_t>(RandomPiece(count))] : -1;
            // Cells lie edge to edge from arroy_pos: with a width of 60 and an origin at 100, the
            // third column starts at 220.
            cell.x = static_cast<float>(m_Words.width_segment) * static_cast<float>(c) + m_Words.arroy_pos.x;
            cell.y = static_cast<float>(m_Words.height_segment) * static_cast<float>(r) + m_Words.arroy_pos.y;
            cell.number = number++;
            m_Cells.push_back(cell);
        }
    m_Counters.clear();
    if (TSpriteStates* moves = GetElementById(kMoveId))
    {
        // The previous deal parked this element far away, so its start position is put back before
        // the counters are placed from it.
        moves->position = moves->startPosition;
        // The cap bounds the list when paint is huge: an 8 by 6 grid allows up to 1048 counters. A
        // paint of 0 or less gives none.
        const int most = std::min(moves->paint, m_Rows * m_Columns + 1000);
        for (int i = 1; i <= most; ++i)
        {
            sCell counter;
            counter.piece = IndexOf(moves);
            counter.x = moves->position.x;
            // i starts at 1, so the first counter lies one max_height away from the element's own
            // place.
            counter.y = moves->position.y + static_cast<float>(i) * moves->max_height;
            counter.number = i;
            m_Counters.push_back(counter);
        }
        // The counters carry their own positions and are drawn by DrawExtras, so the element
        // itself can be moved out of the way.
        moves->position = engVector(99999.0f, 9999.0f);
    }
}

// The tests are strict, so a point exactly on an edge shared by two cells belongs to neither.
int CStateRelation_3::FindCellAt(const engVector& point) const
{
    const float w = static_cast<float>(m_Words.width_segment);
    const float h = static_cast<float>(m_Words.height_segment);
    for (size_t i = 0; i < m_Cells.size(); ++i)
    {
        const sCell& c = m_Cells[i];
        if (c.x < point.x && point.x < c.x + w && c.y < point.y && point.y < c.y + h)
            return static_cast<int>(i);
    }
    return -1;
}

// The colour is the piece's paint, so different piece elements with the same paint count as one
// colour. On false the output is left untouched.
bool CStateRelation_3::ColourOf(const sCell& cell, int* colour) const
{
    const TSpriteStates* piece = ElementAt(cell.piece);
    if (!piece)
        return false;
    *colour = piece->paint;
    return true;
}

// Floods outward from first through neighbours of its colour and appends them to m_Selection. A
// cell already selected is refused, so an old selection must be cleared before a new flood from
// inside it.
void CStateRelation_3::SelectRegion(int first)
{
    if (first < 0 || static_cast<size_t>(first) >= m_Cells.size() || m_Cells[static_cast<size_t>(first)].selected)
        return;
    // Neighbours lie one cell size apart and the 5 is slack: at a width of 60 the next cell, 60
    // away, is under 65, and the one after it, 120 away, is not.
    const float nearX = static_cast<float>(m_Words.width_segment) + 5.0f;
    const float nearY = static_cast<float>(m_Words.height_segment) + 5.0f;
    // Cells join by their piece's colour (a hovered or selected look does not part them); a
    // stack in place of recursion, as a grid may be large.
    std::vector<int> open = {first};
    // Cells are marked when put on the stack, not when taken off, so each enters it once and the
    // loop ends.
    m_Cells[static_cast<size_t>(first)].selected = true;
    m_Selection.push_back(first);
    while (!open.empty())
    {
        const sCell a = m_Cells[static_cast<size_t>(open.back())];
        open.pop_back();
        int colourA = 0;
        if (!ColourOf(a, &colourA))
            continue;
        for (size_t i = 0; i < m_Cells.size(); ++i)
        {
            sCell& b = m_Cells[i];
            if (b.selected)
                continue;
            // Exact float equality works because cells of one row get y from the same expression.
            // Diagonal cells fail both tests.
            const bool row = b.y == a.y && std::fabs(b.x - a.x) < nearX;
            const bool column = b.x == a.x && std::fabs(b.y - a.y) < nearY;
            int colourB = 0;
            if ((row || column) && ColourOf(b, &colourB) && colourB == colourA)
            {
                b.selected = true;
                m_Selection.push_back(static_cast<int>(i));
                open.push_back(static_cast<int>(i));
            }
        }
    }
}

// True when no badge is visible, which also holds when there are no badges at all. Repaint takes
// this as the win.
bool CStateRelation_3::CountVisibleBadges()
{
    return std::none_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex == kBadge && e.visible; });
}

// Returns the first badge of the colour, hidden or not.
TSpriteStates* CStateRelation_3::FindBadge(int colour)
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kBadge && e.paint == colour)
            return &e;
    return nullptr;
}

// clicked must be a valid cell index. It may lie inside the selection; the repaint then changes no
// colour but still costs a move.
void CStateRelation_3::Repaint(int clicked)
{
    // Read up front, as DealAfresh below may replace the cells while the badge lookup and
    // selection still depend on this click.
    const int piece = m_Cells[static_cast<size_t>(clicked)].piece;
    ++m_Repaints;
    for (int c : m_Selection)
    {
        m_Cells[static_cast<size_t>(c)].state = kNormal;
        m_Cells[static_cast<size_t>(c)].piece = piece;
    }
    // Without this the flood would stop at once when the clicked cell is still marked. Flooding
    // again measures the region as it stands after the repaint.
    ClearSelection();
    SelectRegion(clicked);
    PlayNamedSound(m_Words.user_sound1);
    // The region fills the grid when as many cells are selected as exist, such as 48 of 48.
    if (!m_Cells.empty() && m_Selection.size() == m_Cells.size())
    {
        if (const TSpriteStates* p = ElementAt(piece))
            if (TSpriteStates* badge = FindBadge(p->paint))
                badge->visible = false;
        if (CountVisibleBadges())
            m_Phase = kWon;
        else
            DealAfresh();
    }
    ClearSelection();
    // The fill is tested before the moves: with 3 counters, three repaints use them up, and a
    // fourth opens the dialog and deals again unless it fills the grid.
    if (!m_Counters.empty())
        m_Counters.pop_back();
    else if (m_Phase != kWon)
    {
        m_Dialog.Open();
        DealAfresh();
    }
}

void CStateRelation_3::Step(const TMiniInput& input, float)
{
    const int cell = FindCellAt(input.mouse);
    // Points into m_Cells, which Repaint may replace by a new deal, so it must not be used after
    // that call.
    sCell* hovered = cell >= 0 ? &m_Cells[static_cast<size_t>(cell)] : nullptr;
    if (hovered)
        SetElementCursor(ElementAt(hovered->piece));
    // The look is kept per cell because many cells can share one piece element.
    if (hovered && hovered->state < kOver)
        hovered->state = kOver;
    // The stored index is checked against the size, as the grid may have changed since. Selected
    // cells keep their look when the pointer leaves.
    if (m_LastHovered >= 0 && static_cast<size_t>(m_LastHovered) < m_Cells.size() && m_LastHovered != cell &&
        m_Cells[static_cast<size_t>(m_LastHovered)].state < kSelected)
        m_Cells[static_cast<size_t>(m_LastHovered)].state = kNormal;
    m_LastHovered = cell;

    // The win is reported on the step after the one that reached it.
    if (m_Phase == kWon)
    {
        m_Solved = true;
        return;
    }
    if (m_Phase != kPlaying || !hovered || !input.click)
        return;
    // SelectRegion adds at least the clicked cell, so the next click finds a selection and goes to
    // Repaint.
    if (m_Selection.empty())
    {
        SelectRegion(cell);
        for (int c : m_Selection)
            m_Cells[static_cast<size_t>(c)].state = kSelected;
        if (const TSpriteStates* piece = ElementAt(m_Cells[static_cast<size_t>(cell)].piece))
            PlayNamedSound(piece->press_sound);
    }
    else
        Repaint(cell);
}

void CStateRelation_3::DrawExtras()
{
    const uint32_t tint = WhiteWithAlpha(m_Alpha);
    // A look number outside the piece's list, or an empty entry in it, draws nothing.
    const auto draw = [&](const sCell& c, int look) {
        const TSpriteStates* piece = ElementAt(c.piece);
        if (!piece || look < 0 || static_cast<size_t>(look) >= piece->statesSprites.size())
            return;
        if (CSprite* sprite = piece->statesSprites[static_cast<size_t>(look)])
            DrawSpriteTinted(sprite, c.x, c.y, 0.0f, 1.0f, 1.0f, tint);
    };
    for (const sCell& c : m_Cells)
        draw(c, c.state);
    for (const sCell& c : m_Counters)
        draw(c, 1);
    // The text object is made even when no font was found, so the font is tested as well.
    if (m_MoveText && m_MoveText->Font())
    {
        // The count takes at least two digits: 7 counters read 07.
        m_MoveText->SetText(FormatWideText(L"%.2d", static_cast<int>(m_Counters.size())));
        m_MoveText->Render(m_Words.steam_position, 0.0f, 1.0f, nullptr, nullptr);
    }
}

void CStateRelation_3::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("flood")
        .Open()
        .Int("phase", m_Phase)
        .Int("moves", [this] { return static_cast<long>(m_Counters.size()); })
        .Int("selected", [this] { return static_cast<long>(m_Selection.size()); })
        .Int("repaints", m_Repaints)
        .Int("columns", m_Columns)
        .Int("rows", m_Rows)
        .Text("cell", [this] { return std::to_string(m_Words.width_segment) + "," + std::to_string(m_Words.height_segment); })
        .Text("badges",
              [this] {
                  // Lists the colours still to be completed, or a dash when none is left.
                  std::string out;
                  for (const TSpriteStates& e : Elements())
                      if (e.mutex == kBadge && e.visible)
                          {
                              if (!out.empty())
                                  out += '+';
                              out += std::to_string(e.paint);
                          }
                  return out.empty() ? std::string("-") : out;
              })
        .Flag("dialog", [this] { return m_Dialog.IsShown(); })
        .Table(
            "c", [this] { return static_cast<int>(m_Cells.size()); },
            [this](int k) {
                const sCell& c = m_Cells[static_cast<size_t>(k)];
                // A cell without a piece reports -1, as ColourOf then leaves the value alone.
                int colour = -1;
                ColourOf(c, &colour);
                char buf[96];
                // Gives the cell's centre, a point FindCellAt accepts: a cell at x 100 and 60 wide
                // reports 130.
                std::snprintf(buf, sizeof buf, "%g,%g,%d,%d", static_cast<double>(c.x + m_Words.width_segment / 2.0f),
                              static_cast<double>(c.y + m_Words.height_segment / 2.0f), colour, c.state);
                return std::string(buf);
            });
}

DEFINE_GAME_CREATOR(CStateRelation_3)
