#include "support/CurveRopeSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace curve_rope_solvers {
namespace {

struct TKnot
{
    int number = 0;
    float t = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

struct TBoard
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool dragging = false;
    int dragged = 0;
    std::vector<TKnot> knots;
    std::vector<std::pair<int, int>> ropes;
};

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("ropes");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.ready = answer.Int("ready") == 1;
    board.solved = answer.Int("solved") == 1;
    board.dragging = answer.Int("dragging") == 1;
    board.dragged = answer.Int("dragged");
    for (int i = 0; i < answer.Int("knots"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("k", i)), ',');
        if (f.size() >= 4)
            board.knots.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3])});
    }
    for (int i = 0; i < answer.Int("ropes"); ++i) {
        const std::vector<int> ends = AnswerInts(answer.Text(AnswerKey("r", i)), ',');
        if (ends.size() >= 2 && ends[0] != 0 && ends[1] != 0)
            board.ropes.emplace_back(ends[0], ends[1]);
    }
    return board;
}

// Ropes between points of a curve that bends one way only cross where their ends alternate along
// it: an order of the knots with no two ropes alternating leaves every rope clear of the others.
bool Alternate(int a, int b, int c, int d)
{
    if (a > b)
        std::swap(a, b);
    const bool cIn = a < c && c < b;
    const bool dIn = a < d && d < b;
    return cIn != dIn;
}

// The place (0..n-1) along the curve of each knot's number for an order that unties every
// rope; empty when none does.
std::map<int, int> UntangledOrder(const TBoard& board)
{
    std::vector<int> order(board.knots.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        std::map<int, int> place;
        for (size_t k = 0; k < order.size(); ++k)
            place[board.knots[k].number] = order[k];
        bool clear = true;
        for (size_t i = 0; clear && i < board.ropes.size(); ++i)
            for (size_t j = i + 1; clear && j < board.ropes.size(); ++j) {
                const auto [a, b] = board.ropes[i];
                const auto [c, d] = board.ropes[j];
                if (a == c || a == d || b == c || b == d)
                    continue;
                clear = !Alternate(place[a], place[b], place[c], place[d]);
            }
        if (clear)
            return place;
    } while (std::next_permutation(order.begin(), order.end()));
    return {};
}

// Spread over the curve, unevenly, so that no two ropes come out parallel on a symmetric curve.
float SlotT(int place, int count, int nudge)
{
    const float step = 0.9f / static_cast<float>(std::max(count - 1, 1));
    return std::clamp(0.05f + step * static_cast<float>(place) + 0.013f * static_cast<float>((place * 7 + nudge) % 5), 0.0f, 1.0f);
}

} // namespace
} // namespace curve_rope_solvers

// The ropes along a curve (type 72): an order of the knots along the curve in which no two ropes'
// ends alternate, found among all orders; each knot is pressed where it lies and slid sideways
// (500 pixels run the whole curve) to its place in that order, and let go. Should the last
// release leave the board unsolved (two ropes parallel), the places are shifted and the knots
// slid again.
bool SolveCurveRopes(IGameController& game, std::string* why)
{
    using namespace curve_rope_solvers;
    const int played = game.State().Int("played");
    int nudge = 0;
    for (int round = 0; round < 200; ++round) {
        if (!WaitFor(game, "the ropes taking presses", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoard board = Read(game);
                return board.solved || (board.open && board.ready);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = Read(game);
        if (board.solved) {
            game.Settle();
            continue;
        }
        const std::map<int, int> place = UntangledOrder(board);
        if (place.empty()) {
            *why = "the ropes cannot be untangled in any order of the knots";
            return false;
        }
        const TKnot* todo = nullptr;
        float target = 0.0f;
        for (const TKnot& k : board.knots) {
            const float t = SlotT(place.at(k.number), static_cast<int>(board.knots.size()), nudge);
            if (std::fabs(k.t - t) > 0.004f) {
                todo = &k;
                target = t;
                break;
            }
        }
        if (!todo) {
            // Every knot in place and still unsolved: the next places.
            ++nudge;
            const TKnot& k = board.knots.front();
            game.Drag(k.x, k.y, k.x + 2.0f, k.y);
            game.Settle();
            continue;
        }
        const TKnot knot = *todo;
        game.MoveTo(knot.x, knot.y);
        game.Settle();
        game.Button(true);
        game.Settle();
        const TBoard held = Read(game);
        float dx = (target - knot.t) * 500.0f;
        if (held.dragging && held.dragged != knot.number)
            for (const TKnot& k : held.knots)
                if (k.number == held.dragged)
                    dx = (SlotT(place.at(k.number), static_cast<int>(board.knots.size()), nudge) - k.t) * 500.0f;
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            game.MoveTo(knot.x + dx * static_cast<float>(i) / kSteps, knot.y);
            game.Settle();
        }
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played))
        return true;
    *why = "the ropes were not untangled within two hundred rounds";
    return false;
}
