/*
 * Plays the springs by asking the game for its state anew at every step, so no plan is kept
 * between moves. Read turns the answer into a TRow, and BestOrder tries all orders of the springs
 * for the most even arrival times. SolveSprings hands the moves player two callbacks: look tells
 * whether a press is possible and what is picked, next gives the points of the coming move.
 */
#include "support/SpringSolvers.h"

#include "support/OrderBoards.h"
#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace spring_solvers {
namespace {

constexpr int kIdle = 0;
constexpr int kCheck = 300;

struct TPart
{
    int index = -1;
    int mutex = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    float rate = 0.0f;
};

struct TRow : TBoardHead
{
    bool ready = false;
    int first = -1;
    std::vector<int> springs;
    std::vector<float> weights;
    std::vector<TPart> parts;
    const TPart* Part(int index) const
    {
        for (const TPart& p : parts)
            if (p.index == index)
                return &p;
        return nullptr;
    }
};

TRow Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("springs");
    TRow row;
    ReadBoardHead(answer, row);
    row.ready = answer.Int("ready") == 1;
    row.first = answer.Int("first");
    row.springs = AnswerOrder(answer, "row");
    const std::string weights = answer.Text("weights");
    if (weights != "-")
        for (const std::string& w : SplitAnswerField(weights, '+'))
            row.weights.push_back(std::strtof(w.c_str(), nullptr));
    // The seven fields fill TPart in the order of its declaration, so the two must change
    // together.
    for (const std::vector<std::string>& f : AnswerRows(answer, 7))
        row.parts.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), std::strtof(f[2].c_str(), nullptr),
                             std::strtof(f[3].c_str(), nullptr), std::strtof(f[4].c_str(), nullptr),
                             std::strtof(f[5].c_str(), nullptr), std::strtof(f[6].c_str(), nullptr)});
    return row;
}

// The springs by place that make every stretch take the same time: of all orders, the one whose
// slowest and fastest arrivals lie closest.
std::vector<int> BestOrder(const TRow& row)
{
    std::vector<int> order = row.springs;
    // next_permutation visits every order only when it starts from the sorted one.
    std::sort(order.begin(), order.end());
    std::vector<int> best = row.springs;
    float bestSpread = std::numeric_limits<float>::max();
    do {
        float lo = std::numeric_limits<float>::max();
        float hi = 0.0f;
        for (size_t i = 0; i < order.size(); ++i) {
            const TPart* p = row.Part(order[i]);
            // With a part unknown the present order is returned, which next takes as nothing left
            // to swap.
            if (!p)
                return row.springs;
            // The weight belongs to the place, the rate to the spring. With weights 1 and 3,
            // stretches of 100 and 200 and rates of 1 each, this order takes 100/2 = 50 and 200/4
            // = 50, a spread of 0; the other takes 100 and 25, a spread of 75.
            const float rate = p->rate + (i < row.weights.size() ? row.weights[i] : 0.0f);
            const float time = rate > 0.0f ? (p->to - p->from) / rate : std::numeric_limits<float>::max();
            lo = std::min(lo, time);
            hi = std::max(hi, time);
        }
        if (hi - lo < bestSpread) {
            bestSpread = hi - lo;
            best = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

} // namespace
} // namespace spring_solvers

// The springs and weights (type 77): the order in which every spring arrives with its weight at
// once is worked out from the answer; the first spring out of place is swapped with the one that
// belongs there, and once all stand right the check button is pressed.
bool SolveSprings(IGameController& game, std::string* why)
{
    using namespace spring_solvers;
    TMovesPlayer player;
    player.what = "the springs";
    player.most = 24;
    player.look = [&] {
        const TRow row = Read(game);
        TMovesBoard board{row.open && row.ready && row.phase == kIdle, row.solved};
        if (const TPart* picked = row.Part(row.first)) {
            board.picked = true;
            board.dropX = picked->cx;
            board.dropY = picked->cy;
        }
        return board;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TRow row = Read(game);
        const std::vector<int> best = BestOrder(row);
        // Places before i already agree, so the wanted spring stands further on and each swap
        // settles at least one place: 5,3,4 becomes 3,5,4 and then 3,4,5.
        for (size_t i = 0; i < best.size(); ++i)
            if (best[i] != row.springs[i]) {
                const TPart* a = row.Part(row.springs[i]);
                const TPart* b = row.Part(best[i]);
                if (!a || !b)
                    return {};
                return {{a->cx, a->cy}, {b->cx, b->cy}};
            }
        for (const TPart& p : row.parts)
            if (p.mutex == kCheck)
                return {{p.cx, p.cy}};
        return {};
    };
    return player.Play(game, why);
}
