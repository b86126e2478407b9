/*
 * Runs a maze where arrows are dragged onto junction cells and a ball then follows them. Step
 * works by phase: editing picks, turns and drags arrows, running calls StepBall, and a failure or
 * the goal leads to the closing phases. m_MazeCells owns the cells; m_Placements, the ball's two
 * cells and the neighbour lists only point into it. A cell's direction steers the ball while the
 * arrow's look mirrors it, and SetCellDirection keeps both in step, provided the arrow is already
 * in m_Placements.
 */
#include "games/mini/paths/CControlledMaze.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <climits>
#include <set>

namespace
{
constexpr float kDegreesPerRadian = 180.0f / kPi;
// The ball goes straight on to a neighbour within this turn, in degrees.
constexpr float kStraightOn = 49.999f;
// A distance for each call of Step, which does not use its time argument, so the ball's pace
// follows the frame rate.
constexpr float kBallSpeed = 1.0f;
constexpr int kLookNormal = 1;
constexpr int kLastDirection = CControlledMaze::kLeft;
constexpr const char* kHandCursor = "spt_cursor_hand";
constexpr const char* kWrongDialog = "WrongDialog";

// The press picks and the release turns or drops, so both edges are read; the pick takes the
// shown elements with a role, each lit under the pointer. No start delay; nothing runs while a
// dialog is open, the hint button every frame.
constexpr TMiniGameRow kControlledMazeRow = {
    .name = "CControlledMaze",
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .kept = EKeptContainer::Points,
};

float Distance(const engVector& a, const engVector& b)
{
    return (a - b).Length();
}
} // namespace

CControlledMaze::CControlledMaze() : CTemplateMiniGame(kControlledMazeRow) {}

// The angle to (0, 1) separates down, sideways and up; the x values then choose the side. From (0,
// 0), the point (3, 10) lies at about 17 degrees, down; (10, 3) at about 73, right; (-10, 3) also
// at about 73, left; (0, -10) at 180, up.
int CControlledMaze::DirectionOf(const engVector& from, const engVector& to)
{
    const engVector way = to - from;
    const float degrees = GetAngleBetweenVectors(way, engVector(0.0f, 1.0f)) * kDegreesPerRadian;
    if (degrees < 45.0f)
        return kDown;
    if (degrees < 135.0f)
        return to.x > from.x ? kRight : kLeft;
    return kUp;
}

int CControlledMaze::GetDirectionBetween(const TMazeCell* a, const TMazeCell* b)
{
    return a && b ? DirectionOf(a->Point(), b->Point()) : kNone;
}

bool CControlledMaze::HasNeighbourInDirection(const TMazeCell& cell, int direction) const
{
    return std::any_of(cell.neighbours.begin(), cell.neighbours.end(),
                       [&](const TMazeCell* n) { return GetDirectionBetween(&cell, n) == direction; });
}

// Reads one cell, such as "id=4|x=120|y=80|near_id=3,5|forced_dir=3,5;5,3". The forced turns there
// mean that a ball coming from cell 3 goes on to 5, and one from 5 goes on to 3. A turn that is
// not exactly two numbers is dropped. Coordinates are read as whole numbers.
TMazeCell CControlledMaze::ParseCell(const std::string& text)
{
    TMazeCell cell;
    ReadKeyValuePieces(text, "|",
                       {{"id=", [&](const std::string& v) { cell.id = LeadingInt(v); }},
                        {"x=", [&](const std::string& v) { cell.x = static_cast<float>(LeadingInt(v)); }},
                        {"y=", [&](const std::string& v) { cell.y = static_cast<float>(LeadingInt(v)); }},
                        {"type=", [&](const std::string& v) { cell.type = LeadingInt(v); }},
                        {"near_id=", [&](const std::string& v) { SplitStringToInts(v, ",", cell.neighbourIds); }},
                        {"forced_dir=", [&](const std::string& v) {
                             std::vector<std::string> parts;
                             SplitString(parts, v, ";");
                             for (const std::string& part : parts)
                             {
                                 std::vector<int> pair;
                                 SplitStringToInts(part, ",", pair);
                                 if (pair.size() == 2)
                                     cell.forcedTurns.emplace_back(pair[0], pair[1]);
                             }
                         }}});
    return cell;
}

void CControlledMaze::ParseCells()
{
    // The ball's cells and the placements point into the cells parsed before.
    m_PreviousCell = nullptr;
    m_TargetCell = nullptr;
    m_Placements.clear();
    m_MazeCells.clear();
    const bool speak = !Elements().empty() || !m_Words.random_objects.empty();
    for (const std::string& text : m_Words.random_objects)
    {
        auto cell = std::make_unique<TMazeCell>(ParseCell(text));
        if (speak && text.find("id=") == std::string::npos)
            GameLog("the cell \"%s\" of random_objects has no id=", text.c_str());
        if (m_MazeCells.count(cell->id))
            GameLog("the cell id %d of random_objects is given twice; the later is used", cell->id);
        const int id = cell->id;
        // A repeated id frees the earlier cell here. Nothing points to it yet, because the
        // neighbour pointers are only made once all cells are stored.
        m_MazeCells[id] = std::move(cell);
    }
    // A second pass, since a cell may name a neighbour that stands later in the list. Links go one
    // way: cell 1 naming 2 does not make 2 name 1. The order of near_id is kept and matters, as
    // the first neighbour left is where the ball sets out and where a dropped arrow points.
    for (auto& [id, cell] : m_MazeCells)
        for (int near : cell->neighbourIds)
        {
            TMazeCell* neighbour = FindCell(near);
            if (!neighbour || neighbour == cell.get())
                GameLog("the cell %d names the neighbour %d, %s; it is left out", id, near,
                        neighbour ? "itself" : "which is no cell");
            else
                cell->neighbours.push_back(neighbour);
        }
}

TMazeCell* CControlledMaze::FindCell(int id)
{
    auto found = m_MazeCells.find(id);
    return found == m_MazeCells.end() ? nullptr : found->second.get();
}

TMazeCell* CControlledMaze::FindCellOfType(int type)
{
    for (auto& [id, cell] : m_MazeCells)
        if (cell->type == type)
            return cell.get();
    return nullptr;
}

TMazeCell* CControlledMaze::PlacementOf(int arrow) const
{
    auto found = m_Placements.find(arrow);
    return found == m_Placements.end() ? nullptr : found->second;
}

bool CControlledMaze::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_StartButton = m_StopButton = m_Ball = -1;
    m_Held = -1;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // If several elements share a role, the last one in the list takes it.
        TSpriteStates& e = elements[i];
        if (e.mutex == kStartMutex)
            m_StartButton = static_cast<int>(i);
        if (e.mutex == kStopMutex)
            m_StopButton = static_cast<int>(i);
        if (e.mutex == kBallMutex)
            m_Ball = static_cast<int>(i);
        // The loaded place becomes the arrow's home, to which ResetPlay and a drop outside every
        // junction return it, so it must be noted before ResetPlay runs below.
        if (IsArrow(e))
            e.startPosition = e.position;
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kBallMutex, kBallMutex, "ball (mutex 1)");
    check.RequireRole(kStartMutex, kStartMutex, "start button (mutex 200)");
    check.RequireRole(kStopMutex, kStopMutex, "stop button (mutex 201)");
    check.RequireLength(m_Words.random_objects.size(), 1, "random_objects (the cells)");
    ParseCells();
    if (loaded && !m_MazeCells.empty() && !FindCellOfType(kStartCell))
        GameLog("random_objects holds no start cell (type=1); the ball stays");
    if (loaded && !m_MazeCells.empty() && !FindCellOfType(kGoalCell))
        GameLog("random_objects holds no goal cell (type=2); the maze is never won");
    m_WrongDialog.Bind(kWrongDialog);
    // Needs the parsed cells and the ball's index, because it puts the ball on the start cell.
    ResetPlay();
    return loaded;
}

void CControlledMaze::ResetPlay()
{
    m_Phase = kEditing;
    m_Held = -1;
    ResetBall();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsArrow(elements[i]))
        {
            elements[i].position = elements[i].startPosition;
            ShowArrowLook(kNone, static_cast<int>(i));
        }
    // Directions live in the cells, so sending the arrows home is not enough: a junction that kept
    // its direction would go on turning the ball with no arrow on it.
    for (auto& [id, cell] : m_MazeCells)
        SetCellDirection(cell.get(), kNone);
    m_Placements.clear();
}

// Swaps the arrow's pictures for those of a direction. The first "sequence" entries of
// statesSprites are the ones on show, and the groups behind them hold one set per direction. With
// groups of 3, direction 2 starts at 3 * (2 + 1) = 9, so entries 9 to 11 are copied over 0 to 2.
void CControlledMaze::ShowArrowLook(int direction, int arrow)
{
    TSpriteStates* e = ElementAt(arrow);
    if (!e || direction < kNone || direction > kLastDirection)
        return;
    // The direction is noted even when no picture changes; saving and the test report read it from
    // here.
    e->paint = direction;
    const int group = e->sequence;
    if (group <= 0)
    {
        SetElementState(e, kLookNormal);
        return;
    }
    // Only a whole group is shown; an arrow without it keeps its look.
    const size_t first = static_cast<size_t>(group) * static_cast<size_t>(direction + 1);
    if (first + static_cast<size_t>(group) > e->statesSprites.size())
        return;
    for (size_t k = 0; k < static_cast<size_t>(group); ++k)
        e->statesSprites[k] = e->statesSprites[first + k];
    SetElementState(e, kLookNormal);
}

// Sets the direction the ball will obey and shows it on the arrow found on the cell. An arrow not
// yet entered in m_Placements, or already erased from it, keeps its old look, so callers must
// order these steps with care.
void CControlledMaze::SetCellDirection(TMazeCell* cell, int direction)
{
    if (!cell)
        return;
    cell->direction = direction;
    for (const auto& [arrow, placed] : m_Placements)
        if (placed == cell)
        {
            ShowArrowLook(direction, arrow);
            return;
        }
}

// Puts the ball on the start cell, heading for that cell's first neighbour. A start without
// neighbours leaves the ball there with no new target; without a ball or a start cell nothing
// changes.
void CControlledMaze::ResetBall()
{
    TSpriteStates* ball = ElementAt(m_Ball);
    TMazeCell* start = FindCellOfType(kStartCell);
    if (!ball || !start)
        return;
    ball->position = start->Point();
    if (start->neighbours.empty())
        return;
    m_PreviousCell = start;
    m_TargetCell = start->neighbours.front();
    m_BallTarget = m_TargetCell->Point();
}

void CControlledMaze::FailRun()
{
    PlayNamedSound(m_Words.sound_lose);
    // When the dialog opens, the ball stays where it failed until Step sees the dialog closed.
    // When it does not open, the round returns to editing at once.
    if (m_WrongDialog.Open())
    {
        m_Phase = kWaitingForDialog;
        return;
    }
    ResetBall();
    m_Phase = kEditing;
}

// Moves the ball one step, tests it against the obstacles, and picks the next cell only on
// arrival. The obstacle test comes first, so touching one in the very frame of arrival still fails
// the run.
void CControlledMaze::StepBall()
{
    TSpriteStates* ball = ElementAt(m_Ball);
    if (!ball || !m_TargetCell || !m_PreviousCell)
        return;
    const bool moving = MovePointToward(ball->position, m_BallTarget, kBallSpeed);

    const engVector origin = m_Puzzle.field_data.position;
    // The mask test takes each picture's corner, while elements are placed by their anchor, so the
    // anchor is taken off. An element at (100, 50) with anchor (20, 10) and a field origin of (5,
    // 5) has its corner at (85, 45).
    const auto corner = [&](const TSpriteStates& e, CSprite* sprite) {
        engVector at;
        e.GetAbsolutePosition(at);
        float hx = 0.0f;
        float hy = 0.0f;
        sprite->GetAnchor(hx, hy);
        return at + origin - engVector(hx, hy);
    };
    if (CSprite* ballSprite = ball->statesSprites.empty() ? nullptr : ball->statesSprites.front())
    {
        const engVector ballCorner = corner(*ball, ballSprite);
        for (const TSpriteStates& e : Elements())
        {
            CSprite* sprite = e.mutex == kObstacleMutex && !e.statesSprites.empty() ? e.statesSprites.front() : nullptr;
            if (!sprite)
                continue;
            const engVector at = corner(e, sprite);
            // One failure a frame: the run is over with the first obstacle touched.
            if (SpritesOverlapByMask(ballSprite, ballCorner.x, ballCorner.y, sprite, at.x, at.y))
            {
                FailRun();
                return;
            }
        }
    }
    if (moving)
        return;

    TMazeCell* t = m_TargetCell;
    for (const auto& [arrow, placed] : m_Placements)
        if (placed == t)
            PlayNamedSound(ElementAt(arrow)->user_sound3);
    // The cell just reached becomes the previous one, because the next forced turn or straight-on
    // test depends on where the ball came from.
    const auto goOn = [&](TMazeCell* next) {
        m_PreviousCell = t;
        m_TargetCell = next;
        m_BallTarget = next->Point();
    };
    if (t->type == kForcedCell)
    {
        for (const std::pair<int, int>& turn : t->forcedTurns)
        {
            // A turn counts only for a ball arriving from its first id, and only if its second id
            // is among this cell's neighbours; otherwise the later turns are tried.
            if (turn.first != m_PreviousCell->id)
                continue;
            const int to = turn.second;
            auto next = std::find_if(t->neighbours.begin(), t->neighbours.end(), [to](const TMazeCell* n) { return n->id == to; });
            if (next != t->neighbours.end())
            {
                goOn(*next);
                return;
            }
        }
        return;
    }
    // A junction without a direction falls through to the straight-on rule below, like an ordinary
    // cell.
    if (t->type == kJunctionCell && t->direction != kNone)
    {
        auto next = std::find_if(t->neighbours.begin(), t->neighbours.end(),
                                 [&](const TMazeCell* n) { return GetDirectionBetween(t, n) == t->direction; });
        if (next != t->neighbours.end())
            goOn(*next);
        return;
    }
    if (t->type == kGoalCell)
    {
        m_Phase = kGoalReached;
        return;
    }
    // Compares the way in with each way out. Arriving along (10, 0), an exit along (10, 5) turns
    // about 27 degrees and is taken, while one along (0, 10) turns 90 and is not. Going straight
    // back is 180, so the ball does not reverse. If several exits qualify, the last in the
    // neighbour list wins; if none does, the run fails.
    const engVector incoming = t->Point() - m_PreviousCell->Point();
    TMazeCell* straight = nullptr;
    for (TMazeCell* n : t->neighbours)
    {
        const float degrees = GetAngleBetweenVectors(n->Point() - t->Point(), incoming) * kDegreesPerRadian;
        if (degrees <= kStraightOn && degrees < 180.0f)
            straight = n;
    }
    if (straight)
        goOn(straight);
    else
        FailRun();
}

void CControlledMaze::Step(const TMiniInput& input, float)
{
    TSpriteStates* hit = input.under;
    TSpriteStates* start = ElementAt(m_StartButton);
    TSpriteStates* stop = ElementAt(m_StopButton);
    IGameServices& services = GameServices();
    // The drag and the drop take the pointer in the elements' space (the field origin off).
    const engVector pointer = input.mouse - m_Puzzle.field_data.position;
    // The phases are tested in turn within one call, so a change made here takes effect in the
    // same frame: a press on the start button already moves the ball, and a pull beyond
    // kDragDistance already moves the arrow.
    if (m_Phase == kEditing)
    {
        if (start)
            start->visible = true;
        if (stop)
            stop->visible = false;
        if (hit && IsArrow(*hit) && !PlacementOf(input.underIndex))
        {
            m_CursorIndex = services.FindCursor(kHandCursor);
            services.SetCurrentCursor(m_CursorIndex);
        }
        if (input.click && hit)
        {
            if (input.underIndex == m_StartButton)
            {
                PlayNamedSound(hit->user_sound1);
                m_Phase = kRunning;
            }
            else if (IsArrow(*hit))
            {
                m_PressPoint = input.mouse;
                m_Held = input.underIndex;
                // A placed arrow keeps its old home. Overwriting it with the cell's point would
                // make a drop outside every junction return the arrow to the cell it was pulled
                // from.
                if (!PlacementOf(m_Held))
                    hit->startPosition = hit->position;
                PlayNamedSound(hit->user_sound1);
            }
        }
        // Read before the drag distance, so a release in the frame where the pointer first goes
        // too far still counts as a click. A click turns a placed arrow; one at its home is simply
        // let go.
        if (input.release && m_Held >= 0)
        {
            if (TMazeCell* cell = PlacementOf(m_Held))
                for (int k = 1; k <= kLastDirection; ++k)
                {
                    // Steps round the directions, beginning after the current one. Taking
                    // directions 1 to 4 and a current 2, k from 1 to 4 gives 3, 4, 1 and 2. The
                    // current one comes last, so an arrow with a single way out keeps it.
                    const int d = (cell->direction + k - 1) % kLastDirection + 1;
                    if (HasNeighbourInDirection(*cell, d))
                    {
                        SetCellDirection(cell, d);
                        break;
                    }
                }
            m_Held = -1;
        }
        if (m_Held >= 0 && Distance(input.mouse, m_PressPoint) > kDragDistance)
            m_Phase = kDragging;
    }
    if (m_Phase == kDragging)
    {
        TSpriteStates* arrow = ElementAt(m_Held);
        if (!arrow)
            m_Phase = kEditing;
        else
        {
            arrow->position = pointer;
            m_CursorIndex = -1;
            services.SetCurrentCursor(-1);
        }
        if (arrow && input.release)
        {
            // Picks the nearest junction strictly closer than kDropReach. Other kinds of cell do
            // not hold arrows, however near they are.
            TMazeCell* chosen = nullptr;
            float nearest = kDropReach;
            for (auto& [id, cell] : m_MazeCells)
            {
                const float d = Distance(cell->Point(), pointer);
                if (cell->type == kJunctionCell && d < nearest)
                {
                    nearest = d;
                    chosen = cell.get();
                }
            }
            TMazeCell* sat = PlacementOf(m_Held);
            if (chosen)
            {
                // The old cell must lose its direction, or it would still turn the ball after the
                // arrow has left. Dropped back on its own cell, the arrow forgets how it was
                // turned and points to the first neighbour again.
                if (sat)
                    SetCellDirection(sat, kNone);
                arrow->position = chosen->Point();
                // Entered before the direction is set, since SetCellDirection finds the arrow to
                // redraw through this map.
                m_Placements[m_Held] = chosen;
                if (!chosen->neighbours.empty())
                    SetCellDirection(chosen, GetDirectionBetween(chosen, chosen->neighbours.front()));
            }
            else
            {
                arrow->position = arrow->startPosition;
                if (sat)
                {
                    // Has to precede the erase: once the entry is gone, the arrow could not be
                    // found and would keep its pointing look at home.
                    SetCellDirection(sat, kNone);
                    m_Placements.erase(m_Held);
                }
            }
            PlayNamedSound(arrow->user_sound2);
            m_Held = -1;
            m_Phase = kEditing;
        }
    }
    if (m_Phase == kRunning)
    {
        if (start)
            start->visible = false;
        if (stop)
            stop->visible = true;
        // Stopping takes the place of the ball's step in this frame. The placements are left
        // alone, so the player can go on correcting the same layout.
        if (hit && input.underIndex == m_StopButton && input.click)
        {
            ResetBall();
            m_Phase = kEditing;
        }
        else
            StepBall();
    }
    else if (m_Phase == kWaitingForDialog)
    {
        if (!m_WrongDialog.IsShown())
        {
            ResetBall();
            m_Phase = kEditing;
        }
    }
    else if (m_Phase == kGoalReached && !m_Solved)
    {
        m_Solved = true;
        PlayNamedSound(m_Words.sound_win);
    }
}

void CControlledMaze::DrawExtras()
{
    // Applies from the press on, not just during a drag, because m_Held is set as soon as an arrow
    // is picked.
    const TSpriteStates* arrow = ElementAt(m_Held);
    if (!arrow || arrow->statesSprites.empty())
        return;
    engVector at;
    arrow->GetAbsolutePosition(at);
    at += m_Puzzle.field_data.position;
    DrawSpriteTinted(arrow->statesSprites.front(), at.x, at.y, arrow->angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

// Saves four numbers for each arrow: x, y, direction and cell id, with -1 for no cell. An arrow
// turned to direction 2 on cell 7 ends its run with 2, 7. Neither the cells' directions nor the
// ball are saved: the first come back through the arrows, and the ball returns to the start.
void CControlledMaze::KeepState(TStateKeeper& keep)
{
    if (keep.Reading())
    {
        // A restore places the saved arrows afresh.
        m_Placements.clear();
        for (auto& [id, cell] : m_MazeCells)
            cell->direction = kNone;
        m_Held = -1;
    }
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& arrow = *ElementAt(index);
        if (!IsArrow(arrow))
            return;
        if (!keep.Reading())
        {
            // A held arrow is written where it rests: on its cell, or at its start.
            TMazeCell* cell = PlacementOf(index);
            float direction = static_cast<float>(arrow.paint);
            float id = cell ? static_cast<float>(cell->id) : -1.0f;
            engVector at = cell ? cell->Point() : index == m_Held ? arrow.startPosition : arrow.position;
            run.Float(at.x, "arrow x");
            run.Float(at.y, "arrow y");
            run.Float(direction, "arrow direction");
            run.Float(id, "arrow cell");
            return;
        }
        if (!run.HasMore())
            return;
        run.Float(arrow.position.x, "arrow x");
        run.Float(arrow.position.y, "arrow y");
        // The saved place stands only if the run ends after it. When direction and cell follow,
        // the position is taken from the cell or from the arrow's home instead.
        if (!run.HasMore())
            return;
        int direction = kNone;
        int id = -1;
        const bool directionRead = run.Int(direction, kNone, kLastDirection, "arrow direction");
        const bool cellRead = run.Int(id, INT_MIN, INT_MAX, "arrow cell");
        TMazeCell* cell = directionRead && cellRead && id != -1 ? FindCell(id) : nullptr;
        if (directionRead && cellRead && id != -1 && !cell)
            keep.Log("the saved arrow cell %d names no cell; the arrow goes back to its start", id);
        if (!cell)
        {
            ShowArrowLook(kNone, index);
            arrow.position = arrow.startPosition;
            return;
        }
        ShowArrowLook(direction, index);
        arrow.position = cell->Point();
        // As with a drop, the placement goes in before the direction, so that the cell and the
        // arrow's look agree.
        m_Placements[index] = cell;
        SetCellDirection(cell, direction);
    });
    if (keep.Reading())
    {
        m_Phase = kEditing;
        // Comes after the phase is set back to editing, so a game saved in mid-run resumes with
        // the ball at the start and the arrows free to move.
        ResetBall();
    }
}

std::string CControlledMaze::ReportForTests(const std::string& question)
{
    if (question != "maze")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    // Gives "x,y,visible" with the field origin added, or "0,0,0" for an element that does not
    // exist. Callers that do not want the visible flag cut the text at its last comma.
    const auto place = [&](int index) {
        const TSpriteStates* e = ElementAt(index);
        if (!e)
            return std::string("0,0,0");
        engVector at;
        e->GetAbsolutePosition(at);
        at += origin;
        return ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + (e->visible ? "1" : "0");
    };
    std::string answer = "count=" + std::to_string(m_MazeCells.size()) + " kind=maze phase=" + std::to_string(m_Phase);
    std::string ball = place(m_Ball);
    answer += " ball=" + ball.substr(0, ball.rfind(',')) + " start=" + place(m_StartButton) + " stop=" + place(m_StopButton);
    int k = 0;
    for (auto& [id, cell] : m_MazeCells)
    {
        std::vector<int> near;
        for (const TMazeCell* n : cell->neighbours)
            near.push_back(n->id);
        // Joined with plus signs because commas already separate the cell's fields: neighbours 3
        // and 5 read "3+5", forced turns "3>5+5>3", and an empty list is written as "-".
        std::string joined;
        for (int n : near)
            (joined += joined.empty() ? "" : "+") += std::to_string(n);
        std::string forced;
        for (const auto& [from, to] : cell->forcedTurns)
            (forced += forced.empty() ? "" : "+") += std::to_string(from) + ">" + std::to_string(to);
        answer += " c" + std::to_string(k++) + "=" + std::to_string(id) + "," + std::to_string(cell->type) + "," +
                  ReportNumber(cell->x + origin.x) + "," + ReportNumber(cell->y + origin.y) + "," +
                  std::to_string(cell->direction) + "," + (joined.empty() ? "-" : joined) + "," +
                  (forced.empty() ? "-" : forced);
    }
    int arrows = 0;
    std::string list;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (IsArrow(*ElementAt(i)))
        {
            const TMazeCell* cell = PlacementOf(i);
            std::string at = place(i);
            // Each arrow reads as its element index, x, y, the id of its cell (-1 when it is on
            // none) and its direction. The label counts arrows alone, so a0 may well be element 4.
            list += " a" + std::to_string(arrows++) + "=" + std::to_string(i) + "," + at.substr(0, at.rfind(',')) + "," +
                    std::to_string(cell ? cell->id : -1) + "," + std::to_string(ElementAt(i)->paint);
        }
    return answer + " arrows=" + std::to_string(arrows) + list;
}

DEFINE_GAME_CREATOR(CControlledMaze)
