/*
 * Plays reversi against a simple computer opponent on a board whose cells are read from text. A
 * cell's state holds either a stone or a move hint, and m_MoveTargets maps each legal cell of the
 * side to move to the stones that a move there turns. Step drives the turns: the player's release
 * places a stone and starts the computer's wait, and the end of that wait places the computer's
 * stone and begins the player's turn again. Both sides use the same search, which needs old hints
 * cleared first, and the end test needs fresh stone counts.
 */
#include "games/mini/board/CReversy.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CTextBox.h"
#include "platform/SaturateCast.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace
{
// The cursor over a legal move.
constexpr int kMoveCursor = 8;
constexpr int kHoverOther = 1;
constexpr int kHoverUnder = 2;
// The player's hint shows this picture under the mouse.
constexpr size_t kHintUnderPicture = 2;

// A move is the button's release; every element is drawn, shown or not, turned by its angle.
constexpr TMiniGameRow kReversyRow = {
    .name = "CReversy",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// The eight directions (column step, row step), clockwise from up.
constexpr int kDirections[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// The pieces of a text without its white space, split at `delimiters`.
std::vector<std::string> Pieces(const std::string& text, const char* delimiters)
{
    std::string packed;
    for (char c : text)
        if (!engIsBlank(c))
            packed += c;
    std::vector<std::string> pieces;
    SplitString(pieces, packed, delimiters);
    return pieces;
}

// Without a font there is no text box; ShowCount accepts the null and shows nothing.
std::unique_ptr<CTextBox> MakeCountText(const std::string& font, const engVector& box, const engVector& at)
{
    if (font.empty())
        return nullptr;
    auto text = std::make_unique<CTextBox>();
    text->ParseAlignFlags("TS_ALIGNHCENTER | TS_ALIGNVCENTER");
    text->SetFont(font);
    text->SetSize(SaturateCast<int>(box.x), SaturateCast<int>(box.y));
    text->SetPos(at.x, at.y);
    return text;
}

void ShowCount(CTextBox* text, int count)
{
    if (!text)
        return;
    // Enough for any 32-bit count: at most ten digits, a sign and the terminator.
    wchar_t digits[16];
    std::swprintf(digits, sizeof digits / sizeof digits[0], L"%d", count);
    text->SetText(std::wstring(digits));
    text->Render();
}
} // namespace

CReversy::CReversy() : CTemplateMiniGame(kReversyRow) {}

CReversy::~CReversy() = default;

bool CReversy::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // A repeated load keeps the cells already read, so that none is added twice.
    if (m_BoardCells.empty())
        for (size_t row = 0; row < m_Words.strings.size(); ++row)
        {
            const std::vector<std::string> pieces = Pieces(m_Words.strings[row], "|");
            for (size_t column = 0; column < pieces.size(); ++column)
            {
                std::vector<std::string> parts;
                SplitString(parts, pieces[column], ",");
                // The column is the place in the text, so a piece without two numbers leaves a
                // hole and does not shift the rest: "10,20|x|50,20" gives cells in columns 0 and
                // 2, and ScanLine stops at the gap.
                if (parts.size() < 2)
                    continue;
                TCell cell;
                cell.column = static_cast<int>(column);
                cell.row = static_cast<int>(row);
                cell.x = engLeadingFloat(parts[0]);
                cell.y = engLeadingFloat(parts[1]);
                m_BoardCells.push_back(cell);
            }
        }
    SetUpStones();
    // One element of each kind lends its picture to all cells in that state; DrawBoard reads these
    // indices.
    m_PlayerStone = IndexOf(FindElementByMutex(kPlayer));
    m_PlayerHint = IndexOf(FindElementByMutex(kPlayerMove));
    m_ComputerStone = IndexOf(FindElementByMutex(kComputer));
    m_ComputerHint = IndexOf(FindElementByMutex(kComputerMove));
    TLoadCheck check(*this, loaded);
    check.RequireLength(m_BoardCells.size(), 1, "strings");
    check.RequireLength(m_Words.random_objects.size(), 2, "random_objects");
    check.RequireRole(kPlayer, kPlayer, "player's stone");
    check.RequireRole(kPlayerMove, kPlayerMove, "player's move hint");
    check.RequireRole(kComputer, kComputer, "computer's stone");
    check.RequireRole(kBoardMutex, kBoardMutex, "board layer");
    check.PositiveOr(m_Words.divide_min_lim, 0.0f, "divide_min_lim");
    // A trial search for the message below. FindMoves marks no cell, and its result is dropped
    // again, because each turn makes its own search.
    FindMoves(kPlayer);
    if (loaded && !m_BoardCells.empty() && m_MoveTargets.empty())
        GameLog("the start position (random_objects) leaves the player no move");
    m_MoveTargets.clear();
    // Binding is tried again at a later load only if it has not succeeded yet. The handler starts
    // the game anew after a loss.
    if (!m_LossBound)
        m_LossBound = m_LossDialog.Bind(m_Words.fire_anim, [this] { Reset(); });
    // The counts stand on the game's screen: a mini window moves them with it.
    if (!m_PlayerText)
        m_PlayerText = MakeCountText(m_Words.gun_anim, m_Words.fire_position, m_Words.arroy_pos + m_WindowOffset);
    if (!m_ComputerText)
        m_ComputerText = MakeCountText(m_Words.trap_anim, m_Words.steam_position, m_Words.gun_delta_pos + m_WindowOffset);
    // Leaves the opening of the turn, hints included, to the first Step.
    m_Started = false;
    m_ResetPending = false;
    return loaded;
}

// The first text lists the player's cells, any later one the computer's, as column and row pairs
// such as "3,3|4,4". A pair that names no cell is ignored; for a cell listed twice the later entry
// wins.
void CReversy::SetUpStones()
{
    for (TCell& cell : m_BoardCells)
        cell.state = kEmpty;
    for (size_t k = 0; k < m_Words.random_objects.size(); ++k)
        for (const std::string& piece : Pieces(m_Words.random_objects[k], "|"))
        {
            std::vector<std::string> parts;
            SplitString(parts, piece, ",");
            if (parts.size() < 2)
                continue;
            const int cell = CellAt(engLeadingInt(parts[0]), engLeadingInt(parts[1]));
            if (cell >= 0)
                m_BoardCells[static_cast<size_t>(cell)].state = k == 0 ? kPlayer : kComputer;
        }
}

void CReversy::ResetPlay()
{
    // Cleared first, because BeginPlayerTurn can set it again through CheckGameEnd.
    m_ResetPending = false;
    SetUpStones();
    BeginPlayerTurn();
    // The counts stay 0 until CountStones runs again, with a move or a restore.
    m_PlayerCount = 0;
    m_ComputerCount = 0;
    m_Phase = kPlayerTurn;
}

// Hints are states of their own and are not counted, so this may run while they are shown.
void CReversy::CountStones()
{
    m_PlayerCount = static_cast<int>(std::count_if(m_BoardCells.begin(), m_BoardCells.end(), [](const TCell& c) { return c.state == kPlayer; }));
    m_ComputerCount =
        static_cast<int>(std::count_if(m_BoardCells.begin(), m_BoardCells.end(), [](const TCell& c) { return c.state == kComputer; }));
}

// Has to run before a new search: ScanLine ends a line at an empty cell only and would walk on
// over a cell that still carries a hint.
void CReversy::ClearMoveHints()
{
    for (TCell& cell : m_BoardCells)
        if (cell.state == kPlayerMove || cell.state == kComputerMove)
            cell.state = kEmpty;
}

int CReversy::CellAt(int column, int row) const
{
    for (size_t i = 0; i < m_BoardCells.size(); ++i)
        if (m_BoardCells[i].column == column && m_BoardCells[i].row == row)
            return static_cast<int>(i);
    return -1;
}

// Walks from a stone of the moving side and gathers the other side's stones met since the last own
// one. Example in one row: own stone in column 0, other stones in 1 and 2, column 3 empty; the
// entry for column 3 receives the cells of 1 and 2. A line that reaches the edge or a hole gives
// no move.
void CReversy::ScanLine(int from, int dc, int dr)
{
    const int own = m_BoardCells[static_cast<size_t>(from)].state;
    const int other = own == kPlayer ? kComputer : kPlayer;
    std::vector<int> pending;
    int column = m_BoardCells[static_cast<size_t>(from)].column;
    int row = m_BoardCells[static_cast<size_t>(from)].row;
    // Each step lands on another cell of a finite board; the walk ends at its edge at the latest.
    for (size_t steps = 0; steps <= m_BoardCells.size(); ++steps)
    {
        column += dc;
        row += dr;
        const int next = CellAt(column, row);
        if (next < 0)
            return;
        const int state = m_BoardCells[static_cast<size_t>(next)].state;
        // An own stone starts the gathering afresh, since a move turns only the stones between the
        // new stone and the nearest own one. With own stones in columns 0 and 2, others in 1 and 3
        // and column 4 empty, only 3 is turned.
        if (state == own)
            pending.clear();
        else if (state == other)
            pending.push_back(next);
        else if (state == kEmpty)
        {
            // An empty cell right after an own stone, or next to the start, encloses nothing and
            // is no move. Lines from other directions or stones add to the same entry, so one move
            // turns them all.
            if (!pending.empty())
                m_MoveTargets[next].insert(pending.begin(), pending.end());
            return;
        }
    }
}

void CReversy::CollectMoves(int from)
{
    for (const auto& direction : kDirections)
        ScanLine(from, direction[0], direction[1]);
}

// Rebuilds the map from scratch and leaves the cells' states alone, which lets LoadDescription use
// it as a mere test.
void CReversy::FindMoves(int side)
{
    m_MoveTargets.clear();
    for (size_t i = 0; i < m_BoardCells.size(); ++i)
        if (m_BoardCells[i].state == side)
            CollectMoves(static_cast<int>(i));
}

void CReversy::ShowMoves(int side)
{
    FindMoves(side);
    // Marked only after the search is complete: a cell marked during it would no longer count as
    // empty for the lines still to be walked.
    for (const auto& [cell, turned] : m_MoveTargets)
        m_BoardCells[static_cast<size_t>(cell)].state = side == kPlayer ? kPlayerMove : kComputerMove;
}

void CReversy::BeginPlayerTurn()
{
    ClearMoveHints();
    m_MoveTargets.clear();
    ShowMoves(kPlayer);
    // Set before the end test, which may replace it with kWon or kLost.
    m_Phase = kPlayerTurn;
    CheckGameEnd();
}

// Judges the side searched last: as long as it has a move, the game goes on. The counts have to be
// current, because they decide the result; a tie such as 8 to 8 is a win for the player.
void CReversy::CheckGameEnd()
{
    if (!m_MoveTargets.empty())
        return;
    if (m_PlayerCount >= m_ComputerCount)
    {
        m_Phase = kWon;
        return;
    }
    PlayNamedSound(m_Words.back_translate_4);
    if (!m_LossBound || !m_LossDialog.Open())
        // Starting again at once would run this test again at once, without end, when the start
        // itself leaves the player no move and the computer ahead.
        m_ResetPending = true;
    // Step does nothing in this phase, so the game rests until the dialog's handler or the pending
    // reset starts it again.
    m_Phase = kLost;
}

// A cell is a disc around its centre, its rim included: with "divide_min_lim" 20 a point 12 across
// and 16 down from the centre is exactly 20 away and still hits. Where discs overlap, the last
// cell in the list wins.
int CReversy::FindCellUnderMouse(const engVector& point) const
{
    const engVector origin = m_Puzzle.field_data.position;
    int found = -1;
    for (size_t i = 0; i < m_BoardCells.size(); ++i)
        if ((engVector(m_BoardCells[i].x, m_BoardCells[i].y) + origin - point).Length() <= m_Words.divide_min_lim)
            found = static_cast<int>(i);
    return found;
}

void CReversy::Step(const TMiniInput& input, float dt)
{
    // Carries out a restart that CheckGameEnd put off, before anything else happens in this step.
    if (m_ResetPending)
    {
        Reset();
        return;
    }
    if (!m_Started)
    {
        m_Started = true;
        // A restore in the computer's wait keeps the computer's turn.
        if (m_Phase != kComputerWait)
            BeginPlayerTurn();
    }
    switch (m_Phase)
    {
    case kWon:
        m_Solved = true;
        return;
    case kComputerWait:
    {
        m_ComputerWait -= dt;
        // The wait has to fall below zero; at exactly zero it lasts one more step.
        if (!(m_ComputerWait < 0.0f))
            return;
        // The computer weighs nothing: it takes the last entry of the map. Without an entry no
        // stone is placed, and the turn passes to the player.
        const auto move = std::find_if(m_MoveTargets.rbegin(), m_MoveTargets.rend(), [](const auto& entry) { return !entry.second.empty(); });
        if (move != m_MoveTargets.rend())
        {
            PlayNamedSound(m_Words.back_translate_2);
            m_BoardCells[static_cast<size_t>(move->first)].state = kComputer;
            for (int cell : move->second)
                m_BoardCells[static_cast<size_t>(cell)].state = kComputer;
        }
        // Hints go, then the stones are counted, and only then does the player's turn begin, since
        // its end test compares the counts.
        ClearMoveHints();
        CountStones();
        BeginPlayerTurn();
        return;
    }
    case kPlayerTurn:
        break;
    default:
        return;
    }
    const int hit = FindCellUnderMouse(input.mouse);
    // Runs before the early return, so that a cell the pointer has left loses its hover even when
    // no other cell is hit.
    for (size_t i = 0; i < m_BoardCells.size(); ++i)
        m_BoardCells[i].hover = static_cast<int>(i) == hit ? kHoverUnder : kHoverOther;
    if (hit < 0)
        return;
    TCell& cell = m_BoardCells[static_cast<size_t>(hit)];
    // A release on an empty cell that is no legal move has its own sound and changes nothing.
    if (cell.state == kEmpty && input.click)
        PlayNamedSound(m_Words.back_translate_3);
    if (cell.state != kPlayerMove)
        return;
    m_CursorIndex = kMoveCursor;
    GameServices().SetCurrentCursor(kMoveCursor);
    if (!input.click)
        return;
    PlayNamedSound(m_Words.back_translate_1);
    // The cell becomes a stone before ClearMoveHints runs, which would otherwise empty it along
    // with the other hints.
    cell.state = kPlayer;
    if (const auto move = m_MoveTargets.find(hit); move != m_MoveTargets.end())
        for (int turned : move->second)
            m_BoardCells[static_cast<size_t>(turned)].state = kPlayer;
    m_MoveTargets.clear();
    ClearMoveHints();
    m_ComputerWait = kComputerWaitSeconds;
    // The search needs the turned stones in place and the player's hints gone. The computer's
    // moves then stay marked on the board during its wait.
    ShowMoves(kComputer);
    CountStones();
    CheckGameEnd();
    // The computer passes after its wait when it has no move: the end test's win waits for the
    // player's next turn.
    m_Phase = kComputerWait;
}

void CReversy::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    // The cells are drawn when the board layer's turn comes, so stones lie over the elements drawn
    // earlier and under this layer's own look.
    if (e && e->mutex == kBoardMutex)
        DrawBoard();
    DrawChosenLook(index);
}

void CReversy::DrawBoard()
{
    const engVector origin = m_Puzzle.field_data.position;
    // The alpha goes into the top byte over white: 128 gives 0x80FFFFFF. The clamp comes first,
    // because converting a negative float to an unsigned type is undefined.
    const uint32_t colour = (static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
    for (const TCell& cell : m_BoardCells)
    {
        int element = -1;
        switch (cell.state)
        {
        case kPlayer:
            element = m_PlayerStone;
            break;
        case kPlayerMove:
            element = m_PlayerHint;
            break;
        case kComputer:
            element = m_ComputerStone;
            break;
        case kComputerMove:
            element = m_ComputerHint;
            break;
        default:
            break;
        }
        // An empty cell leaves the index at -1, finds no element and draws nothing.
        const TSpriteStates* e = ElementAt(element);
        if (!e || e->statesSprites.empty())
            continue;
        CSprite* picture = e->statesSprites.front();
        if (cell.state == kPlayerMove && cell.hover == kHoverUnder && e->statesSprites.size() > kHintUnderPicture)
            picture = e->statesSprites[kHintUnderPicture];
        DrawSpriteTinted(picture, origin.x + cell.x, origin.y + cell.y, e->angle, 1.0f, 1.0f, colour);
    }
    ShowCount(m_PlayerText.get(), m_PlayerCount);
    ShowCount(m_ComputerText.get(), m_ComputerCount);
}

// The list is the turn followed by one value per cell in board order, so cell k is at k + 1 and a
// board of 64 cells gives 65 values. Hints are written as empty, because they follow from the
// stones and the turn.
void CReversy::KeepState(TStateKeeper& keep)
{
    std::vector<int> values;
    if (!keep.Reading())
    {
        values.push_back(Turn());
        for (const TCell& cell : m_BoardCells)
            values.push_back(cell.state == kPlayer || cell.state == kComputer ? cell.state : kEmpty);
    }
    keep.List<int>(values, [](int& value, TKeptItem& item) { return item.Int(value, INT32_MIN, INT32_MAX, "value"); });
    if (!keep.Reading())
        return;
    // An empty list lacks even the turn; it is refused before any cell is changed.
    if (values.empty())
    {
        keep.Refuse();
        return;
    }
    // Stops at the shorter of the two: cells without a saved value keep their state, and surplus
    // values are ignored.
    for (size_t k = 0; k < m_BoardCells.size() && k + 1 < values.size(); ++k)
    {
        int stone = values[k + 1];
        if (stone != kPlayer && stone != kComputer && stone != kEmpty)
        {
            keep.Log("the saved stone %d of cell %zu is none of 0, 1 and 10; the cell is left empty", stone, k);
            stone = kEmpty;
        }
        m_BoardCells[k].state = stone;
    }
    CountStones();
    if (values.front() != 0)
    {
        // The time left is not saved, so a restored computer's turn waits its full length again.
        m_ComputerWait = kComputerWaitSeconds;
        ShowMoves(kComputer);
        CountStones();
        CheckGameEnd();
        // Set last, so that the computer's turn stands whatever phase the end test has chosen.
        m_Phase = kComputerWait;
    }
    else
        BeginPlayerTurn();
}

void CReversy::DeclareReport(TReportSheet& sheet)
{
    const auto cell = [this](int k) {
        const TCell& c = m_BoardCells[static_cast<size_t>(k)];
        const engVector origin = m_Puzzle.field_data.position;
        // Places are given with the field's origin added, as FindCellUnderMouse compares them. The
        // state is passed on as it is, so a legal move differs from an empty cell.
        return std::to_string(c.column) + "," + std::to_string(c.row) + "," + ReportNumber(origin.x + c.x) + "," +
               ReportNumber(origin.y + c.y) + "," + std::to_string(c.state);
    };
    sheet.Answer("board")
        .Kind("reversi")
        .Int("phase", m_Phase)
        .Int("turn", [this] { return long{Turn()}; })
        .Flag("started", m_Started)
        .Int("player", m_PlayerCount)
        .Int("computer", m_ComputerCount)
        .Table("c", [this] { return static_cast<int>(m_BoardCells.size()); }, cell);
}

DEFINE_GAME_CREATOR(CReversy)
