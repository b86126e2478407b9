/*
 * Plays the dial game by search: the board is read from a text answer into whole degrees, and a
 * breadth-first search over the dials' angles gives the clicks that bring them home. Only the
 * first click of a plan is made; once it has shown an effect and the game is idle, the board is
 * read and searched afresh, so a turn that came out differently is absorbed by the next plan.
 * Angles are kept from 0 to 359, because the search tells visited states apart by comparing whole
 * angle lists.
 */
#include "support/RotationSolvers.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace rotation_solvers {
namespace {

struct TDial
{
    int index = -1;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int degrees = 0;
    int look = 0;
    std::vector<int> good;
    std::vector<std::pair<int, int>> links; // (mutex, degrees)
};

struct TBoard
{
    int state = 0;
    bool open = false;
    bool ready = false;
    int step = 0;
    std::vector<TDial> dials;
};

// A C++ remainder keeps the sign of the dividend, hence the added turn: -90 stays -90, becomes
// 270, and the last remainder brings 360 back to 0.
int Circle(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("rotate");
    TBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1;
    board.ready = answer.Int("ready") == 1;
    board.step = static_cast<int>(std::lround(AnswerNumber(answer.Text("step"))));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // A short entry is dropped, so a dial's place in board.dials can differ from its own
        // index; the plan counts by place.
        if (f.size() < 8)
            continue;
        TDial d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.x = AnswerNumber(f[2]);
        d.y = AnswerNumber(f[3]);
        // The angle arrives in thousandths of a radian: 1571 * 0.18 / 3.14159 is about 90.01,
        // stored as 90.
        d.degrees = Circle(static_cast<int>(std::lround(AnswerNumber(f[4]) * 0.18f / 3.14159265f)));
        d.look = std::atoi(f[5].c_str());
        d.good = AnswerInts(f[6], '+');
        if (f[7] != "-")
            for (const std::string& link : SplitAnswerField(f[7], '/')) {
                const std::vector<std::string> pair = SplitAnswerField(link, ':');
                if (pair.size() == 2)
                    d.links.emplace_back(std::atoi(pair[0].c_str()), std::atoi(pair[1].c_str()));
            }
        board.dials.push_back(d);
    }
    return board;
}

// Within 0.2 radians (11 degrees) of one of its good angles, or none listed.
bool Home(const TDial& d, int degrees)
{
    for (int good : d.good) {
        const int apart = Circle(degrees - good);
        // The shorter way round counts: 355 against a good angle of 0 is 355 one way but 5 the
        // other, so it is home. In whole degrees 10 passes and 11 does not.
        if (std::min(apart, 360 - apart) < 11)
            return true;
    }
    return d.good.empty();
}

// The shortest sequence of clicks (dial indices into board.dials) that brings every dial home.
std::vector<int> Plan(const TBoard& board)
{
    const size_t n = board.dials.size();
    std::vector<int> start(n);
    for (size_t i = 0; i < n; ++i)
        start[i] = board.dials[i].degrees;
    const auto done = [&](const std::vector<int>& angles) {
        for (size_t i = 0; i < n; ++i)
            if (board.dials[i].mutex != 0 && !Home(board.dials[i], angles[i]))
                return false;
        return true;
    };
    const auto firstOf = [&](int mutex) {
        for (size_t i = 0; i < n; ++i)
            if (board.dials[i].mutex == mutex)
                return static_cast<int>(i);
        return -1;
    };
    // Maps each angle list reached to the list before it and the dial clicked to get there; the
    // start carries -1, which ends the walk back.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
    std::deque<std::vector<int>> queue{start};
    from[start] = {start, -1};
    // First in, first out means the first finished state found needs the fewest clicks. Reaching
    // the cap on stored states gives the same empty plan as a board with nothing to do.
    while (!queue.empty() && from.size() < 200000) {
        const std::vector<int> now = queue.front();
        queue.pop_front();
        if (done(now)) {
            std::vector<int> path;
            for (std::vector<int> at = now; from[at].second != -1; at = from[at].first)
                path.insert(path.begin(), from[at].second);
            return path;
        }
        for (size_t i = 0; i < n; ++i) {
            if (board.dials[i].mutex == 0)
                continue;
            std::vector<int> next = now;
            next[i] = Circle(next[i] + board.step);
            // Linked turns start from now, not next, so a link that leads back to the clicked dial
            // replaces its step instead of adding to it. A mutex that no dial carries is passed
            // over.
            for (const auto& [mutex, degrees] : board.dials[i].links)
                if (const int linked = firstOf(mutex); linked >= 0)
                    next[static_cast<size_t>(linked)] = Circle(now[static_cast<size_t>(linked)] + degrees);
            if (!from.count(next)) {
                from[next] = {now, static_cast<int>(i)};
                queue.push_back(next);
            }
        }
    }
    return {};
}

} // namespace
} // namespace rotation_solvers

// The dials (type 137): the shortest clicks that bring every piece to a good angle, found by a
// search over the turns the links make, made one at a time, each once the last turn has ended.
bool SolveRotateObject(IGameController& game, std::string* why)
{
    using namespace rotation_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TBoard board = Read(game);
        return board.open && board.ready && board.state == 0;
    };
    for (int click = 0; click < 40; ++click) {
        if (!WaitFor(game, "the dials taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = Read(game);
        const std::vector<int> plan = Plan(board);
        // An empty plan is not yet a failure: the dials may be home with the win still to come, so
        // the wait after the loop decides.
        if (plan.empty())
            break;
        const TDial dial = board.dials[static_cast<size_t>(plan.front())];
        game.Click(dial.x, dial.y);
        if (!WaitFor(game, "dial " + std::to_string(dial.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoard now = Read(game);
                return now.state != 0 || now.dials[static_cast<size_t>(plan.front())].degrees != dial.degrees;
            }, why))
            return false;
    }
    return WaitFor(game, "the dials home and won", [&] { return GameEnded(game, played); }, why);
}
