/*
 * Drives the play as a state machine: Step switches on m_Phase, and a piece that lands leads
 * through SetUpQueue to the queue's advance, or to a lost or won game. The queue, the figures'
 * cells and the dragged, hovered and falling elements are held as indices into Elements(). Land
 * hands a piece to Attach, which keeps the piece's offset from the figure in its drawPosition;
 * UpdateFigures places the recorded pieces from that offset, so that they follow a drag and the
 * final glide. RebuildPlay derives this state anew after a load and after a reset.
 */
#include "games/mini/board/CTetrisFromFigure.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/KeptPlacesAndAngles.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/board/LinkNumbers.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// The order of the looks matters: Step lights an element only below kFigureLit and puts it back
// only below kFigureHeld, so the pointer leaves higher looks alone.
constexpr int kFigurePlain = 1;
constexpr int kFigureLit = 2;
constexpr int kFigureHeld = 3;
// The most columns a figure's grid is searched for, and the most cells a row is grown to.
constexpr int kMostColumns = 4096;

// A press takes a figure or the button; the game finds them itself (figures and the button,
// "mutex" 1 to 99) and lights them; the hint button is set on frozen frames too, never within
// the delay; the state is written, never read.
constexpr TMiniGameRow kTetrisRow = {
    .name = "CTetrisFromFigure",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::None, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
    .keptReadsBack = false,
};

struct TBox
{
    int x, y, w, h;
};

// Measures the first look, whichever one is showing, so that a change of look does not alter what
// the element hits. Without a first look the result is false and the box stays untouched.
bool LookBox(const TSpriteStates& e, TBox& box)
{
    const CSprite* sprite = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    box = {SaturateCast<int>(e.position.x - ax), SaturateCast<int>(e.position.y - ay),
           SaturateCast<int>(sprite->GetRegionWidth()), SaturateCast<int>(sprite->GetRegionHeight())};
    return true;
}

// A width of 0 stands for a missing look; Attach and Land then treat the figure as having nothing
// above it.
float LookWidth(const TSpriteStates& e)
{
    const CSprite* sprite = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
    return sprite ? sprite->GetRegionWidth() : 0.0f;
}

// Rows come out in ascending order: row 0 with 100 and 0 and row 1 with 101 give "100:0/101". An
// empty row, or no row at all, is written as "-".
std::string Rows(const std::map<int, std::vector<int>>& rows)
{
    std::string out;
    for (const auto& [row, cells] : rows)
    {
        if (!out.empty())
            out += '/';
        std::string line;
        for (const int v : cells)
        {
            if (!line.empty())
                line += ':';
            line += std::to_string(v);
        }
        out += line.empty() ? "-" : line;
    }
    return out.empty() ? std::string("-") : out;
}
} // namespace

CTetrisFromFigure::CTetrisFromFigure() : CTemplateMiniGame(kTetrisRow) {}

// RebuildPlay runs after a failed load too, so that the queue and the figures match whatever
// elements there are.
bool CTetrisFromFigure::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kButton, kButton, "drop button");
    check.RequireRole(100, INT_MAX, "piece");
    check.RequireRole(2, 3, "figure");
    if (loaded && m_Words.step < 0.0f)
        GameLog("step %g is below 0: the pieces fall 1 pixel a frame", static_cast<double>(m_Words.step));
    // For a figure min_length is the cell size, by which Attach and UpdateFigures divide, so it
    // must be above 0. For a piece the same field is the y it may not fall past, and it is left as
    // given.
    for (TSpriteStates& e : Elements())
        if (IsFigure(e))
            e.min_length = check.PositiveOr(e.min_length, 1.0f, "min_length");
    m_LoseDialog.Bind(m_Words.words);
    RebuildPlay();
    return loaded;
}

// Takes the elements as they stand and leaves m_Solved alone. SetUpQueue comes last because it
// needs the finished queue.
void CTetrisFromFigure::RebuildPlay()
{
    m_Phase = kIdle;
    m_Dragged = -1;
    m_Hovered = -1;
    m_Falling = -1;
    m_GrabOffset = engVector();
    m_Queue.clear();
    m_Figures.clear();
    m_FixedStep.Reset();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (IsPiece(e))
            m_Queue.push_back(static_cast<int>(i));
        else if (IsFigure(e))
        {
            TFigure figure;
            figure.element = static_cast<int>(i);
            // A row without numbers gets no entry but still counts as a row: an empty row 0
            // followed by "100" gives a pattern with row 1 only. IsFigureComplete relies on this
            // when it compares the numbers of rows.
            for (size_t row = 0; row < e.Animations.size(); ++row)
                if (std::vector<int> kinds = LinkNumbersOfText(e.Animations[row]); !kinds.empty())
                    figure.pattern[static_cast<int>(row)] = std::move(kinds);
            m_Figures.push_back(std::move(figure));
        }
    }
    SetUpQueue();
}

// The base reset must come first, since RebuildPlay reads the elements' positions to set the
// queue's targets.
void CTetrisFromFigure::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kFigurePlain);
    RebuildPlay();
}

// Gives each queued piece the place of the one ahead and the front piece the drop point. With the
// drop point at x 500 and pieces left at 560 and 620, the targets become 500 and 560.
void CTetrisFromFigure::SetUpQueue()
{
    if (m_Queue.empty())
        return;
    // The new front is the falling piece from now on, though still on its way; a press on the
    // button counts in kIdle only, so it cannot drop before the queue has arrived.
    m_Falling = m_Queue.front();
    const TSpriteStates* button = FindElementByMutex(kButton);
    TSpriteStates& front = *ElementAt(m_Falling);
    // With the front already at the drop point, as a description may place it, there is no advance
    // and the button works at once.
    if (!button || front.position == button->need_position)
    {
        m_Phase = kIdle;
        return;
    }
    engVector ahead = button->need_position;
    for (const int index : m_Queue)
    {
        TSpriteStates& piece = *ElementAt(index);
        // The piece's own position is read after its target is set, and becomes the target of the
        // piece behind it.
        piece.need_position = ahead;
        ahead = piece.position;
    }
    m_Phase = kAdvancing;
}

// Walks the list from its end, so the last listed of several overlapping elements wins. Pieces
// start at 100 and are passed over, so they do not block a press on what lies beneath them.
int CTetrisFromFigure::PickByGame(const engVector& point)
{
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (e.mutex >= 1 && e.mutex <= 99 && HitTestElement(point, &e))
            return i;
    }
    return -1;
}

bool CTetrisFromFigure::Overlap(const TSpriteStates& a, const TSpriteStates& b) const
{
    TBox p;
    TBox q;
    if (!LookBox(a, p) || !LookBox(b, q))
        return false;
    // The sums are made in 64 bits because a saturated coordinate plus a width would overflow an
    // int. The comparisons are strict: a box from 0 to 10 and one that starts at 10 only touch and
    // do not overlap.
    return int64_t{p.x} < int64_t{q.x} + q.w && int64_t{q.x} < int64_t{p.x} + p.w && int64_t{p.y} < int64_t{q.y} + q.h &&
           int64_t{q.y} < int64_t{p.y} + p.h;
}

CTetrisFromFigure::TFigure* CTetrisFromFigure::FigureOf(int element)
{
    for (TFigure& figure : m_Figures)
        if (figure.element == element)
            return &figure;
    return nullptr;
}

// Works out the piece's cell from its place relative to the figure, so Land must have set the
// piece on top of what it hit before this is called.
int CTetrisFromFigure::Attach(TFigure& figure, int pieceIndex)
{
    TSpriteStates& piece = *ElementAt(pieceIndex);
    const TSpriteStates& body = *ElementAt(figure.element);
    const float width = LookWidth(body);
    // Only the piece's left edge counts: it must be at or right of the figure's left edge and left
    // of its right edge.
    if (piece.mutex <= 1 || width <= 0.0f || piece.position.x < body.position.x || piece.position.x >= body.position.x + width)
        return 0;
    const float cell = body.min_length;
    // The offset points from the piece to the figure, so it is positive in y for a piece above.
    // UpdateFigures subtracts it again to get the piece's place.
    piece.drawPosition = body.position - piece.position;
    // Rounds the height to whole cells: with a cell of 40, a piece 40 above the figure gives 1.5,
    // cut to 1, so row 0; one 80 above gives row 1.
    const int row = SaturateCast<int>(std::trunc(piece.drawPosition.y / cell + 0.5f)) - 1;
    int column = -1;
    float x = body.position.x;
    // The x must equal a cell's edge exactly. With the figure at 140, a cell of 40 and the piece
    // at 220, the walk goes 140, 180, 220 and yields column 2.
    for (int i = 0; i < kMostColumns && x < body.max_height + cell; ++i, x += cell)
        if (x == piece.position.x)
        {
            column = i;
            break;
        }
    // The piece counts as taken but is not recorded, so it stays where it landed when the figure
    // moves.
    if (column < 0)
        return 1;
    std::vector<int>& cells = figure.placed[row];
    // Pieces may arrive in any column order, so the cells skipped on the way are filled with -1
    // until a piece takes them.
    if (cells.size() <= static_cast<size_t>(column))
        cells.resize(static_cast<size_t>(column) + 1, -1);
    cells[static_cast<size_t>(column)] = pieceIndex;
    // A row the pattern does not name is accepted here. In a named row, a column past its end or a
    // cell that wants 0 is as much a mismatch as another kind.
    const auto wanted = figure.pattern.find(row);
    if (wanted != figure.pattern.end() &&
        (static_cast<size_t>(column) >= wanted->second.size() || wanted->second[static_cast<size_t>(column)] != piece.mutex))
        return -1;
    return 1;
}

bool CTetrisFromFigure::IsFigureComplete(const TFigure& figure) const
{
    if (figure.placed.size() != figure.pattern.size())
        return false;
    auto placed = figure.placed.begin();
    for (const auto& [row, kinds] : figure.pattern)
    {
        // Both maps are walked side by side in ascending row order; the equal sizes checked above
        // keep this iterator within its map.
        const std::vector<int>& cells = (placed++)->second;
        if (cells.size() != kinds.size())
            return false;
        for (size_t c = 0; c < cells.size(); ++c)
        {
            const TSpriteStates* piece = ElementAt(cells[c]);
            // An empty cell has index -1 and no element, so it counts as 0 and matches a 0 in the
            // pattern: pieces of kinds 100 and 101 around a gap fit "100|0|101".
            if ((piece ? piece->mutex : 0) != kinds[c])
                return false;
        }
    }
    return true;
}

// Passing null opens the dialog without a sound. The phase stays kLost until Step runs again and
// calls Reset.
void CTetrisFromFigure::Lose(const TSpriteStates* sounding)
{
    if (sounding)
        PlayNamedSound(sounding->user_sound3);
    m_LoseDialog.Open();
    m_Phase = kLost;
}

// The order matters: the piece gets its final height first, Attach then derives the row from it,
// and the queue moves on only once no figure has refused the piece.
void CTetrisFromFigure::Land(int pieceIndex, int hit)
{
    TSpriteStates& piece = *ElementAt(pieceIndex);
    PlayNamedSound(piece.user_sound1);
    for (const int kind : {2, 3})
    {
        TSpriteStates* figure = FindElementByMutex(kind);
        const float width = figure ? LookWidth(*figure) : 0.0f;
        if (width > 0.0f && figure->position.x <= piece.position.x && piece.position.x < figure->position.x + width)
        {
            SetElementState(&piece, static_cast<unsigned>(kind));
            break;
        }
    }
    const CSprite* look = piece.statesSprites.empty() ? nullptr : piece.statesSprites.front();
    // Sets the piece flush on what it hit: on a figure at y 600, a look 40 high puts the piece at
    // 560.
    piece.position.y = ElementAt(hit)->position.y - (look ? look->GetRegionHeight() : 0.0f);
    for (TFigure& figure : m_Figures)
    {
        const int taken = Attach(figure, pieceIndex);
        if (taken == 1)
            break;
        if (taken == -1)
        {
            Lose(ElementAt(figure.element));
            // The landed piece is still at the front of the queue here; the reset that follows a
            // loss builds the queue anew.
            return;
        }
    }
    m_Falling = -1;
    m_Queue.pop_front();
    if (!m_Queue.empty())
    {
        // The remaining pieces close up by one place, and SetUpQueue chooses the next phase.
        SetUpQueue();
        return;
    }
    m_Phase = kIdle;
    // The last piece has landed, so the figures are judged now and not earlier: all of them must
    // be complete, or the game starts over.
    bool complete = true;
    for (const TFigure& figure : m_Figures)
        complete = complete && IsFigureComplete(figure);
    if (complete)
        m_Phase = kWon;
    else
        Reset();
}

// Settles released figures on the grid first and then moves the recorded pieces, so that the
// pieces follow the settled place within the same call.
void CTetrisFromFigure::UpdateFigures()
{
    for (TFigure& figure : m_Figures)
    {
        TSpriteStates& body = *ElementAt(figure.element);
        if (figure.needsSnap)
        {
            const float cell = body.min_length;
            // The first grid line not below x, the line before it 0 before the first.
            const float steps = std::ceil((body.position.x - body.min_height) / cell);
            const float k = steps > 0.0f ? steps : 0.0f;
            const float line = body.min_height + k * cell;
            // Beyond the last line the snap waits.
            if (line < body.max_height + cell)
            {
                // Takes the nearer of two lines, the lower one on a tie. With lines from 100 and a
                // cell of 40, x 130 goes to 140, while 110 and 120 go to 100.
                if (body.position.x != line)
                {
                    const float before = k > 0.0f ? line - cell : 0.0f;
                    body.position.x = line - body.position.x < body.position.x - before ? line : before;
                }
                figure.needsSnap = false;
            }
        }
        for (const auto& [row, cells] : figure.placed)
            for (const int index : cells)
                if (TSpriteStates* piece = ElementAt(index))
                    piece->position = body.position - piece->drawPosition;
    }
}

void CTetrisFromFigure::StepQueue(float step)
{
    bool moving = false;
    for (const int index : m_Queue)
    {
        TSpriteStates& piece = *ElementAt(index);
        // The call stands before the "or", since the other way round the first moving piece would
        // keep the rest from being moved in this step.
        moving = MovePointToward(piece.position, piece.need_position, step * 50.0f, step) || moving;
    }
    if (!moving)
        m_Phase = kIdle;
}

void CTetrisFromFigure::StepGlide(float step)
{
    // A coeff_swap of 0 counts as 1; otherwise the figures would not glide and the win would come
    // at once.
    const float speed = m_Words.coeff_swap != 0.0f ? m_Words.coeff_swap : 1.0f;
    bool moving = false;
    for (const TFigure& figure : m_Figures)
    {
        TSpriteStates& body = *ElementAt(figure.element);
        moving = MovePointToward(body.position, body.need_position, speed * step, step) || moving;
    }
    // Carries the recorded pieces along before the win is declared, so that they end where their
    // figures do.
    UpdateFigures();
    if (!moving)
        m_Solved = true;
}

void CTetrisFromFigure::Step(const TMiniInput& input, float dt)
{
    // Handled before the pointer and the clock, so that finishing a move for a save neither lights
    // an element nor starts a new action.
    if (input.finishing)
    {
        // A save: the queue's advance and the win's glide end at their places.
        if (m_Phase == kAdvancing)
        {
            for (const int index : m_Queue)
                ElementAt(index)->position = ElementAt(index)->need_position;
            m_Phase = kIdle;
        }
        if (m_Phase == kWon)
        {
            for (const TFigure& figure : m_Figures)
                ElementAt(figure.element)->position = ElementAt(figure.element)->need_position;
            UpdateFigures();
            m_Solved = true;
        }
        return;
    }
    if (m_Phase == kWon && m_Solved)
        return;
    // A fall of 120 pixels a second with a dt of 0.05 moves the piece 6 pixels in this frame.
    const float speed = m_Words.step > 0.0f ? m_Words.step * dt : 1.0f;
    TSpriteStates* h = input.under;
    if (h && h->currentState < kFigureLit)
        SetElementState(h, kFigureLit);
    // This is the element under the pointer in the previous step; it is put back only when the
    // pointer has left it. The local stays valid for the drag's sound below, although m_Hovered is
    // replaced here.
    TSpriteStates* hovered = ElementAt(m_Hovered);
    if (hovered && hovered != h && hovered->currentState < kFigureHeld)
        SetElementState(hovered, kFigurePlain);
    m_Hovered = input.underIndex;

    switch (m_Phase)
    {
    case kIdle:
        if (!input.click || !h)
            break;
        if (IsFigure(*h))
        {
            m_Dragged = input.underIndex;
            m_Phase = kDragging;
            // The offset keeps the figure from jumping to the pointer: grabbed at 530 while
            // standing at 500 it keeps 30, so a pointer at 560 puts it at 530.
            m_GrabOffset = input.mouse - h->position;
            PlayNamedSound(h->user_sound1);
            // A snap still waiting from an earlier drag would pull the figure back to a grid line
            // while it is being dragged.
            if (TFigure* figure = FigureOf(m_Dragged))
                figure->needsSnap = false;
        }
        else if (h->mutex == kButton)
        {
            m_Phase = kFalling;
            PlayNamedSound(h->user_sound1);
        }
        break;
    case kDragging:
    {
        TSpriteStates* body = ElementAt(m_Dragged);
        if (!body)
        {
            m_Phase = kIdle;
            break;
        }
        // A button found no longer held ends the drag as well, in case the release itself was not
        // seen. The snap asked for here is made by UpdateFigures at the end of this same step.
        if (input.release || !input.held)
        {
            if (TFigure* figure = FigureOf(m_Dragged))
                figure->needsSnap = true;
            m_Phase = kIdle;
            m_Dragged = -1;
            m_GrabOffset = engVector();
            break;
        }
        // A resting pointer neither moves the figure nor repeats its sound.
        if (input.mouse == m_LastMouse)
            break;
        if (hovered)
            PlayNamedSoundUnlessPlaying(hovered->user_sound2);
        const engVector before = body->position;
        body->position.x = ClampFloat(input.mouse.x - m_GrabOffset.x, body->min_height, body->max_height);
        // A move that would run into another figure is undone whole, so the figure stays at its
        // last free place.
        for (const TFigure& other : m_Figures)
            if (other.element != m_Dragged && Overlap(*body, *ElementAt(other.element)))
                body->position = before;
        break;
    }
    case kFalling:
    {
        TSpriteStates* piece = ElementAt(m_Falling);
        if (!piece)
        {
            m_Phase = kIdle;
            break;
        }
        piece->position.y += speed;
        if (piece->position.y > piece->min_length)
        {
            // Lost: the piece lands nowhere, so that the game starts again as the dialog says.
            PlayNamedSound(piece->user_sound1);
            Lose(nullptr);
            break;
        }
        int hit = -1;
        // The search runs from the end of the list and stops at the first overlap, whatever kind
        // of element it is. If that is neither a figure nor a piece, the piece falls on.
        for (int i = static_cast<int>(Elements().size()) - 1; i >= 0 && hit < 0; --i)
        {
            const TSpriteStates& e = Elements()[static_cast<size_t>(i)];
            if (i != m_Falling && e.mutex != 0 && Overlap(*piece, e))
                hit = i;
        }
        const TSpriteStates* struck = ElementAt(hit);
        if (struck && (IsFigure(*struck) || IsPiece(*struck)))
        {
            Land(m_Falling, hit);
            if (m_Phase == kLost)
                return;
        }
        break;
    }
    case kAdvancing:
        // One frame may hold several fixed steps, and StepQueue may end the phase in one of them;
        // the test keeps the rest from running on.
        m_FixedStep.Advance(dt, [this](float step) {
            if (m_Phase == kAdvancing)
                StepQueue(step);
        });
        break;
    case kLost:
        Reset();
        break;
    case kWon:
        // The same holds for the glide: once a step has set m_Solved, the steps left in this frame
        // do nothing.
        m_FixedStep.Advance(dt, [this](float step) {
            if (!m_Solved)
                StepGlide(step);
        });
        break;
    default:
        break;
    }
    // Runs in each phase that gets this far, as a released figure may still have to settle while
    // the game is idle or a piece is falling.
    UpdateFigures();
    m_LastMouse = input.mouse;
}

void CTetrisFromFigure::KeepState(TStateKeeper& keep)
{
    KeepPlacesAndAngles(keep, *this);
}

void CTetrisFromFigure::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto figure = [this](int index, const TSpriteStates& e) {
        std::string placed = "-";
        std::string pattern = "-";
        for (const TFigure& f : m_Figures)
            if (f.element == index)
            {
                // The placed cells hold element indices, so they are turned into kinds here, 0 for
                // an empty cell, to read like the pattern beside them.
                std::map<int, std::vector<int>> kinds;
                for (const auto& [row, cells] : f.placed)
                    for (const int c : cells)
                        kinds[row].push_back(ElementAt(c) ? ElementAt(c)->mutex : 0);
                placed = Rows(kinds);
                pattern = Rows(f.pattern);
            }
        const auto num = [](float v) { return std::to_string(SaturateCast<int>(std::round(v))); };
        return num(e.min_height) + "," + num(e.max_height) + "," + num(e.min_length) + "," + num(LookWidth(e)) + "," +
               num(e.position.x) + "," + pattern + "," + placed;
    };
    sheet.Answer("tetris")
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("falling", m_Falling)
        .Text("drop",
              [this] {
                  const TSpriteStates* button = FindElementByMutex(kButton);
                  const engVector at = button ? button->need_position : engVector();
                  return std::to_string(SaturateCast<int>(at.x)) + "," + std::to_string(SaturateCast<int>(at.y));
              })
        .Text("queue",
              [this] {
                  std::string out;
                  for (const int index : m_Queue)
                  {
                      if (!out.empty())
                          out += '+';
                      out += std::to_string(ElementAt(index)->mutex);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .RowsByIndex("f", IsFigure, {Mutex(), Place(), Click(), Of(figure)})
        .RowsByIndex("b", [](const TSpriteStates& e) { return e.mutex == kButton; }, {Click()});
}

DEFINE_GAME_CREATOR(CTetrisFromFigure)
