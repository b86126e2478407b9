#include "support/ReliefSolvers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace relief_solvers {
namespace {

// The relief's turn: the eighth of a turn as a float, and its circle.
constexpr float kStep = 0.78539819f;
constexpr float kCircle = 6.2831855f;

struct TPiece
{
    int index = -1;
    int mutex = 0;
    int link = 0;
    bool down = false;
    float angle = 0.0f;
    int reading = 0;
    int target = 0;
    float x = -1.0f;
    float y = -1.0f;
};

struct TRelief
{
    bool open = false;
    std::vector<TPiece> pieces;
};

TRelief Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("relief");
    TRelief relief;
    relief.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 9)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.link = std::atoi(f[2].c_str());
        p.down = f[3] == "1";
        p.angle = std::strtof(f[4].c_str(), nullptr);
        p.reading = std::atoi(f[5].c_str());
        p.target = std::atoi(f[6].c_str());
        p.x = AnswerNumber(f[7]);
        p.y = AnswerNumber(f[8]);
        relief.pieces.push_back(p);
    }
    return relief;
}

// The game's reading and turn, made the same way in floats.
int Reading(float angle)
{
    int degrees = static_cast<int>(std::trunc(std::trunc(static_cast<double>(angle) * 100.0) * 1.8 / 3.14));
    return degrees >= 360 ? degrees - 360 : degrees;
}

float Turned(float angle, bool down)
{
    if (!down) {
        angle = angle + kStep;
        return angle >= kCircle ? angle - kCircle : angle;
    }
    angle = angle - kStep;
    if (angle < 0.0f)
        angle = angle + kCircle;
    return angle >= kCircle ? angle - kCircle : angle;
}

void TurnGroup(const TRelief& relief, std::vector<float>& angles, int group)
{
    if (group > 0 && static_cast<size_t>(group) > relief.pieces.size())
        return;
    for (size_t i = 0; i < relief.pieces.size(); ++i)
        if (relief.pieces[i].mutex == group)
            angles[i] = Turned(angles[i], relief.pieces[i].down);
}

// The fewest presses (piece positions in relief.pieces) that make every piece read its target,
// searched over the readings; none when no press is needed or none reaches them.
std::vector<size_t> Plan(const TRelief& relief)
{
    const size_t n = relief.pieces.size();
    std::vector<float> start(n);
    for (size_t i = 0; i < n; ++i)
        start[i] = relief.pieces[i].angle;
    const auto readings = [&](const std::vector<float>& angles) {
        std::vector<int> out(n);
        for (size_t i = 0; i < n; ++i)
            out[i] = Reading(angles[i]);
        return out;
    };
    const auto done = [&](const std::vector<int>& r) {
        for (size_t i = 0; i < n; ++i)
            if (r[i] != relief.pieces[i].target)
                return false;
        return true;
    };
    // One press of each kind (group and link) on a piece a click reaches.
    std::vector<size_t> presses;
    for (size_t i = 0; i < n; ++i) {
        const TPiece& p = relief.pieces[i];
        if (p.x < 0.0f || p.y < 0.0f)
            continue;
        bool seen = false;
        for (size_t j : presses)
            seen = seen || (relief.pieces[j].mutex == p.mutex && relief.pieces[j].link == p.link);
        if (!seen)
            presses.push_back(i);
    }
    struct TNode
    {
        std::vector<float> angles;
        std::vector<int> from;
        int press;
    };
    std::map<std::vector<int>, TNode> seen;
    const std::vector<int> first = readings(start);
    seen[first] = {start, first, -1};
    std::deque<std::vector<int>> queue{first};
    while (!queue.empty() && seen.size() < 300000) {
        const std::vector<int> now = queue.front();
        queue.pop_front();
        if (done(now)) {
            std::vector<size_t> path;
            for (std::vector<int> at = now; seen[at].press >= 0; at = seen[at].from)
                path.insert(path.begin(), static_cast<size_t>(seen[at].press));
            return path;
        }
        const std::vector<float> angles = seen[now].angles;
        for (size_t press : presses) {
            std::vector<float> next = angles;
            TurnGroup(relief, next, relief.pieces[press].mutex);
            if (relief.pieces[press].link != 0)
                TurnGroup(relief, next, relief.pieces[press].link);
            const std::vector<int> key = readings(next);
            if (!seen.count(key)) {
                seen[key] = {next, now, static_cast<int>(press)};
                queue.push_back(key);
            }
        }
    }
    return {};
}

} // namespace
} // namespace relief_solvers

// The relief (type 38): the fewest presses that bring every piece to its reading, found by a
// search over the turns its groups and links make, pressed one at a time, each once the
// readings show the last one; the win comes with the next drawing.
bool SolveBasRelief(IGameController& game, std::string* why)
{
    using namespace relief_solvers;
    const int played = game.State().Int("played");
    for (int press = 0; press < 60; ++press) {
        if (!WaitFor(game, "the relief taking a press", [&] { return GameEnded(game, played) || Read(game).open; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TRelief relief = Read(game);
        const std::vector<size_t> plan = Plan(relief);
        if (plan.empty())
            break;
        const TPiece piece = relief.pieces[plan.front()];
        std::vector<int> before;
        for (const TPiece& p : relief.pieces)
            before.push_back(p.reading);
        game.Click(piece.x, piece.y);
        if (!WaitFor(game, "piece " + std::to_string(piece.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                const TRelief now = Read(game);
                for (size_t i = 0; i < now.pieces.size() && i < before.size(); ++i)
                    if (now.pieces[i].reading != before[i])
                        return true;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the relief read home and won", [&] { return GameEnded(game, played); }, why);
}
