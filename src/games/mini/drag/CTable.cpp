/*
 * Drags one piece over a hidden board by following the pointer, and judges the win after a move.
 * Step measures the pointer's way from m_LastMouse and, during a drag, hands short ways to
 * MovePiece, which tests the board, shifts the piece, puts the pointer onto it, lets
 * TouchObstacles act and then asks IsWinLayout. LoadDescription has to come first, since it finds
 * the piece and board indexes that the other methods look up. Wherever the piece is placed,
 * position and drawPosition are written together, so the tested place and the drawn one agree.
 */
#include "games/mini/drag/CTable.h"

#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>

namespace
{
// No start delay; nothing runs under a dialog. The button held over an element (since the game
// took input) is the press; the game finds the element under the pointer among all of them and
// sets the piece's cursor itself. Only a move sets the solved flag; the hint button is never
// touched. Shown elements are drawn in list order, turned; every position is kept.
constexpr TMiniGameRow kTableRow = {
    .name = "CTable",
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::ByGame},
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

bool IsObstacle(const TSpriteStates& e)
{
    return e.mutex == CTable::kObstacle;
}
} // namespace

CTable::CTable() : CTemplateMiniGame(kTableRow) {}

bool CTable::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Both indexes start at -1, so a role the new description lacks does not keep an index from an
    // earlier load. The loop runs to the end without a break, which is why the last element of a
    // role counts.
    m_Board = m_Piece = -1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const int mutex = Elements()[static_cast<size_t>(i)].mutex;
        if (mutex == kBoard)
            m_Board = i;
        else if (mutex == kPiece)
            m_Piece = i;
    }
    if (TSpriteStates* board = ElementAt(m_Board))
        board->visible = false;
    check.RequireRole(kBoard, kBoard, "board");
    check.RequireRole(kPiece, kPiece, "piece");
    // 0 is the default step; anything else not above 0 would hold the piece for good.
    m_Step = m_Words.step == 0.0f ? kDefaultStep : check.PositiveOr(m_Words.step, kDefaultStep, "step");
    if (check.RequireLength(m_Words.points.size(), 2, "points (the target rectangle)"))
    {
        const engVector& a = m_Words.points[0];
        const engVector& b = m_Words.points[1];
        if (loaded && !(a.x < b.x && a.y < b.y))
            GameLog("the target rectangle (points) from %g,%g to %g,%g holds no point: the piece never wins",
                    static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x), static_cast<double>(b.y));
    }
    m_Dragging = false;
    m_LastMouse = engVector();
    return loaded;
}

void CTable::ResetPlay()
{
    if (TSpriteStates* piece = ElementAt(m_Piece))
        piece->position = piece->drawPosition = piece->startPosition;
}

int CTable::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

// Without a board the answer is false for any point, so MovePiece then refuses each shift.
bool CTable::IsOnBoard(const engVector& point)
{
    TSpriteStates* board = ElementAt(m_Board);
    return board && HitTestElement(point, board);
}

// Left and top edges count, right and bottom do not: with the rectangle 100,100 to 150,140 a piece
// at 100,100 is inside and one at 150,120 is outside. A missing piece or fewer than two points
// gives false.
bool CTable::IsWinLayout() const
{
    const TSpriteStates* piece = ElementAt(m_Piece);
    if (!piece || m_Words.points.size() < 2)
        return false;
    // The rectangle is in field units, as the piece's place is.
    const engVector& p = piece->position;
    const engVector& a = m_Words.points[0];
    const engVector& b = m_Words.points[1];
    if (!(a.x <= p.x && p.x < b.x && a.y <= p.y && p.y < b.y))
        return false;
    if (Collecting())
        for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
            if (IsObstacle(e) && e.visible)
                return false;
    return true;
}

// Slot 0 is overwritten with the chosen picture, so the picture loaded there is not kept. The
// looks in slots 1 and 2 stay untouched and can be shown again at the next press or release. A
// look the piece does not have changes nothing.
void CTable::ShowPieceLook(TSpriteStates& piece, int look)
{
    // The look is shown without changing the element's state number.
    if (look >= 0 && static_cast<size_t>(look) < piece.statesSprites.size())
        piece.statesSprites[0] = piece.statesSprites[static_cast<size_t>(look)];
}

// Acts on the first obstacle in list order that is opaque at the point, then stops, so one move
// collects at most one obstacle.
void CTable::TouchObstacles(const engVector& point)
{
    TSpriteStates* piece = ElementAt(m_Piece);
    for (TSpriteStates& e : Elements())
    {
        // Collected obstacles are still tested.
        if (!IsObstacle(e) || !HitTestElement(point, &e))
            continue;
        if (Collecting())
            e.visible = false;
        else if (piece)
            piece->position = piece->drawPosition = piece->startPosition;
        return;
    }
}

void CTable::MovePiece(TSpriteStates& piece, const engVector& delta, engVector& cursor)
{
    const engVector origin = m_Puzzle.field_data.position;
    // The board is tested where the piece would be drawn.
    if (IsOnBoard(origin + piece.position + delta))
        piece.position = piece.position + delta;
    // The fraction is dropped toward zero: a piece at 120 moved by 3.6 stands at 123, and -3.5
    // becomes -3. This also runs after a refused move, where it only cuts a fraction the place
    // already had.
    piece.position = engVector(std::trunc(piece.position.x), std::trunc(piece.position.y));
    piece.drawPosition = piece.position;
    // The pointer is held on the piece as drawn, and read back there at once.
    cursor = origin + piece.position;
    MoveDesignMouse(cursor.x, cursor.y);
    // The obstacles are handled before the win is judged, because they can hide the last obstacle
    // or send the piece back to its start, and both change the answer of IsWinLayout. The cursor
    // value stays at the touched place even when the piece goes back.
    TouchObstacles(cursor);
    m_Solved = IsWinLayout();
    PlayNamedSound(piece.user_sound1);
}

void CTable::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    engVector cursor = input.mouse;
    // The way is measured from the point kept at the end of the last open step. After a move that
    // is the piece's own place, not the raw mouse, so the jump of the pointer onto the piece is
    // not taken for a new move.
    const engVector delta = cursor - m_LastMouse;
    if (input.under && input.under->mutex == kPiece)
        SetElementCursor(input.under);
    TSpriteStates* piece = ElementAt(m_Piece);
    if (m_Dragging)
    {
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        // The limit is exclusive and applies to the length of the way: with a step of 10, a way of
        // 6,8 has length 10 and is ignored, while 6,7 moves the piece. The move comes before the
        // release check, so the step that ends the drag can still move the piece and win.
        if (piece && (delta.x != 0.0f || delta.y != 0.0f) && delta.Length() < m_Step)
            MovePiece(*piece, delta, cursor);
        if (input.release)
        {
            m_CursorIndex = 0;
            GameServices().SetCurrentCursor(0);
            if (piece)
                ShowPieceLook(*piece, kIdleLook);
            m_Dragging = false;
        }
    }
    else if (input.click && input.under)
    {
        if (input.under->mutex == kPiece)
        {
            m_Dragging = true;
            // More than two pictures are needed because the held look is slot 2; a piece with
            // fewer is dragged without a change of look.
            if (input.under->statesSprites.size() > 2)
                ShowPieceLook(*input.under, kHeldLook);
        }
        else if (input.under->mutex == kResetButton && piece)
            piece->position = piece->drawPosition = piece->startPosition;
    }
    m_LastMouse = cursor;
}

void CTable::KeepState(TStateKeeper& keep)
{
    const engVector origin = m_Puzzle.field_data.position;
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector place = e.position;
        // When saving, the work ends once the place is handed over. Only a place that was read
        // goes on to the board test and into the element.
        if (!item.Point(place, "position") || !keep.Reading())
            return;
        // A piece saved off the board could never move again: it keeps its place.
        if (index == m_Piece && ElementAt(m_Board) && place != e.position && !IsOnBoard(origin + place))
        {
            GameLog("the saved position %g,%g of the piece lies off the board; it stays at %g,%g",
                    static_cast<double>(place.x), static_cast<double>(place.y), static_cast<double>(e.position.x),
                    static_cast<double>(e.position.y));
            return;
        }
        e.position = e.drawPosition = place;
    });
    // A drag is not part of the save, so a loaded game waits for a new press.
    if (keep.Reading())
        m_Dragging = false;
}

void CTable::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // A dash stands for a rectangle or piece that the description does not give, so the answer
    // still has the field.
    const auto rect = [this] {
        if (m_Words.points.size() < 2)
            return std::string("-");
        return FieldPoint(*this, m_Words.points[0]) + "," + FieldPoint(*this, m_Words.points[1]);
    };
    const auto piece = [this] {
        const TSpriteStates* p = ElementAt(m_Piece);
        if (!p)
            return std::string("-");
        return std::to_string(m_Piece) + "," + FieldPoint(*this, p->position) + "," + FieldPoint(*this, p->startPosition);
    };
    const auto route = [this] {
        const TSpriteStates* board = ElementAt(m_Board);
        std::vector<engVector> points;
        if (board)
            for (const engVector& p : board->Points)
                points.push_back(m_Puzzle.field_data.position + p);
        return ReportPoints(points);
    };
    sheet.Answer("table")
        .Kind("table")
        .Open()
        .Solved()
        .Flag("dragging", m_Dragging)
        .Number("step", m_Step)
        .Flag("collecting", [this] { return Collecting(); })
        .Text("rect", rect)
        .Text("piece", piece)
        .Text("route", route)
        .Rows("o", IsObstacle, {Index(), Place(), Shown()});
}

DEFINE_GAME_CREATOR(CTable)
