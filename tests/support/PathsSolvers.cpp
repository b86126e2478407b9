/*
 * Solves three ball and stone puzzles, each with its own reader that turns the hook's text answer
 * into a snapshot. The ball maze is planned offline: every choice of junction directions is
 * simulated, the ways that reach a goal are sorted by the arrows they need, and SetArrows drags
 * and clicks one onto the board before the ball is started. The routing board is not planned;
 * stones are tried in rounds until a round moves none. The rolling maze is played blind, by
 * holding one turn button until nothing moves and then the other. Two readers ask for the same
 * "maze" answer but expect different fields, which is why they live in separate namespaces.
 */
#include "support/PathsSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace paths_solvers {
namespace {

// The phase in which arrows can be set; SetArrows waits for it after a drag, and SolveBallMaze
// takes a return to it as a run that failed.
constexpr int kPhaseEditing = 0;
constexpr int kPhaseGoal = 10;
// The cell types that the simulation treats in their own way; a cell of another type is passed as
// straight on as its neighbours allow.
constexpr int kForced = 4;
constexpr int kJunction = 3;
constexpr int kGoal = 2;
constexpr int kStart = 1;
// 180 / pi, from radians to degrees.
constexpr float kDegrees = 57.2957763671875f;

struct TCell
{
    int id = 0;
    int type = 0;
    float x = 0.0f;
    float y = 0.0f;
    // Where the junction sends the ball, in the codes of Direction().
    int direction = 0;
    // Ids of the neighbouring cells. The order matters: the ball leaves the start cell for the
    // first one.
    std::vector<int> near;
    // Pairs of (from, to): a ball that came from the first id leaves for the second.
    std::vector<std::pair<int, int>> forced;
};

struct TArrow
{
    // The game's own number for the arrow, by which it is recognised again in a later snapshot.
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    // Id of the junction the arrow lies on, -1 for a free arrow.
    int cell = -1;
};

struct TMaze
{
    int phase = 0;
    // The point to click to let the ball run.
    float startX = 0.0f;
    float startY = 0.0f;
    std::map<int, TCell> cells;
    std::vector<TArrow> arrows;
};

std::vector<int> Ints(const std::string& text, char by)
{
    std::vector<int> out;
    // "-" stands for an empty list; without this test atoi would turn it into a 0 that looks like
    // a cell id.
    if (text == "-")
        return out;
    for (const std::string& part : SplitAnswerField(text, by))
        out.push_back(std::atoi(part.c_str()));
    return out;
}

TMaze Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("maze");
    TMaze maze;
    maze.phase = answer.Int("phase");
    const std::vector<std::string> start = SplitAnswerField(answer.Text("start"), ',');
    if (start.size() >= 2) {
        maze.startX = AnswerNumber(start[0]);
        maze.startY = AnswerNumber(start[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() < 7)
            continue;
        TCell cell;
        cell.id = std::atoi(f[0].c_str());
        cell.type = std::atoi(f[1].c_str());
        cell.x = AnswerNumber(f[2]);
        cell.y = AnswerNumber(f[3]);
        cell.direction = std::atoi(f[4].c_str());
        cell.near = Ints(f[5], '+');
        // Forced turns look like "3>5+4>6": coming from 3 go on to 5, coming from 4 go on to 6.
        // Anything that does not give exactly two numbers is dropped.
        if (f[6] != "-")
            for (const std::string& turn : SplitAnswerField(f[6], '+')) {
                const std::vector<int> pair = Ints(turn, '>');
                if (pair.size() == 2)
                    cell.forced.emplace_back(pair[0], pair[1]);
            }
        // Keyed by id, so a repeated id replaces the earlier cell, and loops over the cells run in
        // id order.
        maze.cells[cell.id] = cell;
    }
    for (int i = 0; i < answer.Int("arrows"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("a", i)), ',');
        if (f.size() < 5)
            continue;
        maze.arrows.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str())});
    }
    return maze;
}

// The game's directions: 1 up, 2 right, 3 down, 4 left (the screen's y axis points down).
int Direction(const TCell& a, const TCell& b)
{
    // The angle is measured from straight down: dy / length is 1 for down, 0 for sideways and -1
    // for up. A cell 30 to the right and 10 below gives 10 / 31.6, about 72 degrees, and so 2. The
    // lower bound on the length avoids a division by zero for two cells on one point.
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::max(std::sqrt(dx * dx + dy * dy), 1e-6f);
    const float degrees = std::acos(std::clamp(dy / length, -1.0f, 1.0f)) * kDegrees;
    if (degrees < 45.0f)
        return 3;
    if (degrees < 135.0f)
        return dx > 0.0f ? 2 : 4;
    return 1;
}

float Turn(const TCell& from, const TCell& at, const TCell& to)
{
    // The angle between the way in and the way out: 0 is straight on, 180 is back again. From (0,
    // 0) over (10, 0) to (20, 10) it is 45. The clamp is needed because rounding can push the
    // quotient just past 1, where acos gives NaN.
    const float ix = at.x - from.x, iy = at.y - from.y, ox = to.x - at.x, oy = to.y - at.y;
    const float lengths = std::max(std::sqrt(ix * ix + iy * iy) * std::sqrt(ox * ox + oy * oy), 1e-6f);
    return std::acos(std::clamp((ix * ox + iy * oy) / lengths, -1.0f, 1.0f)) * kDegrees;
}

// Whether the ball reaches a goal with these junction directions, by the game's rule of way.
bool Reaches(const TMaze& maze, const std::map<int, int>& directions)
{
    const TCell* start = nullptr;
    for (const auto& [id, cell] : maze.cells)
        if (cell.type == kStart) {
            start = &cell;
            break;
        }
    // Without a start cell that leads to a known cell there is no first step to simulate.
    if (!start || start->near.empty() || !maze.cells.count(start->near.front()))
        return false;
    const TCell* previous = start;
    const TCell* target = &maze.cells.at(start->near.front());
    // The limit ends a ball that runs in a circle, which then counts as not reaching the goal.
    for (int step = 0; step < 500; ++step) {
        const TCell* next = nullptr;
        const auto neighbour = [&](int id) { return maze.cells.count(id) ? &maze.cells.at(id) : nullptr; };
        auto set = directions.find(target->id);
        // 0 means no arrow. Such a junction is passed like a plain cell: the last listed neighbour
        // less than about 50 degrees off the straight line is taken, and turning back, at 180
        // degrees, is ruled out.
        const int direction = set == directions.end() ? 0 : set->second;
        if (target->type == kForced) {
            // The side the ball comes from decides. If no pair names it, `next` stays null and the
            // ball is stuck here.
            for (const auto& [from, to] : target->forced)
                if (from == previous->id && std::count(target->near.begin(), target->near.end(), to)) {
                    next = neighbour(to);
                    break;
                }
        } else if (target->type == kJunction && direction != 0) {
            // An arrow pointing where no neighbour lies also leaves `next` null, so the plan fails
            // instead of falling back to straight on.
            for (int id : target->near)
                if (const TCell* n = neighbour(id); n && Direction(*target, *n) == direction) {
                    next = n;
                    break;
                }
        } else if (target->type == kGoal)
            return true;
        else
            for (int id : target->near)
                if (const TCell* n = neighbour(id); n && Turn(*previous, *target, *n) <= 49.999f)
                    next = n;
        if (!next)
            return false;
        previous = target;
        target = next;
    }
    return false;
}

// The junction directions that reach the goal, fewest arrows first.
std::vector<std::map<int, int>> Plans(const TMaze& maze)
{
    std::vector<std::pair<int, std::vector<int>>> choices;
    for (const auto& [id, cell] : maze.cells)
        if (cell.type == kJunction) {
            // 0, no arrow, is always a choice; then each direction that has a neighbour is added
            // once. Neighbours lying up, left and left again give {0, 1, 4}.
            std::vector<int> ways = {0};
            for (int n : cell.near)
                if (maze.cells.count(n) && std::find(ways.begin(), ways.end(), Direction(cell, maze.cells.at(n))) == ways.end())
                    ways.push_back(Direction(cell, maze.cells.at(n)));
            choices.emplace_back(id, ways);
        }
    std::vector<std::map<int, int>> plans;
    std::map<int, int> plan;
    // Level k fixes junction k and recurses; at the bottom the plan has an entry for each junction
    // and is simulated. The number of combinations is the product of the choices: three junctions
    // with four choices each make 64 runs.
    const std::function<void(size_t)> walk = [&](size_t k) {
        // Tested before a plan is added, so at most 65 are collected. The sort comes afterwards
        // and orders only those.
        if (plans.size() > 64)
            return;
        if (k == choices.size()) {
            const auto arrows = std::count_if(plan.begin(), plan.end(), [](const auto& p) { return p.second != 0; });
            // A plan that needs more arrows than the board offers is dropped before it is
            // simulated.
            if (arrows <= static_cast<long>(maze.arrows.size()) && Reaches(maze, plan))
                plans.push_back(plan);
            return;
        }
        for (int way : choices[k].second) {
            plan[choices[k].first] = way;
            walk(k + 1);
        }
        plan.erase(choices[k].first);
    };
    walk(0);
    // Stable, so plans with the same number of arrows stay in the order in which they were found.
    std::stable_sort(plans.begin(), plans.end(), [](const auto& a, const auto& b) {
        const auto count = [](const std::map<int, int>& p) {
            return std::count_if(p.begin(), p.end(), [](const auto& e) { return e.second != 0; });
        };
        return count(a) < count(b);
    });
    return plans;
}

// A design point at least 60 units from every junction, for an arrow taken off.
std::pair<float, float> Away(const TMaze& maze, const TArrow& arrow)
{
    // Tries twenty points around the arrow, its own height first, and takes the first that is
    // clear of the junctions.
    for (float dy : {0.0f, 60.0f, -60.0f, 120.0f, -120.0f})
        for (float dx : {-80.0f, 80.0f, -160.0f, 160.0f}) {
            const float x = arrow.x + dx, y = arrow.y + dy;
            bool clear = true;
            for (const auto& [id, cell] : maze.cells)
                clear = clear && (cell.type != kJunction || std::hypot(cell.x - x, cell.y - y) >= 60.0f);
            if (clear)
                return {x, y};
        }
    // With no clear point the arrow's own place is returned, and the drag ends where it began.
    return {arrow.x, arrow.y};
}

// The pointer leads into the given snapshot, so the caller has to keep that snapshot in a named
// variable while it uses the result.
const TArrow* ArrowOf(const TMaze& maze, int index)
{
    for (const TArrow& a : maze.arrows)
        if (a.index == index)
            return &a;
    return nullptr;
}

// The arrows put on the plan's junctions and turned to its directions; the others taken off.
bool SetArrows(IGameController& game, const std::map<int, int>& plan, std::string* why)
{
    // Unwanted arrows are taken off before any is placed. The other order could find no free
    // arrow, for example when both of two arrows lie on junctions the plan leaves empty.
    TMaze maze = Read(game);
    for (const TArrow& arrow : maze.arrows) {
        auto wanted = plan.find(arrow.cell);
        if (arrow.cell != -1 && (wanted == plan.end() || wanted->second == 0)) {
            const auto [x, y] = Away(maze, arrow);
            game.Drag(arrow.x, arrow.y, x, y);
            game.Settle();
        }
    }
    for (const std::pair<const int, int>& step : plan) {
        const int cellId = step.first;
        const int direction = step.second;
        if (direction == 0)
            continue;
        // Read again for each junction because the drags before have moved arrows. `cell` and `on`
        // point into this snapshot, so it must not be replaced again until the junction is
        // finished.
        maze = Read(game);
        const TCell& cell = maze.cells.at(cellId);
        const TArrow* on = nullptr;
        for (const TArrow& a : maze.arrows)
            if (a.cell == cellId)
                on = &a;
        if (!on) {
            // Takes the first free arrow; any will do, since its direction is set by the clicks
            // below.
            for (const TArrow& a : maze.arrows)
                if (a.cell == -1 && !on)
                    on = &a;
            if (!on) {
                *why = game.Failure("a free arrow for junction " + std::to_string(cellId));
                return false;
            }
            // Copied out so that the wait can follow this same arrow through new snapshots.
            const int index = on->index;
            game.Drag(on->x, on->y, cell.x, cell.y);
            if (!WaitFor(game, "the arrow " + std::to_string(index) + " on junction " + std::to_string(cellId),
                         [&] {
                             const TMaze now = Read(game);
                             const TArrow* a = ArrowOf(now, index);
                             return a && a->cell == cellId && now.phase == kPhaseEditing;
                         },
                         why))
                return false;
        }
        // An arrow that already points the right way gets no click. Each click has to show in a
        // new answer before the next is sent, so the junction is not turned past its direction.
        for (int click = 0; click < 4 && Read(game).cells.at(cellId).direction != direction; ++click) {
            const int before = Read(game).cells.at(cellId).direction;
            game.Click(cell.x, cell.y);
            if (!WaitFor(game, "junction " + std::to_string(cellId) + " turned",
                         [&] { return Read(game).cells.at(cellId).direction != before; }, why))
                return false;
        }
        if (Read(game).cells.at(cellId).direction != direction) {
            *why = game.Failure("junction " + std::to_string(cellId) + " turned to " + std::to_string(direction));
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace paths_solvers

// Places at most `arrows` arrows of the cheapest plan, in the order of the junction ids, and does
// not start the ball. A junction left out of `first` is treated by SetArrows like one with
// direction 0: an arrow lying on it is taken off.
bool PlaceBallMazeArrows(IGameController& game, size_t arrows, std::string* why)
{
    using namespace paths_solvers;
    const std::vector<std::map<int, int>> plans = Plans(Read(game));
    if (plans.empty()) {
        *why = game.Failure("a way of the ball maze to its goal");
        return false;
    }
    std::map<int, int> first;
    for (const auto& [cell, direction] : plans.front())
        if (direction != 0 && first.size() < arrows)
            first[cell] = direction;
    return SetArrows(game, first, why);
}

// The ball maze (type 139): the ball's way is followed through the cells for every choice of
// arrow directions on the junctions (fewest arrows first); the arrows are dragged onto the
// junctions of the first way that reaches a goal and clicked round to its directions, then the
// start button runs the ball. A run that fails (an obstacle the cells do not show) tries the
// next way.
bool SolveBallMaze(IGameController& game, std::string* why)
{
    using namespace paths_solvers;
    const TMaze maze = Read(game);
    if (maze.cells.empty()) {
        *why = game.Failure("the ball maze's cells");
        return false;
    }
    const std::vector<std::map<int, int>> plans = Plans(maze);
    if (plans.empty()) {
        *why = game.Failure("a way of the ball maze to its goal");
        return false;
    }
    // Arrows from the previous plan may still lie on the board; SetArrows keeps those the next
    // plan can use and moves the rest.
    for (const std::map<int, int>& plan : plans) {
        if (game.Finished())
            return true;
        if (!SetArrows(game, plan, why))
            return false;
        const TMaze now = Read(game);
        game.Click(now.startX, now.startY);
        if (!WaitFor(game, "the ball's run",
                     [&] {
                         if (game.Finished())
                             return true;
                         const int phase = Read(game).phase;
                         return phase == kPhaseEditing || phase == kPhaseGoal;
                     },
                     why))
            return false;
        // The goal phase comes before the game reports its end, so the win still has to be waited
        // for.
        if (game.Finished() || Read(game).phase == kPhaseGoal)
            return WaitFor(game, "the ball maze won", [&] { return game.Finished(); }, why);
    }
    *why = game.Failure("the ball maze won by one of its ways");
    return false;
}

namespace paths_solvers {
namespace {

struct TRoutingPiece
{
    int index = -1;
    // 'p' is a stone that has to get home, 'c' is a tile; the solver ignores other roles.
    char role = 'c';
    float x = 0.0f;
    float y = 0.0f;
    // On a tile, 3 means that it is lit as a target for the chosen stone.
    int state = 0;
    float goalX = 0.0f;
    float goalY = 0.0f;
};

struct TRouting
{
    bool open = false;
    int phase = 0;
    std::vector<TRoutingPiece> elements;
    // Only tiles are compared, because a stone resting on the tile has the same place. The half
    // unit allows for rounding, and the pointer is valid only as long as this snapshot.
    const TRoutingPiece* CellAt(float x, float y) const
    {
        for (const TRoutingPiece& e : elements)
            if (e.role == 'c' && std::fabs(e.x - x) < 0.5f && std::fabs(e.y - y) < 0.5f)
                return &e;
        return nullptr;
    }
};

TRouting ReadRouting(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("routing");
    TRouting board;
    board.open = answer.Int("open") == 1;
    board.phase = answer.Int("phase");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // The role is the first character of field 1, so an empty field has to be skipped before
        // it is indexed.
        if (f.size() < 6 || f[1].empty())
            continue;
        TRoutingPiece e;
        e.index = std::atoi(f[0].c_str());
        e.role = f[1][0];
        e.x = AnswerNumber(f[2]);
        e.y = AnswerNumber(f[3]);
        e.state = std::atoi(f[5].c_str());
        // The goal has its own key next to the element's; when it is not a pair, the goal stays at
        // (0, 0).
        const std::vector<std::string> goal = SplitAnswerField(answer.Text(AnswerKey("goal", i)), ',');
        if (goal.size() == 2) {
            e.goalX = AnswerNumber(goal[0]);
            e.goalY = AnswerNumber(goal[1]);
        }
        board.elements.push_back(e);
    }
    return board;
}

} // namespace
} // namespace paths_solvers

// The routing board (type 148): once it takes input, each stone that counts and is not home is
// clicked; when its goal tile lights, the tile is clicked and the stone glides there; otherwise
// it is put down again and the next stone is tried, round after round, until every stone is
// home.
bool SolveRouting(IGameController& game, std::string* why)
{
    using namespace paths_solvers;
    if (!WaitFor(game, "the routing board taking input", [&] { return game.Finished() || ReadRouting(game).open; }, why))
        return false;
    // A stone whose way is blocked in one round may be free in the next, after others have moved.
    // A round without any move would only repeat itself, so it ends the loop.
    for (int round = 0; round < 8; ++round) {
        bool moved = false;
        // One snapshot serves the whole round; the loop's reference to its member keeps the
        // temporary alive.
        for (const TRoutingPiece& piece : ReadRouting(game).elements) {
            if (game.Finished())
                return true;
            if (piece.role != 'p' || (std::fabs(piece.x - piece.goalX) < 0.5f && std::fabs(piece.y - piece.goalY) < 0.5f))
                continue;
            game.Click(piece.x, piece.y);
            game.Settle();
            // Kept in a variable because `goal` points into it.
            const TRouting now = ReadRouting(game);
            const TRoutingPiece* goal = now.CellAt(piece.goalX, piece.goalY);
            // In phase 9 a stone is in hand. It can go home only if its own goal tile is lit at
            // that moment.
            if (now.phase == 9 && goal && goal->state == 3) {
                game.Click(goal->x, goal->y);
                // Phases 0 and 10 both mean that the glide is over; trying the next stone earlier
                // would click into the movement.
                if (!WaitFor(game, "the stone " + std::to_string(piece.index) + " home", [&] {
                        const int phase = ReadRouting(game).phase;
                        return game.Finished() || phase == 0 || phase == 10;
                    }, why))
                    return false;
                moved = true;
            } else if (now.phase == 9) {
                // A second click on the same stone puts it down, so that the next stone is tried
                // with none in hand.
                game.Click(piece.x, piece.y);
                game.Settle();
            }
        }
        if (game.Finished())
            return true;
        if (!moved)
            break;
    }
    return WaitFor(game, "the routing board won", [&] { return game.Finished(); }, why);
}

namespace rolling_maze_solver {
namespace {

struct TRollingMaze
{
    bool open = false;
    bool buttons = false;
    float ballY = 0.0f;
    float angle = 0.0f;
    // -1 stays when the answer has no such button, and SolveMaze tests for a negative x.
    float plusX = -1.0f, plusY = -1.0f;
    float minusX = -1.0f, minusY = -1.0f;
};

TRollingMaze Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("maze");
    TRollingMaze maze;
    maze.open = answer.Int("open") == 1;
    maze.buttons = answer.Int("buttons") == 1;
    // The answer names the maze, the ball and the two buttons by element index; the loop then
    // picks from each of these elements the fields it needs.
    const int mazeIndex = answer.Int("maze"), ball = answer.Int("ball");
    const int plus = answer.Int("plus"), minus = answer.Int("minus");
    for (int i = 0; i < answer.Int("count"); ++i) {
        // INDEX,MUTEX,X,Y,ANGLE,CLICKX,CLICKY
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        const int index = std::atoi(f[0].c_str());
        if (index == ball)
            maze.ballY = AnswerNumber(f[3]);
        if (index == mazeIndex)
            maze.angle = AnswerNumber(f[4]);
        if (index == plus) {
            maze.plusX = AnswerNumber(f[5]);
            maze.plusY = AnswerNumber(f[6]);
        }
        if (index == minus) {
            maze.minusX = AnswerNumber(f[5]);
            maze.minusY = AnswerNumber(f[6]);
        }
    }
    return maze;
}

} // namespace
} // namespace rolling_maze_solver

// The rolling-ball maze (type 34): holds a turn button while the ball drops through the gaps as
// they come round under it; a turn the walls refuse (the maze's angle still while the ball
// rests) sends it to the other button.
bool SolveMaze(IGameController& game, std::string* why)
{
    using namespace rolling_maze_solver;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the maze taking input", [&] { return GameEnded(game, played) || Read(game).open; }, why))
        return false;
    bool plus = true;
    // Each pass holds one button until nothing moves any more and then changes to the other, for
    // at most 40 holds.
    for (int hold = 0; hold < 40; ++hold) {
        if (GameEnded(game, played))
            return true;
        const TRollingMaze maze = Read(game);
        const float x = plus ? maze.plusX : maze.minusX, y = plus ? maze.plusY : maze.minusY;
        if (!maze.buttons || x < 0.0f) {
            if (why)
                *why = "the maze has no turn button to hold (the game's last report: " + game.LastReport() + ")";
            return false;
        }
        // The mouse is in place and settled before the press, so that the press lands on the
        // button.
        game.MoveTo(x, y);
        game.Settle();
        game.Button(true);
        float angle = maze.angle, ballY = maze.ballY;
        int still = 0;
        // A hold ends after 20 looks in a row without any change, or after 1200 looks in all, so a
        // maze that turns freely cannot keep it going forever.
        for (int look = 0; look < 1200 && still < 20; ++look) {
            game.Settle();
            if (GameEnded(game, played))
                break;
            const TRollingMaze now = Read(game);
            // Any change of the angle or of the ball's height starts the count again: 19 quiet
            // looks and then a small drop give 0. Both are needed, as the ball may fall while the
            // maze stands still.
            still = now.angle == angle && now.ballY == ballY ? still + 1 : 0;
            angle = now.angle;
            ballY = now.ballY;
        }
        // Reached from every exit of the look loop, the end of the game included, so the button is
        // not left pressed.
        game.Button(false);
        game.Settle();
        plus = !plus;
    }
    return WaitFor(game, "the ball out of the maze and the game won", [&] { return GameEnded(game, played); }, why);
}
