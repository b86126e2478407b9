#include "support/SwapaSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace swapa_solvers {
namespace {

std::vector<int> Ints(const std::string& text)
{
    std::vector<int> out;
    if (text != "-")
        for (const std::string& f : SplitAnswerField(text, '+'))
            out.push_back(std::atoi(f.c_str()));
    return out;
}

// The value swap's board: its pieces, each with where a press reaches it, its "mutex", value,
// wanted value and partners.
struct TGem
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int mutex = 0;
    int paint = 0;
    int need = 0;
    std::vector<int> partners;
};

struct TGems
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int first = -1;
    std::vector<TGem> gems;
};

TGems ReadGems(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("values");
    TGems board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.first = answer.Int("first");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            board.gems.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                  std::atoi(f[4].c_str()), std::atoi(f[5].c_str()), Ints(f[6])});
    }
    return board;
}

// The shortest run of exchanges that shows every wanted value, by breadth over the values shown:
// the first gem of each exchange and its partner, by their places in the board's list; empty
// when none is found (or none is needed).
std::vector<std::pair<int, int>> PlanGems(const TGems& board)
{
    const int n = static_cast<int>(board.gems.size());
    std::vector<int> start;
    for (const TGem& g : board.gems)
        start.push_back(g.paint);
    const auto placed = [&](const std::vector<int>& s) {
        for (int k = 0; k < n; ++k)
            if (s[static_cast<size_t>(k)] != board.gems[static_cast<size_t>(k)].need)
                return false;
        return true;
    };
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from;
    std::queue<std::vector<int>> open;
    open.push(start);
    from[start] = {start, {-1, -1}};
    while (!open.empty() && from.size() < 200000) {
        const std::vector<int> s = open.front();
        open.pop();
        if (placed(s)) {
            std::vector<std::pair<int, int>> moves;
            for (std::vector<int> at = s; at != start; at = from[at].first)
                moves.insert(moves.begin(), from[at].second);
            return moves;
        }
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                const std::vector<int>& partners = board.gems[static_cast<size_t>(a)].partners;
                if (a == b || std::find(partners.begin(), partners.end(), board.gems[static_cast<size_t>(b)].mutex) ==
                                  partners.end())
                    continue;
                std::vector<int> next = s;
                std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
                if (from.emplace(next, std::make_pair(s, std::make_pair(a, b))).second)
                    open.push(next);
            }
    }
    return {};
}

// The delivery's board: every numbered element, with where a release reaches it, its "mutex",
// whether it is shown, its place and "need_position" on the design screen, "paint" and "sequence".
struct TPart
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int mutex = 0;
    bool shown = false;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    int paint = 0;
    int sequence = 0;
};

struct TLanes
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int first = -1;
    std::vector<TPart> parts;
    const TPart* ByMutex(int mutex) const
    {
        for (const TPart& p : parts)
            if (p.mutex == mutex)
                return &p;
        return nullptr;
    }
    // The first piece within 2 of the point.
    const TPart* PieceAt(float x, float y) const
    {
        for (const TPart& p : parts)
            if (p.mutex >= 1 && p.mutex <= 99 && std::hypot(p.x - x, p.y - y) < 2.0f)
                return &p;
        return nullptr;
    }
};

TLanes ReadLanes(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("deliveries");
    TLanes board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.first = answer.Int("first");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 11)
            board.parts.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                   f[4] == "1", AnswerNumber(f[5]), AnswerNumber(f[6]), AnswerNumber(f[7]),
                                   AnswerNumber(f[8]), std::atoi(f[9].c_str()), std::atoi(f[10].c_str())});
    }
    return board;
}

// The next move: for the first shown sender whose receiver is shown, a release on it when its
// spot holds the receiver's right piece, else a trade bringing that piece onto the spot.
std::vector<std::pair<float, float>> NextDelivery(const TLanes& board)
{
    for (const TPart& sender : board.parts) {
        if (sender.mutex <= 500 || !sender.shown)
            continue;
        const TPart* receiver = board.ByMutex(sender.paint);
        if (!receiver || !receiver->shown)
            continue;
        const TPart* right = board.ByMutex(receiver->sequence);
        const TPart* onSpot = board.PieceAt(sender.nx, sender.ny);
        if (!right || !right->shown || !onSpot)
            continue;
        if (onSpot->index == right->index)
            return {{sender.cx, sender.cy}};
        return {{onSpot->cx, onSpot->cy}, {right->cx, right->cy}};
    }
    return {};
}

// The group swap's board: the shown pieces, with where a press reaches each, its group, its place
// and its goal on the design screen.
struct TTile
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int brush = 0;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
};

struct TRows
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int selected = -1;
    std::vector<TTile> tiles;
};

TRows ReadRows(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("groups");
    TRows board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.selected = answer.Int("selected");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 8)
            board.tiles.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                   AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6]), AnswerNumber(f[7])});
    }
    return board;
}

// The next exchange: the first piece off its goal and the piece of its group standing there.
std::vector<std::pair<float, float>> NextGroupSwap(const TRows& board)
{
    const auto at = [](const TTile& t, float x, float y) { return std::hypot(t.x - x, t.y - y) < 0.5f; };
    for (const TTile& t : board.tiles) {
        if (at(t, t.nx, t.ny))
            continue;
        for (const TTile& there : board.tiles)
            if (there.index != t.index && there.brush == t.brush && at(there, t.nx, t.ny))
                return {{t.cx, t.cy}, {there.cx, there.cy}};
    }
    return {};
}

} // namespace
} // namespace swapa_solvers

// The value swap (type 138): the shortest run of exchanges, planned afresh before each from the
// values shown, each a press on a gem and one on its partner.
bool SolveFlyingValues(IGameController& game, std::string* why)
{
    using namespace swapa_solvers;
    TMovesPlayer player;
    player.what = "the gems";
    player.look = [&] {
        const TGems board = ReadGems(game);
        TMovesBoard moves{board.open && (board.phase == 0 || board.phase == 1), board.solved, board.phase == 1};
        for (const TGem& g : board.gems)
            if (g.index == board.first)
                moves.dropX = g.cx, moves.dropY = g.cy;
        return moves;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TGems board = ReadGems(game);
        const std::vector<std::pair<int, int>> plan = PlanGems(board);
        if (plan.empty())
            return {};
        const TGem& a = board.gems[static_cast<size_t>(plan.front().first)];
        const TGem& b = board.gems[static_cast<size_t>(plan.front().second)];
        return {{a.cx, a.cy}, {b.cx, b.cy}};
    };
    return player.Play(game, why);
}

// The delivery (type 163): each bell in turn, its spot given the right dish by a trade when it
// holds another, then the bell released on; no wrong dish is ever sent.
bool SolveRunnerDeliveries(IGameController& game, std::string* why)
{
    using namespace swapa_solvers;
    TMovesPlayer player;
    player.what = "the lanes";
    player.look = [&] {
        const TLanes board = ReadLanes(game);
        TMovesBoard moves{board.open && board.phase == 0, board.solved, board.first >= 0};
        for (const TPart& p : board.parts)
            if (p.index == board.first)
                moves.dropX = p.cx, moves.dropY = p.cy;
        return moves;
    };
    player.next = [&] { return NextDelivery(ReadLanes(game)); };
    return player.Play(game, why);
}

// The group swap (type 204): each piece off its goal exchanged with the piece of its group that
// stands there, two presses each.
bool SolveSameGroupSwaps(IGameController& game, std::string* why)
{
    using namespace swapa_solvers;
    TMovesPlayer player;
    player.what = "the rows";
    player.look = [&] {
        const TRows board = ReadRows(game);
        TMovesBoard moves{board.open && board.phase == 0, board.solved, board.selected >= 0};
        for (const TTile& t : board.tiles)
            if (t.index == board.selected)
                moves.dropX = t.cx, moves.dropY = t.cy;
        return moves;
    };
    player.next = [&] { return NextGroupSwap(ReadRows(game)); };
    return player.Play(game, why);
}
