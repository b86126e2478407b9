/*
 * Turns presses into slides, compares three lowered boards with the combination and sends wrong
 * ones back. m_Boards, m_States and the combination's points share one numbering, the board order
 * FindBoards sets at load and reset, while m_LastPressed and the picks are element indices, which
 * BoardOf converts. Step hands a press to Press, which changes a state but moves nothing;
 * SlideOnce then moves the boards and judges them. KeepState stores positions alone and works the
 * states out from them.
 */
#include "games/mini/locks/CBarnGate.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>

namespace
{
// Boards are pressed while the button is held, on any element under the pointer (scenery
// too, which takes no press); the cursor follows it. Nothing of the hint button.
constexpr TMiniGameRow kBarnGateRow = {
    .name = "CBarnGate",
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

// A point's x cut to an integer is not 0 (NaN is 0).
bool Chooses(const engVector& point)
{
    // An x of 0.9 cuts to 0 and does not choose; 1.0 and -1.5 do. Comparing NaN gives false.
    return std::fabs(point.x) >= 1.0f;
}
} // namespace

CBarnGate::CBarnGate() : CTemplateMiniGame(kBarnGateRow) {}

// Repeats the test and additions of SlideOnce, so the result equals a slid board's y exactly. From
// 100 it climbs to 148 and stops, because 150 > 150 fails.
float CBarnGate::DownY(float startY)
{
    float y = startY;
    while (startY + kSlideDepth > y + kSlideStep)
        y += kSlideStep;
    return y;
}

void CBarnGate::FindBoards()
{
    m_Boards.clear();
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex == kBoardMutex)
            m_Boards.push_back(static_cast<int>(i));
    // Kept as long as m_Boards, since one index serves both.
    m_States.assign(m_Boards.size(), kUp);
}

bool CBarnGate::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    FindBoards();
    m_LastPressed = -1;
    TLoadCheck check(*this, loaded);
    // Three boards go down only while three others stay up to take the third press.
    if (check.RequireRole(kBoardMutex, kBoardMutex, "boards", 5) < 5 && loaded && !m_Boards.empty())
        GameLog("with %zu boards three are never down at once; the gate cannot be opened", m_Boards.size());
    const std::vector<engVector>& points = m_Words.points;
    if (loaded && points.size() != m_Boards.size())
        GameLog("the combination (points) has %zu entries for %zu boards; it never passes", points.size(), m_Boards.size());
    else if (loaded)
    {
        // The pattern is judged only with exactly three boards down, so another number of chosen
        // ones cannot match.
        size_t chosen = 0;
        for (const engVector& point : points)
            chosen += Chooses(point) ? 1 : 0;
        if (chosen != 3)
            GameLog("the combination (points) chooses %zu boards, not 3; it never passes", chosen);
    }
    return loaded;
}

void CBarnGate::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.position = e.startPosition;
    }
    FindBoards();
    m_FixedStep.Reset();
}

int CBarnGate::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

int CBarnGate::BoardOf(int index) const
{
    for (size_t i = 0; i < m_Boards.size(); ++i)
        if (m_Boards[i] == index)
            return static_cast<int>(i);
    return -1;
}

int CBarnGate::CountInState(int state) const
{
    int count = 0;
    for (int s : m_States)
        count += s == state ? 1 : 0;
    return count;
}

bool CBarnGate::IsAnyBoardSliding() const
{
    return CountInState(kSlidingUp) > 0 || CountInState(kSlidingDown) > 0;
}

bool CBarnGate::IsMidMove()
{
    return !m_Solved && IsAnyBoardSliding();
}

bool CBarnGate::IsChosen(size_t board) const
{
    return board < m_Words.points.size() && Chooses(m_Words.points[board]);
}

std::vector<int> CBarnGate::BoardStates() const
{
    return m_States;
}

bool CBarnGate::CheckPattern() const
{
    if (m_Words.points.size() != m_Boards.size())
        return false;
    for (size_t i = 0; i < m_Boards.size(); ++i)
    {
        const TSpriteStates* board = ElementAt(m_Boards[i]);
        // Exact comparison works because SlideOnce assigns the start position to a board that has
        // come back up.
        const bool moved = board->position.x != board->startPosition.x || board->position.y != board->startPosition.y;
        if (moved != IsChosen(i))
            return false;
    }
    return true;
}

void CBarnGate::Press(int index)
{
    // With five boards, the third press leaves two up, so a fourth is refused. A board already
    // down can pass the test; it becomes the last pressed and returns to down at the next update.
    const int board = BoardOf(index);
    if (board < 0 || IsAnyBoardSliding() || CountInState(kUp) < 3)
        return;
    m_States[static_cast<size_t>(board)] = kSlidingDown;
    m_LastPressed = index;
}

// The order matters: a board coming to rest is judged in the same update, and boards sent back
// begin to rise in it. A slide from 100 takes 24 moves to 148 and a 25th update to become down.
void CBarnGate::SlideOnce()
{
    for (size_t i = 0; i < m_Boards.size(); ++i)
    {
        TSpriteStates& board = *ElementAt(m_Boards[i]);
        if (m_States[i] != kSlidingDown)
            continue;
        if (board.startPosition.y + kSlideDepth > board.position.y + kSlideStep)
            board.position.y += kSlideStep;
        else
            m_States[i] = kDown;
    }
    // Sending boards back leaves at most one down, so a trio is judged once. After a restore
    // m_LastPressed is -1, so a wrong trio goes back whole.
    if (CountInState(kDown) == 3 && !IsAnyBoardSliding())
    {
        if (CheckPattern())
            m_Solved = true;
        // This runs after a win too: the states then read sliding up though nothing moves, which
        // makes Press refuse and is why IsMidMove tests m_Solved.
        for (size_t i = 0; i < m_Boards.size(); ++i)
            if (m_States[i] == kDown && m_Boards[i] != m_LastPressed)
                m_States[i] = kSlidingUp;
    }
    // Solved, the boards sent back stay where they are.
    if (m_Solved)
        return;
    for (size_t i = 0; i < m_Boards.size(); ++i)
    {
        TSpriteStates& board = *ElementAt(m_Boards[i]);
        if (m_States[i] != kSlidingUp)
            continue;
        // With a start of 100 the board rises from 148 to 102; there 100 < 100 fails and it is set
        // to its start.
        if (board.startPosition.y < board.position.y - kSlideStep)
            board.position.y -= kSlideStep;
        else
        {
            m_States[i] = kUp;
            board.position = board.startPosition;
        }
    }
}

void CBarnGate::Step(const TMiniInput& input, float dt)
{
    // The press comes before the updates, so an accepted board can start to move in this frame.
    if (input.open && input.click && input.under)
        Press(input.underIndex);
    m_FixedStep.Advance(dt, [this](float) { SlideOnce(); });
}

void CBarnGate::KeepState(TStateKeeper& keep)
{
    // Reading fills this copy, and every place is tested before an element changes, so one bad
    // entry refuses the whole state.
    std::vector<engVector> places;
    for (const TSpriteStates& e : Elements())
        places.push_back(e.position);
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(places[static_cast<size_t>(index)], "position"); });
    if (!keep.Reading())
        return;
    // Play leaves a board at its start or where it rests below it, and scenery where it stands.
    for (size_t i = 0; i < places.size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        const engVector start = e.startPosition;
        const bool atStart = places[i] == start;
        // A place part way down, such as start + 20, is refused: the states derived below know
        // only up and down.
        const bool down = e.mutex == kBoardMutex && places[i] == engVector(start.x, DownY(start.y));
        if (!atStart && !down)
        {
            keep.Log("the saved position %g,%g of element %zu is none its play reaches; the game keeps its own",
                     static_cast<double>(places[i].x), static_cast<double>(places[i].y), i);
            keep.Refuse();
            return;
        }
    }
    for (size_t i = 0; i < places.size(); ++i)
    {
        Elements()[i].position = places[i];
        Elements()[i].drawPosition = places[i];
    }
    for (size_t i = 0; i < m_Boards.size(); ++i)
    {
        const TSpriteStates& board = *ElementAt(m_Boards[i]);
        m_States[i] = board.position == board.startPosition ? kUp : kDown;
    }
    m_LastPressed = -1;
}

void CBarnGate::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("barngate", [this] { return IsMidMove(); },
                 [this](const TSpriteStates& e) {
                     const int board = BoardOf(IndexOf(&e));
                     return board >= 0 && m_States[static_cast<size_t>(board)] == kDown;
                 })
        .Ints("boards", m_Boards)
        .Text("chosen",
              [this] {
                  // One entry per board; a board past the end of the points reads 0.
                  std::vector<int> chosen;
                  for (size_t i = 0; i < m_Boards.size(); ++i)
                      chosen.push_back(IsChosen(i) ? 1 : 0);
                  return ReportJoin(chosen);
              })
        .Text("states", [this] { return ReportJoin(m_States); })
        .Int("last", m_LastPressed)
        .Solved();
}

DEFINE_GAME_CREATOR(CBarnGate)
